// The versions window on its own, without a server: its tables and their
// rules, the preview and its clicks, zoom, the statement sheet.
#include "app/core/globals.h"
#include "statements/test_sheet_version.h"
#include "statements/version_rows.h"
#include "versions/permutations_scene.h"
#include "versions/set_permutations.h"
#include "versions_fixture.h"
#include "viewers/pdf_viewer.h"
#include "tests/support/window_shots.h"
#include <QActionGroup>
#include <QApplication>
#include <QGraphicsView>
#include <QHeaderView>
#include <QScrollBar>
#include <QCheckBox>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {
// Reads the header texts in logical column order, hidden columns included, so hiding a column does
// not change the result. A header item must be set on each column before the call.
QStringList headers(QTableWidget *t)
{
    QStringList out;
    for (int c = 0; c < t->columnCount(); ++c)
        out << t->horizontalHeaderItem(c)->text();
    return out;
}

// The exam of the journey: 3 questions, 4 answers, code and group, 3 statements.
exam_setup journey_exam()
{
    // The question and answer counts are left at the defaults of exam_setup, which the tests below
    // show to be 3 questions and letters A to D. Order entries are positions in test_statements
    // counted from 1: "2" in the first order means statement 21. The bank pairs a statement with
    // its number of answers.
    exam_setup s;
    s.versions = {version(1, 5, "ACB"), version(2, 5, "DAA")};
    s.orders = {order(1, 5, {"2", "3", "1"}), order(2, 5, {"3", "1", "2"})};
    s.test_statements = {"20", "21", "22"};
    s.bank = bank_of({{20, 4}, {21, 4}, {22, 2}});
    return s;
}

// Moves the current cell first, as typing would, then writes through the item, so the table's
// change signal runs the window's checks before the call returns. The cell may hold another text
// afterwards, and with sorting on the row may have moved. Qt sends no signal when the text is
// equal to the one already there.
void type_into(QTableWidget *t, int row, int column, const QString &text)
{
    t->setCurrentCell(row, column);
    t->item(row, column)->setText(text);
}

// Scrolls the view as a side effect: the point has to lie within the viewport to be clicked. The
// mapping must come after centerOn, because scrolling changes where a scene point falls in the
// view.
QPoint view_point(set_permutations &w, const QPointF &scene_point)
{
    w._view->centerOn(scene_point);
    return w._view->mapFromScene(scene_point);
}

// Works for any box type with x1, y1, x2 and y2. Dividing by 2.0 keeps the half pixel of integer
// corners: 10 and 15 give 12.5, not 12. The result serves both as a scene point for clicks and as
// a pixel position in the sheet images.
template <typename Box>
QPointF centre(const Box &b)
{
    return QPointF((b.x1 + b.x2) / 2.0, (b.y1 + b.y2) / 2.0);
}

// The event goes to the viewport, the widget that receives the mouse in a scroll area, and its
// position is in viewport coordinates.
void click_box(set_permutations &w, const BoxRect &b)
{
    QTest::mouseClick(w._view->viewport(), Qt::LeftButton, {}, view_point(w, centre(b)));
}

// A pixel counts as black when all three channels are under 60. The tint of a clickable box has a
// red value of 150, so a tinted but unmarked box does not pass. The point is rounded to the
// nearest pixel and must lie inside the image.
bool black_at(const QImage &image, const QPointF &p)
{
    const QRgb c = image.pixel(p.toPoint());
    return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60;
}
}  // namespace

// Each private slot is a test that Qt Test runs in declaration order, with init and cleanup around
// it. A test builds its own windows from an exam_setup, acts on their widgets and reads tables,
// flags and images back. Message boxes are answered through the shared answers object, which also
// records their texts. The first failed check leaves the test function, so later steps may rely on
// the earlier ones.
class TestVersionsWindow : public QObject {
    Q_OBJECT
private slots:
    // New answers for each test: counts such as "this message came once" start from nothing, and a
    // button chosen in one test does not reach the next.
    void init() { answers = std::make_unique<Answers>(); }
    // Runs after a failed test too. The windows are locals of the test function, so they are gone
    // before the answers are dropped.
    void cleanup() { answers.reset(); }

    void initial_rows_and_headers();
    void test_without_versions();
    void one_part_and_survey_columns();
    void insert_and_next_free_pair();
    void answer_cell_checks();
    void statements_cell_checks();
    void statements_rules();
    void remove_current_middle_row();
    void remove_all_asks();
    void sorting();
    void random_versions();
    void preview_clicks_exam();
    void preview_clicks_correction_rows();
    void zoom_and_fit();
    void ctrl_wheel();
    void statement_sheet_letters();
    void save_without_connection();
    void screenshots();

private:
    // Lives as long as the test object, unlike answers, which is made again for each test. Being
    // declared first, it is also destroyed last.
    VersionsFolders folders;
    std::unique_ptr<Answers> answers;
};

void TestVersionsWindow::initial_rows_and_headers()
{
    // Four versions go in and three rows come out: the second 1/05 is dropped, so row 0 keeps the
    // letters A, C, B and not B, B, B.
    exam_setup s = journey_exam();
    // A repeated pair is skipped, a short answer list keeps "A" after it.
    s.versions.push_back(version(1, 5, "BBB"));
    // Has no order of its own and one letter for three questions. Group 7 must appear as "07".
    s.versions.push_back(version(3, 7, "B"));
    auto w = exam_window(s);
    QCOMPARE(headers(w->table_answers), (QStringList{"CODE", "GROUP", "Q1", "Q2", "Q3"}));
    QCOMPARE(headers(w->table_statements), headers(w->table_answers));
    QCOMPARE(w->table_answers->rowCount(), 3);
    QCOMPARE(row_texts(w->table_answers, 0), (QStringList{"1", "05", "A", "C", "B"}));
    QCOMPARE(row_texts(w->table_answers, 1), (QStringList{"2", "05", "D", "A", "A"}));
    QCOMPARE(row_texts(w->table_answers, 2), (QStringList{"3", "07", "B", "A", "A"}));
    // Orders as received; the version without one gets the test's own order.
    QCOMPARE(row_texts(w->table_statements, 0), (QStringList{"1", "05", "2", "3", "1"}));
    QCOMPARE(row_texts(w->table_statements, 1), (QStringList{"2", "05", "3", "1", "2"}));
    QCOMPARE(row_texts(w->table_statements, 2), (QStringList{"3", "07", "1", "2", "3"}));
    // The first version is selected and previewed; nothing to save yet.
    QCOMPARE(w->_row_index, 0);
    QCOMPARE(w->_QS_code_selected, QStringLiteral("1"));
    // The preview holds the answers as indexes from 0, so A, C, B becomes 0, 2, 1.
    QCOMPARE(w->_str_perm_sol_display.vec_answers, (std::vector<int>{0, 2, 1}));
    QVERIFY(!w->actionSave->isEnabled());
    QVERIFY(!w->_b_unsaved_changes);
    QVERIFY(w->_b_print_solutions);
    QVERIFY(w->actionSwitch_view_boxes_statement->isEnabled());
}

