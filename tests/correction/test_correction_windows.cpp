// The summary, check and instructions windows: layouts, the marks drawn over
// a scan, the lists, the editor's write-back and what closing does.
#include "app/core/globals.h"
#include "app/message_box.h"
#include "app/core/file_replace.h"
#include "correction/check_marks_log.h"
#include "correction/correction_hooks.h"
#include "correction/correction_log.h"
#include "correction/correction_runs.h"
#include "correction/detected_marks_drawing.h"
#include "correction/info_marks.h"
#include "correction/progress_dialog.h"
#include "correction/window_layouts.h"
#include "tests/support/window_shots.h"
#include <QCheckBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {
// Only the frame, the button and the checkbox change from test to test. The other sizes are fixed
// here and come back as plain numbers in the expected rectangles: 141 and 151 for the headings, 86
// and 75 for the counts, 37 for the manual button. The text widths are left at their defaults, for
// a test to set afterwards.
summary_layout_input form_sizes(const QSize &frame, const QSize &do_button, const QSize &checkbox)
{
    summary_layout_input in;
    in.frame = frame;
    in.do_button = do_button;
    in.label_6 = {141, 16};
    in.label_7 = {151, 16};
    in.label_corrected = {86, 16};
    in.label_skipped = {75, 16};
    in.label_8 = {209, 16};
    in.label_9 = {191, 16};
    in.help = {70, 28};
    in.manual = {37, 37};
    in.checkbox = checkbox;
    return in;
}

// The order is top-left, top-right, bottom-left, bottom-right, middle, so the two bottom corners
// do not follow the outline round. A mark that was not found is written as (-1000, -1000) in its
// own place, never left out.
std::vector<cv::Point> five(cv::Point tl, cv::Point tr, cv::Point bl, cv::Point br, cv::Point mid)
{
    return {tl, tr, bl, br, mid};
}

// The width of 1000 gives round numbers for mark sizes taken as a fraction of it, and RGB32 lets
// pixels be compared exactly with qRgb.
QImage white_scan() { QImage i(1000, 1400, QImage::Format_RGB32); i.fill(Qt::white); return i; }

// Thresholds rather than one colour, so blended edge pixels still count. White and the 200 grey of
// the scans on disk both fail, as their green and blue are too high.
bool reddish(QRgb c) { return qRed(c) > 200 && qGreen(c) < 120 && qBlue(c) < 120; }
bool bluish(QRgb c) { return qBlue(c) > 200 && qRed(c) < 120 && qGreen(c) < 120; }

// Answers message boxes without showing them and keeps their texts. The hook holds a pointer to
// this object, so the object must stay where it was built. The answer is read at each message, so
// a test can change it between two closings.
struct answering_boxes {
    QStringList texts;
    int answer = QMessageBox::Ok;
    answering_boxes() { set_message_hook([this](const MessageRequest &s) { texts << s.text; return answer; }); }
    ~answering_boxes() { set_message_hook(nullptr); }
};

// Three scans on disk: two "corrected", one "skipped".
struct scan_folder {
    // The folder is deleted with this object, so the fixture has to be declared before the windows
    // that read from it and so outlive them.
    QTemporaryDir dir;
    // Both paths keep their final slash, because file names are simply appended to them.
    QString in, out;
    scan_folder()
    {
        in = dir.filePath("in/");
        out = dir.filePath("out/");
        QDir().mkpath(in);
        QDir().mkpath(out);
        for (const char *n : {"a.png", "b.png", "c.png"}) {
            // Grey 200 tells an untouched scan pixel from the white page (255) and from the red of
            // a mark. The 8-bit grey format means that any colour seen later was added by the
            // window.
            QImage g(900, 1250, QImage::Format_Grayscale8);
            g.fill(200);
            g.save(in + n);
        }
    }
    // Covers three cases: a.png has all five marks, b.png has no entry at all, and c.png has an
    // entry whose marks were all missed.
    std::vector<struct_image_marks> marks() const
    {
        return {{"a.png", five({50, 60}, {850, 60}, {50, 1190}, {850, 1190}, {450, 60})},
                {"c.png", std::vector<cv::Point>(5, cv::Point(-1000, -1000))}};
    }
};
}  // namespace

