#pragma once
// A corrected survey sheet as every view of it shows it: the summary after a
// run, the marks editor after a correction, the results window and its
// exported images. The reading rings each read mark in red, as it does an
// exam's; a survey's answers are then ringed in the one survey colour
// (paint_survey_answers), so no view shows them as wrong. Widget-free.
#include <QImage>
#include <QString>
#include <QStringList>

// The box file beside a corrected image: the text after its last "." is "aio".
QString box_file_of(const QString &image_path);

// The answer letters of the sheet whose corrected image is `image_path`, as
// its row in `result_file` holds them (one cell a question's subject, " " a
// blank, "?" an alert); empty when no row names that image.
QStringList survey_row_letters(const QString &result_file, const QString &image_path);

// Rings the read answers of the survey sheet on `image`, its corrected image
// read from `image_path`, from its row and its box file; `answers` boxes a
// subject. False, with the image as it was, when the row or the box file is missing.
bool paint_corrected_survey_sheet(QImage &image, const QString &image_path, const QString &result_file, int answers);
