// Hostile images and the ordinary ones beside them, each taken in by the
// program's own path in a process of its own, so that its whole time and
// memory can be measured (bench/correction/hostile_images.sh runs every case
// under /usr/bin/time -v).
//   bench_correction_hostile_images make FOLDER    writes the images
//   bench_correction_hostile_images CASE FOLDER    takes one in; prints what came of it
#include "app/image_helpers.h"
#include "correction/folder_run.h"
#include "recognition/scan_jpeg.h"
#include "tests/support/hostile_images.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QGuiApplication>
#include <cstdio>
#include <opencv2/imgproc.hpp>

namespace {
// A page: soft tones, lines and noise.
cv::Mat page(int w, int h, int type)
{
    cv::Mat m(h / 8, w / 8, type);
    cv::RNG rng(3);
    rng.fill(m, cv::RNG::UNIFORM, 90, 256);
    cv::resize(m, m, cv::Size(w, h), 0, 0, cv::INTER_LINEAR);
    for (int y = 50; y < h; y += 120)
        cv::line(m, {0, y}, {w, y + 40}, cv::Scalar::all(20), 4);
    return m;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray read_all(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each case's file in a folder of its own, so that a scan written over keeps its original there.
QString scan_folder(const QString &root, const char *name) { return root + "/" + name + "/"; }

int make(const QString &root)
{
    const auto put = [&](const char *name, const QString &file, const QByteArray &bytes) {
        QDir().mkpath(scan_folder(root, name));
        const bool ok = write(scan_folder(root, name) + file, bytes);
        std::printf("%-24s %10lld bytes\n", name, static_cast<long long>(bytes.size()));
        return ok;
    };
    // A flat grey page with lines: the small file a crafted one is made from.
    cv::Mat huge(10000, 10000, CV_8UC1, cv::Scalar(235));
    for (int y = 50; y < huge.rows; y += 400)
        cv::line(huge, {0, y}, {huge.cols, y + 40}, cv::Scalar::all(20), 4);
    const QByteArray progressive = hostile::progressive_jpeg(huge, 0, 75);
    QList<QRect> frames;
    for (int k = 0; k < 10; ++k)
        frames << QRect(k * 30, k * 20, 100, 100);
    QImage canvas(64, 48, QImage::Format_RGB32);
    canvas.fill(Qt::darkCyan);
    const bool ok =
        put("gif_canvas", "picture.gif", hostile::gif({5000, 5000}, {{0, 0, 1, 1}})) &&
        put("apng_frame", "picture.png", hostile::apng(canvas, {20000, 20000})) &&
        put("jpeg_repeated_scans", "scan.jpg", hostile::progressive_jpeg(huge, 300, 75)) &&
        put("jpeg_scans_at_limit", "scan.jpg", hostile::progressive_jpeg(huge, 44, 75)) &&
        put("jpeg_truncated", "scan.jpg", progressive.left(progressive.size() * 7 / 10)) &&
        put("animated_gif", "picture.gif", hostile::gif({400, 300}, frames)) &&
        put("progressive_600dpi_scan", "scan.jpg", hostile::progressive_jpeg(page(4960, 7016, CV_8UC3))) &&
        put("baseline_600dpi_scan", "scan.jpg", hostile::encoded(page(4960, 7016, CV_8UC3), {cv::IMWRITE_JPEG_QUALITY, 90})) &&
        put("large_photo_statement", "photo.jpg", hostile::encoded(page(8000, 6000, CV_8UC3), {cv::IMWRITE_JPEG_QUALITY, 92}));
    return ok ? 0 : 1;
}

// A statement picture as the editor takes it once the teacher agreed to scale it.
int statement_picture(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize told = reader.size(), decoded = decoded_image_size(reader);
    const QImage image = read_statement_image(reader, statement_image_fit::scaled);
    std::printf("header %dx%d, decode %dx%d: %s %dx%d\n", told.width(), told.height(), decoded.width(),
                decoded.height(), image.isNull() ? "refused" : "taken at", image.width(), image.height());
    return 0;
}

// A scan as the folder run takes it.
int folder_scan(const QString &folder)
{
    const QByteArray before = read_all(folder + "scan.jpg");
    QString name = QStringLiteral("scan.jpg");
    double scale = 0;
    decode_buffers buffers;
    cv::Mat reading;
    unread_file why;
    const cv::Mat scan = load_scan_for_correction(folder, name, true, &scale, &buffers, &reading, &why);
    const bool written = read_all(folder + name) != before;
    if (scan.empty())
        std::printf("refused (reason %d, %s), %s\n", int(why.reason), qPrintable(why.detail),
                    written ? "WRITTEN OVER" : "file unchanged");
    else
        std::printf("read %dx%d at scale %.2f, %s\n", scan.cols, scan.rows, scale,
                    written ? "written over (original kept)" : "file unchanged");
    return 0;
}
}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s make|CASE FOLDER\n", argv[0]);
        return 2;
    }
    const QString what = QString::fromLocal8Bit(argv[1]), root = QString::fromLocal8Bit(argv[2]);
    if (what == QLatin1String("make"))
        return make(root);
    const QString folder = scan_folder(root, argv[1]);
    for (const char *file : {"picture.gif", "picture.png", "photo.jpg"})
        if (QFile::exists(folder + file))
            return statement_picture(folder + file);
    return folder_scan(folder);
}
