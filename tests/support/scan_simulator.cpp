/*
 * Simulates printing, marking and scanning a sheet. A template or PDF page becomes a BGR paper
 * image, the drawing functions change that image in place, and scan_paper maps it to a new image
 * and adds light, noise and the scanner's encoding. Page units reach paper pixels through
 * page_to_paper, and paper reaches the scan through scan_map; the functions that predict circle
 * positions use the same two maps, so they agree with the picture as long as it is not cropped.
 * Random draws come from seeded generators, which makes their order part of the result.
 */
#include "tests/support/scan_simulator.h"
#include <poppler-qt6.h>
#include "app/opencv_codecs.h"
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>

namespace scan_sim {

namespace {

// The PDF printer works at 120 dpi, shifts the page by (32, 46) and scales it
// by 0.933; page units are stretched to the printer page by sx and sy.
constexpr double kPrinterDpi = 120.0;
// A page unit is about 1.2473 printer pixels across and 1.2487 down, so the two axes need their
// own factors.
constexpr double kSx = 991.0 / 794.5;
constexpr double kSy = 1401.0 / 1122.0;
constexpr double kMarginX = 32.0, kMarginY = 46.0, kMarginScale = 0.933;

cv::Mat qimage_to_bgr(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // A view of rgb's own memory, not a copy, so `rgb` has to outlive it. The stride is passed
    // because QImage may pad its rows; cvtColor then writes the result to a buffer of its own.
    const cv::Mat view(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()),
                       size_t(rgb.bytesPerLine()));
    cv::Mat bgr;
    cv::cvtColor(view, bgr, cv::COLOR_RGB2BGR);
    return bgr;
}

}  // namespace

cv::Size a4_pixels(int dpi)
{
    // A4 is 210 by 297 mm: 2480 by 3508 pixels at 300 dpi.
    return {int(std::lround(210.0 / 25.4 * dpi)), int(std::lround(297.0 / 25.4 * dpi))};
}

cv::Matx23d page_to_paper(int dpi)
{
    const double k = dpi / kPrinterDpi;
    // A scale and a margin for each axis, without turn or shear. At 120 dpi k is 1 and page x 100
    // lands at 100 * 1.1638 + 32, about 148.4. Other functions take element (0, 0) as the pixels
    // in a page unit.
    return {k * kMarginScale * kSx, 0, k * kMarginX, 0, k * kMarginScale * kSy, k * kMarginY};
}

cv::Point2d paper_point(double x, double y, int dpi)
{
    const cv::Matx23d m = page_to_paper(dpi);
    // Reads only the scales and the margins, which is enough as long as page_to_paper leaves the
    // two cross terms at zero.
    return {m(0, 0) * x + m(0, 2), m(1, 1) * y + m(1, 2)};
}

cv::Mat print_template(const QImage &template_image, int dpi)
{
    const cv::Mat page = qimage_to_bgr(template_image);
    cv::Mat paper;
    // The matrix leads from page to paper and warpAffine inverts it itself. Paper that the page
    // does not reach, the printer's margins among it, comes out white.
    cv::warpAffine(page, paper, cv::Mat(page_to_paper(dpi)), a4_pixels(dpi), cv::INTER_CUBIC,
                   cv::BORDER_CONSTANT, cv::Scalar::all(255));
    return paper;
}

