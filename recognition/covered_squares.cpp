#include "recognition/covered_squares.h"
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>

namespace {

// A 6 mm hole is 24 page pixels across; a square 20 by 10. Holes of punches
// and printers' scales within these radii.
constexpr double kLeastHoleRadius = 9;
constexpr double kMostHoleRadius = 18;
// How far from the fitted circle its edge may scatter (RMS), and how dark
// its inside must be (share of pixels below t, a blur's width in).
constexpr double kMostEdgeScatter = 1.3;
constexpr double kLeastDarkInside = 0.9;
// A square's pixels this far outside a hole's edge show what is printed.
constexpr double kClearOfEdge = 1.5;
// A covered square is read from its clear pixels when they are at least this
// share of it and their mean lies this share of t clear of t (print or paper).
constexpr double kLeastClearShare = 0.08;
constexpr double kClearMargin = 0.4;
// Print shows through what covers a square when its inside is this share
// of the tone just outside darker on every side (and by more than a JPEG's
// noise over a hole's lid). Printed squares show 0.78 and more (a dithered
// copy's; 0.98 in grey and colour scans, under a stain too); white ones
// under a hole on a dark, banded or mottled lid 0.33 at most, under a stain
// 0.50: the boundary lies between.
constexpr double kPrintThrough = 0.6;
constexpr double kLeastPrintThrough = 10;
// The strips round a square's outline, and the square's inside, each this
// many pixels clear of the outline's blur.
constexpr int kRingIn = 2;
constexpr int kRingOut = 5;
// A side's strip, or a square's inside, of fewer pixels tells nothing.
constexpr int kLeastStrip = 6;
// The column of squares is looked for this many pixels about where it was
// found (a map taken from three circles leaves it some off), its squares
// printed clear of holes marking where.
constexpr int kColumnSearch = 8;

uchar median_of(std::vector<uchar> values)
{
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// The circle through `points` (algebraic least squares); radius 0 when none fits.
punched_hole_seen fit_circle(const std::vector<cv::Point2d> &points)
{
    if (points.size() < 12)
        return {};
    cv::Matx33d a = cv::Matx33d::zeros();
    cv::Vec3d b(0, 0, 0);
    for (const cv::Point2d &p : points) {
        const cv::Vec3d row(p.x, p.y, 1);
        const double z = -(p.x * p.x + p.y * p.y);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                a(i, j) += row[i] * row[j];
            b[i] += row[i] * z;
        }
    }
    cv::Vec3d s;
    if (!cv::solve(a, b, s, cv::DECOMP_CHOLESKY))
        return {};
    const cv::Point2d c(-s[0] / 2, -s[1] / 2);
    const double r2 = c.x * c.x + c.y * c.y - s[2];
    return r2 > 0 ? punched_hole_seen{c, std::sqrt(r2)} : punched_hole_seen{};
}

cv::Rect box_rect(const BoxRect &b)
{
    return {b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1};
}

// The median of `image` over `area` (clipped to it), or -1 when too little of it lies inside.
double area_median(const cv::Mat &image, cv::Rect area)
{
    area &= cv::Rect(0, 0, image.cols, image.rows);
    if (area.area() < kLeastStrip)
        return -1;
    std::vector<uchar> values;
    for (int y = area.y; y < area.br().y; ++y)
        for (int x = area.x; x < area.br().x; ++x)
            values.push_back(image.at<uchar>(y, x));
    return median_of(values);
}

// How clearly print's edge shows all round `box` in `image` (8-bit, one
// channel): the least, over its four sides, of how much darker its inside is
// than a strip just outside that side, over that strip's tone (at least
// kLeastPrintThrough / kPrintThrough). Printed black keeps its edge on the
// outline on every side, under a stain too; a hole's lid, banded or mottled,
// and a stain over a white square change alike inside and out, or across
// the square as a band runs, never darker within on every side.
double print_edge(const cv::Mat &image, const cv::Rect &box)
{
    const double inside = area_median(image, {box.x + kRingIn, box.y + kRingIn, box.width - 2 * kRingIn,
                                              box.height - 2 * kRingIn});
    if (inside < 0)
        return 0;
    const int strip = kRingOut - kRingIn;
    const cv::Rect sides[4] = {{box.x, box.y - kRingOut, box.width, strip},
                               {box.x, box.br().y + kRingIn, box.width, strip},
                               {box.x - kRingOut, box.y, strip, box.height},
                               {box.br().x + kRingIn, box.y, strip, box.height}};
    double least = 1;
    for (const cv::Rect &side : sides) {
        const double outside = area_median(image, side);
        if (outside >= 0)
            least = std::min(least, (outside - inside) / std::max(outside, kLeastPrintThrough / kPrintThrough));
    }
    return least;
}

// Where the column's printed squares lie about `boxes` (those read dark):
// the shift within kColumnSearch at which most of them show print's edge.
cv::Point column_shift(const cv::Mat &image, const std::vector<cv::Rect> &boxes, double least)
{
    cv::Point best(0, 0);
    int most = 0;
    double clearest = -INFINITY;
    for (int dy = -kColumnSearch; dy <= kColumnSearch; ++dy)
        for (int dx = -kColumnSearch; dx <= kColumnSearch; ++dx) {
            int showing = 0;
            double sum = 0;
            for (const cv::Rect &b : boxes) {
                const double e = print_edge(image, b + cv::Point(dx, dy));
                showing += e >= least ? 1 : 0;
                sum += e;
            }
            // On a tie the clearer edges, then the nearer place.
            const bool clearer = sum > clearest + 1e-6;
            const bool as_clear = !clearer && sum > clearest - 1e-6;
            if (showing > most ||
                (showing == most && (clearer || (as_clear && std::abs(dx) + std::abs(dy) < std::abs(best.x) + std::abs(best.y))))) {
                most = showing;
                clearest = sum;
                best = {dx, dy};
            }
        }
    return best;
}

cv::Mat first_channel(const cv::Mat &grey)
{
    if (grey.channels() == 1)
        return grey;
    cv::Mat one;
    cv::extractChannel(grey, one, 0);
    return one;
}

}  // namespace

