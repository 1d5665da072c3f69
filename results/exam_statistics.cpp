/*
 * Counts an exam's sheets by version and mark, then lays out the statistics pages and their CSV
 * lines from these counts and the question tallies. build_exam_statistics runs the page builders
 * one after another on a shared cursor, which carries the element being filled, the elements of
 * the open page, the drawing position and the page number. For each pie the pieces are cleared,
 * the position is set, the shares are filled in and the element is pushed; close_question_page
 * then hands the page to the output. The order of the builders must agree with the page indexes
 * worked out at the end.
 */
#include "results/exam_statistics.h"
#include "app/core/text_helpers.h"
#include "results/mark_computation.h"
#include "results/selected_box_pages.h"
#include "results/sheet_identity.h"
#include <algorithm>

namespace {
// A version or question outside the table counts as 0, so tallies of uneven length can be read
// with the same indexes.
int count_at(const std::vector<std::vector<int>> &counts, size_t version, size_t question)
{
    return version < counts.size() && question < counts[version].size() ? counts[version][question] : 0;
}
}  // namespace

// Names, percentages and colours are parallel lists: entry 0 is correct, 1 wrong and 2 blank. The
// returned text starts with a ";" so that it can follow the question number in a CSV line, in the
// order of column_titles.
QString add_answer_pieces(struct_graphical_results &e, double correct, double wrong, double blank, double divisor,
                          const statistics_style &style, unsigned decimals)
{
    const float shares[3] = {statistics_share(correct, divisor, decimals), statistics_share(wrong, divisor, decimals),
                             statistics_share(blank, divisor, decimals)};
    e.vec_piece_names = {statistics_text::tr("correct"), statistics_text::tr("wrong"), statistics_text::tr("blank")};
    e.vec_piece_percentages = {shares[0], shares[1], shares[2]};
    e.vec_piece_colors = {QColor(Qt::green), QColor(Qt::red), QColor(Qt::yellow)};
    QString values;
    for (float s : shares)
        values += QLatin1Char(';') + statistics_csv_number(s, style.decimal_point);
    return values;
}

