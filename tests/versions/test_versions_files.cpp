// What the versions window writes and reads: PDF files of every version
// (answer sheets and statement sheets, one file or one per version) read
// back with poppler, the print dialog, and the CSV file.
#include "app/core/globals.h"
#include "app/file_chooser.h"
#include "versions/print_permutations.h"
#include "versions/set_permutations.h"
#include "tests/support/read_only_folder.h"
#include "versions_fixture.h"
#include "viewers/pdf_viewer.h"
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QFile>
#include <QtTest>

namespace {
// Versions and orders match row by row. In version 2 the order 3, 1, 2 puts statement 22 first,
// then 20, then 21, and "DAA" gives their right letters in that printed order. The expected texts
// of the statement tests rest on these numbers.
exam_setup three_versions()
{
    exam_setup s;
    s.versions = {version(1, 5, "ACB"), version(2, 5, "DAA"), version(0, 12, "BBD")};
    s.orders = {order(1, 5, {"2", "3", "1"}), order(2, 5, {"3", "1", "2"}), order(0, 12, {"1", "2", "3"})};
    s.test_statements = {"20", "21", "22"};
    s.bank = bank_of({{20, 4}, {21, 4}, {22, 4}});
    return s;
}

// The page pixel of a point of the painter that drew the sheet (margins on).
QPoint on_page(const BoxRectF &b)
{
    // The centre of the box is sampled, clear of its outline.
    const double x = (b.x1 + b.x2) / 2, y = (b.y1 + b.y2) / 2;
    // Scale first, then the margin offset, cut to whole pixels: a centre at (110, 210) gives 32 +
    // 102.63 and 46 + 195.93, so pixel (134, 241). The offsets hold only while init() keeps the
    // margins on.
    return QPoint(int(32 + 0.933 * x), int(46 + 0.933 * y));
}

// Decides by a single pixel: a grey value from 0 to 79 counts as filled, 80 or more as empty.
bool dark(const QImage &page, const BoxRectF &b) { return qGray(page.pixel(on_page(b))) < 80; }

// Clicks the window's button and looks the dialog up among the top-level widgets, so the click has
// to return while the dialog stays open. The visibility check passes over a closed dialog still
// waiting for deletion. The result is null if none is found.
print_permutations *open_dialog(set_permutations &w)
{
    w.button_permutation_tests->click();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<print_permutations *>(top); d && d->isVisible())
            return d;
    return nullptr;
}

// A file that cannot be opened gives the same empty array as an empty file, so callers compare
// with content that is not empty.
QByteArray read_all(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

// Qt Test calls init() before and cleanup() after each test function, and for each data row. A
// test sets the paths in answers, runs an export or import, then reads the messages collected
// there and the files written.
class TestVersionsFiles : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A new object per test, so messages and paths of an earlier one cannot satisfy a check.
        // The two globals are put back as well, because the several-files test changes the first
        // and on_page() relies on the second.
        answers = std::make_unique<Answers>();
        __ui32_num_files_pdf = 0;
        __ui32_use_margins_pdf = 1;
    }
    void cleanup()
    {
        answers.reset();
        // Objects given to deleteLater() wait for an event loop that may not turn between tests.
        // Delivering the deferred deletions here destroys them before the search for leftover
        // dialogs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!QApplication::topLevelWidgets().contains(nullptr));
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<print_permutations *>(top), "a print dialog outlived its window");
    }

    void answer_sheets_in_one_file();
    void answer_sheets_in_several_files();
    void survey_sheet();
    void file_names_chosen_data();
    void file_names_chosen();
    void unwritable_folder_reported();
    void statement_sheets();
    void dialog_preselection_and_solutions_flag();
    void empty_tables();
    void print_previews();
    void csv_export_exact();
    void csv_import();
    void csv_read_back_and_save_proposals();

private:
    // Created once with the test object, so the folders and the files in them are shared by all
    // the tests of a run.
    VersionsFolders folders;
    std::unique_ptr<Answers> answers;
};

