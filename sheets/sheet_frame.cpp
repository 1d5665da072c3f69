/*
 * Draws what the sheets have in common: the digit grids with captions and labels, the student box,
 * title, instructions, reference text, brand line and two columns of code squares. layout_of
 * derives the positions from the three switches and the number of ID digits; digit_grid_places
 * turns them into one entry per grid, and for_each_digit_grid walks the entries for both targets.
 * The image version works in page units and passes the mask along, the printer version scales by
 * sx and sy. title_fits_where_printed measures against the same table, so it follows any change of
 * the layout.
 */
#include "sheets/sheet_frame.h"
#include "app/core/globals.h"
#include "app/core/text_helpers.h"
#include "sheets/code_squares.h"
#include "sheets/digit_grid.h"
#include "sheets/sheet_logo.h"
#include "sheets/sheet_state.h"
#include "sheets/sheet_text.h"
#include "sheets/student_box.h"
#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <array>

namespace {
// The point size of the grids' captions on the page's picture (the PDF's is one larger).
constexpr int kGridCaptionSize = 12;

// Drawn through the sheet texts' lookup, as every text of the sheet.
const QString kBrand = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Powered by Zorvik"));

// Positions shared by both targets, in page units.
struct frame_layout {
    bool id_on, code_on, group_on;
    int L;            // left of the ID outline
    int B;            // left of the grid block
    int left_labels;  // x of the left digit labels
    int right_labels; // x of the right digit labels
};

// The one place where the switches become positions. With only CODE on, for example, B is 613, the
// left labels stand at 602 and the right ones at 665.
frame_layout layout_of(int DNI_ID, int CODI_ID, int GROUP_ID, int id_digits)
{
    frame_layout f{};
    // Only the value 1 switches a grid on; any other number counts as off.
    f.id_on = DNI_ID == 1;
    f.code_on = CODI_ID == 1;
    f.group_on = GROUP_ID == 1;
    f.L = id_grid_outline_left(id_digits);
    // The left edge of the leftmost grid shown: the ID's outline, else CODE's, else GROUP's. With
    // no grid at all it is 737, the right edge of the block, so the instructions may use the whole
    // width.
    f.B = f.id_on ? f.L : f.code_on ? 613 : f.group_on ? 659 : 737;
    // Labels stand 10 or 11 units left of the leftmost outline: 312 beside 323 for eight digits,
    // 344 beside 354 for seven. With no grid on, this and the next line still give numbers, which
    // the drawing code must not use.
    f.left_labels = f.id_on ? (id_digits == 8 ? 312 : f.L - 10) : f.code_on ? 602 : 648;
    f.right_labels = f.group_on ? 741 : f.code_on ? 665 : 619;
    return f;
}

// The words are looked up on their own, since the number makes every whole
// text new; drawing then shows them as the UTF-8 bytes sheet texts are.
QString reference_text(unsigned int test_reference)
{
    // The digits are plain ASCII, the same in UTF-8 and Latin-1, so only the words need
    // converting.
    return utf8_as_latin1(QCoreApplication::translate("QObject", "Reference: #")) + QString::number(test_reference);
}

// The ID, CODE and GROUP grids: 10 rows of boxes 23 x 8 from y 72, 14 apart.
struct digit_grid_place {
    bool on;
    // gap is the free width between two columns: GROUP's two boxes of 23 with a gap of 10 start at
    // 672 and end at 728, inside the outline's 737.
    int x0, columns, gap, printed;
    // The outline thus ends at y 212. The tenth row starts at 72 + 9 * 14 = 198 and ends at 206,
    // which leaves 6 units below it.
    int outline_left, outline_right;  // outline from y 65, 147 high
    int caption_left, caption_right;  // caption from y 45 to 65
};

// Each caption's room is its own grid's outline; the CODE grid's, narrow,
// reaches as far again on a side whose neighbouring grid is off. No two rooms
// overlap, so no caption is ever drawn over another.
std::array<digit_grid_place, 3> digit_grid_places(const frame_layout &f, int id_digits)
{
    // The entries must stay in the order ID, CODE, GROUP, since the other functions pick them by
    // index. With CODE alone its caption has 593 to 679, 86 units and not the outline's 46; with
    // all three grids on it has 613 to 659.
    return {{{f.id_on, 332, 8, 12, id_digits, f.L, 613, f.L, 613},
             {f.code_on, 624, 1, 10, 8, 613, 659, f.id_on ? 613 : 593, f.group_on ? 659 : 679},
             {f.group_on, 672, 2, 10, 8, 659, 737, 659, 737}}};
}

// Calls draw(place, grid, caption) for each grid the sheet shows; both targets
// walk the grids alike and differ only in units.
template <typename Grid, typename Draw>
void for_each_digit_grid(const frame_layout &f, int id_digits, Grid &id_grid, Grid &code_grid,
                         Grid &group_grid, const QString &id_caption,
                         const QString &code_caption, const QString &group_caption, Draw draw)
{
    // One index g joins the three arrays, so all must list ID, CODE and GROUP in the same order.
    // The grid of a switched-off place is not touched and keeps what the caller left in it.
    const std::array<Grid *, 3> grids{&id_grid, &code_grid, &group_grid};
    const std::array<const QString *, 3> captions{&id_caption, &code_caption, &group_caption};
    const std::array<digit_grid_place, 3> places = digit_grid_places(f, id_digits);
    for (std::size_t g = 0; g < places.size(); ++g)
        if (places[g].on)
            draw(places[g], *grids[g], *captions[g]);
}

// The outline is drawn after the boxes it surrounds, so it must not be filled: an opaque brush
// would cover them. The painter's own brush is put back for the shapes that follow.
void draw_outline(QPainter &painter, const QRectF &rect)
{
    const QBrush brush = painter.brush();
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    painter.setBrush(brush);
}
}  // namespace

