// The names table's rules without a window: cell checks, new rows, the
// record a sheet prints, the saved list's message and checks, the import's
// line choice and all-or-nothing checks, and the version of a person.
#include "app/core/records.h"
#include "app/core/text_helpers.h"
#include "students/import_rules.h"
#include "students/names_rules.h"
#include "students/personal_version.h"
#include <QtTest>

using namespace names;

// Most slots are table-driven: Qt Test runs the slot ending in _data first, then the slot of the
// same name once for each row it added. The others call the rules directly with small literal
// rows.
class TestNamesRules : public QObject {
    Q_OBJECT
private slots:
    void cell_check_data();
    void cell_check();
    void new_rows();
    void record_of_row_data();
    void record_of_row();
    void wire_cells_data();
    void wire_cells();
    void payload_rows();
    void save_checks();
    void file_name_pieces_data();
    void file_name_pieces();
    void names_lines_taken_data();
    void names_lines_taken();
    void import_faults();
    void version_of_person();
};

// The column numbers are cast to int because the type of each value in a row has to match the type
// its column was added with.
void TestNamesRules::cell_check_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("use");
    QTest::addColumn<QString>("cell");
    QTest::newRow("short id padded") << int(col_id) << "123" << 1 << "00000123";
    QTest::newRow("eight digits") << int(col_id) << "12345678" << 1 << "12345678";
    // A long ID keeps its first eight digits, so the 9 is dropped. A long code or group is blanked
    // instead, as "12" and "100" show below.
    QTest::newRow("long id cut") << int(col_id) << "123456789" << 1 << "12345678";
    QTest::newRow("id letter") << int(col_id) << "12a4" << 1 << " ";
    QTest::newRow("id inner blank") << int(col_id) << "12 4" << 1 << " ";
    // A blank is refused anywhere in an ID, even in front, while the group is trimmed before it is
    // checked.
    QTest::newRow("id leading blank") << int(col_id) << " 123" << 1 << " ";
    // An emptied cell becomes one blank, which is how the table holds "no value".
    QTest::newRow("emptied") << int(col_name) << "" << 1 << " ";
    QTest::newRow("code digit") << int(col_code) << "7" << 1 << "7";
    QTest::newRow("code two digits") << int(col_code) << "12" << 1 << " ";
    // A digit that would be valid is still blanked when the test does not use the column.
    QTest::newRow("code unused") << int(col_code) << "7" << 0 << " ";
    QTest::newRow("group padded") << int(col_group) << "7" << 1 << "07";
    QTest::newRow("group trimmed") << int(col_group) << " 5 " << 1 << "05";
    QTest::newRow("group two digits") << int(col_group) << "42" << 1 << "42";
    QTest::newRow("group 100") << int(col_group) << "100" << 1 << " ";
    QTest::newRow("group negative") << int(col_group) << "-3" << 1 << " ";
    QTest::newRow("group letter") << int(col_group) << "x" << 1 << " ";
    QTest::newRow("group unused") << int(col_group) << "7" << 0 << " ";
    // Free text is left alone, down to its trailing blank.
    QTest::newRow("name as typed") << int(col_name) << QStringLiteral("Łukasz ") << 1 << QStringLiteral("Łukasz ");
}

void TestNamesRules::cell_check()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(int, use);
    QFETCH(QString, cell);
    // One value serves as both use flags, since a row looks at a single column.
    QCOMPARE(checked_cell(column, typed, use, use), cell);
}

void TestNamesRules::new_rows()
{
    // A used code or group starts at zeros of its width, an unused one at a blank. The ID starts
    // as eight zeros either way.
    QCOMPARE(new_row(1, 1), (QStringList{" ", " ", "00000000", "0", "00", " ", " "}));
    QCOMPARE(new_row(0, 0), (QStringList{" ", " ", "00000000", " ", " ", " ", " "}));
    struct_student s;
    s.QS_name = QStringLiteral("José");
    s.QS_surname = "O\"Brien";
    s.QS_id = "00000001";
    s.i32_code = kNone;
    s.i32_group = 7;
    s.QS_date = " ";
    s.QS_mail = "a@b";
    QCOMPARE(row_of_student(s, 1, 1), (QStringList{QStringLiteral("José"), "O\"Brien", "00000001", " ", "07", " ", "a@b"}));
    s.i32_code = 3;
    // Cells 3 and 4 are code and group. Both are blank here though the person has values for them,
    // because the test uses neither.
    QCOMPARE(row_of_student(s, 0, 0).mid(3, 2), (QStringList{" ", " "}));
}

