#include "statements/statement_guard.h"
#include "statements/statement_document.h"
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace statement_document;

namespace {
bool listed_key(int key)
{
    switch (key) {
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_Left: case Qt::Key_Up: case Qt::Key_Right:
    case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Control:
    // Pressed alone a modifier changes nothing; it may open Ctrl+Shift+Z.
    case Qt::Key_Shift: case Qt::Key_Alt: case Qt::Key_Meta: case Qt::Key_AltGr:
    case Qt::Key_Super_L: case Qt::Key_Super_R: case Qt::Key_Hyper_L: case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock: case Qt::Key_NumLock: case Qt::Key_ScrollLock:
    case Qt::Key_Escape: case Qt::Key_Menu: case Qt::Key_Insert: case Qt::Key_Pause: case Qt::Key_Print:
    case Qt::Key_SysReq:
        return true;
    default:
        // A dead key only starts a composed letter, which comes as text of its own.
        return (key >= Qt::Key_F1 && key <= Qt::Key_F35) ||
               (key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay);
    }
}
}  // namespace

bool navigation_key(int key, const QString &text)
{
    // Text a key brings goes in whatever the key (a composed letter may come
    // with its dead key's code).
    return listed_key(key) && (text.isEmpty() || !text.at(0).isPrint());
}

guard_verdict key_verdict(const QTextCursor &cursor, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // Undo and redo are never refused: what they bring back is checked after them.
    const bool undo_redo = (modifiers & Qt::ControlModifier) && (key == Qt::Key_Z || key == Qt::Key_Y);
    if (navigation_key(key, text) || undo_redo)
        return guard_verdict::pass;
    const bool new_line = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (on_tag_line(cursor) && !new_line)
        return guard_verdict::refuse_tag;
    if (selection_holds_mark(cursor) || selection_touches_tag_line(cursor))
        return guard_verdict::refuse_tag;
    if (in_gap(cursor))
        return guard_verdict::refuse_gap;
    const QTextBlock block = cursor.block();
    if (key == Qt::Key_Delete && !cursor.hasSelection() && cursor.positionInBlock() == block.length() - 1 &&
        is_tag_line(block.next()))
        return guard_verdict::refuse_tag;
    if (key == Qt::Key_Backspace && !cursor.hasSelection() && cursor.positionInBlock() == 0 &&
        is_tag_line(block.previous()))
        return guard_verdict::refuse_tag;
    if (text == QLatin1String("~"))
        return guard_verdict::insert_dash;
    return on_tag_line(cursor) && new_line ? guard_verdict::move_to_block_end : guard_verdict::pass;
}

namespace {
bool holds_mark(const QString &text) { return text_contains(text, __QS_tag_open) || text_contains(text, __QS_tag_close); }
}  // namespace

bool joins_undo_step(const QTextCursor &cursor, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // The keypad's keys are the same keys.
    modifiers &= ~Qt::KeypadModifier;
    if (cursor.hasSelection())
        return false;
    const QTextBlock block = cursor.block();
    const QString here = block.text();
    const int at = cursor.positionInBlock();
    // The paragraph as the key leaves it must hold no mark, or taking the
    // key back would take the keys before it too.
    if (key == Qt::Key_Backspace && !(modifiers & ~Qt::ShiftModifier)) {
        if (at == 0)
            return !block.previous().isValid() || !holds_mark(block.previous().text() + here);
        // One character, or both halves of a surrogate pair.
        int from = at - 1;
        if (from > 0 && here.at(from).isLowSurrogate() && here.at(from - 1).isHighSurrogate())
            --from;
        return !holds_mark(here.left(from) + here.mid(at));
    }
    // Shift+Delete is a cut.
    if (key == Qt::Key_Delete && modifiers == Qt::NoModifier) {
        if (at == block.length() - 1)
            return !block.next().isValid() || !holds_mark(here + block.next().text());
        // Delete takes a whole letter, its accents included.
        QTextCursor next(cursor);
        next.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        return !holds_mark(here.left(at) + here.mid(next.position() - block.position()));
    }
    return !text.isEmpty() && text.at(0).isPrint() &&
           !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
           !holds_mark(here.left(at) + without_tildes(text) + here.mid(at));
}

guard_verdict insertion_verdict(const QTextCursor &cursor)
{
    if (on_tag_line(cursor))
        return guard_verdict::refuse_tag;
    // Text put between parts would be lost at the next save.
    if (in_gap(cursor))
        return guard_verdict::refuse_gap;
    return guard_verdict::pass;
}

bool selection_removable(const QTextCursor &cursor)
{
    return !on_tag_line(cursor) && !selection_holds_mark(cursor) && !selection_touches_tag_line(cursor);
}

QString without_tildes(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('~'), QLatin1Char('-'));
    return out;
}

QTextDocumentFragment html_without_tildes(const QString &html)
{
    // Read as the text edit reads pasted HTML: no formats of this document's own.
    QTextDocument document;
    QTextCursor(&document).insertFragment(QTextDocumentFragment::fromHtml(html));
    const QString tilde(QLatin1Char('~'));
    // Each "~" replaced in the format it had.
    for (QTextCursor c = document.find(tilde); !c.isNull(); c = document.find(tilde, c))
        c.insertText(QStringLiteral("-"));
    return QTextDocumentFragment(&document);
}
