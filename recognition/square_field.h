#pragma once
// Where the printed squares found on an aligned page lie against where the
// sheet's map put them, as a smooth field of displacements over the page: a
// map fitted from three circles to a photo in perspective, or a page that is
// not flat, leaves the boxes far from the circles off by more than the boxes
// near them. The field tells where to look for each box before it is
// centred on its square.
#include "recognition/square_regions.h"
#include "sheets/sheet_boxes.h"
#include <opencv2/core.hpp>
#include <array>
#include <utility>
#include <vector>

// The field's terms: 1, x, y and their products up to the third degree,
// about the boxes' centre.
inline constexpr size_t kFieldTerms = 10;
using field_terms = std::array<double, kFieldTerms>;

// The degrees a field is fitted to. A map from three circles, off along a
// photo in perspective, leaves the squares on a field of the second. A page
// bulged or waved between its four circles moves its rows by more than that
// follows (the squares found a few units off its places): it takes the
// third.
inline constexpr int kMapFieldDegree = 2;
inline constexpr int kBentPageDegree = 3;

class square_field {
public:
    square_field() = default;
    explicit square_field(int degree) : terms_(degree >= kBentPageDegree ? kFieldTerms : 6) {}
    // Fitted from the boxes' centres as drawn (`drawn`) and as found
    // (`found`), robust to a few centred on a neighbour's square. Too few
    // boxes, or boxes too close together to tell a field, fit none.
    void fit(const std::vector<cv::Point2d> &drawn, const std::vector<cv::Point2d> &found);
    bool fitted() const { return fitted_; }
    // The displacement at a page point (held within the boxes it was fitted on).
    cv::Point2d at(const cv::Point2d &p) const;
    // How far the displacement differs across the boxes it was fitted on, in
    // page units: more than a box's fraction says the map is off along the sheet.
    double spread() const { return spread_; }
    // `grid` with each box moved by the displacement at its centre (as it is
    // when none was fitted).
    box_grid moved(const box_grid &grid) const;
    // The largest difference from `other` over the boxes this was fitted on.
    double differs_from(const square_field &other) const;
    // The largest displacement over the boxes this was fitted on (0 when none was).
    double reach() const { return differs_from(square_field{}); }

private:
    size_t terms_ = 6;         // of field_terms, the first that the degree takes
    field_terms dx_{}, dy_{};  // about the centre, in units of `scale_`
    cv::Point2d centre_;
    double scale_ = 1;
    cv::Rect2d within_;
    std::vector<cv::Point2d> probes() const;
    double spread_ = 0;
    bool fitted_ = false;
};

// The field the answer boxes `answers` and the printed boxes `located` should
// start from before they are centred on their squares: none while the squares
// found agree with the sheet's map; else the field they show, fitted again
// from the boxes it places until it settles. A field is kept only when it
// settles with nearly every answer box found: a field still moving, or one
// that leaves many boxes without their square, may have drawn boxes onto
// their neighbours' squares, and the map's own places are kept.
// `at_map`, when given, receives the answer boxes as its first pass centred
// them from the map's places (and which found no square): with no field,
// they are the boxes' final centring, not to be done again; each of
// `located` centred the same way, in order; and, when nearly every answer
// box found its square, the field that pass fitted to them if it differs
// too little along the sheet to move any.
struct centred_boxes {
    box_grid boxes;
    std::vector<std::vector<bool>> not_found;
    std::vector<std::pair<box_grid, std::vector<std::vector<bool>>>> located;
    square_field fit;
};
// Fields are fitted to `degree`.
square_field field_of_squares(const box_grid &answers, const std::vector<box_grid *> &located,
                              square_regions &squares, centred_boxes *at_map = nullptr,
                              int degree = kMapFieldDegree);
