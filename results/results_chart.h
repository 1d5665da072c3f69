#pragma once
// One chart of a statistics page: a histogram or a pie of named, coloured
// pieces given in percent, with its legend beside it, drawn on a painter in
// its current font. The geometry is a set of pure functions in the painter's
// integer forms (coordinates truncated toward zero, pie angles in sixteenths
// of a degree), so that what is drawn can be checked without a picture.
// Widget-free.
#include <QColor>
#include <QLine>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QVector>
#include <vector>

class QPainter;

struct results_chart_piece {
    QString QS_piece_name;
    QColor QC_piece_color;
    float f32_piece_percentage = 0.0f;
};

// A rectangle as the painter's integer call takes it: origin, width and a
// height that is negative when it reaches upward from the origin.
struct chart_rect {
    int x = 0, y = 0, width = 0, height = 0;
    int top() const { return height < 0 ? y + height : y; }
    int bottom() const { return height < 0 ? y : y + height; }
    QRectF area() const { return QRectF(x, top(), width, bottom() - top()); }
};

// Bar i of n on the histogram whose rectangle is (x, y, width, height).
struct histogram_bar {
    double left = 0.0;          // L = x + 15 + i (w + 15)
    double bar_width = 0.0;     // w = (width - 15 n) / n
    double value_height = 0.0;  // H = height / 100 x percentage
    chart_rect shadow;          // from (L - 7.5, y + height - 1), w by -H + 2.5
    chart_rect bar;             // from (L, y + height), w by -H - 5
};
histogram_bar histogram_bar_geometry(double x, double y, double width, double height, int pieces, int index,
                                     float percentage);
// Where the value label starts (its baseline), for a label `label_width`
// wide in a font `font_height` high.
QPoint histogram_label_position(const histogram_bar &bar, double y, double height, int label_width, int font_height);
// Tick k (1 to 9) on the vertical axis, the two axes and the arrow head.
QLine histogram_tick(double x, double y, double height, int k);
std::vector<QLine> histogram_axes(double x, double y, double width, double height);

// One slice: where it starts and how far it reaches, in sixteenths of a degree.
struct pie_slice {
    int start16 = 0;
    int span16 = 0;
};
std::vector<pie_slice> pie_slices(const std::vector<float> &percentages);
// The shadow's span: the sum of the sweeps.
int pie_shadow_span16(const std::vector<float> &percentages);

// "50%", "12.5%", "66.7%": six significant digits at most.
QString chart_value_label(float percentage);
// "name - 50%".
QString chart_legend_label(const QString &name, float percentage);
// Legend row i: its square's corner (the square is `font_height` wide) and
// the start of its label, below the legend corner.
QPoint legend_square_corner(double legend_x, double legend_y, int index, int font_height);
QPoint legend_label_position(double legend_x, double legend_y, int index, int font_height);

class results_chart {
public:
    results_chart() = default;

    int set_chart_type(int type);
    int set_legend_type(int type);
    int set_chart_geometry(double x, double y, double width, double height);
    int add_piece(const QString &name, const QColor &color, float percentage);
    int draw_chart(QPainter &painter);
    void draw_legend(QPainter &painter);

    const QVector<results_chart_piece> &pieces() const { return vec_pieces; }

private:
    void draw_histogram(QPainter &painter);
    void draw_pie(QPainter &painter);
    std::vector<float> percentages() const;

    double d_x = 0.0, d_y = 0.0, d_width = 0.0, d_height = 0.0;
    double d_legend_x = 0.0, d_legend_y = 0.0;
    QVector<results_chart_piece> vec_pieces;
    int i32_chart_type = 0;   // 0 histogram, 1 pie; others draw nothing
    int i32_legend_type = 0;  // 0 beside the chart; others draw none
};
