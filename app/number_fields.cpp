#include "app/number_fields.h"
#include "app/core/typed_number.h"
#include "app/field_guards.h"
#include "app/message_box.h"
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>
#include <type_traits>

namespace {
QString tr_box(const char *text) { return QCoreApplication::translate("number_spin_box", text); }

struct box_reading {
    QString typed;  // without the box's prefix and suffix
    typed_number_fault fault = typed_number_fault::none;
    double value = 0;
};

box_reading read_box(const QAbstractSpinBox &box, const QString &text, const QString &prefix, const QString &suffix,
                     double minimum, double maximum, int decimals)
{
    box_reading r;
    if (!box.specialValueText().isEmpty() && text == box.specialValueText()) {
        r.value = minimum;
        return r;
    }
    r.typed = text;
    if (!prefix.isEmpty() && r.typed.startsWith(prefix))
        r.typed.remove(0, prefix.size());
    if (!suffix.isEmpty() && r.typed.endsWith(suffix))
        r.typed.chop(suffix.size());
    r.typed = r.typed.trimmed();
    r.fault = read_typed_number(r.typed, minimum, maximum, decimals, r.value);
    return r;
}

// The places a box's value holds: -1 for a whole number.
int places_of(const QDoubleSpinBox &box) { return box.decimals(); }
int places_of(const QSpinBox &) { return -1; }

template <class Box>
box_reading read_of(const Box &box, const QString &text)
{
    return read_box(box, text, box.prefix(), box.suffix(), box.minimum(), box.maximum(), places_of(box));
}

QString refusal_text(const QString &typed, typed_number_fault fault, const QString &minimum, const QString &maximum,
                     bool whole)
{
    switch (fault) {
    case typed_number_fault::not_whole:
        return tr_box("\"%1\" is not a whole number.").arg(typed);
    case typed_number_fault::out_of_range:
        return tr_box("\"%1\" is outside the range of this field, from %2 to %3.").arg(typed, minimum, maximum);
    default:
        if (whole)
            return typed.isEmpty() ? tr_box("This field needs a whole number.")
                                   : tr_box("\"%1\" is not a whole number. This field takes digits only, as in 25.")
                                         .arg(typed);
        return typed.isEmpty() ? tr_box("This field needs a number.")
                               : tr_box("\"%1\" is not a number. A number takes a decimal comma or a decimal "
                                        "point, as in 0,25 or 0.25.")
                                     .arg(typed);
    }
}

// Whether `text` is `word` with one run of its characters taken away (Backspace in it, a part selected and deleted).
bool part_of_word(const QString &text, const QString &word)
{
    if (text.size() >= word.size())
        return false;
    qsizetype front = 0, back = 0;
    while (front < text.size() && text.at(front) == word.at(front))
        ++front;
    while (back < text.size() - front && text.at(text.size() - 1 - back) == word.at(word.size() - 1 - back))
        ++back;
    return front + back == text.size();
}
}  // namespace

namespace {
// The message of a refusal, once the event in progress is handled; `after`
// reads what the field shows then. With `before`, what the field showed
// before the typing, the field is "changed" when it shows another text.
void say_refused(QWidget *owner, const QString &typed, typed_number_fault fault, const QString &minimum,
                 const QString &maximum, const std::function<QString()> &after, bool *pending, bool whole, bool changed,
                 const std::optional<QString> &before = std::nullopt)
{
    if (fault == typed_number_fault::none || (pending && *pending))
        return;
    if (pending)
        *pending = true;
    QTimer::singleShot(0, owner, [=] {
        const QPointer<QWidget> alive = owner;  // `pending` is the owner's: it may close while the message is shown
        const QString shown = after();
        show_typing_warning(owner->window(), refusal_text(typed, fault, minimum, maximum, whole),
                            field_after_message(shown, before ? shown != *before : changed));
        if (pending && alive)
            *pending = false;
    });
}
}  // namespace

void refuse_typed_number(QWidget *owner, const QString &typed, typed_number_fault fault, const QString &minimum,
                         const QString &maximum, const QString &kept, bool *pending, bool whole, bool changed)
{
    say_refused(owner, typed, fault, minimum, maximum, [kept] { return kept; }, pending, whole, changed);
}

// ---- number_spin_box ---------------------------------------------------------

