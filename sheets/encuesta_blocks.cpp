/*
 * Writes subject titles, question texts and lettered boxes over rows that are already laid out,
 * for a template image or a printer page. No box is placed here: the code works out from the order
 * and left edges of the rows which subject and question each one belongs to. The templates
 * subject_titles and question_blocks hold the shared drawing order, and image_twin or printer_twin
 * supplies fonts, offsets and box drawing. Rows are expected column by column, as the layout
 * column is only counted upwards.
 */
#include "sheets/encuesta_blocks.h"
#include "app/core/globals.h"
#include "sheets/answer_area.h"
#include "sheets/sheet_state.h"
#include "sheets/sheet_text.h"
#include <QCoreApplication>
#include <QPainter>

std::vector<int> encuesta_column_subjects(unsigned int S, int c)
{
    if (S < 1 || S > 12 || c < 0 || c > 3)
        return {};
    if (S <= 4)
        return unsigned(c) < S ? std::vector<int>{c + 1} : std::vector<int>{};
    // Cells run row by row over the four columns; a partial last cell row
    // takes column 1 (one subject), columns 2 and 3 (two) or 1 to 3 (three).
    std::vector<int> subjects;
    // For S = 7 there is one full row and three left over: column 0 holds 1 and 5, column 1 holds
    // 2 and 6, column 2 holds 3 and 7, and column 3 only 4.
    const unsigned int full_rows = S / 4, rest = S % 4;
    for (unsigned int row = 0; row < full_rows; ++row)
        subjects.push_back(int(row * 4 + unsigned(c) + 1));
    const bool in_rest = (rest == 1 && c == 0) || (rest == 2 && (c == 1 || c == 2)) ||
                         (rest == 3 && c <= 2);
    if (in_rest) {
        // Two left-over subjects sit in the middle columns, so with S = 6 column 1 is position 0
        // and gets subject 5, and column 2 gets 6.
        const int position = rest == 2 ? c - 1 : c;
        subjects.push_back(int(full_rows * 4) + position + 1);
    }
    return subjects;
}

unsigned int encuesta_first_column_rows(unsigned int S)
{
    if (S == 0)
        return 1;
    if (S > 12)
        return 3;
    // Never 0, since for S from 1 to 12 column 0 holds at least subject 1. The counting in
    // encuesta_row_questions starts comparing at 1 and needs this.
    return unsigned(encuesta_column_subjects(S, 0).size());
}

namespace {
QString text_at(const std::vector<std::string> &list, std::size_t index, bool &present)
{
    present = index < list.size();
    return present ? QCoreApplication::translate("QObject", list[index].c_str()) : QString();
}

// Layout column of every row: a new column begins where the first box's x1 changes.
template <typename Grid>
std::vector<int> row_columns(const Grid &rows)
{
    std::vector<int> columns;
    int c = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // First boxes at x1 50, 50, 250, 250 give columns 0, 0, 1, 1. Both neighbours must hold a
        // box, so a change of column across an empty row is not counted, and the rows of one
        // column must share exactly the same x1.
        if (i > 0 && !rows[i].empty() && !rows[i - 1].empty() &&
            rows[i].front().x1 != rows[i - 1].front().x1)
            ++c;
        columns.push_back(c);
    }
    return columns;
}

template <typename Grid>
std::vector<int> row_subjects(const Grid &rows, unsigned int S)
{
    std::vector<int> subjects(rows.size(), 0);
    if (S < 1 || S > 12)
        return subjects;
    const std::vector<int> columns = row_columns(rows);
    std::size_t i = 0;
    while (i < rows.size()) {
        if (S == 1) {
            subjects[i++] = 1;
            continue;
        }
        // A block of the column's subjects starts here, one title per row.
        const std::vector<int> in_column = encuesta_column_subjects(S, columns[i]);
        if (in_column.empty()) {
            ++i;
            continue;
        }
        // The column is looked up only at the start of a block, so each column must hold whole
        // blocks, or its subjects would run over into the next column. With S = 6 the rows of
        // column 1 get 2, 5, 2, 5 and so on.
        for (std::size_t k = 0; k < in_column.size() && i < rows.size(); ++k, ++i)
            subjects[i] = in_column[k];
    }
    return subjects;
}

