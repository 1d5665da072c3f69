// The names window on its own: the personalised sheet by pixels, the
// exports read back by poppler, the statement page through the writer, the
// print dialog, the CSV import previews from real files and the export, and
// the name each kind of file saved from it or the versions window proposes.
#include "../versions/versions_fixture.h"
#include "app/core/csv_file.h"
#include "app/core/globals.h"
#include "app/core/text_helpers.h"
#include "app/file_chooser.h"
#include "results/custom_marks_import.h"
#include "students/csv_import_dialogs.h"
#include "students/print_personalized_tests.h"
#include "students/set_names.h"
#include "students/students_windows.h"
#include "viewers/image_viewer.h"
#include "viewers/pdf_viewer.h"
#include "tests/support/previous_csv_export.h"
#include "tests/support/full_disk.h"
#include "versions/set_permutations.h"
#include "tests/support/window_shots.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QGraphicsSceneMouseEvent>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <functional>

namespace {
// Fills one person for the table. The mail is a blank, as is the date unless given, since a blank
// is what the table holds for "nothing".
struct_student student(const QString &name, const QString &surname, const QString &id, int code, int group,
                       const QString &date = QStringLiteral(" "))
{
    struct_student s;
    s.QS_name = name;
    s.QS_surname = surname;
    s.QS_id = id;
    s.i32_code = code;
    s.i32_group = group;
    s.QS_date = date;
    s.QS_mail = QStringLiteral(" ");
    return s;
}

// A person with this group shows a blank group cell; survey_window() relies on it.
constexpr int kNoGroup = -1000;

// The defaults describe a small test with code and group, eight ID columns, three questions and
// nobody in the list. Each slot changes just the fields it is about, so a new default here reaches
// nearly all of them.
struct names_setup {
    QString name = QStringLiteral("Maths");  // the test's, as the tests tree holds it
    int use_code = 1, use_group = 1, id_columns = 8, questions = 3;
    QString id_title;  // the test's own caption of the ID, when not "ID"
    std::vector<struct_student> people;
    std::vector<permutations_answers> versions;
    std::vector<struct_permutation_statements> orders;
    QStringList test_statements;
    std::vector<struct_statement> bank;
};

// Builds the window from one names_setup without a server. The exam, the statement orders and the
// test's statements all carry the number 1111, as does the code passed to the window, so that they
// belong together.
std::unique_ptr<set_names> names_window(const names_setup &s)
{
    QStringList entry = exam_entry(QStringLiteral("1111"), s.questions, 4, s.use_code, s.use_group, 0, 1);
    // Set before exam_of() reads the entry, so the exam and the entry passed beside it agree on
    // the name.
    entry[8] = s.name;
    exam_parameters exam = exam_of(entry);
    // This field carries the number of ID columns as text. With 6, a sheet leaves the first two
    // columns of its eight-column grid empty.
    exam.QS_test_enunciado = QString::number(s.id_columns);
    if (!s.id_title.isEmpty())
        exam.QS_ID_title = s.id_title;
    struct_exam_permutation_statements orders;
    orders.i32_test_id = 1111;
    orders.vec_permutation_statements = s.orders;
    struct_test_statements test_statements;
    test_statements.i32_test_code = 1111;
    test_statements.QS_list_test_staments = s.test_statements;
    // Null is passed where the running program has live objects of its own. save_checks() counts
    // on there being no connection.
    return std::make_unique<set_names>(QStringLiteral("alice"), nullptr, s.people, 1, s.use_code, s.use_group,
                                       std::string("1111"), s.questions, 4, exam, entry, orders,
                                       struct_statement_config(), test_statements, std::vector<struct_labels>(),
                                       s.bank, s.versions, nullptr);
}

// Looks at a single pixel, its coordinates cut to whole numbers. Gray runs from 0 for black to 255
// for white, so below 80 is taken as ink.
bool dark(const QImage &image, double x, double y) { return qGray(image.pixel(int(x), int(y))) < 80; }

// A template, so that it serves the grids of the screen picture as well as those of the PDF page;
// the box type only needs x1, x2, y1 and y2.
template <typename Box>
bool box_filled(const QImage &image, const std::vector<std::vector<Box>> &grid, int row, int column)
{
    // Grids are indexed by row, then column. The middle of the box is sampled, so its outline does
    // not count: a box from 10 to 20 is read at 15.
    const Box &b = grid[size_t(row)][size_t(column)];
    return dark(image, (b.x1 + b.x2) / 2.0, (b.y1 + b.y2) / 2.0);
}

// The digit of each column of a grid whose box is filled, -1 where none is, -2 where several are.
template <typename Box>
std::vector<int> filled_digits(const QImage &image, const std::vector<std::vector<Box>> &grid)
{
    std::vector<int> out(grid.empty() ? 0 : grid[0].size(), -1);
    // The rows stand for the digits 1 to 9 and then 0, so row 0 reads as 1 and row 9 as 0. A
    // second filled box in a column turns its result into -2, and further ones leave it there.
    for (size_t c = 0; c < out.size(); ++c)
        for (int row = 0; row < int(grid.size()); ++row)
            if (box_filled(image, grid, row, int(c)))
                out[c] = out[c] == -1 ? (row == 9 ? 0 : row + 1) : -2;
    return out;
}

// Returns the first visible top-level window of the type, or nullptr. A window that has been
// closed but not yet destroyed is skipped, so callers can wait on this until a dialog has gone.
template <typename T>
T *open_window_of()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<T *>(w); v && v->isVisible())
            return v;
    return nullptr;
}

// A file that cannot be opened reads as empty, so comparing the result with known bytes fails as
// it should.
QByteArray read_all(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate lets slots and data rows write the same name again without leftovers of a longer
// earlier file. The number of bytes written is checked, as a short write would give a misleading
// test file.
bool write_file(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The whole table as text, in its present order. Comparing it with a literal checks the number of
// rows and columns along with the cells.
QList<QStringList> table_of(QTableWidget *t)
{
    QList<QStringList> rows;
    for (int r = 0; r < t->rowCount(); ++r)
        rows << row_texts(t, r);
    return rows;
}

// The whole help text, compared word for word in names_export_and_help(); a change to the window's
// text has to be made here as well.
const QString kHelp = QStringLiteral(
    "This form is devoted to insert the data of the people you are going to evaluate.\n"
    "\nThe parameters to insert are: \nName: text, \nSurname: text, \nID (IDentification): 8 digits number, "
    "\nCode: 1 digit number, \nGroup: 2 digits number, \nDate: text, \nMail:text"
    "\n\nYou have to insert at least Name, Surname and ID parameters."
    "\nExample: Name: Ann, Surname: Lee, ID: 00000123, Code: 0, Group: 00, Date: 3 May 2026, Mail: ann@example.org"
    "\n\nButtons Functionality: \n  import from excel (.csv): It is used to import data from a .csv excel file. "
    "To separate the fields using character ; is preferable. One row per person data. File should present the 7 "
    "fields in correct order (Name, Surname, ID, Code, Group, date and mail) although your test doesn't need all "
    "them. Fields don't used can remain empty. First 3 fields: Name, Surname and ID must be filled for all users."
    "\n  export to excel (.csv): It is used to export the table content to an excel text file .csv. The character "
    "used to separate the fields is: ; character"
    "\n  Generate personalized tests (.csv): Since table data can be used to fill in the data fields for each "
    "user. This button allows to create a personalized test for each one of the evaluated people that appears in "
    "the table.");
}  // namespace

// Each slot builds its own window with names_window() or exam_window() and talks to the dialogs
// through `answers`: it sets the file or button to be given before the action, and reads the
// recorded messages after it.
class TestNamesWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void save_checks();
    void rows_edited_sorted_and_removed();
    void sheet_image_marks();
    void sheets_exported_one_file_and_several();
    void long_names_each_in_a_file();
    void statement_pages();
    void print_dialog();
    void previews_in_windows();
    void survey_window();
    void names_import_data();
    void names_import();
    void names_import_refused();
    void names_missing_column_named();
    void names_read_back_whatever_the_id_caption();
    void names_import_at_commas();
    void names_import_cells_over_lines_data();
    void names_import_cells_over_lines();
    void custom_marks_import();
    void versions_import();
    void names_export_and_help();
    void save_proposals_of_each_kind();
    void screenshots();

private:
    // The names import's preview of a file of these bytes.
    open_csv_delimiters *import_preview(set_names &w, const QString &name, const QByteArray &bytes);

    // One set of folders for the whole run, so files written by one slot are still there for the
    // next. Slots that count the files of a folder make a subfolder of their own for that.
    VersionsFolders folders;
    std::unique_ptr<Answers> answers;
};

void TestNamesWindow::initTestCase()
{
    QVERIFY(folders.dir.isValid());
    install_students_windows();
}

void TestNamesWindow::init()
{
    // New for each slot, so recorded messages, file names and the chosen button never carry over
    // from the slot before.
    answers = std::make_unique<Answers>();
    // These are globals that outlive any window. print_dialog() sets the second to 1, and without
    // this reset the later slots would inherit it.
    __ui32_use_margins_pdf = 0;
    __ui32_num_files_pdf = 0;
}

void TestNamesWindow::cleanup()
{
    answers.reset();
}

