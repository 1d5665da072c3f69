// The survey editor's window without a server: its openings, the grid of
// questions and subjects, stored records, labels, the sheets it draws, the
// subject-title limit, closing and the windows it asks for.
#include "app/core/globals.h"
#include "app/field_guards.h"
#include "app/message_box.h"
#include "connection/client_connection.h"
#include "connection/user_session.h"
#include "editor_fixture.h"
#include "app/elided_combo_box.h"
#include "editors/survey_editor.h"
#include "mainwindow/test_rows.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/window_factory.h"
#include "tests/support/window_shots.h"
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QGraphicsView>
#include <QListWidget>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
// A stored survey's row of the tests tree (child 0 the user's path), with
// `fixed` fields before the texts: 20 (all), 19 (no big letters), 16 (no
// captions either).
QStringList survey_row(int fixed, int questions, int subjects)
{
    // Index 0 is the path and is not counted in `fixed`, so this list of 17 entries is the
    // 16-field form. With 3 questions and 2 subjects it gives 1 + 16 + 3 + 2 = 22 entries, and the
    // 20-field form gives 26.
    QStringList row{"/u", "1250", QString::number(questions), QString::number(subjects), "1", "0", "1", "0",
                    QString::fromUtf8("Opinión"), "2", "3", "DNI", "Cod", "Grp",
                    QString::fromLatin1("Encuesta f\xc3\xadsica"),  // UTF-8 bytes of "Encuesta física"
                    "Rate each one", " "};
    // Captions come before the big-letters field, so a longer form only appends to a shorter one.
    // The questions therefore start at index 17, 20 or 21, which the reader has to work out from
    // the length of the row and its two counts.
    if (fixed >= 19)
        row << "Nom" << "Cognom" << "Data";
    if (fixed >= 20)
        row << "1";
    for (int k = 1; k <= questions; ++k)
        row << QString::fromUtf8("¿Pregunta %1?").arg(k);
    // Subjects follow the last question directly with no separator, so the question count in the
    // row must agree with the texts added here.
    for (int k = 1; k <= subjects; ++k)
        row << QStringLiteral("Subj %1").arg(k);
    return row;
}

// Goes through survey_from_row instead of filling the structure by hand, so each editor opened on
// a stored survey also exercises the reading of the row. The "6" handed over beside the row is the
// number of ID columns that stored_records later expects in the window.
encuesta_parameters stored_survey(int fixed, int questions, int subjects)
{
    encuesta_parameters p;
    int first = 0;
    default_captions captions;
    // qFatal ends the whole run: this helper returns a value and cannot use QVERIFY, and an editor
    // opened on a half-read survey would fail later with misleading messages.
    if (!survey_from_row(survey_row(fixed, questions, subjects), QStringLiteral("6"), captions, p, first))
        qFatal("survey row not read");
    return p;
}
}  // namespace

// Qt Test runs the private slots in the order they are declared, with init and cleanup around each
// test function and each of its data rows. A slot ending in _data fills the table for the slot of
// the same name. The main window, the connection and the folders are shared by the whole run; the
// editors and message answers last for one test or row.
class TestSurveyEditorWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void form_as_built();
    void new_survey_defaults();
    void proposed_reference_data();
    void proposed_reference();
    void stored_records_data();
    void stored_records();
    void eleven_questions_open_whole();
    void duplicate_gets_a_free_reference();
    void grid_limits_data();
    void grid_limits();
    void grid_cascade();
    void subject_title_limit();
    void typed_fields_keep_to_their_limits();
    void label_boxes();
    void long_label_names_leave_the_fields_in_view();
    void logo_choice();
    void layouts_the_limits_allow_data();
    void layouts_the_limits_allow();
    void reference_in_use_and_empty_name();
    void closing_questions();
    void later_windows_requested();
    void screenshots();

private:
    temp_enc_zel *new_editor(const std::vector<int> &codes = {});
    // The default code list holds 1250, the reference that survey_row writes, so a stored survey
    // is opened as the server would list it, with its own reference among those in use.
    temp_enc_zel *existing_editor(const encuesta_parameters &survey, const QStringList &labels = {},
                                  bool duplicate = false, const std::vector<int> &codes = {1250});

    std::unique_ptr<EditorFolders> folders;
    // Created in initTestCase and deleted by hand in cleanupTestCase. Its session holds the label
    // list that the editors' label boxes offer, so a change to that list carries over from one
    // test to the next.
    VentanaPrincipal *main_window = nullptr;
    ClientConnection *offline = nullptr;
    RequestedWindows factory;
    std::unique_ptr<MessageAnswers> answers;
    // The editors opened by the current test. A failed QCOMPARE or QVERIFY returns from the test
    // at once, so deletion is left to cleanup, which runs in that case too.
    std::vector<temp_enc_zel *> editors;
};

void TestSurveyEditorWindow::initTestCase()
{
    folders = std::make_unique<EditorFolders>();
    main_window = new VentanaPrincipal();
    // The labels must be in the session before an editor opens, because its boxes are filled from
    // there. The tests rely on the names Maths and Exam being among them.
    main_window->session()->vec_labels = sample_labels();
    // This connection is never opened, so a save that passes the field checks ends in the "no
    // connection" message. The tests use that message to tell how far a save got.
    offline = new ClientConnection();
    set_window_factory(&factory);
}

void TestSurveyEditorWindow::cleanupTestCase()
{
    // The factory is a member of this object, so the global pointer to it is cleared before the
    // windows are torn down and the object itself goes away.
    set_window_factory(nullptr);
    delete main_window;
    delete offline;
}

void TestSurveyEditorWindow::init()
{
    // A fresh object for each test or data row, so that the counts of messages start from zero.
    // Within one test they add up, which is why later checks expect 2 where an earlier one
    // expected 1.
    answers = std::make_unique<MessageAnswers>();
    factory.requests.clear();
}

