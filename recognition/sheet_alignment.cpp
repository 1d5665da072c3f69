#include "recognition/sheet_alignment.h"
#include "recognition/affine_warp.h"
#include "recognition/circle_check.h"
#include "recognition/cubic_resize.h"
#include "recognition/mark_recovery.h"
#include "recognition/paper_light.h"
#include "recognition/reading_resolution.h"
#include "sheets/sheet_page.h"
#include <QDebug>
#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <array>
#include <atomic>
#include <functional>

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

void drop_coloured_and_dark(cv::Mat &image, cv::Mat *darkest, bool *grey)
{
    if (darkest)
        darkest->create(image.size(), CV_8UC1);
    std::atomic<bool> coloured{false};
    cv::parallel_for_(cv::Range(0, image.rows), [&](const cv::Range &rows) {
        // Any pixel whose channels differ, in this range.
        int differ = 0;
        for (int y = rows.start; y < rows.end; ++y) {
            uchar *p = image.ptr<uchar>(y);
            uchar *t = darkest ? darkest->ptr<uchar>(y) : nullptr;
            int x = 0;
#if CV_SIMD128
            // Sixteen pixels at a time; max - min cannot wrap.
            const cv::v_uint8x16 spread = cv::v_setall_u8(uchar(kColouredSpread)), light = cv::v_setall_u8(uchar(kDarkLevel));
            const cv::v_uint8x16 black = cv::v_setzero_u8();
            cv::v_uint8x16 spreads = cv::v_setzero_u8();
            for (; x + 16 <= image.cols; x += 16) {
                cv::v_uint8x16 b, g, r;
                cv::v_load_deinterleave(p + 3 * x, b, g, r);
                const cv::v_uint8x16 hi = cv::v_max(b, cv::v_max(g, r));
                const cv::v_uint8x16 lo = cv::v_min(b, cv::v_min(g, r));
                spreads |= hi - lo;
                if (t)
                    cv::v_store(t + x, lo);
                const cv::v_uint8x16 drop = ((hi - lo) > spread) | (hi < light);
                cv::v_store_interleave(p + 3 * x, cv::v_select(drop, black, b), cv::v_select(drop, black, g),
                                       cv::v_select(drop, black, r));
            }
            differ |= cv::v_reduce_max(spreads);
#endif
            for (; x < image.cols; ++x) {
                uchar *q = p + 3 * x;
                const int hi = std::max({q[0], q[1], q[2]});
                const int lo = std::min({q[0], q[1], q[2]});
                differ |= hi - lo;
                if (t)
                    t[x] = uchar(lo);
                if (hi - lo > kColouredSpread || hi < kDarkLevel)
                    q[0] = q[1] = q[2] = 0;
            }
        }
        if (differ)
            coloured = true;
    });
    if (grey)
        *grey = !coloured;
}