// Qt Test runs each private slot as a test, except for its reserved names, in the order declared.
// The hooks and the global flags belong to the whole process, so a test that sets one puts it back
// before it ends; otherwise a later test would call a lambda whose captured locals are gone.
class TestCorrectionWindows : public QObject {
    Q_OBJECT
private slots:
    void summary_layout_for_two_sizes()
    {
        const summary_layout_input base = form_sizes({1011, 458}, {131, 28}, {369, 20});
        summary_layout g = lay_out_correction_log(base);
        // The button is placed from the bottom right of the frame, at (840, 370). Its top then
        // sets the height of the lists: 370 - 105 = 265, so from 95 they end at 360, ten above the
        // button.
        QCOMPARE(g.do_button, QRect(1011 - 40 - 131, 458 - 60 - 28, 131, 28));
        QCOMPARE(g.tree, QRect(12, 95, 232, 370 - 105));
        // Columns are 20 apart: 12 + 232 + 20 = 264 for the second list, and 264 + 232 + 20 = 516
        // for the first view.
        QCOMPARE(g.tree_skipped, QRect(264, 95, 232, 265));
        // A count is aligned to the right edge of its list, here at x 158, and sits its own height
        // of 16 above the list's top at 95.
        QCOMPARE(g.label_corrected.topLeft(), QPoint(12 + 232 - 86, 79));
        QCOMPARE(g.label_skipped.topLeft(), QPoint(264 + 232 - 75, 79));
        // The two views share what is left of the width: (1011 - 40 - 516) / 2 is 227 in whole
        // numbers, and the second starts ten after the first, at 753.
        QCOMPARE(g.scroll, QRect(516, 95, (1011 - 40 - 516) / 2, 265));
        QCOMPARE(g.scroll_results, QRect(516 + 227 + 10, 95, 227, 265));
        QCOMPARE(g.label_9.topLeft(), QPoint(753, 79));
        QCOMPARE(g.help.topLeft(), QPoint(1011 - 20 - 70, 5));
        QCOMPARE(g.checkbox.topLeft(), QPoint(516, 16));
        // The notes take the gap between the manual button and the first view: they start at 97
        // and are 399 wide, which ends them 20 short of 516.
        QCOMPARE(g.notes, QRect(40 + 37 + 20, 5, 516 - 20 - 97, 79 - 10));

        // Wide: the lists stop at 236; short: they keep 150 rows of height.
        summary_layout_input wide = base;
        wide.frame = {1300, 300};
        // With a height of 300 the button's top is at 212, which would leave the lists 107 high,
        // so the minimum of 150 applies. Lists of 236 put the first view at 12 + 236 + 20 + 236 +
        // 20 = 524.
        g = lay_out_correction_log(wide);
        QCOMPARE(g.tree.width(), 236);
        QCOMPARE(g.tree.height(), 150);
        QCOMPARE(g.scroll.width(), (1300 - 40 - 524) / 2);
    }

    // A translated heading longer than the form drew it keeps its whole text:
    // the heading widens and its count moves past it.
    void long_headings_push_their_counts()
    {
        summary_layout_input in = form_sizes({1011, 458}, {131, 28}, {369, 20});
        // The first heading's text (188) is wider than its label (141) and the second's (100) is
        // narrower than its label (151), so one must widen and the other must keep its drawn
        // width.
        in.label_6_text = 188;
        in.label_7_text = 100;
        in.label_corrected_text = 8;
        summary_layout g = lay_out_check_marks_log(in);
        QCOMPARE(g.label_6.width(), 188);
        QCOMPARE(g.label_corrected.x(), 12 + 188 + 10);
        QCOMPARE(g.label_7.width(), 151);
        g = lay_out_correction_log(in);
        // In the summary a count moves only when the heading reaches it. The first heading now
        // ends at 200, past the usual 158, so its count goes to 206. The second ends at 264 + 151
        // = 415, which leaves exactly the gap of 6 before 421, so its count stays.
        QCOMPARE(g.label_corrected.x(), 12 + 188 + 6);
        QCOMPARE(g.label_skipped.topLeft(), QPoint(264 + 232 - 75, 79));
        // A count that would reach the second list moves that list to clear it.
        in.label_6_text = 240;
        g = lay_out_check_marks_log(in);
        // The count starts at 262 and its text, 8 wide, ends at 270, so the list starts at 280.
        // The width of the text counts here, not the drawn 86. Heading, list and second count must
        // move together.
        QCOMPARE(g.tree_skipped.x(), 12 + 240 + 10 + 8 + 10);
        QCOMPARE(g.label_7.x(), g.tree_skipped.x());
        QCOMPARE(g.label_skipped.x(), g.label_7.x() + 151 + 10);
    }