void TestVersionsFiles::answer_sheets_in_one_file()
{
    auto w = exam_window(three_versions());
    print_permutations *d = open_dialog(*w);
    QVERIFY(d);
    // The same dialog exports twice. Code and group must be filled in both passes, the answer
    // boxes only in the one with solutions.
    for (const bool solutions : {false, true}) {
        answers->save_file = folders.path(solutions ? "keys.pdf" : "sheets.pdf");
        d->checkBox_print_solutions->setChecked(solutions);
        d->pushButton_print_answers->click();
        QCOMPARE(answers->texts.last(), QStringLiteral("Tests exported successfully!!!"));
        QCOMPARE(pdf_pages(answers->save_file), 3);
        const box_grid_f &codes = w->_vec_pdf_grids[2], &groups = w->_vec_pdf_grids[3], &boxes = w->_vec_pdf_grids[4];
        // Digits 1 to 9 sit in rows 0 to 8 and digit 0 in row 9. Group 05 therefore has its tens
        // in row 9 and its units in row 4, while group 12 uses rows 0 and 1.
        const int code_rows[] = {0, 1, 9}, tens_rows[] = {9, 9, 0}, units_rows[] = {4, 4, 1};
        const char *letters[] = {"ACB", "DAA", "BBD"};
        for (int v = 0; v < 3; ++v) {
            const QImage page = pdf_page(answers->save_file, v);
            QVERIFY(!page.isNull());
            QVERIFY(dark(page, codes[size_t(code_rows[v])][0]));
            // A row three further on, wrapping at ten (0 to 3, 1 to 4, 9 to 2), must be empty, so
            // a page that is dark all over fails.
            QVERIFY(!dark(page, codes[size_t((code_rows[v] + 3) % 10)][0]));
            QVERIFY(dark(page, groups[size_t(tens_rows[v])][0]));
            QVERIFY(dark(page, groups[size_t(units_rows[v])][1]));
            for (int q = 0; q < 3; ++q) {
                // The letter becomes a column: question 2 of "ACB" is C, column 2 of box row 1.
                const int a = letters[v][q] - 'A';
                QCOMPARE(dark(page, boxes[size_t(q)][size_t(a)]), solutions);
            }
        }
    }
}

