/*
 * Empties a run's outcome, reads record texts as decimal numbers and finds a sheet's note by name.
 */
#include "correction/correction_state.h"

void correction_run_state::reset_outcome()
{
    // The last sheet's flags, such as b_code_covered, the grids and the work images keep their
    // values.
    vec_corrected.clear();
    vec_skipped.clear();
    i32_corrected_count = 0;
    i32_lines_written = 0;
    i32_processed = 0;
    b_detection_error = false;
    vec_unwritten.clear();
    held_row.clear();
    held_image.clear();
    held_boxes.clear();
}

int record_int(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}

const unwritten_sheet *find_unwritten(const std::vector<unwritten_sheet> &notes, const QString &name)
{
    for (const unwritten_sheet &n : notes)
        if (n.name == name)
            return &n;
    return nullptr;
}
