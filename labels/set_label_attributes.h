/*
 * Keeps the working copy of the lists and captions in its widgets and builds the payloads from
 * them at save time. The save button closes the window and then sends, while closeEvent() sends
 * before the close is accepted. Both first make sure of the connection, and b_modified decides
 * whether closing brings up a question.
 */
#pragma once
// The subjects and grades dialog: both lists and their captions, edited and
// written back into the labels window, then sent as "SUBJ:" and "GRAD:".
#include "ui_set_label_attributes_DLG.h"
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class ClientConnection;
class QAction;
class QListWidget;
class set_labels;

class set_label_attributes : public QWidget, public Ui::set_label_attributes_DLG {
    Q_OBJECT
public:
    // The two lists are the labels window's: their blank entries are removed.
    set_label_attributes(const QString &user, ClientConnection *connection, const QString &caption_1,
                         const QString &caption_2, QStringList &subjects, QStringList &grades, set_labels *parent);

    void build_attribute_payload(QString &subjects_payload, QString &grades_payload) const;
    bool confirm_remove();
    void push_attributes_to_caller();
    // Returns false when there is no usable connection; nothing has then been written back or
    // sent.
    bool save_attributes();

    bool is_modified() const { return b_modified; }
    QMenu &subjects_menu() { return menu_subjects; }
    QMenu &grades_menu() { return menu_grades; }

public slots:
    void cancel_new_exam();
    void send_attributes_to_bbdd();
    void ShowContextMenu_subject(const QPoint &pos);
    void ShowContextMenu_grade(const QPoint &pos);
    void add_subject();
    void removeSubject();
    void add_grade();
    void removeGrade();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool connection_ready();
    void add_entry(QListWidget *list, const QString &label, const QString &initial);
    void remove_entry(QListWidget *list, const QString &none_text, const QString &none_informative);
    // Expects payloads built beforehand and a connection already checked.
    void send(const QString &subjects_payload, const QString &grades_payload);

    QString QS_user;
    ClientConnection *client_connection = nullptr;
    QMenu menu_subjects;
    QAction *action_add_subject = nullptr;
    QAction *action_remove_subject = nullptr;
    QMenu menu_grades;
    QAction *action_add_grade = nullptr;
    QAction *action_remove_grade = nullptr;
    // Set by adding or removing an entry and cleared by the save button.
    bool b_modified = false;
    // Becomes null by itself when the labels window is destroyed, so it is tested before each use.
    QPointer<set_labels> labels_window;
    // Not reset once set: the confirmation lasts as long as the dialog object.
    bool b_remove_confirmed = false;
};
