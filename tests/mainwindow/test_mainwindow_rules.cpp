// The main window's widget-free rules: configuration file, folders, layout, rows.
#include "app/core/globals.h"
#include "mainwindow/resize_rules.h"
#include "mainwindow/result_file_match.h"
#include "mainwindow/test_rows.h"
#include "mainwindow/user_config.h"
#include "mainwindow/user_folders.h"
#include "tests/support/full_disk.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Writes, reads and compares settings text, folder paths, rectangles, database-like rows and
// result files, and checks what comes back against fixed values. Qt Test runs the private slots
// one after another; a slot ending in _data fills a table, and its namesake then runs once for
// each row. A failed QCOMPARE or QVERIFY returns from its slot at once, so nothing after it runs.
// The path globals are shared between slots: change_path_Document_Data has to come before
// change_paths_for_user, because the user folders hang from the data path, and typed_folders puts
// back the globals it changes.
class TestMainWindowRules : public QObject {
    Q_OBJECT
private slots:
    void config_round_trip();
    void config_reading_data();
    void config_reading();
    void config_failed_write();
    void decimal_point_of_the_language();
    void user_folders();
    void unsafe_user_makes_no_folder();
    void typed_folders_data();
    void typed_folders();
    void layout_data();
    void layout();
    void exam_rows();
    void survey_rows();
    void result_file_check();
};

// Goes through the disk twice over: the raw bytes are checked first for the order of the lines,
// then the reader's entries. A fault shared by writer and reader would cancel out in the second
// check, but not in the first.
void TestMainWindowRules::config_round_trip()
{
    QTemporaryDir dir;
    user_config_values v;
    v.language = QStringLiteral("ca");
    v.bg_color = 3;
    v.decimal_point = QStringLiteral(",");
    v.use_margins_pdf = 0;
    v.num_files_pdf = 1;
    v.open_info_marks = 0;
    v.correction_workers = 3;
    // The value holds two colons' worth of trouble: one after the drive letter and one inside a
    // name, besides a final backslash. It shows that a folder is not cut at a colon, as a LANGUAGE
    // value is.
    v.path_workspace = QStringLiteral("C:\\tests\\my:odd\\");
    v.path_logos = dir.path() + QStringLiteral("/logos/");
    // The empty entry in the middle has to survive the round trip, since the whole list is
    // compared at the end: an empty line between results lines keeps its place.
    v.results_configuration = {QStringLiteral("MARK_MAX:10"), QString(), QStringLiteral("PASS:5")};
    const QString path = user_config_path(dir.path() + QLatin1Char('/'), QStringLiteral("ana"));
    QCOMPARE(path, dir.path() + QStringLiteral("/ana.conf"));
    QString error;
    QVERIFY(write_user_config_file(path, v, error));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The lines are read with value(), which gives an empty QByteArray past the end, so a file
    // that is too short fails a comparison instead of stopping the program.
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(lines.value(0), QByteArray("LANGUAGE:ca"));
    // The worker count stands between known keys: a reader that does not
    // know it passes over it instead of taking it for a results line.
    QCOMPARE(lines.value(6), QByteArray("CORRECTION_WORKERS:3"));
    QCOMPARE(lines.value(7), QByteArray("PATH_WORKSPACE:C:\\tests\\my:odd\\"));
    const user_config_read r = read_user_config_file(path);
    QVERIFY(r.opened);
    // Only key lines count as entries; the three results lines go to results_configuration. The
    // cast gives both sides the type int, which QCOMPARE needs to be equal.
    QCOMPARE(int(r.entries.size()), 10);
    QCOMPARE(r.entries[1].value, QStringLiteral("3"));
    QCOMPARE(r.entries[6].key, QStringLiteral("CORRECTION_WORKERS"));
    QCOMPARE(r.entries[6].value, QStringLiteral("3"));
    // A path keeps every colon after the key's.
    QCOMPARE(r.entries[7].value, v.path_workspace);
    QVERIFY(r.has_results);
    QCOMPARE(r.results_configuration, v.results_configuration);
}

