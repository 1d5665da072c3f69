// The parsers and loaders of the server's payloads, and the image names of
// statement texts.
#include "app/core/globals.h"
#include "connection/payload_parsers.h"
#include "app/core/text_helpers.h"
#include "connection/statement_images.h"
#include "connection/tests_tree.h"
#include "connection/user_lists.h"
#include <QTest>

namespace {
// Builds one statement record: all fields empty but the first, which gets the id, and the third,
// which gets the name. fields has to be at least 1, since f[0] is written whatever the count.
// Passing 15 gives a record that is one field short, for the cases where a loader has to refuse
// it.
QString statement_text(int id, const QString &name, int fields = 16)
{
    QStringList f;
    for (int i = 0; i < fields; ++i)
        f << QString();
    f[0] = QString::number(id);
    // Keeps the write to f[2] inside the list when the record has only one or two fields.
    if (fields > 2)
        f[2] = name;
    return f.join(__QS_sep_fields);
}

// One test as the tests list carries it: 19 fields joined by ";;;". The positions matter to the
// tree test below: the name is field 7 and the logo field 14, counted from 0.
QString exam_fields(const QString &code, const QString &name)
{
    QStringList f{code, "20", "4", "1", "0", "1", "0", name, "1", "ID", "C", "G", "T", "I", "logo.png",
                  "N", "S", "D", "0"};
    return f.join(";;;");
}
}  // namespace

class TestPayloadParsers : public QObject {
    Q_OBJECT
private slots:
    void statement_needs_sixteen_fields_data()
    {
        QTest::addColumn<int>("fields");
        QTest::addColumn<int>("result");
        // The count has to match exactly: one field fewer and one field more are both refused.
        QTest::newRow("15") << 15 << 0;
        QTest::newRow("16") << 16 << 1;
        QTest::newRow("17") << 17 << 0;
    }
    // A refused record has to leave the struct exactly as it was, so a caller may go on using the
    // old statement. An accepted one overwrites it, also with the zeros that empty fields give.
    void statement_needs_sixteen_fields()
    {
        QFETCH(int, fields);
        QFETCH(int, result);
        struct_statement s;
        // Start values that the parser would not write from this text. With a default-built
        // struct, "left alone" and "reset" would look the same.
        s.QS_name = QStringLiteral("before");
        s.i32_difficulty = 9;
        QCOMPARE(parse_statement_fields(statement_text(42, "new", fields).split(__QS_sep_fields), s), result);
        QCOMPARE(s.QS_name, result ? QStringLiteral("new") : QStringLiteral("before"));
        QCOMPARE(s.i32_difficulty, result ? 0 : 9);  // an empty number reads as 0
    }

