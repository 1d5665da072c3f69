/*
 * Runs the main window against a real server through the relay. The order is start_server() once,
 * then login(), the test's own steps and close_session() for each test; server, relay and factory
 * live on between tests. The factory's list of requests also serves as a signal: settle() knows a
 * reply was handled when the labels count goes up. By default a failed check only returns from the
 * helper it is in, so callers carry on unless they look at the test's state.
 */
#include "editor_session.h"
#include "app/core/globals.h"
#include "connection/user_session.h"
#include "editors/editors_windows.h"
#include "mainwindow/caps_lock.h"
#include "mainwindow/reconnect_dialog.h"
#include "mainwindow/ventana_principal.h"
#include "tests/support/window_shots.h"
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QTranslator>
#include <QTimer>
#include "app/message_box.h"
#include <QTreeWidget>
#include <algorithm>
#include <QtTest>

namespace {
// In milliseconds, and only an upper bound: the QTRY macros go on as soon as their condition
// holds.
constexpr int kWait = 20000;
}

QWidget *EditorsFactory::create_window(const window_request &r, VentanaPrincipal *main_window)
{
    // Recorded before the choice below, so kinds that yield null are counted too.
    requests.push_back(r);
    const bool real = r.kind == window_kind::exam_editor || r.kind == window_kind::survey_editor ||
                      r.kind == window_kind::new_test_chooser ||
                      std::find(also_real.begin(), also_real.end(), r.kind) != also_real.end();
    return real ? default_window_factory()->create_window(r, main_window) : nullptr;
}

int EditorsFactory::count(window_kind kind) const
{
    int n = 0;
    for (const auto &r : requests)
        n += r.kind == kind;
    return n;
}

QTreeWidgetItem *tree_item(VentanaPrincipal *w, const QString &code)
{
    for (int i = 0; i < w->treeWidget->topLevelItemCount(); ++i)
        if (w->treeWidget->topLevelItem(i)->text(4) == code)
            return w->treeWidget->topLevelItem(i);
    return nullptr;
}

QStringList record_of(UserSession *s, const QString &code)
{
    for (const auto &r : s->vec_tests_records)
        if (r.size() > 1 && r[1] == code)
            return QStringList(r.begin() + 1, r.end());
    return {};
}

QStringList messages_of(const RecordingProxy &proxy, const std::vector<const char *> &commands)
{
    QStringList out;
    for (const QString &m : proxy.messages())
        for (const char *command : commands)
            if (m.startsWith(QLatin1String(command)))
                out << m;
    return out;
}

EditorSession::~EditorSession() = default;

void EditorSession::start_server(const std::vector<QString> &users)
{
    QVERIFY(home.isValid());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    std::vector<std::pair<QString, QString>> accounts;
    for (const QString &u : users)
        accounts.emplace_back(u, QStringLiteral("pw"));
    QVERIFY(server.start(home.filePath(QStringLiteral("server.sqlite")), accounts));
    QVERIFY(proxy.start(server.port()));
    install_editors_windows();
    set_window_factory(&factory);
    set_caps_lock_hook([] { return false; });
}

void EditorSession::login(const QString &user)
{
    answers.reset();  // its hooks go before the next one's are set
    answers = std::make_unique<ScreenlessAnswers>();
    log_in(window, proxy.port(), user, QStringLiteral("pw"), kWait);
    // A failure recorded during log_in does not stop this function, and settle() needs a working
    // session.
    if (QTest::currentTestFailed())
        return;
    // The login's lists have all arrived once the labels asked after them have.
    settle();
    // Done after settle(), so that its own labels request is wiped from the record too.
    proxy.clear();
}

