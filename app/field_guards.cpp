#include "app/field_guards.h"
#include "app/message_box.h"
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <optional>

namespace {
QString tr_field(const char *text) { return QCoreApplication::translate("field_guards", text); }

constexpr int kNoLimit = 32767;  // a line edit's own maximum
const char *const kLimitProperty = "zorvik_length_limit";

// The guard of kind G that `owner` holds, if any (the guards have no meta-object of their own).
template <class G>
G *guard_of(const QObject *owner)
{
    for (QObject *child : owner->children())
        if (auto *g = dynamic_cast<G *>(child))
            return g;
    return nullptr;
}

void say_too_long(QWidget *field, int limit)
{
    show_warning(field->window(), tr_field("This field holds at most %1 characters.").arg(limit),
                 tr_field("The field keeps the text it had."));
}

// A spin box's bounds and the kind of number it takes.
struct spin_range {
    double low = 0, high = 0;
    bool whole = true;
    QString low_text, high_text, prefix, suffix;
};

std::optional<spin_range> range_of(const QAbstractSpinBox *spin)
{
    spin_range r;
    if (const auto *s = qobject_cast<const QSpinBox *>(spin)) {
        r.low = s->minimum();
        r.high = s->maximum();
        r.low_text = QString::number(s->minimum());
        r.high_text = QString::number(s->maximum());
        r.prefix = s->prefix();
        r.suffix = s->suffix();
        return r;
    }
    if (const auto *d = qobject_cast<const QDoubleSpinBox *>(spin)) {
        r.low = d->minimum();
        r.high = d->maximum();
        r.whole = false;
        r.low_text = d->locale().toString(d->minimum(), 'f', d->decimals());
        r.high_text = d->locale().toString(d->maximum(), 'f', d->decimals());
        r.prefix = d->prefix();
        r.suffix = d->suffix();
        return r;
    }
    return std::nullopt;
}

QString bare_text(const spin_range &r, QString text)
{
    if (!r.prefix.isEmpty() && text.startsWith(r.prefix))
        text.remove(0, r.prefix.size());
    if (!r.suffix.isEmpty() && text.endsWith(r.suffix))
        text.chop(r.suffix.size());
    return text.trimmed();
}

// Whether more digits typed after the whole number `text` can still give a
// value of [low, high] ("13" can become 1300; "3" can not reach 1111..1399).
bool digits_can_reach(const QString &text, double low, double high)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    const qint64 n = text.mid(text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')) ? 1 : 0)
                         .toLongLong();
    qint64 scale = 1;
    for (int k = 0; k < 12; ++k, scale *= 10) {
        const double from = double(n) * double(scale);
        const double to = from + double(scale - 1);
        const double a = negative ? -to : from;
        const double b = negative ? -from : to;
        if (b >= low && a <= high)
            return true;
        if ((!negative && a > high) || (negative && b < low))
            return false;
    }
    return false;
}

enum class verdict { fine, beyond_reach, outside };

// What a spin box's text says about its range: `fine` also for what is not
// (yet) a number, which the spin box judges itself.
verdict judge(const spin_range &r, const QString &bare)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?\\d+$"));
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    if (!(r.whole ? whole : decimal).match(bare).hasMatch())
        return verdict::fine;
    QString point = bare;
    point.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = point.toDouble(&ok);
    if (!ok || (value >= r.low && value <= r.high))
        return verdict::fine;
    if (r.whole)
        return digits_can_reach(bare, r.low, r.high) ? verdict::outside : verdict::beyond_reach;
    // More decimals never bring a number back from beyond the far bound.
    return (value >= 0 && value > r.high) || (value < 0 && value < r.low) ? verdict::beyond_reach : verdict::outside;
}

class range_guard : public QObject {
public:
    explicit range_guard(QAbstractSpinBox *spin) : QObject(spin), spin_(spin) { spin->installEventFilter(this); }

    // Says the range when the spin box shows a number it will not take; true then.
    bool tell_if_refused(const QString &text)
    {
        const std::optional<spin_range> r = range_of(spin_);
        if (!r || spin_->hasAcceptableInput() || judge(*r, bare_text(*r, text)) == verdict::fine)
            return false;
        tell(text);
        return true;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A spin box being destroyed is a plain widget by now, its parts gone.
        if (!qobject_cast<QAbstractSpinBox *>(watched))
            return false;
        if (event->type() == QEvent::FocusOut) {
            // The spin box then puts back its value; the teacher hears why, after the focus has moved.
            const QString text = spin_->text();
            if (!telling_ && !spin_->hasAcceptableInput())
                QTimer::singleShot(0, this, [this, text] {
                    if (const std::optional<spin_range> r = range_of(spin_);
                        r && judge(*r, bare_text(*r, text)) != verdict::fine)
                        tell(text);
                });
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            tell_if_refused(spin_->text());
            return false;
        }
        QString inserted;
        if (key->matches(QKeySequence::Paste))
            inserted = QGuiApplication::clipboard()->text();
        else if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
                 !key->text().isEmpty() && key->text().at(0).isPrint())
            inserted = key->text();
        const QLineEdit *line = spin_->findChild<QLineEdit *>();
        const std::optional<spin_range> r = range_of(spin_);
        if (inserted.isEmpty() || !line || !r)
            return false;
        QString candidate = line->text();
        if (line->hasSelectedText())
            candidate.replace(line->selectionStart(), line->selectedText().size(), inserted);
        else
            candidate.insert(line->cursorPosition(), inserted);
        if (judge(*r, bare_text(*r, candidate)) != verdict::beyond_reach)
            return false;
        tell(candidate);
        return true;
    }