namespace {

// The two filters; false (with no marks found) for a scan that is no image.
// `evened`, when given, tells whether the light was evened out first.
// `tone`, when given, takes the scan's darkest channel between the two;
// `grey`, when given, whether every pixel's channels were equal.
bool filter_scan(cv::Mat &scan, std::vector<cv::Point> &marks, bool *evened = nullptr, cv::Mat *tone = nullptr,
                 bool *grey = nullptr)
{
    if (!ensure_bgr8(scan)) {
        marks.assign(5, kMarkNotFound);
        qWarning("Scan is empty or of an unsupported pixel type");
        return false;
    }
    // Before the fixed levels: a page in uneven light would be blackened with its print.
    const bool even = even_the_light(scan);
    if (evened)
        *evened = even;
    drop_coloured_and_dark(scan, tone, grey);
    return true;
}

// The two filters and the mark detection both entries share; the work image
// is left as the detection made it.
int filter_and_detect(cv::Mat &scan, cv::Mat &work, std::vector<cv::Point> &marks, bool &upside_down)
{
    if (!filter_scan(scan, marks))
        return marks_corner_missing;
    return detect_marks_in_scan(scan, work, marks, upside_down);
}

bool output_ready(const cv::Mat &output)
{
    if (output.empty() || output.type() != CV_8UC3) {
        qWarning("create_roi: the output image must be allocated 8-bit BGR");
        return false;
    }
    return true;
}

// The map of the outer corner points onto the corners of an output of
// `output`'s size: through those of the three corner zones `zones` an affine
// map, through all four (no zones) a perspective one.
cv::Matx33d sheet_map(const cv::Size &output, const std::vector<cv::Point> &marks, const std::vector<int> &zones)
{
    const cv::Point2f corners[4] = {{0.f, 0.f}, {float(output.width - 1), 0.f}, {0.f, float(output.height - 1)},
                                    {float(output.width - 1), float(output.height - 1)}};
    cv::Point2f from[4], to[4];
    const size_t n = zones.empty() ? 4 : 3;
    for (size_t i = 0; i < n; ++i) {
        const int zone = zones.empty() ? int(i) : zones[i];
        from[i] = cv::Point2f(marks[size_t(zone)]);
        to[i] = corners[zone];
    }
    if (n == 4)
        return cv::Matx33d(cv::getPerspectiveTransform(from, to));
    const cv::Matx23d affine(cv::getAffineTransform(from, to));
    return {affine(0, 0), affine(0, 1), affine(0, 2), affine(1, 0), affine(1, 1), affine(1, 2), 0, 0, 1};
}

bool is_affine(const cv::Matx33d &map)
{
    return map(2, 0) == 0 && map(2, 1) == 0 && map(2, 2) == 1;
}

cv::Matx23d affine_part(const cv::Matx33d &map)
{
    return {map(0, 0), map(0, 1), map(0, 2), map(1, 0), map(1, 1), map(1, 2)};
}

// An affine map goes through our own warp: the same bytes as OpenCV's, for less work.
void warp_with(const cv::Mat &scan, cv::Mat &to, const cv::Matx33d &map, const cv::Size &size)
{
    if (is_affine(map)) {
        to.create(size, scan.type());
        warp_affine_linear(scan, to, affine_part(map), 255);
    } else
        cv::warpPerspective(scan, to, cv::Mat(map), size, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(255));
}

// Spreads the grey in the first third of `output`'s bytes (8-bit BGR,
// continuous) over its three channels, from the last pixel back, so that no
// pixel is written before it is read.
void spread_grey(cv::Mat &output)
{
    CV_Assert(output.isContinuous());
    uchar *p = output.data;
    size_t i = output.total();
    for (; i % 16 != 0; --i)
        p[3 * (i - 1)] = p[3 * (i - 1) + 1] = p[3 * (i - 1) + 2] = p[i - 1];
#if CV_SIMD128
    // Sixteen at a time, read whole before any is written: the block's
    // pixels land at thrice their place, past every grey still to be read.
    for (; i >= 16; i -= 16) {
        const cv::v_uint8x16 grey = cv::v_load(p + i - 16);
        cv::v_store_interleave(p + 3 * (i - 16), grey, grey, grey);
    }
#endif
    for (; i-- > 0;)
        p[3 * i] = p[3 * i + 1] = p[3 * i + 2] = p[i];
}

// The grey in the first third of `output`'s bytes, as one channel.
cv::Mat first_third(cv::Mat &output)
{
    CV_Assert(output.isContinuous());
    return cv::Mat(output.size(), CV_8UC1, output.data);
}

// The one-channel `reading` mapped into `output` (8-bit BGR, continuous), its
// grey in all three channels.
void warp_reading(const cv::Mat &reading, cv::Mat &output, const cv::Matx33d &map)
{
    if (is_affine(map)) {
        // Spread as it is written.
        warp_affine_linear(reading, output, affine_part(map), 255);
        return;
    }
    cv::Mat grey = first_third(output);
    warp_with(reading, grey, map, output.size());
    spread_grey(output);
}

// `source` (the scan, or a grey scan's channel) warped by `map` at its own
// size, then resized (cubic) into `output`, a grey source spread over its
// three channels. An affine map is warped row by row as the resize asks for
// them, so that the warped sheet is never held; a perspective one goes
// first into the image `sheet` gives.
void warp_then_resize(const cv::Mat &source, cv::Mat &output, const cv::Matx33d &map,
                      const std::function<cv::Mat()> &sheet)
{
    if (is_affine(map) && affine_rows::handles(source)) {
        const affine_rows rows(source, source.cols, affine_part(map), 255);
        const cubic_resize resize(source.size(), source.channels(), output.size(), 3);
        const int cn = source.channels();
        resize.run([&](int y, uchar *scratch) {
            rows.warp(scratch, 0, cn, y, y + 1);
            return scratch;
        }, output);
        return;
    }
    cv::Mat warped = sheet();
    warp_with(source, warped, map, source.size());
    resize_cubic(warped, output);
}

// Maps the sheet by sheet_map into `output` and turns it upright. Beyond the
// scan's edges the sheet is white: paper, not what a work image held there.
// A scan reduced to the reading's size maps its reading luminance when given
// (`reading`): the filter's levels met its pixels before the reduction.
// A `grey` scan (its channels equal) has its first channel warped alone and
// spread: the warps treat each channel alike, so the bytes are those of the
// three warped together, for a third of the work.
// `store` holds the bytes of the images at the scan's size.
void warp_sheet(const cv::Mat &scan, cv::Mat &output, const std::vector<cv::Point> &marks,
                const std::vector<int> &zones, bool upside_down, sheet_warp warp, cv::Mat &store,
                const cv::Mat &reading = cv::Mat(), bool grey = false)
{
    if (warp == sheet_warp::straight && !reading.empty()) {
        warp_reading(reading, output, sheet_map(output.size(), marks, zones));
    } else if (grey) {
        if (warp == sheet_warp::straight) {
            cv::Mat channel = image_on(store, scan.size(), CV_8UC1);
            cv::extractChannel(scan, channel, 0);
            warp_reading(channel, output, sheet_map(output.size(), marks, zones));
        } else {
            // The channel alone, spread by the resize as OpenCV's resize of
            // the spread sheet gives it; a perspective warp's grey beside it
            // (an affine one too large to go by rows has bytes of its own).
            const cv::Matx33d map = sheet_map(scan.size(), marks, zones);
            const bool perspective = !is_affine(map);
            cv::Mat both = image_on(store, cv::Size(scan.cols, scan.rows * (perspective ? 2 : 1)), CV_8UC1);
            cv::Mat channel = both.rowRange(both.rows - scan.rows, both.rows);
            cv::extractChannel(scan, channel, 0);
            warp_then_resize(channel, output, map, [&] {
                return perspective ? both.rowRange(0, scan.rows) : cv::Mat(scan.size(), CV_8UC1);
            });
        }
    } else if (warp == sheet_warp::straight) {
        warp_with(scan, output, sheet_map(output.size(), marks, zones), output.size());
    } else {
        warp_then_resize(scan, output, sheet_map(scan.size(), marks, zones),
                         [&] { return image_on(store, scan.size(), CV_8UC3); });
    }
    // In place: a flip swaps pixel pairs, so no second image is needed.
    if (upside_down)
        rotate_180(output, output);
}

const std::vector<int> kTopAndLeft = {0, 1, 2};

// Whether the fourth corner point lies where the other three's parallelogram
// puts it, within a pixel or two of rounding (a five-hundredth of the sheet's
// diagonal): a scan, not a photo at an angle.
bool lies_flat(const std::vector<cv::Point> &marks)
{
    const cv::Point off = marks[3] - (marks[1] + marks[2] - marks[0]);
    return cv::norm(off) <= 0.002 * cv::norm(marks[3] - marks[0]);
}

// The corner zones the sheet is mapped through (none: all four, in
// perspective). The corner taken from the other three does not enter the
// map, and a sheet lying flat keeps the map it was always read by.
std::vector<int> map_zones(const std::vector<cv::Point> &marks, int estimated_mark)
{
    std::vector<int> zones;
    if (estimated_mark >= 0) {
        for (int z = 0; z < 4; ++z)
            if (z != estimated_mark)
                zones.push_back(z);
    } else if (lies_flat(marks)) {
        zones = kTopAndLeft;
    }
    return zones;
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
        if (!output_ready(output))
            return int(marks_corner_missing);
        cv::Mat store;
        warp_sheet(scan, output, marks, map_zones(marks, -1), upside_down, sheet_warp::at_scan_size, store);
        return upside_down ? 1 : 0;
    });
}

