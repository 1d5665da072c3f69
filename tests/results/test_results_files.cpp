// The whole result file as the results window reads and rewrites it, and the
// window's widget-free rules: rows, answer cells, the sheet identity, image
// paths and the settings header.
#include "app/core/globals.h"
#include "correction/result_file.h"
#include "results/results_settings.h"
#include "results/settings_merge.h"
#include "results/sheet_identity.h"
#include "results/sheet_rows.h"
#include "tests/support/previous_results_settings.h"
#include "tests/support/escaping_release_settings.h"
#include "tests/support/test_files.h"
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
using test_files::read_all;
using test_files::result_link;
using test_files::write_all;

// Splits at each comma and keeps empty fields, so a row that starts with a comma has "" as its
// first cell. Latin-1 maps each byte to one character, so a byte such as \xe9 survives the
// conversion.
QStringList cells(const QByteArray &row) { return QString::fromLatin1(row).split(QLatin1Char(',')); }

// Every free text of the settings, in one list.
QStringList texts_of(const results_settings &r)
{
    // The order is fixed (approved, failed, bands, custom rows), because the tests compare two
    // such lists position by position.
    QStringList out{r.text_approved, r.text_failed};
    for (const QString &t : r.band_texts)
        out << t;
    // The mark goes in with its text, so a text that ends up beside the wrong mark also shows as a
    // difference.
    for (const custom_mark_row &c : r.custom_rows)
        out << c.mark + "|" + c.text;
    return out;
}
}  // namespace

