/*
 * Counts how many sheets of each identity marked each letter, then shows the counts as pages of
 * pies with matching CSV lines. gather_selected_boxes makes the counts, and
 * build_selected_box_pages draws them twice: first with NA as a piece of the pie, then with the
 * blanks taken out of the divisor. Both runs share one cursor, whose element is filled, placed and
 * pushed for one pie after another, and whose position, widest x and page number carry over
 * between steps, so the order of calls matters. A gathered row holds the letters first and NA
 * last, and the drawing code relies on that layout.
 */
#include "results/selected_box_pages.h"
#include "app/core/text_helpers.h"
#include "results/sheet_identity.h"
#include <QColor>
#include <algorithm>
#include <type_traits>

namespace {
bool both_read(const permutations_answers &id) { return id.code >= 0 && id.group >= 0; }

// The grid of pies: three a row, 500 apart, rows 500 apart and the first
// 300 below the count line.
void place_on_grid(statistics_cursor &c, quint32 q, quint32 &r)
{
    struct_graphical_results &e = c.str_graph_res_aux;
    // r counts the pies since the row began; the caller adds one after each pie. With 100 by 100
    // pies and the count line at y 150, question 0 lands at 300, 450 and questions 1 and 2 at x
    // 800 and 1300. Question 3 finds r at 3, opens a row at y 950 and sets r back to 0. The
    // element's width and height must be set before this runs, since the steps are multiples of
    // them.
    if (r % 3 != 0) {
        c.pos_x += 5 * quint32(e.width);
    } else {
        c.pos_y += quint32(e.height) * (q == 0 ? 3 : 5);
        c.pos_x = 300;
        r = 0;
    }
    c.pos_x_max = std::max(c.pos_x_max, c.pos_x);
    e.pos_x = qint32(c.pos_x);
    e.pos_y = qint32(c.pos_y);
}

// Hands the elements to the page list with room left beyond the last pie: a widest x of 1300 and a
// last row at 950 give 1700 by 1450 for 100 by 100 pies. The sums are made in 64 bits so that they
// do not wrap.
void close_page(statistics_pages &out, statistics_cursor &c)
{
    const struct_graphical_results &e = c.str_graph_res_aux;
    out.add_page(std::move(c.vec_str_graph_res_aux), qint64(c.pos_x_max) + 4 * qint64(e.width),
                 qint64(c.pos_y) + 5 * qint64(e.height));
    // A moved-from vector has unspecified content, so it is emptied before the next page fills it.
    c.vec_str_graph_res_aux.clear();
}

void set_pie_chart(struct_graphical_results &e)
{
    e.font = statistics_font(15, false);
    // The two sizes also scale the grid steps in place_on_grid and the margins in close_page, so
    // changing them moves the pies and resizes the pages.
    e.width = 100;
    e.height = 100;
    e.type_graph = 1;
    e.type_legend = 0;
}

}  // namespace

QString selected_box_csv_line(const permutations_answers &id, const QString &code_caption, const QString &group_caption,
                              quint32 count, const QString &count_label)
{
    const bool read = both_read(id);
    const QString code = id.code < 0 ? code_caption + QStringLiteral(": ?")
                                     : code_caption + QStringLiteral(": ") + QString::number(id.code);
    QString group;
    if (id.group < 0)
        group = group_caption + QStringLiteral(": ??");
    else
        group = group_caption + QStringLiteral(": ") + (read ? two_digit_group(id.group) : QString::number(id.group));
    return QStringLiteral("\n;") +
           (read ? statistics_text::tr("Permutation->") : statistics_text::tr("Permutation not detected->")) +
           QLatin1Char(';') + statistics_csv_cell(code) + QLatin1Char(';') + statistics_csv_cell(group) +
           QLatin1Char(';') + count_label + QString::number(count);
}

