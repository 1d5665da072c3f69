#include "recognition/mark_recovery.h"
#include "recognition/circle_check.h"
#include "recognition/corner_combination.h"
#include "recognition/cut_circle_fit.h"
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace {

// The corner circles' centres keep the sheet's proportion in a scan.
constexpr double kCircleSpanRatio = kCircleSpanDown / kCircleSpanAcross;
constexpr double kSpanTolerance = 0.04;
constexpr double kRightAngleTolerance = 0.035;  // cosine, about 2 degrees

double distance(const cv::Point &a, const cv::Point &b)
{
    return std::hypot(double(a.x - b.x), double(a.y - b.y));
}

// One side of the image, walked line by line from its edge inwards.
struct side_walk {
    int lines;   // rows for the left and right sides, columns for the top and bottom
    int length;  // pixels from the edge to the far side
    std::function<cv::Point(int line, int depth)> at;
};

std::vector<side_walk> sides_of(const cv::Size &s)
{
    return {{s.height, s.width, [](int l, int d) { return cv::Point(d, l); }},
            {s.height, s.width, [w = s.width](int l, int d) { return cv::Point(w - 1 - d, l); }},
            {s.width, s.height, [](int l, int d) { return cv::Point(l, d); }},
            {s.width, s.height, [h = s.height](int l, int d) { return cv::Point(l, h - 1 - d); }}};
}

// How far a band along the side reaches in at each line: the median of the
// dark runs from the edge over a stretch of about an eighth of the side, so
// that a shape touching the edge over a short stretch does not count.
std::vector<int> band_depths(const std::vector<int> &runs)
{
    const int n = int(runs.size());
    const int half = std::max(1, n / 16);
    const int stride = std::max(1, half / 16);
    std::vector<int> depth(runs.size(), 0);
    std::vector<int> window;
    for (int i = 0; i < n; i += stride) {
        window.assign(runs.begin() + std::max(0, i - half), runs.begin() + std::min(n, i + half + 1));
        std::nth_element(window.begin(), window.begin() + std::ptrdiff_t(window.size() / 2), window.end());
        std::fill(depth.begin() + i, depth.begin() + std::min(n, i + stride), window[window.size() / 2]);
    }
    return depth;
}

struct attempt {
    int code = marks_corner_missing;
    std::vector<cv::Point> marks;
    int estimated = -1;
    double score = 1e9;
    chosen_circle guess;  // the estimated corner's circle
};

// Per zone, the candidates a recovery may align from: the circles seen whole,
// else those fitted from the part the scan's edge leaves.
struct zone_circles {
    std::array<std::vector<mark_candidate>, 4> whole, fitted;
    bool holds(int zone) const { return !whole[size_t(zone)].empty() || !fitted[size_t(zone)].empty(); }
    const std::vector<mark_candidate> &of(int zone) const
    {
        return whole[size_t(zone)].empty() ? fitted[size_t(zone)] : whole[size_t(zone)];
    }
};

// The three circles of the zones other than `missing` that best make the
// sheet's right angle and proportion, each of the size and shape of a
// printed circle, the fourth centroid completing their parallelogram; the
// orientation then comes from the middle mark.
attempt from_three(const zone_circles &zones, const middle_candidate_lists &middle, int missing, cv::Mat &work)
{
    attempt best;
    const int corner = 3 - missing;   // the circle opposite the missing one
    const int across = corner ^ 1;    // its neighbour on the same edge
    const int down = corner ^ 2;      // and on the same side
    const mark_candidate *pick[3] = {nullptr, nullptr, nullptr};
    for (const mark_candidate &a : zones.of(corner))
        for (const mark_candidate &h : zones.of(across))
            for (const mark_candidate &v : zones.of(down)) {
                const cv::Point pa(a.mean_x, a.mean_y), ph(h.mean_x, h.mean_y), pv(v.mean_x, v.mean_y);
                const corner_misfit m = three_corner_misfit(pa, ph, pv);
                const double misfit = m.cosine + m.span;
                if (!near_sheet_corner(m) || misfit >= best.score)
                    continue;
                const double diameter = circle_diameter_from_spans(cv::norm(ph - pa), cv::norm(pv - pa));
                if (!looks_like_circle(circle_of(a), diameter) || !looks_like_circle(circle_of(h), diameter) ||
                    !looks_like_circle(circle_of(v), diameter))
                    continue;
                best.score = misfit;
                pick[0] = &a;
                pick[1] = &h;
                pick[2] = &v;
            }
    if (!pick[0])
        return best;
    chosen_circles circles;
    const int picked_zones[3] = {corner, across, down};
    for (int i = 0; i < 3; ++i)
        circles[size_t(picked_zones[i])] = circle_of(*pick[i]);
    const chosen_circle &a = circles[size_t(corner)], &h = circles[size_t(across)], &v = circles[size_t(down)];
    circles[size_t(missing)] = {h.centroid + v.centroid - a.centroid, (a.width + h.width + v.width) / 3,
                                (a.height + h.height + v.height) / 3, cv::Rect()};
    bool upside_down = false;
    best.code = orient_marks(circles, middle, work, best.marks, upside_down);
    best.estimated = missing;
    best.guess = circles[size_t(missing)];
    return best;
}

}  // namespace

