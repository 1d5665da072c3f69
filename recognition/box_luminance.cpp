/*
 * Turns a page into grey, averages the luminance inside its printed boxes and reads the averages
 * as bits, digits or answer letters. The box averages are kept by row and by box within the row,
 * and the later steps work from them and a threshold t rather than from the pixels. A box counts
 * as dark strictly below t; the boxes at or above it give the paper's level, from which a second,
 * higher level for faint marks is derived. Nothing is kept between calls but one constant table of
 * luminance terms.
 */
#include "recognition/box_luminance.h"
#include "recognition/box_drawing.h"
#include <algorithm>
#include <cmath>

namespace {

// OpenCV's usual channel order is blue, green, red, so red is p[2].
inline double luminance(const cv::Vec3b &p)
{
    return 0.299 * p[2] + 0.587 * p[1] + 0.114 * p[0];
}

// Each channel's term of the luminance, and the luminance of a grey, by
// byte: the same products and sums in the same order, so the same doubles.
struct luminance_terms {
    double red[256], green[256], blue[256], grey[256];
    luminance_terms()
    {
        for (int v = 0; v < 256; ++v) {
            red[v] = 0.299 * v;
            green[v] = 0.587 * v;
            blue[v] = 0.114 * v;
            grey[v] = red[v] + green[v] + blue[v];
        }
    }
    double of(const uchar *p) const { return red[p[2]] + green[p[1]] + blue[p[0]]; }
};

// The table is built once, on the first call, and shared read-only afterwards.
const luminance_terms &terms()
{
    static const luminance_terms t;
    return t;
}

bool is_grey(const uchar *p)
{
    return p[0] == p[1] && p[1] == p[2];
}

// Maps lmin to 0 and lmax to 255, dropping the fraction: 130 between 30 and 230 gives 127.5,
// stored as 127. An image of one flat luminance would divide by zero, so it comes out black.
uchar stretched(double l, double lmin, double lmax)
{
    if (lmax == lmin)
        return 0;
    return uchar(std::clamp(255.0 * (l - lmin) / (lmax - lmin), 0.0, 255.0));
}

}  // namespace

// Two passes: the first finds the extremes over the whole image, the second writes. A pixel is
// read in full before its place is written, which lets `from` and `to` be the same image.
void stretch_luminance(const cv::Mat &from, cv::Mat &to)
{
    CV_Assert(from.type() == CV_8UC3);
    const luminance_terms &lum = terms();
    // A page is mostly grey: its grey pixels are met by their bytes, the
    // luminance growing with the byte, and the others by their luminance.
    int grey_low = 255, grey_high = -1;
    // The extremes start reversed so that the first pixel met replaces both.
    double lmax = 0, lmin = 255;
    for (int y = 0; y < from.rows; ++y) {
        const uchar *p = from.ptr<uchar>(y);
        for (int x = 0; x < from.cols; ++x, p += 3) {
            if (is_grey(p)) {
                grey_low = std::min(grey_low, int(p[0]));
                grey_high = std::max(grey_high, int(p[0]));
            } else {
                const double l = lum.of(p);
                lmax = std::max(lmax, l);
                lmin = std::min(lmin, l);
            }
        }
    }
    // grey_high stays -1 when no pixel is grey; it must not index the table then.
    if (grey_high >= 0) {
        lmax = std::max(lmax, lum.grey[grey_high]);
        lmin = std::min(lmin, lum.grey[grey_low]);
    }
    uchar grey_out[256];
    for (int v = 0; v < 256; ++v)
        grey_out[v] = stretched(lum.grey[v], lmin, lmax);
    to.create(from.size(), CV_8UC3);
    for (int y = 0; y < from.rows; ++y) {
        const uchar *p = from.ptr<uchar>(y);
        uchar *q = to.ptr<uchar>(y);
        for (int x = 0; x < from.cols; ++x, p += 3, q += 3) {
            const uchar v = is_grey(p) ? grey_out[p[0]] : stretched(lum.of(p), lmin, lmax);
            q[0] = q[1] = q[2] = v;
        }
    }
}

