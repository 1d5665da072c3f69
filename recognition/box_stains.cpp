#include "recognition/box_stains.h"
#include "recognition/box_luminance.h"
#include "recognition/reading_resolution.h"
#include <algorithm>
#include <array>
#include <vector>

namespace {

// The lighter half's darkness against the darker's, under which the darkness
// lies on one side: a smear over the middle of a side reaches past the
// box's middle, to two fifths as dark there.
constexpr double kOneSided = 0.45;
// How dark the band just beyond that side is where the stain runs on.
constexpr double kRunsOn = 0.3;
// How dark a line of the printed outline is, where it is.
constexpr double kOutline = 0.5;
// The inside lies this far within the box's edge, clear of its outline; the
// band beyond it from kBandFrom to kBandTo outside; the outline is looked
// for this far either side of the edge.
constexpr int kInset = 2;
constexpr int kBandFrom = 2, kBandTo = 6;
constexpr int kOutlineReach = 2;

// Darkness (0 white, 1 black) of the page within x1 <= x < x2, y1 <= y < y2;
// the page's own part of it only, none beyond the page.
double darkness(const cv::Mat &page, int x1, int y1, int x2, int y2)
{
    const cv::Rect r = cv::Rect(x1, y1, x2 - x1, y2 - y1) & cv::Rect(0, 0, page.cols, page.rows);
    if (r.empty())
        return 0;
    return 1 - box_mean_luminance(page, r.x, r.y, r.x + r.width, r.y + r.height) / 255;
}

// In this order, a side's opposite is the side ^ 1.
enum side { top, bottom, left, right };

// The median tone within `r` (on the tone), or -1 when `r` holds no pixel.
int median_tone(const cv::Mat &tone, const cv::Rect &r)
{
    const cv::Rect on = r & cv::Rect(0, 0, tone.cols, tone.rows);
    if (on.empty())
        return -1;
    std::vector<uchar> values;
    for (int y = on.y; y < on.br().y; ++y)
        values.insert(values.end(), tone.ptr<uchar>(y) + on.x, tone.ptr<uchar>(y) + on.br().x);
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// A tenth of the dark half's marked pixels is at least this dark in tone,
// from the print's black to the paper, where a pen drew them (a blue pen's
// fill 0.2 in a grey scan, under 0.1 in colour, its thinnest strokes at 150
// dpi 0.27; a smear of grey 100 on white 0.28 and more, a pencil's grey 95
// about 0.37).
constexpr double kInkTone = 0.275;
constexpr int kFewestMarked = 8;

// Whether the marked pixels of `dark` (dark on the page) are lighter in tone
// than a pen's ink leaves them: their tenth darkest from `black` to the
// paper, the median tone of `light`.
bool lighter_than_ink(const cv::Mat &page, const cv::Mat &tone, const cv::Rect &dark, const cv::Rect &light,
                      int black)
{
    const cv::Rect d = dark & cv::Rect(0, 0, page.cols, page.rows);
    std::vector<uchar> marked;
    for (int y = d.y; y < d.br().y; ++y)
        for (int x = d.x; x < d.br().x; ++x)
            if (page.at<cv::Vec3b>(y, x)[1] < 128)
                marked.push_back(tone.at<uchar>(y, x));
    const int white = median_tone(tone, light);
    if (int(marked.size()) < kFewestMarked || white < 0)
        return false;
    std::nth_element(marked.begin(), marked.begin() + std::ptrdiff_t(marked.size() / 10), marked.end());
    const double ink = marked[marked.size() / 10];
    return white > black && (ink - black) / double(white - black) > kInkTone;
}

}  // namespace

int print_black(const cv::Mat &tone, const box_grid &squares, const std::vector<std::vector<double>> &means)
{
    const BoxRect *darkest = nullptr;
    double least = 256;
    for (size_t row = 0; row < squares.size() && row < means.size(); ++row)
        for (size_t i = 0; i < squares[row].size() && i < means[row].size(); ++i)
            if (means[row][i] < least) {
                least = means[row][i];
                darkest = &squares[row][i];
            }
    if (!darkest || tone.empty() || tone.type() != CV_8UC1)
        return 0;
    const int black = median_tone(tone, cv::Rect(cv::Point(darkest->x1 + kInset, darkest->y1 + kInset),
                                                 cv::Point(darkest->x2 - kInset + 1, darkest->y2 - kInset + 1)));
    // No square printed solid (a reference of 0): no print's black to go by.
    return black >= 0 && black < kDarkLevel ? black : 0;
}

bool stain_across_edge(const cv::Mat &page, const cv::Mat &tone, const BoxRect &b, int black)
{
    const int w = b.x2 - b.x1, h = b.y2 - b.y1;
    if (w < 4 * kInset || h < 4 * kInset || tone.size() != page.size() || tone.type() != CV_8UC1)
        return false;
    // The inside, by halves, in the order of `side`.
    const int ix1 = b.x1 + kInset, iy1 = b.y1 + kInset, ix2 = b.x2 - kInset + 1, iy2 = b.y2 - kInset + 1;
    const int half_h = (iy2 - iy1) / 2, half_w = (ix2 - ix1) / 2;
    const std::array<cv::Rect, 4> half = {
        cv::Rect(ix1, iy1, ix2 - ix1, half_h), cv::Rect(ix1, iy2 - half_h, ix2 - ix1, half_h),
        cv::Rect(ix1, iy1, half_w, iy2 - iy1), cv::Rect(ix2 - half_w, iy1, half_w, iy2 - iy1)};
    std::array<double, 4> halves;
    for (size_t i = 0; i < half.size(); ++i)
        halves[i] = darkness(page, half[i].x, half[i].y, half[i].br().x, half[i].br().y);
    auto share = [&](side one, side other) {
        return std::min(halves[one], halves[other]) / std::max({1e-6, halves[one], halves[other]});
    };
    const double across = share(top, bottom), along = share(left, right);
    side dark;
    if (across <= along)
        dark = halves[bottom] > halves[top] ? bottom : top;
    else
        dark = halves[right] > halves[left] ? right : left;
    if (std::min(across, along) >= kOneSided)
        return false;
    // Along the side, its darkest stretch half the box long: a smear over the
    // middle of a side runs on past the edge there only.
    double band = 0;
    const bool across_side = dark == top || dark == bottom;
    const int length = across_side ? w : h, stretch = std::max(1, length / 2);
    for (int from = 0; from + stretch <= length; ++from) {
        const int a = (across_side ? b.x1 : b.y1) + from, z = a + stretch;
        switch (dark) {
        case top: band = std::max(band, darkness(page, a, b.y1 - kBandTo, z, b.y1 - kBandFrom)); break;
        case bottom: band = std::max(band, darkness(page, a, b.y2 + kBandFrom, z, b.y2 + kBandTo)); break;
        case left: band = std::max(band, darkness(page, b.x1 - kBandTo, a, b.x1 - kBandFrom, z)); break;
        case right: band = std::max(band, darkness(page, b.x2 + kBandFrom, a, b.x2 + kBandTo, z)); break;
        }
    }
    if (band <= kRunsOn)
        return false;
    // The outline's line on the opposite side, within reach of the box's edge.
    const side opposite = side(dark ^ 1);
    double outline = 0;
    for (int k = -kOutlineReach; k <= kOutlineReach; ++k) {
        const int y = (opposite == top ? b.y1 : b.y2) + k, x = (opposite == left ? b.x1 : b.x2) + k;
        outline = std::max(outline, opposite == top || opposite == bottom
                                        ? darkness(page, b.x1 + kInset, y, b.x2 - kInset, y + 1)
                                        : darkness(page, x, b.y1 + kInset, x + 1, b.y2 - kInset));
    }
    if (outline <= kOutline)
        return false;
    return lighter_than_ink(page, tone, half[dark], half[opposite], black);
}