void TestSurveyEditorWindow::cleanup()
{
    // The flag is global and must be false again before the next test. closing_questions also sets
    // it, and if that test fails between setting and resetting it, the reset here puts it right.
    __b_forced_closed = true;  // close without questions
    for (temp_enc_zel *e : editors)
        delete e;
    __b_forced_closed = false;
    editors.clear();
    // Released after the editors, so that a message raised while they are destroyed still finds
    // its answer.
    answers.reset();
}

temp_enc_zel *TestSurveyEditorWindow::new_editor(const std::vector<int> &codes)
{
    // The editor is put on the list as soon as it exists, before the test can check anything, so
    // no early return leaves it behind.
    auto *e = new temp_enc_zel(QStringLiteral("teacher"), offline, codes, main_window);
    editors.push_back(e);
    return e;
}

temp_enc_zel *TestSurveyEditorWindow::existing_editor(const encuesta_parameters &survey, const QStringList &labels,
                                                      bool duplicate, const std::vector<int> &codes)
{
    // The argument of 1 or 0 after the labels separates a duplicate from the stored survey itself.
    // Both open with the same record, but the duplicate takes a new reference and does not count
    // as stored on the server.
    auto *e = new temp_enc_zel(QStringLiteral("teacher"), offline, survey, codes, labels, duplicate ? 1 : 0,
                               main_window);
    editors.push_back(e);
    return e;
}