    void check_layout_narrows_only_wide_views()
    {
        summary_layout_input in = form_sizes({1300, 600}, {87, 28}, {227, 20});
        in.label_8 = {120, 16};
        summary_layout g = lay_out_check_marks_log(in);
        // The same vertical rule as in the summary: 600 - 60 - 28 = 512 is the button's top, which
        // gives a height of 407.
        QCOMPARE(g.tree, QRect(12, 95, 236, 512 - 105));
        QCOMPARE(g.label_corrected.topLeft(), QPoint(12 + 141 + 10, 79));
        QCOMPARE(g.label_skipped.topLeft(), QPoint(268 + 151 + 10, 79));
        // The free width is 1300 - 30 - 524 = 746, and 524 + 373 is its middle. The view is
        // narrowed to 407 / 1.21, cut to 336, and its x is cut from 784.57 to 784. Rounding
        // instead of cutting would fail here.
        QCOMPARE(g.scroll, QRect(int(524 + 373 - 0.5 * 407 / 1.81), 95, int(407 / 1.21), 407));
        QCOMPARE(g.label_8.x(), g.scroll.x());
        QCOMPARE(g.checkbox.topLeft(), QPoint(268 + 236 + 30, 16));

        in.frame = {700, 1000};
        g = lay_out_check_marks_log(in);
        QCOMPARE(g.tree.width(), 161);
        // Here the height is 807, and 807 / 1.21 would be about 667 wide while only 296 is free,
        // so the view takes the free width and starts at the left limit, 12 + 161 + 20 + 161 + 20
        // = 374.
        QCOMPARE(g.scroll, QRect(374, 95, 700 - 30 - 374, 1000 - 88 - 105));
    }

    void marks_drawn_over_the_scan()
    {
        const cv::Point tl{100, 100}, tr{900, 100}, bl{100, 1300}, br{900, 1300}, mid{500, 100};
        const int L = 12;  // 0.012 x 1000
        QImage img = white_scan();
        // The entry is found by file name alone, so the folder in the path must not matter.
        draw_detected_marks(img, "/some/where/s.png", {{"s.png", five(tl, tr, bl, br, mid)}});
        QVERIFY(reddish(img.pixel(100 + L, 100 + L)));   // disc inside the top-left corner
        QVERIFY(reddish(img.pixel(900 - L, 1300 - L)));  // and inside the bottom-right one
        QVERIFY(reddish(img.pixel(100 + 3 * L - 2, 100)));  // bracket arm
        QVERIFY(reddish(img.pixel(500, 100)));           // middle square
        // The side is a broken line, so y 700 may fall in a gap; 706 is tried as well, and the
        // columns beside 100 allow for how the pen's width is rounded.
        QVERIFY(bluish(img.pixel(100, 700)) || bluish(img.pixel(101, 700)) || bluish(img.pixel(99, 700)) ||
                bluish(img.pixel(100, 706)));            // dash-dot left side

        // Bottom-right missing: its two sides go, the others stay.
        img = white_scan();
        draw_detected_marks(img, "s.png", {{"s.png", five(tl, tr, bl, {-1000, -1000}, {-1000, -1000})}});
        // Each missing side is sampled at its middle, far from the corner marks. The middle square
        // is looked for 24 below the top edge, because the top side itself still runs through
        // (500, 100).
        QCOMPARE(img.pixel(900, 700), qRgb(255, 255, 255));
        QCOMPARE(img.pixel(500, 1300), qRgb(255, 255, 255));
        QCOMPARE(img.pixel(500, 100 + 2 * L), qRgb(255, 255, 255));  // no middle square
        QVERIFY(reddish(img.pixel(100 + L, 1300 - L)));

        // Top-left missing, another name, or no entry: nothing at all.
        const QImage blank = white_scan();
        for (const auto &marks : {std::vector<struct_image_marks>{{"s.png", five({-1000, -1000}, tr, bl, br, mid)}},
                                  std::vector<struct_image_marks>{{"S.png", five(tl, tr, bl, br, mid)}},
                                  std::vector<struct_image_marks>{}}) {
            img = white_scan();
            draw_detected_marks(img, "s.png", marks);
            // Comparing the whole image proves that nothing was drawn anywhere. The first case
            // still has four good marks, so a missing top-left corner alone stops the drawing, and
            // "S.png" shows that names are matched with their case.
            QCOMPARE(img, blank);
        }
    }

