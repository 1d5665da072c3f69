// The survey editor and the new-test chooser against the real server, opened
// from the main window as a teacher does, with the program's wire read
// through a relay.
#include "editor_session.h"
#include "app/core/globals.h"
#include "app/core/text_helpers.h"
#include "app/my_qscrollarea.h"
#include "connection/user_session.h"
#include "editors/new_test_chooser.h"
#include "editors/survey_editor.h"
#include "mainwindow/ventana_principal.h"
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

namespace {
// Milliseconds, as the upper limit for what the server must answer. The waits end as soon as their
// condition holds, so the full time is spent only on a failure.
constexpr int kWait = 20000;

// What the survey editor sent, without the main window's requests.
QStringList survey_messages(const RecordingProxy &proxy)
{
    // Keeps the messages with these four prefixes, in the order they were sent, so that requests
    // such as ASKLABELS don't upset the counts and indexes used below.
    return messages_of(proxy, {"CUN:", "MOD_NUM_COLS_ID:", "MODLABELS:", "BEN:"});
}

// A stored survey: 2 questions, 3 subjects, 6 boxes, ID and group, big letters.
QString stored_record(const QString &code)
{
    // Twenty fixed fields come first, from the code to the big-letters flag, then the questions,
    // then the subjects: 20 + 2 + 3 = 25. The title passes through utf8_as_latin1 while the
    // questions and subjects are plain, and the editor has to show the accents of both correctly.
    return code + QStringLiteral(";;;2;;;3;;;1;;;0;;;1;;;0;;;Encuesta;;;2;;;6;;;DNI;;;Cod;;;Grupo;;;") +
           utf8_as_latin1(QString::fromUtf8("Física y más")) + QStringLiteral(";;;Rate them;;; ;;;Nom;;;Cognom;;;Data;;;1;;;") +
           QString::fromUtf8("¿Qué tal?;;;Bien;;;Matemáticas;;;Arte;;;Música");
}

// The untouched new survey, in the same layout: 20 fixed fields, 4 questions and 5 subjects make
// 29. It starts with 1111, the code proposed to a user who has no tests yet.
const QString kNewRecord = [] {
    QString r = QStringLiteral("1111;;;4;;;5;;;1;;;1;;;1;;;0;;;New test;;;2;;;4;;;ID;;;CoDe;;;GRouP;;;"
                               "Write the title for your test;;; ;;; ;;;NamE;;;SurnamE;;;DatE;;;0");
    for (int k = 1; k <= 4; ++k)
        r += QStringLiteral(";;;Question %1: Here your statement for this question").arg(k);
    for (int k = 1; k <= 5; ++k)
        r += QStringLiteral(";;;sub %1").arg(k);
    return r;
}();
}  // namespace

// QObject has to be the first base, as moc requires. The window, the relay and the recorded
// answers come from the session base. Each test logs in as a different user, so the surveys one
// test leaves on the server don't appear in another's tree or change the code proposed there.
class TestSurveyEditorServer : public QObject, public EditorSession {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void new_survey_from_the_chooser();
    void edit_keeps_every_value();
    void duplicate_creates_a_second_survey();
    void refused_saves_send_nothing_data();
    void refused_saves_send_nothing();
    void eleven_questions_saved();
    void saved_without_its_preview_file();
    void last_subject_ending_in_a_dash();

private:
    void store_survey(const QString &record, int id_columns = 8);
    temp_enc_zel *open_from_tree(const QString &code, QAction *action);
    // "New", the survey model and "Next" in the chooser: the editor it opens.
    temp_enc_zel *new_survey_from_the_menu();
};

void TestSurveyEditorServer::initTestCase() { start_server({"u", "sam", "dora", "rita", "eve", "ivo", "lea"}); }

// Ends the session after each test or data row while the server keeps running, so a user's surveys
// are still there at the next login.
void TestSurveyEditorServer::cleanup() { close_session(); }

