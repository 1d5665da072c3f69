#pragma once
// Reading an aligned exam or survey page: the reference squares must encode
// the test's reference; then the digit grids and the marked answers are read
// and drawn onto the corrected image.
#include "recognition/box_ink.h"
#include "recognition/box_luminance.h"
#include "sheets/sheet_boxes.h"
#include <opencv2/core.hpp>
#include <functional>
#include <string>
#include <vector>

// Per question: "" (blank), one letter from "A", or "?" (several).
using answer_list = std::vector<std::string>;

// A sheet whose code squares, but for those a punched hole covers, encode the
// test's reference: it may be the test's or not (covered_squares.h).
inline constexpr int kCodeSquaresCovered = -1;

// What a sheet's answers are judged from: for a tool that measures the
// judgement, which it leaves as it is. Set on one thread, it is called there
// with each sheet's answer boxes, just before they are judged.
struct answer_judgement {
    const box_tones &tones;
    const box_means &means;
    double t;
    const sheet_ink &pupil;
};
using answer_judgement_observer = std::function<void(const answer_judgement &)>;
void observe_answer_judgement(answer_judgement_observer observer);

// `scan` is the 795 x 1124 page copy of the aligned sheet. Digit outputs hold
// per column the row index of its single dark box (0..9) or -1; they are
// replaced only when their flag is set. Returns 1, or 0 when the reference
// squares do not encode `test_reference`, or kCodeSquaresCovered (outputs
// then untouched). `faint`
// places the level of faint marks (box_luminance.h) where there is no
// `tone`; the tone, the page before its dark pixels were blackened
// (alignment_buffers::tone), judges every box against the sheet's own empty
// boxes and marks (box_ink.h); `thresholded` when the scan was a
// thresholded black-and-white one brought back to grey.
int read_exam_boxes(const cv::Mat &scan, const sheet_mask &mask, int DNI_ID, int GROUP_ID, int CODI_ID,
                    int test_reference, bool correct_option, const box_grid &reference_squares,
                    const box_grid &id_grid, const box_grid &code_grid, const box_grid &group_grid,
                    const box_grid &answer_boxes, cv::Mat &corrected_image, std::vector<int> &id_marks,
                    std::vector<int> &group_marks, std::vector<int> &code_marks, answer_list &answers,
                    const int &id_digits, const faint_shares &faint = {}, const cv::Mat &tone = cv::Mat(),
                    bool thresholded = false);

// The survey variant: also reads the 13 page squares into `page_id`; leading
// identification columns are read as marked, not forced to 0.
int read_encuesta_boxes(const cv::Mat &scan, const sheet_mask &mask, int DNI_ID, int GROUP_ID, int CODI_ID,
                        int test_reference, bool correct_option, const box_grid &reference_squares,
                        const box_grid &id_grid, const box_grid &code_grid, const box_grid &group_grid,
                        const box_grid &answer_boxes, const box_grid &page_squares, cv::Mat &corrected_image,
                        int &page_id, std::vector<int> &id_marks, std::vector<int> &group_marks,
                        std::vector<int> &code_marks, answer_list &answers, const int &id_digits,
                        const faint_shares &faint = {}, const cv::Mat &tone = cv::Mat(),
                        bool thresholded = false);
