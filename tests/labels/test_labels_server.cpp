// The labels window and the subjects and grades dialog against the real
// server, opened from the main window and from the exam editor as a teacher
// does, with the program's wire read through a relay.
#include "../editors/editor_fixture.h"
#include "../editors/recording_proxy.h"
#include "../mainwindow/window_fixture.h"
#include "app/core/globals.h"
#include "app/input_dialogs.h"
#include "app/message_box.h"
#include "connection/user_session.h"
#include "editors/editors_windows.h"
#include "editors/exam_editor.h"
#include "editors/survey_editor.h"
#include "labels/labels_windows.h"
#include "labels/set_label_attributes.h"
#include "labels/set_labels.h"
#include "labels_fixture.h"
#include "mainwindow/caps_lock.h"
#include "mainwindow/ventana_principal.h"
#include <QMenuBar>
#include <QtTest>
#include <memory>

namespace {
// Milliseconds. The QTRY macros poll and go on as soon as their condition holds, so the length of
// this limit costs time just when a test is about to fail.
constexpr int kWait = 20000;

// Keeps the order of sending, so an index into the result counts the messages of that kind. The
// prefix must stand at the very start: "ASKLABELS:bob---" is not taken for a "LABELS:" message, so
// the requests of settle() don't disturb the counts.
QStringList starting_with(const QStringList &messages, const QString &prefix)
{
    QStringList out;
    for (const QString &m : messages)
        if (m.startsWith(prefix))
            out << m;
    return out;
}

// Names in list order, duplicates kept, so a comparison checks the number and the order of the
// labels too.
QStringList label_names(const std::vector<struct_labels> &labels)
{
    QStringList out;
    for (const auto &l : labels)
        out << l.label_name;
    return out;
}

// The entries in the order shown, a blank one included, whatever the current choice is.
QStringList combo_texts(const QComboBox *c)
{
    QStringList out;
    for (int k = 0; k < c->count(); ++k)
        out << c->itemText(k);
    return out;
}
}  // namespace

// One server and one relay serve the whole run, while the main window and the scripted answers are
// made anew by login(). What a test saves stays on the server for later ones, so the tests use
// different users. A typical test logs in, opens the labels window on a list of its own, acts on
// it, and reads from the relay what was sent.
class TestLabelsServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void labels_on_the_wire();
    void journey_from_the_main_window();
    void opened_from_an_editor_data();
    void opened_from_an_editor();
    void duplicate_names();
    void row_without_colour();
    void closing_with_save();
    void subjects_and_grades();

private:
    void login(const QString &user);
    // Sends a request the server answers and waits for the answer: what was
    // sent before it has been handled. The labels window the answer opens is closed.
    void settle();
    // Null when there is not exactly one labels window afterwards, so a caller checks the result
    // before using it.
    set_labels *open_labels(const std::vector<struct_labels> &labels, const struct_label_attributes &attributes);
    void close_all();

    // Declared before the server whose database file lies in it: members are destroyed in reverse
    // order, so the folder goes last.
    QTemporaryDir home;
    TestServer server;
    RecordingProxy proxy;
    // Held by pointer because its lifetime matters: its hooks are in force from its making to its
    // reset, and login() needs a fresh set with no recorded texts.
    std::unique_ptr<ScreenlessAnswers> answers;
    // Owned here. Deleted by login() and by cleanup(), which sets it back to null so that the next
    // login() deletes nothing.
    VentanaPrincipal *window = nullptr;
};

