/*
 * Wraps cv::Mat so that masks, gray and RGB images and numeric matrices each take one element
 * type. NembaMat asks its Rule for the type and messages, and copies and assignments pass through
 * checked() before the target changes. Copy construction clones the pixels, while assignment
 * shares them with the source, so a later write through one shows in the other. The derived
 * classes declare their own assignments because a class's operator= hides the inherited ones.
 */
#pragma once
// Typed matrices over cv::Mat: the element type and channel count are fixed by
// the class and checked on every construction from and assignment of another
// matrix; a failed check throws NEMBAError and leaves the target unchanged.
#include <opencv2/core.hpp>
#include <cstdint>
#include <exception>
#include <string>

// Holds the message alone; the pointer from what() is good as long as the exception lives.
class BacktracedNEMBAException : public std::exception {
public:
    explicit BacktracedNEMBAException(std::string message) : message_(std::move(message)) {}
    ~BacktracedNEMBAException() override = default;
    const char *what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

class NEMBAError : public BacktracedNEMBAException {
public:
    explicit NEMBAError(const std::string &message) : BacktracedNEMBAException(message) {}
    ~NEMBAError() override = default;
};

// The rule of one class: its type, channel count and the three messages, in
// the order the checks run.
struct nemba_type_rule {
    int type;
    int channels;
    // The messages are kept as pointers, so their text must outlive the rule, as string literals
    // do.
    const char *channels_message;
    const char *dims_message;
    const char *type_message;
};

// Throws NEMBAError with the first failing message of the rule.
void check_nemba_type(const cv::Mat &source, const nemba_type_rule &rule);

// The shared behaviour of the family; Rule is a type with a static `rule()`.
template <class Rule, class Element>
class NembaMat : public cv::Mat {
public:
    NembaMat() = default;
    // Width comes first here but rows come first in cv::Mat::zeros, hence the swap; both must fit
    // an int.
    NembaMat(int64_t width, int64_t height)
        : cv::Mat(cv::Mat::zeros(int(height), int(width), Rule::rule().type)) {}
    // checked() returns its argument, so the check runs before the clone. A default-constructed
    // source has 0 dimensions and throws. No move constructor is declared, so moving a matrix
    // clones it too.
    NembaMat(const NembaMat &other) : cv::Mat(checked(other).clone()) {}
    explicit NembaMat(const cv::Mat &other) : cv::Mat(checked(other).clone()) {}
    virtual ~NembaMat() = default;

    NembaMat &operator=(const NembaMat &other) { return assign(other); }
    NembaMat &operator=(const cv::Mat &other) { return assign(other); }

