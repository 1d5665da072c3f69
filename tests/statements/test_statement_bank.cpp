// The statement bank as a teacher meets it: the bank at login, "My
// Statements", a saved statement coming back, deleting against the real
// server with the wire read through a relay, the filters and the test list.
#include "../editors/recording_proxy.h"
#include "../labels/labels_fixture.h"
#include "../mainwindow/window_fixture.h"
#include "app/core/globals.h"
#include "connection/client_connection.h"
#include "connection/user_session.h"
#include "editors/editors_windows.h"
#include "editors/exam_editor.h"
#include "editors/statements_caller.h"
#include "mainwindow/caps_lock.h"
#include "mainwindow/statement_sheet.h"
#include "mainwindow/ventana_principal.h"
#include "statements/check_combo_box.h"
#include "statements/set_statements.h"
#include "statements/statement_editor_hook.h"
#include "statements/statement_table.h"
#include "statements/statements_windows.h"
#include "tests/support/window_shots.h"
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>
#include <memory>
#include <poppler-qt6.h>

namespace {
// Upper limit in milliseconds for a wait on the server. The QTRY macros poll and go on as soon as
// the condition holds, so a large value costs time only when a test is about to fail.
constexpr int kWait = 20000;

// Builds a complete record whose id is repeated in its name and text, so a test can tell from a
// preview or a sheet which statement it sees: id 31 gives "Statement 31" and "Question 31". The
// defaults are difficulty 5, four answers and a blank label field.
struct_statement statement(int id, const QString &labels = QStringLiteral(" "), const QString &subject = "Math",
                           int difficulty = 5, int answers = 4)
{
    struct_statement s;
    s.ui32_statement_id = quint32(id);
    s.QS_labels_id = labels;
    s.QS_name = QStringLiteral("Statement %1").arg(id);
    s.QS_subject = subject;
    s.QS_grade = QStringLiteral("1st");
    s.QS_description = QStringLiteral(" ");
    s.i32_difficulty = difficulty;
    s.QS_test_where_appears = QStringLiteral("0");
    s.QS_statement = QStringLiteral("<p>Question %1</p>").arg(id);
    QStringList a;
    for (int k = 1; k <= answers; ++k)
        a << QStringLiteral("<p>answer %1</p>").arg(k);
    // The answers travel as one string. Four answers give three separators, and the filter on the
    // number of answers is tested with records built here.
    s.QS_answers = a.join(QStringLiteral("++||----"));
    s.QS_creation_date = QStringLiteral("2024-01-02");
    // One correct answer, which the previews and the printed sheet are expected to show as "*a)
    // answer 1".
    s.i32_number_answers_correct = 1;
    s.QS_folder = QStringLiteral("Folder");
    return s;
}

// One statement as a single wire string. Tests that need a malformed record cut or extend this
// string at the same separator.
QString wire_record(const struct_statement &s) { return s.to_fields().join(QStringLiteral("|-|++++")); }

QStringList ids_of(const std::vector<struct_statement> &v)
{
    QStringList out;
    for (const auto &s : v)
        out << QString::number(s.ui32_statement_id);
    return out;
}

// Reads the bank's table from top to bottom and skips hidden rows, so the result shows both what a
// filter left and in which order. An empty list means that no row is visible.
QStringList shown_ids(const set_statements &w)
{
    QStringList out;
    for (int r = 0; r < w.table_data->rowCount(); ++r)
        if (!w.table_data->isRowHidden(r))
            out << w.table_data->item(r, statements::col_id)->text();
    return out;
}

// Keeps the order of the messages, which lets a test compare the sequence in which requests of one
// kind were sent.
QStringList starting_with(const QStringList &messages, const QString &prefix)
{
    QStringList out;
    for (const QString &m : messages)
        if (m.startsWith(prefix))
            out << m;
    return out;
}

// Ticks the entries with these texts and leaves those already ticked alone. A text the box doesn't
// offer fails the test, but QVERIFY2 returns from this helper only: the calling test runs on.
void check(CheckComboBox *box, const QStringList &texts)
{
    for (const QString &t : texts) {
        const int k = box->findText(t);
        QVERIFY2(k >= 0, qPrintable(t));
        box->setItemChecked(k, true);
    }
}

// The reference number is the position plus one, as text: Algebra "1", Geometry "2", Logic "3".
// Statements name their labels by these numbers, while the filter box shows the names.
std::vector<struct_labels> three_labels()
{
    std::vector<struct_labels> labels(3);
    const char *names[] = {"Algebra", "Geometry", "Logic"};
    for (int k = 0; k < 3; ++k) {
        labels[k].label_name = QString::fromLatin1(names[k]);
        labels[k].color = QColor(40 * k, 100, 200);
        labels[k].QS_ref_number = QString::number(k + 1);
    }
    return labels;
}

// An exam editor stand-in: its bank, and what the bank hands back.
struct ProbeEditor : QWidget, statements_caller {
    // The test list starts with one entry, so that finding it empty after the bank window is built
    // proves the window cleared it through the reference from caller_test_statements().
    std::vector<struct_statement> bank, test_statements{statement(99)};
    std::vector<struct_labels> labels = three_labels();
    struct_label_attributes attributes;
    std::vector<struct_statement> chosen, exported;
    int imports = 0;
    const std::vector<struct_statement> &caller_bank() const override { return bank; }
    const std::vector<struct_labels> &caller_labels() const override { return labels; }
    const struct_label_attributes &caller_label_attributes() const override { return attributes; }
    std::vector<struct_statement> &caller_test_statements() override { return test_statements; }
    // Copies both lists, so they can be compared after the bank window has put itself away. The
    // counter shows that one export makes one call.
    void import_statements(const std::vector<struct_statement> &c, const std::vector<struct_statement> &b) override
    {
        chosen = c;
        exported = b;
        ++imports;
    }
};
}  // namespace