void TestVersionsFiles::answer_sheets_in_several_files()
{
    // Two statements that wrap: one without a family, one in the family the
    // program's statements name.
    exam_setup s = three_versions();
    // The bank is in the order 20, 21, 22, so index 2 is statement 22 and index 0 is statement 20.
    s.bank[2].QS_statement = QStringLiteral(
        "<p>Statement 22: a train leaves the station at nine in the morning and travels at a steady speed of "
        "eighty kilometres an hour towards a town three hundred and twenty kilometres away, while a second "
        "train leaves that town half an hour later on the same line; at what time do they meet?</p>");
    s.bank[0].QS_statement = QStringLiteral(
        "<html><body style=\" font-family:'MS Shell Dlg 2'; font-size:7.5pt;\"><p><span style=\" "
        "font-size:10pt;\">Statement 20: which of the following numbers, written in base ten, is both a perfect "
        "square and a perfect cube, and lies strictly between one hundred and one thousand?</span></p></body></html>");
    auto w = exam_window(s);
    // Set before the dialog opens, which then comes up with several files already ticked.
    __ui32_num_files_pdf = 1;
    print_permutations *d = open_dialog(*w);
    QVERIFY(d->checkBox_export_several_files->isChecked());
    answers->save_file = folders.path("exam.pdf");
    d->pushButton_print_answers->click();
    QCOMPARE(answers->texts.last(), QStringLiteral("Permutation tests exported successfully!!!"));
    // The chosen name loses its suffix and serves as a prefix, followed by the code, the group in
    // two digits and the running number: the third version, code 0 and group 12, ends in 0_12_3.
    for (const char *name : {"exam_permutation_tests_1_05_1.pdf", "exam_permutation_tests_2_05_2.pdf",
                             "exam_permutation_tests_0_12_3.pdf"})
        QCOMPARE(pdf_pages(folders.path(name)), 1);
    // Without solutions: code and group only.
    const QImage third = pdf_page(folders.path("exam_permutation_tests_0_12_3.pdf"));
    QVERIFY(dark(third, w->_vec_pdf_grids[2][9][0]));
    // Column 1 of the first box row is B, the right answer to question 1 in "BBD". It stays empty
    // because the solutions box was never ticked.
    QVERIFY(!dark(third, w->_vec_pdf_grids[4][0][1]));
    // Uses the same chosen path again. The sheets do not overwrite each other because the middle
    // part of the name differs.
    d->pushButton_print_statements->click();
    QCOMPARE(pdf_pages(folders.path("exam_permutation_statements_test_0_12_3.pdf")), 1);
    QCOMPARE(pdf_pages(folders.path("exam_permutation_statements_test_2_05_2.pdf")), 1);
    // The lines break where the program's own fonts put them, whatever the
    // machine's default sans-serif: this test runs with a wide one as well.
    const QStringList lines =
        pdf_text(folders.path("exam_permutation_statements_test_2_05_2.pdf"), 0).split(QLatin1Char('\n'));
    // Version 2 in its printed order: statements 22, 20 and 21. Answer 1 stands at d, a and a,
    // which is the version's "DAA".
    const QStringList expected = {
        "1. Statement 22: a train leaves the station at nine in the morning and travels at a steady speed of eighty",
        "kilometres an hour towards a town three hundred and twenty kilometres away, while a second train leaves that",
        "town half an hour later on the same line; at what time do they meet?",
        "a) answer 3", "b) answer 2", "c) answer 4", "d) answer 1",
        "2. Statement 20: which of the following numbers, written in base ten, is both a perfect square and a",
        "perfect cube, and lies strictly between one hundred and one thousand?",
        "a) answer 1", "b) answer 2", "c) answer 4", "d) answer 3",
        "3. Statement 21", "a) answer 1", "b) answer 4", "c) answer 2", "d) answer 3"};
    // Starts at the first question, leaving out whatever the page prints above it. If that line
    // broke elsewhere it would not be found and the comparison would fail.
    QCOMPARE(lines.mid(lines.indexOf(expected.first()), expected.size()), expected);
    QVERIFY(pdf_text(folders.path("exam_permutation_statements_test_2_05_2.pdf"), 0)
                .contains(QStringLiteral("Statement 22")));
}

void TestVersionsFiles::survey_sheet()
{
    auto w = survey_window({version(1, 3, "ABCDEA")}, 3, {"Maths", "Physics"}, 5);
    // Set straight on the window, since no dialog takes part in this export.
    w->_b_print_solutions = true;
    answers->save_file = folders.path("survey.pdf");
    w->export_answers_one_file();
    QCOMPARE(answers->texts.last(), QStringLiteral("Tests exported successfully!!!"));
    const QImage page = pdf_page(answers->save_file);
    // The six cells in the order of the columns: question 1 Maths, Physics, question 2 ...
    std::vector<int> rows;
    // Each value is a row number in grid 4, and 1000 marks a cell that has none. Columns form the
    // outer loop so that the subjects of one question come out together; 3 questions by 2 subjects
    // leave 6 rows.
    for (const auto &table : w->_vec_casillas)
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 4; ++r)
                if (table[size_t(r)][size_t(c)] != 1000)
                    rows.push_back(table[size_t(r)][size_t(c)]);
    QCOMPARE(rows.size(), size_t(6));
    const char *letters = "ABCDEA";
    for (size_t k = 0; k < rows.size(); ++k) {
        // All five boxes of the row are checked, so exactly one may be dark: k = 4 expects E in
        // column 4, and k = 5 expects A in column 0.
        const auto &row = w->_vec_pdf_grids[4][size_t(rows[k])];
        for (int a = 0; a < 5; ++a)
            QCOMPARE(dark(page, row[size_t(a)]), a == letters[k] - 'A');
    }
}

void TestVersionsFiles::file_names_chosen_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");  // empty: refused
    QTest::newRow("with suffix") << "exam.pdf" << "exam.pdf";
    QTest::newRow("no suffix gets one") << "myexam" << "myexam.pdf";
    QTest::newRow("other suffix dropped") << "exam.txt" << "exam.pdf";
    // The whole name is kept and a further .pdf added, unlike exam.txt, which loses its suffix
    // first.
    QTest::newRow("png and jpg kept") << "sheets.png.jpg.pdf" << "sheets.png.jpg.pdf.pdf";
    QTest::newRow("four characters") << "x.pd" << "";
}

