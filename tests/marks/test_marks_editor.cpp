// The editor on one scan: opening writes the scan upright and limited in
// width through a temporary file; marks placed with the mouse; the rubber;
// saving; the tools, zoom, wheel and cursors; quarter turns.
#include "marks/diagram_items.h"
#include "marks/diagram_scene.h"
#include "marks/manual_marks_detector.h"
#include "tests/marks/marks_fixture.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kSaveError = QStringLiteral("Error when saving the test image. Please, try again.");

// The check-marks opening on a scan, shown; nothing is handed back to any window.
manual_marks_detector *open_editor(const QString &path)
{
    auto *editor = new manual_marks_detector(path, {}, {}, {}, nullptr);
    editor->resize(1000, 800);
    editor->show();
    return editor;
}

std::vector<QGraphicsItem *> marks_of(manual_marks_detector *editor)
{
    std::vector<QGraphicsItem *> marks;
    for (QGraphicsItem *item : editor->scene()->items())
        if (is_mark_item(item))
            marks.push_back(item);
    return marks;
}

int count_kind(manual_marks_detector *editor, int kind)
{
    int n = 0;
    for (QGraphicsItem *item : marks_of(editor))
        n += mark_kind_of(item) == kind;
    return n;
}

QGraphicsItem *mark_at(manual_marks_detector *editor, const QPointF &pos)
{
    for (QGraphicsItem *item : marks_of(editor))
        if (item->pos() == pos)
            return item;
    return nullptr;
}

QRectF shape_of(QGraphicsItem *item)
{
    if (auto *e = dynamic_cast<QGraphicsEllipseItem *>(item))
        return e->rect();
    if (auto *r = dynamic_cast<QGraphicsRectItem *>(item))
        return r->rect();
    return {};
}

void wheel(QWidget *viewport, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

int checked_tool(manual_marks_detector *editor)
{
    int id = -1, count = 0;
    for (QAbstractButton *b : editor->tool_buttons()->buttons())
        if (b->isChecked()) {
            id = editor->tool_buttons()->id(b);
            ++count;
        }
    return count == 1 ? id : -count;
}

const QPoint kNoCorner(-1000, -1000);
}  // namespace