// The results are the lines after the last known key, so where a line stands decides what it is.
// Each row gives a text, the keys and values expected from it in order, and the results.
void TestMainWindowRules::config_reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("has_results");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("decimal and one results line")
        << "DECIMAL_POINT:,\nMARK:7\n" << QStringList{"DECIMAL_POINT"} << QStringList{","} << true
        << QStringList{"MARK:7"};
    // MARK:7 stands before BG_COLOR, the last known key, so it is not a results line and
    // has_results stays false.
    QTest::newRow("last line a key keeps the results")
        << "MARK:7\nBG_COLOR:2\n" << QStringList{"BG_COLOR"} << QStringList{"2"} << false << QStringList{};
    // With no known key there is nothing to stand after, and both lines count as results. The
    // carriage returns are gone from them.
    QTest::newRow("no known key: all results")
        << "A:1\r\nB:2\r\n" << QStringList{} << QStringList{} << true << QStringList{"A:1", "B:2"};
    QTest::newRow("key without colon is empty")
        << "LANGUAGE\n  BG_COLOR:1  \n" << QStringList{"LANGUAGE", "BG_COLOR"} << QStringList{"", "1"} << false
        << QStringList{};
    QTest::newRow("value stops at the second colon")
        << "LANGUAGE:es:x\n" << QStringList{"LANGUAGE"} << QStringList{"es"} << false << QStringList{};
    // The blank after es is trimmed, while the one after Exams, the one before /t/logos and the
    // one after Apto stay. The indentation before PATH_WORKSPACE is no part of the key.
    QTest::newRow("blanks a folder or results text ends with are kept, CR LF is no blank")
        << "LANGUAGE:es \r\n  PATH_WORKSPACE:/t/Exams \r\nPATH_LOGOS: /t/logos\r\nTEXT_APPROVED:Apto \r\n"
        << QStringList{"LANGUAGE", "PATH_WORKSPACE", "PATH_LOGOS"} << QStringList{"es", "/t/Exams ", " /t/logos"}
        << true << QStringList{"TEXT_APPROVED:Apto "};
    // The parser hands on the x of NUM_FILES_PDF as text; turning it into a number is left to
    // config_number, which gives 0 for it.
    QTest::newRow("damaged lines between keys are dropped")
        << "LANGUAGE:en\n\x01garbage\nNUM_FILES_PDF:x\n" << QStringList{"LANGUAGE", "NUM_FILES_PDF"}
        << QStringList{"en", "x"} << false << QStringList{};
}

// Works on the text alone through parse_user_config_text, without a file, so that line ends and
// control characters reach the parser just as the row gives them.
void TestMainWindowRules::config_reading()
{
    QFETCH(QString, text);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, values);
    QFETCH(bool, has_results);
    QFETCH(QStringList, results);
    const user_config_read r = parse_user_config_text(text);
    QStringList got_keys, got_values;
    for (const auto &e : r.entries) {
        got_keys << e.key;
        got_values << e.value;
    }
    QCOMPARE(got_keys, keys);
    QCOMPARE(got_values, values);
    QCOMPARE(r.has_results, has_results);
    // The list is copied into a QStringList to have the same type as the table's column.
    QCOMPARE(QStringList(r.results_configuration.begin(), r.results_configuration.end()), results);
    QCOMPARE(config_number(QStringLiteral("x")), 0u);
}

