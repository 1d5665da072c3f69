// The result file and the box file, byte for byte.
#include "correction/box_file.h"
#include "correction/result_file.h"
#include "tests/support/full_disk.h"
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Gives "<missing>" when the file cannot be opened, so that a comparison tells an absent file from
// an empty one, which reads as no bytes.
QByteArray read_all(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Replaces whatever the path held. The file is closed, and its bytes flushed, when f leaves scope,
// so the code under test can open it straight after the call. A failed QVERIFY here returns from
// this helper alone: the calling test is marked failed but runs on.
void write_all(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The marked letters of one question without the closing zero: "AC" gives two entries, and ""
// gives an empty vector, which stands for a blank answer.
std::vector<char> ans(const char *s) { return std::vector<char>(s, s + strlen(s)); }

// The link cell as the row writer must produce it, trailing space included. The formula's two
// arguments are parted by a semicolon, so the cell holds no comma and stays one field of the row.
QByteArray link(const QByteArray &n)
{
    return "=HIPERVINCULO(\"" + n + "_corrected.jpg\" ; \" " + n + "_link\") ";
}

// Header expected for test code "0042", 3 questions and 4 answers, up to but without the title
// line. Those arguments show in TEST_CODE, NUM_QUESTIONS, NUM_ANSWERS and PERMUTATION_ALL, where
// three questions give "1;2;3:".
const QByteArray kHeader4 =
    "%YAML:1.0\r\nTEST_CODE:0042\r\nNUM_QUESTIONS:3\r\nNUM_ANSWERS:4\r\nALERTS_AS_ERROR:1\r\n"
    "DISPLAY_MARKS_IN_TEST:1\r\nRECOMPUTE_MARKS\r\nPUNCTUATION\r\nDECIMALS:2\r\nCORRECT_SCORE:1\r\n"
    "WRONG_SCORE:0.3333\r\nBLANK_SCORE:0\r\nUSE_THRESHOLD_MARK:1\r\nTHRESHOLD:5\r\nTEXT_APPROVED:Pass\r\n"
    "TEXT_FAILED:Failed\r\nSTYLE\r\nNUMERIC:1\r\nMAX_MARK:10\r\nQUALITATIVE:0\r\nNUM_QUALITATIVE:1\r\n"
    "MARK_QUALITATIVE:0;1;2;3;4;5;6;7;8;9;10\r\nCORRESPONDENCE_QUALITATIVE:;;;;;;;;;;\r\n"
    "CORRESPONDENCE_TEXT:;;;;;;;;;;\r\nDISCARD_QUESTIONS:\r\nPERMUTATION_ALL:1;2;3:\r\n\r\nTEST RESULTS:\r\n";

// A survey of two questions with five subjects each, boxes listed band by
// band as the survey drawer lists them: band 1 holds two cells a question,
// bands 2 to 4 one each. Entry k has one box whose y1 is k.
box_grid five_subject_survey_boxes()
{
    const int band_x[4] = {100, 110, 120, 130};
    box_grid grid;
    int k = 0;
    // Bands are the outer loop, so a question's cells do not lie together: entries 0 and 1 are the
    // first question's in band 1, 2 and 3 the second's, then each later band adds one for each
    // question, up to entry 9.
    for (int band = 0; band < 4; ++band)
        for (int q = 0; q < 2; ++q) {
            const int cells = band == 0 ? 2 : 1;
            // k runs on through all the loops and is also the box's y1, so a box found in the
            // output names its entry: entry 1 is x 300 to 310, y 1 to 6.
            for (int c = 0; c < cells; ++c, ++k)
                grid.push_back({BoxRect{band_x[band] + 200 * c, k, band_x[band] + 200 * c + 10, k + 5}});
        }
    return grid;
}
}  // namespace

class TestResultFile : public QObject {
    Q_OBJECT
private slots:
    void exam_header_and_titles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("42_zorvik_result_global.xm");
        QVERIFY(print_header_csv_exam(path, 3, "0042", "3", "4"));
        QCOMPARE(read_all(path), kHeader4 + "PAGE ID,DNI,FILE NAME,EXAM LINK,CODE, GROUP,Q0,Q1,Q2,\r\n");
        // No questions: the title line ends with " GROUP," and a text that is no number has no permutation.
        QVERIFY(print_header_csv_exam(path, 0, "7", "abc", "2"));
        const QByteArray bytes = read_all(path);
        QVERIFY(bytes.contains("\r\nNUM_QUESTIONS:abc\r\n"));
        QVERIFY(bytes.contains("\r\nPERMUTATION_ALL::\r\n"));
        QVERIFY(bytes.endsWith("TEST RESULTS:\r\nPAGE ID,DNI,FILE NAME,EXAM LINK,CODE, GROUP,\r\n"));
    }

    void exam_rows_data()
    {
        QTest::addColumn<std::vector<qint32>>("dni");
        QTest::addColumn<std::vector<qint32>>("group");
        QTest::addColumn<std::vector<qint32>>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::vector<std::vector<char>>>("answers");
        QTest::addColumn<QByteArray>("row");
        // Digits are stored one below their value: 0, 1, 2 become 1, 2, 3, then 9 becomes 0 and -1
        // "?", hence "1230?". Group {0, 4} gives "15" and code {3} gives "4". An empty answer
        // leaves its field empty, while "?" is kept.
        QTest::newRow("digits and answers")
            << std::vector<qint32>{0, 1, 2, 9, -1} << std::vector<qint32>{0, 4} << std::vector<qint32>{3}
            << QString("scan7.png") << std::vector<std::vector<char>>{ans("A"), ans(""), ans("?")}
            << "0,1230?,scan7.png," + link("scan7.png") + ",4,15,1,,?";
        // Missing fields have their own forms: no DNI is an empty field, no code "0", no group
        // "00". Letters become their place in the alphabet, written without a separator, so "AC"
        // and "M" both come out as 13.
        QTest::newRow("no fields, letters to numbers")
            << std::vector<qint32>{} << std::vector<qint32>{} << std::vector<qint32>{} << QString("s.jpg")
            << std::vector<std::vector<char>>{ans("AC"), ans("M"), ans("B?")}
            << "0,,s.jpg," + link("s.jpg") + ",0,00,13,13,2?";
        // A comma or a quote would split the row or close the formula early;
        // a character outside Latin-1 becomes its nearest, one inside stays one byte.
        QTest::newRow("name kept within its field")
            << std::vector<qint32>{} << std::vector<qint32>{} << std::vector<qint32>{}
            << QString::fromUtf8("a,b\"c é\u0142.png") << std::vector<std::vector<char>>{ans("A")}
            << "0,,a_b_c \xe9l.png," + link("a_b_c \xe9l.png") + ",0,00,1";
        // Line ends and tabs would break the row into lines.
        QTest::newRow("control characters in the name")
            << std::vector<qint32>{} << std::vector<qint32>{} << std::vector<qint32>{}
            << QString::fromUtf8("a\nb\rc\td\x01.png") << std::vector<std::vector<char>>{ans("A")}
            << "0,,a_b_c_d_.png," + link("a_b_c_d_.png") + ",0,00,1";
    }
    void exam_rows()
    {
        QFETCH(std::vector<qint32>, dni);
        QFETCH(std::vector<qint32>, group);
        QFETCH(std::vector<qint32>, code);
        QFETCH(QString, name);
        QFETCH(std::vector<std::vector<char>>, answers);
        QFETCH(QByteArray, row);
        QTemporaryDir dir;
        const QString path = dir.filePath("r.xm");
        QVERIFY(print_header_csv_exam(path, 3, "0042", "3", "4"));
        const QByteArray before = read_all(path);
        QVERIFY(print_line_csv_exam(0, dni, group, code, name, answers, path));
        // The same row a second time: the writer only appends, so a scan written twice has two
        // rows, and the header and first row before it stay untouched.
        QVERIFY(print_line_csv_exam(0, dni, group, code, name, answers, path));
        QCOMPARE(read_all(path), before + row + "\r\n" + row + "\r\n");
        // Six fields come before the answers. A comma let through from the name or the link would
        // raise this count and shift every answer.
        QCOMPARE(row.split(',').size(), 6 + int(answers.size()));
    }

    void survey_cell_grid_orders_titles_and_cells()
    {
        const box_grid grid = five_subject_survey_boxes();
        encuesta_cell_grid cells;
        build_encuesta_cell_grid(grid, 2, 5, cells);
        // The grid is indexed by question, then row, then column, and holds the index of the box
        // in the list, so cells[1][0][1] is 3: second question, first row, second cell.
        QCOMPARE(cells.size(), size_t(2));
        // Band 1 gave two cells to row 0, the other bands one to rows 1..3.
        QCOMPARE(cells[0][0][0], 0);
        QCOMPARE(cells[0][0][1], 1);
        QCOMPARE(cells[1][0][0], 2);
        QCOMPARE(cells[1][0][1], 3);
        QCOMPARE(cells[0][1][0], 4);
        QCOMPARE(cells[1][3][0], 9);
        // Row 0 has two cells only, and places without a box hold kNoCell.
        QCOMPARE(cells[0][0][2], kNoCell);

        struct_plantilla_texts texts;
        texts.subject_titles = {"T1", "T2", "T3", "T4", "T5"};
        QTemporaryDir dir;
        const QString path = dir.filePath("s.xm");
        QVERIFY(print_header_csv_encuesta(path, cells, texts, "9", "2", "5"));
        const QByteArray bytes = read_all(path);
        QVERIFY(bytes.contains("\r\nNUM_ANSWERS:5\r\n"));
        QVERIFY(bytes.endsWith("CODE, GROUP,Q1 T1,Q1 T2,Q1 T3,Q1 T4,Q1 T5,Q2 T1,Q2 T2,Q2 T3,Q2 T4,Q2 T5,\r\n"));

        // answers[slot] is the letter A + slot: cells come column by column.
        std::vector<std::vector<char>> answers;
        // Slot s is answered with the letter that is written as s + 1, so each number in the row
        // tells which box it came from.
        for (int s = 0; s < 10; ++s)
            answers.push_back({char('A' + s)});
        QVERIFY(print_line_csv_encuesta(5, {1}, {}, {}, answers, path, "p.png", cells));
        // The first question's column 0 goes down its four rows, entries 0, 4, 6, 8, written 1, 5,
        // 7, 9; then its column 1 holds entry 1, written 2. The second question follows the same
        // way with 3, 6, 8, 10 and 4.
        QVERIFY(read_all(path).endsWith("\r\n5,2,p.png," + link("p.png") + ",0,00,1,5,7,9,2,3,6,8,10,4\r\n"));

        QByteArray aio;
        // The box file lists the entries in the same order as the row's answers, so line n of the
        // one belongs to answer n of the other. A change of order in only one of them would tie
        // answers to the wrong boxes.
        for (int k : {0, 4, 6, 8, 1, 2, 5, 7, 9, 3})
            aio += QByteArray::number(grid[k][0].x1) + ',' + QByteArray::number(grid[k][0].x2) + ',' +
                   QByteArray::number(k) + ',' + QByteArray::number(k + 5) + "\r\n";
        QCOMPARE(aio_encuesta_content(grid, cells), aio + "\r\n");
    }

    void survey_cell_grid_edges()
    {
        const box_grid grid = five_subject_survey_boxes();
        // Neither 0 nor 13 subjects a question yields a title or an answer field: the header is
        // still written in full, but the title line ends after GROUP and the row after the group's
        // "00".
        for (int n : {0, 13}) {
            encuesta_cell_grid cells;
            build_encuesta_cell_grid(grid, 2, n, cells);
            QTemporaryDir dir;
            const QString path = dir.filePath("s.xm");
            QVERIFY(print_header_csv_encuesta(path, cells, {}, "9", "2", "5"));
            QVERIFY(read_all(path).endsWith("TEST RESULTS:\r\nPAGE ID,DNI,FILE NAME,EXAM LINK,CODE, GROUP,\r\n"));
            QCOMPARE(encuesta_row(0, {}, {}, {}, {}, "x", cells), "0,,x," + link("x") + ",0,00");
        }
        // One subject a question: each band fills its own row, column 0.
        box_grid one;
        for (int band = 0; band < 3; ++band)
            for (int q = 0; q < 2; ++q)
                one.push_back({BoxRect{50 + band, 0, 60, 10}});
        // Entries are band * 2 + question here, so the second question's third band is 2 * 2 + 1 =
        // 5. There are three bands, which leaves row 3 without a cell.
        encuesta_cell_grid cells;
        build_encuesta_cell_grid(one, 2, 1, cells);
        QCOMPARE(cells[1][2][0], 5);
        QCOMPARE(cells[0][1][0], 2);
        QCOMPARE(cells[0][3][0], kNoCell);
    }

    void box_file_exam()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("s1.png_corrected.aio");
        // BoxRect lists x1, y1, x2, y2, but the file's lines are x1, x2, y1, y2: the first box,
        // 100, 200, 130, 215, is written "100,130,200,215". One empty line closes the file after
        // the last question, with none between questions.
        box_grid grid = {{{100, 200, 130, 215}, {140, 200, 170, 215}, {180, 200, 210, 215}},
                         {{100, 230, 130, 245}, {140, 230, 170, 245}, {180, 230, 210, 245}}};
        write_all(path, "old content that is longer than the new one\r\n");
        QVERIFY(print_aio_exam(grid, path));
        QCOMPARE(read_all(path), QByteArray("100,130,200,215\r\n140,170,200,215\r\n180,210,200,215\r\n"
                                            "100,130,230,245\r\n140,170,230,245\r\n180,210,230,245\r\n\r\n"));
        // An empty grid still succeeds and writes the closing line end alone. Six lines stood in
        // the file before, so any remainder of them would show here.
        QVERIFY(print_aio_exam({}, path));
        QCOMPARE(read_all(path), QByteArray("\r\n"));
    }

    // The answers: 1 when the first line holds "%YAML" anywhere, in capitals; 0 when it does not,
    // even if a later line does; -1 for a file without bytes; and -2 when there is no file.
    void check_yaml_header_answers_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("answer");
        QTest::newRow("header with blanks") << QByteArray("  %YAML:1.0  \r\nTEST_CODE:1\r\n") << 1;
        QTest::newRow("inside other text") << QByteArray("xx%YAMLyy\n") << 1;
        QTest::newRow("lower case") << QByteArray("%yaml:1.0\r\n") << 0;
        QTest::newRow("empty first line") << QByteArray("\r\n%YAML:1.0\r\n") << 0;
        QTest::newRow("zero bytes") << QByteArray() << -1;
    }
    void check_yaml_header_answers()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, answer);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.xm");
        write_all(path, content);
        QCOMPARE(check_yaml_header(path), answer);
        QCOMPARE(check_yaml_header(dir.filePath("missing.xm")), -2);
    }

    void remove_rows_of_one_image()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("r.xm");
        QVERIFY(print_header_csv_exam(path, 1, "5", "1", "2"));
        const QByteArray head = read_all(path);
        for (const char *n : {"a.png", "b.png", "a.png", "c.png"})
            QVERIFY(print_line_csv_exam(0, {}, {}, {}, n, {ans("A")}, path));
        // Both rows of a.png go; the rest keeps its order.
        QCOMPARE(remove_test_line_xm(path, "a.png"), 1);
        QCOMPARE(read_all(path), head + "0,,b.png," + link("b.png") + ",0,00,1\r\n0,,c.png," + link("c.png") +
                                     ",0,00,1\r\n");
        // Letter case counts; the file is still rewritten, LF-only ends become CR LF.
        write_all(path, "x,y,B.png\nx,y,b.png\n");
        QCOMPARE(remove_test_line_xm(path, "b.PNG"), 1);
        QCOMPARE(read_all(path), QByteArray("x,y,B.png\r\nx,y,b.png\r\n"));
        // A name the row writer had to mend is found by its mended form.
        QVERIFY(print_line_csv_exam(0, {}, {}, {}, "d,e.png", {ans("A")}, path));
        // The row was stored with the name "d_e.png", so a search for the raw name would find
        // nothing and leave the row in place.
        QCOMPARE(remove_test_line_xm(path, "d,e.png"), 1);
        QCOMPARE(read_all(path), QByteArray("x,y,B.png\r\nx,y,b.png\r\n"));
        write_all(path, QByteArray());
        // An empty file counts as rewritten and gains one line end; a file that does not exist
        // answers 0.
        QCOMPARE(remove_test_line_xm(path, "a.png"), 1);
        QCOMPARE(read_all(path), QByteArray("\r\n"));
        QCOMPARE(remove_test_line_xm(dir.filePath("missing.xm"), "a.png"), 0);
    }

    // The results window's write: its header and titles in place of the
    // file's, in each row it changed the fields changed since it read it,
    // every other field and row as the file holds it now; a scan's rows told
    // apart by their place among its rows.
    void changed_rows_in_the_file_as_it_is_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<QByteArray>("expected");
        // The file's header and the window's differ in X:1 and Y:2 and in their titles, so the
        // result shows which of the two was kept.
        const QByteArray header = "%YAML:1.0\r\nX:1\r\nTEST RESULTS:\r\nPAGE ID,\r\n";
        const QByteArray written = "%YAML:1.0\r\nY:2\r\nTEST RESULTS:\r\nTITLES,\r\n";
        QTest::newRow("changed row in its place, others kept")
            << header + "0,1,a.png,l,1,02,1\r\n0,2,b.png,l,1,02,2\r\n0,3,c.png,l,1,02,3\r\n" << 0
            << written + "0,1,a.png,l,1,02,1\r\n0,9,b.png,l,1,02,4\r\n0,3,c.png,l,1,02,3\r\n";
        // Field by field: the window changed the DNI from 2 to 9 and the answer from 2 to 4, so
        // these replace the file's 2 and 1. It left code and group alone, so the file's newer 3
        // and 05 stay, as does page 7.
        QTest::newRow("re-corrected meanwhile: its new fields stay where the teacher changed none")
            << header + "7,2,b.png,l,3,05,1\r\n" << 0 << written + "7,9,b.png,l,3,05,4\r\n";
        // With no row left to merge into, the window's row goes in whole, its page field empty as
        // the window gave it.
        QTest::newRow("row gone meanwhile: put at the end")
            << header + "0,1,a.png,l,1,02,1\r\n" << 0
            << written + "0,1,a.png,l,1,02,1\r\n,9,b.png,l,1,02,4\r\n";
        // The empty line and the line "ab" are dropped, and all line ends become CR LF.
        QTest::newRow("a scan's first row changed, a later one kept; LF ends, short lines")
            << QByteArray("%YAML:1.0\nTEST RESULTS:\ntitles\n0,2,b.png,l,1,02,2\n\nab\n0,7,b.png,l,1,02,7\n") << 0
            << written + "0,9,b.png,l,1,02,4\r\n0,7,b.png,l,1,02,7\r\n";
        // The occurrence counts only the rows of the same scan: the row of a.png in between is
        // passed over, and 1 means the second row of b.png.
        QTest::newRow("a scan's second row changed, the first kept")
            << header + "0,7,b.png,l,1,02,7\r\n0,1,a.png,l,1,02,1\r\n0,2,b.png,l,1,02,2\r\n" << 1
            << written + "0,7,b.png,l,1,02,7\r\n0,1,a.png,l,1,02,1\r\n0,9,b.png,l,1,02,4\r\n";
        QTest::newRow("older form: two lines of header")
            << QByteArray("code\r\ntitles\r\n0,2,b.png,l,1,02,2\r\n") << 0
            << written + "0,9,b.png,l,1,02,4\r\n";
        // A file that starts as YAML but never reaches "TEST RESULTS:" has no sure place where its
        // rows begin, so nothing is returned for writing.
        QTest::newRow("header cut short: refused") << QByteArray("%YAML:1.0\r\nX:1\r\n0,2,b.png\r\n") << 0
                                                   << QByteArray();
        QTest::newRow("empty or gone: refused") << QByteArray() << 0 << QByteArray();
    }
    void changed_rows_in_the_file_as_it_is()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, occurrence);
        QFETCH(QByteArray, expected);
        QString why;
        // A change carries the scan's name, its occurrence, the row as the window read it and the
        // row as it is now. Fields that differ between the two rows are the ones changed.
        const QByteArray out = with_changed_rows(file, {"%YAML:1.0", "Y:2", "TEST RESULTS:", "TITLES,"},
                                                 {{"b.png", occurrence, ",2,b.png,l,1,02,2", ",9,b.png,l,1,02,4"}}, &why);
        QCOMPARE(out, expected);
        // A refusal must give its reason, and a success must leave the text empty.
        QCOMPARE(why.isEmpty(), !expected.isEmpty());
    }

    // A line an earlier writer left in UTF-8 goes into Latin-1 with the next
    // change, each character Latin-1 lacks as the windows advise it (never
    // "?"); Latin-1's own letters, in either encoding, stay as they are.
    void earlier_utf8_lines_rewritten_in_their_nearest_latin1()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("r.xm");
        // The byte ED followed by "s" is not valid UTF-8, so this line can only be Latin-1 and
        // must come through byte for byte, although the next line of the same file is UTF-8.
        const QByteArray latin1_line = "TEXT_APPROVED:Apte en F\xEDsica";
        write_all(path, latin1_line + "\r\n" +
                            QStringLiteral("Q1 l\u2019alumne \u2013 5 \u20AC \u201Cb\u00E9\u201D e\u0301 \u03B2 \u03BC\u200Bm,"
                                           "Matem\u00E0tiques\u2026")
                                .toUtf8() +
                            "\r\n");
        QVERIFY(append_line_replacing(path, "0,1,a.png"));
        // The curly quotes, the dash, the euro sign and the ellipsis become plain text, e with a
        // combining accent becomes the single byte E9, beta is spelled out, the Greek mu becomes
        // the micro sign B5, and the zero-width space disappears.
        QCOMPARE(read_all(path), latin1_line + "\r\nQ1 l'alumne - 5 EUR \"b\xE9\" \xE9 beta \xB5m,Matem\xE0tiques...\r\n"
                                               "0,1,a.png\r\n");
    }

    // A plain file in the folder's place makes the writes fail whatever rights the user has, so
    // this case needs no skip.
    void failed_write_is_reported()
    {
        QTemporaryDir dir;
        // Nothing can be created where a file stands in place of the folder.
        const QString blocked = dir.filePath("blocked");
        write_all(blocked, "x");
        QVERIFY(!print_header_csv_exam(blocked + "/r.xm", 1, "5", "1", "2"));
        QVERIFY(!print_line_csv_exam(0, {}, {}, {}, "a.png", {ans("A")}, blocked + "/r.xm"));
        QVERIFY(!print_aio_exam({}, blocked + "/a.aio"));
        QCOMPARE(remove_test_line_xm(blocked + "/r.xm", "a.png"), 0);
    }

    void full_disk_keeps_the_earlier_file()
    {
        FullDisk disk;
        const QString path = disk.folder() + "r.xm";
        QVERIFY(print_header_csv_exam(path, 1, "5", "1", "2"));
        QVERIFY(print_line_csv_exam(0, {}, {}, {}, "a.png", {ans("A")}, path));
        QVERIFY(print_aio_exam({}, disk.folder() + "a.aio"));
        const QByteArray before = read_all(path);
        // Filled only now, since the files to be kept must first be written whole.
        disk.fill();
        QVERIFY(!print_line_csv_exam(0, {}, {}, {}, "b.png", {ans("B")}, path));
        QVERIFY(!print_header_csv_exam(path, 1, "5", "1", "2"));
        QVERIFY(!replace_rows_of_image(path, "a.png", "0,,a.png"));
        QCOMPARE(read_all(path), before);
        // No half-written or temporary file may stay behind beside the two earlier ones.
        QCOMPARE(disk.entries(), (QStringList{"a.aio", "r.xm"}));
    }

    void read_only_folder_keeps_the_earlier_file()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("out");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/r.xm";
        QVERIFY(print_header_csv_exam(path, 1, "5", "1", "2"));
        QVERIFY(print_line_csv_exam(0, {}, {}, {}, "a.png", {ans("A")}, path));
        const QByteArray before = read_all(path);
        // Only the folder loses its write right; r.xm itself stays writable. The writes below must
        // therefore fail because they need to create a file in the folder, not because the old one
        // is closed to them.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile probe(folder + "/probe");
        // Some users, such as root, are not held back by the folder's rights. The probe finds this
        // out by trying, as the refusals below cannot be expected then.
        const bool writable_anyway = probe.open(QIODevice::WriteOnly);
        probe.remove();
        if (!writable_anyway) {
            QVERIFY(!print_header_csv_exam(path, 1, "5", "1", "2"));
            QVERIFY(!print_line_csv_exam(0, {}, {}, {}, "b.png", {ans("B")}, path));
            QCOMPARE(remove_test_line_xm(path, "a.png"), 0);
        }
        const QByteArray after = read_all(path);
        // The rights are given back before the skip and the comparison, since either can leave the
        // function and the temporary folder can be emptied only while it is writable.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (writable_anyway)
            QSKIP("this user writes into read-only folders; the read-only case cannot be set up");
        QCOMPARE(after, before);
    }
};

// Runs without a GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(TestResultFile)
#include "test_result_file.moc"
