#include "recognition/box_readers.h"
#include "recognition/box_drawing.h"
#include "recognition/box_ink.h"
#include "recognition/box_luminance.h"
#include "recognition/covered_squares.h"
#include "recognition/sheet_alignment.h"
#include <QDebug>
#include <opencv2/imgproc.hpp>
#include <algorithm>

namespace {

thread_local answer_judgement_observer judgement_observer;

// Where the exam and survey readings differ.
struct reading_variant {
    bool survey;
    int reference_crosses;   // n of cross_dark_boxes on the reference squares
    int id_crosses;          // n on the identification grid
    bool force_unused_id;    // unused leading ID columns read as the digit 0
};

// The page stretched to grey (stretch_luminance), as 8-bit BGR of the
// mask's size; the correction runs already hand it so, and it is stretched
// straight from their page.
bool stretched_page(const cv::Mat &scan, const sheet_mask &mask, cv::Mat &grey)
{
    if (scan.type() == CV_8UC3 && scan.size() == mask.size()) {
        stretch_luminance(scan, grey);
        return true;
    }
    grey = scan.clone();
    if (!ensure_bgr8(grey)) {
        qWarning("Box reading: the page image is empty or of an unsupported type");
        return false;
    }
    if (grey.size() != mask.size())
        cv::resize(grey, grey, mask.size(), 0, 0, cv::INTER_LINEAR);
    stretch_luminance(grey);
    return true;
}

// Grey copy with the mask's boxes tinted red.
void draw_corrected_base(const cv::Mat &grey, const sheet_mask &mask, cv::Mat &corrected)
{
    if (corrected.type() != CV_8UC3 || corrected.cols < mask.cols || corrected.rows < mask.rows)
        corrected.create(mask.size(), CV_8UC3);
    for (int y = 0; y < mask.rows; ++y) {
        const cv::Vec3b *g = grey.ptr<cv::Vec3b>(y);
        const uchar *m = mask.ptr<uchar>(y);
        cv::Vec3b *out = corrected.ptr<cv::Vec3b>(y);
        for (int x = 0; x < mask.cols; ++x) {
            out[x] = g[x];
            if (m[x] < 25)
                out[x][2] = 150;
        }
    }
}

// The page's tone and what the pupil's marks are on it (from the answers).
struct sheet_tone {
    cv::Mat tone;
    int paper = -1, black = 0;
    sheet_ink pupil;
    bool thresholded = false;
};

// Per digit column, the row of its only mark when no other box of it may
// be one, or -1.
std::vector<int> judged_digit_columns(const box_means &means, const box_tones &tones, double t, const sheet_ink &ink)
{
    std::vector<int> digits;
    for (size_t i = 0; !means.empty() && i < means[0].size(); ++i) {
        int found = -1, count = 0, doubtful = -1, doubts = 0;
        std::vector<size_t> rows;
        std::vector<box_verdict> verdicts;
        std::vector<box_tone> column;
        for (size_t j = 0; j < means.size(); ++j)
            if (i < means[j].size() && i < tones[j].size()) {
                rows.push_back(j);
                verdicts.push_back(judge_box(tones[j][i], means[j][i], t, ink));
                column.push_back(tones[j][i]);
            }
        compare_within_question(verdicts, column);
        for (size_t k = 0; k < rows.size(); ++k) {
            const size_t j = rows[k];
            const box_verdict v = verdicts[k];
            if (v == box_verdict::mark) {
                found = int(j);
                ++count;
            } else if (v == box_verdict::uncertain) {
                doubtful = int(j);
                ++doubts;
            }
        }
        // A column's one box read dark, with nothing else in it, is its digit
        // whatever the pen (a code in pencil beside answers in pen).
        if (count == 0 && doubts == 1 && means[size_t(doubtful)][i] < t)
            found = doubtful, count = 1, doubts = 0;
        digits.push_back(count == 1 && doubts == 0 ? found : -1);
    }
    return digits;
}

// A digit grid's boxes on the page and in its tone.
struct digit_grid {
    box_means means;
    box_tones tones;
    sheet_ink ink;
};

digit_grid measure_digit_grid(const box_grid &grid, const cv::Mat &grey, const sheet_tone &page, double t)
{
    digit_grid d;
    d.means = grid_mean_luminance(grid, grey);
    d.tones = grid_tones(grid, page.tone, page.paper, page.black);
    d.ink = measure_sheet_ink(d.tones, d.means, t, page.thresholded);
    return d;
}

std::vector<int> read_digit_grid(const box_grid &grid, digit_grid d, cv::Mat &corrected, double t, int n,
                                 const sheet_tone &page)
{
    cross_dark_boxes(grid, d.means, corrected, t, n);
    if (!d.ink.known || !page.pupil.known)
        return read_digit_columns(d.means, t);
    // A grid with digits enough has its own pen (an ID in pencil beside
    // answers in pen); a column or two is written as the answers are.
    if (!d.ink.measured) {
        d.ink.ink = page.pupil.ink;
        d.ink.typical = page.pupil.typical;
    }
    return judged_digit_columns(d.means, d.tones, t, d.ink);
}

cv::Point row_centre(const std::vector<BoxRect> &row)
{
    return {(row.front().x1 + row.back().x2) / 2, (row.front().y1 + row.back().y2) / 2};
}

// Boxes of a row lighter than t yet clearly darker than the sheet's empty ones.
std::vector<int> faint_boxes(const std::vector<double> &row, double t, const std::vector<double> &faint)
{
    std::vector<int> boxes;
    for (size_t i = 0; i < row.size(); ++i)
        if (row[i] >= t && row[i] < faint[i])
            boxes.push_back(int(i));
    return boxes;
}

bool holds(const std::vector<int> &boxes, int j)
{
    return std::find(boxes.begin(), boxes.end(), j) != boxes.end();
}

// A row's boxes that may be marks: those judged marks, and those that may
// be or not ("?").
struct row_marks {
    std::vector<int> dark, uncertain;
};

// Against the sheet's own marks in its tone; without one, a box read dark is
// a mark, and one between t and its faint level uncertain.
row_marks marks_of_row(const std::vector<int> &dark, const std::vector<double> &means, double t,
                       const std::vector<double> &faint, const std::vector<box_tone> &tones, const sheet_ink &ink)
{
    row_marks marks;
    if (ink.known && tones.size() == means.size()) {
        std::vector<box_verdict> verdicts;
        for (size_t i = 0; i < means.size(); ++i)
            verdicts.push_back(judge_box(tones[i], means[i], t, ink));
        compare_within_question(verdicts, tones);
        for (size_t i = 0; i < means.size(); ++i)
            switch (verdicts[i]) {
            case box_verdict::mark: marks.dark.push_back(int(i)); break;
            case box_verdict::uncertain: marks.uncertain.push_back(int(i)); break;
            case box_verdict::blank: break;
            }
        return marks;
    }
    return {dark, faint_boxes(means, t, faint)};
}

answer_list read_answers(const box_grid &answer_boxes, const box_means &means, const box_tones &tones,
                         const sheet_ink &ink, cv::Mat &corrected, double t, bool correct_option,
                         const faint_shares &shares)
{
    const dark_answer_boxes dark = read_answer_boxes(answer_boxes, means, corrected, t);
    const box_means faint = faint_mark_levels(means, t, shares);
    answer_list answers;
    const size_t step = correct_option ? 2 : 1;
    for (size_t row = 0; row < answer_boxes.size(); row += step) {
        const row_marks answer = marks_of_row(dark.indices[row], means[row], t, faint[row], tones[row], ink);
        const bool has_cancels = correct_option && row + 1 < answer_boxes.size();
        const row_marks cancel = has_cancels ? marks_of_row(dark.indices[row + 1], means[row + 1], t, faint[row + 1],
                                                            tones[row + 1], ink)
                                             : row_marks{};
        const std::vector<int> &marked = answer.dark, &faint_marked = answer.uncertain;
        const std::vector<int> &cancels = cancel.dark, &faint_cancels = cancel.uncertain;
        std::string list;
        int kept = 0;
        // A faint or stained mark, or a mark whose cancel is so, may be an answer or not.
        bool uncertain = false;
        for (const int j : marked) {
            if (holds(cancels, j))
                continue;
            uncertain = uncertain || holds(faint_cancels, j);
            list.push_back(char('A' + j));
            ++kept;
            draw_mark_circle(corrected, box_centre(answer_boxes[row][size_t(j)]));
        }
        for (const int j : faint_marked)
            uncertain = uncertain || !holds(cancels, j);
        if (kept > 1 || uncertain) {
            list = "?";
            draw_row_ellipse(corrected, row_centre(answer_boxes[row]));
        }
        answers.push_back(list);
    }
    return answers;
}

int read_sheet(const reading_variant &variant, const cv::Mat &scan, const sheet_mask &mask, int DNI_ID,
               int GROUP_ID, int CODI_ID, int test_reference, bool correct_option,
               const box_grid &reference_squares, const box_grid &id_grid, const box_grid &code_grid,
               const box_grid &group_grid, const box_grid &answer_boxes, const box_grid *page_squares,
               cv::Mat &corrected_image, int *page_id, std::vector<int> &id_marks, std::vector<int> &group_marks,
               std::vector<int> &code_marks, answer_list &answers, int id_digits, const faint_shares &faint,
               const cv::Mat &tone, bool thresholded)
{
    cv::Mat grey;
    if (!stretched_page(scan, mask, grey))
        return 0;
    draw_corrected_base(grey, mask, corrected_image);

    const box_means reference = grid_mean_luminance(reference_squares, grey);
    const double t = marks_threshold(reference);
    cross_dark_boxes(reference_squares, reference, corrected_image, t, variant.reference_crosses);
    switch (match_code(read_code_squares(reference_squares, reference, t, grey, tone), test_reference)) {
    case code_match::this_test: break;
    case code_match::another_test: return 0;
    case code_match::covered: return kCodeSquaresCovered;
    }

    if (variant.survey && page_squares && page_id)
        *page_id = bits_to_number(13, boxes_to_bits_by_row(grid_mean_luminance(*page_squares, grey), t));
    // The pupil's marks are measured on the answers, and judge the digits too.
    sheet_tone page{tone, -1, print_black(tone, reference_squares, reference), {}, thresholded};
    const box_means answer_means = grid_mean_luminance(answer_boxes, grey);
    page.paper = paper_tone(tone, answer_boxes, answer_means, t);
    box_tones answer_tones = grid_tones(answer_boxes, tone, page.paper, page.black);
    page.pupil = measure_sheet_ink(answer_tones, answer_means, t, thresholded);
    const digit_grid id = DNI_ID ? measure_digit_grid(id_grid, grey, page, t) : digit_grid{};
    const digit_grid group = GROUP_ID ? measure_digit_grid(group_grid, grey, page, t) : digit_grid{};
    const digit_grid code = CODI_ID ? measure_digit_grid(code_grid, grey, page, t) : digit_grid{};
    // Answers too few to tell the pupil's pen: their marks and the digits
    // written beside them tell it together.
    if (page.pupil.known && !page.pupil.measured) {
        std::vector<double> leads = page.pupil.leads;
        for (const digit_grid *d : {&id, &group, &code})
            leads.insert(leads.end(), d->ink.leads.begin(), d->ink.leads.end());
        take_pupil_ink(page.pupil, leads);
    }
    if (DNI_ID) {
        std::vector<int> marks = read_digit_grid(id_grid, id, corrected_image, t, variant.id_crosses, page);
        if (variant.force_unused_id)
            for (int i = 0; i < 8 - id_digits && i < int(marks.size()); ++i)
                marks[size_t(i)] = 9;
        id_marks = marks;
    }
    if (GROUP_ID)
        group_marks = read_digit_grid(group_grid, group, corrected_image, t, 8, page);
    if (CODI_ID)
        code_marks = read_digit_grid(code_grid, code, corrected_image, t, 8, page);
    if (judgement_observer)
        judgement_observer({answer_tones, answer_means, t, page.pupil});
    answers = read_answers(answer_boxes, answer_means, answer_tones, page.pupil, corrected_image, t, correct_option,
                           faint);
    return 1;
}

}  // namespace