// Works in place: create() keeps the existing buffer, since size and type already match.
void stretch_luminance(cv::Mat &image)
{
    stretch_luminance(image, image);
}

// x2 and y2 are exclusive, and the box must have an area, as the sum is divided by it. The image
// must hold three 8-bit channels; that is not checked here.
double box_mean_luminance(const cv::Mat &image, int x1, int y1, int x2, int y2)
{
    double sum = 0;
    for (int y = std::max(0, y1); y < std::min(y2, image.rows); ++y) {
        const cv::Vec3b *p = image.ptr<cv::Vec3b>(y);
        for (int x = std::max(0, x1); x < std::min(x2, image.cols); ++x)
            sum += luminance(p[x]);
    }
    return sum / double((x2 - x1) * (y2 - y1));
}

box_means grid_mean_luminance(const box_grid &grid, const cv::Mat &image)
{
    box_means means(grid.size());
    for (size_t j = 0; j < grid.size(); ++j)
        for (const BoxRect &b : grid[j])
            means[j].push_back(box_mean_luminance(image, b.x1, b.y1, b.x2, b.y2));
    return means;
}

// Midway between the darkest and brightest box: 30 and 240 give 135. `darkest` starts at 100, so a
// sheet whose boxes all lie above that, say at 240, gets 170 and reads as blank.
double marks_threshold(const box_means &means)
{
    double brightest = 0, darkest = 100;
    for (const auto &row : means)
        for (const double m : row) {
            if (m > brightest)
                brightest = m;
            if (m < darkest)
                darkest = m;
        }
    return (darkest + brightest) / 2;
}