// Goes through the questions of a save in their order: a shared ID stops it outright, a shared
// name can be accepted, and the missing connection comes last. The return value is true only for a
// list that was saved.
void TestNamesWindow::save_checks()
{
    names_setup s;
    auto w = names_window(s);
    // Two untouched rows are enough for a clash, since each new row starts with the ID "00000000".
    w->pushButton_add_row->click();
    w->pushButton_add_row->click();
    QVERIFY(!w->send_answers_to_bbdd2());
    QCOMPARE(answers->texts.size(), 1);
    QVERIFY2(answers->texts[0].startsWith(QStringLiteral("There are two entries with the same ID in lines: 1 and 2. "
                                                         "The two entries are: \n\n Entry 1-> Name:    Surname:    "
                                                         "ID: 00000000\nEntry 2-> ")),
             qPrintable(answers->texts[0]));
    // A save that was refused must leave the action enabled, or the teacher could not try again.
    QVERIFY(w->actionSave->isEnabled());

    // Three people of one name: every pair listed; Cancel saves nothing.
    for (int r = 0; r < 3; ++r) {
        // The table has two rows from the first part, so just the last turn has to add one.
        if (r == 2)
            w->pushButton_add_row->click();
        w->table_data->item(r, 0)->setText(QStringLiteral("Ann"));
        w->table_data->item(r, 1)->setText(QStringLiteral("Lee"));
        w->table_data->item(r, 2)->setText(QString::number(r + 1));
    }
    answers->texts.clear();
    answers->button = QMessageBox::Cancel;
    QVERIFY(!w->send_answers_to_bbdd2());
    // A single message lists the three pairs. The IDs appear padded because setText() went through
    // the cell check: "1" became "00000001".
    QCOMPARE(answers->texts,
             QStringList{"There are entries with the same Name and Surname in lines: \n\n"
                         "Entry 1-> Ann Lee 00000001 \nEntry 2-> Ann Lee 00000002 \n\n"
                         "Entry 1-> Ann Lee 00000001 \nEntry 3-> Ann Lee 00000003 \n\n"
                         "Entry 2-> Ann Lee 00000002 \nEntry 3-> Ann Lee 00000003 \n\n"});
    QCOMPARE(answers->informatives.last(), QStringLiteral("Do you want to ignore it and save?"));
    QVERIFY(w->actionSave->isEnabled());
    // OK goes on; without a connection the window says so and stays modified.
    answers->button = QMessageBox::Ok;
    QVERIFY(!w->send_answers_to_bbdd2());
    QCOMPARE(answers->texts.last(),
             QStringLiteral("There is no connection with the server: the names have not been saved."));
    QVERIFY(w->actionSave->isEnabled());
    // Closing with Cancel in the question keeps the window open and modified.
    answers->button = QMessageBox::Cancel;
    w->show();
    QVERIFY(!w->close());
    QVERIFY(w->actionSave->isEnabled());
    // Takes Cancel away again before the window, still modified, is destroyed at the end of the
    // slot.
    answers->button = 0;
}

// Follows the current row and its record, _row_index and _struct_student_data, through sorting,
// duplicating and removing. They have to move with the person, because the sheet is drawn from
// that record.
void TestNamesWindow::rows_edited_sorted_and_removed()
{
    names_setup s;
    s.people = {student("Bob", "Ray", "00000002", 2, 5), student("Cid", "Kim", "00000003", 3, 7)};
    auto w = names_window(s);
    QVERIFY(!w->actionSave->isEnabled());
    // From here on the table sorts itself after each edit, so a row number is only good until the
    // next change of a cell.
    w->button_sort->click();
    QVERIFY(w->table_data->isSortingEnabled());
    // Renamed, Cid moves to the top and stays the current person.
    w->table_data->item(1, 0)->setText(QStringLiteral("Abe"));
    QCOMPARE(w->table_data->item(0, 0)->text(), QStringLiteral("Abe"));
    // "Abe" sorts before "Bob", so the edited person goes from row 1 to row 0, and the index has
    // to follow.
    QCOMPARE(w->_row_index, 0);
    QCOMPARE(w->_struct_student_data.id, QStringLiteral("00000003"));
    // A duplicate is an exact copy, sorted in.
    w->do_duplicate_perm();
    QCOMPARE(w->table_data->rowCount(), 3);
    // Copy and original have equal cells, so sorting puts them next to each other.
    QCOMPARE(row_texts(w->table_data, 1), row_texts(w->table_data, 0));
    // Remove with nothing selected removes nothing; the last row becomes current.
    w->table_data->clearSelection();
    w->pushButton_rem_row->click();
    QCOMPARE(w->table_data->rowCount(), 3);
    QCOMPARE(w->_row_index, 2);
    // Remove all: Cancel keeps everything, OK empties the table and the record's row.
    w->mark_saved();
    answers->button = QMessageBox::Cancel;
    w->pushButton_rem_all_rows->click();
    QCOMPARE(w->table_data->rowCount(), 3);
    // mark_saved() cleared the earlier edits, so an enabled Save here could only come from the
    // removal that was cancelled.
    QVERIFY(!w->actionSave->isEnabled());
    answers->button = QMessageBox::Ok;
    w->pushButton_rem_all_rows->click();
    QCOMPARE(w->table_data->rowCount(), 0);
    // 10000 is the index the window holds when no row is current.
    QCOMPARE(w->_row_index, 10000);
    QVERIFY(w->actionSave->isEnabled());
    QVERIFY(!w->pushButton_rem_row->isEnabled());
    // Nothing to duplicate and nothing to refresh without a row.
    w->action_Duplicate_Permutation->trigger();
    w->actionDisplay_Name->trigger();
    // Both actions are triggered with no current row; they must come back without adding one.
    QCOMPARE(w->table_data->rowCount(), 0);
    answers->button = 0;
}

// Reads the filled boxes back from the picture the window draws, first for a whole record, then
// with a code out of range, then with two of the display switches off.
void TestNamesWindow::sheet_image_marks()
{
    names_setup s;
    s.id_columns = 6;
    s.people = {student("Ann", "Lee", "00012345", 7, 7)};
    auto w = names_window(s);
    const QImage &sheet = w->_QIm_template_personalized;
    // The boxes in _box_grids are pixel positions on a picture of this size, so the samples below
    // mean nothing at another one.
    QCOMPARE(sheet.size(), QSize(795, 1124));
    // Columns 2 to 7 carry 0 1 2 3 4 5; the two the sheet does not use stay empty.
    QCOMPARE(filled_digits(sheet, w->_box_grids[1]), (std::vector<int>{-1, -1, 0, 1, 2, 3, 4, 5}));
    // Grid 1 is the ID, grid 2 the code and grid 3 the group. Group 7 is drawn as two digits, 0
    // and 7.
    QCOMPARE(filled_digits(sheet, w->_box_grids[2]), (std::vector<int>{7}));
    QCOMPARE(filled_digits(sheet, w->_box_grids[3]), (std::vector<int>{0, 7}));
    // Nothing of it on the blank sheet.
    QCOMPARE(filled_digits(w->_QIm_template, w->_box_grids[1]), std::vector<int>(8, -1));

    // A code outside 0 to 9 fills no box.
    w->_struct_student_data.code = 12;
    QString none;
    // Changing the record draws nothing by itself; this call draws the sheet again from it.
    w->show_save_mask_image_label(false, none);
    QCOMPARE(filled_digits(w->_QIm_template_personalized, w->_box_grids[2]), (std::vector<int>{-1}));
    // A switch off writes nothing of its value.
    w->actionDisplay_ID->setChecked(false);
    // trigger() emits triggered as a click would, while setChecked() on the ID action does not.
    // The checks below expect both switches in the redrawn sheet.
    w->actionDisplay_Group->trigger();
    QVERIFY(!w->actionDisplay_Group->isChecked());
    QCOMPARE(filled_digits(w->_QIm_template_personalized, w->_box_grids[1]), std::vector<int>(8, -1));
    QCOMPARE(filled_digits(w->_QIm_template_personalized, w->_box_grids[3]), (std::vector<int>{-1, -1}));
    // The 12 put into the record by hand is gone: this redraw shows the 7 of the table's row
    // again.
    QCOMPARE(filled_digits(w->_QIm_template_personalized, w->_box_grids[2]), (std::vector<int>{7}));
    // The exports read this structure, so it has to follow the switch as the picture does.
    QCOMPARE(w->_print_personal_fields.b_print_id, false);
}

// A person of a 95 + 95-letter name gets a file whose name the file system
// takes, cut at whole characters; the others' files are written beside it.
void TestNamesWindow::long_names_each_in_a_file()
{
    names_setup s;
    // Each of these letters takes two bytes in UTF-8, so the two names alone need 380 bytes, well
    // over the 255 a file name may have.
    s.people = {student(QString(95, QChar(0xE1)), QString(95, QChar(0xF1)), "00000123", 1, 5),
                student("Ann", "Lee", "00000456", 3, 42)};
    auto w = names_window(s);
    QVERIFY(QDir().mkpath(folders.path("long")));
    answers->save_file = folders.path("long/exam.pdf");
    w->export_personalized_tests_several_pdfs();
    QCOMPARE(answers->texts.last(), QStringLiteral("Tests exported successfully!!!"));
    QStringList files = QDir(folders.path("long")).entryList(QDir::Files);
    QCOMPARE(files.size(), 2);
    // The number at the end is the person's place in the table, so Ann's file ends in 2. Taking it
    // out leaves the shortened name as the one entry.
    QVERIFY(files.removeOne(QStringLiteral("exam_Ann_Lee_00000456_tests_2.pdf")));
    const QString cut = files[0];
    // The limit counts bytes, not characters, so the encoded name is measured.
    QVERIFY2(QFile::encodeName(cut).size() <= 255, qPrintable(cut));
    // The first name is kept whole and the surname gives way. At least ten of its letters must
    // remain: 5 + 190 + 1 + 20 bytes, 216 so far.
    QVERIFY(cut.startsWith("exam_" + QString(95, QChar(0xE1)) + "_" + QString(10, QChar(0xF1))));
    // The end must survive the cut, since its number keeps two people with the same long name in
    // separate files.
    QVERIFY(cut.endsWith(QStringLiteral("_tests_1.pdf")));
    QCOMPARE(pdf_pages(folders.path("long/" + cut)), 1);
}

