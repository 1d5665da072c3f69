#pragma once
// The three pictures of the correction instructions, drawn by the program.
#include <QImage>

QImage picture_marks_badly_scanned();  // 533 x 374
QImage picture_fill_marks();           // 722 x 452
QImage picture_smudges();              // 708 x 210
