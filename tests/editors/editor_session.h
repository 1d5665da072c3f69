#pragma once
// What the editors' tests against the real server share: the server with
// its accounts on a loopback port, a relay that keeps the program's
// messages, a factory that builds the editors and the new-test chooser for
// real and only records every other window, and a main window logged in.
#include "../mainwindow/window_fixture.h"
#include "recording_proxy.h"
#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <vector>

class QTreeWidgetItem;
class UserSession;
class VentanaPrincipal;

struct EditorsFactory : WindowFactory {
    std::vector<window_request> requests;
    // Further kinds built for real (the windows the editors open).
    std::vector<window_kind> also_real;
    QWidget *create_window(const window_request &r, VentanaPrincipal *main_window) override;
    int count(window_kind kind) const;
};

// The tests tree's row of a test, by its code.
QTreeWidgetItem *tree_item(VentanaPrincipal *window, const QString &code);
// The record fields of a listed test, as the session keeps them.
QStringList record_of(UserSession *session, const QString &code);
// The program's messages that start with one of the commands, in order.
QStringList messages_of(const RecordingProxy &proxy, const std::vector<const char *> &commands);

class EditorSession {
public:
    virtual ~EditorSession();
    // In initTestCase: the server with these accounts (password "pw"), the
    // relay, the editors' window builders and the factory.
    void start_server(const std::vector<QString> &users);
    // A new main window logged in through the relay, every list arrived; the
    // relay's record starts empty.
    void login(const QString &user);
    // The server back after a lost connection: the password typed into the
    // offer to log in again, and the session's windows back once it is in.
    void log_in_again();
    // Sends a request the server answers and waits for the answer: what was
    // sent before it has been handled.
    void settle();
    // A click on the test's row of the tree.
    void select(const QString &code);
    // In cleanup: the windows go without questions.
    void close_session();

    QTemporaryDir home;
    TestServer server;
    RecordingProxy proxy;
    EditorsFactory factory;
    std::unique_ptr<ScreenlessAnswers> answers;
    VentanaPrincipal *window = nullptr;
};

// With ZORVIK_LOST_CONNECTION_SHOTS=<folder>, the window as it is now, saved
// there under `name`; ZORVIK_LOST_CONNECTION_SHOTS_LANG=<es|ca> translates the
// windows opened after `shots_language()`.
void save_shot(QWidget *window, const QString &name);
void shots_language();

// With ZORVIK_MESSAGE_SHOTS=<folder>, every box from now on is shown for
// real, saved there as <name>-<n>.png and answered as `answers` would answer
// it (its texts kept there too); ZORVIK_MESSAGE_SHOTS_LANG=<es|ca> translates
// them. Without it, nothing changes.
void shoot_messages(ScreenlessAnswers *answers, const QString &name);

// The first visible top-level window of the class.
template <class W>
W *shown_window()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *e = qobject_cast<W *>(w); e && e->isVisible())
            return e;
    return nullptr;
}