// Runs once, before the first test. The server comes before the relay, which needs its port, and
// the window makers are installed before a test asks for a window.
void TestLabelsServer::initTestCase()
{
    QVERIFY(home.isValid());
    // Sends the program's per-user data into the temporary folder, so a run neither reads nor
    // changes the files of the person running it. It has to be set before the program first looks
    // up its data folder.
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    // One user for each test that saves something, with "dan" and "ivy" for the two rows of
    // opened_from_an_editor(). Sharing a user would let one test find the labels stored by
    // another.
    QVERIFY(server.start(home.filePath(QStringLiteral("server.sqlite")),
                         {{"bob", "pw"}, {"carol", "pw"}, {"dan", "pw"}, {"erin", "pw"}, {"fay", "pw"},
                          {"gus", "pw"}, {"hal", "pw"}, {"ivy", "pw"}}));
    QVERIFY(proxy.start(server.port()));
    install_editors_windows();
    install_labels_windows();
    set_window_factory(nullptr);
    // The login then doesn't depend on the state of the keyboard of the machine running the tests.
    set_caps_lock_hook([] { return false; });
}

// Goes from the innermost window outwards: dialogs, labels windows, then the two kinds of editor.
// Each loop asks for its list again, so a window that went away with an earlier one is not deleted
// twice. The global flag is up meanwhile, so that windows with changes don't stop to ask, and must
// be lowered again for the next test.
void TestLabelsServer::close_all()
{
    __b_forced_closed = true;
    for (auto *d : open_windows<set_label_attributes>())
        delete d;
    for (auto *w : open_windows<set_labels>())
        delete w;
    for (auto *e : open_windows<myQtApp>())
        delete e;
    for (auto *e : open_windows<temp_enc_zel>())
        delete e;
    __b_forced_closed = false;
}

// Qt Test calls this after each test function and each data row, also after a failed check, so
// whatever a test left open is cleared here.
void TestLabelsServer::cleanup()
{
    close_all();
    delete window;
    window = nullptr;
    answers.reset();
    // A test's text hook may capture its local variables by reference, as the one in
    // subjects_and_grades() does. Left installed, it would refer to variables that are gone.
    set_text_hook(nullptr);
}

// Can be called again within a test, which then sees what the server stored and not what the
// previous window still held in memory. On return the answers are new and the relay's record is
// empty.
void TestLabelsServer::login(const QString &user)
{
    close_all();
    delete window;
    answers.reset();  // its hooks go before the next one's are set
    answers = std::make_unique<ScreenlessAnswers>();
    log_in(window, proxy.port(), user, QStringLiteral("pw"), kWait);
    // A failed check inside a helper returns from that helper alone, so the failure has to be
    // asked for here; otherwise settle() would go on with a window that isn't logged in.
    if (QTest::currentTestFailed())
        return;
    // Lets the traffic of the login finish before the record is cleared, so that late messages
    // don't turn up among those of the test.
    settle();
    proxy.clear();
}

// Used before checking that something was not sent, since waiting for an absence has no end of its
// own: once the answer to this later request is back, an earlier message would already be in the
// relay's record.
void TestLabelsServer::settle()
{
    // The windows already open belong to the test and must survive. With one open before, the wait
    // is for two, and the one missing from this list is deleted.
    const QList<set_labels *> before = open_windows<set_labels>();
    window->session()->send(QStringLiteral("ASKLABELS:") + window->session()->QS_user_name + QStringLiteral("---"));
    QTRY_COMPARE_WITH_TIMEOUT(open_windows<set_labels>().size(), before.size() + 1, kWait);
    // Raised around the deletion for the same reason as in close_all(), and lowered at once,
    // because the test may go on to check the closing questions.
    __b_forced_closed = true;
    for (set_labels *w : open_windows<set_labels>())
        if (!before.contains(w))
            delete w;
    __b_forced_closed = false;
}

// As the "GETLABELS" reply opens it, on the main window's lists.
set_labels *TestLabelsServer::open_labels(const std::vector<struct_labels> &labels,
                                          const struct_label_attributes &attributes)
{
    // Put straight into the session, not stored on the server: until the test saves, the server
    // keeps its own list for this user.
    window->session()->vec_labels = labels;
    window->set_label_attributes(attributes);
    window->open_set_labels();
    const QList<set_labels *> open = open_windows<set_labels>();
    // A second labels window, left over or opened by mistake, counts as a failure too; taking the
    // first would hide it.
    return open.size() == 1 ? open.first() : nullptr;
}

