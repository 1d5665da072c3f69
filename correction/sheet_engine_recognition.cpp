#include "correction/sheet_engine.h"
#include "recognition/box_readers.h"
#include "recognition/sheet_alignment.h"
#include "recognition/squares_process.h"
#include "sheets/encuesta_sheet.h"
#include "sheets/exam_sheet.h"
#include <QImage>

namespace {
faint_shares faint_shares_of(const correction_run_state &state)
{
    return state.b_scan_reduced ? kReducedScanShares : faint_shares{};
}

std::vector<std::vector<char>> as_char_lists(const answer_list &answers)
{
    std::vector<std::vector<char>> out;
    out.reserve(answers.size());
    for (const std::string &a : answers)
        out.emplace_back(a.begin(), a.end());
    return out;
}

// The drawers and the mark recognition of the program. The square finder's
// buffers and storage are made once, with the sheet, and reused per scan.
class recognition_engine : public sheet_engine {
public:
    bool draw_exam_sheet(correction_run_state &state) override
    {
        QImage picture;
        state.mask = new_sheet_mask();
        BoxRect rects[6];
        const QString none;
        create_exam_mask_main(picture, state.mask, unsigned(std::max(0, state.num_questions)),
                              unsigned(std::max(0, state.num_answers)), state.use_id, state.use_code,
                              state.use_group, none, none, none, none, none, none, none, none, none,
                              state.b_correction_file, unsigned(std::max(0, state.test_code)), 0,
                              state.i32_answer_columns, state.grid_code_squares, state.grid_id, state.grid_code,
                              state.grid_group, state.grid_answers, state.grid_aux, rects[0], rects[1], rects[2],
                              rects[3], rects[4], rects[5], 8);
        exclusion_bits_.assign(128, true);
        slots_ = exam_row_slots(exclusion_bits_);
        make_buffers();
        return true;
    }

    bool draw_encuesta_sheet(correction_run_state &state, const struct_plantilla_texts &texts) override
    {
        QImage picture;
        state.mask = new_sheet_mask();
        BoxRect rects[6];
        const QString none;
        rows_kept_.assign(kEncuestaSlots, true);
        create_encuesta_mask_main(picture, state.mask, unsigned(std::max(0, state.num_questions)),
                                  unsigned(std::max(0, state.num_answers)), unsigned(std::max(0, state.num_boxes)),
                                  state.use_id, state.use_code, state.use_group, none, none, none, none, none,
                                  none, none, none, none, false, std::max(0, state.test_code), 0, true, 0,
                                  state.i32_answer_columns, state.grid_code_squares, state.grid_id,
                                  state.grid_code, state.grid_group, state.grid_answers, state.grid_aux,
                                  state.grid_sheet_number, rows_kept_, texts, rects[0], rects[1], rects[2],
                                  rects[3], rects[4], rects[5], 8);
        slots_ = survey_row_slots(rows_kept_);
        make_buffers();
        return true;
    }

    int align(cv::Mat &scan, correction_run_state &state, std::vector<cv::Point> &points) override
    {
        align_buffers_.reading = state.image_reading;
        const int code = align_sheet(scan, state.image_aligned, points, state.i32_estimated_mark, align_buffers_,
                                     state.b_scan_reduced ? sheet_warp::straight : sheet_warp::at_scan_size);
        align_buffers_.reading.release();
        // Given no bytes (a worker's scan could not hold it), the corrected
        // image takes the scan tone's, read no more once the sheet is aligned.
        const cv::Mat &tone = align_buffers_.scan_tone;
        if (state.image_marked.empty() && tone.isContinuous() && tone.depth() == CV_8U &&
            tone.total() * tone.elemSize() >= size_t(kSheetWidth) * kSheetHeight * 3)
            state.image_marked = tone.reshape(1, 1).colRange(0, kSheetWidth * kSheetHeight * 3).reshape(3, kSheetHeight);
        aligned_marks_ = points;
        map_refused_ = false;
        return code;
    }

