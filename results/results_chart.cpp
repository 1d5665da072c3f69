/*
 * Draws percentages as a histogram or a pie, with an optional legend. The free functions turn
 * sizes and percentages into whole-pixel positions and need no painter; the class keeps the pieces
 * and the geometry and paints with what they return. Geometry, type and pieces have to be set
 * before drawing, because nothing is computed until then. The legend is painted by a separate
 * call, so a caller that wants it must make both.
 */
#include "results/results_chart.h"
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace {
// The cast drops the fraction, so 2.7 gives 2 and -2.7 gives -2, not -3. This matters for the
// negative bar heights.
int whole(double v) { return int(v); }  // toward zero, as the painter's integer calls take it

QPen black_pen() { return QPen(Qt::SolidLine); }
}  // namespace

histogram_bar histogram_bar_geometry(double x, double y, double width, double height, int pieces, int index,
                                     float percentage)
{
    histogram_bar b;
    // Without pieces the division below would be by zero; the bar is returned as constructed.
    if (pieces <= 0)
        return b;
    // Each bar has a gap of 15 on its left. With width 400 and 4 pieces a bar is (400 - 60) / 4 =
    // 85 wide, and the bar of index 1 starts at x + 115.
    b.bar_width = (width - 15.0 * pieces) / pieces;
    b.left = x + 15.0 + index * (b.bar_width + 15.0);
    b.value_height = height / 100.0 * double(percentage);
    // Heights are negative because the rectangles grow upwards from the base. For height 200 and
    // 50 percent the value height is 100, so the bar gets -105 and the shadow -97.
    b.shadow = {whole(b.left - 7.5), whole(y + height - 1.0), whole(b.bar_width), whole(-b.value_height + 2.5)};
    b.bar = {whole(b.left), whole(y + height), whole(b.bar_width), whole(-b.value_height - 5.0)};
    return b;
}

QPoint histogram_label_position(const histogram_bar &bar, double y, double height, int label_width, int font_height)
{
    // Centres the label on the bar. A bar at 115 that is 85 wide, with a label of 30, gives 115 +
    // 42.5 - 15 = 142.5, so 142.
    return QPoint(whole(bar.left + bar.bar_width / 2.0 - label_width / 2),
                  whole(y + height - bar.value_height - font_height / 2));
}

QLine histogram_tick(double x, double y, double height, int k)
{
    // Counted from the top: with height 200, tick 3 lies 60 below y.
    const int at = whole(y + height / 10.0 * k);
    return QLine(whole(x - 3.0), at, whole(x + 3.0), at);
}

std::vector<QLine> histogram_axes(double x, double y, double width, double height)
{
    const int left = whole(x), top = whole(y), base = whole(y + height);
    // The vertical axis, the two strokes of its arrow head, then the base line.
    return {QLine(left, base, left, top), QLine(left, top, whole(x + 4.0), whole(y + 10.0)),
            QLine(left, top, whole(x - 4.0), whole(y + 10.0)), QLine(left, base, whole(x + width), base)};
}

std::vector<pie_slice> pie_slices(const std::vector<float> &percentages)
{
    std::vector<pie_slice> slices;
    slices.reserve(percentages.size());
    double angle = 0.0;
    for (float p : percentages) {
        // One percent is 3.6 degrees, and Qt takes pie angles in sixteenths of a degree: 25
        // percent is 90 degrees, or 1440. The running angle stays a double, so the rounding of one
        // slice is not carried into the next start.
        const double sweep = 3.6 * double(p);
        slices.push_back({whole(angle * 16.0), whole(sweep * 16.0)});
        angle += sweep;
    }
    return slices;
}

// The shadow covers the sum of the slices, so when they add up to 75 percent it spans 4320 of 5760
// and leaves the same gap.
int pie_shadow_span16(const std::vector<float> &percentages)
{
    double total = 0.0;
    for (float p : percentages)
        total += 3.6 * double(p);
    return whole(total * 16.0);
}

// Six significant digits without trailing zeros: 50 gives "50%" and 12.5 gives "12.5%".
QString chart_value_label(float percentage) { return QString::number(double(percentage), 'g', 6) + QLatin1Char('%'); }

QString chart_legend_label(const QString &name, float percentage)
{
    return name + QStringLiteral(" - ") + chart_value_label(percentage);
}

QPoint legend_square_corner(double legend_x, double legend_y, int index, int font_height)
{
    // Entries are one font height plus 10 apart: with height 16, entry 2 starts 5 + 52 = 57 below
    // the legend's top.
    return QPoint(whole(legend_x + 5.0), whole(legend_y + 5.0 + index * (font_height + 10)));
}

QPoint legend_label_position(double legend_x, double legend_y, int index, int font_height)
{
    const QPoint square = legend_square_corner(legend_x, legend_y, index, font_height);
    // drawText() takes this point as the text's baseline, so it lies below the middle of the
    // square: 13 down for a font height of 16.
    return QPoint(square.x() + font_height + 5, square.y() + font_height / 2 + 5);
}

