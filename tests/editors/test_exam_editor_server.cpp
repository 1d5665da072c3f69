// The exam editor against the real server, opened from the main window as a
// teacher does, with the program's wire read through a relay.
#include "app/core/globals.h"
#include "app/core/text_helpers.h"
#include "app/my_qscrollarea.h"
#include "connection/user_session.h"
#include "editor_fixture.h"
#include "editor_session.h"
#include "editors/exam_editor.h"
#include "mainwindow/reconnect_dialog.h"
#include "mainwindow/ventana_principal.h"
#include "statements/set_statements.h"
#include "statements/statements_windows.h"
#include "texttools/text_editor.h"
#include "texttools/texttools_windows.h"
#include <QApplication>
#include <QMenuBar>
#include <QTabBar>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QTimer>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

namespace {
// Milliseconds. The QTRY macros poll and go on as soon as their condition holds, so a passing run
// seldom waits this long; it is the bound after which a missing answer counts as a failure.
constexpr int kWait = 20000;
// Nineteen fields joined by ";;;". Field 0 is the four-digit code, which tests swap with
// replace(0, 4, ...), field 7 is the name and field 12 the title, so a change of layout here
// breaks the lookups by index below.
const QString kExam = QStringLiteral("1201;;;10;;;4;;;1;;;0;;;0;;;0;;;Maths;;;1;;;ID;;;CODE;;;GROUP;;;Maths test;;;"
                                     "Mark one answer;;; ;;;Name;;;Surname;;;Date;;;0");

// What the editors sent, without the main window's requests.
QStringList editor_messages(const RecordingProxy &proxy)
{
    // The relay's order is kept, and the tests index into the result: the first save of a new exam
    // gives six messages starting with CIN, a save of a stored one gives five without it. Another
    // prefix in this list would shift those indexes.
    return messages_of(proxy, {"CIN:", "MOD_NUM_COLS_ID:", "MODLABELS:", "MOD_TEST_STATEMENT_CONFIG:",
                               "MOD_TEST_STATEMENTS:", "CEN:"});
}

myQtApp *open_editor() { return shown_window<myQtApp>(); }
}  // namespace

// One server process serves the whole run, so what a test stores stays there for later ones. The
// tests log in under different users to keep their exams apart; erin is shared by the rows of one
// test, and frank by two tests that do not depend on each other's data.
class TestExamEditorServer : public QObject, public EditorSession {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void edit_from_the_main_window();
    void new_test_on_the_wire();
    void duplicate_keeps_the_original();
    void refused_saves_send_nothing_data();
    void refused_saves_send_nothing();
    void texts_beyond_ascii();
    void statements_right_after_login();
    void logo_added_and_removed();
    void unsaved_exam_outlives_a_server_restart();
    void typed_texts_and_picks_outlive_a_server_restart();
    void saved_without_its_preview_file();
    void saved_then_previewed_closes_without_asking();

private:
    myQtApp *new_test_editor();
    void store_exam(const QString &record);
};

// Qt Test runs this once, before the first test. The list holds the names the tests log in with,
// so a test with a new user needs its name added here.
void TestExamEditorServer::initTestCase()
{
    start_server({"alice", "teacher", "bob", "erin", "frank", "grace", "hugo", "hana", "ines", "jon"});
    install_statements_windows();
    install_texttools_windows();
}

// Runs after every test function and every data row, also when a check failed halfway, so a failed
// test does not leave its session to the next one.
void TestExamEditorServer::cleanup() { close_session(); }

// Puts an exam on the server without an editor, by sending the same record as CIN and then CEN,
// the order in which a first save sends them. It needs a logged-in window, and returns once the
// exam shows in the tree.
void TestExamEditorServer::store_exam(const QString &record)
{
    UserSession *s = window->session();
    s->send(QStringLiteral("CIN:") + s->QS_user_name + QStringLiteral("---") + record);
    s->send(QStringLiteral("CEN:") + s->QS_user_name + QStringLiteral("---") + record);
    const QString code = record.section(QStringLiteral(";;;"), 0, 0);
    // A timeout here returns from this helper alone: the calling test is marked as failed but
    // still runs on.
    QTRY_VERIFY_WITH_TIMEOUT(tree_item(window, code), kWait);
    // The requests the tree's selection sent have passed the relay.
    settle();
}