// What the designer form fixes before the window's own set-up.
void TestSurveyEditorWindow::form_as_built()
{
    // A plain QMainWindow carries the form here, so the values are the designer's own. The editor
    // changes some of them later: the limit of 10 questions checked below becomes 11 when a stored
    // survey has that many.
    QMainWindow window;
    Ui::create_edit_test_encuesta_DLG form;
    form.setupUi(&window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Create/edit test"));
    QCOMPARE(window.size(), QSize(957, 838));
    QCOMPARE(window.toolBarArea(form.toolBar), Qt::RightToolBarArea);
    QCOMPARE(window.dockWidgetArea(form.dockWidget), Qt::LeftDockWidgetArea);
    QVERIFY(!(form.dockWidget->features() & QDockWidget::DockWidgetClosable));
    QCOMPARE(form.tabWidget->currentIndex(), 0);
    QCOMPARE(form.tabWidget->tabText(1), QStringLiteral("Questions Statements"));
    QCOMPARE(form.spinBox1->maximum(), 10);
    QCOMPARE(form.spinBox_code->minimum(), 1111);
    QCOMPARE(form.spinBox_code->maximum(), 1399);
    QCOMPARE(form.spinBox_num_id_cols->value(), 8);
    QCOMPARE(form.spinBox_num_casillas->minimum(), 2);
    QCOMPARE(form.lineEdit_DNI->maxLength(), 20);
    QCOMPARE(form.lineEdit_CODE->maxLength(), 10);
    QCOMPARE(form.lineEdit_field_date->maxLength(), 20);
    QVERIFY(form.lineEdit_test_logo->isReadOnly());
    QVERIFY(!form.textEdit_Q1_7->acceptRichText());
    QVERIFY(form.textEdit_Q_3->acceptRichText());
    QCOMPARE(form.textEdit_Q1_12->size(), QSize(100, 22));
    QCOMPARE(form.actionZoom_In->shortcut(), QKeySequence(QStringLiteral("Ctrl++")));
    QVERIFY(form.actionPointer->isChecked());
    QCOMPARE(form.label_S_12->text(), QStringLiteral("Subject 12"));
    QCOMPARE(form.label_Q11->text(), QStringLiteral("Question 11"));
    QCOMPARE(form.menuView->actions().size(), 8);
}

void TestSurveyEditorWindow::new_survey_defaults()
{
    temp_enc_zel &e = *new_editor();
    QCOMPARE(e.spinBox_code->value(), 1111);
    QVERIFY(e.spinBox_code->isEnabled());
    QCOMPARE(e.spinBox1->value(), 4);
    QCOMPARE(e.spinBox2->value(), 5);
    QCOMPARE(e.spinBox_num_casillas->value(), 4);
    // With five subjects a question has room for five answer boxes. The limit depends on the
    // number of subjects, as grid_limits_data lists.
    QCOMPARE(e.spinBox_num_casillas->maximum(), 5);
    QVERIFY(e.checkBox->isChecked() && e.checkBox_2->isChecked() && e.checkBox_group->isChecked());
    QCOMPARE(e.lineEdit_name->text(), QStringLiteral("New test"));
    QCOMPARE(e.lineEdit_test_logo->text(), QStringLiteral(" "));
    QVERIFY(e.textEdit_instructions->isHidden());
    QVERIFY(!e.textEdit_instructions->isEnabled());
    QCOMPARE(e.comboBox_label1->currentIndex(), 0);
    // Three entries are the blank one at index 0 and the two sample labels. With a single label in
    // the session the count is 2, as later_windows_requested shows.
    QCOMPARE(e.comboBox_label1->count(), 3);
    QVERIFY(e.comboBox_label2->isHidden());
    // Filling the fields on opening must not count as editing, otherwise closing an untouched
    // survey would ask about unsaved changes.
    QVERIFY(!e.actionSave->isEnabled());
    QVERIFY(!e.modifications_done());
    QVERIFY(!e.test_in_server());
    QCOMPARE(e.listWidget_logo->toolTip(), QStringLiteral("Click right button to add/remove logo"));
    QVERIFY(!e.textEdit_Q_4->isHidden());
    QVERIFY(e.textEdit_Q_5->isHidden());
    QVERIFY(!e.textEdit_Q1_5->isHidden());
    QVERIFY(e.textEdit_Q1_6->isHidden());
    QCOMPARE(e.textEdit_Q_2->toPlainText(), QStringLiteral("Question 2: Here your statement for this question"));
    QCOMPARE(e.textEdit_Q1_5->toPlainText(), QStringLiteral("sub 5"));
    // A question past the fourth starts with its placeholder too once shown.
    QCOMPARE(e.textEdit_Q_11->toPlainText(), QStringLiteral("Question 11: Here your statement for this question"));
    QCOMPARE(e.textEdit_Q1_6->toPlainText(), QStringLiteral("sub 6"));
    QCOMPARE(e.sheet_image().size(), QSize(795, 1124));
    // The sheet's text block always holds eleven questions and twelve subjects.
    QCOMPARE(e.sheet_text_block().question_texts.size(), size_t(11));
    QCOMPARE(e.sheet_text_block().subject_titles.size(), size_t(12));
    // The vector counts from zero, so index 4 is the fifth subject, the last one visible in a new
    // survey.
    QCOMPARE(e.sheet_text_block().subject_titles[4], std::string("sub 5"));
    QCOMPARE(e.i32_tool_mode, 0);
    // Typing enables Save.
    QTest::keyClick(e.lineEdit_test_title, Qt::Key_A);
    QVERIFY(e.actionSave->isEnabled());
}

void TestSurveyEditorWindow::proposed_reference_data()
{
    QTest::addColumn<std::vector<int>>("codes");
    QTest::addColumn<int>("proposed");
    std::vector<int> to_1399, to_1998;
    // This fills all 289 references the box can hold. A proposal of 1400 would be clamped by the
    // spin box to 1399, so expecting 1111 tells a real return to the first reference from a mere
    // clamp.
    for (int c = 1111; c <= 1399; ++c)
        to_1399.push_back(c);
    for (int c = 1111; c <= 1998; ++c)
        to_1998.push_back(c);
    QTest::newRow("no tests") << std::vector<int>{} << 1111;
    // The codes are out of order on purpose: the search must find the first free number, 1116,
    // whatever the order of the list.
    QTest::newRow("1111 to 1115 in use") << std::vector<int>{1113, 1111, 1115, 1112, 1114} << 1116;
    QTest::newRow("every code of the box in use") << to_1399 << 1111;
    QTest::newRow("every code to 1998 in use") << to_1998 << 1111;
}

void TestSurveyEditorWindow::proposed_reference()
{
    QFETCH(std::vector<int>, codes);
    QFETCH(int, proposed);
    QCOMPARE(new_editor(codes)->spinBox_code->value(), proposed);
}

void TestSurveyEditorWindow::stored_records_data()
{
    QTest::addColumn<int>("fixed");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("big_letters");
    QTest::newRow("20 + Q + S") << 20 << "Nom" << true;
    QTest::newRow("19 + Q + S") << 19 << "Nom" << false;
    // The 16-field row has no captions, so the expected "NamE" cannot come from the row, while the
    // longer forms give their own "Nom". Big letters are on in the 20-field form alone, the one
    // that stores them.
    QTest::newRow("16 + Q + S") << 16 << "NamE" << false;
}

void TestSurveyEditorWindow::stored_records()
{
    QFETCH(int, fixed);
    QFETCH(QString, caption);
    QFETCH(bool, big_letters);
    temp_enc_zel &e = *existing_editor(stored_survey(fixed, 3, 2), {QStringLiteral("Maths")});
    QCOMPARE(e.spinBox_code->value(), 1250);
    QVERIFY(!e.spinBox_code->isEnabled());
    QVERIFY(e.test_in_server());
    // The 6 was passed to survey_from_row beside the row. The form itself starts at 8, so this
    // shows that the stored number reached the box.
    QCOMPARE(e.spinBox_num_id_cols->value(), 6);
    QCOMPARE(e.lineEdit_name->text(), QString::fromUtf8("Opinión"));
    QCOMPARE(e.spinBox1->value(), 3);
    QCOMPARE(e.spinBox2->value(), 2);
    QCOMPARE(e.spinBox_num_casillas->value(), 3);
    QCOMPARE(e.spinBox_num_casillas->maximum(), 11);
    QVERIFY(e.checkBox->isChecked());
    QVERIFY(!e.checkBox_2->isChecked());
    QVERIFY(e.checkBox_group->isChecked());
    QCOMPARE(e.lineEdit_field_name->text(), caption);
    QCOMPARE(e.checkBox_big_letters->isChecked(), big_letters);
    // The row held the UTF-8 bytes of this title as separate Latin-1 characters, two of them for
    // the accented letter, and they must be put together again. The name above was stored as
    // proper text and must pass through unchanged.
    QCOMPARE(e.lineEdit_test_title->text(), QString::fromUtf8("Encuesta física"));
    QCOMPARE(e.lineEdit_DNI->text(), QStringLiteral("DNI"));
    QCOMPARE(e.textEdit_instructions->toPlainText(), QStringLiteral("Rate each one"));
    QVERIFY(!e.textEdit_instructions->isHidden());
    // The third question and the second subject are the last of their groups. If the reader took
    // the wrong length for the fixed part, the texts would shift: one field too late and question
    // 3 would show "Subj 1".
    QCOMPARE(e.textEdit_Q_3->toPlainText(), QString::fromUtf8("¿Pregunta 3?"));
    QVERIFY(e.textEdit_Q_4->isHidden());
    QCOMPARE(e.textEdit_Q1_2->toPlainText(), QStringLiteral("Subj 2"));
    QVERIFY(e.textEdit_Q1_3->isHidden());
    // The row's logo field is a single blank, which stands for no logo. The list stays in place
    // but is disabled.
    QVERIFY(!e.checkBox_logo->isChecked());
    QVERIFY(!e.listWidget_logo->isEnabled());
    QCOMPARE(e.listWidget_logo->toolTip(), QStringLiteral("Click right to add/remove logo"));
    QCOMPARE(e.comboBox_label1->currentText(), QStringLiteral("Maths"));
    QVERIFY(e.comboBox_label2->isHidden());
    QVERIFY(!e.actionSave->isEnabled());
    // The sheet carries the questions as UTF-8.
    QCOMPARE(e.sheet_text_block().question_texts[0], std::string("\xc2\xbfPregunta 1?"));
}

void TestSurveyEditorWindow::eleven_questions_open_whole()
{
    temp_enc_zel &e = *existing_editor(stored_survey(20, 11, 2));
    // The form allows 10 questions, so the limit has to be raised before the value is set;
    // otherwise the spin box would clamp 11 to 10 and the last question would be lost.
    QCOMPARE(e.spinBox1->maximum(), 11);
    QCOMPARE(e.spinBox1->value(), 11);
    QVERIFY(!e.textEdit_Q_11->isHidden());
    QCOMPARE(e.textEdit_Q_11->toPlainText(), QString::fromUtf8("¿Pregunta 11?"));
    // Eight questions or more leave room for four subjects.
    QCOMPARE(e.spinBox2->maximum(), 4);
    QCOMPARE(e.spinBox2->value(), 2);
}

void TestSurveyEditorWindow::duplicate_gets_a_free_reference()
{
    temp_enc_zel &e = *existing_editor(stored_survey(20, 3, 2), {}, true, {1111, 1112, 1114, 1250});
    // References 1111 and 1112 are taken, so the first gap is 1113, although 1114 and 1250 are in
    // use further up.
    QCOMPARE(e.spinBox_code->value(), 1113);
    QVERIFY(!e.spinBox_code->isEnabled());
    QVERIFY(!e.test_in_server());
    QCOMPARE(e.lineEdit_name->text(), QString::fromUtf8("Opinión"));
}

void TestSurveyEditorWindow::grid_limits_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("most");
    // The limits run one way: the number of questions caps the subjects, and the number of
    // subjects caps the answer boxes. Rows of the first kind give the largest number of subjects,
    // rows of the second kind the largest number of boxes.
    QTest::newRow("6 questions") << "questions" << 6 << 12;
    QTest::newRow("7 questions") << "questions" << 7 << 8;
    QTest::newRow("8 questions") << "questions" << 8 << 4;
    QTest::newRow("10 questions") << "questions" << 10 << 4;
    QTest::newRow("1 subject") << "subjects" << 1 << 12;
    QTest::newRow("2 subjects") << "subjects" << 2 << 11;
    QTest::newRow("3 subjects") << "subjects" << 3 << 7;
    QTest::newRow("4 subjects") << "subjects" << 4 << 5;
}

