// The subjects and grades dialog.
#include "labels/set_label_attributes.h"
#include "app/label_captions.h"
#include "app/field_guards.h"
#include "app/core/globals.h"
#include "app/input_dialogs.h"
#include "app/lost_connection_windows.h"
#include "app/message_box.h"
#include "app/window_helpers.h"
#include "connection/client_connection.h"
#include "connection/login_check.h"
#include "connection/wire_messages.h"
#include "labels/close_question.h"
#include "labels/label_wire.h"
#include "labels/set_labels.h"
#include <QCloseEvent>
#include <QIcon>

namespace {
// Runs from the end, so that a removal does not shift the entries still to be looked at.
void remove_blank_entries(QStringList &list)
{
    for (int k = list.size() - 1; k >= 0; --k)
        if (list[k].trimmed().isEmpty())
            list.removeAt(k);
}

QStringList entries_of(const QListWidget *list)
{
    QStringList out;
    for (int k = 0; k < list->count(); ++k)
        out << list->item(k)->text();
    return out;
}
}  // namespace

// `subjects` and `grades` are the caller's own lists and are changed here. `parent` may be null:
// the window is then not centred, and a save has no labels window to write back to.
set_label_attributes::set_label_attributes(const QString &user, ClientConnection *connection,
                                           const QString &caption_1, const QString &caption_2,
                                           QStringList &subjects, QStringList &grades, set_labels *parent)
    : QWidget(parent, Qt::Window), QS_user(user), client_connection(connection), labels_window(parent)
{
    setupUi(this);
    guard_field_limits(this);
    if (parent)
        center_child(parent, this);
    apply_background_style(QStringLiteral("set_label_attributes"), this);
    setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));

    const QIcon add_icon(QStringLiteral(":/myresources/IconSum.png"));
    const QIcon remove_icon(QStringLiteral(":/myresources/IconDeleteManualMarks.png"));
    // The actions belong to the dialog, since QMenu::addAction() does not take ownership of an
    // existing action.
    action_add_subject = new QAction(add_icon, tr("Add subject"), this);
    action_remove_subject = new QAction(remove_icon, tr("Remove subject"), this);
    menu_subjects.addAction(action_add_subject);
    menu_subjects.addAction(action_remove_subject);
    action_add_grade = new QAction(add_icon, tr("Add grade"), this);
    action_remove_grade = new QAction(remove_icon, tr("Remove grade"), this);
    menu_grades.addAction(action_add_grade);
    menu_grades.addAction(action_remove_grade);

    lineEdit_subject->setText(attribute_caption(caption_1, false));
    lineEdit_grade->setText(attribute_caption(caption_2, true));

    // Done before the list widgets are filled, so that the caller's lists and the shown ones start
    // out equal.
    remove_blank_entries(subjects);
    remove_blank_entries(grades);

    listWidget_subjects->setToolTip(tr("Click right button to add/remove subject"));
    listWidget_grades->setToolTip(tr("Click right button to add/remove grade"));
    // Without this policy Qt does not emit customContextMenuRequested, and the menus connected
    // below would not open.
    listWidget_subjects->setContextMenuPolicy(Qt::CustomContextMenu);
    listWidget_grades->setContextMenuPolicy(Qt::CustomContextMenu);
    listWidget_subjects->addItems(subjects);
    listWidget_grades->addItems(grades);
    for (QPushButton *b : {pushButton_add_subject, pushButton_add_grade})
        b->setText(tr("Add"));
    for (QPushButton *b : {pushButton_del_subject, pushButton_del_grade})
        b->setText(tr("Remove"));

    connect(pushButton_do, &QPushButton::clicked, this, &set_label_attributes::send_attributes_to_bbdd);
    connect(Button_cancel, &QPushButton::clicked, this, &set_label_attributes::cancel_new_exam);
    connect(listWidget_subjects, &QWidget::customContextMenuRequested, this,
            &set_label_attributes::ShowContextMenu_subject);
    connect(listWidget_grades, &QWidget::customContextMenuRequested, this,
            &set_label_attributes::ShowContextMenu_grade);
    // The menu actions and the buttons lead to the same slots, so both ways follow the same rules.
    connect(action_add_subject, &QAction::triggered, this, &set_label_attributes::add_subject);
    connect(action_remove_subject, &QAction::triggered, this, &set_label_attributes::removeSubject);
    connect(action_add_grade, &QAction::triggered, this, &set_label_attributes::add_grade);
    connect(action_remove_grade, &QAction::triggered, this, &set_label_attributes::removeGrade);
    connect(pushButton_add_subject, &QPushButton::clicked, this, &set_label_attributes::add_subject);
    connect(pushButton_del_subject, &QPushButton::clicked, this, &set_label_attributes::removeSubject);
    connect(pushButton_add_grade, &QPushButton::clicked, this, &set_label_attributes::add_grade);
    connect(pushButton_del_grade, &QPushButton::clicked, this, &set_label_attributes::removeGrade);
}

