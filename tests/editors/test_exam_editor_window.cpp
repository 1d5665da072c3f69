// The exam editor's window without a server: its form, the field rules, the
// print options, the statements tab, the sheets it draws and the printed test.
#include "app/core/globals.h"
#include "app/message_box.h"
#include "app/print_dialog.h"
#include "connection/client_connection.h"
#include "editor_fixture.h"
#include "editors/exam_editor.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/window_factory.h"
#include "texttools/texttools_windows.h"
#include "ui_create_edit_test_basic_DLG.h"
#include "tests/support/window_shots.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QGraphicsView>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <QTextFrame>
#include <QToolBar>
#include <QTranslator>
#include <QWheelEvent>
#include <QTextTable>
#include "app/elided_combo_box.h"
#include "app/printed_page_view.h"
#include "sheets/sheet_frame.h"
#include "sheets/student_box.h"
#include "app/pdf_export.h"
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>
#include <memory>
#include <poppler-qt6.h>

namespace {
// Ctrl + wheel over the sheet view; true when the event went no further.
void wheel(myQtApp &editor, int delta, Qt::KeyboardModifiers modifiers)
{
    // The event goes to the viewport, as real wheel events over a scroll area do. Only the angle
    // delta is filled, with the pixel delta left empty, so `delta` counts in the mouse wheel's
    // usual unit, where 120 is one notch.
    QWidget *viewport = editor.sheet_view()->viewport();
    const QPointF at(10, 10);
    QWheelEvent e(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &e);
}

// Gives the text of the pages joined without a separator, or an empty string when the file does
// not load or has no page. A search in the result then simply fails, so a missing PDF shows up as
// a failed check instead of a crash.
QString pdf_text(const QString &path)
{
    std::unique_ptr<Poppler::Document> doc(Poppler::Document::load(path));
    if (!doc || doc->numPages() < 1)
        return {};
    // A null rectangle asks poppler for the text of the whole page.
    QString text;
    for (int k = 0; k < doc->numPages(); ++k)
        text += std::unique_ptr<Poppler::Page>(doc->page(k))->text(QRectF());
    return text;
}
}  // namespace

// Qt Test calls the private slots in turn, and a slot with a `_data` partner once per row of that
// table. Tests build their windows through the helpers below, which put them in `editors` for
// cleanup() to delete. Message boxes are answered and recorded by `answers`, windows the editor
// asks for are recorded by `factory`, so no test waits for a person.
class TestExamEditorWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void form_defaults_and_ranges_data();
    void form_defaults_and_ranges();
    void form_frame();
    void new_test_defaults();
    void field_titles_that_the_sheet_cuts();
    void existing_test_filled_without_limits();
    void answers_by_questions_data();
    void answers_by_questions();
    void correction_file_limits_questions();
    void label_boxes();
    void show_and_hide_rules_data();
    void show_and_hide_rules();
    void ctrl_wheel_zoom_data();
    void ctrl_wheel_zoom();
    void options_start_values();
    void stored_options_clamped_data();
    void stored_options_clamped();
    void incomplete_options_keep_defaults_data();
    void incomplete_options_keep_defaults();
    void printed_test_opens_with_every_stored_option();
    void import_statements();
    void move_and_remove_statements();
    void changed_statement_from_server();
    void frame_on_selected_statement();
    void layouts_the_limits_allow_data();
    void layouts_the_limits_allow();
    void layout_that_does_not_fit();
    void sheet_picture_is_the_printed_page();
    void printed_test_to_pdf();
    void save_without_connection();
    void closing_questions();
    void later_windows_requested();
    void statement_preview_shows_a_whole_line_data();
    void statement_preview_shows_a_whole_line();
    void id_fields_in_view_with_long_labels_data();
    void id_fields_in_view_with_long_labels();
    void screenshots();

private:
    // `codes` are the references already in use and decide which one the new test is offered. With
    // `correction_file` the window opens with the correction-file box on and the tighter limits
    // that go with it.
    myQtApp *new_editor(const std::vector<int> &codes = {}, bool correction_file = false);
    // Opens a stored test: `statement_ids` gives the statements in their table order, and must
    // name statements of the helper's bank, 5, 7, 9 and 12. Default options stand for a test
    // stored without any.
    myQtApp *existing_editor(const exam_parameters &exam, const struct_statement_config &options = {},
                             const QStringList &statement_ids = {}, bool duplicate = false);
    myQtApp *labelled_editor(int labels, bool long_names, QStringList &names);

    std::unique_ptr<EditorFolders> folders;
    // Shared by the tests and handed to each editor as its last argument. The editors are deleted
    // in cleanup(), before this window goes in cleanupTestCase().
    VentanaPrincipal *main_window = nullptr;
    // A client that no test connects. Its signal newMessage can still be emitted by hand, which is
    // how changed_statement_from_server() plays the server's part.
    ClientConnection *offline = nullptr;
    RequestedWindows factory;
    // Made anew for each test and each data row, so the counts of message boxes start at zero and
    // the button chosen in one test does not answer the questions of the next.
    std::unique_ptr<MessageAnswers> answers;
    // The editors the current test opened. A test that calls the constructor itself must add its
    // window here, or cleanup() will not delete it.
    std::vector<myQtApp *> editors;
};

void TestExamEditorWindow::initTestCase()
{
    folders = std::make_unique<EditorFolders>();
    main_window = new VentanaPrincipal();
    offline = new ClientConnection();
    // The program keeps a plain pointer to this member, so cleanupTestCase() takes it back before
    // the test object is destroyed.
    set_window_factory(&factory);
}

void TestExamEditorWindow::cleanupTestCase()
{
    set_window_factory(nullptr);
    delete main_window;
    delete offline;
}

void TestExamEditorWindow::init()
{
    answers = std::make_unique<MessageAnswers>();
    factory.requests.clear();
}

void TestExamEditorWindow::cleanup()
{
    __b_forced_closed = true;  // close without questions
    for (myQtApp *e : editors)
        delete e;
    // The flag must be down again before the next test: closing_questions() counts on the editor
    // asking, and would find nothing to answer with the flag still up.
    __b_forced_closed = false;
    editors.clear();
    // Released after the editors, so the answers are still in place while the windows are being
    // deleted.
    answers.reset();
}

myQtApp *TestExamEditorWindow::new_editor(const std::vector<int> &codes, bool correction_file)
{
    auto *e = new myQtApp(__QS_path_user, QStringLiteral("teacher"), offline, codes, correction_file, sample_labels(),
                          sample_bank({5, 7, 9, 12}), struct_label_attributes(), main_window);
    editors.push_back(e);
    return e;
}

// The statement list carries the same code as the exam record, and the codes in use include 1201,
// the sample exam's own, as they would for a test that is already stored.
myQtApp *TestExamEditorWindow::existing_editor(const exam_parameters &exam, const struct_statement_config &options,
                                               const QStringList &statement_ids, bool duplicate)
{
    struct_test_statements ts;
    ts.i32_test_code = exam.QS_code_in.toInt();
    ts.QS_list_test_staments = statement_ids;
    auto *e = new myQtApp(__QS_path_user, QStringLiteral("teacher"), offline, exam, {1201, 1111, 1112},
                          sample_labels(), sample_bank({5, 7, 9, 12}), struct_label_attributes(), {QStringLiteral("Maths")},
                          options, ts, duplicate, main_window);
    editors.push_back(e);
    return e;
}

// An existing test of three statements, `labels` of its three labels chosen
// for the test and for each statement; the three names, short or 60
// characters long, in `names`.
myQtApp *TestExamEditorWindow::labelled_editor(int labels, bool long_names, QStringList &names)
{
    names = long_names ? QStringList{QStringLiteral("Trigonometria esfèrica i geometria analítica de l'espai, 2n."),
                                     QStringLiteral("Termodinàmica dels gasos ideals i reals: problemes resolts A"),
                                     QStringLiteral("Equacions diferencials ordinàries de primer ordre: exercicis")}
                       : QStringList{QStringLiteral("Àlgebra"), QStringLiteral("Física"), QStringLiteral("Lab")};
    std::vector<struct_labels> all(3);
    // A blank stands for a label that is not chosen, so the list keeps three places. With one
    // label the statements get "21, , ", with three "21,22,23".
    QStringList refs{" ", " ", " "};
    for (int k = 0; k < 3; ++k) {
        all[k].label_name = names[k];
        // Hues 0, 120 and 240 give the labels a red, a green and a blue that are easy to tell
        // apart in the pictures.
        all[k].color = QColor::fromHsv(120 * k, 200, 200);
        all[k].QS_ref_number = QString::number(21 + k);
        if (k < labels)
            refs[k] = all[k].QS_ref_number;
    }
    std::vector<struct_statement> bank = sample_bank({5, 7, 9});
    for (struct_statement &st : bank)
        st.QS_labels_id = refs.join(QLatin1Char(','));
    const exam_parameters exam = sample_exam();
    struct_test_statements ts;
    ts.i32_test_code = exam.QS_code_in.toInt();
    ts.QS_list_test_staments = QStringList{"5", "7", "9"};
    // The test itself takes its labels by name, the first `labels` of the three, while the
    // statements above take them by reference number. With zero labels the list of names is empty.
    auto *e = new myQtApp(__QS_path_user, QStringLiteral("teacher"), offline, exam, {1201, 1111, 1112}, all, bank,
                          struct_label_attributes(), names.mid(0, labels), {}, ts, false, main_window);
    editors.push_back(e);
    return e;
}

