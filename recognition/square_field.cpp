#include "recognition/square_field.h"
#include "recognition/squares_process.h"
#include <algorithm>
#include <cmath>

namespace {

// A field needs boxes over much of the page to be told from noise.
constexpr size_t kLeastBoxes = 24;
constexpr double kLeastExtent = 200;  // page units, across and down

// Page units the squares' displacement may differ by along the sheet before
// the map is refined from them: a third of an answer box's height; how
// little a refit may move the field for it to have settled; how many refits
// it is given; and the share of answer boxes its places must find.
constexpr double kMapDisagreement = 3.0;
constexpr double kSettled = 1.0;
constexpr int kRefits = 3;
constexpr double kLeastFound = 0.9;

field_terms terms(double u, double v)
{
    return {1, u, v, u * u, u * v, v * v, u * u * u, u * u * v, u * v * v, v * v * v};
}

double value(const field_terms &c, const field_terms &t)
{
    double sum = 0;
    for (size_t k = 0; k < kFieldTerms; ++k)
        sum += c[k] * t[k];
    return sum;
}

cv::Point2d centre_of(const BoxRect &b)
{
    return {(b.x1 + b.x2) / 2.0, (b.y1 + b.y2) / 2.0};
}

// The centres of the boxes of `drawn` that `not_found` does not flag, with
// their centres in `found` (the same grid after the boxes were centred).
void found_box_centres(const box_grid &drawn, const box_grid &found, const found_flags &not_found,
                       std::vector<cv::Point2d> &from, std::vector<cv::Point2d> &to)
{
    for (size_t i = 0; i < drawn.size() && i < found.size() && i < not_found.size(); ++i)
        for (size_t k = 0; k < drawn[i].size() && k < found[i].size() && k < not_found[i].size(); ++k)
            if (!not_found[i][k]) {
                from.push_back(centre_of(drawn[i][k]));
                to.push_back(centre_of(found[i][k]));
            }
}

}  // namespace

void square_field::fit(const std::vector<cv::Point2d> &drawn, const std::vector<cv::Point2d> &found)
{
    fitted_ = false;
    spread_ = 0;
    if (drawn.size() < kLeastBoxes || drawn.size() != found.size())
        return;
    double x0 = drawn[0].x, x1 = x0, y0 = drawn[0].y, y1 = y0;
    for (const cv::Point2d &p : drawn) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    if (x1 - x0 < kLeastExtent || y1 - y0 < kLeastExtent)
        return;
    within_ = cv::Rect2d(x0, y0, x1 - x0, y1 - y0);
    centre_ = {(x0 + x1) / 2, (y0 + y1) / 2};
    scale_ = std::max(x1 - x0, y1 - y0) / 2;

    const int n = int(drawn.size());
    cv::Mat a(n, int(terms_), CV_64F), bx(n, 1, CV_64F), by(n, 1, CV_64F);
    for (int i = 0; i < n; ++i) {
        const field_terms t =
            terms((drawn[size_t(i)].x - centre_.x) / scale_, (drawn[size_t(i)].y - centre_.y) / scale_);
        for (int k = 0; k < int(terms_); ++k)
            a.at<double>(i, k) = t[size_t(k)];
        bx.at<double>(i) = found[size_t(i)].x - drawn[size_t(i)].x;
        by.at<double>(i) = found[size_t(i)].y - drawn[size_t(i)].y;
    }
    // Least squares, then again without the boxes far off it: a box centred
    // on a neighbour's square, or on a mark's blot, is no part of the field.
    std::vector<bool> kept(drawn.size(), true);
    std::vector<double> residuals(drawn.size());
    for (int round = 0; round < 3; ++round) {
        cv::Mat ka, kx, ky;
        for (int i = 0; i < n; ++i)
            if (kept[size_t(i)]) {
                ka.push_back(a.row(i));
                kx.push_back(bx.row(i));
                ky.push_back(by.row(i));
            }
        if (ka.rows < int(kLeastBoxes))
            return;
        cv::Mat cx, cy;
        if (!cv::solve(ka, kx, cx, cv::DECOMP_SVD) || !cv::solve(ka, ky, cy, cv::DECOMP_SVD))
            return;
        for (int k = 0; k < int(terms_); ++k) {
            dx_[size_t(k)] = cx.at<double>(k);
            dy_[size_t(k)] = cy.at<double>(k);
        }
        for (int i = 0; i < n; ++i) {
            const cv::Mat row = a.row(i);
            residuals[size_t(i)] = std::hypot(row.dot(cx.t()) - bx.at<double>(i), row.dot(cy.t()) - by.at<double>(i));
        }
        std::vector<double> sorted = residuals;
        std::nth_element(sorted.begin(), sorted.begin() + n / 2, sorted.end());
        const double limit = std::max(1.5, 3 * sorted[size_t(n / 2)]);
        for (int i = 0; i < n; ++i)
            kept[size_t(i)] = residuals[size_t(i)] <= limit;
    }
    fitted_ = true;
    const cv::Point2d middle = at(centre_);
    for (const cv::Point2d &p : probes())
        spread_ = std::max(spread_, cv::norm(at(p) - middle));
}