std::vector<punched_hole_seen> holes_over_squares(const box_grid &squares, const cv::Mat &grey, double t)
{
    std::vector<punched_hole_seen> holes;
    std::vector<cv::Rect> boxes;
    for (const auto &row : squares)
        if (!row.empty() && row[0].x2 > row[0].x1 && row[0].y2 > row[0].y1)
            boxes.push_back(box_rect(row[0]));
    if (boxes.empty() || grey.empty() || grey.depth() != CV_8U)
        return holes;
    cv::Rect span = boxes[0];
    for (const cv::Rect &b : boxes)
        span |= b;
    const int reach = int(std::ceil(2 * kMostHoleRadius));
    const cv::Rect area = cv::Rect(span.x - reach, span.y - reach, span.width + 2 * reach, span.height + 2 * reach) &
                          cv::Rect(0, 0, grey.cols, grey.rows);
    if (area.empty())
        return holes;
    const cv::Mat page = first_channel(grey(area));
    const cv::Mat dark = page < t;
    // A square's own outline is print: only the rim of what is dark beyond
    // the squares can be a hole's.
    cv::Mat by_squares = cv::Mat::zeros(dark.size(), CV_8UC1);
    for (const cv::Rect &b : boxes)
        by_squares(cv::Rect(b.x - area.x - 2, b.y - area.y - 2, b.width + 4, b.height + 4) &
                   cv::Rect(0, 0, area.width, area.height))
            .setTo(255);
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(dark, labels, stats, centroids, 8, CV_32S);
    const double least_area = CV_PI * kLeastHoleRadius * kLeastHoleRadius;
    for (int k = 1; k < count; ++k) {
        if (stats.at<int>(k, cv::CC_STAT_AREA) < least_area)
            continue;
        std::vector<cv::Point2d> edge;
        for (int y = 1; y < area.height - 1; ++y)
            for (int x = 1; x < area.width - 1; ++x) {
                if (labels.at<int>(y, x) != k || by_squares.at<uchar>(y, x))
                    continue;
                if (!dark.at<uchar>(y - 1, x) || !dark.at<uchar>(y + 1, x) || !dark.at<uchar>(y, x - 1) ||
                    !dark.at<uchar>(y, x + 1))
                    edge.emplace_back(x + 0.5, y + 0.5);
            }
        const punched_hole_seen fit = fit_circle(edge);
        if (fit.radius < kLeastHoleRadius || fit.radius > kMostHoleRadius)
            continue;
        double scatter = 0;
        for (const cv::Point2d &p : edge)
            scatter += std::pow(cv::norm(p - fit.centre) - fit.radius, 2);
        if (std::sqrt(scatter / double(edge.size())) > kMostEdgeScatter)
            continue;
        int inside = 0, inside_dark = 0;
        const double r = fit.radius - kClearOfEdge;
        for (int y = 0; y < area.height; ++y)
            for (int x = 0; x < area.width; ++x)
                if (std::hypot(x + 0.5 - fit.centre.x, y + 0.5 - fit.centre.y) < r) {
                    ++inside;
                    inside_dark += dark.at<uchar>(y, x) ? 1 : 0;
                }
        if (inside == 0 || inside_dark < kLeastDarkInside * inside)
            continue;
        holes.push_back({fit.centre + cv::Point2d(area.x, area.y), fit.radius});
    }
    return holes;
}

