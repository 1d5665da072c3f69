#pragma once
// Everything on a sheet but its answer area: title beside the logo, the ID,
// CODE and GROUP grids, the student box, the instructions, the footer, the
// test reference as code squares on the left and the mask-only square column
// on the right.
#include "sheets/sheet_boxes.h"
#include "sheets/student_box.h"
#include <QString>
#include <utility>

class QPainter;

// The room, from left to right in page units, the caption of the ID, CODE
// or GROUP grid is drawn in with these grids on, from y 45 to 65; no two
// overlap. A caption that does not fit its room is drawn smaller.
std::pair<int, int> grid_caption_room(student_field field, int DNI_ID, int CODI_ID, int GROUP_ID, int id_digits);
// Whether a field's title as typed shows whole, on one line, everywhere the
// sheet's picture prints it: in the student box (student_caption_fits) and,
// for the ID, CODE and GROUP titles, above their grids in the room each has
// beside the others the sheet prints (with `id_digits` ID columns printed;
// by default all three grids, where the rooms are narrowest).
bool title_fits_where_printed(student_field field, const QString &title, bool big_letters, int id_digits,
                              int DNI_ID = 1, int CODI_ID = 1, int GROUP_ID = 1);

// Left edge of the ID grid's outline for that many printed digit columns.
int id_grid_outline_left(int id_digits);

// The image frame does not paste the logo (the drawer does, afterwards).
void draw_sheet_frame(QPainter &painter, sheet_mask &mask, const int &p, const int &q,
                      const int &r, const int &s, const int &DNI_ID, const int &CODI_ID,
                      const int &GROUP_ID, const QString &id_caption, const QString &code_caption,
                      const QString &group_caption, const QString &title,
                      const QString &instructions, const QString &logo_path,
                      const unsigned int &test_reference, const int &big_letters,
                      box_grid &reference_squares, box_grid &id_grid, box_grid &code_grid,
                      box_grid &group_grid, box_grid &answer_boxes,
                      box_grid &right_square_column, BoxRect &name_rect, BoxRect &surname_rect,
                      BoxRect &date_rect, BoxRect &id_rect, BoxRect &code_rect,
                      BoxRect &group_rect, int id_digits);

// Printer twin; p, q, r, s already in printer units, W the page width in page units.
void draw_sheet_frame_pdf(QPainter &painter, const double &sx, const double &sy, const double &p,
                          const double &q, const double &W, const double &r, const double &s,
                          const int &DNI_ID, const int &CODI_ID, const int &GROUP_ID,
                          const QString &logo_path, const QString &id_caption,
                          const QString &code_caption, const QString &group_caption,
                          const QString &title, const QString &instructions,
                          const unsigned int &test_reference, const int &big_letters,
                          box_grid_f &reference_squares, box_grid_f &id_grid,
                          box_grid_f &code_grid, box_grid_f &group_grid,
                          box_grid_f &answer_boxes, box_grid_f &right_square_column,
                          BoxRectF &name_rect, BoxRectF &surname_rect, BoxRectF &date_rect,
                          BoxRectF &id_rect, BoxRectF &code_rect, BoxRectF &group_rect,
                          int id_digits);

// How every printer sheet starts: its grids emptied, its student captions
// set and its frame drawn in the standard printer units. The caller holds
// the printer font offset.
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
                         int id_digits);

// The brand line of the footer.
void draw_brand_line(QPainter &painter);
void draw_brand_line_pdf(QPainter &painter, double sx, double sy);
