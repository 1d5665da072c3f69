#include "correction/worker_count.h"
#include "app/core/globals.h"
#include "app/image_helpers.h"
#include "recognition/reading_resolution.h"
#include "sheets/sheet_page.h"
#include <QFile>
#include <QImageReader>
#include <algorithm>

qint64 worker_memory_bytes(const cv::Size &scan, bool jpeg)
{
    constexpr qint64 kMiB = 1024 * 1024;
    auto bytes = [](const cv::Size &size, int per_pixel) { return qint64(size.width) * size.height * per_pixel; };
    // A scan on its side is turned, one too wide narrowed, and read so.
    const bool portrait = scan.height >= scan.width;
    const cv::Size upright = portrait ? scan : cv::Size(scan.height, scan.width);
    const bool narrowed = upright.width > __i32_max_image_width;
    const cv::Size read_from = narrowed ? reduced_image_size(upright) : upright;
    const cv::Size reading = reading_size(read_from);
    // Kept from sheet to sheet: the scan as decoded (a JPEG too wide at the
    // fraction it is decoded at, a JPEG within the width straight at the
    // reading's size, any other scan whole), the narrowed scan, a second
    // image of the reading's size (the reduced scan, or the warp at the
    // scan's size), and, whatever the scan, the aligned sheet and mask, the
    // square search's window planes and painted squares, and the temporaries
    // of the box reading, which the C library keeps for the next sheet
    // (about 25 MiB measured on 8 workers). A scan reduced to the reading's
    // size brings its reading luminance too, one byte a pixel, which the
    // reducer keeps for the next sheet. The alignment keeps the tone, a byte
    // a pixel of the reading's size and of the page.
    qint64 decoded = bytes(scan, 3);
    if (jpeg && portrait) {
        const int d = decode_denominator(scan.width, __i32_reduced_image_width);
        decoded = narrowed ? bytes(cv::Size((scan.width + d - 1) / d, (scan.height + d - 1) / d), 3) : 0;
    }
    const qint64 narrowed_bytes = narrowed ? bytes(read_from, 3) : 0;
    const qint64 reading_bytes = bytes(reading, reading == read_from ? 3 : 4);
    const qint64 tone_bytes = bytes(reading, 1) + qint64(kSheetWidth) * kSheetHeight;
    return decoded + narrowed_bytes + reading_bytes + tone_bytes + 25 * kMiB;
}

qint64 available_memory_bytes()
{
    // /proc files tell no size: read to the end rather than ask for it.
    QFile info(QStringLiteral("/proc/meminfo"));
    if (!info.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray &line : info.readAll().split('\n')) {
        if (!line.startsWith("MemAvailable:"))
            continue;
        const QList<QByteArray> parts = line.simplified().split(' ');
        bool ok = false;
        const qint64 kib = parts.size() >= 2 ? parts[1].toLongLong(&ok) : 0;
        return ok ? kib * 1024 : -1;
    }
    return -1;
}

int worker_count(int setting, int cores, qint64 available, qint64 per_worker, qsizetype sheets)
{
    qint64 count = setting > 0 ? setting : std::max(1, cores);
    if (available >= 0 && per_worker > 0)
        count = std::min(count, available / 4 * 3 / per_worker);
    return int(std::clamp<qint64>(count, 1, std::max<qint64>(1, sheets)));
}

cv::Size scan_size_of(const QString &path)
{
    const QSize size = QImageReader(path).size();
    return size.isValid() ? cv::Size(size.width(), size.height()) : cv::Size();
}