void TestVersionsWindow::test_without_versions()
{
    // The default setup has no versions, so both tables start empty.
    exam_setup s;
    auto w = exam_window(s);
    QCOMPARE(w->table_answers->rowCount(), 0);
    // These controls need an existing version, so they are off while there is none; the two that
    // add a version stay on.
    for (QWidget *b : std::initializer_list<QWidget *>{w->table_answers, w->pushButton_rem_row, w->pushButton_duplicate,
                                                       w->button_export_to_csv, w->button_permutation_tests,
                                                       w->pushButton_rem_all_rows})
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(w->pushButton_add_row->isEnabled());
    QVERIFY(w->pushButton_add_row_rand->isEnabled());
    QVERIFY(!w->actionSwitch_view_boxes_statement->isEnabled());
    QCOMPARE(w->_row_index, 10000);
    // Duplicating nothing changes nothing.
    w->actionDuplicate_Permutation->trigger();
    QCOMPARE(w->table_answers->rowCount(), 0);
    QVERIFY(!w->_b_unsaved_changes);
    // The first inserted version must turn the controls back on without the window being opened
    // again.
    w->pushButton_add_row->click();
    QCOMPARE(w->table_answers->rowCount(), 1);
    QVERIFY(w->pushButton_rem_row->isEnabled());
    QVERIFY(w->actionSwitch_view_boxes_statement->isEnabled());
}

void TestVersionsWindow::one_part_and_survey_columns()
{
    exam_setup s = journey_exam();
    // Without groups the group column is hidden, not removed, and its cells hold a single space.
    // The answers therefore still start at column 2, whatever the setup uses.
    s.use_group = 0;
    auto w = exam_window(s);
    QCOMPARE(row_texts(w->table_answers, 0).mid(0, 2), (QStringList{"1", " "}));
    QVERIFY(w->table_answers->isColumnHidden(1));
    QVERIFY(w->table_statements->isColumnHidden(1));
    QVERIFY(!w->table_answers->isColumnHidden(0));
    // The pairs of the received versions collapse to one code each.
    QCOMPARE(w->table_answers->rowCount(), 2);

    // A subject title is stored as its Latin-1 text: its accent shows as typed.
    auto survey = survey_window({version(1, 3, "ABCDEA")}, 3, {"Maths", "Física"}, 5);
    QCOMPARE(headers(survey->table_answers),
             (QStringList{"C", "G", "Q1_Maths", "Q1_Física", "Q2_Maths", "Q2_Física", "Q3_Maths", "Q3_Física"}));
    QCOMPARE(row_texts(survey->table_answers, 0), (QStringList{"1", "03", "A", "B", "C", "D", "E", "A"}));
    // The window is not shown here, so isVisible would be false for the table in any case.
    // isHidden tells whether the table itself was hidden.
    QVERIFY(survey->table_statements->isHidden());
    QVERIFY(!survey->actionSwitch_view_boxes_statement->isVisible());
    QVERIFY(!survey->_b_print_solutions);
}

void TestVersionsWindow::insert_and_next_free_pair()
{
    auto w = exam_window(journey_exam());
    // The pairs 1/05 and 2/05 are taken, so the new version gets 0/00. It starts with A for each
    // question and the statements in the test's own order.
    w->pushButton_add_row->click();
    QCOMPARE(row_texts(w->table_answers, 2), (QStringList{"0", "00", "A", "A", "A"}));
    QCOMPARE(row_texts(w->table_statements, 2), (QStringList{"0", "00", "1", "2", "3"}));
    QCOMPARE(w->_row_index, 2);
    QVERIFY(w->actionSave->isEnabled());

    // Sorted, the new version goes to its place and is the one made current and shown there.
    auto sorted = exam_window(journey_exam());
    // Without sorting the new row was appended at index 2; here 0/00 sorts before 1/05 and must
    // end at index 0. The current row and the selected pair have to follow the row to its new
    // place.
    sorted->button_sort->click();
    QVERIFY(sorted->_b_sorting);
    sorted->pushButton_add_row->click();
    QCOMPARE(row_texts(sorted->table_answers, 0).mid(0, 2), (QStringList{"0", "00"}));
    QCOMPARE(sorted->_row_index, 0);
    QCOMPARE(sorted->table_answers->currentRow(), 0);
    QCOMPARE(sorted->_QS_code_selected, QStringLiteral("0"));
    QCOMPARE(sorted->_QS_group_selected, QStringLiteral("00"));
    // The statements table has a current row of its own, so the pair is read there too rather than
    // taken from the answers side.
    QCOMPARE(row_texts(sorted->table_statements, sorted->table_statements->currentRow()).mid(0, 2),
             (QStringList{"0", "00"}));

    // Code only, every code taken: the insertion is refused.
    exam_setup codes;
    // With no group, the version is told apart by its one-digit code alone, so ten versions with
    // codes 0 to 9 use up all the pairs.
    codes.use_group = 0;
    for (int c = 0; c < 10; ++c)
        codes.versions.push_back(version(c, 0, "AAA"));
    auto full = exam_window(codes);
    w->set_saved_state();
    full->pushButton_add_row->click();
    QCOMPARE(full->table_answers->rowCount(), 10);
    QCOMPARE(answers->texts.last(), QStringLiteral("Can't add more permutations. All possible combinations are being used."));
    QVERIFY(!full->_b_unsaved_changes);

    // Neither code nor group: one version only.
    exam_setup neither;
    neither.use_code = 0;
    neither.use_group = 0;
    auto one = exam_window(neither);
    // The first click adds a row with a blank code and a blank group. The second finds that single
    // combination in use and must add nothing.
    one->pushButton_add_row->click();
    one->pushButton_add_row->click();
    QCOMPARE(one->table_answers->rowCount(), 1);
    QCOMPARE(row_texts(one->table_answers, 0).mid(0, 2), (QStringList{" ", " "}));
}

