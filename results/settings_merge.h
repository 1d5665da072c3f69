#pragma once
// The settings header a results window writes over a file that another
// writer (a run on another computer) changed since the window read it: the
// settings the teacher changed in the window are hers, every other one is
// the file's, so that a window never writes its stale settings over newer
// ones. Widget-free.
#include <QString>
#include <vector>

// `base`: the header as the window last read or wrote it; `ours`: as the
// window would write it now; `theirs`: the file's header now. Lines are
// grouped by their key (the text before the first ":", the whole line
// without one). In `ours`' order, a key whose lines differ from `base`'s
// keeps `ours`' lines; any other takes `theirs`' lines where the file holds
// the key, and `ours`' where it does not. A line without a key stays as
// `ours` has it, in its place.
std::vector<QString> merged_settings_header(const std::vector<QString> &base, const std::vector<QString> &ours,
                                            const std::vector<QString> &theirs);

// The settings header of a result file's bytes: its lines up to "TEST
// RESULTS:" and the column-title line after it; nothing without "%YAML" on
// its first line.
std::vector<QString> settings_header_of(const QByteArray &content);
