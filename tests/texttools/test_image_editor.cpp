// The image editor on real files in a statement-images folder: loading,
// zoom, crop, rescale, filters, rotation, and what each save writes.
#include "app/core/globals.h"
#include "app/message_box.h"
#include "texttools/image_editor.h"
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Left half red, right half blue.
QImage halves(int w, int h)
{
    // The hard edge at w / 2 makes positions checkable by colour: at width 200, columns 0 to 99
    // are red and 100 to 199 blue.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::blue);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x)
            img.setPixel(x, y, qRgb(255, 0, 0));
    return img;
}

QImage noise(int w, int h, quint32 seed)
{
    QImage img(w, h, QImage::Format_RGB32);
    // A fixed seed gives the same pixels on each run, so failures can be repeated.
    QRandomGenerator gen(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, gen.generate() | 0xff000000u);
    return img;
}

// Encodes in memory to give the exact bytes a save with this format and quality should leave in
// the file. Comparing bytes shows which quality was used, which comparing sizes could not.
QByteArray encoded(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void press(QWidget *w, QPoint p)
{
    // Sent straight to the widget and handled before the call returns, so the tests can check the
    // result on the next line.
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void drag(QWidget *w, QPoint p)
{
    // For a move, the changed button is none while the held buttons include the left one; that is
    // how Qt describes a drag.
    QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void wheel(QWidget *w, int delta)
{
    // Only the angle delta is filled in; 120 is one notch of an ordinary wheel.
    QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}
}  // namespace

// Works on real picture files in a temporary images folder, remade for each test. open() hands a
// path to the editor as a text image format, and the tests then use its fields, keys, mouse and
// wheel. Results are checked in three places: the picture shown, the base image held by the
// editor, and the file on disk, since some actions change one and not the others. A hook collects
// message texts, so a test can also require that nothing was reported.
class TestImageEditor : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    // Ends with a slash, because file names are appended to it directly.
    QString images;
    QWidget owner;
    QStringList messages;

    // The suffix chooses the file format. An empty string is returned when the save fails.
    QString write(const QString &name, const QImage &image, int quality = -1)
    {
        const QString path = images + name;
        return image.save(path, nullptr, quality) ? path : QString();
    }
    // The editor comes from Interface::self(), which can hand back the one already made, so a
    // second open() may replace the picture in the editor a test already holds.
    Interface *open(const QString &path)
    {
        Interface *editor = Interface::self(&owner);
        QTextImageFormat format;
        format.setName(path);
        editor->SetFormat(format);
        return editor;
    }

private slots:
    void init()
    {
        // Assigning a new folder deletes the one left by the previous test.
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(dir->path()).mkpath("images"));
        images = dir->filePath("images") + "/";
        // Points the editor at this test's folder, the one it may write to.
        __QS_path_user_statement_images = images;
        messages.clear();
        set_message_hook([this](const MessageRequest &m) {
            messages << m.text;
            return int(QMessageBox::Ok);
        });
    }
    void cleanup()
    {
        set_message_hook(nullptr);
        __QS_path_user_statement_images.clear();
    }

    void loadShowsTheFile()
    {
        const QString path = write("pic.png", halves(200, 100));
        Interface *e = open(path);
        QCOMPARE(e->windowTitle(), QString("Image minimal editor"));
        QCOMPARE(e->parentWidget(), &owner);
        QCOMPARE(Interface::self(nullptr), e);
        QCOMPARE(e->zoom(), 100.0);
        QCOMPARE(e->spinBox->value(), 200);
        QCOMPARE(e->spinBox_2->value(), 100);
        QCOMPARE(e->horizontalSlider_2->value(), 200);
        QVERIFY(!e->readOnly());
        QCOMPARE(e->imgcoo->text(), QString("No crop action"));
        QVERIFY(!e->pushButton_2->isEnabled());
        // Only the start is compared, because the rest holds the file's modification time.
        QVERIFY(e->imginfo->text().startsWith("Name: pic.png 200x100 / Size KB:1 / lastModified "));
        QCOMPARE(e->imageArea()->pixmap().size(), QSize(200, 100));
        const QTextImageFormat f = e->GetFormat();
        QCOMPARE(f.width(), 200.0);
        QCOMPARE(f.height(), 100.0);
        QCOMPARE(f.name(), path);
        // A picture wider than the window opens zoomed to the window's width.
        Interface *wide = open(write("wide.png", halves(2000, 100)));
        // Integer division, as the later check needs: a window 800 wide would give 800 * 100 /
        // 2000 = 40, and a picture 40 * 2000 / 100 = 800 wide.
        const int zoom = wide->width() * 100 / 2000;
        QCOMPARE(int(wide->zoom()), zoom);
        QCOMPARE(wide->spinBox_3->value(), zoom);
        QCOMPARE(wide->imageArea()->pixmap().width(), zoom * 2000 / 100);
        // The zoom slider and the keys zoom; typing in the zoom field does not.
        wide->spinBox_3->setValue(80);
        QCOMPARE(int(wide->zoom()), zoom);
        QTest::keyClick(wide, Qt::Key_Plus);
        // The key steps from the zoom in force, not from the 80 just put in the field.
        QCOMPARE(int(wide->zoom()), zoom + 1);
    }

    void wheelNotches()
    {
        Interface *e = open(write("pic.png", halves(200, 100)));
        wheel(e, 120);
        QCOMPARE(e->zoom(), 101.0);
        // A delta of 240 is expected to lower the zoom by one, from 101 to 100, as -120 does next.
        wheel(e, 240);
        QCOMPARE(e->zoom(), 100.0);
        wheel(e, -120);
        QCOMPARE(e->zoom(), 99.0);
        // 200 pixels at zoom 99 make 198.
        QCOMPARE(e->imageArea()->pixmap().width(), 198);
    }

    void cropRectangles()
    {
        const QString path = write("pic.png", halves(200, 100));
        Interface *e = open(path);
        QWidget *area = e->imageArea();
        // Less than 9 pixels wide: not drawn, the info not refreshed; still cropped, being above 4.
        press(area, QPoint(20, 20));
        drag(area, QPoint(28, 40));
        QCOMPARE(e->imgcoo->text(), QString("No crop action"));
        QCOMPARE(e->imageArea()->pixmap().size(), QSize(200, 100));
        e->CropNow();
        // The pointer moved 8 pixels, but both corners belong to the rectangle: 28 - 20 + 1 = 9
        // wide and 40 - 20 + 1 = 21 high.
        QCOMPARE(QImage(path).size(), QSize(9, 21));

        // The crop overwrote the file, so the original is written again and BaseReset() loads it.
        QVERIFY(!write("pic.png", halves(200, 100)).isEmpty());
        e->BaseReset();
        press(area, QPoint(20, 20));
        drag(area, QPoint(31, 40));
        // The size shown counts both corners too: x from 20 to 31 is 12 pixels.
        QCOMPARE(e->imgcoo->text(), QString("Init crop on X=20 Y=20  px 12x21 CTRL + mouse to move crop area."));
        QVERIFY(e->pushButton_2->isEnabled());
        // Ctrl and a drag move the rectangle, centred under the pointer, keeping its size.
        QTest::keyPress(e, Qt::Key_Control, Qt::ControlModifier);
        drag(area, QPoint(100, 50));
        // Half the size, rounded down, is taken from the pointer: 100 - 6 = 94 and 50 - 10 = 40.
        QCOMPARE(e->cropRect(), QRect(94, 40, 12, 21));
        // Without the release, the next drag would go on moving this rectangle instead of drawing
        // a new one.
        QTest::keyRelease(e, Qt::Key_Control);
        // At 4 pixels wide nothing is cropped.
        press(area, QPoint(20, 20));
        drag(area, QPoint(24, 30));
        e->CropNow();
        // The pointer moved exactly 4 pixels across, which is not above the limit, so the file
        // keeps its full size.
        QCOMPARE(QImage(path).size(), QSize(200, 100));

        // At zoom 50 the area's points are image pixels twice as far.
        e->SetZoom(50);
        press(area, QPoint(10, 10));
        drag(area, QPoint(40, 30));
        // Points are divided by the zoom: (10, 10) becomes (20, 20) and (40, 30) becomes (80, 60).
        // With both corners counted, the crop is 61 by 41.
        QCOMPARE(e->cropRect(), QRect(QPoint(20, 20), QPoint(80, 60)));
        QTest::mouseClick(e->pushButton_2, Qt::LeftButton);
        const QImage cropped(path);
        QCOMPARE(cropped.size(), QSize(61, 41));
        // Pixel (5, 5) of the crop is (25, 25) of the source, inside the red half.
        QCOMPARE(cropped.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(e->imgcoo->text(), QString("No crop action"));
        QVERIFY(messages.isEmpty());
    }

    void qualityOfSavesAndPastes()
    {
        const QString path = write("photo.jpg", noise(64, 48, 7), 100);
        Interface *e = open(path);
        // JPEG loses detail, so the expected bytes must be made from the pixels the editor
        // decoded, not from the noise first written.
        const QImage loaded = e->baseImage().toImage();
        e->qualvalue->setValue(50);
        QTest::mouseClick(e->pushButton, Qt::LeftButton);
        QCOMPARE(e->result(), int(QDialog::Accepted));
        QCOMPARE(contents(path), encoded(loaded, "jpg", 50));

        // A paste always writes at quality 100, and shows the new picture.
        QApplication::clipboard()->setImage(noise(30, 20, 9));
        // Read back from the clipboard, so that the comparison uses the same image a paste
        // receives.
        const QImage pasted = QApplication::clipboard()->image();
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        // The quality field still says 50 from the save above, and the paste must not use it.
        QCOMPARE(contents(path), encoded(pasted, "jpg", 100));
        QCOMPARE(e->imageWidth(), 30);
        QVERIFY(messages.isEmpty());
        // Escape reloads and does not close the editor.
        e->show();
        QTest::keyClick(e, Qt::Key_Escape);
        QVERIFY(e->isVisible());
        e->hide();
    }

    void filtersShowAndSave()
    {
        // The last suffix names the format.
        const QString path = write("fig.v2.png", halves(40, 20));
        Interface *e = open(path);
        e->comboBox_2->setCurrentIndex(1);
        // The list jumps back to its first entry after applying a filter, so choosing the same
        // filter again is still a change.
        QCOMPARE(e->comboBox_2->currentIndex(), 0);
        // Qt's grey value is (11 * red + 16 * green + 5 * blue) / 32, so pure red gives 2805 / 32
        // = 87, rounded down.
        QCOMPARE(e->baseImage().toImage().pixelColor(2, 2), QColor(87, 87, 87));
        QCOMPARE(e->imageArea()->pixmap().toImage().pixelColor(2, 2), QColor(87, 87, 87));
        // Zooming shows the picture without the filter; saving writes the filtered one.
        e->SetZoom(50);
        QCOMPARE(e->imageArea()->pixmap().toImage().pixelColor(2, 2), QColor(Qt::red));
        QTest::keyClick(e, Qt::Key_S, Qt::ControlModifier);
        // The format is detected from the file's contents, which shows that the save went by "png"
        // and not by "v2".
        QCOMPARE(QImageReader(path).format(), QByteArray("png"));
        QCOMPARE(QImage(path).pixelColor(2, 2), QColor(87, 87, 87));
        // Filters start from the file: invert the saved grey.
        const int invert = e->comboBox_2->findText("InvertPixels color");
        e->comboBox_2->setCurrentIndex(invert);
        // The saved grey inverted is 255 - 87 = 168. Starting from the original red would have
        // given a different colour.
        QCOMPARE(e->baseImage().toImage().pixelColor(2, 2), QColor(168, 168, 168));
        // Six fixed entries come before or among one entry for each colour name Qt knows.
        QCOMPARE(e->comboBox_2->count(), 6 + QColor::colorNames().size());
        QCOMPARE(e->comboBox_2->itemText(4), QString("Colorize color=\"sepia\""));
    }

    void rotation()
    {
        const QString path = write("pic.png", halves(200, 100));
        Interface *e = open(path);
        e->spinBox_4->setValue(90);
        // The expected canvas after a quarter turn is a square of 200, not 100 by 200.
        QCOMPARE(e->baseImage().size(), QSize(200, 200));
        QCOMPARE(e->rotation(), 90);
        e->SetZoom(100);
        QVERIFY(e->imginfo->text().endsWith("Save image after rotation!"));
        // 360 does nothing.
        e->spinBox_4->setValue(360);
        // The field now says 360, but the rotation in force is still the earlier 90.
        QCOMPARE(e->rotation(), 90);
        QCOMPARE(e->baseImage().size(), QSize(200, 200));
        QTest::keyClick(e, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(QImage(path).size(), QSize(200, 200));
        // Saving makes the turned picture the new starting point, so the angle returns to 0 and a
        // second save would not turn it again.
        QCOMPARE(e->spinBox_4->value(), 0);
        QCOMPARE(e->rotation(), 0);
    }

    void rescaleStartsFromTheFile()
    {
        const QString path = write("pic.png", halves(200, 100));
        const QByteArray before = contents(path);
        Interface *e = open(path);
        e->spinBox->setValue(100);
        QCOMPARE(e->imageWidth(), 100);
        // The height follows the width in proportion: 100 * 100 / 200 = 50.
        QCOMPARE(e->imageHeight(), 50);
        QCOMPARE(e->spinBox_2->value(), 50);
        // Closed without saving: the file stays, the caller gets the new size.
        e->show();
        e->close();
        QCOMPARE(contents(path), before);
        // The new size reaches the caller through the format, even though no pixels were written.
        QCOMPARE(e->GetFormat().width(), 100.0);
        // Width 0 empties the picture; saving then writes nothing.
        e->spinBox->setValue(0);
        QVERIFY(e->baseImage().isNull());
        QTest::keyClick(e, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(contents(path), before);
        // The empty picture did not remain: after the save key the editor shows the file's own
        // width again.
        QCOMPARE(e->imageWidth(), 200);
        QVERIFY(messages.isEmpty());
        // A file that cannot be read leaves the caller's image as it was.
        QTextImageFormat unreadable;
        unreadable.setName(images + "missing.png");
        unreadable.setWidth(33);
        e->SetFormat(unreadable);
        QCOMPARE(e->imageWidth(), 0);
        // The editor has no picture, yet the width of 33 set by the caller comes back instead of
        // 0.
        QCOMPARE(e->GetFormat().width(), 33.0);
    }

    void writesOnlyInsideTheImagesFolder()
    {
        // Lies in the temporary folder itself, one level above the images folder.
        const QString outside = dir->filePath("elsewhere.png");
        QVERIFY(halves(50, 20).save(outside));
        const QByteArray before = contents(outside);
        Interface *e = open(outside);
        QVERIFY(e->readOnly());
        // Gives the save something to write, so unchanged bytes show that it was refused.
        e->comboBox_2->setCurrentIndex(1);
        QTest::keyClick(e, Qt::Key_S, Qt::ControlModifier);
        QApplication::clipboard()->setImage(noise(10, 10, 3));
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(contents(outside), before);
        // One message for the refused save and one for the refused paste.
        QCOMPARE(messages.size(), 2);
        QVERIFY(messages.at(0).contains("read-only"));
    }

    void failedWriteIsReportedAndKeepsTheFile()
    {
        // The toolkit reads GIF files but cannot write them.
        const QByteArray gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");
        const QString path = images + "dot.gif";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(gif);
        f.close();
        Interface *e = open(path);
        // The file did load, so the failure below comes from writing and not from reading.
        QCOMPARE(e->imageWidth(), 1);
        QTest::keyClick(e, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(contents(path), gif);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.at(0).startsWith("The image could not be saved."));
        // Hidden files are listed too, so a temporary file left behind by the failed save would be
        // noticed.
        QCOMPARE(QDir(images).entryList(QDir::Files | QDir::Hidden), QStringList{"dot.gif"});
    }
};

QTEST_MAIN(TestImageEditor)
#include "test_image_editor.moc"
