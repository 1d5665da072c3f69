/*
 * Lays out and draws the lettered answer rows of a sheet, either on a pixel image with a mask or
 * on a printer page. The column functions only choose flags for draw_image_rows or
 * draw_printer_rows, which take row places from answer_row_places and left edges from
 * answer_column_lefts or its pdf twin. The boxes of each row are appended to the caller's grid in
 * drawing order, so the order of places is also the order of the grid. The image path gets its
 * boxes from a separate mask fill, while the printer path records them as it draws.
 */
#include "sheets/answer_area.h"
#include "app/core/globals.h"
#include "sheets/code_squares.h"
#include "sheets/sheet_state.h"
#include "sheets/sheet_text.h"
#include <QPainter>

// Only the last column looks at Q, and it has no upper limit. With K = 3, Q = 70 and no correction
// rows the columns get 32, 32 and 6 questions; K = 2 with Q = 20 still places 32 rows in the first
// column, so K has to fit Q. A K outside 1 to 4 gives an empty list.
std::vector<answer_row_place> answer_row_places(int K, unsigned int Q, bool with_correction)
{
    std::vector<answer_row_place> places;
    if (K < 1 || K > 4)
        return places;
    const unsigned int per_column = with_correction ? 16 : 32;
    for (int c = 0; c < K; ++c) {
        const unsigned int before = per_column * unsigned(c);
        unsigned int count = per_column;
        // The test comes before the subtraction because both values are unsigned: 20 - 32 would
        // wrap to a huge count.
        if (c == K - 1)
            count = Q > before ? Q - before : 0;
        for (unsigned int k = 0; k < count; ++k) {
            const int n = int(before + k + 1);
            places.push_back({n, c, int(k), false});
            // The correction row shares the index of its question and follows it directly, so grid
            // rows alternate between the two. Its number lies past the limit in row_label and
            // prints blank.
            if (with_correction)
                places.push_back({1001, c, int(k), true});
        }
    }
    return places;
}

// Each edge is a column centre less half the row width, in whole pixels. For W = 800 and R = 300,
// one column starts at 250 and two start at 50 and 450.
std::vector<int> answer_column_lefts(int K, unsigned int R, int W)
{
    const int r = int(R / 2);
    const int half = W / 2, quarter = W / 4;
    switch (K) {
    case 1: return {half - r};
    case 2: return {half - quarter - r, quarter + half - r};
    case 3: {
        // The outer columns are centred in the space beside the middle one: W = 800 and R = 200
        // give 50, 300 and 550. The halving is unsigned, so R must not exceed W; a negative margin
        // would turn into a huge value.
        const int right2 = half + r;
        return {int(unsigned(half - r) / 2) - r, half - r,
                W - int(unsigned(W - right2) / 2) - r};
    }
    case 4: {
        // Four columns share five equal gaps, page edges included: W = 800 and R = 150 give a gap
        // of 40 and edges 40, 230, 420 and 610. The fraction of the gap is cut off.
        const int s = int((W - 4.0 * R) / 5.0);
        std::vector<int> lefts;
        for (int k = 0; k < 4; ++k)
            lefts.push_back(s + k * (int(R) + s));
        return lefts;
    }
    default: return {};
    }
}

std::vector<double> answer_column_lefts_pdf(int K, double R, double F)
{
    switch (K) {
    case 1: return {F / 2 - R / 2};
    case 2: return {F / 4 - R / 2, 3 * F / 4 - R / 2};
    case 3:
        return {(F / 2 - R / 2) / 2 - R / 2, F / 2 - R / 2,
                F - (F - (F / 2 + R / 2)) / 2 - R / 2};
    case 4: {
        const double s = (F - 4 * R) / 5;
        std::vector<double> lefts;
        for (int k = 0; k < 4; ++k)
            lefts.push_back(s + k * (R + s));
        return lefts;
    }
    default: return {};
    }
}

