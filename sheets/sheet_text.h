#pragma once
// The texts of a sheet: captions, instructions, the title beside the logo,
// and the ink width a title leaves.
#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>
#include <string>

class QPainter;

// "Arial" (the program's own, app/core/own_fonts.h) at a point size (never below 1) and weight.
QFont sheet_font(double point_size, bool bold);

// Whether `text` drawn in `font` with `flags` on a device of `dpi` dots an
// inch (the page's picture, 72; its PDF, 120) stays on one line `width`
// wide: a line it wraps to lies below its box, cut off or over another text.
bool text_shows_whole(const QString &text, const QFont &font, int dpi, qreal width, int flags);

void draw_caption_text(QPainter &painter, const QString &text, int x1, int y1, int x2, int y2,
                       int base_size, const QColor &color, bool bold);
void draw_caption_text_pdf(QPainter &painter, const QString &text, double x1, double y1,
                           double x2, double y2, int base_size, const QColor &color, bool bold);
void draw_instructions_text(QPainter &painter, const QString &text, int x, int y, int width,
                            int height, int base_size, const QColor &color);
// The title beside a logo whose right edge is x1 (0 or less: no logo).
void draw_sheet_title(QPainter &painter, const QString &title, int x1, int y1, int x2, int y2,
                      int base_size, const QColor &color, bool bold);
void draw_sheet_title_pdf(QPainter &painter, const QString &title, double x1, double y1,
                          double x2, double y2, double sx, int base_size, const QColor &color,
                          bool bold);
// Ink width of a text drawn at 72 dpi; 0 for an empty text, -99999999 when it leaves no ink.
int text_pixel_width(const QString &text, const QFont &font, const QPen &pen);