int align_sheet(cv::Mat &scan, cv::Mat &output, std::vector<cv::Point> &marks, int &estimated_mark)
{
    alignment_buffers buffers;
    return align_sheet(scan, output, marks, estimated_mark, buffers);
}

int align_sheet(cv::Mat &scan, cv::Mat &output, std::vector<cv::Point> &marks, int &estimated_mark,
                alignment_buffers &buffers, sheet_warp warp)
{
    estimated_mark = -1;
    buffers.tone.release();
    return guarded("align_sheet", marks, [&] {
        // The reading luminance holds the scan's light as it came: unless
        // that was even, the levels must meet the evened scan.
        const bool reading_fits = !buffers.reading.empty() && buffers.reading.size() == scan.size() &&
                                  buffers.reading.type() == CV_8UC1;
        bool evened = false, grey = false;
        if (!filter_scan(scan, marks, &evened, &buffers.scan_tone, &grey))
            return int(marks_corner_missing);
        bool upside_down = false;
        chosen_circles circles;
        int code = detect_marks_reduced(scan, buffers.search, marks, upside_down, &circles, 1 + kMostKeystone);
        if (!output_ready(output))
            return int(marks_corner_missing);
        // A blot over a circle is blackened with it: a shape in its corner, but no circle.
        const bool sound = code >= 0 &&
                           std::none_of(circles.begin(), circles.end(),
                                        [&](const chosen_circle &c) { return circle_at_edge(c, scan.size(), kCutCircleMargin); }) &&
                           circles_make_a_tilted_sheet(circles);
        if (!sound) {
            const recovered_marks recovered = recover_marks(scan);
            if (recovered.code >= 0) {
                code = recovered.code;
                marks = recovered.marks;
                upside_down = code == 1;
                estimated_mark = recovered.estimated;
            }
        }
        if (code < 0)
            return code;
        const bool from_reading = reading_fits && !evened;
        if (!(from_reading && warp == sheet_warp::straight) && output.datastart < scan.dataend &&
            scan.datastart < output.dataend)
            output = image_on(buffers.output_store, output.size(), CV_8UC3);
        warp_sheet(scan, output, marks, map_zones(marks, estimated_mark), upside_down, warp, buffers.sheet,
                   from_reading ? buffers.reading : cv::Mat(), grey);
        const cv::Size page(kSheetWidth, kSheetHeight);
        // On the kept bytes, and given out only once it is whole.
        cv::Mat tone = image_on(buffers.tone_store, page, CV_8UC1);
        warp_with(buffers.scan_tone, tone, sheet_map(page, marks, map_zones(marks, estimated_mark)), page);
        if (upside_down)
            rotate_180(tone, tone);
        buffers.tone = tone;
        return code;
    });
}