void TestVersionsWindow::answer_cell_checks()
{
    auto w = exam_window(journey_exam());
    QTableWidget *t = w->table_answers;
    // One edit of row 0: the column typed into, the text typed, and what the cell must hold after
    // the checks. Column 0 is the code, 1 the group, and the answers start at 2.
    struct typed {
        int column;
        const char *text;
        const char *cell;
        const char *statements_cell;  // the twin's cell after it, or null
    };
    // The cases run in order on the same row and build on each other. Code "2" is refused because
    // the group is still "05" at that moment, which would repeat 2/05; after the group cases have
    // left "00" it would be accepted. With four answers "c" becomes "C", while "e" falls back to
    // "A".
    const typed cases[] = {
        {2, "c", "C", nullptr},   {2, "e", "A", nullptr},  {2, "Cx", "Cx", nullptr}, {2, "", "A", nullptr},
        {0, "10", "0", "0"},      {0, "05", "0", "0"},      {0, "x", "0", "0"},        {0, "2", "0", "0"},
        {1, "7", "07", "07"},     {1, "007", "07", "07"},   {1, "7x", "00", "00"},     {1, "100", "00", "00"},
        {1, "-1", "00", "00"},    {0, "4", "4", "4"},
    };
    for (const typed &c : cases) {
        t->setCurrentCell(0, 0);
        type_into(t, 0, c.column, QString::fromLatin1(c.text));
        QCOMPARE(t->item(0, c.column)->text(), QString::fromLatin1(c.cell));
        // The twin is found by the version's pair, whatever its index.
        const int twin = statements::find_code_group_row(w->table_statements, t->item(0, 0)->text(),
                                                           t->item(0, 1)->text());
        QVERIFY2(twin >= 0, c.text);
        // Letters exist in the answers table alone, so those cases have nothing to compare here. A
        // change of code or group must reach both tables.
        if (c.statements_cell)
            QCOMPARE(w->table_statements->item(twin, c.column)->text(), QString::fromLatin1(c.statements_cell));
    }
    // "2" would make the pair of the second version: refused with its warning.
    QCOMPARE(answers->texts.count(QStringLiteral("This permutation already exists!")), 1);
    // A group typed "5" is taken as "05" before the duplicate test.
    type_into(t, 0, 0, QStringLiteral("2"));
    // The row stands at 2/00 after the line above, which is free. "5" becomes "05" and would
    // repeat 2/05, so the cell returns to "00". The group column's message ends in "exist!", the
    // code column's in "exists!", so the two counts do not mix.
    type_into(t, 0, 1, QStringLiteral("5"));
    QCOMPARE(row_texts(t, 0).mid(0, 2), (QStringList{"2", "00"}));
    QCOMPARE(answers->texts.count(QStringLiteral("This permutation already exist!")), 1);
    QVERIFY(w->_b_unsaved_changes);
    // The preview follows the accepted letters.
    type_into(t, 0, 3, QStringLiteral("d"));
    // Column 3 is the second question, index 1 in the preview, and D is index 3.
    QCOMPARE(w->_str_perm_sol_display.vec_answers.at(1), 3);
    // A number with decimals is refused with a word; the cell keeps its value.
    const QStringList pair = row_texts(t, 0).mid(0, 2);
    type_into(t, 0, 0, QStringLiteral("2,5"));
    type_into(t, 0, 1, QStringLiteral("1.5"));
    QCOMPARE(row_texts(t, 0).mid(0, 2), pair);
    // The message may come after the edit has returned, so the check lets the event loop run until
    // it arrives or the time runs out.
    QTRY_COMPARE(answers->texts.count(QStringLiteral("\"2,5\" is not a whole number.")), 1);
    QTRY_COMPARE(answers->texts.count(QStringLiteral("\"1.5\" is not a whole number.")), 1);
    // Texts and informative texts are recorded side by side, so the index of one finds the other.
    // value() gives an empty string for an index of -1, which then fails the comparison.
    QCOMPARE(answers->informatives.value(answers->texts.indexOf(QStringLiteral("\"1.5\" is not a whole number."))),
             QStringLiteral("The field keeps \"%1\".").arg(pair[1]));

    // A test without groups erases what is typed in the group column.
    exam_setup no_group = journey_exam();
    // The hidden column can still be written by code, and the typed "42" must turn back into the
    // single space.
    no_group.use_group = 0;
    auto g = exam_window(no_group);
    type_into(g->table_answers, 0, 1, QStringLiteral("42"));
    QCOMPARE(g->table_answers->item(0, 1)->text(), QStringLiteral(" "));
}