void TestVersionsFiles::file_names_chosen()
{
    QFETCH(QString, answer);
    QFETCH(QString, written);
    auto w = exam_window(three_versions());
    answers->save_file = folders.path(answer);
    // The folder in front would make the string longer than the four characters this row is about.
    if (written.isEmpty())
        answers->save_file = answer;  // a bare name of four characters
    w->export_answers_one_file();
    if (written.isEmpty()) {
        QCOMPARE(answers->texts.last(), QStringLiteral("Error when selecting a filename. Please, try it again!!!"));
        return;
    }
    // One file holds a page for each of the three versions, whatever suffix was typed.
    QCOMPARE(pdf_pages(folders.path(written)), 3);
    // The next export starts in the folder chosen.
    QCOMPARE(save_folder_of(saved_kind::answer_sheets_pdf), QFileInfo(folders.path(written)).absolutePath());
}

void TestVersionsFiles::unwritable_folder_reported()
{
    auto w = exam_window(three_versions());
    const QString locked = folders.path("locked");
    read_only_folder folder(locked);
    // Some accounts can write in spite of the folder's permissions; the test is skipped there
    // rather than failed.
    if (!folder.lock())
        QSKIP("no way to make a folder read-only for this user here");
    answers->save_file = locked + QStringLiteral("/exam.pdf");
    // Pointers to member functions let the four exports run through the same checks on one window.
    for (auto export_ : {&set_permutations::export_answers_one_file, &set_permutations::export_answer_sheets_several_files,
                         &set_permutations::export_statements_one_file,
                         &set_permutations::export_statement_sheets_several_files}) {
        // Emptied before each export, so the size of 1 below proves a single message even from the
        // exports that would write three files.
        answers->texts.clear();
        ((*w).*export_)();
        QVERIFY2(answers->texts.size() == 1 && answers->texts.first().contains(QStringLiteral("could not be written")),
                 qPrintable(answers->texts.join('|')));
    }
    // Hidden files are listed too, so a leftover partial file would also be noticed.
    QVERIFY(QDir(locked).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestVersionsFiles::statement_sheets()
{
    auto w = exam_window(three_versions());
    print_permutations *d = open_dialog(*w);
    for (const bool solutions : {false, true}) {
        answers->save_file = folders.path(solutions ? "keys.pdf" : "statements.pdf");
        d->checkBox_print_solutions->setChecked(solutions);
        d->pushButton_print_statements->click();
        QCOMPARE(answers->texts.last(), QStringLiteral("Tests exported successfully!!!"));
        // Each version starts a page of its own: the pages that open with a
        // version's header (the warning or the student box) begin one.
        QStringList versions;
        for (int p = 0; p < pdf_pages(answers->save_file); ++p) {
            const QString text = pdf_text(answers->save_file, p);
            // Long versions may run over several pages, so a page without "CODE:" is joined to the
            // version before it. The first page must carry the header, because last() needs an
            // entry to add to.
            if (text.contains(QStringLiteral("CODE:")))
                versions << text;
            else
                versions.last() += text;
        }
        QCOMPARE(versions.size(), 3);
        for (const QString &text : versions) {
            // Counting starts at "CODE:", so asterisks printed above that point do not add to the
            // three expected marks.
            QCOMPARE(text.contains(QStringLiteral("WARNING!!! THIS TEST STATEMENT DISPLAYS THE SOLUTIONS")), solutions);
            // One marked answer in each of the three statements.
            QCOMPARE(text.mid(text.indexOf(QStringLiteral("CODE:"))).count(QLatin1Char('*')), solutions ? 3 : 0);
        }
        // Each version in its own order: version 2 prints statement 22 first, with its letter D.
        const QString &second = versions[1];
        QVERIFY2(second.indexOf(QStringLiteral("Statement 22")) < second.indexOf(QStringLiteral("Statement 20")),
                 qPrintable(second));
        // Coming before statement 20 places this answer under statement 22, the first one printed:
        // question 1 of "DAA" is D.
        QVERIFY(second.indexOf(QStringLiteral("d) answer 1")) < second.indexOf(QStringLiteral("Statement 20")));
    }
    // The window's own sheet does not carry the warning.
    w->actionSwitch_view_boxes_statement->trigger();
    QVERIFY(!w->_text_edit_statements.toPlainText().contains(QStringLiteral("WARNING")));
}

// Follows the window's solutions flag: it starts true, takes the dialog's unticked box when a
// print button is pressed, and returns to true once the dialog is gone, by Cancel or by the frame.
void TestVersionsFiles::dialog_preselection_and_solutions_flag()
{
    auto w = exam_window(three_versions());
    QVERIFY(w->_b_print_solutions);
    print_permutations *d = open_dialog(*w);
    QVERIFY(d->checkBox_export_one_file->isChecked());
    QVERIFY(!d->checkBox_export_several_files->isChecked());
    QVERIFY(!d->checkBox_print_solutions->isChecked());
    QVERIFY(!d->pushButton_print_statements->isHidden());
    QCOMPARE(d->size(), QSize(474, 220));
    // The two file choices exclude each other: ticking one unticks the other.
    d->checkBox_export_several_files->click();
    QVERIFY(!d->checkBox_export_one_file->isChecked());
    answers->save_file.clear();  // cancelled: nothing written, the path kept empty
    d->pushButton_print_answers->click();
    // The flag changes even though the file choice was cancelled, because the print button hands
    // over the box's state either way.
    QVERIFY(!w->_b_print_solutions);
    QVERIFY(w->_path_export.isEmpty());
    // A QPointer turns null when its object is destroyed, so the deletion can be observed without
    // touching a dead dialog.
    QPointer<print_permutations> gone(d);
    d->pushButton_cancel->click();
    // Deletion may come only after the click returns, so this turns the event loop until the
    // pointer is null or the time runs out.
    QTRY_VERIFY(gone.isNull());
    QVERIFY(w->_b_print_solutions);
    // Closing by the frame restores it too.
    d = open_dialog(*w);
    d->checkBox_print_solutions->setChecked(false);
    answers->save_file.clear();
    d->pushButton_print_statements->click();
    QVERIFY(!w->_b_print_solutions);
    d->close();
    // Checked right after close() with no wait, so the flag must be restored by the closing itself
    // and not by a later deletion.
    QVERIFY(w->_b_print_solutions);

    auto survey = survey_window({version(1, 3, "AB")}, 1, {"Maths", "Physics"}, 5);
    print_permutations *sd = open_dialog(*survey);
    // A survey offers answer sheets only, so the button for statements is hidden.
    QVERIFY(sd->pushButton_print_statements->isHidden());
    sd->close();
}

// With no versions, the export to several files reports success and writes nothing, while the
// export to one file still gives a single page.
void TestVersionsFiles::empty_tables()
{
    exam_setup s;
    s.test_statements = {"20"};
    auto w = exam_window(s);
    answers->save_file = folders.path("none.pdf");
    w->export_answer_sheets_several_files();
    QCOMPARE(answers->texts.last(), QStringLiteral("Permutation tests exported successfully!!!"));
    // Must come before the next export, which creates none.pdf and would match this pattern.
    QCOMPARE(QDir(folders.path(".")).entryList({"none*"}), QStringList());
    w->export_answers_one_file();
    QCOMPARE(answers->texts.last(), QStringLiteral("Tests exported successfully!!!"));
    QCOMPARE(pdf_pages(answers->save_file), 1);
    // The CSV of empty tables: title, empty line, header, empty line.
    answers->save_file = folders.path("empty.csv");
    w->export_to_csv();
    // The first three bytes are the UTF-8 byte order mark. The last hex escape ends at the P only
    // because P is not a hex digit; a title starting with A to F would be swallowed by it.
    QCOMPARE(read_all(answers->save_file), QByteArray("\xEF\xBB\xBFPermutations for Test ID: 1111\r\n\r\nCODE;GROUP;Q1;Q2;Q3\r\n\r\n"));
}

void TestVersionsFiles::print_previews()
{
    auto w = exam_window(three_versions());
    w->_b_print_solutions = false;
    // Boxes view: the version's sheet with its answers, in the viewer.
    w->table_answers->setCurrentCell(1, 0);
    w->actionPdf_viewer->trigger();
    const QString aux = __QS_path_user + QStringLiteral("pdf_aux.pdf");
    QVERIFY(w->_pdf_viewer);
    QCOMPARE(pdf_pages(aux), 1);
    const QImage page = pdf_page(aux);
    QVERIFY(dark(page, w->_vec_pdf_grids[2][1][0]));
    QVERIFY(dark(page, w->_vec_pdf_grids[4][0][3]));  // D of question 1
    // If the old viewer is destroyed, this turns null, so a new viewer placed at the same address
    // is not mistaken for the old one.
    QPointer<PdfViewer> first = w->_pdf_viewer;
    w->actionPdf_viewer->trigger();
    QVERIFY(w->_pdf_viewer && w->_pdf_viewer != first);  // each preview opens a viewer

    // Statements view: a print preview fitted to the width, and the pages in the user's folder.
    w->actionSwitch_view_boxes_statement->trigger();
    bool shown = false, fitted = false;
    // Queued before the action because the preview is modal and blocks inside trigger(). Its event
    // loop runs this lambda, which notes what it sees and rejects the dialog; without that the
    // test would hang.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        shown = dialog != nullptr;
        if (dialog) {
            auto *preview = dialog->findChild<QPrintPreviewWidget *>();
            fitted = preview && preview->zoomMode() == QPrintPreviewWidget::FitToWidth;
            dialog->reject();
        }
    });
    w->actionPdf_viewer->trigger();
    QVERIFY(shown);
    QVERIFY(fitted);
    const QString statements = __QS_path_user + QStringLiteral("statements.pdf");
    QVERIFY(pdf_text(statements, 0).contains(QStringLiteral("Statement 22")));
}

