#pragma once
// Fields where a teacher types a number: it takes a decimal comma or a
// decimal point alike, whatever the machine's locale, and shows with a point.
// What is not a number of the field's range is refused with a message when
// the typing ends, and the field keeps its value: it never becomes 0.
// The spin boxes are those of every form.
#include "app/core/typed_number.h"
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <utility>

// Says why `typed` was refused and that the field keeps `kept`, once the
// event in progress (the click that ended the typing) is handled; nothing for
// a fault of none. While `pending` is set a second refusal is not said twice.
void refuse_typed_number(QWidget *owner, const QString &typed, typed_number_fault fault, const QString &minimum,
                         const QString &maximum, const QString &kept, bool *pending = nullptr);

// A spin box of the forms; `decimal_spin_box` and `whole_spin_box` below.
template <class Box>
class number_spin_box : public Box {
public:
    using value_type = decltype(std::declval<const Box &>().value());
    // The value changes when the typing ends, so that a refused text leaves
    // the value it had before, not that of the digits typed first.
    explicit number_spin_box(QWidget *parent = nullptr) : Box(parent) { this->setKeyboardTracking(false); }
    QValidator::State validate(QString &text, int &pos) const override;
    value_type valueFromText(const QString &text) const override;
    QString textFromValue(value_type value) const override;
    // Runs when the typing ends on a text the box cannot take.
    void fixup(QString &input) const override;

private:
    mutable bool refusal_pending_ = false;
};
extern template class number_spin_box<QDoubleSpinBox>;
extern template class number_spin_box<QSpinBox>;

using decimal_spin_box = number_spin_box<QDoubleSpinBox>;
using whole_spin_box = number_spin_box<QSpinBox>;
