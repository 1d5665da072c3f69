#pragma once
// Realistic scans of answer sheets for the tests: a template (drawn by our own
// sheet code, as an image or as a PDF) is printed on A4 through the printer's
// margins, marked with a pen, and scanned back at some resolution, skewed,
// shifted, blurred, noisy and JPEG-compressed.
#include "sheets/sheet_boxes.h"
#include <QByteArray>
#include <QImage>
#include <QString>
#include <opencv2/core.hpp>
#include <vector>

namespace scan_sim {

// A4 at `dpi`: 1240 x 1754 at 150, 1654 x 2339 at 200, 2480 x 3508 at 300.
cv::Size a4_pixels(int dpi);
// Page units (the 795 x 1124 layout) to pixels of the printed A4 page at `dpi`,
// as the PDF printer places them (its margin shift and scale included).
cv::Matx23d page_to_paper(int dpi);
cv::Point2d paper_point(double x, double y, int dpi);

// The template image printed on white A4 at `dpi` (8-bit BGR).
cv::Mat print_template(const QImage &template_image, int dpi);
// Page `page` of a PDF rendered by poppler at `dpi` (8-bit BGR); empty on failure.
cv::Mat render_pdf_page(const QString &pdf_path, int dpi, int page = 0);
// The same from the PDF's bytes.
cv::Mat render_pdf_data(const QByteArray &pdf, int dpi, int page = 0);

// How a box is marked: filled from its left edge over `fill` of its width,
// or crossed by a few thin strokes that cover `fill` of its area; or, with
// a pen stroke about 0.4 mm wide (`fill` not used), a cross from corner to
// corner, a scribble to and fro across the box, or a tick; or, hurriedly,
// one half of the box filled and the fill run on 2 to 3 units past its
// edge there (the side drawn from the seed). In the same pen stroke: one
// diagonal stroke across the box, or a ring inside it; and what is no mark:
// a tick on a corner of the box, a dot in it, a line beside it.
enum class mark_style { filled, sparse_strokes, cross, scribble, tick, half_past_edge, stroke, ring, corner_tick, dot,
                        line_beside };
// One box to mark, in page units. `grey`, when set (0..255), is the grey the
// pen leaves in place of its ink's colour (a faint pencil is about 145).
// With `grain`, that grey is the mean of a pencil's graphite on the paper's
// tooth: dark specks about 50 µm across over the share of the paper that
// gives it, which a scan resolves at 600 dpi and averages at 150.
struct pen_mark {
    BoxRect box;
    double fill = 1.0;
    mark_style style = mark_style::filled;
    int grey = -1;
    bool grain = false;
    // Below 1, the mark was rubbed out: this share of its ink is left.
    double ink_left = 1.0;
    // Rubbed out as an eraser leaves it: that share is the mean of what is
    // left, in streaks along the eraser's strokes and patches where more ink
    // stayed (varying across the box at a third to a tenth of its size), not
    // the same share everywhere.
    bool streaked = false;
    // The grey of the graphite on the paper's tooth, when set (a light HB
    // fill: the HB's own grey over part of the tooth); else a faint pencil's.
    int graphite = -1;
    // When set, the ink's blue, green and red in place of the sheet's pen
    // (a mark made with another instrument; `grey` still goes first).
    cv::Vec3i colour{-1, -1, -1};
    // Rubbed out with streaks, the eraser dragging what it lifted `smeared`
    // of the box's width past one side of the outline (0: not dragged).
    double smeared = 0;
};
// What a class marks with: a blue or black ballpoint, a pencil of grey 95,
// a red, green or light blue gel pen, a black felt-tip (strokes twice as
// wide), an HB pencil (grey 110), a pencil pressed lightly (grey 150) and a
// pink highlighter, which tints what lies under it.
enum class ink { blue, pencil, black, red, green, light_blue_gel, felt_tip, hb_pencil, light_pencil, highlighter };

// Pen strokes over the boxes of a printed page at `dpi`.
void draw_pen_marks(cv::Mat &paper, const std::vector<pen_mark> &marks, int dpi, ink pen, unsigned seed);
// A few small dark dots where nothing is printed.
void draw_stray_dots(cv::Mat &paper, int count, unsigned seed);
// A sheet that does not lie flat (curled, folded, or photographed through a
// lens that bends it): its print moved smoothly over the paper, by
// `amplitude_mm` where it moves most. A bulge pushes the middle outwards,
// the edges of the print in place; a wave moves the rows up over one half of
// the page across and down over the other; a barrel draws the corners in
// towards the middle.
enum class bend_kind { bulge, wave, barrel };
void bend_print(cv::Mat &paper, bend_kind kind, double amplitude_mm, int dpi);
// Paints a page-unit area white (a mark torn off or covered).
void whiten_area(cv::Mat &paper, const BoxRect &area, int dpi);

struct scan_options {
    double angle_degrees = 0;    // paper skew on the glass
    double shift_x_mm = 0;       // paper shift on the glass
    double shift_y_mm = 0;
    double blur_sigma = 0.7;     // optics, in pixels
    double noise_sigma = 4;      // sensor noise, grey levels
    int jpeg_quality = 85;       // 0 keeps the scan lossless
    bool grey = false;           // scanned in grey: one channel
    bool upside_down = false;    // the sheet fed turned by 180 degrees
    bool dark_border = false;    // the scanner lid shows round the paper
    unsigned seed = 1;
    // The dark band's width on the left and bottom sides, when set (else a
    // narrow band of its own).
    double border_left_mm = 0;
    double border_bottom_mm = 0;
    double perspective = 0;      // the paper's left edge this much shorter than its right edge
    // A photo of the page held at an angle: the camera tilted about the
    // page's width, so that its top edge is this share shorter than its
    // bottom edge (negative: longer), with the foreshortening a phone's lens
    // (its focal length the frame's diagonal) gives such a tilt.
    double keystone = 0;
    // The keystone's trapezoid with the page's height kept, not foreshortened:
    // a phone's scanning app stretching the photo to the page's proportions.
    bool keystone_keeps_height = false;
    // The photo cropped off its centre: this share of the frame cut from
    // its left side (negative: its right) and its top (negative: its bottom),
    // so that the lens's axis no longer lies at the scan's centre.
    cv::Point2d crop{0, 0};
    double brighten = 0;         // the scanner's brightness raised: each grey moves this share toward white
                                 // (negative: lowered, each grey this share toward black)
    // A phone's or an open lid's capture: the light falls by `light_fall` of
    // its brightest across the frame, toward `light_toward_degrees` (0 to the
    // right, 90 down), and by `vignette` more in the frame's corners than at
    // its centre; the paper, before its skew, lies `table_margin` of the
    // frame inside each side, on a table of grey `table_grey`.
    double light_fall = 0;
    double light_toward_degrees = 45;
    double vignette = 0;
    double table_margin = 0;
    int table_grey = 95;
    // A copier's black-and-white mode: the grey scan thresholded at this
    // level (a pixel below it black, else white), when set; with `dither`,
    // error-diffused (Floyd-Steinberg) about it instead. The scan is then
    // one channel of 0 and 255.
    int bilevel = 0;
    bool dither = false;
    // Dust on a thresholded copy: black pixels standing alone on white, this
    // share of the copy's black pixels (0: none).
    double dust = 0;
    // The paper a little larger or smaller on the glass, about its centre.
    double scale = 1;
    // The scanner's contrast about mid-grey and its brightness in grey
    // levels, after the light: v -> 128 + contrast (v - 128) + brightness.
    double contrast = 1;
    double brightness = 0;
};
// The scan of a printed page, the same size as the page unless cropped (one
// channel when in grey).
cv::Mat scan_paper(const cv::Mat &paper, const scan_options &options);

// A hole punched through the paper, which shows the scanner's lid (of
// `lid_grey`) where it is: `centre_mm` from the paper's top-left corner.
struct punched_hole {
    cv::Point2d centre_mm;
    double diameter_mm = 6;
    int lid_grey = 40;
    // A lid that is not even: bands `texture_mm` apart (at `texture_degrees`,
    // 0 across the page) that darken or lighten it by `texture_grey`.
    int texture_grey = 0;
    double texture_mm = 3;
    double texture_degrees = 0;
    double texture_phase = 0;
    // In place of the bands, mottling: blotches about `texture_mm` across
    // darkening or lightening the lid by up to `texture_grey`, laid out by
    // `texture_phase` (the same phase, the same blotches).
    bool mottled = false;
};
void punch_hole(cv::Mat &paper, const punched_hole &hole, int dpi);
// A staple through the paper near its top-left corner: a shiny metal strip
// `length_mm` long at `angle_degrees` about `centre_mm` (from the paper's
// top-left corner), with the dark shadow it casts on the paper along one side.
struct staple {
    cv::Point2d centre_mm{14, 14};
    double length_mm = 12;
    double angle_degrees = -45;
    int metal_grey = 170;
    int shadow_grey = 60;
    double shadow_mm = 0.6;
};
void draw_staple(cv::Mat &paper, const staple &s, int dpi);

// Where a point of the page layout lands in the scan of a page of `paper_size`.
cv::Point2d scanned_point(const cv::Point2d &page_point, int dpi, const cv::Size &paper_size,
                          const scan_options &options);
// The printed corner circles, in the drawer's order: top-left, top-right,
// bottom-left, bottom-right of the sheet.
enum class sheet_corner { top_left, top_right, bottom_left, bottom_right };
// The options with the paper shifted across so that the sheet's corner circle
// reaches `cut_mm` past the scan's nearest side edge (its left or right).
scan_options push_circle_off(scan_options options, sheet_corner corner, double cut_mm, int dpi);
// How far the corner circle reaches past the scan's nearest side edge (its
// left or right), in mm; negative when it lies wholly inside.
double circle_cut_mm(sheet_corner corner, int dpi, const scan_options &options);
// The options with a dark band on the scan's left side that reaches
// `overlap_mm` into the sheet's corner circle (which must lie on that side).
scan_options border_over_circle(scan_options options, sheet_corner corner, double overlap_mm, int dpi);

// A stain, a sticker or pencil shading over a corner circle, of `grey` as it
// shows on white paper and `diameters` circle diameters across, its centre
// `offset` circle diameters from the circle's (x right, y down, page units'
// directions). A stain darkens what lies under it; a sticker hides it.
struct blot {
    sheet_corner corner = sheet_corner::top_left;
    int grey = 150;
    double diameters = 2;
    cv::Point2d offset{0, 0};
    bool opaque = false;
};
void draw_blot(cv::Mat &paper, const blot &b, int dpi, unsigned seed);
// A smear of dirt anywhere on the page: a stain of `grey` as it shows on
// white, round but a little uneven with a soft rim, `radius` page units
// about `centre` (page units).
struct smudge {
    cv::Point2d centre;
    double radius = 4;
    int grey = 190;
    // When set, its blue, green and red in place of `grey` (coffee, rust).
    cv::Vec3i colour{-1, -1, -1};
};
void draw_smudge(cv::Mat &paper, const smudge &s, int dpi, unsigned seed);
// A corner circle cut out of the printed page and pasted `shift` pixels of
// the page at `dpi` from its place, the paper left white where it was.
void move_circle(cv::Mat &paper, sheet_corner corner, const cv::Point &shift, int dpi);
// The paper's grey under a corner circle's centre in the scan, from the light alone.
double paper_grey_at(sheet_corner corner, int dpi, const scan_options &options);

// Row indices a digit grid must read for a number written in its columns
// (digit 0 is the tenth row), and the marks that write it.
std::vector<int> digit_rows(const std::vector<int> &digits);
std::vector<pen_mark> digit_marks(const box_grid &grid, const std::vector<int> &digits);

}  // namespace scan_sim