    void permutation_answers_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("expected");  // code,group,letters per version; '0' the zero character
        // Code 1, group 2, then one letter for each piece between semicolons. The empty third
        // piece keeps its place as a zero character, so D stays the answer to question 4.
        QTest::newRow("both flags") << "1+++2+++A;B;;D" << 1 << "1,2,AB0D";
        // The payload still holds 1 and 2, but with the flags off both are given as -1.
        QTest::newRow("no flags") << "1+++2+++A;B;;D" << 0 << "-1,-1,AB0D";
        // The third cell is there but empty, and an empty text still splits into one piece. So the
        // version has one unanswered question, the last 0 of the expected text, and not an empty
        // list.
        QTest::newRow("nothing after last separator") << "0+++0+++" << 1 << "0,0,0";
        QTest::newRow("two versions") << "1+++0+++A;D;B|2+++0+++B;A;D" << 1 << "1,0,ADB 2,0,BAD";
        QTest::newRow("empty") << "" << 1 << "";
        QTest::newRow("NULL") << "NULL" << 1 << "";
        // The first row has only two cells and is dropped alone; the row after it is still read.
        QTest::newRow("short row skipped") << "1+++0|2+++0+++C" << 1 << "2,0,C";
    }
    void permutation_answers()
    {
        QFETCH(QString, payload);
        QFETCH(int, flags);
        QFETCH(QString, expected);
        std::vector<permutations_answers> out;
        // One column feeds both switches, so a row has them both on or both off.
        parse_permutation_answers(payload, flags, flags, out);
        QStringList got;
        for (const auto &p : out) {
            QString letters;
            // A zero character is written as '0' so that an unanswered question can be seen and
            // compared in the text.
            for (char c : p.vec_answers)
                letters += c ? QChar::fromLatin1(c) : QLatin1Char('0');
            got << QStringLiteral("%1,%2,%3").arg(p.code).arg(p.group).arg(letters);
        }
        QCOMPARE(got.join(' '), expected);
    }

    void names_list_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("expected");
        QTest::newRow("full row") << "Ana+++Puig+++12345678+++3+++7+++2024-01-02+++a@b.c" << 1
                                  << "Ana Puig 12345678 3 7 2024-01-02 a@b.c";
        // The fourth cell is empty and the fifth is not a number; code and group both become -1000
        // and the row is kept.
        QTest::newRow("empty and letter numbers") << "A+++B+++1+++++++x+++d+++m" << 1 << "A B 1 -1000 -1000 d m";
        // The cells hold 3 and 4, yet the flags decide. The mark for "none" is -1000 here, while
        // the answers parser above uses -1.
        QTest::newRow("test without code or group") << "A+++B+++1+++3+++4+++d+++m" << 0 << "A B 1 -1000 -1000 d m";
        QTest::newRow("short row skipped") << "A+++B|C+++D+++2+++1+++1+++e+++f" << 1 << "C D 2 1 1 e f";
        // The cells arrive with each UTF-8 byte as one Latin-1 character and have to come back as
        // the original letters.
        QTest::newRow("UTF-8 cells decoded")
            << utf8_as_latin1(QStringLiteral("Łukasz+++Wójcik+++1+++1+++1+++3 maig+++l@w.pl")) << 1
            << QStringLiteral("Łukasz Wójcik 1 1 1 3 maig l@w.pl");
        // The last letter of the first name is the single byte E9 in Latin-1, which is not
        // complete UTF-8. Such a cell keeps its text instead of losing letters to a failed
        // decoding.
        QTest::newRow("Latin-1 cells kept") << QStringLiteral("José+++Núñez+++1+++1+++1+++d+++m") << 1
                                            << QStringLiteral("José Núñez 1 1 1 d m");
        QTest::newRow("NULL") << "NULL" << 1 << "";
        QTest::newRow("empty") << "" << 1 << "";
    }
    void names_list()
    {
        QFETCH(QString, payload);
        QFETCH(int, flags);
        QFETCH(QString, expected);
        std::vector<struct_student> out;
        parse_names_list(payload, flags, flags, out);
        QStringList got;
        for (const auto &s : out)
            got << QStringList{s.QS_name, s.QS_surname, s.QS_id, QString::number(s.i32_code),
                               QString::number(s.i32_group), s.QS_date, s.QS_mail}
                       .join(' ');
        QCOMPARE(got.join('|'), expected);
    }

    // A row needs its three cells. With two it is refused and the struct keeps its old code 5;
    // with an empty third cell it is accepted.
    void statement_order_rows()
    {
        struct_permutation_statements r;
        r.i32_code = 5;
        QVERIFY(!read_permutation_statements_from_text(QStringLiteral("3+++1"), r));
        QCOMPARE(r.i32_code, 5);
        QVERIFY(read_permutation_statements_from_text(QStringLiteral("3+++1+++"), r));
        QCOMPARE(r.i32_code, 3);
        QCOMPARE(r.i32_group, 1);
        // An accepted row without statements gives a list with one empty id, so its size is 1 and
        // not 0.
        QCOMPARE(r.QS_list_statements_id, QStringList{QString()});
        QVERIFY(read_permutation_statements_from_text(QStringLiteral("3+++1+++17;4;22"), r));
        QCOMPARE(r.QS_list_statements_id, (QStringList{"17", "4", "22"}));
    }

    void test_statement_entries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("no ids") << "1234||" << 1234 << QStringList{};
        // A blank first id empties the whole list, even though a 5 follows it.
        QTest::newRow("blank first id") << QStringLiteral("1234||  ") + __QS_sep_fields + "5" << 1234 << QStringList{};
        QTest::newRow("one id") << "1234||5" << 1234 << QStringList{"5"};
        QTest::newRow("three ids") << "1234||17" + __QS_sep_fields + "4" + __QS_sep_fields + "22" << 1234
                                   << QStringList{"17", "4", "22"};
        // Without "||" nothing is taken as the code: the result is 0, although the text itself
        // reads as a number.
        QTest::newRow("no code separator") << "1234" << 0 << QStringList{};
    }
    void test_statement_entries()
    {
        QFETCH(QString, entry);
        QFETCH(int, code);
        QFETCH(QStringList, ids);
        const struct_test_statements t = test_statements_from_entry(entry);
        QCOMPARE(t.i32_test_code, code);
        QCOMPARE(t.QS_list_test_staments, ids);
    }

    // Both loaders keep one element for each piece between "---", also for pieces that are
    // incomplete. They differ in what stands in for a missing value.
    void per_test_rows()
    {
        std::vector<struct_test_labels> labels;
        load_tests_labels(QStringLiteral("1234||---1234---abc||5---7||1+++2"), labels);
        // QCOMPARE leaves the function when it fails, so the indexes 0 to 3 below are in range.
        QCOMPARE(labels.size(), size_t(4));
        // "1234||" has an empty part after the separator and gives one empty label, while the bare
        // "1234" of the next piece gives no labels at all.
        QCOMPARE(labels[0].QSList_labels, QStringList{QString()});
        QCOMPARE(labels[1].QSList_labels, QStringList{});
        // "abc" is no number, so the code becomes 0; the row and its label 5 stay.
        QCOMPARE(labels[2].i32_test_code, 0);
        QCOMPARE(labels[2].QSList_labels, QStringList{"5"});
        QCOMPARE(labels[3].QSList_labels, (QStringList{"1", "2"}));

        std::vector<struct_test_id_columns> columns;
        load_tests_id_columns(QStringLiteral("1234||10---1234||---1234|| ---1234--- 9||  7"), columns);
        QStringList got;
        for (const auto &c : columns)
            got << c.QS_num_columns;
        // An absent, empty or blank count is replaced by 8. A count that is there keeps its text
        // as it came, including the two blanks before the 7.
        QCOMPARE(got, (QStringList{"10", "8", "8", "8", "  7"}));
        QCOMPARE(columns[4].i32_test_code, 9);
    }

    // A label row needs at least 11 cells. The row with ten is dropped, the one with twelve is
    // read and its last cell ignored, and the reference number is the eleventh cell.
    void user_labels()
    {
        const QString ten = QStringLiteral("#ff0000+++a+++1+++d+++m+++s+++g+++dep+++grp+++desc");
        const QString twelve = QStringLiteral("#00ff00+++b+++2+++d+++m+++s+++g+++dep+++grp+++desc+++7+++extra");
        const QString plain = QStringLiteral("nocolour+++c+++0+++d+++m+++s+++g+++dep+++grp+++desc+++8");
        std::vector<struct_labels> out;
        load_labels(ten + "||" + twelve + "||" + plain, out);
        QCOMPARE(out.size(), size_t(2));
        QCOMPARE(out[0].label_name, QStringLiteral("b"));
        QCOMPARE(out[0].color, QColor(0, 255, 0));
        QVERIFY(out[0].b_academic);
        QCOMPARE(out[0].QS_ref_number, QStringLiteral("7"));
        // A colour that cannot be read does not drop the label; it is kept with an invalid QColor,
        // which a user of the list has to expect.
        QVERIFY(!out[1].color.isValid());
        QVERIFY(!out[1].b_academic);
    }

    void statement_bank()
    {
        // The bank starts with one element to show that loading replaces the contents, even when
        // the text holds no usable statement.
        std::vector<struct_statement> bank{struct_statement{}};
        load_statements(QStringLiteral("no separators here"), bank);
        QVERIFY(bank.empty());
        // The middle record has 15 fields and is left out, so the statement with id 3 moves up to
        // index 1.
        load_statements(statement_text(1, "a") + __QS_sep_records + statement_text(2, "b", 15) + __QS_sep_records +
                            statement_text(3, "c"),
                        bank);
        QCOMPARE(bank.size(), size_t(2));
        QCOMPARE(bank[1].ui32_statement_id, 3u);

        // A known id is replaced in its place, an unknown one is added at the end, and both count
        // as success.
        QVERIFY(merge_changed_statement(statement_text(1, "changed"), bank));
        QCOMPARE(bank[0].QS_name, QStringLiteral("changed"));
        QVERIFY(merge_changed_statement(statement_text(9, "new"), bank));
        QCOMPARE(bank.size(), size_t(3));
        QCOMPARE(bank[2].ui32_statement_id, 9u);
        // A record that cannot be read returns false and does not touch the statement with the
        // same id.
        QVERIFY(!merge_changed_statement(statement_text(1, "short", 15), bank));
        QCOMPARE(bank[0].QS_name, QStringLiteral("changed"));
    }

    // A separator at the end stands for one more, empty entry, and both loaders keep it. The tests
    // list further down does the opposite and drops its empty last piece.
    void per_test_statement_lists_keep_trailing_entry()
    {
        std::vector<struct_test_statements> statements;
        load_tests_statements("1||4" + __QS_sep_answers, statements);
        QCOMPARE(statements.size(), size_t(2));
        QCOMPARE(statements[1].QS_list_test_staments, QStringList{});

        std::vector<struct_statement_config> configs;
        load_tests_statement_config("77||x" + __QS_sep_answers, configs);
        QCOMPARE(configs.size(), size_t(2));
    }

    void subjects_and_grades()
    {
        QString caption;
        QStringList items{"old"};
        // Both parts are empty: the caption falls back to the word passed in, and the items become
        // one empty string in place of "old".
        load_label_attribute(QStringLiteral("||"), QStringLiteral("Subject"), caption, items);
        QCOMPARE(caption, QStringLiteral("Subject"));
        QCOMPARE(items, QStringList{QString()});
        // The call above replaced the items, so they are set again to show that the next one,
        // whose text has no "||", changes the caption only.
        items = QStringList{"old"};
        load_label_attribute(QStringLiteral("Matter"), QStringLiteral("Subject"), caption, items);
        QCOMPARE(caption, QStringLiteral("Matter"));
        QCOMPARE(items, QStringList{"old"});
        load_label_attribute(QStringLiteral("Level||1st+++2nd"), QStringLiteral("Grade"), caption, items);
        QCOMPARE(items, (QStringList{"1st", "2nd"}));
    }

    // Records are joined by "---", start with their code and hold no "---":
    // in a longer run of dashes what the joins leave over ends the record before.
    void test_records_split_where_they_were_joined_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QStringList>("records");
        QTest::newRow("plain") << "1;;;a---2;;;b" << QStringList{"1;;;a", "2;;;b"};
        // Four dashes: the last three are the join, the one before them belongs to "Year 1-".
        QTest::newRow("a last dash") << "1;;;Year 1----6666;;;b" << QStringList{"1;;;Year 1-", "6666;;;b"};
        QTest::newRow("two last dashes") << "1;;;a-----2;;;b---3" << QStringList{"1;;;a--", "2;;;b", "3"};
        QTest::newRow("two joins") << "1;;;a------2" << QStringList{"1;;;a", "", "2"};
        // Seven dashes make two joins of three with one left over. The spare dash goes to the
        // record before, and between the two joins lies an empty record.
        QTest::newRow("two joins after a dash") << "1;;;a-------2" << QStringList{"1;;;a-", "", "2"};
        // The blank ends the run, so exactly three dashes are left and the text needs no sharing
        // out.
        QTest::newRow("guarded") << "1;;;Year 1- ---2" << QStringList{"1;;;Year 1- ", "2"};
        QTest::newRow("a dash inside") << "1;;;a-b--c---2" << QStringList{"1;;;a-b--c", "2"};
        QTest::newRow("joined at the end") << "1---" << QStringList{"1", ""};
        QTest::newRow("one record") << "1;;;a-" << QStringList{"1;;;a-"};
        // Even an empty payload gives one record, an empty one, so a caller has to skip empties
        // itself.
        QTest::newRow("empty") << "" << QStringList{""};
    }
    void test_records_split_where_they_were_joined()
    {
        QFETCH(QString, payload);
        QFETCH(QStringList, records);
        QCOMPARE(split_test_records(payload), records);
    }

    void tests_tree_from_the_tests_list()
    {
        std::vector<std::vector<QString>> records;
        QString second = exam_fields("20", "Beta");
        // Empties the logo field of the second test only.
        second.replace(";;;logo.png;;;", ";;;;;;");  // an empty field keeps its place
        parse_exam_list(QStringLiteral("/srv/ana"), exam_fields("10", "alpha") + "---" + second + "---", records);
        QCOMPARE(records.size(), size_t(2));  // the trailing empty piece is no test
        tests_tree tree;
        rebuild_tests_tree(tree, records);
        QCOMPARE(tree.items.size(), size_t(2));
        QCOMPARE(tree.items[0].columns[3], QStringLiteral("alpha"));
        QCOMPARE(tree.items[1].columns[4], QStringLiteral("20"));
        // The user's path comes first and the 19 fields follow, so field n is child n + 1: the
        // logo, field 14, is child 15.
        QCOMPARE(tree.items[1].children.size(), 20);
        QCOMPARE(tree.items[1].children[0], QStringLiteral("/srv/ana"));
        QCOMPARE(tree.items[1].children[15], QString());
        QCOMPARE(tree.items[1].children[16], QStringLiteral("N"));

        // The dates carry no test code and are matched by position, which is why they are set here
        // before the sort below. With one date for two tests, the second test gets an empty one.
        set_exams_date_from_bbdd(tree, QStringLiteral("d1"));
        QCOMPARE(tree.items[0].columns[5], QStringLiteral("d1"));
        QCOMPARE(tree.items[1].columns[5], QString());
        // The empty first piece clears the date set before, and d3 has no test to go to and is
        // ignored.
        set_exams_date_from_bbdd(tree, QStringLiteral("---d2---d3"));
        QCOMPARE(tree.items[0].columns[5], QString());
        QCOMPARE(tree.items[1].columns[5], QStringLiteral("d2"));
        QCOMPARE(tree.find_by_code(QStringLiteral("20")), 1);
        QCOMPARE(tree.find_by_code(QStringLiteral("99")), -1);

        // Compared as they are, "alpha" would come first in descending order, since small letters
        // have higher codes than capitals.
        tree.sort_items(3, Qt::DescendingOrder);  // upper-cased: BETA before ALPHA
        QCOMPARE(tree.items[0].columns[3], QStringLiteral("Beta"));

        std::vector<struct_labels> labels(1);
        labels[0].QS_ref_number = QStringLiteral("5");
        labels[0].label_name = QStringLiteral("Maths");
        labels[0].color = Qt::blue;
        std::vector<struct_test_labels> test_labels(1);
        test_labels[0].i32_test_code = 10;
        // Of these ids only 5 is a known label. The 6 still takes up the second place, shown as a
        // blank on a transparent colour, so later labels do not move up.
        test_labels[0].QSList_labels = QStringList{"5", "6", "5", "5"};
        paint_test_labels(tree, test_labels, labels);
        // Looked up again, because the sort has changed the item's index.
        const int alpha = tree.find_by_code(QStringLiteral("10"));
        QCOMPARE(tree.items[size_t(alpha)].columns[0], QStringLiteral("Maths"));
        QCOMPARE(tree.items[size_t(alpha)].columns[1], QStringLiteral(" "));
        QCOMPARE(tree.items[size_t(alpha)].label_colors[1], QColor(255, 255, 255, 0));
        // Labels fill columns 0 to 2; a fourth one written on would land on the name in column 3.
        QCOMPARE(tree.items[size_t(alpha)].columns[3], QStringLiteral("alpha"));  // a fourth label shows nowhere
    }

    void image_names_of_statement_texts_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("full path") << QStringList{"<p><img src=\"C:/data/images/pic1.png\" /></p>"}
                                   << QStringList{"pic1.png"};
        QTest::newRow("two tags in order")
            << QStringList{"<img src=\"b.png\" /> and <img src=\"x/a.jpg\" />"} << QStringList{"b.png", "a.jpg"};
        QTest::newRow("same picture twice") << QStringList{"<img src=\"a.png\" />", "<img src=\"a.png\" />"}
                                            << QStringList{"a.png", "a.png"};
        QTest::newRow("no tag") << QStringList{"<p>plain</p>"} << QStringList{};
        QTest::newRow("no texts") << QStringList{} << QStringList{};
        // Every image the document shows is listed, so that it is uploaded.
        QTest::newRow("capitals") << QStringList{"<IMG SRC=\"a.png\" />"} << QStringList{"a.png"};
        QTest::newRow("other attribute first") << QStringList{"<img alt=\"x\" src=\"a.png\" />"}
                                               << QStringList{"a.png"};
        QTest::newRow("single quotes") << QStringList{"<img width=3 src='d/b.png'>"} << QStringList{"b.png"};
        // The quote is never closed, so there is no name to take; the text after it must not
        // become one.
        QTest::newRow("unterminated source") << QStringList{"<img src=\"a.png /><p>x</p>"} << QStringList{};
        // Both the tag and the attribute have to match as whole words: "imgx" and "data-src"
        // merely contain them.
        QTest::newRow("not an image tag") << QStringList{"<imgx src=\"a.png\"><img data-src=\"b.png\">"}
                                          << QStringList{};
        QTest::newRow("no closing sequence") << QStringList{"<img src=\"dir/a.png\">tail"} << QStringList{"a.png"};
        // A resized image: the size comes after the source, and is no part of the name.
        QTest::newRow("size after the source")
            << QStringList{"<p><img src=\"/u/images/fig 1.png\" width=\"120\" height=\"80\" /></p>"}
            << QStringList{"fig 1.png"};
        // The names the sources were written from, references decoded.
        QTest::newRow("references") << QStringList{"<img src=\"/u/Q&amp;A &lt;1&gt;.png\" />",
                                                   "<img src='Tom&#39;s &quot;x&quot; &#x26; &copy;.png'>"}
                                    << QStringList{"Q&A <1>.png", "Tom's \"x\" & &copy;.png"};
    }
    void image_names_of_statement_texts()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, names);
        // Names are added behind what the list already holds; "kept" would vanish if the function
        // cleared it.
        QStringList got{"kept"};
        get_images_list_from_text(texts, got);
        QCOMPARE(got, QStringList{"kept"} + names);
    }
};

// The test class is declared in this .cpp, so its generated meta-object code has to be included
// below it; without that the program does not link.
QTEST_MAIN(TestPayloadParsers)
#include "tst_payload_parsers.moc"
