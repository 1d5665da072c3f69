/*
 * Builds a survey's statistics pages and their CSV lines in one pass, so both follow the same
 * order. build_survey_statistics first gathers the marks and the box tallies, then adds the
 * overall marks page, the version pages if the sheets are marked, the page over all versions and
 * the box pages. One cursor goes through these steps and carries the element being filled, the
 * layout position and the next header number. The page functions differ in captions, grid and
 * divisor, while lay_out_cells places the pies for each of them.
 */
#include "results/survey_statistics.h"
#include "app/core/text_helpers.h"
#include "results/exam_statistics.h"
#include "results/overall_marks_page.h"
#include "results/selected_box_pages.h"
#include <algorithm>
#include <functional>

namespace {
// How one page kind spaces its pies; every step is in pixels of pies 100
// wide and high. Rows hold three pies 500 apart.
struct survey_grid {
    quint32 first_row;    // by question, the first row below the count line
    quint32 row;          // every further row
    quint32 subject_end;  // by subject, after a subject's last row
    bool after_last_subject;
    quint32 tail;  // from the last row to the page's bottom
};
// Versions and all versions: rows 300 apart.
constexpr survey_grid kAnswerGrid{300, 300, 300, true, 300};
// Box pages with NA, per combination and overall, and the overall page without NA.
constexpr survey_grid kBoxGrid{300, 500, 500, false, 500};
// Box pages without NA per combination: a shorter step after a subject.
constexpr survey_grid kBoxGridNoNA{300, 500, 300, false, 500};

// What every page of one build reads.
struct survey_layout {
    // The questions, the subjects and the style are references into the build's input, so a layout
    // must not outlive that input.
    const std::vector<QString> &questions;
    const std::vector<QString> &subjects;
    bool by_question = true;
    // Also the index of the NA counter, which follows the letters' counters in each cell.
    int boxes = 0;
    QString code_caption, group_caption, ref_number, date_text;
    QStringList colors;
    const statistics_style &style;
    unsigned decimals = 1;
    qint32 legend = 0;