// Exports the same three people in one file and in a file each, reads the pages back, and then
// makes the writing fail in four ways: an impossible place, a name too short, a disk filled
// half-way and a full disk.
void TestNamesWindow::sheets_exported_one_file_and_several()
{
    names_setup s;
    s.id_columns = 6;
    // The second person gathers the awkward values: a slash in the name, a blank surname and a
    // code of two digits.
    s.people = {student("Ann", "Lee", "00000123", 1, 5), student("a/b", " ", "00012345", 12, 7),
                student(QStringLiteral("José"), "Ray", "00000456", 3, 42)};
    auto w = names_window(s);
    answers->save_file = folders.path("exam.pdf");
    w->export_personalized_tests_one_pdf_file();
    QCOMPARE(answers->texts.last(), QStringLiteral("Tests exported successfully!!!"));
    const QString one = folders.path("exam.pdf");
    QCOMPARE(pdf_pages(one), 3);
    // What the ID grid of each page must read. The sheet has six ID columns, so "00000123" loses
    // two zeros and leaves the first two columns of the grid empty.
    const std::vector<int> ids[] = {{-1, -1, 0, 0, 0, 1, 2, 3}, {-1, -1, 0, 1, 2, 3, 4, 5}, {-1, -1, 0, 0, 0, 4, 5, 6}};
    for (int p = 0; p < 3; ++p) {
        const QImage page = pdf_page(one, p);
        QCOMPARE(filled_digits(page, w->_box_grids_pdf[1]), ids[p]);
    }
    // Code 12 has no box of its own, so none is filled, yet the number is still written as text,
    // as the search below expects.
    QCOMPARE(filled_digits(pdf_page(one, 1), w->_box_grids_pdf[2]), (std::vector<int>{-1}));
    QCOMPARE(filled_digits(pdf_page(one, 1), w->_box_grids_pdf[3]), (std::vector<int>{0, 7}));
    const QString second = pdf_text(one, 1);
    // The ID is written as its six columns and the group with its leading zero, just as the boxes
    // show them.
    for (const char *written : {"012345", "12", "07"})
        QVERIFY2(second.contains(QLatin1String(written)), qPrintable(second));
    QVERIFY(pdf_text(one, 2).contains(QStringLiteral("José")));

    // One file each, named after the person; "a/b" stays in the folder.
    answers->save_file = folders.path("each/exam.pdf");
    QDir().mkpath(folders.path("each"));
    w->export_personalized_tests_several_pdfs();
    // Each name is made of the chosen file's stem, the name, surname and ID, and the person's
    // place in the table. "a_b" comes last because capitals sort before small letters.
    QCOMPARE(QDir(folders.path("each")).entryList(QDir::Files, QDir::Name),
             (QStringList{"exam_Ann_Lee_00000123_tests_1.pdf", "exam_José_Ray_00000456_tests_3.pdf",
                          "exam_a_b_ _00012345_tests_2.pdf"}));
    QCOMPARE(filled_digits(pdf_page(folders.path("each/exam_Ann_Lee_00000123_tests_1.pdf")), w->_box_grids_pdf[1]),
             ids[0]);

    // A place that cannot be written is said, with no success.
    QVERIFY(write_file(folders.path("plain"), "x"));
    answers->texts.clear();
    // "plain" is a file, so nothing can be created below it. That fails for every user, where a
    // read-only folder would not stop root.
    answers->save_file = folders.path("plain/exam.pdf");
    w->export_personalized_tests_one_pdf_file();
    // Exactly one message: the failure, with no success after it.
    QCOMPARE(answers->texts.size(), 1);
    QVERIFY(answers->texts[0].contains(QStringLiteral("could not be written")));
    answers->texts.clear();
    w->export_personalized_tests_several_pdfs();
    // Three files were due, but the first failure ends the export, so it is reported once and not
    // three times.
    QCOMPARE(answers->texts.size(), 1);
    QVERIFY(answers->texts[0].contains(QStringLiteral("could not be written")));
    // A name of four characters or fewer is refused.
    answers->texts.clear();
    answers->save_file = QStringLiteral("a.pd");
    w->export_personalized_tests_one_pdf_file();
    QCOMPARE(answers->texts, QStringList{"Error when selecting a filename. Please, try it again!!!"});

    // A disk with room for half the file, then none: said, the earlier file kept.
    FullDisk disk("8m");
    // Without the small file system the disk cannot be filled, so the rest is skipped. The checks
    // above have already run by then.
    if (!disk.really_full())
        QSKIP("no tmpfs can be mounted here");
    answers->save_file = disk.folder() + "exam.pdf";
    w->export_personalized_tests_one_pdf_file();
    QCOMPARE(answers->texts.last(), QStringLiteral("Tests exported successfully!!!"));
    // The good export, kept byte by byte to compare with after each failed one.
    const QByteArray earlier = read_all(disk.folder() + "exam.pdf");
    QCOMPARE(pdf_pages(disk.folder() + "exam.pdf"), 3);
    // With half the room the write begins and breaks off; with none it fails from the start. Both
    // have to end in the same message.
    for (const qint64 room : {earlier.size() / 2, qint64(0)}) {
        QVERIFY(disk.leave_free(room));
        answers->texts.clear();
        w->export_personalized_tests_one_pdf_file();
        QCOMPARE(answers->texts.size(), 1);
        QVERIFY2(answers->texts[0].contains(QStringLiteral("could not be written")), qPrintable(answers->texts[0]));
        // The earlier file must be unchanged, so a failed export may not have written into it.
        QCOMPARE(read_all(disk.folder() + "exam.pdf"), earlier);
        // Nothing half-written may stay beside it either.
        QCOMPARE(disk.entries(), QStringList{"exam.pdf"});
    }
}

// Follows a person's code and group to a version, the version to the order of its statements and
// answers, and that order to the page, on the screen and in the exported files.
void TestNamesWindow::statement_pages()
{
    names_setup s;
    s.id_columns = 6;
    s.test_statements = {"20", "21", "22"};
    s.bank = bank_of({{20, 4}, {21, 4}, {22, 4}});
    // Each letter is the place of the right answer to the question at that position: in "BAC" the
    // first question has it at B.
    s.versions = {version(1, 5, "BAC"), version(2, 5, "DDA")};
    // The numbers are places in test_statements counted from 1, so "3" stands for statement 22.
    s.orders = {order(1, 5, {"3", "1", "2"}), order(2, 5, {"1", "2", "3"})};
    // Eve's code 4 and group 9 belong to no version, which the second half of the slot needs.
    s.people = {student("Ann", "Lee", "00012345", 1, 5), student("Bob", "Ray", "00000002", 2, 5),
                student("Eve", "Kim", "00000003", 4, 9)};
    auto w = names_window(s);
    QVERIFY(w->actionSwitch_view_boxes_statement->isVisible());
    w->table_data->setCurrentCell(0, 0);
    w->actionSwitch_view_boxes_statement->trigger();
    // The window is never shown, so isVisible() would be false for all its parts. isVisibleTo()
    // asks whether the page would show together with the window.
    QVERIFY(w->_textedit_statement_page.isVisibleTo(w.get()));
    // Order 3 1 2: statement 22 first with its answer at B, then 20 at A, then 21 at C.
    const QString page = w->_textedit_statement_page.toPlainText();
    const qsizetype first = page.indexOf(QStringLiteral("1. Statement 22"));
    const qsizetype second = page.indexOf(QStringLiteral("2. Statement 20"));
    const qsizetype third = page.indexOf(QStringLiteral("3. Statement 21"));
    QVERIFY2(first >= 0 && second > first && third > second, qPrintable(page));
    // "answer 1" is the bank's right answer. The search starts at the statement's own heading, so
    // an answer belonging to an earlier statement cannot be found by mistake.
    QVERIFY(page.indexOf(QStringLiteral("b) answer 1"), first) < second);
    QVERIFY(page.indexOf(QStringLiteral("a) answer 1"), second) < third);
    QVERIFY(page.indexOf(QStringLiteral("c) answer 1"), third) > third);
    QVERIFY(!page.contains(QLatin1Char('*')));
    // The person's values; the ID as its six columns.
    for (const char *value : {"Ann", "Lee", "012345", "05"})
        QVERIFY2(page.contains(QLatin1String(value)), value);
    QVERIFY(!page.contains(QStringLiteral("00012345")));
    QVERIFY(!page.contains(QStringLiteral("DOES NOT EXIST")));

    // No version for code 4 group 09: no statements, the red warning.
    w->table_data->setCurrentCell(2, 0);
    // A person without a version still gets a page with their name on it; the warning takes the
    // place of the statements.
    const QString missing = w->_textedit_statement_page.toPlainText();
    QVERIFY2(missing.contains(QStringLiteral("Eve")), qPrintable(missing));
    QVERIFY(!missing.contains(QStringLiteral("1. Statement")));
    QVERIFY(missing.contains(QStringLiteral("DOES NOT EXIST IN SECTION")));

    // Every person's page in one file, each on a page of its own.
    answers->save_file = folders.path("statements_all.pdf");
    w->export_personalized_tests_one_pdf_file_statements();
    QCOMPARE(answers->texts.last(), QStringLiteral("Tests exported successfully!!!"));
    const QString all = folders.path("statements_all.pdf");
    // Each person starts a page (a long one may run onto the next); nothing after the last.
    QStringList starts;
    // Pages are not counted against people, as a long statement page may run over. What counts is
    // that no page is empty and that none holds two people.
    for (int k = 0; k < pdf_pages(all); ++k) {
        const QString text = pdf_text(all, k);
        QVERIFY(!text.trimmed().isEmpty());
        QVERIFY(text.count(QStringLiteral("Surname:")) <= 1);
        // Takes the rest of the line after "Name:". The search minds the case, so the small n in
        // "Surname:" does not match.
        if (text.contains(QStringLiteral("Surname:")))
            starts << text.section(QStringLiteral("Name:"), 1).section(QLatin1Char('\n'), 0, 0).trimmed();
    }
    QCOMPARE(starts, (QStringList{"Ann", "Bob", "Eve"}));
    // Eve is last in the table, so the warning about her version stands on the file's last page.
    QVERIFY(pdf_text(all, pdf_pages(all) - 1).contains(QStringLiteral("DOES NOT EXIST")));
    // The current person's page again afterwards.
    QVERIFY(w->_textedit_statement_page.toPlainText().contains(QStringLiteral("Eve")));
    QDir().mkpath(folders.path("st"));
    answers->save_file = folders.path("st/exam.pdf");
    w->export_personalized_tests_several_pdfs_statements();
    // The export to several files has a success message of its own, unlike the one-file export
    // above.
    QCOMPARE(answers->texts.last(), QStringLiteral("Permutation tests exported successfully!!!"));
    QCOMPARE(QDir(folders.path("st")).entryList(QDir::Files, QDir::Name).size(), 3);
    const QString bob = folders.path("st/exam_statement_Bob_Ray_00000002_tests_2.pdf");
    // Bob's version keeps the order 1 2 3, so his second statement is 21, which this beginning of
    // the heading matches.
    QVERIFY(pdf_text(bob, 0).contains(QStringLiteral("2. Statement 2")));
}

