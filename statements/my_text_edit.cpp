#include "statements/my_text_edit.h"
#include "app/message_box.h"
#include "statements/statement_document.h"
#include "statements/statement_editor.h"
#include "statements/statement_guard.h"
#include "texttools/rich_text_window.h"
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

using namespace statement_document;

myTextEdit::myTextEdit(statement_editor *parent) : QTextEdit(parent), parent_editor(parent)
{
    connect(document(), &QTextDocument::contentsChange, this, [this] { ++changes; });
}

void myTextEdit::refuse(const QString &text)
{
    MessageRequest r;
    r.kind = MessageRequest::Warning;
    r.text = text;
    show_message(nullptr, r);
}

void myTextEdit::refuse_tag() { refuse(tr("The lines with tags cannot be edited.")); }

void myTextEdit::refuse_gap() { refuse(tr("Please, write inside the tags designed for this purpose.")); }

bool myTextEdit::refused(guard_verdict verdict)
{
    if (verdict == guard_verdict::refuse_tag)
        refuse_tag();
    else if (verdict == guard_verdict::refuse_gap)
        refuse_gap();
    else
        return false;
    return true;
}

void myTextEdit::undo_if_broken(int changes_before)
{
    if (changes == changes_before || !parent_editor || parent_editor->tags_intact())
        return;
    document()->undo();
    refuse_tag();
}

void myTextEdit::narrow_to_content()
{
    const QTextCursor c = textCursor();
    const QTextCursor narrowed = content_part(c);
    // Cursors compare by their position alone.
    if (narrowed.anchor() != c.anchor() || narrowed.position() != c.position())
        setTextCursor(narrowed);
}

void myTextEdit::guarded_change(const std::function<void()> &change)
{
    const int before = changes;
    change();
    undo_if_broken(before);
}

void myTextEdit::keyPressEvent(QKeyEvent *e)
{
    const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
    if (tab && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        tab_to_table_cell(this, e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier)))
        return;
    if (!navigation_key(e->key()))
        narrow_to_content();
    const guard_verdict verdict = key_verdict(textCursor(), e->key(), e->modifiers(), e->text());
    if (refused(verdict))
        return;
    switch (verdict) {
    case guard_verdict::insert_dash:
        insertPlainText(QStringLiteral("-"));
        return;
    case guard_verdict::move_to_block_end:
        // The end of the tag line's block, not of its displayed line: a new
        // paragraph never splits a wrapped tag line.
        moveCursor(QTextCursor::EndOfBlock);
        break;
    default:
        break;
    }
    const int before = changes;
    QTextEdit::keyPressEvent(e);
    undo_if_broken(before);
}

void myTextEdit::inputMethodEvent(QInputMethodEvent *e)
{
    if (e->commitString().isEmpty()) {
        QTextEdit::inputMethodEvent(e);
        return;
    }
    narrow_to_content();
    if (refused(key_verdict(textCursor(), 0, Qt::NoModifier, e->commitString())))
        return;
    QInputMethodEvent composed(e->preeditString(), e->attributes());
    composed.setCommitString(without_tildes(e->commitString()), e->replacementStart(), e->replacementLength());
    const int before = changes;
    QTextEdit::inputMethodEvent(&composed);
    undo_if_broken(before);
}

void myTextEdit::my_cut()
{
    narrow_to_content();
    const QTextCursor c = textCursor();
    if (on_tag_line(c) || selection_holds_mark(c) || selection_touches_tag_line(c)) {
        refuse_tag();
        return;
    }
    cut();
}

void myTextEdit::dragEnterEvent(QDragEnterEvent *e)
{
    if (on_tag_line(textCursor())) {
        refuse_tag();
        e->ignore();
        return;
    }
    QTextEdit::dragEnterEvent(e);
}

void myTextEdit::dropEvent(QDropEvent *e)
{
    if (on_tag_line(textCursor())) {
        refuse_tag();
        e->ignore();
        return;
    }
    // A move drops the dragged text's removal and the insertion in one undo
    // step: a refused insertion, or a removal that took a tag line, is
    // taken back whole.
    const int before = changes;
    in_drop = true;
    insertion_refused = false;
    QTextEdit::dropEvent(e);
    in_drop = false;
    if (changes == before)
        return;
    if (insertion_refused)
        document()->undo();
    else
        undo_if_broken(before);
}

bool myTextEdit::insertion_allowed()
{
    narrow_to_content();
    const QTextCursor c = textCursor();
    if (on_tag_line(c) || selection_holds_mark(c) || selection_touches_tag_line(c)) {
        refuse_tag();
        return false;
    }
    // Text put between parts would be lost at the next save.
    if (in_gap(c)) {
        refuse_gap();
        return false;
    }
    return true;
}

void myTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (!source)
        return;
    if (!insertion_allowed()) {
        insertion_refused = true;
        return;
    }
    const int before = changes;
    if (source->hasText() && source->text().contains(QLatin1Char('~')))
        insertPlainText(without_tildes(source->text()));
    else
        QTextEdit::insertFromMimeData(source);
    if (!in_drop)
        undo_if_broken(before);
}

void myTextEdit::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (parent_editor)
        parent_editor->edit_object_at_cursor();
    QTextEdit::mouseDoubleClickEvent(e);
}