// Appends to three parallel lists in which one index describes one piece, so the caller must empty
// them first. letters may be shorter than how.answers, missing entries counting as 0, or longer,
// as gathered rows are: their NA entry at the end is not read.
QString add_selected_box_pieces(struct_graphical_results &e, const std::vector<quint32> &letters, double divisor,
                                const selected_box_pieces &how)
{
    QString line;
    float float_sum = 0;
    double double_sum = 0;
    for (int a = 0; a < how.answers; ++a) {
        const double k = size_t(a) < letters.size() ? letters[size_t(a)] : 0;
        const float share = statistics_share(k, divisor, how.decimals);
        e.vec_piece_names.push_back(QString(QChar('A' + a)));
        e.vec_piece_percentages.push_back(share);
        // value() returns a default string past the end of the list, so having fewer colours than
        // letters causes no out-of-range read.
        e.vec_piece_colors.push_back(QColor(how.colors.value(a)));
        line += statistics_csv_number(share, how.decimal_point) + QLatin1Char(';');
        // The sums take the shares before rounding, or the NA piece would collect the rounding
        // errors. With A and B marked on 1 of 3 sheets each and no decimals, the sum is 66.67 and
        // NA becomes 33; subtracting two rounded 33s would give 34.
        float_sum += float(k / divisor * 100.0);
        double_sum += k / divisor * 100.0;
    }
    if (!how.na_name.isEmpty()) {
        const float rest = round_to_decimals(how.float_sum ? float(100.0f - float_sum) : float(100.0 - double_sum),
                                             how.decimals);
        e.vec_piece_names.push_back(how.na_name);
        e.vec_piece_percentages.push_back(rest);
        e.vec_piece_colors.push_back(QColor(Qt::black));
        line += statistics_csv_number(rest, how.decimal_point);
    }
    return line;
}

