// The results preferences on their real form, without a server: the settings
// lines read into the form and written back, the qualitative bands, the
// custom values table with its CSV files, and the style switches; and
// screenshots of both windows.
#include "app/core/globals.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include "mainwindow/ventana_principal.h"
#include "preferences/preference_general.h"
#include "preferences/preference_results.h"
#include "results/custom_mark_values.h"
#include "results/custom_marks_import.h"
#include "support/test_files.h"
#include "tests/support/window_shots.h"
#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <memory>

using namespace test_files;

namespace {
// The lines an untouched form writes, in writing order. The order is part of the check:
// lines_read_and_written looks a key up here and expects it at the same index of the output, and
// other tests count from it, as in value(15) for CORRESPONDENCE_QUALITATIVE. The two
// CORRESPONDENCE lines hold ten semicolons because they separate eleven bands, shown or not.
const QStringList kDefaults{
    "ALERTS_AS_ERROR:1",
    "DISPLAY_MARKS_IN_TEST:1",
    "DECIMALS:3",
    "CORRECT_SCORE:1",
    "WRONG_SCORE:0.3333",
    "BLANK_SCORE:0",
    "USE_THRESHOLD_MARK:1",
    "THRESHOLD:5",
    "TEXT_APPROVED:Pass",
    "TEXT_FAILED:Failed",
    "NUMERIC:1",
    "MAX_MARK:10",
    "QUALITATIVE:0",
    "NUM_QUALITATIVE:1",
    "MARK_QUALITATIVE:0;1;2;3;4;5;6;7;8;9;10",
    "CORRESPONDENCE_QUALITATIVE:;;;;;;;;;;",
    "CORRESPONDENCE_TEXT:;;;;;;;;;;",
    "USE_CUSTOM_VALUES:0",
    "CUSTOM_MARK_VALUES:",
};

// Reads the items in list order, selected or not, so a comparison checks the sorting of a list as
// well as its content.
QStringList list_texts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Replaces the selection instead of adding to it, which lets a test call it repeatedly without
// clearing first. Matching is by text, so equal entries are all selected, and a text absent from
// the list is passed over silently.
void select_texts(QListWidget *list, const QStringList &texts)
{
    list->clearSelection();
    for (int i = 0; i < list->count(); ++i)
        if (texts.contains(list->item(i)->text()))
            list->item(i)->setSelected(true);
}

// A table cell may have no item at all. The marker text keeps that case apart from an item holding
// an empty text, so a comparison with "" fails when the item is missing.
QString cell(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}
}  // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data feeds its rows
// to the slot of the same name. The results tests build their own form through open() and mostly
// read it back through built(); the main window, the temporary folder and the program's globals
// are shared by all, so a test that changes a global has to think of the next one.
class TestPreferenceResults : public QObject {
    Q_OBJECT

    std::unique_ptr<VentanaPrincipal> main_;
    // Holds the user folder set in initTestCase and the CSV files of the import and export test.
    // The directory goes away with the test object, so nothing reaches the real user's files.
    QTemporaryDir dir_;

    // Puts the lines in the program's own list before building the form on it, since later checks
    // compare that list to see whether the form changed it. The form is a child of the main window
    // but owned by the returned pointer; deleting it first detaches it from its parent, so it is
    // not deleted twice.
    std::unique_ptr<preference_results> open(const QStringList &lines)
    {
        std::vector<QString> config(lines.begin(), lines.end());
        vec_results_configuration = config;
        return std::make_unique<preference_results>(vec_results_configuration, main_.get());
    }

    // Asks the form for the lines it would write in its present state. No button is pressed and no
    // window closes, so a test can go on using the form afterwards.
    static QStringList built(preference_results &w)
    {
        w.build_configuration_lines();
        return QStringList(w.vec_configuration_lines.begin(), w.vec_configuration_lines.end());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // Set before the main window is built, so that the window does not start with another user
        // folder. The slash at the end makes it a prefix to which file names can be joined
        // directly.
        __QS_path_user = dir_.path() + QLatin1Char('/');
        main_ = std::make_unique<VentanaPrincipal>();
    }

    void cleanup()
    {
        // Runs after each test function and each data row, also when a check has failed and
        // returned early. The chooser and preview hooks set by the CSV test capture its local
        // variables by reference, so they must be gone before another test could call them.
        set_chooser_hook(nullptr);
        set_custom_marks_import_preview(nullptr);
        vec_results_configuration.clear();
    }

    void empty_list_gives_the_defaults()
    {
        auto w = open({});
        QCOMPARE(built(*w), kDefaults);
        // With no DECIMALS line the written 3 does not come from the 3-decimals button: that
        // button is unchecked and the threshold box works with 2 decimals. Giving the form a
        // checked button by default would change what this state means.
        QCOMPARE(w->spin_box_threshold->decimals(), 2);
        QVERIFY(!w->radioButton_3decimals->isChecked());
        // The form is not shown here, so isVisible() is false for its children. isVisibleTo()
        // tells whether the list would appear once the form is shown, which is the state the band
        // switches set.
        QVERIFY(w->listWidget_marks_added->isVisible() || w->listWidget_marks_added->isVisibleTo(w.get()));
        QVERIFY(!w->listWidget_marks_added_1->isVisibleTo(w.get()));
        QVERIFY(!w->frame_letters_mark->isEnabled());
        QVERIFY(w->doubleSpinBox_max_mark->isEnabled());
        QVERIFY(!w->tableWidget_custom_mark_values->isEnabled());
        QVERIFY(!w->pushButton_add_row_custom_value->isEnabled());
        QVERIFY(w->tableWidget_custom_mark_values->isSortingEnabled());
        QVERIFY(w->b_sorting_enabled);
        QCOMPARE(w->QS_list_custom_marks_captions, (QStringList{"Mark", "Value"}));
    }

