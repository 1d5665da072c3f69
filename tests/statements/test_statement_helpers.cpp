// The statement table and the printed-test helpers shared by the bank, the
// test editor and the list windows.
#include "app/core/records.h"
#include "statements/header_templates.h"
#include "statements/sheet_selection.h"
#include "statements/statement_table.h"
#include "statements/title_fields.h"
#include "statements/version_rows.h"
#include <QComboBox>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

namespace {
// Each record gets the name "Sum <id>", so name and id can be checked together after rows move.
// The default answers hold one "----" separator and so count as two answers.
struct_statement statement(quint32 id, const QString &answers = QStringLiteral("<p>4</p>++||----<p>5</p>"))
{
    struct_statement s;
    s.ui32_statement_id = id;
    // Of these references only 7 and 3 exist in labels(); 9 tests an unknown label, and 8 is
    // fourth in the list, past the three that are shown.
    s.QS_labels_id = QStringLiteral("7,9,3,8");
    s.QS_name = QStringLiteral("Sum %1").arg(id);
    s.QS_subject = QStringLiteral("Math");
    s.QS_grade = QStringLiteral("1st");
    s.QS_description = QStringLiteral("easy");
    s.i32_difficulty = 5;
    s.i32_difficulty_automatic = 3;
    s.i32_number_uses = 2;
    s.QS_test_where_appears = QStringLiteral("1111");
    s.QS_statement = QStringLiteral("<p>2+2?</p>");
    s.QS_answers = answers;
    s.QS_creation_date = QStringLiteral("2024-01-02");
    s.i32_number_answers_correct = 1;
    s.QS_folder = QStringLiteral("Folder");
    s.i32_answers_inline = 1;
    return s;
}

std::vector<struct_labels> labels()
{
    std::vector<struct_labels> l(2);
    l[0].label_name = QStringLiteral("Maths");
    l[0].color = QColor(255, 0, 0);
    l[0].QS_ref_number = QStringLiteral("7");
    l[1].label_name = QStringLiteral("Exam");
    l[1].color = QColor(0, 0, 255);
    l[1].QS_ref_number = QStringLiteral("3");
    return l;
}

QStringList column(QTableWidget &t, int c)
{
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out << (t.item(r, c) ? t.item(r, c)->text() : QStringLiteral("<none>"));
    return out;
}

// Equality is whatever to_fields() exposes; a field left out there would go unnoticed by the
// round-trip tests.
bool same_record(const struct_statement &a, const struct_statement &b)
{
    return a.to_fields() == b.to_fields();
}

// A printed test as the writer lays it out: a header block, then per
// statement its heading block and a body block.
void write_sheet(QTextEdit &sheet, int count)
{
    // Clearing leaves one empty block, which takes the title. Each statement then adds two blocks,
    // so 12 statements make 25 blocks.
    sheet.clear();
    QTextCursor c(sheet.document());
    c.insertText(QStringLiteral("Exam title"));
    for (int k = 1; k <= count; ++k) {
        // The block is opened before its text, so the sheet ends with the last answer line and no
        // empty block trails it.
        c.insertBlock();
        c.insertText(QStringLiteral("Question %1 body line").arg(k));
        c.insertBlock();
        c.insertText(QStringLiteral("a) yes  b) no"));
    }
}
}  // namespace