// The dialog starts from the window's switches and the last kind of export, and lends its own
// choices to the window for one export only.
void TestNamesWindow::print_dialog()
{
    names_setup s;
    s.people = {student("Ann", "Lee", "00000123", 1, 5)};
    auto w = names_window(s);
    // A test without a name caption: its Display action's own text.
    w->actionDisplay_Name->setText(QStringLiteral("Display Name"));
    // Chooses the box the dialog starts with: at 1 it is the one for several files.
    __ui32_num_files_pdf = 1;
    w->button_personalized_tests->click();
    auto *dialog = open_window_of<print_personalized_tests>();
    QVERIFY(dialog);
    QVERIFY(dialog->checkBox_export_several_files->isChecked());
    QVERIFY(!dialog->checkBox_export_one_file->isChecked());
    // The dialog takes its captions from the texts of the window's display actions, so a renamed
    // action shows here.
    QCOMPARE(dialog->checkBox_print_names->text(), QStringLiteral("Display Name"));
    QCOMPARE(dialog->checkBox_print_surnames->text(), QStringLiteral("Display Surname"));
    QVERIFY(dialog->checkBox_print_ID->isChecked());
    QVERIFY(!dialog->pushButton_print_statements->isHidden());

    // Without the ID for one export; the window's switches come back after it.
    dialog->checkBox_print_ID->setChecked(false);
    // The two export boxes exclude each other. A second click on the chosen one must not clear it,
    // since then no kind of export would be left.
    dialog->checkBox_export_one_file->click();
    QVERIFY(dialog->checkBox_export_one_file->isChecked());
    dialog->checkBox_export_one_file->click();
    QVERIFY(dialog->checkBox_export_one_file->isChecked());
    answers->save_file = folders.path("dialog.pdf");
    dialog->pushButton_print_answers->click();
    QCOMPARE(answers->texts.last(), QStringLiteral("Tests exported successfully!!!"));
    // All eight columns are empty: the dialog's unchecked ID reached the exported page.
    QCOMPARE(filled_digits(pdf_page(folders.path("dialog.pdf")), w->_box_grids_pdf[1]), std::vector<int>(8, -1));
    // The window's own setting is on again, so the next export from the window itself prints the
    // ID.
    QVERIFY(w->_print_personal_fields.b_print_id);
    QVERIFY(dialog->isVisible());
    dialog->pushButton_cancel->click();
    // The dialog may need the event loop to go away, so its disappearance is waited for.
    QTRY_VERIFY(!open_window_of<print_personalized_tests>());
}

void TestNamesWindow::previews_in_windows()
{
    names_setup s;
    s.test_statements = {"20", "21", "22"};
    s.bank = bank_of({{20, 4}, {21, 4}, {22, 4}});
    s.versions = {version(1, 5, "BAC")};
    s.orders = {order(1, 5, {"3", "1", "2"})};
    s.people = {student("Ann", "Lee", "00000123", 1, 5)};
    auto w = names_window(s);
    // A click of the pointer tool: the person's sheet in the PDF viewer.
    QCOMPARE(w->_ui32_kind_of_cursor, qint32(kToolPointer));
    // The window is not on the screen, so the press is made by hand and sent straight to the
    // scene, whose handler opens the viewer.
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    QApplication::sendEvent(w->_scene, &press);
    QVERIFY(w->_pdf_viewer);
    const QString aux = __QS_path_user + QStringLiteral("pdf_aux.pdf");
    // The preview is written to this file in the user's folder, so the page can be checked without
    // looking into the viewer. With eight ID columns the whole of "00000123" is filled in.
    QCOMPARE(filled_digits(pdf_page(aux), w->_box_grids_pdf[1]), (std::vector<int>{0, 0, 0, 0, 0, 1, 2, 3}));
    // The viewer action shows the picture.
    w->actionPointer->trigger();
    w->show_mask();
    QVERIFY(w->_image_viewer);
    w->_image_viewer->close();

    // The statement page: a print preview fitted to the width, its pages in the user's folder.
    w->actionSwitch_view_boxes_statement->trigger();
    QVERIFY(w->_textedit_statement_page.isVisibleTo(w.get()));
    // The preview dialog is modal, so trigger() below does not return while it is open. The
    // findings are kept here, outside the timer's function, and checked afterwards.
    bool shown = false, fitted = false;
    // Fires once the dialog's own event loop is running, which is the one moment when the test can
    // reach it. It has to be set before the action is triggered.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        shown = dialog != nullptr;
        if (dialog) {
            auto *preview = dialog->findChild<QPrintPreviewWidget *>();
            fitted = preview && preview->zoomMode() == QPrintPreviewWidget::FitToWidth;
            // Ends the dialog's loop; without it trigger() would wait for ever.
            dialog->reject();
        }
    });
    w->actionPdf_viewer->trigger();
    QVERIFY(shown);
    QVERIFY(fitted);
    QVERIFY(pdf_text(__QS_path_user + QStringLiteral("statements.pdf"), 0).contains(QStringLiteral("Statement 22")));
}

// The same window opened for a survey, through its other constructor, which takes no statements,
// orders or versions. The parts that deal with statements have to be hidden, and the rest must
// work as for a test.
void TestNamesWindow::survey_window()
{
    QStringList entry = survey_entry(QStringLiteral("1300"), 2, {"S1", "S2"}, 5, 1, 0);
    entry[4] = QStringLiteral("1");  // the sheet has the ID grid
    encuesta_parameters survey = survey_of(entry);
    set_names w(QStringLiteral("alice"), nullptr, {student("Ann", "Lee", "00000123", 4, kNoGroup)}, 1, 1, 0,
                std::string("1300"), 2, survey, entry, nullptr);
    // The number of answers comes from the survey's entry, where it was given as 5.
    QCOMPARE(w._i32_num_answers, 5);
    QVERIFY(!w.actionSwitch_view_boxes_statement->isVisible());
    // kNoGroup shows as a blank cell, since this survey has codes but no groups.
    QCOMPARE(row_texts(w.table_data, 0), (QStringList{"Ann", "Lee", "00000123", "4", " ", " ", " "}));
    QCOMPARE(filled_digits(w._QIm_template_personalized, w._box_grids[1]), (std::vector<int>{0, 0, 0, 0, 0, 1, 2, 3}));
    QCOMPARE(filled_digits(w._QIm_template_personalized, w._box_grids[2]), (std::vector<int>{4}));
    w.button_personalized_tests->click();
    auto *dialog = open_window_of<print_personalized_tests>();
    QVERIFY(dialog);
    QVERIFY(dialog->pushButton_print_statements->isHidden());
    dialog->close();
}

// One class list saved in several ways: with and without a byte-order mark, with either line
// ending, with tabs, and in Latin-1. Each must give the same people.
void TestNamesWindow::names_import_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("rows");
    // The lines are uneven on purpose: a short ID, one with a letter at its end, one of ten
    // digits, and a line that stops after the group.
    const QString text = QStringLiteral("Name;Surname;ID;Code;Group;Date;Mail\n"
                                        "Ann;Lee;123;1;5;;ann@example.org\n"
                                        "José;Núñez;12345678X;0;07\n"
                                        "Łukasz;Wójcik;2345678901;2;12;3 May 2026;lw@example.org\n");
    QTest::newRow("utf-8") << text.toUtf8() << 3;
    // The mark must not stick to "Name", or the heading would no longer be known by its caption.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << 3;
    QTest::newRow("crlf") << text.toUtf8().replace("\n", "\r\n") << 3;
    QTest::newRow("tabs") << text.toUtf8().replace(';', '\t') << 3;
    // Latin-1 has no "Ł", so this file ends after José: the sections 0 to 2 are the heading and
    // two people.
    QTest::newRow("latin-1") << text.section(QLatin1Char('\n'), 0, 2).append(QLatin1Char('\n')).toLatin1() << 2;
}

void TestNamesWindow::names_import()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, rows);
    names_setup s;
    auto w = names_window(s);
    const QString file = folders.path("names.csv");
    QVERIFY(write_file(file, bytes));
    // The file chooser gives this path when the button asks for one, so it has to be set before
    // the click.
    answers->open_file = file;
    w->button_load_file->click();
    auto *preview = open_window_of<open_csv_delimiters>();
    QVERIFY(preview);
    // The heading is not among the rows of the preview.
    QCOMPARE(preview->table_data->rowCount(), rows);
    preview->pushButton_accept->click();
    QTRY_VERIFY(!open_window_of<open_csv_delimiters>());
    // "123" is padded to eight digits, "12345678X" loses its letter and "2345678901" is cut to
    // "23456789". Fields missing at the end of José's line become blanks.
    const QList<QStringList> expected = {
        {"Ann", "Lee", "00000123", "1", "05", " ", "ann@example.org"},
        {QStringLiteral("José"), QStringLiteral("Núñez"), "12345678", "0", "07", " ", " "},
        {QStringLiteral("Łukasz"), QStringLiteral("Wójcik"), "23456789", "2", "12", "3 May 2026", "lw@example.org"}};
    // The Latin-1 file has the first two people only, hence the shortened list.
    QCOMPARE(table_of(w->table_data), expected.mid(0, rows));
    // The notice about cut IDs appears once, and only for the files that contain the ten-digit ID.
    QCOMPARE(answers->texts.filter(QStringLiteral("more than 8 digits")).size(), rows == 3 ? 1 : 0);
    QVERIFY(w->actionSave->isEnabled());
    QVERIFY(w->pushButton_rem_row->isEnabled());
}

void TestNamesWindow::names_import_refused()
{
    names_setup s;
    s.people = {student("Ann", "Lee", "00000123", 1, 5)};
    auto w = names_window(s);
    const QString file = folders.path("bad.csv");
    // Bob's line is good and Eve's has a blank inside her ID. One bad line must keep both out.
    QVERIFY(write_file(file, "Name;Surname;ID;Code;Group\nBob;Ray;7;1;05\nEve;Ray;1234 678;1;05\n"));
    answers->open_file = file;
    w->actionImport_From_Excel_csv->trigger();
    auto *preview = open_window_of<open_csv_delimiters>();
    QVERIFY(preview);
    // The preview still shows the bad line: choosing the lines and checking their values are
    // separate steps, and the check comes with Accept.
    QCOMPARE(preview->table_data->rowCount(), 2);
    preview->pushButton_accept->click();
    QCOMPARE(answers->texts.last(),
             QStringLiteral("Nothing was imported. These lines hold values the table cannot take:"));
    QCOMPARE(answers->informatives.last(), QStringLiteral("Line 3, ID: \"1234 678\""));
    QCOMPARE(w->table_data->rowCount(), 1);
    // A refused import must not mark the list as modified.
    QVERIFY(!w->actionSave->isEnabled());

    // "other" with nothing typed takes no line.
    w->actionImport_From_Excel_csv->trigger();
    preview = open_window_of<open_csv_delimiters>();
    QVERIFY(preview);
    preview->radioButton_other->click();
    QCOMPARE(preview->table_data->rowCount(), 0);
    preview->lineEdit_other_delimiter->setText(QStringLiteral(";"));
    // The file is split again with each change of the typed delimiter, with no button to press.
    QCOMPARE(preview->table_data->rowCount(), 2);
    preview->lineEdit_other_delimiter->setText(QStringLiteral("#"));
    QCOMPARE(preview->table_data->rowCount(), 0);
    // Accepting an empty preview leaves the table and its saved state as they were.
    preview->pushButton_accept->click();
    QCOMPARE(w->table_data->rowCount(), 1);
    QVERIFY(!w->actionSave->isEnabled());
}