void TestNamesRules::record_of_row_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("tens");
    QTest::addColumn<int>("units");
    // The group is split into its two digits, "42" into 4 and 2, while the blank code becomes
    // kNone.
    QTest::newRow("blank code") << QStringList{"A", "B", "00012345", " ", "42", " ", " "} << "00012345" << kNone << 4
                                << 2;
    QTest::newRow("group 07") << QStringList{"A", "B", "00000001", "3", "07", " ", " "} << "00000001" << 3 << 0 << 7;
    // A blank group gives kNone for both digits, which keeps it apart from group "00".
    QTest::newRow("blank group") << QStringList{"A", "B", "00000001", "3", " ", " ", " "} << "00000001" << 3 << kNone
                                 << kNone;
    // An ID received short is padded as the cell check pads it.
    QTest::newRow("short id") << QStringList{"A", "B", "123", "3", "05", " ", " "} << "00000123" << 3 << 0 << 5;
}

void TestNamesRules::record_of_row()
{
    QFETCH(QStringList, cells);
    const struct_student_data d = student_data_of_row(cells);
    // QTEST compares with the named column of the current data row, so the expected values need no
    // QFETCH of their own.
    QTEST(d.id, "id");
    QTEST(d.code, "code");
    QTEST(d.group_tens, "tens");
    QTEST(d.group_units, "units");
    // Texts as their UTF-8 bytes, as the sheet drawing reads them.
    QCOMPARE(student_data_of_row({QStringLiteral("Łukasz"), "", "1"}).name, utf8_as_latin1(QStringLiteral("Łukasz")));
    // The row has three cells only, and an empty surname comes out as kBlank, not as an empty
    // string.
    QCOMPARE(student_data_of_row({QStringLiteral("Łukasz"), "", "1"}).surname, kBlank);
}

void TestNamesRules::wire_cells_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("sent");
    // The bar parts two people and "+++" parts two fields in the message, so neither character may
    // stay in a cell.
    QTest::newRow("bar and plus") << "a|b+c" << "a.b.c";
    QTest::newRow("double hyphen kept") << "x--y" << "x--y";
    // Once three hyphens stand together, each hyphen of the cell turns into a blank, the single
    // one before "c" included. Two in a row, as in "x--y", change nothing.
    QTest::newRow("three hyphens blank every one") << "a---b-c" << "a   b c";
    QTest::newRow("quote doubled") << "\"" << "\"\"";
    QTest::newRow("empty") << "" << " ";
    QTest::newRow("blanks unchanged") << "   " << "   ";
    QTest::newRow("utf8 bytes") << QStringLiteral("Łukasz") << QString::fromLatin1(QStringLiteral("Łukasz").toUtf8());
}

void TestNamesRules::wire_cells()
{
    QFETCH(QString, cell);
    QTEST(wire_cell(cell), "sent");
}

void TestNamesRules::payload_rows()
{
    QCOMPARE(names_payload({}), QString());
    // Fields are joined by "+++" and people by "|". The empty surname of the second person travels
    // as a blank, so the number of fields stays seven.
    QCOMPARE(names_payload({{"Ann", "Lee", "00000001", "1", "05", " ", "a@b"}, {"O\"B", "", "2", " ", " ", " ", " "}}),
             QStringLiteral("Ann+++Lee+++00000001+++1+++05+++ +++a@b|O\"\"B+++ +++2+++ +++ +++ +++ "));
}

void TestNamesRules::save_checks()
{
    const QStringList fresh = new_row(1, 1);
    // Two untouched new rows share the ID "00000000", so they are found as rows 0 and 1. Their
    // blank names do not make them the same person.
    save_findings f = check_rows_for_save({fresh, fresh});
    QCOMPARE(f.same_id_first, 0);
    QCOMPARE(f.same_id_second, 1);
    QVERIFY(f.same_person.empty());

    const auto person = [](const QString &name, const QString &id) {
        return QStringList{name, "Lee", id, "1", "05", " ", " "};
    };
    f = check_rows_for_save({person("Ann", "1"), person("Ann", "2"), person("Ann", "3")});
    QCOMPARE(f.same_id_first, -1);
    // Every pair is listed once, lower row first: three equal people give 0-1, 0-2 and 1-2.
    QCOMPARE(f.same_person, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 2}}));
    // Blank IDs and names are never the same; case and trailing blanks count.
    f = check_rows_for_save({person(" ", " "), person(" ", " "), person("ann", "4"), person("Ann ", "5")});
    QCOMPARE(f.same_id_first, -1);
    QVERIFY(f.same_person.empty());
    // A duplicate ID stops the search, names found or not.
    f = check_rows_for_save({person("Ann", "1"), person("Ann", "2"), person("Bob", "2")});
    // Rows 1 and 2 share the ID "2". Rows 0 and 1 also share a name, but the ID is what gets
    // reported.
    QCOMPARE(f.same_id_first, 1);
    QCOMPARE(f.same_id_second, 2);
}