    void summary_lists_views_and_write_back()
    {
        scan_folder f;
        QImage viewed;
        // The hook stands in for the viewer and keeps the image it was given. It captures a local
        // by reference, so it is cleared before the test ends.
        correction_hooks().open_image_viewer = [&](const QImage &image, QWidget *) { viewed = image; };
        correction_log log({}, f.out + "9_zorvik_result_global.xm", exam_parameters{}, {}, 0, {"a.png", "b.png"},
                           {"c.png"}, f.out, f.in, f.marks(), nullptr);
        auto *tree = log.findChild<QTreeWidget *>("treeWidget");
        auto *skipped = log.findChild<QTreeWidget *>("treeWidget_skipped");
        auto *marks_box = log.findChild<QCheckBox *>("checkBox_display_marks");
        QCOMPARE(log.findChild<QLabel *>("label_corrected")->text(), QString("2"));
        // The first corrected scan is shown at once, in colour, with its marks;
        // it has no corrected image, so the results view is a white page.
        QCOMPARE(log.QS_current_scan, QString("a.png"));
        // Qt calls a 32-bit image grey when all its pixels are, so this needs the coloured marks
        // to be drawn, not just a change of format.
        QVERIFY(!log.image_sheet.isGrayscale());
        // Marks scale with the width: 0.012 x 900 is 10.8, so ten pixels in from the corner (50,
        // 60) lies in its disc. The same pixel, (60, 70), is read again once the marks are off.
        QVERIFY(reddish(log.image_sheet.pixel(50 + 10, 60 + 10)));
        QCOMPARE(log.image_corrected.size(), QSize(795, 1124));
        QCOMPARE(log.image_corrected.pixel(10, 10), qRgb(255, 255, 255));
        QVERIFY(log.findChild<QPushButton *>("pushButton_manual_detection")->isEnabled());

        // A click in the other list clears this one's selection.
        skipped->setCurrentItem(skipped->topLevelItem(0));
        // Changing the current item in code does not emit itemClicked, so the signal is sent by
        // hand, after the selection, as a real click would leave things.
        emit skipped->itemClicked(skipped->topLevelItem(0), 0);
        QVERIFY(tree->selectedItems().isEmpty());
        QCOMPARE(log.QS_current_scan, QString("c.png"));

        // Unticking reloads without marks.
        tree->setCurrentItem(tree->topLevelItem(0));
        emit tree->itemClicked(tree->topLevelItem(0), 0);
        marks_box->setChecked(false);
        // setChecked changes the state without emitting clicked, hence the second step. The state
        // has to change first, for a slot that reads the box.
        emit marks_box->clicked(false);
        QCOMPARE(log.image_sheet.pixel(60, 70), qRgb(200, 200, 200));

        // A press on the sheet view opens the viewer on that image.
        const QRect view = log.findChild<QScrollArea *>("scrollArea")->geometry();
        // The press is sent to the window itself, not to the scroll area, at a point in the
        // window's own coordinates.
        QTest::mouseClick(&log, Qt::LeftButton, Qt::NoModifier, view.center());
        QCOMPARE(viewed, log.image_sheet);
        correction_hooks().open_image_viewer = nullptr;

        // The editor corrected c.png: it moves lists, and closing asks nothing.
        log.apply_manual_marks_update(f.marks(), {"a.png", "b.png", "c.png"}, {});
        // The lists passed in replace the old ones whole, and both counts follow. No scan is named
        // in this call, so nothing is selected afterwards.
        QCOMPARE(tree->topLevelItemCount(), 3);
        QCOMPARE(skipped->topLevelItemCount(), 0);
        QCOMPARE(log.findChild<QLabel *>("label_skipped")->text(), QString("0"));
        QVERIFY(tree->selectedItems().isEmpty());
        QCOMPARE(log.image_sheet.pixel(60, 70), qRgb(200, 200, 200));

        answering_boxes boxes;
        QString results_on;
        correction_hooks().open_results_exam = [&](auto &, const QString &file, auto &, auto &, int, QWidget *) {
            results_on = file;
        };
        // close() returns whether the window accepted closing. With corrected scans and none
        // skipped it goes straight to the results, with the same result file it was built with.
        QVERIFY(log.close());
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(results_on, f.out + "9_zorvik_result_global.xm");
        QVERIFY(QFile::exists(f.out + "correction_info.txt"));
        correction_hooks().open_results_exam = nullptr;
    }