// Writes the bytes to a file of that name, hands it to the import and returns the preview it
// opens. Gives nullptr if the file could not be written or no preview is visible, so callers check
// the result first.
open_csv_delimiters *TestNamesWindow::import_preview(set_names &w, const QString &name, const QByteArray &bytes)
{
    const QString file = folders.path(name);
    if (!write_file(file, bytes))
        return nullptr;
    answers->open_file = file;
    w.button_load_file->click();
    return open_window_of<open_csv_delimiters>();
}

// When a heading names the columns in another order, the messages must say which are missing or
// misplaced. Without that, the teacher would see only values refused for no clear reason.
void TestNamesWindow::names_missing_column_named()
{
    names_setup s;
    auto w = names_window(s);
    auto *preview = import_preview(*w, "no_id.csv", "Name;Surname;Code;Group\nAnn;Lee;2;21\n");
    QVERIFY(preview);
    preview->pushButton_accept->click();
    QCOMPARE(answers->texts.last(),
             QStringLiteral("Nothing was imported. These lines hold values the table cannot take:"));
    // First comes what is wrong with the columns, then the order expected and the order found, and
    // only then the line with the bad value.
    QCOMPARE(answers->informatives.last(),
             QStringLiteral("The file has no \"ID\" column.\n"
                            "The file's column 3 is \"Code\", which the table takes as column 4.\n"
                            "The file's column 4 is \"Group\", which the table takes as column 5.\n"
                            "The table takes the columns in this order: Name, Surname, ID, Code, Group, Date, Mail.\n"
                            "The file's columns are: Name, Surname, Code, Group.\n"
                            "\nLine 2, Code: \"21\""));
    QCOMPARE(w->table_data->rowCount(), 0);

    // A list in the teacher's own order takes nothing, and says why.
    preview = import_preview(*w, "own_order.csv", "ID;Surname;Name\n12345678;Garc\xED" "a;Pepe\n00000002;Ruiz;Ana\n");
    QVERIFY(preview);
    // The names stand where the IDs belong, and "Pepe" and "Ana" are no numbers, so no line is
    // taken.
    QCOMPARE(preview->table_data->rowCount(), 0);
    preview->pushButton_accept->click();
    QCOMPARE(answers->texts.last(), QStringLiteral("Nothing was imported. No line of the file could be taken:"));
    QCOMPARE(answers->informatives.last(),
             QStringLiteral("The file's column 1 is \"ID\", which the table takes as column 3.\n"
                            "The file has no \"Code\" column.\n"
                            "The file has no \"Group\" column.\n"
                            "The table takes the columns in this order: Name, Surname, ID, Code, Group, Date, Mail.\n"
                            "The file's columns are: ID, Surname, Name.\n"
                            "\nLine 2: \"Pepe\" is no ID or code of digits.\n"
                            "Line 3: \"Ana\" is no ID or code of digits."));
    QCOMPARE(w->table_data->rowCount(), 0);
    QVERIFY(!w->actionSave->isEnabled());
}

void TestNamesWindow::names_read_back_whatever_the_id_caption()
{
    // Blank and short IDs, a line break and a typed guard in a cell, and a
    // one-letter ID caption (the heading's key loses its letter and is blank).
    for (const QString &caption : {QStringLiteral("N"), QStringLiteral("ID")}) {
        names_setup s;
        s.id_title = caption;
        // A short ID, a blank ID with the rest filled in, a date over two lines, and a surname
        // that already begins with the apostrophe an export puts before a formula.
        s.people = {student("Ann", "Lee", "123", 1, 5, QStringLiteral("3 May\n2026")),
                    student("Bob", "Ray", " ", 2, 7), student(QStringLiteral("Núñez"), "'=x", "00000456", 3, 12)};
        auto w = names_window(s);
        QCOMPARE(w->_QSL_column_captions.value(2), caption);
        // The table as it stands before the export is what the import has to restore, apart from
        // the short ID.
        QList<QStringList> expected = table_of(w->table_data);
        QCOMPARE(expected[1][2], QStringLiteral(" "));
        expected[0][2] = QStringLiteral("00000123");  // the cell check pads what the server gave
        answers->save_file = folders.path("round.csv");
        w->button_export_to_csv->click();
        QCOMPARE(answers->texts.last(), QStringLiteral("Table successfully exported!!!"));
        const QByteArray bytes = read_all(folders.path("round.csv"));
        // The blank ID, date and mail are written as empty fields, not as blanks. Bob's record
        // also ends in CR LF, like a spreadsheet's.
        QVERIFY2(bytes.contains("\r\nBob;Ray;;2;07;;\r\n"), bytes.constData());
        // The import refuses people the table already has, so the table has to be empty before the
        // file is read back.
        w->pushButton_rem_all_rows->click();
        auto *preview = import_preview(*w, "round.csv", bytes);
        QVERIFY(preview);
        // Three and not four: with the caption "N" the heading has to be known by its captions,
        // since its key alone would pass as a blank ID.
        QCOMPARE(preview->table_data->rowCount(), 3);
        preview->pushButton_accept->click();
        QTRY_VERIFY(!open_window_of<open_csv_delimiters>());
        QCOMPARE(table_of(w->table_data), expected);
    }
}

// Cells over two lines with the separator in them, stray quotes and a file
// that neither reading splits, through the import as a teacher runs it: the
// rows the table gets, and what the import says of the lines it left out.
void TestNamesWindow::names_import_cells_over_lines_data()
{
    // Each row gives the file's bytes, the delimiter the import should guess, the rows the table
    // should get and the text about lines left out or to be checked. An empty text means nothing
    // is said of any line.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("left_out");
    // This date holds both a semicolon and a line break, so it comes through whole only if the
    // quotes are read before the text is split into lines and fields.
    const QStringList ana = {"Ana", "Ruiz", "00000001", "0", "01", "3 May; 2nd call\nmorning", "p@x.es"};
    const QStringList eva = {"Eva", "Gil", "00000002", "1", "01", " ", "e@x.es"};
    QTest::newRow("the previous version's export")
        << previous_version_csv({{"Name", "Surname", "ID", "Code", "Group", "Date", "Mail"},
                                    {"Ana", "Ruiz", "00000001", "0", "01", "3 May; 2nd call\nmorning", "p@x.es"},
                                    {"Eva", "Gil", "00000002", "1", "01", "", "e@x.es"}})
        << ";" << QList<QStringList>{ana, eva} << QString();
    // There is no heading, so the very first character of the file is the quote of a cell that
    // runs over two lines.
    QTest::newRow("LF, the cell in the first column")
        << QByteArray("\"Pepe; Josep\nMaria\";Vidal;3;1;05;;\nEva;Gil;2;1;01;;e@x.es\n") << ";"
        << QList<QStringList>{{"Pepe; Josep\nMaria", "Vidal", "00000003", "1", "05", " ", " "}, eva} << QString();
    // Records end in CR LF or LF within one file, and the cell's own break is a plain LF. The
    // break has to stay in the cell, while either ending closes a record.
    QTest::newRow("CR LF with LF lines, the cell in the middle")
        << QByteArray("Name;Surname;ID;Code;Group;Date;Mail\r\nAna;Ruiz;1;0;1;\"3 May; 2nd call\nmorning\";p@x.es\n"
                      "Eva;Gil;2;1;01;;e@x.es\r\n")
        << ";" << QList<QStringList>{ana, eva} << QString();
    // The last cell has a comma and a line break of its own, and the comma still has to be guessed
    // as the delimiter.
    QTest::newRow("commas, the cell in the last column")
        << QByteArray("Name,Surname,ID,Code,Group,Date,Mail\nEva,Gil,2,1,01,,\"e@x.es,\nsecond\"\n") << ","
        << QList<QStringList>{{"Eva", "Gil", "00000002", "1", "01", " ", "e@x.es,\nsecond"}} << QString();
    // The string literals are broken after some hex codes because a following letter such as "e"
    // or "a" would be read as one more hex digit. The CR LF inside the cell is expected back as a
    // plain line feed.
    QTest::newRow("tabs, Latin-1")
        << QByteArray("Jos\xE9\tN\xFA\xF1" "ez\t4\t2\t03\t\"Repeteix\tf\xED" "sica\r\ni qu\xEDmica\"\t\r\n") << "\t"
        << QList<QStringList>{{QStringLiteral("José"), QStringLiteral("Núñez"), "00000004", "2", "03",
                               QStringLiteral("Repeteix\tfísica\ni química"), " "}}
        << QString();
    // A quote closing two lines on before a separator, in a file that reads
    // the standard way with every record of its title's fields: one person,
    // as a spreadsheet reads the file.
    QTest::newRow("a quote closed two lines on, a standard file")
        << QByteArray("Ana;Ruiz;00000001;0;01;;\r\n\"Pepe;Garc\xED" "a;00000003;1;05;;\r\n"
                      "Eva\";Gil;00000002;1;01;;\r\n")
        << ";"
        << QList<QStringList>{{"Ana", "Ruiz", "00000001", "0", "01", " ", " "},
                              {QStringLiteral("Pepe;García;00000003;1;05;;\nEva"), "Gil", "00000002", "1", "01", " ",
                               " "}}
        << QString();
    // Stray quotes, one person a line: each line has its fields.
    QTest::newRow("stray quotes, one person a line")
        << QByteArray("Ana;Ruiz;00000001;0;01;;\r\n\"Pepe;Garc\xED" "a;00000003;1;05;;\r\n"
                      "Eva;Gil\";00000002;1;01;;\r\n")
        << ";"
        << QList<QStringList>{{"Ana", "Ruiz", "00000001", "0", "01", " ", " "},
                              {"\"Pepe", QStringLiteral("García"), "00000003", "1", "05", " ", " "},
                              {"Eva", "Gil\"", "00000002", "1", "01", " ", " "}}
        << QStringLiteral("Imported, to be checked:\nLine 2: %1").arg("a quote opens a field there and closes it nowhere, so it was read as a character.");
    // A two-line cell beside a stray quote: the stray quote is its own
    // line's, the cell reads whole and every person is imported.
    QTest::newRow("a two-line cell beside a stray quote")
        << QByteArray("Name;Surname;ID;Code;Group;Date;Mail\nAna;Ruiz;1;0;01;\"3 May; 2nd call\nmorning\";p@x.es\n"
                      "\"Toni\" L\xF3pez;Sanz;5;1;01;;\nEva;Gil;2;1;01;;e@x.es\n")
        << ";" << QList<QStringList>{ana, {"\"Toni\" López", "Sanz", "00000005", "1", "01", " ", " "}, eva}
        << QStringLiteral("Imported, to be checked:\nLine 4: %1").arg("a quote opens a field there and closes it nowhere, so it was read as a character.");
    // A line typed by hand after notes over two lines: the notes whole, the
    // typed line taken as written and named to be checked.
    QTest::newRow("a hand-typed stray quote after notes over two lines")
        << QByteArray("Name;Surname;ID;Code;Group;Date;Mail\r\nAna;Ruiz;1;0;01;\"3 May; 2nd call\nmorning\";p@x.es\r\n"
                      "Eva;Gil;2;1;01;;e@x.es\r\nLuis;Mas;3;1;01;\"Top\" student, keep an eye;\r\n")
        << ";"
        << QList<QStringList>{ana, eva, {"Luis", "Mas", "00000003", "1", "01", "\"Top\" student, keep an eye", " "}}
        << QStringLiteral("Imported, to be checked:\nLine 5: %1").arg("a quote opens a field there and closes it nowhere, so it was read as a character.");
    // A quote whose cell would have the title's fields over no lines: the
    // lines it runs over are named and left out, the people around them kept.
    QTest::newRow("the lines of a cell that fits no reading")
        << QByteArray("Name;Surname;ID;Code;Group;Date;Mail\nAna;Ruiz;1;0;01;\"3 May; 2nd call\nmorning\";p@x.es;x\n"
                      "Eva;Gil;2;1;01;;e@x.es\n")
        << ";" << QList<QStringList>{eva}
        << QStringLiteral("Line 2: its quotes do not show where its fields end, so it was not split.\nLine 3: its "
                          "quotes do not show where its fields end, so it was not split.");
    // A quote that opens a line's last field and never closes: that line is
    // named, by the line the quote is on; the two-line cell reads whole.
    QTest::newRow("a quote that never closes: its line named")
        << QByteArray("Name;Surname;ID;Code;Group;Date;Mail\nAna;Ruiz;1;0;01;\"3 May; 2nd call\nmorning\";p@x.es\n"
                      "Toni;Sanz;5;1;01;;\"t@x.es\nEva;Gil;2;1;01;;e@x.es\n")
        << ";" << QList<QStringList>{ana, eva}
        << QStringLiteral("Line 4: its quotes do not show where its fields end, so it was not split.");
}