// QtTest runs the private slots in the order they are declared and pairs filters() with
// filters_data() by name. Some tests log in and work against the real server; others build a bank
// window directly, with no connection or one that was never opened.
class TestStatementBank : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void bank_at_login_and_my_statements();
    void saved_statement_comes_back();
    void deleting();
    void deleting_offline_refused();
    void editor_requests();
    void filters_data();
    void filters();
    void filter_panel_and_sorting();
    void test_mode_list_and_export();
    void viewer_prints_the_test();
    void exam_editor_picks_from_the_bank();
    void screenshots();

private:
    void login(const QString &user);
    void seed(const QString &user, const std::vector<struct_statement> &bank);
    set_statements *open_bank();
    void exam_with(const QString &user, const std::vector<struct_statement> &bank, const QStringList &ids);
    std::unique_ptr<set_statements> bank_window(const std::vector<struct_statement> &bank,
                                                ClientConnection *connection = nullptr);
    void close_all();

    // Holds the server's database, the data folder and the printed PDF. Members are destroyed in
    // reverse order, so the proxy and the server are gone before this folder is removed.
    QTemporaryDir home;
    TestServer server;
    // Logins go to this relay's port and not to the server's, which is how a test can read the
    // messages that were really sent.
    RecordingProxy proxy;
    // Answers message boxes and file dialogs in place of a person and keeps the texts shown. Tests
    // set the button or the file to reply with before the step that asks for it.
    std::unique_ptr<ScreenlessAnswers> answers;
    // Owned by the fixture through a plain pointer: login() and cleanup() delete it, and cleanup()
    // also sets it back to null so that the next delete does nothing.
    VentanaPrincipal *window = nullptr;
    // Stands for the caller's test list where there is no caller. The window takes that list by
    // reference, so it has to be an object that outlives the window.
    std::vector<struct_statement> no_statements;
};

void TestStatementBank::initTestCase()
{
    QVERIFY(home.isValid());
    // Moves the data folder of platforms that follow the XDG rules into the temporary folder,
    // before the server and the windows start, so that a run leaves the real user's files alone.
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    // One server and one database serve the whole run, and what a test stores stays there. The
    // five tests that log in therefore each have their own user; with a shared one, the expected
    // row counts would depend on which tests ran before.
    QVERIFY(server.start(home.filePath(QStringLiteral("server.sqlite")),
                         {{"ann", "pw"}, {"ben", "pw"}, {"cat", "pw"}, {"dee", "pw"}, {"eve", "pw"}}));
    QVERIFY(proxy.start(server.port()));
    install_statements_windows();
    install_editors_windows();
    set_window_factory(nullptr);
    // Fixes the Caps Lock state to off, so the keyboard of the machine running the tests has no
    // influence.
    set_caps_lock_hook([] { return false; });
}

// Deletes the bank windows before the exam editors, since a bank opened for a test hands its
// result to the editor that opened it. The second list is fetched after the first loop, so it
// holds no window that went away in the meantime.
void TestStatementBank::close_all()
{
    // A global of the application, raised just for these deletions and lowered afterwards, so that
    // windows the tests close themselves behave normally.
    __b_forced_closed = true;
    for (auto *w : open_windows<set_statements>())
        delete w;
    for (auto *e : open_windows<myQtApp>())
        delete e;
    __b_forced_closed = false;
}

// QtTest calls this after each test function and after each data row of filters(), also when the
// test failed. The windows go first and the dialog answers last, so a box raised while closing
// still gets a reply.
void TestStatementBank::cleanup()
{
    close_all();
    delete window;
    window = nullptr;
    answers.reset();
    // The builder set in editor_requests() holds a reference to a local variable of that test, so
    // it must not stay installed for a later one.
    statements::set_statement_editor_builder(nullptr);
}

// Starts a fresh session, dropping any earlier window first. Calling it twice in one test checks
// what the server kept and not what the first window remembered.
void TestStatementBank::login(const QString &user)
{
    close_all();
    delete window;
    // The explicit reset destroys the old object before the new one is built. Assigning directly
    // would have both alive for a moment, and the old one would be destroyed last.
    answers.reset();
    answers = std::make_unique<ScreenlessAnswers>();
    log_in(window, proxy.port(), user, QStringLiteral("pw"), kWait);
    // Forgets the traffic of the login, so a test counts just the messages its own steps cause.
    proxy.clear();
}

// Stores the statements on the server as the statement editor does.
void TestStatementBank::seed(const QString &user, const std::vector<struct_statement> &bank)
{
    // Needs a logged-in window whose login has finished. Each record is expected to add one entry
    // to the session's list, so the ids should be new to this user.
    UserSession *s = window->session();
    const size_t before = s->vec_statements.size();
    for (const auto &st : bank)
        s->send(QStringLiteral("ADD_STATEMENT:") + user + QStringLiteral("+|-+|-") + wire_record(st));
    // The records count as stored once the session's list has grown by their number: three
    // statements on an empty bank wait for 0 + 3. The macro runs the event loop meanwhile, without
    // which no reply would be read.
    QTRY_COMPARE_WITH_TIMEOUT(s->vec_statements.size(), before + bank.size(), kWait);
}