    // A skipped sheet double-clicked opens the manual marks editor on it; once
    // repaired and corrected again it is shown afresh, in its new list.
    void summary_repair_of_a_skipped_sheet()
    {
        scan_folder f;
        QString editing;
        correction_hooks().open_manual_marks_for_summary = [&](correction_log *, const QString &path) { editing = path; };
        correction_log log({}, f.out + "9_zorvik_result_global.xm", exam_parameters{}, {}, 0, {"a.png", "b.png"},
                           {"c.png"}, f.out, f.in, f.marks(), nullptr);
        auto *tree = log.findChild<QTreeWidget *>("treeWidget");
        auto *skipped = log.findChild<QTreeWidget *>("treeWidget_skipped");
        emit skipped->itemDoubleClicked(skipped->topLevelItem(0), 0);
        // The editor gets the full path of the scan, while the window keeps just the name as its
        // current scan.
        QCOMPARE(editing, f.in + "c.png");
        QCOMPARE(log.QS_current_scan, QString("c.png"));
        QCOMPARE(log.image_sheet.pixel(450, 600), qRgb(200, 200, 200));

        // The editor saved the scan and its corrected image, and moved it to the corrected list.
        QImage repaired(900, 1250, QImage::Format_RGB32);
        // A colour found in neither the old scan nor the marks. The PNG keeps it exactly, so it is
        // compared exactly below; JPEG is lossy, so the corrected image gets a loose test.
        repaired.fill(qRgb(10, 120, 10));
        QVERIFY(repaired.save(f.in + "c.png"));
        // The corrected image is named by adding to the scan's whole name, its extension included.
        QVERIFY(repaired.save(f.out + "c.png_corrected.jpg"));
        // The last argument names the scan that was edited. As it is the one on view, it is read
        // again from disk and selected in its new list.
        log.apply_manual_marks_update(f.marks(), {"a.png", "b.png", "c.png"}, {}, "c.png");
        QCOMPARE(log.QS_current_scan, QString("c.png"));
        QCOMPARE(tree->currentItem() ? tree->currentItem()->text(0) : QString(), QString("c.png"));
        QCOMPARE(log.image_sheet.pixel(450, 600), qRgb(10, 120, 10));
        QVERIFY(qGreen(log.image_corrected.pixel(450, 600)) > 100);
        correction_hooks().open_manual_marks_for_summary = nullptr;

        // Another sheet's update leaves the view as it is.
        log.apply_manual_marks_update(f.marks(), {"a.png", "b.png", "c.png"}, {}, "a.png");
        QCOMPARE(log.QS_current_scan, QString("c.png"));
    }

