#pragma once
// The rows a folder run writes into its result file, kept for the whole run.
// A run whose mark was taken over (it slept past the time a mark is judged
// gone by, a laptop closed half way) may find the file started afresh or
// replaced meanwhile: before it writes on, the rows of its sheets that are
// no longer there go back in, and its mark is begun again. Sheets whose
// rows cannot go back are not corrected: the run names them.
#include "correction/correction_state.h"
#include <QByteArray>
#include <QString>
#include <vector>

class result_run_mark;

class run_rows {
public:
    // `header`: what the file starts with, should it be gone meanwhile.
    run_rows(const QString &result_file, const QByteArray &header, result_run_mark &mark);

    // Appends `rows` in one rewrite, each then kept as this run's; false,
    // with why in `error`, when they were not written. `held_by` as
    // change_result_file's.
    bool write(const std::vector<QByteArray> &rows, QString *error, QString *held_by);
    // Once the run wrote its last rows: a mark taken over since is looked
    // after once more, and the sheets whose rows are still not in the file
    // go from the corrected to those not written.
    void finish(correction_run_state &state);

private:
    QString _file;
    QByteArray _header;
    result_run_mark &_mark;
    std::vector<QByteArray> _own;
};
