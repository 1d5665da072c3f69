#pragma once
// The versions CSV import hands the file's lines to a preview in which the
// teacher confirms how they split into fields. The student lists work
// installs that preview (the delimiter guess and its dialog); until then the
// lines are cut at ";" with the program's CSV split.
//
// Contract of an installed preview, called by set_permutations::open_csv:
// - `lines` are every line of the file in order, without line ends;
// - it may read and fill `window->_table_import` (cleared, with as many
//   columns as the answers table) and read `window->_header_labels`;
// - it keeps a line when it splits into at least two fields and its first
//   field is a non-empty whole number, and calls
//   `window->split_imported_table_into_tables(rows)` once, with the kept
//   lines' fields in file order (an empty list is allowed), before it closes;
// - the window stays open meanwhile, and the call builds the versions or
//   names every line that cannot become one.
#include <QStringList>
#include <functional>

class set_permutations;

using versions_import_preview = std::function<void(const QStringList &lines, set_permutations *window)>;
// Installs the preview; an empty one restores the ";" split.
void set_versions_import_preview(versions_import_preview preview);
// Hands the lines to the installed preview (or splits them at ";").
void preview_versions_import(const QStringList &lines, set_permutations *window);