    // The run's notes above the lists, the reason on each sheet not written,
    // and the help naming where the originals of edited scans are kept.
    void summary_notes_and_help()
    {
        scan_folder f;
        correction_log log({}, f.out + "9_zorvik_result_global.xm", exam_parameters{}, {}, 0, {"a.png"},
                           {"b.png", "c.png"}, f.out, f.in, f.marks(), nullptr);
        auto *notes = log.findChild<QLabel *>("label_notes");
        QVERIFY(notes);
        QVERIFY(notes->text().isEmpty());
        log.set_run_notes({{QStringLiteral("\u0141.png"), "7_.png"}},
                          {{"b.png", unwritten_part::corrected_image, "write: No space left on device"}});
        QCOMPARE(notes->text(), QStringLiteral("Renamed, as the result file can not hold their names: \u0141.png is now "
                                               "7_.png.\nRead but not written, so not corrected: 1 (each with the "
                                               "reason in the list of skipped images)."));
        auto *skipped = log.findChild<QTreeWidget *>("treeWidget_skipped");
        // The tip joins a sentence for the part that failed with the system's own message. c.png
        // is skipped too but has no entry, so its tip stays empty.
        QCOMPARE(skipped->findItems("b.png", Qt::MatchExactly)[0]->toolTip(0),
                 QString("Not corrected: its corrected image could not be written. write: No space left on device"));
        QVERIFY(skipped->findItems("c.png", Qt::MatchExactly)[0]->toolTip(0).isEmpty());
        // Many renamed scans are counted; the note's tip names them all.
        const std::vector<unwritten_sheet> unwritten = log.vec_unwritten;
        log.set_run_notes({{"1,.png", "1_1.png"}, {"2,.png", "2_2.png"}, {"3,.png", "3_3.png"}}, unwritten);
        QVERIFY2(notes->text().startsWith("3 scans were renamed"), qPrintable(notes->text()));
        QVERIFY2(notes->toolTip().contains("1,.png is now 1_1.png; 2,.png is now 2_2.png; 3,.png is now 3_3.png."),
                 qPrintable(notes->toolTip()));
        // Corrected again in the editor: its reason goes.
        log.apply_manual_marks_update(f.marks(), {"a.png", "b.png"}, {"c.png"}, "b.png");
        QVERIFY(log.vec_unwritten.empty());
        QVERIFY(!notes->text().contains("Read but not written"));

        MessageRequest help;
        set_message_hook([&](const MessageRequest &r) { help = r; return int(QMessageBox::Ok); });
        // click() runs the slot before it returns, so the request is filled by the next line and
        // the hook can be removed at once.
        log.findChild<QPushButton *>("pushButton_help")->click();
        set_message_hook(nullptr);
        QCOMPARE(help.text, "Correction information has been saved in file: " + f.out + "correction_info.txt");
        QVERIFY2(help.informative.endsWith("in the folder: " + QDir::toNativeSeparators(f.in + "original_scans/")),
                 qPrintable(help.informative));
    }