set_statements *TestStatementBank::open_bank()
{
    // Opening is not immediate: the menu action sends a request, and the window appears when the
    // answer arrives.
    window->actionStatements->trigger();
    // On failure the macro executes a plain "return;", which does not compile in a function that
    // returns a pointer. The lambda returns void and takes that return instead.
    [] { QTRY_COMPARE_WITH_TIMEOUT(open_windows<set_statements>().size(), 1, kWait); }();
    // value(0) gives a null pointer for an empty list, so after a timeout the callers' QVERIFY
    // stops the test before the pointer is used.
    return open_windows<set_statements>().value(0);
}

// Builds the bank in personal mode (the 0) without server or main window. The caller owns the
// window, and a connection passed in must outlive it. The subjects are given out of alphabetical
// order on purpose of the check in editor_requests().
std::unique_ptr<set_statements> TestStatementBank::bank_window(const std::vector<struct_statement> &bank,
                                                               ClientConnection *connection)
{
    // The captions a teacher has before naming her own, as the main window gives them.
    auto w = std::make_unique<set_statements>(QStringLiteral("ann"), connection, bank, three_labels(),
                                              QCoreApplication::translate("VentanaPrincipal", "Subject"),
                                              QCoreApplication::translate("VentanaPrincipal", "Grade"),
                                              QStringList{"Physics", "Math"}, QStringList{"2nd", "1st"},
                                              QStringList(), 0, no_statements, nullptr);
    w->show();
    return w;
}