    // Each row gives the lines read and the lines expected back; keys left out of the second
    // column are not compared. Where a row gives the same key twice, the first line sets a value
    // and the second shows whether a bad value replaces it or is ignored.
    void lines_read_and_written_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("decimals 0") << QStringList{"DECIMALS:0"} << QStringList{"DECIMALS:0"};
        QTest::newRow("decimals 7") << QStringList{"DECIMALS:7"} << QStringList{"DECIMALS:3"};
        // An empty value is not skipped: the 2 read before it is lost and 3 is written. Compare
        // the display row below, where a value out of range leaves the earlier 3 standing.
        QTest::newRow("decimals empty") << QStringList{"DECIMALS:2", "DECIMALS:"} << QStringList{"DECIMALS:3"};
        QTest::newRow("decimals untrimmed") << QStringList{"DECIMALS: 2"} << QStringList{"DECIMALS:3"};
        QTest::newRow("display 2") << QStringList{"DISPLAY_MARKS_IN_TEST:2"}
                                   << QStringList{"DISPLAY_MARKS_IN_TEST:2"};
        QTest::newRow("display 5 ignored") << QStringList{"DISPLAY_MARKS_IN_TEST:3", "DISPLAY_MARKS_IN_TEST:5"}
                                           << QStringList{"DISPLAY_MARKS_IN_TEST:3"};
        // Text that is no number turns the flag off and does not fall back to its default of 1.
        QTest::newRow("alerts x") << QStringList{"ALERTS_AS_ERROR:x"} << QStringList{"ALERTS_AS_ERROR:0"};
        QTest::newRow("wrong clamped") << QStringList{"WRONG_SCORE:2"} << QStringList{"WRONG_SCORE:1"};
        // The scores keep four decimals, so 0.123456 comes back as 0.1235 whatever number of
        // decimals is chosen for the marks.
        QTest::newRow("scores rounded") << QStringList{"CORRECT_SCORE:0.123456"}
                                        << QStringList{"CORRECT_SCORE:0.1235"};
        // Unreadable text counts as 0 here, not as the default threshold of 5.
        QTest::newRow("threshold not a number") << QStringList{"THRESHOLD:abc"} << QStringList{"THRESHOLD:0"};
        // The order of the lines matters: DECIMALS:0 has already set the precision when the
        // threshold is read, so 5.75 is rounded to 6.
        QTest::newRow("threshold after 0 decimals") << QStringList{"DECIMALS:0", "THRESHOLD:5.75"}
                                                    << QStringList{"THRESHOLD:6"};
        QTest::newRow("pass text with colon") << QStringList{"TEXT_APPROVED:Pass: yes"}
                                              << QStringList{"TEXT_APPROVED:Pass: yes"};
        QTest::newRow("band text with colon")
            << QStringList{"CORRESPONDENCE_TEXT:A: top;B;;;;;;;;;K"}
            << QStringList{"CORRESPONDENCE_TEXT:A: top;B;;;;;;;;;K"};
        // A shorter line overwrites only the bands it names. X replaces A in the first band, while
        // B and C stay from the line before.
        QTest::newRow("fewer band texts keep the others")
            << QStringList{"CORRESPONDENCE_TEXT:A;B;C", "CORRESPONDENCE_TEXT:X"}
            << QStringList{"CORRESPONDENCE_TEXT:X;B;C;;;;;;;;"};
        // Commas separate the marks of one band and semicolons the bands. The empty entries after
        // 2 and after 4 are dropped, and the line is filled up to eleven bands when written.
        QTest::newRow("band marks") << QStringList{"CORRESPONDENCE_QUALITATIVE:1,2,,3;4,"}
                                    << QStringList{"CORRESPONDENCE_QUALITATIVE:1,2,3;4;;;;;;;;;"};
        QTest::newRow("pool emptied") << QStringList{"MARK_QUALITATIVE:"} << QStringList{"MARK_QUALITATIVE:"};
        QTest::newRow("pool trimmed") << QStringList{"MARK_QUALITATIVE:0; 1 ;2"}
                                      << QStringList{"MARK_QUALITATIVE:0;1;2"};
        QTest::newRow("style qualitative") << QStringList{"NUMERIC:0", "QUALITATIVE:1", "NUM_QUALITATIVE:4"}
                                           << QStringList{"NUMERIC:0", "QUALITATIVE:1", "NUM_QUALITATIVE:4"};
        // Eleven is the number of band rows on the form, so 30 is brought down to it.
        QTest::newRow("bands clamped") << QStringList{"NUM_QUALITATIVE:30"} << QStringList{"NUM_QUALITATIVE:11"};
        QTest::newRow("custom values") << QStringList{"USE_CUSTOM_VALUES:1", "CUSTOM_MARK_VALUES:5;five|8;eight"}
                                       << QStringList{"USE_CUSTOM_VALUES:1", "CUSTOM_MARK_VALUES:5;five|8;eight"};
        QTest::newRow("custom three cells") << QStringList{"CUSTOM_MARK_VALUES:5;five;extra"}
                                            << QStringList{"CUSTOM_MARK_VALUES:5;five"};
        // The row is kept with its text although its mark is unreadable; the mark is written
        // empty, not as 0.
        QTest::newRow("custom mark not a number") << QStringList{"CUSTOM_MARK_VALUES:x;text"}
                                                  << QStringList{"CUSTOM_MARK_VALUES:;text"};
        QTest::newRow("custom flag other") << QStringList{"USE_CUSTOM_VALUES:1", "USE_CUSTOM_VALUES:2"}
                                           << QStringList{"USE_CUSTOM_VALUES:1"};
        QTest::newRow("lower-case key skipped") << QStringList{"decimals:0"} << QStringList{"DECIMALS:3"};
        QTest::newRow("no colon skipped") << QStringList{"DECIMALS", "THRESHOLD"}
                                          << QStringList{"DECIMALS:3", "THRESHOLD:5"};
        QTest::newRow("blanks around the line") << QStringList{"  DECIMALS:1  "} << QStringList{"DECIMALS:1"};
    }

    void lines_read_and_written()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, written);
        auto w = open(lines);
        const QStringList out = built(*w);
        // None of these rows needs an additional escaped line, so the count must match the
        // defaults. It also makes the index lookup below valid, since one additional line would
        // shift those after it.
        QCOMPARE(out.size(), kDefaults.size());
        for (const QString &line : written) {
            const QString key = line.section(QLatin1Char(':'), 0, 0);
            // Finds the place of the key among the defaults. A key that is not there gives the
            // index past the end, where value() returns an empty text, so a misspelt key in the
            // data fails the comparison instead of reading out of range.
            const int at = int(std::find_if(kDefaults.begin(), kDefaults.end(),
                                            [&](const QString &d) { return d.startsWith(key + ':'); }) -
                               kDefaults.begin());
            QCOMPARE(out.value(at), line);
        }
    }

    void reading_runs_the_switches()
    {
        // The custom values come before the flag that turns them on, so this also checks that the
        // table and its buttons end up enabled when the flag is read last.
        auto w = open({"DECIMALS:0", "USE_THRESHOLD_MARK:0", "NUMERIC:0", "QUALITATIVE:1", "NUM_QUALITATIVE:0",
                       "CUSTOM_MARK_VALUES:8;eight|5;five", "USE_CUSTOM_VALUES:1"});
        QVERIFY(w->radioButton_0decimals->isChecked());
        QCOMPARE(w->spin_box_threshold->decimals(), 0);
        QCOMPARE(w->spin_box_threshold->singleStep(), 1.0);
        // Turning the threshold mark off disables the pass text, but the threshold itself stays
        // editable, as checked two lines further on.
        QVERIFY(!w->lineEdit_approved->isEnabled());
        QVERIFY(!w->label_blank_punc_5->isEnabled());
        QVERIFY(w->spin_box_threshold->isEnabled());
        QVERIFY(w->radioButton_letters->isChecked());
        QVERIFY(w->frame_letters_mark->isEnabled());
        QVERIFY(!w->doubleSpinBox_max_mark->isEnabled());
        // 0 bands: the spin box shows its minimum, and no row is shown.
        QCOMPARE(w->spinBox_qualitative->value(), 1);
        QVERIFY(!w->listWidget_marks_added->isVisibleTo(w.get()));
        // The table sorted by mark, its marks numbers, every button usable.
        QTableWidget *t = w->tableWidget_custom_mark_values;
        QCOMPARE(cell(t, 0, 0), QString("5"));
        // The mark must be stored as a number for sorting to work: compared as texts, "10" would
        // come before "5".
        QCOMPARE(t->item(0, 0)->data(Qt::DisplayRole).typeId(), QMetaType::Double);
        QCOMPARE(cell(t, 1, 1), QString("eight"));
        for (QWidget *b : std::initializer_list<QWidget *>{
                 t, w->pushButton_add_row_custom_value, w->pushButton_remove_row_custom_value,
                 w->pushButton_remove_all_rows_custom_value, w->pushButton_import_csv_custom_values,
                 w->pushButton_export_csv_custom_values})
            QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    }

    // Texts holding the separators of their line are kept as typed: written
    // escaped under their key marked, read back exactly.
    void typed_texts_kept_when_written()
    {
        // Follows texts with separators through writing and reading. In the plain line a semicolon
        // becomes a comma, a bar a slash and a colon a dot, so "a;b|c:d" is written as "a,b/c.d";
        // the line whose key ends in % carries the exact text as %3B, %7C and %3A.
        auto w = open({});
        w->lineEdit_correspondence_to_mark->setText("A;B");
        w->lineEdit_correspondence_to_mark_1->setText("C");
        w->lineEdit_approved->setText("Pass: yes");
        w->checkBox_use_custom_marks_values->click();
        w->pushButton_add_row_custom_value->click();
        w->tableWidget_custom_mark_values->item(0, 1)->setText("a;b|c:d");
        const QStringList out = built(*w);
        // The indices show where escaped lines are added. The pass text with its colon needs none,
        // so the band texts are still at 16; their escaped line takes 17, which moves the flag to
        // 18 and the custom values to 19 and 20.
        QCOMPARE(out.value(16), QString("CORRESPONDENCE_TEXT:A,B;C;;;;;;;;;"));
        QCOMPARE(out.value(17), QString("CORRESPONDENCE_TEXT%:A%3BB;C;;;;;;;;;"));
        QCOMPARE(out.value(19), QString("CUSTOM_MARK_VALUES:0;a,b/c.d"));
        QCOMPARE(out.value(20), QString("CUSTOM_MARK_VALUES%:0;a%3Bb%7Cc%3Ad"));
        // Read back: every band keeps its own text.
        auto again = open(out);
        // Both forms of the line are read, the plain one first, and the escaped one has to win:
        // the plain line alone would give "A,B".
        QCOMPARE(again->lineEdit_correspondence_to_mark->text(), QString("A;B"));
        QCOMPARE(again->tableWidget_custom_mark_values->item(0, 1)->text(), QString("a;b|c:d"));
        QCOMPARE(again->lineEdit_correspondence_to_mark_1->text(), QString("C"));
        QCOMPARE(again->lineEdit_approved->text(), QString("Pass: yes"));
        // Writing what was read gives the same list, so repeated saving neither escapes a text
        // twice nor adds lines.
        QCOMPARE(built(*again), out);
    }

    void switches_follow_clicks()
    {
        auto w = open({});
        w->radioButton_letters->click();
        QVERIFY(!w->label_blank_punc_6->isEnabled());
        QVERIFY(w->spinBox_qualitative->isEnabled());
        QVERIFY(w->frame_letters_mark->isEnabled());
        w->radioButton_numeric->click();
        QVERIFY(w->doubleSpinBox_max_mark->isEnabled());
        QVERIFY(!w->frame_letters_mark->isEnabled());
        // The default lines have the threshold mark on, so the first click turns it off and the
        // second on again. Only the texts for pass and fail follow it; the threshold box does not.
        w->checkBox_apto->click();
        QVERIFY(!w->lineEdit_failed->isEnabled());
        QVERIFY(w->spin_box_threshold->isEnabled());
        w->checkBox_apto->click();
        QVERIFY(w->lineEdit_failed->isEnabled());
        w->spin_box_threshold->setValue(5.25);
        // The box rounds the value it holds when its decimals are reduced: 5.25 becomes 5, and the
        // fraction is no longer there when more decimals are chosen afterwards.
        w->radioButton_0decimals->click();
        QCOMPARE(w->spin_box_threshold->value(), 5.0);
        w->radioButton_3decimals->click();
        QCOMPARE(w->spin_box_threshold->decimals(), 3);
        QCOMPARE(w->spin_box_threshold->singleStep(), 0.001);
        // The decimals buttons act on the threshold only. The score boxes stay at four decimals,
        // which a penalty such as 0.3333 needs.
        QCOMPARE(w->spin_box_correct->decimals(), 4);
        answered_boxes boxes;
        w->pushButton_help->click();
        QCOMPARE(boxes.texts, QStringList{"Define here your default menu options for results inspector."});
    }

    void save_without_user_keeps_the_list()
    {
        auto w = open({"DECIMALS:1"});
        // The unique_ptr owns the form. If closing deleted it as well, the checks after the click
        // would read a destroyed object and the pointer would delete it again.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        w->radioButton_2decimals->click();
        w->pushButton_do->click();
        QVERIFY(!w->isVisible());
        QCOMPARE(vec_results_configuration, std::vector<QString>{"DECIMALS:1"});
    }

    void closing_asks_about_changes_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("by_escape");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        // The unchanged rows expect no question, so their answer is a mere placeholder; asking one
        // anyway fails on the list of texts.
        QTest::newRow("unchanged, Escape") << false << true << int(QMessageBox::NoButton) << true;
        QTest::newRow("unchanged, close") << false << false << int(QMessageBox::NoButton) << true;
        QTest::newRow("changed, Escape, Cancel") << true << true << int(QMessageBox::Cancel) << false;
        QTest::newRow("changed, close, Cancel") << true << false << int(QMessageBox::Cancel) << false;
        QTest::newRow("changed, close, Discard") << true << false << int(QMessageBox::Discard) << true;
        QTest::newRow("changed, Escape, Save") << true << true << int(QMessageBox::Save) << true;
    }

    // Escape closes the window as its close button does (Alt+F4 too); with
    // a setting changed and not saved, either asks first. A change undone
    // again is no change.
    void closing_asks_about_changes()
    {
        QFETCH(bool, changed);
        QFETCH(bool, by_escape);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        auto w = open({"DECIMALS:1"});
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->radioButton_2decimals->click();
        if (!changed)
            w->radioButton_1decimals->click();
        QStringList asked;
        // Takes the place of the message box, so nothing waits for a click: it notes the text and
        // returns the button of the data row as the user's choice.
        set_message_hook([&](const MessageRequest &r) {
            asked << r.text;
            return answer;
        });
        if (by_escape)
            QTest::keyClick(w.get(), Qt::Key_Escape);
        else
            w->close();
        set_message_hook(nullptr);
        QCOMPARE(asked, changed ? QStringList{QStringLiteral("There are changes that have not been saved.")} : QStringList());
        QCOMPARE(w->isVisible(), !closes);
        // Not saved (and, with nobody logged in, Save keeps no file): the program's list stays.
        QCOMPARE(vec_results_configuration, std::vector<QString>{"DECIMALS:1"});
        // The Save button closes without a question.
        if (!closes) {
            asked.clear();
            // Answers Cancel on purpose. Should the Save button ask after all, the question would
            // be recorded and the window would also stay open, so both checks below would notice
            // it.
            set_message_hook([&](const MessageRequest &r) {
                asked << r.text;
                return int(QMessageBox::Cancel);
            });
            w->pushButton_do->click();
            set_message_hook(nullptr);
            QVERIFY(asked.isEmpty());
            QVERIFY(!w->isVisible());
        }
    }

    void bands_move_in_order()
    {
        auto w = open({"NUMERIC:0", "QUALITATIVE:1", "NUM_QUALITATIVE:6"});
        // Without stored lines the pool holds 0 to 10; with these it is empty.
        QVERIFY(list_texts(w->listWidget_numeric_mark).isEmpty());
        // Starts again without lines, because only then is the pool filled with 0 to 10.
        w = open({});
        w->radioButton_letters->click();
        QListWidget *pool = w->listWidget_numeric_mark;
        QListWidget *band3 = w->listWidget_marks_added_3;
        w->spinBox_qualitative->setValue(6);
        // Selected in pool order and named here in reverse: the band has to end up as 4, 7 either
        // way, since marks are inserted by value.
        select_texts(pool, {"7", "4"});
        w->pushButton_add_mark3->click();
        QCOMPARE(list_texts(band3), (QStringList{"4", "7"}));
        QCOMPARE(list_texts(pool), (QStringList{"0", "1", "2", "3", "5", "6", "8", "9", "10"}));
        // The moved marks arrive unselected. Otherwise the next click on the remove button would
        // send them straight back.
        QVERIFY(band3->selectedItems().isEmpty());
        // Nothing selected: nothing moves.
        pool->clearSelection();
        w->pushButton_add_mark3->click();
        w->pushButton_remove_mark3->click();
        QCOMPARE(list_texts(band3), (QStringList{"4", "7"}));
        // 5 into the band lands between 4 and 7, and back between 3 and 6.
        select_texts(pool, {"5"});
        w->pushButton_add_mark3->click();
        QCOMPARE(list_texts(band3), (QStringList{"4", "5", "7"}));
        select_texts(band3, {"5"});
        w->pushButton_remove_mark3->click();
        QCOMPARE(list_texts(pool), (QStringList{"0", "1", "2", "3", "5", "6", "8", "9", "10"}));
        // An equal value goes after its equals; an empty entry counts 0.
        w->listWidget_marks_added_5->addItems({"", "3"});
        select_texts(pool, {"0", "3"});
        w->pushButton_add_mark5->click();
        QCOMPARE(list_texts(w->listWidget_marks_added_5), (QStringList{"", "0", "3", "3"}));
        // Fewer rows hide the others with their content; more show it again.
        w->lineEdit_correspondence_to_mark_3->setText("C");
        w->spinBox_qualitative->setValue(2);
        QVERIFY(!band3->isVisibleTo(w.get()));
        // The buttons of a hidden row are disabled as well as hidden, while its list and text keep
        // their content for when the row returns.
        QVERIFY(!w->pushButton_add_mark5->isEnabled());
        QVERIFY(w->listWidget_marks_added_1->isVisibleTo(w.get()));
        w->spinBox_qualitative->setValue(6);
        QVERIFY(band3->isVisibleTo(w.get()));
        QCOMPARE(list_texts(band3), (QStringList{"4", "7"}));
        QCOMPARE(w->lineEdit_correspondence_to_mark_3->text(), QString("C"));
        // Rows count from the list without a number, so six rows end at listWidget_marks_added_5.
        QVERIFY(!w->listWidget_marks_added_6->isVisibleTo(w.get()));
        const QStringList out = built(*w);
        // Three empty bands come first, then 4,7 in the fourth. The sixth begins with a comma
        // because its first entry is empty; reading the line back would drop that entry. Five
        // semicolons follow for the bands not shown.
        QCOMPARE(out.value(15), QString("CORRESPONDENCE_QUALITATIVE:;;;4,7;;,0,3,3;;;;;"));
    }

    void band_rows_shown_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("shown");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("12") << 12 << 11;
    }

    void band_rows_shown()
    {
        QFETCH(int, rows);
        QFETCH(int, shown);
        auto w = open({"NUMERIC:0", "QUALITATIVE:1"});
        // Called directly because the spin box holds only 1 to 11, so 12 would not get through it.
        // The method itself has to cope with counts outside that range: 0 hides all rows and 12
        // shows the eleven there are.
        w->update_questions_form(rows);
        const QListWidget *lists[] = {w->listWidget_marks_added,   w->listWidget_marks_added_1,
                                      w->listWidget_marks_added_2, w->listWidget_marks_added_3,
                                      w->listWidget_marks_added_4, w->listWidget_marks_added_5,
                                      w->listWidget_marks_added_6, w->listWidget_marks_added_7,
                                      w->listWidget_marks_added_8, w->listWidget_marks_added_9,
                                      w->listWidget_marks_added_10};
        // Adds one for each list that would be visible, which catches a row wrongly hidden in the
        // middle as well as a wrong end.
        int visible = 0;
        for (const QListWidget *l : lists)
            visible += l->isVisibleTo(w.get());
        QCOMPARE(visible, shown);
        QCOMPARE(w->pushButton_remove_mark10->isVisibleTo(w.get()), shown == 11);
        // The label has to stay above the left edge of the first list for every count, even for 0,
        // when that list is hidden.
        QCOMPARE(w->label_8->x(), w->listWidget_marks_added->x());
    }

    void custom_rows_added_and_removed()
    {
        auto w = open({"USE_CUSTOM_VALUES:1"});
        QTableWidget *t = w->tableWidget_custom_mark_values;
        // Custom values are on but there are no rows yet, so only the controls that can bring rows
        // in are of use; the table and the export wait for a first row.
        QVERIFY(!t->isEnabled());
        QVERIFY(w->pushButton_add_row_custom_value->isEnabled());
        QVERIFY(!w->pushButton_export_csv_custom_values->isEnabled());
        w->pushButton_add_row_custom_value->click();
        QCOMPARE(t->rowCount(), 1);
        QCOMPARE(cell(t, 0, 0), QString("0"));
        QCOMPARE(cell(t, 0, 1), QString("0"));
        QCOMPARE(t->currentRow(), 0);
        QCOMPARE(t->currentColumn(), 0);
        QVERIFY(t->isEnabled());
        QVERIFY(w->pushButton_remove_row_custom_value->isEnabled());
        QVERIFY(w->pushButton_remove_all_rows_custom_value->isEnabled());
        QVERIFY(w->pushButton_export_csv_custom_values->isEnabled());
        // Sorting has to be on again after a row is added.
        QVERIFY(t->isSortingEnabled());

        // Six rows; cells selected in rows 2 and 5: only row 5 goes.
        for (int i = 1; i < 6; ++i)
            w->pushButton_add_row_custom_value->click();
        // The marks are all 0, so sorting by mark has nothing to reorder. The second column gets
        // the numbers 0 to 5 to tell afterwards which row was removed.
        for (int r = 0; r < 6; ++r)
            t->item(r, 1)->setText(QString::number(r));
        t->clearSelection();
        t->item(2, 0)->setSelected(true);
        t->item(5, 1)->setSelected(true);
        w->pushButton_remove_row_custom_value->click();
        QCOMPARE(t->rowCount(), 5);
        QCOMPARE(cell(t, 4, 1), QString("4"));
        // The current cell moves to the new last row, so repeated use of the button has a row to
        // work on.
        QCOMPARE(t->currentRow(), 4);
        // Nothing selected: nothing goes.
        t->clearSelection();
        w->pushButton_remove_row_custom_value->click();
        QCOMPARE(t->rowCount(), 5);

        answered_boxes boxes;
        // Only the first question is given an answer of its own. The second click on the button
        // gets the default answer of answered_boxes, which lets the removal go ahead.
        boxes.answers = {QMessageBox::Cancel};
        w->pushButton_remove_all_rows_custom_value->click();
        QCOMPARE(t->rowCount(), 5);
        QCOMPARE(boxes.texts, QStringList{"You are going to remove the content of the table."});
        w->pushButton_remove_all_rows_custom_value->click();
        QCOMPARE(t->rowCount(), 0);
        QVERIFY(!t->isEnabled());
        QVERIFY(!w->pushButton_remove_row_custom_value->isEnabled());
        QVERIFY(!w->pushButton_export_csv_custom_values->isEnabled());
        QVERIFY(w->pushButton_add_row_custom_value->isEnabled());

        // Unchecked, all six go grey; checked on an empty table, three come back.
        w->checkBox_use_custom_marks_values->click();
        QVERIFY(!w->pushButton_add_row_custom_value->isEnabled());
        QVERIFY(!w->pushButton_import_csv_custom_values->isEnabled());
        w->checkBox_use_custom_marks_values->click();
        // Checking the box by hand enables the table even without rows, unlike opening the form
        // with the flag already on, where the empty table stayed disabled.
        QVERIFY(t->isEnabled());
        QVERIFY(w->pushButton_import_csv_custom_values->isEnabled());
        QVERIFY(!w->pushButton_remove_all_rows_custom_value->isEnabled());
    }

    void custom_values_exported_and_imported()
    {
        auto w = open({"USE_CUSTOM_VALUES:1", "CUSTOM_MARK_VALUES:8;eight|5;five"});
        QTableWidget *t = w->tableWidget_custom_mark_values;
        const QString file = dir_.filePath("values.csv");
        ChooserRequest asked;
        QString answer;
        // Stands in for the file dialog. It captures answer by reference, so changing that
        // variable later decides the next choice, and an empty text means the user cancelled.
        set_chooser_hook([&](const ChooserRequest &r) {
            asked = r;
            return answer;
        });
        // Cancelled: nothing is written.
        w->pushButton_export_csv_custom_values->click();
        QVERIFY(!QFile::exists(file));
        QCOMPARE(asked.title, QString("Save File"));
        // The user's folder is the program's own: a name of its own in the teacher's is proposed.
        QCOMPARE(asked.start, QDir(teacher_folder()).filePath("custom_marks.csv"));
        answer = file;
        answered_boxes boxes;
        w->pushButton_export_csv_custom_values->click();
        // The rows were given as 8, 5 and are exported as the table shows them, sorted by mark.
        // The file begins with the three bytes of the UTF-8 mark and ends each line with CR LF.
        QCOMPARE(read_all(file), QByteArray("\xEF\xBB\xBFMark;Value\r\n5;five\r\n8;eight\r\n"));
        QCOMPARE(boxes.texts, QStringList{"Table successfully exported!!!"});
        QCOMPARE(w->QS_path_csv_export, file);
        QCOMPARE(w->QS_path_csv, file);
        // A mark with decimals takes the decimal comma in force, as every
        // figure of a CSV file does, and is read back as it was.
        {
            auto d = open({"USE_CUSTOM_VALUES:1", "CUSTOM_MARK_VALUES:7.5;notable|5;five"});
            __QS_decimal_point = QStringLiteral(",");
            // The decimal point is a global of the program. The guard puts the dot back at the end
            // of this block, also when a failing check returns early, so later tests do not read
            // and write with a comma.
            const auto dot = qScopeGuard([] { __QS_decimal_point = QStringLiteral("."); });
            d->pushButton_export_csv_custom_values->click();
            const QByteArray written = read_all(file);
            // 7.5 is written as "7,5" in quotes although the separator is a semicolon, and the
            // whole number 5 stays bare.
            QCOMPARE(written, QByteArray("\xEF\xBB\xBFMark;Value\r\n5;five\r\n\"7,5\";notable\r\n"));
            // Drops the three bytes of the UTF-8 mark before splitting; left in, they would become
            // part of the first heading. The heading line gives no row, so two of the three lines
            // count.
            QStringList lines = QString::fromUtf8(written.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            const auto rows = custom_value_rows(lines, guess_csv_delimiter(lines));
            QCOMPARE(int(rows.size()), 2);
            QCOMPARE(rows[1].value, 7.5);
        }

        // An unwritable file: the message, the table as it was.
        w->pushButton_export_csv_custom_values->click();
        // The folder of this path does not exist, so opening the file for writing fails. The
        // choice must not become the starting point of the import checked below.
        answer = dir_.filePath("missing/values.csv");
        w->pushButton_export_csv_custom_values->click();
        QCOMPARE(boxes.texts.last(), QString("Error when opening the file. Please try again!!!"));

        // The import starts where the first file was chosen and hands the
        // preview every line with the guessed delimiter.
        QVERIFY(write_all(file, "Mark;Value\r\n5;five\r\n5,5;x\r\n8;eight\r\n"));
        answer = file;
        custom_marks_import_request seen;
        // Replaces the preview window and keeps the whole request. It neither fills the table nor
        // restores sorting, so the checks see the state exactly as the form hands it over.
        set_custom_marks_import_preview([&](const custom_marks_import_request &r) { seen = r; });
        w->pushButton_import_csv_custom_values->click();
        QCOMPARE(asked.title, QString("Open .csv file with custom marks"));
        QCOMPARE(asked.start, file);
        QCOMPARE(seen.delimiter, QString(";"));
        QCOMPARE(seen.lines, (QStringList{"Mark;Value", "5;five", "5,5;x", "8;eight"}));
        QCOMPARE(seen.table, t);
        QCOMPARE(seen.rows, &w->vec_csv_rows);
        QCOMPARE(seen.export_table, w->pushButton_export_csv_custom_values);
        QCOMPARE(seen.captions, (QStringList{"Mark", "Value"}));
        // Sorting stays off until the preview saves.
        QVERIFY(!t->isSortingEnabled());
        QVERIFY(w->b_sorting_enabled);
        // The form passes the address of its flag, not a copy, together with the table, so whoever
        // finishes the import can tell whether sorting has to be turned on again.
        QCOMPARE(seen.restore_sorting, &w->b_sorting_enabled);
        // The rows the preview takes: three, the decimal comma read as one.
        const auto rows = custom_value_rows(seen.lines, seen.delimiter);
        // The heading is passed over, which leaves three of the four lines. "5,5" is read as 5.5
        // although the decimal point in force is a dot again.
        QCOMPARE(int(rows.size()), 3);
        QCOMPARE(rows[1].value, 5.5);
        QCOMPARE(rows[2].value, 8.0);
        QCOMPARE(rows[2].text, QString("eight"));

        // Lines of at most 2 characters give no guess.
        QVERIFY(write_all(file, "5;\n;x\n8\n"));
        w->pushButton_import_csv_custom_values->click();
        QCOMPARE(seen.delimiter, QString());
        // A file that cannot be read: the message, no preview.
        seen = {};
        // The request was cleared just before, so a null table afterwards proves that the preview
        // was not called. The form's table still has its two rows, since none of the imports here
        // saved anything.
        answer = dir_.filePath("absent.csv");
        w->pushButton_import_csv_custom_values->click();
        QVERIFY(seen.table == nullptr);
        QCOMPARE(boxes.texts.last(), QString("Try again."));
        QCOMPARE(t->rowCount(), 2);
    }

    // The workers box, emptied or with its word "Automatic" selected: every
    // letter is refused with one message, the same whether or not the word
    // holds it, though the message takes the focus as a shown one does
    // (which ends the typing); the box keeps Automatic.
    void workers_box_refuses_each_letter_once_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("emptied");
        // The word's first and last letters, two inside it, two it does not hold.
        for (const char *key : {"A", "c", "u", "a", "x", "Z"})
            for (const bool emptied : {true, false})
                QTest::addRow("%s, %s", key, emptied ? "emptied" : "word selected") << QString::fromLatin1(key)
                                                                                     << emptied;
    }
    void workers_box_refuses_each_letter_once()
    {
        QFETCH(QString, key);
        QFETCH(bool, emptied);
        // 0 is the value the box shows as its word. It is set before the form is built, which
        // takes its starting values from the globals.
        __ui32_correction_workers = 0;
        preference_general g(main_.get());
        g.tabWidget->setCurrentWidget(g.tab_correction);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        whole_spin_box *workers = g.spinBox_workers;
        QCOMPARE(workers->text(), QStringLiteral("Automatic"));
        QStringList said;
        // Sends the box the focus loss that a real message window would cause. Handling it while
        // the letter is still being refused could bring up a second message for the same key,
        // which is what the count below looks for.
        set_message_hook([&](const MessageRequest &r) {
            said << r.text;
            QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(workers, &out);
            return int(QMessageBox::Ok);
        });
        workers->selectAll();
        if (emptied)
            QTest::keyClick(workers, Qt::Key_Backspace);
        QTest::keyClicks(workers, key);
        QTRY_COMPARE(said.size(), 1);
        QCOMPARE(said[0], QStringLiteral("\"%1\" is not a whole number. This field takes digits only, as in 25.").arg(key));
        // The first wait ends as soon as one message is there. Handling the pending events and
        // counting again catches a second one that was queued behind it.
        QCoreApplication::processEvents();
        QCOMPARE(said.size(), 1);
        set_message_hook(nullptr);
        QCOMPARE(workers->value(), 0);
        QCOMPARE(workers->text(), QStringLiteral("Automatic"));
    }

    // The workers box in Spanish and in English, stepped to 1 and back to its
    // word, or not stepped: emptied and left with Tab it keeps the word and
    // says so; a letter typed on the word is refused; Save stores what it shows.
    void workers_box_keeps_its_word_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("stepped");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("needs");
        QTest::addColumn<QString>("keeps");
        QTest::addColumn<QString>("letter");
        for (const bool stepped : {true, false}) {
            const char *how = stepped ? "stepped" : "not stepped";
            QTest::addRow("es, %s", how) << "es" << stepped << "Automático" << "Este campo necesita un número entero."
                                         << "El campo conserva «Automático»."
                                         << "«x» no es un número entero. Este campo solo admite dígitos, como en 25.";
            QTest::addRow("en, %s", how) << "en" << stepped << "Automatic" << "This field needs a whole number."
                                         << "The field keeps \"Automatic\"."
                                         << "\"x\" is not a whole number. This field takes digits only, as in 25.";
        }
    }
    void workers_box_keeps_its_word()
    {
        QFETCH(QString, language);
        QFETCH(bool, stepped);
        QFETCH(QString, word);
        QFETCH(QString, needs);
        QFETCH(QString, keeps);
        QFETCH(QString, letter);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/myresources/trans_") + language));
        // Installed before the form is built, so that its texts are created in the language of the
        // row. English is loaded from a file of its own too, and both languages take the same
        // path.
        QApplication::installTranslator(&translator);
        answered_boxes boxes;
        __ui32_correction_workers = 0;
        preference_general g(main_.get());
        g.tabWidget->setCurrentWidget(g.tab_correction);
        g.show();
        g.activateWindow();
        // Keyboard focus needs an active window, not just a visible one; without this wait
        // hasFocus() could stay false and leaving with Tab would not be noticed.
        QVERIFY(QTest::qWaitForWindowActive(&g));
        whole_spin_box *workers = g.spinBox_workers;
        workers->setFocus();
        QTRY_VERIFY(workers->hasFocus());
        QCOMPARE(workers->text(), word);
        // Up goes from 0 to 1, which shows a plain figure, and Down returns to 0. The rows with
        // and without this step check that the word behaves alike after having been replaced once.
        if (stepped) {
            QTest::keyClick(workers, Qt::Key_Up);
            QCOMPARE(workers->text(), QStringLiteral("1"));
            QTest::keyClick(workers, Qt::Key_Down);
        }
        workers->selectAll();
        QTest::keyClick(workers, Qt::Key_Backspace);
        // Leaving the emptied box ends the entry. The message says what the field needs, the
        // additional text what it keeps, and the word returns with the value 0.
        QTest::keyClick(workers, Qt::Key_Tab);
        QTRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.texts[0], needs);
        QCOMPARE(boxes.informatives[0], keeps);
        QCOMPARE(workers->text(), word);

        workers->setFocus();
        QTRY_VERIFY(workers->hasFocus());
        // End removes the selection and puts the cursor behind the word, so the x is typed onto
        // the word instead of replacing it.
        QTest::keyClick(workers, Qt::Key_End);
        QTest::keyClicks(workers, QStringLiteral("x"));
        QTRY_COMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts[1], letter);
        QCOMPARE(workers->text(), word);
        g.pushButton_do->click();
        QCOMPARE(__ui32_correction_workers, 0u);
        QApplication::removeTranslator(&translator);
    }

    // Closing the general preferences gives the main window back, except
    // while the main window closes every window after a lost connection.
    void general_closed_while_forced()
    {
        main_->show();
        QWidget other;
        other.show();
        // A third window is made active first, so a change of the active window can come only from
        // closing the form. While closing is forced it must keep the focus; otherwise the main
        // window must take it.
        for (bool forced : {true, false}) {
            auto *g = new preference_general(main_.get());
            g->setAttribute(Qt::WA_DeleteOnClose);
            // The form deletes itself when closed, so the raw pointer must not be used after that.
            // This one becomes null, which shows that the deletion has really taken place.
            QPointer<preference_general> alive = g;
            g->show();
            other.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &other);
            __b_forced_closed = forced;
            g->close();
            QTRY_VERIFY(alive.isNull());
            if (forced) {
                // Gives a late activation of the main window the chance to happen before checking
                // that the other window is still active.
                QCoreApplication::processEvents();
                QCOMPARE(QApplication::activeWindow(), &other);
            } else {
                QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(main_.get()));
            }
        }
        __b_forced_closed = false;
        main_->hide();
    }

    // Under Xvfb with ZORVIK_PREFERENCES_SHOTS=<folder> (QT_QPA_PLATFORM=xcb),
    // and ZORVIK_PREFERENCES_SHOTS_LANG=es or ca for a translation: every page.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("ZORVIK_PREFERENCES_SHOTS");
        if (folder.isEmpty())
            QSKIP("ZORVIK_PREFERENCES_SHOTS not set");
        QTranslator translator;
        if (const QString lang = qEnvironmentVariable("ZORVIK_PREFERENCES_SHOTS_LANG"); !lang.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral(":/myresources/trans_") + lang));
            QApplication::installTranslator(&translator);
        }
        // Fills the form so that each part has something to show: all eleven band rows, marks in
        // the first four, and only 10 left in the pool.
        auto w = open({"DECIMALS:2", "NUMERIC:0", "QUALITATIVE:1", "NUM_QUALITATIVE:11", "MARK_QUALITATIVE:10",
                       "CORRESPONDENCE_QUALITATIVE:0,1,2,3,4;5,6;7,8;9;",
                       "CORRESPONDENCE_TEXT:Fail;Pass;Good;Very good;Outstanding",
                       "USE_CUSTOM_VALUES:1", "CUSTOM_MARK_VALUES:2.5;Insufficient|5;Pass|7;Good|9;Excellent"});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const auto shot = [&](const QString &name) {
            // Gives the window time to finish drawing after a change of page, so the picture does
            // not show the page before.
            QTest::qWait(200);
            window_shots::save(w, folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        };
        shot("results_marks");
        w->tabWidget_2->setCurrentIndex(1);
        shot("results_custom");
        w->tabWidget->setCurrentIndex(1);
        shot("results_alerts");
        w->tabWidget->setCurrentIndex(2);
        shot("results_display");
        w->close();
        // Fixed paths make the picture independent of the machine it is taken on. They must be set
        // before the form is built, and they stay set afterwards, so this test belongs at the end.
        __QS_path_data = QStringLiteral("/home/teacher/.local/share/Zorvik/");
        __QS_path_workspace = __QS_path_data + QStringLiteral("users/teacher/my_tests/");
        __QS_path_logos = __QS_path_data + QStringLiteral("users/teacher/logos/");
        preference_general g(main_.get());
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QTest::qWait(200);
        window_shots::save(&g, folder + QStringLiteral("/general.png"));
        g.tabWidget->setCurrentWidget(g.tab_correction);
        QTest::qWait(200);
        window_shots::save(&g, folder + QStringLiteral("/general_correction.png"));
        QApplication::removeTranslator(&translator);
    }
};

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// below because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestPreferenceResults)
#include "test_preference_results.moc"