    void summary_closing_questions()
    {
        scan_folder f;
        answering_boxes boxes;
        int results = 0;
        correction_hooks().open_results_survey = [&](auto &, auto &, auto &, auto &, int, QWidget *) { ++results; };
        {
            // Only skipped scans: the first one is shown; Cancel stays, Ok closes without results.
            correction_log log({}, f.out + "r.xm", encuesta_parameters{}, {}, 0, {}, {"c.png", "b.png"}, f.out, f.in,
                               f.marks(), {}, nullptr);
            QCOMPARE(log.QS_current_scan, QString("b.png"));  // the list sorts by name
            // The same window is closed twice: a refused closing leaves it open, and the next one
            // asks again.
            boxes.answer = QMessageBox::Cancel;
            QVERIFY(!log.close());
            boxes.answer = QMessageBox::Ok;
            QVERIFY(log.close());
            QCOMPARE(boxes.texts.last(), QString("There are no corrected tests to analyze."));
        }
        {
            // A summary file that cannot be written is told, and the results still open.
            correction_log log({}, f.out + "r.xm", encuesta_parameters{}, {}, 0, {"a.png"}, {}, f.in + "a.png/",
                               f.in, f.marks(), {}, nullptr);
            // The output folder given is "a.png/", a path that goes through an ordinary file, so
            // nothing can be created in it whatever the permissions. Clearing the texts lets the
            // whole list be compared with one message.
            boxes.texts.clear();
            QVERIFY(log.close());
            QCOMPARE(boxes.texts, QStringList{"Error saving correction_info!"});
        }
        {
            // Closing everything after a lost connection asks nothing and writes nothing.
            __b_forced_closed = true;
            correction_log log({}, f.out + "r.xm", encuesta_parameters{}, {}, 0, {"a.png"}, {"c.png"}, f.out, f.in,
                               f.marks(), {}, nullptr);
            boxes.texts.clear();
            QVERIFY(log.close());
            __b_forced_closed = false;
            QVERIFY(boxes.texts.isEmpty());
        }
        // Of the three windows only the one with the unwritable folder opened the results. The one
        // with skipped scans alone and the forced one did not, and neither left a summary file in
        // the output folder.
        QCOMPARE(results, 1);
        QVERIFY(!QFile::exists(f.out + "correction_info.txt"));
        correction_hooks().open_results_survey = nullptr;
    }

    void check_window_asks_only_about_skipped_scans()
    {
        scan_folder f;
        answering_boxes boxes;
        {
            check_marks_log w({"a.png", "b.png"}, {}, f.marks(), f.in, nullptr);
            QCOMPARE(w.findChild<QLabel *>("label_skipped")->text(), QString("0"));
            QCOMPARE(w.QS_current_scan, QString("a.png"));
            QVERIFY(w.close());
            QVERIFY(boxes.texts.isEmpty());
        }
        check_marks_log w({"a.png"}, {"c.png"}, f.marks(), f.in, nullptr);
        boxes.answer = QMessageBox::Cancel;
        QVERIFY(!w.close());
        QCOMPARE(boxes.texts, QStringList{"There are some test that could not be corrected."});
        // The editor fixed c.png: nothing left to ask about.
        w.apply_manual_marks_update(f.marks(), {"a.png", "c.png"}, {});
        QCOMPARE(w.findChild<QLabel *>("label_corrected")->text(), QString("2"));
        QVERIFY(w.close());
        // The answer is still Cancel, so a second question would have kept the window open as well
        // as raised this count.
        QCOMPARE(boxes.texts.size(), 1);
    }