// A separator not chosen follows the language, and is written marked so: a
// program that does not know the mark reads the one in force; a chosen one
// stays whatever the language.
void TestMainWindowRules::decimal_point_of_the_language()
{
    QCOMPARE(language_decimal_point(QStringLiteral("es")), QStringLiteral(","));
    QCOMPARE(language_decimal_point(QStringLiteral("ca")), QStringLiteral(","));
    QCOMPARE(language_decimal_point(QStringLiteral("en")), QStringLiteral("."));
    // An empty separator means that none was chosen. This default is what the loop below starts
    // from.
    QVERIFY(user_config_values().decimal_point.isEmpty());
    for (const char *language : {"es", "ca", "en"}) {
        user_config_values v;
        v.language = QLatin1String(language);
        const QString text = user_config_text(v);
        // For es the line is DECIMAL_POINT:,:language. As such a value stops at the second colon,
        // a reader that ignores the mark still gets the comma.
        const QString line = QStringLiteral("DECIMAL_POINT:") + language_decimal_point(v.language) +
                             QStringLiteral(":language\n");
        // The line break put before the searched text makes sure that the key starts a line.
        QVERIFY2(text.contains(QLatin1Char('\n') + line), qPrintable(text));
        user_config_values back;
        // Starts from a point, not from the empty default, so that the check below proves that
        // reading the mark clears the separator and does not merely leave it alone.
        back.decimal_point = QStringLiteral(".");
        apply_user_config(parse_user_config_text(text), back);
        QVERIFY(back.decimal_point.isEmpty());
        // Chosen: as it is, in every language.
        for (const QString chosen : {".", ","}) {
            v.decimal_point = chosen;
            user_config_values read;
            apply_user_config(parse_user_config_text(user_config_text(v)), read);
            QCOMPARE(read.decimal_point, chosen);
        }
    }
    // The version before's bare "." of a teacher in English, who is not asked:
    // written back bare, so that she is asked once she speaks Spanish; chosen, marked.
    user_config_values en;
    apply_user_config(parse_user_config_text(QStringLiteral("LANGUAGE:en\nDECIMAL_POINT:.\n")), en);
    QVERIFY(!decimal_point_to_ask(en));
    user_config_values es;
    // Swapping the language in the written text stands for a later change of language. The
    // question becomes due only because the doubt about the bare point was itself kept in the
    // file.
    apply_user_config(parse_user_config_text(user_config_text(en).replace("LANGUAGE:en", "LANGUAGE:es")), es);
    QVERIFY(decimal_point_to_ask(es));
    // Clearing the flag is what settles the choice: the text written next must differ from the
    // bare form, as reading it again in es no longer leads to a question.
    es.decimal_point_unsure = false;
    user_config_values again;
    apply_user_config(parse_user_config_text(user_config_text(es)), again);
    QCOMPARE(again.decimal_point, QStringLiteral("."));
    QVERIFY(!decimal_point_to_ask(again));
    // Ten key lines all the same: the results settings stay after the last.
    user_config_values v;
    v.results_configuration = {QStringLiteral("MARK_MAX:10")};
    const user_config_read r = parse_user_config_text(user_config_text(v));
    QCOMPARE(int(r.entries.size()), 10);
    QCOMPARE(QStringList(r.results_configuration.begin(), r.results_configuration.end()), QStringList{"MARK_MAX:10"});
}