void TestVersionsWindow::statements_cell_checks()
{
    auto w = exam_window(journey_exam());
    QTableWidget *t = w->table_statements;
    t->setCurrentCell(1, 0);
    QCOMPARE(w->_row_index, 1);  // the answers side follows by pair
    // The test has three statements, so positions run from 1 to 3 and 7 is replaced by -1000. The
    // leading space of " 2" is dropped and the position accepted.
    type_into(t, 1, 2, QStringLiteral("7"));
    QCOMPARE(t->item(1, 2)->text(), QStringLiteral("-1000"));
    type_into(t, 1, 2, QStringLiteral(" 2"));
    QCOMPARE(t->item(1, 2)->text(), QStringLiteral("2"));
    // A part number is no position: the cell holds the mark of none, as its message says.
    type_into(t, 1, 2, QStringLiteral("2,5"));
    QCOMPARE(t->item(1, 2)->text(), QStringLiteral("-1000"));
    QTRY_COMPARE(answers->texts.count(QStringLiteral("\"2,5\" is not a whole number.")), 1);
    QCOMPARE(answers->informatives.value(answers->texts.indexOf(QStringLiteral("\"2,5\" is not a whole number."))),
             QStringLiteral("The field now holds \"-1000\"."));
    type_into(t, 1, 2, QStringLiteral("2"));
    // Edits of code and group here must reach the answers table as well. "10" is no single digit
    // and ends as "0" in both.
    type_into(t, 1, 0, QStringLiteral("10"));
    QCOMPARE(t->item(1, 0)->text(), QStringLiteral("0"));
    QCOMPARE(w->table_answers->item(1, 0)->text(), QStringLiteral("0"));
    type_into(t, 1, 1, QStringLiteral("7"));
    QCOMPARE(row_texts(w->table_answers, 1).mid(0, 2), (QStringList{"0", "07"}));
    // A group above 99 is refused and the cell stays at "07".
    type_into(t, 1, 1, QStringLiteral("120"));
    QCOMPARE(t->item(1, 1)->text(), QStringLiteral("07"));
    // Back onto the first version's pair: refused.
    type_into(t, 1, 0, QStringLiteral("1"));
    type_into(t, 1, 1, QStringLiteral("05"));
    QCOMPARE(row_texts(t, 1).mid(0, 2), (QStringList{"1", "07"}));
    QCOMPARE(answers->texts.count(QStringLiteral("This permutation already exist!")), 1);
    QVERIFY(w->_b_answers_table_active);
}

void TestVersionsWindow::statements_rules()
{
    // N = 5, Q = 8.
    exam_setup s;
    s.questions = 8;
    s.test_statements = {"1", "2", "3", "4", "5"};
    s.versions = {version(1, 1, "AAAAAAAA"), version(2, 1, "AAAAAAAA")};
    // Two orders carry the pair 1/01 and the first one counts. Its 7 is beyond the five statements
    // and becomes -1000, its 0 stays 0, and the five missing places are filled with 1. The order
    // of 2/01 has ten entries and is cut to the eight questions, which makes ten cells with code
    // and group.
    s.orders = {order(1, 1, {"5", "7", "0"}), order(1, 1, {"2"}),
                order(2, 1, {"1", "2", "3", "4", "5", "1", "2", "3", "4", "5"})};
    auto w = exam_window(s);
    QCOMPARE(w->table_statements->rowCount(), 2);
    QCOMPARE(row_texts(w->table_statements, 0),
             (QStringList{"1", "01", "5", "-1000", "0", "1", "1", "1", "1", "1"}));
    QCOMPARE(row_texts(w->table_statements, 1).size(), 10);
    // A new row numbers the statements 1 to 5 and marks the three questions left over with -1000.
    w->pushButton_add_row->click();
    QCOMPARE(row_texts(w->table_statements, 2),
             (QStringList{"0", "00", "1", "2", "3", "4", "5", "-1000", "-1000", "-1000"}));
    // The display order: 0 and 7 are no statement.
    w->fill_struct_permutation_solutions_statements(0);
    QCOMPARE(w->_struct_permutation_staments_display.QS_list_statements_id,
             (QStringList{"5", "-1000", "-1000", "1", "1", "1", "1", "1"}));

    // N > Q: a new row holds the first Q statements; a statement typed past
    // position N survives a duplicate.
    exam_setup wide;
    wide.questions = 3;
    wide.test_statements = {"1", "2", "3", "4", "5"};
    wide.versions = {version(1, 1, "ABC")};
    auto v = exam_window(wide);
    QCOMPARE(row_texts(v->table_statements, 0), (QStringList{"1", "01", "1", "2", "3"}));
    exam_setup past;
    past.questions = 4;
    past.test_statements = {"1", "2"};
    past.versions = {version(1, 1, "ABCD")};
    // Two statements for four questions, with statement 2 placed at the fourth position. A plain
    // new row would read 1, 2, -1000, -1000, so the result below shows that the cells were copied.
    past.orders = {order(1, 1, {"1", "-1000", "-1000", "2"})};
    auto d = exam_window(past);
    d->actionDuplicate_Permutation->trigger();
    QCOMPARE(row_texts(d->table_statements, 1), (QStringList{"0", "00", "1", "-1000", "-1000", "2"}));
    QCOMPARE(row_texts(d->table_answers, 1), (QStringList{"0", "00", "A", "B", "C", "D"}));
}

void TestVersionsWindow::remove_current_middle_row()
{
    exam_setup s = journey_exam();
    s.versions.push_back(version(3, 5, "BBB"));
    auto w = exam_window(s);
    // Removal acts on the current version, so the middle row is chosen first. After it goes, 3/05
    // moves up from index 2 to 1: the index stays the same while the version behind it changes,
    // and the preview has to be filled again.
    w->table_answers->setCurrentCell(1, 2);
    QCOMPARE(w->_row_index, 1);
    w->pushButton_rem_row->click();
    QCOMPARE(w->table_answers->rowCount(), 2);
    QCOMPARE(w->table_statements->rowCount(), 2);
    QCOMPARE(row_texts(w->table_answers, 1).mid(0, 2), (QStringList{"3", "05"}));
    // The search returns a negative value when no row has the pair. Both tables must lose the same
    // version, not merely the same number of rows.
    QVERIFY(statements::find_code_group_row(w->table_statements, "2", "05") < 0);
    // The last row is current now, and the preview and the pair follow it.
    QCOMPARE(w->_row_index, 1);
    QCOMPARE(w->_QS_code_selected, QStringLiteral("3"));
    QCOMPARE(w->_str_perm_sol_display.i32_code, 3);
    QVERIFY(w->_b_unsaved_changes);

    // Removing the last ones: the blank sheet, the view switch off.
    w->actionSwitch_view_boxes_statement->setChecked(true);
    // Two rows are left, and row 0 is removed twice.
    for (int i = 0; i < 2; ++i) {
        w->table_answers->setCurrentCell(0, 0);
        w->_b_answers_table_active = true;
        w->pushButton_rem_row->click();
    }
    QCOMPARE(w->table_answers->rowCount(), 0);
    QCOMPARE(w->table_statements->rowCount(), 0);
    QVERIFY(!w->actionSwitch_view_boxes_statement->isChecked());
    QVERIFY(!w->actionSwitch_view_boxes_statement->isEnabled());
    // Comparing the images pixel by pixel shows that no mark of the last version remains on the
    // sheet.
    QCOMPARE(w->_Qim_display, w->_Qim_template);
    QVERIFY(!w->pushButton_rem_row->isEnabled());
}

