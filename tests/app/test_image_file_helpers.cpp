// Image sizes and conversions, folder listings, test folders, statement images,
// and that a failed overwrite leaves a scan as it was.
#include "tests/support/picture_names.h"
#include "app/core/globals.h"
#include "app/core/statement_image_names.h"
#include "app/file_helpers.h"
#include "app/image_helpers.h"
#include "app/jpeg_encoding.h"
#include "app/message_box.h"
#include "tests/support/full_disk.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {
// QVERIFY in a helper that returns nothing leaves only this helper: the failure is recorded, but
// the calling test runs on. The bytes reach the disk when `f` closes on leaving.
void touch(const QString &path, const QByteArray &bytes = "x")
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QImage solid(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(200, 100, 50));
    return img;
}
}  // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data gives rows. Around each run, init and cleanup set and remove a hook that keeps every
// message in `messages`, so counts of messages are per row. Two tests also point a global path at
// a temporary folder and clear it at their end, as the paths outlive a test.
class TestImageFileHelpers : public QObject {
    Q_OBJECT
    QList<MessageRequest> messages;

private slots:
    void init()
    {
        messages.clear();
        // The hook answers Ok at once, so no box waits for a user. It holds `this`, which is why
        // cleanup takes it away again.
        set_message_hook([this](const MessageRequest &m) {
            messages << m;
            return int(QMessageBox::Ok);
        });
    }
    void cleanup() { set_message_hook(nullptr); }

    // The sizes belong to the budget of 500000 pixels in pixel_budget. 2000x1000 is four times
    // that, so each side is halved; 100x100 is a fiftieth, so each side grows by the root of 50,
    // about 7.07, to 707. 1000x500 meets it exactly and stays.
    void pixel_budget_data()
    {
        QTest::addColumn<QSize>("in");
        QTest::addColumn<QSize>("out");
        QTest::newRow("already at budget") << QSize(1000, 500) << QSize(1000, 500);
        QTest::newRow("halved") << QSize(2000, 1000) << QSize(1000, 500);
        QTest::newRow("scaled up") << QSize(100, 100) << QSize(707, 707);
    }
    void pixel_budget()
    {
        QFETCH(QSize, in);
        QFETCH(QSize, out);
        QImage img = solid(in.width(), in.height());
        const quint32 budget = 500000;
        scale_image_to_pixel_budget(img, budget);
        QCOMPARE(img.size(), out);
        // Checked for every row, so the resolution is set even where the size stays: 2835 dots per
        // metre x 0.0254 is about 72 per inch.
        QCOMPARE(img.dotsPerMeterX(), 2835);
    }

    // The width that triggers the reduction is not the width it leads to: 3000 stays, 3001 goes
    // down to 2500. The height is cut, not rounded: 30 x 2500 / 3001 = 24.99 gives 24.
    void width_limit()
    {
        QImage exact = solid(3000, 10);
        QVERIFY(!limit_image_width(exact));
        QCOMPARE(exact.size(), QSize(3000, 10));
        QImage wide = solid(3001, 30);
        QVERIFY(limit_image_width(wide));
        QCOMPARE(wide.size(), QSize(2500, 24));
    }

