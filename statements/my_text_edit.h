#pragma once
// The statement editor's text edit: keys, cuts, pastes, drops and composed
// text that would change a tag line or write between parts are refused with
// a box; a typed "~" goes in as "-". After every change it lets through, it
// checks the tag lines once more and takes back a change that broke them.
#include "statements/statement_guard.h"
#include <QTextEdit>

class statement_editor;

class myTextEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit myTextEdit(statement_editor *parent);

    statement_editor *parent_editor;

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
    // False when the cursor stands where nothing may go in (the box said so).
    bool insertion_allowed();
    // Takes back the changes made since `changes_before` when they broke a tag line.
    void undo_if_broken(int changes_before);

    int changes = 0;
    bool in_drop = false;
    bool insertion_refused = false;
};