void TestVersionsWindow::remove_all_asks()
{
    auto w = exam_window(journey_exam());
    // Cancel has to leave the rows alone and the window without unsaved changes, since nothing
    // happened yet.
    answers->button = QMessageBox::Cancel;
    w->pushButton_rem_all_rows->click();
    QCOMPARE(w->table_answers->rowCount(), 2);
    QVERIFY(!w->_b_unsaved_changes);
    // With 0 in place of Cancel the removal goes ahead.
    answers->button = 0;
    w->pushButton_rem_all_rows->click();
    QCOMPARE(answers->informatives.last(), QStringLiteral("This step can not be undone. Do you want to continue?"));
    QCOMPARE(w->table_answers->rowCount(), 0);
    QCOMPARE(w->table_statements->rowCount(), 0);
    QVERIFY(!w->table_statements->isEnabled());
    QVERIFY(w->_b_unsaved_changes);
}

void TestVersionsWindow::sorting()
{
    exam_setup s = journey_exam();
    // Received out of order on purpose: 2/05, 1/05, 0/12 must become 0/12, 1/05, 2/05. The group
    // 12 does not push code 0 down, so the code decides first.
    s.versions = {version(2, 5, "DAA"), version(1, 5, "ACB"), version(0, 12, "BBB")};
    auto w = exam_window(s);
    w->button_sort->click();
    QVERIFY(w->_b_sorting);
    // Gives code/group for each row from top to bottom, so that one comparison covers the order of
    // a whole table.
    auto codes = [](QTableWidget *t) {
        QStringList out;
        for (int r = 0; r < t->rowCount(); ++r)
            out << t->item(r, 0)->text() + QLatin1Char('/') + t->item(r, 1)->text();
        return out;
    };
    QCOMPARE(codes(w->table_answers), (QStringList{"0/12", "1/05", "2/05"}));
    // Both tables have to sort alike, or a row index would stand for different versions on the two
    // sides.
    QCOMPARE(codes(w->table_statements), codes(w->table_answers));
    // A new version is sorted in, and it is the current one there, not the last row.
    const QStringList before = codes(w->table_answers);
    // The new pair is found by difference: the three earlier pairs are taken out of the new list
    // and one must remain. As 2/05 is still last of four, the new row lies at an index below 3.
    w->pushButton_add_row->click();
    QStringList added = codes(w->table_answers);
    QCOMPARE(added.size(), 4);
    QCOMPARE(added.last(), QStringLiteral("2/05"));
    for (const QString &c : before)
        added.removeOne(c);
    QCOMPARE(added.size(), 1);
    QCOMPARE(w->_QS_code_selected + QLatin1Char('/') + w->_QS_group_selected, added.first());
    QVERIFY(w->_row_index < 3);
    // Editing a code with sorting on: the row keeps its version's cells.
    w->table_answers->setCurrentCell(3, 0);
    // Turns 2/05 into 7/05. Sorting may move the row while the text is being set, so it is looked
    // up by its pair afterwards, and its letters D, A, A must have come along.
    w->table_answers->item(3, 0)->setText(QStringLiteral("7"));
    QVERIFY(codes(w->table_answers).contains(QStringLiteral("7/05")));
    QVERIFY(codes(w->table_statements).contains(QStringLiteral("7/05")));
    const int moved = statements::find_code_group_row(w->table_answers, "7", "05");
    QCOMPARE(row_texts(w->table_answers, moved).mid(2), (QStringList{"D", "A", "A"}));
    w->button_sort->click();
    QVERIFY(!w->table_answers->isSortingEnabled());
}

void TestVersionsWindow::random_versions()
{
    exam_setup s;
    s.versions = {version(1, 5, "ABC")};
    s.orders = {order(1, 5, {"1", "2", "3"})};
    s.test_statements = {"20", "21", "22"};
    // Different answer counts on purpose: 2, 4 and 3, so a letter drawn for the wrong statement
    // can be told by its range.
    s.bank = bank_of({{20, 2}, {21, 4}, {22, 3}});
    auto w = exam_window(s);
    // A fixed seed before the first draw makes each run give the same version.
    w->set_random_seed(11);
    w->pushButton_add_row_rand->click();
    const QStringList order_cells = row_texts(w->table_statements, 1);
    QCOMPARE(order_cells.mid(0, 2), (QStringList{"0", "00"}));
    // A permutation of the three statements, none where the first version prints it.
    QStringList sorted = order_cells.mid(2);
    sorted.sort();
    QCOMPARE(sorted, (QStringList{"1", "2", "3"}));
    for (int k = 0; k < 3; ++k)
        QVERIFY(order_cells.at(k + 2) != QString::number(k + 1));
    // Each letter lies within the answers of the statement printed there.
    const QStringList letters = row_texts(w->table_answers, 1).mid(2);
    // Indexed by statement, not by question. If the first position prints statement 3, its letter
    // is looked for in allowed[2], "ABC".
    const QString allowed[] = {"AB", "ABCD", "ABC"};
    for (int k = 0; k < 3; ++k)
        QVERIFY2(allowed[order_cells.at(k + 2).toInt() - 1].contains(letters.at(k)), qPrintable(letters.join(',')));

    // An empty bank draws from all of the test's answers.
    s.bank.clear();
    auto e = exam_window(s);
    e->set_random_seed(3);
    for (int i = 0; i < 4; ++i)
        e->actionAdd_random_permutation->trigger();
    QCOMPARE(e->table_answers->rowCount(), 5);
    // Starts at 1 because row 0 is the received version, not a random one.
    for (int r = 1; r < 5; ++r)
        for (const QString &l : row_texts(e->table_answers, r).mid(2))
            QVERIFY(QStringLiteral("ABCD").contains(l));
}

