#include "recognition/bilevel_scan.h"
#include "sheets/sheet_page.h"
#include <QFile>
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>

bool one_bit_image_file(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(32);
    // PNG: the signature, then IHDR, whose bit depth is byte 24 (grey or palette, 1 bit).
    if (head.size() >= 26 && head.startsWith("\x89PNG\r\n\x1a\n") && head.mid(12, 4) == "IHDR")
        return head[24] == 1 && (head[25] == 0 || head[25] == 3);
    // BMP: the info header's bits a pixel, little-endian, at byte 28.
    if (head.size() >= 30 && head.startsWith("BM"))
        return uchar(head[28]) == 1 && head[29] == 0;
    return false;
}

bool holds_only_black_and_white(const cv::Mat &image)
{
    if (image.empty() || image.depth() != CV_8U)
        return false;
    const int width = image.cols * image.channels();
    for (int y = 0; y < image.rows; ++y) {
        const uchar *p = image.ptr<uchar>(y);
        for (int x = 0; x < width; ++x)
            if (p[x] != 0 && p[x] != 255)
                return false;
    }
    return true;
}

namespace {

// Whether the black pixel at (x, y) of `image` stands in white: no other
// black pixel within two of it. Dust on a copy does; a dither's dots, laid
// as a grey's share, stand beside others.
bool in_white(const cv::Mat &image, int x, int y)
{
    const int step = image.channels();
    for (int v = std::max(0, y - 2); v <= std::min(image.rows - 1, y + 2); ++v) {
        const uchar *row = image.ptr<uchar>(v);
        for (int u = std::max(0, x - 2); u <= std::min(image.cols - 1, x + 2); ++u)
            if ((u != x || v != y) && row[u * step] < 128)
                return false;
    }
    return true;
}

}  // namespace

bool thresholded_not_dithered(const cv::Mat &image)
{
    if (image.empty() || image.depth() != CV_8U)
        return false;
    const int step = image.channels();
    long black = 0, alone = 0;
    for (int y = 1; y + 1 < image.rows; ++y) {
        const uchar *above = image.ptr<uchar>(y - 1), *row = image.ptr<uchar>(y), *below = image.ptr<uchar>(y + 1);
        for (int x = 1; x + 1 < image.cols; ++x) {
            const int at = x * step;
            if (row[at] >= 128)
                continue;
            const bool lone = above[at] >= 128 && below[at] >= 128 && row[at - step] >= 128 && row[at + step] >= 128;
            // Dust is neither print nor a dot of a grey: left out.
            if (lone && in_white(image, x, y))
                continue;
            ++black;
            alone += lone ? 1 : 0;
        }
    }
    // One black pixel in twenty alone: thresholded copies of sheets leave
    // 0.015 of theirs so (with dust or without), dithered ones 0.1 and more.
    return black > 0 && alone * 20 < black;
}

void black_and_white_to_grey(cv::Mat &scan)
{
    if (scan.empty())
        return;
    cv::Mat grey;
    if (scan.channels() == 3)
        cv::extractChannel(scan, grey, 1);
    else
        grey = scan;
    // A page pixel and a half at the scan's size (across its shorter side),
    // odd so that the mean stays centred: about the blur a grey scan's optics
    // leave, so that print and marks spread as on its grey twin, while a
    // dithered grey's dots average out.
    const double across = std::min(scan.cols, scan.rows) / double(kSheetWidth);
    const int side = std::max(3, 2 * int(std::lround((1.5 * across - 1) / 2)) + 1);
    cv::blur(grey, grey, cv::Size(side, side), cv::Point(-1, -1), cv::BORDER_REPLICATE);
    cv::cvtColor(grey, scan, cv::COLOR_GRAY2BGR);
}

bool grey_if_black_and_white(cv::Mat &scan, const QString &path)
{
    const bool one_bit = (!path.isEmpty() && one_bit_image_file(path)) || holds_only_black_and_white(scan);
    if (one_bit)
        black_and_white_to_grey(scan);
    return one_bit;
}
