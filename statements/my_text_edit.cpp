#include "statements/my_text_edit.h"
#include "app/message_box.h"
#include "statements/pasted_images.h"
#include "statements/statement_document.h"
#include "statements/statement_editor.h"
#include "statements/statement_guard.h"
#include "app/image_helpers.h"
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImageReader>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>

using namespace statement_document;

namespace {
// The kinds of data a text takes, read from what a paste or a drop handed
// over. Markdown counts only as the data's first kind, as the text edit reads it.
void take_insertable(const QMimeData &from, QMimeData &to)
{
    const QStringList formats = from.formats();
    const QString markdown = QStringLiteral("text/markdown");
    if (!formats.isEmpty() && formats.first() == markdown)
        to.setData(markdown, from.data(markdown));
    for (const QString &rich : {QStringLiteral("application/x-qrichtext"), QStringLiteral("application/x-qt-richtext")})
        if (formats.contains(rich))
            to.setData(rich, from.data(rich));
    if (from.hasHtml())
        to.setHtml(from.html());
    if (from.hasText())
        to.setText(from.text());
}
}  // namespace

myTextEdit::myTextEdit(statement_editor *parent) : QTextEdit(parent), parent_editor(parent)
{
    connect(document(), &QTextDocument::contentsChange, this, [this] {
        ++changes;
        if (depth == 0)
            check_later();
    });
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

bool myTextEdit::tags_ok() const { return !parent_editor || parent_editor->tags_intact(); }

bool myTextEdit::run_checked(step kind, bool own_step, const std::function<void()> &change)
{
    const bool outermost = depth == 0;
    const int before = changes;
    // A document that was not whole before (nothing the editor writes) is
    // not made worse by a change: Save refuses it until it is.
    const bool was_whole = !outermost || (check_pending ? tags_ok() : whole);
    if (outermost)
        insertion_refused = false;
    // Images a paste or drop inside it stored, forgotten when it is taken back.
    const int stored_before = parent_editor ? int(parent_editor->_QS_list_images_stored_here.size()) : 0;
    ++depth;
    if (own_step) {
        // Typing merges into the step before it; a change of its own is
        // taken back alone.
        QTextCursor step_cursor(document());
        step_cursor.beginEditBlock();
        change();
        step_cursor.endEditBlock();
        ensureCursorVisible();
    } else {
        change();
    }
    if (!outermost) {
        --depth;
        return true;
    }
    const bool changed = changes != before;
    // A drop whose insertion was refused after its move took the text away.
    const bool refused_inside = insertion_refused;
    insertion_refused = false;
    const bool kept = !changed || (!refused_inside && (tags_ok() || !was_whole));
    if (!kept) {
        take_back(kind);
        if (parent_editor)
            parent_editor->forget_images_stored_since(stored_before);
    }
    whole = changed ? tags_ok() : was_whole;
    --depth;
    if (!changed)
        return !refused_inside;
    emit change_checked(kept);
    if (!kept && !refused_inside)
        refuse_tag();
    return kept;
}

void myTextEdit::take_back(step kind)
{
    // No refused change stays where Redo would bring it back.
    if (kind == step::undo) {
        document()->redo();
        return;
    }
    document()->undo();
    document()->clearUndoRedoStacks(QTextDocument::RedoStack);
}

void myTextEdit::check_later()
{
    if (check_pending)
        return;
    check_pending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            check_pending = false;
            if (depth > 0)
                return;
            const bool was_whole = whole;
            whole = tags_ok();
            if (whole || !was_whole)
                return;
            ++depth;
            take_back(step::edit);
            whole = tags_ok();
            --depth;
            emit change_checked(false);
            refuse_tag();
        },
        Qt::QueuedConnection);
}

bool myTextEdit::guarded_change(const std::function<void()> &change) { return run_checked(step::edit, true, change); }

void myTextEdit::guarded_undo() { run_checked(step::undo, false, [this] { QTextEdit::undo(); }); }

void myTextEdit::guarded_redo() { run_checked(step::redo, false, [this] { QTextEdit::redo(); }); }

void myTextEdit::narrow_to_content()
{
    const QTextCursor c = textCursor();
    const QTextCursor narrowed = content_part(c);
    // Cursors compare by their position alone.
    if (narrowed.anchor() != c.anchor() || narrowed.position() != c.position())
        setTextCursor(narrowed);
}