private:
    void tell(const QString &text)
    {
        const std::optional<spin_range> r = range_of(spin_);
        if (!r)
            return;
        telling_ = true;
        show_warning(spin_->window(),
                     tr_field("%1 is outside this field's range: from %2 to %3.")
                         .arg(bare_text(*r, text), r->low_text, r->high_text),
                     tr_field("The field keeps the value it had."));
        telling_ = false;
    }

    QAbstractSpinBox *spin_;
    bool telling_ = false;
};

// A line edit's limit kept by us, so that a longer paste is refused whole
// instead of cut by the line edit; a pasted tab becomes a space.
class line_guard : public QObject {
public:
    line_guard(QLineEdit *edit, int limit) : QObject(edit), edit_(edit), limit_(limit), last_(edit->text())
    {
        if (limit_ > 0) {
            edit_->setProperty(kLimitProperty, limit_);
            edit_->setMaxLength(kNoLimit);
        }
        connect(edit_, &QLineEdit::textChanged, this, [this] { last_ = edit_->text(); });
        connect(edit_, &QLineEdit::textEdited, this, [this](const QString &text) { edited(text); });
    }

private:
    void edited(QString text)
    {
        const int cursor = edit_->cursorPosition();
        if (limit_ > 0 && text.size() > limit_ && text.size() > last_.size()) {
            put_back(last_, std::max(0, cursor - int(text.size() - last_.size())));
            say_too_long(edit_, limit_);
        } else if (text.contains(QLatin1Char('\t'))) {
            put_back(text.replace(QLatin1Char('\t'), QLatin1Char(' ')), cursor);
        }
    }

    // Quietly: the change that brought us here still reaches the others, who read this text.
    void put_back(const QString &text, int cursor)
    {
        const QSignalBlocker quiet(edit_);
        edit_->setText(text);
        edit_->setCursorPosition(std::min(cursor, int(text.size())));
        last_ = text;
    }

    QLineEdit *edit_;
    int limit_;
    QString last_;
};

class text_length_guard : public QObject {
public:
    text_length_guard(QTextEdit *edit, int limit) : QObject(edit), edit_(edit), limit_(limit), last_(edit->toPlainText())
    {
        connect(edit_, &QTextEdit::textChanged, this, [this] { changed(); });
    }

private:
    void changed()
    {
        const QString now = edit_->toPlainText();
        // Only what the teacher types in a box on screen; a stored longer text stays whole.
        if (!edit_->isVisible() || now.size() <= limit_ || now.size() <= last_.size()) {
            last_ = now;
            return;
        }
        const int cursor = std::max(0, edit_->textCursor().position() - int(now.size() - last_.size()));
        {
            // Quietly: the change that brought us here still reaches the others, who read this text.
            const QSignalBlocker quiet(edit_);
            edit_->setPlainText(last_);
            QTextCursor c = edit_->textCursor();
            c.setPosition(std::min(cursor, int(last_.size())));
            edit_->setTextCursor(c);
        }
        say_too_long(edit_, limit_);
    }

    QTextEdit *edit_;
    int limit_;
    QString last_;
};

// A table's cell editors appear one at a time: each gets the guard of a line edit.
class cell_editor_watch : public QObject {
public:
    explicit cell_editor_watch(QWidget *viewport) : QObject(viewport) { viewport->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildPolished)
            if (auto *edit = qobject_cast<QLineEdit *>(static_cast<QChildEvent *>(event)->child()))
                if (!guard_of<line_guard>(edit))
                    new line_guard(edit, 0);
        return false;
    }
};

bool inside_compound(const QWidget *w)
{
    for (const QObject *p = w->parent(); p; p = p->parent())
        if (qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QComboBox *>(p))
            return true;
    return false;
}
}  // namespace

void make_single_line(QTextEdit *edit)
{
    edit->setTabChangesFocus(true);
    QObject::connect(edit, &QTextEdit::textChanged, edit, [edit] {
        QTextDocument *doc = edit->document();
        const QString tab(QLatin1Char('\t'));
        if (!doc->toPlainText().contains(tab))
            return;
        QTextCursor found(doc);
        while (!(found = doc->find(tab, found)).isNull())
            found.insertText(QStringLiteral(" "));
    });
}

void guard_field_limits(QWidget *window)
{
    for (QAbstractSpinBox *spin : window->findChildren<QAbstractSpinBox *>())
        if (range_of(spin) && !guard_of<range_guard>(spin))
            new range_guard(spin);
    for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        if (edit->isReadOnly() || inside_compound(edit) || guard_of<line_guard>(edit))
            continue;
        new line_guard(edit, edit->maxLength() < kNoLimit ? edit->maxLength() : 0);
    }
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>())
        if (!guard_of<cell_editor_watch>(view->viewport()))
            new cell_editor_watch(view->viewport());
}

void limit_text_length(QTextEdit *edit, int limit) { new text_length_guard(edit, limit); }

int field_length_limit(const QLineEdit *edit)
{
    const QVariant kept = edit->property(kLimitProperty);
    return kept.isValid() ? kept.toInt() : edit->maxLength();
}

bool typed_values_acceptable(QWidget *window)
{
    for (QAbstractSpinBox *spin : window->findChildren<QAbstractSpinBox *>()) {
        range_guard *guard = guard_of<range_guard>(spin);
        if (spin->isEnabled() && guard && guard->tell_if_refused(spin->text()))
            return false;
    }
    return true;
}