namespace {
// Three pies a row, 500 apart, rows 300 apart.
void place_question_pie(statistics_cursor &c, quint32 &r)
{
    struct_graphical_results &e = c.str_graph_res_aux;
    if (r % 3 != 0) {
        c.pos_x += 5 * quint32(e.width);
    } else {
        c.pos_y += 3 * quint32(e.height);
        c.pos_x = 300;
        r = 0;
    }
    c.pos_x_max = std::max(c.pos_x_max, c.pos_x);
    e.pos_x = qint32(c.pos_x);
    e.pos_y = qint32(c.pos_y);
}

// The five leading separators put the question number in the sixth column; the question lines of
// both page kinds begin with the same five.
QString column_titles()
{
    return QStringLiteral(";;;;;") + statistics_text::tr("Question") + QLatin1Char(';') +
           statistics_text::tr("correct") + QStringLiteral(" % ;") + statistics_text::tr("wrong") +
           QStringLiteral(" % ;") + statistics_text::tr("blank") + QStringLiteral(" %");
}

// The page reaches past the start of its rightmost and lowest pie: with elements of 100 by 100, a
// pie at x = 1300 gives a width of 1300 + 400 = 1700.
void close_question_page(statistics_pages &out, statistics_cursor &c)
{
    const struct_graphical_results &e = c.str_graph_res_aux;
    out.add_page(std::move(c.vec_str_graph_res_aux), qint64(c.pos_x_max) + 4 * qint64(e.width),
                 qint64(c.pos_y) + 3 * qint64(e.height));
    // A moved-from vector has no specified content, so it is emptied before the next page uses it.
    c.vec_str_graph_res_aux.clear();
}

struct page_texts {
    QString code_caption, group_caption, ref_number, date_text;
};

// Draws one page per version, even for a version without sheets. The rows of `marks` are read by
// version index, so `marks` must have been gathered from the same version list in the same order.
void version_pages(statistics_pages &out, statistics_cursor &c, const exam_statistics_input &in,
                   const overall_marks_counts &marks, const page_texts &t, unsigned decimals)
{
    QStringList &csv = out.QSList_export_statistics_csv;
    struct_graphical_results &e = c.str_graph_res_aux;
    const QFont title = statistics_font(20, true), body = statistics_font(15, false);
    const size_t P = in.versions.size();
    for (size_t p = 0; p < P; ++p) {
        const qint32 code = in.versions[p].code, group = in.versions[p].group;
        // The version's own sheets: its first question's tallies miss a discarded question.
        const quint32 n = quint32(marks.vec_permutation_results[p][3]);
        c.vec_str_graph_res_aux.clear();
        c.clear_pieces();
        csv << QStringLiteral("ZORVIK   ;") + statistics_text::tr("Test Reference: ") + t.ref_number +
                   QLatin1Char(';') + t.date_text + QLatin1Char('\n');
        draw_statistics_header(c.vec_str_graph_res_aux, 50, 20, t.ref_number, t.date_text,
                               quint32(p) + c.ui32_num_page, out.header_total());
        c.pos_x = 300;
        c.pos_y = 100;
        const QString group_text = t.group_caption + QStringLiteral(": ") + two_digit_group(group);
        c.text_at(300, 100, title,
                  statistics_text::tr("Permutation >>>    ") + t.code_caption + QStringLiteral(":   ") +
                      QString::number(code) + QStringLiteral("    ") + group_text);
        c.clear_pieces();
        c.pos_y += 50;
        c.text_at(300, c.pos_y, title, statistics_text::tr("Number of tests: ") + QString::number(n));
        if (n == 0) {
            c.clear_pieces();
            c.pos_y += 70;
            c.text_at(300, c.pos_y, body,
                      statistics_text::tr("0 tests associated to this permutation. No graphs will be displayed"));
        }
        // place_question_pie takes its steps from width and height, so they are set before the
        // first pie.
        e.font = body;
        e.width = 100;
        e.height = 100;
        e.type_graph = 1;
        e.type_legend = 0;
        csv << QStringLiteral("\n;") + statistics_text::tr("Permutation->") + QLatin1Char(';') +
                   statistics_csv_cell(t.code_caption + QStringLiteral(": ") + QString::number(code)) +
                   QLatin1Char(';') + statistics_csv_cell(group_text) + QLatin1Char(';') +
                   statistics_text::tr("Permutation number tests: ") + QString::number(n);
        csv << column_titles();
        // The table of correct answers alone decides how many questions are drawn; a version
        // missing from it gets a page without pies.
        const size_t questions = p < in.answer_correct.size() ? in.answer_correct[p].size() : 0;
        quint32 r = 0;
        for (size_t q = 0; q < questions; ++q) {
            c.clear_pieces();
            place_question_pie(c, r);
            e.b_graph = true;
            e.QS_text = statistics_text::tr("Question: ") + QString::number(q + 1);
            const QString values = add_answer_pieces(e, count_at(in.answer_correct, p, q), count_at(in.answer_wrong, p, q),
                                                     count_at(in.answer_blank, p, q), n, in.style, decimals);
            csv << QStringLiteral(";;;;;") + QString::number(q + 1) + values;
            c.push();
            ++r;
        }
        close_question_page(out, c);
    }
    // The loop numbered its pages from the old value, so the counter moves on only now, to the
    // number of the page that follows.
    c.ui32_num_page += quint32(P);
}

// Draws a single page, which gets question pies only when the style orders by question and there
// is a version. Width, height and graph type are not set here: the pies use what the shared
// element already holds.
void all_versions_page(statistics_pages &out, statistics_cursor &c, const exam_statistics_input &in,
                       const page_texts &t, unsigned decimals)
{
    QStringList &csv = out.QSList_export_statistics_csv;
    struct_graphical_results &e = c.str_graph_res_aux;
    const QFont title = statistics_font(20, true);
    const quint32 N = in.sheets.num_overall_exams_has_permutation;
    // Starts the width afresh, so that the version pages do not widen this one.
    c.pos_x_max = 0;
    c.clear_pieces();
    c.vec_str_graph_res_aux.clear();
    draw_statistics_header(c.vec_str_graph_res_aux, 50, 20, t.ref_number, t.date_text, c.ui32_num_page,
                           out.header_total());
    ++c.ui32_num_page;
    c.pos_x = 300;
    c.pos_y = 100;
    const QString overall = statistics_text::tr("Overall results taking into account all the permutations!!");
    c.text_at(300, 100, title, overall);
    c.clear_pieces();
    c.text_at(300, 160, title, statistics_text::tr("Number of tests: ") + QString::number(N));
    csv << QStringLiteral("\n;") + overall
        << QStringLiteral(";;") + statistics_text::tr("Number of tests: ") + QString::number(N) << column_titles();
    e.font = statistics_font(15, false);
    if (in.style.order_by_question && !in.versions.empty()) {
        const size_t questions = in.answer_correct.empty() ? 0 : in.answer_correct[0].size();
        quint32 r = 0;
        for (size_t q = 0; q < questions; ++q) {
            double correct = 0, wrong = 0, blank = 0;
            // Adds up the tallies found at the same index in each version: 4, 5 and 3 correct
            // answers to question 1 make 12, shared over the N sheets. The question count comes
            // from the first version, and a shorter version adds 0.
            for (size_t p = 0; p < in.versions.size(); ++p) {
                correct += count_at(in.answer_correct, p, q);
                wrong += count_at(in.answer_wrong, p, q);
                blank += count_at(in.answer_blank, p, q);
            }
            c.clear_pieces();
            place_question_pie(c, r);
            e.b_graph = true;
            e.QS_text = statistics_text::tr("Question ") + QString::number(q + 1);
            const QString values = add_answer_pieces(e, correct, wrong, blank, N, in.style, decimals);
            csv << QStringLiteral(";;;;;") + QString::number(q + 1) + values;
            c.push();
            ++r;
        }
    }
    close_question_page(out, c);
}
}  // namespace

