#include "app/field_guards.h"
#include "app/core/latin1_faults.h"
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
QString quoted(const QString &text) { return tr_field("\"%1\"").arg(text); }

// The teacher's name of a character she may well have typed; the system's
// English one for the others.
QString name_in_language(const QString &text, qsizetype at)
{
    switch (text[at].unicode()) {
    case 0x2013: return tr_field("en dash");
    case 0x2014: return tr_field("em dash");
    case 0x2018: return tr_field("left single quotation mark");
    case 0x2019: return tr_field("right single quotation mark");
    case 0x201C: return tr_field("left double quotation mark");
    case 0x201D: return tr_field("right double quotation mark");
    case 0x2026: return tr_field("horizontal ellipsis");
    case 0x20AC: return tr_field("euro sign");
    case 0x2022: return tr_field("bullet");
    case 0x200B: return tr_field("zero width space");
    case 0xFEFF: return tr_field("zero width no-break space");
    case 0x202F: return tr_field("narrow no-break space");
    case 0x0300: return tr_field("combining grave accent");
    case 0x0301: return tr_field("combining acute accent");
    case 0x0308: return tr_field("combining diaeresis");
    default: break;
    }
    return character_name_at(text, at);
}

void add_once(QStringList &list, const QString &one)
{
    if (!list.contains(one))
        list << one;
}

// Where an invisible character or an accent apart stands: after the few characters before it.
QString place_of(const QString &text, const latin1_fault &f)
{
    constexpr qsizetype kShown = 12;
    const qsizetype from = std::max<qsizetype>(0, f.at - kShown);
    const QString before = text.mid(from, f.at - from).trimmed();
    return before.isEmpty() ? tr_field("at the start of the field") : tr_field("after %1").arg(quoted(before));
}
}  // namespace

QString unsavable_characters(const QString &text)
{
    QStringList named;
    const auto add = [&named](const QString &one) { add_once(named, one); };
    for (const latin1_fault &f : latin1_faults(text)) {
        const QString written = text.mid(f.at, f.length);
        switch (f.kind) {
        case latin1_fault::decomposed:
            add(tr_field("%1 (a letter and its accent written apart)").arg(quoted(written)));
            break;
        case latin1_fault::invisible:
            add(tr_field("an invisible character (%1) %2").arg(name_in_language(text, f.at), place_of(text, f)));
            break;
        case latin1_fault::accent:
            add(tr_field("an accent written apart (%1) %2").arg(name_in_language(text, f.at), place_of(text, f)));
            break;
        case latin1_fault::greek:
            // Its own name, as the advice writes it (mu's, whose advice is the micro sign).
            add(tr_field("%1 (Greek letter %2)")
                    .arg(quoted(written), f.nearest == QString(QChar(0x00B5)) ? QStringLiteral("mu") : f.nearest));
            break;
        case latin1_fault::other:
        case latin1_fault::unmatched: {
            const QString name = name_in_language(text, f.at);
            add(name.isEmpty() ? quoted(written) : tr_field("%1 (%2)").arg(quoted(written), name));
            break;
        }
        }
    }
    return named.join(QStringLiteral(", "));
}

QString latin1_advice(const QString &text)
{
    QStringList pairs, sentences;
    const auto add = add_once;
    for (const latin1_fault &f : latin1_faults(text)) {
        const QString written = text.mid(f.at, f.length);
        switch (f.kind) {
        case latin1_fault::decomposed:
            add(sentences, tr_field("Delete %1 and type it again as one letter: it looks like %2 but is written "
                                    "as a letter and its accent apart, as some computers keep it.")
                               .arg(quoted(written), quoted(f.nearest)));
            break;
        case latin1_fault::invisible:
            add(sentences, tr_field("Delete the invisible character %1: it shows nothing but is there.")
                               .arg(place_of(text, f)));
            break;
        case latin1_fault::accent:
            add(sentences, tr_field("Delete the accent written apart %1: Latin-1 has no such letter.")
                               .arg(place_of(text, f)));
            break;
        case latin1_fault::greek:
            add(sentences, tr_field("Latin-1 has no Greek letters: write %1 for %2.")
                               .arg(quoted(f.nearest), quoted(written)));
            break;
        case latin1_fault::other:
            add(pairs, tr_field("%1 for %2").arg(quoted(f.nearest), quoted(written)));
            break;
        case latin1_fault::unmatched: break;
        }
    }
    if (pairs.size() == 1)
        sentences.prepend(tr_field("Write %1.").arg(pairs[0]));
    else if (pairs.size() > 1) {
        const QString last = pairs.takeLast();
        sentences.prepend(tr_field("Write %1 and %2.").arg(pairs.join(QStringLiteral(", ")), last));
    }
    return sentences.join(QLatin1Char(' '));
}