// Returns the left and right x of the caption's room in page units. The switches matter because
// CODE's room depends on its neighbours: with ID off and GROUP on it is 593 to 659.
std::pair<int, int> grid_caption_room(student_field field, int DNI_ID, int CODI_ID, int GROUP_ID, int id_digits)
{
    const std::array<digit_grid_place, 3> places =
        digit_grid_places(layout_of(DNI_ID, CODI_ID, GROUP_ID, id_digits), id_digits);
    // Any field other than ID and CODE is taken as GROUP, so a caller has to sort out the name,
    // surname and date fields first.
    const digit_grid_place &d = places[field == field_id ? 0 : field == field_code ? 1 : 2];
    return {d.caption_left, d.caption_right};
}

// A title has to pass in the student box and, for ID, CODE and GROUP, a second time above its
// grid. Note that id_digits comes before the switches here but after them in grid_caption_room;
// all are ints, so a mix-up would compile.
bool title_fits_where_printed(student_field field, const QString &title, bool big_letters, int id_digits, int DNI_ID,
                              int CODI_ID, int GROUP_ID)
{
    // The GROUP title stands beside the CODE field's line only where that field is printed.
    if (!student_caption_fits(title, big_letters, field == field_group && CODI_ID != 1 ? field_name : field))
        return false;
    // The other fields have no grid, so the student box alone decides.
    if (field != field_id && field != field_code && field != field_group)
        return true;
    // Above its grid, in the room it has beside the other grids printed.
    const std::pair<int, int> room = grid_caption_room(field, DNI_ID, CODI_ID, GROUP_ID, id_digits);
    // Text, base size and room are those used for the image's grid captions, with
    // __i32_font_size_offset added to the size. A change to how captions are drawn has to be
    // repeated here, or the answer no longer matches the sheet.
    return text_shows_whole(sheet_text(utf8_as_latin1(title)), sheet_font(kGridCaptionSize + __i32_font_size_offset, false),
                            72, room.second - room.first, Qt::AlignHCenter | Qt::TextWordWrap);
}

// Each digit fewer moves the edge 36 units to the right: 354 for seven, 390 for six. Eight has its
// own value, as the formula would give 318.
int id_grid_outline_left(int id_digits)
{
    return id_digits == 8 ? 323 : 606 - 36 * id_digits;
}

