/*
 * Checks a matrix against the channel count, dimensions and type of a rule, holds the mask, gray
 * and RGB rules, and fills an RGB image from a scalar.
 */
#include "recognition/nemba_matrix.h"
#include <cstdio>

// The type also fixes the channel count, so checking channels first only gives a more telling
// message: for a mask, CV_8UC3 stops there and CV_16UC1 at the type.
void check_nemba_type(const cv::Mat &source, const nemba_type_rule &rule)
{
    if (source.channels() != rule.channels)
        throw NEMBAError(rule.channels_message);
    if (source.dims != 2)
        throw NEMBAError(rule.dims_message);
    if (source.type() != rule.type)
        throw NEMBAError(rule.type_message);
}

const nemba_type_rule &mask_rule::rule()
{
    static const nemba_type_rule r{CV_8UC1, 1, "Mask image must have 1 channel",
                                   "A Mask image must have x and y dimensions",
                                   "A Maks image  must have CV_8UC1 type"};
    return r;
}

const nemba_type_rule &gray_rule::rule()
{
    static const nemba_type_rule r{CV_8UC1, 1, "Gray image must have 1 channel",
                                   "A Gray image must have x and y dimensions",
                                   "A Gray image  must have CV_8UC1 type"};
    return r;
}

const nemba_type_rule &rgb_rule::rule()
{
    static const nemba_type_rule r{CV_8UC3, 3, "RGB image must have 3 channels",
                                   "A RGB image must have x and y dimensions",
                                   "A RGB image must have CV_8UC3 type"};
    return r;
}

void ImageRGB::fill(const cv::Scalar &value)
{
    uchar stored[3];
    for (int i = 0; i < 3; ++i) {
        // Scalar (10, 20, 300) is read from 300 down: the message is printed, 300 & 255 = 44 is
        // stored, and each pixel becomes 44, 20, 10.
        const double v = value[2 - i];
        if (v > 255)
            std::fputs("ImageRGB operator= error assigning scalar to image. Value exceeds uint8 limit of 255\n",
                       stdout);
        stored[i] = uchar(unsigned(v) & 0xffu);
    }
    setTo(cv::Scalar(stored[0], stored[1], stored[2]));
}
