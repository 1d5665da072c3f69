/*
 * Holds what the statistics builders share. A builder fills the cursor's element, pushes copies of
 * it into the page under construction and hands the finished page to add_page;
 * render_statistics_page replays such elements in order onto an image. Number helpers compute
 * shares and give them their text, with separate forms for pages and CSV. The clock is one
 * function kept for the whole program, and statistics_date_text asks it anew on each call.
 */
#include "results/statistics_pages.h"
#include <QLocale>
#include "app/core/csv_file.h"
#include "app/core/own_fonts.h"
#include "app/core/text_helpers.h"
#include "results/results_chart.h"
#include <QColor>
#include <QPainter>
#include <cmath>

void statistics_pages::add_page(statistics_page page, qint64 width, qint64 height)
{
    // The three vectors run in step: index i in each belongs to the same page.
    vec_vec_str_graph_res.push_back(std::move(page));
    vec_page_width.push_back(qint32(width));
    vec_page_height.push_back(qint32(height));
}

void statistics_cursor::clear_pieces()
{
    // Empties the three lists together, as the renderer pairs them by index. Position, font, size
    // and chart type stay set for the next push.
    str_graph_res_aux.vec_piece_names.clear();
    str_graph_res_aux.vec_piece_percentages.clear();
    str_graph_res_aux.vec_piece_colors.clear();
}

void statistics_cursor::text_at(quint32 x, quint32 y, const QFont &font, const QString &text)
{
    struct_graphical_results &e = str_graph_res_aux;
    e.pos_x = qint32(x);
    e.pos_y = qint32(y);
    e.font = font;
    // The flag stays false after the push, so whoever draws a chart next has to set it to true
    // again. The font given here persists in the same way.
    e.b_graph = false;
    e.QS_text = text;
    push();
}

QFont statistics_font(int points, bool bold)
{
    return QFont(own_family(QStringLiteral("Arial")), points, bold ? QFont::Bold : QFont::Normal);
}

QString statistics_number(double value) { return QString::number(value, 'g', 6); }

QString statistics_csv_number(double value, const QString &decimal_point)
{
    // A division by 0 in doubles gives infinity or NaN instead of stopping the program, so the
    // test can wait until the number is written.
    if (!std::isfinite(value))
        return QStringLiteral("---");
    return statistics_number(value).replace(QLatin1Char('.'), decimal_point);
}

float statistics_share(double a, double b, unsigned decimals)
{
    // With a = 1, b = 3 and one decimal this is 33.3; the division runs in double and is narrowed
    // before the rounding.
    return round_to_decimals(float(a / b * 100.0), decimals);
}

float statistics_complement(double a, double b, unsigned decimals)
{
    return round_to_decimals(float(100.0 - a / b * 100.0), decimals);
}

QString two_digit_group(qint32 group)
{
    // Only a read group of one digit is widened; -1 stays as it is.
    return group >= 0 && group <= 9 ? QLatin1Char('0') + QString::number(group) : QString::number(group);
}

QString statistics_csv_cell(const QString &text) { return csv_field(text); }

QStringList statistics_color_names()
{
    QStringList names = QColor::colorNames();
    static const char *const kFirst[] = {"gold",      "coral",      "cyan",          "violet",     "aliceblue",
                                         "lightpink", "lime",       "coral",         "lightseagreen", "aquamarine",
                                         "floralwhite", "sandybrown", "lightslategray"};
    // Overwrites in place while the list has entries and appends once it runs out, so the result
    // has at least 13 names.
    for (int i = 0; i < 13; ++i) {
        if (i < names.size())
            names[i] = QString::fromLatin1(kFirst[i]);
        else
            names << QString::fromLatin1(kFirst[i]);
    }
    return names;
}

void draw_statistics_header(statistics_page &page, quint32 pos_x, quint32 pos_y, const QString &QS_ref_number,
                            const QString &QS_date_in, quint32 ui32_num_page, quint32 total_pages)
{
    struct_graphical_results e;
    e.font = statistics_font(10, false);
    e.b_graph = false;
    // One element serves the three texts: each push copies it, and just x and the text change in
    // between.
    const auto add = [&](quint32 x, const QString &text) {
        e.pos_x = qint32(x);
        e.pos_y = qint32(pos_y);
        e.QS_text = text;
        page.push_back(e);
    };
    add(pos_x, statistics_text::tr("ZORVIK STATISTICS >>> ") + statistics_text::tr("           Test Reference: ") +
                   QS_ref_number);
    add(pos_x + 500, QS_date_in);
    add(pos_x + 900, statistics_text::tr("Page: ") + QString::number(ui32_num_page) + QLatin1Char('/') +
                         QString::number(total_pages));
}

QImage render_statistics_page(const statistics_page &page, qint32 width, qint32 height)
{
    // A side of 0 or less would make a null image, on which the painter could not start; 1 pixel
    // is the least.
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (const struct_graphical_results &e : page) {
        painter.setFont(e.font);
        painter.drawText(QPoint(e.pos_x, e.pos_y), e.QS_text);
        if (!e.b_graph)
            continue;
        results_chart chart;
        chart.set_chart_type(e.type_graph);
        chart.set_legend_type(e.type_legend);
        chart.set_chart_geometry(e.pos_x, e.pos_y + 50.0, e.width, e.height);
        // The shortest of the three lists sets the count, so no index runs past the end of another
        // list.
        const size_t n = std::min({e.vec_piece_names.size(), e.vec_piece_percentages.size(), e.vec_piece_colors.size()});
        for (size_t i = 0; i < n; ++i) {
            const float p = e.vec_piece_percentages[i];
            // NaN fails both comparisons, so a share with a divisor of 0 adds no piece, like one
            // outside the range.
            if (p >= 0.0f && p <= 100.0f)
                chart.add_piece(e.vec_piece_names[i], e.vec_piece_colors[i], p);
        }
        chart.draw_chart(painter);
        chart.draw_legend(painter);
    }
    // The painter has to let go of the image before it is returned.
    painter.end();
    return image;
}

namespace {
// Returns a reference to a static made on first use, so set_statistics_clock can replace the
// function that statistics_date_text calls.
std::function<QDateTime()> &clock_function()
{
    static std::function<QDateTime()> f;
    return f;
}
}  // namespace

QString statistics_date_text()
{
    // Read once, so the date and the time come from the same instant even around midnight.
    const QDateTime now = clock_function() ? clock_function()() : QDateTime::currentDateTime();
    // Qt's own text date names the day and month in English only: this one
    // names them in the language the teacher chose.
    const QLocale locale;
    const QDate day = now.date();
    return locale.dayName(day.dayOfWeek(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.standaloneMonthName(day.month(), QLocale::ShortFormat) + QLatin1Char(' ') +
           QString::number(day.day()) + QLatin1Char(' ') + now.time().toString(QStringLiteral("HH:mm:ss")) +
           QLatin1Char(' ') + QString::number(day.year());
}

void set_statistics_clock(std::function<QDateTime()> clock) { clock_function() = std::move(clock); }
