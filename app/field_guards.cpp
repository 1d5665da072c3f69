#include "app/field_guards.h"
#include "app/core/latin_letters.h"
#include "app/message_box.h"
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <functional>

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

// `kept`: the text the field holds again, as it was before the typing.
void say_too_long(QWidget *field, int limit, const QString &kept)
{
    show_typing_warning(field->window(), tr_field("This field holds at most %1 characters.").arg(limit),
                        field_after_message(kept));
}

// A line edit's limit kept by us, so that a longer paste is refused whole
// instead of cut by the line edit; a pasted tab becomes a space.
class line_guard : public QObject {
public:
    // What the sheet can print of the text: an edit it could not is taken back.
    std::function<bool(const QString &)> fits;

    line_guard(QLineEdit *edit, int limit)
        : QObject(edit), edit_(edit), limit_(limit), last_(edit->text()), before_typing_(edit->text())
    {
        if (limit_ > 0) {
            edit_->setProperty(kLimitProperty, limit_);
            edit_->setMaxLength(kNoLimit);
        }
        // An edit says textEdited before textChanged; a text set by a
        // program says only the latter, and ends any typing.
        connect(edit_, &QLineEdit::textChanged, this, [this] {
            last_ = edit_->text();
            if (!in_edit_) {
                typing_ = false;
                before_typing_ = last_;
            }
            in_edit_ = false;
        });
        connect(edit_, &QLineEdit::textEdited, this, [this](const QString &text) {
            if (!typing_)
                before_typing_ = last_;
            typing_ = true;
            in_edit_ = true;
            edited(text);
        });
        connect(edit_, &QLineEdit::editingFinished, this, [this] {
            typing_ = false;
            before_typing_ = edit_->text();
        });
    }

private:
    // A refused edit puts back the text from before the typing, not only
    // the last key's: what the typing made so far is not what she meant.
    void edited(QString text)
    {
        const int cursor = edit_->cursorPosition();
        if (limit_ > 0 && text.size() > limit_ && text.size() > last_.size()) {
            refuse(tr_field("This field holds at most %1 characters.").arg(limit_), cursor);
        } else if (fits && !fits(text) && (text.size() > last_.size() || fits(last_))) {
            // A text made longer, or wider than one that fitted: one stored
            // that does not fit may still be shortened.
            refuse(tr_field("\"%1\" does not fit where the sheet prints this field.").arg(text), cursor);
        } else if (text.contains(QLatin1Char('\t'))) {
            put_back(text.replace(QLatin1Char('\t'), QLatin1Char(' ')), cursor);
        }
    }

    void refuse(const QString &why, int cursor)
    {
        const QString kept = before_typing_;
        put_back(kept, cursor);
        typing_ = false;
        show_typing_warning(edit_->window(), why, field_after_message(kept));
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
    // The text before the teacher began typing, kept until the typing ends.
    QString before_typing_;
    bool typing_ = false;
    bool in_edit_ = false;  // from textEdited to the textChanged that follows it
};

class text_length_guard : public QObject {
public:
    text_length_guard(QTextEdit *edit, int limit)
        : QObject(edit), edit_(edit), limit_(limit), last_(edit->toPlainText()), before_typing_(last_)
    {
        connect(edit_, &QTextEdit::textChanged, this, [this] { changed(); });
        edit_->installEventFilter(this);
    }

protected:
    // The typing runs from the focus coming in to its going out.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            before_typing_ = edit_->toPlainText();
        return false;
    }

private:
    void changed()
    {
        const QString now = edit_->toPlainText();
        // Only what the teacher types in a box on screen; a stored longer text stays whole.
        if (!edit_->isVisible() || now.size() <= limit_ || now.size() <= last_.size()) {
            last_ = now;
            // Without the focus no typing goes on: the text taken is the one to come back to.
            if (!edit_->hasFocus())
                before_typing_ = now;
            return;
        }
        const QString kept = before_typing_;
        const int cursor = std::max(0, edit_->textCursor().position() - int(now.size() - last_.size()));
        {
            // Quietly: the change that brought us here still reaches the others, who read this text.
            const QSignalBlocker quiet(edit_);
            edit_->setPlainText(kept);
            QTextCursor c = edit_->textCursor();
            c.setPosition(std::min(cursor, int(kept.size())));
            edit_->setTextCursor(c);
        }
        last_ = kept;
        say_too_long(edit_, limit_, kept);
    }