void TestNamesRules::file_name_pieces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("piece");
    QTest::newRow("plain") << "Ann" << "Ann";
    QTest::newRow("slash") << "a/b" << "a_b";
    // Only the slash is replaced. The dots may stay, since ".._x" is an ordinary name and no step
    // up to the parent folder.
    QTest::newRow("parent") << "../x" << ".._x";
    // Each reserved character becomes one underscore, so the neighbours "?" and the quote leave
    // two in a row.
    QTest::newRow("reserved") << "a:b*c?\"d<e>f|g\\h" << "a_b_c__d_e_f_g_h";
    QTest::newRow("control") << "a\tb" << "a_b";
    QTest::newRow("accented") << QStringLiteral("Núñez") << QStringLiteral("Núñez");
}

void TestNamesRules::file_name_pieces()
{
    QFETCH(QString, text);
    // The text goes in as its UTF-8 bytes, one character a byte, and must come out as readable
    // text: "Núñez" again, not its bytes.
    const QString piece = file_name_piece(utf8_as_latin1(text));
    QTEST(piece, "piece");
    QVERIFY(!piece.contains(QLatin1Char('/')));
}

void TestNamesRules::names_lines_taken_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("use_id");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("key");
    QTest::newRow("id") << QStringList{"Ann", "Lee", "123"} << 1 << true << "123";
    // One letter after the digits is dropped from the key. With two, as in "12345678XY" below, a
    // letter is left over and the line is refused.
    QTest::newRow("last letter dropped") << QStringList{"J", "N", "12345678X"} << 1 << true << "12345678";
    QTest::newRow("inner blank kept") << QStringList{"E", "R", "1234 678"} << 1 << true << "1234 678";
    QTest::newRow("header") << QStringList{"Name", "Surname", "ID"} << 1 << false << "ID";
    QTest::newRow("two fields") << QStringList{"Ann", "123"} << 1 << false << "";
    // A person without an ID is still taken, as long as the line has a name.
    QTest::newRow("empty key") << QStringList{"Ann", "Lee", ""} << 1 << true << "";
    QTest::newRow("blank key emptied") << QStringList{"Ann", "Lee", " "} << 1 << true << "";
    QTest::newRow("blanks emptied") << QStringList{"Ann", "Lee", "   "} << 1 << true << "";
    QTest::newRow("one letter emptied") << QStringList{"Ann", "Lee", "X"} << 1 << true << "";
    QTest::newRow("two letters") << QStringList{"Ann", "Lee", "12345678XY"} << 1 << false << "";
    QTest::newRow("nothing in the line") << QStringList{"", " ", "", "", "", "", ""} << 1 << false << "";
    // Without IDs the key is the code, the fourth field, so the "x" in the ID's place does not
    // matter.
    QTest::newRow("code key") << QStringList{"Ann", "Lee", "x", "4"} << 0 << true << "4";
    // A heading whatever its key's caption, the window's own or the import's.
    QTest::newRow("one-letter heading") << QStringList{"Nom", "Cognoms", "N", "Codi"} << 1 << false << "";
    QTest::newRow("fixed heading") << QStringList{"Name", "Surname", "id "} << 1 << false << "";
    QTest::newRow("code heading") << QStringList{"Name", "Surname", "ID", "Code"} << 0 << false << "";
}

void TestNamesRules::names_lines_taken()
{
    QFETCH(QStringList, fields);
    QFETCH(int, use_id);
    QFETCH(bool, taken);
    QFETCH(QString, key);
    // Two sets of captions, and a line matching either is a heading. The one-letter "N" needs
    // this: its letter would be dropped, the key would be empty, and the heading would pass for a
    // person without an ID.
    const csv_import::names_headings headings{{"Name", "Surname", "ID", "Code", "Group", "Date", "Mail"},
                                              {"Nom", "Cognoms", "N", "Codi", "Grup", "Data", "Correu"}};
    // The call also rewrites the key inside fields, which is why the key is compared afterwards,
    // and only for lines that were taken.
    QCOMPARE(csv_import::take_names_line(fields, use_id, 1, headings), taken);
    if (taken)
        QCOMPARE(fields.value(use_id == 1 ? col_id : col_code), key);
}