namespace {

// Takes a copy because nth_element reorders it. The list must not be empty; for an even count the
// upper of the two middle values is returned.
double median_of(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// A standard deviation, were they normal, from the deviations above their
// centres: faint marks, if any, lie below.
double spread_above(const std::vector<double> &above)
{
    // 1.4826 turns the median absolute deviation of normal data into its standard deviation.
    return above.empty() ? 0 : 1.4826 * median_of(above);
}

}  // namespace

// Places the level below the median of the light boxes by the larger of five spreads and a share
// of the distance to t. With t 130, centre 230, a median deviation above it of 2 and a share of
// 0.2, that is max(14.8, 20), so 210. Fewer than four light boxes give t itself.
double faint_mark_level(const box_means &means, double t, const faint_shares &shares)
{
    std::vector<double> light;
    for (const auto &row : means)
        for (const double m : row)
            if (m >= t)
                light.push_back(m);
    if (light.size() < 4)
        return t;
    const double centre = median_of(light);
    std::vector<double> above;
    for (const double m : light)
        if (m > centre)
            above.push_back(m - centre);
    return centre - std::max(5 * spread_above(above), shares.sheet * (centre - t));
}

// Gives each box its own level from the light boxes of the same column in nearby rows, so that
// uneven paper tone across the page is followed. The sheet's level is a floor: a local level may
// be higher, never lower.
box_means faint_mark_levels(const box_means &means, double t, const faint_shares &shares)
{
    const double sheet_level = faint_mark_level(means, t, shares);
    box_means levels(means.size());
    for (size_t j = 0; j < means.size(); ++j)
        levels[j].assign(means[j].size(), sheet_level);
    // Past this return there are at least four light boxes, so the median below has values to work
    // on.
    if (sheet_level == t)
        return levels;
    std::vector<double> light;
    for (const auto &row : means)
        for (const double m : row)
            if (m >= t)
                light.push_back(m);
    const double sheet_centre = median_of(light);
    constexpr int kRows = 6;
    box_means centres(means.size());
    std::vector<double> around, above;
    for (size_t j = 0; j < means.size(); ++j)
        for (size_t i = 0; i < means[j].size(); ++i) {
            around.clear();
            // Up to six rows on either side, cut off at the grid's ends. The box's own row is left
            // out.
            for (size_t k = size_t(std::max(0, int(j) - kRows)); k <= std::min(means.size() - 1, j + kRows); ++k)
                if (k != j && i < means[k].size() && means[k][i] >= t)
                    around.push_back(means[k][i]);
            // Fewer than three light neighbours are too few for a local centre, so the sheet's
            // stands in.
            const double centre = around.size() >= 3 ? median_of(around) : sheet_centre;
            centres[j].push_back(centre);
            if (means[j][i] >= t && means[j][i] > centre)
                above.push_back(means[j][i] - centre);
        }
    const double spread = spread_above(above);
    // A row holding a mark keeps these levels: its empty boxes lie no lower
    // than elsewhere, and a light mark beside a pen mark, or beside a
    // cancelled one, is as uncertain as one alone.
    for (size_t j = 0; j < means.size(); ++j)
        for (size_t i = 0; i < means[j].size(); ++i) {
            const double centre = centres[j][i];
            // With sheet level 210, centre 240, t 130, spread 3 and a share of 0.2, the drop is
            // max(12, 22), giving 218.
            levels[j][i] = std::max(sheet_level, centre - std::max(4 * spread, shares.around * (centre - t)));
        }
    return levels;
}

namespace {

// A box beyond the end of a shorter row counts as not dark, so the callers' positions stay
// aligned. The row itself must exist.
bool dark(const box_means &means, size_t row, size_t box, double t)
{
    return box < means[row].size() && means[row][box] < t;
}

size_t first_row_boxes(const box_means &means)
{
    return means.empty() ? 0 : means[0].size();
}

}  // namespace

// Column by column: with ten rows, row 3 of the second column is bit 13. The first row sets the
// number of columns.
std::vector<bool> boxes_to_bits(const box_means &means, double t)
{
    std::vector<bool> bits;
    for (size_t i = 0; i < first_row_boxes(means); ++i)
        for (size_t j = 0; j < means.size(); ++j)
            bits.push_back(dark(means, j, i, t));
    return bits;
}

// Row by row instead: with four boxes a row, box 1 of row 2 is bit 9.
std::vector<bool> boxes_to_bits_by_row(const box_means &means, double t)
{
    std::vector<bool> bits;
    for (size_t j = 0; j < means.size(); ++j)
        for (size_t i = 0; i < first_row_boxes(means); ++i)
            bits.push_back(dark(means, j, i, t));
    return bits;
}

// The first bit is the lowest: 1, 0, 1 gives 5. Stopping at 31 bits keeps the shift and the sum
// within a positive int.
int bits_to_number(int n, const std::vector<bool> &bits)
{
    int number = 0;
    for (int k = 0; k < n && k < int(bits.size()) && k < 31; ++k)
        if (bits[size_t(k)])
            number += 1 << k;
    return number;
}

// The row of a column's single dark box is its digit; a column with none or several gives -1,
// keeping its place among the digits.
std::vector<int> read_digit_columns(const box_means &means, double t)
{
    std::vector<int> digits;
    for (size_t i = 0; i < first_row_boxes(means); ++i) {
        int found = -1, count = 0;
        for (size_t j = 0; j < means.size(); ++j)
            if (dark(means, j, i, t)) {
                found = int(j);
                ++count;
            }
        digits.push_back(count == 1 ? found : -1);
    }
    return digits;
}

// Needs a row in `means` for each row of boxes. The choice rests on those means, measured
// beforehand, so the crosses drawn on the image here do not affect it.
dark_answer_boxes read_answer_boxes(const box_grid &answer_boxes, const box_means &means, cv::Mat &image,
                                    double t)
{
    dark_answer_boxes dark_boxes;
    for (size_t j = 0; j < answer_boxes.size(); ++j) {
        std::string letters;
        std::vector<int> indices;
        for (size_t i = 0; i < answer_boxes[j].size(); ++i)
            if (dark(means, j, i, t)) {
                letters.push_back(char('A' + i));
                indices.push_back(int(i));
                draw_pixel_cross(image, box_centre(answer_boxes[j][i]), cv::Scalar(255, 50, 0));
            }
        // A question without dark boxes still adds an empty entry, so both lists stay indexed by
        // question.
        dark_boxes.letters.push_back(letters);
        dark_boxes.indices.push_back(indices);
    }
    return dark_boxes;
}