// Stores a survey through the main window's own session, without the editor, so a test can also
// store a record that the editor would write differently. Needs a logged-in window.
void TestSurveyEditorServer::store_survey(const QString &record, int id_columns)
{
    UserSession *s = window->session();
    const QString by = s->QS_user_name + QStringLiteral("---");
    // The code is the first field: "1250;;;2;;;3" gives "1250".
    const QString code = record.section(QStringLiteral(";;;"), 0, 0);
    s->send(QStringLiteral("CUN:") + by + record);
    s->send(QStringLiteral("MOD_NUM_COLS_ID:") + by + code + QStringLiteral("---") + QString::number(id_columns));
    s->send(QStringLiteral("BEN:") + by + record);
    // The survey counts as stored when its code is in the tree. The relay is emptied after things
    // have settled, so the tests count from zero and no late message of this method slips in.
    QTRY_VERIFY_WITH_TIMEOUT(tree_item(window, code), kWait);
    settle();
    proxy.clear();
}

// Runs Edit or Duplicate on the selected survey. The result may be null, so the callers check it
// before use.
temp_enc_zel *TestSurveyEditorServer::open_from_tree(const QString &code, QAction *action)
{
    select(code);
    action->trigger();
    return shown_window<temp_enc_zel>();
}

temp_enc_zel *TestSurveyEditorServer::new_survey_from_the_menu()
{
    window->actionNew->trigger();
    myQtApp_encuesta *chooser = shown_window<myQtApp_encuesta>();
    // QVERIFY returns without a value and can't be used in a method that returns a pointer, so the
    // failure is passed on as null for the caller to check.
    if (!chooser)
        return nullptr;
    chooser->checkBox_temp_zel->click();
    chooser->pushButton_next->click();
    return shown_window<temp_enc_zel>();
}

