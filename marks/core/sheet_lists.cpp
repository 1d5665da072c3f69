/*
 * Takes a sheet's name out of one of two lists and can later put it back at the same position. The
 * returned place links the two calls, so a caller has to keep it in between. Marks are kept apart
 * from the lists and are found by file name.
 */
#include "marks/core/sheet_lists.h"
#include <algorithm>

namespace {
bool holds(const std::vector<QString> &list, const QString &name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

bool take_first(std::vector<QString> &list, const QString &name, size_t &index)
{
    const auto it = std::find(list.begin(), list.end(), name);
    if (it == list.end())
        return false;
    index = size_t(it - list.begin());
    list.erase(it);
    return true;
}
}  // namespace

sheet_list_place take_sheet_name(const QString &name, std::vector<QString> &first, std::vector<QString> &skipped)
{
    sheet_list_place place;
    if (take_first(first, name, place.index))
        place.list = 0;
    else if (take_first(skipped, name, place.index))
        place.list = 1;
    return place;
}

void return_unlisted_name(const QString &name, const sheet_list_place &place, std::vector<QString> &first,
                          std::vector<QString> &skipped)
{
    if (place.list < 0 || holds(first, name) || holds(skipped, name))
        return;
    std::vector<QString> &list = place.list == 0 ? first : skipped;
    // The list may have shrunk since the name was taken, so a stale index becomes an append: index
    // 5 in a list of 3 inserts at 3.
    list.insert(list.begin() + std::ptrdiff_t(std::min(place.index, list.size())), name);
}

void set_sheet_points(std::vector<struct_image_marks> &marks, const QString &name,
                      const std::vector<cv::Point> &points)
{
    for (struct_image_marks &m : marks)
        if (m.QS_file_name == name) {
            m.vec_points = points;
            return;
        }
}
