#pragma once
// The statement editor's text edit: keys, cuts, pastes, drops, composed
// text and the window's tables and images that would change a tag line or
// write between parts are refused with a box; a typed "~" goes in as "-".
// A selection that only touches a tag line is first narrowed to its content.
// After every change it lets through, it checks the tag lines once more and
// takes back a change that broke them. Tab moves between table cells.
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
    // Runs a change at the caret and takes it back, with the box, when it broke a tag line.
    void guarded_change(const std::function<void()> &change);

public slots:
    void my_cut();

protected:
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    void insertFromMimeData(const QMimeData *source) override;
    void inputMethodEvent(QInputMethodEvent *e) override;

private:
    void refuse(const QString &text);
    void refuse_tag();
    void refuse_gap();
    // Shows the box of a refusing verdict; false for any other.
    bool refused(guard_verdict verdict);
    // Takes back the changes made since `changes_before` when they broke a tag line.
    void undo_if_broken(int changes_before);

    int changes = 0;
    bool in_drop = false;
    bool insertion_refused = false;
};
