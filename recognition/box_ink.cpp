#include "recognition/box_ink.h"
#include "recognition/reading_resolution.h"
#include <algorithm>
#include <cmath>

namespace {

// The outline, thickened by resampling, lies within this far of the box's
// edge; the box within this far of its outline.
constexpr int kInset = 2;
constexpr int kShift = 1;
// Grey levels under the paper below which a pixel holds no ink (noise, the
// paper's own grain).
constexpr int kInkFloor = 24;

// The median tone within `r` (on the tone), or -1 when `r` holds no pixel.
int median_tone(const cv::Mat &tone, const cv::Rect &r)
{
    const cv::Rect on = r & cv::Rect(0, 0, tone.cols, tone.rows);
    if (on.empty())
        return -1;
    std::vector<uchar> values;
    for (int y = on.y; y < on.br().y; ++y)
        values.insert(values.end(), tone.ptr<uchar>(y) + on.x, tone.ptr<uchar>(y) + on.br().x);
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// The darkness within `r` (on the tone) about its own centre: the root of
// its mean squared distance from there, over the root of the area.
double darkness_spread(const cv::Mat &tone, const cv::Rect &r, int paper)
{
    double sum = 0, sx = 0, sy = 0, sxx = 0, syy = 0;
    for (int y = r.y; y < r.br().y; ++y) {
        const uchar *v = tone.ptr<uchar>(y);
        const double dy = y - r.y;
        for (int x = r.x; x < r.br().x; ++x) {
            const double d = std::max(0, paper - int(v[x])), dx = x - r.x;
            sum += d;
            sx += d * dx;
            sy += d * dy;
            sxx += d * dx * dx;
            syy += d * dy * dy;
        }
    }
    if (sum <= 0)
        return 0;
    const double mx = sx / sum, my = sy / sum;
    return std::sqrt(std::max(0.0, sxx / sum - mx * mx + syy / sum - my * my) / double(r.area()));
}

// The ink's reach across `r` (on the tone) and down it (box_tone::across,
// down): pixels darker than `least` (in grey levels under the paper), from
// the twentieth of them nearest one side to the twentieth nearest the other.
void ink_reach(const cv::Mat &tone, const cv::Rect &r, int paper, int least, double &across, double &down)
{
    thread_local std::vector<int> columns, rows;
    columns.assign(size_t(r.width), 0);
    rows.assign(size_t(r.height), 0);
    int count = 0;
    for (int y = 0; y < r.height; ++y) {
        const uchar *v = tone.ptr<uchar>(r.y + y) + r.x;
        for (int x = 0; x < r.width; ++x)
            if (paper - int(v[x]) >= least) {
                ++columns[size_t(x)];
                ++rows[size_t(y)];
                ++count;
            }
    }
    auto reach = [count](const std::vector<int> &along) {
        if (count == 0)
            return 0.0;
        const int cut = count / 20;
        int first = 0, last = int(along.size()) - 1;
        for (int seen = 0; first < last && (seen += along[size_t(first)]) <= cut;)
            ++first;
        for (int seen = 0; last > first && (seen += along[size_t(last)]) <= cut;)
            --last;
        return double(last - first + 1) / double(along.size());
    };
    across = reach(columns);
    down = reach(rows);
}

// The spread of the mean darkness of the cells of `r` (on the tone) over
// their mean (box_tone::patchy): the middle part of `r`, clear of where a
// hand's fill may stop short of its sides, in kCells by kCells cells.
constexpr int kCells = 4;
double cell_spread(const cv::Mat &tone, const cv::Rect &r, int paper)
{
    const int mx = std::max(1, r.width / 8), my = std::max(1, r.height / 8);
    const cv::Rect middle(r.x + mx, r.y + my, r.width - 2 * mx, r.height - 2 * my);
    if (middle.width < kCells || middle.height < kCells)
        return 0;
    double sum = 0, squares = 0;
    for (int cy = 0; cy < kCells; ++cy)
        for (int cx = 0; cx < kCells; ++cx) {
            const int x1 = middle.x + middle.width * cx / kCells, x2 = middle.x + middle.width * (cx + 1) / kCells;
            const int y1 = middle.y + middle.height * cy / kCells, y2 = middle.y + middle.height * (cy + 1) / kCells;
            double cell = 0;
            for (int y = y1; y < y2; ++y) {
                const uchar *v = tone.ptr<uchar>(y);
                for (int x = x1; x < x2; ++x)
                    cell += std::max(0, paper - int(v[x]));
            }
            cell /= double((x2 - x1) * (y2 - y1));
            sum += cell;
            squares += cell * cell;
        }
    const double n = kCells * kCells, mean = sum / n;
    return mean > 0 ? std::sqrt(std::max(0.0, squares / n - mean * mean)) / mean : 0;
}

// The darkness of the lighter quartile of the `values` (tones) at least
// `least` under the paper over that of their darker quartile; 0 when none.
double ink_flatness(std::vector<uchar> &values, int paper, int least)
{
    const auto inked = std::partition(values.begin(), values.end(), [&](uchar v) { return paper - int(v) >= least; });
    const std::ptrdiff_t n = inked - values.begin();
    if (n == 0)
        return 0;
    std::nth_element(values.begin(), values.begin() + n / 4, inked);
    const int darker = paper - int(values[size_t(n / 4)]);
    std::nth_element(values.begin(), values.begin() + n * 3 / 4, inked);
    const int lighter = paper - int(values[size_t(n * 3 / 4)]);
    return darker > 0 ? double(lighter) / darker : 0;
}

// The darkness in the strips kStrip wide that lie kGap outside the sides of
// `b` moved by `by`: the darkest side's mean (off the page counted as paper).
constexpr int kGap = 2, kStrip = 3;
double darkness_beyond(const cv::Mat &tone, const BoxRect &b, cv::Point by, int paper)
{
    const int x1 = b.x1 + by.x, x2 = b.x2 + by.x, y1 = b.y1 + by.y, y2 = b.y2 + by.y;
    const cv::Rect page(0, 0, tone.cols, tone.rows);
    auto mean = [&](const cv::Rect &strip) {
        const cv::Rect on = strip & page;
        double sum = 0;
        for (int y = on.y; y < on.br().y; ++y) {
            const uchar *v = tone.ptr<uchar>(y);
            for (int x = on.x; x < on.br().x; ++x)
                sum += std::max(0, paper - int(v[x]));
        }
        return strip.area() > 0 ? sum / double(strip.area()) : 0.0;
    };
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
    return std::max({mean({x1, y1 - kGap - kStrip, w, kStrip}), mean({x1, y2 + kGap + 1, w, kStrip}),
                     mean({x1 - kGap - kStrip, y1, kStrip, h}), mean({x2 + kGap + 1, y1, kStrip, h})});
}

// How far a box may lie off its printed outline: a bent sheet's boxes lie up
// to this far off the map that places them.
constexpr int kReach = 4;

// How much the printed outline of `b` moved by `by` shows: the least of its
// four sides' mean darkness (off the page counted as paper). An outline
// shows on all four; a mark's edge or a neighbour's outline lies along one
// side at most, the box's light inside along another.
double outline_darkness(const cv::Mat &tone, const BoxRect &b, cv::Point by, int paper)
{
    const int x1 = b.x1 + by.x, x2 = b.x2 + by.x, y1 = b.y1 + by.y, y2 = b.y2 + by.y;
    auto at = [&](int x, int y) {
        return x < 0 || y < 0 || x >= tone.cols || y >= tone.rows ? 0 : std::max(0, paper - int(tone.ptr<uchar>(y)[x]));
    };
    long top = 0, bottom = 0, left = 0, right = 0;
    for (int x = x1; x <= x2; ++x) {
        top += at(x, y1);
        bottom += at(x, y2);
    }
    for (int y = y1; y <= y2; ++y) {
        left += at(x1, y);
        right += at(x2, y);
    }
    return std::min(double(std::min(top, bottom)) / (x2 - x1 + 1), double(std::min(left, right)) / (y2 - y1 + 1));
}

// The move within kReach whose outline is darkest (the nearest of equals).
template <class Darkness>
cv::Point darkest_move(Darkness darkness)
{
    cv::Point best(0, 0);
    double darkest = darkness(0, 0);
    for (int dy = -kReach; dy <= kReach; ++dy)
        for (int dx = -kReach; dx <= kReach; ++dx) {
            const double d = darkness(dx, dy);
            if (d > darkest || (d == darkest && std::abs(dx) + std::abs(dy) < std::abs(best.x) + std::abs(best.y))) {
                darkest = d;
                best = {dx, dy};
            }
        }
    return best;
}

// Where the box's own outline is printed, from where the map placed it.
// Each move's sides are read off running sums of the darkness round the box,
// whole numbers as outline_darkness adds them, so the same sums.
cv::Point outline_offset(const cv::Mat &tone, const BoxRect &b, int paper)
{
    const int across = b.x2 - b.x1 + 1, down = b.y2 - b.y1 + 1;
    if (across <= 0 || down <= 0)
        return darkest_move([&](int dx, int dy) { return outline_darkness(tone, b, {dx, dy}, paper); });
    // The window every move reads, and its darkness (off the page, none).
    const int x0 = b.x1 - kReach, y0 = b.y1 - kReach, w = across + 2 * kReach, h = down + 2 * kReach;
    // rows[j * (w + 1) + i]: window row j's darkness left of column i; columns the same down.
    thread_local std::vector<long> rows, columns;
    rows.assign(size_t(h) * size_t(w + 1), 0);
    columns.assign(size_t(w) * size_t(h + 1), 0);
    for (int j = 0; j < h; ++j) {
        const int y = y0 + j;
        const uchar *line = y >= 0 && y < tone.rows ? tone.ptr<uchar>(y) : nullptr;
        long *row = rows.data() + size_t(j) * size_t(w + 1);
        for (int i = 0; i < w; ++i) {
            const int x = x0 + i;
            const long d = line && x >= 0 && x < tone.cols ? std::max(0, paper - int(line[x])) : 0;
            row[i + 1] = row[i] + d;
            long *column = columns.data() + size_t(i) * size_t(h + 1);
            column[j + 1] = column[j] + d;
        }
    }
    auto row_sum = [&](int j, int i) {
        const long *r = rows.data() + size_t(j) * size_t(w + 1);
        return r[i + across] - r[i];
    };
    auto column_sum = [&](int i, int j) {
        const long *c = columns.data() + size_t(i) * size_t(h + 1);
        return c[j + down] - c[j];
    };
    // Move (dx, dy): its top side on window row kReach + dy, from column kReach + dx.
    return darkest_move([&](int dx, int dy) {
        const int i = kReach + dx, j = kReach + dy;
        const long top = row_sum(j, i), bottom = row_sum(j + down - 1, i);
        const long left = column_sum(i, j), right = column_sum(i + across - 1, j);
        return std::min(double(std::min(top, bottom)) / across, double(std::min(left, right)) / down);
    });
}

}  // namespace

cv::Rect box_inside(const BoxRect &b)
{
    return cv::Rect(cv::Point(b.x1 + kInset, b.y1 + kInset), cv::Point(b.x2 - kInset + 1, b.y2 - kInset + 1));
}

int print_black(const cv::Mat &tone, const box_grid &squares, const box_means &means)
{
    const BoxRect *darkest = nullptr;
    double least = 256;
    for (size_t row = 0; row < squares.size() && row < means.size(); ++row)
        for (size_t i = 0; i < squares[row].size() && i < means[row].size(); ++i)
            if (means[row][i] < least) {
                least = means[row][i];
                darkest = &squares[row][i];
            }
    if (!darkest || tone.empty() || tone.type() != CV_8UC1)
        return 0;
    const int black = median_tone(tone, box_inside(*darkest));
    // No square printed solid (a reference of 0): no print's black to go by.
    return black >= 0 && black < kDarkLevel ? black : 0;
}


int paper_tone(const cv::Mat &tone, const box_grid &grid, const box_means &means, double t)
{
    if (tone.empty() || tone.type() != CV_8UC1)
        return -1;
    std::vector<int> medians;
    for (size_t j = 0; j < grid.size() && j < means.size(); ++j)
        for (size_t i = 0; i < grid[j].size() && i < means[j].size(); ++i)
            if (means[j][i] >= t)
                if (const int m = median_tone(tone, box_inside(grid[j][i])); m >= 0)
                    medians.push_back(m);
    if (medians.empty())
        return -1;
    std::nth_element(medians.begin(), medians.begin() + std::ptrdiff_t(medians.size() / 2), medians.end());
    return medians[medians.size() / 2];
}

box_tones grid_tones(const box_grid &grid, const cv::Mat &tone, int paper, int black)
{
    box_tones tones(grid.size());
    if (tone.empty() || tone.type() != CV_8UC1 || paper <= black)
        return tones;
    const double range = paper - black;
    const cv::Rect page(0, 0, tone.cols, tone.rows);
    std::vector<uchar> values;
    for (size_t j = 0; j < grid.size(); ++j)
        for (const BoxRect &b : grid[j]) {
            // The inside is taken within the outline where it is printed;
            // a unit off it the outline still shows inside on one side: the
            // inside shifted away from it.
            box_tone bt;
            cv::Rect least;
            double cover = -1;
            const cv::Point offset = outline_offset(tone, b, paper);
            const cv::Rect inside = box_inside(b) + offset;
            for (int dy = -kShift; dy <= kShift; ++dy)
                for (int dx = -kShift; dx <= kShift; ++dx) {
                    const cv::Rect r = (inside + cv::Point(dx, dy)) & page;
                    if (r.empty())
                        continue;
                    double sum = 0;
                    for (int y = r.y; y < r.br().y; ++y) {
                        const uchar *v = tone.ptr<uchar>(y);
                        for (int x = r.x; x < r.br().x; ++x)
                            sum += std::max(0, paper - int(v[x]));
                    }
                    const double c = sum / (range * double(r.area()));
                    if (cover < 0 || c < cover) {
                        cover = c;
                        least = r;
                    }
                }
            if (cover >= 0) {
                bt.cover = cover;
                values.clear();
                for (int y = least.y; y < least.br().y; ++y)
                    values.insert(values.end(), tone.ptr<uchar>(y) + least.x, tone.ptr<uchar>(y) + least.br().x);
                const std::ptrdiff_t k = std::ptrdiff_t(values.size() / 20);
                std::nth_element(values.begin(), values.begin() + k, values.end());
                bt.ink = std::max(0, paper - int(values[size_t(k)])) / range;
                const std::ptrdiff_t half = std::ptrdiff_t(values.size() / 2);
                std::nth_element(values.begin() + k, values.begin() + half, values.end());
                bt.middle = std::max(0, paper - int(values[size_t(half)])) / range;
                const std::ptrdiff_t fifth = std::ptrdiff_t(values.size() * 4 / 5);
                std::nth_element(values.begin() + half, values.begin() + fifth, values.end());
                bt.lightest = std::max(0, paper - int(values[size_t(fifth)])) / range;
                bt.spread = darkness_spread(tone, least, paper);
                const int least_ink = std::max(int(std::lround(bt.ink * range / 2)), kInkFloor);
                ink_reach(tone, least, paper, least_ink, bt.across, bt.down);
                bt.flat = ink_flatness(values, paper, least_ink);
                bt.beyond = darkness_beyond(tone, b, offset, paper) / range;
                bt.patchy = cell_spread(tone, least, paper);
            }
            tones[j].push_back(bt);
        }
    return tones;
}

namespace {

double median_of(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Tuned on the corpus: the empty boxes' added darkness lies within 0.08 of
// their row's, a faint pencil's or a mark rubbed out 0.09 and more above.
constexpr double kEmptySpreads = 7;   // the empty boxes' spread times this
constexpr double kEmptyFloor = 0.06;  // and at least this
constexpr double kAsDark = 0.8;       // a mark's ink, of the pupil's (theirs 0.96 and more, dirt's 0.67)
// Added darkness, of the pupil's ink, that a light box needs to be a mark,
// and a dark one: a half box and a tick add 0.25 and more, a dark smear
// over a corner or a side no more than 0.22.
constexpr double kInkedShare = 0.35;
constexpr double kDarkShare = 0.2;
// On a thresholded scan, of the pupil's typical mark: her fills add 0.56 of
// it and more, a smear blackened over part of a box 0.21-0.47; where the
// threshold left her marks whole (her typical mark adding kInkedShare and
// more): a light pen's specks spread too widely to tell.
constexpr double kTypicalShare = 0.5;
// A spot gathered about a point (dirt inside a box: spread 0.22-0.26, adding
// 0.18-0.24) needs more than a dark box's share: marks spread 0.29 and more,
// or add 0.26 and more (a third or half of a box filled from its side).
constexpr double kSpotSpread = 0.28;
constexpr double kSpotShare = 0.25;
// The pupil's ink where the sheet has too few marks to tell: by darkness
// alone a lone pencil mark is not told from a stain as grey.
constexpr double kNoMarks = 0.8;
constexpr size_t kFewestMarks = 3;
constexpr size_t kRowEmpties = 3;     // light boxes a row needs to tell its own empty boxes
// The same on every sheet, paper 0 and the print's black 1: the ink of a
// clear pencil (an HB pencil's 0.56-0.6), and the darkness an even fill of
// it adds (0.45-0.52, where a pen's fill rubbed out to 45 % adds 0.38 and
// less, a light pencil's 0.37 and less). A sheet's own marks may lower the
// ink a mark needs below this pencil's, never raise it above.
constexpr double kClearPencil = 0.55;
constexpr double kPencilFill = 0.42;
// A fill covers its box evenly, its middle pixel nearly as dark as its ink;
// strokes leave the paper between them.
constexpr double kEven = 0.5;
// A stroke that crosses the inside (a tick, a diagonal, a cross, a ring)
// reaches over this much of its width and of its height: a spot, a dot, a
// tick on a corner or a smear over one side do not, nor a smear over it
// that lies on past its outline.
constexpr double kCrosses = 0.7;
// Strokes through a box stay inside its outline; a smear that crosses it
// runs on past a side with a good share of its darkness.
constexpr double kBeyondShare = 0.25;
// A fill run on a unit or four past its outline shows up to two thirds of
// its darkness just outside it; a smear over the box from beyond a side, all.
constexpr double kRunOnShare = 0.75;
// A box whose added darkness is under this share of another mark of its
// question's, and that covers its inside as the fill rubbed out did (its
// lightest fifth at least this share of its middle's darkness), is what was
// rubbed out there (a quarter to two fifths of its darkness left, under 0.46
// of it with the scan's noise); faint strokes beside a mark may be a second one.
constexpr double kErasedShare = 0.5;
constexpr double kCovered = 0.5;
// What an eraser left streaked over the whole box is no second mark up to
// this share of the mark beside it (rubbed out to half, 0.55 of it at most),
// when its cells spread at least this share of their mean: an HB laid on
// unevenly, a second answer, spreads up to 0.12-0.13; an eraser's streaks
// 0.15 and more.
constexpr double kStreakedShare = 0.65;
constexpr double kStreakedPatchy = 0.14;
// A rub-out left with no more than about a tenth of the pupil's ink is none
// (one rubbed out to 9 % adds up to 0.09 of it; a faint pencil's half box,
// grey 190, 0.096 and more).
constexpr double kGhost = 0.08;
// A fill covers its inside evenly: its cells' darkness spreads under this
// share of their mean (a pen's or an HB's fill 0.01-0.13, a light HB's
// grain 0.03-0.11 at 150 to 600 dpi, JPEG or not), where what an eraser
// leaves, streaked and patchy, spreads 0.12-0.64; or its middle pixel is as
// dark as its ink, as a fill's flat ink is (a rub-out's 0.81 of it at most),
// a hand's edge showing in a cell.
constexpr double kPatchy = 0.12;
constexpr double kFlat = 0.9;
// Strokes through a box leave paper between them: its lightest fifth at
// most this share of its ink (an eraser leaves 0.12 of it and more, but
// where it took a streak away, less), and its middle pixel on paper or
// near it (a stroke's blurred edge at 150 dpi 0.3 of its ink; where an
// eraser left streaks, 0.35 and more).
constexpr double kPaperLeft = 0.1;
constexpr double kOnPaper = 0.33;
// A pen's or a pencil's ink lies in one grey: the lighter quartile of its
// ink pixels at 0.8 of the darker and more (a fill's 0.85 and more but for
// one in twenty; a stroke's blurred edge at 150 dpi lower), where what an
// eraser left streaked over the whole box fades to 0.83 of it and less
// (0.72 in the middle).
constexpr double kFlatInk = 0.8;
// On a thresholded scan, the darkest twentieth of the pupil's marks lies at
// 0.9 of her ink and more; of what an eraser left, less.
constexpr double kStrokeInk = 0.9;
// No paper left in a box: its lightest fifth at least this share of its
// middle's darkness (a rub-out's 0.45 and more, where strokes with paper
// between them leave less).
constexpr double kNoPaper = 0.45;
// Alone on its question, an even fill that adds this much is a light
// pencil's mark (a light HB's near grey 150 adds 0.31-0.41, as much as a
// mark rubbed out to half, but evenly; a pen's fill rubbed out evenly to a
// third, grey 190, 0.28).
constexpr double kLightFill = 0.3;

bool fills_evenly(const box_tone &tone)
{
    return tone.middle >= kEven * tone.ink && (tone.patchy < kPatchy || tone.middle >= kFlat * tone.ink);
}

// What an eraser leaves over a box, and nothing a pen or pencil lays on:
// no even fill, no paper clear in the box, and the ink fading from streak
// to streak, or strokes at a fraction of their ink in a grey halo (the
// middle under half the ink). Never because the box is lighter than the
// pupil's other marks.
bool shows_eraser(const box_tone &tone)
{
    return !fills_evenly(tone) && tone.lightest > kPaperLeft * tone.ink && tone.lightest >= kNoPaper * tone.middle &&
           (tone.flat < kFlatInk || tone.middle < kEven * tone.ink);
}

bool leaves_paper(const box_tone &tone)
{
    return tone.lightest <= kPaperLeft * tone.ink && tone.middle <= kOnPaper * tone.ink;
}

}  // namespace

sheet_ink measure_sheet_ink(box_tones &tones, const box_means &means, double t, bool thresholded)
{
    sheet_ink sheet;
    auto light = [&](size_t j, size_t i) { return j < means.size() && i < means[j].size() && means[j][i] >= t; };
    std::vector<double> covers;
    for (size_t j = 0; j < tones.size(); ++j)
        for (size_t i = 0; i < tones[j].size(); ++i)
            if (light(j, i))
                covers.push_back(tones[j][i].cover);
    if (covers.size() < 4)
        return sheet;
    const double sheet_centre = median_of(covers);
    std::vector<double> off;
    for (size_t j = 0; j < tones.size(); ++j) {
        covers.clear();
        for (size_t i = 0; i < tones[j].size(); ++i)
            if (light(j, i))
                covers.push_back(tones[j][i].cover);
        const double centre = covers.size() >= kRowEmpties ? median_of(covers) : sheet_centre;
        for (size_t i = 0; i < tones[j].size(); ++i) {
            tones[j][i].added = tones[j][i].cover - centre;
            if (light(j, i))
                off.push_back(std::abs(tones[j][i].added));
        }
    }
    sheet.empty = std::max(kEmptySpreads * 1.4826 * median_of(off), kEmptyFloor);
    for (const auto &row : tones) {
        const auto lead = std::max_element(row.begin(), row.end(),
                                           [](const box_tone &a, const box_tone &b) { return a.added < b.added; });
        if (lead != row.end() && lead->added > sheet.empty)
            sheet.leads.push_back(thresholded ? lead->added : lead->ink);
    }
    sheet.thresholded = thresholded;
    take_pupil_ink(sheet, sheet.leads);
    sheet.known = true;
    return sheet;
}

void take_pupil_ink(sheet_ink &sheet, std::vector<double> inks)
{
    // The upper quartile: a sheet may hold more dirt than marks, on its
    // questions left blank. Shares of black (a thresholded scan) the
    // largest: a pen's marks there fill their boxes all but whole, and a
    // stain as black as they are must add what they add.
    sheet.measured = inks.size() >= kFewestMarks;
    if (sheet.measured && sheet.thresholded) {
        sheet.ink = *std::max_element(inks.begin(), inks.end());
        std::nth_element(inks.begin(), inks.begin() + std::ptrdiff_t(inks.size() / 2), inks.end());
        sheet.typical = inks[inks.size() / 2];
    } else if (sheet.measured) {
        std::nth_element(inks.begin(), inks.begin() + std::ptrdiff_t(inks.size() * 3 / 4), inks.end());
        sheet.ink = inks[inks.size() * 3 / 4];
    } else {
        sheet.ink = kNoMarks;
    }
    if (!sheet.measured || !sheet.thresholded)
        sheet.typical = sheet.ink;
}

box_verdict judge_box(const box_tone &tone, double mean, double t, const sheet_ink &sheet)
{
    const bool dark = mean < t;
    const double share = !dark ? kInkedShare : tone.spread < kSpotSpread ? kSpotShare : kDarkShare;
    const bool crosses =
        tone.across >= kCrosses && tone.down >= kCrosses && tone.beyond < kBeyondShare * tone.ink;
    // What an eraser left is no mark however dark (shows_eraser); what is
    // not, a mark by its shape and darkness alone. A threshold breaks a
    // residue's grey into black specks, its ink no longer a grey to tell:
    // there a box over the whole of it, neither even nor strokes, whose
    // darkest streaks fall short of the pupil's marks is what was left.
    const bool erased = sheet.thresholded ? !fills_evenly(tone) && tone.lightest > kPaperLeft * tone.ink &&
                                                (tone.ink < kStrokeInk * sheet.ink ||
                                                 (tone.middle < kEven * tone.ink && tone.lightest >= kCovered * tone.middle))
                                          : shows_eraser(tone);
    // A threshold blackens a grey smear over part of the box to a pen's
    // black: there a box that does not cross its inside is a mark only as a
    // fill like the pupil's, adding what her typical mark does.
    // Nor, whatever her marks, as black beyond one side as within while
    // short of the far side: a smear from past the outline (a fill run on
    // past it still reaches across).
    const bool runs_past = tone.beyond >= kRunOnShare * tone.ink && (tone.across < kCrosses || tone.down < kCrosses);
    const bool like_pupil =
        !sheet.thresholded ||
        ((sheet.typical < kInkedShare || tone.added >= kTypicalShare * sheet.typical) && !runs_past);
    if (tone.ink >= kAsDark * sheet.ink && !erased &&
        ((tone.added >= share * sheet.ink && like_pupil) || (crosses && tone.added >= kDarkShare * sheet.ink)))
        return box_verdict::mark;
    // As much black as her marks, yet no fill like hers: a smear or a mark
    // the threshold thinned, not to be told; never blank.
    if (!like_pupil && tone.ink >= kAsDark * sheet.ink && !erased && tone.added >= share * sheet.ink)
        return box_verdict::uncertain;
    // Lighter than the pupil's marks, as dark as a clear pencil's (another
    // pen or pencil than the sheet's): an even fill is a mark when it adds
    // what a pencil's fill does, strokes when they cross the box, leaving
    // paper between them or laid on in one grey.
    // A threshold leaves every kept pixel black: no lighter pen to tell,
    // and a stain as dark as a pencil is as black as the pen.
    const double pencil = std::min(sheet.ink, kClearPencil);
    if (!sheet.thresholded && !erased && tone.ink >= kAsDark * pencil) {
        if (fills_evenly(tone) ? tone.added >= kPencilFill && tone.beyond < kRunOnShare * tone.ink
                               : crosses && (leaves_paper(tone) || tone.flat >= kFlatInk) &&
                                     tone.added >= kDarkShare * pencil)
            return box_verdict::mark;
    }
    // Read dark on the page yet adding no more than the empty boxes do in
    // the page's tone (a darkened scan's paper near the threshold): blank.
    // A faint rub-out is blank, faint strokes across the box are not.
    if (tone.added > (dark || crosses ? sheet.empty : std::max(sheet.empty, kGhost * sheet.ink)))
        return box_verdict::uncertain;
    return box_verdict::blank;
}

void compare_within_question(std::vector<box_verdict> &verdicts, const std::vector<box_tone> &tones)
{
    // A mark far lighter than another of its question, no paper left in its
    // box, may be what was rubbed out beside it: judged below as any
    // doubtful box beside a mark. Strokes or a half box beside it are a
    // second answer.
    double strongest = -1;
    for (size_t i = 0; i < verdicts.size() && i < tones.size(); ++i)
        if (verdicts[i] == box_verdict::mark)
            strongest = std::max(strongest, tones[i].added);
    size_t uncertain = 0, doubtful = verdicts.size();
    for (size_t i = 0; i < verdicts.size() && i < tones.size(); ++i) {
        if (verdicts[i] == box_verdict::mark && tones[i].added < kErasedShare * strongest &&
            tones[i].lightest > kPaperLeft * tones[i].ink && tones[i].lightest >= kCovered * tones[i].middle)
            verdicts[i] = box_verdict::uncertain;
        if (verdicts[i] == box_verdict::uncertain)
            ++uncertain, doubtful = i;
    }
    // Alone on its question: a light pencil's even fill is its answer.
    if (strongest < 0 && uncertain == 1) {
        const box_tone &t = tones[doubtful];
        if (fills_evenly(t) && t.added >= kLightFill && t.beyond < kRunOnShare * t.ink)
            verdicts[doubtful] = box_verdict::mark;
        return;
    }
    for (size_t i = 0; i < verdicts.size() && i < tones.size(); ++i) {
        const box_tone &t = tones[i];
        // Over the whole box, its middle inked: faint strokes beside the
        // mark leave paper in its lightest fifth or in its middle.
        const bool streaked = !fills_evenly(t) && t.lightest > kPaperLeft * t.ink && t.middle > kOnPaper * t.ink;
        if (verdicts[i] == box_verdict::uncertain &&
            ((t.added < kErasedShare * strongest && t.lightest >= kCovered * t.middle) ||
             (streaked && t.patchy >= kStreakedPatchy && t.added < kStreakedShare * strongest)))
            verdicts[i] = box_verdict::blank;
    }
}
