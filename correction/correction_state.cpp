#include "correction/correction_state.h"

void correction_run_state::reset_outcome()
{
    vec_corrected.clear();
    vec_skipped.clear();
    i32_corrected_count = 0;
    i32_lines_written = 0;
    i32_processed = 0;
    b_detection_error = false;
    b_row_write_failed = false;
    held_row.clear();
}

int record_int(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}