// Failure is reported by the return value and by the error text together; both are checked for a
// path that cannot be a file and for a disk without room.
void TestMainWindowRules::config_failed_write()
{
    QTemporaryDir dir;
    QString error;
    // A folder in the way: nothing can be written there, and it is said.
    const QString path = dir.path() + QStringLiteral("/ana.conf");
    QVERIFY(QDir().mkdir(path));
    QVERIFY(!write_user_config_file(path, user_config_values(), error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!read_user_config_file(dir.path() + QStringLiteral("/missing.conf")).opened);

    // A full disk keeps the earlier file.
    FullDisk disk;
    const QString on_disk = disk.folder() + QStringLiteral("ana.conf");
    user_config_values v;
    v.language = QStringLiteral("ca");
    // The first write has to succeed before the disk is filled, as it makes the file that must be
    // kept.
    QVERIFY(write_user_config_file(on_disk, v, error));
    disk.fill();
    // The language changes from ca to es so that the file left on the disk tells which of the two
    // writes it comes from.
    v.language = QStringLiteral("es");
    // Emptied so that the text checked after the next write cannot be left over from the folder
    // case.
    error.clear();
    QVERIFY(!write_user_config_file(on_disk, v, error));
    QVERIFY(!error.isEmpty());
    const user_config_read kept = read_user_config_file(on_disk);
    QVERIFY(!kept.entries.empty());
    // LANGUAGE is the first line written, so the front entry is enough to recognise the earlier
    // file.
    QCOMPARE(kept.entries.front().value, QStringLiteral("ca"));
}

// Follows the setup order: the data folder first, then the folders of one user below it. The paths
// in the globals end in a slash, and names are appended to them directly.
void TestMainWindowRules::user_folders()
{
    QTemporaryDir dir;
    QString base = dir.path();
    QVERIFY(change_path_Document_Data(base));
    QCOMPARE(__QS_path_data, dir.path() + QStringLiteral("/Zorvik/"));
    QDir().mkpath(dir.path() + QStringLiteral("/defaults"));
    QFile logo(dir.path() + QStringLiteral("/defaults/school.png"));
    QVERIFY(logo.open(QIODevice::WriteOnly));
    logo.write("png");
    // Closing flushes the bytes to the disk, so the file is complete before the default logos are
    // taken over.
    logo.close();
    QVERIFY(change_paths_for_user(QStringLiteral("ana"), dir.path() + QStringLiteral("/defaults/")));
    const QString user = __QS_path_data + QStringLiteral("users/ana/");
    QCOMPARE(__QS_path_user, user);
    QCOMPARE(__QS_path_workspace, user + QStringLiteral("my_tests/"));
    QCOMPARE(__QS_path_logos, user + QStringLiteral("logos/"));
    QCOMPARE(__QS_path_user_statement_images, user + QStringLiteral("statements/images/"));
    // The images folder lies two levels below the user's, so its existence shows that the folders
    // between were made too.
    QVERIFY(QFileInfo::exists(user + QStringLiteral("statements/images")));
    QVERIFY(QFileInfo::exists(__QS_path_logos + QStringLiteral("school.png")));
    // The folder is the code, an underscore and the name: 12 and Maths give 12_Maths. A name that
    // would climb out of the tests folder gives an empty path, which a caller has to check for.
    QCOMPARE(test_folder_path(QStringLiteral("12"), QStringLiteral("Maths")), __QS_path_workspace + "12_Maths");
    QVERIFY(test_folder_path(QStringLiteral("12"), QStringLiteral("../x")).isEmpty());
    // Day and month are written without leading zeros, so the 5 and the 3 stay single digits.
    QCOMPARE(dated_folder_name(5, 3, 2026), QStringLiteral("5_3_2026"));
    QString not_there = dir.path() + QStringLiteral("/none");
    // A base folder that does not exist is refused.
    QVERIFY(!change_path_Document_Data(not_there));
}

// A folder field reads "~", "$HOME" and file: URLs as the file dialogs do;
// the rest of what is typed stays as it was, in the tests folder when it has
// no full path. "<home>" and "<ws>" stand for the home and tests folders.
void TestMainWindowRules::typed_folders_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("folder");
    QTest::newRow("~/x") << "~/x" << "<home>/x/";
    QTest::newRow("~ alone") << "~" << "<home>/";
    // The outer spaces go, the one inside the name stays.
    QTest::newRow("~/ with spaces around") << "  ~/x y  " << "<home>/x y/";
    QTest::newRow("$HOME/x") << "$HOME/x" << "<home>/x/";
    QTest::newRow("${HOME}/x") << "${HOME}/x" << "<home>/x/";
    QTest::newRow("file:///") << "file:///tmp/x" << "/tmp/x/";
    QTest::newRow("file:/") << "file:/tmp/x" << "/tmp/x/";
    // The escapes are decoded as UTF-8: %20 becomes a space, and the two bytes %C3%A0 become one
    // letter.
    QTest::newRow("file://localhost/, escaped") << "file://localhost/tmp/a%20b%C3%A0" << QString::fromUtf8("/tmp/a bà/");
    // The last percent sign has no two hexadecimal digits after it, so the text is taken as typed
    // and the sign stays.
    QTest::newRow("file:///, typed by hand") << "file:///tmp/a b/100%" << "/tmp/a b/100%/";
    // No place of this computer: no folder at all, never one of the tests folder or of the root.
    QTest::newRow("another computer's file") << "file://server/share" << "";
    QTest::newRow("a web address") << "https://example.com/x" << "";
    QTest::newRow("another kind of URL") << "smb://server/share/x" << "";
    // A colon alone does not make a URL: this is a plain name and lands in the tests folder,
    // unlike the smb and https rows.
    QTest::newRow("a name with a colon") << "notes:2024" << "<ws>/notes:2024/";
    // The good side, as before.
    QTest::newRow("relative") << "scans/monday" << "<ws>/scans/monday/";
    QTest::newRow("absolute") << "/tmp/x" << "/tmp/x/";
    QTest::newRow("~ inside a name") << "x~y" << "<ws>/x~y/";
    QTest::newRow("~ before a name (no other user's home)") << "~x" << "<ws>/~x/";
    // The variable counts only as the whole first part of the path; as the beginning of a longer
    // name it is ordinary text.
    QTest::newRow("$HOME as a part of a name") << "$HOMEWORK/x" << "<ws>/$HOMEWORK/x/";
    QTest::newRow("$HOME later") << "a/$HOME" << "<ws>/a/$HOME/";
    QTest::newRow("a name starting with file") << "files/x" << "<ws>/files/x/";
    // Blanks alone are trimmed to nothing and give no folder, not the tests folder itself.
    QTest::newRow("empty") << "  " << "";
}

