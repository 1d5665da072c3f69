// The versions window opened from the main window against the real server:
// the stored versions and orders, an inserted and edited version saved and
// read back by a second client, the tests list asked for on closing; a
// survey's columns; the statement bank of a window opened right after login.
#include "../mainwindow/window_fixture.h"
#include "app/core/globals.h"
#include "connection/client_connection.h"
#include "connection/user_session.h"
#include "connection/wire_messages.h"
#include "mainwindow/caps_lock.h"
#include "mainwindow/ventana_principal.h"
#include "versions/set_permutations.h"
#include "versions/versions_windows.h"
#include <QApplication>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QStatusBar>
#include <QtTest>
#include <memory>

namespace {
// Upper bound in milliseconds for each wait on the server. The QTRY macros poll and go on as soon
// as the condition holds, so a large value costs time only when a test fails.
constexpr int kWait = 20000;
// The first field, 1111, is the code the tests later look for in the tree and send in their
// requests.
const QString kExam = QStringLiteral("1111;;;3;;;4;;;0;;;1;;;1;;;0;;;Maths;;;1;;;ID;;;CODE;;;GROUP;;;Maths test;;;"
                                     "Mark one answer;;; ;;;Name;;;Surname;;;Date;;;0");
const QString kSurvey = QStringLiteral("1300;;;2;;;2;;;0;;;1;;;1;;;0;;;Poll;;;2;;;5;;;ID;;;C;;;G;;;Poll title;;;"
                                       "Rate;;; ;;;N;;;S;;;D;;;0;;;q1;;;q2;;;S1;;;S2");

// Builds the versions window for real; every other window is only recorded.
struct VersionsFactory : WindowFactory {
    // Kept in the order received and emptied by cleanup(), so counts cover one test function,
    // including both logins of the exam test.
    std::vector<window_request> requests;
    QWidget *create_window(const window_request &r, VentanaPrincipal *main_window) override
    {
        requests.push_back(r);
        return r.kind == window_kind::permutations ? default_window_factory()->create_window(r, main_window)
                                                   : nullptr;
    }
    int count(window_kind kind) const
    {
        int n = 0;
        for (const auto &r : requests)
            n += r.kind == kind;
        return n;
    }
};

// Matches the code in column 4 of the top-level items. It gives nullptr while the row has not
// arrived, which lets callers poll it inside QTRY_VERIFY.
QTreeWidgetItem *tree_item(VentanaPrincipal *w, const QString &code)
{
    for (int i = 0; i < w->treeWidget->topLevelItemCount(); ++i)
        if (w->treeWidget->topLevelItem(i)->text(4) == code)
            return w->treeWidget->topLevelItem(i);
    return nullptr;
}

// Finds the window through Qt's list of top-level widgets, since the factory does not keep the
// widget it creates. Hidden windows are skipped, so a closed one no longer counts as open.
set_permutations *open_versions()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<set_permutations *>(w); v && v->isVisible())
            return v;
    return nullptr;
}

// Every column of the row must hold an item: item() gives nullptr for an unset cell and the text
// is read without a check.
QStringList row_of(QTableWidget *t, int row)
{
    QStringList out;
    for (int c = 0; c < t->columnCount(); ++c)
        out << t->item(row, c)->text();
    return out;
}

// Fields are joined by "|-|++++" and the four answers inside one field by "++||----". The id also
// goes into the question text, so "Question 21" in the window proves which statement is shown.
QString statement_record(int id)
{
    return QStringList{QString::number(id), " ", QStringLiteral("Statement %1").arg(id), "Math", "1st", " ", "5",
                       "0", "0", "0", QStringLiteral("<p>Question %1</p>").arg(id),
                       "<p>yes</p>++||----<p>no</p>++||----<p>maybe</p>++||----<p>never</p>", "2024-01-02", "1",
                       "Folder", "0"}
        .join(QStringLiteral("|-|++++"));
}
}  // namespace

class TestVersionsJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void exam_versions_saved_and_listed_again();
    void survey_columns();

private:
    void login(const QString &user);
    void settle();
    void select(const QString &code);
    set_permutations *open_for(const QString &code);
    // What the server holds now, asked for by a second client.
    QString stored(const char *request, const char *reply, const QString &user, const QString &code);

    // Members are destroyed in reverse order, so the server goes before the temporary directory
    // that holds its database file.
    QTemporaryDir home;
    TestServer server;
    VersionsFactory factory;
    std::unique_ptr<ScreenlessAnswers> answers;
    // Set by log_in() and deleted by cleanup(), or by a test that wants a second session. It must
    // be null again after each deletion, because cleanup() deletes it unconditionally.
    VentanaPrincipal *window = nullptr;
};

void TestVersionsJourney::initTestCase()
{
    QVERIFY(home.isValid());
    // Set before any window or session exists, so that data paths resolved through this variable
    // fall inside the temporary directory.
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    QVERIFY(server.start(home.filePath(QStringLiteral("server.sqlite")), {{"alice", "pw"}, {"bob", "pw"}}));
    install_versions_windows();
    set_window_factory(&factory);
    // A fixed answer keeps the tests independent of the real keyboard's state.
    set_caps_lock_hook([] { return false; });
}

void TestVersionsJourney::cleanup()
{
    // The flag is raised just for these deletions and lowered again, so the next test starts with
    // it false.
    __b_forced_closed = true;
    // Deleting a widget takes it off the top-level list, so the search finds the next one and the
    // loop ends when none is visible.
    while (set_permutations *v = open_versions())
        delete v;
    __b_forced_closed = false;
    delete window;
    window = nullptr;
    answers.reset();
    factory.requests.clear();
}

void TestVersionsJourney::login(const QString &user)
{
    // The old object is destroyed before the new one is built; a plain assignment would have both
    // alive for a moment.
    answers.reset();
    answers = std::make_unique<ScreenlessAnswers>();
    log_in(window, server.port(), user, QStringLiteral("pw"), kWait);
    // A failed check inside log_in() returns from that function alone, so the failure has to be
    // asked for here before the session is used.
    if (QTest::currentTestFailed())
        return;
    settle();
}

// Every reply sent before has arrived once the labels window is asked for.
void TestVersionsJourney::settle()
{
    // Read before sending, so the comparison waits for exactly one further request. The factory
    // returns nullptr for it, so no labels window opens.
    const int asked = factory.count(window_kind::labels);
    window->session()->send(QStringLiteral("ASKLABELS:") + window->session()->QS_user_name + QStringLiteral("---"));
    QTRY_COMPARE_WITH_TIMEOUT(factory.count(window_kind::labels), asked + 1, kWait);
}

void TestVersionsJourney::select(const QString &code)
{
    QTreeWidgetItem *item = tree_item(window, code);
    QVERIFY(item);
    // visualItemRect() is in viewport coordinates, so the click must go to the viewport and not to
    // the tree itself.
    QTest::mouseClick(window->treeWidget->viewport(), Qt::LeftButton, {},
                      window->treeWidget->visualItemRect(item).center());
    QCOMPARE(window->session()->exam_code, code);
    settle();
}

set_permutations *TestVersionsJourney::open_for(const QString &code)
{
    select(code);
    window->show_set_permutations_form();
    set_permutations *v = nullptr;
    // The QTRY macros contain a bare return, which does not compile in a function that returns a
    // value, hence the void lambda. On a timeout the failure is recorded, nullptr is returned and
    // the caller must check it.
    [&] { QTRY_VERIFY_WITH_TIMEOUT((v = open_versions()) != nullptr, kWait); }();
    return v;
}

