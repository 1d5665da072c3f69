// The editor opened by a correction run: a sheet skipped for torn reference
// mark is repaired by hand and corrected again from the summary; a survey
// sheet likewise; the corner check on clean and damaged scans, and from the
// reference-marks check window.
#include "app/core/globals.h"
#include "correction/check_marks_log.h"
#include "correction/correction_log.h"
#include "correction/correction_runs.h"
#include "correction/sheet_engine.h"
#include "marks/diagram_items.h"
#include "marks/core/working_image.h"
#include "marks/diagram_scene.h"
#include "marks/manual_marks_detector.h"
#include "marks/marks_windows.h"
#include "results/sheet_painting.h"
#include "tests/support/survey_answer_pixels.h"
#include "sheets/sheet_logo.h"
#include "tests/correction/correction_fixture.h"
#include "tests/marks/marks_fixture.h"
#include "viewers/image_viewer.h"
#include <QApplication>
#include <QGraphicsView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {
const int kDpi = 150;
const QString kCongratulations = QStringLiteral("Congratulations, corner marks are correctly detected!!!");
const QString kCornerErrors =
    QStringLiteral("There are errors in corner marks detection. Please, use the painting tool to correct it!!!");

scan_sim::scan_options straight(unsigned seed)
{
    scan_sim::scan_options o;
    o.seed = seed;
    return o;
}

// A blank sheet of the test with page-unit areas whitened before the scan.
cv::Mat scan_with_areas_whitened(const test_fixture &test, const std::vector<BoxRect> &areas, unsigned seed)
{
    cv::Mat paper = scan_sim::print_template(test.template_image, kDpi);
    for (const BoxRect &area : areas)
        scan_sim::whiten_area(paper, area, kDpi);
    return scan_sim::scan_paper(paper, straight(seed));
}

const BoxRect kTopLeftMark{-2, -2, 24, 24};
const BoxRect kBottomRightMark{770, 1099, 797, 1126};
const BoxRect kBottomLeftMark{-2, 1099, 24, 1126};

// Where a printed corner circle lies in the editor's scene: its centre on the page.
QPointF printed_centre(const manual_marks_detector *editor, double x, double y)
{
    const cv::Point2d c = scan_sim::paper_point(x, y, kDpi);
    return QPointF(c.x + editor->offset_x(), c.y + editor->offset_y());
}
QPointF printed_top_left_centre(const manual_marks_detector *editor) { return printed_centre(editor, 10, 10); }

template <typename W>
W *top_level()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<W *>(w))
            return found;
    return nullptr;
}

QList<QByteArray> result_rows(const QString &file)
{
    QList<QByteArray> rows;
    for (const QByteArray &line : file_bytes(file).split('\n'))
        if (line.contains("_corrected.jpg"))
            rows << line;
    return rows;
}

// The editor the summary's or the check window's manual button opens on the row chosen.
manual_marks_detector *open_from(QWidget *window, QTreeWidget *list, const QString &name)
{
    const QList<QTreeWidgetItem *> rows = list->findItems(name, Qt::MatchExactly);
    if (rows.isEmpty())
        return nullptr;
    list->setCurrentItem(rows.first());
    window->findChild<QPushButton *>("pushButton_manual_detection")->click();
    return window->findChild<manual_marks_detector *>();
}

std::vector<QGraphicsItem *> overlays(manual_marks_detector *editor, int type)
{
    std::vector<QGraphicsItem *> found;
    for (QGraphicsItem *item : editor->scene()->items())
        if (item->type() == type && !is_mark_item(item))
            found.push_back(item);
    return found;
}

int dash_dot_lines(manual_marks_detector *editor)
{
    int n = 0;
    for (QGraphicsItem *item : overlays(editor, QGraphicsLineItem::Type))
        n += static_cast<QGraphicsLineItem *>(item)->pen().style() == Qt::DashDotLine;
    return n;
}

std::vector<QRectF> disc_rects(manual_marks_detector *editor)
{
    std::vector<QRectF> rects;
    for (QGraphicsItem *item : overlays(editor, QGraphicsEllipseItem::Type))
        rects.push_back(static_cast<QGraphicsEllipseItem *>(item)->rect());
    std::sort(rects.begin(), rects.end(), [](const QRectF &a, const QRectF &b) {
        return std::make_pair(a.y(), a.x()) < std::make_pair(b.y(), b.x());
    });
    return rects;
}