// Points HOME and the tests folder at a temporary place, so that the result does not depend on who
// runs the test.
void TestMainWindowRules::typed_folders()
{
    QFETCH(QString, typed);
    QFETCH(QString, folder);
    QTemporaryDir home;
    const QByteArray old_home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    const QString old_ws = __QS_path_workspace;
    __QS_path_workspace = home.path() + QStringLiteral("/Zorvik/my_tests/");
    const QString got = typed_folder(typed);
    // Both values are put back before the comparison, because a failing QCOMPARE leaves the
    // function and would pass the changed HOME on to the next rows.
    qputenv("HOME", old_home);
    __QS_path_workspace = old_ws;
    // The marks are replaced without a final slash, since the rows write their own: <ws>/x~y/
    // becomes the tests folder followed by /x~y/.
    folder.replace(QStringLiteral("<home>"), home.path()).replace(QStringLiteral("<ws>"), home.path() + "/Zorvik/my_tests");
    QCOMPARE(got, folder);
}

// Takes a name that climbs, one with a separator, the parent folder itself and one with a line
// break. The name is refused before anything is created: not even the common users folder appears.
void TestMainWindowRules::unsafe_user_makes_no_folder()
{
    QTemporaryDir dir;
    QString base = dir.path();
    QVERIFY(change_path_Document_Data(base));
    for (const QString &name : {QStringLiteral("../evil"), QStringLiteral("a/b"), QStringLiteral(".."),
                                QStringLiteral("x\ny")}) {
        QVERIFY(!change_paths_for_user(name));
        QVERIFY(!QFileInfo::exists(__QS_path_data + QStringLiteral("users")));
        QVERIFY(!QFileInfo::exists(dir.path() + QStringLiteral("/evil")));
    }
}

