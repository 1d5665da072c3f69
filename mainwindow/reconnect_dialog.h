#pragma once
// The program's offer to log in again after a lost connection, over the
// windows that kept their unsaved work: the same user, the password typed
// again (or the remembered one), and the login the main window's frame does.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class SessionView;
class UserSession;

class reconnect_dialog : public QDialog {
    Q_OBJECT
public:
    reconnect_dialog(UserSession *session, SessionView *view, QWidget *parent);

    QLabel *label_user = nullptr;
    QLineEdit *lineEdit_password = nullptr;
    QPushButton *pushButton_login = nullptr, *pushButton_later = nullptr;

private:
    void log_in();
    void login_state_changed();

    UserSession *session;
    SessionView *view;
};
