#include "recognition/sheet_alignment.h"
#include <QDebug>
#include <opencv2/imgproc.hpp>
#include <algorithm>

cv::Mat &remove_coloured_pixels(const cv::Mat &source, cv::Mat &destination, int threshold)
{
    if (destination.data != source.data)
        source.copyTo(destination);
    // The largest pairwise difference of three channels is their max - min.
    // Rows are independent: they are filtered in parallel.
    cv::parallel_for_(cv::Range(0, source.rows), [&](const cv::Range &rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const uchar *in = source.ptr<uchar>(y);
            uchar *out = destination.ptr<uchar>(y);
            for (int x = 0; x < source.cols * 3; x += 3) {
                const int hi = std::max({in[x], in[x + 1], in[x + 2]});
                const int lo = std::min({in[x], in[x + 1], in[x + 2]});
                if (hi - lo > threshold)
                    out[x] = out[x + 1] = out[x + 2] = 0;
            }
        }
    });
    return destination;
}

void darken_below(cv::Mat &image, int threshold)
{
    cv::parallel_for_(cv::Range(0, image.rows), [&](const cv::Range &rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            uchar *p = image.ptr<uchar>(y);
            for (int x = 0; x < image.cols * 3; x += 3)
                if (std::max({p[x], p[x + 1], p[x + 2]}) < threshold)
                    p[x] = p[x + 1] = p[x + 2] = 0;
        }
    });
}

void rotate_180(const cv::Mat &source, cv::Mat &destination)
{
    cv::flip(source, destination, -1);
}

bool ensure_bgr8(cv::Mat &image)
{
    if (image.empty() || image.dims != 2)
        return false;
    if (image.type() == CV_8UC3)
        return true;
    cv::Mat eight = image;
    if (image.depth() != CV_8U) {
        const double scale = image.depth() == CV_16U ? 1.0 / 257.0 : image.depth() == CV_16S ? 1.0 / 128.0
                             : (image.depth() == CV_32F || image.depth() == CV_64F) ? 255.0 : 1.0;
        image.convertTo(eight, CV_MAKETYPE(CV_8U, image.channels()), scale);
    }
    cv::Mat bgr;
    switch (eight.channels()) {
    case 1:
        cv::cvtColor(eight, bgr, cv::COLOR_GRAY2BGR);
        break;
    case 3:
        bgr = eight;
        break;
    case 4:
        cv::cvtColor(eight, bgr, cv::COLOR_BGRA2BGR);
        break;
    default:
        return false;
    }
    image = bgr;
    return true;
}

namespace {

// remove_coloured_pixels at 50 then darken_below at 170 in one pass: a pixel
// the first blackens is below 170 anyway, so blackening it once is the same.
void drop_coloured_and_dark(cv::Mat &image)
{
    cv::parallel_for_(cv::Range(0, image.rows), [&](const cv::Range &rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            uchar *p = image.ptr<uchar>(y);
            for (int x = 0; x < image.cols * 3; x += 3) {
                const int hi = std::max({p[x], p[x + 1], p[x + 2]});
                const int lo = std::min({p[x], p[x + 1], p[x + 2]});
                if (hi - lo > 50 || hi < 170)
                    p[x] = p[x + 1] = p[x + 2] = 0;
            }
        }
    });
}

// The two filters and the mark detection both entries share; the work image
// is left as the detection made it.
int filter_and_detect(cv::Mat &scan, cv::Mat &work, std::vector<cv::Point> &marks, bool &upside_down)
{
    if (!ensure_bgr8(scan)) {
        marks.assign(5, kMarkNotFound);
        qWarning("Scan is empty or of an unsupported pixel type");
        return marks_corner_missing;
    }
    drop_coloured_and_dark(scan);
    return detect_marks_in_scan(scan, work, marks, upside_down);
}

// Engine entries report what went wrong instead of letting it escape.
template <class Body>
int guarded(const char *entry, std::vector<cv::Point> &marks, Body body)
{
    try {
        return body();
    } catch (const std::exception &e) {
        qWarning("%s: %s", entry, e.what());
        marks.assign(5, kMarkNotFound);
        return marks_corner_missing;
    }
}

}  // namespace

int create_roi(cv::Mat &scan, cv::Mat &output, std::vector<cv::Point> &marks)
{
    return guarded("create_roi", marks, [&] {
        cv::Mat work;
        bool upside_down = false;
        const int code = filter_and_detect(scan, work, marks, upside_down);
        if (code < 0)
            return code;
        if (output.empty() || output.type() != CV_8UC3) {
            qWarning("create_roi: the output image must be allocated 8-bit BGR");
            return int(marks_corner_missing);
        }
        const cv::Point2f from[3] = {cv::Point2f(marks[0]), cv::Point2f(marks[1]), cv::Point2f(marks[2])};
        const cv::Point2f to[3] = {{0.f, 0.f}, {float(work.cols - 1), 0.f}, {0.f, float(work.rows - 1)}};
        const cv::Mat map = cv::getAffineTransform(from, to);
        // Outside the scan the work image keeps what the detection left there.
        cv::warpAffine(scan, work, map, work.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
        cv::resize(work, output, output.size(), 0, 0, cv::INTER_CUBIC);
        if (upside_down) {
            cv::Mat turned(output.size(), CV_8UC3);
            rotate_180(output, turned);
            turned.copyTo(output);
        }
        return upside_down ? 1 : 0;
    });
}

int detect_corner_roi(cv::Mat &scan, std::vector<cv::Point> &marks)
{
    return guarded("detect_corner_roi", marks, [&] {
        cv::Mat work;
        bool upside_down = false;
        return filter_and_detect(scan, work, marks, upside_down);
    });
}
