/*
 * Decides whether a window may close, running the caller's save only when there are changes and
 * the answer is OK.
 */
#include "labels/close_question.h"
#include "app/message_box.h"
#include <QCoreApplication>

bool may_close(QWidget *window, bool modified, const std::function<bool()> &save)
{
    if (!modified)
        return true;
    MessageRequest q;
    q.kind = MessageRequest::Warning;
    q.text = QCoreApplication::translate("set_labels", "There are changes that have not been saved.");
    q.informative = QCoreApplication::translate("set_labels", "Do you want to save them before closing?");
    q.buttons = QMessageBox::Ok | QMessageBox::No;
    q.default_button = QMessageBox::Ok;
    // An answer other than OK closes without calling save(), and the changes are dropped.
    return show_message(window, q) != QMessageBox::Ok || save();
}
