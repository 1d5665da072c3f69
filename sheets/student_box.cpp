#include "sheets/student_box.h"
#include "app/core/globals.h"
#include "app/core/text_helpers.h"
#include "sheets/sheet_state.h"
#include "sheets/sheet_text.h"
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <array>

bool student_box_layout(int DNI_ID, int CODI_ID, int GROUP_ID,
                        std::vector<student_box_line> &lines)
{
    lines.clear();
    for (int flag : {DNI_ID, CODI_ID, GROUP_ID})
        if (flag != 0 && flag != 1)
            return false;
    int top = 85;
    if (DNI_ID == 1) {
        for (student_field f : {field_name, field_surname, field_date, field_id}) {
            lines.push_back({f, top, span_full});
            top += 26;
        }
    } else if (CODI_ID == 1 || GROUP_ID == 1) {
        lines.push_back({field_date, top, span_full});
        top += 26;
    } else {
        lines.push_back({field_date, 95, span_full});
        return true;
    }
    if (CODI_ID == 1 && GROUP_ID == 1) {
        lines.push_back({field_code, top, span_left});
        lines.push_back({field_group, top, span_right});
    } else if (CODI_ID == 1) {
        lines.push_back({field_code, top, span_left});
    } else if (GROUP_ID == 1) {
        lines.push_back({field_group, top, span_left});
    }
    return true;
}

namespace {
struct line_geometry {
    int label_x;
    int line_x1;
    int line_x2;
    int label_room;  // ending short of the line
};

// The GROUP title beside the CODE field's line has the room up to its own line.
line_geometry geometry_of(field_span span)
{
    switch (span) {
    case span_left: return {41, 122, 160, 68};
    case span_right: return {175, 235, 283, 58};
    default: return {41, 122, 283, 68};
    }
}

QString label_of(student_field field, const QString &id_caption, const QString &code_caption,
                 const QString &group_caption)
{
    switch (field) {
    case field_name: return __QS_caption_name;
    case field_surname: return __QS_caption_surname;
    case field_date: return __QS_caption_date;
    case field_id: return id_caption;
    case field_code: return code_caption;
    default: return group_caption;
    }
}

// Both targets lay the box out alike: with valid flags the six fields are
// cleared, then draw(top, geometry, label, field) runs for each line.
template <typename Rect, typename Draw>
void for_each_student_line(int DNI_ID, int CODI_ID, int GROUP_ID, const QString &id_caption,
                           const QString &code_caption, const QString &group_caption,
                           Rect &name_rect, Rect &surname_rect, Rect &date_rect, Rect &id_rect,
                           Rect &code_rect, Rect &group_rect, Draw draw)
{
    std::vector<student_box_line> lines;
    if (!student_box_layout(DNI_ID, CODI_ID, GROUP_ID, lines))
        return;
    const std::array<Rect *, 6> rects{&name_rect, &surname_rect, &date_rect,
                                      &id_rect,   &code_rect,    &group_rect};
    for (Rect *r : rects)
        *r = Rect{kNoField, kNoField, kNoField, kNoField};
    for (const student_box_line &line : lines)
        draw(line.top, geometry_of(line.span),
             sheet_text(label_of(line.field, id_caption, code_caption, group_caption)),
             *rects[line.field]);
}

constexpr int kLabelFlags = Qt::AlignLeft | Qt::TextWordWrap;

bool shows_whole(const QString &text, const QFont &font, int dpi, qreal width)
{
    return text_shows_whole(text, font, dpi, width, kLabelFlags);
}

// The label's font: `font`, made smaller half a point at a time where the
// label would not stay whole on its one line (a title stored before such
// titles were refused; the PDF's larger letters).
QFont label_font(const QString &label, QFont font, const QPaintDevice *device, qreal width)
{
    while (font.pointSizeF() > 4 && !shows_whole(label, font, device->logicalDpiX(), width))
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}
}  // namespace