// The box spans the page width in the same band, y 1070 to 1110, whose first 200 units hold the
// reference text.
void draw_brand_line(QPainter &painter)
{
    draw_caption_text(painter, kBrand, 0, 1070, 794, 1110, 12, __QC_grey_dark, false);
}

// The box is scaled to the printer, but the size 12 is passed as it is.
void draw_brand_line_pdf(QPainter &painter, double sx, double sy)
{
    draw_caption_text_pdf(painter, kBrand, 0, 1070 * sy, 794 * sx, 1110 * sy, 12, __QC_grey_dark,
                          false);
}

// Appends to the caller's grids without emptying them, so they must arrive empty. The mask must
// already have the page's size, since its width places the right column of squares.
void draw_sheet_frame(QPainter &painter, sheet_mask &mask, const int &p, const int &q,
                      const int &r, const int &s, const int &DNI_ID, const int &CODI_ID,
                      const int &GROUP_ID, const QString &id_caption, const QString &code_caption,
                      const QString &group_caption, const QString &title,
                      const QString &instructions, const QString &logo_path,
                      const unsigned int &test_reference, const int &big_letters,
                      box_grid &reference_squares, box_grid &id_grid, box_grid &code_grid,
                      box_grid &group_grid, box_grid & /*answer_boxes*/,
                      box_grid &right_square_column, BoxRect &name_rect, BoxRect &surname_rect,
                      BoxRect &date_rect, BoxRect &id_rect, BoxRect &code_rect,
                      BoxRect &group_rect, int id_digits)
{
    const int W = mask.cols;
    // Set before any text is drawn, here as in the printer version.
    set_big_letters_state(big_letters);
    // Only the logo's right edge is needed here: the title's room starts there and ends at 794.
    const int logo_right = sheet_logo_right(logo_path);
    painter.setPen(Qt::black);

    const frame_layout f = layout_of(DNI_ID, CODI_ID, GROUP_ID, id_digits);
    for_each_digit_grid(
        f, id_digits, id_grid, code_grid, group_grid, id_caption, code_caption, group_caption,
        [&](const digit_grid_place &d, box_grid &grid, const QString &caption) {
            draw_digit_grid(painter, mask, 72, d.x0, 10, d.columns, 23, 8, d.gap, 6, grid,
                            d.printed);
            draw_outline(painter,
                         QRect(d.outline_left, 65, d.outline_right - d.outline_left, 147));
            draw_caption_text(painter, caption, d.caption_left, 45, d.caption_right, 65, kGridCaptionSize,
                              Qt::black, false);
        });

    draw_caption_text(painter, reference_text(test_reference), 0, 1070, 200, 1110, 10,
                      __QC_grey_dark, false);
    draw_brand_line(painter);
    draw_sheet_title(painter, title, logo_right, 25, 794, 45, 15, __QC_grey_dark, true);
    draw_student_box(painter, 32, 73, 297, 206, DNI_ID, CODI_ID, GROUP_ID, id_caption,
                     code_caption, group_caption, 12, Qt::black, name_rect, surname_rect,
                     date_rect, id_rect, code_rect, group_rect);
    // With the ID grid on, the instructions get one wide strip at y 222, below the grid outlines.
    // Otherwise they take the free space beside the grids, y 150 to 212, and end 20 units short of
    // the block: with CODE first, 33 + 613 - 53 = 593.
    if (f.id_on)
        draw_instructions_text(painter, instructions, 33, 222, 728, 15, 12, __QC_grey_dark);
    else
        draw_instructions_text(painter, instructions, 33, 150, f.B - 53, 62, 12, __QC_grey_dark);
    // Needed because layout_of gives label positions even when no grid is on.
    if (f.id_on || f.code_on || f.group_on) {
        draw_digit_labels(painter, f.left_labels, 73);
        draw_digit_labels(painter, f.right_labels, 73);
    }

    std::vector<int> bits;
    // The count 13 goes to this call and to the next, and the two must stay equal.
    bits_of_number(test_reference, 13, bits);
    draw_code_squares(painter, mask, 350, 5, 13, 1, p, q, r, s, bits, reference_squares);
    // Replaces the reference's values with 40 zeros, one for each square of the right column,
    // which therefore carries no number.
    bits.assign(40, 0);
    draw_code_squares(painter, mask, 50, int(double(W) - 5 - p), 40, 1, p, q, r, s, bits,
                      right_square_column);
}