// Qt Test runs each private slot as a test and calls a slot once per row when a slot of the same
// name ending in _data exists. The slots share only dir_, whose folder is removed with the object,
// and none relies on a file that another slot wrote.
class TestResultsFiles : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
private slots:
    // The header a window writes over a file another writer replaced: the
    // settings changed in the window are its own, every other the file's,
    // each line where the window writes it (the blank lines too).
    void settings_merged_over_a_replaced_file()
    {
        // Builds a complete header in which only three settings can vary, so two results differ
        // only through the arguments. The column title is appended because the merge is given the
        // lines down to and including that one.
        const auto header = [](double wrong, const QString &approved, const QString &failed = "Fail") {
            results_settings s;
            s.wrong_score = wrong;
            s.text_approved = approved;
            s.text_failed = failed;
            std::vector<QString> lines = settings_header_lines(s, "1234", "10", "4");
            lines.push_back("ID,Name,Q1,");
            return lines;
        };
        // The common ancestor of the three-way merge: the header as the window last read it. A
        // setting counts as changed in the window when "ours" differs from this, not when it
        // differs from "theirs".
        const std::vector<QString> read = header(0.25, "Pass");
        // Makes sure that the cases cover repeated lines without a key. Blank lines are all alike,
        // so a merge that looked lines up by content alone could drop or misplace them.
        QVERIFY(std::count(read.begin(), read.end(), QString()) >= 2);
        // A text with a line break needs one extra line, so the headers being merged can differ in
        // length and cannot be paired by index.
        QCOMPARE(header(0.25, "Pass", "No\n4").size(), read.size() + 1);
        const struct {
            const char *what;
            std::vector<QString> ours, theirs, merged;
        } cases[] = {
            {"nothing changed", read, read, read},
            {"the file's scoring", read, header(0.3333, "Pass"), header(0.3333, "Pass")},
            {"a text here, the scoring there", header(0.25, "Apte"), header(0.3333, "Pass"), header(0.3333, "Apte")},
            {"both the same key: hers", header(0.5, "Pass"), header(0.3333, "Pass"), header(0.5, "Pass")},
            // A text that needs its escaped line keeps both.
            {"the file's text of two lines", read, header(0.25, "Pass", "No\n4"), header(0.25, "Pass", "No\n4")},
            {"a text of two lines here", header(0.25, "Pass", "No\n4"), header(0.3333, "Pass"),
             header(0.3333, "Pass", "No\n4")},
        };
        // In the third case the window changed Pass to Apte and the file went from 0.25 to 0.3333,
        // so the result must hold both. In the fourth both changed the score, and the window's 0.5
        // wins over 0.3333. The case name is printed on failure, as the bare comparison would not
        // tell which one broke.
        for (const auto &c : cases)
            QVERIFY2(merged_settings_header(read, c.ours, c.theirs) == c.merged, c.what);
    }

    void rows_in_both_file_forms_data()
    {
        // The column types must match the streamed values exactly, and QFETCH looks the columns up
        // by these names.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("has_results_line");
        QTest::addColumn<int>("header_lines");
        QTest::addColumn<QStringList>("first_cells");
        QTest::addColumn<int>("rows");
        // Starts with a comma, so the first cell is empty and the expected first cells are "", "1"
        // and "a.png".
        const QByteArray row = ",1,a.png," + result_link("a.png") + ",1,02,1,2";
        // After the title line, lines of up to 4 characters are no rows.
        QTest::newRow("header, CR LF") << "%YAML:1.0\r\nTHRESHOLD:5\r\nTEST RESULTS:\r\nPAGE ID,ID\r\n" + row +
                                              "\r\n\r\nab,c\r\n" + row + "\r\n"
                                       << 1 << true << 3 << QStringList{"", "1", "a.png"} << 2;
        // Two header lines are expected: "TEST RESULTS:" counts as one, the title line after it
        // does not.
        QTest::newRow("header, LF") << "%YAML:1.0\nTEST RESULTS:\nPAGE ID,ID\n" + row + "\n"
                                    << 1 << true << 2 << QStringList{"", "1", "a.png"} << 1;
        // Without "TEST RESULTS:" every line is header.
        QTest::newRow("header cut short") << "%YAML:1.0\r\nTHRESHOLD:5\r\n" + row + "\r\n"
                                          << 1 << false << 3 << QStringList() << 0;
        // The older form: the first two lines are skipped, every further line is a row.
        QTest::newRow("older form") << "1234\r\nPAGE ID,DNI\r\n" + row + "\r\n\r\nab\r\n"
                                    << 0 << false << 2 << QStringList{"", "1", "a.png"} << 3;
        // The explicit QByteArray is needed: Qt Test stores a bare literal as a QString, which
        // would not match the type of the "content" column. The other rows get the right type by
        // being joined with row.
        QTest::newRow("older form of two lines")
            << QByteArray("1234\r\nPAGE ID,DNI\r\n") << 0 << false << 2 << QStringList() << 0;
    }
    void rows_in_both_file_forms()
    {
        QFETCH(QByteArray, content);
        // Every data row writes to this same path, so the content has to be written before each
        // read.
        const QString path = dir_.filePath("forms.xm");
        QVERIFY(write_all(path, content));
        result_file_contents c;
        QCOMPARE(read_result_file(path, c), result_file_status::read);
        QFETCH(int, kind);
        QFETCH(bool, has_results_line);
        QFETCH(int, header_lines);
        QFETCH(QStringList, first_cells);
        QFETCH(int, rows);
        QCOMPARE(c.kind, kind);
        QCOMPARE(c.has_results_line, has_results_line);
        QCOMPARE(int(c.header_lines.size()), header_lines);
        QCOMPARE(int(c.rows.size()), rows);
        // Without expected cells there are no rows, and front() on an empty list is undefined.
        // When cells are expected, the row count compared just above has already ended the test if
        // it was wrong.
        if (!first_cells.isEmpty())
            QCOMPARE(c.rows.front().mid(0, 3), first_cells);
    }

    void unreadable_files()
    {
        result_file_contents c;
        QCOMPARE(read_result_file(dir_.filePath("missing.xm"), c), result_file_status::cannot_open);
        // A file that opens but holds no bytes has its own status, so a caller can tell it from
        // one that cannot be opened.
        const QString empty = dir_.filePath("empty.xm");
        QVERIFY(write_all(empty, QByteArray()));
        QCOMPARE(read_result_file(empty, c), result_file_status::empty);
        // The folder itself exists, yet it cannot be read as a file, so it gives the same status
        // as a missing one.
        QCOMPARE(read_result_file(dir_.path(), c), result_file_status::cannot_open);
    }

    void whole_file_written_as_the_run_writes_rows()
    {
        const QString path = dir_.filePath("written.xm");
        // Covers each kind of answer: letters, a blank, the alert mark and an empty string. The
        // empty first argument becomes the empty cell before the first comma.
        const QByteArray row = result_row(QByteArray(), "12345678", QString::fromUtf8("scan \u00e9.png"), "1", "02",
                                          {"A", " ", "?", "", "M", "N"});
        // Letters as numbers (N too, so it reads back as N), the rest as it is, Latin-1 bytes.
        QCOMPARE(row, ",12345678,scan \xe9.png," + result_link("scan \xe9.png") + ",1,02,1, ,?,,13,14");
        // The lines are passed without endings; the writer ends each of them, the last row
        // included, with CR LF.
        QVERIFY(write_result_file(path, {"%YAML:1.0", "TEST RESULTS:", exam_title_line("ID", "Q", 1, 2)}, {row}));
        QCOMPARE(read_all(path),
                 "%YAML:1.0\r\nTEST RESULTS:\r\nPAGE ID,ID,FILE NAME,EXAM LINK,CODE, GROUP,Q1,Q2,\r\n" + row + "\r\n");
        result_file_contents c;
        QCOMPARE(read_result_file(path, c), result_file_status::read);
        // Closes the circle: the reader splits the written row into the same cells, with the \xe9
        // byte back as one character.
        QCOMPARE(c.rows.front(), cells(row));
        // A survey has one column per question and item, with the question as the outer loop: two
        // questions and two items give four columns. The comma in "Art,s" becomes a blank, since
        // it would otherwise start another column and shift those after it.
        QCOMPARE(survey_title_line("ID", "Q", 1, 2, {"Math", "Art,s"}),
                 QString("PAGE ID,ID,FILE NAME,EXAM LINK,CODE, GROUP,Q1 Math,Q1 Art s,Q2 Math,Q2 Art s,"));
    }

    void answer_cells_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<char>("letter");
        // A cell holds the position of the letter counted from 1, so 1 is A, 12 is L and 14, the
        // highest accepted, is N.
        QTest::newRow("1") << "1" << 'A';
        QTest::newRow("12") << "12" << 'L';
        QTest::newRow("14") << "14" << 'N';
        QTest::newRow("alert") << "?" << '?';
        // Whatever is neither a number from 1 to 14 nor a single "?" reads as a blank: 15 and 23
        // lie above the range, 0 and -1 below it, and a letter such as "B" is not the stored form.
        for (const char *blank : {"15", "0", "??", "", " ", "23", "B", "-1"})
            QTest::newRow(blank) << QString(blank) << ' ';
    }
    void answer_cells()
    {
        QFETCH(QString, cell);
        QFETCH(char, letter);
        QCOMPARE(answer_cell_letter(cell), letter);
    }

    // The expected indices are those of the counter table. A usable code or group is its own
    // index; one that is unreadable, empty or out of range goes to the extra slot, 10 for codes
    // and 100 for groups. So each sheet is counted somewhere, even when it matches no version.
    void sheet_identity_and_counters_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("code_index");
        QTest::addColumn<int>("group_index");
        QTest::addColumn<int>("matches");
        // The group is compared as a number: "05" matches the version whose group is 5.
        QTest::newRow("version (3, 5)") << "3"
                                        << "05" << 3 << 5 << 1;
        // A readable pair that no version has is still counted under its own indices, [3][6]; only
        // the number of matches is 0.
        QTest::newRow("no such version") << "3"
                                         << "06" << 3 << 6 << 0;
        QTest::newRow("code with ?") << "?"
                                     << "05" << 10 << 5 << 0;
        QTest::newRow("group partly read") << "3"
                                           << "0?" << 3 << 100 << 0;
        QTest::newRow("both empty") << ""
                                    << "" << 10 << 100 << 0;
        QTest::newRow("empty group") << "3"
                                     << "" << 3 << 100 << 0;
        QTest::newRow("code out of range") << "12"
                                           << "05" << 10 << 5 << 0;
        // The value 100 lands in the slot for unusable groups, so the group's own indices end at
        // 99.
        QTest::newRow("group out of range") << "3"
                                            << "100" << 3 << 100 << 0;
        // QString::toInt would accept both the plus sign and the leading blank, so this row fails
        // if the digits are not checked separately.
        QTest::newRow("no number") << "+3"
                                   << " 5" << 10 << 100 << 0;
    }
    void sheet_identity_and_counters()
    {
        QFETCH(QString, code);
        QFETCH(QString, group);
        QFETCH(int, code_index);
        QFETCH(int, group_index);
        QFETCH(int, matches);
        struct_correction record;
        // The table has to be set up before a row is appended, since the count is written straight
        // to an index that can be as high as [10][100].
        reset_count_table(record);
        std::vector<QString> codes, groups;
        const std::vector<permutations_answers> versions{{0, 3, 5, {'A'}}, {0, 1, 0, {'B'}}};
        // Four cells come before the code: the empty one, the ID, the file name and the link. The
        // answers start after the group, and the trailing comma adds an empty fifth one.
        const QStringList row = cells(",12345?78,a.png," + result_link("a.png") + "," + code.toLatin1() + "," +
                                      group.toLatin1() + ",1,12,?,15,");
        QCOMPARE(append_sheet_row(row, "/r/", versions, record, codes, groups), matches);
        QCOMPARE(record.vec_count_exams_permutations[size_t(code_index)][size_t(group_index)], 1);
        // Summing the whole table shows that the sheet was counted once, not also in the slot for
        // unusable values.
        int total = 0;
        for (const auto &by_group : record.vec_count_exams_permutations)
            for (int n : by_group)
                total += n;
        QCOMPARE(total, 1);
        // Codes and groups are kept as read, so "+3" stays "+3" here although it was counted in
        // slot 10.
        QCOMPARE(codes, std::vector<QString>{code});
        QCOMPARE(groups, std::vector<QString>{group});
        // The ID is split into one string per character, and an unread digit keeps its place as
        // "?".
        QCOMPARE(record.vec_id_digits.front(), (std::vector<QString>{"1", "2", "3", "4", "5", "?", "7", "8"}));
        // The cells 1, 12, ?, 15 and "" give one letter each; 15 and the empty cell become blanks
        // instead of being dropped, so later answers keep their question number.
        QCOMPARE(record.vec_answers.front(), (std::vector<char>{'A', 'L', '?', ' ', ' '}));
        QCOMPARE(record.vec_QS_image_paths.front(), QString("/r/a.png_corrected.jpg"));
    }

    // A row that ends with the group has no answers and is refused with -1, which differs from 0,
    // a sheet that matches no version. The refusal must come before anything is stored, or the
    // lists of the record and the counters would no longer describe the same sheets.
    void short_rows_are_no_sheets()
    {
        struct_correction record;
        reset_count_table(record);
        std::vector<QString> codes, groups;
        QCOMPARE(
            append_sheet_row(cells(",1,a.png," + result_link("a.png") + ",3,05"), "/r/", {}, record, codes, groups),
            -1);
        QCOMPARE(append_sheet_row(QStringList{""}, "/r/", {}, record, codes, groups), -1);
        QVERIFY(record.vec_id_digits.empty() && record.vec_answers.empty() && codes.empty());
        // Code 3 and group 05 of the refused row are readable, so this is the counter that would
        // have gone up.
        QCOMPARE(record.vec_count_exams_permutations[3][5], 0);
    }

    void image_paths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("path");
        // The path is the folder, the file name and the suffix "_corrected.jpg"; the original
        // extension stays in the middle.
        QTest::newRow("the run's link") << "scan 01.png" << QString::fromLatin1(result_link("scan 01.png"))
                                        << "/r/scan 01.png_corrected.jpg";
        // The link agrees with the name here, so it is the name's own path parts that lead to the
        // empty result.
        QTest::newRow("outside the folder")
            << "../../etc/passwd" << QString::fromLatin1(result_link("../../etc/passwd")) << QString();
        // A backslash separates folders on Windows, so it is refused like the forward slash.
        QTest::newRow("backslash") << "..\\x.png" << QString::fromLatin1(result_link("..\\x.png")) << QString();
        QTest::newRow("no link") << "a.png" << QString() << QString();
    }
    void image_paths()
    {
        QFETCH(QString, name);
        QFETCH(QString, link);
        QFETCH(QString, path);
        QCOMPARE(corrected_image_path("/r/", name, link), path);
    }

    // What this program writes, an earlier program (its reader as it was)
    // reads as it read what it wrote itself; what that program writes back
    // this one reads as that one kept it; and this one reads its own exactly.
    void earlier_program_keeps_what_it_kept()
    {
        // The texts hold the characters that separate fields in the plain lines (colon, semicolon
        // and bar); "plain" and "Notable" hold none and must come through unchanged everywhere.
        results_settings s;
        s.text_approved = "Pass: yes";
        s.text_failed = "No; again|later";
        s.band_texts[0] = "A;top";
        s.band_texts[1] = "B: good";
        s.band_texts[2] = "plain";
        s.custom_rows = {{"5", "a;b|c:d"}, {"7", "Notable"}, {QString(), "x"}};
        const std::vector<QString> written = settings_header_lines(s, "1234", "3", "4");
        // The first is the yardstick, what the earlier program keeps of its own lines; the second
        // is what it gets from the lines written here. They need to equal each other, not s,
        // because a plain line loses separators.
        results_settings earlier_kept, earlier_read;
        previous_release::apply_settings_lines(previous_release::settings_preference_lines(s), earlier_kept);
        previous_release::apply_settings_lines(written, earlier_read);
        QCOMPARE(texts_of(earlier_read), texts_of(earlier_kept));
        // The semicolon separates the band texts on their line, so it is written as a comma.
        QCOMPARE(earlier_read.band_texts[0], QString("A,top"));

        // The earlier program writes back only its plain lines.
        results_settings after_earlier;
        // With no escaped lines left, the replaced characters are what remains: "A,top" does not
        // turn back into "A;top".
        apply_settings_lines(previous_release::settings_preference_lines(earlier_read), after_earlier);
        QCOMPARE(texts_of(after_earlier), texts_of(earlier_kept));

        results_settings again;
        apply_settings_lines(written, again);
        QCOMPARE(texts_of(again), texts_of(s));

        // A plain line written anew beside the escaped one (a program that
        // kept the line it did not know) is read, not the escaped one.
        std::vector<QString> changed = written;
        // Only the plain line changes; its escaped partner still holds the old texts. The two no
        // longer agree, which tells the reader that the plain one is newer.
        for (QString &l : changed)
            if (l.startsWith("CORRESPONDENCE_TEXT:"))
                l = "CORRESPONDENCE_TEXT:Z;Y;;;;;;;;;";
        results_settings from_changed;
        apply_settings_lines(changed, from_changed);
        QCOMPARE(from_changed.band_texts[0], QString("Z"));
        QCOMPARE(from_changed.band_texts[1], QString("Y"));
        // The plain line of the custom rows was left alone and still agrees with its escaped one,
        // so the escaped text is used. The choice is made per key, not for the whole header.
        QCOMPARE(from_changed.custom_rows.front().text, QString("a;b|c:d"));

        // A line break: the earlier program reads the text on its one line.
        results_settings broken;
        broken.text_approved = "Pass\nwell";
        const std::vector<QString> two = settings_preference_lines(broken);
        results_settings earlier_broken, back;
        previous_release::apply_settings_lines(two, earlier_broken);
        QCOMPARE(earlier_broken.text_approved, QString("Pass well"));
        apply_settings_lines(two, back);
        QCOMPARE(back.text_approved, QString("Pass\nwell"));
    }

    // Texts holding what a plain line cannot carry, written by this version:
    // the release that knows no escaped key keeps what it kept of its own
    // lines, the one that reads both keeps the last it reads, whole; this
    // one reads them whole, also in the order a writer of it once used.
    void both_earlier_releases_keep_their_texts()
    {
        results_settings s;
        s.text_approved = "Aprovat: just|ok";
        s.text_failed = QString::fromUtf8("Suspès\nrepetir");
        s.band_texts[0] = QString::fromUtf8("Excel·lent; MH");
        s.band_texts[1] = "Notable";
        s.custom_rows = {{"9.5", QString::fromUtf8("Excel·lent; MH")}, {"5", "Aprovat: just|ok"},
                         {"3", QString::fromUtf8("dues\nlínies")}};
        // What it keeps of its own lines; a line break it never wrote whole, the plain line has a blank.
        results_settings one_line = s, kept_two_back;
        one_line.text_failed.replace('\n', ' ');
        one_line.custom_rows[2].text.replace('\n', ' ');
        // The yardstick for the older release, made once from its own writer and used for both
        // forms of output below.
        previous_release::apply_settings_lines(previous_release::settings_preference_lines(one_line), kept_two_back);
        // The full header and the preference lines alone have to carry the texts equally well.
        for (const std::vector<QString> &written :
             {settings_header_lines(s, "1234", "3", "4"), settings_preference_lines(s)}) {
            results_settings two_back, one_back, here;
            previous_release::apply_settings_lines(written, two_back);
            QCOMPARE(texts_of(two_back), texts_of(kept_two_back));
            escaping_release::apply_settings_lines(written, one_back);
            QCOMPARE(texts_of(one_back), texts_of(s));
            apply_settings_lines(written, here);
            QCOMPARE(texts_of(here), texts_of(s));

            std::vector<QString> escaped_first = written;
            // Swaps each plain line with the escaped line of the same key right after it. The key
            // is the part before the first colon, and the escaped line has "%:" after it. Once
            // swapped, the plain line stands at k + 1 and its partner is behind it, so the next
            // step does not swap them back.
            for (size_t k = 0; k + 1 < escaped_first.size(); ++k)
                if (escaped_first[k + 1].startsWith(escaped_first[k].section(':', 0, 0) + "%:"))
                    std::swap(escaped_first[k], escaped_first[k + 1]);
            // Without a swap the check below would only repeat the previous one.
            QVERIFY(escaped_first != written);
            results_settings swapped;
            apply_settings_lines(escaped_first, swapped);
            QCOMPARE(texts_of(swapped), texts_of(s));
        }
        // Shows that the yardstick really lost the semicolon, so the comparisons with it cover a
        // changed text.
        QCOMPARE(kept_two_back.band_texts[0], QString::fromUtf8("Excel·lent, MH"));
    }

    void settings_header_round_trip()
    {
        results_settings s;
        s.mark_qualitative = {"0", "1", "2"};
        s.band_marks[0] = {"9", "10"};
        s.band_texts[0] = "A;top";
        s.band_texts[1] = "B: good";
        s.text_approved = "Pass: yes";
        s.custom_rows = {{"5", "a;b|c:d"}, {QString(), "x"}};
        s.use_manual_marks = true;
        struct_force_manual_marks m;
        // Puts both internal separators inside the path, the worst case for a line that uses the
        // records separator between its own fields.
        m.QS_test_path = "C:/s/a" + __QS_sep_records + "b" + __QS_sep_fields + "c.png_corrected.jpg";
        m.i32_num_correct = 3;
        s.forced_marks = {m};
        s.discard = {{"1", "02", {"3"}, {"1", "2"}}};
        const std::vector<QString> lines = settings_header_lines(s, "1234", "3", "4");
        // The checks below address lines by index, so a line added or removed earlier in the
        // header would shift them; this count fails first.
        QCOMPARE(int(lines.size()), 37);
        // Texts holding their line's separators are escaped under their key
        // marked, after the plain line an earlier program reads.
        QCOMPARE(lines[24], QString("CORRESPONDENCE_TEXT:A,top;B: good;;;;;;;;;"));
        QCOMPARE(lines[25], QString("CORRESPONDENCE_TEXT%:A%3Btop;B%3A good;;;;;;;;;"));
        // Here the bar separates the rows and the semicolon a mark from its text, so inside a text
        // ";" becomes ",", "|" becomes "/" and ":" becomes ".". The second row has no mark and
        // starts with the semicolon.
        QCOMPARE(lines[28], QString("CUSTOM_MARK_VALUES:5;a,b/c.d|;x"));
        QCOMPARE(lines[29], QString("CUSTOM_MARK_VALUES%:5;a%3Bb%7Cc%3Ad|;x"));
        // In the path the records separator is written as ";" and the fields separator as "|". The
        // values that were not set on the record follow as -1.
        QCOMPARE(lines[32], "CUSTOM_MANUAL_MARKS:C:/s/a;b|c.png_corrected.jpg" + __QS_sep_records + "3" +
                                __QS_sep_records + "-1" + __QS_sep_records + "-1" + __QS_sep_records + "-1");
        // The last list of the entry, 1 and 2, is written first, and the list before it, 3, after
        // the colon.
        QCOMPARE(lines[34], QString("PERMUTATION:1|02:1;2:3"));
        // The stored record keeps its separators; only the written line loses them.
        QVERIFY(s.forced_marks.front().QS_test_path.contains(__QS_sep_records));

        results_settings back;
        // The entry for code 1 and group 02 is in place before the lines are applied, with all
        // three numbers in its last list.
        back.discard = {{"1", "02", {}, {"1", "2", "3"}}};
        apply_settings_lines(lines, back);
        QCOMPARE(back.text_approved, QString("Pass: yes"));
        QCOMPARE(back.band_texts[1], QString("B: good"));
        QCOMPARE(back.band_texts[0], QString("A;top"));
        // This line has no escaped partner, so the path comes back with the replacement
        // characters, not with the separators it had in s.
        QCOMPARE(back.forced_marks.front().QS_test_path, QString("C:/s/a;b|c.png_corrected.jpg"));
        QCOMPARE(back.custom_rows.size(), size_t(2));
        QCOMPARE(back.custom_rows[1].mark, QString());
        QCOMPARE(back.custom_rows[0].text, QString("a;b|c:d"));
        // Writing what was read must give the same lines. The path holds its replacements by now,
        // so a second pass changes nothing, and the escaped texts are neither escaped twice nor
        // shortened.
        const std::vector<QString> again = settings_header_lines(back, "1234", "3", "4");
        QCOMPARE(again[30], lines[30]);
        QCOMPARE(again[32], lines[32]);
        QCOMPARE(again[24], lines[24]);
        QCOMPARE(again[25], lines[25]);
    }
};

// Generates main() with an application object and runs the slots. The .moc file has to be included
// after the class, because a Q_OBJECT class declared in a .cpp file gets its meta-object code that
// way.
QTEST_MAIN(TestResultsFiles)
#include "test_results_files.moc"
