/*
 * Lays out the page of overall marks and writes the matching CSV lines in the same pass. The page
 * runs from the totals to the approved share, the bands of all sheets and one block per version.
 * Charts are prepared in the cursor's working element, which keeps its settings from one chart to
 * the next, so the order of setting, clearing and pushing matters. Separate texts go through
 * push_text and leave that element alone. count_mark_band and normalised_mark are helpers for
 * whoever gathers the counts beforehand.
 */
#include "results/overall_marks_page.h"
#include "app/core/text_helpers.h"
#include "results/mark_computation.h"
#include <cmath>

void count_mark_band(mark_band_counts &counts, double m)
{
    // NaN has no band, and converting it to an integer below would be undefined.
    if (std::isnan(m))
        return;
    // Negative marks are clamped first, since -1.2 would otherwise give -1 and index outside the
    // bands.
    const int whole = m < 0.0 ? 0 : mark_whole_part(m);
    if (whole >= 10) {
        // A mark of 10 goes into the last band and into mark_10, but not into mark_9. The distance
        // test is needed because 10.5 also has the whole part 10 and must not be counted.
        if (whole == 10 && std::fabs(m - 10.0) <= 1e-9) {
            ++counts.bands[9];
            ++counts.mark_10;
        }
        return;
    }
    ++counts.bands[size_t(whole)];
    if (whole == 9)
        ++counts.mark_9;
}

double normalised_mark(double mark, const statistics_style &style)
{
    // Undoes the scaling to the top mark: 15 out of 20 becomes 7.5.
    return style.numeric ? mark * 10.0 / style.max_mark : mark;
}