void TestVersionsFiles::csv_export_exact()
{
    exam_setup s = three_versions();
    // Versions and orders lose their last entry together, so the rows of the two tables still
    // match.
    s.versions.pop_back();
    s.orders.pop_back();
    auto w = exam_window(s);
    // The new row comes out as code 0, group 00, answers A and the statements in their natural
    // order.
    w->pushButton_add_row->click();
    answers->save_file = folders.path("versions");
    w->export_to_csv();
    QCOMPARE(answers->texts.last(), QStringLiteral("Table successfully exported!!!"));
    // Title, empty line, header, the answer rows, another empty line, then the order rows in the
    // same sequence. Version 1 is "1;05;A;C;B" above and "1;05;2;3;1" below, with the group always
    // in two digits.
    QCOMPARE(read_all(folders.path("versions.csv")),
             QByteArray("\xEF\xBB\xBFPermutations for Test ID: 1111\r\n\r\nCODE;GROUP;Q1;Q2;Q3\r\n1;05;A;C;B\r\n"
                        "2;05;D;A;A\r\n0;00;A;A;A\r\n\r\n1;05;2;3;1\r\n2;05;3;1;2\r\n0;00;1;2;3\r\n"));
    // The path remembered is the completed one, with the suffix the chosen name lacked.
    QCOMPARE(w->_path_save_csv, folders.path("versions.csv"));
    // A test without groups writes "00" for them.
    s.use_group = 0;
    // The versions still hold group 5; with groups switched off the first one goes out as
    // "1;00;A;C;B".
    auto g = exam_window(s);
    answers->save_file = folders.path("nogroup.csv");
    g->export_to_csv();
    QVERIFY(read_all(answers->save_file).contains("\r\n1;00;A;C;B\r\n"));
}

