#pragma once
// What the corner check draws over the sheet: the edges between the corner
// marks found, a bracket and a disc inside each corner found, and a square
// on the middle mark.
#include <QLineF>
#include <QPoint>
#include <QRectF>
#include <vector>

struct corner_overlay {
    std::vector<QLineF> edges;    // blue dash-dot
    std::vector<QLineF> arms;     // red, two per corner: the vertical one first
    std::vector<QRectF> discs;    // red filled circles
    std::vector<QRectF> squares;  // red filled square of the middle mark
};

// `points`: top-left, top-right, bottom-left, bottom-right, middle, in scene
// pixels, x = -1000 for a mark not found; `S` the mark size.
corner_overlay corner_overlay_for(const std::vector<QPoint> &points, int S, double scene_width);
