#include "correction/worker_count.h"
#include "app/core/globals.h"
#include "app/image_helpers.h"
#include "correction/correction_state.h"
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
    const bool reduced = reading != read_from;
    const cv::Size page(kSheetWidth, kSheetHeight);
    const qint64 aligned_bytes = qint64(kAlignedWidth) * kAlignedHeight * 3, page_bytes = bytes(page, 3);
    // What a worker keeps from sheet to sheet, or makes and frees each
    // sheet (the C library keeps that for the next), by the way it loads:
    qint64 held = 0;
    // The JPEG decoded reduced beside its reading luminance, or one too wide
    // narrowed as it is decoded at a fraction and reduced as it is narrowed
    // (narrowed_scan.h), neither image held whole; its write-back encoded
    // and the original kept: about half a byte a pixel. The scan holds the
    // aligned sheet, the luminance and the scan tone the page and corrected
    // images.
    bool on_the_scan = false;
    // A JPEG too wide that no halved decode brings near the narrowed width
    // is decoded whole and loaded as any other scan.
    const int d = jpeg && portrait && narrowed ? decode_denominator(scan.width, __i32_reduced_image_width) : 1;
    if (jpeg && portrait && !narrowed) {
        held = bytes(reading, reduced ? 4 : 3);
        on_the_scan = reduced;
    } else if (jpeg && portrait && d > 1) {
        // A decoded row, and by the narrowed width: the resize's two rows of
        // sums and its tables (48 bytes a pixel), a narrowed row with and
        // without a fourth byte (7) and the reducer's two rows of sums (16).
        const qint64 rows = qint64((scan.width + d - 1) / d) * 3 + qint64(read_from.width) * (48 + 7 + 16);
        // Read at its own size, the narrowed scan is kept whole instead.
        held = (reduced ? bytes(reading, 4) : bytes(read_from, 3)) + bytes(read_from, 1) / 2 + rows;
        on_the_scan = reduced;
    } else {
        // Any other scan whole, turned onto a second image, narrowed onto a
        // third (each written back as above), then reduced with its
        // luminance beside them.
        held = bytes(scan, 3);
        if (!portrait)
            held += bytes(upright, 3) + bytes(upright, 1) / 2;
        if (narrowed)
            held += bytes(read_from, 3) + bytes(read_from, 1) / 2;
        if (reduced)
            held += bytes(reading, 4);
    }
    if (!on_the_scan) {
        // The aligned sheet of its own; a scan read at its own size is
        // warped at that size first; the page images on the scan as loaded
        // when it holds both, else of their own.
        held += aligned_bytes;
        if (!reduced)
            held += bytes(reading, 3);
        const cv::Size loaded = jpeg && portrait && !narrowed ? reading : read_from;
        if (bytes(loaded, 3) < 2 * page_bytes)
            held += 2 * page_bytes;
    }
    // The scan tone (a byte a pixel of the reading's size), the page's tone
    // and mask, and what no scan's size changes: the square and mark
    // searches' planes, the box reading's temporaries and the corrected
    // image's encoding (about 10 MiB measured on 8 workers).
    return held + bytes(reading, 1) + 2 * bytes(page, 1) + 10 * kMiB;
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