constexpr int kQuestionFlags = Qt::AlignLeft | Qt::TextWordWrap;
constexpr QColor kBlack(0, 0, 0, 255);
}  // namespace

std::vector<int> encuesta_row_subjects(const box_grid &rows, unsigned int S)
{
    return row_subjects(rows, S);
}

std::vector<int> encuesta_row_subjects(const box_grid_f &rows, unsigned int S)
{
    return row_subjects(rows, S);
}

// Question 1 over row 0; after R1 rows of column 1 the next question, until Q.
std::vector<unsigned int> encuesta_row_questions(std::size_t row_count, unsigned int Q,
                                                 unsigned int S)
{
    std::vector<unsigned int> questions(row_count, 0);
    if (row_count == 0)
        return questions;
    questions[0] = 1;
    const unsigned int R1 = encuesta_first_column_rows(S);
    unsigned int count = 0, next = 2;
    for (std::size_t r = 0; r + 1 < row_count; ++r) {
        ++count;
        // With S = 9 the first column has three subjects, so questions 1 and 2 land on rows 0 and
        // 3. Once next passes Q the count is no longer reset and no further row gets a question.
        if (count == R1 && next <= Q) {
            questions[r + 1] = next++;
            count = 0;
        }
    }
    return questions;
}

namespace {
// What differs between the template image and the printer page.
struct image_twin {
    QFont title_font() const { return sheet_font(8 + __i32_font_size_offset, false); }
    QPoint title_point(const BoxRect &b) const { return {b.x1, b.y1 - 3}; }
    QFont question_font() const
    {
        return sheet_font((__b_big_letters ? 14 : 12) + __i32_font_size_offset, true);
    }
    // Starts at 52 whatever column the box is in, 50 above the box, and wraps at a width of 720.
    QRectF question_rect(const BoxRect &b) const { return QRect(52, b.y1 - 50, 720, b.y1); }
    QFont letter_font() const
    {
        return __b_big_letters ? sheet_font(11 + __i32_font_size_offset, true)
                               : sheet_font(7 + __i32_font_size_offset, false);
    }
    void outline(QPainter &painter, const BoxRect &b) const
    {
        painter.drawRect(b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1);
    }
    void letter(QPainter &painter, const QFont &font, const BoxRect &b, int k) const
    {
        const int W = b.x2 - b.x1, H = b.y2 - b.y1;
        // The text position is a fraction of the box size: in a 20 by 14 box it is 8 right and 11
        // down, or 7 and 12 with big letters.
        const int dx = __b_big_letters ? int(W / 2.7) : int(W / 2.5);
        const int dy = (__b_big_letters ? int(H / 1.17) : int(H / 1.3)) + 1;
        draw_answer_letter(painter, font, b.x1 + dx, b.y1 + dy, k);
    }
};

// Offers the same member names as image_twin, which the templates rely on. sx and sy scale only
// the fixed offsets; the boxes must already be in printer units.
struct printer_twin {
    double sx, sy;
    QFont title_font() const { return sheet_font(10 + __i32_font_size_offset, false); }
    QPoint title_point(const BoxRectF &b) const { return {int(b.x1), int(b.y1 - 3 * sy)}; }
    QFont question_font() const
    {
        return sheet_font((__b_big_letters ? 14 : 13) + __i32_font_size_offset, true);
    }
    QRectF question_rect(const BoxRectF &b) const
    {
        return QRectF(52 * sx, b.y1 - 50 * sy, 720 * sx, b.y1);
    }
    QFont letter_font() const
    {
        return __b_big_letters ? sheet_font(13 + __i32_font_size_offset, true)
                               : sheet_font(9 + __i32_font_size_offset, false);
    }
    void outline(QPainter &painter, const BoxRectF &b) const
    {
        painter.drawRect(QRectF(b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1));
    }
    void letter(QPainter &painter, const QFont &font, const BoxRectF &b, int k) const
    {
        const double top = b.y1 - (__b_big_letters ? 1.0 : 1.53);
        draw_answer_letter_pdf(painter, font, QRectF(b.x1, top, b.x2 - b.x1, (b.y2 - b.y1) + 3),
                               k);
    }
};

template <typename Grid, typename Twin>
void subject_titles(const Twin &twin, const Grid &rows, unsigned int S,
                    const struct_plantilla_texts &texts, QPainter &painter)
{
    painter.setFont(twin.title_font());
    const std::vector<int> subjects = row_subjects(rows, S);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        painter.setPen(__QC_grey_light);
        // This test also guards the index below, where a subject of 0 would become a huge unsigned
        // value.
        if (subjects[row] < 1 || rows[row].empty())
            continue;
        bool present = false;
        const QString title = text_at(texts.subject_titles, std::size_t(subjects[row] - 1),
                                      present);
        if (present)
            painter.drawText(twin.title_point(rows[row].front()), title);
    }
    painter.setPen(kBlack);
}