// QtTest runs each private slot as a test, except that a slot ending in "_data" supplies the rows
// for the slot of the same name. The tests build their own widgets and share no state, so their
// order does not matter.
class TestStatementHelpers : public QObject {
    Q_OBJECT
private slots:
    void row_written_and_read_back()
    {
        QTableWidget t(1, statements::kStatementTableColumns);
        int row = 0;
        const struct_statement s = statement(42);
        statements::modify_row_values(&t, row, s, labels());
        QCOMPARE(t.item(0, statements::col_id)->text(), QStringLiteral("42"));
        // Labels by reference number, only the first three; an unknown one is blank.
        QCOMPARE(t.item(0, 1)->text(), QStringLiteral("Maths"));
        QCOMPARE(t.item(0, 2)->text(), QStringLiteral(" "));
        QCOMPARE(t.item(0, 3)->text(), QStringLiteral("Exam"));
        // The centre pixel is sampled, so the label icon must be at least 51 pixels wide and high;
        // Qt does not enlarge a smaller pixmap to the requested size.
        const QImage swatch = t.item(0, 1)->icon().pixmap(100, 100).toImage();
        QCOMPARE(QColor(swatch.pixel(50, 50)), QColor(255, 0, 0));
        QCOMPARE(t.item(0, statements::col_number_answers)->text(), QStringLiteral("2"));

        struct_statement back;
        QVERIFY(statements::get_row_values(&t, row, back));
        QVERIFY(same_record(back, s));
        // Row 1 is one past the end of this one-row table. The read must return false and leave
        // the record as it was, which the non-zero id 9 makes visible.
        int past = 1;
        struct_statement untouched = statement(9);
        QVERIFY(!statements::get_row_values(&t, past, untouched));
        QCOMPARE(untouched.ui32_statement_id, 9u);
    }

    void negative_numbers_written_signed_and_read_back()
    {
        // A statement not stored yet carries the id -1; no number is read as 0.
        QTableWidget t(1, statements::kStatementTableColumns);
        int row = 0;
        struct_statement s = statement(0);
        // As quint32 this is 4294967295. The cell must show it signed, as "-1", and reading it
        // must give the same unsigned value back.
        s.ui32_statement_id = quint32(-1);
        s.i32_difficulty = -3;
        s.i32_number_uses = -1;
        statements::modify_row_values(&t, row, s, labels());
        QCOMPARE(t.item(0, statements::col_id)->text(), QStringLiteral("-1"));
        QCOMPARE(t.item(0, statements::col_difficulty)->text(), QStringLiteral("-3"));
        struct_statement back;
        QVERIFY(statements::get_row_values(&t, row, back));
        QVERIFY(same_record(back, s));
        QVERIFY(statements::id_in_table(&t, -1));
        // The unsigned spelling of the same 32 bits is accepted as well, while text that is not a
        // number gives 0.
        QCOMPARE(statements::statement_id_of_text(QStringLiteral("4294967295")), quint32(-1));
        QCOMPARE(statements::statement_id_of_text(QStringLiteral("x")), 0u);
    }

    void cells_without_items_read_empty()
    {
        QTableWidget t(1, statements::kStatementTableColumns);
        // Only two cells get an item, which the table then owns; for the others item() returns
        // null, and the read must still succeed.
        t.setItem(0, statements::col_id, new QTableWidgetItem(QStringLiteral("5")));
        t.setItem(0, statements::col_difficulty, new QTableWidgetItem(QStringLiteral("hard")));
        int row = 0;
        // Starting from a filled record shows that the read overwrites: the name and answers
        // become empty, and the difficulty goes from 5 to 0 because "hard" is not a number.
        struct_statement s = statement(1);
        QVERIFY(statements::get_row_values(&t, row, s));
        QCOMPARE(s.ui32_statement_id, 5u);
        QCOMPARE(s.i32_difficulty, 0);
        QVERIFY(s.QS_name.isEmpty());
        QVERIFY(s.QS_answers.isEmpty());
    }

    void number_of_answers_and_other_widths_data()
    {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("count");
        // The count is the number of pieces between "----" separators, so text without one counts
        // as 1, even a single space. Two separators give 3.
        QTest::newRow("no answers") << " " << 20 << "1";
        QTest::newRow("three") << "a++||----b++||----c" << 20 << "3";
        QTest::newRow("wider table") << "a" << 22 << "1";
        QTest::newRow("narrow table") << "a" << 5 << "";
    }
    void number_of_answers_and_other_widths()
    {
        QFETCH(QString, answers);
        QFETCH(int, columns);
        QFETCH(QString, count);
        QTableWidget t(1, columns);
        int row = 0;
        statements::modify_row_values(&t, row, statement(3, answers), labels());
        // In a table too narrow for this column item() would return null, so the count is compared
        // only where the column exists.
        if (columns > statements::col_number_answers)
            QCOMPARE(t.item(0, statements::col_number_answers)->text(), count);
        // Columns beyond the known ones are filled with a single space, not left without items.
        for (int c = statements::kStatementTableColumns; c < columns; ++c)
            QCOMPARE(t.item(0, c)->text(), QStringLiteral(" "));
        // Whatever the width, the row must be filled up to the table's last column.
        QCOMPARE(t.item(0, columns - 1) != nullptr, true);
    }