// As the new-test chooser opens it.
myQtApp *TestExamEditorServer::new_test_editor()
{
    // The editor is built from the logged-in session's lists, so a login must come first.
    UserSession *s = window->session();
    auto *e = new myQtApp(s->user_path, s->QS_user_name, window->connection_ptr(), s->vec_test_codes, false,
                          s->vec_labels, s->vec_statements, s->label_attributes, window);
    // A closed editor deletes itself, so callers must not use the plain pointer after close().
    e->setAttribute(Qt::WA_DeleteOnClose);
    e->show();
    return e;
}

void TestExamEditorServer::edit_from_the_main_window()
{
    login(QStringLiteral("alice"));
    UserSession *s = window->session();
    // Label fields are joined by "+++". The second is the text that the combo box offers, and the
    // last, 7, is what the save must send for it in MODLABELS.
    const QString labels = QStringLiteral("#ff0000+++Maths+++1+++ +++ +++ +++ +++ +++ +++ +++7");
    s->send(QStringLiteral("LABELS:alice---") + labels);
    // The same record goes straight into the window, so the label can be picked without waiting
    // for the server to send it back.
    window->load_labels(labels);
    store_exam(kExam);
    select(QStringLiteral("1201"));

    window->actionEdit->trigger();
    myQtApp *e = open_editor();
    QVERIFY(e);
    QVERIFY(e->isMaximized());
    QCOMPARE(e->lineEdit_name->text(), QStringLiteral("Maths"));
    QVERIFY(!e->spinBox_code->isEnabled());
    e->lineEdit_test_title->setText(QStringLiteral("Algebra test"));
    e->spinBox_num_id_cols->setValue(5);
    // findText gives -1 for a missing label, which would leave nothing picked and show up in the
    // MODLABELS check below.
    e->comboBox_label1->setCurrentIndex(e->comboBox_label1->findText(QStringLiteral("Maths")));
    // Drops what storing and selecting the exam sent, so that the counts and indexes below start
    // at this save.
    proxy.clear();
    e->actionSave->trigger();
    // Checked without waiting: the save clears the flag before trigger() returns.
    QVERIFY(!e->modifications_done());

    // Five messages and no CIN, because the exam is already on the server.
    QTRY_COMPARE_WITH_TIMEOUT(editor_messages(proxy).size(), 5, kWait);
    QVERIFY(editor_messages(proxy)[0].startsWith(QStringLiteral("MOD_NUM_COLS_ID:alice---1201---5")));
    // Three label places follow the code. The first has the picked 7, the other two a single space
    // for no label.
    QCOMPARE(editor_messages(proxy)[1], QStringLiteral("MODLABELS:alice---1201---7+++ +++ "));
    QVERIFY(editor_messages(proxy)[4].startsWith(QStringLiteral("CEN:alice---1201;;;")));

    // The tree comes back with the test current and changed.
    QTRY_COMPARE_WITH_TIMEOUT(window->current_exam().QS_test_title, QStringLiteral("Algebra test"), kWait);
    QCOMPARE(s->exam_code, QStringLiteral("1201"));
    // Whatever the member is called, it holds the number of ID columns, set to 5 in the editor
    // above.
    QCOMPARE(window->current_exam().QS_test_enunciado, QStringLiteral("5"));
    QCOMPARE(tree_item(window, QStringLiteral("1201"))->text(0), QStringLiteral("Maths"));
    auto *preview = qobject_cast<QLabel *>(window->scrollArea_template->widget());
    QVERIFY(preview);
    // QImage comparison also looks at the pixel format, and a trip through a pixmap can change it,
    // so both sides are brought to RGB32 before they are compared.
    QTRY_COMPARE_WITH_TIMEOUT(preview->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                              e->sheet_image().convertToFormat(QImage::Format_RGB32), kWait);
    // An edited test makes no folder when it closes.
    QVERIFY(e->close());
    QVERIFY(!QDir(__QS_path_workspace).exists(QStringLiteral("1201_Maths")));
}