// Follows one window through four saves: the fixture, the same list reopened, a name with an
// accent, and an emptied table. The relay gives the exact text sent and the session shows what the
// main window holds afterwards.
void TestLabelsServer::labels_on_the_wire()
{
    login(QStringLiteral("bob"));
    struct_label_attributes attributes;
    attributes.QSList_subjects = QStringList{"Algebra"};
    set_labels *w = open_labels(wire_fixture(), attributes);
    QVERIFY(w);
    // Application modal: the main window and the editors take no input while the labels are being
    // edited.
    QCOMPARE(w->windowModality(), Qt::ApplicationModal);
    w->send_answers_to_bbdd();
    // The whole filtered list is compared, so a second copy of the message would fail as well as a
    // wrong one.
    QTRY_COMPARE_WITH_TIMEOUT(starting_with(proxy.messages(), "LABELS:"), QStringList{wire_fixture_message("bob")},
                              kWait);
    QVERIFY(!w->is_modified());
    // The main window holds them as the server stores them.
    QCOMPARE(label_names(window->session()->vec_labels), (QStringList{"Maths \"A\"", "a.b.c"}));
    // The list was opened as "Algebra" alone; the labels window put the blank choice " " in front,
    // and the save handed it back in that form.
    QCOMPARE(window->session()->label_attributes.QSList_subjects, (QStringList{" ", "Algebra"}));
    QVERIFY(w->close());

    // Opened again on that list and saved: the same bytes.
    proxy.clear();
    // Not through open_labels(), which would put the fixture back: this opening has to start from
    // the names as stored, such as a.b.c.
    window->open_set_labels();
    w = open_windows<set_labels>().value(0);
    QVERIFY(w);
    // Called directly and not through the Save action, since nothing has been changed in the
    // reopened window.
    w->send_answers_to_bbdd();
    QTRY_COMPARE_WITH_TIMEOUT(starting_with(proxy.messages(), "LABELS:"), QStringList{wire_fixture_message("bob")},
                              kWait);

    // A name beyond ASCII goes as its UTF-8 bytes.
    w->table_data->item(0, set_labels::col_name)->setText(QStringLiteral("Biología"));
    w->actionSave->trigger();
    // The record was last cleared before the reopening, so that save is message 0 and this one
    // message 1.
    QTRY_COMPARE_WITH_TIMEOUT(starting_with(proxy.messages(), "LABELS:").size(), 2, kWait);
    // The relay's text has one character for each byte. The letter í is U+00ED, in UTF-8 the bytes
    // C3 AD, so it appears here as two Latin-1 characters.
    QVERIFY(starting_with(proxy.messages(), "LABELS:")[1].startsWith(
        QStringLiteral("LABELS:bob---#ff0000+++Biolog") + QString::fromLatin1("\xc3\xad") + QStringLiteral("a+++1")));
    // In memory the name is still the single letter í; the two-byte form belongs to the wire.
    QCOMPARE(window->session()->vec_labels[0].label_name, QStringLiteral("Biología"));

    // An empty table sends an empty list, and the main window's list empties.
    w->actionRemove_All_Rows->trigger();
    w->actionSave->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(starting_with(proxy.messages(), "LABELS:").size(), 3, kWait);
    // Nothing follows the user's separator: no empty row and no stray field mark. This is how the
    // server learns that the list is now empty.
    QCOMPARE(starting_with(proxy.messages(), "LABELS:")[2], QStringLiteral("LABELS:bob---"));
    QVERIFY(window->session()->vec_labels.empty());
}