// Each call logs in anew on its own connection, so the text comes from the server and not from the
// window's memory. A timeout gives an empty string.
QString TestVersionsJourney::stored(const char *request, const char *reply, const QString &user, const QString &code)
{
    ClientConnection other;
    // Attached before connecting, so no message of the login is missed.
    QSignalSpy replies(&other, &ClientConnection::newMessage);
    other.conectarse(QStringLiteral("127.0.0.1"), server.port(), user, QStringLiteral("pw"), QStringLiteral("2.3"));
    auto arrived = [&](const char *command) {
        for (const QList<QVariant> &r : replies)
            if (r.at(1).toString() == QLatin1String(command))
                return true;
        return false;
    };
    [&] { QTRY_VERIFY_WITH_TIMEOUT(arrived("USER_PATH"), kWait); }();
    // Drops the login's messages; the search below then sees just what came after them.
    replies.clear();
    other.sendMessage(add_end_marker(QLatin1String(request) + user + QStringLiteral("---") + code));
    [&] { QTRY_VERIFY_WITH_TIMEOUT(arrived(reply), kWait); }();
    for (const QList<QVariant> &r : replies)
        if (r.at(1).toString() == QLatin1String(reply))
            return r.at(2).toString();
    return {};
}

void TestVersionsJourney::exam_versions_saved_and_listed_again()
{
    login(QStringLiteral("alice"));
    UserSession *s = window->session();
    // The statements are sent first because the test's statement list below refers to their ids.
    for (int id : {20, 21, 22})
        s->send(QStringLiteral("ADD_STATEMENT:alice+|-+|-") + statement_record(id));
    s->send(QStringLiteral("CIN:alice---") + kExam);
    s->send(QStringLiteral("MOD_TEST_STATEMENTS:alice+|-+|-1111|||+++---20|-|++++21|-|++++22"));
    s->send(QStringLiteral("CEN:alice---") + kExam);
    s->send(QStringLiteral("ANS_MOD:alice---1111---1+++05+++A;C;B|2+++05+++D;A;A"));
    s->send(QStringLiteral("EX_STA_PERM_MOD:alice---1111---1+++05+++2;3;1|2+++05+++3;1;2"));
    QTRY_VERIFY_WITH_TIMEOUT(tree_item(window, QStringLiteral("1111")), kWait);
    settle();
    delete window;
    window = nullptr;

    // A new session: the window opened right after login has the bank.
    login(QStringLiteral("alice"));
    set_permutations *v = open_for(QStringLiteral("1111"));
    QVERIFY(v);
    QVERIFY(v->isMaximized() || v->windowState() & Qt::WindowMaximized);
    QCOMPARE(v->_vec_statements.size(), size_t(3));
    QCOMPARE(v->table_answers->rowCount(), 2);
    QCOMPARE(row_of(v->table_answers, 0), (QStringList{"1", "05", "A", "C", "B"}));
    QCOMPARE(row_of(v->table_answers, 1), (QStringList{"2", "05", "D", "A", "A"}));
    QCOMPARE(row_of(v->table_statements, 0), (QStringList{"1", "05", "2", "3", "1"}));
    QCOMPARE(row_of(v->table_statements, 1), (QStringList{"2", "05", "3", "1", "2"}));
    v->actionSwitch_view_boxes_statement->trigger();
    // The first version's order is 2;3;1, so its question 1 is the test's second statement, id 21.
    QVERIFY2(v->_text_edit_statements.toPlainText().contains(QStringLiteral("1. Question 21")),
             qPrintable(v->_text_edit_statements.toPlainText()));
    v->actionSwitch_view_boxes_statement->trigger();

    // Insert, then "c" in its first question.
    v->pushButton_add_row->click();
    // The taken pairs are 1/05 and 2/05, so the new row gets 0/00, all "A" and the test's own
    // order, and is added at the end.
    QCOMPARE(row_of(v->table_answers, 2), (QStringList{"0", "00", "A", "A", "A"}));
    QCOMPARE(row_of(v->table_statements, 2), (QStringList{"0", "00", "1", "2", "3"}));
    // Columns 0 and 1 are code and group, so column 2 is the first question.
    v->table_answers->setCurrentCell(2, 2);
    v->table_answers->item(2, 2)->setText(QStringLiteral("c"));
    // The cell is corrected during setText() itself, so no wait is needed.
    QCOMPARE(v->table_answers->item(2, 2)->text(), QStringLiteral("C"));
    QVERIFY(v->actionSave->isEnabled());
    v->actionSave->trigger();
    QVERIFY(!v->actionSave->isEnabled());
    // The teacher is told, in a box and in the status bar.
    QCOMPARE(answers->count_containing(QStringLiteral("The versions have been saved.")), 1);
    QCOMPARE(v->statusBar()->currentMessage(), QStringLiteral("The versions have been saved."));
    // Polled because the save travels on another connection than the question. The new version
    // stays last although its code is lowest: the text follows the table's rows.
    QTRY_COMPARE_WITH_TIMEOUT(stored("ANS:", "USER_EX_ANS", "alice", "1111"),
                              QStringLiteral("1+++05+++A;C;B|2+++05+++D;A;A|0+++00+++C;A;A"), kWait);
    // Compared once, so it relies on the positions being stored by the time the answers above can
    // be read.
    QCOMPARE(stored("EX_STA_PERM:", "USER_EX_STA_PERM", "alice", "1111"),
             QStringLiteral("1+++05+++2;3;1|2+++05+++3;1;2|0+++00+++1;2;3"));

    // Closing asks for the tests list; the main window then holds three versions.
    QVERIFY(v->close());
    QTRY_COMPARE_WITH_TIMEOUT(window->session()->vec_permutations.size(), size_t(3), kWait);
    QCOMPARE(window->session()->exam_code, QStringLiteral("1111"));
    QCOMPARE(factory.count(window_kind::permutations), 1);
    // Another user's test is out of reach: an unknown test keeps the window shut.
    QCOMPARE(stored("ANS:", "USER_EX_ANS", "bob", "1111"), QStringLiteral("NULL"));
}