namespace {

// The printed circle's width as a share of the scan's: 20 page units of the
// 795 printed across 93 % of the paper.
constexpr double kCircleShareOfWidth = 0.0234;

// A circle a thin dark line runs into (a staple's shadow, a stroke): the
// filter joins them into one shape that is no circle. Opened with a disc of
// two fifths of the printed circle's width, the line goes and the circle
// stays as it was printed; `freed` is it, when it is one.
bool circle_freed_of_lines(const cv::Mat &filtered, const mark_candidate &joined, mark_candidate &freed)
{
    const double diameter = kCircleShareOfWidth * filtered.cols;
    const cv::Rect e = candidate_extent(joined);
    const cv::Rect roi = cv::Rect(e.x - 2, e.y - 2, e.width + 4, e.height + 4) & cv::Rect(0, 0, filtered.cols, filtered.rows);
    if (roi.empty() || diameter < 8)
        return false;
    cv::Mat first;
    cv::extractChannel(filtered(roi), first, 0);
    const int side = std::max(3, 2 * int(std::lround(0.2 * diameter)) + 1);
    cv::Mat opened;
    cv::morphologyEx(first < 150, opened, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(side, side)));
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(opened, labels, stats, centroids, 8, CV_32S);
    int largest = 0;
    for (int k = 1; k < count; ++k)
        if (largest == 0 || stats.at<int>(k, cv::CC_STAT_AREA) > stats.at<int>(largest, cv::CC_STAT_AREA))
            largest = k;
    if (largest == 0)
        return false;
    long long sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < labels.rows; ++y)
        for (int x = 0; x < labels.cols; ++x)
            if (labels.at<int>(y, x) == largest) {
                sx += x;
                sy += y;
                ++n;
            }
    freed = mark_candidate{};
    freed.count = n;
    freed.mean_x = int(sx / n) + roi.x;
    freed.mean_y = int(sy / n) + roi.y;
    freed.min_x = stats.at<int>(largest, cv::CC_STAT_LEFT) + roi.x;
    freed.min_y = stats.at<int>(largest, cv::CC_STAT_TOP) + roi.y;
    freed.width = stats.at<int>(largest, cv::CC_STAT_WIDTH) - 1;
    freed.height = stats.at<int>(largest, cv::CC_STAT_HEIGHT) - 1;
    freed.max_x = freed.min_x + freed.width;
    freed.max_y = freed.min_y + freed.height;
    cv::Mat disc = cv::Mat::zeros(labels.size(), CV_8U);
    cv::circle(disc, cv::Point(freed.mean_x - roi.x, freed.mean_y - roi.y),
               int(std::lround((freed.width + freed.height + 2) / 4.0)), cv::Scalar(255), cv::FILLED);
    const cv::Mat shape = labels == largest;
    const int either = cv::countNonZero(shape | disc);
    freed.disc_overlap = either > 0 ? int(std::lround(1000.0 * cv::countNonZero(shape & disc) / either)) : 0;
    return looks_like_circle(circle_of(freed), diameter);
}

}  // namespace

