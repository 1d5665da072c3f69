#include "recognition/paper_light.h"
#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A cell is a fortieth of the scan's width: a few millimetres, wider than a
// box or a circle, narrower than the light changes.
int cell_side(const cv::Size &scan)
{
    return std::max(8, scan.width / 40);
}

// The ten monomials of a cubic at (u, v).
std::array<double, 10> monomials(double u, double v)
{
    return {1, u, v, u * u, u * v, v * v, u * u * u, u * u * v, u * v * v, v * v * v};
}

cv::Point2d unit_coordinates(double x, double y, const cv::Size &size)
{
    return {2 * x / std::max(1, size.width - 1) - 1, 2 * y / std::max(1, size.height - 1) - 1};
}

// Per cell, the brightness most of its pixels reach: 8 x 8 samples of the
// brightest channel, their upper fifth. Print and marks cover less of a cell.
cv::Mat cell_brightness(const cv::Mat &scan, int side)
{
    const int nx = (scan.cols + side - 1) / side, ny = (scan.rows + side - 1) / side;
    const int step = std::max(1, side / 8);
    cv::Mat cells(ny, nx, CV_32F);
    cv::parallel_for_(cv::Range(0, ny), [&](const cv::Range &rows) {
        std::vector<uchar> samples;
        for (int j = rows.start; j < rows.end; ++j)
            for (int i = 0; i < nx; ++i) {
                samples.clear();
                for (int y = j * side + step / 2; y < std::min(scan.rows, (j + 1) * side); y += step) {
                    const uchar *row = scan.ptr<uchar>(y);
                    for (int x = i * side + step / 2; x < std::min(scan.cols, (i + 1) * side); x += step)
                        samples.push_back(std::max({row[3 * x], row[3 * x + 1], row[3 * x + 2]}));
                }
                if (samples.empty()) {
                    cells.at<float>(j, i) = 0;
                    continue;
                }
                const auto upper = samples.begin() + std::ptrdiff_t(samples.size() * 4 / 5);
                std::nth_element(samples.begin(), upper, samples.end());
                cells.at<float>(j, i) = *upper;
            }
    });
    return cells;
}

cv::Point2d cell_centre(int i, int j, int side, const cv::Size &size)
{
    return {std::min(size.width - 1.0, (i + 0.5) * side), std::min(size.height - 1.0, (j + 0.5) * side)};
}

// Least squares through the cells of `use`; false when they are too few.
bool fit_cubic(const cv::Mat &cells, const cv::Mat &use, int side, const cv::Size &size,
               std::array<double, 10> &terms)
{
    cv::Matx<double, 10, 10> normal = cv::Matx<double, 10, 10>::zeros();
    cv::Vec<double, 10> right = cv::Vec<double, 10>::all(0);
    int n = 0;
    for (int j = 0; j < cells.rows; ++j)
        for (int i = 0; i < cells.cols; ++i) {
            if (!use.at<uchar>(j, i))
                continue;
            const cv::Point2d c = cell_centre(i, j, side, size);
            const cv::Point2d uv = unit_coordinates(c.x, c.y, size);
            const std::array<double, 10> m = monomials(uv.x, uv.y);
            const double value = cells.at<float>(j, i);
            for (int a = 0; a < 10; ++a) {
                right[a] += m[size_t(a)] * value;
                for (int b = 0; b < 10; ++b)
                    normal(a, b) += m[size_t(a)] * m[size_t(b)];
            }
            ++n;
        }
    if (n < 30)
        return false;
    cv::Vec<double, 10> solution;
    if (!cv::solve(normal, right, solution, cv::DECOMP_SVD))
        return false;
    for (int a = 0; a < 10; ++a)
        terms[size_t(a)] = solution[a];
    return true;
}

// Each byte's gain along a row, the same for a pixel's three channels,
// from the gains at nodes `side` pixels apart.
void fill_row_gains(const std::vector<float> &along, int side, std::vector<ushort> &row_gains)
{
    const int cols = int(row_gains.size() / 3);
    for (int i = 0, x = 0; x < cols; ++i) {
        const float step = (along[size_t(i) + 1] - along[size_t(i)]) / float(side);
        float g = along[size_t(i)];
        for (const int end = std::min(cols, x + side); x < end; ++x, g += step)
            row_gains[3 * size_t(x)] = row_gains[3 * size_t(x) + 1] = row_gains[3 * size_t(x) + 2] = ushort(g);
    }
}

