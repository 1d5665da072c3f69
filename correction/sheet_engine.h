#pragma once
// The drawing of the test's sheet and the recognition steps a correction
// needs, behind one interface: the program uses the answer-sheet drawers and
// the mark recognition engine; a run can be handed another engine.
#include "app/core/records.h"
#include "correction/correction_state.h"
#include <memory>

class sheet_engine {
public:
    virtual ~sheet_engine() = default;
    // Fills the mask, the grids and the answer columns of the state; false
    // when no sheet could be drawn.
    virtual bool draw_exam_sheet(correction_run_state &state) = 0;
    virtual bool draw_encuesta_sheet(correction_run_state &state, const struct_plantilla_texts &texts) = 0;
    // Aligns the scan (which it may filter in place) into state.image_aligned;
    // 0 upright, 1 turned, negative marks not found. Fills the five points.
    virtual int align(cv::Mat &scan, correction_run_state &state, std::vector<cv::Point> &points) = 0;
    // Moves state.grid_answers to the printed squares of this sheet, copies
    // them into grid_answers_shifted and redraws the mask; the code squares
    // and digit grids as found on the sheet go into grids_shifted, which the
    // readers measure. It may take the sheet's map from three of its circles
    // (state.i32_estimated_mark), or refuse it.
    virtual void correct_distortion(correction_run_state &state, int boxes_per_question) = 0;
    // 1 when the code squares name the test (the readout is filled and the
    // readings drawn into state.image_marked), kCodeSquaresCovered when they
    // would but for squares a punched hole covers, 0 otherwise. A sheet of this
    // test whose map was refused is not read: its alignment status turns
    // negative, as one whose marks were not found.
    virtual int read_exam(correction_run_state &state, sheet_readout &out) = 0;
    virtual int read_encuesta(correction_run_state &state, sheet_readout &out) = 0;
    // For another thread: the sheet as drawn here, with work buffers of its
    // own. Null when the engine cannot be copied; a run then has one worker.
    virtual std::unique_ptr<sheet_engine> clone() const { return nullptr; }
};

// The engine of the program: the sheet drawers and the mark recognition.
// Null while they are not part of the build.
std::unique_ptr<sheet_engine> make_recognition_engine();