// Runs one file through preview, Accept and table. The number of rows is checked in the preview
// and again in the table, so a row cannot be shown and then dropped.
void TestNamesWindow::names_import_cells_over_lines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, delimiter);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, left_out);
    names_setup s;
    auto w = names_window(s);
    auto *preview = import_preview(*w, "over_lines.csv", bytes);
    QVERIFY(preview);
    // Checked before anything is clicked: this is the delimiter the preview guessed by itself.
    QCOMPARE(preview->QS_delimiter, delimiter);
    QCOMPARE(preview->table_data->rowCount(), rows.size());
    preview->pushButton_accept->click();
    QTRY_VERIFY(!open_window_of<open_csv_delimiters>());
    QCOMPARE(table_of(w->table_data), rows);
    // Other notices may have been given, so only texts that name a line are looked for.
    if (left_out.isEmpty()) {
        QVERIFY(answers->informatives.filter(QStringLiteral("Line ")).isEmpty());
    } else {
        // Lines taken with a quote read as a character are to be checked; the others were left out.
        QCOMPARE(answers->texts.last(), (left_out.startsWith(QLatin1String("Imported, to be checked"))
                                             ? QStringLiteral("People imported: %1. Please check these lines of the file:")
                                             : QStringLiteral("People imported: %1. These lines of the file were not "
                                                              "imported:"))
                                            .arg(rows.size()));
        QCOMPARE(answers->informatives.last(), left_out);
    }
}

// The comma is both the separator and part of a quoted name, so the guess and the splitting have
// to respect the quotes.
void TestNamesWindow::names_import_at_commas()
{
    names_setup s;
    auto w = names_window(s);
    auto *preview = import_preview(
        *w, "commas.csv", "Name,Surname,ID,Code,Group\r\n\"Lee, Jr\",Bob,7,1,5\r\nAnn,\"O\"\"Brien\",123,2,05\r\n");
    QVERIFY(preview);
    QVERIFY(preview->radioButton_comma->isChecked());
    // The file as it is, quotes and all.
    QCOMPARE(preview->textEdit->toPlainText(),
             QStringLiteral("Name,Surname,ID,Code,Group\n\"Lee, Jr\",Bob,7,1,5\nAnn,\"O\"\"Brien\",123,2,05"));
    // Two people; the heading is left out.
    QCOMPARE(preview->table_data->rowCount(), 2);
    // No line has a semicolon, so each becomes a single field and none can be a person. Going back
    // to the comma must bring both rows back.
    preview->radioButton_puntocoma->click();
    QCOMPARE(preview->table_data->rowCount(), 0);
    preview->radioButton_comma->click();
    preview->pushButton_accept->click();
    QTRY_VERIFY(!open_window_of<open_csv_delimiters>());
    // The quotes around the cells are gone, the doubled quote is a single one, and the short IDs
    // and groups are padded.
    QCOMPARE(table_of(w->table_data),
             (QList<QStringList>{{"Lee, Jr", "Bob", "00000007", "1", "05", " ", " "},
                                 {"Ann", "O\"Brien", "00000123", "2", "05", " ", " "}}));
}