void TestVersionsWindow::preview_clicks_exam()
{
    exam_setup s;
    s.questions = 5;
    s.answers = 5;
    s.versions = {version(3, 47, "AAAAA")};
    auto w = exam_window(s);
    // The clicks need real geometry, so the window gets a fixed size and is waited for until it is
    // on screen.
    w->resize(1200, 900);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // The clickable boxes are tinted; the others are not.
    const box_grid &grid = w->_vec_preview_grids[4];
    QCOMPARE(qRed(w->_Qim_template.pixel(centre(grid[0][0]).toPoint())), 150);

    // C of question 4.
    click_box(*w, grid[3][2]);
    QCOMPARE(w->table_answers->item(0, 5)->text(), QStringLiteral("C"));
    QCOMPARE(w->table_answers->currentColumn(), 5);
    QVERIFY(black_at(w->_Qim_display, centre(grid[3][2])));
    QVERIFY(!black_at(w->_Qim_display, centre(grid[3][0])));
    QVERIFY(black_at(w->_Qim_display, centre(grid[0][0])));
    // The last CODE box is the digit 0.
    click_box(*w, w->_vec_preview_grids[2][9][0]);
    QCOMPARE(w->table_answers->item(0, 0)->text(), QStringLiteral("0"));
    QVERIFY(black_at(w->_Qim_display, centre(w->_vec_preview_grids[2][9][0])));
    QVERIFY(!black_at(w->_Qim_display, centre(w->_vec_preview_grids[2][2][0])));
    // Group 47: row 1 of the tens gives 27, row 9 of the units 20.
    const box_grid &groups = w->_vec_preview_grids[3];
    // Column 0 holds the tens and column 1 the units. Row 1 is the digit 2, so 47 becomes 27; row
    // 9 is the digit 0, so 27 becomes 20. Each click changes one digit and keeps the other.
    click_box(*w, groups[1][0]);
    QCOMPARE(w->table_answers->item(0, 1)->text(), QStringLiteral("27"));
    click_box(*w, groups[9][1]);
    QCOMPARE(w->table_answers->item(0, 1)->text(), QStringLiteral("20"));
    QVERIFY(black_at(w->_Qim_display, centre(groups[1][0])));
    QVERIFY(black_at(w->_Qim_display, centre(groups[9][1])));
    // Off the boxes nothing changes; with editing off a click opens the PDF preview.
    const QStringList before = row_texts(w->table_answers, 0);
    QTest::mouseClick(w->_view->viewport(), Qt::LeftButton, {}, view_point(*w, QPointF(5, 5)));
    QCOMPARE(row_texts(w->table_answers, 0), before);
    QVERIFY(!w->_pdf_viewer);
    // trigger() flips a checkable action before its handler runs, so the state set here is the
    // opposite of the one wanted. False then trigger leaves editing on; true then trigger, below,
    // leaves it off.
    w->actionEdit_in_Viewer->setChecked(false);
    w->actionEdit_in_Viewer->trigger();
    QVERIFY(w->_b_edit_permutation == w->actionEdit_in_Viewer->isChecked());
    w->actionEdit_in_Viewer->setChecked(true);
    w->actionEdit_in_Viewer->trigger();
    QVERIFY(!w->_b_edit_permutation);
    // This box would change question 1 to B if editing were still on.
    click_box(*w, grid[0][1]);
    QCOMPARE(row_texts(w->table_answers, 0), before);
    QVERIFY(w->_pdf_viewer);
    // QFileInfo gives size 0 for a file that does not exist, so a positive size shows both that
    // the file was written and that it has content.
    QVERIFY(QFileInfo(__QS_path_user + QStringLiteral("pdf_aux.pdf")).size() > 0);
    w->_pdf_viewer->close();
}

void TestVersionsWindow::preview_clicks_correction_rows()
{
    exam_setup s;
    s.questions = 4;
    // One correction row after each question doubles the grid: 4 questions give 8 rows, question q
    // (from 0) being in row 2q and its correction row in 2q + 1.
    s.correct_rows = 1;
    s.versions = {version(1, 1, "ABCD")};
    auto w = exam_window(s);
    w->resize(1200, 900);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const box_grid &grid = w->_vec_preview_grids[4];
    QCOMPARE(grid.size(), size_t(8));
    // Question 3 (from 0) is marked in row 6; correction rows are not tinted.
    QVERIFY(black_at(w->_Qim_display, centre(grid[6][3])));
    QVERIFY(qRed(w->_Qim_template.pixel(centre(grid[1][0]).toPoint())) != 150);
    const QStringList before = row_texts(w->table_answers, 0);
    // Row 1 corrects the first question and takes no clicks. Row 2, below, belongs to the second
    // question, whose letter in column 3 goes from B to A.
    click_box(*w, grid[1][2]);
    QCOMPARE(row_texts(w->table_answers, 0), before);
    click_box(*w, grid[2][0]);
    QCOMPARE(w->table_answers->item(0, 3)->text(), QStringLiteral("A"));
}