void TestSurveyEditorWindow::grid_limits()
{
    QFETCH(QString, count);
    QFETCH(int, value);
    QFETCH(int, most);
    temp_enc_zel &e = *new_editor();
    // Each row starts from one question, so a row about questions always changes the value and
    // triggers the limits, and the rows about subjects are measured at the same number of
    // questions.
    e.spinBox1->setValue(1);
    if (count == QLatin1String("questions")) {
        e.spinBox1->setValue(value);
        QCOMPARE(e.spinBox2->maximum(), most);
        QCOMPARE(e.textEdit_Q_1->isHidden() || e.textEdit_Q_2->isHidden(), false);
        QCOMPARE(e.textEdit_Q_10->isHidden(), value < 10);
        QCOMPARE(e.label_Q2->isHidden(), false);
    } else {
        e.spinBox2->setValue(value);
        QCOMPARE(e.spinBox_num_casillas->maximum(), most);
        QCOMPARE(e.textEdit_Q1_4->isHidden(), value < 4);
        QCOMPARE(e.label_S_4->isHidden(), value < 4);
    }
    // The eleventh box exists in the form but stays hidden here, since a new survey cannot reach
    // eleven questions.
    QVERIFY(e.textEdit_Q_11->isHidden());
    e.spinBox1->setValue(11);  // the box stops at 10
    QCOMPARE(e.spinBox1->value(), 10);
}

void TestSurveyEditorWindow::grid_cascade()
{
    temp_enc_zel &e = *new_editor();
    e.spinBox1->setValue(1);
    e.spinBox2->setValue(1);
    // Twelve boxes fit only because the subjects were brought down to one first. From there each
    // step tightens the limit: two subjects cut the boxes to 11, twelve subjects cut them to 5.
    e.spinBox_num_casillas->setValue(12);
    e.spinBox2->setValue(2);
    QCOMPARE(e.spinBox_num_casillas->value(), 11);
    e.spinBox2->setValue(12);
    QCOMPARE(e.spinBox_num_casillas->value(), 5);
    QVERIFY(!e.textEdit_Q1_12->isHidden());
    // Seven questions leave room for eight subjects, eight for four.
    const int before = e.redraws();
    e.spinBox1->setValue(7);
    QCOMPARE(e.spinBox2->value(), 8);
    QVERIFY(e.textEdit_Q1_9->isHidden());
    // Only a rise is checked and not an exact number, because one change of the questions also
    // changes the subjects and each of these may draw the sheet.
    QVERIFY(e.redraws() > before);
    e.spinBox1->setValue(8);
    QCOMPARE(e.spinBox2->value(), 4);
    QVERIFY(e.textEdit_Q1_5->isHidden());
    QVERIFY(e.spinBox_num_casillas->value() <= 5);
    // Back to six: twelve are allowed again, four stay.
    e.spinBox1->setValue(6);
    QCOMPARE(e.spinBox2->maximum(), 12);
    QCOMPARE(e.spinBox2->value(), 4);
}

