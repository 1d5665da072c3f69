// Window placement, view zoom and fit, cursors, PDF printer set-up, swatches,
// the pointing scroll area and the editors' zoomable scene.
#include "app/editor_scene.h"
#include "app/my_qscrollarea.h"
#include "app/window_helpers.h"
#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

// The small owner the scene needs: what both editors provide.
class FakeEditor : public QMainWindow {
public:
    // The scene gets a pointer to this window and works on its public members by name, so renaming
    // one breaks the template. The view is a child of the window and is deleted with it.
    FakeEditor()
    {
        graphicsView = new QGraphicsView(this);
        setCentralWidget(graphicsView);
        scene = new MyGraphicsScene_zoom<FakeEditor>(QRectF(0, 0, 1, 1), this);
        graphicsView->setScene(scene);
    }
    // Counts the calls, so that a test can tell one request for the mask from two.
    void show_mask() { ++masks_shown; }
    QGraphicsView *graphicsView;
    MyGraphicsScene_zoom<FakeEditor> *scene;
    double d_scale = 1.0;
    QCursor cursor_view;
    qint32 i32_tool_mode = kToolNone;
    bool b_drag = false;
    int masks_shown = 0;
};

namespace {
// Hands the event straight to the scene, with no view or real mouse between, and returns what the
// scene's event handling answered. The tests read that as whether the scene took the event. No
// position is set, so it stays at the origin.
bool send_mouse(QGraphicsScene *scene, QEvent::Type type, Qt::MouseButton button)
{
    QGraphicsSceneMouseEvent e(type);
    e.setButton(button);
    e.setButtons(button);
    return QApplication::sendEvent(scene, &e);
}
}  // namespace

class TestViewHelpers : public QObject {
    Q_OBJECT
private slots:
    void centre_child()
    {
        QWidget parent, child;
        parent.setGeometry(100, 50, 801, 401);
        child.resize(301, 101);
        center_child(&parent, &child);
        // Half of each width in whole pixels: 801 gives 400 and 301 gives 150, so x is 100 + 400 -
        // 150 = 350. In the same way y is 50 + 200 - 50 = 200.
        QCOMPARE(child.frameGeometry().x(), 100 + 400 - 150);
        QCOMPARE(child.frameGeometry().y(), 50 + 200 - 50);
    }

    void zoom_keeps_translation()
    {
        QGraphicsView view;
        // An offset that is not zero, so that a zoom which rebuilt the transform from nothing
        // would be noticed.
        view.setTransform(QTransform::fromTranslate(7, -3));
        double scale = 1.0;
        zoom_in_view(&view, scale);
        QCOMPARE(scale, 1.25);
        zoom_out_view(&view, scale);
        // A step out undoes a step in, 1.0 to 1.25 and back; compared loosely because the
        // floating-point steps may leave a rounding error.
        QVERIFY(qFuzzyCompare(scale, 1.0));
        QCOMPARE(view.transform().dx(), 7.0);
        QCOMPARE(view.transform().dy(), -3.0);
        QVERIFY(qFuzzyCompare(view.transform().m11(), 1.0));
    }