// The form as the designer file builds it.
void TestExamEditorWindow::form_defaults_and_ranges_data()
{
    // The name is the widget's object name, by which the test looks it up in the form.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::newRow("reference") << "spinBox_code" << 1111 << 1111 << 1399;
    QTest::newRow("questions") << "spinBox1" << 1 << 1 << 128;
    QTest::newRow("answers") << "spinBox2" << 2 << 2 << 12;
    QTest::newRow("ID digits") << "spinBox_num_id_cols" << 8 << 1 << 8;
    QTest::newRow("logo size") << "spinBox_size" << 0 << -50 << 50;
    QTest::newRow("logo alignment") << "spinBox_logo_alignment" << 0 << 0 << 2;
    QTest::newRow("lines between statements") << "spinBox_statements_lines_between" << 2 << 0 << 10;
    QTest::newRow("lines after statement") << "spinBox_answers_lines_after_statement" << 1 << 0 << 10;
    QTest::newRow("lines between answers") << "spinBox_answers_lines_between" << 0 << 0 << 10;
}

void TestExamEditorWindow::form_defaults_and_ranges()
{
    QFETCH(QString, name);
    QFETCH(int, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    // The form is set up on a plain window, without the editor's own code, so the values are those
    // of the form alone. The questions box holds 1 here, while new_test_defaults() finds 20 once
    // the editor has filled it.
    QMainWindow window;
    Ui::create_edit_test_basic_DLG form;
    form.setupUi(&window);
    auto *spin = window.findChild<QSpinBox *>(name);
    // A name that no spin box of the form carries gives null, and the row must stop here before
    // the pointer is used.
    QVERIFY(spin);
    QCOMPARE(spin->value(), value);
    QCOMPARE(spin->minimum(), minimum);
    QCOMPARE(spin->maximum(), maximum);
}

// Checks the bare form again, outside the editor: window, menus, docks, field lengths, which boxes
// start on and the shape of the statements table. A change to the form that the editor relies on
// shows up here first.
void TestExamEditorWindow::form_frame()
{
    QMainWindow window;
    Ui::create_edit_test_basic_DLG form;
    form.setupUi(&window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Create/edit test"));
    QCOMPARE(window.size(), QSize(1015, 823));
    QStringList menus;
    for (QAction *a : form.menubar->actions())
        menus << a->text();
    QCOMPARE(menus, (QStringList{"File", "View", "Edit", "About"}));
    QCOMPARE(window.toolBarArea(form.toolBar), Qt::RightToolBarArea);
    QVERIFY(form.toolBar->actions().isEmpty());
    QVERIFY(form.actionPointer->isChecked());
    QVERIFY(form.actionGrabber->isCheckable() && !form.actionGrabber->isChecked());
    QVERIFY(!form.actionShow_all_labels->isChecked());
    QCOMPARE(form.actionZoom_In->shortcut(), QKeySequence(QStringLiteral("Ctrl++")));
    // The comparison is for equality, so it also says that the docks cannot be closed: without the
    // closable flag the teacher can move or float them, but not lose them.
    for (QDockWidget *d : {form.dockWidget, form.dockWidget_statement_options})
        QCOMPARE(d->features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    QCOMPARE(window.dockWidgetArea(form.dockWidget), Qt::LeftDockWidgetArea);
    QCOMPARE(window.dockWidgetArea(form.dockWidget_statement_options), Qt::RightDockWidgetArea);
    QCOMPARE(form.tabWidget->currentIndex(), 0);
    QCOMPARE(form.tabWidget->tabText(1), QStringLiteral("Statement"));

    // Captions and lengths of the identification and caption fields.
    const std::vector<std::tuple<QLineEdit *, QString, int>> edits = {
        {form.lineEdit_DNI, "ID", 20},        {form.lineEdit_CODE, "CoDe", 10},
        {form.lineEdit_GROUP, "GRouP", 10},   {form.lineEdit_field_name, "NamE", 20},
        {form.lineEdit_field_surname, "SurnamE", 20}, {form.lineEdit_field_date, "DatE", 20}};
    for (const auto &[edit, text, length] : edits) {
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->maxLength(), length);
    }
    QVERIFY(form.lineEdit_test_logo->isReadOnly());
    for (QTextEdit *sample : {form.textEdit_st_info_style, form.textEdit_statements_style, form.textEdit_title_answers,
                              form.textEdit_answers_style})
        QVERIFY(sample->isReadOnly());
    QVERIFY(!form.textEdit_title->isReadOnly());

    // Every check box of the first tab starts off; the print options as the table says.
    for (QCheckBox *c : form.tab->findChildren<QCheckBox *>())
        QVERIFY2(!c->isChecked(), qPrintable(c->objectName()));
    // The names of the boxes found on are gathered and compared as sorted lists, so neither the
    // order in which the form creates them nor the order written below matters, and a box that is
    // on but not listed fails as well as one listed but off.
    QStringList on;
    for (QCheckBox *c : form.tab_2->findChildren<QCheckBox *>())
        if (c->isChecked())
            on << c->objectName();
    on.sort();
    QStringList expected = {"checkBox_show_logo", "checkBox_logo_inline", "checkBox_student_info", "checkBox_st_name",
                            "checkBox_st_surname", "checkBox_st_date", "checkBox_st_ID", "checkBox_st_code",
                            "checkBox_st_group", "checkBox_questions_title_style", "checkBox_questions_title_inline",
                            "checkBox_use_statements_size", "checkBox_use_statements_color",
                            "checkBox_use_statements_type", "checkBox_use_statements_alignment",
                            "checkBox_use_statements_bold", "checkBox_answers_use_inline", "checkBox_use_answers_size",
                            "checkBox_use_answers_color", "checkBox_use_answers_type", "checkBox_use_answers_bold"};
    expected.sort();
    QCOMPARE(on, expected);
    QCOMPARE(form.textEdit_title_statements->toPlainText(), QStringLiteral("Question"));
    QCOMPARE(form.textEdit_answers_style->toPlainText(), QStringLiteral("Answer"));

    // The statements table.
    QCOMPARE(form.table_data->columnCount(), 20);
    QCOMPARE(form.table_data->rowCount(), 0);
    QCOMPARE(form.table_data->horizontalHeaderItem(15)->text(), QStringLiteral("number_answers_correct"));
    QCOMPARE(form.table_data->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(form.table_data->selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(!form.table_data->isSortingEnabled());
    QCOMPARE(form.pushButton_rem_row->toolTip(), QStringLiteral("Remove statement"));
    QVERIFY(form.pushButton_rem_row->text().isEmpty());
}

void TestExamEditorWindow::new_test_defaults()
{
    myQtApp &e = *new_editor({1111, 1112});
    // With 1111 and 1112 taken the new test is offered 1113, and the box stays enabled, since the
    // code may still be changed until the test is stored.
    QCOMPARE(e.spinBox_code->value(), 1113);
    QVERIFY(e.spinBox_code->isEnabled());
    QCOMPARE(e.lineEdit_name->text(), QStringLiteral("New test"));
    QCOMPARE(e.spinBox1->value(), 20);
    QCOMPARE(e.spinBox2->value(), 4);
    QVERIFY(e.checkBox->isChecked() && e.checkBox_2->isChecked() && e.checkBox_group->isChecked());
    QVERIFY(e.checkBox_4->isHidden());
    QCOMPARE(e.lineEdit_test_title->text(), QStringLiteral("Write the title for your test"));
    QCOMPARE(e.textEdit_title->toPlainText(), QStringLiteral("Write the title for your test"));
    // Filling the form with its starting values must not count as an edit. Otherwise Save would be
    // enabled and closing an untouched window would ask a question.
    QVERIFY(!e.modifications_done());
    QVERIFY(!e.actionSave->isEnabled());
    QVERIFY(!e.test_in_server());
    QVERIFY(!e.sheet_image().isNull());
    QVERIFY(!e.menuEdit->isEnabled());
    // A new test shows every column but the second and third label.
    QVERIFY(!e.table_data->isColumnHidden(0));
    QVERIFY(e.table_data->isColumnHidden(2) && e.table_data->isColumnHidden(3));
    // With a correction file the box is checked (and hidden).
    QVERIFY(new_editor({}, true)->checkBox_4->isChecked());
}

// A field title the sheet would cut is refused as it is typed, named, the
// field keeping what it held; one that fits goes in unsaid, as does any
// shortening of a title stored too long; big letters say which no longer fit.
void TestExamEditorWindow::field_titles_that_the_sheet_cuts()
{
    myQtApp &e = *new_editor();
    e.show();
    QLineEdit *date = e.lineEdit_field_date;
    // Emptied by program first, so the typing below starts from nothing and goes through the same
    // check as a teacher's keys, one letter at a time.
    date->clear();
    QTest::keyClicks(date, QStringLiteral("Fecha"));
    QCOMPARE(date->text(), QStringLiteral("Fecha"));
    QCOMPARE(answers->boxes.size(), size_t(0));
    // Enter ends that typing. Typed on, up to the letter refused: the field
    // holds again what it held before this typing, never a part of it ("Fecha de ho").
    QTest::keyClick(date, Qt::Key_Return);
    // `typed` follows what the field would hold if nothing were refused. It has to be kept apart
    // because the field goes back to "Fecha" at the refusal, while the message quotes the text
    // with the refused letter.
    QString typed = date->text();
    for (const QChar c : QStringLiteral(" de hoy")) {
        QTest::keyClick(date, c.toLatin1());
        typed += c;
        if (!answers->boxes.empty())
            break;
    }
    QVERIFY(!answers->boxes.empty());
    // The two checks pin the moment of the refusal: the text with the last letter is too wide, and
    // the same text without it still fits, so the editor refused neither too early nor too late.
    QVERIFY(!student_caption_fits(typed, false));
    QVERIFY(student_caption_fits(typed.chopped(1), false));
    QCOMPARE(date->text(), QStringLiteral("Fecha"));
    const MessageRequest &said = answers->boxes.front();
    QCOMPARE(said.text, QStringLiteral("\"%1\" does not fit where the sheet prints this field.").arg(typed));
    QCOMPARE(said.informative, QStringLiteral("The field keeps \"Fecha\"."));
    // A paste that would not fit is refused whole.
    answers->boxes.clear();
    e.lineEdit_field_name->selectAll();
    // insert() replaces the selection in a single edit, as a paste does, so there is one check and
    // one message, and the field returns to the caption it had before.
    e.lineEdit_field_name->insert(QStringLiteral("Nombre y apellidos"));
    QCOMPARE(e.lineEdit_field_name->text(), QStringLiteral("NamE"));
    QCOMPARE(answers->boxes.size(), size_t(1));
    // As is one pasted over a title as long as it, in wider letters.
    answers->boxes.clear();
    QLineEdit *surname = e.lineEdit_field_surname;
    // Both titles have 11 characters, so a rule that looks only at the length would take the
    // second for a harmless replacement. The width is what has to be compared.
    surname->setText(QStringLiteral("Apellidos 1"));
    QVERIFY(!student_caption_fits(QStringLiteral("APELLIDOS 1"), false));
    surname->selectAll();
    surname->insert(QStringLiteral("APELLIDOS 1"));
    QCOMPARE(surname->text(), QStringLiteral("Apellidos 1"));
    QCOMPARE(answers->boxes.size(), size_t(1));
    // A title stored too long is shortened without a word.
    answers->boxes.clear();
    // setText() puts the long title in as a stored record would, without typing.
    date->setText(QStringLiteral("Fecha de hoy"));
    date->setFocus();
    // Moves the cursor to the end without selecting, so that Backspace takes away just the last
    // letter.
    date->end(false);
    QTest::keyClick(date, Qt::Key_Backspace);
    QCOMPARE(date->text(), QStringLiteral("Fecha de ho"));
    QCOMPARE(answers->boxes.size(), size_t(0));
    // The code's title is measured above its narrow grid too, where the
    // student box's line alone would let more through: narrow between the ID
    // and GROUP grids, wider where neither is printed.
    const QString code_title = QStringLiteral("Codi grup");
    // The two measures disagree on this title, which is what makes it useful: the general one for
    // the student box lets it through, the one for the place above the code grid, with 8 ID
    // digits, does not.
    QVERIFY(student_caption_fits(code_title, false));
    QVERIFY(!title_fits_where_printed(field_code, code_title, false, 8));
    QLineEdit *code = e.lineEdit_CODE;
    // First round: the ID and GROUP grids are printed on either side and the title must be refused
    // on the way. Second round: neither is printed, the code has more room and the same title goes
    // in whole.
    for (const bool others : {true, false}) {
        answers->boxes.clear();
        e.checkBox->setChecked(others);
        e.checkBox_2->setChecked(true);
        e.checkBox_group->setChecked(others);
        code->clear();
        code->setFocus();
        QString typed_code;
        for (const QChar c : code_title) {
            // The letter is added before the key is sent, so at a refusal `typed_code` ends in the
            // letter that was turned down.
            typed_code += c;
            QTest::keyClick(code, c.toLatin1());
            if (!answers->boxes.empty())
                break;
        }
        if (!others) {
            QCOMPARE(code->text(), code_title);
            QVERIFY(answers->boxes.empty());
            continue;
        }
        // Refused at the first letter that would not print whole above the
        // grid; the field goes back to what it held before the typing.
        QVERIFY(!answers->boxes.empty());
        // Measured with the digits the form holds at this moment, since the number of ID columns
        // is one of the things that decide the room for the code's title.
        QVERIFY(!title_fits_where_printed(field_code, typed_code, false, e.spinBox_num_id_cols->value()));
        QVERIFY(title_fits_where_printed(field_code, typed_code.chopped(1), false, e.spinBox_num_id_cols->value()));
        // The field was cleared just before the typing, so going back means being empty, not
        // showing the letters accepted on the way.
        QCOMPARE(code->text(), QString());
    }
    // A title that fits with plain letters, but not big ones.
    date->setText(QStringLiteral("Apellidos"));
    QVERIFY(student_caption_fits(date->text(), false));
    // The message is expected only when the measure itself finds the title too wide in big
    // letters. If it fits in them too, there is nothing to warn about and the step is passed over.
    if (!student_caption_fits(date->text(), true)) {
        e.checkBox_big_letters->setChecked(true);
        QCOMPARE(answers->count(QStringLiteral("With big letters these titles do not fit")), 1);
    }
}

void TestExamEditorWindow::existing_test_filled_without_limits()
{
    exam_parameters exam = sample_exam();
    // A record beyond the present limits: the form allows at most 64 questions with a correction
    // file, and at most 5 answers for 128 questions without one. It must still open showing what
    // was stored, not numbers lowered in silence.
    exam.QS_num_questions = QStringLiteral("128");
    exam.QS_num_answers = QStringLiteral("12");
    exam.QS_correct_file = QStringLiteral("1");
    exam.QS_logo_file = folders->logo_name;
    myQtApp &e = *existing_editor(exam);
    QCOMPARE(e.spinBox_code->value(), 1201);
    QVERIFY(!e.spinBox_code->isEnabled());
    QCOMPARE(e.spinBox_num_id_cols->value(), 6);
    // The limits apply from the next change on, not when the record fills the form.
    QCOMPARE(e.spinBox1->value(), 128);
    QCOMPARE(e.spinBox2->value(), 12);
    QVERIFY(e.checkBox_4->isChecked());
    QCOMPARE(e.lineEdit_test_title->text(), QString::fromUtf8("Física final"));
    QCOMPARE(e.textEdit_instructions->toPlainText(), QStringLiteral("Mark one answer"));
    QVERIFY(e.checkBox_logo->isChecked());
    QCOMPARE(e.lineEdit_test_logo->text(), folders->logo_name);
    QCOMPARE(e.comboBox_label1->currentText(), QStringLiteral("Maths"));
    // The test has one label, so only the first of the three label boxes shows.
    QVERIFY(e.comboBox_label2->isHidden());
    QVERIFY(!e.modifications_done());
    // The first column shows for a new test but is hidden for an existing one.
    QVERIFY(e.table_data->isColumnHidden(0));
    // Closing at once asks nothing.
    e.close();
    QCOMPARE(answers->boxes.size(), size_t(0));
}

void TestExamEditorWindow::answers_by_questions_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("correction_file");
    QTest::addColumn<int>("maximum");
    // The pairs sit on both sides of each limit: up to 32 questions allow 12 answers, up to 64
    // allow 11, up to 96 allow 7 and up to 128 allow 5. An error of one at a limit fails a row.
    for (auto [q, a] : {std::pair{32, 12}, {33, 11}, {64, 11}, {65, 7}, {96, 7}, {97, 5}, {128, 5}})
        QTest::addRow("%d questions", q) << q << false << a;
    // With the correction file the steps come at half as many questions, 16, 32, 48 and 64, with
    // the same four maximums of answers.
    for (auto [q, a] : {std::pair{16, 12}, {17, 11}, {32, 11}, {33, 7}, {48, 7}, {49, 5}, {64, 5}})
        QTest::addRow("%d questions, correction file", q) << q << true << a;
}

// The limits are what the sheet draws: the most answers fit, one more does not.
void TestExamEditorWindow::answers_by_questions()
{
    QFETCH(int, questions);
    QFETCH(bool, correction_file);
    QFETCH(int, maximum);
    myQtApp &e = *new_editor({}, correction_file);
    QCOMPARE(e.spinBox1->maximum(), correction_file ? 64 : 128);
    // Four answers are allowed for any number of questions in the table, so the maximum can be
    // read below without the value being lowered along the way.
    e.spinBox2->setValue(4);
    e.spinBox1->setValue(questions);
    QCOMPARE(e.spinBox2->maximum(), maximum);
    QVERIFY(e.modifications_done());
    // Lowering the maximum below the value lowers the value.
    e.spinBox1->setValue(1);
    // One question has to be set before this line: it brings the maximum back to 12, and with a
    // lower one the box would cut the 12 down at once and the next step would prove nothing.
    e.spinBox2->setValue(12);
    e.spinBox1->setValue(questions);
    QCOMPARE(e.spinBox2->value(), maximum);
    QImage image;
    // Drawn into `image` only, with no PDF path. The result is 1 when the layout fits the sheet.
    QCOMPARE(e.generate_test(false, false, true, QString(), image), 1);
    if (maximum < 12) {
        // The limit is lifted by hand to ask for a layout the form would not allow. For 33
        // questions the maximum is 11, so 12 is tried and must give 0. Rows whose maximum is
        // already 12 have nothing beyond it to try.
        e.spinBox2->setMaximum(12);
        e.spinBox2->setValue(maximum + 1);
        QCOMPARE(e.generate_test(false, false, true, QString(), image), 0);
    }
    // The layout that did not fit was reported by the return value alone: drawing for the picture
    // raises no message box.
    QCOMPARE(answers->boxes.size(), size_t(0));
}

void TestExamEditorWindow::correction_file_limits_questions()
{
    exam_parameters exam = sample_exam();
    exam.QS_num_questions = QStringLiteral("100");
    exam.QS_num_answers = QStringLiteral("5");
    myQtApp &e = *existing_editor(exam);
    QCOMPARE(e.spinBox1->value(), 100);
    e.checkBox_4->setChecked(true);
    // The box lowers the limit to 64 and the value follows from 100. Taking the check off raises
    // the limit again, but does not bring the 100 back.
    QCOMPARE(e.spinBox1->value(), 64);
    e.checkBox_4->setChecked(false);
    QCOMPARE(e.spinBox1->maximum(), 128);
    QCOMPARE(e.spinBox1->value(), 64);
    // With the correction file the answers follow too: 30 questions take two columns.
    e.spinBox1->setValue(30);
    // Without the correction file 30 questions fit in one column of 32, so 12 answers are allowed.
    // With it a column holds 16, the questions need two, and the maximum drops to 11.
    e.spinBox2->setValue(12);
    e.checkBox_4->setChecked(true);
    QCOMPARE(e.spinBox2->value(), 11);
    // A stored correction-file test has its limits from the start.
    exam.QS_num_questions = QStringLiteral("40");
    exam.QS_correct_file = QStringLiteral("1");
    myQtApp &stored = *existing_editor(exam);
    QCOMPARE(stored.spinBox1->maximum(), 64);
    // 40 questions fall between 33 and 48, the third step with a correction file, so at most 7
    // answers. The stored 5 are below that and the window opens without a change.
    QCOMPARE(stored.spinBox2->maximum(), 7);
    QVERIFY(!stored.modifications_done());
}

void TestExamEditorWindow::label_boxes()
{
    myQtApp &e = *new_editor();
    QCOMPARE(e.comboBox_label1->count(), 3);
    QCOMPARE(e.comboBox_label3->itemText(2), QStringLiteral("Exam"));
    // The slots are called by name through the meta-object. A misspelt name would only give a
    // false result and a warning, so it is the checks after each group of calls that prove they
    // ran.
    QMetaObject::invokeMethod(&e, "add_label");
    QVERIFY(!e.comboBox_label2->isHidden() && e.comboBox_label3->isHidden());
    QVERIFY(e.button_del_label->isEnabled());
    QMetaObject::invokeMethod(&e, "add_label");
    QVERIFY(!e.comboBox_label3->isHidden());
    QVERIFY(!e.button_add_label->isEnabled());
    QVERIFY(e.modifications_done());
    // The second and third boxes get a choice first, so the checks after the removal can tell that
    // hiding a box also puts it back on its first entry. A hidden label that stayed chosen could
    // be saved unseen.
    e.comboBox_label2->setCurrentIndex(1);
    e.comboBox_label3->setCurrentIndex(2);
    QMetaObject::invokeMethod(&e, "del_label");
    QMetaObject::invokeMethod(&e, "del_label");
    QVERIFY(e.comboBox_label2->isHidden() && e.comboBox_label3->isHidden());
    QVERIFY(!e.button_del_label->isEnabled() && e.button_add_label->isEnabled());
    QCOMPARE(e.comboBox_label2->currentIndex(), 0);
    QCOMPARE(e.comboBox_label3->currentIndex(), 0);
    // One call more than there are boxes to remove: the first label box has to stay.
    QMetaObject::invokeMethod(&e, "del_label");
    QVERIFY(!e.comboBox_label1->isHidden());

    // A test with two known labels opens with two boxes; unknown names leave the first empty.
    exam_parameters exam = sample_exam();
    struct_test_statements none;
    // " Exam " comes with blanks around it and must still be matched to the label "Exam".
    auto *two = new myQtApp(__QS_path_user, "teacher", offline, exam, {}, sample_labels(), {}, {},
                            {"Maths", " Exam "}, {}, none, false, main_window);
    editors.push_back(two);
    QVERIFY(!two->comboBox_label2->isHidden());
    QCOMPARE(two->comboBox_label2->currentText(), QStringLiteral("Exam"));
    auto *unknown = new myQtApp(__QS_path_user, "teacher", offline, exam, {}, sample_labels(), {}, {}, {"Art"}, {},
                                none, false, main_window);
    editors.push_back(unknown);
    // Index -1 means that no entry is chosen, unlike index 0, which is an entry of the list.
    QCOMPARE(unknown->comboBox_label1->currentIndex(), -1);
    QVERIFY(unknown->comboBox_label2->isHidden());
}

// A check box, a widget that follows it, whether it shows when the box is on.
void TestExamEditorWindow::show_and_hide_rules_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<bool>("shown_when_on");
    QTest::newRow("use ID: digits") << "checkBox" << "spinBox_num_id_cols" << true;
    QTest::newRow("student info: fields") << "checkBox_student_info" << "frame" << true;
    QTest::newRow("student style: sample") << "checkBox_st_info_style" << "textEdit_st_info_style" << true;
    QTest::newRow("use logo: size") << "checkBox_show_logo" << "spinBox_size" << true;
    // The one rule that works the other way round: with the logo inline the alignment has no use,
    // so the follower hides when the box is on.
    QTest::newRow("logo inline: alignment") << "checkBox_logo_inline" << "spinBox_logo_alignment" << false;
    QTest::newRow("statements style: frame") << "checkBox_statements_style" << "frame_2" << true;
    QTest::newRow("answer letters: sample") << "checkBox_answers_letters_style" << "textEdit_title_answers" << true;
    QTest::newRow("defined position: frame") << "checkBox_answers_use_position" << "frame_5" << true;
    QTest::newRow("new line: lines between") << "checkBox_answers_use_new_line" << "spinBox_answers_lines_between" << true;
    QTest::newRow("answers style: frame") << "checkBox_answers_style" << "frame_3" << true;
}

void TestExamEditorWindow::show_and_hide_rules()
{
    QFETCH(QString, box);
    QFETCH(QString, widget);
    QFETCH(bool, shown_when_on);
    myQtApp &e = *new_editor();
    auto *check = e.findChild<QCheckBox *>(box);
    auto *follower = e.findChild<QWidget *>(widget);
    QVERIFY(check && follower);
    // The two answer layouts are exclusive: the other one switches this one off.
    QCheckBox *off = box == QLatin1String("checkBox_answers_use_new_line") ? e.checkBox_answers_use_inline : check;
    // On, off and on again, so the follower is seen to change both ways whatever state the box
    // opens in.
    for (bool on : {true, false, true}) {
        if (on)
            check->setChecked(true);
        else
            off->setChecked(off != check);
        QCOMPARE(check->isChecked(), on);
        // The editor is not shown in this test, so isVisible() would be false for the follower in
        // any case. isHidden() tells whether the widget itself was hidden.
        QCOMPARE(!follower->isHidden(), on == shown_when_on);
    }
    if (box == QLatin1String("checkBox_student_info")) {
        // Off hides the style box too, whatever its own state.
        e.checkBox_st_info_style->setChecked(true);
        check->setChecked(false);
        QVERIFY(e.checkBox_st_info_style->isHidden() && e.textEdit_st_info_style->isHidden());
    }
}

void TestExamEditorWindow::ctrl_wheel_zoom_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<double>("scale");
    // One notch multiplies the scale by 1.25, and one back divides by it: 1 / 1.25 = 0.8. A notch
    // forward and one back therefore return to the same scale.
    QTest::newRow("a notch forward") << 120 << int(Qt::ControlModifier) << 1.25;
    QTest::newRow("a notch back") << -120 << int(Qt::ControlModifier) << 0.8;
    // Half a notch, as finer wheels send, does not reach a whole step and leaves the scale alone.
    QTest::newRow("half a notch") << 60 << int(Qt::ControlModifier) << 1.0;
    QTest::newRow("no Ctrl scrolls") << 120 << int(Qt::NoModifier) << 1.0;
    QTest::newRow("Ctrl and Shift scroll") << 120 << int(Qt::ControlModifier | Qt::ShiftModifier) << 1.0;
}

void TestExamEditorWindow::ctrl_wheel_zoom()
{
    QFETCH(int, delta);
    QFETCH(int, modifiers);
    QFETCH(double, scale);
    myQtApp &e = *new_editor();
    QCOMPARE(e.view_scale(), 1.0);
    wheel(e, delta, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(e.view_scale(), scale);
    // The scale the editor reports and the one the view really draws with are kept apart, so both
    // are checked.
    QCOMPARE(e.sheet_view()->transform().m11(), scale);
}

void TestExamEditorWindow::options_start_values()
{
    myQtApp &e = *new_editor();
    const QString text = e.build_statement_config();
    // The first five options of a new test. The separator closes each of them, as more fields
    // follow.
    QVERIFY(text.startsWith(QStringLiteral("0|-|++++1|-|++++0|-|++++1|-|++++0|-|++++")));
    const QStringList fields = text.split(QStringLiteral("|-|++++"));
    QCOMPARE(fields.size(), 40);
    QCOMPARE(fields.last(), QStringLiteral("1"));
    QTextEdit title;
    // Quotes travel doubled inside the option text. They are made single again before the HTML is
    // read, or its attributes would not parse.
    title.setHtml(QString(fields[5]).replace(QStringLiteral("\"\""), QStringLiteral("\"")));
    QCOMPARE(title.toPlainText(), QStringLiteral("Write the title for your test"));
    e.comboBox_header_template->setCurrentIndex(1);
    e.spinBox_size->setValue(-5);
    // A character beyond Latin-1 travels as a character reference.
    e.textEdit_title->setPlainText(QString::fromUtf8("Examen 5 €"));
    // The euro sign is U+20AC, 8364 in decimal, which is the number expected in the reference
    // below. Reading the field back as HTML must give the sign again.
    const QStringList changed = e.build_statement_config().split(QStringLiteral("|-|++++"));
    QCOMPARE(changed[0], QStringLiteral("1"));
    QCOMPARE(changed[2], QStringLiteral("-5"));
    QVERIFY(changed[5].contains(QStringLiteral("&#8364;")));
    title.setHtml(QString(changed[5]).replace(QStringLiteral("\"\""), QStringLiteral("\"")));
    QCOMPARE(title.toPlainText(), QString::fromUtf8("Examen 5 €"));
}

void TestExamEditorWindow::stored_options_clamped_data()
{
    QTest::addColumn<int>("option");  // 1-based, as the option table numbers them
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("read");
    QTest::newRow("logo size -60") << 3 << -60 << -50;
    QTest::newRow("lines between 12") << 20 << 12 << 10;
    // A template number outside the list is not moved to the nearest entry, as a spin box would
    // do: the combo box is left with no choice, which reads back as -1.
    QTest::newRow("template 5") << 1 << 5 << -1;
    QTest::newRow("alignment 7") << 5 << 7 << 2;
}

void TestExamEditorWindow::stored_options_clamped()
{
    QFETCH(int, option);
    QFETCH(int, stored);
    QFETCH(int, read);
    struct_statement_config c = stored_options();
    // One field is replaced in the text form of otherwise good options, and the text is read back
    // in, so the odd value reaches the editor by the same way as a stored one. The table counts
    // from 1, the list from 0, hence `option - 1`.
    QStringList fields = c.fields_text().split(QStringLiteral("|-|++++"));
    fields[option - 1] = QString::number(stored);
    c.read_fields(fields.join(QStringLiteral("|-|++++")));
    myQtApp &e = *existing_editor(sample_exam(), c);
    QCOMPARE(e.build_statement_config().split(QStringLiteral("|-|++++"))[option - 1], QString::number(read));
    // Bringing a stored value into range while opening is not an edit by the teacher, so the
    // window must not ask to save it.
    QVERIFY(!e.modifications_done());
}

void TestExamEditorWindow::incomplete_options_keep_defaults_data()
{
    // The number of the sample text to empty, as the option table counts it, or 0 to leave the
    // options complete.
    QTest::addColumn<int>("missing");
    QTest::newRow("no statements sample") << 22;
    QTest::newRow("no answer letters sample") << 29;
    QTest::newRow("no answers sample") << 36;
    QTest::newRow("complete") << 0;
}

void TestExamEditorWindow::incomplete_options_keep_defaults()
{
    QFETCH(int, missing);
    struct_statement_config c = stored_options();
    // Values that differ from the form's own, so the checks can tell whether the stored options
    // were used: the form starts with logo size 0, and with the inline layout on and the new-line
    // layout off.
    c.i32_logo_size = -7;
    c.b_answers_use_inline = true;
    c.b_answers_use_new_line = true;
    if (missing == 22)
        c.QS_statements_style.clear();
    if (missing == 29)
        c.QS_title_answers.clear();
    if (missing == 36)
        c.QS_answers_style.clear();
    myQtApp &e = *existing_editor(sample_exam(), c);
    // One empty sample is enough to set the whole stored set aside, not just the option concerned:
    // the logo size returns to 0 and the title is the exam's own, "Física final", instead of the
    // stored one.
    if (missing) {
        QCOMPARE(e.spinBox_size->value(), 0);
        QVERIFY(e.checkBox_answers_use_inline->isChecked());
        QCOMPARE(e.textEdit_title->toPlainText(), QString::fromUtf8("Física final"));
    } else {
        QCOMPARE(e.spinBox_size->value(), -7);
        // Both on: written in order, the second wins.
        QVERIFY(e.checkBox_answers_use_new_line->isChecked());
        QVERIFY(!e.checkBox_answers_use_inline->isChecked());
        QCOMPARE(e.textEdit_title->toPlainText(), QStringLiteral("Stored title"));
    }
}

// The printed test is composed once at opening, after the form holds every
// stored option: the same test a later redraw of the whole form gives.
void TestExamEditorWindow::printed_test_opens_with_every_stored_option()
{
    struct_statement_config c = stored_options();
    c.QS_statements_style = QStringLiteral("<p><span style=\" font-size:15pt; color:#aa0000;\">Statement</span></p>");
    c.b_statements_style = true;
    c.b_use_statements_size = c.b_use_statements_color = true;
    c.i32_statements_lines_between = 4;
    c.b_answers_use_position = true;
    c.b_answers_use_inline = false;
    c.b_answers_use_new_line = true;
    c.i32_answers_lines_between = 2;
    myQtApp &e = *existing_editor(sample_exam(), c, {"5", "7", "9"});
    const QString opened = e.printed_test()->toHtml();
    QVERIFY(opened.contains(QStringLiteral("Stored title")));
    QVERIFY(opened.contains(QStringLiteral("font-size:15pt")));
    // Statement 9 is the last of the three, so its text shows that the list was composed to its
    // end at opening.
    QVERIFY(opened.contains(QStringLiteral("What is 9 + 1?")));
    // Any change of an option redraws from the whole form; undone, it gives the opening's test.
    e.spinBox_answers_lines_between->setValue(3);
    QVERIFY(e.printed_test()->toHtml() != opened);
    e.spinBox_answers_lines_between->setValue(2);
    QCOMPARE(e.printed_test()->toHtml(), opened);
}

void TestExamEditorWindow::import_statements()
{
    myQtApp &e = *existing_editor(sample_exam(), {}, {"5", "7"});
    QCOMPARE(table_ids(e), (QStringList{"5", "7"}));
    const std::vector<struct_statement> bank = sample_bank({5, 7, 9, 12, 30});
    // Statements 7 and 5 are in the table already, so only 12 is added, at the end. Two repeats
    // still give a single message.
    e.import_statements(sample_bank({7, 12, 5}), bank);
    QCOMPARE(table_ids(e), (QStringList{"5", "7", "12"}));
    QCOMPARE(answers->count(QStringLiteral("Statement Alert")), 1);
    QCOMPARE(answers->boxes.back().text, QStringLiteral("One or more statements have been already added to the test."));
    // The editor takes over the bank that came with the import: five statements now, where it
    // opened with four.
    QCOMPARE(e.caller_bank().size(), size_t(5));
    // Nothing repeated this time, so the count of alerts stays at one.
    e.import_statements(sample_bank({30}), bank);
    QCOMPARE(answers->count(QStringLiteral("Statement Alert")), 1);
    QCOMPARE(e.build_test_statements(), QStringLiteral("5|-|++++7|-|++++12|-|++++30"));
}

void TestExamEditorWindow::move_and_remove_statements()
{
    myQtApp &e = *existing_editor(sample_exam(), {}, {"5", "7", "9"});
    QVERIFY(e.pushButton_move_down->isEnabled());
    // Row 1 holds statement 7, the one that is moved and later removed.
    e.table_data->setCurrentCell(1, 4);
    QCOMPARE(e.current_row(), 1);
    e.pushButton_move_down->click();
    QCOMPARE(e.build_test_statements(), QStringLiteral("5|-|++++9|-|++++7"));
    // The current row goes with the moved statement, so pressing the button again keeps moving the
    // same one.
    QCOMPARE(e.current_row(), 2);
    e.pushButton_move_down->click();  // the last row goes nowhere
    QCOMPARE(e.build_test_statements(), QStringLiteral("5|-|++++9|-|++++7"));
    e.pushButton_move_up->click();
    QCOMPARE(e.build_test_statements(), QStringLiteral("5|-|++++7|-|++++9"));

    // Remove one: the current row goes, after the question.
    answers->button = QMessageBox::Cancel;
    e.pushButton_rem_row->click();
    QCOMPARE(e.table_data->rowCount(), 3);
    answers->button = QMessageBox::Ok;
    // Clearing the selection leaves the current cell where it was. The removal goes by the current
    // row, 1, and so takes out statement 7 although nothing is highlighted.
    e.table_data->clearSelection();
    e.pushButton_rem_row->click();
    QCOMPARE(table_ids(e), (QStringList{"5", "9"}));
    // Remove all, answered Cancel then Ok.
    answers->button = QMessageBox::Cancel;
    e.pushButton_rem_all_rows->click();
    QCOMPARE(e.table_data->rowCount(), 2);
    answers->button = QMessageBox::Ok;
    e.pushButton_rem_all_rows->click();
    QCOMPARE(e.table_data->rowCount(), 0);
    // With an empty table there is nothing to remove or move, so those four buttons are off.
    // Adding must stay possible, or the table could not be filled again.
    for (QWidget *w : std::initializer_list<QWidget *>{e.pushButton_rem_row, e.pushButton_rem_all_rows,
                                                       e.pushButton_move_up, e.pushButton_move_down})
        QVERIFY(!w->isEnabled());
    QVERIFY(e.pushButton_add_row->isEnabled());
    QCOMPARE(e.build_test_statements(), QString());
}

void TestExamEditorWindow::changed_statement_from_server()
{
    myQtApp &e = *existing_editor(sample_exam(), {}, {"5", "7"});
    QVERIFY(!e.modifications_done());
    struct_statement changed = sample_statement(7, QString::fromUtf8("Renamed ñ"));
    // The text travels as UTF-8 bytes, with each byte held as one Latin-1 character: "ñ" becomes
    // the two characters of its bytes C3 and B1. The editor has to undo this to show the name in
    // the table.
    const QString wire = QString::fromLatin1(changed.to_fields().join(QStringLiteral("|-|++++")).toUtf8());
    QStringList short_fields = changed.to_fields();
    // One field short of a whole statement: the editor must drop the message and not fill the row
    // in part.
    short_fields.removeLast();
    emit offline->newMessage(offline, QStringLiteral("STATEMENTS2"),
                             QString::fromLatin1(short_fields.join(QStringLiteral("|-|++++")).toUtf8()));
    // The complete statement under another message name. It must be passed over as well, as only
    // STATEMENTS2 changes a row here.
    emit offline->newMessage(offline, QStringLiteral("STATEMENTS"), wire);
    QCOMPARE(e.table_data->item(1, 4)->text(), QStringLiteral("Statement 7"));
    QVERIFY(!e.modifications_done());
    emit offline->newMessage(offline, QStringLiteral("STATEMENTS2"), wire);
    QCOMPARE(e.table_data->item(1, 4)->text(), QString::fromUtf8("Renamed ñ"));
    // A statement changed on the server counts as a change of this test.
    QVERIFY(e.modifications_done());
}

void TestExamEditorWindow::frame_on_selected_statement()
{
    myQtApp &e = *existing_editor(sample_exam(), {}, {"5", "7", "9", "12"});
    e.tabWidget->setCurrentIndex(1);
    QVERIFY(!e.printed_test()->isHidden());
    QVERIFY(e.sheet_view()->isHidden());
    QVERIFY(!e.modifications_done());  // entering the tab redraws without a change
    // Row 3 is the fourth statement, ID 12. The printed number counts from 1, so the frame must
    // hold "Question 4." and the text of statement 12.
    e.table_data->setCurrentCell(3, 5);
    QCOMPARE(e.current_row(), 3);
    // The header's tables are frames too; the red frame is the one that is no table.
    QList<QTextFrame *> frames = e.printed_test()->document()->rootFrame()->childFrames();
    frames.removeIf([](QTextFrame *f) { return qobject_cast<QTextTable *>(f) != nullptr; });
    QCOMPARE(frames.size(), 1);
    const QTextFrameFormat f = frames.first()->frameFormat();
    QCOMPARE(f.border(), 2.0);
    QCOMPARE(f.borderBrush().color(), QColor(255, 124, 124));
    QCOMPARE(f.borderStyle(), QTextFrameFormat::BorderStyle_Solid);
    // The cursor starts at the frame's first position, and moving it to the last one while keeping
    // the anchor selects the frame's whole content.
    QTextCursor inside(frames.first());
    inside.setPosition(frames.first()->lastPosition(), QTextCursor::KeepAnchor);
    QVERIFY2(inside.selectedText().startsWith(QStringLiteral("Question 4. ")), qPrintable(inside.selectedText()));
    QVERIFY(inside.selectedText().contains(QStringLiteral("What is 12 + 1?")));
    // The frame shows which statement is selected: nothing the save sends changed.
    QVERIFY(!e.modifications_done());
    // Back on the first tab the sheet view returns.
    e.tabWidget->setCurrentIndex(0);
    QVERIFY(e.printed_test()->isHidden());
    QVERIFY(!e.sheet_view()->isHidden());
    QVERIFY(e.dockWidget_statement_options->isHidden());
}

void TestExamEditorWindow::layouts_the_limits_allow_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("answers");
    QTest::addColumn<bool>("correction_file");
    QTest::addColumn<bool>("logo");
    QTest::addColumn<bool>("big_letters");
    // The first rows take the most answers allowed for their number of questions, where the sheet
    // is fullest. The last two are roomy layouts that try the logo and the big letters.
    QTest::newRow("128 x 5") << 128 << 5 << false << false << false;
    QTest::newRow("96 x 7") << 96 << 7 << false << false << false;
    QTest::newRow("64 x 5 with correction file") << 64 << 5 << true << false << false;
    QTest::newRow("32 x 11 with correction file") << 32 << 11 << true << false << false;
    QTest::newRow("64 x 11") << 64 << 11 << false << false << false;
    QTest::newRow("32 x 12") << 32 << 12 << false << false << false;
    QTest::newRow("logo") << 40 << 4 << false << true << false;
    QTest::newRow("big letters") << 40 << 4 << false << false << true;
}

void TestExamEditorWindow::layouts_the_limits_allow()
{
    QFETCH(int, questions);
    // This local hides the member of the same name, which is why the message boxes are reached
    // through `this` at the end.
    QFETCH(int, answers);
    QFETCH(bool, correction_file);
    QFETCH(bool, logo);
    QFETCH(bool, big_letters);
    myQtApp &e = *new_editor({}, correction_file);
    // The questions go first because they set the maximum of answers. The comparison after it
    // shows that the limit let the row's number through and did not lower it.
    e.spinBox1->setValue(questions);
    e.spinBox2->setValue(answers);
    QCOMPARE(e.spinBox2->value(), answers);
    e.checkBox_big_letters->setChecked(big_letters);
    if (logo) {
        e.checkBox_logo->setChecked(true);
        e.listWidget_logo->setCurrentRow(0);
        QCOMPARE(e.lineEdit_test_logo->text(), folders->logo_name);
    }
    QImage image;
    QCOMPARE(e.generate_test(false, false, true, QString(), image), 1);
    QCOMPARE(image.size(), QSize(795, 1124));
    // The live picture and the image drawn on request must be equal pixel for pixel, so what the
    // window shows is what generate_test() draws.
    QCOMPARE(e.sheet_image(), image);
    const QString pdf = __QS_path_user + QStringLiteral("layout.pdf");
    QImage unused;
    // The same layout written as a PDF to the given path. The image argument is required but not
    // looked at here.
    QCOMPARE(e.generate_test(true, false, false, pdf, unused), 1);
    QVERIFY(QFileInfo(pdf).size() > 0);
    QCOMPARE(this->answers->boxes.size(), size_t(0));
}

// The live picture draws the sheet as its PDF prints it: the informative
// text in its box takes the same lines in both, none of them cut.
void TestExamEditorWindow::sheet_picture_is_the_printed_page()
{
    exam_parameters exam = sample_exam();
    exam.QS_use_ID = exam.QS_use_code = exam.QS_use_group = QStringLiteral("0");
    myQtApp &e = *existing_editor(exam);
    e.textEdit_instructions->setPlainText(
        QStringLiteral("Write your name on the sheet and mark one answer for each question with a dark pen, filling "
                       "its box whole.\nA wrong answer takes away a third of a right one, a blank answer nothing; "
                       "ask the teacher before you start when something is not clear to you."));
    const QString pdf = __QS_path_user + QStringLiteral("instructions.pdf");
    QImage unused;
    QCOMPARE(e.generate_test(true, false, false, pdf, unused), 1);
    std::unique_ptr<Poppler::Document> doc(Poppler::Document::load(pdf));
    QVERIFY(doc && doc->numPages() == 1);
    doc->setRenderHint(Poppler::Document::Antialiasing);
    // Page sizes are in points, 72 to the inch, and the renderer wants dots per inch. For a page
    // 595 points wide, 795 * 72 / 595 is about 96.2, which gives a picture 795 pixels wide, the
    // same size as the live one, so that rows can be compared by number.
    const QSizeF points = std::unique_ptr<Poppler::Page>(doc->page(0))->pageSizeF();
    const QImage printed = std::unique_ptr<Poppler::Page>(doc->page(0))
                               ->renderToImage(795 * 72.0 / points.width(), 1124 * 72.0 / points.height())
                               .convertToFormat(QImage::Format_RGB32);
    // The rows of the text's box that hold ink, as runs: one run a line.
    const auto lines = [](const QImage &sheet) {
        // Each run is the first and last row of one printed line. With ink in rows 150, 151, 152
        // and 160 the result is (150, 152) and (160, 160).
        QList<QPair<int, int>> runs;
        for (int y = 148; y < 214; ++y) {
            bool ink = false;
            // Stops at the first dark pixel, since one is enough to mark the row. A gray level
            // under 170 counts as ink, so faint smoothing at the edges of letters is left out.
            for (int x = 36; x < 700 && !ink; ++x)
                ink = qGray(sheet.pixel(x, y)) < 170;
            if (!ink)
                continue;
            if (!runs.isEmpty() && runs.last().second == y - 1)
                runs.last().second = y;
            else
                runs << qMakePair(y, y);
        }
        return runs;
    };
    const auto in_print = lines(printed);
    const auto shown = lines(e.sheet_image().convertToFormat(QImage::Format_RGB32));
    // Without a least number of lines, two empty boxes would compare as equal and the test would
    // pass with no text drawn.
    QVERIFY2(in_print.size() >= 3, qPrintable(QString::number(in_print.size())));
    QCOMPARE(shown.size(), in_print.size());
    // Two pixels of play at the top and bottom of each line, because the two pictures are drawn by
    // different renderers. A line broken elsewhere would change the ink by more or change the
    // count.
    for (qsizetype k = 0; k < shown.size(); ++k)
        QVERIFY2(qAbs(shown[k].first - in_print[k].first) <= 2 && qAbs(shown[k].second - in_print[k].second) <= 2,
                 qPrintable(QStringLiteral("line %1: %2-%3 shown, %4-%5 printed")
                                .arg(k)
                                .arg(shown[k].first)
                                .arg(shown[k].second)
                                .arg(in_print[k].first)
                                .arg(in_print[k].second)));
}

void TestExamEditorWindow::layout_that_does_not_fit()
{
    // 120 questions allow 5 answers, so a record with 12 asks for a sheet that cannot be drawn. It
    // opens all the same, and the test follows what the window shows from there.
    exam_parameters exam = sample_exam();
    exam.QS_num_questions = QStringLiteral("120");
    exam.QS_num_answers = QStringLiteral("12");
    myQtApp &e = *existing_editor(exam);
    const QImage shown = e.sheet_image();
    e.spinBox1->setValue(100);  // also lowers the answers to 5: it fits
    QVERIFY(e.sheet_image() != shown);
    const QImage fitting = e.sheet_image();
    // The limit is lifted by hand again, to reach 100 questions with 12 answers, which the form
    // itself does not allow.
    e.spinBox2->setMaximum(12);
    e.spinBox2->setValue(12);
    QCOMPARE(e.sheet_image(), fitting);  // the live picture keeps the last sheet that fitted
    QCOMPARE(answers->boxes.size(), size_t(0));
    // The PDF preview refuses with a message and writes nothing.
    const QString aux = __QS_path_user + QStringLiteral("pdf_aux.pdf");
    // A file left by an earlier test would make the later check for a missing one fail, so it is
    // removed first.
    QFile::remove(aux);
    e.show_mask();
    QCOMPARE(answers->count(QStringLiteral("does not fit")), 1);
    QVERIFY(!QFile::exists(aux));
    // No viewer is asked for either, as there is no sheet to open, and the check below finds no
    // temporary file left in the user's folder.
    QVERIFY(factory.requests.empty());
    QCOMPARE(QDir(__QS_path_user).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("tmp")).size(), 0);
}

