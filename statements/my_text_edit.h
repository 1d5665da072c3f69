#pragma once
// The statement editor's text edit: keys, cuts, pastes, drops, composed
// text and the window's tables and images that would change a tag line or
// write between parts are refused with a box; a typed "~" goes in as "-".
// A selection that only touches a tag line is first narrowed to its content.
// Whatever changed the document (a key, a menu, a tool bar, undo or redo, a
// drag, a paste, an input method or code), the tag lines are checked once
// the change is done, and a change that broke them is taken back, off the
// redo stack too. Undo and redo are never refused: when what they bring
// back breaks the tag lines, they are taken back themselves.
// A copy is never refused: across a tag line it holds the parts' content
// without the tag lines. A drag that its move would break carries nothing;
// a drop refused here (where the pointer is, not at the caret) is refused to
// its source all along the drag, which keeps its text. A drag starts only
// from a press of the left button that is still held.
// Pasted or dropped data is read into data of the editor's own first: with no
// data, or none of a kind a text takes, nothing goes in.
#include "statements/statement_guard.h"
#include <QTextEdit>
#include <functional>

class statement_editor;

class myTextEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit myTextEdit(statement_editor *parent);

    statement_editor *parent_editor;

    // The one check before anything goes in at the caret, from any path: a
    // selection that only touches a tag line is narrowed to its content;
    // then false, the box said why, on a tag line, over a mark or in a gap.
    bool insertion_allowed();
    // Narrows the caret's selection when it only touches a tag line.
    void narrow_to_content();
    // Runs a change and takes it back, with the box, when it broke a tag
    // line; false when it was taken back or refused.
    bool guarded_change(const std::function<void()> &change);
    void guarded_undo();
    void guarded_redo();
    // A checked change is running: its outcome is told by change_checked.
    bool changing() const { return depth > 0; }
    // The context menu being asked for came from the keyboard (the Menu
    // key, Shift+F10), not from the pointer.
    bool menu_from_keyboard() const { return keyboard_menu; }
    // A "data:" image is shown decoded at the size the statement keeps of it.
    QVariant loadResource(int type, const QUrl &name) override;

signals:
    // A change ended: kept, or taken back (the document as it was before it).
    void change_checked(bool kept);

public slots:
    void my_cut();

protected:
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    bool event(QEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    void insertFromMimeData(const QMimeData *source) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    QMimeData *createMimeDataFromSelection() const override;
    void inputMethodEvent(QInputMethodEvent *e) override;

private:
    enum class step { edit, undo, redo };
    // Runs `change` as one checked change. An edit runs in an undo step of
    // its own (`own_step`), so that taking it back takes nothing else. False
    // when the change was refused: taken back, or its insertion refused.
    bool run_checked(step kind, bool own_step, const std::function<void()> &change);
    void take_back(step kind);
    bool tags_ok() const;
    // A change made outside every checked path, checked once the event that
    // made it is done.
    void check_later();
    void refuse(const QString &text);
    void refuse_tag();
    void refuse_gap();
    // Shows the box of a refusing verdict; false for any other.
    bool refused(guard_verdict verdict);
    // What a drop at the event's point would meet.
    guard_verdict drop_verdict(const QDropEvent *e) const;
    // Ends the base's press (no drag, no autoscroll follows), keeping the selection.
    void end_press(const QMouseEvent *e);

    int changes = 0;
    int depth = 0;
    bool insertion_refused = false;
    bool check_pending = false;
    // The tag lines were whole at the last check.
    bool whole = true;
    // A drag may start from the mouse move running; it started carrying nothing.
    bool dragging_out = false;
    mutable bool drag_withheld = false;
    bool drag_started = false;
    // A press of the left button seen here and not yet released.
    bool left_held = false;
    bool keyboard_menu = false;
    // Notes where a context menu request came from, for the window's menu.
    bool menu_request(QEvent *e, const std::function<bool(QEvent *)> &base);
};