// sx and sy turn page units into printer units. p, q, r and s arrive already scaled, whereas W is
// still in page units.
void draw_sheet_frame_pdf(QPainter &painter, const double &sx, const double &sy, const double &p,
                          const double &q, const double &W, const double &r, const double &s,
                          const int &DNI_ID, const int &CODI_ID, const int &GROUP_ID,
                          const QString &logo_path, const QString &id_caption,
                          const QString &code_caption, const QString &group_caption,
                          const QString &title, const QString &instructions,
                          const unsigned int &test_reference, const int &big_letters,
                          box_grid_f &reference_squares, box_grid_f &id_grid,
                          box_grid_f &code_grid, box_grid_f &group_grid,
                          box_grid_f & /*answer_boxes*/, box_grid_f &right_square_column,
                          BoxRectF &name_rect, BoxRectF &surname_rect, BoxRectF &date_rect,
                          BoxRectF &id_rect, BoxRectF &code_rect, BoxRectF &group_rect,
                          int id_digits)
{
    // Fully transparent, so shapes drawn with this brush show only their outline.
    painter.setBrush(QBrush(QColor(255, 255, 255, 0), Qt::SolidPattern));
    set_big_letters_state(big_letters);

    // The printer draws the loaded image itself, scaled by the painter.
    double logo_right = 0;
    QImage original, scaled;
    // scaled supplies only the size on the page, while original, with all its pixels, is what gets
    // drawn. Without a logo logo_right stays 0 and the title's room starts at the page's left
    // edge.
    if (load_sheet_logo(logo_path, scaled, &original)) {
        // Centres the logo on x 155 but keeps it at 25 or more: a width of 200 starts at 55, while
        // one of 300 would start at 5 and is moved to 25.
        double left = sx * (155 - scaled.width() / 2.0);
        if (left <= 25 * sx)
            left = 25 * sx;
        const QRectF target(left, 20 * sy, std::min(scaled.width(), 300) * sx,
                            std::min(scaled.height(), 50) * sy);
        painter.drawImage(target, original);
        // Already in printer units, so the title call below passes it without multiplying by sx.
        logo_right = target.right();
    }
    painter.setPen(Qt::black);

    const frame_layout f = layout_of(DNI_ID, CODI_ID, GROUP_ID, id_digits);
    for_each_digit_grid(
        f, id_digits, id_grid, code_grid, group_grid, id_caption, code_caption, group_caption,
        [&](const digit_grid_place &d, box_grid_f &grid, const QString &caption) {
            // Horizontal measures take sx and vertical ones sy; the numbers of rows and columns
            // and d.printed are counts and stay unscaled.
            draw_digit_grid_pdf(painter, 72 * sy, d.x0 * sx, 10, d.columns, 23 * sx, 8 * sy,
                                d.gap * sx, 6 * sy, grid, d.printed);
            draw_outline(painter, QRectF(d.outline_left * sx, 65 * sy,
                                         (d.outline_right - d.outline_left) * sx, 147 * sy));
            draw_caption_text_pdf(painter, caption, d.caption_left * sx, 45 * sy,
                                  d.caption_right * sx, 65 * sy, kGridCaptionSize + 1, Qt::black, false);
        });

    draw_caption_text_pdf(painter, reference_text(test_reference), 0, 1070 * sy, 200 * sx,
                          1110 * sy, 10, __QC_grey_dark, false);
    draw_brand_line_pdf(painter, sx, sy);
    draw_sheet_title_pdf(painter, title, logo_right, 25 * sy, 795 * sx, 45 * sy, sx, 16,
                         __QC_grey_dark, true);
    draw_student_box_pdf(painter, sx, sy, 32 * sx, 73 * sy, 297 * sx, 206 * sy, DNI_ID, CODI_ID,
                         GROUP_ID, id_caption, code_caption, group_caption, 12, Qt::black,
                         name_rect, surname_rect, date_rect, id_rect, code_rect, group_rect);
    // The same function as for the image, which is given whole numbers here, so the scaled values
    // are cut down to integers.
    if (f.id_on)
        draw_instructions_text(painter, instructions, int(33 * sx), int(222 * sy), int(729 * sx),
                               int(15 * sy), 12, __QC_grey_dark);
    else
        draw_instructions_text(painter, instructions, int(33 * sx), int(150 * sy),
                               int((f.B - 53) * sx), int(62 * sy), 12, __QC_grey_dark);
    if (f.id_on || f.code_on || f.group_on) {
        // Takes a grid that is switched on, because the others have not been filled. Inside this
        // condition, reaching id_grid means that the ID is on. The grids must have been drawn
        // before this point.
        const box_grid_f &rows = f.code_on ? code_grid : f.group_on ? group_grid : id_grid;
        draw_digit_labels_pdf(painter, f.left_labels * sx, 73 * sy, rows);
        draw_digit_labels_pdf(painter, f.right_labels * sx, 73 * sy, rows);
    }

    std::vector<int> bits;
    bits_of_number(test_reference, 13, bits);
    draw_code_squares_pdf(painter, int(350 * sy), 5 * sx, 13, 1, p, q, r, s, bits,
                          reference_squares);
    bits.assign(40, 0);
    // W * sx and 5 * sx are scaled here, while p comes scaled: multiplying p by sx again would
    // shift the column.
    draw_code_squares_pdf(painter, int(50 * sy), W * sx - 5 * sx - p, 40, 1, p, q, r, s, bits,
                          right_square_column);
}