// The corners, the middles of the sides and the centre of the boxes fitted on.
std::vector<cv::Point2d> square_field::probes() const
{
    const double x0 = within_.x, y0 = within_.y, x1 = x0 + within_.width, y1 = y0 + within_.height;
    return {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}, {centre_.x, y0}, {centre_.x, y1}, {x0, centre_.y}, {x1, centre_.y},
            centre_};
}

double square_field::differs_from(const square_field &other) const
{
    double most = 0;
    for (const cv::Point2d &p : probes())
        most = std::max(most, cv::norm(at(p) - other.at(p)));
    return most;
}

cv::Point2d square_field::at(const cv::Point2d &p) const
{
    if (!fitted_)
        return {0, 0};
    const double x = std::clamp(p.x, within_.x, within_.x + within_.width);
    const double y = std::clamp(p.y, within_.y, within_.y + within_.height);
    const field_terms t = terms((x - centre_.x) / scale_, (y - centre_.y) / scale_);
    return {value(dx_, t), value(dy_, t)};
}

box_grid square_field::moved(const box_grid &grid) const
{
    box_grid out = grid;
    if (!fitted_)
        return out;
    for (auto &row : out)
        for (BoxRect &b : row) {
            const cv::Point2d d = at(centre_of(b));
            const int dx = int(std::lround(d.x)), dy = int(std::lround(d.y));
            b = {b.x1 + dx, b.y1 + dy, b.x2 + dx, b.y2 + dy};
        }
    return out;
}

square_field field_of_squares(const box_grid &answers, const std::vector<box_grid *> &located,
                              square_regions &squares, centred_boxes *at_map, int degree)
{
    size_t answer_boxes = 0;
    for (const auto &row : answers)
        answer_boxes += row.size();
    square_field tried;  // none: the boxes where the map puts them
    size_t found_before = 0;
    for (int pass = 0; pass <= kRefits; ++pass) {
        std::vector<cv::Point2d> from, to;
        box_grid boxes = tried.moved(answers);
        found_flags not_found = recentre_boxes(boxes, squares);
        found_box_centres(answers, boxes, not_found, from, to);
        if (pass == 0 && at_map)
            *at_map = {std::move(boxes), std::move(not_found), {}, {}};
        const size_t found = from.size();
        if (pass > 0 && found < found_before)
            return {};
        for (const box_grid *grid : located) {
            box_grid printed = tried.moved(*grid);
            found_flags none = recentre_boxes(printed, squares);
            found_box_centres(*grid, printed, none, from, to);
            if (pass == 0 && at_map)
                at_map->located.emplace_back(std::move(printed), std::move(none));
        }
        square_field next(degree);
        next.fit(from, to);
        if (!next.fitted() || (pass == 0 && next.spread() <= kMapDisagreement)) {
            if (at_map && next.fitted() && double(found) >= kLeastFound * double(answer_boxes))
                at_map->fit = next;
            return {};
        }
        if (pass > 0 && next.differs_from(tried) <= kSettled)
            return double(found) >= kLeastFound * double(answer_boxes) ? tried : square_field{};
        found_before = found;
        tried = next;
    }
    return {};
}