namespace {
// Row top of a place: rows h + v apart, a question and its correction row
// taking two such steps, the correction row 3 units closer.
template <typename T>
T row_top(const answer_row_place &place, T y0, T h, T v, T three, bool with_correction)
{
    if (!with_correction)
        return y0 + place.index * (h + v);
    // With y0 = 100, h = 10, v = 4 and index 2 the question row is at 156 and its correction row
    // at 156 + 14 - 3 = 167; without correction rows index 2 would be at 128.
    const T top = y0 + place.index * (2 * h + 2 * v);
    return place.correction ? top + h + v - three : top;
}

QString row_label(int n)
{
    return sheet_text(n <= 1000 ? QString::number(n) : QStringLiteral(" "));
}

// Drawing and mask filling get the same left and top, which keeps the visible boxes and the
// recorded ones aligned. The grid is appended to and not cleared, and the first row starts with
// whatever pen the caller left set.
void draw_image_rows(QPainter &painter, sheet_mask &mask, int K, unsigned int R, int v,
                     unsigned int Q, int A, int w, int h, int g, int y0, box_grid &grid,
                     bool with_correction, bool numbered)
{
    if (K < 1 || K > 4)
        return;
    const std::vector<int> lefts = answer_column_lefts(K, R, mask.cols);
    std::vector<BoxRect> row;
    for (const answer_row_place &place : answer_row_places(K, Q, with_correction)) {
        const int left = lefts[place.column];
        const int top = row_top(place, y0, h, v, 3, with_correction);
        if (numbered)
            draw_question_row(painter, place.number, A, w, h, g, left, top);
        else
            draw_survey_row(painter, A, w, h, g, left, top);
        fill_answer_row_boxes(mask, A, w, h, g, left, top, row);
        grid.push_back(row);
    }
    painter.setPen(Qt::black);
}

// R, v, w, h, g and y0 are used as given, so they must already be in printer units; sx and sy
// scale only the page width and fixed offsets such as the 3 units of a correction row. The drawing
// call itself refills row.
void draw_printer_rows(QPainter &painter, double W, double sx, double sy, int K, double R,
                       double v, unsigned int Q, int A, double w, double h, double g, double y0,
                       box_grid_f &grid, bool with_correction, bool numbered)
{
    if (K < 1 || K > 4)
        return;
    const std::vector<double> lefts = answer_column_lefts_pdf(K, R, sx * W);
    std::vector<BoxRectF> row;
    for (const answer_row_place &place : answer_row_places(K, Q, with_correction)) {
        const double left = lefts[place.column];
        const double top = row_top(place, y0, h, v, 3 * sy, with_correction);
        if (numbered)
            draw_question_row_pdf(painter, sx, sy, place.number, A, w, h, g, left, top, row);
        else
            draw_survey_row_pdf(painter, sx, sy, A, w, h, g, left, top, row);
        grid.push_back(row);
    }
    painter.setPen(Qt::black);
}

void draw_row_boxes(QPainter &painter, int A, int w, int h, int g, int x_first, int top)
{
    const QFont font = __b_big_letters ? sheet_font(7 + __i32_font_size_offset + 4, true)
                                       : sheet_font(7 + __i32_font_size_offset, false);
    for (int i = 0; i < A; ++i) {
        const int x = x_first + i * (w + g);
        painter.drawRect(x, top, w, h);
        // Grey is for the letter alone: the outline uses the current pen, so without the return to
        // black the next box would be outlined in grey.
        painter.setPen(__QC_letter_grey);
        if (__b_big_letters)
            draw_answer_letter(painter, font, x + w / 2 - 3, top + 10, i);
        else
            draw_answer_letter(painter, font, x + w / 2 - 2, top + 8, i);
        painter.setPen(Qt::black);
    }
}

void draw_row_boxes_pdf(QPainter &painter, int A, double w, double h, double g, double x_first,
                        double top, std::vector<BoxRectF> &row)
{
    row.clear();
    const QFont font = __b_big_letters ? sheet_font(7 + __i32_font_size_offset + 6, true)
                                       : sheet_font(7 + __i32_font_size_offset + 2, false);
    for (int i = 0; i < A; ++i) {
        const double x = x_first + i * (w + g);
        row.push_back({x, top, x + w, top + h});
        painter.drawRect(QRectF(x, top, w, h));
        painter.setPen(__QC_letter_grey);
        // The text rectangle is raised and 3 taller than the box, so its centre stays close to the
        // box centre: 0.03 above it with the 1.53 shift, 0.5 below it with the 1.0 shift.
        draw_answer_letter_pdf(painter, font,
                               QRectF(x, top - (__b_big_letters ? 1.0 : 1.53), w, h + 3), i);
        painter.setPen(Qt::black);
    }
}
}  // namespace