    QTextEdit *edit_;
    int limit_;
    QString last_;
    QString before_typing_;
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

void limit_printed_text(QLineEdit *edit, std::function<bool(const QString &)> fits)
{
    line_guard *guard = guard_of<line_guard>(edit);
    if (!guard)  // as guard_field_limits would make it, which then leaves it
        guard = new line_guard(edit, edit->maxLength() < kNoLimit ? edit->maxLength() : 0);
    guard->fits = std::move(fits);
}

int field_length_limit(const QLineEdit *edit)
{
    const QVariant kept = edit->property(kLimitProperty);
    return kept.isValid() ? kept.toInt() : edit->maxLength();
}

QString field_after_message(const QString &shown, bool changed)
{
    if (shown.isEmpty())
        return changed ? tr_field("The field is now empty.") : tr_field("The field stays empty.");
    return (changed ? tr_field("The field now holds \"%1\".") : tr_field("The field keeps \"%1\".")).arg(shown);
}

namespace {
QString outside_latin1(const QString &text)
{
    QString found;
    for (const QChar c : text)
        if (c.unicode() > 0xFF && !c.isSurrogate() && !found.contains(c))
            found += c;
    return found;
}

QString quoted(const QString &text) { return tr_field("\"%1\"").arg(text); }
}  // namespace

QString unsavable_characters(const QString &text)
{
    QStringList named;
    for (const QChar c : outside_latin1(text)) {
        const QString name = character_name(c);
        named << (name.isEmpty() ? quoted(c) : tr_field("%1 (%2)").arg(quoted(c), name));
    }
    // A character beyond the first 65536 comes as two halves: named by its code.
    for (qsizetype k = 0; k + 1 < text.size(); ++k)
        if (text[k].isHighSurrogate() && text[k + 1].isLowSurrogate()) {
            const QString one = text.mid(k, 2);
            const QString code = QString::number(QChar::surrogateToUcs4(text[k], text[k + 1]), 16).toUpper();
            const QString shown = tr_field("%1 (%2)").arg(quoted(one), QStringLiteral("U+") + code);
            if (!named.contains(shown))
                named << shown;
            ++k;
        }
    return named.join(QStringLiteral(", "));
}

QString latin1_advice(const QString &text)
{
    QStringList pairs;
    const auto add = [&pairs](const QString &nearest, const QString &written) {
        const QString pair = tr_field("%1 for %2").arg(quoted(nearest), quoted(written));
        if (!pairs.contains(pair))
            pairs << pair;
    };
    for (qsizetype k = 0; k < text.size(); ++k) {
        // A letter with its accent written apart (as a Mac may keep it)
        // looks like the one letter they make: that letter is its nearest.
        qsizetype end = k + 1;
        while (end < text.size() && text[end].category() == QChar::Mark_NonSpacing)
            ++end;
        const QString written = text.mid(k, end - k);
        const QString one = written.normalized(QString::NormalizationForm_C);
        if (end > k + 1 && one.size() == 1 && one[0].unicode() <= 0xFF) {
            add(one, written);
            k = end - 1;
            continue;
        }
        const QChar c = text[k];
        if (c.unicode() > 0xFF && !c.isSurrogate() && !nearest_latin1(c).isEmpty())
            add(nearest_latin1(c), QString(c));
    }
    if (pairs.isEmpty())
        return QString();
    if (pairs.size() == 1)
        return tr_field("Write %1.").arg(pairs[0]);
    const QString last = pairs.takeLast();
    return tr_field("Write %1 and %2.").arg(pairs.join(QStringLiteral(", ")), last);
}