void myTextEdit::keyPressEvent(QKeyEvent *e)
{
    if (e->matches(QKeySequence::Undo)) {
        guarded_undo();
        return;
    }
    if (e->matches(QKeySequence::Redo)) {
        guarded_redo();
        return;
    }
    // A copy changes nothing: never refused, wherever the caret stands.
    if (e->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    // Select All, and keys that change no text, go as in any text box; Insert
    // with Shift is a paste.
    if (e->matches(QKeySequence::SelectAll) || (navigation_key(e->key(), e->text()) && !e->matches(QKeySequence::Paste))) {
        QTextEdit::keyPressEvent(e);
        return;
    }
    narrow_to_content();
    const guard_verdict verdict = key_verdict(textCursor(), e->key(), e->modifiers(), e->text());
    if (refused(verdict))
        return;
    // Typing, Backspace and Delete keep the undo steps of any text box.
    const bool own_step = !joins_undo_step(textCursor(), e->key(), e->modifiers(), e->text());
    switch (verdict) {
    case guard_verdict::insert_dash:
        run_checked(step::edit, own_step, [this] { insertPlainText(QStringLiteral("-")); });
        return;
    case guard_verdict::move_to_block_end:
        // The end of the tag line's block, not of its displayed line: a new
        // paragraph never splits a wrapped tag line.
        moveCursor(QTextCursor::EndOfBlock);
        break;
    default:
        break;
    }
    run_checked(step::edit, own_step, [this, e] { QTextEdit::keyPressEvent(e); });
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
    guarded_change([this, &composed] { QTextEdit::inputMethodEvent(&composed); });
}

void myTextEdit::my_cut()
{
    narrow_to_content();
    if (!selection_removable(textCursor())) {
        refuse_tag();
        return;
    }
    guarded_change([this] { cut(); });
}

void myTextEdit::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        left_held = true;
    QTextEdit::mousePressEvent(e);
}

void myTextEdit::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        left_held = false;
    QTextEdit::mouseReleaseEvent(e);
}

void myTextEdit::end_press(const QMouseEvent *e)
{
    left_held = false;
    // The base ends its press, its drag to come and its autoscroll on a
    // release; the caret and the selection stay as they are.
    const QTextCursor kept = textCursor();
    QMouseEvent release(QEvent::MouseButtonRelease, e->position(), e->scenePosition(), e->globalPosition(),
                        Qt::LeftButton, Qt::NoButton, e->modifiers());
    QTextEdit::mouseReleaseEvent(&release);
    setTextCursor(kept);
}

// A drag that starts here runs inside the move: text dragged away is checked
// once the drag is done. A move that says the left button is held when no
// press of it is (the autoscroll's own moves after a drag took the release)
// starts nothing.
void myTextEdit::mouseMoveEvent(QMouseEvent *e)
{
    const bool left = (e->buttons() & Qt::LeftButton) != 0;
    if (left && !left_held) {
        end_press(e);
        return;
    }
    dragging_out = left;
    drag_withheld = false;
    drag_started = false;
    run_checked(step::edit, false, [this, e] { QTextEdit::mouseMoveEvent(e); });
    dragging_out = false;
    // The drag's loop took the release.
    if (drag_started)
        end_press(e);
    if (drag_withheld && drag_started)
        refuse_tag();
    // No drag: the data withheld went to the X11 primary selection, set as a
    // word or a line is selected by the pointer. It holds the parts' text.
    if (drag_withheld && !drag_started && QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setMimeData(createMimeDataFromSelection(), QClipboard::Selection);
    drag_withheld = false;
}

bool myTextEdit::menu_request(QEvent *e, const std::function<bool(QEvent *)> &base)
{
    if (e->type() != QEvent::ContextMenu)
        return base(e);
    // The request is answered inside the event (customContextMenuRequested).
    const bool was = keyboard_menu;
    keyboard_menu = static_cast<QContextMenuEvent *>(e)->reason() == QContextMenuEvent::Keyboard;
    const bool done = base(e);
    keyboard_menu = was;
    return done;
}

bool myTextEdit::event(QEvent *e)
{
    return menu_request(e, [this](QEvent *ev) { return QTextEdit::event(ev); });
}

// The drag object, the viewport's child, is made as the drag starts: the
// primary selection, set in the same moves, makes none.
bool myTextEdit::viewportEvent(QEvent *e)
{
    if (e->type() == QEvent::ChildAdded && dragging_out)
        drag_started = true;
    return menu_request(e, [this](QEvent *ev) { return QTextEdit::viewportEvent(ev); });
}

QVariant myTextEdit::loadResource(int type, const QUrl &name)
{
    if (type != QTextDocument::ImageResource || name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) != 0)
        return QTextEdit::loadResource(type, name);
    QByteArray bytes = data_source_bytes(name.toString());
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QImage image = read_statement_image(reader, statement_image_fit::whole_within_limit);
    return image.isNull() ? QVariant() : QVariant(image);
}