namespace {
// A pie of question q: one piece per letter (with `na`, NA last as the rest
// of 100), its CSV line in `line`. `Sum` is the running sum's precision.
template <class Sum>
void add_question_pie(statistics_cursor &c, const selected_box_context &in, quint32 q, quint32 &r,
                      const std::vector<quint32> &letters, double divisor, bool na, QString &line)
{
    struct_graphical_results &e = c.str_graph_res_aux;
    // The element is reused from pie to pie and add_selected_box_pieces only appends, so the old
    // pieces have to go first.
    c.clear_pieces();
    place_on_grid(c, q, r);
    e.b_graph = true;
    e.QS_text = statistics_text::tr("Question ") + QString::number(q + 1);
    // Initialised by position: the order must follow the fields of selected_box_pieces. The empty
    // name is what suppresses the NA piece.
    const selected_box_pieces how{in.answers, in.colors, in.decimals, in.style.decimal_point,
                                  na ? statistics_text::tr("NA") : QString(), std::is_same_v<Sum, float>};
    // Replaces the previous content of line. Writing it to the CSV, pushing the element and
    // advancing r are left to the caller.
    line = QString::number(q + 1) + QLatin1Char(';') + add_selected_box_pieces(e, letters, divisor, how);
}

// Makes one page per identity and one over all of them. The divisor of a pie is the full sheet
// count, blanks included, so what the letters leave of 100 is the NA share.
void with_NA_pages(statistics_pages &out, statistics_cursor &c, const selected_box_context &in)
{
    const statistical_results &b = in.boxes;
    const quint32 U = b.ui32_num_permutations_detected, Q = b.ui32_num_questions;
    const bool by_question = in.style.order_by_question;
    QStringList &csv = out.QSList_export_statistics_csv;
    struct_graphical_results &e = c.str_graph_res_aux;
    const QFont title = statistics_font(20, true), count_font = statistics_font(18, true);
    csv << QStringLiteral("\n\n\n") + statistics_text::tr("SELECTED BOX RESULTS")
        << QStringLiteral("\n\n") + statistics_text::tr("Used not answered questions (NA)") + QLatin1Char('\n');
    // Reset once for the whole run of identities, not per page: their pages show the same
    // questions and so reach the same width.
    c.pos_x_max = 0;
    QString line;
    for (quint32 i = 0; i < U; ++i) {
        const permutations_answers &id = b.vec_permutations_detected[i];
        const quint32 n = b.vec_count_exams_detected[i];
        c.clear_pieces();
        c.pos_x = 300;
        c.pos_y = 100;
        c.vec_str_graph_res_aux.clear();
        draw_statistics_header(c.vec_str_graph_res_aux, 50, 20, in.ref_number, in.date_text, i + c.ui32_num_page,
                               out.header_total());
        c.text_at(300, 100, title, selected_box_caption(id, in.code_caption, in.group_caption, true));
        c.clear_pieces();
        c.pos_y += 50;
        csv << selected_box_csv_line(id, in.code_caption, in.group_caption, n,
                                     statistics_text::tr("Permutation number tests: "));
        c.text_at(c.pos_x, c.pos_y, title, statistics_text::tr("Number tests: ") + QString::number(n));
        set_pie_chart(e);
        if (by_question) {
            csv << QStringLiteral(";;;;;") + selected_boxes_csv_header(in.answers, true);
            quint32 r = 0;
            for (quint32 q = 0; q < Q; ++q) {
                add_question_pie<float>(c, in, q, r, b.vec_count_selected_boxes[i][q], n, true, line);
                // An identity with no sheets has nothing to divide by, so its row is left out of
                // the CSV while its pie is still pushed.
                if (n != 0)
                    csv << QStringLiteral(";;;;;") + line;
                c.push();
                ++r;
            }
        }
        close_page(out, c);
    }
    // The loop numbers its pages by adding i, so the base moves on only afterwards. Starting at 5
    // with 3 identities, the pages are 5, 6 and 7, the overall page takes 8 and the next run
    // starts at 9.
    c.ui32_num_page += U;

    // Over all identities.
    c.clear_pieces();
    c.pos_x = 300;
    c.pos_y = 100;
    const QString overall = statistics_text::tr("Overall results taking into account all the permutations!!");
    csv << QStringLiteral("\n;") + overall;
    c.vec_str_graph_res_aux.clear();
    draw_statistics_header(c.vec_str_graph_res_aux, 50, 20, in.ref_number, in.date_text, c.ui32_num_page,
                           out.header_total());
    ++c.ui32_num_page;
    c.text_at(300, 100, title, overall);
    quint32 N = 0;
    for (quint32 n : b.vec_count_exams_detected)
        N += n;
    c.clear_pieces();
    c.pos_y += 50;
    c.text_at(c.pos_x, c.pos_y, count_font, statistics_text::tr("Number tests: ") + QString::number(N));
    csv << QLatin1Char(';') + statistics_text::tr("Number tests: ") + QString::number(N);
    e.font = statistics_font(15, false);
    c.pos_x_max = 0;
    if (by_question) {
        csv << QStringLiteral(";;;;;") + selected_boxes_csv_header(in.answers, true);
        quint32 r = 0;
        std::vector<quint32> sums(size_t(std::max(0, in.answers)), 0);
        for (quint32 q = 0; q < Q; ++q) {
            std::fill(sums.begin(), sums.end(), 0);
            // Counts are added up before the division, so an identity weighs by its sheets: 1 of 2
            // and 3 of 8 make 4 of 10, or 40 %, not the mean of 50 and 37.5. sums has no slot for
            // NA, which comes out as the rest.
            for (quint32 i = 0; i < U; ++i)
                for (size_t a = 0; a < sums.size(); ++a)
                    sums[a] += b.vec_count_selected_boxes[i][q][a];
            add_question_pie<double>(c, in, q, r, sums, N, true, line);
            csv << QStringLiteral(";;;;;") + line;
            c.push();
            ++r;
        }
    }
    close_page(out, c);
}

// Repeats the run with the blanks removed: a pie is divided by the sheets that marked a letter on
// its question, so the letters alone share the 100 and no NA piece is added.
void without_NA_pages(statistics_pages &out, statistics_cursor &c, const selected_box_context &in)
{
    const statistical_results &b = in.boxes;
    const quint32 U = b.ui32_num_permutations_detected, Q = b.ui32_num_questions;
    const bool by_question = in.style.order_by_question;
    // Position of the NA count within a gathered row. It is right only if in.answers equals the
    // number of answers given to gather_selected_boxes.
    const size_t na = size_t(std::max(0, in.answers));
    QStringList &csv = out.QSList_export_statistics_csv;
    struct_graphical_results &e = c.str_graph_res_aux;
    const QFont title = statistics_font(20, true), count_font = statistics_font(18, true);
    // The sheets of identity i that marked a letter on question q.
    const auto answered = [&](quint32 i, quint32 q) {
        // The subtraction is unsigned and relies on the NA count not exceeding the identity's
        // sheets. 20 sheets with 2 blanks give 18.
        return b.vec_count_exams_detected[i] - b.vec_count_selected_boxes[i][q][na];
    };
    // A test without questions shows the sheets of the identity.
    const auto shown_count = [&](quint32 i) { return Q ? answered(i, 0) : b.vec_count_exams_detected[i]; };

    csv << QStringLiteral("\n\n") + statistics_text::tr("Results without (NA)") + QLatin1Char('\n');
    c.pos_x_max = 0;
    QString line;
    for (quint32 i = 0; i < U; ++i) {
        const permutations_answers &id = b.vec_permutations_detected[i];
        // The count line takes its figure from the first question, while each pie below divides by
        // that of its own question. With 20 sheets, 2 blank on the first question and 5 on the
        // second, the page says 18 and the second pie divides by 15.
        const quint32 m = shown_count(i);
        c.clear_pieces();
        c.pos_x = 300;
        c.pos_y = 100;
        c.vec_str_graph_res_aux.clear();
        draw_statistics_header(c.vec_str_graph_res_aux, 50, 20, in.ref_number, in.date_text, i + c.ui32_num_page,
                               out.header_total());
        c.text_at(300, 100, title, selected_box_caption(id, in.code_caption, in.group_caption, false));
        c.clear_pieces();
        c.pos_y += 50;
        c.text_at(c.pos_x, c.pos_y, title, statistics_text::tr("Number of tests: ") + QString::number(m));
        csv << selected_box_csv_line(id, in.code_caption, in.group_caption, m,
                                     both_read(id) ? statistics_text::tr("Permutation num_exams: ")
                                                   : statistics_text::tr("Permutation number tests: "));
        set_pie_chart(e);
        if (by_question) {
            csv << QStringLiteral(";;;;;") + selected_boxes_csv_header(in.answers, false);
            quint32 r = 0;
            for (quint32 q = 0; q < Q; ++q) {
                add_question_pie<float>(c, in, q, r, b.vec_count_selected_boxes[i][q], answered(i, q), false, line);
                csv << QStringLiteral(";;;;;") + line;
                c.push();
                ++r;
            }
        }
        close_page(out, c);
    }
    c.ui32_num_page += U;

    c.pos_x_max = 0;
    c.clear_pieces();
    c.pos_x = 300;
    c.pos_y = 100;
    const QString overall = statistics_text::tr("Overall results taking into account all the permutations without NA");
    csv << QStringLiteral("\n;") + overall;
    c.vec_str_graph_res_aux.clear();
    draw_statistics_header(c.vec_str_graph_res_aux, 50, 20, in.ref_number, in.date_text, c.ui32_num_page,
                           out.header_total());
    ++c.ui32_num_page;
    c.text_at(300, 100, title, overall);
    quint32 M = 0;
    for (quint32 i = 0; i < U; ++i)
        M += shown_count(i);
    c.clear_pieces();
    c.pos_y += 50;
    c.text_at(c.pos_x, c.pos_y, count_font, statistics_text::tr("Number of tests: ") + QString::number(M));
    csv << QStringLiteral("; ;") + statistics_text::tr("Number of tests: ") + QString::number(M);
    e.font = statistics_font(15, false);
    if (by_question) {
        csv << QStringLiteral(";;;;;") + selected_boxes_csv_header(in.answers, false);
        set_pie_chart(e);
        quint32 r = 0;
        std::vector<quint32> sums(na, 0);
        for (quint32 q = 0; q < Q; ++q) {
            std::fill(sums.begin(), sums.end(), 0);
            // The divisor is rebuilt for each question because blanks differ between questions: 18
            // and 7 answered sheets give 25, and 10 marks for A among them make 40 %.
            quint32 A = 0;
            for (quint32 i = 0; i < U; ++i) {
                A += answered(i, q);
                for (size_t a = 0; a < na; ++a)
                    sums[a] += b.vec_count_selected_boxes[i][q][a];
            }
            add_question_pie<double>(c, in, q, r, sums, A, false, line);
            csv << QStringLiteral(";;;;;") + line;
            c.push();
            ++r;
        }
    }
    close_page(out, c);
}
}  // namespace

