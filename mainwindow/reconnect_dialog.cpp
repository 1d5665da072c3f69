/*
 * Asks for the password again after a lost connection and logs the same user in through the
 * existing session. The login button copies the name and password into the view's login boxes and
 * then calls the session's check_user, in that order. The outcome comes back through
 * login_state_changed, which closes the dialog on success or makes the button usable for another
 * try.
 */
#include "mainwindow/reconnect_dialog.h"
#include "app/window_helpers.h"
#include "connection/session_view.h"
#include "connection/user_session.h"
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

reconnect_dialog::reconnect_dialog(UserSession *user_session, SessionView *session_view, QWidget *parent)
    : QDialog(parent), session(user_session), view(session_view)
{
    setObjectName(QStringLiteral("reconnect_dialog"));
    setWindowTitle(QStringLiteral("Zorvik"));
    setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(tr("The connection with the server has been lost. The windows with changes that have "
                               "not been saved stay open: log in again to save them."),
                            this);
    text->setWordWrap(true);
    layout->addWidget(text);

    auto *form = new QFormLayout;
    label_user = new QLabel(session->QS_user_name, this);
    // A name that looks like markup is shown as it is written.
    label_user->setTextFormat(Qt::PlainText);
    form->addRow(tr("User:"), label_user);
    // The remembered password, when it is this user's.
    const bool remembered = view->login_user_text() == session->QS_user_name;
    lineEdit_password = new QLineEdit(remembered ? view->login_password_text() : QString(), this);
    lineEdit_password->setEchoMode(QLineEdit::Password);
    form->addRow(tr("Password:"), lineEdit_password);
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(this);
    pushButton_login = buttons->addButton(tr("Log in"), QDialogButtonBox::AcceptRole);
    pushButton_later = buttons->addButton(tr("Later"), QDialogButtonBox::RejectRole);
    pushButton_login->setDefault(true);
    layout->addWidget(buttons);
    // The button logs in; only the session's answer closes the dialog.
    connect(pushButton_login, &QPushButton::clicked, this, &reconnect_dialog::log_in);
    connect(pushButton_later, &QPushButton::clicked, this, &QDialog::reject);
    connect(session, &UserSession::login_state_changed, this, &reconnect_dialog::login_state_changed);

    // The dialog deletes itself once closed, so it must be created with new, and a plain pointer
    // to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setMinimumWidth(420);
    adjustSize();
    center_child(parent, this);
    lineEdit_password->setFocus();
}

void reconnect_dialog::log_in()
{
    // The kept windows belong to this user: the login is theirs.
    view->set_login_boxes(session->QS_user_name, lineEdit_password->text());
    session->check_user();
}

void reconnect_dialog::login_state_changed()
{
    if (!session->_b_logged_out) {
        accept();
        return;
    }
    // Disabled while an answer is awaited, so a second click cannot send another login. It is
    // enabled again when the wait ends with the user still logged out.
    pushButton_login->setEnabled(!session->_b_login_waiting);
}
