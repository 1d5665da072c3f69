// Draws the program's icons into PNG files at build time.
// Usage: zorvik_icongen OUTPUT_FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <map>

namespace {
using Draw = std::function<void(QPainter &)>;
// Side in pixels of each icon image. The drawing functions below use plain coordinates on a 64 by
// 64 canvas and do not scale with it, so a larger value would add empty space at the right and
// bottom, and a smaller one would cut the drawings off.
const int S = 64;

// The lens is centred at (26, 26), which sign() relies on. The handle starts at (39, 39), about
// 18.4 from that centre and so just past the radius of 17; the two thick strokes overlap there and
// leave no gap.
void magnifier(QPainter &p)
{
    p.setPen(QPen(QColor(40, 60, 90), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(220, 235, 250));
    p.drawEllipse(QPointF(26, 26), 17, 17);
    p.setPen(QPen(QColor(40, 60, 90), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(39, 39), QPointF(56, 56));
}

// Goes on top of magnifier(): both strokes are 16 long and centred on the lens at (26, 26). Call
// it after the lens, whose fill would otherwise cover it.
void sign(QPainter &p, bool plus)
{
    p.setPen(QPen(QColor(40, 60, 90), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 26), QPointF(34, 26));
    if (plus)
        p.drawLine(QPointF(26, 18), QPointF(26, 34));
}

// Strokes a shaft and two barbs with whatever pen the caller has set, so colour and width must be
// chosen beforehand. The two points must differ, since the barbs take their direction from the
// shaft.
void arrow(QPainter &p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    // Built backwards, from the tip to the tail, so that the tip is the fixed first point:
    // changing the length or angle of a QLineF moves its second point alone.
    const QLineF l(to, from);
    QLineF a = l;
    a.setLength(8);
    // Each barb leans 35 degrees off the way back to the tail. For an arrow from (32, 32) to (12,
    // 32) the way back has angle 0, so the barbs end near (18.6, 27.4) and (18.6, 36.6).
    a.setAngle(l.angle() + 35);
    p.drawLine(a);
    a.setAngle(l.angle() - 35);
    p.drawLine(a);
}

void fit_width(QPainter &p)
{
    p.setPen(QPen(QColor(40, 60, 90), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 10), QPointF(6, 54));
    p.drawLine(QPointF(58, 10), QPointF(58, 54));
    // Both arrows start at the centre and stop 6 short of the bars at x 6 and 58, so the heads
    // stay apart from the bars.
    arrow(p, QPointF(32, 32), QPointF(12, 32));
    arrow(p, QPointF(32, 32), QPointF(52, 32));
}

void fit_window(QPainter &p)
{
    p.setPen(QPen(QColor(40, 60, 90), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6, 6, 52, 52));
    arrow(p, QPointF(32, 32), QPointF(14, 14));
    arrow(p, QPointF(32, 32), QPointF(50, 50));
}

// Leaves its pen set on the painter. The callers in the icon table all give it a shaft of 42, such
// as 54 to 12 or 10 to 52.
void bold_arrow(QPainter &p, QPointF from, QPointF to)
{
    p.setPen(QPen(QColor(40, 90, 160), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    arrow(p, from, to);
}

// A small sheet with a sign on it: the main window's test and tool commands.
void sheet_with(QPainter &p, const QColor &sign_color, const std::function<void(QPainter &)> &sign_draw)
{
    p.setPen(QPen(QColor(40, 60, 90), 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(10, 4, 38, 50), 3, 3);
    // The ruled lines end at y 36 although the sheet reaches 54, which leaves the lower part for
    // the sign. IconStatements continues the same spacing with a line at 46.
    for (int y : {16, 26, 36})
        p.drawLine(QPointF(17, y), QPointF(41, y));
    // The pen and the empty brush are set before the callback runs, so a callback needs to give
    // geometry alone. With the brush still white, a closed shape such as the ellipse of IconShow
    // would hide the sheet behind it.
    p.setPen(QPen(sign_color, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    sign_draw(p);
}

void swatch(QPainter &p, const QColor &c)
{
    p.setPen(QPen(QColor(50, 50, 50), 3));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(8, 8, 48, 48), 6, 6);
}

// A side panel beside a page: the results window's menu toggle.
void side_menu(QPainter &p, bool shown)
{
    p.setPen(QPen(QColor(40, 60, 90), 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 8, 52, 48));
    p.setBrush(shown ? QColor(40, 90, 160) : QColor(200, 205, 215));
    // The panel shares the page's right edge at x 58 and its pen, so its left outline at x 40
    // doubles as the divider.
    p.drawRect(QRectF(40, 8, 18, 48));
    // The arrow lies on the panel, so its colour follows the fill: white on the blue panel, dark
    // on the pale grey one. It points into the page when the panel is shown and outwards when it
    // is not.
    p.setPen(QPen(shown ? Qt::white : QColor(40, 60, 90), 4, Qt::SolidLine, Qt::RoundCap));
    if (shown)
        arrow(p, QPointF(54, 32), QPointF(44, 32));
    else
        arrow(p, QPointF(44, 32), QPointF(54, 32));
}

// A sheet with a band of information above or below it, shown or hidden.
void sheet_band(QPainter &p, bool top, bool shown)
{
    p.setPen(QPen(QColor(40, 60, 90), 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(14, 4, 36, 56));
    p.setPen(Qt::NoPen);
    p.setBrush(shown ? QColor(30, 150, 60) : QColor(190, 190, 190));
    // The band has no outline and starts at x 16, just inside the sheet's frame, whose 3 wide line
    // at x 14 reaches to 15.5. It covers y 6 to 18 at the top or 44 to 56 at the bottom.
    p.drawRect(QRectF(16, top ? 6 : 44, 32, 12));
    if (!shown) {
        p.setPen(QPen(QColor(200, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
        // The strike follows the band: its middle is (32, 13) for the top band, centred at y 12,
        // and (32, 48) for the bottom one, centred at y 50.
        p.drawLine(QPointF(12, top ? 24 : 58), QPointF(52, top ? 2 : 38));
    }
}

// Bars from short to long beside a downward arrow: sorting, on or off.
void sort_bars(QPainter &p, bool on)
{
    const QColor bars = on ? QColor(40, 90, 160) : QColor(160, 165, 175);
    p.setPen(QPen(bars, 6, Qt::SolidLine, Qt::RoundCap));
    // Each bar is 13 lower and 8 longer than the one before: y runs 12, 25, 38, 51 and the right
    // ends 18, 26, 34, 42, which keeps clear of the arrow at x 52.
    for (int k = 0; k < 4; ++k)
        p.drawLine(QPointF(8, 12 + 13 * k), QPointF(18 + 8 * k, 12 + 13 * k));
    p.setPen(QPen(on ? QColor(30, 140, 60) : QColor(160, 165, 175), 5, Qt::SolidLine, Qt::RoundCap));
    arrow(p, QPointF(52, 8), QPointF(52, 56));
    if (!on) {
        // The red strike goes on last, over the greyed bars and arrow, from corner to corner.
        p.setPen(QPen(QColor(200, 30, 30), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 58), QPointF(58, 6));
    }
}

// A funnel: the filter toggle; off is grey and struck through.
void funnel(QPainter &p, bool on)
{
    p.setPen(QPen(QColor(40, 60, 90), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(on ? QColor(60, 140, 220) : QColor(200, 204, 210));
    // The mouth spans x 6 to 58 and narrows to a neck from 26 to 38 at y 32. The two ends of the
    // neck differ, 54 and 60, which gives the slanted spout. drawPolygon closes the outline
    // itself.
    const QPointF shape[] = {{6, 8}, {58, 8}, {38, 32}, {38, 54}, {26, 60}, {26, 32}};
    p.drawPolygon(shape, 6);
    if (!on) {
        p.setPen(QPen(QColor(200, 30, 30), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 58), QPointF(58, 6));
    }
}

// A grid of cells, as a spreadsheet shows them.
void table_grid(QPainter &p)
{
    // An overload of its own, chosen when no bool is passed; table_grid(p, bool) draws another
    // table. Rows are 11 high (8, 19, 30, 41, 52), and the table stops at x 46 so that
    // table_transfer has room for its arrow.
    p.setPen(QPen(QColor(30, 110, 60), 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 8, 40, 44));
    for (int y : {19, 30, 41})
        p.drawLine(QPointF(6, y), QPointF(46, y));
    p.drawLine(QPointF(19, 8), QPointF(19, 52));
}

// A picture: a frame with a hill and a sun.
// A table with an arrow out of it (export) or into it (import).
void table_transfer(QPainter &p, bool into)
{
    table_grid(p);
    // Set after the table, which leaves its own thinner green pen behind. The same 26 long shaft
    // serves both directions with its ends swapped, and it crosses the table's right edge at x 46.
    p.setPen(QPen(QColor(40, 90, 160), 5, Qt::SolidLine, Qt::RoundCap));
    if (into)
        arrow(p, QPointF(60, 46), QPointF(34, 46));
    else
        arrow(p, QPointF(34, 46), QPointF(60, 46));
}

// The point (x, y) is the top left corner of a 36 by 30 frame, and the hill and sun are placed
// relative to it, so the picture can be moved as a whole. Half of the 3 wide outline falls outside
// the frame.
void picture(QPainter &p, qreal x, qreal y)
{
    p.setPen(QPen(QColor(40, 60, 90), 3));
    p.setBrush(QColor(220, 235, 250));
    p.drawRect(QRectF(x, y, 36, 30));
    // The outline is switched off so that hill and sun are plain fills. The hill keeps 2 away from
    // the frame's edges, which clears the inner half of its line.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 150, 60));
    QPainterPath hill;
    hill.moveTo(x + 2, y + 28);
    hill.lineTo(x + 14, y + 12);
    hill.lineTo(x + 34, y + 28);
    hill.closeSubpath();
    p.drawPath(hill);
    p.setBrush(QColor(240, 190, 30));
    p.drawEllipse(QPointF(x + 27, y + 9), 4, 4);
}

// Table rows with a sign beside them: add, remove, remove all.
void table_rows(QPainter &p, int rows, const QColor &sign_color, bool plus)
{
    p.setPen(QPen(QColor(40, 60, 90), 3));
    p.setBrush(Qt::white);
    // Rows are 12 high with a step of 14, so three of them cover y 10 to 50. A fourth would end at
    // 64, with its lower outline cut by the canvas edge.
    for (int r = 0; r < rows; ++r)
        p.drawRect(QRectF(6, 10 + 14 * r, 34, 12));
    // The minus stroke is drawn in all cases. A caller that wants rows without a sign passes a
    // transparent colour, as IconEditRow does.
    p.setPen(QPen(sign_color, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(44, 32), QPointF(60, 32));
    if (plus)
        p.drawLine(QPointF(52, 24), QPointF(52, 40));
}

// A letter drawn in the middle of the icon: the text-format commands.
void letter(QPainter &p, const QString &text, bool bold, bool italic, QRectF box = QRectF(0, 0, 64, 64),
            int pixels = 44)
{
    // If this font is not installed where the program runs, Qt picks a substitute, so the letter
    // shapes in the icons depend on the fonts of the build machine.
    QFont f(QStringLiteral("Liberation Serif"));
    // A size in pixels keeps the letter the same whatever the resolution of the paint device; a
    // point size would depend on it.
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    p.setFont(f);
    p.setPen(QColor(30, 40, 60));
    // Callers shift the letter by changing the box, because the text is centred in it: a box
    // ending at y 56 instead of 64 raises the letter by 4 and frees space for an underline.
    p.drawText(box, Qt::AlignCenter, text);
}

// Lines of text set to one side: the alignment commands (0 left, 1 centre, 2 right, 3 justify).
void text_lines(QPainter &p, int align)
{
    p.setPen(QPen(QColor(40, 60, 90), 5, Qt::SolidLine, Qt::RoundCap));
    const double lengths[] = {44, 30, 44, 24, 38};
    for (int i = 0; i < 5; ++i) {
        // Justified text ignores the table of lengths and gives all five lines the full width of
        // 48, from x 8 to 56.
        const double len = align == 3 ? 48 : lengths[i];
        // For the second line, 30 long, the start is 8 on the left, 32 - 15 = 17 when centred and
        // 56 - 30 = 26 on the right. Any value other than 0, 1 and 3 is set to the right.
        const double x = align == 0 || align == 3 ? 8 : align == 1 ? 32 - len / 2 : 56 - len;
        const double y = 10 + 11 * i;
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
}

// A turning arrow: undo (to the left) and redo (to the right).
void turn_arrow(QPainter &p, bool left)
{
    // Saved because redo changes the coordinate system; restore() at the end gives the caller back
    // its transform along with its pen and brush.
    p.save();
    if (!left) {
        // Together these map x to 64 - x, so the head's corner at x 6 lands at 58. The order
        // matters: the transform added last acts first on a point, and swapping the two calls
        // would send the drawing off the canvas.
        p.translate(64, 0);
        p.scale(-1, 1);
    }
    p.setPen(QPen(QColor(40, 90, 160), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The curve is an open path, and drawPath fills an open path as if it were closed when a brush
    // is set.
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(14, 26);
    path.cubicTo(30, 10, 58, 18, 54, 42);
    p.drawPath(path);
    QPainterPath head;
    head.moveTo(6, 18);
    head.lineTo(22, 36);
    head.lineTo(26, 14);
    head.closeSubpath();
    p.setBrush(QColor(40, 90, 160));
    // The head is already filled, so a thin pen of the same blue is enough to round its corners;
    // the 6 wide one would swell it.
    p.setPen(QPen(QColor(40, 90, 160), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(head);
    p.restore();
}

// A small grid: the table commands; `row` marks one row.
void table_grid(QPainter &p, bool row)
{
    p.setPen(QPen(QColor(40, 60, 90), 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 10, 52, 44));
    // Painted after the white table but before the lines, so that those at y 24 and 39 cover its
    // edges. It runs from x 7.5 to 56.5, exactly between the inner sides of the 3 wide frame.
    if (row)
        p.fillRect(QRectF(7.5, 25, 49, 14), QColor(250, 210, 80));
    p.drawLine(QPointF(6, 24), QPointF(58, 24));
    p.drawLine(QPointF(6, 39), QPointF(58, 39));
    p.drawLine(QPointF(23, 10), QPointF(23, 54));
    p.drawLine(QPointF(41, 10), QPointF(41, 54));
}

void sheet_outline(QPainter &p, QRectF r, const QColor &fill)
{
    // Sets both pen and brush and leaves them so. Callers that stack sheets draw the rear one
    // first, since the fill hides what lies beneath.
    p.setPen(QPen(QColor(40, 60, 90), 3));
    p.setBrush(fill);
    p.drawRect(r);
}

// A small table with a header row: the statement and version tables' row commands.
void table_with(QPainter &p, const QColor &sign_color, const std::function<void(QPainter &)> &sign_draw)
{
    p.setPen(QPen(QColor(40, 60, 90), 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 8, 44, 40));
    p.setBrush(QColor(150, 175, 210));
    // The header lies on the top 10 of the table and shares its outline; the two lines below then
    // part the remaining 30 into rows of 10.
    p.drawRect(QRectF(4, 8, 44, 10));
    for (int y : {28, 38})
        p.drawLine(QPointF(4, y), QPointF(48, y));
    p.drawLine(QPointF(22, 8), QPointF(22, 48));
    // The same agreement as in sheet_with: the callback finds the pen ready and no fill, and has
    // to draw geometry alone.
    p.setPen(QPen(sign_color, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    sign_draw(p);
}

// Uses the current pen. The value r is half an arm, so a radius of 20 round (32, 32) reaches from
// 12 to 52, plus half the pen width at each round end.
void plus_at(QPainter &p, QPointF c, double r)
{
    p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
    p.drawLine(c - QPointF(0, r), c + QPointF(0, r));
}

// Here r is measured along each axis, not along the arm: with r = 18 a stroke runs from (14, 14)
// to (50, 50), about 25.5 to each side of the centre.
void cross_at(QPainter &p, QPointF c, double r)
{
    p.drawLine(c - QPointF(r, r), c + QPointF(r, r));
    p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
}

// The manual marks editor's tools: a translucent green mark as the editor paints it.
const QColor kMarkGreen(0, 200, 0, 200);

void rotate_arrow(QPainter &p, bool clockwise)
{
    p.setPen(QPen(QColor(40, 90, 160), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QRectF r(12, 12, 40, 40);
    // drawArc counts in sixteenths of a degree, from three o'clock, with positive spans
    // anticlockwise. The two arcs mirror each other: one goes from 200 to -50 degrees, the other
    // from -20 to 230.
    p.drawArc(r, clockwise ? 200 * 16 : -20 * 16, clockwise ? -250 * 16 : 250 * 16);
    // The head at the arc's end.
    const double end = (clockwise ? 200 - 250 : -20 + 250) * M_PI / 180.0;
    // The arc's end on its circle of radius 20 round (32, 32). The sine is subtracted because y
    // grows downwards on the canvas. Clockwise, the end at -50 degrees gives about (44.9, 47.3).
    const QPointF tip(32 + 20 * std::cos(end), 32 - 20 * std::sin(end));
    // The direction of travel at the end is a quarter turn from the radius, backwards for
    // clockwise. There -50 - 90 = -140 degrees gives d as about (-0.77, 0.64), to the left and
    // down, as the arc is heading.
    const double dir = end + (clockwise ? -M_PI / 2 : M_PI / 2);
    const QPointF d(std::cos(dir), -std::sin(dir));
    // The unit vector across the direction of travel; it spreads the base of the head evenly to
    // both sides of the arc.
    const QPointF n(-d.y(), d.x());
    QPainterPath head;
    // The head reaches 9 beyond the arc's end and 3 behind it, with a base 16 wide, so it covers
    // the round cap of the arc.
    head.moveTo(tip + 9 * d);
    head.lineTo(tip - 3 * d + 8 * n);
    head.lineTo(tip - 3 * d - 8 * n);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 160));
    p.drawPath(head);
}

void folder_shape(QPainter &p)
{
    p.setPen(QPen(QColor(140, 100, 20), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(250, 205, 90));
    QPainterPath f;
    // The outline starts with the tab, which is 6 higher than the rest, and slopes down to the
    // body between x 24 and 29.
    f.moveTo(6, 16);
    f.lineTo(24, 16);
    f.lineTo(29, 22);
    f.lineTo(58, 22);
    f.lineTo(58, 54);
    f.lineTo(6, 54);
    f.closeSubpath();
    p.drawPath(f);
}

// Like sheet_outline, but with a fixed white fill and a line colour from the caller, which the
// disabled icons need for their grey.
void page(QPainter &p, const QRectF &r, const QColor &line)
{
    p.setPen(QPen(line, 3));
    p.setBrush(Qt::white);
    p.drawRect(r);
}

// The colour comes from the caller, so the disabled icons get a grey cross from the same code. It
// is centred at (46, 46), over the lower right part of the pages.
void red_cross(QPainter &p, const QColor &c)
{
    p.setPen(QPen(c, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(36, 36), QPointF(56, 56));
    p.drawLine(QPointF(56, 36), QPointF(36, 56));
}

void close_file(QPainter &p, bool enabled)
{
    page(p, QRectF(10, 6, 34, 46), enabled ? QColor(40, 60, 90) : QColor(160, 160, 160));
    red_cross(p, enabled ? QColor(200, 30, 30) : QColor(175, 175, 175));
}

void close_all(QPainter &p, bool enabled)
{
    const QColor line = enabled ? QColor(40, 60, 90) : QColor(160, 160, 160);
    page(p, QRectF(20, 4, 32, 42), line);
    // Drawn second, so its white fill hides the overlapping part of the rear page, which shows 12
    // to the right and 8 higher.
    page(p, QRectF(8, 12, 32, 42), line);
    red_cross(p, enabled ? QColor(200, 30, 30) : QColor(175, 175, 175));
}

void green_box(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(QColor(20, 20, 20), 2));
    // The fill has an alpha of 200 out of 255, so boxes drawn earlier still show through. Call
    // this after the boxes it is to mark.
    p.setBrush(kMarkGreen);
    p.drawRect(r);
}

// A sheet with marked answer boxes and a pencil: editing a version on its sheet.
void edit_boxes(QPainter &p, bool on)
{
    sheet_outline(p, QRectF(8, 6, 38, 52), Qt::white);
    p.setPen(QPen(QColor(40, 60, 90), 2));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Marks one box per row, in columns 1, 2 and 0 from top to bottom.
            p.setBrush(c == (r + 1) % 3 ? QColor(30, 30, 30) : QColor(255, 255, 255));
            p.drawRect(QRectF(13 + 10 * c, 14 + 13 * r, 7, 7));
        }
    // The flag changes the pencil's colour alone; sheet and boxes look the same in the enabled and
    // the disabled icon.
    p.setPen(QPen(on ? QColor(200, 120, 20) : QColor(150, 150, 150), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(58, 20), QPointF(36, 52));
}

// Maps each output file name, with its extension, to the function that draws it. main() gives each
// entry a fresh painter, so pens, brushes and transforms left behind by one icon do not reach the
// next. A plain function such as fit_width can stand in the table directly because it has the
// signature of Draw.
const std::map<QString, Draw> &icons()
{
    // Built once, on the first call, and shared afterwards. A file name entered twice would keep
    // its first drawing and silently drop the later one, so names must be unique.
    static const std::map<QString, Draw> m = {
        {"IconZorvik.png",
         [](QPainter &p) {
             // An answer sheet with a filled bubble row.
             p.setPen(QPen(QColor(30, 50, 80), 3));
             p.setBrush(Qt::white);
             p.drawRoundedRect(QRectF(10, 4, 44, 56), 4, 4);
             for (int r = 0; r < 4; ++r)
                 for (int c = 0; c < 3; ++c) {
                     p.setPen(QPen(QColor(30, 50, 80), 2));
                     // The red bubbles fall in columns 0, 2, 1 and 0 for the four rows.
                     p.setBrush((c == (r * 2) % 3) ? QColor(200, 40, 40) : Qt::white);
                     p.drawEllipse(QPointF(21 + c * 11, 16 + r * 11), 4, 4);
                 }
         }},
        {"IconOK.png",
         [](QPainter &p) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(40, 160, 70));
             p.drawEllipse(QRectF(4, 4, 56, 56));
             p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             QPainterPath path;
             path.moveTo(18, 33);
             path.lineTo(28, 43);
             path.lineTo(46, 22);
             // Clears the green brush of the disc, so that the open path of the tick is stroked
             // and not filled too.
             p.setBrush(Qt::NoBrush);
             p.drawPath(path);
         }},
        {"IconZoomIn.png", [](QPainter &p) { magnifier(p); sign(p, true); }},
        {"IconZoomOut.png", [](QPainter &p) { magnifier(p); sign(p, false); }},
        {"IconZoomFitWidth.png", fit_width},
        {"IconZoomFitWindow.png", fit_window},
        // The PDF viewer's tool bar and dock.
        {"IconZoom-in.png", [](QPainter &p) { magnifier(p); sign(p, true); }},
        {"IconZoom-out.png", [](QPainter &p) { magnifier(p); sign(p, false); }},
        {"IconZoomFitWidth2.png", fit_width},
        {"IconZoomFitBest.png", fit_window},
        {"IconPdffind.png", magnifier},
        {"IconUp.png", [](QPainter &p) { bold_arrow(p, QPointF(32, 54), QPointF(32, 12)); }},
        {"IconDown.png", [](QPainter &p) { bold_arrow(p, QPointF(32, 10), QPointF(32, 52)); }},
        {"IconPositionBack.png", [](QPainter &p) { bold_arrow(p, QPointF(54, 32), QPointF(12, 32)); }},
        {"IconPositionForward.png", [](QPainter &p) { bold_arrow(p, QPointF(10, 32), QPointF(52, 32)); }},
        {"IconPrint.png",
         [](QPainter &p) {
             p.setPen(QPen(QColor(40, 60, 90), 3));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(18, 6, 28, 20));
             p.setBrush(QColor(150, 165, 185));
             p.drawRoundedRect(QRectF(6, 24, 52, 24), 4, 4);
             // The lower sheet comes after the printer's body so that it covers part of it and
             // seems to come out of it; the upper sheet was drawn first and is covered by the body
             // instead.
             p.setBrush(Qt::white);
             p.drawRect(QRectF(16, 40, 32, 18));
         }},
        {"IconPages.png",
         [](QPainter &p) {
             p.setPen(QPen(QColor(40, 60, 90), 3));
             p.setBrush(Qt::white);
             // Goes from the rear page to the front one: the corners move from (22, 6) over (15,
             // 13) to (8, 20), and each white fill covers part of the page before.
             for (int i = 0; i < 3; ++i)
                 p.drawRect(QRectF(22 - 7 * i, 6 + 7 * i, 30, 38));
         }},
        {"IconStructure.png",
         [](QPainter &p) {
             p.setPen(QPen(QColor(40, 60, 90), 4, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(12, 10), QPointF(12, 50));
             for (int y : {14, 30, 46}) {
                 p.drawLine(QPointF(12, y), QPointF(24, y));
                 p.drawLine(QPointF(30, y), QPointF(56, y));
             }
         }},
        {"IconNew.png", [](QPainter &p) { sheet_with(p, QColor(30, 140, 60), [](QPainter &q) {
             q.drawLine(QPointF(48, 40), QPointF(48, 60)); q.drawLine(QPointF(38, 50), QPointF(58, 50)); }); }},
        {"IconDuplicate.png", [](QPainter &p) {
             p.setPen(QPen(QColor(40, 60, 90), 3)); p.setBrush(QColor(225, 232, 240));
             p.drawRect(QRectF(20, 4, 36, 44)); p.setBrush(Qt::white); p.drawRect(QRectF(8, 16, 36, 44)); }},
        {"IconEdit.png", [](QPainter &p) { sheet_with(p, QColor(200, 120, 20), [](QPainter &q) {
             q.drawLine(QPointF(30, 58), QPointF(58, 30)); }); }},
        {"IconDelete.png", [](QPainter &p) { sheet_with(p, QColor(200, 30, 30), [](QPainter &q) {
             q.drawLine(QPointF(38, 38), QPointF(58, 58)); q.drawLine(QPointF(58, 38), QPointF(38, 58)); }); }},
        {"IconShow.png", [](QPainter &p) { sheet_with(p, QColor(40, 90, 160), [](QPainter &q) {
             q.drawEllipse(QPointF(46, 48), 10, 7); }); }},
        {"IconCorrect.png", [](QPainter &p) { sheet_with(p, QColor(30, 150, 60), [](QPainter &q) {
             q.drawLine(QPointF(30, 46), QPointF(40, 56)); q.drawLine(QPointF(40, 56), QPointF(58, 34)); }); }},
        {"IconExport.png", [](QPainter &p) { sheet_with(p, QColor(40, 90, 160), [](QPainter &q) {
             arrow(q, QPointF(34, 48), QPointF(60, 48)); }); }},
        {"IconResults.png", [](QPainter &p) {
             p.setPen(Qt::NoPen);
             const QColor c[] = {QColor(40, 90, 160), QColor(30, 150, 60), QColor(200, 120, 20)};
             // The heights are 14, 28 and 42, and the top is taken as 50 minus the height, so all
             // three bars stand on y 50, just above the axis line at 54.
             for (int i = 0; i < 3; ++i) { p.setBrush(c[i]); p.drawRect(QRectF(10 + 16 * i, 50 - 14 * (i + 1), 12, 14 * (i + 1))); }
             p.setPen(QPen(QColor(40, 60, 90), 3)); p.drawLine(QPointF(6, 54), QPointF(58, 54)); }},
        {"IconCombineResults.png", [](QPainter &p) {
             p.setPen(QPen(QColor(40, 90, 160), 5, Qt::SolidLine, Qt::RoundCap));
             // Both arrows end in the same point, (30, 32), from which a plain line carries on to
             // the right.
             arrow(p, QPointF(8, 12), QPointF(30, 32)); arrow(p, QPointF(8, 52), QPointF(30, 32));
             p.drawLine(QPointF(30, 32), QPointF(56, 32)); }},
        {"IconPalette.png", [](QPainter &p) {
             p.setPen(QPen(QColor(90, 60, 30), 3)); p.setBrush(QColor(235, 210, 160)); p.drawEllipse(QRectF(6, 10, 52, 44));
             const QColor c[] = {Qt::red, Qt::blue, QColor(30, 150, 60), Qt::yellow};
             // The remainder of i by 2 puts the paint blobs in a zigzag: y is 26, 36, 26, 36 while
             // x steps by 10.
             for (int i = 0; i < 4; ++i) { p.setBrush(c[i]); p.drawEllipse(QPointF(18 + 10 * i, 26 + (i % 2) * 10), 4, 4); } }},
        {"IconCheckMarks.png", [](QPainter &p) {
             p.setPen(QPen(QColor(40, 60, 90), 3)); p.setBrush(Qt::white); p.drawRect(QRectF(8, 4, 48, 56));
             p.setBrush(Qt::black);
             for (QPointF c : {QPointF(15, 11), QPointF(49, 11), QPointF(15, 53), QPointF(49, 53)}) p.drawEllipse(c, 4, 4); }},
        {"IconLabels.png", [](QPainter &p) {
             p.setPen(QPen(QColor(40, 60, 90), 3)); p.setBrush(QColor(250, 210, 80));
             QPainterPath tag; tag.moveTo(6, 20); tag.lineTo(40, 20); tag.lineTo(58, 32); tag.lineTo(40, 44); tag.lineTo(6, 44); tag.closeSubpath();
             // The hole in the tag is white paint, not a transparent spot.
             p.drawPath(tag); p.setBrush(Qt::white); p.drawEllipse(QPointF(42, 32), 4, 4); }},
        {"IconStatements.png", [](QPainter &p) { sheet_with(p, QColor(40, 90, 160), [](QPainter &q) {
             q.drawLine(QPointF(17, 46), QPointF(41, 46)); }); }},
        {"IconAnswers.png", [](QPainter &p) {
             p.setPen(QPen(QColor(40, 60, 90), 3)); p.setBrush(Qt::white);
             for (int r = 0; r < 3; ++r) for (int c = 0; c < 3; ++c) {
                 p.setBrush(c == r ? QColor(30, 150, 60) : Qt::white); p.drawEllipse(QPointF(14 + 18 * c, 14 + 18 * r), 6, 6); } }},
        {"IconNames.png", [](QPainter &p) {
             p.setPen(QPen(QColor(40, 60, 90), 3)); p.setBrush(QColor(200, 220, 240));
             p.drawEllipse(QPointF(32, 20), 11, 11); p.drawRoundedRect(QRectF(12, 36, 40, 22), 10, 10); }},
        {"IconSalir.png", [](QPainter &p) {
             p.setPen(QPen(QColor(40, 60, 90), 4)); p.setBrush(Qt::NoBrush); p.drawRect(QRectF(8, 6, 28, 52));
             p.setPen(QPen(QColor(200, 30, 30), 5, Qt::SolidLine, Qt::RoundCap)); arrow(p, QPointF(24, 32), QPointF(58, 32)); }},
        {"IconLogout.png", [](QPainter &p) {
             p.setPen(QPen(QColor(40, 60, 90), 3)); p.setBrush(QColor(200, 220, 240)); p.drawEllipse(QPointF(24, 20), 10, 10);
             p.drawRoundedRect(QRectF(8, 34, 32, 22), 9, 9);
             p.setPen(QPen(QColor(200, 30, 30), 5, Qt::SolidLine, Qt::RoundCap)); arrow(p, QPointF(40, 32), QPointF(60, 32)); }},
        {"IconSwitchBoxesStatement1.png", [](QPainter &p) {
             p.setPen(QPen(QColor(40, 60, 90), 3)); p.setBrush(Qt::white); p.drawRect(QRectF(10, 4, 44, 56));
             for (int r = 0; r < 4; ++r) for (int c = 0; c < 3; ++c) p.drawRect(QRectF(18 + 10 * c, 12 + 11 * r, 7, 7)); }},
        {"IconSwitchBoxesStatement2.png", [](QPainter &p) { sheet_with(p, QColor(40, 60, 90), [](QPainter &q) {
             q.drawLine(QPointF(17, 46), QPointF(32, 46)); }); }},
        // The results window's menu buttons, tool pages and statistics page.
        {"IconHideMenu.png", [](QPainter &p) { side_menu(p, false); }},
        {"IconShowMenu.png", [](QPainter &p) { side_menu(p, true); }},
        {"IconSettings.png", [](QPainter &p) {
             p.setPen(QPen(QColor(70, 80, 95), 10, Qt::SolidLine, Qt::FlatCap));
             for (int i = 0; i < 4; ++i) {
                 // fromPolar gives a line from the origin, 27 long, and moving it by (32, 32) puts
                 // its end on a circle round the icon's centre. For i = 0 that end is (59, 32).
                 const QLineF tooth = QLineF::fromPolar(27, 45.0 * i).translated(32, 32);
                 // Subtracting the point from (64, 64) mirrors it through the centre, here to (5,
                 // 32). Each line therefore makes two opposite teeth, and four lines make eight.
                 p.drawLine(QLineF(tooth.p2(), QPointF(64, 64) - tooth.p2()));
             }
             p.setPen(QPen(QColor(70, 80, 95), 3));
             p.setBrush(QColor(150, 160, 175));
             // The disc hides the crossing lines up to its radius of 18, leaving the part from
             // there to 27 as teeth. It has to follow the loop.
             p.drawEllipse(QPointF(32, 32), 18, 18);
             p.setBrush(Qt::white);
             p.drawEllipse(QPointF(32, 32), 7, 7); }},
        {"IconHideTopInfo.png", [](QPainter &p) { sheet_band(p, true, false); }},
        {"IconShowTopInfo.png", [](QPainter &p) { sheet_band(p, true, true); }},
        {"IconHideBottomInfo.png", [](QPainter &p) { sheet_band(p, false, false); }},
        {"IconShowBottomInfo.png", [](QPainter &p) { sheet_band(p, false, true); }},
        {"IconMarkSolutions.png", [](QPainter &p) {
             p.setPen(QPen(QColor(40, 60, 90), 2));
             for (int r = 0; r < 3; ++r) for (int c = 0; c < 3; ++c) {
                 p.setBrush(c == (r + 1) % 3 ? QColor(50, 0, 255) : Qt::white);
                 p.drawEllipse(QPointF(14 + 18 * c, 14 + 18 * r), 6, 6); } }},
        {"IconExportToExcel.png", [](QPainter &p) { table_transfer(p, false); }},
        {"IconImportFromExcel.png", [](QPainter &p) { table_transfer(p, true); }},
        {"IconExportToCsv.png", [](QPainter &p) { table_transfer(p, false); }},
        {"IconImportFromCsv.png", [](QPainter &p) { table_transfer(p, true); }},
        {"IconExportToJpg.png", [](QPainter &p) {
             picture(p, 4, 6);
             p.setPen(QPen(QColor(40, 90, 160), 5, Qt::SolidLine, Qt::RoundCap));
             arrow(p, QPointF(34, 50), QPointF(60, 50)); }},
        {"IconExportAllToJpg.png", [](QPainter &p) {
             picture(p, 12, 2);
             // The second picture overlaps the first and must come later to lie in front of it.
             picture(p, 4, 10);
             p.setPen(QPen(QColor(40, 90, 160), 5, Qt::SolidLine, Qt::RoundCap));
             arrow(p, QPointF(34, 52), QPointF(60, 52)); }},
        {"IconAlert.png", [](QPainter &p) {
             p.setPen(QPen(QColor(120, 80, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(QColor(250, 200, 40));
             p.drawPolygon(QPolygonF({QPointF(32, 6), QPointF(60, 56), QPointF(4, 56)}));
             p.setPen(QPen(QColor(40, 30, 0), 6, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(32, 22), QPointF(32, 40));
             // A single point drawn with a round pen 6 wide appears as a dot of that diameter, the
             // lower part of the exclamation mark.
             p.drawPoint(QPointF(32, 49)); }},
        {"IconAddRow.png", [](QPainter &p) { table_rows(p, 2, QColor(30, 140, 60), true); }},
        {"IconRemoveRow.png", [](QPainter &p) { table_rows(p, 2, QColor(200, 30, 30), false); }},
        {"IconRemoveAllRows.png", [](QPainter &p) {
             table_rows(p, 3, QColor(200, 30, 30), false);
             p.setPen(QPen(QColor(200, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(8, 8), QPointF(38, 50)); }},
        {"IconLeftArrow.png", [](QPainter &p) { bold_arrow(p, QPointF(54, 32), QPointF(12, 32)); }},
        {"IconSort.png", [](QPainter &p) { sort_bars(p, true); }},
        {"IconSortOff.png", [](QPainter &p) { sort_bars(p, false); }},
        {"IconFilter.png", [](QPainter &p) { funnel(p, true); }},
        {"IconFilterOff.png", [](QPainter &p) { funnel(p, false); }},
        {"IconEditRow.png", [](QPainter &p) {
             // The transparent sign colour leaves the rows without a minus, freeing the right side
             // for the pencil.
             table_rows(p, 2, Qt::transparent, false);
             // The flat cap ends the pencil's body squarely at (30, 56), where the thin dark line
             // takes over on the same diagonal as its point.
             p.setPen(QPen(QColor(230, 160, 30), 8, Qt::SolidLine, Qt::FlatCap));
             p.drawLine(QPointF(30, 56), QPointF(56, 30));
             p.setPen(QPen(QColor(40, 60, 90), 3, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(24, 62), QPointF(30, 56)); }},
        {"IconRightArrow.png", [](QPainter &p) { bold_arrow(p, QPointF(10, 32), QPointF(52, 32)); }},
        // The text editors' edit, format and insert commands.
        {"IconUndo.png", [](QPainter &p) { turn_arrow(p, true); }},
        {"IconRedo.png", [](QPainter &p) { turn_arrow(p, false); }},
        {"IconEditCut.png", [](QPainter &p) {
             p.setPen(QPen(QColor(40, 60, 90), 4, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(20, 6), QPointF(40, 40)); p.drawLine(QPointF(44, 6), QPointF(24, 40));
             // Without a fill the two finger rings stay open. Their centres lie about 9.4 from the
             // lower blade ends, against a radius of 9, so rings and blades meet.
             p.setBrush(Qt::NoBrush); p.setPen(QPen(QColor(200, 40, 40), 4));
             p.drawEllipse(QPointF(19, 48), 9, 9); p.drawEllipse(QPointF(45, 48), 9, 9); }},
        {"IconEditCopy.png", [](QPainter &p) {
             sheet_outline(p, QRectF(22, 4, 34, 42), QColor(225, 232, 240));
             sheet_outline(p, QRectF(8, 18, 34, 42), Qt::white); }},
        {"IconEditPaste.png", [](QPainter &p) {
             sheet_outline(p, QRectF(8, 8, 40, 52), QColor(200, 160, 100));
             // The clip goes over the board's top edge, and the white sheet comes last, over the
             // board's lower right part.
             p.fillRect(QRectF(20, 3, 16, 10), QColor(120, 120, 130));
             sheet_outline(p, QRectF(26, 24, 32, 36), Qt::white); }},
        {"IconTextBold.png", [](QPainter &p) { letter(p, QStringLiteral("B"), true, false); }},
        {"IconTextItalic.png", [](QPainter &p) { letter(p, QStringLiteral("I"), false, true); }},
        {"IconTextUnder.png", [](QPainter &p) {
             // The shortened box moves the centre of the letter from y 32 to 28, to make room for
             // the line at 56.
             letter(p, QStringLiteral("U"), false, false, QRectF(0, 0, 64, 56));
             p.setPen(QPen(QColor(30, 40, 60), 4)); p.drawLine(QPointF(16, 56), QPointF(48, 56)); }},
        {"IconTextLeft.png", [](QPainter &p) { text_lines(p, 0); }},
        {"IconTextCenter.png", [](QPainter &p) { text_lines(p, 1); }},
        {"IconTextRight.png", [](QPainter &p) { text_lines(p, 2); }},
        {"IconTextJustify.png", [](QPainter &p) { text_lines(p, 3); }},
        {"IconHighlight.png", [](QPainter &p) {
             // The yellow band is painted before the letters; the other way round it would cover
             // them.
             p.fillRect(QRectF(6, 36, 52, 20), QColor(255, 235, 40));
             letter(p, QStringLiteral("ab"), true, false, QRectF(0, 4, 64, 56), 36); }},
        {"IconStrikeOut.png", [](QPainter &p) {
             letter(p, QStringLiteral("S"), false, false);
             p.setPen(QPen(QColor(200, 40, 40), 4)); p.drawLine(QPointF(10, 34), QPointF(54, 34)); }},
        {"IconOverLine.png", [](QPainter &p) {
             letter(p, QStringLiteral("O"), false, false, QRectF(0, 8, 64, 56));
             p.setPen(QPen(QColor(30, 40, 60), 4)); p.drawLine(QPointF(14, 10), QPointF(50, 10)); }},
        {"IconSuperScript.png", [](QPainter &p) {
             // The two boxes place the characters: the large one keeps to the left 44, the small
             // one is centred at y 17. IconSubScript uses the same widths with the small box
             // centred at 49.
             letter(p, QStringLiteral("x"), false, false, QRectF(0, 8, 44, 56), 40);
             letter(p, QStringLiteral("2"), true, false, QRectF(36, 2, 26, 30), 24); }},
        {"IconSubScript.png", [](QPainter &p) {
             letter(p, QStringLiteral("x"), false, false, QRectF(0, -2, 44, 56), 40);
             letter(p, QStringLiteral("2"), true, false, QRectF(36, 34, 26, 30), 24); }},
        {"IconTable.png", [](QPainter &p) { table_grid(p, false); }},
        {"IconTableRow.png", [](QPainter &p) { table_grid(p, true); }},
        {"IconSymbol.png", [](QPainter &p) { letter(p, QString(QChar(0x03A9)), false, false, QRectF(0, 0, 64, 64), 48); }},
        // The statement editor's image entries: a picture, and a picture with a plus.
        {"IconImage.png", [](QPainter &p) { picture(p, 14, 17); }},
        {"IconInsertImage.png", [](QPainter &p) {
             picture(p, 6, 8); p.setPen(QPen(QColor(30, 140, 60), 7, Qt::SolidLine, Qt::RoundCap)); plus_at(p, QPointF(48, 48), 10); }},
        // The test editor's tools and tables.
        {"IconPointer.png", [](QPainter &p) {
             QPainterPath a; a.moveTo(16, 6); a.lineTo(16, 52); a.lineTo(27, 41); a.lineTo(36, 58); a.lineTo(43, 55);
             a.lineTo(34, 38); a.lineTo(49, 38); a.closeSubpath();
             p.setPen(QPen(QColor(30, 40, 60), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); p.setBrush(Qt::white); p.drawPath(a); }},
        {"IconHand.png", [](QPainter &p) {
             p.setPen(QPen(QColor(90, 60, 30), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); p.setBrush(QColor(245, 215, 180));
             // The outer two fingers start 6 lower than the inner ones. The palm drawn next begins
             // at y 28 and covers the lower ends of all four, which reach to 38 or 44.
             for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(16 + 9 * i, 8 + (i == 0 || i == 3 ? 6 : 0), 8, 30), 4, 4);
             p.drawRoundedRect(QRectF(14, 28, 38, 28), 10, 10);
             p.drawRoundedRect(QRectF(4, 26, 16, 9), 4, 4); }},
        {"IconZoomFitNormal.png", [](QPainter &p) {
             // The pen is set again because magnifier() leaves the 8 wide one of its handle, too
             // thick for the figure 1 inside the lens.
             magnifier(p); p.setPen(QPen(QColor(40, 60, 90), 4, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(26, 17), QPointF(26, 35)); p.drawLine(QPointF(21, 21), QPointF(26, 17)); }},
        {"IconSave.png", [](QPainter &p) {
             p.setPen(QPen(QColor(30, 50, 80), 3)); p.setBrush(QColor(60, 100, 170)); p.drawRoundedRect(QRectF(6, 6, 52, 52), 4, 4);
             p.setBrush(Qt::white); p.drawRect(QRectF(16, 6, 30, 18)); p.setBrush(QColor(200, 210, 225)); p.drawRect(QRectF(14, 34, 36, 24));
             p.setBrush(QColor(30, 50, 80)); p.drawRect(QRectF(36, 10, 6, 10)); }},
        {"IconLeftBlueArrow.png", [](QPainter &p) { bold_arrow(p, QPointF(54, 32), QPointF(12, 32)); }},
        {"IconRightBlueArrow.png", [](QPainter &p) { bold_arrow(p, QPointF(10, 32), QPointF(52, 32)); }},
        {"IconPdfPreview.png", [](QPainter &p) {
             p.setPen(QPen(QColor(40, 60, 90), 3)); p.setBrush(Qt::white); p.drawRoundedRect(QRectF(10, 4, 44, 56), 3, 3);
             p.setPen(Qt::NoPen); p.setBrush(QColor(200, 30, 30)); p.drawRect(QRectF(10, 30, 44, 18));
             // The white pen is needed for the text: drawText paints with the pen, which was
             // switched off for the red band.
             QFont f(QStringLiteral("Liberation Sans")); f.setPixelSize(15); f.setBold(true); p.setFont(f); p.setPen(Qt::white);
             p.drawText(QRectF(10, 30, 44, 18), Qt::AlignCenter, QStringLiteral("PDF")); }},
        {"IconSum.png", [](QPainter &p) { p.setPen(QPen(QColor(30, 140, 60), 9, Qt::SolidLine, Qt::RoundCap)); plus_at(p, QPointF(32, 32), 20); }},
        {"IconDeleteManualMarks.png", [](QPainter &p) { p.setPen(QPen(QColor(200, 30, 30), 9, Qt::SolidLine, Qt::RoundCap)); cross_at(p, QPointF(32, 32), 18); }},
        {"IconDuplicateRow.png", [](QPainter &p) { table_with(p, QColor(40, 90, 160), [](QPainter &q) {
             // Both squares are bare outlines, since table_with leaves no brush, so the overlap
             // shows the lines of each.
             q.drawRect(QRectF(38, 38, 14, 14)); q.drawRect(QRectF(46, 46, 14, 14)); }); }},
        {"IconAddRowRand.png", [](QPainter &p) {
             table_rows(p, 2, QColor(30, 140, 60), true);
             p.setPen(QPen(QColor(40, 60, 90), 2));
             p.setBrush(Qt::white);
             p.drawRoundedRect(QRectF(10, 38, 20, 20), 4, 4);
             p.setBrush(QColor(40, 60, 90));
             // The pips run down the diagonal of the die, whose square from (10, 38) to (30, 58)
             // has its centre at (20, 48).
             for (const QPointF &d : {QPointF(15, 43), QPointF(20, 48), QPointF(25, 53)})
                 p.drawEllipse(d, 2, 2); }},
        {"IconEditPermutations.png", [](QPainter &p) { edit_boxes(p, true); }},
        {"IconEditPermutations_disabled.png", [](QPainter &p) { edit_boxes(p, false); }},
        {"IconBgSilver.png", [](QPainter &p) { swatch(p, QColor(215, 215, 220)); }},
        {"IconBgGray.png", [](QPainter &p) { swatch(p, QColor(130, 130, 135)); }},
        {"IconBgBlack.png", [](QPainter &p) { swatch(p, QColor(30, 30, 30)); }},
        {"IconBgBlue.png", [](QPainter &p) { swatch(p, QColor(60, 100, 180)); }},
        {"IconBgBrown.png", [](QPainter &p) { swatch(p, QColor(140, 95, 55)); }},
        // The manual marks editor.
        {"IconRubber.png", [](QPainter &p) {
             // The origin is moved to the middle of the icon before turning, so the rubber can be
             // given as rectangles round (0, 0) and turns about its own centre. Its two parts meet
             // at x 6 in these turned coordinates.
             p.translate(32, 32); p.rotate(-35);
             p.setPen(QPen(QColor(90, 40, 60), 3)); p.setBrush(QColor(245, 150, 170)); p.drawRoundedRect(QRectF(-24, -11, 30, 22), 4, 4);
             p.setBrush(Qt::white); p.drawRoundedRect(QRectF(6, -11, 18, 22), 4, 4); }},
        {"IconCornerMark.png", [](QPainter &p) {
             // The page is meant to run off the canvas: its right and lower edges lie at 66, past
             // the 64 of the image, so just the upper left corner of a sheet is seen.
             page(p, QRectF(6, 6, 60, 60), QColor(40, 60, 90));
             p.setPen(Qt::NoPen); p.setBrush(Qt::black); p.drawEllipse(QRectF(11, 11, 18, 18));
             // Both circles are centred at (20, 20). The green one is larger and comes second, so
             // the black mark shows through it with a green ring around.
             p.setPen(QPen(QColor(20, 20, 20), 2)); p.setBrush(kMarkGreen); p.drawEllipse(QRectF(8, 8, 24, 24)); }},
        {"IconTestReference.png", [](QPainter &p) {
             p.setPen(QPen(QColor(40, 60, 90), 2)); p.setBrush(Qt::white);
             for (int i = 0; i < 5; ++i) p.drawRect(QRectF(6 + 11 * i, 26, 8, 8));
             // Encloses the third box, which spans x 28 to 36, with a margin of 4 at the left and
             // 6 at the right.
             green_box(p, QRectF(24, 24, 18, 12)); }},
        {"IconIdMarks.png", [](QPainter &p) {
             p.setPen(QPen(QColor(40, 60, 90), 2)); p.setBrush(Qt::white);
             for (int r = 0; r < 4; ++r) for (int c = 0; c < 4; ++c) p.drawRect(QRectF(8 + 13 * c, 8 + 13 * r, 9, 6));
             green_box(p, QRectF(18, 19, 22, 10)); }},
        {"IconBoxAnswers.png", [](QPainter &p) {
             p.setPen(QPen(QColor(40, 60, 90), 2)); p.setBrush(Qt::white);
             for (int r = 0; r < 3; ++r) for (int c = 0; c < 4; ++c) p.drawRect(QRectF(8 + 13 * c, 12 + 16 * r, 9, 9));
             // Lies round the box in the second row and third column, which covers (34, 28) to
             // (43, 37).
             green_box(p, QRectF(32, 26, 16, 12)); }},
        {"IconRotateLeft.png", [](QPainter &p) { rotate_arrow(p, false); }},
        {"IconRotateRight.png", [](QPainter &p) { rotate_arrow(p, true); }},
        {"IconOpenFolder.png", folder_shape},
        {"IconOpenFile.png", [](QPainter &p) {
             page(p, QRectF(12, 4, 34, 46), QColor(40, 60, 90));
             p.setPen(QPen(QColor(30, 140, 60), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             // Points upwards, from below the page to y 32 on its right edge.
             arrow(p, QPointF(46, 60), QPointF(46, 32)); }},
        {"IconCloseAll.png", [](QPainter &p) { close_all(p, true); }},
        {"IconCloseAllDisabled.png", [](QPainter &p) { close_all(p, false); }},
        {"IconCloseFile.png", [](QPainter &p) { close_file(p, true); }},
        {"IconCloseFileDisabled.png", [](QPainter &p) { close_file(p, false); }},
    };
    return m;
}
}  // namespace

// The wide program logo of the login frame: the icon and the name.
QImage draw_logo()
{
    QImage img(240, 64, QImage::Format_ARGB32);
    // The logo has a white ground, unlike the icons, which are transparent where nothing is drawn.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The icon draws at its usual coordinates and so fills the left 64 of the image; the name
    // starts at x 68. The lookup throws if the table has no entry of this name, so renaming that
    // entry means changing this line too.
    icons().at(QStringLiteral("IconZorvik.png"))(p);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(40);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(30, 50, 80));
    p.drawText(QRect(68, 0, 170, 64), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Zorvik"));
    return img;
}

// Writes all icons and then the logo into the folder given as first argument. The exit code tells
// the build what happened: 0 for success, 2 for a missing argument, 1 for an image that could not
// be saved.
int main(int argc, char *argv[])
{
    // Has to exist before any text is drawn, since Qt's fonts depend on it. It also takes the
    // options it knows, such as -platform, out of argc and argv, so the count is tested after this
    // line.
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    // Creates missing parent folders as well and accepts a folder that exists. The result is not
    // looked at here; if the folder cannot be made, the first save fails and the program returns
    // 1.
    QDir().mkpath(out);
    for (const auto &[name, draw] : icons()) {
        QImage img(S, S, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so it must be filled before drawing, and the
        // drawings leave much of the canvas untouched.
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
        // Finishes painting before the image is saved, and releases the image while it still
        // exists.
        p.end();
        // The file format follows from the extension in the icon's name. The first failure ends
        // the run, leaving the icons saved up to then in the folder and the logo unwritten.
        if (!img.save(out + QLatin1Char('/') + name))
            return 1;
    }
    return draw_logo().save(out + QStringLiteral("/LogoZorvik.png")) ? 0 : 1;
}