    void instructions_setting()
    {
        int writes = 0;
        correction_hooks().write_user_config = [&](QWidget *) { ++writes; };
        {
            info_marks offered(false, nullptr);
            auto *box = offered.findChild<QCheckBox *>("checkBox_dontshow");
            QVERIFY(!box->isEnabled());
            // isHidden() is used because the window is never shown: isVisible() would be false for
            // every child, hidden on purpose or not.
            QVERIFY(box->isHidden());
            offered.close_form();
        }
        __ui32_open_info_marks = 1;
        info_marks d(true, nullptr);
        auto *box = d.findChild<QCheckBox *>("checkBox_dontshow");
        d.close_form();
        // Closing with the box unticked must leave the setting alone. The dialog lives on the
        // stack, so it can be used again after closing.
        QCOMPARE(__ui32_open_info_marks, 1u);
        box->setChecked(true);
        d.findChild<QPushButton *>("Button_Ok")->click();
        QCOMPARE(__ui32_open_info_marks, 0u);
        // One write over three closings: just the one with the box ticked saves the setting.
        QCOMPARE(writes, 1);
        // The text's three pictures are in the program.
        QCOMPARE(QImage(":/myresources/ImageMarcasMalEscaneadas4.png").size(), QSize(533, 374));
        // A picture missing from the resources loads as a null image of size 0 x 0, so comparing
        // sizes also proves that it is there.
        QCOMPARE(QImage(":/myresources/InfoFillMarks.png").size(), QSize(722, 452));
        QCOMPARE(QImage(":/myresources/InfoBorrones.png").size(), QSize(708, 210));
        QVERIFY(d.findChild<QTextEdit *>("textEdit")->toHtml().contains(":/myresources/InfoBorrones.png"));
        correction_hooks().write_user_config = nullptr;
        __ui32_open_info_marks = 1;
    }
    // With ZORVIK_WINDOW_SHOTS set to a folder, the windows of a correction are
    // saved there at their opening sizes (ZORVIK_WINDOW_SHOTS_LANG: es or ca).
    void screenshots()
    {
        window_shots::session shots;
        if (!shots.active())
            QSKIP("no folder for screenshots");
        scan_folder f;
        {
            info_marks d(true, nullptr);
            d.show();
            // A window is saved only after the system has exposed it, so that its layout has its
            // opening size.
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QVERIFY(shots.save(&d, QStringLiteral("correction_instructions")));
        }
        {
            correction_progress_dialog progress(QStringLiteral("Zorvik is now Correcting Tests!!!"), 3);
            progress.set_value(1);
            // The progress object does not hand out its dialog, so it is searched for among the
            // visible top-level windows.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<QProgressDialog *>(w); d && d->isVisible())
                    QVERIFY(shots.save(d, QStringLiteral("correction_progress")));
        }
        {
            // Asked again: the record she agreed to replace changed before the run began.
            QVERIFY(write_file_replacing(f.out + "9_zorvik_result_global.xm", "%YAML:1.0\r\n"));
            std::optional<QByteArray> agreed;
            // Set up before the call that opens the box, because a modal box holds this thread
            // until it is answered.
            shots.save_next_modal(QStringLiteral("correction_replace_again_box"));
            ask_result_replacing(f.in, f.out, QStringLiteral("9"), agreed, true);
            // The record was written just for this box; the summaries below use the same path and
            // start without it.
            QFile::remove(f.out + "9_zorvik_result_global.xm");
        }
        shots.save_next_modal(QStringLiteral("correction_done_box"));
        show_success(nullptr, QObject::tr("Tests corrected!!!"),
                     QObject::tr("Press continue to see a summary of the results."));
        shots.save_next_modal(QStringLiteral("correction_covered_box"));
        show_warning(nullptr,
                     QObject::tr("No sheet is corrected: on some sheets a punched hole covers the code squares, so it "
                                 "can not be told whether they are sheets of this test."),
                     QObject::tr("They are listed among the skipped images, each with the reason. Please, check by "
                                 "hand which test they belong to: on a white lid the hole would read as a white square."));
        {
            correction_log log({}, f.out + "9_zorvik_result_global.xm", exam_parameters{}, {}, 0, {"a.png", "b.png"},
                               {"c.png"}, f.out, f.in, f.marks(), nullptr);
            log.show();
            QVERIFY(QTest::qWaitForWindowExposed(&log));
            QVERIFY(shots.save(&log, QStringLiteral("correction_summary")));
        }
        {
            // Files of the folder not read, with why, at a school screen's size.
            correction_log log({}, f.out + "9_zorvik_result_global.xm", exam_parameters{}, {}, 0, {"a.png", "b.png"},
                               {"c.png"}, f.out, f.in, f.marks(), nullptr);
            // Each entry has the file's name, why it was not read and a detail, which is empty
            // where the reason says enough.
            log.set_run_notes({}, {},
                              {{"copier.tif", unread_reason::other_kind, "TIFF"},
                               {"scanner.pdf", unread_reason::pdf, QString()},
                               {"notes.txt", unread_reason::not_image, QString()}});
            log.resize(1024, 700);
            log.show();
            QVERIFY(QTest::qWaitForWindowExposed(&log));
            QVERIFY(shots.save(&log, QStringLiteral("correction_summary_unread")));
        }
        {
            check_marks_log w({"a.png"}, {"c.png"}, f.marks(), f.in, nullptr);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QVERIFY(shots.save(&w, QStringLiteral("check_summary")));
        }
    }
};

// The windows need a QApplication, which this macro creates in a widgets build. The moc file is
// included below because a Q_OBJECT class defined in a .cpp needs its generated code in the same
// unit.
QTEST_MAIN(TestCorrectionWindows)
#include "test_correction_windows.moc"
