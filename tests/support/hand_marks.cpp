/*
 * Lays hand-drawn marks and stray dots onto a sheet image by way of coverage masks. Both public
 * functions bring page units to paper pixels with paper_point, draw one mark into a small
 * single-channel mask of its own, and pass that mask to lay_ink, which darkens the paper in place.
 * Coordinates stay in fixed point up to the drawing call, so that edges can fall between pixels.
 */
#include "tests/support/hand_marks.h"
#include "tests/support/scan_simulator.h"
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>

namespace scan_sim {

namespace {

// Sub-pixel places for the drawing functions.
constexpr int kShift = 4;
constexpr double kOne = 1 << kShift;

cv::Point fixed(const cv::Point2d &p)
{
    // With four fractional bits 10.3 becomes lround(164.8) = 165, which OpenCV reads back as 165 /
    // 16 = 10.3125.
    return {int(std::lround(p.x * kOne)), int(std::lround(p.y * kOne))};
}

// A band `width` pixels wide from `a` to `b`, into `cover` (pixels offset by `origin`).
void band(cv::Mat &cover, cv::Point2d a, cv::Point2d b, double width, const cv::Point2d &origin)
{
    a -= origin;
    b -= origin;
    const cv::Point2d d = b - a;
    // The floor keeps a stroke without length from dividing by zero; `across` is then zero as
    // well, since it is built from `d`.
    const double length = std::max(1e-6, cv::norm(d));
    const cv::Point2d across = cv::Point2d(-d.y, d.x) * (width / 2 / length);
    const std::vector<cv::Point> quad{fixed(a - across), fixed(b - across), fixed(b + across), fixed(a + across)};
    cv::fillConvexPoly(cover, quad, cv::Scalar(255), cv::LINE_AA, kShift);
}

// The ink over `cover` (of the area at `at`): each pixel darkened toward the
// ink's grey by its share of cover.
void lay_ink(cv::Mat &paper, const cv::Mat &cover, const cv::Rect &at, int grey)
{
    // A mark may hang over the paper's edge: only the overlap is visited, while the mask is still
    // indexed from the unclipped `at`.
    const cv::Rect on = at & cv::Rect(0, 0, paper.cols, paper.rows);
    const double k = grey / 255.0;
    for (int y = on.y; y < on.br().y; ++y) {
        uchar *row = paper.ptr<uchar>(y);
        const uchar *c = cover.ptr<uchar>(y - at.y);
        for (int x = on.x; x < on.br().x; ++x) {
            const double a = c[x - at.x] / 255.0;
            for (int ch = 0; ch < paper.channels(); ++ch) {
                uchar &v = row[x * paper.channels() + ch];
                // Multiplying keeps print dark: under full cover with grey 40, white 255 becomes
                // 40 and black 0 stays 0.
                v = cv::saturate_cast<uchar>(v * (1 - a * (1 - k)));
            }
        }
    }
}

}  // namespace

void draw_hand_marks(cv::Mat &paper, const std::vector<hand_mark> &marks, int dpi)
{
    const double unit = page_to_paper(dpi)(0, 0);
    for (const hand_mark &m : marks) {
        const cv::Point2d tl = paper_point(m.box.x1, m.box.y1, dpi), br = paper_point(m.box.x2, m.box.y2, dpi);
        const double w = br.x - tl.x, h = br.y - tl.y;
        // The mask reaches at least 8 pixels past the box on every side, room for stroke width,
        // jitter and soft rims.
        const cv::Rect area(int(std::floor(tl.x)) - 8, int(std::floor(tl.y)) - 8, int(std::ceil(w)) + 17,
                            int(std::ceil(h)) + 17);
        const cv::Point2d origin(area.x, area.y);
        // One mask for the whole mark, so that ink is not laid twice where strokes or diagonals
        // cross.
        cv::Mat cover = cv::Mat::zeros(area.size(), CV_8UC1);
        switch (m.shape) {
        case hand_shape::fill: {
            const cv::Point2d a(tl.x + m.margins[0] * w, tl.y + m.margins[1] * h);
            const cv::Point2d b(br.x - m.margins[2] * w, br.y - m.margins[3] * h);
            const std::vector<cv::Point> quad{fixed(a - origin), fixed(cv::Point2d(b.x, a.y) - origin),
                                              fixed(b - origin), fixed(cv::Point2d(a.x, b.y) - origin)};
            cv::fillConvexPoly(cover, quad, cv::Scalar(255), cv::LINE_AA, kShift);
            break;
        }
        case hand_shape::scribble:
            for (const hand_stroke &s : m.strokes) {
                const double y = tl.y + s.along * h + s.jitter;
                band(cover, {tl.x + s.short_left * w, y}, {br.x - s.short_right * w, y + s.slope}, s.thickness * unit,
                     origin);
            }
            break;
        case hand_shape::cross:
            band(cover, tl, br, m.thickness * unit, origin);
            band(cover, {tl.x, br.y}, {br.x, tl.y}, m.thickness * unit, origin);
            break;
        }
        lay_ink(paper, cover, area, m.grey);
    }
}

void draw_page_dots(cv::Mat &paper, const std::vector<page_dot> &dots, int dpi)
{
    for (const page_dot &d : dots) {
        const cv::Point2d c = paper_point(d.at.x, d.at.y, dpi);
        // For radius 1 the mask is 7 by 7: the centre pixel, and on each side the radius and two
        // pixels for the soft rim.
        const cv::Rect area(int(c.x) - d.radius - 2, int(c.y) - d.radius - 2, 2 * d.radius + 5, 2 * d.radius + 5);
        cv::Mat cover = cv::Mat::zeros(area.size(), CV_8UC1);
        cv::circle(cover, fixed(c - cv::Point2d(area.x, area.y)), int(std::lround(d.radius * kOne)), cv::Scalar(255),
                   cv::FILLED, cv::LINE_AA, kShift);
        lay_ink(paper, cover, area, d.grey);
    }
}

}  // namespace scan_sim