int results_chart::set_chart_type(int type)
{
    i32_chart_type = type;
    return 0;
}

int results_chart::set_legend_type(int type)
{
    i32_legend_type = type;
    return 0;
}

int results_chart::set_chart_geometry(double x, double y, double width, double height)
{
    d_x = x;
    d_y = y;
    d_width = width;
    d_height = height;
    // The legend's place follows from the chart's, 20 to its right, so a new geometry moves both.
    d_legend_x = x + width + 20.0;
    d_legend_y = y;
    return 0;
}

int results_chart::add_piece(const QString &name, const QColor &color, float percentage)
{
    vec_pieces.push_back({name, color, percentage});
    return 0;
}

std::vector<float> results_chart::percentages() const
{
    std::vector<float> out;
    out.reserve(size_t(vec_pieces.size()));
    for (const results_chart_piece &p : vec_pieces)
        out.push_back(p.f32_piece_percentage);
    return out;
}

int results_chart::draw_chart(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    // Any other type paints nothing, and 0 is still returned.
    if (i32_chart_type == 0)
        draw_histogram(painter);
    else if (i32_chart_type == 1)
        draw_pie(painter);
    return 0;
}

void results_chart::draw_histogram(QPainter &painter)
{
    const int n = int(vec_pieces.size());
    // The gradient spans the whole chart and not each bar, so a low bar shows mostly its own
    // colour while a tall one darkens towards its top.
    QLinearGradient gradient(d_x + d_width / 2.0, d_y, d_x + d_width / 2.0, d_y + d_height);
    gradient.setColorAt(0, Qt::black);
    QPen outline;
    outline.setWidth(3);
    const QFontMetrics metrics = painter.fontMetrics();
    for (int i = 0; i < n; ++i) {
        const results_chart_piece &piece = vec_pieces[i];
        const histogram_bar b = histogram_bar_geometry(d_x, d_y, d_width, d_height, n, i, piece.f32_piece_percentage);
        // The shadow comes first so that the bar covers most of it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(Qt::darkGray, Qt::SolidPattern));
        painter.drawRect(b.shadow.area());

        // Setting a stop at the same position replaces the old one, so a single gradient serves
        // every piece.
        gradient.setColorAt(1, piece.QC_piece_color);
        painter.setBrush(gradient);
        outline.setColor(piece.QC_piece_color);
        painter.setPen(outline);
        painter.drawRect(b.bar.area());

        painter.setPen(black_pen());
        const QString label = chart_value_label(piece.f32_piece_percentage);
        painter.drawText(histogram_label_position(b, d_y, d_height, metrics.horizontalAdvance(label), metrics.height()),
                         label);
    }
    // Ticks and axes come last, to lie over the bars.
    painter.setPen(black_pen());
    for (int k = 1; k <= 9; ++k)
        painter.drawLine(histogram_tick(d_x, d_y, d_height, k));
    for (const QLine &line : histogram_axes(d_x, d_y, d_width, d_height))
        painter.drawLine(line);
}

void results_chart::draw_pie(QPainter &painter)
{
    const std::vector<float> shares = percentages();
    // Black lies at 2.5 times the height, so the pie's lower edge is only 40 percent of the way to
    // it.
    QLinearGradient gradient(d_x + d_width / 2.0, d_y, d_x + d_width / 2.0, d_y + 2.5 * d_height);
    gradient.setColorAt(1, Qt::black);
    const int x = whole(d_x), y = whole(d_y), w = whole(d_width), h = whole(d_height);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(Qt::darkGray, Qt::SolidPattern));
    // One shape, 5 lower than the pie and drawn before it, so that it shows only along the lower
    // edge.
    painter.drawPie(x, whole(d_y + 5.0), w, h, 0, pie_shadow_span16(shares));

    QPen outline;
    outline.setWidth(2);
    const std::vector<pie_slice> slices = pie_slices(shares);
    for (size_t i = 0; i < slices.size(); ++i) {
        // Slices have the same order and number as the pieces, so one index serves both.
        const QColor &color = vec_pieces[qsizetype(i)].QC_piece_color;
        gradient.setColorAt(0, color);
        painter.setBrush(gradient);
        outline.setColor(color);
        painter.setPen(outline);
        painter.drawPie(x, y, w, h, slices[i].start16, slices[i].span16);
    }
}

void results_chart::draw_legend(QPainter &painter)
{
    painter.setPen(black_pen());
    // Only legend type 0 is drawn.
    if (i32_legend_type != 0)
        return;
    const int h = painter.fontMetrics().height();
    for (int i = int(vec_pieces.size()) - 1; i >= 0; --i) {
        const results_chart_piece &piece = vec_pieces[i];
        const QPoint corner = legend_square_corner(d_legend_x, d_legend_y, i, h);
        painter.setBrush(QBrush(piece.QC_piece_color, Qt::SolidPattern));
        painter.drawRect(QRect(corner, QSize(h, h)));
        painter.drawText(legend_label_position(d_legend_x, d_legend_y, i, h),
                         chart_legend_label(piece.QS_piece_name, piece.f32_piece_percentage));
    }
}