void TestSurveyEditorWindow::subject_title_limit()
{
    temp_enc_zel &e = *new_editor();
    e.show();
    // Whether a subject box is visible decides how the limit treats it, so the window must really
    // be on screen before the checks start.
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    // A title longer than ten set while the box is off screen stays whole, also once it is shown and others edited.
    e.textEdit_Q1_2->setPlainText(QStringLiteral("Mathematics"));
    e.tabWidget->setCurrentIndex(1);
    QVERIFY(e.textEdit_Q1_1->isVisible());

    // A paste of sixteen letters is refused whole, with the limit; nothing is cut.
    e.textEdit_Q1_1->clear();
    // Read after clear(), so that the redraw caused by emptying the box is not counted. The
    // refused paste may then add exactly one.
    const int before = e.redraws();
    QApplication::clipboard()->setText(QStringLiteral("ABCDEFGHIJKLMNOP"));
    e.textEdit_Q1_1->setFocus();
    e.textEdit_Q1_1->paste();
    QCOMPARE(e.textEdit_Q1_1->toPlainText(), QString());
    QCOMPARE(answers->count(QStringLiteral("at most 10 characters")), 1);
    QCOMPARE(e.redraws(), before + 1);
    QCOMPARE(e.textEdit_Q1_2->toPlainText(), QStringLiteral("Mathematics"));
    // An eleventh character typed anywhere is refused; the title stays as it was, the caret where it was.
    e.textEdit_Q1_3->setPlainText(QStringLiteral("0123456789"));
    QTextCursor at_start = e.textEdit_Q1_3->textCursor();
    // Typing at the start tells a refusal from a cut. Cutting to ten characters would leave
    // "X012345678", while typing at the end and cutting would look the same as refusing.
    at_start.setPosition(0);
    e.textEdit_Q1_3->setTextCursor(at_start);
    QTest::keyClicks(e.textEdit_Q1_3, QStringLiteral("X"));
    QCOMPARE(e.textEdit_Q1_3->toPlainText(), QStringLiteral("0123456789"));
    QCOMPARE(e.textEdit_Q1_3->textCursor().position(), 0);
    QCOMPARE(answers->count(QStringLiteral("at most 10 characters")), 2);
    // The long stored title may be shortened, not lengthened.
    QTextCursor end = e.textEdit_Q1_2->textCursor();
    // "Mathematics" has 11 characters, already one over the limit. Adding an "s" makes 12 and is
    // refused; Backspace brings it to 10 and is accepted, so a long stored title can still be
    // corrected.
    end.movePosition(QTextCursor::End);
    e.textEdit_Q1_2->setTextCursor(end);
    QTest::keyClicks(e.textEdit_Q1_2, QStringLiteral("s"));
    QCOMPARE(e.textEdit_Q1_2->toPlainText(), QStringLiteral("Mathematics"));
    QTest::keyClick(e.textEdit_Q1_2, Qt::Key_Backspace);
    QCOMPARE(e.textEdit_Q1_2->toPlainText(), QStringLiteral("Mathematic"));
    // A hidden subject box keeps its long text.
    e.textEdit_Q1_9->setPlainText(QStringLiteral("Hidden and long"));
    // The box being typed in is already full, so this keystroke is refused and the limit check
    // runs. The hidden box, with 15 characters, must come through that check untouched.
    QTest::keyClicks(e.textEdit_Q1_3, QStringLiteral("Y"));
    QCOMPARE(e.textEdit_Q1_9->toPlainText(), QStringLiteral("Hidden and long"));
    // Questions have no limit.
    e.textEdit_Q_1->setPlainText(QStringLiteral("A question much longer than ten characters"));
    QCOMPARE(e.textEdit_Q_1->toPlainText().size(), 42);
}