// Places and sizes that stretch grow with the window and lose their fraction. For 1298 the factor
// is 1298/921, about 1.409: the tree's x 21 gives 29.6, stored as 29, and its width 320 gives
// 450.99, stored as 450.
void TestMainWindowRules::layout_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("tree");
    QTest::addColumn<QRect>("frame_4");
    QTest::addColumn<QRect>("frame_submenu");
    QTest::addColumn<QRect>("logo_2");
    QTest::addColumn<QRect>("advertise");
    QTest::addColumn<QRect>("test_info");
    // Reference size: the form's own places.
    QTest::newRow("921 x 726") << QSize(921, 726) << QRect(21, 40, 320, 441) << QRect(425, 140, 191, 205)
                               << QRect(390, 390, 261, 79) << QRect(60, 526, 190, 41)
                               << QRect(280, 526, 601, 61) << QRect(710, 244, 190, 41);
    // frame_4 269 wide: frame_submenu takes its x and width.
    QTest::newRow("1298 x 726") << QSize(1298, 726) << QRect(29, 40, 450, 441) << QRect(598, 140, 269, 205)
                                << QRect(598, 390, 269, 79) << QRect(84, 526, 190, 41)
                                << QRect(432, 526, 601, 61) << QRect(1000, 342, 190, 41);
    // A tall window: the panels stretch down, the template keeps its width.
    QTest::newRow("921 x 1100") << QSize(921, 1100) << QRect(21, 60, 320, 668) << QRect(425, 212, 191, 310)
                                << QRect(390, 590, 261, 119) << QRect(60, 796, 190, 41)
                                << QRect(280, 796, 601, 61) << QRect(710, 274, 190, 41);
}

// Feeds the frame size of the row and fixed sizes for the rest into compute_main_layout, a
// calculation on plain values that needs no window.
void TestMainWindowRules::layout()
{
    QFETCH(QSize, frame);
    main_layout_input in;
    in.frame_width = frame.width();
    in.frame_height = frame.height();
    in.width = frame.width() - 18;
    in.top_offset = 60;
    // The y of 376 is not the one that comes out: at the reference size the result is 390.
    in.frame_submenu = QRect(390, 376, 261, 79);
    in.logo_area = QRect(278, 134, 230, 65);
    in.frame_advertise = QRect(280, 526, 601, 61);
    in.label_version = QSize(79, 16);
    in.view_statement_button = QSize(31, 31);
    in.create_account_label = QSize(449, 21);
    const main_layout l = compute_main_layout(in);
    // QTEST compares with the named column of the current row, so these columns need no QFETCH.
    QTEST(l.tree, "tree");
    QTEST(l.frame_4, "frame_4");
    QTEST(l.frame_submenu, "frame_submenu");
    QTEST(l.logo_area_2, "logo_2");
    QTEST(l.frame_advertise, "advertise");
    QTEST(l.frame_test_info, "test_info");
    // The labels follow the login frame, 30 to the right and 210 down; the last 60 is the
    // top_offset given above.
    QCOMPARE(l.frame_login_labels.topLeft(), l.frame_login.topLeft() + QPoint(30, 150 + 60));
    QCOMPARE(l.create_account, QRect(10, 10, 449, 21));
}

// A row is read by position, and its length tells which form it has: 16 children without captions,
// 20 with three captions and the big letters flag.
void TestMainWindowRules::exam_rows()
{
    QStringList row{"/path", "1201", "10", "4", "1", "0", "1", "0", "Maths", "1", "ID", "CODE", "GROUP", "Title",
                    "Instr", "logo.png"};
    exam_parameters e;
    QVERIFY(exam_from_row(row, QStringLiteral("6"), default_captions(), e));
    QCOMPARE(e.QS_field_name, QStringLiteral("NamE"));
    QCOMPARE(e.QS_big_letters, QStringLiteral("0"));
    QCOMPARE(e.QS_test_enunciado, QStringLiteral("6"));
    // With 17 children the row fits neither form. It is refused, and the structure passed in stays
    // empty instead of being half filled.
    row << "Name";
    exam_parameters untouched;
    QVERIFY(!exam_from_row(row, QStringLiteral("8"), default_captions(), untouched));
    QVERIFY(untouched.QS_code_in.isEmpty());
    row << "Surname" << "Date" << "1";
    QVERIFY(exam_from_row(row, QStringLiteral("8"), default_captions(), e));
    QCOMPARE(e.QS_field_date, QStringLiteral("Date"));
    QCOMPARE(e.QS_big_letters, QStringLiteral("1"));
    QVERIFY(!exam_from_row(row.mid(0, 10), QStringLiteral("8"), default_captions(), e));
}

