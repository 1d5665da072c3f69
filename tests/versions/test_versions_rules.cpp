// The versions tables' rules without widgets: cell forms, the next free
// pair, the save's table text, random orders, the import split, the CSV rows.
#include "versions/random_version.h"
#include "versions/version_cells.h"
#include "versions/version_csv.h"
#include "versions/version_import.h"
#include <QTest>
#include <set>

using namespace versions;

namespace {
// Each row gets an "A" as third cell, so the search for a free pair also meets rows that hold more
// than the pair.
table_rows pairs_rows(std::initializer_list<std::pair<const char *, const char *>> pairs)
{
    table_rows rows;
    for (const auto &[c, g] : pairs)
        rows.push_back({QString::fromLatin1(c), QString::fromLatin1(g), QStringLiteral("A")});
    return rows;
}

// A row is code, group and three cells. Answers and positions have the same width, so the import
// must tell them apart by content. Letters run from A to D and positions from 1 to 3.
import_table_shape exam_shape()
{
    import_table_shape s;
    s.use_code = 1;
    s.use_group = 1;
    s.answer_columns = 3;
    s.position_columns = 3;
    s.num_answers = 4;
    s.num_statements = 3;
    return s;
}

// split() keeps empty parts, so each line gives one field more than it has semicolons.
std::vector<QStringList> rows_of(std::initializer_list<const char *> lines)
{
    std::vector<QStringList> out;
    for (const char *l : lines)
        out.push_back(QString::fromLatin1(l).split(QLatin1Char(';')));
    return out;
}
}  // namespace

