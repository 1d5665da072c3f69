// The image viewer: zoom steps and their limits, Ctrl + wheel, fit to window.
#include "app/message_box.h"
#include "app/window_helpers.h"
#include "viewers/image_viewer.h"
#include "viewers/image_widget.h"
#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QtTest>

// Each test makes its own viewer, drives it through its actions or wheel events, and reads the
// result from the scale factor and the label's size.
class TestImageViewer : public QObject {
    Q_OBJECT
private slots:
    void opensAtNaturalSize();
    void zoomStepsAndLimits();
    void ctrlWheelZooms();
    void fitToWindow();
    void aboutAndClose();

private:
    // fitToWindow relies on the 4:3 shape of this picture, and other tests on its exact 400 x 300
    // size.
    QImage picture() const
    {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        return image;
    }
    // Sends one wheel event with the modifiers held. A QVERIFY that fails in here leaves only this
    // helper; the calling test goes on.
    void wheel(ImageViewer &v, int delta, Qt::KeyboardModifiers mods)
    {
        // The filter reads the application's modifiers: press them through the window system.
        if (!v.isVisible()) {
            // The window handle used for the key events exists only once the native window has
            // been created.
            v.show();
            QVERIFY(QTest::qWaitForWindowExposed(&v));
        }
        // Only one key is pressed; for Ctrl + Shift it is Shift, with Ctrl carried in mods.
        const Qt::Key key = mods & Qt::ShiftModifier ? Qt::Key_Shift : Qt::Key_Control;
        QTest::keyPress(v.windowHandle(), key, mods);
        QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase,
                      false);
        QCoreApplication::sendEvent(&v, &e);
        // Releasing with no modifiers clears the application's state, so the next call starts
        // clean.
        QTest::keyRelease(v.windowHandle(), key, Qt::NoModifier);
    }
};

void TestImageViewer::opensAtNaturalSize()
{
    QWidget caller;
    caller.setGeometry(50, 50, 1000, 800);
    ImageViewer v(picture(), &caller);
    QCOMPARE(v.windowTitle(), QStringLiteral("Zorvik Viewer"));
    // Large enough for a page: most of the screen's height.
    QCOMPARE(v.size(), page_window_size(&caller, 40));
    QVERIFY(v.height() > QGuiApplication::primaryScreen()->availableGeometry().height() * 8 / 10);
    QCOMPARE(v.imageLabel()->size(), QSize(400, 300));
    QCOMPARE(v.scaleFactor(), 1.0);
    QVERIFY(v.zoomInAction()->isEnabled() && v.zoomOutAction()->isEnabled() && v.normalSizeAction()->isEnabled());
    QVERIFY(v.fitToWindowAction()->isEnabled() && !v.fitToWindowAction()->isChecked());
    // A null image gives an empty label, and the actions work the same.
    ImageViewer empty(QImage(), nullptr);
    // The factor moves by a full step even though there is no picture to scale.
    empty.zoomInAction()->trigger();
    QCOMPARE(empty.scaleFactor(), 1.25);
}

void TestImageViewer::zoomStepsAndLimits()
{
    ImageViewer v(picture(), nullptr);
    // Each step multiplies by 1.25: four give 2.44140625 and the fifth 3.0517578125, where the
    // action turns itself off.
    for (int i = 0; i < 4; ++i)
        v.zoomInAction()->trigger();
    QCOMPARE(v.scaleFactor(), 2.44140625);
    QVERIFY(v.zoomInAction()->isEnabled());
    v.zoomInAction()->trigger();
    QCOMPARE(v.scaleFactor(), 3.0517578125);
    QVERIFY(!v.zoomInAction()->isEnabled());
    // The label is rounded to whole pixels, here 1221 x 916.
    QCOMPARE(v.imageLabel()->size(), QSize(qRound(400 * 3.0517578125), qRound(300 * 3.0517578125)));
    v.normalSizeAction()->trigger();
    QCOMPARE(v.scaleFactor(), 1.0);
    QCOMPARE(v.imageLabel()->size(), QSize(400, 300));
    for (int i = 0; i < 4; ++i)
        v.zoomOutAction()->trigger();
    // Steps down multiply by 0.8, which has no exact binary form, so the comparison is fuzzy; four
    // give 0.4096, five 0.32768.
    QVERIFY(qFuzzyCompare(v.scaleFactor(), 0.4096));
    QVERIFY(v.zoomOutAction()->isEnabled());
    v.zoomOutAction()->trigger();
    QVERIFY(qFuzzyCompare(v.scaleFactor(), 0.32768));
    QVERIFY(!v.zoomOutAction()->isEnabled());
}