bool student_caption_fits(const QString &caption, bool big_letters, student_field field)
{
    // The GROUP title is narrowest beside the CODE field.
    const int room = geometry_of(field == field_group ? span_right : span_full).label_room;
    // The PDF makes a title smaller where its larger letters would cut it.
    // The caption as typed reaches the sheet as its wire text ("ó" as its UTF-8 bytes).
    return shows_whole(sheet_text(utf8_as_latin1(caption)),
                       sheet_font(12 + __i32_font_size_offset + (big_letters ? 1 : 0), false), 72, room);
}

void draw_student_box(QPainter &painter, int x1, int y1, int x2, int y2, int DNI_ID, int CODI_ID,
                      int GROUP_ID, const QString &id_caption, const QString &code_caption,
                      const QString &group_caption, int base_size, const QColor &color,
                      BoxRect &name_rect, BoxRect &surname_rect, BoxRect &date_rect,
                      BoxRect &id_rect, BoxRect &code_rect, BoxRect &group_rect)
{
    const int bottom = DNI_ID == 1 ? y2 : 140;
    painter.drawRoundedRect(QRect(x1, y1, x2 - x1, bottom - y1), 5, 5, Qt::AbsoluteSize);
    const QFont font = sheet_font(base_size + __i32_font_size_offset + (__b_big_letters ? 1 : 0), false);
    painter.setPen(color);
    for_each_student_line(
        DNI_ID, CODI_ID, GROUP_ID, id_caption, code_caption, group_caption, name_rect,
        surname_rect, date_rect, id_rect, code_rect, group_rect,
        [&](int top, const line_geometry &g, const QString &label, BoxRect &field) {
            painter.setFont(label_font(label, font, painter.device(), g.label_room));
            painter.drawText(QRect(g.label_x, top, g.label_room, 16), kLabelFlags, label);
            painter.drawLine(g.line_x1, top + 13, g.line_x2, top + 13);
            field = BoxRect{g.line_x1, top, g.line_x2, top + 13};
        });
}

void draw_student_box_pdf(QPainter &painter, double sx, double sy, double x1, double y1,
                          double x2, double y2, int DNI_ID, int CODI_ID, int GROUP_ID,
                          const QString &id_caption, const QString &code_caption,
                          const QString &group_caption, int base_size, const QColor &color,
                          BoxRectF &name_rect, BoxRectF &surname_rect, BoxRectF &date_rect,
                          BoxRectF &id_rect, BoxRectF &code_rect, BoxRectF &group_rect)
{
    const QFont font = sheet_font(base_size + __i32_font_size_offset + (__b_big_letters ? 2 : 1), false);
    painter.setFont(font);
    painter.setPen(color);
    const double height = DNI_ID == 1 ? y2 - y1 : 140 * sy - y1;
    painter.drawRoundedRect(QRect(int(x1), int(y1), int(x2 - x1), int(height)), 5, 5,
                            Qt::AbsoluteSize);
    for_each_student_line(
        DNI_ID, CODI_ID, GROUP_ID, id_caption, code_caption, group_caption, name_rect,
        surname_rect, date_rect, id_rect, code_rect, group_rect,
        [&](int top, const line_geometry &g, const QString &label, BoxRectF &field) {
            // Its letters are larger than the picture's for the same box: a
            // title the picture shows whole is made smaller to stay on its
            // line, and drawn whole, its foot below the box's lower edge.
            painter.setFont(label_font(label, font, painter.device(), g.label_room * sx));
            painter.drawText(QRectF(g.label_x * sx, top * sy, g.label_room * sx, 15 * sy), kLabelFlags | Qt::TextDontClip,
                             label);
            painter.setFont(font);
            const double lx1 = g.line_x1 * sx, lx2 = g.line_x2 * sx;
            const double ly = (top + 13) * sy;
            painter.drawLine(int(lx1), int(ly), int(lx2), int(ly));
            field = BoxRectF{lx1, top * sy, lx2, ly};
        });
}