// bytes[k] times gains[k] / 1024 (the gains from 1024 to 4096), at most
// 255: the upper half of (byte << 6) times the gain.
void apply_gains(uchar *bytes, const ushort *gains, int n)
{
    int k = 0;
#if CV_SIMD128
    for (; k + 16 <= n; k += 16) {
        cv::v_uint16x8 low, high;
        cv::v_expand(cv::v_load(bytes + k), low, high);
        low = cv::v_mul_hi(low << 6, cv::v_load(gains + k));
        high = cv::v_mul_hi(high << 6, cv::v_load(gains + k + 8));
        cv::v_store(bytes + k, cv::v_pack(low, high));  // saturating
    }
#endif
    for (; k < n; ++k)
        bytes[k] = uchar(std::min(255u, ((unsigned(bytes[k]) << 6) * gains[k]) >> 16));
}

}  // namespace

double paper_light::at(double x, double y) const
{
    const cv::Point2d uv = unit_coordinates(x, y, size);
    const std::array<double, 10> m = monomials(uv.x, uv.y);
    double level = 0;
    for (size_t a = 0; a < m.size(); ++a)
        level += terms[a] * m[a];
    return level;
}

paper_light estimate_paper_light(const cv::Mat &scan)
{
    CV_Assert(scan.type() == CV_8UC3);
    paper_light light;
    light.size = scan.size();
    const int side = cell_side(scan.size());
    const cv::Mat cells = cell_brightness(scan, side);
    // Paper to begin with: cells nearly as bright as the brightest round them
    // (a table, a border, a logo or a blot is much darker than the paper beside it).
    cv::Mat around;
    cv::dilate(cells, around, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(7, 7)));
    const cv::Mat candidate = (cells >= 0.85 * around) & (cells >= 40);
    cv::Mat use = candidate.clone();
    for (int pass = 0; pass < 8; ++pass) {
        if (!fit_cubic(cells, use, side, scan.size(), light.terms))
            return paper_light{scan.size()};
        // Cells clearly below the surface are not bare paper.
        cv::Mat next = cv::Mat::zeros(cells.size(), CV_8U);
        for (int j = 0; j < cells.rows; ++j)
            for (int i = 0; i < cells.cols; ++i) {
                const cv::Point2d c = cell_centre(i, j, side, scan.size());
                if (candidate.at<uchar>(j, i) && cells.at<float>(j, i) >= 0.95 * light.at(c.x, c.y))
                    next.at<uchar>(j, i) = 255;
            }
        const bool settled = cv::countNonZero(next != use) == 0;
        use = next;
        if (settled)
            break;
    }
    if (!fit_cubic(cells, use, side, scan.size(), light.terms))
        return paper_light{scan.size()};
    light.brightest = 0;
    light.darkest = 255;
    for (int j = 0; j < cells.rows; ++j)
        for (int i = 0; i < cells.cols; ++i)
            if (use.at<uchar>(j, i)) {
                const cv::Point2d c = cell_centre(i, j, side, scan.size());
                const double level = light.at(c.x, c.y);
                light.brightest = std::max(light.brightest, level);
                light.darkest = std::min(light.darkest, level);
                ++light.paper_cells;
            }
    return light;
}

bool even_the_light(cv::Mat &scan)
{
    CV_Assert(scan.type() == CV_8UC3);
    const paper_light light = estimate_paper_light(scan);
    const double target = light.brightest;
    if (light.paper_cells == 0 || light.darkest >= (1 - kEvenLightTolerance) * target)
        return false;
    // Gains on a grid of nodes a cell apart, in 1/1024; beyond the paper
    // (a table, a border) the surface is held within the paper's levels.
    const int side = cell_side(scan.size());
    const int nx = scan.cols / side + 2, ny = scan.rows / side + 2;
    cv::Mat gains(ny, nx, CV_32F);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const double level = std::clamp(light.at(double(i) * side, double(j) * side), light.darkest,
                                            light.brightest);
            gains.at<float>(j, i) = float(1024 * std::clamp(target / level, 1.0, 4.0));
        }
    cv::parallel_for_(cv::Range(0, scan.rows), [&](const cv::Range &rows) {
        std::vector<float> along(static_cast<size_t>(nx));
        std::vector<ushort> row_gains(size_t(scan.cols) * 3);
        bool any = false;
        for (int y = rows.start; y < rows.end; ++y) {
            // The gains change little from row to row: those of every fourth
            // row serve the next three (whatever rows this range starts at).
            if (y == rows.start || y % 4 == 0) {
                const int first = y - y % 4, j = first / side;
                const float t = float(first - j * side) / float(side);
                any = false;
                for (int i = 0; i < nx; ++i) {
                    along[size_t(i)] = (1 - t) * gains.at<float>(j, i) + t * gains.at<float>(j + 1, i);
                    any = any || along[size_t(i)] > 1024.5f;
                }
                if (any)
                    fill_row_gains(along, side, row_gains);
            }
            if (any)
                apply_gains(scan.ptr<uchar>(y), row_gains.data(), 3 * scan.cols);
        }
    });
    return true;
}