void TestSurveyEditorWindow::typed_fields_keep_to_their_limits()
{
    temp_enc_zel &e = *new_editor();
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    e.activateWindow();
    // Keyboard focus belongs to the active window, so without this wait the checks with Tab and
    // hasFocus would depend on the window manager's timing.
    QVERIFY(QTest::qWaitForWindowActive(&e));

    // Tab leaves a question or subject box; a pasted tab arrives as a space.
    e.tabWidget->setCurrentIndex(1);
    e.textEdit_Q1_1->setPlainText(QStringLiteral("Art"));
    e.textEdit_Q1_1->setFocus();
    QTest::keyClick(e.textEdit_Q1_1, Qt::Key_Tab);
    QCOMPARE(e.textEdit_Q1_1->toPlainText(), QStringLiteral("Art"));
    QVERIFY(!e.textEdit_Q1_1->hasFocus());
    e.textEdit_Q_2->setFocus();
    QTest::keyClick(e.textEdit_Q_2, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(!e.textEdit_Q_2->toPlainText().contains(QLatin1Char('\t')));
    e.textEdit_Q_1->clear();
    QApplication::clipboard()->setText(QStringLiteral("How\twell?"));
    e.textEdit_Q_1->paste();
    QCOMPARE(e.textEdit_Q_1->toPlainText(), QStringLiteral("How well?"));
    // The same in a line edit, and its limit refuses a longer paste whole.
    QApplication::clipboard()->setText(QStringLiteral("Sur\tname"));
    e.lineEdit_field_surname->clear();
    e.lineEdit_field_surname->paste();
    QCOMPARE(e.lineEdit_field_surname->text(), QStringLiteral("Sur name"));
    QCOMPARE(field_length_limit(e.lineEdit_CODE), 10);
    e.lineEdit_CODE->setText(QStringLiteral("Code"));
    QApplication::clipboard()->setText(QStringLiteral("Version code"));
    // With the old text selected, the paste would replace it and give the 12 characters of
    // "Version code". A plain maximum length would cut that to "Version co"; here the old "Code"
    // must come back instead.
    e.lineEdit_CODE->selectAll();
    e.lineEdit_CODE->paste();
    QCOMPARE(e.lineEdit_CODE->text(), QStringLiteral("Code"));
    QCOMPARE(answers->count(QStringLiteral("at most 10 characters")), 1);

    // A reference outside 1111..1399 is refused with its range as it is typed, never cut to its first digits.
    e.tabWidget->setCurrentIndex(0);
    const int code = e.spinBox_code->value();
    e.spinBox_code->setFocus();
    e.spinBox_code->selectAll();
    // Every number from 1111 to 1399 starts with 1, so a 3 can lead nowhere and is refused at the
    // first key. The message may arrive through the event loop, hence the check that keeps trying.
    QTest::keyClick(e.spinBox_code, Qt::Key_3);
    QTRY_COMPARE(answers->count(QStringLiteral("\"3\" is outside the range of this field, from 1111 to 1399.")), 1);
    QCOMPARE(e.spinBox_code->text(), QString::number(code));
    QCOMPARE(e.spinBox_code->value(), code);
    // A number left unfinished is refused at Save, with its message, before anything is drawn or sent.
    e.spinBox_code->selectAll();
    // Unlike the 3 above, "13" can still grow into 1300 to 1399, so it is accepted while typing
    // and is judged only when Save is triggered.
    QTest::keyClicks(e.spinBox_code, QStringLiteral("13"));
    e.actionSave->trigger();
    QTRY_COMPARE(answers->count(QStringLiteral("\"13\" is outside the range of this field")), 1);
    // No word about the connection shows that the save stopped at the unfinished number, before it
    // got as far as the server.
    QCOMPARE(answers->count(QStringLiteral("no connection")), 0);
    QCOMPARE(e.spinBox_code->value(), code);
    QCOMPARE(e.spinBox_code->text(), QString::number(code));
    // A value within the range goes in as typed.
    e.spinBox_code->selectAll();
    QTest::keyClicks(e.spinBox_code, QStringLiteral("1305"));
    QCOMPARE(e.spinBox_code->value(), 1305);
}

void TestSurveyEditorWindow::label_boxes()
{
    temp_enc_zel &e = *new_editor();
    // Calling the slot by name reaches it through Qt's meta-object whatever its access in the
    // class. The name is a string, so renaming the slot breaks this at run time and not at compile
    // time.
    QMetaObject::invokeMethod(&e, "add_label");
    QVERIFY(!e.comboBox_label2->isHidden());
    QVERIFY(e.button_del_label->isEnabled());
    QVERIFY(!e.actionSave->isEnabled());  // labels added or removed mark the survey changed, silently
    QVERIFY(e.modifications_done());
    QMetaObject::invokeMethod(&e, "add_label");
    QVERIFY(!e.comboBox_label3->isHidden());
    QVERIFY(!e.button_add_label->isEnabled());
    // A label is chosen in the third box first, so that the index of 0 after the removal proves
    // that the choice was cleared and not just hidden.
    e.comboBox_label3->setCurrentIndex(2);
    QMetaObject::invokeMethod(&e, "del_label");
    QVERIFY(e.comboBox_label3->isHidden());
    QCOMPARE(e.comboBox_label3->currentIndex(), 0);
    QVERIFY(e.button_add_label->isEnabled());
    QMetaObject::invokeMethod(&e, "del_label");
    QVERIFY(e.comboBox_label2->isHidden());
    QVERIFY(!e.button_del_label->isEnabled());

    // Two of the user's labels: two boxes; a name no label has, or a blank, does not count.
    temp_enc_zel &two = *existing_editor(stored_survey(20, 2, 2), {"Maths", "Exam", "3"});
    QVERIFY(!two.comboBox_label2->isHidden());
    QVERIFY(two.comboBox_label3->isHidden());
    QCOMPARE(two.comboBox_label2->currentText(), QStringLiteral("Exam"));
    // The third name was given but matches no label, which leaves its hidden box with no entry at
    // all, at -1. A blank name, as in the next editor, lands on the blank entry at 0.
    QCOMPARE(two.comboBox_label3->currentIndex(), -1);
    QVERIFY(two.button_del_label->isEnabled());
    temp_enc_zel &one = *existing_editor(stored_survey(20, 2, 2), {"Exam", " "});
    QVERIFY(one.comboBox_label2->isHidden());
    QCOMPARE(one.comboBox_label1->currentText(), QStringLiteral("Exam"));
    QCOMPARE(one.comboBox_label2->currentIndex(), 0);
    QCOMPARE(one.comboBox_label3->currentIndex(), 0);  // missing from the short list: blank
}

// Three labels of 60 characters leave the ID fields in view at 1024 x 768:
// each box shows what fits of its name, whole in its tooltip.
void TestSurveyEditorWindow::long_label_names_leave_the_fields_in_view()
{
    const QStringList names{QStringLiteral("Trigonometria esfèrica i geometria analítica de l'espai, 2n."),
                            QStringLiteral("Termodinàmica dels gasos ideals i reals: problemes resolts A"),
                            QStringLiteral("Equacions diferencials ordinàries de primer ordre: exercicis")};
    std::vector<struct_labels> labels(3);
    for (int k = 0; k < 3; ++k) {
        labels[k].label_name = names[k];
        labels[k].color = QColor::fromHsv(120 * k, 200, 200);
        labels[k].QS_ref_number = QString::number(21 + k);
    }
    // The editor selects a label by its name, so the session must hold these labels before the
    // editor opens with the same names.
    main_window->session()->vec_labels = labels;
    temp_enc_zel &e = *existing_editor(stored_survey(20, 2, 2), names);
    e.resize(1024, 768);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    QWidget *view = e.scrollArea_2->viewport();
    // The layout may still be settling after the window appears, so the positions are measured
    // only once the viewport has a width.
    QTRY_VERIFY(view->width() > 0);
    for (QWidget *field : {static_cast<QWidget *>(e.lineEdit_DNI), static_cast<QWidget *>(e.lineEdit_CODE),
                           static_cast<QWidget *>(e.lineEdit_GROUP)}) {
        // Mapping to the viewport gives the place the user sees. A field pushed out to the right
        // by wide label boxes would end beyond the viewport's width and fail here.
        const QRect at(field->mapTo(view, QPoint(0, 0)), field->size());
        QVERIFY2(at.left() >= 0 && at.right() <= view->width() && field->width() >= 40,
                 qPrintable(QStringLiteral("%1 at %2..%3 of %4 px").arg(field->objectName()).arg(at.left()).arg(at.right()).arg(view->width())));
    }
    int k = 0;
    for (QComboBox *plain : {e.comboBox_label1, e.comboBox_label2, e.comboBox_label3}) {
        // The form declares plain combo boxes, so the cast also proves that the elided kind was
        // really placed in it.
        auto *box = qobject_cast<elided_combo_box *>(plain);
        QVERIFY(box);
        QCOMPARE(box->currentText(), names[k++]);
        const QString shown = box->shown_text();
        // The character 0x2026 is the ellipsis. Only the drawn text is shortened; currentText must
        // keep the whole name, since labels are matched by it.
        QVERIFY2(shown.endsWith(QChar(0x2026)) && names.contains(box->currentText()), qPrintable(shown));
        QCOMPARE(box->itemData(box->currentIndex(), Qt::ToolTipRole).toString(), box->currentText());
    }
}

void TestSurveyEditorWindow::logo_choice()
{
    encuesta_parameters with_logo = stored_survey(20, 2, 2);
    with_logo.QS_logo_file = folders->logo_name;
    temp_enc_zel &e = *existing_editor(with_logo);
    QVERIFY(e.checkBox_logo->isChecked());
    QVERIFY(e.listWidget_logo->isEnabled());
    QCOMPARE(e.listWidget_logo->currentItem()->text(), folders->logo_name);
    QCOMPARE(e.lineEdit_test_logo->text(), folders->logo_name);
    const QImage logo_sheet = e.sheet_image();
    e.checkBox_logo->setChecked(false);
    QCOMPARE(e.lineEdit_test_logo->text(), QStringLiteral(" "));
    QVERIFY(!e.listWidget_logo->isEnabled());
    QVERIFY(!e.listWidget_logo->isHidden());
    QVERIFY(!e.button_add_logo->isEnabled());
    QVERIFY(e.sheet_image() != logo_sheet);
    e.checkBox_logo->setChecked(true);
    QVERIFY(e.listWidget_logo->isEnabled());
    QCOMPARE(e.lineEdit_test_logo->text(), QStringLiteral(" "));  // no logo until one is chosen again
    // Row 0 may still be selected from the opening, and Qt reports a selection only when it
    // changes. Clearing it first makes the next line a new choice.
    e.listWidget_logo->clearSelection();
    e.listWidget_logo->setCurrentRow(0);
    QCOMPARE(e.lineEdit_test_logo->text(), folders->logo_name);
    // An equal picture shows that drawing the same survey twice gives the same pixels, which the
    // other picture comparisons in these tests rest on as well.
    QCOMPARE(e.sheet_image(), logo_sheet);

    // A name of four characters draws no logo.
    encuesta_parameters short_name = stored_survey(20, 2, 2);
    short_name.QS_logo_file = QStringLiteral("a.pn");
    QVERIFY(!existing_editor(short_name)->checkBox_logo->isChecked());
}

void TestSurveyEditorWindow::layouts_the_limits_allow_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("subjects");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<bool>("big_letters");
    // These rows sit at the corners of the limits: 6 questions allow 12 subjects, 10 allow 4, and
    // both subject counts leave 5 boxes, while a single subject allows 12. If these can be drawn,
    // the fullest pages fit.
    QTest::newRow("6 x 12 x 5") << 6 << 12 << 5 << false;
    QTest::newRow("10 x 4 x 5") << 10 << 4 << 5 << false;
    QTest::newRow("1 x 1 x 12") << 1 << 1 << 12 << false;
    QTest::newRow("6 x 12 x 5, big letters") << 6 << 12 << 5 << true;
}