void TestSurveyEditorServer::new_survey_from_the_chooser()
{
    login(QStringLiteral("u"));
    QCOMPARE(window->treeWidget->topLevelItemCount(), 0);
    window->actionNew->trigger();
    myQtApp_encuesta *chooser = shown_window<myQtApp_encuesta>();
    QVERIFY(chooser);
    QCOMPARE(chooser->windowModality(), Qt::ApplicationModal);
    QTest::mouseClick(chooser->checkBox_temp_zel, Qt::LeftButton);
    QTest::mouseClick(chooser->pushButton_next, Qt::LeftButton);
    temp_enc_zel *e = shown_window<temp_enc_zel>();
    QVERIFY(e);
    QTRY_VERIFY(!shown_window<myQtApp_encuesta>());
    QVERIFY(e->isMaximized());
    QCOMPARE(e->spinBox1->value(), 4);
    QCOMPARE(e->spinBox2->value(), 5);
    QCOMPARE(e->spinBox_num_casillas->value(), 4);
    QCOMPARE(e->spinBox_code->value(), 1111);
    // Nothing has been changed yet, so there is nothing to save.
    QVERIFY(!e->actionSave->isEnabled());

    // A character typed and deleted: Save is offered, the survey is as it was.
    e->lineEdit_test_title->setFocus();
    // Moves the cursor to the end without selecting, so X is added and Backspace removes just that
    // letter. Had the text been selected, X would have replaced all of it.
    e->lineEdit_test_title->end(false);
    QTest::keyClick(e->lineEdit_test_title, Qt::Key_X);
    QTest::keyClick(e->lineEdit_test_title, Qt::Key_Backspace);
    QVERIFY(e->actionSave->isEnabled());
    e->actionSave->trigger();
    QVERIFY(!e->actionSave->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(survey_messages(proxy).size(), 4, kWait);
    // The order is part of the check: CUN comes first and belongs to the first save alone, then
    // the ID columns and the three blank labels, and last BEN with the same record again.
    QCOMPARE(survey_messages(proxy),
             (QStringList{QStringLiteral("CUN:u---") + kNewRecord, "MOD_NUM_COLS_ID:u---1111---8",
                          "MODLABELS:u---1111--- +++ +++ ", QStringLiteral("BEN:u---") + kNewRecord}));
    // Once stored, the survey is known to the server by its code, so the code can no longer be
    // changed.
    QVERIFY(!e->spinBox_code->isEnabled());
    QCOMPARE(answers->count_containing(QStringLiteral("The test \"New test\" has been saved.")), 1);
    QTRY_VERIFY_WITH_TIMEOUT(tree_item(window, QStringLiteral("1111")), kWait);
    QCOMPARE(tree_item(window, QStringLiteral("1111"))->text(3), QStringLiteral("New test"));
    // The record read back from the session must match what was sent field for field, which shows
    // that nothing was lost on the way through the server.
    QCOMPARE(record_of(window->session(), QStringLiteral("1111")).join(QStringLiteral(";;;")), kNewRecord);

    // A second save sends three.
    e->lineEdit_test_title->setText(QStringLiteral("Second version"));
    e->actionSave->trigger();
    // The relay isn't emptied between the saves, so the count goes on: 4 + 3 = 7, and the new
    // messages are at 4, 5 and 6. CUN is missing among them because the survey already exists.
    QTRY_COMPARE_WITH_TIMEOUT(survey_messages(proxy).size(), 7, kWait);
    QVERIFY(survey_messages(proxy)[4].startsWith(QStringLiteral("MOD_NUM_COLS_ID:u---1111---8")));
    QVERIFY(survey_messages(proxy)[5].startsWith(QStringLiteral("MODLABELS:")));
    QVERIFY(survey_messages(proxy)[6].contains(QStringLiteral(";;;Second version;;;")));

    // Closing makes the survey's folders and tells where to put the scans.
    const int notices = answers->count_containing(QStringLiteral("scanned"));
    QVERIFY(e->close());
    // The folder is named from the code and the test's name, not from the title, so changing the
    // title to "Second version" leaves it at "1111_New test".
    const QString folder = __QS_path_workspace + QStringLiteral("/1111_New test");
    QVERIFY(QDir(folder + QStringLiteral("/scanned_tests")).exists());
    QVERIFY(QDir(folder + QStringLiteral("/results")).exists());
    QCOMPARE(answers->count_containing(QStringLiteral("scanned")), notices + 1);
}

void TestSurveyEditorServer::edit_keeps_every_value()
{
    login(QStringLiteral("sam"));
    UserSession *s = window->session();
    // The Maths entry ends in 7, and the MODLABELS message below puts 7 in the survey's first
    // label place; the editor's first label box must then show Maths.
    const QString labels = QStringLiteral("#ff0000+++Maths+++1+++ +++ +++ +++ +++ +++ +++ +++7");
    s->send(QStringLiteral("LABELS:sam---") + labels);
    // The same labels go to the server and straight into the window, so the window knows them
    // without another login.
    window->load_labels(labels);
    store_survey(stored_record(QStringLiteral("1250")), 5);
    s->send(QStringLiteral("MODLABELS:sam---1250---7+++ +++ "));
    // The list is asked for again because store_survey() had already waited for the tree before
    // the survey got its label.
    s->send(QStringLiteral("EXAM_LIST:sam---"));
    settle();

    temp_enc_zel *e = open_from_tree(QStringLiteral("1250"), window->actionEdit);
    QVERIFY(e);
    QVERIFY(!e->spinBox_code->isEnabled());
    QCOMPARE(e->spinBox_code->value(), 1250);
    QCOMPARE(e->lineEdit_name->text(), QStringLiteral("Encuesta"));
    QCOMPARE(e->spinBox1->value(), 2);
    QCOMPARE(e->spinBox2->value(), 3);
    QCOMPARE(e->spinBox_num_casillas->value(), 6);
    // The three flags in the record are 1, 0 and 1, so the middle box must stay unchecked.
    QVERIFY(e->checkBox->isChecked() && !e->checkBox_2->isChecked() && e->checkBox_group->isChecked());
    // The ID columns aren't in the record but travel in a message of their own; 5 instead of the
    // usual 8 shows that the stored value is read.
    QCOMPARE(e->spinBox_num_id_cols->value(), 5);
    QCOMPARE(e->lineEdit_DNI->text(), QStringLiteral("DNI"));
    QCOMPARE(e->lineEdit_GROUP->text(), QStringLiteral("Grupo"));
    QCOMPARE(e->lineEdit_test_title->text(), QString::fromUtf8("Física y más"));
    QCOMPARE(e->textEdit_instructions->toPlainText(), QStringLiteral("Rate them"));
    QCOMPARE(e->lineEdit_field_surname->text(), QStringLiteral("Cognom"));
    QVERIFY(e->checkBox_big_letters->isChecked());
    QCOMPARE(e->textEdit_Q_1->toPlainText(), QString::fromUtf8("¿Qué tal?"));
    QCOMPARE(e->textEdit_Q1_1->toPlainText(), QString::fromUtf8("Matemáticas"));
    QCOMPARE(e->textEdit_Q1_3->toPlainText(), QString::fromUtf8("Música"));
    QCOMPARE(e->comboBox_label1->currentText(), QStringLiteral("Maths"));

    // The main window draws the stored survey as the editor does.
    auto *preview = qobject_cast<QLabel *>(window->scrollArea_template->widget());
    QVERIFY(preview);
    QCOMPARE(preview->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             e->sheet_image().convertToFormat(QImage::Format_RGB32));

    e->textEdit_Q_2->setPlainText(QString::fromUtf8("¿Y ahora?"));
    // Emptied just before the save, so that indexes 0 to 2 below are the editor's three messages.
    proxy.clear();
    e->actionSave->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(survey_messages(proxy).size(), 3, kWait);
    QCOMPARE(survey_messages(proxy)[0], QStringLiteral("MOD_NUM_COLS_ID:sam---1250---5"));
    QCOMPARE(survey_messages(proxy)[1], QStringLiteral("MODLABELS:sam---1250---7+++ +++ "));
    // Waits until the main window holds the changed question, the last of the two. The first
    // subject is checked after it, to show that an accent in a field nobody touched survives the
    // save.
    QTRY_COMPARE_WITH_TIMEOUT(window->current_encuesta().vec_QS_questions.back(), QString::fromUtf8("¿Y ahora?"),
                              kWait);
    QCOMPARE(window->current_encuesta().vec_QS_subject_titles.front(), QString::fromUtf8("Matemáticas"));
    // The tree came back with the survey drawn anew from what the editor sent.
    preview = qobject_cast<QLabel *>(window->scrollArea_template->widget());
    QVERIFY(preview);
    // The editor's sheet is drawn with the new second question, so an old picture left in the main
    // window would differ from it.
    QCOMPARE(preview->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             e->sheet_image().convertToFormat(QImage::Format_RGB32));
    // An edited survey makes no folders when it closes.
    QVERIFY(e->close());
    QVERIFY(!QDir(__QS_path_workspace).exists(QStringLiteral("1250_Encuesta")));
}

void TestSurveyEditorServer::duplicate_creates_a_second_survey()
{
    login(QStringLiteral("dora"));
    store_survey(stored_record(QStringLiteral("1111")));
    store_survey(stored_record(QStringLiteral("1112")));
    const QStringList original = record_of(window->session(), QStringLiteral("1111"));
    // 20 fixed fields, 2 questions and 3 subjects. Checking the size first makes sure that the
    // later comparison with the original isn't between two empty lists.
    QCOMPARE(original.size(), 25);
    temp_enc_zel *e = open_from_tree(QStringLiteral("1111"), window->actionDuplicate);
    QVERIFY(e);
    // 1112 is taken as well, so the copy of 1111 has to go on to 1113.
    QCOMPARE(e->spinBox_code->value(), 1113);
    QVERIFY(!e->spinBox_code->isEnabled());
    // The copy exists only in the editor so far, which is why its first save must begin with CUN.
    QVERIFY(!e->test_in_server());
    e->lineEdit_name->setText(QStringLiteral("Encuesta copia"));
    e->actionSave->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(tree_item(window, QStringLiteral("1113")), kWait);
    QVERIFY(survey_messages(proxy)[0].startsWith(QStringLiteral("CUN:dora---1113;;;2;;;3;;;")));
    QCOMPARE(record_of(window->session(), QStringLiteral("1111")), original);
    QCOMPARE(tree_item(window, QStringLiteral("1113"))->text(3), QStringLiteral("Encuesta copia"));
    QVERIFY(e->close());
    // A duplicate is treated as a new survey when it closes and gets its folders, unlike one
    // opened with Edit.
    QVERIFY(QDir(__QS_path_workspace + QStringLiteral("/1113_Encuesta copia/results")).exists());
}

void TestSurveyEditorServer::refused_saves_send_nothing_data()
{
    // "field" chooses which input of a new survey gets "text". "message" may be just a part of
    // what is shown, while "informative" is compared whole with the last one.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("informative");  // empty: not looked at
    QTest::newRow("empty name") << "name" << "" << "Please, fill all the fields!!" << "The field \"Test Name\" is empty.";
    // 1250 is the code that the test stores for this user beforehand.
    QTest::newRow("code in use") << "code" << "1250" << "already in use" << QString();
    // The characters named, with what to write in their place.
    QTest::newRow("euro in a question")
        << "question" << QString::fromUtf8("Precio en €") << QString::fromUtf8("\"Question 2\" holds characters that "
                                                                             "can not be saved: \"€\" (euro sign).")
        << "Write \"EUR\" for \"€\". Please, change them and save again.";
    // Each unusual character is named in the order it appears in the text, and the replacements
    // end with "and" before the last. The é and í in the same text aren't listed, so ordinary
    // accented letters are accepted.
    QTest::newRow("an en dash in a question")
        << "question" << QString::fromUtf8("Antes – después “así” …") << QString::fromUtf8(
               "\"Question 2\" holds characters that can not be saved: \"–\" (en dash), \"“\" (left double quotation "
               "mark), \"”\" (right double quotation mark), \"…\" (horizontal ellipsis).")
        << QString::fromUtf8("Write \"-\" for \"–\", \"\"\" for \"“\", \"\"\" for \"”\" and \"...\" for \"…\". Please, "
                             "change them and save again.");
    QTest::newRow("euro in a subject") << "subject" << QString::fromUtf8("’€") << "\"Subject 1\""
                                       << QString::fromUtf8("Write \"'\" for \"’\" and \"EUR\" for \"€\". Please, change "
                                                            "them and save again.");
    // An "é" written as "e" and its accent apart (decomposed): it looks like
    // the one letter, so it is to be typed again as one.
    QTest::newRow("an accent written apart")
        << "question" << QString::fromUtf8("Que\u0301 tal") << "(a letter and its accent written apart)"
        << QString::fromUtf8("Delete \"e\u0301\" and type it again as one letter: it looks like \"\u00E9\" but is "
                             "written as a letter and its accent apart, as some computers keep it. Please, change them "
                             "and save again.");
    // There is nothing to suggest in place of the check mark, so the text goes straight to the
    // request to change it.
    QTest::newRow("a sign with no nearest one") << "question" << QString::fromUtf8("Sí ✓") << "\"✓\" (check mark)"
                                                << "Please, change them and save again.";
    // The name becomes part of the survey's folder name, where "/" would split it into two
    // folders.
    QTest::newRow("name of no folder") << "name" << "a/b" << "name of a folder" << QString();
}

void TestSurveyEditorServer::refused_saves_send_nothing()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, informative);
    login(QStringLiteral("eve"));
    // The rows share one user, and the server keeps the survey from one row to the next, so it is
    // stored only when it is missing.
    if (!tree_item(window, QStringLiteral("1250")))
        store_survey(stored_record(QStringLiteral("1250")));
    temp_enc_zel *e = new_survey_from_the_menu();
    QVERIFY(e);
    if (field == QLatin1String("name"))
        e->lineEdit_name->setText(text);
    else if (field == QLatin1String("code"))
        e->spinBox_code->setValue(text.toInt());
    else if (field == QLatin1String("question"))
        e->textEdit_Q_2->setPlainText(text);
    else
        e->textEdit_Q1_1->setPlainText(text);
    // Counted before and after, so the check is that this one save brought exactly one such
    // message.
    const int before = answers->count_containing(message);
    e->actionSave->trigger();
    QCOMPARE(answers->count_containing(message), before + 1);
    QCOMPARE(answers->count_containing(QStringLiteral("has been saved")), 0);
    if (!informative.isEmpty())
        QCOMPARE(answers->informatives.last(), informative);
    // After a refusal the text is still unsaved in the editor and the survey is still unknown to
    // the server, so the user can correct it and save again.
    QVERIFY(e->modifications_done());
    QVERIFY(!e->test_in_server());
    settle();
    // After waiting for late traffic, the request for the labels is the one message seen; a
    // refused save adds nothing to it.
    QCOMPARE(proxy.messages(), (QStringList{QStringLiteral("ASKLABELS:eve---")}));
}