// exec() waits here until the menu closes; a chosen entry fires its action, which runs the add or
// remove slot.
void set_label_attributes::ShowContextMenu_subject(const QPoint &pos)
{
    menu_subjects.exec(listWidget_subjects->mapToGlobal(pos));
}

void set_label_attributes::ShowContextMenu_grade(const QPoint &pos)
{
    menu_grades.exec(listWidget_grades->mapToGlobal(pos));
}

// Shared by both lists. A cancelled or empty answer changes neither the list nor the modified
// flag. Duplicates are not looked for, so the same text can be added twice.
void set_label_attributes::add_entry(QListWidget *list, const QString &label, const QString &initial)
{
    TextRequest r;
    r.title = tr("Zorvik add Text");
    r.label = label;
    r.text = initial;
    bool ok = false;
    const QString text = ask_text(this, r, &ok);
    if (!ok || text.isEmpty())
        return;
    list->addItem(text);
    b_modified = true;
}

void set_label_attributes::add_subject() { add_entry(listWidget_subjects, tr("Subject:"), tr("New subject")); }
void set_label_attributes::add_grade() { add_entry(listWidget_grades, tr("Grade:"), tr("New grade")); }

// Asks before the first removal and remembers an OK, so later removals in the same dialog go ahead
// without asking. Cancel is the default button, and refusing leaves both flags as they were.
bool set_label_attributes::confirm_remove()
{
    MessageRequest q;
    q.kind = MessageRequest::Warning;
    q.text = tr("You are going to remove one entry.");
    q.informative = tr("This action can not be undone. Remember that if there are any label with this value, the "
                       "label will change to blank parameter. Do you want to continue?");
    q.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    q.default_button = QMessageBox::Cancel;
    if (show_message(this, q) != QMessageBox::Ok)
        return false;
    b_remove_confirmed = true;
    b_modified = true;
    return true;
}

// The selection is checked before the question is asked, so pressing the button with nothing
// selected does not use up the one confirmation.
void set_label_attributes::remove_entry(QListWidget *list, const QString &none_text, const QString &none_informative)
{
    const QList<QListWidgetItem *> chosen = list->selectedItems();
    if (chosen.isEmpty()) {
        show_warning(this, none_text, none_informative);
        return;
    }
    if (!b_remove_confirmed && !confirm_remove())
        return;
    // Set here as well, because a removal after the first one skips confirm_remove().
    b_modified = true;
    // The destructor of a QListWidgetItem takes the item out of its list, so deleting is the whole
    // removal. selectedItems() returned a separate list of pointers, which stays valid meanwhile.
    qDeleteAll(chosen);
}

void set_label_attributes::removeSubject()
{
    remove_entry(listWidget_subjects, tr("No subject selected to be removed."),
                 tr("Please, select the subject that you want to remove before pressing the button."));
}