// Works in two passes. The count table yields the identities and their sheet counts, with index
// remembering which identity a cell became; then each sheet is read again, led through index to
// its identity, and its answers are counted there.
statistical_results gather_selected_boxes(const struct_correction &sheets, quint32 questions, quint32 answers)
{
    statistical_results s;
    s.ui32_num_questions = questions;
    const std::vector<std::vector<qint32>> &table = sheets.vec_count_exams_permutations;
    // The identity of each cell of the table, -1 where no sheet counted.
    std::vector<std::vector<int>> index(table.size());
    for (size_t c = 0; c < table.size(); ++c) {
        index[c].assign(table[c].size(), -1);
        for (size_t g = 0; g < table[c].size(); ++g) {
            if (table[c][g] == 0)
                continue;
            index[c][g] = int(s.vec_permutations_detected.size());
            permutations_answers id;
            // Row 10 and column 100 of the table stand for unread; from here on that is -1, which
            // both_read and the captions test for.
            id.code = c == 10 ? -1 : qint32(c);
            id.group = g == 100 ? -1 : qint32(g);
            s.vec_permutations_detected.push_back(id);
            s.vec_count_exams_detected.push_back(quint32(table[c][g]));
        }
    }
    s.ui32_num_permutations_detected = quint32(s.vec_permutations_detected.size());
    s.vec_count_selected_boxes.assign(s.vec_permutations_detected.size(),
                                      std::vector<std::vector<quint32>>(questions, std::vector<quint32>(answers + 1, 0)));
    // Identities and sheet counts are already filled in, so an exam without questions still gets
    // its pages.
    if (questions == 0)
        return s;
    const size_t n = std::min(sheets.vec_code_digits.size(), sheets.vec_group_digits.size());
    for (size_t t = 0; t < n; ++t) {
        const sheet_identity id = read_sheet_identity(sheets.vec_code_digits[t], sheets.vec_group_digits[t]);
        const size_t c = size_t(count_table_code(id)), g = size_t(count_table_group(id));
        // A negative position becomes a huge size_t and fails the range tests, which must come
        // before index is read. A sheet whose cell held no count is skipped.
        if (c >= index.size() || g >= index[c].size() || index[c][g] < 0)
            continue;
        std::vector<std::vector<quint32>> &boxes = s.vec_count_selected_boxes[size_t(index[c][g])];
        static const std::vector<char> kNone;
        // Both branches are const lvalues of one type, so the reference binds without a copy. A
        // sheet with no stored answers counts as NA on every question.
        const std::vector<char> &given = t < sheets.vec_answers.size() ? sheets.vec_answers[t] : kNone;
        for (quint32 q = 0; q < questions; ++q) {
            const char a = q < given.size() ? given[q] : ' ';
            // With 4 answers, 'C' gives 2, while ' ' and 'E' both give 4, the NA slot. Testing
            // against 'A' first keeps the difference from being negative. One slot grows per sheet
            // and question, so a row adds up to the sheets counted for its identity.
            const quint32 k = a >= 'A' && quint32(a - 'A') < answers ? quint32(a - 'A') : answers;
            ++boxes[q][k];
        }
    }
    return s;
}