void TestExamEditorServer::new_test_on_the_wire()
{
    login(QStringLiteral("teacher"));
    myQtApp *e = new_test_editor();
    // The user has no exams yet, so the editor offers the first code, 1111.
    QCOMPARE(e->spinBox_code->value(), 1111);
    QVERIFY(!e->actionSave->isEnabled());
    // Save is offered once something changed.
    e->checkBox_big_letters->setChecked(true);
    // Going back to unchecked leaves the record at its defaults, yet still counts as a change.
    // Without the two toggles Save would stay disabled, and trigger() does nothing on a disabled
    // action.
    e->checkBox_big_letters->setChecked(false);
    e->actionSave->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(editor_messages(proxy).size(), 6, kWait);
    // The record of an untouched new exam. CIN and CEN must both carry exactly this text, while
    // the 8 ID columns travel apart in MOD_NUM_COLS_ID.
    const QString record = QStringLiteral("1111;;;20;;;4;;;1;;;1;;;1;;;0;;;New test;;;1;;;ID;;;CoDe;;;GRouP;;;"
                                          "Write the title for your test;;; ;;; ;;;NamE;;;SurnamE;;;DatE;;;0");
    // The option string is long, so it is taken from the editor itself and just its first five
    // values, 0, 1, 0, 1 and 0, are pinned here.
    const QString options = e->build_statement_config();
    QVERIFY(options.startsWith(QStringLiteral("0|-|++++1|-|++++0|-|++++1|-|++++0|-|++++")));
    // Compares content and order of the whole first save. With no label picked MODLABELS has three
    // single spaces, and with no statements MOD_TEST_STATEMENTS ends right after "---".
    QCOMPARE(editor_messages(proxy),
             (QStringList{QStringLiteral("CIN:teacher---") + record, "MOD_NUM_COLS_ID:teacher---1111---8",
                          "MODLABELS:teacher---1111--- +++ +++ ",
                          QStringLiteral("MOD_TEST_STATEMENT_CONFIG:teacher+|-+|-1111|||+++---") + options,
                          "MOD_TEST_STATEMENTS:teacher+|-+|-1111|||+++---", QStringLiteral("CEN:teacher---") + record}));
    // Once the exam is stored its code is fixed, since the server and the tree find it by that
    // code.
    QVERIFY(!e->spinBox_code->isEnabled());
    // The teacher is told it went.
    QCOMPARE(answers->count_containing(QStringLiteral("The test \"New test\" has been saved.")), 1);
    QTRY_VERIFY_WITH_TIMEOUT(tree_item(window, QStringLiteral("1111")), kWait);
    QCOMPARE(tree_item(window, QStringLiteral("1111"))->text(3), QStringLiteral("New test"));

    // A second save sends five messages.
    e->lineEdit_test_title->setText(QStringLiteral("Second version"));
    e->actionSave->trigger();
    // The relay was not cleared, so the total is 6 + 5 = 11 and the second save takes indexes 6 to
    // 10.
    QTRY_COMPARE_WITH_TIMEOUT(editor_messages(proxy).size(), 11, kWait);
    QVERIFY(editor_messages(proxy)[6].startsWith(QStringLiteral("MOD_NUM_COLS_ID:teacher---1111---8")));
    QVERIFY(editor_messages(proxy)[10].contains(QStringLiteral(";;;Second version;;;")));

    // Closing makes the test's folders and tells where to put the scans.
    const int notices = answers->count_containing(QStringLiteral("scanned"));
    QVERIFY(e->close());
    // The folder is named with the code, an underscore and the exam's name, not its title: the
    // title is "Second version" by now, the folder still says "New test".
    const QString folder = __QS_path_workspace + QStringLiteral("/1111_New test");
    QVERIFY(QDir(folder + QStringLiteral("/scanned_tests")).exists());
    QVERIFY(QDir(folder + QStringLiteral("/results")).exists());
    QCOMPARE(answers->count_containing(QStringLiteral("scanned")), notices + 1);
    // The path is shown to the teacher, so joining its parts must not leave a doubled slash. The
    // text itself is printed if this fails.
    QVERIFY2(!answers->texts.last().contains(QStringLiteral("//")), qPrintable(answers->texts.last()));
    QVERIFY(answers->texts.last().endsWith(QStringLiteral("/1111_New test/scanned_tests")));
}