void TestVersionsWindow::zoom_and_fit()
{
    auto w = exam_window(journey_exam());
    // Without frame and scroll bars the viewport is as large as the view, so the sizes below give
    // exact factors.
    w->_view->setFrameShape(QFrame::NoFrame);
    w->_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w->_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w->show();
    w->zoomIn();
    w->zoomIn();
    // Each step multiplies by 1.25, so two steps give 1.5625. One step out and one in must come
    // back to the same value.
    QCOMPARE(w->_fl64_scale_factor, 1.5625);
    w->zoomOut();
    w->zoomIn();
    QCOMPARE(w->_fl64_scale_factor, 1.5625);
    w->actionOriginal_Size->trigger();
    QCOMPARE(w->_fl64_scale_factor, 1.0);
    struct fit {
        QSize viewport;
        QAction *action;
        double factor;
    };
    // The sheet measures 795 by 1124. Fitting the window takes the smaller ratio: at 400 x 800
    // that is the width (0.50 against 0.71), at 1600 x 800 the height (0.71 against 2.01). Fitting
    // the width ignores the height, so the last case goes above 2.
    const fit cases[] = {{{400, 800}, w->actionFit_to_window, 400.0 / 795},
                         {{400, 800}, w->actionFit_to_width, 400.0 / 795},
                         {{1600, 800}, w->actionFit_to_window, 800.0 / 1124},
                         {{1600, 800}, w->actionFit_to_width, 1600.0 / 795}};
    for (const fit &f : cases) {
        w->_view->setFixedSize(f.viewport);
        // The new size may reach the viewport through the event loop, and a fit triggered earlier
        // would use the old one.
        QTRY_COMPARE(w->_view->viewport()->size(), f.viewport);
        f.action->trigger();
        QCOMPARE(w->_fl64_scale_factor, f.factor);
        // The stored factor and the scale really applied to the view are checked separately, as
        // they are two values that must agree.
        QCOMPARE(w->_view->transform().m11(), f.factor);
    }
    // A zoom after a fit goes on from it; the grabber keeps its mode through a fit.
    w->zoomIn();
    // The last case left 1600 / 795, and the step multiplies that factor instead of starting again
    // from 1.
    QCOMPARE(w->_fl64_scale_factor, 1600.0 / 795 * 1.25);
    w->actionGrabber->trigger();
    QCOMPARE(w->_ui32_kind_of_cursor, 6);
    w->actionFit_to_width->trigger();
    QCOMPARE(w->_view->dragMode(), QGraphicsView::ScrollHandDrag);
    // With the whole sheet in view there is nothing to drag, so the hand drag is off although the
    // grabber stays the chosen tool.
    w->actionFit_to_window->trigger();
    QCOMPARE(w->_ui32_kind_of_cursor, 6);
    QCOMPARE(w->_view->dragMode(), QGraphicsView::NoDrag);
    w->actionPointer->trigger();
    QCOMPARE(w->_ui32_kind_of_cursor, 0);
    QCOMPARE(w->_view->viewport()->cursor().shape(), Qt::ArrowCursor);
    // Choosing zoom in zooms once (its own action and the tool).
    const double before = w->_fl64_scale_factor;
    w->actionZoom_In->trigger();
    QCOMPARE(w->_ui32_kind_of_cursor, 4);
    QCOMPARE(w->_fl64_scale_factor, before * 1.25);
}

void TestVersionsWindow::ctrl_wheel()
{
    auto w = exam_window(journey_exam());
    w->show();
    // Sends a wheel event with a vertical angle and no pixel distance straight to the viewport.
    // sendEvent returns after handling, so the factor can be read at once.
    auto wheel = [&](int delta, Qt::KeyboardModifiers mods) {
        const QPointF at(50, 50);
        QWheelEvent e(at, w->_view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w->_view->viewport(), &e);
    };
    wheel(120, Qt::ControlModifier);
    QCOMPARE(w->_fl64_scale_factor, 1.25);
    // A usual wheel notch is 120, and 119 falls just short of it. The rest is not carried over
    // either: the full notch back on the next call still zooms out to 1.0.
    wheel(119, Qt::ControlModifier);
    QCOMPARE(w->_fl64_scale_factor, 1.25);
    wheel(-120, Qt::ControlModifier);
    QCOMPARE(w->_fl64_scale_factor, 1.0);
    // Without Ctrl alone the view scrolls instead.
    const int scrolled = w->_view->verticalScrollBar()->value();
    // A negative angle scrolls down, so the bar's value must grow.
    wheel(-120, Qt::NoModifier);
    QVERIFY(w->_view->verticalScrollBar()->value() > scrolled);
    // Zooming asks for Ctrl and no other modifier, so Ctrl with Shift leaves the factor alone.
    wheel(120, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w->_fl64_scale_factor, 1.0);
}

void TestVersionsWindow::statement_sheet_letters()
{
    exam_setup s = journey_exam();
    // Version 1 prints 2 3 1; 23 is not in the bank.
    s.test_statements = {"20", "21", "23"};
    s.versions = {version(1, 5, "BCD")};
    s.orders = {order(1, 5, {"2", "3", "1"})};
    auto w = exam_window(s);
    w->actionSwitch_view_boxes_statement->trigger();
    QVERIFY(w->actionSwitch_view_boxes_statement->isChecked());
    // The window is not shown in this test, so visibility is asked relative to it: would the view
    // be seen if the window were.
    QVERIFY(!w->_view->isVisibleTo(w.get()));
    const QString sheet = w->_text_edit_statements.toPlainText();
    // The student box holds the version's code and group beside their titles.
    QVERIFY2(sheet.contains(QStringLiteral("CODE: \n1")), qPrintable(sheet));
    QVERIFY(sheet.contains(QStringLiteral("GROUP: \n05")));
    // Statement 21 at position 1 with B, statement 20 at position 3 with D.
    const qsizetype first = sheet.indexOf(QStringLiteral("1. Statement 21"));
    const qsizetype second = sheet.indexOf(QStringLiteral("2. Statement 20"));
    QVERIFY2(first >= 0 && second > first, qPrintable(sheet));
    QVERIFY(sheet.indexOf(QStringLiteral("*b) answer 1"), first) < second);
    // The correct answer, "answer 1", is placed at the version's letter and the star marks it as
    // the solution. The search starts at statement 20, so a hit cannot belong to the statement
    // before it.
    QVERIFY(sheet.indexOf(QStringLiteral("*d) answer 1"), second) > second);
    QVERIFY(!sheet.contains(QStringLiteral("3. ")));
    // Without solutions, the same sheet unmarked; twice gives the same text.
    w->_b_print_solutions = false;
    w->refresh_statement_sheet();
    const QString plain = w->_text_edit_statements.toPlainText();
    QVERIFY(plain.contains(QStringLiteral("b) answer 1")) && !plain.contains(QLatin1Char('*')));
    // A second refresh must replace the text and not append to it.
    w->refresh_statement_sheet();
    QCOMPARE(w->_text_edit_statements.toPlainText(), plain);
    // Editing a letter while the sheet is shown redraws it: answer 1 of statement 21 moves to A.
    type_into(w->table_answers, 0, 2, QStringLiteral("A"));
    const QString moved = w->_text_edit_statements.toPlainText();
    QVERIFY2(moved.indexOf(QStringLiteral("a) answer 1")) < moved.indexOf(QStringLiteral("2. Statement 20")),
             qPrintable(moved));
    // Back to the boxes.
    w->actionSwitch_view_boxes_statement->trigger();
    QVERIFY(w->_view->isVisibleTo(w.get()));
    QVERIFY(w->_text_edit_statements.isHidden());
}