// Drives the import of custom marks without a results window. The request carries pointers to a
// table, buttons and a list made here, and they have to live as long as the preview that fills
// them.
void TestNamesWindow::custom_marks_import()
{
    QTableWidget table(0, 2);
    QPushButton remove_row, export_table, remove_all;
    // Disabled first, so that the check further down shows the import enabling it.
    remove_row.setEnabled(false);
    bool restore = false;
    std::vector<QStringList> rows;
    custom_marks_import_request r;
    r.lines = {"Mark;Text", "9.5;Excellent", "5;Pass", "x;never"};
    // The 2 is the number of fields a line should have, which the guess uses to tell a separator
    // from a decimal comma.
    r.delimiter = csv_delimiter_guess(r.lines, 2);
    QCOMPARE(r.delimiter, QStringLiteral(";"));
    r.rows = &rows;
    r.table = &table;
    r.remove_row = &remove_row;
    r.export_table = &export_table;
    r.remove_all = &remove_all;
    r.captions = {"Mark", "Value"};
    r.restore_sorting = &restore;
    QVERIFY(custom_marks_import_preview_hook());
    // The hook opens the preview and returns at once, so the window is looked for afterwards and
    // accepted by its button.
    custom_marks_import_preview_hook()(r);
    auto *preview = open_window_of<open_csv_delimiters_custom_marks>();
    QVERIFY(preview);
    // Four lines, two rows: "Mark;Text" is a heading and "x" is no number.
    QCOMPARE(preview->table_data->rowCount(), 2);
    preview->pushButton_accept->click();
    QTRY_VERIFY(!open_window_of<open_csv_delimiters_custom_marks>());
    QCOMPARE(table.rowCount(), 2);
    QVERIFY(table.isSortingEnabled());
    QVERIFY(!restore);
    QVERIFY(remove_row.isEnabled());
    // Numbers in column 0: sorted as numbers.
    table.sortItems(0);
    // The mark is kept as a number because the table sorts by it; as text, "10" would come before
    // "4.5".
    QCOMPARE(table.item(0, 0)->data(Qt::DisplayRole).typeId(), QMetaType::Double);
    QCOMPARE(row_texts(&table, 0), (QStringList{"5", "Pass"}));
    QCOMPARE(row_texts(&table, 1), (QStringList{"9.5", "Excellent"}));
    QCOMPARE(rows.size(), size_t(2));
    QCOMPARE(answers->texts.last(), QStringLiteral("These lines of the file were not imported:"));
    QCOMPARE(answers->informatives.last(), QStringLiteral("Line 4: \"x\" is not a number."));

    // As a Catalan spreadsheet saves them: decimal commas, ";" between the fields, Latin-1.
    const QString file = folders.path("qualificacions.csv");
    // Some marks have a decimal comma, so the comma also splits some lines into two fields, but
    // the semicolon is on all of them.
    QVERIFY(write_file(file, "0;Molt insuficient\r\n4,5;Insuficient\r\n6,5;B\xE9\r\n9;Excel\xB7lent\r\n"
                             "Notable;7\r\n"));
    QVERIFY(read_csv_lines(file, r.lines));
    r.delimiter = csv_delimiter_guess(r.lines, 2);
    QCOMPARE(r.delimiter, QStringLiteral(";"));
    // As the windows call it: their sorting off until the rows are in.
    table.setSortingEnabled(false);
    restore = true;
    custom_marks_import_preview_hook()(r);
    preview = open_window_of<open_csv_delimiters_custom_marks>();
    QVERIFY(preview);
    QCOMPARE(preview->table_data->rowCount(), 4);
    preview->pushButton_accept->click();
    QTRY_VERIFY(!open_window_of<open_csv_delimiters_custom_marks>());
    QCOMPARE(answers->informatives.last(), QStringLiteral("Line 5: \"Notable\" is not a number."));
    // Two marks from the first import and four from this file; the preview adds to the table and
    // does not replace it.
    QCOMPARE(table.rowCount(), 6);
    table.sortItems(0);
    // "4,5" from the file is now the number 4.5. Sorted, the marks are 0, 4.5, 5, 6.5, 9 and 9.5,
    // so this is row 1.
    QCOMPARE(row_texts(&table, 1), (QStringList{"4.5", "Insuficient"}));
    QCOMPARE(row_texts(&table, 3), (QStringList{"6.5", QStringLiteral("Bé")}));
    QCOMPARE(row_texts(&table, 5), (QStringList{"9.5", "Excellent"}));

    // The same file again adds nothing and says so; a mark typed with a point
    // or a comma is the same mark, and one new value among known ones is added alone.
    const auto import_again = [&](const QStringList &lines) {
        // The other fields of the request, the delimiter among them, stay as they were set before;
        // only the lines change.
        r.lines = lines;
        custom_marks_import_preview_hook()(r);
        auto *again = open_window_of<open_csv_delimiters_custom_marks>();
        QVERIFY(again);
        again->pushButton_accept->click();
        QTRY_VERIFY(!open_window_of<open_csv_delimiters_custom_marks>());
    };
    QVERIFY(read_csv_lines(file, r.lines));
    import_again(r.lines);
    QCOMPARE(table.rowCount(), 6);
    QCOMPARE(answers->texts.last(),
             QStringLiteral("Nothing was imported: every mark of the file is in the table already."));
    // The message quotes the mark as the file writes it, "4,5", though the table holds 4.5.
    QVERIFY(answers->informatives.last().startsWith(
        QStringLiteral("Line 1: the mark 0 is in the table already (Molt insuficient).\nLine 2: the mark 4,5")));
    QVERIFY(answers->informatives.last().endsWith(QStringLiteral("Line 5: \"Notable\" is not a number.")));
    import_again({"4.5;Insuficient", "10;Matr\u00edcula", "10;Twice"});
    // Of the three lines only the first 10 is new, so the six rows become seven.
    QCOMPARE(table.rowCount(), 7);
    QCOMPARE(answers->texts.last(), QStringLiteral("These lines of the file were not imported:"));
    QCOMPARE(answers->informatives.last(),
             QStringLiteral("Line 1: the mark 4.5 is in the table already (Insuficient).\n"
                            "Line 3: the mark 10 is in the table already (Twice)."));
    table.sortItems(0);
    QCOMPARE(row_texts(&table, 6), (QStringList{"10", QStringLiteral("Matr\u00edcula")}));

    // A Catalan spreadsheet's file (CR LF, decimal commas, a text over two
    // lines) with a quote that never closes: that line is named and not
    // taken, the two-line text is taken whole.
    const QString catalan = folders.path("qualificacions_2.csv");
    QVERIFY(write_file(catalan, "3,5;Insuficient\r\n8;\"Notable alt\r\n"
                                "9,5;\"Excel\xB7lent\r\n(amb menci\xF3)\"\r\n"));
    QVERIFY(read_csv_lines(catalan, r.lines));
    r.delimiter = csv_delimiter_guess(r.lines, 2);
    QCOMPARE(r.delimiter, QStringLiteral(";"));
    // The mark 9.5 is in the table from before and would be refused as known, so the table is
    // emptied first.
    table.setRowCount(0);
    import_again(r.lines);
    QCOMPARE(answers->texts.last(), QStringLiteral("These lines of the file were not imported:"));
    QCOMPARE(answers->informatives.last(),
             QStringLiteral("Line 2: its quotes do not show where its fields end, so it was not split."));
    table.sortItems(0);
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(row_texts(&table, 0), (QStringList{"3.5", "Insuficient"}));
    QCOMPARE(row_texts(&table, 1), (QStringList{"9.5", QStringLiteral("Excel\u00b7lent\n(amb menci\u00f3)")}));
}

void TestNamesWindow::versions_import()
{
    // As the versions window exports them, and as a spreadsheet saves that
    // file back: commas, every line padded with empty fields to the widest.
    const QByteArray files[] = {
        "Permutations for Test ID: 1111\r\n\r\nCode;Group;Q1;Q2;Q3\r\n1;05;A;C;B\r\n"
        "2;5;d;a;a\r\n\r\n1;05;2;3;1\r\n2;05;3;1;2\r\n",
        "Permutations for Test ID: 1111,,,,\n,,,,\nCode,Group,Q1,Q2,Q3\n1,05,A,C,B\n"
        "2,5,d,a,a\n,,,,\n1,05,2,3,1\n2,05,3,1,2\n"};
    for (const QByteArray &bytes : files) {
        exam_setup s;
        s.test_statements = {"20", "21", "22"};
        // A new window for each file, so the second cannot pass on what the first left in the
        // tables.
        auto w = exam_window(s);
        const QString file = folders.path("versions.csv");
        QVERIFY(write_file(file, bytes));
        answers->open_file = file;
        // Cleared so that the last check of the loop sees only what this import says.
        answers->texts.clear();
        w->button_load_file->click();
        auto *preview = open_window_of<open_csv_delimiters_permutations>();
        QVERIFY(preview);
        QVERIFY(bytes.contains(';') ? preview->radioButton_puntocoma->isChecked() : preview->radioButton_comma->isChecked());
        // Two rows of answers and two of orders; the title, the heading and the separating lines
        // are not counted, padded with commas or not.
        QCOMPARE(preview->table_data->rowCount(), 4);
        preview->pushButton_accept->click();
        QTRY_VERIFY(!open_window_of<open_csv_delimiters_permutations>());
        // Small letters become capitals and group "5" becomes "05", so the rows look like those
        // typed in the window.
        QCOMPARE(table_of(w->table_answers),
                 (QList<QStringList>{{"1", "05", "A", "C", "B"}, {"2", "05", "D", "A", "A"}}));
        QCOMPARE(table_of(w->table_statements),
                 (QList<QStringList>{{"1", "05", "2", "3", "1"}, {"2", "05", "3", "1", "2"}}));
        QVERIFY(w->_b_unsaved_changes);
        // The title line, padded or not, is no line refused.
        QCOMPARE(answers->texts, QStringList());
    }
}

// The save dialogs of the versions and names windows, for a test whose name
// has accents: each proposes the name whole (never U+FFFD) under a name of
// its own kind, so that Enter in each, in one folder, leaves every file beside
// the others; a proposal that names a file another kind saved is numbered.
void TestNamesWindow::save_proposals_of_each_kind()
{
    // The accented letters take more than one byte in UTF-8, so a name cut or converted in the
    // wrong place would show up in the proposal.
    const QString test = QStringLiteral("F\u00edsica 2\u00ba Bachillerato");
    // Folders remembered from earlier slots would change where the dialogs start, so they are
    // forgotten first.
    forget_save_folders();
    exam_setup e;
    e.name = test;
    e.versions = {version(1, 5, "ACB")};
    e.orders = {order(1, 5, {"2", "3", "1"})};
    e.test_statements = {"20", "21", "22"};
    e.bank = bank_of({{20, 4}, {21, 4}, {22, 4}});
    auto versions = exam_window(e);
    names_setup n;
    n.name = test;
    n.people = {student("Ann", "Lee", "00000123", 1, 5)};
    // The names window gets the same versions and orders as the versions window, so both can
    // export sheets and statements of the same test.
    n.versions = e.versions;
    n.orders = e.orders;
    n.test_statements = e.test_statements;
    n.bank = e.bank;
    auto names = names_window(n);
    const QString folder = folders.path("proposals");
    QVERIFY(QDir().mkpath(folder));
    QStringList proposed;
    QString typed;  // empty: the teacher keeps the name proposed, in `folder`
    // Answers every file dialog from here on. It records the file name proposed and gives it back
    // inside `folder`, like a teacher who presses Enter, unless `typed` holds another name. It
    // refers to locals of this slot, so it is of use only while the slot runs.
    set_chooser_hook([&](const ChooserRequest &r) {
        proposed << QFileInfo(r.start).fileName();
        return QDir(folder).filePath(typed.isEmpty() ? proposed.last() : typed);
    });
    struct dialog {
        const char *what;
        std::function<void()> open;
        QString name;
    };
    // Each entry has a label for failures, the export to run and the file name it should propose.
    // The exports run in this order, all into one folder.
    const std::vector<dialog> dialogs = {
        {"versions", [&] { versions->export_to_csv(); }, "versions_" + test + ".csv"},
        {"version sheets", [&] { versions->export_answers_one_file(); }, "answer_sheets_" + test + ".pdf"},
        {"version statements", [&] { versions->export_statements_one_file(); }, "version_statements_" + test + ".pdf"},
        {"personalised sheets", [&] { names->export_personalized_tests_one_pdf_file(); },
         "personalised_answer_sheets_" + test + ".pdf"},
        {"personalised statements", [&] { names->export_personalized_tests_one_pdf_file_statements(); },
         "personalised_statements_" + test + ".pdf"},
        {"class list", [&] { names->export_to_csv(); }, "class_list_" + test + ".csv"},
    };
    for (const dialog &d : dialogs) {
        d.open();
        QVERIFY2(proposed.last() == d.name, qPrintable(QString::fromLatin1(d.what) + ": " + proposed.last()));
        // The proposal has to lead to a file with something in it, so a dialog that was answered
        // but saved nothing is caught too.
        QVERIFY2(QFileInfo(QDir(folder).filePath(d.name)).size() > 0, d.what);
    }
    // As many files as dialogs: no export wrote over that of another kind.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), int(dialogs.size()));

    // The class list saved under the versions' name: the versions' next
    // proposal is another name; a kind's own file is proposed again.
    typed = dialogs[0].name;
    // Puts a class list where the versions file was, so that name now belongs to another kind of
    // file.
    names->export_to_csv();
    typed.clear();
    versions->export_to_csv();
    // The plain name is taken by the class list, so the versions get "_2" and Enter cannot write
    // over it.
    QCOMPARE(proposed.last(), "versions_" + test + "_2.csv");
    versions->export_answers_one_file();
    // This file was last saved by the same kind of export, so its name is offered again without a
    // number.
    QCOMPARE(proposed.last(), dialogs[1].name);
}