// Prepares a printer page and draws its frame. answer_boxes is emptied here but not filled, since
// the frame ignores it; it is left ready for the code that draws the answers.
void start_printer_sheet(QPainter &painter, int DNI_ID, int CODI_ID, int GROUP_ID,
                         const QString &id_caption, const QString &code_caption,
                         const QString &group_caption, const QString &title,
                         const QString &instructions, const QString &name_caption,
                         const QString &surname_caption, const QString &date_caption,
                         unsigned int test_reference, int big_letters, const QString &logo_path,
                         box_grid_f &reference_squares, box_grid_f &id_grid,
                         box_grid_f &code_grid, box_grid_f &group_grid,
                         box_grid_f &answer_boxes, box_grid_f &right_square_column,
                         BoxRectF &name_rect, BoxRectF &surname_rect, BoxRectF &date_rect,
                         BoxRectF &id_rect, BoxRectF &code_rect, BoxRectF &group_rect,
                         int id_digits)
{
    // Without this, grids reused from an earlier page would keep its boxes in front of the new
    // ones.
    for (box_grid_f *grid : {&reference_squares, &id_grid, &code_grid, &group_grid,
                             &answer_boxes, &right_square_column})
        clear_grid(*grid);
    // The frame has no parameters for these three captions, so they are stored before it is drawn.
    set_student_captions(name_caption, surname_caption, date_caption);
    const double sx = sheet_sx, sy = sheet_sy;
    // Widths take sx and heights sy, while W stays in page units, as draw_sheet_frame_pdf expects.
    // The scale is read from sheet_sx and sheet_sy as they stand, so both must be set for the
    // printer before this call.
    const double p = 20 * sx, q = 10 * sy, r = 10 * sx, s = 16 * sy, W = 795.0;
    draw_sheet_frame_pdf(painter, sx, sy, p, q, W, r, s, DNI_ID, CODI_ID, GROUP_ID, logo_path,
                         id_caption, code_caption, group_caption, title, instructions,
                         test_reference, big_letters, reference_squares, id_grid, code_grid,
                         group_grid, answer_boxes, right_square_column, name_rect, surname_rect,
                         date_rect, id_rect, code_rect, group_rect, id_digits);
}