    size_t cells() const { return questions.size() * subjects.size(); }
};

void set_pie(struct_graphical_results &e, qint32 legend)
{
    // Has to come after open_page, whose texts leave their own larger font in the element. The row
    // titles and pies that follow take this one over, as do the size and type set here.
    e.font = statistics_font(15, false);
    e.width = 100;
    e.height = 100;
    e.type_graph = 1;
    e.type_legend = legend;
}

// The start of a page: its header, the title and the count line at
// (300, 150), the count line in `count_font`.
void open_page(statistics_cursor &c, const survey_layout &L, quint32 header_number, quint32 total,
               const QString &title, const QFont &count_font, const QString &count_text)
{
    // The previous page was moved out, so the vector is emptied before it is filled again; the
    // pieces of that page's last pie go too, or the title would carry them.
    c.vec_str_graph_res_aux.clear();
    c.clear_pieces();
    draw_statistics_header(c.vec_str_graph_res_aux, 50, 20, L.ref_number, L.date_text, header_number, total);
    c.pos_x = 300;
    c.pos_y = 100;
    c.text_at(300, 100, statistics_font(20, true), title);
    c.clear_pieces();
    // The cursor stays on the count line at 150, and the first row is measured from there.
    c.pos_y += 50;
    c.text_at(c.pos_x, c.pos_y, count_font, count_text);
}

void close_page(statistics_pages &out, statistics_cursor &c, const survey_grid &g)
{
    // The width comes from the rightmost pie: three in a row stand at 300, 800 and 1300, which
    // gives 1300 + 400 = 1700. The height is the last row's position plus the grid's tail.
    out.add_page(std::move(c.vec_str_graph_res_aux), qint64(c.pos_x_max) + 400, qint64(c.pos_y) + g.tail);
    c.vec_str_graph_res_aux.clear();
}

// The pies of every answer cell in the build's order, each with its CSV
// row: by question a title per question and a pie per subject, by subject a
// title per subject and a pie per question. `fill(k)` gives cell k its
// pieces and returns the row's values after the cell pair.
void lay_out_cells(statistics_cursor &c, const survey_layout &L, const survey_grid &g, QStringList &csv,
                   const std::function<QString(size_t)> &fill)
{
    struct_graphical_results &e = c.str_graph_res_aux;
    // Cells are numbered question by question in both orders: k = question x S + subject, counted
    // from 0. With 3 subjects, cell 7 is the third question's second subject.
    const size_t S = L.subjects.size(), Q = L.questions.size();
    const auto pie = [&](size_t k, const QString &title) {
        // Only pies widen the page; titles are not measured.
        c.pos_x_max = std::max(c.pos_x_max, c.pos_x);
        e.pos_x = qint32(c.pos_x);
        e.pos_y = qint32(c.pos_y);
        // Set for each pie, since a title pushed through text_at turns it off.
        e.b_graph = true;
        e.QS_text = title;
        const QString q = QString::number(k / S + 1), s = statistics_csv_cell(L.subjects[k % S]);
        const QString pair = L.by_question ? q + QLatin1Char(';') + s : s + QLatin1Char(';') + q;
        // fill(k) puts the pieces into the shared element as it returns the row's text, so this
        // line has to run after clear_pieces and before the push that copies the element into the
        // page.
        csv << QStringLiteral(";;;;;") + pair + fill(k);
        c.push();
    };
    if (L.by_question) {
        quint32 column = 0;
        // Without subjects or questions the loop does not run, so k / S and k % S never divide by
        // 0.
        for (size_t k = 0; k < Q * S; ++k) {
            c.clear_pieces();
            // A new row starts after three pies or at a new question. With 4 subjects, cells 0 to
            // 2 stand at x 300, 800 and 1300, cell 3 opens a second row at 300, and cell 4 opens
            // the next question although its row has room.
            if (column % 3 != 0 && k % S != 0) {
                c.pos_x += 500;
            } else {
                c.pos_y += k == 0 ? g.first_row : g.row;
                c.pos_x = 300;
                column = 0;
            }
            if (k % S == 0) {
                c.text_at(100, c.pos_y, e.font,
                          statistics_text::tr("Question ") + QString::number(k / S + 1) + QStringLiteral(": ") +
                              L.questions[k / S]);
                // Moves the pies below the question's title. On a page from open_page the first
                // title is at 150 + 300 = 450 and its pies at 500.
                c.pos_y += 50;
            }
            pie(k, statistics_text::tr("Subject: ") + L.subjects[k % S]);
            ++column;
        }
        return;
    }
    // Goes through the subjects outside and the questions inside, so the cells are visited out of
    // their numeric order and the index is rebuilt as q x S + s.
    for (size_t s = 0; s < S; ++s) {
        c.clear_pieces();
        // Title and pies take 100 + 200 here, so from a count line at 150 the first title is at
        // 250 and its pies at 450, whichever grid is used.
        c.pos_y += 100;
        c.text_at(100, c.pos_y, e.font, statistics_text::tr("Subject: ") + L.subjects[s]);
        quint32 column = 0;
        for (size_t q = 0; q < Q; ++q) {
            c.clear_pieces();
            // True for a subject's first question alone: the branch below also sets the column to
            // 0, but it is 1 again before the next question.
            if (column == 0) {
                c.pos_y += 200;
                c.pos_x = 300;
            } else if (column % 3 == 0) {
                c.pos_y += g.row;
                c.pos_x = 300;
                column = 0;
            } else {
                c.pos_x += 500;
            }
            pie(q * S + s, statistics_text::tr("Question ") + QString::number(q + 1));
            ++column;
        }
        // Where the grid leaves out the step after the last subject, the page's bottom is the tail
        // alone below the last row.
        if (g.after_last_subject || s + 1 < S)
            c.pos_y += g.subject_end;
    }
}

QString answer_column_titles(bool by_question)
{
    const QString q = statistics_text::tr("Question"), s = statistics_text::tr("Subject");
    // The five empty cells put the titles over the values, as lay_out_cells starts its rows with
    // the same five.
    return QStringLiteral(";;;;;") + (by_question ? q + QLatin1Char(';') + s : s + QLatin1Char(';') + q) +
           QLatin1Char(';') + statistics_text::tr("correct") + QStringLiteral(" % ;") + statistics_text::tr("wrong") +
           QStringLiteral(" % ;") + statistics_text::tr("blank") + QStringLiteral(" %");
}

int count_at(const std::vector<std::vector<int>> &counts, size_t version, size_t cell)
{
    // A tally that has no such version or cell reads as 0, so short or empty tallies cannot lead
    // out of range.
    return version < counts.size() && cell < counts[version].size() ? counts[version][cell] : 0;
}

void version_pages(statistics_pages &out, statistics_cursor &c, const survey_statistics_input &in,
                   const overall_marks_counts &marks, const survey_layout &L)
{
    QStringList &csv = out.QSList_export_statistics_csv;
    struct_graphical_results &e = c.str_graph_res_aux;
    // Index v is used for the marks as well, so they must have been gathered from this same list.
    // That holds because the pages are built for marked sheets alone, where the scored versions
    // are the input's.
    for (size_t v = 0; v < in.versions.size(); ++v) {
        const qint32 code = in.versions[v].code, group = in.versions[v].group;
        // The version's own sheets, whatever its tallies hold.
        const quint32 n = quint32(marks.vec_permutation_results[v][3]);
        const QString group_text = L.group_caption + QStringLiteral(": ") + two_digit_group(group);
        csv << QStringLiteral("ZORVIK   ;") + statistics_text::tr("Test Reference: ") + L.ref_number +
                   QLatin1Char(';') + L.date_text + QLatin1Char('\n');
        // The header number is the cursor's plus v, and the cursor moves on after the loop.
        // Starting at 2 with three versions, the headers read 2, 3 and 4 and the next page gets 5.
        open_page(c, L, c.ui32_num_page + quint32(v), out.header_total(),
                  statistics_text::tr("Permutation >>>    ") + L.code_caption + QStringLiteral(":   ") +
                      QString::number(code) + QStringLiteral("    ") + group_text,
                  statistics_font(20, true), statistics_text::tr("Number of tests: ") + QString::number(n));
        set_pie(e, 0);
        if (n == 0) {
            c.clear_pieces();
            // The notice takes 70 of the page and the layout goes on from it: by question, the
            // first row is then at 150 + 70 + 300 = 520. The cells and their CSV rows are still
            // produced for a version without sheets.
            c.pos_y += 70;
            c.text_at(300, c.pos_y, e.font,
                      statistics_text::tr("0 tests associated to this permutation. No graphs will be displayed"));
        }
        csv << QStringLiteral("\n;") + statistics_text::tr("Permutation->") + QLatin1Char(';') +
                   statistics_csv_cell(L.code_caption + QStringLiteral(": ") + QString::number(code)) +
                   QLatin1Char(';') + statistics_csv_cell(group_text) + QLatin1Char(';') +
                   statistics_text::tr("Permutation number tests: ") + QString::number(n)
            << answer_column_titles(L.by_question);
        // The counts are those of version v, and its own number of sheets divides them.
        lay_out_cells(c, L, kAnswerGrid, csv, [&](size_t k) {
            return add_answer_pieces(e, count_at(in.answer_correct, v, k), count_at(in.answer_wrong, v, k),
                                     count_at(in.answer_blank, v, k), n, in.style, L.decimals);
        });
        close_page(out, c, kAnswerGrid);
    }
    c.ui32_num_page += quint32(in.versions.size());
}

void all_versions_page(statistics_pages &out, statistics_cursor &c, const survey_statistics_input &in,
                       const survey_layout &L)
{
    QStringList &csv = out.QSList_export_statistics_csv;
    struct_graphical_results &e = c.str_graph_res_aux;
    const quint32 N = in.sheets.num_overall_exams_has_permutation;
    const QString overall = statistics_text::tr("Overall results taking into account all the permutations!!");
    const QFont title = statistics_font(20, true);
    // The width only grows while pies are laid out, so it is set back here or this page would be
    // as wide as the widest one before it.
    c.pos_x_max = 0;
    c.vec_str_graph_res_aux.clear();
    c.clear_pieces();
    // The start is written out instead of calling open_page because the cursor must stay at the
    // title: the count line is at 160, but by question the first row is at 100 + 300 = 400.
    draw_statistics_header(c.vec_str_graph_res_aux, 50, 20, L.ref_number, L.date_text, c.ui32_num_page,
                           out.header_total());
    ++c.ui32_num_page;
    c.pos_x = 300;
    c.pos_y = 100;
    c.text_at(300, 100, title, overall);
    // The count line sits 60 lower, the layout goes on from the title.
    c.text_at(c.pos_x, c.pos_y + 60, title, statistics_text::tr("Number of tests: ") + QString::number(N));
    csv << QStringLiteral("\n;") + overall
        << QStringLiteral(";;") + statistics_text::tr("Number of tests: ") + QString::number(N);
    // The correct, wrong and blank shares exist only where the sheets are marked.
    if (in.marked)
        csv << answer_column_titles(L.by_question);
    set_pie(e, 0);
    // Without marks or tallies the page keeps its header and texts, and is still added so that the
    // later page numbers hold.
    if (in.marked && !in.answer_correct.empty()) {
        lay_out_cells(c, L, kAnswerGrid, csv, [&](size_t k) {
            double correct = 0, wrong = 0, blank = 0;
            // The counts are added up before any share is taken, so a version weighs by its
            // sheets. With 1 correct of 2 in one version and 8 of 8 in another, 9 of 10 is passed
            // on, not the mean of the two shares.
            for (size_t v = 0; v < in.answer_correct.size(); ++v) {
                correct += count_at(in.answer_correct, v, k);
                wrong += count_at(in.answer_wrong, v, k);
                blank += count_at(in.answer_blank, v, k);
            }
            return add_answer_pieces(e, correct, wrong, blank, N, in.style, L.decimals);
        });
    }
    close_page(out, c, kAnswerGrid);
}

// A box pie's pieces and its CSV values after the cell pair.
QString box_pie(struct_graphical_results &e, const survey_layout &L, const std::vector<quint32> &letters,
                double divisor, const QString &na_name, bool float_sum)
{
    const selected_box_pieces how{L.boxes, L.colors, L.decimals, L.style.decimal_point, na_name, float_sum};
    // The cell pair ends without a separator, so the one before the first value is added here.
    return QLatin1Char(';') + add_selected_box_pieces(e, letters, divisor, how);
}

// The sheets of combination i that marked a box in cell k.
double answered_sheets(const statistical_results &b, quint32 i, size_t k, size_t na)
{
    // Of 10 sheets with 3 NA, 7 answered. Both counts become doubles first, so the difference is
    // not taken in unsigned numbers and can serve directly as a divisor.
    return double(b.vec_count_exams_detected[i]) - double(b.vec_count_selected_boxes[i][k][na]);
}

// One page per combination: with NA every sheet of the combination divides
// the shares and NA is the rest; without, only the sheets that answered the
// cell, and a shorter step after each subject.
void combination_pages(statistics_pages &out, statistics_cursor &c, const statistical_results &b,
                       const survey_layout &L, bool with_NA)
{
    QStringList &csv = out.QSList_export_statistics_csv;
    struct_graphical_results &e = c.str_graph_res_aux;
    const quint32 M = b.ui32_num_permutations_detected;
    const survey_grid &grid = with_NA ? kBoxGrid : kBoxGridNoNA;
    // Set once for the whole run of pages: they show the same cells on the same grid, so they
    // share one width.
    c.pos_x_max = 0;
    for (quint32 i = 0; i < M; ++i) {
        const permutations_answers &id = b.vec_permutations_detected[i];
        const quint32 n = b.vec_count_exams_detected[i];
        // A negative code or group marks an identity that was not fully read; such a combination
        // still gets its page.
        const bool read = id.code >= 0 && id.group >= 0;
        csv << selected_box_csv_line(id, L.code_caption, L.group_caption, n,
                                     read && !with_NA ? statistics_text::tr("Permutation num_exams: ")
                                                      : statistics_text::tr("Permutation number tests: "));
        // Numbered like the version pages: the cursor's number plus i, with the cursor moved on by
        // M after the loop.
        open_page(c, L, c.ui32_num_page + i, out.header_total(),
                  selected_box_caption(id, L.code_caption, L.group_caption, with_NA), statistics_font(20, true),
                  (with_NA ? statistics_text::tr("Number tests: ") : statistics_text::tr("Number of tests: ")) +
                      QString::number(n));
        set_pie(e, L.legend);
        csv << QStringLiteral(";;;;;") + survey_statistics_csv_header(L.boxes, L.by_question, with_NA);
        lay_out_cells(c, L, grid, csv, [&](size_t k) {
            const std::vector<quint32> &letters = b.vec_count_selected_boxes[i][k];
            // The divisor is the difference between the two runs. With 10 sheets, 4 of them A and
            // 2 NA, A is 40 % and NA 20 % with NA, while without it A is 4 of 8, or 50 %.
            return with_NA ? box_pie(e, L, letters, n, statistics_text::tr("NA"), true)
                           : box_pie(e, L, letters, answered_sheets(b, i, k, size_t(L.boxes)), QString(), true);
        });
        close_page(out, c, grid);
    }
    c.ui32_num_page += M;
}

void box_pages(statistics_pages &out, statistics_cursor &c, const statistical_results &b, const survey_layout &L)
{
    QStringList &csv = out.QSList_export_statistics_csv;
    struct_graphical_results &e = c.str_graph_res_aux;
    const quint32 M = b.ui32_num_permutations_detected;
    const size_t na = size_t(L.boxes);
    const QFont count_font = statistics_font(18, true);
    // Counts the sheets of every detected combination, including those that match no version, so
    // it can exceed the number on the page over all versions.
    quint32 T_all = 0;
    for (quint32 n : b.vec_count_exams_detected)
        T_all += n;
    // Over every combination, cell k: the letters' counts and the sheets that answered.
    const auto letters_over_all = [&](size_t k) {
        // Holds the letters alone. The NA counter is left out, unlike in the vectors the
        // combination pages pass.
        std::vector<quint32> sums(na, 0);
        for (quint32 i = 0; i < M; ++i)
            for (size_t a = 0; a < na; ++a)
                sums[a] += b.vec_count_selected_boxes[i][k][a];
        return sums;
    };
    const auto answered = [&](quint32 i, size_t k) { return answered_sheets(b, i, k, na); };

    // Per combination with NA.
    csv << QStringLiteral("\n\n\n") + statistics_text::tr("SELECTED BOX RESULTS")
        << QStringLiteral("\n\n") + statistics_text::tr("Used not answered questions (NA)") + QLatin1Char('\n');
    // The four runs below have to stay in this order, as the first-page numbers set at the end of
    // the build are worked out from it.
    combination_pages(out, c, b, L, true);

    // Over all combinations with NA.
    const QString overall = statistics_text::tr("Overall results taking into account all the permutations!!");
    csv << QStringLiteral("\n;") + overall
        << QLatin1Char(';') + statistics_text::tr("Number tests: ") + QString::number(T_all);
    open_page(c, L, c.ui32_num_page, out.header_total(), overall, count_font,
              statistics_text::tr("Number tests: ") + QString::number(T_all));
    ++c.ui32_num_page;
    set_pie(e, L.legend);
    // open_page does not touch the width, so setting it back here still comes before the first
    // pie.
    c.pos_x_max = 0;
    csv << QStringLiteral(";;;;;") + survey_statistics_csv_header(L.boxes, L.by_question, true);
    // This page names its NA piece as it stands.
    lay_out_cells(c, L, kBoxGrid, csv,
                  [&](size_t k) { return box_pie(e, L, letters_over_all(k), T_all, QStringLiteral("NA"), false); });
    close_page(out, c, kBoxGrid);

    // Per combination without NA.
    csv << QStringLiteral("\n\n") + statistics_text::tr("Results without (NA)") + QLatin1Char('\n');
    combination_pages(out, c, b, L, false);

    // Over all combinations without NA.
    c.pos_x_max = 0;
    const QString overall_no_NA =
        statistics_text::tr("Overall results taking into account all the permutations without NA!!!");
    csv << QStringLiteral("\n;") + overall_no_NA
        << QStringLiteral("; ;") + statistics_text::tr("Number of tests: ") + QString::number(T_all);
    open_page(c, L, c.ui32_num_page, out.header_total(), overall_no_NA, count_font,
              statistics_text::tr("Number of tests: ") + QString::number(T_all));
    ++c.ui32_num_page;
    set_pie(e, L.legend);
    csv << QStringLiteral(";;;;;") + survey_statistics_csv_header(L.boxes, L.by_question, false);
    lay_out_cells(c, L, kBoxGrid, csv, [&](size_t k) {
        // The divisor is worked out anew for each cell, because each cell has its own blanks.
        // Combinations of 10 and 6 sheets with 3 and 1 NA in the cell give 7 + 5 = 12; a cell
        // nobody answered gives 0.
        double D = 0;
        for (quint32 i = 0; i < M; ++i)
            D += answered(i, k);
        return box_pie(e, L, letters_over_all(k), D, QString(), false);
    });
    close_page(out, c, kBoxGrid);
}
}  // namespace