void TestVersionsJourney::survey_columns()
{
    login(QStringLiteral("bob"));
    UserSession *s = window->session();
    s->send(QStringLiteral("CUN:bob---") + kSurvey);
    s->send(QStringLiteral("BEN:bob---") + kSurvey);
    QTRY_VERIFY_WITH_TIMEOUT(tree_item(window, QStringLiteral("1300")), kWait);
    settle();
    // No versions yet: the window opens empty.
    set_permutations *v = open_for(QStringLiteral("1300"));
    QVERIFY(v);
    QStringList headers;
    for (int c = 0; c < v->table_answers->columnCount(); ++c)
        headers << v->table_answers->horizontalHeaderItem(c)->text();
    // After code and group comes one column for each question and scale pair: 2 + 2 x 2 = 6, so
    // column 5 is Q2_S2.
    QCOMPARE(headers, (QStringList{"C", "G", "Q1_S1", "Q1_S2", "Q2_S1", "Q2_S2"}));
    QCOMPARE(v->table_answers->rowCount(), 0);
    QVERIFY(v->table_statements->isHidden());
    v->pushButton_add_row->click();
    v->table_answers->setCurrentCell(0, 5);
    v->table_answers->item(0, 5)->setText(QStringLiteral("e"));
    // "E" is kept here, while a cell limited to four answers falls back to "A".
    QCOMPARE(v->table_answers->item(0, 5)->text(), QStringLiteral("E"));
    v->actionSave->trigger();
    // The three untouched cells keep the inserted row's "A".
    QTRY_COMPARE_WITH_TIMEOUT(stored("ANS:", "USER_EX_ANS", "bob", "1300"), QStringLiteral("0+++00+++A;A;A;E"),
                              kWait);
    QVERIFY(v->close());
}

QTEST_MAIN(TestVersionsJourney)
#include "test_versions_journey.moc"