namespace {

// An empty image is the one sign of failure: no document, a locked one, no such page or a page
// that does not render. Callers have to test for it before drawing.
cv::Mat render_document_page(const std::unique_ptr<Poppler::Document> &document, int dpi, int page)
{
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

}  // namespace

cv::Mat render_pdf_page(const QString &pdf_path, int dpi, int page)
{
    // The temporary document lives until the call returns, and the result holds its own pixels, so
    // nothing refers to the document afterwards.
    return render_document_page(Poppler::Document::load(pdf_path), dpi, page);
}

cv::Mat render_pdf_data(const QByteArray &pdf, int dpi, int page)
{
    return render_document_page(Poppler::Document::loadFromData(pdf), dpi, page);
}

namespace {

// A few thin slanted strokes across the box, as a hurried pen leaves them:
// as many, evenly spaced, as cover `m.fill` of the box's area.
void draw_sparse_strokes(cv::Mat &paper, const pen_mark &m, int dpi, const cv::Scalar &colour, cv::RNG &rng)
{
    const cv::Point2d a = paper_point(m.box.x1, m.box.y1, dpi), b = paper_point(m.box.x2, m.box.y2, dpi);
    const cv::Rect box(cv::Point(int(a.x), int(a.y)), cv::Point(int(std::ceil(b.x)), int(std::ceil(b.y))));
    // A stroke is 0.2 mm wide, 2 pixels at 300 dpi, and at least 1 pixel at low resolutions.
    const int thickness = std::max(1, int(std::lround(0.2 / 25.4 * dpi)));
    const double slant = 0.6 * box.height;
    // Drawn once for all strokes, so the trial strokes that are counted and the final ones on the
    // paper share the same lean.
    const double lean = rng.uniform(-0.3, 0.3);
    auto strokes = [&](int n, cv::Mat &target, const cv::Point &origin, const cv::Scalar &c) {
        // What the slant leaves of the width is shared equally, and each stroke starts near the
        // middle of its share. `origin` lets the same code draw into a mask the size of the box or
        // onto the whole paper.
        const double step = (box.width - 2 - slant) / n;
        for (int i = 0; i < n; ++i) {
            const double x = box.x + 1 + step * (i + 0.5 + lean) - origin.x;
            cv::line(target, cv::Point(int(std::lround(x)), box.br().y - 2 - origin.y),
                     cv::Point(int(std::lround(x + slant)), box.y + 1 - origin.y), c, thickness, cv::LINE_8);
        }
    };
    int n = 1;
    // Each count is drawn afresh, because the spacing of all the strokes changes with n. A box of
    // 20 by 20 with a fill of 0.3 stops at the first count that covers 120 pixels; a share that is
    // never reached ends at n = box.width.
    for (; n < box.width; ++n) {
        cv::Mat cover = cv::Mat::zeros(box.size(), CV_8UC1);
        strokes(n, cover, box.tl(), cv::Scalar(255));
        if (cv::countNonZero(cover) >= m.fill * box.area())
            break;
    }
    strokes(n, paper, cv::Point(0, 0), colour);
}

// The grey of graphite where it lies on the paper's tooth, and the tooth's size.
constexpr int kGraphiteGrey = 150;
constexpr double kToothMm = 0.05;

// A filled polygon of pencil grain: over the polygon, specks of graphite on
// a grid of the tooth's size, drawn finely (at 1200 dpi or more) and averaged
// into the paper's pixels, covering the share of the paper that gives `grey`.
void draw_grain(cv::Mat &paper, const std::vector<cv::Point> &polygon, int grey, int dpi, cv::RNG &rng,
                int graphite = kGraphiteGrey)
{
    // The polygon may pass the paper's edge; the mask, the grain and the blending all work on the
    // clipped box.
    const cv::Rect box = cv::boundingRect(polygon) & cv::Rect(0, 0, paper.cols, paper.rows);
    if (box.empty())
        return;
    cv::Mat mask = cv::Mat::zeros(box.size(), CV_8UC1);
    std::vector<cv::Point> local;
    for (const cv::Point &p : polygon)
        local.push_back(p - box.tl());
    cv::fillConvexPoly(mask, local, cv::Scalar(255), cv::LINE_AA);
    // At 300 dpi this is 4, so the grain is drawn at 1200 dpi and a tooth measures about 2.36 fine
    // pixels.
    const int fine = std::max(1, int(std::ceil(1200.0 / dpi)));
    const double tooth = kToothMm / 25.4 * dpi * fine;  // fine pixels a tooth
    // The share of cells that hold graphite: a grey of 200 from graphite of 150 needs 55 / 105,
    // about 0.52. A grey darker than the graphite cannot be reached and is held at full cover.
    const double share = std::clamp((255.0 - grey) / (255.0 - graphite), 0.0, 1.0);
    // One cell more than the box needs each way, so that the enlarged grid still contains the
    // rectangle cut from it after rounding.
    const cv::Size cells(int(std::ceil(box.width * fine / tooth)) + 1, int(std::ceil(box.height * fine / tooth)) + 1);
    cv::Mat specks(cells, CV_32FC1);
    for (int y = 0; y < cells.height; ++y)
        for (int x = 0; x < cells.width; ++x)
            specks.at<float>(y, x) = rng.uniform(0.0, 1.0) < share ? 1.f : 0.f;
    // Nearest-neighbour enlarging keeps each speck wholly on or off; the averaging after it turns
    // the specks into the covered share of every paper pixel.
    cv::Mat drawn, cover;
    cv::resize(specks, drawn, cv::Size(int(std::lround(cells.width * tooth)), int(std::lround(cells.height * tooth))), 0,
               0, cv::INTER_NEAREST);
    cv::resize(drawn(cv::Rect(0, 0, box.width * fine, box.height * fine)), cover, box.size(), 0, 0, cv::INTER_AREA);
    for (int y = 0; y < box.height; ++y) {
        cv::Vec3b *row = paper.ptr<cv::Vec3b>(box.y + y) + box.x;
        const uchar *m = mask.ptr<uchar>(y);
        const float *c = cover.ptr<float>(y);
        for (int x = 0; x < box.width; ++x) {
            // Grain cover times the polygon's soft edge: the share by which the pixel moves toward
            // the graphite's grey.
            const float k = c[x] * m[x] / 255.f;
            for (int ch = 0; ch < 3; ++ch)
                row[x][ch] = cv::saturate_cast<uchar>(row[x][ch] + k * (graphite - row[x][ch]));
        }
    }
}

// A cross, a scribble or a tick over the box in a pen stroke about 0.4 mm
// wide, a little uneven as a hand draws it.
void draw_pen_strokes(cv::Mat &paper, const pen_mark &m, int dpi, const cv::Scalar &colour, cv::RNG &rng,
                      double stroke_mm)
{
    const double w = m.box.x2 - m.box.x1, h = m.box.y2 - m.box.y1;
    // u and v are shares of the box, and values outside 0 to 1 lie beyond it, as 1.3 does for a
    // line below. Each point is moved by up to 0.4 page units each way, so every call advances the
    // generator.
    auto at = [&](double u, double v) {
        const cv::Point2d p = paper_point(m.box.x1 + u * w + rng.uniform(-0.4, 0.4),
                                          m.box.y1 + v * h + rng.uniform(-0.4, 0.4), dpi);
        return cv::Point(int(std::lround(p.x)), int(std::lround(p.y)));
    };
    std::vector<std::vector<cv::Point>> lines;
    if (m.style == mark_style::cross)
        lines = {{at(0.12, 0.12), at(0.88, 0.88)}, {at(0.12, 0.88), at(0.88, 0.12)}};
    else if (m.style == mark_style::scribble)
        lines = {{at(0.1, 0.2), at(0.3, 0.85), at(0.45, 0.15), at(0.65, 0.85), at(0.8, 0.15), at(0.9, 0.8)}};
    else if (m.style == mark_style::stroke)
        lines = {{at(0.1, 0.88), at(0.9, 0.12)}};
    else if (m.style == mark_style::ring)
        for (int k = 0; k <= 16; ++k) {
            if (lines.empty())
                lines.emplace_back();
            // Steps of 22.5 degrees. Step 16 returns to the first angle with a jitter of its own,
            // so the ends meet unevenly, and polylines closes the gap for this style.
            const double a = CV_PI * k / 8;
            lines[0].push_back(at(0.5 + 0.33 * std::cos(a), 0.5 + 0.33 * std::sin(a)));
        }
    else if (m.style == mark_style::corner_tick)
        lines = {{at(-0.1, 0.72), at(0.04, 0.98), at(0.2, 0.74)}};
    else if (m.style == mark_style::line_beside)
        lines = {{at(0.05, 1.3), at(0.95, 1.3)}};
    else if (m.style == mark_style::dot)
        lines = {{at(0.5, 0.5), at(0.53, 0.5)}};
    else
        lines = {{at(0.15, 0.5), at(0.4, 0.85), at(0.9, 0.1)}};
    // 0.4 mm at 300 dpi is 4.7 pixels, rounded to 5.
    const int thickness = std::max(1, int(std::lround(stroke_mm / 25.4 * dpi)));
    cv::polylines(paper, lines, m.style == mark_style::ring, colour, thickness, cv::LINE_AA);
}

// Sends each style to its drawing: sparse strokes and line styles have functions of their own, and
// only `filled` and `half_past_edge` go on to the polygon below.
void draw_pen_mark(cv::Mat &paper, const pen_mark &m, int dpi, const cv::Scalar &colour, cv::RNG &rng,
                   double stroke_mm)
{
    if (m.style == mark_style::sparse_strokes) {
        draw_sparse_strokes(paper, m, dpi, colour, rng);
        return;
    }
    if (m.style != mark_style::filled && m.style != mark_style::half_past_edge) {
        draw_pen_strokes(paper, m, dpi, colour, rng, stroke_mm);
        return;
    }
    // A fill below 1 shortens the rectangle from its right side: a box 20 units wide with a fill
    // of 0.5 is filled to about 9 units from its left side.
    const double w = (m.box.x2 - m.box.x1) * m.fill;
    // A hand-filled box: slightly off its corners, a little uneven.
    auto jitter = [&] { return rng.uniform(-0.6, 0.6); };
    double x1 = m.box.x1 + 1 + jitter(), y1 = m.box.y1 + 1 + jitter();
    double x2 = m.box.x1 + std::max(2.0, w - 1) + jitter(), y2 = m.box.y2 - 1 + jitter();
    if (m.style == mark_style::half_past_edge) {
        const double bw = m.box.x2 - m.box.x1, bh = m.box.y2 - m.box.y1, past = rng.uniform(2.0, 3.0);
        // All four sides are drawn again for this style. The draws made above still advance the
        // generator, so dropping them would change later marks under the same seed.
        x1 = m.box.x1 + 1 + jitter(), x2 = m.box.x2 - 1 + jitter();
        y1 = m.box.y1 + 1 + jitter(), y2 = m.box.y2 - 1 + jitter();
        // The upper bound is excluded, so the four sides are equally likely. The bottom and top
        // cases keep 55 percent of the height inside the box, the right and left ones 45 percent
        // of the width, and each runs 2 to 3 units past its side.
        switch (rng.uniform(0, 4)) {
        case 0: y1 = m.box.y1 + 0.45 * bh, y2 = m.box.y2 + past; break;
        case 1: y1 = m.box.y1 - past, y2 = m.box.y2 - 0.45 * bh; break;
        case 2: x1 = m.box.x2 - 0.45 * bw, x2 = m.box.x2 + past; break;
        default: x1 = m.box.x1 - past, x2 = m.box.x1 + 0.45 * bw; break;
        }
    }
    std::vector<cv::Point> polygon;
    for (const cv::Point2d &q : {cv::Point2d(x1, y1), cv::Point2d(x2, y1 + jitter()),
                                 cv::Point2d(x2 + jitter(), y2), cv::Point2d(x1 + jitter(), y2)}) {
        const cv::Point2d p = paper_point(q.x, q.y, dpi);
        polygon.emplace_back(int(std::lround(p.x)), int(std::lround(p.y)));
    }
    // Grain needs a grey of the mark's own to work out its share of specks; without one the
    // polygon is filled flat in the given colour.
    if (m.grain && m.grey >= 0)
        draw_grain(paper, polygon, m.grey, dpi, rng, m.graphite >= 0 ? m.graphite : kGraphiteGrey);
    else
        cv::fillConvexPoly(paper, polygon, colour, cv::LINE_AA);
}

}  // namespace

namespace {

// The share of a mark's ink an eraser leaves over `size` pixels about a box
// `box` pixels high: `left` on average, more along some of its strokes (at
// `angle`, bands a third to a tenth of the box wide) and in patches a third
// of the box across, less along others.
cv::Mat eraser_left(const cv::Size &size, double box, double left, cv::RNG &rng)
{
    // Strokes run roughly level or, half of the time, roughly upright, up to half a radian off.
    const double angle = rng.uniform(-0.5, 0.5) + (rng.uniform(0, 2) ? CV_PI / 2 : 0.0);
    const double band = box / rng.uniform(3.0, 10.0);
    // Half the diagonal is the furthest a pixel can lie from the centre, so adding it keeps the
    // distance across the strokes from going negative.
    const double reach = std::hypot(size.width, size.height) / 2;
    // The two bands to spare let every pixel blend its band with the next: a reach of 70.7 and a
    // band of 20 give 10 bands, while the largest index used is 8.
    const int bands = int(std::ceil(2 * reach / band)) + 2;
    std::vector<double> streak(static_cast<size_t>(bands));
    for (double &b : streak)
        b = rng.uniform(-1.0, 1.0);
    const cv::Size coarse(std::max(2, int(std::ceil(size.width * 3 / box)) + 1),
                          std::max(2, int(std::ceil(size.height * 3 / box)) + 1));
    cv::Mat patches(coarse, CV_32FC1);
    for (int y = 0; y < coarse.height; ++y)
        for (int x = 0; x < coarse.width; ++x)
            patches.at<float>(y, x) = float(rng.uniform(-1.0, 1.0));
    cv::resize(patches, patches, size, 0, 0, cv::INTER_LINEAR);
    cv::Mat share(size, CV_32FC1);
    const double c = std::cos(angle), s = std::sin(angle);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            // Across the eraser's strokes, the bands joined smoothly.
            const double u = ((x - size.width / 2.0) * -s + (y - size.height / 2.0) * c + reach) / band;
            const int k = std::clamp(int(u), 0, bands - 2);
            const double f = std::clamp(u - k, 0.0, 1.0);
            // The weights add up to 1, so v stays within -1 to 1 and the share runs from -0.6 to
            // 2.6 times `left` before it is cut to its range.
            const double v = 0.55 * (streak[size_t(k)] * (1 - f) + streak[size_t(k) + 1] * f) +
                             0.45 * patches.at<float>(y, x);
            share.at<float>(y, x) = float(left * (1 + 1.6 * v));
        }
    // The mean brought back to `left` within 0..1.
    for (int round = 0; round < 3; ++round) {
        // Cutting to 0..1 moves the mean and rescaling can pass 1 again, so the two alternate;
        // three rounds bring the mean near `left`, and the cut after the loop makes the upper
        // limit hold.
        cv::min(cv::max(share, 0.0), 1.0, share);
        share *= left / std::max(1e-6, cv::mean(share)[0]);
    }
    cv::min(share, 1.0, share);
    return share;
}

// What an eraser lifted, dragged `reach` pixels past one side of the box
// (drawn over `under`): the residue's darkness laid again, softened and
// weaker, along the eraser's way out.
void drag_residue(cv::Mat &drawn, const cv::Mat &under, double reach, double box, cv::RNG &rng)
{
    cv::Mat dark;
    // Held as signed floats, positive where the mark is darker than what lay under it, so that it
    // can be moved, weakened and blurred without rounding.
    cv::subtract(under, drawn, dark, cv::noArray(), CV_32FC3);
    const double side = rng.uniform(0, 4);
    const cv::Point2d way = side < 1 ? cv::Point2d(1, 0) : side < 2 ? cv::Point2d(-1, 0)
                            : side < 3                ? cv::Point2d(0, 1)
                                                      : cv::Point2d(0, -1);
    const double strength = rng.uniform(0.5, 0.8);
    cv::Mat dragged = cv::Mat::zeros(dark.size(), dark.type());
    // The residue smeared along its way, fading as it goes.
    const int steps = 6;
    for (int k = 1; k <= steps; ++k) {
        const double f = double(k) / steps;
        // Each copy goes a sixth of the reach further than the one before, the last one the whole
        // way.
        const cv::Matx23d shift(1, 0, way.x * reach * f, 0, 1, way.y * reach * f);
        cv::Mat moved;
        cv::warpAffine(dark, moved, shift, dark.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
        // The darkest copy counts, not the sum, so overlapping copies do not pile up. The weight
        // falls from about 1.02 to 0.6 of the strength along the way.
        cv::max(dragged, moved * (strength * (1.1 - 0.5 * f)), dragged);
    }
    cv::GaussianBlur(dragged, dragged, cv::Size(0, 0), std::max(0.5, box / 12));
    // Ink that is still darker than the smear keeps its own darkness.
    cv::max(dark, dragged, dark);
    cv::Mat base;
    under.convertTo(base, CV_32FC3);
    cv::subtract(base, dark, base);
    // `drawn` is a view of the paper. Its size and type already match, so the conversion writes
    // into the paper's pixels and does not move it to a new buffer.
    base.convertTo(drawn, drawn.type());
}

// The colour each ink leaves on white paper (blue, green, red).
cv::Scalar ink_colour(ink pen)
{
    switch (pen) {
    case ink::blue: return {150, 50, 20};
    case ink::pencil: return cv::Scalar::all(95);
    case ink::black: return cv::Scalar::all(25);
    case ink::red: return {50, 40, 190};
    case ink::green: return {60, 140, 30};
    case ink::light_blue_gel: return {225, 160, 60};
    case ink::felt_tip: return cv::Scalar::all(12);
    case ink::hb_pencil: return cv::Scalar::all(110);
    case ink::light_pencil: return cv::Scalar::all(150);
    case ink::highlighter: return {190, 120, 250};
    }
    return cv::Scalar::all(25);
}

}  // namespace

void draw_pen_marks(cv::Mat &paper, const std::vector<pen_mark> &marks, int dpi, ink pen, unsigned seed)
{
    // One generator serves all marks in turn, so adding, dropping or reordering one can change
    // those after it under the same seed.
    cv::RNG rng(seed);
    const double stroke_mm = pen == ink::felt_tip || pen == ink::highlighter ? 0.8 : 0.4;
    cv::Mat tint;  // a highlighter's, over the paper
    for (const pen_mark &m : marks) {
        // The mark's own grey comes first, then its own colour, and the pen's colour only when
        // neither is set.
        const cv::Scalar colour = m.grey >= 0         ? cv::Scalar::all(m.grey)
                                  : m.colour[0] >= 0 ? cv::Scalar(m.colour[0], m.colour[1], m.colour[2])
                                                     : ink_colour(pen);
        // A mark rubbed out: drawn, then its box brought back toward what lay under it.
        cv::Rect area;
        cv::Mat under;
        if (m.ink_left < 1) {
            // Room for what the eraser drags past the outline.
            const double room = 2 + (m.streaked ? m.smeared * (m.box.x2 - m.box.x1) : 0.0);
            // The area takes in the smear, since whatever is drawn outside it is neither saved nor
            // brought back.
            const cv::Point2d a = paper_point(m.box.x1 - room, m.box.y1 - room, dpi);
            const cv::Point2d b = paper_point(m.box.x2 + room, m.box.y2 + room, dpi);
            area = cv::Rect(cv::Point(int(a.x), int(a.y)), cv::Point(int(std::ceil(b.x)), int(std::ceil(b.y)))) &
                   cv::Rect(0, 0, paper.cols, paper.rows);
            // Copied before the mark is drawn: without the clone this would be a view that changes
            // along with the paper.
            under = paper(area).clone();
        }
        // A mark with a grey of its own is drawn opaque even with the highlighter.
        if (pen == ink::highlighter && m.grey < 0) {
            // Translucent: it darkens what lies under it by its tint.
            const cv::Point2d a = paper_point(m.box.x1 - 5, m.box.y1 - 5, dpi);
            const cv::Point2d b = paper_point(m.box.x2 + 5, m.box.y2 + 5, dpi);
            const cv::Rect around = cv::Rect(cv::Point(int(a.x), int(a.y)), cv::Point(int(b.x) + 1, int(b.y) + 1)) &
                                    cv::Rect(0, 0, paper.cols, paper.rows);
            if (tint.empty())
                tint.create(paper.size(), paper.type());
            // The tint image is shared by all marks and made without contents, so the part about
            // to be used is whitened first. Nothing outside `around` is ever read.
            tint(around).setTo(cv::Scalar::all(255));
            draw_pen_mark(tint, m, dpi, colour, rng, stroke_mm);
            cv::Mat on = paper(around);
            // Where the tint is white the paper stays as it is; a tint of 120 brings a paper value
            // of 200 to about 94, and black print stays black.
            cv::multiply(on, tint(around), on, 1.0 / 255);
        } else {
            draw_pen_mark(paper, m, dpi, colour, rng, stroke_mm);
        }
        if (!under.empty() && m.streaked) {
            const double box = paper_point(0, m.box.y2, dpi).y - paper_point(0, m.box.y1, dpi).y;
            // One share for each pixel of the area: 0 gives back what lay under the mark, 1 keeps
            // the mark whole.
            const cv::Mat left = eraser_left(area.size(), box, m.ink_left, rng);
            cv::Mat drawn = paper(area);
            for (int y = 0; y < area.height; ++y) {
                cv::Vec3b *d = drawn.ptr<cv::Vec3b>(y);
                const cv::Vec3b *u = under.ptr<cv::Vec3b>(y);
                const float *k = left.ptr<float>(y);
                for (int x = 0; x < area.width; ++x)
                    for (int ch = 0; ch < 3; ++ch)
                        d[x][ch] = cv::saturate_cast<uchar>(u[x][ch] + k[x] * (d[x][ch] - u[x][ch]));
            }
            if (m.smeared > 0)
                drag_residue(drawn, under, m.smeared * (paper_point(m.box.x2, 0, dpi).x - paper_point(m.box.x1, 0, dpi).x),
                             box, rng);
        } else if (!under.empty()) {
            cv::Mat drawn = paper(area);
            // The plain eraser lifts evenly: an ink_left of 0.3 mixes 30 percent of the mark with
            // 70 percent of what lay under it, straight into the paper.
            cv::addWeighted(drawn, m.ink_left, under, 1 - m.ink_left, 0, drawn);
        }
    }
}

void draw_stray_dots(cv::Mat &paper, int count, unsigned seed)
{
    cv::RNG rng(seed);
    for (int i = 0; i < count; ++i) {
        // Centres keep a tenth of the paper clear on every side. OpenCV's integer draws leave out
        // the upper bound, so the radius is 1 or 2 and the grey 20 to 89.
        const cv::Point c(rng.uniform(paper.cols / 10, paper.cols * 9 / 10),
                          rng.uniform(paper.rows / 10, paper.rows * 9 / 10));
        cv::circle(paper, c, rng.uniform(1, 3), cv::Scalar::all(rng.uniform(20, 90)), cv::FILLED, cv::LINE_AA);
    }
}

void whiten_area(cv::Mat &paper, const BoxRect &area, int dpi)
{
    // The start is cut down and the end rounded up, so pixels that the area only partly covers are
    // whitened too.
    const cv::Point2d a = paper_point(area.x1, area.y1, dpi);
    const cv::Point2d b = paper_point(area.x2, area.y2, dpi);
    cv::rectangle(paper, cv::Point(int(a.x), int(a.y)), cv::Point(int(std::ceil(b.x)), int(std::ceil(b.y))),
                  cv::Scalar::all(255), cv::FILLED);
}

void bend_print(cv::Mat &paper, bend_kind kind, double amplitude_mm, int dpi)
{
    // u, v run from -1 to 1 over the printed page.
    const cv::Point2d from = paper_point(0, 0, dpi), to = paper_point(kSheetWidth, kSheetHeight, dpi);
    const cv::Point2d centre = (from + to) / 2, half = (to - from) / 2;
    // Gives the way a point of the print moves. The bulge pushes outward and vanishes at the
    // sheet's edges, the wave moves columns up and down, and the barrel pulls toward the centre,
    // more strongly further out.
    auto shape = [kind](double u, double v) -> cv::Point2d {
        switch (kind) {
        case bend_kind::bulge:
            return cv::Point2d(u, v) * ((1 - u * u) * (1 - v * v));
        case bend_kind::wave:
            return {0, std::sin(CV_PI * u)};
        case bend_kind::barrel:
            return -cv::Point2d(u, v) * (u * u + v * v);
        }
        return {0, 0};
    };
    // The largest move on a grid of 101 by 101 points sets the scale, so `amplitude_mm` is the
    // greatest shift whatever the shape: 1 mm at 300 dpi is about 11.8 pixels.
    double largest = 0;
    for (int i = 0; i <= 100; ++i)
        for (int j = 0; j <= 100; ++j)
            largest = std::max(largest, cv::norm(shape(i / 50.0 - 1, j / 50.0 - 1)));
    if (largest <= 0 || amplitude_mm == 0)
        return;
    const double k = amplitude_mm / 25.4 * dpi / largest;
    // Each pixel shows the paper where the print under it came from.
    cv::Mat map_x(paper.size(), CV_32FC1), map_y(paper.size(), CV_32FC1);
    for (int y = 0; y < paper.rows; ++y) {
        float *mx = map_x.ptr<float>(y), *my = map_y.ptr<float>(y);
        // Held to the sheet's range, so the paper around the print moves as the nearest edge does,
        // without a jump at the border.
        const double v = std::clamp((y - centre.y) / half.y, -1.0, 1.0);
        for (int x = 0; x < paper.cols; ++x) {
            const cv::Point2d d = k * shape(std::clamp((x - centre.x) / half.x, -1.0, 1.0), v);
            mx[x] = float(x - d.x);
            my[x] = float(y - d.y);
        }
    }
    cv::Mat bent;
    cv::remap(paper, bent, map_x, map_y, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(255));
    // The caller's image now refers to a new buffer; another cv::Mat that shared the old one still
    // shows the flat print.
    paper = bent;
}

namespace {

// Takes the image for a sheet 210 mm wide whatever its dpi: 2480 pixels give about 11.81.
double pixels_per_mm(const cv::Size &paper)
{
    return paper.width / 210.0;
}

// The paper's shift in scan pixels, as the scanner has always been simulated.
double shift_pixels(double mm, const cv::Size &paper)
{
    const double dpi_x = paper.width / (210.0 / 25.4);
    return mm / 25.4 * dpi_x;
}

// The page seen by a camera tilted about its width: the page's plane turned
// about its middle line until its top edge shows `keystone` shorter than its
// bottom edge, projected by a lens whose focal length is the frame's diagonal
// from where the page fills the frame, and scaled so that its middle line
// keeps its place and length.
cv::Matx33d camera_tilt(const cv::Size &paper, double keystone)
{
    const double half_w = paper.width / 2.0, half_h = paper.height / 2.0;
    // The page's middle at the lens's focal length: the page fills the frame.
    const double distance = std::hypot(double(paper.width), double(paper.height));
    // Widths go as 1 / depth: top over bottom (d - h s) / (d + h s) = 1 - keystone.
    const double sine = std::clamp(keystone * distance / (half_h * (2 - keystone)), -0.9, 0.9);
    // For 2480 by 3508 pixels and a keystone of 0.1 the sine is about 0.129, and the edge widths
    // stand as 4070 to 4522, which is 0.9. The limit of 0.9 on the sine keeps the root real and
    // every depth positive.
    const double cosine = std::sqrt(1 - sine * sine);
    cv::Point2f from[4], to[4];
    const double xs[4] = {-half_w, half_w, half_w, -half_w}, ys[4] = {-half_h, -half_h, half_h, half_h};
    for (int i = 0; i < 4; ++i) {
        // The top (y < 0) away from the camera when the keystone is positive.
        const double k = distance / (distance - ys[i] * sine);
        from[i] = cv::Point2f(float(xs[i] + half_w), float(ys[i] + half_h));
        // Near the camera k is above 1 and the edge grows; on the middle line it is 1, so that
        // line keeps its length.
        to[i] = cv::Point2f(float(half_w + xs[i] * k), float(half_h + ys[i] * cosine * k));
    }
    return cv::Matx33d(cv::getPerspectiveTransform(from, to));
}

// Paper to scan: the keystone of a tilted page first, then the skew (about
// the centre, turned when fed upside down) and the shift.
cv::Matx33d scan_map(const cv::Size &paper, const scan_options &o)
{
    const cv::Point2f centre(paper.width / 2.0f, paper.height / 2.0f);
    cv::Mat map = cv::getRotationMatrix2D(centre, o.upside_down ? 180.0 + o.angle_degrees : o.angle_degrees, o.scale);
    map.at<double>(0, 2) += shift_pixels(o.shift_x_mm, paper);
    map.at<double>(1, 2) += shift_pixels(o.shift_y_mm, paper);
    // A map multiplied on the right acts before those to its left. The finished product applies
    // the perspective to the paper first, then the keystone, then turn, scale and shift, and the
    // table margin last; swapping factors gives another picture.
    cv::Matx33d m = cv::Matx33d::eye();
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            m(r, c) = map.at<double>(r, c);
    if (o.table_margin > 0) {
        // The camera further off: the paper smaller in the frame, about its centre.
        const double k = 1 - 2 * o.table_margin;
        // A margin of 0.1 gives k = 0.8: the paper takes up 80 percent of the frame, and the
        // offsets keep its centre in place.
        m = cv::Matx33d(k, 0, (1 - k) * centre.x, 0, k, (1 - k) * centre.y, 0, 0, 1) * m;
    }
    const float w = float(paper.width), h = float(paper.height);
    const cv::Point2f from[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    if (o.keystone != 0 && o.keystone_keeps_height) {
        // The top edge narrower by the keystone about the middle, the bottom as wide as the page.
        const float in = float(o.keystone * paper.width / 2);
        // At a width of 2480 a keystone of 0.1 moves each top corner in by 124 pixels, leaving
        // 2232. The height stays, unlike under camera_tilt.
        const cv::Point2f kept[4] = {{in, 0}, {w - in, 0}, {w, h}, {0, h}};
        m = m * cv::Matx33d(cv::getPerspectiveTransform(from, kept));
    } else if (o.keystone != 0) {
        m = m * camera_tilt(paper, o.keystone);
    }
    if (o.perspective == 0)
        return m;
    // The paper turned a little about its vertical axis: its left edge shorter.
    const float d = float(o.perspective * paper.height / 4);
    // A perspective of 0.04 on a height of 3508 gives d of about 35: the left edge loses 35 pixels
    // at each end and the right edge gains as many.
    const cv::Point2f to[4] = {{0, d}, {w, -d}, {w, h + d}, {0, h - d}};
    return m * cv::Matx33d(cv::getPerspectiveTransform(from, to));
}

cv::Point2d apply(const cv::Matx33d &m, const cv::Point2d &p)
{
    // The third component is 1 for an affine map; after a keystone or perspective it varies with
    // the point, and the division is what makes far parts smaller.
    const cv::Vec3d v = m * cv::Vec3d(p.x, p.y, 1.0);
    return {v[0] / v[2], v[1] / v[2]};
}

// The sheet's corner circles as the drawer paints them, in page units.
cv::Point2d circle_centre(sheet_corner corner)
{
    const bool left = corner == sheet_corner::top_left || corner == sheet_corner::bottom_left;
    const bool top = corner == sheet_corner::top_left || corner == sheet_corner::top_right;
    // The right and bottom circles lie 2 units further in from their edges than the left and top
    // ones.
    return {left ? 9.5 : kSheetWidth - 11.5, top ? 9.5 : kSheetHeight - 11.5};
}
constexpr double kCircleRadius = 10.0;

struct scanned_circle {
    cv::Point2d centre;
    double radius;
};

scanned_circle circle_in_scan(sheet_corner corner, int dpi, const scan_options &o)
{
    // Only the centre follows the scan options; the radius is the printed one, in paper pixels.
    return {scanned_point(circle_centre(corner), dpi, a4_pixels(dpi), o), kCircleRadius * page_to_paper(dpi)(0, 0)};
}

}  // namespace

cv::Point2d scanned_point(const cv::Point2d &page_point, int dpi, const cv::Size &paper_size,
                          const scan_options &options)
{
    return apply(scan_map(paper_size, options), paper_point(page_point.x, page_point.y, dpi));
}

scan_options push_circle_off(scan_options o, sheet_corner corner, double cut_mm, int dpi)
{
    const cv::Size paper = a4_pixels(dpi);
    const scanned_circle c = circle_in_scan(corner, dpi, o);
    const double cut = cut_mm * pixels_per_mm(paper);
    // Works on the side edge nearer to the circle. For a cut of 11.8 pixels and a circle whose
    // left rim is at 90, the move is -101.8.
    const double move = c.centre.x < paper.width / 2.0 ? -cut - (c.centre.x - c.radius)
                                                        : paper.width + cut - (c.centre.x + c.radius);
    // Added to any shift already set. The shift acts after the keystone and perspective, so
    // without a table margin it moves the circle by exactly this much.
    o.shift_x_mm += move / pixels_per_mm(paper);
    return o;
}

double circle_cut_mm(sheet_corner corner, int dpi, const scan_options &o)
{
    const cv::Size paper = a4_pixels(dpi);
    const scanned_circle c = circle_in_scan(corner, dpi, o);
    // Positive when the circle passes the left or right edge; otherwise negative, its size being
    // the room left on the nearer side.
    const double past = std::max(c.radius - c.centre.x, c.centre.x + c.radius - paper.width);
    return past / pixels_per_mm(paper);
}

scan_options border_over_circle(scan_options o, sheet_corner corner, double overlap_mm, int dpi)
{
    const cv::Size paper = a4_pixels(dpi);
    const scanned_circle c = circle_in_scan(corner, dpi, o);
    o.dark_border = true;
    // The band runs from the scan's left edge to `overlap_mm` inside the circle's left rim. The
    // result has to be above zero, since scan_paper takes zero or less as a wish for its default
    // width.
    o.border_left_mm = (c.centre.x - c.radius) / pixels_per_mm(paper) + overlap_mm;
    return o;
}

namespace {

// The share of the brightest light that reaches a point of the frame.
double light_at(const cv::Point2d &p, const cv::Size &frame, const scan_options &o)
{
    const double a = o.light_toward_degrees * CV_PI / 180;
    const cv::Point2d toward(std::cos(a), std::sin(a));
    // Along the fall, 0 at the frame's brightest corner and 1 at its darkest.
    double lo = 1e9, hi = -1e9;
    // The corners are the extremes of the frame in any direction, so their projections give the
    // ends of the fall.
    for (const cv::Point2d &c : {cv::Point2d(0, 0), cv::Point2d(frame.width, 0), cv::Point2d(0, frame.height),
                                 cv::Point2d(frame.width, frame.height)}) {
        lo = std::min(lo, c.dot(toward));
        hi = std::max(hi, c.dot(toward));
    }
    const double along = (p.dot(toward) - lo) / (hi - lo);
    const cv::Point2d centre(frame.width / 2.0, frame.height / 2.0);
    // 0 at the middle of the frame and 1 at its corners.
    const double r2 = (p - centre).dot(p - centre) / centre.dot(centre);
    // Both losses multiply: with a fall of 0.2 and a vignette of 0.1 the darkest corner gets 0.8 *
    // 0.9 = 0.72 of the light.
    return (1 - o.light_fall * along) * (1 - o.vignette * r2);
}

bool uneven_light(const scan_options &o)
{
    return o.light_fall > 0 || o.vignette > 0;
}

void apply_light(cv::Mat &scan, const scan_options &o)
{
    cv::Mat light(scan.size(), CV_32FC3);
    for (int y = 0; y < scan.rows; ++y) {
        cv::Vec3f *row = light.ptr<cv::Vec3f>(y);
        for (int x = 0; x < scan.cols; ++x)
            row[x] = cv::Vec3f::all(float(light_at(cv::Point2d(x, y), scan.size(), o)));
    }
    cv::Mat lit;
    // Multiplied as floats and rounded once at the end, with the same light on all three channels.
    scan.convertTo(lit, CV_32FC3);
    cv::multiply(lit, light, lit);
    lit.convertTo(scan, CV_8UC3);
}

}  // namespace

double paper_grey_at(sheet_corner corner, int dpi, const scan_options &o)
{
    const cv::Size frame = a4_pixels(dpi);
    // White paper under the light alone: brightening, contrast, blur and noise come later in
    // scan_paper and are not counted.
    return 255 * light_at(circle_in_scan(corner, dpi, o).centre, frame, o);
}

void move_circle(cv::Mat &paper, sheet_corner corner, const cv::Point &shift, int dpi)
{
    const double scale = page_to_paper(dpi)(0, 0);
    const cv::Point2d c = paper_point(circle_centre(corner).x, circle_centre(corner).y, dpi);
    // The circle with its soft rim; nothing else is printed that near it.
    const int r = int(std::ceil(kCircleRadius * scale)) + 3;
    const cv::Rect whole(0, 0, paper.cols, paper.rows);
    const cv::Rect from = cv::Rect(int(std::lround(c.x)) - r, int(std::lround(c.y)) - r, 2 * r + 1, 2 * r + 1) & whole;
    // The copy has to be taken before the old place is whitened, as both are the same pixels.
    const cv::Mat cut = paper(from).clone();
    cv::Mat disc = cv::Mat::zeros(cut.size(), CV_8UC1);
    cv::circle(disc, cv::Point(int(std::lround(c.x)) - from.x, int(std::lround(c.y)) - from.y), r, cv::Scalar(255), cv::FILLED);
    paper(from).setTo(cv::Scalar::all(255), disc);
    // Clipped at the new place; the indices into the cut below go back by the shift and stay
    // within it.
    const cv::Rect to = (from + shift) & whole;
    for (int y = to.y; y < to.br().y; ++y)
        for (int x = to.x; x < to.br().x; ++x) {
            const int sx = x - shift.x - from.x, sy = y - shift.y - from.y;
            if (!disc.at<uchar>(sy, sx))
                continue;
            cv::Vec3b &p = paper.at<cv::Vec3b>(y, x);
            const cv::Vec3b &q = cut.at<cv::Vec3b>(sy, sx);
            // The darker of the two wins, so the white around the moved circle does not rub out
            // what is printed at its new place.
            for (int ch = 0; ch < 3; ++ch)
                p[ch] = std::min(p[ch], q[ch]);
        }
}

namespace {

// A round shape of `radius` pixels about `centre`, a little uneven, with a
// soft rim: a stain that darkens each channel of what lies under it to
// `colour` of its light, or (opaque) a sticker of that colour hiding it.
void draw_stain(cv::Mat &paper, const cv::Point2d &centre, double radius, const cv::Vec3i &colour, bool opaque,
                double scale, unsigned seed)
{
    cv::RNG rng(seed);
    const double w2 = rng.uniform(0.0, 0.08), w3 = rng.uniform(0.0, 0.06);
    const double p2 = rng.uniform(0.0, CV_2PI), p3 = rng.uniform(0.0, CV_2PI);
    std::vector<cv::Point> outline;
    for (int i = 0; i < 90; ++i) {
        const double t = CV_2PI * i / 90;
        // The radius varies by at most 14 percent. Two and three whole waves around the circle let
        // the outline close without a step.
        const double r = radius * (1 + w2 * std::sin(2 * t + p2) + w3 * std::sin(3 * t + p3));
        outline.emplace_back(int(std::lround(centre.x + r * std::cos(t))), int(std::lround(centre.y + r * std::sin(t))));
    }
    // The rim's blur over the shape and a margin wider than its kernel, as
    // over the whole page, for a fraction of the page's pixels.
    const cv::Rect page(0, 0, paper.cols, paper.rows);
    const cv::Rect shape = cv::boundingRect(outline);
    const cv::Rect held = cv::Rect(shape.x - 32, shape.y - 32, shape.width + 64, shape.height + 64) & page;
    if (held.empty())
        return;
    cv::Mat cover = cv::Mat::zeros(held.size(), CV_32FC1);
    // The outline is in paper pixels; the negative offset moves it into the held mask.
    cv::fillPoly(cover, std::vector<std::vector<cv::Point>>{outline}, cv::Scalar(1.0), cv::LINE_AA, 0, -held.tl());
    cv::GaussianBlur(cover, cover, cv::Size(0, 0), std::max(0.8, 0.1 * scale * 4));
    const cv::Rect box = shape & page;
    // The blur carries some cover past the outline, so 8 more pixels are visited on each side.
    const cv::Rect grown = cv::Rect(box.x - 8, box.y - 8, box.width + 16, box.height + 16) & page;
    for (int y = grown.y; y < grown.br().y; ++y) {
        cv::Vec3b *row = paper.ptr<cv::Vec3b>(y);
        // The pointer is set back by the mask's left edge, so that the paper's own column number
        // finds the right cover.
        const float *k = cover.ptr<float>(y - held.y) - held.x;
        for (int x = grown.x; x < grown.br().x; ++x) {
            for (int ch = 0; ch < 3; ++ch) {
                const float v = row[x][ch];
                // A stain multiplies, so a colour of 128 on a paper value of 200 leads to about
                // 100 and black print stays black; a sticker leads to its own colour whatever lies
                // under it.
                const float under = opaque ? float(colour[ch]) : v * float(colour[ch]) / 255.f;
                row[x][ch] = cv::saturate_cast<uchar>(v + k[x] * (under - v));
            }
        }
    }
}

}  // namespace

void draw_blot(cv::Mat &paper, const blot &b, int dpi, unsigned seed)
{
    const double scale = page_to_paper(dpi)(0, 0);
    const double diameter = 2 * kCircleRadius * scale;
    const cv::Point2d c = paper_point(circle_centre(b.corner).x, circle_centre(b.corner).y, dpi);
    // Offset and size are counted in printed circle diameters: an offset of (0.5, 0) puts the
    // blot's middle on the circle's right rim.
    draw_stain(paper, c + b.offset * diameter, b.diameters * diameter / 2, cv::Vec3i::all(b.grey), b.opaque, scale, seed);
}

void draw_smudge(cv::Mat &paper, const smudge &s, int dpi, unsigned seed)
{
    const double scale = page_to_paper(dpi)(0, 0);
    // A first channel of 0 or more means the smudge has a colour of its own; otherwise its grey
    // serves all three channels.
    draw_stain(paper, paper_point(s.centre.x, s.centre.y, dpi), s.radius * scale,
               s.colour[0] >= 0 ? s.colour : cv::Vec3i::all(s.grey), false, scale, seed);
}

void punch_hole(cv::Mat &paper, const punched_hole &hole, int dpi)
{
    const double k = dpi / 25.4;
    // Drawn at 16 times the pixel, for a soft edge as a lens gives it.
    const int shift = 4;
    const cv::Point centre(int(std::lround(hole.centre_mm.x * k * 16)), int(std::lround(hole.centre_mm.y * k * 16)));
    // A lid of one grey needs no mask: the circle's own soft edge does the blending.
    if (hole.texture_grey == 0 && !hole.mottled) {
        cv::circle(paper, centre, int(std::lround(hole.diameter_mm / 2 * k * 16)), cv::Scalar::all(hole.lid_grey),
                   cv::FILLED, cv::LINE_AA, shift);
        return;
    }
    // The lid's bands, laid in through the hole's soft-edged disc.
    cv::Mat disc = cv::Mat::zeros(paper.size(), CV_8U);
    cv::circle(disc, centre, int(std::lround(hole.diameter_mm / 2 * k * 16)), cv::Scalar(255), cv::FILLED, cv::LINE_AA,
               shift);
    const double a = hole.texture_degrees * CV_PI / 180;
    // Bounds the mask's nonzero pixels, so a hole wholly off the paper gives an empty rectangle
    // and the loops below do nothing.
    const cv::Rect around = cv::boundingRect(disc);
    // Mottling: a coarse field of random greys, smoothed to blotches.
    cv::Mat blotches;
    if (hole.mottled && !around.empty()) {
        // The blotches take their seed from the phase: 0.5 gives 501, so equal holes look alike
        // and another phase gives another pattern.
        cv::RNG rng(unsigned(std::lround(std::fabs(hole.texture_phase) * 1000)) + 1);
        const double cell = std::max(1.0, hole.texture_mm * k);
        // Two cells more than the hole needs each way, so that the enlarged field still covers it
        // after rounding down.
        cv::Mat coarse(std::max(2, int(std::ceil(around.height / cell)) + 2),
                       std::max(2, int(std::ceil(around.width / cell)) + 2), CV_32FC1);
        rng.fill(coarse, cv::RNG::UNIFORM, -1.0, 1.0);
        cv::resize(coarse, blotches, cv::Size(int(coarse.cols * cell), int(coarse.rows * cell)), 0, 0,
                   cv::INTER_CUBIC);
    }
    for (int y = around.y; y < around.br().y; ++y)
        for (int x = around.x; x < around.br().x; ++x) {
            const double w = disc.at<uchar>(y, x) / 255.0;
            if (w <= 0)
                continue;
            // The distance across the bands in millimetres, measured from the paper's corner, so
            // the wave repeats every `texture_mm`. At 0 degrees it depends on y alone and the
            // bands lie level.
            const double along = (-std::sin(a) * x + std::cos(a) * y) / k;
            const double wave = hole.mottled ? std::clamp(double(blotches.at<float>(y - around.y, x - around.x)), -1.0, 1.0)
                                             : std::sin(2 * CV_PI * along / hole.texture_mm + hole.texture_phase);
            const double lid = std::clamp(hole.lid_grey + hole.texture_grey * wave, 0.0, 255.0);
            for (int c = 0; c < paper.channels(); ++c) {
                uchar &v = paper.ptr<uchar>(y)[x * paper.channels() + c];
                v = cv::saturate_cast<uchar>(v * (1 - w) + lid * w);
            }
        }
}

void draw_staple(cv::Mat &paper, const staple &s, int dpi)
{
    const double k = dpi / 25.4;
    const double a = s.angle_degrees * CV_PI / 180;
    const cv::Point2d along(std::cos(a), std::sin(a)), across(-std::sin(a), std::cos(a));
    const cv::Point2d c = s.centre_mm * k;
    // The wire is 0.7 mm thick, about 8.3 pixels at 300 dpi, and at least one pixel.
    const double half = s.length_mm / 2 * k, wire = std::max(1.0, 0.7 * k);
    auto strip = [&](const cv::Point2d &offset, double width, int grey) {
        const cv::Point2d m = c + offset;
        const cv::Point2d p[4] = {m - along * half - across * width / 2, m + along * half - across * width / 2,
                                  m + along * half + across * width / 2, m - along * half + across * width / 2};
        std::vector<cv::Point> poly;
        for (const cv::Point2d &q : p)
            poly.emplace_back(int(std::lround(q.x * 16)), int(std::lround(q.y * 16)));
        // Corners are given in sixteenths of a pixel, which the shift of 4 tells OpenCV; the two
        // have to change together.
        cv::fillConvexPoly(paper, poly, cv::Scalar::all(grey), cv::LINE_AA, 4);
    };
    // The shadow lies against the wire on the `across` side, below it at 0 degrees. The wire comes
    // second so that its soft edge is laid over the shadow.
    strip(across * (wire / 2 + s.shadow_mm * k / 2), s.shadow_mm * k, s.shadow_grey);
    strip({0, 0}, wire, s.metal_grey);
}

namespace {
// Floyd-Steinberg error diffusion of a grey image about 128, in place.
void dither_grey(cv::Mat &grey)
{
    cv::Mat_<float> f;
    // Worked on as floats, since the errors handed on can take a pixel below 0 or above 255.
    grey.convertTo(f, CV_32F);
    for (int y = 0; y < f.rows; ++y)
        for (int x = 0; x < f.cols; ++x) {
            // A value of 100 becomes 0 and hands on 100: 43.75 to the right, 18.75 below left,
            // 31.25 below and 6.25 below right. Shares that would leave the image are dropped.
            const float old = f(y, x), now = old < 128 ? 0.f : 255.f;
            const float e = old - now;
            f(y, x) = now;
            if (x + 1 < f.cols)
                f(y, x + 1) += e * 7 / 16;
            if (y + 1 < f.rows) {
                if (x > 0)
                    f(y + 1, x - 1) += e * 3 / 16;
                f(y + 1, x) += e * 5 / 16;
                if (x + 1 < f.cols)
                    f(y + 1, x + 1) += e * 1 / 16;
            }
        }
    f.convertTo(grey, CV_8U);
}

// Black specks standing alone on the white of a black-and-white `scan`,
// `share` of its black pixels.
void add_dust(cv::Mat &scan, double share, unsigned seed)
{
    cv::RNG rng(seed);
    // The total less the nonzero pixels is the count of black ones: 10000 of them with a share of
    // 0.01 give 100 specks.
    const long specks = std::lround(share * (double(scan.total()) - cv::countNonZero(scan)));
    auto white = [&](int x, int y) { return scan.at<uchar>(y, x) == 255; };
    // At most 50 tries for each speck, so a page with little free white ends with fewer specks and
    // does not loop forever.
    for (long placed = 0, tries = 0; placed < specks && tries < 50 * specks; ++tries) {
        // The outermost pixels are left out, so all eight neighbours exist.
        const int x = rng.uniform(1, scan.cols - 1), y = rng.uniform(1, scan.rows - 1);
        bool clear = true;
        for (int dy = -1; dy <= 1 && clear; ++dy)
            for (int dx = -1; dx <= 1 && clear; ++dx)
                clear = white(x + dx, y + dy);
        // All nine pixels have to be white. Specks already placed are black, so no two of them
        // touch.
        if (clear) {
            scan.at<uchar>(y, x) = 0;
            ++placed;
        }
    }
}

}  // namespace

cv::Mat scan_paper(const cv::Mat &paper, const scan_options &o)
{
    const cv::Matx33d map = scan_map(paper.size(), o);
    // What shows where the paper does not reach: the dark border goes before the table's grey, and
    // without either it is white.
    const cv::Scalar glass = o.dark_border              ? cv::Scalar::all(35)
                             : o.table_margin > 0 ? cv::Scalar::all(o.table_grey)
                                                      : cv::Scalar::all(255);
    cv::Mat scan;
    // Without perspective or keystone the map's last row is 0, 0, 1, so its first two rows are
    // enough.
    if (o.perspective == 0 && o.keystone == 0)
        cv::warpAffine(paper, scan, cv::Mat(map).rowRange(0, 2), paper.size(), cv::INTER_LINEAR,
                       cv::BORDER_CONSTANT, glass);
    else
        cv::warpPerspective(paper, scan, cv::Mat(map), paper.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                            glass);
    if (o.dark_border) {
        // The paper is a little smaller than the glass: a dark band on two sides.
        const int band = std::max(3, paper.cols / 150);
        auto width_of = [&](double mm, int limit) {
            // A width of zero or less takes the default band, 16 pixels for a paper of 2480; a
            // given width is kept between one pixel and the whole scan.
            return std::clamp(mm > 0 ? int(std::lround(mm * pixels_per_mm(paper.size()))) : band, 1, limit);
        };
        const int left = width_of(o.border_left_mm, scan.cols), bottom = width_of(o.border_bottom_mm, scan.rows);
        scan(cv::Rect(0, 0, left, scan.rows)).setTo(glass);
        scan(cv::Rect(0, scan.rows - bottom, scan.cols, bottom)).setTo(glass);
    }
    // Comes after the border is painted, so the uneven light falls on the dark bands as well.
    if (uneven_light(o))
        apply_light(scan, o);
    if (o.brighten > 0) {
        // v + (255 - v) b, every channel.
        scan.convertTo(scan, CV_8UC3, 1.0 - o.brighten, 255.0 * o.brighten);
    } else if (o.brighten < 0) {
        scan.convertTo(scan, CV_8UC3, 1.0 + o.brighten, 0);
    }
    // Turns about mid-grey: a contrast of 2 keeps 128 and brings 100 to 72, then the brightness is
    // added.
    if (o.contrast != 1 || o.brightness != 0)
        scan.convertTo(scan, CV_8UC3, o.contrast, 128 * (1 - o.contrast) + o.brightness);
    if (o.blur_sigma > 0)
        cv::GaussianBlur(scan, scan, cv::Size(0, 0), o.blur_sigma);
    if (o.noise_sigma > 0) {
        // Signed 16-bit values hold negative noise and sums past 255; the conversion back cuts
        // them to 0..255.
        cv::Mat noise(scan.size(), CV_16SC3);
        cv::RNG rng(o.seed);
        rng.fill(noise, cv::RNG::NORMAL, 0, o.noise_sigma);
        cv::Mat sum;
        scan.convertTo(sum, CV_16SC3);
        sum += noise;
        sum.convertTo(scan, CV_8UC3);
    }
    if (o.crop != cv::Point2d(0, 0)) {
        // The sign picks the side: a positive crop cuts at the left or top, a negative one at the
        // right or bottom. 0.1 of 2480 columns takes away 248.
        const int cx = int(std::lround(std::fabs(o.crop.x) * scan.cols)), cy = int(std::lround(std::fabs(o.crop.y) * scan.rows));
        scan = scan(cv::Rect(o.crop.x > 0 ? cx : 0, o.crop.y > 0 ? cy : 0, scan.cols - cx, scan.rows - cy)).clone();
    }
    if (o.grey || o.bilevel > 0 || o.dither)
        cv::cvtColor(scan, scan, cv::COLOR_BGR2GRAY);
    // Dithering goes before the threshold when both are set. The threshold passes values above its
    // limit, so the 1 taken off makes `bilevel` itself white: 128 turns 128 white and 127 black.
    if (o.dither)
        dither_grey(scan);
    else if (o.bilevel > 0)
        cv::threshold(scan, scan, o.bilevel - 1, 255, cv::THRESH_BINARY);
    // add_dust needs pixels of exactly 0 and 255, so it runs after the black-and-white step and
    // before JPEG can blur them. The changed seed gives it draws of its own, apart from the noise.
    if (o.bilevel > 0 && o.dust > 0)
        add_dust(scan, o.dust, o.seed + 5);
    // Encoded and decoded last, so the losses fall on everything before them; a grey scan comes
    // back with one channel.
    if (o.jpeg_quality > 0) {
        std::vector<uchar> bytes;
        codecs_imencode(".jpg", scan, bytes, {cv::IMWRITE_JPEG_QUALITY, o.jpeg_quality});
        scan = codecs_imdecode(bytes, scan.channels() == 1 ? cv::IMREAD_GRAYSCALE : cv::IMREAD_COLOR);
    }
    return scan;
}

// The rows run from 1 to 9 with 0 at the end: 7 gives row 6 and 0 gives row 9. Digits are taken to
// be 0 to 9.
std::vector<int> digit_rows(const std::vector<int> &digits)
{
    std::vector<int> rows;
    for (const int d : digits)
        rows.push_back(d == 0 ? 9 : d - 1);
    return rows;
}

// Marks one box a column, in the order of the digits; the grid is indexed by row first and needs a
// column for every digit.
std::vector<pen_mark> digit_marks(const box_grid &grid, const std::vector<int> &digits)
{
    std::vector<pen_mark> marks;
    const std::vector<int> rows = digit_rows(digits);
    for (size_t column = 0; column < rows.size(); ++column)
        marks.push_back({grid[size_t(rows[column])][column], 1.0});
    return marks;
}

}  // namespace scan_sim
