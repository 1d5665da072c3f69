#pragma once
// The box file "<scan>_corrected.aio": where the answer boxes lie on one
// corrected image, one box a line "x1,x2,y1,y2", CR LF ends, then one empty line.
#include "correction/encuesta_cell_grid.h"
#include "sheets/sheet_boxes.h"
#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

QByteArray aio_exam_content(const box_grid &grid);
QByteArray aio_encuesta_content(const box_grid &grid, const encuesta_cell_grid &cells);

bool print_aio_exam(const box_grid &grid, const QString &path);
bool print_aio_encuesta(const box_grid &grid, const QString &path, const encuesta_cell_grid &cells);

// Reads the file's lines into `boxes`, one box (x1, x2, y1, y2) a line, as
// far as `boxes` has entries; a field missing or not a number reads 0, and
// entries past the file's last line keep their values. False, with nothing
// changed, when the file cannot be opened.
bool read_file_aio(const QString &path, std::vector<std::array<int, 4>> &boxes);