corner_misfit three_corner_misfit(const cv::Point &corner, const cv::Point &across, const cv::Point &down)
{
    const double lh = distance(corner, across), lv = distance(corner, down);
    if (lh == 0 || lv == 0)
        return {HUGE_VAL, HUGE_VAL};
    return {std::fabs(double((across - corner).dot(down - corner))) / (lh * lv),
            std::fabs(lv / lh / kCircleSpanRatio - 1)};
}

bool near_sheet_corner(const corner_misfit &m)
{
    return m.cosine < kRightAngleTolerance && m.span < kSpanTolerance;
}

bool circle_at_edge(const chosen_circle &circle, const cv::Size &image, int margin)
{
    const cv::Rect grown(circle.extent.x - margin, circle.extent.y - margin, circle.extent.width + 2 * margin,
                         circle.extent.height + 2 * margin);
    return (grown & cv::Rect(cv::Point(0, 0), image)) != grown;
}

void clean_dark_border(cv::Mat &image, cv::Mat &outside)
{
    std::vector<cv::Mat> planes;
    cv::split(image, planes);
    cv::Mat lightest = planes[0];
    for (size_t c = 1; c < planes.size() && c < 3; ++c)
        lightest = cv::min(lightest, planes[c]);
    const cv::Mat dark = lightest <= 180;  // not white where the detection binarises
    outside.create(image.size(), CV_8UC1);
    outside.setTo(cv::Scalar(0));
    for (const side_walk &side : sides_of(image.size())) {
        const int cap = side.length / 4;
        std::vector<int> runs(size_t(side.lines), 0);
        for (int l = 0; l < side.lines; ++l) {
            int d = 0;
            while (d < cap && dark.at<uchar>(side.at(l, d)))
                ++d;
            runs[size_t(l)] = d;
        }
        const std::vector<int> depth = band_depths(runs);
        for (int l = 0; l < side.lines; ++l) {
            if (depth[size_t(l)] == 0)
                continue;
            // The band's blurred inner edge goes with it.
            for (int d = 0; d < std::min(side.length, depth[size_t(l)] + 2); ++d)
                outside.at<uchar>(side.at(l, d)) = 255;
        }
    }
    image.setTo(cv::Scalar::all(255), outside);
}