QMimeData *myTextEdit::createMimeDataFromSelection() const
{
    const QTextCursor c = textCursor();
    if (selection_removable(c))
        return QTextEdit::createMimeDataFromSelection();
    // Dropped elsewhere, the text would be there while its move is taken back here.
    if (dragging_out) {
        drag_withheld = true;
        return new QMimeData;
    }
    auto *data = new QMimeData;
    const QTextDocumentFragment content = selected_content(c);
    if (!content.isEmpty()) {
        data->setHtml(content.toHtml());
        data->setText(content.toPlainText());
    }
    return data;
}

guard_verdict myTextEdit::drop_verdict(const QDropEvent *e) const
{
    return insertion_verdict(cursorForPosition(e->position().toPoint()));
}

// A drop the editor would refuse is refused all along the drag, where the
// pointer is: the source, in this program or another, is told so and keeps
// its text. The move that follows every enter answers for its point; an enter
// refused would get no move after it. No box in the middle of a drag.
void myTextEdit::dragMoveEvent(QDragMoveEvent *e)
{
    QTextEdit::dragMoveEvent(e);
    if (drop_verdict(e) != guard_verdict::pass)
        e->ignore();
}

void myTextEdit::dropEvent(QDropEvent *e)
{
    // A drop handed over where the drag was refused.
    if (refused(drop_verdict(e))) {
        e->setDropAction(Qt::IgnoreAction);
        e->ignore();
        return;
    }
    // A move drops the dragged text's removal and the insertion in one undo
    // step: a refused insertion, or a removal that took a tag line, is
    // taken back whole.
    if (run_checked(step::edit, false, [this, e] { QTextEdit::dropEvent(e); }))
        return;
    // Nothing was taken: a source elsewhere keeps the text it would move.
    e->setDropAction(Qt::IgnoreAction);
    e->ignore();
}

bool myTextEdit::insertion_allowed()
{
    narrow_to_content();
    const QTextCursor c = textCursor();
    if (!selection_removable(c)) {
        refuse_tag();
        return false;
    }
    return !refused(insertion_verdict(c));
}

void myTextEdit::insertFromMimeData(const QMimeData *source)
{
    // An empty X11 clipboard hands over data of no kind at all.
    if (!source || source->formats().isEmpty())
        return;
    if (!insertion_allowed()) {
        insertion_refused = true;
        return;
    }
    // The platform's data is read once, into data the base insertion can take.
    QMimeData data;
    take_insertable(*source, data);
    // An image handed over alone goes in as the HTML of its data.
    const QByteArray image = handed_over_image(*source);
    if (data.formats().isEmpty() && !image.isEmpty())
        data.setHtml(QStringLiteral("<img src=\"data:;base64,%1\" />").arg(QString::fromLatin1(image.toBase64())));
    if (data.formats().isEmpty()) {
        // A drawing handed over alone (a drawing program's copy) is said to be one.
        const QStringList formats = source->formats();
        if (parent_editor && std::any_of(formats.cbegin(), formats.cend(), [](const QString &format) {
                return format.startsWith(QLatin1String("image/svg"));
            })) {
            pasted_image_counts drawing;
            drawing.drawings = 1;
            parent_editor->tell_images_left_out(drawing);
        }
        return;
    }
    const int from = textCursor().selectionStart();
    // No more images than the statement has room for are read at all.
    pasted_image_counts images;
    if (parent_editor)
        images.over_limit = parent_editor->keep_image_room(data, from, textCursor().selectionEnd());
    // A "~" goes in as "-": rich text keeps its formatting and images.
    const bool tildes = data.hasText() && data.text().contains(QLatin1Char('~'));
    const bool kept = guarded_change([&] {
        if (tildes && !data.hasHtml()) {
            insertPlainText(without_tildes(data.text()));
            return;
        }
        if (tildes) {
            QTextCursor c = textCursor();
            c.insertFragment(html_without_tildes(data.html()));
            setTextCursor(c);
        } else {
            QTextEdit::insertFromMimeData(&data);
        }
        // Its images become files stored with the statement, or are left out.
        if (parent_editor) {
            const int over = images.over_limit;
            images = parent_editor->take_images_in(from, textCursor().position(), image);
            images.over_limit += over;
        }
    });
    // A paste taken back kept none of the files its images were stored in (run_checked).
    if (parent_editor && kept)
        parent_editor->tell_images_left_out(images);
}

// An image handed over alone is taken too (insertFromMimeData).
bool myTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return QTextEdit::canInsertFromMimeData(source) || (source && source->hasImage());
}

void myTextEdit::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        left_held = true;
    if (parent_editor)
        parent_editor->edit_object_at_cursor();
    QTextEdit::mouseDoubleClickEvent(e);
}