// The same window reached by its menu action, so here the list comes from the server, which has no
// labels yet for this user.
void TestLabelsServer::journey_from_the_main_window()
{
    login(QStringLiteral("carol"));
    window->actionLabels->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(open_windows<set_labels>().size(), 1, kWait);
    // Exact because login() cleared the record: the menu action sends this one request and nothing
    // else.
    QCOMPARE(proxy.messages(), QStringList{"ASKLABELS:carol---"});
    set_labels *w = open_windows<set_labels>().first();
    w->action_Add_Permutation->trigger();
    // Row 0 is the row just added, as the user's table was empty. The quotes in the name test that
    // they survive storing and reading back.
    w->table_data->item(0, set_labels::col_name)->setText(QStringLiteral("Physics \"B\""));
    w->actionSave->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(starting_with(proxy.messages(), "LABELS:").size(), 1, kWait);
    QCOMPARE(label_names(window->session()->vec_labels), QStringList{"Physics \"B\""});
    QVERIFY(w->close());
    // The answer to this request shows that the save before it has been handled; without the wait
    // the next login could read the list too early.
    settle();

    // Logged in again: the server's list holds it.
    login(QStringLiteral("carol"));
    QCOMPARE(label_names(window->session()->vec_labels), QStringList{"Physics \"B\""});
    // Colour and academic mark were never set by the test: they are the defaults of an added row,
    // and have to come back from the server unchanged.
    QCOMPARE(window->session()->vec_labels[0].color, QColor(Qt::white));
    QVERIFY(window->session()->vec_labels[0].b_academic);
}

void TestLabelsServer::opened_from_an_editor_data()
{
    QTest::addColumn<bool>("survey");
    QTest::newRow("exam editor") << false;
    QTest::newRow("survey editor") << true;
}

// Both editors go through the same steps. They share just the QMainWindow base here, so the label
// box is picked out while the concrete type is still known.
void TestLabelsServer::opened_from_an_editor()
{
    QFETCH(bool, survey);
    login(survey ? QStringLiteral("ivy") : QStringLiteral("dan"));
    UserSession *s = window->session();
    // Set before the editor is built, since its label boxes are filled from the list that exists
    // then.
    s->vec_labels = sample_labels();
    QMainWindow *editor = nullptr;
    QComboBox *first_box = nullptr;
    if (survey) {
        // The smallest poll that will do: one question with one answer. Its subject title "Maths"
        // is one of the sample labels, which is what the first box must show.
        encuesta_parameters poll;
        poll.QS_code_in = QStringLiteral("1250");
        poll.QS_num_questions = poll.QS_num_answers = QStringLiteral("1");
        poll.QS_num_boxes = QStringLiteral("3");
        poll.QS_test_name = QStringLiteral("Poll");
        poll.QS_test_kind = QStringLiteral("2");
        poll.vec_QS_questions = {QStringLiteral("How was it?")};
        poll.vec_QS_subject_titles = {QStringLiteral("Maths")};
        poll.QS_logo_file = QStringLiteral(" ");
        poll.QS_test_enunciado = QStringLiteral("8");
        auto *e = new temp_enc_zel(s->QS_user_name, window->connection_ptr(), poll, s->vec_test_codes,
                                   QStringList{"Maths"}, 0, window);
        editor = e;
        first_box = e->comboBox_label1;
    } else {
        auto *e = new myQtApp(s->user_path, s->QS_user_name, window->connection_ptr(), sample_exam(),
                              s->vec_test_codes, s->vec_labels, {}, s->label_attributes, QStringList{"Maths"},
                              struct_statement_config(), struct_test_statements(), false, window);
        editor = e;
        first_box = e->comboBox_label1;
    }
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->show();
    QCOMPARE(first_box->currentText(), QStringLiteral("Maths"));
    // Called by name because the base class has no such method. It returns false if the editor
    // lacks the slot; in the same thread the call is direct, so the labels window is open when it
    // returns.
    QVERIFY(QMetaObject::invokeMethod(editor, "open_set_labels"));
    QList<set_labels *> open = open_windows<set_labels>();
    QCOMPARE(open.size(), 1);
    set_labels *w = open.first();
    w->action_Add_Permutation->trigger();
    // The sample has two labels, in rows 0 and 1, so the added row has index 2.
    w->table_data->item(2, set_labels::col_name)->setText(QStringLiteral("Geometry"));
    w->actionSave->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(starting_with(proxy.messages(), "LABELS:").size(), 1, kWait);
    // The editor's boxes hold the new list, on the test's label still.
    QCOMPARE(combo_texts(first_box), (QStringList{"", "Maths", "Exam", "Geometry"}));
    // Refilling a combo box can lose its choice, so the selected label is checked apart from the
    // entries.
    QCOMPARE(first_box->currentText(), QStringLiteral("Maths"));
    QCOMPARE(label_names(s->vec_labels), (QStringList{"Maths", "Exam", "Geometry"}));
    QVERIFY(w->close());
    QVERIFY(editor->isVisible());
}