void TestExamEditorServer::duplicate_keeps_the_original()
{
    login(QStringLiteral("bob"));
    // replace() changes the string it is called on, so it works on a copy and kExam stays as it is
    // for the other tests.
    store_exam(QString(kExam).replace(0, 4, QStringLiteral("1111")));
    store_exam(QString(kExam).replace(0, 4, QStringLiteral("1112")));
    // Taken before the duplicate is made, to compare with the record after the copy has been
    // saved.
    const QStringList original = record_of(window->session(), QStringLiteral("1111"));
    QCOMPARE(original.size(), 19);
    select(QStringLiteral("1111"));
    window->actionDuplicate->trigger();
    myQtApp *e = open_editor();
    QVERIFY(e);
    // 1111 and 1112 are taken, so the copy of 1111 gets 1113.
    QCOMPARE(e->spinBox_code->value(), 1113);
    QVERIFY(!e->spinBox_code->isEnabled());
    // The code is locked although the copy is not on the server yet, so a disabled code box does
    // not mean a stored exam.
    QVERIFY(!e->test_in_server());
    e->lineEdit_name->setText(QStringLiteral("Maths copy"));
    proxy.clear();
    e->actionSave->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(tree_item(window, QStringLiteral("1113")), kWait);
    // CIN shows that the copy is stored as a new exam. The 10 after the code comes from the
    // original, as a blank new exam would have 20 there.
    QVERIFY(editor_messages(proxy)[0].startsWith(QStringLiteral("CIN:bob---1113;;;10;;;4;;;")));
    QCOMPARE(record_of(window->session(), QStringLiteral("1111")), original);
    QCOMPARE(tree_item(window, QStringLiteral("1113"))->text(3), QStringLiteral("Maths copy"));
}

// Code 0 means that the code offered by the editor is kept. The message is a fragment searched for
// in the notices shown, so it need not be the full text.
void TestExamEditorServer::refused_saves_send_nothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty name") << "" << 0 << "Please, fill all the fields!!";
    QTest::newRow("code in use") << "Other" << 1201 << "already in use";
    // The euro sign is not in Latin-1, the encoding in which a name travels, so such a name is
    // refused; a title may have one.
    QTest::newRow("name beyond Latin-1") << QString::fromUtf8("Prueba €") << 0 << "\"Test Name\"";
    // The name becomes part of the folder made on closing, so separators and ".." cannot be
    // accepted.
    QTest::newRow("slash") << "a/b" << 0 << "name of a folder";
    QTest::newRow("backslash") << "a\\b" << 0 << "name of a folder";
    QTest::newRow("dot dot") << ".." << 0 << "name of a folder";
}

void TestExamEditorServer::refused_saves_send_nothing()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QFETCH(QString, message);
    login(QStringLiteral("erin"));
    // This runs once per row, and the exam stored in an earlier row is still on the server. It is
    // stored when missing, and the relay is then cleared so that its messages do not spoil the
    // exact comparison at the end.
    if (!tree_item(window, QStringLiteral("1201"))) {
        store_exam(kExam);
        proxy.clear();
    }
    myQtApp *e = new_test_editor();
    e->lineEdit_name->setText(name);
    if (code)
        e->spinBox_code->setValue(code);
    // Counted before and after the save, so the check is that this attempt adds exactly one
    // notice.
    const int before = answers->count_containing(message);
    e->actionSave->trigger();
    QCOMPARE(answers->count_containing(message), before + 1);
    QCOMPARE(answers->count_containing(QStringLiteral("has been saved")), 0);
    // An empty name is named.
    if (name.isEmpty())
        QCOMPARE(answers->informatives.last(), QStringLiteral("The field \"Test Name\" is empty."));
    // A refusal must leave the editor as it was, still holding unsaved changes, so that the
    // teacher can correct the field and save again.
    QVERIFY(e->modifications_done());
    QVERIFY(!e->test_in_server());
    // Gives a message sent by mistake the time to reach the relay; otherwise the comparison below
    // could pass too early.
    settle();
    // Opening the editor asks for the labels, and that is the single message expected; the refused
    // save adds none.
    QCOMPARE(proxy.messages(), (QStringList{QStringLiteral("ASKLABELS:erin---")}));
}

