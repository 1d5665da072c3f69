/*
 * Adds a folder run's rows to its result file and keeps a copy of those it wrote, so that they can
 * go back in if the run's mark is lost. The mark is looked at inside the locked change, where the
 * file's content is also at hand, so both are judged at one moment. Calls to write() come first;
 * finish() follows the last of them and moves sheets whose rows are still missing out of the
 * corrected list.
 */
#include "correction/run_rows.h"
#include "correction/latin1_text.h"
#include "correction/result_file.h"
#include "correction/result_file_change.h"
#include "correction/sheet_correction.h"
#include <algorithm>

run_rows::run_rows(const QString &result_file, const QByteArray &header, result_run_mark &mark)
    : _file(result_file), _header(header), _mark(mark)
{
}

bool run_rows::write(const std::vector<QByteArray> &rows, QString *error, QString *held_by)
{
    // With the mark lost, even an empty call goes on: finish() uses it to put back the earlier
    // rows.
    if (rows.empty() && _mark.held())
        return true;
    bool marked_again = false;
    // Under the lock only: the mark begun again is a choice the others see.
    const bool written = change_result_lines(
        _file,
        [&](QByteArray &content, QString *why) {
            if (!_mark.held()) {
                if (content.isEmpty())
                    content = _header;
                for (const QByteArray &row : rows_not_in(content, _own))
                    content += row + "\r\n";
                if (!_mark.begin(_file, why))
                    return false;
                marked_again = true;
            }
            for (const QByteArray &row : rows)
                content += row + "\r\n";
            return true;
        },
        error, held_by, result_look::never);
    // Not written: the next write looks again.
    if (!written && marked_again)
        _mark.end();
    // Rows of a failed write are not kept, so a later repair does not bring them in.
    if (written)
        _own.insert(_own.end(), rows.begin(), rows.end());
    return written;
}

void run_rows::finish(correction_run_state &state)
{
    if (!_mark.held())
        write({}, nullptr, nullptr);
    if (_mark.held())
        return;
    QByteArray content;
    const bool read = read_result_file(_file, content);
    // If the file cannot be read, each row of this run counts as missing.
    for (const QByteArray &row : read ? rows_not_in(content, _own) : _own) {
        // The third field holds the sheet's name in its row-safe form: "x,y,scan1.png" gives
        // "scan1.png".
        const QByteArray name = row.split(',').value(2);
        const auto corrected = std::find_if(state.vec_corrected.begin(), state.vec_corrected.end(),
                                            [&](const QString &n) { return row_safe_file_name(n) == name; });
        if (corrected == state.vec_corrected.end())
            continue;
        // Copied first, as the erase ends the iterator's validity.
        const QString n = *corrected;
        state.vec_corrected.erase(corrected);
        --state.i32_corrected_count;
        --state.i32_lines_written;
        sheet_not_written(state, {n, unwritten_part::row,
                                  QStringLiteral("its row went from the result file while this correction was "
                                                 "stopped, and could not be written again")});
    }
}