// Three labels named A give three pairs, (1,2), (1,3) and (2,3), and the warning lists each pair
// once, with rows counted from 1.
void TestLabelsServer::duplicate_names()
{
    login(QStringLiteral("erin"));
    set_labels *w = open_labels({make_label("#ff0000", "A", true, "", "", "", "", "", "", "", "1"),
                                 make_label("#00ff00", "A", false, "", "", "", "", "", "", "", "2"),
                                 make_label("#0000ff", "A", true, "", "", "", "", "", "", "", "3")},
                                {});
    QVERIFY(w);
    // Gives the window a change to save. Its own name, "New label", is not repeated, so it doesn't
    // add to the pairs.
    w->action_Add_Permutation->trigger();
    answers->button = QMessageBox::Cancel;
    w->actionSave->trigger();
    QCOMPARE(answers->texts.size(), 1);
    // Each entry is colour, name and the academic mark as 1 or 0, so rows that share a name can
    // still be told apart.
    QCOMPARE(answers->texts[0], QStringLiteral("There are entries with the same Label Name in lines: \n\n"
                                               "Entry 1-> #ff0000 A 1 \nEntry 2-> #00ff00 A 0 \n\n"
                                               "Entry 1-> #ff0000 A 1 \nEntry 3-> #0000ff A 1 \n\n"
                                               "Entry 2-> #00ff00 A 0 \nEntry 3-> #0000ff A 1 \n\n"));
    QCOMPARE(answers->informatives[0], QStringLiteral("Do you want to ignore it and save?"));
    QVERIFY(w->is_modified());
    // Makes the next check meaningful: a message sent despite Cancel would have reached the relay
    // by now.
    settle();
    QVERIFY(starting_with(proxy.messages(), "LABELS:").isEmpty());
    // Still the three labels it was opened with, although the table has four rows: a refused save
    // leaves the session's list alone.
    QCOMPARE(window->session()->vec_labels.size(), size_t(3));

    // OK saves them as they are.
    answers->button = QMessageBox::Ok;
    w->actionSave->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(starting_with(proxy.messages(), "LABELS:").size(), 1, kWait);
    QCOMPARE(window->session()->vec_labels.size(), size_t(4));

    // Case and trailing blanks make names apart.
    w->table_data->item(1, set_labels::col_name)->setText(QStringLiteral("a"));
    w->table_data->item(2, set_labels::col_name)->setText(QStringLiteral("A "));
    // The count before saving, compared again below: the names are now "A", "a", "A " and "New
    // label", and no new question may appear.
    const int boxes = answers->texts.size();
    w->actionSave->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(starting_with(proxy.messages(), "LABELS:").size(), 2, kWait);
    QCOMPARE(answers->texts.size(), boxes);
}

// A text that is no colour can't be shown or sent, so the save stops before anything goes to the
// server and names the row, counted from 1.
void TestLabelsServer::row_without_colour()
{
    login(QStringLiteral("fay"));
    struct_labels unreadable = make_label("nonsense", "Old", false, "", "", "", "", "", "", "", "4");
    set_labels *w = open_labels({make_label("#ff0000", "Fine"), unreadable}, {});
    QVERIFY(w);
    w->action_Add_Permutation->trigger();
    w->actionSave->trigger();
    // The whole list of boxes is compared: the save ends at this message, with no other question
    // before or after it.
    QCOMPARE(answers->texts, QStringList{"The label in line 2 has no valid colour."});
    QVERIFY(w->is_modified());
    // Closing asks to save, the save stops again: the window stays.
    answers->button = QMessageBox::Ok;
    QVERIFY(!w->close());
    QVERIFY(w->isVisible());
    settle();
    QVERIFY(starting_with(proxy.messages(), "LABELS:").isEmpty());
}