void TestExamEditorServer::texts_beyond_ascii()
{
    login(QStringLiteral("frank"));
    myQtApp *e = new_test_editor();
    const QString name = QString::fromUtf8("Biología 3º");
    e->lineEdit_name->setText(name);
    e->lineEdit_test_title->setText(QString::fromUtf8("Física € final"));
    e->textEdit_title->setHtml(QString::fromUtf8("<p align=\"center\"><b>Física 5 €</b></p>"));
    e->actionSave->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(tree_item(window, QStringLiteral("1111")), kWait);
    // The name is Latin-1 on the wire, the title UTF-8 bytes.
    QVERIFY(editor_messages(proxy)[0].startsWith(QStringLiteral("CIN:frank---1111;;;20;;;4;;;1;;;1;;;1;;;0;;;") + name));
    QCOMPARE(tree_item(window, QStringLiteral("1111"))->text(3), name);
    // Field 12 is the title. Its UTF-8 bytes are read as one Latin-1 character each, so the euro
    // sign comes as three characters until they are joined again.
    QCOMPARE(latin1_as_utf8(record_of(window->session(), QStringLiteral("1111")).value(12)),
             QString::fromUtf8("Física € final"));
    // The print options come back with the euro.
    struct_statement_config stored;
    window->session()->get_test_options(QStringLiteral("1111"), stored);
    QTextEdit title;
    // The stored title is HTML, so it is loaded into a text edit and compared as plain text,
    // whatever markup surrounds it.
    title.setHtml(stored.QS_title);
    QCOMPARE(title.toPlainText(), QString::fromUtf8("Física 5 €"));

    select(QStringLiteral("1111"));
    // The label has other text before the name, so just its end is compared.
    QCOMPARE(window->label_test_name->text().right(name.size()), name);
    QVERIFY(e->close());
    QVERIFY(QDir(__QS_path_workspace + QStringLiteral("/1111_") + name + QStringLiteral("/scanned_tests")).exists());
}

void TestExamEditorServer::statements_right_after_login()
{
    login(QStringLiteral("grace"));
    UserSession *s = window->session();
    for (quint32 id : {4u, 17u})
        s->send(QStringLiteral("ADD_STATEMENT:grace+|-+|-") +
                sample_statement(id).to_fields().join(QStringLiteral("|-|++++")));
    s->send(QStringLiteral("CIN:grace---") + kExam);
    // The order 17, 4 is the reverse of that in which the statements were added, so the checks
    // below also prove that the exam keeps its own order and not the bank's.
    s->send(QStringLiteral("MOD_TEST_STATEMENTS:grace+|-+|-1201|||+++---17|-|++++4"));
    s->send(QStringLiteral("CEN:grace---") + kExam);
    QTRY_VERIFY_WITH_TIMEOUT(tree_item(window, QStringLiteral("1201")), kWait);
    settle();
    // The window is a member shared with the fixture, so it is set to null at once to leave no
    // dangling pointer before the next login.
    delete window;
    window = nullptr;

    // A new session: the bank arrives with the login, before any "My Statements".
    login(QStringLiteral("grace"));
    QCOMPARE(window->session()->vec_statements.size(), size_t(2));
    select(QStringLiteral("1201"));
    window->actionEdit->trigger();
    myQtApp *e = open_editor();
    QVERIFY(e);
    QCOMPARE(table_ids(*e), (QStringList{"17", "4"}));
    e->lineEdit_test_title->setText(QStringLiteral("Statements kept"));
    proxy.clear();
    e->actionSave->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(editor_messages(proxy).size(), 5, kWait);
    // Index 3 because a stored exam's save has no CIN; in a first save the statements would be at
    // index 4.
    QCOMPARE(editor_messages(proxy)[3], QStringLiteral("MOD_TEST_STATEMENTS:grace+|-+|-1201|||+++---17|-|++++4"));
    QTRY_COMPARE_WITH_TIMEOUT(window->current_exam().QS_test_title, QStringLiteral("Statements kept"), kWait);
    QCOMPARE(window->get_current_test_statements().QS_list_test_staments, (QStringList{"17", "4"}));
}

void TestExamEditorServer::logo_added_and_removed()
{
    login(QStringLiteral("frank"));
    const QString picked = home.filePath(QStringLiteral("crest.png"));
    QImage crest(300, 150, QImage::Format_RGB32);
    crest.fill(QColor(160, 30, 30));
    QVERIFY(crest.save(picked));
    // The path that the file dialog will answer with when the add button is clicked.
    answers->open_file = picked;
    myQtApp *e = new_test_editor();
    const QImage without = e->sheet_image();
    e->checkBox_logo->setChecked(true);
    e->button_add_logo->click();
    // Adding a logo copies the picked file into the logos folder under its own file name.
    QVERIFY(QFile::exists(__QS_path_logos + QStringLiteral("crest.png")));
    QCOMPARE(e->lineEdit_test_logo->text(), QStringLiteral("crest.png"));
    QVERIFY(e->sheet_image() != without);
    QTRY_VERIFY_WITH_TIMEOUT(proxy.messages().contains(QStringLiteral("IMG:")), kWait);

    // Removing must reach three places: the server through REM_LOGO, the local copy in the logos
    // folder and the editor's list.
    e->button_del_logo->click();
    QTRY_VERIFY_WITH_TIMEOUT(proxy.messages().contains(QStringLiteral("REM_LOGO:frank---crest.png")), kWait);
    QVERIFY(!QFile::exists(__QS_path_logos + QStringLiteral("crest.png")));
    QVERIFY(e->listWidget_logo->findItems(QStringLiteral("crest.png"), Qt::MatchExactly).isEmpty());
}