void TestSurveyEditorServer::eleven_questions_saved()
{
    login(QStringLiteral("rita"));
    QString record = QStringLiteral("1300;;;11;;;1;;;0;;;0;;;0;;;0;;;Long;;;2;;;3;;;ID;;;C;;;G;;;T;;; ;;; ;;;N;;;S;;;D;;;0");
    // Eleven questions go past the one-digit numbers, so an order or a count that holds only up to
    // 9 or 10 would show here.
    for (int k = 1; k <= 11; ++k)
        record += QStringLiteral(";;;q%1").arg(k);
    record += QStringLiteral(";;;only");
    store_survey(record);
    temp_enc_zel *e = open_from_tree(QStringLiteral("1300"), window->actionEdit);
    QVERIFY(e);
    QCOMPARE(e->spinBox1->value(), 11);
    e->lineEdit_test_title->setText(QStringLiteral("Eleven"));
    e->actionSave->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(survey_messages(proxy).size(), 3, kWait);
    // Index 2 is BEN, the last of the three messages. Cutting its 11-character start "BEN:rita---"
    // leaves the bare record to split.
    const QStringList fields = survey_messages(proxy)[2].mid(int(qstrlen("BEN:rita---"))).split(QStringLiteral(";;;"));
    // 20 fixed fields, 11 questions and 1 subject make 32. The questions take indexes 20 to 30 and
    // the subject 31.
    QCOMPARE(fields.size(), 32);
    QCOMPARE(fields[1], QStringLiteral("11"));
    QCOMPARE(fields[30], QStringLiteral("q11"));
    QCOMPARE(fields[31], QStringLiteral("only"));
}