// Closing with changes can ask two questions in turn, whether to save and whether to accept
// duplicates, and a refusal of the second must keep the window open too.
void TestLabelsServer::closing_with_save()
{
    login(QStringLiteral("gus"));
    set_labels *w = open_labels({make_label("#ff0000", "A"), make_label("#00ff00", "A")}, {});
    QVERIFY(w);
    w->action_Add_Permutation->trigger();
    // OK to the closing question, Cancel to the duplicates: still open.
    int answered = 0;
    // Replaces the fixed answer with one that depends on the order: the counter is 0 for the
    // closing question, answered OK, and 1 for the duplicates, answered Cancel.
    set_message_hook([&](const MessageRequest &r) {
        answers->texts << r.text;
        return int(answered++ == 0 ? QMessageBox::Ok : QMessageBox::Cancel);
    });
    QVERIFY(!w->close());
    QCOMPARE(answered, 2);
    QVERIFY(w->isVisible() && w->is_modified());
    // OK to both: saved and closed.
    set_message_hook([&](const MessageRequest &) { return int(QMessageBox::Ok); });
    QVERIFY(w->close());
    QTRY_COMPARE_WITH_TIMEOUT(starting_with(proxy.messages(), "LABELS:").size(), 1, kWait);
    // The two labels named A and the added row.
    QCOMPARE(window->session()->vec_labels.size(), size_t(3));
}