template <class Box>
number_spin_box<Box>::number_spin_box(QWidget *parent) : Box(parent)
{
    // A value that comes by no edit of the text was not typed: set, stepped
    // or taken when the typing ended. The edit says textEdited before the
    // box turns the text into a value, and textChanged reaches the box
    // before the slot below that ends the edit.
    QLineEdit *edit = this->lineEdit();
    QObject::connect(edit, &QLineEdit::textEdited, this, [this] {
        text_edited_ = true;
        if (!typing_)
            before_typing_ = this->value();
        typing_ = true;
    });
    QObject::connect(this, &Box::valueChanged, this, [this](value_type v) {
        if (!text_edited_)
            before_typing_ = v;
    });
    QObject::connect(edit, &QLineEdit::textChanged, this, [this] { text_edited_ = false; });
    // However the typing ends, the value it left is the one kept from now on.
    QObject::connect(this, &Box::editingFinished, this, [this] {
        typing_ = false;
        before_typing_ = this->value();
    });
}

template <class Box>
std::function<QString()> number_spin_box<Box>::shown_later()
{
    // The message's box takes the focus, which ends the typing: a number left
    // unfinished goes back first, so the message names what the box holds then.
    return [alive = QPointer<number_spin_box>(this)] {
        if (!alive)
            return QString();
        alive->interpretText();
        return alive->text();
    };
}

template <class Box>
QString number_spin_box<Box>::shown_text(value_type value) const
{
    if (value == this->minimum() && !this->specialValueText().isEmpty())
        return this->specialValueText();
    return this->prefix() + textFromValue(value) + this->suffix();
}

template <class Box>
QValidator::State number_spin_box<Box>::validate(QString &text, int &pos) const
{
    // The word a box shows for its special value ("Automatic") is no typing:
    // what is typed beside it stands alone, and a part of it left is nothing yet.
    const QString special = this->specialValueText();
    if (!special.isEmpty() && text != special &&
        (text.contains(special) || (erasing_ && part_of_word(text, special)))) {
        text = text.contains(special) ? QString(text).remove(special) : QString();
        pos = int(text.size());
    }
    const box_reading r = read_of<Box>(*this, text);
    if (r.fault == typed_number_fault::none)
        return QValidator::Acceptable;
    if (typed_number_unfinished(r.typed, this->minimum(), this->maximum()))
        return QValidator::Intermediate;
    auto *self = const_cast<number_spin_box *>(this);
    // The box goes back to what it held before the typing, never to what
    // the typing made so far ("15" of "150" in a field up to 100); the
    // typing may end before the message shows: it names the text shown then.
    const QString before = shown_text(typing_ ? before_typing_ : this->value());
    say_refused(self, r.typed, r.fault, textFromValue(this->minimum()), textFromValue(this->maximum()),
                self->shown_later(), &self->refusal_pending_, places_of(*this) < 0, false, before);
    text = before;
    pos = int(before.size());
    return QValidator::Acceptable;
}

template <class Box>
void number_spin_box<Box>::keyPressEvent(QKeyEvent *event)
{
    // Only a key that takes text away leaves a part of the word as nothing
    // yet; text put in by any way (a key, an input method, a paste, a drop) is typing.
    erasing_ = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
               event->matches(QKeySequence::Cut) || event->matches(QKeySequence::DeleteStartOfWord) ||
               event->matches(QKeySequence::DeleteEndOfWord) || event->matches(QKeySequence::DeleteCompleteLine);
    Box::keyPressEvent(event);
    erasing_ = false;
}

template <class Box>
typename number_spin_box<Box>::value_type number_spin_box<Box>::valueFromText(const QString &text) const
{
    const box_reading r = read_of<Box>(*this, text);
    return r.fault == typed_number_fault::none ? value_type(r.value) : this->value();
}

template <class Box>
QString number_spin_box<Box>::textFromValue(value_type value) const
{
    if constexpr (std::is_same_v<value_type, double>)
        return QLocale::c().toString(value, 'f', this->decimals()).replace(QLatin1Char('.'), decimal_mark_);
    else
        return QString::number(value);
}

template <class Box>
void number_spin_box<Box>::set_decimal_mark(const QString &mark)
{
    decimal_mark_ = mark.isEmpty() ? QStringLiteral(".") : mark;
    // The text shown follows at once.
    this->setValue(this->value());
}

template <class Box>
void number_spin_box<Box>::fixup(QString &input) const
{
    const box_reading r = read_of<Box>(*this, input);
    if (r.fault == typed_number_fault::none)
        return;
    // A value the box's range no longer holds can not come back: the box
    // then shows the value the typing left.
    const bool back = before_typing_ >= this->minimum() && before_typing_ <= this->maximum();
    auto *self = const_cast<number_spin_box *>(this);
    say_refused(self, r.typed, r.fault, textFromValue(this->minimum()), textFromValue(this->maximum()),
                self->shown_later(), &self->refusal_pending_, places_of(*this) < 0, !back,
                back ? std::optional<QString>(shown_text(before_typing_)) : std::nullopt);
    // The box reads this text back once this returns.
    if (back)
        input = shown_text(before_typing_);
}

template class number_spin_box<QDoubleSpinBox>;
template class number_spin_box<QSpinBox>;