void TestVersionsWindow::save_without_connection()
{
    auto w = exam_window(journey_exam());
    // A real change, so there is something to save. After the failed save it must still count as
    // unsaved and the save action must stay on, so the user can try again.
    type_into(w->table_answers, 0, 2, QStringLiteral("B"));
    QVERIFY(!w->send_answers_to_bbdd2());
    QCOMPARE(answers->texts.last(), QStringLiteral("There is no connection with the server: the versions have not been saved."));
    QVERIFY(w->_b_unsaved_changes);
    QVERIFY(w->actionSave->isEnabled());
    // An empty cell and a cell out of form are refused before that.
    w->table_answers->blockSignals(true);
    w->table_answers->item(1, 3)->setText(QString());
    w->table_answers->blockSignals(false);
    QVERIFY(!w->send_answers_to_bbdd2());
    QCOMPARE(answers->texts.last(), QStringLiteral("Please, fill all the fields!!"));
    w->table_statements->blockSignals(true);
    // Blocked for the same reason: typed normally, a text that is no position is replaced. The
    // emptied answer is filled again below, since an empty field is reported first and would hide
    // this message.
    w->table_statements->item(1, 3)->setText(QStringLiteral("1;2"));
    w->table_statements->blockSignals(false);
    w->table_answers->blockSignals(true);
    w->table_answers->item(1, 3)->setText(QStringLiteral("A"));
    w->table_answers->blockSignals(false);
    QVERIFY(!w->send_answers_to_bbdd2());
    // The message counts rows from 1, so index 1 is row 2.
    QCOMPARE(answers->texts.last(), QStringLiteral("Row 2 of the questions sort table: the position \"1;2\" is no whole number."));
    // Closing asks; Cancel keeps the window, Discard closes it.
    w->show();
    // With changes unsaved the close event asks first. close() returns false when the window
    // refuses, and the window must then still be visible.
    answers->button = QMessageBox::Cancel;
    QVERIFY(!w->close());
    QVERIFY(w->isVisible());
    answers->button = QMessageBox::Discard;
    QVERIFY(w->close());
}

// With ZORVIK_VERSIONS_SHOTS set to a folder (and ZORVIK_VERSIONS_LANGUAGE to
// en, es or ca), the windows are saved there as a teacher sees them.
void TestVersionsWindow::screenshots()
{
    const QString folder = qEnvironmentVariable("ZORVIK_VERSIONS_SHOTS");
    // An ordinary run writes no pictures: without the folder the test is reported as skipped, not
    // failed.
    if (folder.isEmpty())
        QSKIP("set ZORVIK_VERSIONS_SHOTS to a folder to save the screenshots");
    const QString language = qEnvironmentVariable("ZORVIK_VERSIONS_LANGUAGE", QStringLiteral("en"));
    QTranslator translator;
    // A language without a translation in the resources fails here. The translator is installed
    // before the window is built, so its texts are translated from the start.
    QVERIFY(translator.load(QStringLiteral(":/myresources/trans_") + language));
    QApplication::installTranslator(&translator);
    exam_setup s = journey_exam();
    s.versions.push_back(version(0, 12, "BDA"));
    auto w = exam_window(s);
    w->resize(1280, 860);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->table_answers->setCurrentCell(1, 3);
    // Lets the new selection be painted before the picture is taken.
    QCoreApplication::processEvents();
    const QString prefix = folder + QLatin1Char('/') + language + QLatin1Char('_');
    QVERIFY(window_shots::save(w, prefix + QStringLiteral("versions_boxes.png")));
    w->actionSwitch_view_boxes_statement->trigger();
    QCoreApplication::processEvents();
    QVERIFY(window_shots::save(w, prefix + QStringLiteral("versions_statements.png")));
    w->button_permutation_tests->click();
    // The active modal widget may be missing or be another one, so the loop looks for the visible
    // top-level window with the dialog's object name and prefers it.
    QWidget *dialog = QApplication::activeModalWidget();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("print_permutations_DLG") && top->isVisible())
            dialog = top;
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(window_shots::save(dialog, prefix + QStringLiteral("versions_print_dialog.png")));
    // The printed files too, to be turned into pictures.
    auto *print = dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_print_solutions"));
    QVERIFY(print);
    print->setChecked(true);
    // The file name is handed over through answers and must be set before each click, or the
    // second print would go to the first file.
    answers->save_file = prefix + QStringLiteral("versions_sheets.pdf");
    dialog->findChild<QPushButton *>(QStringLiteral("pushButton_print_answers"))->click();
    answers->save_file = prefix + QStringLiteral("versions_statements.pdf");
    dialog->findChild<QPushButton *>(QStringLiteral("pushButton_print_statements"))->click();
    dialog->close();
    auto survey = survey_window({version(1, 3, "ABCDEA")}, 3, {"Maths", "Física"}, 5);
    survey->resize(1280, 860);
    survey->show();
    QVERIFY(QTest::qWaitForWindowExposed(survey.get()));
    QVERIFY(window_shots::save(survey, prefix + QStringLiteral("versions_survey.png")));
    // The translator is a local of this test, and the application must not go on using it
    // afterwards.
    QApplication::removeTranslator(&translator);
}

// Creates the application and runs the slots. The class is declared in a source file, so its
// generated meta-object code has to be included at the end, after the class.
QTEST_MAIN(TestVersionsWindow)
#include "test_versions_window.moc"