void TestStatementBank::bank_at_login_and_my_statements()
{
    login(QStringLiteral("ann"));
    seed(QStringLiteral("ann"), {statement(31), statement(32), statement(33)});
    // A new session: the bank arrives with the login and opens nothing.
    login(QStringLiteral("ann"));
    QTRY_COMPARE_WITH_TIMEOUT(ids_of(window->session()->vec_statements), (QStringList{"31", "32", "33"}), kWait);
    QVERIFY(open_windows<set_statements>().isEmpty());
    // "My Statements" asks again and opens the bank on the answer.
    set_statements *w = open_bank();
    QVERIFY(w);
    // Exactly one request is expected. The relay was cleared after the login, so this one comes
    // from the menu action.
    QCOMPARE(starting_with(proxy.messages(), "ASKSTATEMENTS:"), QStringList{"ASKSTATEMENTS:ann---"});
    QCOMPARE(w->windowModality(), Qt::ApplicationModal);
    QVERIFY(w->dockWidget_2->isHidden());
    QCOMPARE(w->table_data->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(w->table_data->rowCount(), 3);
    QCOMPARE(w->current_row(), 0);
    QVERIFY(w->preview()->toPlainText().contains(QStringLiteral("Question 31")));
    QVERIFY(w->preview()->toPlainText().contains(QStringLiteral("*a) answer 1")));
    // The technical columns and the second and third labels are hidden.
    for (int c : {0, 2, 3, 9, 10, 11, 12, 16, 17, 18})
        QVERIFY2(w->table_data->isColumnHidden(c), qPrintable(QString::number(c)));
    // One action governs both tables: column 2 is checked in the bank and column 3 in the test
    // list.
    w->actionShow_all_labels->trigger();
    QVERIFY(!w->table_data->isColumnHidden(2) && !w->table_data_for_test->isColumnHidden(3));
    // The File menu offers no CSV entries.
    QStringList file_entries;
    // Collects what a user would see: invisible actions are skipped and a separator is written as
    // "-", so the comparison covers order and grouping too.
    for (QAction *a : w->menuFile->actions())
        if (a->isVisible())
            file_entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(file_entries, (QStringList{"&Export to PDF", "PDF print preview", "-", "Save", "Close and back"}));
}

void TestStatementBank::saved_statement_comes_back()
{
    login(QStringLiteral("ben"));
    seed(QStringLiteral("ben"), {statement(41), statement(42)});
    set_statements *w = open_bank();
    QVERIFY(w);
    UserSession *s = window->session();
    // A new statement: appended, current and previewed.
    s->send(QStringLiteral("ADD_STATEMENT:ben+|-+|-") + wire_record(statement(43)));
    QTRY_COMPARE_WITH_TIMEOUT(w->table_data->rowCount(), 3, kWait);
    QCOMPARE(w->current_row(), 2);
    QVERIFY(w->preview()->toPlainText().contains(QStringLiteral("Question 43")));
    // A changed one: its row rewritten in place.
    struct_statement changed = statement(41);
    // The id stays 41, and that is what makes this a change of the first row and not a fourth
    // statement.
    changed.QS_name = QStringLiteral("Renamed");
    changed.QS_statement = QStringLiteral("<p>Changed question</p>");
    s->send(QStringLiteral("ADD_STATEMENT:ben+|-+|-") + wire_record(changed));
    // The wait is on the name, because the row count stays at three and could not show that the
    // reply has arrived.
    QTRY_COMPARE_WITH_TIMEOUT(w->table_data->item(0, statements::col_name)->text(), QStringLiteral("Renamed"), kWait);
    QCOMPARE(w->table_data->rowCount(), 3);
    QCOMPARE(w->current_row(), 0);
    QVERIFY(w->preview()->toPlainText().contains(QStringLiteral("Changed question")));
    // Replies that are no statement change nothing.
    w->procesarMensaje(nullptr, QStringLiteral("STATEMENTS2"), wire_record(statement(44)).section("|-|++++", 0, 14));
    w->procesarMensaje(nullptr, QStringLiteral("STATEMENTS2"), wire_record(statement(44)) + "|-|++++x");
    w->procesarMensaje(nullptr, QStringLiteral("STATEMENTS"), wire_record(statement(44)));
    QCOMPARE(w->table_data->rowCount(), 3);
}

void TestStatementBank::deleting()
{
    login(QStringLiteral("cat"));
    // Its text points to a picture in the user's image folder, so deleting this statement has a
    // file to remove as well as a record.
    struct_statement pictured = statement(52);
    pictured.QS_statement = QStringLiteral("<p>Look <img src=\"%1fig52.png\" width=\"40\" height=\"20\" /></p>")
                                .arg(__QS_path_user_statement_images);
    seed(QStringLiteral("cat"), {statement(51), pictured, statement(53)});
    // The folder has to exist before the picture is saved, since QImage::save does not create it.
    QVERIFY(QDir().mkpath(__QS_path_user_statement_images));
    const QString image = __QS_path_user_statement_images + QStringLiteral("fig52.png");
    QImage(4, 4, QImage::Format_RGB32).save(image);
    set_statements *w = open_bank();
    QVERIFY(w);
    // Row 1 is statement 52. Column 4 is used because it is not among the hidden columns.
    w->table_data->setCurrentCell(1, 4);
    QCOMPARE(w->current_row(), 1);
    // From here on the relay holds just the traffic of the deletions and of the final request,
    // which is checked as a whole further down.
    proxy.clear();

    // Cancel: nothing goes.
    answers->button = QMessageBox::Cancel;
    w->pushButton_rem_row->click();
    QCOMPARE(w->table_data->rowCount(), 3);

    // A local copy shares the id, current and highlighted: removing it sends
    // nothing, and says so.
    w->action_Duplicate_Permutation->trigger();
    QCOMPARE(w->table_data->rowCount(), 4);
    QCOMPARE(w->current_row(), 3);
    QCOMPARE(w->table_data->selectedItems().value(0)->row(), 3);
    QCOMPARE(w->table_data->item(3, statements::col_id)->text(), QStringLiteral("52"));
    answers->button = QMessageBox::Ok;
    w->action_Remove_Row->trigger();
    QCOMPARE(w->table_data->rowCount(), 3);
    QVERIFY(QFile::exists(image));
    // The last two texts are the question answered with Ok and the notice after it. The earlier,
    // cancelled question is left out by taking the end of the list.
    QCOMPARE(answers->texts.mid(answers->texts.size() - 2),
             (QStringList{"You are going to remove the statement \"Statement 52\". This step can not be undone.\n"
                          "Do you want to continue?",
                          "Only this row has been removed: another row of the table holds the same statement "
                          "\"Statement 52\", which stays on the server. Remove that row too to delete the "
                          "statement from the server."}));

    // The real one: its images, then the statement.
    w->table_data->setCurrentCell(1, 4);
    w->pushButton_rem_row->click();
    QCOMPARE(w->table_data->rowCount(), 2);
    QVERIFY(!QFile::exists(image));
    // Asks for the list again, so that the server's own answer shows 52 is gone. By the time it
    // arrives, the removal messages have also passed the relay.
    window->session()->send(QStringLiteral("ASKSTATEMENTS:cat---"));
    QTRY_COMPARE_WITH_TIMEOUT(ids_of(window->session()->vec_statements), (QStringList{"51", "53"}), kWait);
    const QStringList sent = proxy.messages();
    // The list must match exactly: the picture is removed before its statement, and 52 is sent
    // once, which also proves that neither the cancelled attempt nor the local copy sent a
    // removal.
    QCOMPARE(starting_with(sent, "REM_"), (QStringList{"REM_IM_STATEMENT:cat+|-+|-fig52.png",
                                                       "REM_STATEMENT:cat+|-+|-52"}));

    // Deleting the last rows disables the table and empties the preview.
    w->pushButton_rem_row->click();
    w->pushButton_rem_row->click();
    QCOMPARE(w->table_data->rowCount(), 0);
    QVERIFY(!w->table_data->isEnabled() && !w->pushButton_rem_row->isEnabled());
    QCOMPARE(w->current_row(), set_statements::no_row);
    QVERIFY(w->preview()->toPlainText().isEmpty());
}

void TestStatementBank::deleting_offline_refused()
{
    // This test does not log in, so it installs the dialog answers itself; the refusal is shown in
    // a message box.
    answers = std::make_unique<ScreenlessAnswers>();
    // Never connected, and declared before the window so that it is destroyed after it.
    ClientConnection offline;
    auto w = bank_window({statement(61), statement(62)}, &offline);
    w->pushButton_rem_row->click();
    QCOMPARE(w->table_data->rowCount(), 2);
    QCOMPARE(answers->texts.last(),
             QStringLiteral("There is no connection with the server: the statement has not been removed."));
    // A bank of one row previews it; an empty bank offers nothing to act on.
    auto one = bank_window({statement(63)});
    QVERIFY(one->preview()->toPlainText().contains(QStringLiteral("Question 63")));
    auto empty = bank_window({});
    QCOMPARE(empty->current_row(), set_statements::no_row);
    QVERIFY(!empty->table_data->isEnabled() && !empty->pushButton_rem_row->isEnabled() &&
            !empty->pushButton_duplicate->isEnabled() && !empty->pushButton_add_to_list->isEnabled());
    QVERIFY(empty->preview()->toPlainText().isEmpty());
}

void TestStatementBank::editor_requests()
{
    // The builder below writes here by reference while the buttons are clicked.
    std::vector<statements::statement_editor_request> seen;
    // Replaces the real statement editor with a bare widget and records each request, which shows
    // what the bank asks for without opening an editor.
    statements::set_statement_editor_builder([&](const statements::statement_editor_request &r, QWidget *bank) {
        seen.push_back(r);
        return new QWidget(bank);
    });
    auto w = bank_window({statement(71), statement(72)});
    // Makes statement 72 current. Three clicks then give three requests in order: new, edit and
    // duplicate.
    w->table_data->setCurrentCell(1, 4);
    w->pushButton_add_row->click();
    w->button_edit->click();
    w->pushButton_duplicate->click();
    QCOMPARE(seen.size(), size_t(3));
    QCOMPARE(int(seen[0].mode), int(statements::statement_editor_mode::new_statement));
    // A new statement carries id 0, while the edit request keeps id 72.
    QCOMPARE(seen[0].statement.ui32_statement_id, 0u);
    QCOMPARE(int(seen[1].mode), int(statements::statement_editor_mode::edit));
    // Edit and duplicate both start from the current statement; edit() is what tells them apart.
    QVERIFY(seen[1].edit() && !seen[2].edit());
    QCOMPARE(seen[1].statement.ui32_statement_id, 72u);
    QCOMPARE(seen[2].statement.QS_statement, statement(72).QS_statement);
    QCOMPARE(seen[2].names, (QStringList{"Statement 71", "Statement 72"}));
    QCOMPARE(seen[2].ids, (std::vector<int>{71, 72}));
    // The window was given Physics before Math; the request lists them alphabetically.
    QCOMPARE(seen[2].subjects, (QStringList{"Math", "Physics"}));
    // The editors are the bank's modal children.
    const QList<QWidget *> editors = w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    int modal = 0;
    for (QWidget *e : editors)
        modal += e->isWindow() && e->windowModality() == Qt::ApplicationModal && e->isVisible();
    QCOMPARE(modal, 3);
}

void TestStatementBank::filters_data()
{
    // The column names and types must match the QFETCH lines in filters(). Each row gives what to
    // tick in four filters and the ids that should stay visible.
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("subjects");
    QTest::addColumn<QStringList>("difficulties");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("shown");
    const QStringList none;
    QTest::newRow("nothing checked") << none << none << none << none << QStringList{"1", "2", "3", "4", "5"};
    // Geometry has reference 2. Statement 1 holds it in its second label cell and statement 3 in
    // its third, so both stay.
    QTest::newRow("one label, any cell") << QStringList{"Geometry"} << none << none << none << QStringList{"1", "3"};
    // References 3 and 1: statements 1 and 2 have Algebra and statement 4 has Logic.
    QTest::newRow("two labels: either") << QStringList{"Logic", "Algebra"} << none << none << none
                                        << QStringList{"1", "2", "4"};
    // Values within one filter widen the result: difficulty 3 keeps statements 2 and 5, and
    // difficulty 7 adds statement 3.
    QTest::newRow("two values of one filter") << none << none << QStringList{"3", "7"} << none
                                              << QStringList{"2", "3", "5"};
    // Different filters narrow the result: Geometry leaves 1 and 3, and of these just 3 is
    // Physics.
    QTest::newRow("across filters: both") << QStringList{"Geometry"} << QStringList{"Physics"} << none << none
                                          << QStringList{"3"};
    QTest::newRow("number of answers") << none << none << none << QStringList{"6"} << QStringList{"4"};
    // Logic leaves statement 4, which is Math, so adding Physics leaves nothing.
    QTest::newRow("no row matches") << QStringList{"Logic"} << QStringList{"Physics"} << none << none
                                    << QStringList{};
}

void TestStatementBank::filters()
{
    QFETCH(QStringList, labels);
    QFETCH(QStringList, subjects);
    QFETCH(QStringList, difficulties);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, shown);
    // Labels by reference: 1 Algebra, 2 Geometry, 3 Logic.
    auto w = bank_window({statement(1, "1,2, ", "Math", 5), statement(2, "1, , ", "Math", 3),
                          statement(3, " , ,2", "Physics", 7), statement(4, "3", "Math", 5, 6),
                          statement(5, " ", "Math", 3)});
    w->button_filter->click();
    QVERIFY(w->frame->isVisible());
    check(w->filter_labels(), labels);
    check(w->filter_subjects(), subjects);
    check(w->filter_difficulties(), difficulties);
    check(w->filter_num_answers(), answers);
    // Filtering hides rows without moving the current one. With difficulties 3 and 7 the first row
    // is hidden, and it still has to be current afterwards.
    const int current = w->current_row();
    w->pushButton_apply_filters->click();
    QCOMPARE(shown_ids(*w), shown);
    QCOMPARE(w->current_row(), current);
}

