#pragma once
// Whether the printed squares found along an aligned sheet confirm the map
// it was aligned by: each square found within a small distance of where the
// map put its box. A corner circle taken from a blot or a stain a few
// millimetres from the printed one maps that corner's boxes off by more than
// that, and a box so far off may be centred on a neighbour's square: such a
// map reads answers and digits wrong as certain.
#include "sheets/sheet_boxes.h"
#include <opencv2/core.hpp>
#include <array>
#include <vector>

// Page units a square may lie from its box's place under a sound map: the
// centring's own unit and the few a printer's or a camera's lens bends a
// page by.
inline constexpr double kNearTheMap = 3.5;

// The squares found against the map, by the quarter of the page they lie in
// (left or right, top or bottom half).
class map_agreement {
public:
    // `drawn` as the map places the boxes, `centred` the same boxes centred
    // on their squares, `not_found` per box where none was.
    void add(const box_grid &drawn, const box_grid &centred, const std::vector<std::vector<bool>> &not_found);
    // Every quarter with squares enough to tell has nearly all of them near
    // the map's places.
    bool confirms() const;
    // The share of the squares found that lie near their places, over the
    // quarter that has the least (1 with none to tell).
    double least_share() const;

private:
    std::array<int, 4> found_{}, near_{};
};

// How the squares found stand against the places the boxes were looked for
// at: the map's, and the field's (square_field.h) where one moved the boxes
// from there. A sheet mapped from three circles may be off along the sheet
// by more than the squares' distance (a photo at an angle): there the field
// fitted to the squares places the boxes, and the squares found must
// confirm that field. A circle moved leaves boxes between its place and
// the others' centred on their own squares, and boxes near it on their
// neighbours': no smooth field places both, and the squares confirm none.
// Where the field differs too little along the sheet to move the boxes, it
// may still lie a few units off the map as a whole (a circle moved a
// little): the boxes, centred from the map's places, are read where that
// field puts them, and its places stand for the map's.
struct squares_agreement {
    map_agreement at_map, at_field;
    bool field = false;   // a field moved the boxes from the map's places
    bool fitted = false;  // at_field holds a field fitted to the squares
    double field_reach = 0;  // page units the fitted field lies from the map's places, at most
    // The squares confirm the places the boxes are read from.
    bool confirm_the_reading() const
    {
        if (field)
            return at_field.confirms();
        return at_map.confirms() || (fitted && at_field.confirms());
    }
    // The squares confirm the map itself: near its places, or near those
    // of a field fitted to them that moves no box and lies within a
    // square's distance of the map everywhere. Marks run into the outlines
    // pull their squares off by a few units, each its own way, and leave
    // such a field; a circle moved bends the field along the sheet, and a
    // field that moves the boxes confirms the reading, not the map.
    bool confirm_the_map() const
    {
        return at_map.confirms() || (!field && fitted && field_reach <= kNearTheMap && at_field.confirms());
    }
};

// `grid` with each box moved, its size kept, to where `map` takes its centre.
box_grid moved_through(const box_grid &grid, const cv::Matx33d &map);
