#include "statements/statement_guard.h"
#include "statements/statement_document.h"
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace statement_document;

bool navigation_key(int key)
{
    switch (key) {
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_Left: case Qt::Key_Up: case Qt::Key_Right:
    case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Control:
    // Pressed alone a modifier changes nothing; it may open Ctrl+Shift+Z.
    case Qt::Key_Shift: case Qt::Key_Alt: case Qt::Key_Meta: case Qt::Key_AltGr:
        return true;
    default:
        return false;
    }
}

guard_verdict key_verdict(const QTextCursor &cursor, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // Undo and redo are never refused: what they bring back is checked after them.
    const bool undo_redo = (modifiers & Qt::ControlModifier) && (key == Qt::Key_Z || key == Qt::Key_Y);
    if (navigation_key(key) || undo_redo)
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

bool joins_undo_step(const QTextCursor &cursor, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // The keypad's keys are the same keys.
    modifiers &= ~Qt::KeypadModifier;
    if (cursor.hasSelection())
        return false;
    const QTextBlock block = cursor.block();
    const auto plain = [](const QTextBlock &b) { return !b.isValid() || !b.text().contains(QLatin1Char('~')); };
    if (!plain(block))
        return false;
    if (key == Qt::Key_Backspace && !(modifiers & ~Qt::ShiftModifier))
        return cursor.positionInBlock() > 0 || plain(block.previous());
    // Shift+Delete is a cut.
    if (key == Qt::Key_Delete && modifiers == Qt::NoModifier)
        return cursor.positionInBlock() < block.length() - 1 || plain(block.next());
    return !text.isEmpty() && text.at(0).isPrint() &&
           !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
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