// Round corners where the torn sheet lost its top-left and bottom-right circles.
void paint_missing_corners(manual_marks_detector *editor)
{
    choose_tool(editor, 2);
    click(editor, printed_top_left_centre(editor));
    click(editor, printed_centre(editor, 784, 1113));
}
}  // namespace

class TestMarksRoad : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    test_fixture exam_ = make_exam_fixture("1234", 10, 4);
    QString scans_;  // a clean sheet and sheets with corner circles whitened or cut
    scan_sim::scan_options deep_cut_;

    // A run over a good sheet and a damaged one (the torn one unless named),
    // ending in its summary.
    correction_log *run_exam(QTemporaryDir &run, QString &out, const QString &scan = "torn.png",
                             const QString &as = "b_torn.png")
    {
        const QString in = run.filePath("in/");
        out = run.filePath("out/");
        QDir().mkpath(in);
        QDir().mkpath(out);
        QFile::copy(scans_ + "clean.png", in + "a_good.png");
        QFile::copy(scans_ + scan, in + as);
        qint32 count = 0;
        correct_exams(in, exam_.exam, out, count, {}, {1.0, 0.3333, 0.0}, {}, false, nullptr);
        return top_level<correction_log>();
    }

private slots:
    void initTestCase()
    {
        if (!make_recognition_engine())
            QSKIP("the sheet drawers or the mark recognition are not part of this build");
        install_marks_windows();
        use_shot_language();
        scans_ = dir_.filePath("scans/");
        QVERIFY(QDir().mkpath(scans_));
        const student_sheet answers{{1, 2, 3, 4, 5, 6, 7, 8}, {1}, {0, 5}, {{0}, {1}, {2}, {3}, {0}, {1}, {2}, {3}, {0}, {1}}};
        QVERIFY(write_scan(exam_.scan(answers, kDpi, straight(1)), scans_ + "clean.png"));
        // Two circles lost: too few for the alignment, so the run skips the sheet.
        QVERIFY(write_scan(scan_with_areas_whitened(exam_, {kTopLeftMark, kBottomRightMark}, 2), scans_ + "torn.png"));
        QVERIFY(write_scan(scan_with_areas_whitened(exam_, {kBottomRightMark}, 3), scans_ + "no_br.png"));
        // The paper shifted left until the scan's edge cuts both left circles
        // in half: the run reads it through the squares.
        QVERIFY(write_scan(exam_.scan(answers, kDpi,
                                      scan_sim::push_circle_off(straight(8), scan_sim::sheet_corner::top_left, 2.5,
                                                                kDpi)),
                           scans_ + "half_cut.png"));
        // Shifted further, 3 mm and more cut off them: the run sets it aside.
        deep_cut_ = scan_sim::push_circle_off(straight(8), scan_sim::sheet_corner::top_left, 3.0, kDpi);
        QVERIFY(write_scan(exam_.scan(answers, kDpi, deep_cut_), scans_ + "deep_cut.png"));
    }

    // A summary a failed check left open would be found by the next run's
    // test in place of its own.
    void cleanup()
    {
        __b_forced_closed = true;
        while (correction_log *left = top_level<correction_log>())
            delete left;
        __b_forced_closed = false;
    }

    // The sheet whose left circles the scan's edge cut in half is read by the
    // run as the clean scan of it is.
    void half_cut_sheet_read_by_the_run()
    {
        QTemporaryDir run;
        QString out;
        answered_boxes boxes;
        correction_log *summary = run_exam(run, out, "half_cut.png", "cut.png");
        QVERIFY(summary);
        QVERIFY(summary->vec_skipped.empty());
        QCOMPARE(summary->vec_first, (std::vector<QString>{"a_good.png", "cut.png"}));
        const QList<QByteArray> rows = result_rows(out + "1234_zorvik_result_global.xm");
        QCOMPARE(rows.size(), 2);
        const QList<QByteArray> good = rows[0].split(','), cut = rows[1].split(',');
        QVERIFY(cut.size() > 4 && cut[2] == "cut.png");
        QCOMPARE(cut[1], good[1]);
        QCOMPARE(cut.mid(4), good.mid(4));
    }

    // The teacher paints corners on the sheet cut deep that the run set aside and
    // presses Correct, with or without checking the corners first: Correct
    // looks at the sheet as the check does, and reads it, also with a corner
    // painted a little off its circle (the squares' field takes it up); one
    // painted far off is refused with what she can do next.
    void half_cut_sheet_repaired_data()
    {
        QTest::addColumn<QList<QPointF>>("corners");  // page units
        QTest::addColumn<double>("off");              // scan pixels right of each corner's centre
        QTest::addColumn<bool>("check_first");
        QTest::addColumn<bool>("read");
        const QList<QPointF> top_left{{10, 10}}, all{{10, 10}, {785, 10}, {10, 1114}, {785, 1114}};
        QTest::newRow("top-left corner, Correct") << top_left << 0.0 << false << true;
        QTest::newRow("top-left corner, checked first") << top_left << 0.0 << true << true;
        QTest::newRow("four corners, Correct") << all << 4.0 << false << true;
        QTest::newRow("a corner a little off its circle") << top_left << 12.0 << false << true;
        QTest::newRow("a corner far off its circle") << top_left << 26.0 << false << false;
    }
    void half_cut_sheet_repaired()
    {
        QFETCH(QList<QPointF>, corners);
        QFETCH(double, off);
        QFETCH(bool, check_first);
        QFETCH(bool, read);
        QTemporaryDir run;
        QString out;
        answered_boxes boxes;
        QPointer<correction_log> summary = run_exam(run, out, "deep_cut.png", "cut.png");
        const QString in = run.filePath("in/");
        QVERIFY(summary);
        QCOMPARE(summary->vec_skipped, std::vector<QString>{"cut.png"});
        manual_marks_detector *editor =
            open_from(summary, summary->findChild<QTreeWidget *>("treeWidget_skipped"), "cut.png");
        QVERIFY(editor);
        // The editor shows the scan without its wide white margins.
        const QImage scan(in + "cut.png");
        const QPoint cut_off = editor->test_image().size() == scan.size() ? QPoint() : ink_bounds(scan).topLeft();
        choose_tool(editor, 2);
        for (const QPointF &corner : corners) {
            const cv::Point2d c = scan_sim::scanned_point(cv::Point2d(corner.x(), corner.y()), kDpi,
                                                          scan_sim::a4_pixels(kDpi), deep_cut_);
            click(editor, QPointF(c.x + off - cut_off.x() + editor->offset_x(), c.y - cut_off.y() + editor->offset_y()));
        }
        if (check_first) {
            editor->pushButton_check_corners->click();
            QCOMPARE(boxes.texts.last(), kCongratulations);
        }
        boxes.texts.clear();
        boxes.informatives.clear();
        boxes.pointers.clear();
        editor->pushButton_correct->click();
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        const QList<QByteArray> rows = result_rows(out + "1234_zorvik_result_global.xm");
        if (read) {
            QCOMPARE(boxes.texts, QStringList{"Test corrected!!!"});
            QCOMPARE(summary->vec_first, (std::vector<QString>{"a_good.png", "cut.png"}));
            // Every answer and digit as marked: as the clean scan of the same sheet reads.
            QCOMPARE(rows.size(), 2);
            QList<QByteArray> good = rows[0].split(','), repaired = rows[1].split(',');
            QVERIFY(repaired.size() > 4 && repaired[2] == "cut.png");
            QCOMPARE(repaired[1], good[1]);
            QCOMPARE(repaired.mid(4), good.mid(4));
            // The box came once the busy pointer of the correction was gone.
            QCOMPARE(boxes.pointers, QList<int>{-1});
        } else {
            QCOMPARE(boxes.texts, QStringList{"Errors while detecting the test image."});
            // Said while the correction was busy: the box has its arrow over the busy pointer.
            QCOMPARE(boxes.pointers, QList<int>{int(Qt::ArrowCursor)});
            const QString said = boxes.informatives.last();
            QVERIFY2(said.startsWith("The marks can't be correctly detected. Please, try to correct it writing the "
                                     "corresponding marks!!!\n") &&
                         said.contains("\"check corners\""),
                     qPrintable(said));
            QCOMPARE(summary->vec_skipped, std::vector<QString>{"cut.png"});
            QCOMPARE(rows.size(), 1);
        }
        // Only a Correct that could not read the sheet looks for the corners and
        // draws those it found, as the check does; a sheet read is shown as it was.
        if (read)
            QCOMPARE(dash_dot_lines(editor), 0);
        else
            QVERIFY(dash_dot_lines(editor) > 0);
        if (!read) {
            editor->fit_to_window();
            save_shot(editor, "editor_corner_off_its_circle");
        }
        __b_forced_closed = true;
        delete summary.data();
        __b_forced_closed = false;
    }

    void repaired_sheet_corrected_from_the_summary()
    {
        QTemporaryDir run;
        QString out;
        answered_boxes boxes;
        QPointer<correction_log> summary = run_exam(run, out);
        QVERIFY(summary);
        QCOMPARE(summary->vec_skipped, std::vector<QString>{"b_torn.png"});

        manual_marks_detector *editor = open_from(summary, summary->findChild<QTreeWidget *>("treeWidget_skipped"),
                                                  "b_torn.png");
        QVERIFY(editor);
        QVERIFY(editor->isVisible() && editor->isWindow());
        QCOMPARE(editor->parentWidget(), summary.data());
        QCOMPARE(editor->windowModality(), Qt::ApplicationModal);
        QCOMPARE(editor->kind_of_test(), 1);
        QCOMPARE(editor->path_output(), out);
        QVERIFY(editor->pushButton_correct->isVisible());
        QVERIFY(!editor->dockWidget_list_names->isVisible());

        paint_missing_corners(editor);
        choose_tool(editor, 4);
        click(editor, printed_top_left_centre(editor) + QPointF(300, 420));
        editor->fit_to_window();
        save_shot(editor, "editor_from_summary_marks");
        editor->pushButton_check_corners->click();
        editor->fit_to_window();
        save_shot(editor, "editor_from_summary_checked");
        QCOMPARE(boxes.texts.last(), kCongratulations);
        QCOMPARE(dash_dot_lines(editor), 4);

        const QString result = out + "1234_zorvik_result_global.xm";
        QCOMPARE(result_rows(result).size(), 1);
        editor->pushButton_correct->click();
        QCOMPARE(boxes.texts.last(), QString("Test corrected!!!"));
        QCOMPARE(summary->vec_first, (std::vector<QString>{"a_good.png", "b_torn.png"}));
        QVERIFY(summary->vec_skipped.empty());
        QCOMPARE(summary->findChild<QLabel *>("label_corrected")->text(), QString("2"));
        QCOMPARE(summary->findChild<QLabel *>("label_skipped")->text(), QString("0"));
        QCOMPARE(summary->findChild<QTreeWidget *>("treeWidget")->topLevelItemCount(), 2);
        QCOMPARE(summary->findChild<QTreeWidget *>("treeWidget_skipped")->topLevelItemCount(), 0);
        const QList<QByteArray> rows = result_rows(result);
        QCOMPARE(rows.size(), 2);
        QVERIFY(rows[1].contains(",b_torn.png,"));
        QVERIFY(QFile::exists(out + "b_torn.png_corrected.jpg"));
        QVERIFY(QFile::exists(out + "b_torn.png_corrected.aio"));
        // The sheet's marks record now holds the marks found on it.
        for (const struct_image_marks &m : summary->vec_image_marks)
            if (m.QS_file_name == "b_torn.png")
                QVERIFY(m.vec_points.size() == 5 && m.vec_points[0].x != -1000);
        // The image viewer shows the new corrected image.
        ImageViewer *viewer = editor->corrected_viewer();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->imageLabel()->pixmap().size(), QSize(795, 1124));
        QCOMPARE(viewer->parentWidget(), editor);
        delete summary.data();
    }

    void unrepaired_or_unsaved_sheet_stays_skipped()
    {
        QTemporaryDir run;
        QString out;
        answered_boxes boxes;
        QPointer<correction_log> summary = run_exam(run, out);
        QVERIFY(summary);
        manual_marks_detector *editor =
            open_from(summary, summary->findChild<QTreeWidget *>("treeWidget_skipped"), "b_torn.png");
        QVERIFY(editor);
        const QString result = out + "1234_zorvik_result_global.xm";

        // Nothing painted: the correction's own warning.
        boxes.texts.clear();
        editor->pushButton_correct->click();
        QCOMPARE(boxes.texts, QStringList{"Errors while detecting the test image."});
        QCOMPARE(summary->vec_skipped, std::vector<QString>{"b_torn.png"});
        QCOMPARE(summary->vec_first, std::vector<QString>{"a_good.png"});
        QCOMPARE(summary->findChild<QLabel *>("label_skipped")->text(), QString("1"));
        QVERIFY(!editor->corrected_viewer());
        QCOMPARE(result_rows(result).size(), 1);

        // Painted, but the scan cannot be written: nothing is corrected.
        paint_missing_corners(editor);
        const QByteArray rows_before = file_bytes(result);
        unwritable_folder locked(run.filePath("in"));
        if (!locked.ready) {
            delete summary.data();
            QSKIP("no folder could be made unwritable here");
        }
        boxes.texts.clear();
        editor->pushButton_correct->click();
        QCOMPARE(boxes.texts, QStringList{"Error when saving the test image. Please, try again."});
        QCOMPARE(file_bytes(result), rows_before);
        QCOMPARE(summary->vec_skipped, std::vector<QString>{"b_torn.png"});
        QCOMPARE(editor->skipped_tests(), std::vector<QString>{"b_torn.png"});
        delete summary.data();
    }

    void survey_sheet_corrected_again()
    {
        const test_fixture survey = make_survey_fixture("77", 3, 4, 5);
        QTemporaryDir run;
        const QString in = run.filePath("in/"), out = run.filePath("out/");
        QDir().mkpath(in);
        QDir().mkpath(out);
        student_sheet s;
        s.id = {1, 1, 2, 2, 3, 3, 4, 4};
        for (size_t k = 0; k < survey.answer_boxes.size(); ++k)
            s.marks.push_back({int(k % 5)});
        QVERIFY(write_scan(survey.scan(s, kDpi, straight(6)), in + "p1.png"));
        answered_boxes boxes;
        qint32 count = 0;
        QCOMPARE(correct_encuesta(in, survey.encuesta, out, survey.texts, false, count, {}, {1.0, 0.3333, 0.0}, {},
                                  false, nullptr),
                 0);
        QPointer<correction_log> summary = top_level<correction_log>();
        QVERIFY(summary);
        // The reading rings the answers in red on the corrected image; the
        // summary shows them ringed as survey answers, as the results window does.
        const QString image = out + "p1.png_corrected.jpg", result = out + "77_zorvik_result_global.xm";
        const QColor red(255, 0, 0);
        QVERIFY(survey_answer_pixels(QImage(image), image, result, 5, red) > 500);
        QCOMPARE(summary->image_corrected.size(), QImage(image).size());
        QCOMPARE(survey_answer_pixels(summary->image_corrected, image, result, 5, red), 0);
        QVERIFY(survey_answer_pixels(summary->image_corrected, image, result, 5, __QC_survey_answer) > 500);
        manual_marks_detector *editor = open_from(summary, summary->findChild<QTreeWidget *>("treeWidget"), "p1.png");
        QVERIFY(editor);
        QCOMPARE(editor->kind_of_test(), 2);
        const QByteArray before = file_bytes(out + "77_zorvik_result_global.xm");
        editor->pushButton_correct->click();
        QCOMPARE(boxes.texts.last(), QString("Test corrected!!!"));
        QCOMPARE(summary->vec_first, std::vector<QString>{"p1.png"});
        QCOMPARE(summary->findChild<QLabel *>("label_corrected")->text(), QString("1"));
        // The same row again, written anew.
        QCOMPARE(file_bytes(out + "77_zorvik_result_global.xm"), before);
        QVERIFY(editor->corrected_viewer());
        // The sheet corrected again is shown as the summary shows it.
        QCOMPARE(survey_answer_pixels(editor->corrected_image(), image, result, 5, red), 0);
        QVERIFY(survey_answer_pixels(editor->corrected_image(), image, result, 5, __QC_survey_answer) > 500);
        delete summary.data();
    }

    void corner_check_on_clean_and_damaged_scans()
    {
        QTemporaryDir copy;
        for (const char *name : {"clean.png", "no_br.png"})
            QVERIFY(QFile::copy(scans_ + name, copy.filePath(name)));
        answered_boxes boxes;

        // Clean: every mark found, drawn where the detection put it.
        auto *editor = new manual_marks_detector(copy.filePath("clean.png"), {}, {"clean.png"},
                                                 {{"clean.png", no_marks_found()}}, nullptr);
        editor->show();
        editor->pushButton_check_corners->click();
        QCOMPARE(boxes.texts, QStringList{kCongratulations});
        QCOMPARE(editor->corrected_tests(), std::vector<QString>{"clean.png"});
        QVERIFY(editor->skipped_tests().empty());
        const std::vector<cv::Point> points = editor->detected_corner_marks()[0].vec_points;
        QCOMPARE(points.size(), size_t(5));
        const int S = editor->scene()->size_mark();
        const int ox = editor->offset_x(), oy = editor->offset_y();
        const auto at = [&](int i) { return QPointF(points[size_t(i)].x + ox, points[size_t(i)].y + oy); };
        QCOMPARE(dash_dot_lines(editor), 4);
        QCOMPARE(overlays(editor, QGraphicsLineItem::Type).size(), size_t(4 + 8));
        QCOMPARE(disc_rects(editor), (std::vector<QRectF>{QRectF(at(0), QSizeF(2 * S, 2 * S)),
                                                          QRectF(at(1) - QPointF(2 * S, 0), QSizeF(2 * S, 2 * S)),
                                                          QRectF(at(2) - QPointF(0, 2 * S), QSizeF(2 * S, 2 * S)),
                                                          QRectF(at(3) - QPointF(2 * S, 2 * S), QSizeF(2 * S, 2 * S))}));
        const std::vector<QGraphicsItem *> squares = overlays(editor, QGraphicsRectItem::Type);
        QCOMPARE(squares.size(), size_t(1));
        QCOMPARE(static_cast<QGraphicsRectItem *>(squares[0])->rect(),
                 QRectF(at(4) - QPointF(S, S), QSizeF(2 * S, 2 * S)));
        // A check writes nothing; the check-marks opening writes on closing only what changed.
        const QByteArray clean_bytes = file_bytes(copy.filePath("clean.png"));
        QVERIFY(editor->close());
        QCOMPARE(file_bytes(copy.filePath("clean.png")), clean_bytes);
        delete editor;

        // The bottom-right mark missing: its two edges and its marker are not drawn.
        boxes.texts.clear();
        editor = new manual_marks_detector(copy.filePath("no_br.png"), {"no_br.png"}, {}, {}, nullptr);
        editor->show();
        editor->pushButton_check_corners->click();
        QCOMPARE(boxes.texts, QStringList{kCornerErrors});
        QCOMPARE(boxes.informatives.last(), QString("Not found: the bottom-right circle."));
        QCOMPARE(dash_dot_lines(editor), 2);
        QCOMPARE(disc_rects(editor).size(), size_t(3));
        QCOMPARE(editor->skipped_tests(), std::vector<QString>{"no_br.png"});
        delete editor;
    }

    // A sheet that lost its top-left and bottom-left circles, with a dark
    // disc in its logo by the top-left corner: the run and the check report
    // the two circles missing, and nothing found on the logo.
    void logo_is_no_reference_circle()
    {
        QTemporaryDir run;
        QImage logo(600, 100, QImage::Format_RGB32);
        logo.fill(Qt::white);
        {
            QPainter p(&logo);
            p.setBrush(Qt::black);
            p.drawEllipse(QRect(0, 0, 100, 100));
            p.drawRect(150, 20, 400, 60);
        }
        const QString logo_path = run.filePath("logo.png");
        QVERIFY(logo.save(logo_path));
        QImage sheet = exam_.template_image.copy();
        draw_logo_on_sheet(logo_path, sheet);
        cv::Mat paper = scan_sim::print_template(sheet, kDpi);
        scan_sim::whiten_area(paper, kTopLeftMark, kDpi);
        scan_sim::whiten_area(paper, kBottomLeftMark, kDpi);
        const QString in = run.filePath("in/"), out = run.filePath("out/");
        QDir().mkpath(in);
        QDir().mkpath(out);
        QVERIFY(write_scan(scan_sim::scan_paper(paper, straight(7)), in + "logo.png"));

        answered_boxes boxes;
        qint32 count = 0;
        correct_exams(in, exam_.exam, out, count, {}, {1.0, 0.3333, 0.0}, {}, false, nullptr);
        QPointer<correction_log> summary = top_level<correction_log>();
        QVERIFY(summary);
        QCOMPARE(summary->vec_skipped, std::vector<QString>{"logo.png"});
        const std::vector<cv::Point> &seen = summary->vec_image_marks.at(0).vec_points;
        QCOMPARE(seen.at(0), cv::Point(-1000, -1000));
        QCOMPARE(seen.at(2), cv::Point(-1000, -1000));
        QVERIFY(seen.at(1).x != -1000 && seen.at(3).x != -1000);

        manual_marks_detector *editor =
            open_from(summary, summary->findChild<QTreeWidget *>("treeWidget_skipped"), "logo.png");
        QVERIFY(editor);
        boxes.texts.clear();
        editor->pushButton_check_corners->click();
        QCOMPARE(boxes.texts, QStringList{kCornerErrors});
        QCOMPARE(boxes.informatives.last(), QString("Not found: the top-left circle, the bottom-left circle."));
        QCOMPARE(disc_rects(editor).size(), size_t(2));
        editor->fit_to_window();
        save_shot(editor, "editor_logo_checked");
        __b_forced_closed = true;
        delete summary.data();
        __b_forced_closed = false;
    }

    void check_window_gets_the_repaired_scan()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("torn.png");
        for (const char *name : {"clean.png", "torn.png"})
            QVERIFY(QFile::copy(scans_ + name, folder.filePath(name)));
        const std::vector<struct_image_marks> marks{{"clean.png", no_marks_found()}, {"torn.png", no_marks_found()}};
        auto *check = new check_marks_log({"clean.png"}, {"torn.png"}, marks, folder.path() + "/", nullptr);
        check->show();
        answered_boxes boxes;
        manual_marks_detector *editor = open_from(check, check->findChild<QTreeWidget *>("treeWidget_skipped"), "torn.png");
        QVERIFY(editor);
        QVERIFY(editor->is_for_check_marks());
        QVERIFY(!editor->pushButton_correct->isVisible());
        paint_missing_corners(editor);
        editor->pushButton_check_corners->click();
        QCOMPARE(boxes.texts, QStringList{kCongratulations});
        QCOMPARE(check->vec_first, (std::vector<QString>{"clean.png", "torn.png"}));
        QVERIFY(check->vec_skipped.empty());
        QCOMPARE(check->findChild<QLabel *>("label_corrected")->text(), QString("2"));
        QCOMPARE(check->findChild<QLabel *>("label_skipped")->text(), QString("0"));
        QTreeWidget *detected = check->findChild<QTreeWidget *>("treeWidget");
        QCOMPARE(detected->topLevelItemCount(), 2);
        // Its points are pixels of the scan as it would be saved: the page's corner on the paper.
        const cv::Point tl = check->vec_image_marks[1].vec_points[0];
        const cv::Point2d page_corner = scan_sim::paper_point(0, 0, kDpi);
        QVERIFY2(std::abs(tl.x - page_corner.x) < 6 && std::abs(tl.y - page_corner.y) < 6,
                 qPrintable(QStringLiteral("%1 %2").arg(tl.x).arg(tl.y)));

        // Closing the check-marks opening writes the repaired scan.
        const QPointF centre = printed_top_left_centre(editor) - QPointF(editor->offset_x(), editor->offset_y());
        QVERIFY(editor->close());
        QCOMPARE(QImage(path).pixel(centre.toPoint()), qRgb(0, 0, 0));
        delete check;
    }
};

QTEST_MAIN(TestMarksRoad)
#include "test_marks_road.moc"