void draw_answer_columns(QPainter &painter, sheet_mask &mask, int K, unsigned int R, int v,
                         unsigned int Q, int A, int w, int h, int g, int y0, box_grid &grid)
{
    draw_image_rows(painter, mask, K, R, v, Q, A, w, h, g, y0, grid, false, true);
}

void draw_answer_columns_with_correction(QPainter &painter, sheet_mask &mask, int K,
                                         unsigned int R, int v, unsigned int Q, int A, int w,
                                         int h, int g, int y0, box_grid &grid)
{
    draw_image_rows(painter, mask, K, R, v, Q, A, w, h, g, y0, grid, true, true);
}

void draw_survey_columns(QPainter &painter, sheet_mask &mask, int K, unsigned int R, int v,
                         unsigned int Q, int A, int w, int h, int g, int y0, box_grid &grid)
{
    draw_image_rows(painter, mask, K, R, v, Q, A, w, h, g, y0, grid, false, false);
}

void draw_answer_columns_pdf(QPainter &painter, double W, double sx, double sy, int K, double R,
                             double v, unsigned int Q, int A, double w, double h, double g,
                             double y0, box_grid_f &grid)
{
    draw_printer_rows(painter, W, sx, sy, K, R, v, Q, A, w, h, g, y0, grid, false, true);
}

void draw_answer_columns_with_correction_pdf(QPainter &painter, double W, double sx, double sy,
                                             int K, double R, double v, unsigned int Q, int A,
                                             double w, double h, double g, double y0,
                                             box_grid_f &grid)
{
    draw_printer_rows(painter, W, sx, sy, K, R, v, Q, A, w, h, g, y0, grid, true, true);
}

void draw_survey_columns_pdf(QPainter &painter, double W, double sx, double sy, int K, double R,
                             double v, unsigned int Q, int A, double w, double h, double g,
                             double y0, box_grid_f &grid)
{
    draw_printer_rows(painter, W, sx, sy, K, R, v, Q, A, w, h, g, y0, grid, false, false);
}

void draw_question_row(QPainter &painter, int n, int A, int w, int h, int g, int left, int top)
{
    // The label font is set for each row because drawing the letters leaves the painter on the
    // letter font. The boxes start 25 right of the label, the same offset that
    // fill_answer_row_boxes uses; the two must change together.
    painter.setFont(sheet_font(9 + __i32_font_size_offset + (__b_big_letters ? 1 : 0), false));
    painter.drawText(QPoint(left, top + 8), row_label(n));
    draw_row_boxes(painter, A, w, h, g, left + 25, top);
}

void draw_survey_row(QPainter &painter, int A, int w, int h, int g, int left, int top)
{
    draw_row_boxes(painter, A, w, h, g, left + 25, top);
}

void draw_question_row_pdf(QPainter &painter, double sx, double sy, int n, int A, double w,
                           double h, double g, double left, double top,
                           std::vector<BoxRectF> &row)
{
    painter.setFont(sheet_font(9 + __i32_font_size_offset + (__b_big_letters ? 2 : 1), false));
    painter.drawText(QPoint(int(left), int(8 * sy + top)), row_label(n));
    draw_row_boxes_pdf(painter, A, w, h, g, left + 25 * sx, top, row);
}

void draw_survey_row_pdf(QPainter &painter, double sx, double /*sy*/, int A, double w, double h,
                         double g, double left, double top, std::vector<BoxRectF> &row)
{
    draw_row_boxes_pdf(painter, A, w, h, g, left + 25 * sx, top, row);
}

void fill_answer_row_boxes(sheet_mask &mask, int A, int w, int h, int g, int left, int top,
                           std::vector<BoxRect> &row)
{
    fill_square_row_boxes(mask, A, w, h, g, left + 25, top, row);
}

namespace {
bool letter_of(int index, QString &letter)
{
    if (index < 0 || index > 12)
        return false;
    letter = QString(QChar('A' + index));
    return true;
}
}  // namespace

void draw_answer_letter(QPainter &painter, const QFont &font, int x, int y, int index)
{
    painter.setFont(font);
    QString letter;
    if (letter_of(index, letter))
        painter.drawText(QPoint(x, y), letter);
}

void draw_answer_letter_pdf(QPainter &painter, const QFont &font, const QRectF &rect, int index)
{
    painter.setFont(font);
    QString letter;
    if (letter_of(index, letter))
        painter.drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, letter);
}