// Matches each sheet with the versions by code and group. A sheet whose identity is not read, or
// fits no version, is left out of every count.
overall_marks_counts gather_exam_marks(const struct_correction &sheets, const std::vector<permutations_answers> &versions,
                                       const statistics_style &style)
{
    overall_marks_counts c;
    c.per_version.assign(versions.size(), mark_band_counts());
    // One row per version, in list order: code, group, passes, sheets. A version without sheets
    // keeps its row with zeros, so index p means the same version in all the lists.
    for (const permutations_answers &v : versions)
        c.vec_permutation_results.push_back({v.code, v.group, 0, 0});
    // The three lists are read in parallel; the shortest one sets the limit, which keeps every
    // index in range.
    const size_t n = std::min({sheets.vec_marks.size(), sheets.vec_code_digits.size(), sheets.vec_group_digits.size()});
    for (size_t t = 0; t < n; ++t) {
        const sheet_identity id = read_sheet_identity(sheets.vec_code_digits[t], sheets.vec_group_digits[t]);
        if (!id.is_read())
            continue;
        const double mark = sheets.vec_marks[t];
        // Passing is decided on the mark as stored, with the style's decimals and threshold; the
        // bands below use the normalised mark.
        const bool passes = mark_passes(mark, style.mark_decimals, style.threshold);
        const double m = normalised_mark(mark, style);
        // The version loop does not stop at a match, so this flag makes a passing sheet add just 1
        // to the overall passes even if two entries share its code and group.
        bool of_a_version = false;
        for (size_t p = 0; p < versions.size(); ++p) {
            if (versions[p].code != id.code || versions[p].group != id.group)
                continue;
            of_a_version = true;
            std::vector<qint32> &r = c.vec_permutation_results[p];
            r[2] += passes ? 1 : 0;
            ++r[3];
            count_mark_band(c.all, m);
            count_mark_band(c.per_version[p], m);
        }
        if (of_a_version && passes)
            ++c.exams_big_five;
    }
    return c;
}

statistics_pages build_exam_statistics(const exam_statistics_input &in)
{
    const unsigned decimals = 1;
    const QStringList colors = statistics_color_names();
    const overall_marks_counts marks = gather_exam_marks(in.sheets, in.versions, in.style);
    // Text that is no number reads as 0. A negative count is raised to 0 first, since -1 converted
    // to quint32 would become 4294967295.
    const quint32 questions = quint32(std::max(0, in.test.QS_num_questions.toInt()));
    const int answers = std::max(0, in.test.QS_num_answers.toInt());
    const statistical_results boxes = gather_selected_boxes(in.sheets, questions, quint32(answers));

    statistics_pages out;
    // These counts are filled in before any page is built, because the builders ask `out` for the
    // header total while they draw.
    const quint32 P = quint32(in.versions.size()), U = boxes.ui32_num_permutations_detected;
    out._num_pages = P;
    out._num_pages_detected = U;
    out.num_permutations_counted = U;
    out.num_questions_counted = questions;

    statistics_cursor cursor;
    const statistics_titles titles{in.test.QS_CODI_title, in.test.QS_group_title, in.test.QS_code_in, in.date_text};
    build_overall_marks_page(out, cursor, in.sheets, marks, colors, titles, in.style, decimals);

    // The version, overall and selected-box pages get the converted captions, while the overall
    // marks page above is given the titles as stored.
    const page_texts texts{latin1_as_utf8(in.test.QS_CODI_title), latin1_as_utf8(in.test.QS_group_title),
                           in.test.QS_code_in, in.date_text};
    cursor.vec_str_graph_res_aux.clear();
    out.QSList_export_statistics_csv << statistics_text::tr("Marks per question: ") + QLatin1Char('\n');
    version_pages(out, cursor, in, marks, texts, decimals);
    all_versions_page(out, cursor, in, texts, decimals);
    build_selected_box_pages(out, cursor,
                             {boxes, answers, texts.code_caption, texts.group_caption, texts.ref_number,
                              texts.date_text, colors, in.style, decimals});

    // Page 0 holds the overall marks. With P = 3 versions and U = 2 detected identities, the
    // versions take pages 1 to 3 and all versions page 4; the box pages are 5 and 6 with their
    // overall page 7, and those without NA are 8 and 9 with their overall page 10. A page added to
    // or taken from any builder shifts every later index.
    out.ui32_page_perm_first = 1;
    out.ui32_page_perm_overall = P + 1;
    out.ui32_page_boxes_first = P + 2;
    out.ui32_page_boxes_overall = P + U + 2;
    out.ui32_page_boxes_no_NA_first = P + U + 3;
    out.ui32_page_boxes_no_NA_overall = P + 2 * U + 3;
    return out;
}
