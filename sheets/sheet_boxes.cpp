/*
 * Writes a box into the one-channel mask as a solid rectangle of one value, black being the value
 * 0.
 */
#include "sheets/sheet_boxes.h"
#include <algorithm>

void fill_box_on_mask(sheet_mask &mask, const BoxRect &box)
{
    paint_box_on_mask(mask, box, 0);
}

void paint_box_on_mask(sheet_mask &mask, const BoxRect &box, unsigned char value)
{
    // Slots can lie below the page before a layout removes them: clip.
    const int x1 = std::max(0, std::min(box.x1, box.x2));
    // min and max let the two corners come in either order.
    const int y1 = std::max(0, std::min(box.y1, box.y2));
    const int x2 = std::min(mask.cols - 1, std::max(box.x1, box.x2));
    const int y2 = std::min(mask.rows - 1, std::max(box.y1, box.y2));
    // True when the box lies wholly off the page.
    if (x1 > x2 || y1 > y2)
        return;
    // cv::Rect takes sizes, the corners are inclusive: x 3 to 5 gives width 3.
    mask(cv::Rect(x1, y1, x2 - x1 + 1, y2 - y1 + 1)).setTo(cv::Scalar(value));
}