class TestVersionsRules : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a cell kind, the text typed and the form it must take. An empty third column
    // means refusal, so an empty result cannot be expected from an accepted cell.
    void cell_forms_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("normal");  // empty: refused
        // Ten is accepted and becomes 0, while "05" below is refused: codes are not padded as
        // groups are.
        QTest::newRow("code 10") << "code" << "10" << "0";
        QTest::newRow("code 7") << "code" << " 7" << "7";
        QTest::newRow("code 05") << "code" << "05" << "";
        QTest::newRow("code x") << "code" << "x" << "";
        QTest::newRow("group 7") << "group" << "7" << "07";
        QTest::newRow("group blank 7") << "group" << " 7" << "07";
        // The group goes by its number and is written with two digits, so "7", " 7" and "007" are
        // all "07"; 100 is out of range.
        QTest::newRow("group 007") << "group" << "007" << "07";
        QTest::newRow("group 100") << "group" << "100" << "";
        QTest::newRow("group -1") << "group" << "-1" << "";
        QTest::newRow("answer c") << "answer" << "c" << "C";
        // With four answers the letters end at D, so "e" falls back to "A", as does an empty cell.
        QTest::newRow("answer e") << "answer" << "e" << "A";
        // The first letter is valid, so the cell is left whole; the save text later takes just
        // that letter.
        QTest::newRow("answer Cx") << "answer" << "Cx" << "Cx";
        QTest::newRow("answer empty") << "answer" << "" << "A";
        // -1000 marks a position that holds no statement. With five statements, 7 and -3 turn into
        // it, while 0 stays as typed.
        QTest::newRow("position 7 of 5") << "position" << "7" << "-1000";
        QTest::newRow("position 0") << "position" << "0" << "0";
        QTest::newRow("position -3") << "position" << "-3" << "-1000";
        QTest::newRow("position 4") << "position" << "4" << "4";
    }
    void cell_forms()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, normal);
        QString out;
        if (kind == QLatin1String("code")) {
            QCOMPARE(normalise_code(typed, out), !normal.isEmpty());
        } else if (kind == QLatin1String("group")) {
            QCOMPARE(normalise_group(typed, out) == group_form::ok, !normal.isEmpty());
        } else if (kind == QLatin1String("answer")) {
            out = checked_answer_cell(typed, 4);
        } else {
            out = position_cell(typed, 5);
        }
        // After a refusal the output text is not checked, just the result of the call.
        if (!normal.isEmpty())
            QCOMPARE(out, normal);
        // A group that is no number is told apart from one out of range.
        QVERIFY(normalise_group(QStringLiteral("7x"), out) == group_form::not_a_number);
    }

    void next_free_pair()
    {
        QString code, group;
        table_rows full_group;
        // Codes 0 to 9 are taken in group 00, and 0/01 is taken as well. The search runs through
        // the codes before it moves to the next group, so the first free pair is 1/01.
        for (int c = 0; c < 10; ++c)
            full_group.push_back({QString::number(c), QStringLiteral("00")});
        full_group.push_back({QStringLiteral("0"), QStringLiteral("01")});
        next_free_code_group(full_group, 1, 1, code, group);
        QCOMPARE(code + QLatin1Char('/') + group, QStringLiteral("1/01"));
        next_free_code_group({}, 1, 1, code, group);
        QCOMPARE(code + QLatin1Char('/') + group, QStringLiteral("0/00"));
        // Code only: every code taken ends on the last, which the insertion refuses.
        table_rows codes;
        for (int c = 0; c < 10; ++c)
            codes.push_back({QString::number(c), QStringLiteral(" ")});
        next_free_code_group(codes, 1, 0, code, group);
        // A column that is not in use comes back as one blank, not as an empty string.
        QCOMPARE(code + QLatin1Char('/') + group, QStringLiteral("9/ "));
        // With groups alone, 00 and 01 are taken and 02 follows.
        next_free_code_group(pairs_rows({{" ", "00"}, {" ", "01"}}), 0, 1, code, group);
        QCOMPARE(code + QLatin1Char('/') + group, QStringLiteral(" /02"));
        next_free_code_group({}, 0, 0, code, group);
        QCOMPARE(code + QLatin1Char('/') + group, QStringLiteral(" / "));
    }

    void table_text_and_refusals()
    {
        QString text;
        // The text form is code+++group+++cells, with ";" between cells and "|" between versions.
        const table_rows two = {{"1", "05", "A", "C", "B"}, {"2", "05", "D", "A", "A"}};
        QCOMPARE(serialize_version_table(two, 1, 1, table_kind::answers, 4, text).what, table_fault::none);
        QCOMPARE(text, QStringLiteral("1+++05+++A;C;B|2+++05+++D;A;A"));
        // The unused group is written as "0" although the cell is blank, and "Ax" is cut to its
        // first letter.
        QCOMPARE(serialize_version_table({{"1", " ", "Ax"}}, 1, 0, table_kind::answers, 4, text).what,
                 table_fault::none);
        QCOMPARE(text, QStringLiteral("1+++0+++A"));
        // A row with nothing but its pair still ends in "+++", with no cells after it.
        QCOMPARE(serialize_version_table({{"1", "05"}}, 1, 1, table_kind::statements, 4, text).what,
                 table_fault::none);
        QCOMPARE(text, QStringLiteral("1+++05+++"));
        // An empty table is no fault, and the text left by the call before is cleared.
        QCOMPARE(serialize_version_table({}, 1, 1, table_kind::statements, 4, text).what, table_fault::none);
        QCOMPARE(text, QString());

        struct refused {
            table_rows rows;
            table_kind kind;
            table_fault::kind fault;
            int row;
        };
        // The row is counted from zero and names the later one of a duplicate pair. In the second
        // case row 0 has an empty cell, yet row 1 is reported: pairs are compared over the whole
        // table before cells are judged. The cases with ";" or "|" inside a cell matter because
        // these signs separate cells and versions in the saved text.
        const refused cases[] = {
            // "5" and "05" are one version.
            {{{"1", "05", "A"}, {"1", "5", "B"}}, table_kind::answers, table_fault::duplicate, 1},
            // The duplicate wins over an empty cell.
            {{{"1", "05", ""}, {"1", "05", "B"}}, table_kind::answers, table_fault::duplicate, 1},
            {{{"1", "05", "A"}, {"2", "05", ""}}, table_kind::answers, table_fault::empty_cell, 1},
            {{{"1;2", "05", "A"}}, table_kind::answers, table_fault::bad_code, 0},
            {{{"1", "5|9", "A"}}, table_kind::answers, table_fault::bad_group, 0},
            {{{"1", "05", "E"}}, table_kind::answers, table_fault::bad_answer, 0},
            {{{"1", "05", ";A"}}, table_kind::answers, table_fault::bad_answer, 0},
            {{{"1", "05", "2;3"}}, table_kind::statements, table_fault::bad_position, 0},
        };
        for (const refused &c : cases) {
            const table_fault f = serialize_version_table(c.rows, 1, 1, c.kind, 4, text);
            QCOMPARE(f.what, c.fault);
            QCOMPARE(f.row, c.row);
        }
    }

    void repeats_avoided()
    {
        // One existing version prints 1 2 3.
        const statement_at existing = [](int number, int position) { return number == position + 1; };
        // Statement 1 may not stay first, 2 second or 3 third. The result 3 1 2 moves all of them;
        // in the second call just the 1 repeats, and exchanging it with the 3 beside it is enough.
        QCOMPARE(avoid_repeats({1, 2, 3}, 3, 1, existing), (std::vector<int>{3, 1, 2}));
        QCOMPARE(avoid_repeats({1, 3, 2}, 3, 1, existing), (std::vector<int>{3, 1, 2}));
        // With N versions already there the order is left as drawn.
        QCOMPARE(avoid_repeats({1, 2, 3}, 3, 3, existing), (std::vector<int>{1, 2, 3}));
    }

    void random_version_within_answers()
    {
        // A fixed seed makes each run draw the same versions, so a failure can be repeated.
        QRandomGenerator random(7);
        random_version_input in;
        in.num_questions = 6;
        in.num_answers = 4;
        in.test_statement_ids = {QStringLiteral("20"), QStringLiteral("21"), QStringLiteral("22"),
                                 QStringLiteral("23")};
        // Statement id 20 is the first in the list, so position value "1" stands for it below.
        in.answers_of = [](int id) { return id == 20 ? 2 : 4; };
        in.in_column = [](int, int) { return false; };
        // The generator goes on from round to round, so fifty different draws are checked instead
        // of one that might pass by luck.
        for (int round = 0; round < 50; ++round) {
            const random_version_cells v = make_random_version(in, random);
            QCOMPARE(v.positions.size(), 6);
            // Four statements for six questions leave the last two positions empty.
            QCOMPARE(v.positions.mid(4), (QStringList{"-1000", "-1000"}));
            // Four cells that form a set of four values hold each number exactly once, so this
            // checks for a full permutation in whatever order was drawn.
            std::set<QString> first_four(v.positions.begin(), v.positions.begin() + 4);
            QCOMPARE(first_four, (std::set<QString>{"1", "2", "3", "4"}));
            for (int k = 0; k < 6; ++k) {
                // Statement 1 (id 20) has two answers: A or B only.
                const QString allowed = k < 4 && v.positions.at(k) == QLatin1String("1") ? "AB" : "ABCD";
                QVERIFY2(allowed.contains(v.letters.at(k)), qPrintable(v.letters.join(',')));
            }
        }
        // No statements: every position is empty and every letter drawn from A to D.
        in.test_statement_ids.clear();
        // With an empty statement list this callback must not be called, and a null function here
        // proves it: calling it would throw.
        in.answers_of = nullptr;
        const random_version_cells v = make_random_version(in, random);
        QCOMPARE(v.positions, QStringList(6, QStringLiteral("-1000")));
        for (const QString &l : v.letters)
            QVERIFY(QStringLiteral("ABCD").contains(l));
    }

    void import_pairs_rows()
    {
        std::vector<import_fault> faults;
        // Letters and positions of one version come on separate lines and are joined by their
        // pair. The pair is brought to its normal form first, so "2;5" meets "2;05", and small
        // letters are raised.
        const auto found = split_imported_rows(rows_of({"1;05;A;C;B", "2;5;d;a;a", "1;05;2;3;1", "2;05;3;1;2"}),
                                               exam_shape(), faults);
        QVERIFY(faults.empty());
        QCOMPARE(found.size(), size_t(2));
        QCOMPARE(found[0].answers, (QStringList{"1", "05", "A", "C", "B"}));
        QCOMPARE(found[0].statements, (QStringList{"1", "05", "2", "3", "1"}));
        QCOMPARE(found[1].answers, (QStringList{"2", "05", "D", "A", "A"}));
        QCOMPARE(found[1].statements, (QStringList{"2", "05", "3", "1", "2"}));

        // One side alone: the test's own order, or all "A"; a position past N is none.
        const auto alone = split_imported_rows(rows_of({"3;07;B;C;A", "4;07;2;4;1"}), exam_shape(), faults);
        QCOMPARE(alone.size(), size_t(2));
        QCOMPARE(alone[0].statements, (QStringList{"3", "07", "1", "2", "3"}));
        QCOMPARE(alone[1].answers, (QStringList{"4", "07", "A", "A", "A"}));
        // The test has three statements, so the 4 in "2;4;1" becomes -1000 and the row is still
        // accepted.
        QCOMPARE(alone[1].statements, (QStringList{"4", "07", "2", "-1000", "1"}));
    }

    void import_refuses_all_or_nothing()
    {
        std::vector<import_fault> faults;
        import_table_shape shape = exam_shape();
        // The pair 9/09 is already in the table, which the line "9;9;A;A;A" meets once its group
        // is padded.
        shape.present = {{QStringLiteral("9"), QStringLiteral("09")}};
        const auto found = split_imported_rows(
            rows_of({"1;05;A;C;B", "3;05;A;E", "12;05;A;B;C", "1;5;B;B;B", "9;9;A;A;A", "2;05;x;2;3"}), shape,
            faults);
        // "1;05;A;C;B" is correct by itself, yet one faulty line is enough for nothing to be
        // imported.
        QVERIFY(found.empty());
        std::vector<std::pair<import_fault::kind, QString>> got;
        for (const import_fault &f : faults)
            got.push_back({f.what, f.line});
        // Three lines break the form: four fields instead of five, code 12, and the letter x. The
        // repeated 1/05 and the present 9/09 are not listed, because pairs are checked only when
        // every line is in form.
        const std::vector<std::pair<import_fault::kind, QString>> expected = {
            {import_fault::short_row, "3;05;A;E"},
            {import_fault::bad_code, "12;05;A;B;C"},
            {import_fault::bad_letter, "2;05;x;2;3"}};
        QCOMPARE(got, expected);
        // Rows in form, but a pair twice and a pair the table holds.
        split_imported_rows(rows_of({"1;05;A;C;B", "1;5;B;B;B", "9;9;A;A;A"}), shape, faults);
        got.clear();
        for (const import_fault &f : faults)
            got.push_back({f.what, f.line});
        // The vector passed in still held the three faults from before, so the call empties it
        // first. The line is reported as typed, and of a repeated pair just the second line.
        QCOMPARE(got, (std::vector<std::pair<import_fault::kind, QString>>{{import_fault::pair_twice, "1;5;B;B;B"},
                                                                           {import_fault::pair_present, "9;9;A;A;A"}}));
    }

    void csv_rows()
    {
        // The code column is not in use, so its blank is written as "0", as in the saved text.
        // Empty rows set off the title and the two tables, and the second table has no header of
        // its own.
        const auto rows = versions_csv_rows(QStringLiteral("Permutations for Test ID: 7"), {"Code", "Group", "Q1"},
                                            {{" ", "05", "A"}}, {{" ", "05", "1"}}, 0, 1);
        QCOMPARE(rows, (std::vector<QStringList>{{"Permutations for Test ID: 7"},
                                                 {},
                                                 {"Code", "Group", "Q1"},
                                                 {"0", "05", "A"},
                                                 {},
                                                 {"0", "05", "1"}}));
    }
};

// Runs with a QCoreApplication and no display, so these tests must not create widgets.
QTEST_GUILESS_MAIN(TestVersionsRules)
#include "test_versions_rules.moc"