std::vector<square_bit> read_code_squares(const box_grid &squares, const box_means &means, double t,
                                          const cv::Mat &grey, const cv::Mat &tone)
{
    std::vector<square_bit> bits;
    for (size_t k = 0; k < squares.size(); ++k)
        bits.push_back(k < means.size() && !means[k].empty() && means[k][0] < t ? square_bit::dark
                                                                                 : square_bit::light);
    const cv::Mat page = first_channel(grey);
    // The page's own tones where there are (the stretch that levels the page
    // blackens a stain with the lid).
    const bool toned = !tone.empty() && tone.type() == CV_8UC1 && tone.size() == page.size();
    const cv::Mat &shades = toned ? tone : page;
    const std::vector<punched_hole_seen> holes = holes_over_squares(squares, grey, t);
    auto under_a_hole = [&](const cv::Rect &box) {
        for (const punched_hole_seen &h : holes) {
            const double dx = std::max({box.x - h.centre.x, 0.0, h.centre.x - box.br().x});
            const double dy = std::max({box.y - h.centre.y, 0.0, h.centre.y - box.br().y});
            if (std::hypot(dx, dy) < h.radius)
                return true;
        }
        return false;
    };
    // The column's place from its squares read dark clear of any hole seen.
    std::vector<cv::Rect> dark;
    for (size_t k = 0; k < squares.size(); ++k)
        if (!squares[k].empty() && bits[k] == square_bit::dark && !under_a_hole(box_rect(squares[k][0])))
            dark.push_back(box_rect(squares[k][0]));
    const cv::Point shift = column_shift(shades, dark, kPrintThrough);
    // A square dark on the page with no print's edge round it is covered (a
    // stain, or a hole not seen as one): unknown.
    auto shows_print = [&](const cv::Rect &box) { return print_edge(shades, box + shift) >= kPrintThrough; };
    // A square under a hole may have been found on the hole's rim, not where
    // it is printed: it is placed on the line of the squares clear of holes,
    // as the column was printed.
    std::vector<cv::Rect> boxes(squares.size());
    std::vector<bool> touched(squares.size(), false);
    std::vector<cv::Point2d> xs, ys;
    for (size_t k = 0; k < squares.size(); ++k) {
        if (squares[k].empty())
            continue;
        boxes[k] = box_rect(squares[k][0]);
        touched[k] = under_a_hole(boxes[k]);
        if (!touched[k]) {
            xs.emplace_back(double(k), boxes[k].x);
            ys.emplace_back(double(k), boxes[k].y);
        }
    }
    auto line_through = [](const std::vector<cv::Point2d> &p, double at) {
        double n = double(p.size()), sk = 0, sv = 0, skk = 0, skv = 0;
        for (const cv::Point2d &q : p) {
            sk += q.x;
            sv += q.y;
            skk += q.x * q.x;
            skv += q.x * q.y;
        }
        const double d = n * skk - sk * sk;
        const double slope = d != 0 ? (n * skv - sk * sv) / d : 0;
        return (sv - slope * sk) / n + slope * at;
    };
    for (size_t k = 0; k < squares.size(); ++k) {
        if (!touched[k])
            continue;
        cv::Rect box = boxes[k];
        if (xs.size() >= 2) {
            box.x = int(std::lround(line_through(xs, double(k))));
            box.y = int(std::lround(line_through(ys, double(k))));
        }
        box &= cv::Rect(0, 0, page.cols, page.rows);
        boxes[k] = box;
    }
    for (size_t k = 0; k < squares.size(); ++k) {
        if (!touched[k]) {
            if (bits[k] == square_bit::dark && !shows_print(boxes[k]))
                bits[k] = square_bit::unknown;
            continue;
        }
        const cv::Rect box = boxes[k];
        // Print seen through a disc (a stain over a printed square): dark.
        if (shows_print(box)) {
            bits[k] = square_bit::dark;
            continue;
        }
        int covered = 0, clear = 0;
        double sum = 0;
        for (int y = box.y; y < box.br().y; ++y)
            for (int x = box.x; x < box.br().x; ++x) {
                bool under = false, near = false;
                for (const punched_hole_seen &h : holes) {
                    const double d = std::hypot(x + 0.5 - h.centre.x, y + 0.5 - h.centre.y);
                    under = under || d < h.radius;
                    near = near || d < h.radius + kClearOfEdge;
                }
                covered += under ? 1 : 0;
                if (!near) {
                    ++clear;
                    sum += page.at<uchar>(y, x);
                }
            }
        if (covered == 0) {
            // Clear of the hole where it is printed: read there.
            bits[k] = clear > 0 && sum / clear < t ? square_bit::dark : square_bit::light;
            continue;
        }
        const double mean = clear > 0 ? sum / clear : t;
        if (clear >= kLeastClearShare * box.area() && std::fabs(mean - t) > kClearMargin * t)
            bits[k] = mean < t ? square_bit::dark : square_bit::light;
        else
            bits[k] = square_bit::unknown;
    }
    return bits;
}

code_match match_code(const std::vector<square_bit> &bits, int test_reference)
{
    // Thirteen squares hold no larger reference, and no negative one.
    if (test_reference < 0 || test_reference >= (1 << 13))
        return code_match::another_test;
    bool unknown = false;
    for (size_t k = 0; k < 13; ++k) {
        const square_bit bit = k < bits.size() ? bits[k] : square_bit::light;
        if (bit == square_bit::unknown) {
            unknown = true;
            continue;
        }
        if ((bit == square_bit::dark) != (((test_reference >> k) & 1) != 0))
            return code_match::another_test;
    }
    return unknown ? code_match::covered : code_match::this_test;
}

