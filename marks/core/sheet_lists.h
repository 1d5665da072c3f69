#pragma once
// The opener's lists of sheets as the editor keeps them: the first list
// (corrected or detected) and the skipped one, and the marks found per sheet.
#include "correction/image_marks.h"
#include <QString>
#include <vector>

// Where a sheet's name was taken from; list -1 when neither list held it.
struct sheet_list_place {
    int list = -1;  // 0 the first list, 1 the skipped one
    size_t index = 0;
};

// Removes the name's first entry from the first list, or else from the skipped one.
sheet_list_place take_sheet_name(const QString &name, std::vector<QString> &first, std::vector<QString> &skipped);
// Puts a name that neither list holds any more back where it was taken from.
void return_unlisted_name(const QString &name, const sheet_list_place &place, std::vector<QString> &first,
                          std::vector<QString> &skipped);
// The first record of the sheet takes the points; no record, no change.
void set_sheet_points(std::vector<struct_image_marks> &marks, const QString &name,
                      const std::vector<cv::Point> &points);