namespace {
QString number(quint32 n) { return QString::number(n); }

// The band pieces of `c` over `divisor` by the mark style, into the element;
// the shares in piece order.
std::vector<float> add_band_pieces(struct_graphical_results &e, const mark_band_counts &c, double divisor,
                                   const QStringList &colors, const statistics_style &style, unsigned decimals)
{
    std::vector<float> shares;
    // Name, share and colour are appended together so that the three lists stay parallel. Nothing
    // is cleared here, so the element must come in without old pieces.
    const auto add = [&](const QString &name, float share, int color) {
        e.vec_piece_names.push_back(name);
        e.vec_piece_percentages.push_back(share);
        e.vec_piece_colors.push_back(QColor(colors.value(color)));
        shares.push_back(share);
    };
    if (style.numeric) {
        const double M = style.max_mark;
        // With a top mark of 20 the pieces run from 0 to 2, 2 to 4 and so on up to 18 to 20.
        for (int k = 0; k < 10; ++k) {
            const QString name = k == 0 ? QStringLiteral("0-") + statistics_number(M / 10.0)
                                        : statistics_number(k * M / 10.0) + QLatin1Char('-') +
                                              statistics_number((k + 1) * M / 10.0);
            add(name, statistics_share(c.bands[size_t(k)], divisor, decimals), k);
        }
        return shares;
    }
    int j = 0;
    for (size_t b = 0; b < style.bands.size(); ++b) {
        // An empty band gets no piece and uses up no colour, because j grows only when a piece is
        // added. band_header skips the same bands, which keeps the CSV columns in step.
        if (style.bands[b].empty())
            continue;
        double sum = 0.0;
        // Band 9 of the counts holds the tens as well, so marks 9 and 10 are taken from their own
        // counters; using the band would count a 10 as a 9. Listed marks outside 0 to 10 add
        // nothing. For a band listing 5 and 6 with 3 and 2 sheets out of 20, the sum is 15 + 10 =
        // 25.
        for (int mark : style.bands[b]) {
            if (mark >= 0 && mark <= 8)
                sum += c.bands[size_t(mark)] / divisor * 100.0;
            else if (mark == 9)
                sum += c.mark_9 / divisor * 100.0;
            else if (mark == 10)
                sum += c.mark_10 / divisor * 100.0;
        }
        add(b < style.band_texts.size() ? style.band_texts[b] : QString(), round_to_decimals(float(sum), decimals),
            j++);
    }
    return shares;
}

// The CSV values of shares, each followed by ";".
QString csv_shares(const std::vector<float> &shares, const QString &decimal_point)
{
    QString out;
    for (float s : shares)
        out += statistics_csv_number(s, decimal_point) + QLatin1Char(';');
    return out;
}

// The band header of the CSV: the numeric bands' limits or the band texts.
QString band_header(const statistics_style &style)
{
    // The numeric header has separators only between its limits, whereas the text header ends each
    // name with one.
    QString h;
    if (style.numeric) {
        const double M = style.max_mark;
        // The limits with the teacher's separator, as every figure of the file.
        const QString &dp = style.decimal_point;
        h = QStringLiteral("0 <->") + statistics_csv_number(M / 10.0, dp);
        for (int k = 1; k <= 9; ++k)
            h += QLatin1Char(';') + statistics_csv_number(k * M / 10.0, dp) + QStringLiteral(" <-> ") +
                 statistics_csv_number((k + 1) * M / 10.0, dp);
        return h;
    }
    for (size_t b = 0; b < style.bands.size(); ++b)
        if (!style.bands[b].empty())
            h += statistics_csv_cell(b < style.band_texts.size() ? style.band_texts[b] : QString()) +
                 QLatin1Char(';');
    return h;
}

void set_bar_chart(struct_graphical_results &e, quint32 x, quint32 y, qint32 width, qint32 height)
{
    e.pos_x = qint32(x);
    e.pos_y = qint32(y);
    e.font = statistics_font(15, false);
    e.b_graph = true;
    // The element is reused, so a caption from an earlier chart would show up on this one if it
    // stayed.
    e.QS_text.clear();
    e.width = width;
    e.height = height;
    e.type_graph = 0;
    e.type_legend = 0;
}

void add_approved_pieces(struct_graphical_results &e, float approved, float failed)
{
    // Assigns whole lists, so unlike add_band_pieces it replaces whatever pieces were there.
    e.vec_piece_names = {statistics_text::tr("Approved"), statistics_text::tr("Fail")};
    e.vec_piece_percentages = {approved, failed};
    e.vec_piece_colors = {QColor(Qt::green), QColor(Qt::red)};
}

// A text element of its own, leaving the working element as it is.
void push_text(statistics_page &page, quint32 x, quint32 y, const QFont &font, const QString &text)
{
    struct_graphical_results t;
    t.pos_x = qint32(x);
    t.pos_y = qint32(y);
    t.font = font;
    t.QS_text = text;
    page.push_back(t);
}
}  // namespace

