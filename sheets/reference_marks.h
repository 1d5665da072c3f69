#pragma once
// The four corner circles and the middle square by which a scan is aligned
// to the page.
#include "sheets/sheet_boxes.h"

class QPainter;

// Filled marks on the image; one-pixel outlines of them on the mask.
void draw_reference_marks(QPainter &painter, sheet_mask &mask, int W, int H);
// Leaves a solid white brush and a black pen.
void draw_reference_marks_pdf(QPainter &painter, double sx, double sy, double W, double H);