// Takes one list out to a file and back several times: into an empty table, into the table that
// already holds it, and with one new person among known ones.
void TestNamesWindow::names_export_and_help()
{
    names_setup s;
    auto w = names_window(s);
    answers->save_file = folders.path("empty.csv");
    w->export_to_csv();
    // An empty table still gives a file with the byte-order mark and the heading, which shows a
    // teacher the columns to fill in.
    QCOMPARE(read_all(folders.path("empty.csv")), QByteArray("\xEF\xBB\xBFName;Surname;ID;CODE;GROUP;Date;Mail\r\n"));

    // The first name needs quotes for its semicolon and the surname for its own quote. The second
    // surname looks like a formula.
    s.people = {student("a;b", "O\"Brien", "00000123", 1, 5, QStringLiteral("3 May")),
                student(QStringLiteral("Łukasz"), "=SUM(A1)", "00000002", 2, 7)};
    w = names_window(s);
    const QList<QStringList> before = table_of(w->table_data);
    answers->save_file = folders.path("names.csv");
    w->button_export_to_csv->click();
    QCOMPARE(answers->texts.last(), QStringLiteral("Table successfully exported!!!"));
    // The quote inside a cell is doubled, and the formula gets an apostrophe in front so that a
    // spreadsheet shows it as text. The blank mail is written as an empty field.
    QCOMPARE(read_all(folders.path("names.csv")),
             QStringLiteral("\uFEFFName;Surname;ID;CODE;GROUP;Date;Mail\r\n\"a;b\";\"O\"\"Brien\";00000123;1;05;3 May;\r\n"
                            "Łukasz;'=SUM(A1);00000002;2;07;;\r\n")
                 .toUtf8());
    // Read back, the same table.
    w->pushButton_rem_all_rows->click();
    QCOMPARE(w->table_data->rowCount(), 0);
    answers->open_file = folders.path("names.csv");
    w->button_load_file->click();
    auto *preview = open_window_of<open_csv_delimiters>();
    QVERIFY(preview);
    preview->pushButton_accept->click();
    // The apostrophe the export added is gone again, and "=SUM(A1)" is back as it was typed.
    QCOMPARE(table_of(w->table_data), before);
    // The next export proposes a class list of its own, never the file just
    // imported, where Enter would write over the teacher's list.
    answers->save_file.clear();
    // What counts here is the name the dialog starts with, recorded in answers->starts, and not a
    // saved file.
    w->button_export_to_csv->click();
    const QFileInfo proposed(answers->starts.last());
    QVERIFY2(proposed.fileName() != QLatin1String("names.csv") &&
                 proposed.fileName().startsWith(QLatin1String("class_list")),
             qPrintable(answers->starts.last()));
    // The proposal stays in the folder the list was read from, though under another name.
    QCOMPARE(proposed.absolutePath(), QFileInfo(folders.path("names.csv")).absolutePath());

    // Into the table that holds them: nobody twice, and it says who.
    w->button_load_file->click();
    preview = open_window_of<open_csv_delimiters>();
    QVERIFY(preview);
    preview->pushButton_accept->click();
    QCOMPARE(answers->texts.last(), QStringLiteral("Nothing was imported: every person of the file is in the table already."));
    // The people are named as the table shows them, without the quotes and the apostrophe of the
    // file.
    QCOMPARE(answers->informatives.last(),
             QStringLiteral("Line 2: 00000123 a;b O\"Brien is in the table already.\n"
                            "Line 3: 00000002 Łukasz =SUM(A1) is in the table already."));
    QCOMPARE(table_of(w->table_data), before);
    // With one new person: that one comes, the others are named.
    QVERIFY(write_file(folders.path("more.csv"),
                       read_all(folders.path("names.csv")) + "Eva;Gil;00000009;3;11;;\r\n;;;;;;\r\nx;y\r\n"));
    answers->open_file = folders.path("more.csv");
    w->button_load_file->click();
    preview = open_window_of<open_csv_delimiters>();
    QVERIFY(preview);
    preview->pushButton_accept->click();
    QCOMPARE(answers->texts.last(), QStringLiteral("People imported: 1. These lines of the file were not imported:"));
    QCOMPARE(answers->informatives.last(),
             QStringLiteral("Line 2: 00000123 a;b O\"Brien is in the table already.\n"
                            "Line 3: 00000002 Łukasz =SUM(A1) is in the table already.\n"
                            "Line 6: it has fewer than 3 fields with this delimiter."));
    // The new person comes after those already there, whose rows do not change.
    const QList<QStringList> now = before + QList<QStringList>{{"Eva", "Gil", "00000009", "3", "11", " ", " "}};
    QCOMPARE(table_of(w->table_data), now);

    // The help says it all and changes nothing.
    answers->texts.clear();
    // Kept before the help is opened, because the imports above may already have enabled Save.
    const bool modified = w->actionSave->isEnabled();
    w->actionHelp->trigger();
    QCOMPARE(answers->texts, QStringList{kHelp});
    QCOMPARE(w->actionSave->isEnabled(), modified);
    QCOMPARE(table_of(w->table_data), now);
}

// Saves pictures of the windows for looking at, and compares none of them. It runs only when the
// environment names a folder, so an ordinary run skips it.
void TestNamesWindow::screenshots()
{
    const QString folder = qEnvironmentVariable("ZORVIK_NAMES_SHOTS");
    if (folder.isEmpty())
        QSKIP("set ZORVIK_NAMES_SHOTS to a folder to save the screenshots");
    // English unless the environment names another language; the code picks the translation and
    // also begins each file name.
    const QString language = qEnvironmentVariable("ZORVIK_NAMES_LANGUAGE", QStringLiteral("en"));
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/myresources/trans_") + language));
    // Installed before any window is built, since windows take their texts when they are created.
    QApplication::installTranslator(&translator);
    names_setup s;
    s.test_statements = {"20", "21", "22"};
    s.bank = bank_of({{20, 4}, {21, 4}, {22, 4}});
    s.versions = {version(1, 5, "BAC")};
    s.orders = {order(1, 5, {"3", "1", "2"})};
    s.people = {student(QStringLiteral("José"), QStringLiteral("Núñez"),
                        "00012345", 1, 5, QStringLiteral("3 May 2026")),
                student("Ann", "Lee", "00000123", 2, 7)};
    auto w = names_window(s);
    w->resize(1280, 860);
    w->show();
    // A window that is not yet on the screen could give an empty picture, so each one is waited
    // for before it is saved.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->table_data->setCurrentCell(0, 0);
    // Lets the redraw caused by the change of row take place before the picture is taken.
    QCoreApplication::processEvents();
    // With folder "shots" and language "en" the first picture is "shots/en_names_sheet.png", so
    // several languages can share a folder.
    const QString prefix = folder + QLatin1Char('/') + language + QLatin1Char('_');
    QVERIFY(window_shots::save(w, prefix + QStringLiteral("names_sheet.png")));
    w->actionSwitch_view_boxes_statement->trigger();
    QCoreApplication::processEvents();
    QVERIFY(window_shots::save(w, prefix + QStringLiteral("names_statement.png")));
    w->button_personalized_tests->click();
    auto *dialog = open_window_of<print_personalized_tests>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(window_shots::save(dialog, prefix + QStringLiteral("names_print.png")));
    dialog->close();
    answers->save_file = prefix + QStringLiteral("names_sheets.pdf");
    w->export_personalized_tests_one_pdf_file();
    const QString file = folders.path("shot.csv");
    // A sample with something of each kind: a short ID, one with a letter, a quoted name with a
    // comma, a doubled quote and a person without an ID.
    QVERIFY(write_file(file, QStringLiteral("Name;Surname;ID;Code;Group;Date;Mail\nAnn;Lee;123;1;5;;ann@example.org\n"
                                            "José;Núñez;12345678X;0;07\n\"Ray, Jr\";\"O\"\"Brien\";;2;12\n").toUtf8()));
    answers->open_file = file;
    w->button_load_file->click();
    auto *preview = open_window_of<open_csv_delimiters>();
    QVERIFY(preview);
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    QVERIFY(window_shots::save(preview, prefix + QStringLiteral("names_import.png")));
    // Closed without Accept, as only its picture is wanted.
    preview->close();
    // The versions window's import of a permutations file.
    exam_setup e;
    e.test_statements = {"20", "21", "22"};
    auto versions = exam_window(e);
    const QString orders = folders.path("shot_versions.csv");
    // The two tables of a versions file, answers and then orders, in the form versions_import()
    // reads.
    QVERIFY(write_file(orders, "Permutations for Test ID: 1111\r\n\r\nCode;Group;Q1;Q2;Q3\r\n1;05;A;C;B\r\n"
                               "2;5;d;a;a\r\n\r\n1;05;2;3;1\r\n2;05;3;1;2\r\n"));
    answers->open_file = orders;
    versions->button_load_file->click();
    auto *permutations = open_window_of<open_csv_delimiters_permutations>();
    QVERIFY(permutations);
    QVERIFY(QTest::qWaitForWindowExposed(permutations));
    QVERIFY(window_shots::save(permutations, prefix + QStringLiteral("versions_import.png")));
    permutations->close();
    // The results window's import of custom mark values.
    QTableWidget marks_table(0, 2);
    QPushButton remove_row, export_table, remove_all;
    bool restore = false;
    std::vector<QStringList> mark_rows;
    // The request points to the table, buttons and list declared just above, so they have to
    // outlive the preview opened from it.
    custom_marks_import_request r;
    r.lines = {"Mark;Text", "9.5;Excellent", "5;Pass"};
    r.delimiter = csv_delimiter_guess(r.lines, 2);
    r.rows = &mark_rows;
    r.table = &marks_table;
    r.remove_row = &remove_row;
    r.export_table = &export_table;
    r.remove_all = &remove_all;
    // Translated here, as the request hands the preview its captions ready-made.
    r.captions = {tr("Mark"), tr("Value")};
    r.restore_sorting = &restore;
    custom_marks_import_preview_hook()(r);
    auto *marks = open_window_of<open_csv_delimiters_custom_marks>();
    QVERIFY(marks);
    QVERIFY(QTest::qWaitForWindowExposed(marks));
    QVERIFY(window_shots::save(marks, prefix + QStringLiteral("custom_marks_import.png")));
    marks->close();
    // The translator is a local object, so it is taken out of the application before it is
    // destroyed.
    QApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestNamesWindow)
#include "test_names_window.moc"
