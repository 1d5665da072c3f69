#pragma once
// The rows of a result file as the results window keeps them: one sheet per
// row of at least seven cells (PAGE ID, ID, FILE NAME, EXAM LINK, CODE,
// GROUP, then one cell per answer). Widget-free.
#include "app/core/records.h"
#include "results/results_records.h"
#include <QString>
#include <QStringList>
#include <vector>

// An answer cell read as a number 1 to 14 is the letter "A" to "N"; exactly
// "?" is an alert; anything else (empty, a blank, "??", 0, 15, 23) is blank.
char answer_cell_letter(const QString &cell);

// The corrected image named by a row: the result file's folder followed by
// the L + 14 characters of the link cell from its 16th on (L the length of
// the FILE NAME cell), that is the image name and "_corrected.jpg". Empty
// when that name is not one path component, so no row reaches outside the
// folder.
QString corrected_image_path(const QString &folder, const QString &file_name_cell, const QString &link_cell);

// Appends the sheet of one row to the record, its whole code and group cells
// to `codes` and `groups`, and counts it in the record's count table (which
// must hold 11 x 101 counters). Returns 1 when the sheet belongs to one of
// `versions`, 0 when not, and -1 when the row is no sheet (fewer than seven
// cells): then nothing is appended or counted.
int append_sheet_row(const QStringList &cells, const QString &folder, const std::vector<permutations_answers> &versions,
                     struct_correction &record, std::vector<QString> &codes, std::vector<QString> &groups);