template <typename Grid, typename Twin>
void question_blocks(const Twin &twin, const Grid &rows, unsigned int Q, unsigned int S,
                     const struct_plantilla_texts &texts, QPainter &painter)
{
    if (rows.empty() || rows.front().empty())
        return;
    const QFont question_font = twin.question_font();
    const QFont letter_font = twin.letter_font();
    // The first row sets how many boxes are drawn in each row: a longer row is cut to K, a shorter
    // one ends early.
    const std::size_t K = rows.front().size();
    auto text = [&](std::size_t row, unsigned int question) {
        bool present = false;
        const QString shown = text_at(texts.question_texts, question - 1, present);
        if (!present || rows[row].empty())
            return;
        painter.setFont(question_font);
        painter.drawText(twin.question_rect(rows[row].front()), kQuestionFlags, shown);
    };
    const std::vector<unsigned int> questions = encuesta_row_questions(rows.size(), Q, S);
    // Question 1 is written here because the loop writes a text only for the row after the current
    // one. subject_titles then leaves the pen black for the first outline.
    text(0, 1);
    subject_titles(twin, rows, S, texts, painter);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t k = 0; k < K && k < rows[r].size(); ++k) {
            twin.outline(painter, rows[r][k]);
            // Going back to black after each letter keeps the next outline and the next question
            // text out of the letter grey.
            painter.setPen(__QC_letter_grey);
            twin.letter(painter, letter_font, rows[r][k], int(k));
            painter.setPen(kBlack);
        }
        if (r + 1 < rows.size() && questions[r + 1] > 0)
            text(r + 1, questions[r + 1]);
    }
    painter.setPen(kBlack);
}
}  // namespace

void draw_encuesta_subject_titles(const box_grid &rows, unsigned int S,
                                  const struct_plantilla_texts &texts, QPainter &painter)
{
    subject_titles(image_twin{}, rows, S, texts, painter);
}

void draw_encuesta_subject_titles_pdf(const box_grid_f &rows, double sx, double sy,
                                      unsigned int S, const struct_plantilla_texts &texts,
                                      QPainter &painter)
{
    subject_titles(printer_twin{sx, sy}, rows, S, texts, painter);
}

void draw_encuesta_question_blocks(const box_grid &rows, unsigned int Q, unsigned int S,
                                   const struct_plantilla_texts &texts, QPainter &painter)
{
    question_blocks(image_twin{}, rows, Q, S, texts, painter);
}

void draw_encuesta_question_blocks_pdf(const box_grid_f &rows, double sx, double sy,
                                       unsigned int Q, unsigned int S,
                                       const struct_plantilla_texts &texts, QPainter &painter)
{
    question_blocks(printer_twin{sx, sy}, rows, Q, S, texts, painter);
}