QString survey_statistics_csv_header(int boxes, bool order_by_question, bool use_NC)
{
    const QString q = statistics_text::tr("Question ") + QLatin1Char(';'),
                  s = statistics_text::tr("Subjects ") + QLatin1Char(';');
    // With 3 boxes, by question and with NA, the untranslated line is "Question ;Subjects ;A %;B
    // %;C %;NA %;". The pair's order has to match the one lay_out_cells writes.
    QString h = order_by_question ? q + s : s + q;
    for (int b = 0; b < boxes; ++b)
        h += QChar('A' + b) + QStringLiteral(" %;");
    if (use_NC)
        h += statistics_text::tr("NA") + QStringLiteral(" %;");
    return h;
}

statistics_pages build_survey_statistics(const survey_statistics_input &in)
{
    const unsigned decimals = 1;
    const encuesta_parameters &survey = in.survey;
    // A text that is no number reads as 0 and a negative one is raised to 0, so the later
    // conversions to unsigned sizes cannot turn it into a huge count.
    const int boxes = std::max(0, survey.QS_num_boxes.toInt());
    // Unmarked, no version is scored: the build is that of a survey without versions.
    const std::vector<permutations_answers> none;
    const std::vector<permutations_answers> &scored = in.marked ? in.versions : none;
    const overall_marks_counts marks = gather_exam_marks(in.sheets, scored, in.style);
    const quint32 cells = quint32(survey.vec_QS_questions.size() * survey.vec_QS_subject_titles.size());
    const statistical_results tallies = gather_selected_boxes(in.sheets, cells, quint32(boxes));

    statistics_pages out;
    // V is taken from the scored list, so it is 0 for unmarked sheets and the page numbers below
    // close up by themselves.
    const quint32 V = quint32(scored.size()), M = tallies.ui32_num_permutations_detected;
    // Both page counts have to be set before the first page is built, as each header prints the
    // total worked out from them.
    out._num_pages = V;
    out._num_pages_detected = M;
    out.num_permutations_counted = M;
    out.num_questions_counted = cells;

    statistics_cursor cursor;
    const QStringList colors = statistics_color_names();
    // Comes first, so its page has index 0 and the numbers set at the end start from 1.
    build_overall_marks_page(out, cursor, in.sheets, marks, colors,
                             {survey.QS_CODI_title, survey.QS_group_title, survey.QS_code_in, in.date_text}, in.style,
                             decimals, in.marked);

    // Every later page shows the captions decoded.
    const survey_layout L{survey.vec_QS_questions,
                          survey.vec_QS_subject_titles,
                          in.style.order_by_question,
                          boxes,
                          latin1_as_utf8(survey.QS_CODI_title),
                          latin1_as_utf8(survey.QS_group_title),
                          survey.QS_code_in,
                          in.date_text,
                          colors,
                          in.style,
                          decimals,
                          in.pie_legend_kind == 2 ? 0 : 1};
    cursor.vec_str_graph_res_aux.clear();
    if (in.marked) {
        out.QSList_export_statistics_csv << statistics_text::tr("Marks per question: ") + QLatin1Char('\n');
        version_pages(out, cursor, in, marks, L);
    }
    all_versions_page(out, cursor, in, L);
    box_pages(out, cursor, tallies, L);

    // Indexes into the page list, counted from 0 with the overall marks page as 0. With V = 2 and
    // M = 3 the versions are at 1 and 2, their overall page at 3, the combinations with NA at 4 to
    // 6 and their overall page at 7, those without NA at 8 to 10 and the last page at 11. That
    // makes 12 pages, the same as header_total: 2 + 2 x 3 + 4. A page added or left out above
    // shifts these numbers.
    out.ui32_page_perm_first = 1;
    out.ui32_page_perm_overall = V + 1;
    out.ui32_page_boxes_first = V + 2;
    out.ui32_page_boxes_overall = V + M + 2;
    out.ui32_page_boxes_no_NA_first = V + M + 3;
    out.ui32_page_boxes_no_NA_overall = V + 2 * M + 3;
    return out;
}