    // Whole notches only, and only a Ctrl+wheel on the given viewport counts.
    void ctrl_wheel()
    {
        QCOMPARE(wheel_notches(120), 1);
        QCOMPARE(wheel_notches(-120), -1);
        // Part of a notch is cut off towards zero in both directions. Rounding down would turn
        // -119 into -1 and make a slight backward turn count as a whole step.
        QCOMPARE(wheel_notches(119), 0);
        QCOMPARE(wheel_notches(-119), 0);
        QCOMPARE(wheel_notches(240), 2);
        QWidget viewport, other;
        // Builds a vertical wheel event with no pixel delta, so the angle delta is the sole
        // measure of the turn.
        const auto wheel = [](int delta, Qt::KeyboardModifiers mods) {
            return QWheelEvent(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, delta), Qt::NoButton, mods,
                               Qt::NoScrollPhase, false);
        };
        const QWheelEvent ctrl_up = wheel(120, Qt::ControlModifier);
        // The optional carries two answers: whether the event is a Ctrl+wheel on this viewport,
        // and by how many steps it turned.
        QCOMPARE(ctrl_wheel_steps(&viewport, &ctrl_up, &viewport), std::optional<int>(1));
        const QWheelEvent ctrl_half = wheel(-60, Qt::ControlModifier);
        // Half a notch back gives zero steps but still a value, so a caller can tell it from an
        // event that is not a Ctrl+wheel.
        QCOMPARE(ctrl_wheel_steps(&viewport, &ctrl_half, &viewport), std::optional<int>(0));
        const QWheelEvent plain = wheel(120, Qt::NoModifier);
        QVERIFY(!ctrl_wheel_steps(&viewport, &plain, &viewport));
        const QWheelEvent ctrl_shift = wheel(120, Qt::ControlModifier | Qt::ShiftModifier);
        // Ctrl together with another modifier does not count, so testing just the Ctrl bit would
        // be wrong.
        QVERIFY(!ctrl_wheel_steps(&viewport, &ctrl_shift, &viewport));
        QVERIFY(!ctrl_wheel_steps(&other, &ctrl_up, &viewport));
        QVERIFY(!ctrl_wheel_steps(&viewport, &ctrl_up, nullptr));
        // Events of other types may be passed in as well and have to give no value, so the type
        // must be known before the event is read as a wheel event.
        QEvent resize(QEvent::Resize);
        QVERIFY(!ctrl_wheel_steps(&viewport, &resize, &viewport));
    }

    void fit_to_scene()
    {
        QGraphicsScene scene;
        QGraphicsView view(&scene);
        view.resize(420, 320);
        view.show();
        // The viewport's size is what the fit is computed from, so the window must be laid out
        // before it is read.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // A value no fit can produce; finding it unchanged shows that the function did not write
        // the scale.
        double scale = -1;
        view.setSceneRect(0, 0, 0, 0);
        // Doubled beforehand, so that the return to 1 checked below is a real change.
        view.scale(2, 2);
        fit_view_to_scene(&view, QRectF(0, 0, 0, 0), 1, scale);
        QCOMPARE(scale, -1.0);
        fit_view_to_scene(&view, QRectF(0, 0, 10, 10), 1, scale);  // empty scene: back to 1, scale untouched
        QCOMPARE(scale, -1.0);
        QVERIFY(qFuzzyCompare(view.transform().m11(), 1.0));
        view.setSceneRect(0, 0, 795, 1124);
        const QSize vp = view.viewport()->size();
        fit_view_to_scene(&view, QRectF(0, 0, 795, 10), 0, scale);
        // Mode 0 fits the width and ignores the height.
        QVERIFY(qFuzzyCompare(scale, vp.width() / 795.0));
        fit_view_to_scene(&view, QRectF(0, 0, 795, 1124), 1, scale);
        // Mode 1 fits the whole page, so the smaller ratio wins. In a view of 420 by 320 the width
        // allows about 0.5 and the height less than 0.3, so the height decides.
        QVERIFY(qFuzzyCompare(scale, qMin(vp.width() / 795.0, vp.height() / 1124.0)));
        // The view ends at exactly the reported scale, so a second fit replaces the first instead
        // of multiplying with it.
        QVERIFY(qFuzzyCompare(view.transform().m11(), scale));
    }

    void cursors()
    {
        QGraphicsView view;
        QCursor c(Qt::IBeamCursor);
        // A mode the function has no cursor for leaves the caller's cursor as it was.
        set_view_cursor(&view, c, 7);
        QCOMPARE(c.shape(), Qt::IBeamCursor);
        set_view_cursor(&view, c, 3);
        QCOMPARE(c.shape(), Qt::SizeAllCursor);
        // The new cursor goes both into the caller's variable and onto the viewport, which is the
        // widget the mouse is really over.
        QCOMPARE(view.viewport()->cursor().shape(), Qt::SizeAllCursor);
        set_view_cursor(&view, c, 2);
        QCOMPARE(c.shape(), Qt::BitmapCursor);
        QVERIFY(!c.pixmap().isNull());  // the zoom icon is compiled in
    }

    void pdf_printer_margins_data()
    {
        QTest::addColumn<quint32>("flag");
        QTest::addColumn<bool>("margins");
        QTest::newRow("on") << 1u << true;
        QTest::newRow("off") << 0u << false;
        // Just the value 1 turns the margins on; a test for "not zero" would fail this row.
        QTest::newRow("two is off") << 2u << false;
    }
    void pdf_printer_margins()
    {
        QFETCH(quint32, flag);
        QFETCH(bool, margins);
        // Declared before the printer, so the folder outlives everything that writes into it.
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        QPainter painter;
        QVERIFY(setup_pdf_printer(printer, painter, dir.filePath("out.pdf"), flag));
        QCOMPARE(printer.resolution(), 120);
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
        // Success leaves the painter already begun on the printer, so its transform can be read.
        // With margins it scales by 0.933 and then shifts by (32, 46): (100, 200) becomes (93.3,
        // 186.6) and then (125.3, 232.6).
        const QPointF p = painter.transform().map(QPointF(100, 200));
        if (margins)
            QCOMPARE(p, QPointF(32 + 93.3, 46 + 186.6));
        else
            QCOMPARE(p, QPointF(100, 200));
        // The PDF is completed when painting ends, so the file's size is looked at only
        // afterwards.
        painter.end();
        QVERIFY(QFileInfo(dir.filePath("out.pdf")).size() > 0);
        QPrinter bad;
        QPainter p2;
        // The folder does not exist, so the output file cannot be opened and the set-up has to
        // report it.
        QVERIFY(!setup_pdf_printer(bad, p2, dir.filePath("no/such/folder.pdf"), flag));
    }

    void swatch()
    {
        QPixmap pm;
        // The pixmap comes in null; the function gives it its size as well as its colours.
        make_color_swatch(QColor(0, 200, 0), pm);
        QCOMPARE(pm.size(), QSize(100, 100));
        const QImage img = pm.toImage();
        QCOMPARE(QColor(img.pixel(50, 50)), QColor(0, 200, 0));
        // One pixel from the left edge lies on the dark frame, not on the colour.
        QCOMPARE(QColor(img.pixel(1, 50)), QColor(50, 50, 50));
    }

    void scroll_area_pointer()
    {
        my_QScrollArea area;
        // Qt's own default is false, so this has to come from the class.
        QVERIFY(area.widgetResizable());
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        // Sent to the area itself, so the test does not depend on where the real pointer is.
        QApplication::sendEvent(&area, &enter);
        QVERIFY(area.b_mouse_inside);
        QCOMPARE(area.cursor().shape(), Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&area, &leave);
        QVERIFY(!area.b_mouse_inside);
        QCOMPARE(area.cursor().shape(), Qt::ArrowCursor);
    }

    void scene_mouse_rules()
    {
        FakeEditor ed;
        ed.i32_tool_mode = kToolZoomOut;
        // Under the zoom tool the right button is not taken, and the scale must stay as it was.
        QVERIFY(!send_mouse(ed.scene, QEvent::GraphicsSceneMousePress, Qt::RightButton));
        QCOMPARE(ed.d_scale, 1.0);
        QVERIFY(send_mouse(ed.scene, QEvent::GraphicsSceneMousePress, Qt::LeftButton));
        // Qt delivers the second of two quick clicks as a double click in place of a press. If it
        // did not zoom too, fast clicking would lose steps.
        QVERIFY(send_mouse(ed.scene, QEvent::GraphicsSceneMouseDoubleClick, Qt::LeftButton));
        // Each step out multiplies by 0.8, so two give 0.8 × 0.8 = 0.64.
        QVERIFY(qFuzzyCompare(ed.d_scale, 0.64));  // two steps
        ed.i32_tool_mode = kToolGrabber;
        send_mouse(ed.scene, QEvent::GraphicsSceneMousePress, Qt::LeftButton);
        QVERIFY(ed.b_drag);
        send_mouse(ed.scene, QEvent::GraphicsSceneMouseRelease, Qt::LeftButton);
        QVERIFY(!ed.b_drag);
        ed.i32_tool_mode = kToolPointer;
        send_mouse(ed.scene, QEvent::GraphicsSceneMousePress, Qt::LeftButton);
        send_mouse(ed.scene, QEvent::GraphicsSceneMouseDoubleClick, Qt::LeftButton);
        // The press before it must not ask for the mask, or the count would be 2.
        QCOMPARE(ed.masks_shown, 1);
        QVERIFY(send_mouse(ed.scene, QEvent::GraphicsSceneMouseMove, Qt::NoButton));
        QCOMPARE(ed.cursor_view.shape(), Qt::PointingHandCursor);
    }

    void scene_image_and_tools()
    {
        FakeEditor ed;
        ed.resize(500, 400);
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        QImage sheet(795, 1124, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        set_scene_image(ed.graphicsView, ed.scene, sheet);
        // Set twice on purpose: the second image has to take the place of the first, or the scene
        // would hold two items.
        set_scene_image(ed.graphicsView, ed.scene, sheet);
        QCOMPARE(ed.scene->items().size(), 1);
        QCOMPARE(ed.graphicsView->sceneRect(), QRectF(0, 0, 795, 1124));

        // The object name is all that tells the actions apart, so a bare QAction with a name is
        // enough. It is gone when the lambda returns, so nothing may keep a pointer to it.
        auto click = [&](const char *name) {
            QAction a;
            a.setObjectName(QString::fromLatin1(name));
            action_group_clicked<FakeEditor>(ed.graphicsView, ed.scene, ed.cursor_view, ed.i32_tool_mode,
                                             ed.d_scale, &a);
        };
        click("actionGrabber");
        QCOMPARE(ed.i32_tool_mode, qint32(kToolGrabber));
        QCOMPARE(ed.graphicsView->dragMode(), QGraphicsView::ScrollHandDrag);
        click("actionZoom_In");
        QCOMPARE(ed.i32_tool_mode, qint32(kToolZoomIn));
        // Choosing another tool must also end the hand drag that the grabber switched on.
        QCOMPARE(ed.graphicsView->dragMode(), QGraphicsView::NoDrag);
        click("actionFit_to_width");
        QCOMPARE(ed.i32_tool_mode, qint32(kToolZoomIn));  // fitting keeps the tool
        QVERIFY(qFuzzyCompare(ed.d_scale, ed.graphicsView->viewport()->width() / 795.0));
        click("actionOriginal_Size");
        QCOMPARE(ed.d_scale, 1.0);
        click("actionPointer");
        QCOMPARE(ed.i32_tool_mode, qint32(kToolPointer));
        // An unknown name leaves the current tool in place.
        click("somethingElse");
        QCOMPARE(ed.i32_tool_mode, qint32(kToolPointer));
    }
};

QTEST_MAIN(TestViewHelpers)
#include "test_view_helpers.moc"