// Covers the dialog from its opening to the next login. It shows three forms of the same list: as
// typed in the dialog, as written on the wire, and as the server sends it back.
void TestLabelsServer::subjects_and_grades()
{
    login(QStringLiteral("hal"));
    struct_label_attributes attributes;
    // Two of the three entries are blank, so the dialog and the labels window are left with
    // "Math".
    attributes.QSList_subjects = QStringList{"Math", " ", ""};
    attributes.QSList_grades = QStringList{"1st"};
    set_labels *w = open_labels({make_label("#ff0000", "A", false, "", "", "Math", "1st")}, attributes);
    QVERIFY(w);
    // The way in by the table's own menu; the action is found by its object name, which doesn't
    // change with the language.
    w->table_menu()->findChild<QAction *>(QStringLiteral("action_edit_attributes"))->trigger();
    QList<set_label_attributes *> dialogs = open_windows<set_label_attributes>();
    QCOMPARE(dialogs.size(), 1);
    set_label_attributes &d = *dialogs.first();
    QCOMPARE(d.windowTitle(), QStringLiteral("Set Label Attributes"));
    // No captions were set in the attributes above, so the dialog falls back on its own words.
    QCOMPARE(d.lineEdit_subject->text(), QStringLiteral("Subjects"));
    QCOMPARE(d.lineEdit_grade->text(), QStringLiteral("Grades"));
    QCOMPARE(d.listWidget_subjects->count(), 1);
    // The labels window's lists lost their blank entries.
    QCOMPARE(w->QS_list_subjects, QStringList{"Math"});

    d.lineEdit_subject->setText(QStringLiteral("Topics"));
    // Typing a new caption doesn't count as a change by itself; it is still sent when the dialog
    // is accepted, as the "Topics" below shows.
    QVERIFY(!d.is_modified());
    // Awkward entries on purpose: three blanks, a character that separates fields on the wire, and
    // quotes. The hook hands them out in turn and gives an empty text once they run out.
    QStringList typed{"Art", "   ", "a|b", "say \"hi\""};
    set_text_hook([&](const TextRequest &r) {
        answers->texts << r.title + QLatin1Char('/') + r.label + QLatin1Char('/') + r.text;
        return std::pair<QString, bool>(typed.isEmpty() ? QString() : typed.takeFirst(), true);
    });
    for (int k = 0; k < 4; ++k)
        d.pushButton_add_subject->click();
    QCOMPARE(answers->texts.first(), QStringLiteral("Zorvik add Text/Subject:/New subject"));
    d.pushButton_add_subject->click();  // an empty text adds nothing
    // "Math" and the four typed texts. The entry of three blanks is accepted here and left out
    // later, on the wire.
    QCOMPARE(d.listWidget_subjects->count(), 5);
    d.pushButton_add_grade->click();
    QCOMPARE(answers->texts.last(), QStringLiteral("Zorvik add Text/Grade:/New grade"));

    // Removing: nothing selected; then one question for both lists.
    d.pushButton_del_grade->click();
    QCOMPARE(answers->texts.last(), QStringLiteral("No grades selected to be removed."));
    // The list is kept sorted, with capitals before small letters, so this entry comes last and
    // not where it was added.
    d.listWidget_subjects->setCurrentRow(d.listWidget_subjects->count() - 1);  // "say "hi""
    QCOMPARE(d.listWidget_subjects->currentItem()->text(), QStringLiteral("say \"hi\""));
    d.pushButton_del_subject->click();
    QCOMPARE(answers->texts.last(), QStringLiteral("You are going to remove one entry."));
    // The removal was confirmed just above, and that answer holds for the other list too: the
    // count must not grow when the grade goes.
    const int asked = answers->texts.size();
    d.listWidget_grades->setCurrentRow(0);
    d.pushButton_del_grade->click();
    QCOMPARE(answers->texts.size(), asked);
    QCOMPARE(d.listWidget_grades->count(), 0);

    proxy.clear();
    d.pushButton_do->click();
    QCOMPARE(answers->texts.size(), asked);  // no question
    QTRY_VERIFY_WITH_TIMEOUT(!d.isVisible(), kWait);
    // The order of the two messages is checked below, so both must have passed the relay first.
    settle();
    // The caption, then "||", then the names joined by "+++". The blank entry is dropped and a|b
    // becomes a.b, as "|" would be read as a separator.
    QCOMPARE(starting_with(proxy.messages(), "SUBJ:"), QStringList{"SUBJ:hal---Topics||Art+++Math+++a.b"});
    QCOMPARE(starting_with(proxy.messages(), "GRAD:"), QStringList{"GRAD:hal---Grades||"});
    // Subjects go before grades. indexOf gives -1 for a missing message, which would pass this
    // test, but the two comparisons above have already shown that both are there.
    QVERIFY(proxy.messages().indexOf(QRegularExpression("^SUBJ:.*")) <
            proxy.messages().indexOf(QRegularExpression("^GRAD:.*")));
    // Handed back as typed; the table follows.
    QCOMPARE(w->QS_list_subjects, (QStringList{"   ", "Art", "Math", "a|b", " "}));
    QCOMPARE(w->table_data->horizontalHeaderItem(set_labels::col_subject)->text(), QStringLiteral("Topics"));
    QCOMPARE(column_texts(*w, set_labels::col_subject), QStringList{"Math"});
    // The label had the grade 1st, which was removed, so its cell falls back to the blank choice.
    QCOMPARE(column_texts(*w, set_labels::col_grade), QStringList{" "});
    QVERIFY(w->is_modified());
    // The main window's copy, too.
    QCOMPARE(window->session()->label_attributes.QS_attribute_1, QStringLiteral("Topics"));
    QCOMPARE(window->session()->label_attributes.QSList_subjects, w->QS_list_subjects);
    QCOMPARE(window->session()->label_attributes.QSList_grades, QStringList{" "});

    // Logged in again: the server sends them back.
    login(QStringLiteral("hal"));
    QCOMPARE(window->session()->label_attributes.QS_attribute_1, QStringLiteral("Topics"));
    // The server's version replaces the typed one: no blank entries, and a.b for a|b.
    QCOMPARE(window->session()->label_attributes.QSList_subjects, (QStringList{"Art", "Math", "a.b"}));
    QCOMPARE(window->session()->label_attributes.QS_attribute_2, QStringLiteral("Grades"));
}

QTEST_MAIN(TestLabelsServer)
#include "test_labels_server.moc"
