/*
 * Draws the outcome of a sheet with QPainter and counts an exam's correct, wrong and blank answers
 * in the same pass. Boxes are addressed by one running index, row by row and letter by letter,
 * which the rings, dots, strokes and mask colours share. Mask, placed image and answers each take
 * a shift, and it must be the same for all three or they no longer line up. paint_answer_change
 * works on the unshifted corrected image instead.
 */
#include "results/sheet_painting.h"
#include "app/core/own_fonts.h"
#include <QCoreApplication>
#include <QFont>
#include <QPen>

// The painting's colours, program-wide (results_layout.h declares them too).
const QColor __QC_legend_green(0, 107, 0, 255);
const QColor __QC_answer_correct(0, 250, 0, 255);
const QColor __QC_solution(50, 0, 255, 255);
const QColor __QC_survey_answer(40, 80, 160, 255);

namespace {
const QColor kWrongRed(250, 0, 0);
const QColor kBlankBlue(0, 0, 250);
const QColor kMarkOchre(204, 153, 51);
const QColor kStrokeGrey(100, 100, 100);

// The legends speak in the results window's words.
QString tr_results(const char *text) { return QCoreApplication::translate("correction_results", text); }

QFont legend_font(int points)
{
    QFont f(own_family(QStringLiteral("Arial")));
    f.setPointSize(points);
    return f;
}

// Null for a missing list or an index outside it; callers then skip the drawing, so a short box
// list costs marks on the image but no counts.
const box_rect *box_at(const std::vector<box_rect> *boxes, int index)
{
    if (!boxes || index < 0 || size_t(index) >= boxes->size())
        return nullptr;
    return &(*boxes)[size_t(index)];
}

// The letter an answer cell starts with, 0 for "A"; -1 when it holds no letter "A" to "O".
int cell_letter(const QString &cell)
{
    if (cell.isEmpty())
        return -1;
    const QChar c = cell.front();
    return c >= QLatin1Char('A') && c <= QLatin1Char('O') ? c.unicode() - 'A' : -1;
}

// One match among the versions is enough. Null entries and solution lists too short for the
// question are passed over.
bool some_version_has(const std::vector<const std::vector<char> *> &versions, int question, int letter)
{
    for (const std::vector<char> *v : versions)
        if (v && question >= 0 && size_t(question) < v->size() && (*v)[size_t(question)] == char('A' + letter))
            return true;
    return false;
}

// Under any other rule an alert adds to no count.
void count_alert(answer_counts &c, alert_rule alerts)
{
    if (alerts == alert_rule::as_wrong)
        ++c.wrong;
    else if (alerts == alert_rule::as_blank)
        ++c.blank;
}

// Counts answer cell `cell` (an alert by the rule, no letter as blank) and
// rings it when one of the versions has its letter there.
void count_and_ring(QPainter &painter, const sheet_paint_input &in, int cell, int first_box, answer_counts &c)
{
    const QString &t = in.cells[cell];
    if (t == QLatin1String("?")) {
        count_alert(c, in.alerts);
        return;
    }
    const int letter = cell_letter(t);
    if (letter < 0) {
        ++c.blank;
    } else if (some_version_has(in.versions, cell, letter)) {
        // The count comes before the box lookup, so a correct answer counts even when it has no
        // box to ring.
        ++c.correct;
        if (letter < in.answers)
            if (const box_rect *b = box_at(in.boxes, first_box + letter))
                draw_correct_ring(painter, *b, in.shift, __QC_answer_correct);
    } else {
        ++c.wrong;
    }
}

// Assumes boxes about 30 pixels apart: with a first box at x 100 and 4 answers, the line runs from
// 90 to 220, 5 pixels below the box's top.
void draw_stroke(QPainter &p, const box_rect &first, int answers, int shift)
{
    p.setPen(QPen(kStrokeGrey, 5));
    const int y = first[2] + 5 + shift;
    p.drawLine(first[0] - 10, y, first[0] + 30 * answers, y);
}
}  // namespace

// Box 300 becomes red 44, green 1, blue 255, and box_index_of gets back 1 * 256 + 44 = 300. The
// blue part keeps box 0 apart from the all-zero background.
QRgb box_index_colour(int index) { return qRgba(index % 256, (index / 256) % 256, 255 - index / 65536, 255); }

int box_index_of(QRgb pixel)
{
    if (qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) == 0)
        return -1;
    return qGreen(pixel) * 256 + qRed(pixel);
}

