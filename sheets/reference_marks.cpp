/*
 * Draws the marks in two versions, one in whole page units on the image and the mask, one in reals
 * scaled to the printer.
 */
#include "sheets/reference_marks.h"
#include <QPainter>
#include <opencv2/imgproc.hpp>

void draw_reference_marks(QPainter &painter, sheet_mask &mask, int W, int H)
{
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    // A QRect made from two points includes both, so 0 to 19 is 20 wide. A one-pixel pen adds one
    // more pixel at the right and bottom, which is how the marks starting at W - 21 reach the last
    // column.
    painter.drawEllipse(QRect(QPoint(0, 0), QPoint(19, 19)));
    painter.drawEllipse(QRect(QPoint(W - 21, 0), QPoint(W - 2, 19)));
    painter.drawEllipse(QRect(QPoint(0, H - 21), QPoint(19, H - 2)));
    painter.drawEllipse(QRect(QPoint(W - 21, H - 21), QPoint(W - 2, H - 2)));
    // For W = 794 middle is 396, and the square runs from 386 to 405.
    const int middle = (W - 1) / 2;
    painter.drawRect(QRect(QPoint(middle - 10, 0), QPoint(middle + 9, 19)));

    const cv::Scalar black(0);
    cv::circle(mask, cv::Point(0, 0), 10, black, 1, cv::LINE_8);
    cv::circle(mask, cv::Point(W - 11, 0), 10, black, 1, cv::LINE_8);
    cv::circle(mask, cv::Point(0, H - 11), 10, black, 1, cv::LINE_8);
    cv::circle(mask, cv::Point(W - 11, H - 10), 10, black, 1, cv::LINE_8);
    cv::rectangle(mask, cv::Point(middle - 10, 0), cv::Point(middle + 10, 20), black, 1,
                  cv::LINE_8);
}

// W and H are in page units and are scaled here; passing printer units would scale them twice.
void draw_reference_marks_pdf(QPainter &painter, double sx, double sy, double W, double H)
{
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    painter.drawEllipse(QRectF(0, 0, 20 * sx, 20 * sy));
    painter.drawEllipse(QRectF((W - 20) * sx, 0, 20 * sx, 20 * sy));
    painter.drawEllipse(QRectF(0, (H - 20) * sy, 20 * sx, 20 * sy));
    painter.drawEllipse(QRectF((W - 20) * sx, (H - 20) * sy, 20 * sx, 20 * sy));
    painter.drawRect(QRectF((W * 0.5 - 10) * sx, 0, 20 * sx, 20 * sy));
    // Without this reset the next shapes drawn would be filled black.
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.setPen(Qt::black);
}