// The connection drops while the exam holds unsaved changes: the editor stays
// with them (a window without changes closes), its Save waits for the new
// login, and the exam saved then is the server's.
void TestExamEditorServer::unsaved_exam_outlives_a_server_restart()
{
    // A failed check returns from the test at once. The guard brings the server back even then, so
    // that later tests still have one.
    const auto back_up = qScopeGuard([this] { server.restart(); });
    shots_language();
    login(QStringLiteral("hugo"));
    store_exam(QString(kExam).replace(0, 4, QStringLiteral("1301")));
    select(QStringLiteral("1301"));
    window->actionEdit->trigger();
    // The loss of the connection closes some windows, and a QPointer turns null if its window is
    // deleted, so the checks below can tell without touching freed memory.
    QPointer<myQtApp> e = open_editor();
    QVERIFY(e);
    e->lineEdit_test_title->setText(QStringLiteral("Typed before the loss"));
    QVERIFY(e->modifications_done());
    // Stands for any window without unsaved changes. It lives on the stack, so the loss may hide
    // it but must not delete it.
    QWidget idle;
    idle.setWindowTitle(QStringLiteral("Nothing unsaved"));
    idle.show();

    server.kill();
    // The login frame coming back is the sign that the main window has noticed the loss; the
    // checks that follow depend on it.
    QTRY_VERIFY_WITH_TIMEOUT(window->frame_login->isVisible(), kWait);
    QVERIFY(idle.isHidden());
    QVERIFY(e && e->isVisible() && e->modifications_done());
    QCOMPARE(e->lineEdit_test_title->text(), QStringLiteral("Typed before the loss"));
    QVERIFY(e->findChild<QWidget *>(QStringLiteral("lost_connection_notice"))->isVisible());
    // The login frame waits behind with the user and no password.
    QCOMPARE(window->lineEdit_user->text(), QStringLiteral("hugo"));
    QVERIFY(window->lineEdit_pass->text().isEmpty());
    QPointer<reconnect_dialog> again = shown_window<reconnect_dialog>();
    QVERIFY(again);
    QCOMPARE(again->label_user->text(), QStringLiteral("hugo"));
    QVERIFY(again->lineEdit_password->text().isEmpty());
    save_shot(e, QStringLiteral("exam_editor_kept"));
    save_shot(again, QStringLiteral("reconnect_dialog"));

    // Save while the server is away: refused, the changes kept.
    proxy.clear();
    e->actionSave->trigger();
    QVERIFY(e->modifications_done());
    QCOMPARE(answers->texts.last(),
             QStringLiteral("There is no connection with the server: the test has not been saved."));
    QVERIFY(editor_messages(proxy).isEmpty());

    QVERIFY(server.restart());
    again->lineEdit_password->setText(QStringLiteral("pw"));
    QTest::mouseClick(again->pushButton_login, Qt::LeftButton);
    // The dialog is deleted once the login is accepted, which turns the QPointer null.
    QTRY_VERIFY_WITH_TIMEOUT(!again, kWait);
    QVERIFY(window->menuBar()->isVisible());
    QVERIFY(!e->findChild<QWidget *>(QStringLiteral("lost_connection_notice")));
    settle();
    // The same editor now saves over the new connection, so it must not hold on to the one that
    // was lost.
    e->actionSave->trigger();
    QVERIFY(!e->modifications_done());
    QTRY_COMPARE_WITH_TIMEOUT(record_of(window->session(), QStringLiteral("1301")).value(12),
                              QStringLiteral("Typed before the loss"), kWait);
    QVERIFY(e->close());
}