void fill_box_mask(QImage &mask, const std::vector<box_rect> &boxes, int shift)
{
    // Zero pixels are what box_index_of reports as -1, so whatever no box covers reads as
    // background.
    mask.fill(0);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const box_rect &b = boxes[i];
        const QRgb colour = box_index_colour(int(i));
        // The right and bottom edges are exclusive. A box wholly outside the mask leaves an empty
        // range and writes nothing.
        const int x1 = std::max(0, b[0]), x2 = std::min(mask.width(), b[1]);
        const int y1 = std::max(0, b[2] + shift), y2 = std::min(mask.height(), b[3] + shift);
        for (int y = y1; y < y2; ++y) {
            // Writing whole QRgb values needs a mask with 32 bits per pixel.
            QRgb *line = reinterpret_cast<QRgb *>(mask.scanLine(y));
            for (int x = x1; x < x2; ++x)
                line[x] = colour;
        }
    }
}

void place_sheet(const QImage &corrected, QImage &target, int shift)
{
    target.fill(Qt::white);
    QPainter p(&target);
    // Source mode replaces the white pixels, alpha included, instead of blending the image over
    // them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, shift, corrected);
}

void draw_legend_band(QPainter &painter, const QRect &band)
{
    painter.fillRect(band, QColor(60, 60, 60));
    painter.fillRect(QRect(band.x() + 2, band.y() + 2, band.width() - 4, band.height() - 4), QColor(230, 230, 230));
}

top_legend_places top_legend_x(const QRect &band, bool use_threshold)
{
    // Without a threshold the pass/fail text is not drawn, so the mark moves right from 535 to
    // 630.
    return {band.x() + 10, 165, 360, use_threshold ? 535 : 630, 690};
}

void draw_top_legend(QPainter &painter, const QRect &band, const top_legend &l)
{
    draw_legend_band(painter, band);
    painter.setFont(legend_font(15));
    const top_legend_places x = top_legend_x(band, l.use_threshold);
    const int y = band.y() + 35;
    // A hidden item leaves its place empty; the others do not move up.
    const auto text = [&](bool shown, int at, const QColor &colour, const QString &s) {
        if (!shown)
            return;
        painter.setPen(QPen(colour, 5));
        painter.drawText(at, y, s);
    };
    text(l.show_wrong, x.wrong, kWrongRed,
         tr_results(QT_TRANSLATE_NOOP("correction_results", "Wrong: ")) + QString::number(l.wrong));
    text(l.show_blank, x.blank, kBlankBlue,
         tr_results(QT_TRANSLATE_NOOP("correction_results", "Blank: ")) + QString::number(l.blank));
    text(l.show_correct, x.correct, __QC_legend_green,
         tr_results(QT_TRANSLATE_NOOP("correction_results", "Correct: ")) + QString::number(l.correct));
    text(l.show_mark, x.mark, kMarkOchre, tr_results(QT_TRANSLATE_NOOP("correction_results", "Mark: ")) + l.mark_text);
    text(l.use_threshold && l.show_pass_fail, x.pass_fail, l.passes ? __QC_legend_green : kWrongRed,
         l.passes ? l.approved : l.failed);
}

void draw_top_message(QPainter &painter, const QRect &band, const QString &message)
{
    draw_legend_band(painter, band);
    painter.setFont(legend_font(16));
    painter.setPen(QPen(kWrongRed, 5));
    painter.drawText(20, band.y() + 35, message);
}

void draw_bottom_legend(QPainter &painter, const QRect &band, int evaluated, int discarded)
{
    draw_legend_band(painter, band);
    painter.setFont(legend_font(15));
    painter.setPen(QPen(kMarkOchre, 2));
    painter.drawText(10, band.y() + 30,
                     tr_results(QT_TRANSLATE_NOOP("correction_results", "Number questions evaluated: ")) +
                         QString::number(evaluated) +
                         tr_results(QT_TRANSLATE_NOOP("correction_results", "   Number questions discarded: ")) +
                         QString::number(discarded));
}

void draw_correct_ring(QPainter &painter, const box_rect &box, int shift, const QColor &colour)
{
    painter.setPen(QPen(colour, 5));
    painter.setBrush(Qt::NoBrush);
    // The ring has a fixed size whatever the box measures. paint_answer_change relies on this: a
    // white ring covers an earlier one only when both have the same geometry.
    painter.drawEllipse(QRect(box[0] - 5, box[2] - 10 + shift, 30, 30));
}

