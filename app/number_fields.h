#pragma once
// Fields where a teacher types a number: it takes a decimal comma or a
// decimal point alike, whatever the machine's locale, and shows with a point
// (or the comma it is told to show);
// it never becomes 0 unasked. The spin boxes are those of every form: what
// can not become a number of the box's range is refused as it is typed, with
// a message; a number left unfinished when the typing ends is refused with a
// message too, and the box goes back to the value it had before the typing,
// however the typing ended (Enter, Tab, a click elsewhere).
// A box that shows a word for its special value takes a digit typed beside
// the word, or Backspace in it, as typing of its own; a letter typed,
// pasted or given by an input method is refused as in any box, whether or
// not the word holds it.
#include "app/core/typed_number.h"
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <functional>
#include <utility>

// Says why `typed` was refused and what the field shows after it, `kept`
// (field_guards.h: "changed" when that is not what it held before the
// typing), once the event in progress (a key, the click that ended the
// typing) is handled; nothing for a fault of none. While `pending` is set,
// until the message is closed, a further refusal is not said: the focus the
// message takes ends the typing, which would refuse the same text again. A
// `whole` field says it takes whole numbers.
void refuse_typed_number(QWidget *owner, const QString &typed, typed_number_fault fault, const QString &minimum,
                         const QString &maximum, const QString &kept, bool *pending = nullptr, bool whole = false,
                         bool changed = false);

// A spin box of the forms; `decimal_spin_box` and `whole_spin_box` below.
template <class Box>
class number_spin_box : public Box {
public:
    using value_type = decltype(std::declval<const Box &>().value());
    explicit number_spin_box(QWidget *parent = nullptr);
    QValidator::State validate(QString &text, int &pos) const override;
    value_type valueFromText(const QString &text) const override;
    QString textFromValue(value_type value) const override;
    // Runs when the typing ends on a text the box cannot take: back to the
    // value before the typing, shown as the box showed it.
    void fixup(QString &input) const override;
    // The box shows its value with `mark` (",", or "." as it does unless
    // told); it reads a comma or a point alike all the same.
    void set_decimal_mark(const QString &mark);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The text the box shows for `value`: the special value's word on the minimum.
    QString shown_text(value_type value) const;
    // Reads, when a message shows, the text the box shows then.
    std::function<QString()> shown_later();
    // The value the box held when the teacher began typing, taken at the
    // typing's first edit (a value set with the box's signals blocked says
    // nothing); while typing, the box's value follows each number typed so
    // far, this one does not.
    value_type before_typing_{};
    // From the first edit of the text until the typing ends (Enter, Tab, a click elsewhere).
    bool typing_ = false;
    // While an edit of the text by the teacher is turned into a value.
    bool text_edited_ = false;
    mutable bool refusal_pending_ = false;
    QString decimal_mark_ = QStringLiteral(".");
    // While a key that only takes text away is handled: a part of the
    // special value's word it leaves is nothing yet, not typing.
    bool erasing_ = false;
};
extern template class number_spin_box<QDoubleSpinBox>;
extern template class number_spin_box<QSpinBox>;

using decimal_spin_box = number_spin_box<QDoubleSpinBox>;
using whole_spin_box = number_spin_box<QSpinBox>;