void TestNamesRules::import_faults()
{
    bool long_ids = false;
    // The second list gives the file line of each row, here 2 and 4, so that a fault can name the
    // right line after others were skipped. The ten-digit ID is no fault; it only sets long_ids.
    std::vector<csv_import::names_fault> f = csv_import::check_names_rows(
        {{"Ann", "Lee", "123", "1", "5"}, {"Ł", "W", "2345678901", "2", "12"}}, {2, 4}, 1, 1, long_ids);
    QVERIFY(f.empty());
    QVERIFY(long_ids);
    // Code and group are trimmed and the row is filled up to seven cells. The group is not padded
    // here: "5" stays "5".
    QCOMPARE(csv_import::names_cells({"Ann", "Lee", "123", " 1 ", " 5"}),
             (QStringList{"Ann", "Lee", "123", "1", "5", " ", " "}));
    f = csv_import::check_names_rows({{"Eve", "Ray", "1234 678", "1", "05"}, {"A", "B", "1", "12", "100"}}, {6, 7},
                                     1, 1, long_ids);
    QVERIFY(!long_ids);
    QCOMPARE(f.size(), size_t(3));
    QCOMPARE(f[0].line, 6);
    QCOMPARE(f[0].field, csv_import::names_fault::id);
    QCOMPARE(f[1].field, csv_import::names_fault::code);
    QCOMPARE(f[2].field, csv_import::names_fault::group);
    QCOMPARE(f[2].line, 7);
    // Code and group only where the test has them; a blank ID is no fault.
    QVERIFY(csv_import::check_names_rows({{"A", "B", "1", "12", "100"}}, {1}, 0, 0, long_ids).empty());
    QVERIFY(csv_import::check_names_rows({{"A", "B", "", "1"}, {"C", "D", " ", "2"}}, {1, 2}, 1, 1, long_ids).empty());

    // The columns a heading line leaves out or puts elsewhere.
    const csv_import::names_headings headings{{"Name", "Surname", "ID", "Code", "Group", "Date", "Mail"}};
    // Turns the result into pairs of table column and place in the file, counted from 0, with -1
    // for a column the heading does not have.
    const auto places = [&](const QStringList &heading, int use_id, int use_code, int use_group) {
        QList<std::pair<int, int>> out;
        for (const csv_import::names_column_place &p :
             csv_import::misplaced_names_columns(heading, use_id, use_code, use_group, headings))
            out << std::pair(p.column, p.in_file);
        return out;
    };
    using places_list = QList<std::pair<int, int>>;
    // Without the ID the later captions move one to the left: Code is found at 2 and Group at 3,
    // where the table wants them at 3 and 4.
    QCOMPARE(places({"Name", "Surname", "Code", "Group"}, 1, 1, 1),
             (places_list{{col_id, -1}, {col_code, 2}, {col_group, 3}}));
    QCOMPARE(places({"Name", "Surname", "Code", "Group"}, 1, 0, 0), (places_list{{col_id, -1}}));
    // Captions match whatever their case.
    QCOMPARE(places({"NAME", "Surname", "ID", "Code", "Group"}, 1, 1, 1), places_list{});
    QCOMPARE(places({"Ann", "Lee", "Code", "5"}, 1, 1, 1), places_list{});  // one caption: no heading

    QVERIFY(csv_import::take_custom_marks_line({"4.5", "Pass"}));
    QVERIFY(!csv_import::take_custom_marks_line({"Mark", "Text"}));
    QVERIFY(csv_import::take_versions_line({"1", "05", "A"}));
    QVERIFY(!csv_import::take_versions_line({"Code", "Group", "Q1"}));
}

void TestNamesRules::version_of_person()
{
    std::vector<permutations_answers> versions(2);
    versions[0].code = 1;
    versions[0].group = 5;
    versions[1].code = 2;
    versions[1].group = 7;
    // Returns the index of the version that fits the person's code and group, each compared only
    // if its use flag is set.
    QCOMPARE(answers_version(versions, 1, 1, 2, 7), 1);
    // Code 2 and group 5 both exist, but in different versions, so nothing fits.
    QCOMPARE(answers_version(versions, 1, 1, 2, 5), -1);
    // With the group unused, code 2 alone picks the second version.
    QCOMPARE(answers_version(versions, 1, 0, 2, 5), 1);
    QCOMPARE(answers_version(versions, 0, 1, 9, 5), 0);
    // With neither in use every version fits, and the first is taken.
    QCOMPARE(answers_version(versions, 0, 0, kNone, kNone), 0);
    QCOMPARE(answers_version(versions, 1, 1, kNone, kNone), -1);
    // Letters become places counted from A: C is 2 and M is 12. The small "z" gives 0, and so does
    // the fifth question, which has no letter.
    QCOMPARE(solutions_of({'A', 'C', 'M', 'z'}, 5), (std::vector<quint32>{0, 2, 12, 0, 0}));
    // Asked for two questions, it leaves out the third letter.
    QCOMPARE(solutions_of({'B', 'D', 'A'}, 2), (std::vector<quint32>{1, 3}));
}

QTEST_MAIN(TestNamesRules)
#include "test_names_rules.moc"