void TestStatementBank::filter_panel_and_sorting()
{
    // The ids 9, 10 and 100 are chosen because their order as text differs from their order as
    // numbers. One subject contains "|", the character the filter box puts after each ticked text.
    auto w = bank_window({statement(9), statement(10, " ", "A|B"), statement(100)});
    QCOMPARE(w->table_data->horizontalHeaderItem(statements::col_subject)->text(), QStringLiteral("Subject"));
    QCOMPARE(w->label_subjects->text(), QStringLiteral("Subject"));
    QVERIFY(w->frame->isHidden());
    // Entry 0 is a caption and not a choice: it has no check state, so it can't be ticked.
    QCOMPARE(w->filter_labels()->itemText(0), QStringLiteral("Select items"));
    QVERIFY(!w->filter_labels()->itemData(0, Qt::CheckStateRole).isValid());
    // Ctrl+F toggles the panel; switching off shows every row and unchecks.
    QCOMPARE(w->button_filter->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    QVERIFY(w->button_sort->shortcut().isEmpty());
    w->button_filter->click();
    QVERIFY(w->button_filter->isChecked() && w->frame->isVisible());
    QVERIFY(!w->button_sort->isChecked());
    check(w->filter_subjects(), {"Math"});
    // Return in the closed filter adds no typed item to its fixed list.
    const int subjects = w->filter_subjects()->count();
    w->activateWindow();
    w->filter_subjects()->setFocus();
    // An editable combo box normally adds its typed text as a new entry on Return. The key goes to
    // the box and to its line edit, as either may receive it.
    QTest::keyClick(w->filter_subjects(), Qt::Key_Return);
    QTest::keyClick(w->filter_subjects()->lineEdit(), Qt::Key_Enter);
    QCOMPARE(w->filter_subjects()->count(), subjects);
    // The box shows each ticked text followed by "|", so one tick gives "Math|".
    QCOMPARE(w->filter_subjects()->currentText(), QStringLiteral("Math|"));
    w->pushButton_apply_filters->click();
    QCOMPARE(shown_ids(*w), (QStringList{"9", "100"}));
    w->button_filter->click();
    QCOMPARE(shown_ids(*w), (QStringList{"9", "10", "100"}));
    QCOMPARE(w->filter_subjects()->currentText(), QString());
    // A checked text holding "|" is split: a cell holding the whole does not match.
    w->button_filter->click();
    // The ticked texts read "A|B|" and are split into A and B. Statement 10 has the subject "A|B",
    // which equals neither, so all three rows are hidden.
    w->filter_subjects()->addCheckItem(QStringLiteral("A|B"), true);
    w->pushButton_apply_filters->click();
    QCOMPARE(shown_ids(*w), QStringList{});
    // Sorting orders ids as texts.
    w->button_sort->click();
    QVERIFY(w->sorting());
    QStringList order;
    // Reads the rows directly and not through shown_ids(), because the filter above still hides
    // them. As text, "10" comes before "100" and both come before "9".
    for (int r = 0; r < 3; ++r)
        order << w->table_data->item(r, statements::col_id)->text();
    QCOMPARE(order, (QStringList{"10", "100", "9"}));
}

void TestStatementBank::test_mode_list_and_export()
{
    answers = std::make_unique<ScreenlessAnswers>();
    // Declared before the bank window, which refers to its lists and calls it on export, so it is
    // destroyed after it.
    ProbeEditor editor;
    editor.bank = {statement(81), statement(82), statement(83)};
    set_window_factory(nullptr);
    VentanaPrincipal *main_window = nullptr;
    Q_UNUSED(main_window);
    auto w = std::make_unique<set_statements>(QStringLiteral("ann"), nullptr, editor.bank, editor.labels, QString(),
                                              QString(), QStringList(), QStringList(), QStringList(), 1,
                                              editor.test_statements, &editor);
    w->show();
    // The list held statement 99 until the window was built.
    QVERIFY(editor.test_statements.empty());
    QVERIFY(w->dockWidget_2->isVisible());
    QCOMPARE(w->table_data->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(w->table_data_for_test->rowCount(), 0);
    QVERIFY(!w->table_data_for_test->isEnabled());
    // Empty captions: headers fall back, labels over the filters stay empty.
    QCOMPARE(w->table_data->horizontalHeaderItem(statements::col_grade)->text(), QStringLiteral("Grades"));
    QCOMPARE(w->label_grades->text(), QString());

    // The current one, then again: one box, nothing added twice.
    w->table_data->setCurrentCell(2, 4, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(w->current_row(), 2);
    // Clears the highlight but leaves the current cell, so the button has to fall back on the
    // current row, statement 83.
    w->table_data->clearSelection();
    w->pushButton_add_to_list->click();
    w->pushButton_add_to_list->click();
    QCOMPARE(w->table_data_for_test->rowCount(), 1);
    QCOMPARE(answers->texts, QStringList{"This statement has been already added to the test."});
    // Three rows selected, one already listed: the other two in selection order, one box.
    w->table_data->selectRow(1);
    // In this mode a further selectRow adds to the selection; in the extended mode set by the
    // window it would replace it.
    w->table_data->setSelectionMode(QAbstractItemView::MultiSelection);
    w->table_data->selectRow(0);
    w->table_data->selectRow(2);
    w->pushButton_add_to_list->click();
    QCOMPARE(w->table_data_for_test->rowCount(), 3);
    QCOMPARE(answers->texts.last(), QStringLiteral("One or more statements have been already added to the test."));
    QCOMPARE(answers->texts.size(), 2);
    // The two new ones follow, in the order the selection lists them.
    QStringList listed;
    for (int r = 0; r < 3; ++r)
        listed << w->table_data_for_test->item(r, 0)->text();
    QCOMPARE(listed.first(), QStringLiteral("83"));
    // Compared as a set, since the order in which Qt lists selected rows is not fixed here.
    // Statement 83 must still come first, being in the list already.
    QCOMPARE(QSet<QString>(listed.begin() + 1, listed.end()), (QSet<QString>{"81", "82"}));
    // The last statement added becomes current in the test list and is the one previewed.
    QVERIFY(w->current_test_row() == 2);
    QVERIFY(w->textEdit_test_statement->toPlainText().contains(QStringLiteral("Question ") + listed[2]));
    // Take one out.
    w->table_data_for_test->setCurrentCell(1, 4);
    w->pushButton_remove_from_test_list->click();
    QCOMPARE(w->table_data_for_test->rowCount(), 2);
    // Taken from the list as it was before the removal: row 1 is gone, so the entries 0 and 2
    // remain, in that order.
    const QStringList kept{listed[0], listed[2]};

    // A filter hides a row; the export still hands over the whole bank.
    w->button_filter->click();
    // The three statements have difficulty 5, so ticking 1 hides them all. The box offers the
    // value although no statement uses it.
    check(w->filter_difficulties(), {"1"});
    w->pushButton_apply_filters->click();
    QCOMPARE(shown_ids(*w), QStringList{});
    w->button_export_to_Test->click();
    QCOMPARE(editor.imports, 1);
    // The chosen statements keep the order of the test list, while the bank is handed over in its
    // own order, hidden rows included.
    QCOMPARE(ids_of(editor.chosen), kept);
    QCOMPARE(ids_of(editor.exported), (QStringList{"81", "82", "83"}));
    // The export puts the window away without destroying it: the pointer here still owns it.
    QVERIFY(!w->isVisible());
}

// An exam "1111" holding the listed statements of the bank; the session
// after it, in which the test's statements came with the login, is open.
void TestStatementBank::exam_with(const QString &user, const std::vector<struct_statement> &bank,
                                  const QStringList &ids)
{
    // The order matters: the bank is stored first because the test refers to its statements by id,
    // then the exam is created, and its list of statements follows under the same exam number.
    login(user);
    seed(user, bank);
    const QString exam = QStringLiteral("1111;;;3;;;4;;;0;;;1;;;1;;;0;;;Maths;;;1;;;ID;;;CODE;;;GROUP;;;Maths test;;;"
                                        "Mark one answer;;; ;;;Name;;;Surname;;;Date;;;0");
    UserSession *s = window->session();
    s->send(QStringLiteral("CIN:") + user + QStringLiteral("---") + exam);
    // The ids are joined in the test's order: 3, 1, 2 is sent as "3|-|++++1|-|++++2".
    s->send(QStringLiteral("MOD_TEST_STATEMENTS:") + user + QStringLiteral("+|-+|-1111|||+++---") +
            ids.join(QStringLiteral("|-|++++")));
    s->send(QStringLiteral("CEN:") + user + QStringLiteral("---") + exam);
    // Waits until the exam shows in the tree before the session is replaced, so that the second
    // login finds it on the server.
    QTRY_VERIFY_WITH_TIMEOUT(window->treeWidget->topLevelItemCount() > 0, kWait);
    login(user);
    QTRY_VERIFY_WITH_TIMEOUT(window->treeWidget->topLevelItemCount() > 0, kWait);
    // The statements of the test may arrive after the exam itself, so their number is awaited
    // separately. Callers check currentTestFailed(), because a failure in here ends just this
    // helper.
    QTRY_COMPARE_WITH_TIMEOUT(window->get_current_test_statements().QS_list_test_staments.size(), ids.size(), kWait);
}

void TestStatementBank::viewer_prints_the_test()
{
    // The order 3, 1, 2 differs from that of the ids, and statement 2 has three answers instead of
    // four, so the last question can be recognised by its missing "d)".
    exam_with(QStringLiteral("dee"), {statement(1), statement(2, " ", "Math", 5, 3), statement(3)}, {"3", "1", "2"});
    if (QTest::currentTestFailed())
        return;
    // A scratch table with the bank's columns and no rows; the call below fills it with one row
    // for each statement of the test.
    QTableWidget work(0, statements::kStatementTableColumns);
    QTextEdit sheet;
    write_statement_sheet(*window, work, sheet);
    QCOMPARE(work.rowCount(), 3);
    const QString text = sheet.toPlainText();
    // The headings end in a full stop and a space, which sets them apart from the statements' own
    // texts such as "Question 1".
    const qsizetype q1 = text.indexOf(QStringLiteral("Question 1. ")), q2 = text.indexOf(QStringLiteral("Question 2. ")),
                    q3 = text.indexOf(QStringLiteral("Question 3. "));
    QVERIFY2(q1 >= 0 && q1 < q2 && q2 < q3, qPrintable(text));
    // In the test's order, each with its answers, the correct one marked.
    QVERIFY(text.indexOf(QStringLiteral("Question 3"), q1) < q2);
    QVERIFY(text.indexOf(QStringLiteral("*a) answer 1"), q1) < q2);
    QVERIFY(text.indexOf(QStringLiteral("d) answer 4"), q2) < q3);
    QVERIFY(text.indexOf(QStringLiteral("c) answer 3"), q3) > q3 && !text.mid(q3).contains(QStringLiteral("d) ")));
    QVERIFY(text.contains(QStringLiteral("Maths test")));

    // The PDF holds the same, in order.
    answers->save_file = home.filePath(QStringLiteral("printed_test.pdf"));
    window->save_mask_statement();
    std::unique_ptr<Poppler::Document> pdf(Poppler::Document::load(answers->save_file));
    QVERIFY(pdf);
    QString all;
    for (int p = 0; p < pdf->numPages(); ++p)
        all += std::unique_ptr<Poppler::Page>(pdf->page(p))->text(QRectF());
    // Printed lines may wrap inside a phrase, so line breaks become spaces before searching.
    all.replace(QLatin1Char('\n'), QLatin1Char(' '));
    qsizetype at = 0;
    for (const char *expected : {"Maths test", "Question 1.", "Question 3", "*a) answer 1", "Question 2.",
                              "d) answer 4", "Question 3.", "c) answer 3"}) {
        // Each search starts where the previous text was found, which proves the order as well as
        // the presence. A text that is missing gives -1, which is below any start and fails.
        const qsizetype next = all.indexOf(QString::fromLatin1(expected), at);
        QVERIFY2(next >= at, qPrintable(QString::fromLatin1(expected) + " in " + all));
        at = next;
    }
}

void TestStatementBank::exam_editor_picks_from_the_bank()
{
    exam_with(QStringLiteral("eve"), {statement(1), statement(2), statement(3)}, {"2"});
    if (QTest::currentTestFailed())
        return;
    window->actionEdit->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(open_windows<myQtApp>().size(), 1, kWait);
    myQtApp *editor = open_windows<myQtApp>().first();
    // Statement 2 is the one the test already had.
    QCOMPARE(editor->table_data->rowCount(), 1);
    // The editor's "add" opens the bank for the test, on the editor's copy.
    editor->pushButton_add_row->click();
    // Checked without waiting: the bank is built from the editor's copy and needs no answer from
    // the server.
    QCOMPARE(open_windows<set_statements>().size(), 1);
    set_statements *bank = open_windows<set_statements>().first();
    QVERIFY(bank->dockWidget_2->isVisible());
    QCOMPARE(bank->table_data->rowCount(), 3);
    // Statement 3 is added before statement 1, against the bank's order, so the result shows which
    // of the two orders the editor follows.
    bank->table_data->setCurrentCell(2, 4, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    bank->pushButton_add_to_list->click();
    bank->table_data->setCurrentCell(0, 4, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    bank->pushButton_add_to_list->click();
    QCOMPARE(bank->table_data_for_test->rowCount(), 2);
    bank->button_export_to_Test->click();
    // The chosen ones follow the test's own, in the list's order.
    QStringList ids;
    for (int r = 0; r < editor->table_data->rowCount(); ++r)
        ids << editor->table_data->item(r, statements::col_id)->text();
    QCOMPARE(ids, (QStringList{"2", "3", "1"}));
    // The window may go away only once the event loop runs, so this is awaited and not checked
    // directly.
    QTRY_VERIFY(open_windows<set_statements>().isEmpty());
}

// With ZORVIK_STATEMENTS_SHOTS set to a folder (and ZORVIK_STATEMENTS_LANGUAGE
// to en, es or ca), the bank is saved there in both modes, filters open.
void TestStatementBank::screenshots()
{
    const QString folder = qEnvironmentVariable("ZORVIK_STATEMENTS_SHOTS");
    if (folder.isEmpty())
        QSKIP("set ZORVIK_STATEMENTS_SHOTS to a folder to save the screenshots");
    const QString language = qEnvironmentVariable("ZORVIK_STATEMENTS_LANGUAGE", QStringLiteral("en"));
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/myresources/trans_") + language));
    // Installed before the windows are built, since their captions are translated during
    // construction.
    QApplication::installTranslator(&translator);
    const QString prefix = folder + QLatin1Char('/') + language + QLatin1Char('_');
    std::vector<struct_statement> bank;
    // A varied bank computed from the id. Id 1 gives labels "2,3, ", Math, difficulty 2 and four
    // answers; id 12 gives "1,2, ", Physics, difficulty 3 and three answers.
    for (int id = 1; id <= 12; ++id)
        bank.push_back(statement(id, QStringLiteral("%1,%2, ").arg(id % 3 + 1).arg((id + 1) % 3 + 1),
                                 id % 2 ? "Math" : "Physics", id % 10 + 1, 3 + id % 3));
    // Index 1 is statement 2, the row made current for the first picture, so its preview shows
    // this text with inline answers.
    bank[1].QS_statement = QStringLiteral("<p>Which figure has <b>four</b> equal sides?</p>");
    bank[1].i32_answers_inline = 1;
    auto w = bank_window(bank);
    w->resize(1280, 860);
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->table_data->setCurrentCell(1, 4);
    w->button_filter->click();
    // The entries are ticked but not applied, so the picture shows the open panel over the full
    // table.
    check(w->filter_labels(), {"Algebra", "Logic"});
    check(w->filter_difficulties(), {"2", "4", "6"});
    QCoreApplication::processEvents();
    QVERIFY(window_shots::save(w, prefix + QStringLiteral("statement_bank.png")));
    w->filter_labels()->showPopup();
    QCoreApplication::processEvents();
    // The drop-down list is a window of its own, so it is saved separately from the bank.
    QWidget *popup = w->filter_labels()->view()->window();
    QVERIFY(window_shots::save(popup, prefix + QStringLiteral("statement_bank_label_filter.png")));
    w->filter_labels()->hidePopup();
    // A local copy: the new last row is current, highlighted and previewed.
    w->button_filter->click();
    w->action_Duplicate_Permutation->trigger();
    QCoreApplication::processEvents();
    QVERIFY(window_shots::save(w, prefix + QStringLiteral("statement_bank_local_copy.png")));

    ProbeEditor editor;
    editor.bank = bank;
    auto t = std::make_unique<set_statements>(QStringLiteral("ann"), nullptr, editor.bank, editor.labels,
                                              QCoreApplication::translate("VentanaPrincipal", "Subject"),
                                              QCoreApplication::translate("VentanaPrincipal", "Grade"),
                                              QStringList{"Math", "Physics"}, QStringList{"1st"}, QStringList(), 1,
                                              editor.test_statements, &editor);
    t->resize(1280, 860);
    t->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.get()));
    // Rows 3 and 1 put statements 4 and 2 in the test list, so the picture shows an order
    // different from the bank's.
    t->table_data->setCurrentCell(3, 4);
    t->pushButton_add_to_list->click();
    t->table_data->setCurrentCell(1, 4);
    t->pushButton_add_to_list->click();
    t->button_filter->click();
    QCoreApplication::processEvents();
    QVERIFY(window_shots::save(t, prefix + QStringLiteral("statement_bank_test_mode.png")));
    QApplication::removeTranslator(&translator);
}

// The class with Q_OBJECT is defined in this source file, so the code moc generates for it has to
// be included after it.
QTEST_MAIN(TestStatementBank)
#include "test_statement_bank.moc"