void TestExamEditorWindow::printed_test_to_pdf()
{
    myQtApp &e = *new_editor();
    e.textEdit_title->setHtml(QString::fromUtf8("<p align=\"center\"><b>Álgebra lineal</b></p>"));
    e.textEdit_title_instructions->setPlainText(QStringLiteral("Answer every question"));
    const QString pdf = __QS_path_user + QStringLiteral("printed.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // The slot receives the printer it has to paint on, here one that writes a PDF, so the printed
    // test can be read back without a dialog.
    QVERIFY(QMetaObject::invokeMethod(&e, "printPreview", Q_ARG(QPrinter *, &printer)));
    const QString text = pdf_text(pdf);
    QVERIFY2(text.contains(QString::fromUtf8("Álgebra lineal")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Answer every question")));

    // "PDF Preview" on the statements tab: the preview's print button prints
    // through the program's print dialog, to a PDF file here.
    const QString printed = __QS_path_user + QStringLiteral("from_preview.pdf");
    // Stands in for the print dialog: it points the printer at a file and returns true, as if the
    // teacher had accepted. It holds references to locals of this test, so it is taken away again
    // before they go.
    set_print_dialog_hook([&](QPrinter &p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(printed);
        return true;
    });
    bool pressed = false;
    // Queued before the preview opens, because the trigger below does not return while the modal
    // preview is up. The timer fires inside the preview's own event loop and works it from there.
    QTimer::singleShot(0, &e, [&] {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The print action is looked up by its caption, translated the way Qt does it, so it is
        // found in any interface language. `pressed` lets it run once, even if several actions
        // carry that caption.
        for (QAction *a : dialog->findChildren<QAction *>())
            if (a->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print") && !pressed) {
                pressed = true;
                a->trigger();
            }
        // The preview must be closed from here, or its event loop would go on and the test would
        // hang.
        if (dialog->isVisible())
            dialog->reject();
    });
    e.tabWidget->setCurrentIndex(1);
    e.actionPrint_Preview->trigger();
    set_print_dialog_hook(nullptr);
    // If no preview came up or it had no such action, this fails with a clear cause before the
    // missing PDF does.
    QVERIFY(pressed);
    QVERIFY(pdf_text(printed).contains(QString::fromUtf8("Álgebra lineal")));
    QCOMPARE(answers->count(QStringLiteral("from_preview.pdf")), 1);
}

void TestExamEditorWindow::save_without_connection()
{
    myQtApp &e = *new_editor();
    e.lineEdit_name->setText(QStringLiteral("Offline"));
    QVERIFY(e.modifications_done());
    // The client is not connected, so saving has to say so and leave everything as it was: still
    // modified, not in the server, and the code still free to change.
    e.actionSave->trigger();
    QCOMPARE(answers->count(QStringLiteral("no connection")), 1);
    QVERIFY(e.modifications_done());
    QVERIFY(!e.test_in_server());
    QVERIFY(e.spinBox_code->isEnabled());
}

void TestExamEditorWindow::closing_questions()
{
    myQtApp &e = *new_editor();
    e.show();
    e.lineEdit_name->setText(QStringLiteral("Unsaved"));
    answers->button = QMessageBox::Cancel;
    // close() returns false when the window refuses. Cancel must keep both the window and what was
    // typed.
    QVERIFY(!e.close());
    QVERIFY(e.isVisible());
    QCOMPARE(e.lineEdit_name->text(), QStringLiteral("Unsaved"));
    // Save refused (no connection): the window and its edits stay.
    answers->button = QMessageBox::Save;
    QVERIFY(!e.close());
    QVERIFY(e.modifications_done());
    answers->button = QMessageBox::Discard;
    QVERIFY(e.close());
    // Discard leaves no trace on disk: there is no folder for the test in the workspace.
    QVERIFY(!QDir(__QS_path_workspace).exists(QStringLiteral("1111_Unsaved")));
}

void TestExamEditorWindow::later_windows_requested()
{
    myQtApp &e = *new_editor();
    // The four requests are recorded in the order of the clicks, so the indexes below depend on
    // the order of these lines.
    QMetaObject::invokeMethod(&e, "open_set_labels");
    e.pushButton_add_row->click();
    e.pushButton_format->click();
    e.checkBox_answers_style->setChecked(true);
    e.pushButton_format_answers->click();
    QCOMPARE(factory.requests.size(), size_t(4));
    QCOMPARE(int(factory.requests[0].kind), int(window_kind::labels));
    // The request carries the editor itself, and the cast shows it can be addressed through the
    // interface the labels window needs to hand its result back.
    QCOMPARE(factory.requests[0].caller, &e);
    QVERIFY(dynamic_cast<labels_caller *>(factory.requests[0].caller));
    QCOMPARE(int(factory.requests[1].kind), int(window_kind::statements));
    QCOMPARE(factory.requests[1].for_test, 1);
    auto *caller = dynamic_cast<statements_caller *>(factory.requests[1].caller);
    QVERIFY(caller);
    // The four statements of the bank that new_editor() passes, handed on to the statements
    // window.
    QCOMPARE(caller->caller_bank().size(), size_t(4));
    QCOMPARE(int(factory.requests[2].kind), int(window_kind::text_editor));
    QCOMPARE(factory.requests[2].target, e.textEdit_title);
    // The editor for the exam title is opened in mode 0 and the one for the answers' sample in
    // mode 1, each with the text field it has to change as its target.
    QCOMPARE(factory.requests[2].mode, 0);
    QCOMPARE(factory.requests[3].target, e.textEdit_answers_style);
    QCOMPARE(factory.requests[3].mode, 1);
    // The PDF preview asks for the viewer on the sheet it wrote.
    e.show_mask();
    QCOMPARE(int(factory.requests.back().kind), int(window_kind::pdf_viewer));
    QCOMPARE(factory.requests.back().result_file, __QS_path_user + QStringLiteral("pdf_aux.pdf"));
    QVERIFY(QFileInfo(factory.requests.back().result_file).size() > 0);
}

void TestExamEditorWindow::statement_preview_shows_a_whole_line_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("labels");  // the test's and each statement's
    QTest::addColumn<bool>("long_names");
    for (const QSize &window : {QSize(1024, 768), QSize(1280, 800), QSize(1366, 768), QSize(1920, 1080)})
        for (const int labels : {0, 1, 3})
            for (const bool long_names : {false, true}) {
                // With no label chosen the length of the names makes no difference to what the
                // rows test, so one row per window size is enough.
                if (labels == 0 && long_names)
                    continue;
                QTest::addRow("%d x %d, %d labels, %s", window.width(), window.height(), labels,
                              long_names ? "60 characters" : "short")
                    << window << labels << long_names;
            }
}

// On every screen the statement tab's printed test shows a whole line of
// the page at its readable scale, whatever the labels' names: the statement
// list gives up its width first, then the test's options; on an old
// screen's 1024 the list goes under the options, both still in view.
void TestExamEditorWindow::statement_preview_shows_a_whole_line()
{
    QFETCH(QSize, window);
    QFETCH(int, labels);
    QFETCH(bool, long_names);
    QStringList names;
    myQtApp &e = *labelled_editor(labels, long_names, names);
    e.resize(window);
    e.show();
    // Sizes are only settled once the window is on screen, so nothing is measured before that.
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    int shown = 0;
    // Counts the visible boxes with a real choice, in order, and compares their names on the way.
    // Index 0 is the empty choice, so with no labels the first box shows but is not counted.
    for (QComboBox *box : {e.comboBox_label1, e.comboBox_label2, e.comboBox_label3})
        if (!box->isHidden() && box->currentIndex() > 0)
            QCOMPARE(box->currentText(), names[shown++]);
    QCOMPARE(shown, labels);
    e.tabWidget->setCurrentIndex(1);
    auto *pane = static_cast<printed_page_view *>(e.printed_test());
    QVERIFY(pane->isVisible());
    const qreal scale = pane->page_scale();
    // The height of 10-point text in pixels after scaling, which must be at least 8. At 96 dots
    // per inch 10 points are 13.3 pixels, so the scale may go down to 0.6 and no further.
    QVERIFY(10.0 * pane->logicalDpiY() / 72.0 * scale >= 8);
    // Where a full line ends inside the pane: the page's left edge, plus the document margin and
    // the text width, both scaled. The pane must reach at least that far without scrolling
    // sideways.
    const qreal line_end =
        pane->page_left() + (pane->document()->documentMargin() + printed_text_width()) * scale;
    // The docks take their new widths at the window's next layout.
    QTRY_VERIFY2(pane->horizontalScrollBar()->value() == 0 && pane->viewport()->width() >= line_end,
                 qPrintable(QStringLiteral("%1 px for a line to %2; options %3, list %4")
                                .arg(pane->viewport()->width())
                                .arg(line_end)
                                .arg(e.dockWidget->width())
                                .arg(e.dockWidget_statement_options->width())));
    // The options and the list stay in view beside the page, each at least as large as it needs.
    const QRect page = QRect(pane->mapTo(&e, QPoint(0, 0)), pane->size());
    // The page's rectangle was mapped to the window's coordinates, the same ones a docked widget's
    // geometry uses, so the two can be tested for overlap.
    for (QDockWidget *dock : {e.dockWidget, e.dockWidget_statement_options}) {
        QVERIFY(dock->isVisible() && !dock->isFloating());
        const QRect at = dock->geometry();
        QVERIFY2(e.rect().contains(at) && !at.intersects(page) && at.width() >= dock->minimumSizeHint().width() &&
                     at.height() >= dock->minimumSizeHint().height(),
                 qPrintable(dock->objectName()));
    }
    // The teacher widens the list: it keeps that width on the way back to the tab.
    const int wider = e.dockWidget_statement_options->width() + 150;
    // 150 pixels more than the automatic width, so a width worked out again on returning to the
    // tab would not be mistaken for the teacher's.
    e.resizeDocks({e.dockWidget_statement_options}, {wider}, Qt::Horizontal);
    QTRY_COMPARE(e.dockWidget_statement_options->width(), wider);
    e.tabWidget->setCurrentIndex(0);
    e.tabWidget->setCurrentIndex(1);
    // Lets pending layouts run before the last comparison. A reset of the width that came late
    // would otherwise go unseen.
    QCoreApplication::processEvents();
    QCOMPARE(e.dockWidget_statement_options->width(), wider);
}

void TestExamEditorWindow::id_fields_in_view_with_long_labels_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("long_names");
    for (const QSize &window : {QSize(1024, 768), QSize(1280, 800), QSize(1366, 768), QSize(1920, 1080)})
        for (const bool long_names : {false, true})
            QTest::addRow("%d x %d, %s", window.width(), window.height(), long_names ? "60 characters" : "short")
                << window << long_names;
}

// Three labels of any length leave the Basic Configuration's fields in view
// at every screen size: a name the box cannot hold ends in "…", whole in the
// tooltip; one it holds shows whole, with no tooltip.
void TestExamEditorWindow::id_fields_in_view_with_long_labels()
{
    QFETCH(QSize, window);
    QFETCH(bool, long_names);
    QStringList names;
    myQtApp &e = *labelled_editor(3, long_names, names);
    e.resize(window);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    e.tabWidget->setCurrentIndex(0);
    QWidget *view = e.scrollArea_2->viewport();
    QTRY_VERIFY(view->width() > 0);
    // The area must not have been scrolled sideways, or the fields could be in view only at the
    // cost of others.
    QCOMPARE(e.scrollArea_2->horizontalScrollBar()->value(), 0);
    const QRect shown = view->rect();
    // Only left and right are checked, since scrolling down to a field is acceptable, and a width
    // of at least 40 pixels keeps a field squeezed to nothing from passing as in view.
    for (QWidget *field : {static_cast<QWidget *>(e.lineEdit_DNI), static_cast<QWidget *>(e.lineEdit_CODE),
                           static_cast<QWidget *>(e.lineEdit_GROUP), static_cast<QWidget *>(e.lineEdit_test_title),
                           static_cast<QWidget *>(e.lineEdit_field_name), static_cast<QWidget *>(e.lineEdit_field_surname),
                           static_cast<QWidget *>(e.lineEdit_field_date)}) {
        const QRect at(field->mapTo(view, QPoint(0, 0)), field->size());
        QVERIFY2(shown.left() <= at.left() && at.right() <= shown.right() && field->width() >= 40,
                 qPrintable(QStringLiteral("%1 at %2..%3 of %4 px")
                                .arg(field->objectName())
                                .arg(at.left())
                                .arg(at.right())
                                .arg(shown.width())));
    }
    int boxes = 0;
    for (QComboBox *plain : {e.comboBox_label1, e.comboBox_label2, e.comboBox_label3}) {
        // The form declares plain combo boxes. The cast shows that the eliding kind is really in
        // place and gives access to the text it draws.
        auto *box = qobject_cast<elided_combo_box *>(plain);
        QVERIFY(box);
        QCOMPARE(box->currentText(), names[boxes++]);
        const QRect at(box->mapTo(view, QPoint(0, 0)), box->size());
        QVERIFY(shown.contains(at));
        const QString text = box->shown_text();
        // A tooltip request made by hand at the box's centre, as resting the mouse there would
        // cause. Any earlier tip is hidden first, so that it cannot be taken for this box's own.
        QHelpEvent tip(QEvent::ToolTip, box->rect().center(), box->mapToGlobal(box->rect().center()));
        QToolTip::hideText();
        QApplication::sendEvent(box, &tip);
        // On the narrowest window a name of 60 characters has to be cut. On wider ones it may or
        // may not be, and the checks below hold for either case.
        if (long_names && window.width() == 1024)
            QVERIFY2(text != box->currentText(), qPrintable(text));
        if (!long_names)
            QCOMPARE(text, box->currentText());
        if (text != box->currentText()) {
            // Without its last character, the "…", the drawn text must be the beginning of the
            // name, so the cut is at the end and not in the middle.
            QVERIFY2(text.endsWith(QChar(0x2026)) && box->currentText().startsWith(text.chopped(1)), qPrintable(text));
            QCOMPARE(QToolTip::text(), box->currentText());
        } else {
            QVERIFY(!QToolTip::isVisible());
        }
        QToolTip::hideText();
        // The list shows every whole name as its tooltip.
        QCOMPARE(box->itemData(box->currentIndex(), Qt::ToolTipRole).toString(), box->currentText());
    }
}

// With ZORVIK_EDITOR_SHOTS set to a folder, both tabs are saved there as we look at them.
void TestExamEditorWindow::screenshots()
{
    const QString folder = qEnvironmentVariable("ZORVIK_EDITOR_SHOTS");
    if (folder.isEmpty())
        QSKIP("ZORVIK_EDITOR_SHOTS is not set");
    // ZORVIK_EDITOR_SHOTS_LANG (es, ca) shows the window in that language.
    QTranslator translator;
    const QString lang = qEnvironmentVariable("ZORVIK_EDITOR_SHOTS_LANG");
    // Installed before the editors are built, so that their forms take the translated texts from
    // the start.
    if (!lang.isEmpty() && translator.load(QStringLiteral(":/myresources/trans_") + lang))
        QCoreApplication::installTranslator(&translator);
    exam_parameters exam = sample_exam();
    exam.QS_logo_file = folders->logo_name;
    // Both tabs of an editor at `size`, the second statement selected.
    const auto both_tabs = [&folder](myQtApp &editor, const QSize &size, const QString &suffix) {
        editor.resize(size);
        editor.show();
        // The result is returned instead of checked here, because QVERIFY leaves with a plain
        // return, which a function giving a bool cannot use. The callers check it.
        if (!QTest::qWaitForWindowExposed(&editor))
            return false;
        window_shots::save(&editor, folder + QStringLiteral("/editor_basic") + suffix + QStringLiteral(".png"));
        editor.tabWidget->setCurrentIndex(1);
        editor.table_data->setCurrentCell(1, 4);
        QCoreApplication::processEvents();
        window_shots::save(&editor, folder + QStringLiteral("/editor_statements") + suffix + QStringLiteral(".png"));
        return true;
    };
    myQtApp &e = *existing_editor(exam, stored_options(), {"5", "7", "9"});
    QVERIFY(both_tabs(e, QSize(1280, 860), QString()));
    // An old screen's 1024 x 768, three labels of long names.
    QStringList names;
    myQtApp &old = *labelled_editor(3, true, names);
    QVERIFY(both_tabs(old, QSize(1024, 768), QStringLiteral("_1024")));
    // Hidden, so the search for visible windows below does not come across it.
    old.hide();
    // The formatted-text editor on the exam title, from its "A" button.
    install_texttools_windows();
    // With the recording factory taken away, the click opens the real text editor installed above,
    // so there is a window to take a picture of.
    set_window_factory(nullptr);
    e.pushButton_format->click();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowType() == Qt::Dialog && w != &e) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            window_shots::save(w, folder + QStringLiteral("/text_editor.png"));
            w->close();
        }
    }
    // The PDF preview in the program's viewer.
    e.tabWidget->setCurrentIndex(0);
    e.show_mask();
    // The recording factory goes back as soon as the viewer has been asked for, so tests and
    // cleanup find it in place again.
    set_window_factory(&factory);
    QFile::copy(__QS_path_user + QStringLiteral("pdf_aux.pdf"), folder + QStringLiteral("/pdf_aux.pdf"));
    // Windows closed above may only be marked for deletion. Carrying that out now keeps them out
    // of the list of top-level windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Found by its class name, so the viewer's header is not needed here.
        if (w->inherits("PdfViewer")) {
            w->resize(1000, 800);
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QTest::qWait(1500);  // pages render on the thread pool; this only takes a picture
            window_shots::save(w, folder + QStringLiteral("/pdf_preview.png"));
            w->close();
        }
    }
}

// Supplies main() with the application object and runs the slots above in the order of their
// declaration. The moc file is included after it because the class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(TestExamEditorWindow)
#include "test_exam_editor_window.moc"