void TestImageViewer::ctrlWheelZooms()
{
    ImageViewer v(picture(), nullptr);
    wheel(v, 240, Qt::ControlModifier);  // one step only
    QCOMPARE(v.scaleFactor(), 1.25);
    wheel(v, 60, Qt::ControlModifier);  // below one notch: swallowed
    QCOMPARE(v.scaleFactor(), 1.25);
    wheel(v, 120, Qt::ControlModifier | Qt::ShiftModifier);  // not a zoom
    QCOMPARE(v.scaleFactor(), 1.25);
    // The wheel goes past the menu's limits.
    for (int i = 0; i < 5; ++i)
        wheel(v, 120, Qt::ControlModifier);
    // Six steps in all by now, about 3.81, while the menu action already stops at 3.05.
    QVERIFY(v.scaleFactor() > 3.0);
    QVERIFY(!v.zoomInAction()->isEnabled());
    wheel(v, -120, Qt::ControlModifier);
    // One notch back multiplies by 0.8, which undoes one step of 1.25 and leaves about 3.05.
    QCOMPARE(v.scaleFactor(), 1.25 * std::pow(1.25, 5) * 0.8);
}

void TestImageViewer::fitToWindow()
{
    ImageViewer v(picture(), nullptr);
    // Zooming first makes the end of the test tell more: leaving fit mode has to give 1.0, not the
    // earlier 1.25.
    v.zoomInAction()->trigger();
    v.fitToWindowAction()->trigger();
    QVERIFY(v.fitToWindowAction()->isChecked());
    QVERIFY(!v.zoomInAction()->isEnabled() && !v.zoomOutAction()->isEnabled() && !v.normalSizeAction()->isEnabled());
    // The picture fills the view on one side and keeps its 4:3 shape, also after a resize.
    for (const QSize window : {QSize(900, 500), QSize(500, 900)}) {
        v.resize(window);
        const QSize label = v.imageLabel()->size();
        // This size leaves scroll bars out of account, so the comparison doesn't depend on whether
        // they show.
        const QSize view = v.scrollArea()->maximumViewportSize();
        QVERIFY2(label.width() == view.width() || label.height() == view.height(), qPrintable(QString("%1x%2").arg(label.width()).arg(label.height())));
        QVERIFY(label.width() <= view.width() && label.height() <= view.height());
        // Rounding to whole pixels upsets the exact ratio: one pixel of height shifts the
        // difference by 4, one of width by 3.
        QVERIFY(std::abs(label.width() * 3 - label.height() * 4) <= 4);
    }
    v.fitToWindowAction()->trigger();
    QCOMPARE(v.scaleFactor(), 1.0);
    QCOMPARE(v.imageLabel()->size(), QSize(400, 300));
    QVERIFY(v.zoomInAction()->isEnabled());
}

void TestImageViewer::aboutAndClose()
{
    QStringList shown;
    // Answers the box at once; a real modal box would hold up the test.
    set_message_hook([&](const MessageRequest &s) {
        shown << s.title + "|" + s.text;
        return int(QMessageBox::Ok);
    });
    QWidget caller;
    auto *v = new ImageViewer(picture(), &caller);
    // The viewer deletes itself on closing, so it has to be on the heap.
    v->setAttribute(Qt::WA_DeleteOnClose);
    const QList<QAction *> help = v->findChildren<QAction *>();
    // The text is compared with its mnemonic mark, so only an action labelled exactly this way is
    // triggered.
    for (QAction *a : help)
        if (a->text() == "&About")
            a->trigger();
    QCOMPARE(shown, QStringList({"About Image Viewer|<p>The Zorvik Image Viewer</b>"}));
    QPointer<ImageViewer> guard(v);
    v->show();
    QVERIFY(v->close());
    // Deletion on close is deferred to the event loop; QTRY_VERIFY keeps that running until the
    // QPointer turns null.
    QTRY_VERIFY(!guard);
    // The hook refers to the local list, so it must be gone before the function returns.
    set_message_hook(nullptr);
}

QTEST_MAIN(TestImageViewer)
#include "test_image_viewer.moc"