    void correct_distortion(correction_run_state &state, int boxes_per_question) override
    {
        const squares_agreement agreement = centre_on_squares(state, boxes_per_question, cv::Matx33d::eye(),
                                                              square_search_margin(state.i32_estimated_mark >= 0));
        if (state.i32_estimated_mark >= 0) {
            // Mapped from three circles, one of them perhaps a blot: there
            // are no others to try.
            map_refused_ = !agreement.confirm_the_reading();
            return;
        }
        if (agreement.confirm_the_map())
            return;
        // The squares contradict the four circles' map: one of them is a
        // blot, a stain or a circle moved, or the page is not flat between
        // them. The sheet is read, with the three-circle warning, through the
        // other three that the squares confirm best; else through the four
        // where a field of a bent page fitted to the squares places the
        // boxes and they confirm it (a page curled or folded); through none
        // when they confirm none (unless_refused).
        const map_from_three *best = nullptr;
        double best_share = 0;
        const std::vector<map_from_three> others = maps_from_three_circles(aligned_marks_, state.i32_roi_status);
        for (const map_from_three &other : others) {
            std::vector<box_grid> grids;
            for (const box_grid *grid : {&state.grid_answers_template, &state.grid_code_squares, &state.grid_id,
                                         &state.grid_code, &state.grid_group, &state.grid_sheet_number})
                grids.push_back(moved_through(*grid, other.onto_aligned));
            std::vector<const box_grid *> places;
            for (const box_grid &grid : grids)
                places.push_back(&grid);
            const map_agreement tried =
                squares_agree(state.image_aligned, places, storage_, buffers_, square_search_margin(true));
            if (tried.confirms() && tried.least_share() > best_share) {
                best = &other;
                best_share = tried.least_share();
            }
        }
        if (best && centre_on_squares(state, boxes_per_question, best->onto_aligned, square_search_margin(true))
                        .confirm_the_reading()) {
            state.i32_estimated_mark = best->left_out;
            return;
        }
        // Centred again from the four circles' map, the first centring's
        // field of the second degree too stiff for a bent page.
        map_refused_ = !centre_on_squares(state, boxes_per_question, cv::Matx33d::eye(), square_search_margin(false),
                                          kBentPageDegree)
                            .confirm_the_reading();
    }

    int read_exam(correction_run_state &state, sheet_readout &out) override
    {
        answer_list answers;
        const correction_run_state::located_grids &found = state.grids_shifted;
        const int read = read_exam_boxes(state.image_page, state.mask, state.use_id, state.use_group, state.use_code,
                                         state.test_code, state.b_correction_file, found.code_squares, found.id,
                                         found.code, found.group, state.grid_answers,
                                         state.image_marked, out.id_digits, out.group_digits, out.code_digits,
                                         answers, state.id_columns, faint_shares_of(state), align_buffers_.tone,
                                         state.b_thresholded);
        out.answers = as_char_lists(answers);
        return unless_refused(state, read);
    }

    int read_encuesta(correction_run_state &state, sheet_readout &out) override
    {
        answer_list answers;
        int page_id = 0;
        const correction_run_state::located_grids &found = state.grids_shifted;
        const int read = read_encuesta_boxes(
            state.image_page, state.mask, state.use_id, state.use_group, state.use_code, state.test_code,
            state.b_correction_file, found.code_squares, found.id, found.code, found.group, state.grid_answers,
            found.sheet_number, state.image_marked, page_id, out.id_digits,
            out.group_digits, out.code_digits, answers, state.id_columns, faint_shares_of(state), align_buffers_.tone,
            state.b_thresholded);
        out.answers = as_char_lists(answers);
        out.sheet_number = page_id;
        return unless_refused(state, read);
    }

    std::unique_ptr<sheet_engine> clone() const override
    {
        auto copy = std::make_unique<recognition_engine>();
        copy->exclusion_bits_ = exclusion_bits_;
        copy->rows_kept_ = rows_kept_;
        copy->slots_ = slots_;
        copy->make_buffers();
        return copy;
    }

private:
    int unless_refused(correction_run_state &state, int read)
    {
        if (!map_refused_)
            return read;
        if (read == 1)
            state.i32_roi_status = marks_corner_missing;
        return 0;
    }

    // squares_process on the boxes as drawn, moved by `map` from the page as
    // aligned onto where they lie on it.
    squares_agreement centre_on_squares(correction_run_state &state, int boxes_per_question, const cv::Matx33d &map,
                                        int margin, int field_degree = kMapFieldDegree)
    {
        storage_.clear();
        state.grid_answers = moved_through(state.grid_answers_template, map);
        const box_grid template_grid = state.grid_answers;
        correction_run_state::located_grids &found = state.grids_shifted;
        found = {moved_through(state.grid_code_squares, map), moved_through(state.grid_id, map),
                 moved_through(state.grid_code, map), moved_through(state.grid_group, map),
                 moved_through(state.grid_sheet_number, map)};
        // The squares' page work image is dead before the corrected image is
        // first drawn, over all of it: the two share its bytes.
        return squares_process(state.image_aligned, state.image_marked, state.mask, state.grid_answers,
                               state.grid_answers_shifted, template_grid, storage_, buffers_, boxes_per_question,
                               state.i32_rows_per_column, std::max(1, state.i32_answer_columns), slots_,
                               {&found.code_squares, &found.id, &found.code, &found.group, &found.sheet_number},
                               margin, field_degree);
    }

    void make_buffers()
    {
        buffers_ = square_finder_buffers(kAlignedWidth, kAlignedHeight);
    }

    std::vector<bool> exclusion_bits_;
    std::vector<bool> rows_kept_;
    row_slot_layout slots_;
    alignment_buffers align_buffers_;
    std::vector<cv::Point> aligned_marks_;  // the marks of the sheet last aligned
    bool map_refused_ = false;              // its squares confirm none of its maps
    square_finder_buffers buffers_;
    contour_storage storage_;
};
}  // namespace

std::unique_ptr<sheet_engine> make_recognition_engine()
{
    return std::make_unique<recognition_engine>();
}
