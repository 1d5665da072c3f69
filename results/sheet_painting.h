#pragma once
// Painting the results of one sheet on its corrected image: the four layers
// of the inspector (the image alone, with the top legend band, with the
// bottom one, with both) and their box masks, in which every answer box is
// filled with a colour that encodes its index; the rings, dots and strokes of
// the answers; the legends. The inspector, its image viewer and the image
// exports paint through here. Widget-free, on QImage.
#include "app/core/records.h"
#include "results/mark_computation.h"
#include "results/results_records.h"
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// One answer box in page units: x1, x2, y1, y2 (the order of a box file line).
using box_rect = std::array<int, 4>;

inline constexpr int kPageWidth = 795;
inline constexpr int kPageHeight = 1124;
inline constexpr int kBandHeight = 45;

// Box i as a mask colour: red i mod 256, green (i div 256) mod 256, blue 255 - i div 65536.
QRgb box_index_colour(int index);
// The box index a mask pixel holds; -1 for the background.
int box_index_of(QRgb pixel);

// Every box filled with its index colour in `mask` (cleared first), `shift`
// rows lower; each fill is clipped to the mask.
void fill_box_mask(QImage &mask, const std::vector<box_rect> &boxes, int shift);
// `target` cleared to white, then the corrected image copied in `shift` rows lower.
void place_sheet(const QImage &corrected, QImage &target, int shift);

// A legend band: a 2-pixel frame of (60, 60, 60) round a fill of (230, 230, 230).
void draw_legend_band(QPainter &painter, const QRect &band);

// What the top legend shows.
struct top_legend {
    bool show_wrong = true, show_blank = true, show_correct = true, show_mark = true, show_pass_fail = true;
    bool use_threshold = true;
    int wrong = 0, correct = 0, blank = 0;
    QString mark_text;
    bool passes = false;
    QString approved, failed;
};
// The x at which each item of the top legend starts.
struct top_legend_places {
    int wrong, blank, correct, mark, pass_fail;
};
top_legend_places top_legend_x(const QRect &band, bool use_threshold);
// Band, then the counts, the mark and the pass/fail text on the baseline 35.
void draw_top_legend(QPainter &painter, const QRect &band, const top_legend &legend);
// Band, then a message in red, Arial 16, from (20, 35).
void draw_top_message(QPainter &painter, const QRect &band, const QString &message);
// Band, then "Number questions evaluated: E   Number questions discarded: D".
void draw_bottom_legend(QPainter &painter, const QRect &band, int evaluated, int discarded);

// A marked sheet (an exam's) to paint.
struct sheet_paint_input {
    QStringList cells;  // the answer cells of the row, in column order
    const std::vector<box_rect> *boxes = nullptr;
    int answers = 0;               // letters per question
    bool correction_file = false;  // exam: two box rows per question
    int shift = 0;                 // 45 when the top band is shown
    alert_rule alerts = alert_rule::as_wrong;
    // The solutions of the versions of the sheet's code and group, in list order.
    std::vector<const std::vector<char> *> versions;
    // Exam only: the solution dots, and the discard records of the sheet.
    bool show_solutions = false;
    const std::vector<struct_discard_questions> *discards = nullptr;
    QString code_cell, group_cell;  // the records are matched by their exact texts
};
struct sheet_paint_result {
    answer_counts counts;
    int discard_record = -1000;  // the matched record, -1000 none
};
// Rings around correct answers, dots on solutions, strokes through discarded
// questions, and the counts of what it met.
sheet_paint_result paint_exam_answers(QPainter &painter, const sheet_paint_input &in);

// A survey's read answers, neither right nor wrong: a ring of one colour over
// the mark the reading drew round each. Cell i holds the letters of the
// answer boxes from i * `answers` on; an alert "?" and a blank get none.
void paint_survey_answers(QPainter &painter, const QStringList &cells, const std::vector<box_rect> &boxes, int answers,
                          int shift);
// The colour of a read survey answer.
extern const QColor __QC_survey_answer;

// The ring that marks a correct answer, and the dot of a solution (box index).
void draw_correct_ring(QPainter &painter, const box_rect &box, int shift, const QColor &colour);
void draw_solution_dot(QPainter &painter, const box_rect &box, int shift);

// The box of a clicked or chosen answer in an exam: row `row` (the question,
// or with two rows per question 2q or 2q + 1), letter `letter`.
inline int exam_box_index(int row, int answers, int letter) { return row * answers + letter; }
// An edited answer on the corrected image: white rings over the current one
// (every box of the row for "?"), and a red ring round the new one unless the
// same letter was chosen again. Returns the new cell: the letter, or " ".
QString paint_answer_change(QImage &corrected, const std::vector<box_rect> &boxes, int first_box, int answers,
                            int letter, const QString &current);