void EditorSession::log_in_again()
{
    reconnect_dialog *again = shown_window<reconnect_dialog>();
    QVERIFY(again);
    again->lineEdit_password->setText(QStringLiteral("pw"));
    QTest::mouseClick(again->pushButton_login, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(window->menuBar()->isVisible(), kWait);
}

void EditorSession::settle()
{
    // Taken before sending, and compared for equality: from 2 the count must reach exactly 3. A
    // labels window requested for another reason meanwhile would upset the wait.
    const int asked = factory.count(window_kind::labels);
    window->session()->send(QStringLiteral("ASKLABELS:") + window->session()->QS_user_name + QStringLiteral("---"));
    QTRY_COMPARE_WITH_TIMEOUT(factory.count(window_kind::labels), asked + 1, kWait);
}

void EditorSession::select(const QString &code)
{
    QTreeWidgetItem *item = tree_item(window, code);
    QVERIFY(item);
    const QRect row = window->treeWidget->visualItemRect(item);
    // visualItemRect() is in viewport coordinates, so the click goes to the viewport and not to
    // the tree. The comparison below proves that it reached the row.
    QTest::mouseClick(window->treeWidget->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(window->session()->exam_code, code);
}

void EditorSession::close_session()
{
    __b_forced_closed = true;
    QList<QPointer<QWidget>> opened;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != window && w->testAttribute(Qt::WA_DeleteOnClose))
            opened << w;
    for (const QPointer<QWidget> &w : opened)
        delete w.data();  // one may have gone with another
    __b_forced_closed = false;
    // Deleting null is harmless, so this also works when no login made a window. The answers go
    // afterwards, so they are still in place while the window is destroyed.
    delete window;
    window = nullptr;
    answers.reset();
    factory.requests.clear();
    factory.also_real.clear();
}

void save_shot(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("ZORVIK_LOST_CONNECTION_SHOTS");
    if (folder.isEmpty() || !window)
        return;
    // Lets pending layout and paint events run before the picture is taken.
    QCoreApplication::processEvents();
    window_shots::save(window, folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void shots_language()
{
    // Static because the application keeps only a pointer to an installed translator, which must
    // therefore outlive this call.
    static QTranslator translator;
    const QString lang = qEnvironmentVariable("ZORVIK_LOST_CONNECTION_SHOTS_LANG");
    if (qEnvironmentVariableIsEmpty("ZORVIK_LOST_CONNECTION_SHOTS") || lang.isEmpty())
        return;
    if (translator.load(QStringLiteral(":/myresources/trans_") + lang))
        QCoreApplication::installTranslator(&translator);
}

void shoot_messages(ScreenlessAnswers *answers, const QString &name)
{
    const QString folder = qEnvironmentVariable("ZORVIK_MESSAGE_SHOTS");
    if (folder.isEmpty())
        return;
    static QTranslator translator;
    const QString lang = qEnvironmentVariable("ZORVIK_MESSAGE_SHOTS_LANG");
    // The isEmpty() test keeps later calls from loading and installing the translator again.
    if (!lang.isEmpty() && translator.isEmpty() && translator.load(QStringLiteral(":/myresources/trans_") + lang))
        QCoreApplication::installTranslator(&translator);
    // This replaces the current message hook and keeps the raw pointer, so call it after login(),
    // which makes a new answers object, and again after each further login.
    set_message_hook([answers, folder, name](const MessageRequest &request) {
        answers->texts << request.text;
        answers->informatives << request.informative;
        // One counter serves all names: a box for "ada" and then one for "bea" become ada-1.png
        // and bea-2.png.
        static int n = 0;
        const QString path = QStringLiteral("%1/%2-%3.png").arg(folder, name).arg(++n);
        // A nonzero button wins. With 0, a box offering Open and Cancel is answered Open, and one
        // without Open is answered Ok.
        const int answer = answers->button ? answers->button
                           : request.buttons & QMessageBox::Open ? int(QMessageBox::Open)
                                                                 : int(QMessageBox::Ok);
        // The box as the program builds it, shot once it is up, then answered.
        QMessageBox box;
        fill_message_box(box, request);
        // show() does not block as exec() would, so the answer chosen above is returned without a
        // click.
        box.show();
        QTest::qWaitForWindowExposed(&box);
        window_shots::save(&box, path);
        return answer;
    });
}