void set_label_attributes::removeGrade()
{
    remove_entry(listWidget_grades, tr("No grades selected to be removed."),
                 tr("Please, select the grade that you want to remove before pressing the button."));
}

// Reads the widgets as they stand, so the payloads include edits not yet written back to the
// labels window. Both arguments are overwritten.
void set_label_attributes::build_attribute_payload(QString &subjects_payload, QString &grades_payload) const
{
    subjects_payload = label_wire::attribute_payload(lineEdit_subject->text(), entries_of(listWidget_subjects));
    grades_payload = label_wire::attribute_payload(lineEdit_grade->text(), entries_of(listWidget_grades));
}

// Hands over the texts as shown, not the cleaned ones of the payload. The four values must be in
// place before the columns are refreshed, and attributes_saved() comes last so that it works from
// the new values.
void set_label_attributes::push_attributes_to_caller()
{
    if (!labels_window)
        return;
    labels_window->QS_list_subjects = entries_of(listWidget_subjects);
    labels_window->QS_list_grades = entries_of(listWidget_grades);
    labels_window->QS_attribute_caption_1 = lineEdit_subject->text();
    labels_window->QS_attribute_caption_2 = lineEdit_grade->text();
    labels_window->refresh_attribute_columns();
    // The main window's copy too, so that a later opening starts from these.
    labels_window->attributes_saved();
}

// Both ways of saving ask this before they build or write back anything, so without a connection
// the labels window keeps its old lists.
bool set_label_attributes::connection_ready()
{
    return logged_in_for_save(
        client_connection, this,
        tr("There is no connection with the server: the subjects and grades have not been saved."),
        tr("Please, connect again and save them."));
}

// The labels window is updated first, then the subjects are sent, then the grades. The connection
// is used without a test, so callers must have passed connection_ready().
void set_label_attributes::send(const QString &subjects_payload, const QString &grades_payload)
{
    push_attributes_to_caller();
    client_connection->sendMessage(
        add_end_marker(label_wire::attribute_message(QStringLiteral("SUBJ:"), QS_user, subjects_payload)));
    client_connection->sendMessage(
        add_end_marker(label_wire::attribute_message(QStringLiteral("GRAD:"), QS_user, grades_payload)));
}

// Used when the user chooses to save on closing. False makes closeEvent() keep the window open;
// true lets it close, so the modified flag need not be cleared.
bool set_label_attributes::save_attributes()
{
    if (!connection_ready())
        return false;
    QString subjects_payload, grades_payload;
    build_attribute_payload(subjects_payload, grades_payload);
    send(subjects_payload, grades_payload);
    return true;
}

// The path of the save button. Without a connection it returns before closing, and the edits stay
// in the dialog.
void set_label_attributes::send_attributes_to_bbdd()
{
    if (!connection_ready())
        return;
    QString subjects_payload, grades_payload;
    build_attribute_payload(subjects_payload, grades_payload);
    // Cleared before close(), which runs closeEvent() at once. With the flag still set, the user
    // would be asked about unsaved changes, and an OK would send both messages here and again
    // below.
    b_modified = false;
    close();
    // The widgets can still be read after close(): it hides the window, and where Qt is told to
    // delete on close it does so later, from the event loop.
    send(subjects_payload, grades_payload);
}

// Goes through closeEvent(), so cancelling with modified lists still brings up the question about
// saving.
void set_label_attributes::cancel_new_exam() { close(); }

void set_label_attributes::closeEvent(QCloseEvent *event)
{
    // A true result ends the handling here, before the question about saving is reached.
    if (lost_connection_close(this, event, b_modified))
        return;
    // Not saved for want of a connection: the changes stay in the dialog.
    if (!may_close(this, b_modified, [this] { return save_attributes(); })) {
        // Ignoring the event is what keeps the window open.
        event->ignore();
        return;
    }
    event->accept();
    // Reached only when the close was accepted; the focus then returns to the labels window, if it
    // still exists.
    if (labels_window)
        labels_window->activateWindow();
}