void observe_answer_judgement(answer_judgement_observer observer)
{
    judgement_observer = std::move(observer);
}

int read_exam_boxes(const cv::Mat &scan, const sheet_mask &mask, int DNI_ID, int GROUP_ID, int CODI_ID,
                    int test_reference, bool correct_option, const box_grid &reference_squares,
                    const box_grid &id_grid, const box_grid &code_grid, const box_grid &group_grid,
                    const box_grid &answer_boxes, cv::Mat &corrected_image, std::vector<int> &id_marks,
                    std::vector<int> &group_marks, std::vector<int> &code_marks, answer_list &answers,
                    const int &id_digits, const faint_shares &faint, const cv::Mat &tone, bool thresholded)
{
    const reading_variant exam{false, 8, id_digits, true};
    return read_sheet(exam, scan, mask, DNI_ID, GROUP_ID, CODI_ID, test_reference, correct_option,
                      reference_squares, id_grid, code_grid, group_grid, answer_boxes, nullptr, corrected_image,
                      nullptr, id_marks, group_marks, code_marks, answers, id_digits, faint, tone,
                      thresholded);
}

int read_encuesta_boxes(const cv::Mat &scan, const sheet_mask &mask, int DNI_ID, int GROUP_ID, int CODI_ID,
                        int test_reference, bool correct_option, const box_grid &reference_squares,
                        const box_grid &id_grid, const box_grid &code_grid, const box_grid &group_grid,
                        const box_grid &answer_boxes, const box_grid &page_squares, cv::Mat &corrected_image,
                        int &page_id, std::vector<int> &id_marks, std::vector<int> &group_marks,
                        std::vector<int> &code_marks, answer_list &answers, const int &id_digits,
                        const faint_shares &faint, const cv::Mat &tone, bool thresholded)
{
    const reading_variant survey{true, id_digits, 8, false};
    return read_sheet(survey, scan, mask, DNI_ID, GROUP_ID, CODI_ID, test_reference, correct_option,
                      reference_squares, id_grid, code_grid, group_grid, answer_boxes, &page_squares,
                      corrected_image, &page_id, id_marks, group_marks, code_marks, answers, id_digits, faint, tone,
                      thresholded);
}