    // When size and type already match, the zeros go into the existing buffer, so matrices sharing
    // it are cleared as well.
    void clear() { cv::Mat::operator=(cv::Mat::zeros(rows, cols, Rule::rule().type)); }
    void resize(int64_t width, int64_t height)
    {
        // Old pixels are not carried over, even when the size stays the same.
        cv::Mat::operator=(cv::Mat::zeros(int(height), int(width), Rule::rule().type));
    }
    // No bounds check: callers keep 0 <= x < width, 0 <= y < height.
    Element &pixel(int x, int y)
    {
        // step[0] is the bytes from row to row, padding included: in an unpadded RGB image 10
        // wide, pixel(2, 1) lies at 1 * 30 + 2 * 3 = 36.
        return *reinterpret_cast<Element *>(data + size_t(y) * step[0] + size_t(x) * elemSize());
    }
    const Element &pixel(int x, int y) const
    {
        return *reinterpret_cast<const Element *>(data + size_t(y) * step[0] + size_t(x) * elemSize());
    }
    // A reference to cols itself: writing through it changes the header, not the step or the
    // pixels.
    int &width() { return cols; }
    int &height() { return rows; }
    int width() const { return cols; }
    int height() const { return rows; }

protected:
    static const cv::Mat &checked(const cv::Mat &source)
    {
        check_nemba_type(source, Rule::rule());
        return source;
    }
    NembaMat &assign(const cv::Mat &other)
    {
        checked(other);
        // Takes over the header and a reference to the pixels, with no copy made; clone the source
        // first where the two must stay independent.
        if (static_cast<const cv::Mat *>(this) != &other)
            cv::Mat::operator=(other);
        return *this;
    }
};

struct mask_rule { static const nemba_type_rule &rule(); };
struct gray_rule { static const nemba_type_rule &rule(); };
struct rgb_rule { static const nemba_type_rule &rule(); };
template <int Depth>
struct mat_2d_rule {
    static const nemba_type_rule &rule()
    {
        static const nemba_type_rule r{CV_MAKETYPE(Depth, 1), 1,
                                       "Mat_2D_float64 data matrix must have just 1 channel",
                                       "A Mat_2D_float64 matrix must have x and y dimensions",
                                       "Error in Mat_2D type"};
        return r;
    }
};

// Two-valued masks: 255 set, 0 not set.
class ImageMask : public NembaMat<mask_rule, uchar> {
public:
    using NembaMat::NembaMat;
    ImageMask() = default;
    ImageMask(const ImageMask &other) = default;
    ~ImageMask() override = default;
    ImageMask &operator=(const ImageMask &other) { assign(other); return *this; }
    ImageMask &operator=(const cv::Mat &other) { assign(other); return *this; }
    ImageMask &operator=(bool value)
    {
        // Keeps the size and writes into the current buffer, so matrices sharing it change too.
        setTo(cv::Scalar(value ? 255 : 0));
        return *this;
    }
};

class ImageGray : public NembaMat<gray_rule, uchar> {
public:
    using NembaMat::NembaMat;
    ImageGray() = default;
    ImageGray(const ImageGray &other) = default;
    ~ImageGray() override = default;
    ImageGray &operator=(const ImageGray &other) { assign(other); return *this; }
    ImageGray &operator=(const cv::Mat &other) { assign(other); return *this; }
    void fill(uchar value) { setTo(cv::Scalar(value)); }
};

class ImageRGB : public NembaMat<rgb_rule, cv::Vec3b> {
public:
    using NembaMat::NembaMat;
    ImageRGB() = default;
    ImageRGB(const ImageRGB &other) = default;
    ~ImageRGB() override = default;
    ImageRGB &operator=(const ImageRGB &other) { assign(other); return *this; }
    ImageRGB &operator=(const cv::Mat &other) { assign(other); return *this; }
    void fill(uchar value) { setTo(cv::Scalar(value, value, value)); }
    // Blue is stored first: fill(255, 0, 0) leaves the bytes 0, 0, 255, and channel() with c = 2
    // then reads the red.
    void fill(uchar red, uchar green, uchar blue) { setTo(cv::Scalar(blue, green, red)); }
    // Stored third, second, first; a value above 255 keeps its low 8 bits.
    void fill(const cv::Scalar &value);
    uchar &channel(int x, int y, int c) { return pixel(x, y)[c]; }
};

// N is the OpenCV depth number and T the type its elements are read as; nothing compares the two,
// so each instantiation must pair them correctly.
template <typename T, unsigned N>
class Mat_2D : public NembaMat<mat_2d_rule<int(N)>, T> {
    using Base = NembaMat<mat_2d_rule<int(N)>, T>;

public:
    using Base::Base;
    Mat_2D() = default;
    Mat_2D(const Mat_2D &other) = default;
    ~Mat_2D() override = default;
    Mat_2D &operator=(const Mat_2D &other) { this->assign(other); return *this; }
    Mat_2D &operator=(const cv::Mat &other) { this->assign(other); return *this; }
    // Counts rows as cols elements apart, so the rows must lie without gaps, as zeros and clone
    // leave them; pixel() goes by the step instead.
    T &element(int x, int y) { return reinterpret_cast<T *>(this->data)[size_t(y) * this->cols + x]; }
    void fill(T value) { this->setTo(cv::Scalar(double(value))); }
};

// Depth 6 is OpenCV's CV_64F, the match for double.
class Mat_2D_float64 : public Mat_2D<double, 6u> {
public:
    using Mat_2D::Mat_2D;
    Mat_2D_float64() = default;
    Mat_2D_float64(const Mat_2D_float64 &other) = default;
    ~Mat_2D_float64() override = default;
    Mat_2D_float64 &operator=(const Mat_2D_float64 &other) { assign(other); return *this; }
    Mat_2D_float64 &operator=(const cv::Mat &other) { assign(other); return *this; }
};