void TestVersionsFiles::csv_import()
{
    exam_setup s;
    s.test_statements = {"20", "21", "22"};
    auto w = exam_window(s);
    const QString file = folders.path("in.csv");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Unlike an exported file, this one has no byte order mark, a mixed-case header and the row
    // "2;5;d;a;a". The import must bring that row to "05" and capital letters, as the checks below
    // expect.
    f.write("Permutations for Test ID: 1111\r\n\r\nCode;Group;Q1;Q2;Q3\r\n1;05;A;C;B\r\n2;5;d;a;a\r\n\r\n"
            "1;05;2;3;1\r\n2;05;3;1;2\r\n");
    f.close();
    answers->open_file = file;
    w->button_load_file->click();
    QCOMPARE(w->table_answers->rowCount(), 2);
    QCOMPARE(row_texts(w->table_answers, 0), (QStringList{"1", "05", "A", "C", "B"}));
    QCOMPARE(row_texts(w->table_answers, 1), (QStringList{"2", "05", "D", "A", "A"}));
    QCOMPARE(row_texts(w->table_statements, 0), (QStringList{"1", "05", "2", "3", "1"}));
    QCOMPARE(row_texts(w->table_statements, 1), (QStringList{"2", "05", "3", "1", "2"}));
    QVERIFY(w->_b_unsaved_changes);
    QCOMPARE(w->_path_open_csv, file);

    // Any line that cannot become a version: nothing is imported, each is named.
    w->set_saved_state();
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The first line is valid on its own. The second has only two answers, and the third a code of
    // two digits.
    f.write("3;05;A;B;C\n3;05;A;E\n12;05;A;B;C\n");
    f.close();
    answers->texts.clear();
    w->actionImport_From_Excel_csv->trigger();
    QCOMPARE(answers->texts, QStringList{"Nothing was imported. These lines cannot become versions:"});
    const QStringList named = answers->informatives.last().split('\n');
    // Only the two bad lines are named, yet the good one is not imported either: the table keeps
    // its earlier two rows.
    QCOMPARE(named.size(), 2);
    QVERIFY(named[0].startsWith(QStringLiteral("3;05;A;E: ")));
    QVERIFY(named[1].startsWith(QStringLiteral("12;05;A;B;C: ")));
    QCOMPARE(w->table_answers->rowCount(), 2);
    QVERIFY(!w->_b_unsaved_changes);
    // A file that cannot be read.
    answers->open_file = folders.path("missing.csv");
    w->open_csv();
    QCOMPARE(answers->texts.last(), QStringLiteral("Try again."));
}