// The columns must stay in step with the rows from add_question_pie: question number, letters,
// then NA if it is shown.
QString selected_boxes_csv_header(int answers, bool use_NC)
{
    QString h = statistics_text::tr("Question ") + QLatin1Char(';');
    for (int i = 0; i < answers; ++i)
        h += QChar('A' + i) + QStringLiteral(" %;");
    if (use_NC)
        h += statistics_text::tr("NA") + QStringLiteral(" %;");
    return h;
}

QString selected_box_caption(const permutations_answers &id, const QString &code_caption, const QString &group_caption,
                             bool with_NA)
{
    const QString not_detected = statistics_text::tr("Permutation  not detected >>>    ");
    // One unread half is enough to land here, where with_NA has no effect and a group that was
    // read is shown without its two-digit form.
    if (id.code < 0 || id.group < 0) {
        const QString code = id.code < 0 ? QStringLiteral(":   ?") : QStringLiteral(":   ") + QString::number(id.code);
        const QString group =
            id.group < 0 ? QStringLiteral(":    ??") : QStringLiteral(": ") + QString::number(id.group);
        return not_detected + code_caption + code + QStringLiteral("   ") + group_caption + group;
    }
    return (with_NA ? statistics_text::tr("Permutation >>>   ") : statistics_text::tr("Permutation >>>    ")) +
           code_caption + QStringLiteral(":   ") + QString::number(id.code) + QStringLiteral("   ") + group_caption +
           QStringLiteral(": ") + two_digit_group(id.group);
}

// The second run continues from the page number the first one left in the cursor, and its CSV
// lines follow those of the first, so swapping the calls changes both.
void build_selected_box_pages(statistics_pages &out, statistics_cursor &cursor, const selected_box_context &in)
{
    with_NA_pages(out, cursor, in);
    without_NA_pages(out, cursor, in);
}
