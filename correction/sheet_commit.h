#pragma once
// Putting a sheet corrected again in place: its new row, corrected image and
// box file replace the old three so that, whatever stops the program on the
// way, the folder ends with the old three or the new three once it is
// settled. The new files are written beside their places with the new row
// (".<scan>_corrected.jpg.new", ".<scan>_corrected.aio.new",
// ".<scan>_corrected.row"); the old image and box file step aside
// (".<scan>_corrected.jpg.old", ...), the new ones take their places, and the
// row is replaced last; the row file names the result file the row goes in,
// for a folder may hold the result files of several tests. Until the row is
// in, the old files are kept; once it is, they go. Settling a folder finishes or undoes what was left half
// done there: the row file tells which, the result file holding its row or not.
#include "correction/run_notes.h"
#include <QByteArray>
#include <QString>
#include <optional>

// The three of `name` in place, or, with what failed, the old three as they
// were. `result_file` lies in `path_output` (ends with "/"). When an old
// file set aside could not be removed, `left_behind` (may be null) names it
// and says why; its row file stays for the next settling.
std::optional<unwritten_sheet> commit_sheet_files(const QString &path_output, const QString &result_file,
                                                  const QString &name, const QByteArray &corrected_image,
                                                  const QByteArray &boxes, const QByteArray &row,
                                                  QString *left_behind = nullptr);

// Finishes or undoes every commit of a sheet left half done in the folder of
// `result_file`, and removes what a stopped write left: the temporary files
// of its sheets and of the result file, and the result file's lock. What a
// writer still at work holds locked (a commit, a temporary file) is left to it.
void settle_sheet_commits(const QString &result_file);