    void loading_a_test_list()
    {
        QTableWidget t(0, statements::kStatementTableColumns);
        const std::vector<struct_statement> bank = {statement(3), statement(7), statement(11)};
        // Rows follow the order of the requested ids, not that of the bank. The second "7" is
        // skipped as a duplicate and "99" because the bank has no such statement, leaving 7, 3.
        statements::load_statements_into_table_test_edit({"7", "3", "7", "99"}, bank, labels(), &t);
        QCOMPARE(column(t, statements::col_id), (QStringList{"7", "3"}));
        QVERIFY(statements::id_in_table(&t, 3));
        QVERIFY(!statements::id_in_table(&t, 11));
        // A second load adds to the rows already there: 3 is present and skipped, 11 goes to the
        // end.
        statements::load_statements_into_table_test_edit({"11", "3"}, bank, labels(), &t);
        QCOMPARE(column(t, statements::col_id), (QStringList{"7", "3", "11"}));
    }

    void moving_rows_keeps_every_column_and_the_selection()
    {
        QTableWidget t(0, statements::kStatementTableColumns);
        statements::load_statements_into_table_test_edit({"1", "2", "3"}, {statement(1), statement(2), statement(3)},
                                                         labels(), &t);
        t.setCurrentCell(2, 4);
        int row = 2;
        // True swaps the row with the one above, so 1, 2, 3 becomes 1, 3, 2. Both the row variable
        // and the current row stay at index 2, which now holds statement 2.
        statements::move_row(true, &t, row);
        QCOMPARE(row, 2);
        QCOMPARE(column(t, statements::col_id), (QStringList{"1", "3", "2"}));
        QCOMPARE(column(t, statements::col_name), (QStringList{"Sum 1", "Sum 3", "Sum 2"}));
        QCOMPARE(column(t, statements::col_folder).size(), 3);
        QCOMPARE(t.currentRow(), 2);
        row = 0;
        // False swaps with the row below: from 1, 3, 2, row 0 trades places with row 1.
        statements::move_row(false, &t, row);
        QCOMPARE(column(t, statements::col_id), (QStringList{"3", "1", "2"}));
    }

    void technical_columns_hidden()
    {
        QTableWidget t(0, statements::kStatementTableColumns);
        statements::hide_columns(&t);
        QList<int> hidden;
        for (int c = 0; c < t.columnCount(); ++c)
            if (t.isColumnHidden(c))
                hidden << c;
        // The whole list is compared, so hiding one column more or fewer fails; inserting a column
        // into the table shifts these indexes.
        QCOMPARE(hidden, (QList<int>{0, 9, 10, 11, 12, 16, 17, 18}));
    }