    void scan_rotation_and_reduction()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("scan.png");
        // cv::Mat takes rows before columns, so this is 4000 wide and 3000 high. The one blue
        // pixel, in BGR order, shows which way the image was turned, which the size alone could
        // not.
        cv::Mat landscape(3000, 4000, CV_8UC3, cv::Scalar(10, 20, 30));
        landscape.at<cv::Vec3b>(0, 0) = cv::Vec3b(255, 0, 0);
        bool saved = false;
        cv::Mat upright = computeImageRotation90(landscape, path, &saved);
        QVERIFY(saved);
        QCOMPARE(upright.cols, 3000);
        QCOMPARE(upright.rows, 4000);
        // Clockwise: the top-left pixel ends at the top-right.
        QCOMPARE(upright.at<cv::Vec3b>(0, 2999), cv::Vec3b(255, 0, 0));
        cv::Mat big(3000, 4000, CV_8UC3, cv::Scalar(1, 2, 3));
        // 4000 wide goes to 2500, and the height follows: 3000 x 2500 / 4000 = 1875. The same path
        // is written over, so loading it below shows that the file was reduced along with the
        // matrix returned.
        cv::Mat reduced = reduce_image_width(big, path, &saved);
        QVERIFY(saved);
        QCOMPARE(reduced.cols, 2500);
        QCOMPARE(reduced.rows, 1875);
        QCOMPARE(load_image_bgr(path).cols, 2500);
        cv::Mat narrow(10, 3000, CV_8UC3);
        // 3000 is still within the limit, so the very same pixel buffer comes back, uncopied.
        // `saved` is true from the call before; the call must set it to false, as it wrote
        // nothing.
        QCOMPARE(reduce_image_width(narrow, path, &saved).data, narrow.data);
        QVERIFY(!saved);
    }

    // The scan is 60 wide and 40 high, so it needs turning. It has to be written before the disk
    // is filled, for there to be an old file to keep.
    void failed_overwrite_keeps_scan()
    {
        FullDisk disk;
        const QString path = disk.folder() + "scan.png";
        cv::Mat original(40, 60, CV_8UC3, cv::Scalar(0, 0, 255));
        QVERIFY(write_image_replacing(original, path));
        const QByteArray before = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        // The disk fills up: the turned scan cannot be written.
        disk.fill();
        // Starts as true, so that only the call itself can make the check below pass.
        bool saved = true;
        cv::Mat rotated = computeImageRotation90(original, path, &saved);
        QVERIFY(!saved);
        // The turned image is still returned when it can't be saved: 40 columns, once the rows.
        // Only `saved` tells the caller that file and matrix now differ.
        QCOMPARE(rotated.cols, 40);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    void loads_any_depth_as_bgr()
    {
        QTemporaryDir dir;
        // White in 16 bits, 65535, must come out as white in 8 bits, 255, and the one grey channel
        // as three alike.
        cv::Mat grey16(20, 30, CV_16UC1, cv::Scalar(65535));
        QVERIFY(cv::imwrite(QFile::encodeName(dir.filePath("g16.png")).toStdString(), grey16));
        // Fully transparent: the fourth channel has to be dropped for the type to be CV_8UC3.
        cv::Mat rgba(20, 30, CV_8UC4, cv::Scalar(1, 2, 3, 0));
        QVERIFY(cv::imwrite(QFile::encodeName(dir.filePath("a.png")).toStdString(), rgba));
        for (const char *name : {"g16.png", "a.png"}) {
            const cv::Mat m = load_image_bgr(dir.filePath(name));
            QCOMPARE(m.type(), CV_8UC3);
            QCOMPARE(m.cols, 30);
        }
        QCOMPARE(load_image_bgr(dir.filePath("g16.png")).at<cv::Vec3b>(0, 0), cv::Vec3b(255, 255, 255));
        QVERIFY(load_image_bgr(dir.filePath("none.png")).empty());
    }

    // The sheets' JPEGs are encoded without OpenCV's codecs: the bytes must
    // be those its encoder writes, whatever the size, channels and layout.
    void jpeg_bytes_as_opencv_writes_them()
    {
        // A fixed seed gives the same 60 images on every run, so a size named in a failure can be
        // met again.
        cv::RNG rng(73);
        for (int k = 0; k < 60; ++k) {
            // Channels go round in threes and views in fours, so every twelve images each channel
            // count meets each layout: the views at k = 3, 7 and 11 have 1, 3 and 4 channels.
            const int channels = k % 3 == 0 ? 1 : k % 3 == 1 ? 3 : 4;
            const cv::Size size(1 + rng.uniform(0, 700), 1 + rng.uniform(0, 500));
            // The spare 3 rows and 5 columns leave room for a view that starts at column 2, row 1,
            // and make its rows lie apart in memory.
            cv::Mat whole(size.height + 3, size.width + 5, CV_8UC(channels));
            // Noise, flat areas and edges: every coding path of the encoder.
            rng.fill(whole, cv::RNG::UNIFORM, 0, 256);
            if (k % 2)
                cv::GaussianBlur(whole, whole, cv::Size(9, 9), 3.0);
            cv::rectangle(whole, cv::Rect(0, 0, size.width / 2, size.height / 3), cv::Scalar::all(255), cv::FILLED);
            // Every fourth image a view into a wider one, its rows not continuous.
            const cv::Mat image = k % 4 == 3 ? whole(cv::Rect(2, 1, size.width, size.height)) : whole(cv::Rect({}, size)).clone();
            std::vector<uchar> ours, opencv;
            QVERIFY(encode_jpeg(image, ours));
            QVERIFY(cv::imencode(".jpg", image, opencv));
            QVERIFY2(ours == opencv, qPrintable(QStringLiteral("%1x%2, %3 channels").arg(size.width).arg(size.height).arg(channels)));
        }
        // Filled beforehand, so that finding it empty at the end shows that a refused image clears
        // the output and leaves no old bytes to be taken for a JPEG.
        std::vector<uchar> bytes{1, 2};
        QVERIFY(!encode_jpeg(cv::Mat(), bytes));
        QVERIFY(!encode_jpeg(cv::Mat(4, 4, CV_16UC3, cv::Scalar::all(7)), bytes));
        QVERIFY(!encode_jpeg(cv::Mat(4, 4, CV_8UC2, cv::Scalar::all(7)), bytes));
        QVERIFY(bytes.empty());
        // encode_image takes that path for the suffixes OpenCV's JPEG encoder answers to.
        const cv::Mat sheet(40, 30, CV_8UC3, cv::Scalar(10, 120, 240));
        std::vector<uchar> opencv;
        QVERIFY(cv::imencode(".jpg", sheet, opencv));
        for (const char *name : {"a.jpg", "a.JPEG", "a.jpe"}) {
            QByteArray encoded;
            QVERIFY(encode_image(sheet, name, encoded));
            QCOMPARE(encoded, QByteArray(reinterpret_cast<const char *>(opencv.data()), qsizetype(opencv.size())));
        }
    }

    // Rows fed one by one end in bytes only when every row came, and the
    // encoder serves image after image.
    void jpeg_rows_whole_or_nothing()
    {
        const cv::Mat image(5, 7, CV_8UC3, cv::Scalar(10, 120, 240));
        std::vector<uchar> opencv, bytes;
        QVERIFY(cv::imencode(".jpg", image, opencv));
        jpeg_row_encoder encoder;
        QVERIFY(encoder.start(image.size(), 3, bytes));
        // One row short: four of the five.
        for (int y = 0; y < image.rows - 1; ++y)
            QVERIFY(encoder.write_row(image.ptr<uchar>(y)));
        QVERIFY(!encoder.finish());
        QVERIFY(bytes.empty());
        QVERIFY(encoder.start(image.size(), 3, bytes));
        for (int y = 0; y < image.rows; ++y)
            QVERIFY(encoder.write_row(image.ptr<uchar>(y)));
        // A sixth row is refused and also spoils the image: finish fails although all five rows
        // came. The next start must clear that state.
        QVERIFY(!encoder.write_row(image.ptr<uchar>(0)));
        QVERIFY(!encoder.finish());
        QVERIFY(bytes.empty());
        QVERIFY(encoder.start(image.size(), 3, bytes));
        for (int y = 0; y < image.rows; ++y)
            QVERIFY(encoder.write_row(image.ptr<uchar>(y)));
        QVERIFY(encoder.finish());
        QVERIFY(bytes == opencv);
        // Refused at the start: two channels, and a width of nought.
        QVERIFY(!encoder.start(image.size(), 2, bytes));
        QVERIFY(!encoder.start(cv::Size(0, 4), 3, bytes));
    }

    void qimage_matrix_conversions()
    {
        // Qt aligns rows to four bytes, so 5 pixels x 3 bytes = 15 take 16. Code that took the
        // rows as packed would be two bytes off by the last row, which is the one checked.
        QImage img(5, 3, QImage::Format_RGB888);  // rows padded past 15 bytes
        img.fill(QColor(10, 20, 30));
        const cv::Mat m = qimage_to_ipl(img);
        QCOMPARE(m.type(), CV_8UC4);
        QCOMPARE(m.cols, 5);
        // Red 10, green 20, blue 30 come out in the order blue, green, red, with 0 in the fourth
        // channel.
        QCOMPARE(m.at<cv::Vec4b>(2, 4), cv::Vec4b(30, 20, 10, 0));
        // The target is made beforehand in the matrix's size. It starts transparent, and qRgb
        // stands for an opaque pixel, so the conversion has to set alpha too.
        QImage back(5, 3, QImage::Format_ARGB32);
        back.fill(Qt::transparent);
        cv::Mat grey(3, 5, CV_8UC1, cv::Scalar(77));
        ipl_to_qimage(grey, back);
        QCOMPARE(back.pixel(4, 2), qRgb(77, 77, 77));
        cv::Mat bgr(3, 5, CV_8UC3, cv::Scalar(1, 2, 3));
        ipl_to_qimage(bgr, back);
        QCOMPARE(back.pixel(0, 0), qRgb(3, 2, 1));
        QVERIFY(qimage_to_ipl(QImage()).empty());
        // One message in all: the null image is reported, and the conversions before it said
        // nothing.
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].text.startsWith("Internal Error when converting qimage to IplImage."));
    }

    void image_listing()
    {
        QTemporaryDir dir;
        for (const char *n : {"b.jpg", "a.Png", "c.JPEG", "d.bmp", "x.gif", "notes.txt"})
            touch(dir.filePath(n));
        QDir(dir.path()).mkdir("folder.png");
        // A folder that can be listed replaces what the list held; a missing one, below, leaves
        // the list alone.
        QStringList names{"stale"};
        list_image_files(dir.path(), names);
        QCOMPARE(names, QStringList({"a.Png", "b.jpg", "c.JPEG", "d.bmp"}));
        QStringList untouched{"keep"};
        list_image_files(dir.filePath("missing"), untouched);
        QCOMPARE(untouched, QStringList({"keep"}));
        QVERIFY(file_exists(dir.filePath("b.jpg")));
        QVERIFY(!file_exists(dir.filePath("folder.png")));
    }

    void folder_copy_keeps_existing()
    {
        QTemporaryDir src, dst;
        touch(src.filePath("logo.png"), "new");
        touch(src.filePath("other.png"), "o");
        touch(dst.filePath("logo.png"), "old");
        copy_folder_files(src.path() + "/", dst.path() + "/");
        QFile f(dst.filePath("logo.png"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old"));
        QVERIFY(QFile::exists(dst.filePath("other.png")));
    }

    void test_folders()
    {
        QTemporaryDir dir;
        // The test folders are made under this global path.
        __QS_path_workspace = dir.path();
        const QString folder = create_test_folders(nullptr, "17", "Physics", true);
        QVERIFY(QDir(folder + "/scanned_tests").exists());
        QVERIFY(QDir(folder + "/results").exists());
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, "You can put your scanned test in the following folder: " + folder +
                                       "/scanned_tests");
        // Asking again for the same test gives the same folder and shows the message again; it is
        // no error.
        QCOMPARE(create_test_folders(nullptr, "17", "Physics", true), folder);
        QCOMPARE(messages.size(), 2);
        // A name can never lead outside the workspace.
        QVERIFY(create_test_folders(nullptr, "18", "../../escape", false).isEmpty());
        QVERIFY(!QDir(dir.path() + "/../escape").exists());
        __QS_path_workspace.clear();
    }

    // Earlier versions' names that two files share where the statements are
    // shown: on a computer whose folder ignores case, names alike but for case too.
    void earlier_names_shared_data()
    {
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QStringList>("exact");
        QTest::addColumn<QStringList>("ignoring_case");
        const QString a = QStringLiteral("/home/ana/images/"), b = QStringLiteral("C:\\Users\\ana\\images\\");
        QTest::newRow("two folders") << QStringList{a + "graph.png", b + "graph.png"} << QStringList{"graph.png"}
                                     << QStringList{"graph.png"};
        // Compared exactly, these names differ and none is shared. Ignoring case, both spellings
        // are reported, not one for the pair.
        QTest::newRow("two folders, case only")
            << QStringList{a + "Graph.png", b + "graph.png"} << QStringList() << QStringList{"Graph.png", "graph.png"};
        QTest::newRow("one folder, case only")
            << QStringList{a + "Graph.png", a + "graph.png"} << QStringList() << QStringList{"Graph.png", "graph.png"};
        // Both separators lead to one path, so this is one file used twice, and no clash.
        QTest::newRow("one file twice, either separator")
            << QStringList{b + "Graph.png", "C:/Users/ana/images/Graph.png"} << QStringList() << QStringList();
        QTest::newRow("names of their own") << QStringList{a + "graph_0123456789abcdef.png",
                                                           b + "Graph_0123456789abcdef.png"}
                                            << QStringList() << QStringList();
    }

    void earlier_names_shared()
    {
        QFETCH(QStringList, sources);
        QFETCH(QStringList, exact);
        QFETCH(QStringList, ignoring_case);
        QStringList texts;
        for (const QString &source : sources)
            texts << QStringLiteral("<p><img src=\"%1\" /></p>").arg(source);
        // A QSet has no fixed order, so the names are sorted before comparing. Capitals come
        // first, as in the expected lists.
        const auto sorted = [](const QSet<QString> &names) {
            QStringList list(names.cbegin(), names.cend());
            list.sort();
            return list;
        };
        QCOMPARE(sorted(pictures_named_alike(texts)), exact);
        QCOMPARE(sorted(pictures_named_alike(texts, true)), ignoring_case);
    }

    void statement_image_names()
    {
        QTemporaryDir src, store;
        __QS_path_user_statement_images = store.path() + "/";
        QVERIFY(solid(10, 10).save(src.filePath("pic.bmp")));
        QVERIFY(solid(10, 10).save(src.filePath("a.b.png")));
        QString path = src.filePath("pic.bmp"), name;
        // `path` goes in as the source and comes back as the copy's place, so it is set anew
        // before each call.
        QVERIFY(statement_image_copy_to_folder(false, path, name));
        QCOMPARE(undrawn(name), QStringLiteral("pic.jpg"));
        const QString first = name;
        // A second one under a name of its own, holding the JPEG its suffix names.
        path = src.filePath("pic.bmp");
        QVERIFY(statement_image_copy_to_folder(false, path, name));
        QCOMPARE(undrawn(name), QStringLiteral("pic.jpg"));
        QVERIFY(name != first);
        QImageReader second(path);
        // The format is read from the bytes, not the suffix: a bitmap merely renamed to .jpg would
        // fail here.
        second.setDecideFormatFromContent(true);
        QCOMPARE(second.format(), QByteArray("jpeg"));
        // A copy of a photograph's PNG stays a PNG, its pixels as they were;
        // scaled, it may go as the smaller JPEG.
        QImage photo(300, 200, QImage::Format_RGB32);
        QRandomGenerator grain(7);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x) {
                // Grain of 0 to 11 from a fixed seed. The largest values are 149 + 11, 199 + 11
                // and 120 + 11, so no channel passes 255 and wraps.
                const int g = int(grain.bounded(12));
                photo.setPixel(x, y, qRgb(x / 2 + g, y + g, 120 + g));
            }
        QVERIFY(photo.save(src.filePath("photo.png")));
        path = src.filePath("photo.png");
        QVERIFY(statement_image_copy_to_folder(false, path, name));
        QCOMPARE(undrawn(name), QStringLiteral("photo.png"));
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), photo);
        path = src.filePath("a.b.png");
        QVERIFY(statement_image_copy_to_folder(true, path, name));
        // Of "a.b.png" only the part before the first dot and the suffix remain.
        QCOMPARE(undrawn(name), QStringLiteral("a.png"));
        QCOMPARE(path, store.path() + "/" + name);
        path = src.filePath("missing.png");
        QVERIFY(!statement_image_copy_to_folder(false, path, name));
        __QS_path_user_statement_images.clear();
    }

    void file_size_limit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("shown");  // in points; invalid: as inserted
        QTest::addColumn<bool>("fits");
        QTest::newRow("jpeg scales within the limit") << "big.jpg" << QSize() << true;
        QTest::newRow("jpeg shown 400 points wide") << "big.jpg" << QSize(400, 400) << true;
        QTest::newRow("png shown 300 points wide") << "big.png" << QSize(300, 300) << true;
        QTest::newRow("bitmap cannot") << "big.bmp" << QSize() << false;
    }
    void file_size_limit()
    {
        QFETCH(QString, name);
        QFETCH(QSize, shown);
        QFETCH(bool, fits);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QImage img(2500, 2500, QImage::Format_RGB32);
        // The product in the blue channel varies from pixel to pixel and compresses badly, which
        // helps the files pass the limit; the check on `before` makes sure they do.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
        QVERIFY(img.save(path, nullptr, 100));
        const qint64 before = QFileInfo(path).size();
        QVERIFY(before > 500000);
        const quint32 limit = 500000;
        QCOMPARE(limit_image_file_size(path, limit, shown), fits);
        QCOMPARE(QFileInfo(path).size() <= limit, fits);
        if (fits) {
            // Of its own kind, no fewer pixels than it shows, no more than print it sharp there.
            QImageReader kept(path);
            kept.setDecideFormatFromContent(true);
            QCOMPARE(kept.format(), QByteArray(name.endsWith(".png") ? "png" : "jpeg"));
            const int at_least = shown.isValid() ? shown.width() : statement_image_shown(img.size()).width();
            // Shown 400 points wide, the width may be 400 to 400 x 300 / 72 + 1 = 1667 pixels: at
            // least one per point, at most 300 per inch, plus one for rounding. Multiplying first
            // matters, as 300 / 72 alone would be cut to 4.
            QVERIFY2(kept.size().width() >= at_least && kept.size().width() <= at_least * 300 / 72 + 1,
                     qPrintable(QString::number(kept.size().width())));
        }
        if (!fits)
            QCOMPARE(QFileInfo(path).size(), before);  // left as it was
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, QStringLiteral("Image file exceeds the limit of 500 KB and can't be added."));
        QCOMPARE(messages[0].informative, fits ? QStringLiteral("The image has been scaled to a correct size.")
                                               : QStringLiteral("The image could not be scaled to a correct size."));
        // Hidden files are counted too, so a temporary file left beside the image would show.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
QTEST_MAIN(TestImageFileHelpers)
#include "test_image_file_helpers.moc"
