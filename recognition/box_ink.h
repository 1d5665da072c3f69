#pragma once
// What the pupil added inside each box, in the page's tone (the scan's
// darkest channel before the filter blackened it): the print's outline left
// out, the paper of the sheet's own empty boxes as zero and the print's
// black as one, so that a mark is judged against the sheet it is on.
#include "recognition/box_luminance.h"
#include "sheets/sheet_boxes.h"
#include <opencv2/core.hpp>
#include <vector>

struct box_tone {
    double cover = 0;  // the inside's mean darkness
    double ink = 0;    // the darkness of its darkest twentieth: the ink's own, where it lies
    double middle = 0;  // the darkness of its middle pixel: a fill's covers it, strokes' do not
    double lightest = 0;  // the darkness of its lightest fifth: a fill leaves no paper clear
    // The cover over that of the empty boxes of its row (measure_sheet_ink):
    // resampling prints a row's outlines thicker or thinner, and a box a unit
    // off its outline takes some of it inside.
    double added = 0;
    // How far its darkness lies about its own centre, over the inside's
    // size: a mark runs across its box, a spot of dirt gathers.
    double spread = 0;
    // How far the ink (pixels at least half as dark as the box's ink) reaches
    // across the inside's width and down its height, from the twentieth of
    // it nearest one side to the twentieth nearest the other, over the
    // inside's size: a stroke through the box crosses it, a spot or a smear
    // over one side does not.
    double across = 0, down = 0;
    // The darkness just outside the printed outline, on the darkest of the
    // four sides: a smear or a fill run on past the box lies there.
    double beyond = 0;
    // How unevenly the darkness covers the inside: the spread of the mean
    // darkness of its cells (a quarter of its middle part across) over their
    // mean. A fill, a pen's or a pencil's with its grain, covers them alike;
    // what an eraser leaves lies in streaks along its strokes and patches.
    double patchy = 0;
    // How flat its ink lies: the darkness of the lighter quartile of its ink
    // pixels (those counted for `across`) over that of the darker quartile.
    // A fill's or a stroke's ink is one grey (a stroke's blurred edge and the
    // print under it aside); what an eraser left fades from streak to streak.
    double flat = 0;
};
using box_tones = std::vector<std::vector<box_tone>>;

// The print's black in `tone`: the median inside the darkest of the printed
// `squares` (their mean luminance `means`), clear of its edge; 0 when there
// is no tone or no square printed solid.
int print_black(const cv::Mat &tone, const box_grid &squares, const box_means &means);
// The inside of a box, clear of its printed outline.
cv::Rect box_inside(const BoxRect &box);
// The paper in `tone`: the median of the insides' medians of the boxes of
// `grid` light on the page (mean at or above t); -1 when none.
int paper_tone(const cv::Mat &tone, const box_grid &grid, const box_means &means, double t);
// Per box of `grid`, its cover and ink from `paper` (0) to `black` (1).
box_tones grid_tones(const box_grid &grid, const cv::Mat &tone, int paper, int black);

// The sheet's own measure of its boxes: how far over the empty boxes of its
// row a box is darker than they are (their spread), and how dark the
// pupil's clear marks are (the upper quartile of the ink of the boxes that
// lead their rows, darker than the empty ones). Sets each box's added darkness.
// In a `thresholded` black-and-white scan every pixel the copier's threshold
// kept is as black as the print, whatever the pen: there the marks' ink is
// the share of their box left black (their added darkness); a fill lighter
// than the threshold leaves black only what it darkened past it (the printed
// label under it, a fringe of the outline), where the empty boxes hold none.
struct sheet_ink {
    bool known = false;  // a tone, and boxes enough to tell
    double empty = 0;    // added darkness over which a box is darker than the empty boxes
    double ink = 1;      // the pupil's marks' ink
    bool measured = false;  // that ink from marks of its own, not the default of a sheet with too few
    // A thresholded black-and-white scan: its ink is the marks' share of black
    // (measure_sheet_ink), and no box is lighter than the pupil's pen.
    bool thresholded = false;
    // There, the share of black the pupil's own marks typically add (the
    // leading boxes' median): a fill like hers adds about as much.
    double typical = 1;
    std::vector<double> leads;  // the ink of each row's leading box, darker than the empty ones
};
sheet_ink measure_sheet_ink(box_tones &tones, const box_means &means, double t, bool thresholded = false);
// The pupil's ink from the leading boxes' `inks`: their upper quartile when
// there are marks enough to tell (on a thresholded scan their largest, and
// their median the typical mark's).
void take_pupil_ink(sheet_ink &sheet, std::vector<double> inks);

// Mark, "?" or blank: a box about as dark as the pupil's marks, read dark on
// the page or inked over a good part of its inside (a spot gathered in it,
// over more of it than strokes across it), is a mark; so is one as dark as
// a clear pencil whatever the sheet's other marks, filling its box as a
// pencil does or crossing it: the sheet's marks may lower the level, never
// raise it. What shows an eraser's work is no mark however dark. One darker
// than the empty boxes (and than a faint rub-out) but lighter than that
// (dirt, a mark rubbed out, a light pencil beside a pen) may be or not; one
// as light as the empty boxes is blank.
enum class box_verdict { blank, uncertain, mark };
box_verdict judge_box(const box_tone &tone, double mean, double t, const sheet_ink &sheet);
// The boxes of one question (or digit column), judged each: one that is or
// may be a mark, far lighter than another that is one and covering its box
// as a fill does or as an eraser leaves it, is what was rubbed out beside
// it, blank; two marks of about one darkness stay marks, and faint strokes
// beside a mark, or a mark far lighter than it that leaves paper, are "?". One alone on its question that fills its box evenly as
// dark as a light pencil's is that pencil's mark; streaked or patchy, it may
// be a mark rubbed out, and stays "?".
void compare_within_question(std::vector<box_verdict> &verdicts, const std::vector<box_tone> &tones);