void TestSurveyEditorWindow::layouts_the_limits_allow()
{
    QFETCH(int, questions);
    QFETCH(int, subjects);
    QFETCH(int, boxes);
    QFETCH(bool, big_letters);
    temp_enc_zel &e = *new_editor();
    // The order matters, because each value limits the next. Setting 12 boxes while the new survey
    // still has five subjects would be clamped to 5.
    e.spinBox1->setValue(questions);
    e.spinBox2->setValue(subjects);
    e.spinBox_num_casillas->setValue(boxes);
    QCOMPARE(e.spinBox2->value(), subjects);
    QCOMPARE(e.spinBox_num_casillas->value(), boxes);
    e.checkBox_big_letters->setChecked(big_letters);
    QImage image;
    // A return of 1 means the sheet was drawn. This call fills the image, which must equal the
    // live picture; the second call writes the PDF to the path it is given.
    QCOMPARE(e.generate_test(false, false, true, QString(), image), 1);
    QCOMPARE(e.sheet_image(), image);
    const QString pdf = __QS_path_user + QStringLiteral("layout.pdf");
    QImage unused;
    QCOMPARE(e.generate_test(true, false, false, pdf, unused), 1);
    QVERIFY(QFileInfo(pdf).size() > 0);
    QVERIFY(answers->boxes.empty());
}

void TestSurveyEditorWindow::reference_in_use_and_empty_name()
{
    temp_enc_zel &e = *new_editor({1112});
    const QImage shown = e.sheet_image();
    e.spinBox_code->setValue(1112);
    QCOMPARE(answers->count(QStringLiteral("already in use")), 1);
    // A clash leaves the last good picture in place, so the sheet on view never carries a
    // reference that another test holds.
    QCOMPARE(e.sheet_image(), shown);
    e.spinBox_code->setValue(1113);
    // The count stays at 1: moving on to a free reference must not bring the message up again.
    QCOMPARE(answers->count(QStringLiteral("already in use")), 1);

    // An empty name: the live picture stays and says nothing; Save and the PDF preview say it.
    const QImage named = e.sheet_image();
    e.lineEdit_name->clear();
    e.lineEdit_test_title->setText(QStringLiteral("Other title"));
    QCOMPARE(e.sheet_image(), named);
    QCOMPARE(answers->count(QStringLiteral("fill all the fields")), 0);
    e.actionSave->trigger();
    QCOMPARE(answers->count(QStringLiteral("fill all the fields")), 1);
    e.show_mask();
    QCOMPARE(answers->count(QStringLiteral("fill all the fields")), 2);
    // The preview was refused before it asked for the viewer, so no window request may have been
    // recorded.
    QVERIFY(factory.requests.empty());
    QVERIFY(e.modifications_done());

    // A single blank is a name; without a connection the save is refused and nothing changes.
    e.lineEdit_name->setText(QStringLiteral(" "));
    e.actionSave->trigger();
    QCOMPARE(answers->count(QStringLiteral("no connection")), 1);
    QVERIFY(e.modifications_done());
    QVERIFY(!e.test_in_server());
    QVERIFY(e.spinBox_code->isEnabled());

    // A stored survey's own reference is no clash.
    temp_enc_zel &stored = *existing_editor(stored_survey(20, 2, 2));
    stored.lineEdit_test_title->setText(QStringLiteral("Changed"));
    QCOMPARE(answers->count(QStringLiteral("already in use")), 1);
}