void draw_solution_dot(QPainter &painter, const box_rect &box, int shift)
{
    // A box from x 100 to 120 and y 200 to 210 gets its dot centred on (110, 205), before the
    // shift.
    const int cx = box[0] + (box[1] - box[0]) / 2;
    const int cy = box[2] + (box[3] - box[2]) / 2 + shift;
    painter.setPen(QPen(__QC_solution, 1));
    painter.setBrush(QBrush(__QC_solution, Qt::SolidPattern));
    painter.drawEllipse(QRect(cx - 5, cy - 5, 10, 10));
    // Resets the brush so that shapes drawn later with this painter are not filled.
    painter.setBrush(Qt::NoBrush);
}

sheet_paint_result paint_exam_answers(QPainter &painter, const sheet_paint_input &in)
{
    sheet_paint_result out;
    const int rows_per_question = in.correction_file ? 2 : 1;
    for (int q = 0; q < int(in.cells.size()); ++q) {
        // With a correction file, 4 answers and q = 2, the question starts at box 16 and its
        // second row at box 20.
        const int first = rows_per_question * q * in.answers;
        if (in.show_solutions && !in.versions.empty() && in.versions.front()) {
            const std::vector<char> &solutions = *in.versions.front();
            // Only the first version's solutions get dots, while the rings accept a letter from
            // any listed version. A question beyond the list has no dot.
            const int letter = size_t(q) < solutions.size() ? solutions[size_t(q)] - 'A' : -1;
            if (letter >= 0 && letter < in.answers)
                if (const box_rect *b = box_at(in.boxes, first + letter))
                    draw_solution_dot(painter, *b, in.shift);
        }
        bool discarded = false;
        if (in.discards) {
            // The search ends at the first matching record that discards this question.
            // discard_record is rewritten for each question, so it ends as the last match met for
            // the final one.
            for (size_t r = 0; r < in.discards->size() && !discarded; ++r) {
                const struct_discard_questions &d = (*in.discards)[r];
                if (d.QS_code != in.code_cell || d.QS_group != in.group_cell)
                    continue;
                out.discard_record = int(r);
                for (const QString &n : d.QSL_discarded)
                    if (n.toInt() - 1 == q)
                        discarded = true;
            }
        }
        if (discarded) {
            if (in.correction_file)
                if (const box_rect *b = box_at(in.boxes, first + in.answers))
                    draw_stroke(painter, *b, in.answers, in.shift);
            if (const box_rect *b = box_at(in.boxes, first))
                draw_stroke(painter, *b, in.answers, in.shift);
            // A discarded question skips count_and_ring and therefore enters none of the counts.
            continue;
        }
        count_and_ring(painter, in, q, first, out.counts);
    }
    return out;
}

void paint_survey_answers(QPainter &painter, const QStringList &cells, const std::vector<box_rect> &boxes, int answers,
                          int shift)
{
    // Wide enough to cover the reading's ring whole, whatever its rounding.
    painter.setPen(QPen(__QC_survey_answer, 7));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < int(cells.size()); ++i) {
        if (cells[i] == QLatin1String("?"))
            continue;
        // A cell may hold several letters: with 4 answers, "BD" in cell 2 rings boxes 9 and 11.
        for (const QChar c : cells[i]) {
            const int letter = c >= QLatin1Char('A') && c <= QLatin1Char('O') ? c.unicode() - 'A' : -1;
            if (letter < 0 || letter >= answers)
                continue;
            // Centred on the box, as the reading's own ring is.
            if (const box_rect *b = box_at(&boxes, i * answers + letter))
                painter.drawEllipse(QPoint((*b)[0] + ((*b)[1] - (*b)[0]) / 2, (*b)[2] + ((*b)[3] - (*b)[2]) / 2 + shift),
                                    15, 15);
        }
    }
}

QString paint_answer_change(QImage &corrected, const std::vector<box_rect> &boxes, int first_box, int answers,
                            int letter, const QString &current)
{
    QPainter p(&corrected);
    const QColor white(255, 255, 255), red(255, 0, 0);
    const auto ring = [&](int box, const QColor &colour) {
        if (const box_rect *b = box_at(&boxes, box))
            draw_correct_ring(p, *b, 0, colour);
    };
    // The white rings must come before the new one. For "?" they cover every box of the row, the
    // chosen one included, and would paint over a red ring drawn earlier.
    if (current == QLatin1String("?")) {
        for (int i = 0; i < answers; ++i)
            ring(first_box + i, white);
    } else {
        const int old = cell_letter(current);
        if (old >= 0 && old < answers)
            ring(first_box + old, white);
    }
    const QString chosen(QChar('A' + letter));
    // Choosing the current letter again withdraws it: its ring turns white and the returned " " is
    // counted as blank by count_and_ring.
    const bool again = current == chosen;
    ring(first_box + letter, again ? white : red);
    return again ? QStringLiteral(" ") : chosen;
}