// The number of texts comes from the row itself: child 2 counts the questions and child 3 the
// subjects, and the subjects follow the questions.
void TestMainWindowRules::survey_rows()
{
    // 3 questions, 2 subjects, captions and big letters: texts from child 21.
    QStringList row{"/p", "1300", "3", "2", "0", "0", "0", "0", "Poll", "2", "5", "ID", "C", "G", "T", "I", "",
                    "N", "S", "D", "0", "q1", "q2", "q3", "s1", "s2"};
    encuesta_parameters s;
    int first = 0;
    QVERIFY(survey_from_row(row, QStringLiteral("8"), default_captions(), s, first));
    QCOMPARE(first, 21);
    // The extra parentheses keep the commas between the braces from being taken as separators of
    // the macro's arguments.
    QCOMPARE(s.vec_QS_questions, (std::vector<QString>{"q1", "q2", "q3"}));
    QCOMPARE(s.vec_QS_subject_titles, (std::vector<QString>{"s1", "s2"}));
    struct_plantilla_texts texts;
    QVERIFY(survey_texts_from_row(row, first, texts));
    QCOMPARE(texts.question_texts.front(), std::string("q1"));
    QCOMPARE(texts.subject_titles.back(), std::string("s2"));
    // Questions and subjects are stored as the texts themselves; the drawers get UTF-8.
    QStringList accented = row;
    accented[21] = QString::fromUtf8("¿Qué tal?");
    // Child 24 is the first subject: the texts start at 21 and three questions come before it.
    accented[24] = QString::fromUtf8("Matemáticas");
    QVERIFY(survey_texts_from_row(accented, first, texts));
    QCOMPARE(texts.question_texts.front(), std::string("\xc2\xbfQu\xc3\xa9 tal?"));
    QCOMPARE(texts.subject_titles.front(), std::string("Matem\xc3\xa1ticas"));
    // Without captions and flag the texts start at child 17.
    QStringList old = row.mid(0, 17) + row.mid(21);
    QVERIFY(survey_from_row(old, QStringLiteral("8"), default_captions(), s, first));
    QCOMPARE(first, 17);
    QCOMPARE(s.QS_field_surname, QStringLiteral("SurnamE"));
    // The 21 given does not fit this row, as 21 plus 5 texts passes its 22 children; the texts are
    // still found from 17 on.
    QVERIFY(survey_texts_from_row(old, 21, texts));
    QCOMPARE(texts.question_texts.front(), std::string("q1"));
    // Announcing more texts than the row holds is refused.
    old[2] = QStringLiteral("9");
    QVERIFY(!survey_from_row(old, QStringLiteral("8"), default_captions(), s, first));
    QVERIFY(!survey_texts_from_row(old, 21, texts));
}

// Compares the code, questions and answers stored in a results file with those expected, and
// checks that the differing part is named.
void TestMainWindowRules::result_file_check()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/r.xm");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("%YAML:1.0\nTEST_CODE:1201:x\nNUM_QUESTIONS: 10\nNUM_ANSWERS:4\nTEST RESULTS:\n");
    f.close();
    ::result_file_values v;
    QVERIFY(!result_file_matches(path, 1, "1201", "10", "4", v));
    QCOMPARE(v.code, QStringLiteral("1201"));
    // The blank after the colon in the file is kept, so " 10" does not equal "10" and the
    // questions differ; the next but one call passes " 10" and is left with the code alone as the
    // difference.
    QCOMPARE(compare_result_values(v, "1201", "10", "4"), result_match::questions_differ);
    QCOMPARE(compare_result_values(v, "1201", "11", "5"), result_match::questions_and_answers_differ);
    QCOMPARE(compare_result_values(v, "9", " 10", "4"), result_match::code_differs);
    // With 0 the file's first line passes as the code, and no values are read: the 1201 left in v
    // by the earlier call is cleared.
    QVERIFY(result_file_matches(path, 0, "%YAML:1.0", "", "", v));
    QVERIFY(v.code.isEmpty());
}

// Starts the tests under a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestMainWindowRules)
#include "test_mainwindow_rules.moc"