class TestMarksEditor : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString sheet_;  // 795 x 1124: working image 849 x 1202, mark size 10, x limits 283 and 566

    QString fresh_copy(const QString &name)
    {
        const QString path = dir_.filePath(name);
        QFile::remove(path);
        QFile::copy(sheet_, path);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        sheet_ = dir_.filePath("sheet.png");
        QVERIFY(framed_sheet(795, 1124).save(sheet_));
    }

    void opening_writes_the_scan_safely_data()
    {
        QTest::addColumn<QSize>("scan");
        QTest::addColumn<QSize>("on_disk");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("landscape turned upright") << QSize(1124, 795) << QSize(795, 1124) << true;
        QTest::newRow("3200 wide reduced") << QSize(3200, 4000) << QSize(2500, 3125) << true;
        QTest::newRow("3000 wide kept") << QSize(3000, 3500) << QSize(3000, 3500) << false;
    }
    void opening_writes_the_scan_safely()
    {
        QFETCH(QSize, scan);
        QFETCH(QSize, on_disk);
        QFETCH(bool, rewritten);
        QTemporaryDir folder;
        const QString path = folder.filePath("scan.png");
        QImage image = framed_sheet(scan.width(), scan.height());
        image.setPixel(2, 2, qRgb(255, 0, 0));  // shows which way it turned
        QVERIFY(image.save(path));
        const QByteArray before = file_bytes(path);
        const QDateTime written = QFileInfo(path).lastModified();

        answered_boxes boxes;
        manual_marks_detector *editor = open_editor(path);
        QVERIFY(boxes.texts.isEmpty());
        const QImage now(path);
        QCOMPARE(now.size(), on_disk);
        QCOMPARE(editor->test_image().size(), on_disk);
        QCOMPARE(folder_entries(folder.path()), QStringList{"scan.png"});
        if (rewritten) {
            QVERIFY(file_bytes(path) != before);
            // The scan as it came is kept beside it.
            QCOMPARE(file_bytes(folder.filePath("original_scans/scan.png")), before);
        } else {
            QCOMPARE(file_bytes(path), before);
            QCOMPARE(QFileInfo(path).lastModified(), written);
            QVERIFY(!QFileInfo::exists(folder.filePath("original_scans")));
        }
        if (scan.width() > scan.height())  // a quarter turn clockwise: the top-left corner goes top right
            QCOMPARE(now.pixel(now.width() - 3, 2), qRgb(255, 0, 0));
        // Only looking writes nothing on closing either.
        const QByteArray opened = file_bytes(path);
        QVERIFY(editor->close());
        QCOMPARE(file_bytes(path), opened);
        delete editor;
    }

    void failed_write_on_opening_is_reported()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("landscape.png");
        QVERIFY(framed_sheet(1124, 795).save(path));
        const QByteArray before = file_bytes(path);
        unwritable_folder locked(folder.path());
        if (!locked.ready)
            QSKIP("no folder could be made unwritable here");
        answered_boxes boxes;
        manual_marks_detector *editor = open_editor(path);
        QCOMPARE(boxes.texts, QStringList{kSaveError});
        QCOMPARE(file_bytes(path), before);
        QCOMPARE(folder_entries(folder.path()), QStringList{"landscape.png"});
        // The editor shows the sheet upright all the same.
        QCOMPARE(editor->test_image().size(), QSize(795, 1124));
        delete editor;
    }

    void corners_keep_one_per_zone()
    {
        manual_marks_detector *editor = open_editor(fresh_copy("corners.png"));
        QCOMPARE(editor->size_mark(), 10);
        QCOMPARE(editor->x_limits(), (std::vector<int>{0, 283, 566, 849}));
        choose_tool(editor, 2);

        // Round corners in the outer thirds, square in the middle one.
        click(editor, {100, 100});
        click(editor, {400, 100});
        click(editor, {700, 1000});
        QCOMPARE(count_kind(editor, 0), 2);
        QCOMPARE(count_kind(editor, 1), 1);
        QCOMPARE(shape_of(mark_at(editor, {100, 100})), QRectF(-10, -10, 20, 20));
        QCOMPARE(shape_of(mark_at(editor, {400, 100})), QRectF(-10, -10, 20, 20));
        QCOMPARE(mark_kind_of(mark_at(editor, {400, 100})), 1);
        QCOMPARE(editor->corner_marks(),
                 (std::vector<QPoint>{{100, 100}, {400, 100}, kNoCorner, kNoCorner, kNoCorner, {700, 1000}}));

        // A second corner in a zone replaces the first.
        click(editor, {150, 200});
        QVERIFY(!mark_at(editor, {100, 100}));
        QVERIFY(mark_at(editor, {150, 200}));
        QCOMPARE(editor->corner_marks()[0], QPoint(150, 200));

        // Other marks never touch a zone.
        choose_tool(editor, 3);
        click(editor, {160, 240});
        choose_tool(editor, 4);
        click(editor, {170, 300});
        choose_tool(editor, 5);
        click(editor, {420, 130});
        QCOMPARE(count_kind(editor, 0) + count_kind(editor, 1), 3);
        QCOMPARE(shape_of(mark_at(editor, {160, 240})), QRectF(-10, -5, 20, 10));
        QCOMPARE(mark_kind_of(mark_at(editor, {170, 300})), 3);
        QCOMPARE(shape_of(mark_at(editor, {420, 130})), QRectF(-10, -5, 20, 10));
        QCOMPARE(editor->corner_marks()[0], QPoint(150, 200));
        QCOMPARE(editor->corner_marks()[1], QPoint(400, 100));

        // A size change re-shapes the selected marks around their centres, and no others.
        editor->scene()->clearSelection();
        mark_at(editor, {150, 200})->setSelected(true);
        mark_at(editor, {170, 300})->setSelected(true);
        editor->horizontalSlider->setValue(12);
        QCOMPARE(shape_of(mark_at(editor, {150, 200})), QRectF(-12, -12, 24, 24));
        QVERIFY(qAbs(shape_of(mark_at(editor, {170, 300})).width() - 2.28 * 12) < 1e-9);
        QCOMPARE(shape_of(mark_at(editor, {400, 100})), QRectF(-10, -10, 20, 20));
        editor->scene()->clearSelection();

        // At size 11: the reference mark's top is -(11 / 2), the answer box's -5.5.
        editor->horizontalSlider->setValue(11);
        QCOMPARE(editor->size_cursor(), 27);
        choose_tool(editor, 3);
        click(editor, {600, 700});
        choose_tool(editor, 5);
        click(editor, {600, 800});
        QCOMPARE(shape_of(mark_at(editor, {600, 700})), QRectF(-11, -5, 22, 11));
        QCOMPARE(shape_of(mark_at(editor, {600, 800})), QRectF(-11, -5.5, 22, 11));

        // The right button places nothing; deleting a corner empties its zone.
        const size_t before = marks_of(editor).size();
        click(editor, {700, 500}, Qt::RightButton);
        QCOMPARE(marks_of(editor).size(), before);
        editor->scene()->clearSelection();
        mark_at(editor, {400, 100})->setSelected(true);
        editor->deleteItem();
        QCOMPARE(editor->corner_marks()[1], kNoCorner);
        QCOMPARE(marks_of(editor).size(), before - 1);
        QVERIFY(editor->has_unburnt_marks());
        delete editor;
    }

    void rubber_clear_and_undo()
    {
        manual_marks_detector *editor = open_editor(fresh_copy("rubber.png"));
        // The dark block of the sheet lies at (424..556, 601..694) of the working image.
        const QPoint stain(480, 650);
        QCOMPARE(editor->working_image().pixel(stain), qRgb(90, 20, 20));
        choose_tool(editor, 1);
        click(editor, stain);
        QCOMPARE(editor->working_image().pixel(stain), qRgb(255, 255, 255));
        QCOMPARE(editor->working_image().pixel(stain + QPoint(12, 0)), qRgb(90, 20, 20));
        QVERIFY(editor->image_changed());

        choose_tool(editor, 2);
        click(editor, {100, 100});
        editor->pushButton_clear_marks->click();
        QVERIFY(marks_of(editor).empty());
        QCOMPARE(editor->corner_marks()[0], kNoCorner);
        QCOMPARE(editor->working_image().pixel(stain), qRgb(255, 255, 255));

        click(editor, {100, 100});
        editor->pushButton_undo->click();
        QCOMPARE(editor->working_image().pixel(stain), qRgb(90, 20, 20));
        QCOMPARE(marks_of(editor).size(), size_t(1));
        QCOMPARE(editor->corner_marks()[0], QPoint(100, 100));
        QVERIFY(!editor->image_changed());
        delete editor;
    }

    void saving_burns_and_cuts()
    {
        const QString path = fresh_copy("save.png");
        manual_marks_detector *editor = open_editor(path);
        // No ink in the border: the very same pixels.
        editor->save_image();
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), framed_sheet(795, 1124));
        QCOMPARE(folder_entries(dir_.path()).filter(".tmp").size(), 0);

        // A corner half in the left border widens the sheet to the left; burnt marks are black.
        choose_tool(editor, 2);
        const QPoint centre(editor->offset_x(), 500);
        click(editor, centre);
        editor->pushButton_save->click();
        QVERIFY(!editor->has_unburnt_marks());
        QCOMPARE(editor->working_image().pixel(centre), qRgb(0, 0, 0));
        const QImage saved(path);
        // From the disc's left edge to the sheet's frame line 5 pixels inside its right edge.
        QCOMPARE(saved.size(), QSize(10 + 795 - 5, 1124));
        QCOMPARE(saved.pixel(10, 500 - editor->offset_y()), qRgb(0, 0, 0));
        QCOMPARE(saved.pixel(10 + 5, 700), qRgb(0, 0, 0));  // the sheet's own frame, moved right
        QCOMPARE(saved.pixel(1, 700), qRgb(255, 255, 255));
        QVERIFY(!editor->image_changed());
        delete editor;
    }

    // The first write keeps the scan as it came; no later save touches that copy.
    void saving_twice_keeps_the_original()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("scan.png");
        QVERIFY(QFile::copy(sheet_, path));
        const QByteArray original = file_bytes(path);
        const QString kept = folder.filePath("original_scans/scan.png");
        manual_marks_detector *editor = open_editor(path);
        QVERIFY(!QFileInfo::exists(kept));
        choose_tool(editor, 2);
        click(editor, QPointF(editor->offset_x() + 100, 300));
        editor->pushButton_save->click();
        const QByteArray first = file_bytes(path);
        QVERIFY(first != original);
        QCOMPARE(file_bytes(kept), original);
        const QDateTime kept_at = QFileInfo(kept).lastModified();
        click(editor, QPointF(editor->offset_x() + 300, 900));
        editor->pushButton_save->click();
        QVERIFY(file_bytes(path) != first);
        QCOMPARE(file_bytes(kept), original);
        QCOMPARE(QFileInfo(kept).lastModified(), kept_at);
        QCOMPARE(folder_entries(folder.filePath("original_scans")), QStringList{"scan.png"});
        delete editor;

        // The folder scanned again, the numbering restarted: the new scan of
        // that name is kept too, beside the first.
        QImage again(sheet_);
        again.setPixel(3, 3, qRgb(1, 2, 3));
        QVERIFY(again.save(path));
        const QByteArray second = file_bytes(path);
        editor = open_editor(path);
        choose_tool(editor, 2);
        click(editor, QPointF(editor->offset_x() + 100, 300));
        editor->pushButton_save->click();
        QVERIFY(file_bytes(path) != second);
        QCOMPARE(folder_entries(folder.filePath("original_scans")), (QStringList{"scan (2).png", "scan.png"}));
        QCOMPARE(file_bytes(kept), original);
        QCOMPARE(file_bytes(folder.filePath("original_scans/scan (2).png")), second);
        delete editor;

        // Where no original can be kept, the scan is not written over.
        const QString other = folder.filePath("other/scan.png");
        QVERIFY(QDir().mkpath(folder.filePath("other")));
        QVERIFY(QFile::copy(sheet_, other));
        QFile blocker(folder.filePath("other/original_scans"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        answered_boxes boxes;
        editor = open_editor(other);
        choose_tool(editor, 2);
        click(editor, QPointF(editor->offset_x() + 100, 300));
        editor->pushButton_save->click();
        QCOMPARE(boxes.texts, QStringList{kSaveError});
        QVERIFY2(boxes.informatives.value(0).contains("original_scans"), qPrintable(boxes.informatives.value(0)));
        QCOMPARE(file_bytes(other), original);
        delete editor;
    }

    void tools_and_view()
    {
        manual_marks_detector *editor = open_editor(fresh_copy("tools.png"));
        QCOMPARE(checked_tool(editor), 0);
        QCOMPARE(editor->kind_of_cursor(), 4);
        for (int id : {1, 2, 3, 4, 5, 6, 9, 10, 0}) {
            choose_tool(editor, id);
            QCOMPARE(checked_tool(editor), id);
            QCOMPARE(editor->scene()->getActionPaint(), id);
        }
        // The fit buttons spring back; the tool in use stays.
        choose_tool(editor, 4);
        QCOMPARE(editor->kind_of_cursor(), 5);  // the ID rectangle at once
        editor->normalSize();
        choose_tool(editor, 8);
        QCOMPARE(checked_tool(editor), 4);
        const double window_fit = editor->scale_factor();
        choose_tool(editor, 7);
        QCOMPARE(checked_tool(editor), 4);
        QVERIFY(editor->scale_factor() > window_fit);
        QCOMPARE(editor->scale_factor(), double(editor->view()->viewport()->width()) / 849);

        // Zoom Out stays enabled down to 0.8^10 and no further.
        editor->normalSize();
        QVERIFY(!editor->zoom_in_action()->isEnabled());
        for (int i = 0; i < 10; ++i)
            editor->zoom_out_action()->trigger();
        QVERIFY(editor->zoom_out_action()->isEnabled());
        editor->zoom_out_action()->trigger();
        QVERIFY(!editor->zoom_out_action()->isEnabled());
        QVERIFY(qAbs(editor->scale_factor() - 0.0859) < 1e-3);

        // Ctrl with the wheel: one notch zooms, less is swallowed, with Shift it scrolls.
        editor->normalSize();
        QWidget *viewport = editor->view()->viewport();
        wheel(viewport, 120, Qt::ControlModifier);
        QCOMPARE(editor->scale_factor(), 1.25);
        wheel(viewport, 119, Qt::ControlModifier);
        QCOMPARE(editor->scale_factor(), 1.25);
        const int h = editor->view()->horizontalScrollBar()->value(), v = editor->view()->verticalScrollBar()->value();
        wheel(viewport, -120, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(editor->scale_factor(), 1.25);
        QVERIFY(editor->view()->horizontalScrollBar()->value() != h || editor->view()->verticalScrollBar()->value() != v);

        // The corner tool's cursor: a disc up to X1, a square past it, a disc again past X2.
        choose_tool(editor, 2);
        move_mouse(editor, {283, 300});
        QCOMPARE(editor->kind_of_cursor(), 0);
        move_mouse(editor, {284, 300});
        QCOMPARE(editor->kind_of_cursor(), 1);
        move_mouse(editor, {567, 300});
        QCOMPARE(editor->kind_of_cursor(), 0);
        click(editor, {567, 300});
        QCOMPARE(editor->kind_of_cursor(), 3);  // over the new mark
        move_mouse(editor, {620, 300});
        QCOMPARE(editor->kind_of_cursor(), 0);
        // The cursor picture is the mark at the zoom: 2 R k across.
        const QPixmap cursor = viewport->cursor().pixmap();
        QCOMPARE(cursor.width(), int(2 * editor->size_cursor() * editor->scale_factor()));
        delete editor;
    }

    void quarter_turns()
    {
        const QString path = fresh_copy("turn.png");
        const QByteArray before = file_bytes(path);
        manual_marks_detector *editor = open_editor(path);
        choose_tool(editor, 1);
        click(editor, {480, 650});  // a stroke into the dark block
        choose_tool(editor, 2);
        click(editor, {100, 100});
        choose_tool(editor, 12);
        // Turned clockwise: landscape, the green mark dropped, the stroke turned with the sheet.
        QCOMPARE(editor->test_image().size(), QSize(1124, 795));
        QVERIFY(marks_of(editor).empty());
        QCOMPARE(checked_tool(editor), 0);
        QCOMPARE(editor->size_mark(), int(0.012 * (1124 + 2 * 39)));
        const QPoint stroke_in_sheet(480 - 27, 650 - 39);
        const QPoint turned(1124 - 1 - stroke_in_sheet.y(), stroke_in_sheet.x());
        QCOMPARE(editor->test_image().pixel(turned), qRgb(255, 255, 255));
        QCOMPARE(editor->test_image().pixel(turned + QPoint(0, 12)), qRgb(90, 20, 20));
        // Nothing is written by the turn; the sheet differs from its file now.
        QCOMPARE(file_bytes(path), before);
        QVERIFY(editor->image_changed());
        choose_tool(editor, 11);
        QCOMPARE(editor->test_image().size(), QSize(795, 1124));
        delete editor;
    }
};

QTEST_MAIN(TestMarksEditor)
#include "test_marks_editor.moc"