void TestSurveyEditorWindow::closing_questions()
{
    temp_enc_zel &e = *new_editor();
    e.show();
    QVERIFY(e.close());  // right after opening: nothing asked
    QVERIFY(answers->boxes.empty());

    temp_enc_zel &edited = *new_editor();
    edited.show();
    edited.lineEdit_name->setText(QStringLiteral("Unsaved"));
    answers->button = QMessageBox::Cancel;
    QVERIFY(!edited.close());
    QVERIFY(edited.isVisible());
    QCOMPARE(edited.lineEdit_name->text(), QStringLiteral("Unsaved"));
    QCOMPARE(answers->count(QStringLiteral("changes that have not been saved")), 1);
    // Save refused (no connection): the window and its edits stay.
    answers->button = QMessageBox::Save;
    // Choosing Save must not close the window by itself: the save fails without a connection, and
    // closing anyway would lose the edits.
    QVERIFY(!edited.close());
    QVERIFY(edited.modifications_done());
    answers->button = QMessageBox::Discard;
    QVERIFY(edited.close());
    // A workspace folder is looked for under reference and name joined by an underscore. Neither
    // the refused save nor the discarded close may leave one behind.
    QVERIFY(!QDir(__QS_path_workspace).exists(QStringLiteral("1111_Unsaved")));

    // The close after a lost connection asks nothing and keeps the edits open.
    temp_enc_zel &forced = *new_editor();
    forced.show();
    forced.lineEdit_name->setText(QStringLiteral("Forced"));
    // The boxes shown so far are counted first, because the earlier closes in this test have
    // already asked their questions.
    const size_t asked = answers->boxes.size();
    __b_forced_closed = true;
    QVERIFY(!forced.close());
    __b_forced_closed = false;
    QCOMPARE(answers->boxes.size(), asked);
    QCOMPARE(forced.lineEdit_name->text(), QStringLiteral("Forced"));
    QVERIFY(forced.findChild<QWidget *>(QStringLiteral("lost_connection_notice")));
    // With the flag down again the ordinary question returns, and Discard lets the window close.
    answers->button = QMessageBox::Discard;
    QVERIFY(forced.close());
}

void TestSurveyEditorWindow::later_windows_requested()
{
    temp_enc_zel &e = *new_editor();
    QMetaObject::invokeMethod(&e, "open_set_labels");
    QCOMPARE(factory.requests.size(), size_t(1));
    // The kinds are compared as integers, which QCOMPARE can print when they differ.
    QCOMPARE(int(factory.requests[0].kind), int(window_kind::labels));
    QCOMPARE(factory.requests[0].caller, &e);
    // The statement bank's hand-over does nothing in a survey.
    auto *statements = dynamic_cast<statements_caller *>(static_cast<QWidget *>(&e));
    QVERIFY(statements);
    // The caller is reached through its interface, as a window that knows it only as a QWidget
    // would do it. The hand-over must leave the bank empty and the survey unmarked.
    statements->import_statements(sample_bank({4, 5}), sample_bank({4, 5}));
    QVERIFY(statements->caller_bank().empty());
    QVERIFY(!e.modifications_done());
    auto *caller = dynamic_cast<labels_caller *>(factory.requests[0].caller);
    QVERIFY(caller);
    // The labels window's hand-back: the main window reads it, the boxes are refilled.
    caller->refresh_labels(QStringLiteral("#00ff00+++Biology+++1+++ +++ +++ +++ +++ +++ +++ +++9"));
    QCOMPARE(e.comboBox_label1->count(), 2);
    QCOMPARE(e.comboBox_label1->itemText(1), QStringLiteral("Biology"));
    QCOMPARE(e.comboBox_label1->currentIndex(), 0);
    // The session is shared by the whole run, so the sample labels are put back; screenshots opens
    // its survey with Maths and Exam.
    main_window->session()->vec_labels = sample_labels();

    // The PDF preview asks for the viewer on the sheet it wrote, each time.
    const QString aux = __QS_path_user + QStringLiteral("pdf_aux.pdf");
    // Any file left from an earlier run is removed, so that the size check below proves that this
    // preview wrote it.
    QFile::remove(aux);
    e.show_mask();
    QCOMPARE(int(factory.requests.back().kind), int(window_kind::pdf_viewer));
    QCOMPARE(factory.requests.back().result_file, aux);
    QVERIFY(QFileInfo(aux).size() > 0);
    e.show_mask();
    // One request for the labels window and two for the viewer make three: the second preview asks
    // again and does not reuse the first request.
    QCOMPARE(factory.requests.size(), size_t(3));
    // With the grabber the click on the sheet only drags.
    e.actionGrabber->trigger();
    QCOMPARE(e.i32_tool_mode, 6);
    // Fitting the sheet to the window is a single action and not a tool, so the grabber must
    // remain chosen.
    e.actionFit_to_window->trigger();
    QCOMPARE(e.i32_tool_mode, 6);
}

// Both tabs, the sheet and the PDF preview's file, to look at (see EditorShots).
void TestSurveyEditorWindow::screenshots()
{
    EditorShots shots;
    // Pictures are made on request only. QSKIP returns from the test at once, so a normal run
    // opens no window here.
    if (!shots.wanted())
        QSKIP("ZORVIK_EDITOR_SHOTS is not set");
    encuesta_parameters survey = stored_survey(20, 4, 5);
    survey.QS_logo_file = folders->logo_name;
    temp_enc_zel &e = *existing_editor(survey, {"Maths", "Exam"});
    e.resize(1280, 860);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    window_shots::save(&e, shots.path(QStringLiteral("survey_basic")));
    e.tabWidget->setCurrentIndex(1);
    // The switched tab is painted through the event loop, so pending events are handled before the
    // picture is taken.
    QCoreApplication::processEvents();
    window_shots::save(&e, shots.path(QStringLiteral("survey_questions")));
    e.sheet_image().save(shots.path(QStringLiteral("survey_sheet")));
    e.show_mask();
    const QString pdf = shots.folder + QStringLiteral("/survey_pdf_aux.pdf");
    // QFile::copy does not overwrite an existing file, so an older copy must go first or the new
    // preview would not be saved.
    QFile::remove(pdf);
    QFile::copy(__QS_path_user + QStringLiteral("pdf_aux.pdf"), pdf);
}

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestSurveyEditorWindow)
#include "test_survey_editor_window.moc"
