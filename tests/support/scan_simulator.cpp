#include "tests/support/scan_simulator.h"
#include <poppler-qt6.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <cmath>

namespace scan_sim {

namespace {

// The PDF printer works at 120 dpi, shifts the page by (32, 46) and scales it
// by 0.933; page units are stretched to the printer page by sx and sy.
constexpr double kPrinterDpi = 120.0;
constexpr double kSx = 991.0 / 794.5;
constexpr double kSy = 1401.0 / 1122.0;
constexpr double kMarginX = 32.0, kMarginY = 46.0, kMarginScale = 0.933;

cv::Mat qimage_to_bgr(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const cv::Mat view(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()),
                       size_t(rgb.bytesPerLine()));
    cv::Mat bgr;
    cv::cvtColor(view, bgr, cv::COLOR_RGB2BGR);
    return bgr;
}

}  // namespace

cv::Size a4_pixels(int dpi)
{
    return {int(std::lround(210.0 / 25.4 * dpi)), int(std::lround(297.0 / 25.4 * dpi))};
}

cv::Matx23d page_to_paper(int dpi)
{
    const double k = dpi / kPrinterDpi;
    return {k * kMarginScale * kSx, 0, k * kMarginX, 0, k * kMarginScale * kSy, k * kMarginY};
}

cv::Point2d paper_point(double x, double y, int dpi)
{
    const cv::Matx23d m = page_to_paper(dpi);
    return {m(0, 0) * x + m(0, 2), m(1, 1) * y + m(1, 2)};
}

cv::Mat print_template(const QImage &template_image, int dpi)
{
    const cv::Mat page = qimage_to_bgr(template_image);
    cv::Mat paper;
    cv::warpAffine(page, paper, cv::Mat(page_to_paper(dpi)), a4_pixels(dpi), cv::INTER_CUBIC,
                   cv::BORDER_CONSTANT, cv::Scalar::all(255));
    return paper;
}

cv::Mat render_pdf_page(const QString &pdf_path, int dpi, int page)
{
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(pdf_path);
    if (!document || document->isLocked())
        return {};
    document->setRenderHint(Poppler::Document::Antialiasing, true);
    document->setRenderHint(Poppler::Document::TextAntialiasing, true);
    const std::unique_ptr<Poppler::Page> p = document->page(page);
    if (!p)
        return {};
    const QImage image = p->renderToImage(dpi, dpi);
    if (image.isNull())
        return {};
    return qimage_to_bgr(image);
}

void draw_pen_marks(cv::Mat &paper, const std::vector<pen_mark> &marks, int dpi, ink pen, unsigned seed)
{
    cv::RNG rng(seed);
    const cv::Scalar colour = pen == ink::blue ? cv::Scalar(150, 50, 20)
                              : pen == ink::pencil ? cv::Scalar(95, 95, 95) : cv::Scalar(25, 25, 25);
    for (const pen_mark &m : marks) {
        const double w = (m.box.x2 - m.box.x1) * m.fill;
        // A hand-filled box: slightly off its corners, a little uneven.
        auto jitter = [&] { return rng.uniform(-0.6, 0.6); };
        const double x1 = m.box.x1 + 1 + jitter(), y1 = m.box.y1 + 1 + jitter();
        const double x2 = m.box.x1 + std::max(2.0, w - 1) + jitter(), y2 = m.box.y2 - 1 + jitter();
        std::vector<cv::Point> polygon;
        for (const cv::Point2d &q : {cv::Point2d(x1, y1), cv::Point2d(x2, y1 + jitter()),
                                     cv::Point2d(x2 + jitter(), y2), cv::Point2d(x1 + jitter(), y2)}) {
            const cv::Point2d p = paper_point(q.x, q.y, dpi);
            polygon.emplace_back(int(std::lround(p.x)), int(std::lround(p.y)));
        }
        cv::fillConvexPoly(paper, polygon, colour, cv::LINE_AA);
    }
}

void draw_stray_dots(cv::Mat &paper, int count, unsigned seed)
{
    cv::RNG rng(seed);
    for (int i = 0; i < count; ++i) {
        const cv::Point c(rng.uniform(paper.cols / 10, paper.cols * 9 / 10),
                          rng.uniform(paper.rows / 10, paper.rows * 9 / 10));
        cv::circle(paper, c, rng.uniform(1, 3), cv::Scalar::all(rng.uniform(20, 90)), cv::FILLED, cv::LINE_AA);
    }
}

void whiten_area(cv::Mat &paper, const BoxRect &area, int dpi)
{
    const cv::Point2d a = paper_point(area.x1, area.y1, dpi);
    const cv::Point2d b = paper_point(area.x2, area.y2, dpi);
    cv::rectangle(paper, cv::Point(int(a.x), int(a.y)), cv::Point(int(std::ceil(b.x)), int(std::ceil(b.y))),
                  cv::Scalar::all(255), cv::FILLED);
}

cv::Mat scan_paper(const cv::Mat &paper, const scan_options &o)
{
    const double dpi_x = paper.cols / (210.0 / 25.4);
    const cv::Point2f centre(paper.cols / 2.0f, paper.rows / 2.0f);
    cv::Mat map = cv::getRotationMatrix2D(centre, o.upside_down ? 180.0 + o.angle_degrees : o.angle_degrees, 1.0);
    map.at<double>(0, 2) += o.shift_x_mm / 25.4 * dpi_x;
    map.at<double>(1, 2) += o.shift_y_mm / 25.4 * dpi_x;
    const cv::Scalar glass = o.dark_border ? cv::Scalar::all(35) : cv::Scalar::all(255);
    cv::Mat scan;
    cv::warpAffine(paper, scan, map, paper.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, glass);
    if (o.dark_border) {
        // The paper is a little smaller than the glass: a dark band on two sides.
        const int band = std::max(3, paper.cols / 150);
        scan(cv::Rect(0, 0, band, scan.rows)).setTo(glass);
        scan(cv::Rect(0, scan.rows - band, scan.cols, band)).setTo(glass);
    }
    if (o.blur_sigma > 0)
        cv::GaussianBlur(scan, scan, cv::Size(0, 0), o.blur_sigma);
    if (o.noise_sigma > 0) {
        cv::Mat noise(scan.size(), CV_16SC3);
        cv::RNG rng(o.seed);
        rng.fill(noise, cv::RNG::NORMAL, 0, o.noise_sigma);
        cv::Mat sum;
        scan.convertTo(sum, CV_16SC3);
        sum += noise;
        sum.convertTo(scan, CV_8UC3);
    }
    if (o.jpeg_quality > 0) {
        std::vector<uchar> bytes;
        cv::imencode(".jpg", scan, bytes, {cv::IMWRITE_JPEG_QUALITY, o.jpeg_quality});
        scan = cv::imdecode(bytes, cv::IMREAD_COLOR);
    }
    return scan;
}

std::vector<int> digit_rows(const std::vector<int> &digits)
{
    std::vector<int> rows;
    for (const int d : digits)
        rows.push_back(d == 0 ? 9 : d - 1);
    return rows;
}

std::vector<pen_mark> digit_marks(const box_grid &grid, const std::vector<int> &digits)
{
    std::vector<pen_mark> marks;
    const std::vector<int> rows = digit_rows(digits);
    for (size_t column = 0; column < rows.size(); ++column)
        marks.push_back({grid[size_t(rows[column])][column], 1.0});
    return marks;
}

}  // namespace scan_sim