void TestSurveyEditorServer::saved_without_its_preview_file()
{
    login(QStringLiteral("ivo"));
    // Makes a folder with the name of the preview file, so the file can't be written there. The
    // folder inside keeps it from being empty, so it can't simply be removed as an empty one
    // either.
    QVERIFY(QDir().mkpath(__QS_path_user + QStringLiteral("pdf_aux.pdf/kept")));
    temp_enc_zel *e = new_survey_from_the_menu();
    QVERIFY(e);
    e->lineEdit_name->setText(QStringLiteral("No preview"));
    e->actionSave->trigger();
    // The four messages of a first save go out even so: the failed preview brings a notice but
    // doesn't stop the save or leave the survey marked as changed.
    QTRY_COMPARE_WITH_TIMEOUT(survey_messages(proxy).size(), 4, kWait);
    QVERIFY(survey_messages(proxy)[0].startsWith(QStringLiteral("CUN:ivo---1111;;;4;;;5;;;")));
    QCOMPARE(answers->count_containing(QStringLiteral("could not be written; the test is saved all the same.")), 1);
    QVERIFY(!e->modifications_done());
    QTRY_VERIFY_WITH_TIMEOUT(tree_item(window, QStringLiteral("1111")), kWait);
}

// Records are joined by "---" in the tests list: a survey's last field (its
// last subject) ending in "-" is saved so that the next test still reads
// right, and a list as the server keeps one stored before that reads right too.
void TestSurveyEditorServer::last_subject_ending_in_a_dash()
{
    login(QStringLiteral("lea"));
    // As it was stored before: the record itself ends in "-".
    QString old = QStringLiteral("1300;;;1;;;1;;;0;;;0;;;0;;;0;;;Old;;;2;;;3;;;ID;;;C;;;G;;;T;;; ;;; ;;;N;;;S;;;D;;;0;;;"
                                 "q1;;;Year 0--");
    // Joined to the next record this reads "Year 0-----6666". Cut at the first "---" it would give
    // "Year 0" and "--6666", losing two dashes here and spoiling the next code.
    store_survey(old);
    temp_enc_zel *e = new_survey_from_the_menu();
    QVERIFY(e);
    // The stored 1300 doesn't push the proposal up to 1301, as 1111 is still free.
    QCOMPARE(e->spinBox_code->value(), 1111);
    // With one subject left, its text is the last field of the record, the place where a closing
    // dash meets the separator.
    e->spinBox2->setValue(1);
    e->textEdit_Q1_1->setPlainText(QStringLiteral("Year 1-"));
    e->actionSave->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(survey_messages(proxy).size(), 4, kWait);
    // The editor adds a space after the dash, so the list reads "Year 1- ---" and the first "---"
    // is the real separator. This is checked before the next store_survey(), which empties the
    // relay.
    QVERIFY(survey_messages(proxy)[3].endsWith(QStringLiteral(";;;Year 1- ")));
    QTRY_VERIFY_WITH_TIMEOUT(tree_item(window, QStringLiteral("1111")), kWait);
    store_survey(QStringLiteral("6666;;;1;;;1;;;0;;;0;;;0;;;0;;;Next;;;2;;;3;;;ID;;;C;;;G;;;T;;; ;;; ;;;N;;;S;;;D;;;0;;;"
                                "q;;;s"));
    QVERIFY(e->close());
    // Closed here so that the next login has to read the list from the server and can't show what
    // the window still held.
    close_session();

    // Listed again at the next login, every test as it was saved.
    login(QStringLiteral("lea"));
    QTRY_VERIFY_WITH_TIMEOUT(tree_item(window, QStringLiteral("6666")), kWait);
    // The three surveys 1300, 1111 and 6666; a record cut in the wrong place would change this
    // count or the codes looked up below.
    QCOMPARE(window->treeWidget->topLevelItemCount(), 3);
    QCOMPARE(record_of(window->session(), QStringLiteral("1300")).join(QStringLiteral(";;;")), old);
    // The added space stays in the stored subject, while the older record comes back with its two
    // dashes and no space.
    QCOMPARE(record_of(window->session(), QStringLiteral("1111")).last(), QStringLiteral("Year 1- "));
    QCOMPARE(record_of(window->session(), QStringLiteral("6666")).first(), QStringLiteral("6666"));
    QCOMPARE(tree_item(window, QStringLiteral("6666"))->text(3), QStringLiteral("Next"));
}

QTEST_MAIN(TestSurveyEditorServer)
#include "test_survey_editor_server.moc"