// The windows an unchanged exam editor opened, as a teacher leaves them when
// the connection drops: the instructions typed in the text editor and the
// statements picked in the bank stay, and the editor under them; a bank with
// no pick closes with its editor. After the new login the text and the
// picks reach the exam, and the server.
void TestExamEditorServer::typed_texts_and_picks_outlive_a_server_restart()
{
    const auto back_up = qScopeGuard([this] { server.restart(); });
    // The test types and picks in the real text editor and statement bank, so both kinds are asked
    // of the factory.
    factory.also_real = {window_kind::text_editor, window_kind::statements};
    shots_language();
    login(QStringLiteral("ines"));
    UserSession *s = window->session();
    for (quint32 id : {4u, 17u})
        s->send(QStringLiteral("ADD_STATEMENT:ines+|-+|-") +
                sample_statement(id).to_fields().join(QStringLiteral("|-|++++")));
    store_exam(QString(kExam).replace(0, 4, QStringLiteral("1302")));
    // The bank must hold both statements before an editor is opened, as a row is picked from it
    // later.
    QTRY_COMPARE_WITH_TIMEOUT(s->vec_statements.size(), size_t(2), kWait);

    // A bank with nothing picked goes with its unchanged editor.
    select(QStringLiteral("1302"));
    window->actionEdit->trigger();
    QPointer<myQtApp> idle = open_editor();
    QVERIFY(idle);
    idle->pushButton_add_row->click();
    QPointer<set_statements> empty_bank = shown_window<set_statements>();
    QVERIFY(empty_bank);
    // The bank is a child of the editor, so it is destroyed with it.
    QCOMPARE(empty_bank->parentWidget(), idle.data());
    server.kill();
    QTRY_VERIFY_WITH_TIMEOUT(window->frame_login->isVisible(), kWait);
    // Both windows are deleted through the event loop, hence the retry.
    QTRY_VERIFY(!idle && !empty_bank);
    // With no window kept there is nothing to reconnect for, so the login goes through the main
    // window's frame, where just the password has to be typed.
    QVERIFY(!shown_window<reconnect_dialog>());
    QVERIFY(server.restart());
    window->lineEdit_pass->setText(QStringLiteral("pw"));
    QTest::mouseClick(window->pushButton_login_accept, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(window->menuBar()->isVisible(), kWait);
    settle();

    // The instructions typed and a statement picked, then the server gone.
    select(QStringLiteral("1302"));
    window->actionEdit->trigger();
    QPointer<myQtApp> e = open_editor();
    // The editor itself has no changes, so what keeps it open after the loss is the work in the
    // two windows opened from it.
    QVERIFY(e && !e->modifications_done());
    // The statements tab, where the printed test's texts and statements are.
    QTabBar *tabs = e->tabWidget->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(e->tabWidget->currentIndex(), 1);
    e->pushButton_format_3->click();
    QPointer<text_editor> typed = shown_window<text_editor>();
    QVERIFY(typed);
    // With everything selected, the typed text replaces what was there, so it can be compared
    // whole.
    typed->textEdit->selectAll();
    QTest::keyClicks(typed->textEdit, QStringLiteral("Bring a pencil"));
    e->pushButton_add_row->click();
    QPointer<set_statements> bank = shown_window<set_statements>();
    QVERIFY(bank);
    bank->table_data->selectRow(0);
    // The ID is read from the row, so the test does not depend on the order in which the bank
    // lists its statements.
    const QString picked = bank->table_data->item(0, 0)->text();
    bank->pushButton_add_to_list->click();
    QCOMPARE(bank->table_data_for_test->rowCount(), 1);

    server.kill();
    QTRY_VERIFY_WITH_TIMEOUT(window->frame_login->isVisible(), kWait);
    QVERIFY(typed && typed->isVisible() && bank && bank->isVisible() && e && e->isVisible());
    QVERIFY(typed->findChild<QWidget *>(QStringLiteral("lost_connection_notice")));
    QVERIFY(bank->findChild<QWidget *>(QStringLiteral("lost_connection_notice")));
    QCOMPARE(typed->textEdit->toPlainText(), QStringLiteral("Bring a pencil"));
    QCOMPARE(bank->table_data_for_test->rowCount(), 1);
    save_shot(typed, QStringLiteral("text_editor_kept"));
    save_shot(bank, QStringLiteral("statement_bank_kept"));

    QVERIFY(server.restart());
    log_in_again();
    // A failed check inside log_in_again returns from that helper alone, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed())
        return;
    settle();
    // The typed text enters the exam when this window is saved and closed, and the picks when the
    // bank exports them. Until then the editor underneath stays unmodified.
    typed->pushButton_save_close->click();
    QTRY_VERIFY(!typed);
    QCOMPARE(e->textEdit_title_instructions->toPlainText(), QStringLiteral("Bring a pencil"));
    bank->button_export_to_Test->click();
    QTRY_VERIFY(!bank);
    QCOMPARE(table_ids(*e), QStringList{picked});
    QVERIFY(e->modifications_done());
    proxy.clear();
    e->actionSave->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(editor_messages(proxy).size(), 5, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(window->get_current_test_statements().QS_list_test_staments, QStringList{picked},
                              kWait);
    QTRY_VERIFY_WITH_TIMEOUT(
        window->get_current_test_options().QS_title_instructions.contains(QLatin1String("Bring a pencil")), kWait);
}

// The preview file is the teacher's copy: when it cannot be written the test
// is saved all the same, and that failure is said on its own.
void TestExamEditorServer::saved_without_its_preview_file()
{
    login(QStringLiteral("hana"));
    // A folder where the preview goes: no file can take its place.
    QVERIFY(QDir().mkpath(__QS_path_user + QStringLiteral("pdf_aux.pdf/kept")));
    myQtApp *e = new_test_editor();
    e->lineEdit_name->setText(QStringLiteral("No preview"));
    e->actionSave->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(editor_messages(proxy).size(), 6, kWait);
    QVERIFY(editor_messages(proxy)[0].startsWith(QStringLiteral("CIN:hana---1111;;;20;;;4;;;")));
    QCOMPARE(answers->count_containing(QStringLiteral("The preview file ") + __QS_path_user +
                                       QStringLiteral("pdf_aux.pdf could not be written; the test is saved all the "
                                                      "same.")),
             1);
    QVERIFY(!e->modifications_done());
    QTRY_VERIFY_WITH_TIMEOUT(tree_item(window, QStringLiteral("1111")), kWait);
    QCOMPARE(tree_item(window, QStringLiteral("1111"))->text(3), QStringLiteral("No preview"));
    // A sheet that does not fit is still refused, with nothing sent.
    proxy.clear();
    e->spinBox1->setValue(100);
    // setValue clamps to the maximum, so the maximum has to be raised or set first for 12 to be
    // taken.
    e->spinBox2->setMaximum(12);
    e->spinBox2->setValue(12);
    e->actionSave->trigger();
    QCOMPARE(answers->count_containing(QStringLiteral("does not fit")), 1);
    settle();
    QVERIFY(editor_messages(proxy).isEmpty());
    // The folder and its content are still there: neither save cleared it away to make room for
    // the file.
    QVERIFY(QFileInfo(__QS_path_user + QStringLiteral("pdf_aux.pdf/kept")).isDir());
}

// A save leaves nothing to save: the sheet's PDF preview, the statements
// tab and its print preview redraw the printed test but change nothing, so
// the close asks nothing; a changed option still asks for a save.
void TestExamEditorServer::saved_then_previewed_closes_without_asking()
{
    login(QStringLiteral("jon"));
    myQtApp *e = new_test_editor();
    e->lineEdit_name->setText(QStringLiteral("Previewed"));
    // The argument is the running total, as the relay is not cleared in between: 6 after the first
    // save, then 6 + 5 = 11. A failed check leaves just the lambda, but the test is still marked
    // as failed.
    const auto save_and_preview = [&](int sent) {
        e->actionSave->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(editor_messages(proxy).size(), sent, kWait);
        QVERIFY(!e->modifications_done());
        e->tabWidget->setCurrentIndex(0);
        e->actionPrint_Preview->trigger();  // the sheet as a PDF
        e->tabWidget->setCurrentIndex(1);
        bool previewed = false;
        // The preview dialog is modal and trigger() does not return until it closes, so the timer
        // is set beforehand. It fires inside the dialog's own event loop and rejects it; without
        // this the test would hang.
        QTimer::singleShot(0, e, [&] {
            if (auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget())) {
                previewed = true;
                dialog->reject();
            }
        });
        // The same action does different work on each tab: the sheet's PDF on tab 0, the print
        // dialog on tab 1.
        e->actionPrint_Preview->trigger();  // the printed test
        QVERIFY(previewed);
        QVERIFY(!e->modifications_done());
    };
    save_and_preview(6);
    // A change of the printed test is one to save.
    e->checkBox_st_name->setChecked(!e->checkBox_st_name->isChecked());
    QVERIFY(e->modifications_done());
    save_and_preview(11);
    // The count must stay the same across close(), which shows that no question was asked.
    const int asked = answers->count_containing(QStringLiteral("have not been saved"));
    QVERIFY(e->close());
    QCOMPARE(answers->count_containing(QStringLiteral("have not been saved")), asked);
}

// Runs the private slots in the order of their declaration. The moc file has to be included here
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestExamEditorServer)
#include "test_exam_editor_server.moc"
