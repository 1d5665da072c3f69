#pragma once
// A bare page carrying only the reference marks: four filled circles and the
// middle square, at chosen centres.
#include <opencv2/imgproc.hpp>

struct synthetic_marks {
    cv::Size size{1240, 1754};
    cv::Point top_left{60, 60}, top_right{1180, 60}, bottom_left{60, 1694}, bottom_right{1180, 1694};
    bool middle = true;
    int radius = 15;

    cv::Mat draw() const
    {
        cv::Mat page(size, CV_8UC3, cv::Scalar::all(255));
        for (const cv::Point &c : {top_left, top_right, bottom_left, bottom_right})
            if (c.x >= 0)
                cv::circle(page, c, radius, cv::Scalar::all(0), cv::FILLED, cv::LINE_8);
        if (middle) {
            const cv::Point m((top_left.x + top_right.x) / 2, (top_left.y + top_right.y) / 2);
            cv::rectangle(page, m - cv::Point(radius, radius), m + cv::Point(radius, radius), cv::Scalar::all(0),
                          cv::FILLED);
        }
        return page;
    }
};