void build_overall_marks_page(statistics_pages &out, statistics_cursor &cursor, const struct_correction &sheets,
                              const overall_marks_counts &counts, const QStringList &colors,
                              const statistics_titles &titles, const statistics_style &style, unsigned decimals,
                              bool marks)
{
    const QString code_caption = latin1_as_utf8(titles.QS_code_title);
    const QString group_caption = latin1_as_utf8(titles.QS_group_title);
    const QString &dp = style.decimal_point;
    const quint32 N = quint32(sheets.vec_marks.size());
    const quint32 V = sheets.num_overall_exams_has_permutation;
    const quint32 E = counts.exams_big_five;
    QStringList &csv = out.QSList_export_statistics_csv;
    // Both are references into the cursor: changes to the element last beyond a push, and the page
    // collects the elements until it is handed over.
    struct_graphical_results &e = cursor.str_graph_res_aux;
    statistics_page &page = cursor.vec_str_graph_res_aux;

    draw_statistics_header(page, 50, 20, titles.QS_ref_number, titles.QS_date_in, cursor.ui32_num_page,
                           out.header_total());
    ++cursor.ui32_num_page;

    cursor.text_at(cursor.pos_x, cursor.pos_y, statistics_font(20, true),
                   statistics_text::tr("Overall results:    Number of tests analyzed:    ") + number(N));
    csv << statistics_text::tr("NUMERIC RESULTS:") + QLatin1Char('\n') << statistics_text::tr("Overall results:")
        << QLatin1Char(';') + statistics_text::tr("Number of tests analyzed:    ") + number(N);

    cursor.pos_y += 60;
    const QString valid = statistics_text::tr("Number tests has valid permutation:    ") + number(V);
    // The divisor is V, the sheets with a version, not N, all the sheets analysed.
    const float approved = statistics_share(E, V, decimals), failed = statistics_complement(E, V, decimals);
    // The share the caption announces follows it; none without a sheet to divide by.
    const QString approved_text =
        std::isfinite(approved) ? QLatin1Char(' ') + statistics_number(approved) + QStringLiteral(" %") : QString();
    cursor.text_at(cursor.pos_x, cursor.pos_y, statistics_font(18, true),
                   marks ? valid + statistics_text::tr("       Percentage tests approved >= ") +
                               statistics_number(style.threshold) + QLatin1Char(':') + approved_text
                         : valid);
    csv << QLatin1Char(';') + statistics_text::tr("Number of tests has valid permutation:    ") + number(V);
    if (!marks) {
        // As wide as the marked page, for the header's page number.
        csv << QStringLiteral("\n");
        out.add_page(std::move(page), qint64(cursor.pos_x) + 1500, qint64(cursor.pos_y) + 600);
        // The page was moved from, which leaves its content unspecified; clearing it makes it
        // ready for the next page.
        page.clear();
        return;
    }

    // The approved share of the sheets with a version.
    cursor.pos_y += 60;
    set_bar_chart(e, cursor.pos_x, cursor.pos_y, 300, 300);
    add_approved_pieces(e, approved, failed);
    csv << QLatin1Char(';') + statistics_text::tr("Approved") + QStringLiteral(" % ;") + statistics_text::tr("Fail") +
               QStringLiteral(" %");
    csv << QLatin1Char(';') + statistics_csv_number(approved, dp) + QLatin1Char(';') +
               statistics_csv_number(failed, dp);
    // With no sheet to divide by, the chart is left off the page, though its CSV lines are already
    // written.
    if (V != 0)
        cursor.push();

    // The bands of all sheets with a version.
    csv << QLatin1Char(';') + statistics_text::tr("Detailed marks:") + QStringLiteral(" %");
    // add_band_pieces appends, so the approved and failed pieces must go first.
    cursor.clear_pieces();
    set_bar_chart(e, cursor.pos_x + 600, cursor.pos_y, 600, 300);
    const QString H = band_header(style);
    const std::vector<float> all_shares = add_band_pieces(e, counts.all, V, colors, style, decimals);
    // Numeric limits are written even with no sheets, band names only when there are some; the
    // line of shares follows in both cases.
    if (style.numeric || V != 0)
        csv << QStringLiteral(";;") + H;
    csv << QStringLiteral("; ;") + csv_shares(all_shares, dp);
    // From a start at x 200 this is 800, and the 900 added at the end make 1700, the same width as
    // the page without marks.
    cursor.pos_x_max = cursor.pos_x + 600;
    if (V != 0)
        cursor.push();
    else
        push_text(page, cursor.pos_x + 60, cursor.pos_y, statistics_font(18, false),
                  statistics_text::tr("0 tests associated to any permutation. No graph can be displayed"));

    // One block per version.
    e.width = 200;
    e.height = 200;
    csv << QStringLiteral("\n") << statistics_text::tr("Permutation mark: ")
        << QLatin1Char(';') + statistics_csv_cell(code_caption + QLatin1Char(' ')) + QLatin1Char(';') +
               statistics_csv_cell(group_caption + QStringLiteral(": ")) + QLatin1Char(';') +
               statistics_text::tr("Number of tests:") + QLatin1Char(';') + statistics_text::tr("Approved") +
               QStringLiteral(" % ;") + statistics_text::tr("Fail") + QStringLiteral("% ;") + H;
    cursor.pos_x = 200;
    // Each block first moves down 400, so the first one sits at 800 and the next at 1200.
    cursor.pos_y = 400;
    const std::vector<std::vector<qint32>> &table = sheets.vec_count_exams_permutations;
    for (size_t v = 0; v < counts.vec_permutation_results.size(); ++v) {
        const std::vector<qint32> &r = counts.vec_permutation_results[v];
        // Each row needs at least these four values in this order; the length is not checked.
        const qint32 c = r[0], g = r[1], a = r[2], t = r[3];
        // A version outside the count table (no code or group) takes its own count.
        const bool in_table = c >= 0 && g >= 0 && size_t(c) < table.size() && size_t(g) < table[size_t(c)].size();
        // n_v is the number shown and decides whether there are charts, while the shares below
        // divide by t, the version's own count.
        const quint32 n_v = in_table ? quint32(table[size_t(c)][size_t(g)]) : quint32(t);
        const QString group_text = group_caption + QStringLiteral(": ") + two_digit_group(g);

        cursor.clear_pieces();
        // The band chart of the previous round set the width to 600, so the size is restored for
        // the approved chart.
        e.width = 200;
        e.height = 200;
        cursor.pos_y += 400;
        cursor.pos_x = 200;
        // Only position and caption are set; the font and graph settings still stand from the
        // earlier set_bar_chart.
        e.pos_x = 200;
        e.pos_y = qint32(cursor.pos_y);
        e.QS_text = statistics_text::tr("Overall mark permutation with: ") + code_caption + QLatin1Char(' ') +
                    QString::number(c) + QStringLiteral("    ") + group_text +
                    statistics_text::tr("   Number of tests: ") + number(n_v);
        const float va = statistics_share(a, t, decimals), vf = statistics_complement(a, t, decimals);
        add_approved_pieces(e, va, vf);
        QString row = QLatin1Char(';') + QString::number(c) + QLatin1Char(';') + two_digit_group(g) +
                      QLatin1Char(';') + number(n_v) + QLatin1Char(';') + statistics_csv_number(va, dp) +
                      QLatin1Char(';') + statistics_csv_number(vf, dp) + QLatin1Char(';');
        if (n_v != 0)
            cursor.push();

        cursor.clear_pieces();
        // Starts at x 800, to the right of the approved chart at 200. The call also empties the
        // caption, so the text appears on the first chart alone.
        set_bar_chart(e, 3 * 200 + 200, cursor.pos_y, 600, 200);
        // A version without band counts gets an all-zero set. The reference keeps the temporary
        // alive until the end of this round.
        const mark_band_counts &bands = v < counts.per_version.size() ? counts.per_version[v] : mark_band_counts();
        row += csv_shares(add_band_pieces(e, bands, t, colors, style, decimals), dp);
        if (n_v != 0) {
            cursor.push();
            // The row is written only here, so a version with no sheets has a text on the page but
            // no CSV line.
            csv << row;
        } else {
            push_text(page, 200, cursor.pos_y, statistics_font(15, false),
                      statistics_text::tr("Overall mark permutation with: ") + code_caption + QStringLiteral(": ") +
                          QString::number(c) + QStringLiteral("    ") + group_text +
                          statistics_text::tr("   Number of tests: ") + number(n_v));
            // This stays in the cursor, so the block after an empty version starts 460 below it
            // instead of 400.
            cursor.pos_y += 60;
            push_text(page, 260, cursor.pos_y, statistics_font(15, false),
                      statistics_text::tr("0 tests associated to this permutation. No graph can be displayed"));
        }
    }

    csv << QStringLiteral("\n");
    out.add_page(std::move(page), qint64(cursor.pos_x_max) + 900, qint64(cursor.pos_y) + 600);
    page.clear();
}