recovered_marks recover_marks(const cv::Mat &scan)
{
    recovered_marks result;
    result.marks.assign(5, kMarkNotFound);
    if (scan.empty())
        return result;
    cv::Mat cleaned = scan.clone(), outside_scan;
    clean_dark_border(cleaned, outside_scan);
    const int pad = std::max(4, int(std::lround(0.015 * scan.cols)));
    cv::Mat padded, outside;
    cv::copyMakeBorder(cleaned, padded, pad, pad, pad, pad, cv::BORDER_CONSTANT, cv::Scalar::all(255));
    cv::copyMakeBorder(outside_scan, outside, pad, pad, pad, pad, cv::BORDER_CONSTANT, cv::Scalar(255));

    cv::Mat work;
    mark_search found = search_marks(padded, work);
    // A circle touching the margin or the border is cut: its centre is not where it seems.
    cv::Mat counts;
    cv::integral(outside / 255, counts, CV_32S);
    const cv::Rect whole(0, 0, padded.cols, padded.rows);
    auto broken = [&](const mark_candidate &c) {
        const cv::Rect e = candidate_extent(c);
        const cv::Rect r = cv::Rect(e.x - kCutCircleMargin, e.y - kCutCircleMargin, e.width + 2 * kCutCircleMargin,
                                     e.height + 2 * kCutCircleMargin) &
                             whole;
        return counts.at<int>(r.br()) - counts.at<int>(r.y, r.br().x) - counts.at<int>(r.br().y, r.x) +
                   counts.at<int>(r.tl()) >
               0;
    };
    zone_circles zones;
    for (int z = 0; z < 4; ++z)
        for (const mark_candidate &c : found.zones[size_t(z)].candidates) {
            mark_candidate fitted;
            if (!broken(c)) {
                // A shape that is no circle (print merged by the filter) is no candidate.
                if (round_and_filled(circle_of(c)))
                    zones.whole[size_t(z)].push_back(c);
            } else if (fit_cut_circle(work, outside, c, fitted, kCutCircleMargin)) {
                zones.fitted[size_t(z)].push_back(fitted);
            }
        }
    // A corner with no circle but a shape that is none: a thin line may have
    // run into its circle. Freed of it, it stands only among four circles
    // that make the sheet; else the sheet is recovered as it always was.
    zone_circles freed_zones = zones;
    bool any_freed = false;
    for (int z = 0; z < 4; ++z)
        if (zones.whole[size_t(z)].empty())
            for (const mark_candidate &c : found.zones[size_t(z)].candidates) {
                mark_candidate freed;
                if (!broken(c) && !round_and_filled(circle_of(c)) && circle_freed_of_lines(work, c, freed)) {
                    freed_zones.whole[size_t(z)].push_back(freed);
                    any_freed = true;
                }
            }
    // Four circles, whole or fitted from their outline: the sheet in perspective.
    auto from_four = [&](const zone_circles &circles_of_zones) {
        attempt a;
        bool held = true;
        for (int z = 0; z < 4; ++z) {
            found.zones[size_t(z)].candidates = circles_of_zones.of(z);
            held = held && circles_of_zones.holds(z);
        }
        if (!held)
            return a;
        const std::array<int, 4> choice = choose_corner_combination(found.zones);
        chosen_circles circles;
        for (int z = 0; z < 4; ++z)
            circles[size_t(z)] = circle_of(found.zones[size_t(z)].candidates[size_t(choice[size_t(z)])]);
        if (circles_make_a_tilted_sheet(circles)) {
            bool upside_down = false;
            a.code = orient_marks(circles, found.middle, work, a.marks, upside_down);
        }
        return a;
    };
    attempt chosen;
    if (any_freed) {
        // The orientation check draws on the work image: a failed try leaves it as it was.
        const cv::Mat kept = work.clone();
        chosen = from_four(freed_zones);
        if (chosen.code < 0)
            kept.copyTo(work);
    }
    int seen_whole = 0;
    for (int z = 0; z < 4; ++z)
        seen_whole += !zones.whole[size_t(z)].empty();
    if (chosen.code < 0)
        chosen = from_four(zones);
    // A circle missing, or four that do not make a sheet: the best three,
    // a circle cut by the edge standing in for one not seen whole.
    // The orientation check draws over the missing corner: its circle is
    // looked for where the three put it in the image as the filter left it.
    const cv::Mat filtered = chosen.code < 0 ? work.clone() : cv::Mat();
    if (chosen.code < 0)
        for (int z = 0; z < 4; ++z) {
            bool others = true;
            for (int other = 0; other < 4; ++other)
                others = others && (other == z || zones.holds(other));
            if (!others || (seen_whole < 4 && !zones.whole[size_t(z)].empty()))
                continue;
            attempt a = from_three(zones, found.middle, z, work);
            if (a.code >= 0 && (chosen.code < 0 || a.score < chosen.score))
                chosen = a;
        }
    // A staple across the missing corner's circle: the circle its outline
    // still shows there, with the other three, when the four make a sheet.
    mark_candidate crossed;
    if (chosen.estimated >= 0 && zones.whole[size_t(chosen.estimated)].empty() &&
        fit_crossed_circle(filtered, chosen.guess.centroid, (chosen.guess.width + chosen.guess.height) / 2.0 + 1,
                           crossed)) {
        zone_circles with = zones;
        with.whole[size_t(chosen.estimated)] = {crossed};
        const cv::Mat kept = work.clone();
        const attempt four = from_four(with);
        if (four.code >= 0)
            chosen = four;
        else
            kept.copyTo(work);
    }
    if (chosen.code < 0)
        return result;
    result.code = chosen.code;
    result.estimated = chosen.estimated;
    for (size_t i = 0; i < 5; ++i)
        result.marks[i] = chosen.marks[i] - cv::Point(pad, pad);
    return result;
}