    void header_templates()
    {
        QComboBox combo;
        statements::fill_header_template_combo(&combo);
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.itemText(0), QStringLiteral("1.- Box ID"));
        QCOMPARE(combo.itemText(1), QStringLiteral("2.- Classic"));
        QCOMPARE(combo.currentIndex(), 0);
    }

    void selecting_a_statement_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // n counts from 0 while headings count from 1. "Question 1" is also the start of "Question
        // 10", "Question 11" and "Question 12", so a plain prefix match would be ambiguous.
        QTest::newRow("statement 1 of 12, not 10") << 0 << "Question 1 body line" << "a) yes  b) no";
        QTest::newRow("statement 10") << 9 << "Question 10 body line" << "a) yes  b) no";
        // No heading follows the last statement, so its selection has to stop at the end of the
        // document.
        QTest::newRow("statement 12, the last") << 11 << "Question 12 body line" << "a) yes  b) no";
    }
    void selecting_a_statement()
    {
        QFETCH(int, n);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QTextEdit sheet, title;
        title.setPlainText(QStringLiteral("Question"));
        write_sheet(sheet, 12);
        QTextCursor cursor;
        statements::select_statement_in_sheet_with_cursor(&sheet, &title, n, cursor);
        // selectedText() marks block breaks with U+2029 instead of a newline, hence the split on
        // ParagraphSeparator.
        const QStringList lines = cursor.selectedText().split(QChar::ParagraphSeparator);
        QCOMPARE(lines, (QStringList{first, last}));
        // The selection is both handed back through the cursor argument and set on the widget.
        QCOMPARE(sheet.textCursor().selectedText(), cursor.selectedText());
        // The anchor is the end: the view shows the heading.
        QVERIFY(cursor.position() < cursor.anchor());
    }

    void selecting_a_missing_statement_changes_nothing()
    {
        QTextEdit sheet, title;
        title.setPlainText(QStringLiteral("Question"));
        write_sheet(sheet, 2);
        QTextCursor keep = sheet.textCursor();
        // A position other than 0 would reveal a cursor that was reset to the start.
        keep.setPosition(3);
        sheet.setTextCursor(keep);
        // This asks for a fifth statement in a sheet of two. The cursor starts out null and must
        // remain so.
        int n = 4;
        QTextCursor cursor;
        statements::select_statement_in_sheet(&sheet, &title, n);
        statements::select_statement_in_sheet_with_cursor(&sheet, &title, n, cursor);
        QVERIFY(cursor.isNull());
        QCOMPARE(sheet.textCursor().position(), 3);
        QVERIFY(!sheet.textCursor().hasSelection());
    }

    void identification_titles_data()
    {
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<QStringList>("in");
        QTest::addColumn<QStringList>("out");
        // A field that is on but empty becomes a single space, one that is off is emptied even if
        // it held "Code", and "Group" is on and kept.
        QTest::newRow("on and empty, off, on") << QList<int>{1, 0, 1} << QStringList{"", "Code", "Group"}
                                               << QStringList{" ", "", "Group"};
        QTest::newRow("all off") << QList<int>{0, 0, 0} << QStringList{"ID", "", " "} << QStringList{"", "", ""};
        QTest::newRow("any non-zero is on") << QList<int>{2, -1, 1} << QStringList{"ID", "", "G"}
                                            << QStringList{"ID", " ", "G"};
    }
    void identification_titles()
    {
        QFETCH(QList<int>, flags);
        QFETCH(QStringList, in);
        QFETCH(QStringList, out);
        // The three texts are changed in place, so the input list itself is compared with the
        // expected one.
        statements::prepare_title_fields(flags[0], flags[1], flags[2], in[0], in[1], in[2]);
        QCOMPARE(in, out);
    }

    void versions_by_code_and_group()
    {
        QTableWidget t(4, 2);
        const QStringList rows[] = {{"1", "5"}, {"2", "05"}, {"1", "05"}, {"1", "7"}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 2; ++c)
                t.setItem(r, c, new QTableWidgetItem(rows[r][c]));
        // The lookup compares the group as written: "05" finds row 2, not row 0, which has the
        // same code but "5". No match gives -1.
        QCOMPARE(statements::find_code_group_row(&t, "1", "05"), 2);
        QCOMPARE(statements::find_code_group_row(&t, "1", "7"), 3);
        QCOMPARE(statements::find_code_group_row(&t, "3", "5"), -1);
        QString group = QStringLiteral("5");
        // Here the group is first padded to two digits in the caller's string, and "5" and "05"
        // count as the same. Code 1 therefore matches rows 0 and 2, and the result is -1 for not
        // unique.
        QCOMPARE(statements::check_code_group_unique(&t, "1", group), -1);  // "5" and "05"
        QCOMPARE(group, QStringLiteral("05"));
        group = QStringLiteral("7");
        // The 1 means a unique match and is not a row index: the matching row is 3.
        QCOMPARE(statements::check_code_group_unique(&t, "1", group), 1);
        group = QStringLiteral("5");
        // Row 1 stores "05", yet "5" matches it after padding.
        QCOMPARE(statements::check_code_group_unique(&t, "2", group), 1);
    }
};

// The generated main() creates the QApplication that the widgets need. The .moc include has to
// stay because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestStatementHelpers)
#include "test_statement_helpers.moc"