std::vector<map_from_three> maps_from_three_circles(const std::vector<cv::Point> &marks, int code)
{
    std::vector<map_from_three> maps;
    if (marks.size() < 4 || code < 0)
        return maps;
    // Scan to page, the page turned when the sheet was upside down.
    const cv::Size page(kSheetWidth, kSheetHeight);
    const cv::Matx33d turn = code == 1 ? cv::Matx33d(-1, 0, page.width - 1, 0, -1, page.height - 1, 0, 0, 1)
                                       : cv::Matx33d::eye();
    const std::vector<int> used = map_zones(marks, -1);
    const cv::Matx33d aligned = turn * sheet_map(page, marks, used);
    for (int left_out = 0; left_out < 4; ++left_out) {
        std::vector<int> zones;
        for (int z = 0; z < 4; ++z)
            if (z != left_out)
                zones.push_back(z);
        if (zones == used)
            continue;  // the map the sheet was aligned by
        maps.push_back({left_out, aligned * (turn * sheet_map(page, marks, zones)).inv()});
    }
    return maps;
}

void take_corner_from_the_other_three(std::vector<cv::Point> &marks, int corner)
{
    if (marks.size() >= 4 && corner >= 0 && corner < 4)
        marks[size_t(corner)] = marks[size_t(corner ^ 1)] + marks[size_t(corner ^ 2)] - marks[size_t(corner ^ 3)];
}

int detect_corner_roi(cv::Mat &scan, std::vector<cv::Point> &marks)
{
    return guarded("detect_corner_roi", marks, [&] {
        cv::Mat work;
        bool upside_down = false;
        return filter_and_detect(scan, work, marks, upside_down);
    });
}