void TestVersionsFiles::csv_read_back_and_save_proposals()
{
    auto w = exam_window(three_versions());
    // Copies of the texts, taken before the rows are removed, serve as the reference for the file
    // read back.
    const std::vector<QStringList> answers_before = set_permutations::table_texts(w->table_answers);
    const std::vector<QStringList> statements_before = set_permutations::table_texts(w->table_statements);
    // The dialog proposes a versions file of its own, in a folder that is there.
    answers->save_file = folders.path("versiones.csv");
    w->export_to_csv();
    QCOMPARE(QFileInfo(answers->starts.last()).fileName(), QStringLiteral("versions_Maths.csv"));
    QVERIFY(QFileInfo(answers->starts.last()).dir().exists());
    QCOMPARE(answers->texts.last(), QStringLiteral("Table successfully exported!!!"));
    // Empties the tables, so the comparison below can only succeed with rows that came from the
    // file.
    w->pushButton_rem_all_rows->click();
    answers->open_file = folders.path("versiones.csv");
    w->open_csv();
    QCOMPARE(set_permutations::table_texts(w->table_answers), answers_before);
    QCOMPARE(set_permutations::table_texts(w->table_statements), statements_before);
    // Printing the sheets proposes a sheets file of its own, never the CSV.
    answers->save_file.clear();
    // With the path empty this export is cancelled, but the proposed start is recorded all the
    // same, which is what the next check reads.
    w->export_answers_one_file();
    QCOMPARE(QFileInfo(answers->starts.last()).fileName(), QStringLiteral("answer_sheets_Maths.pdf"));
    QVERIFY(QFile::exists(folders.path("versiones.csv")));
}

// Creates the application object the widgets need and runs the slots. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestVersionsFiles)
#include "test_versions_files.moc"
