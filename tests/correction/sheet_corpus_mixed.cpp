// Sheets marked with more than one instrument, answers changed, marks of
// every shape, smears past a box's sides and faint rub-outs (sheet_corpus.h).
#include "tests/correction/sheet_corpus.h"
#include <algorithm>
#include <cstdio>

std::vector<int> marked_once(const marked_sheet &s, cv::RNG &rng)
{
    std::vector<int> rows;
    for (size_t q = 0; q < s.boxes.size(); ++q)
        if (s.boxes[q].size() == 1)
            rows.push_back(int(q));
    for (size_t k = rows.size(); k > 1; --k)
        std::swap(rows[k - 1], rows[size_t(rng.uniform(0, int(k)))]);
    return rows;
}

namespace {

using scan_sim::ink;
using scan_sim::mark_style;

const int kDpis[4] = {150, 200, 300, 600};

// A scan of the pile's exam or survey: colour and grey, JPEG and lossless in turn.
hard_scan mixed_scan(const char *prefix, const std::string &title, int i, unsigned seed, cv::RNG &rng)
{
    hard_scan h;
    h.title = title;
    h.dpi = kDpis[i % 4];
    h.options.seed = seed;
    h.options.angle_degrees = rng.uniform(-1.0, 1.0);
    h.options.grey = (i / 2) % 2 == 1;
    h.options.jpeg_quality = i % 2 ? 85 : 0;
    h.name = prefix + std::to_string(seed) + (h.options.jpeg_quality ? ".jpg" : ".png");
    h.sheet = hard_student(seed);
    return h;
}

// A survey sheet: the ID, and one box a row but on a row in eight.
marked_sheet survey_student(const test_fixture &f, cv::RNG &rng)
{
    marked_sheet s;
    for (int i = 0; i < 8; ++i)
        s.id.push_back(rng.uniform(0, 10));
    for (const auto &row : f.answer_boxes) {
        const bool blank = rng.uniform(0, 8) == 0;
        s.boxes.push_back(blank ? std::vector<int>{} : std::vector<int>{rng.uniform(0, int(row.size()))});
        s.fills.push_back(std::vector<double>(s.boxes.back().size(), 1.0));
    }
    return s;
}

// Per answer box, the grey `other` in `share` of the questions (drawn at
// random), the sheet's pen elsewhere (-1).
void other_instrument(marked_sheet &s, cv::RNG &rng, double share, int other)
{
    s.greys.clear();
    for (const auto &boxes : s.boxes) {
        const bool take = rng.uniform(0.0, 1.0) < share;
        s.greys.push_back(std::vector<int>(boxes.size(), take ? other : -1));
    }
}

std::vector<hard_scan> instrument_cases(bool many, const std::vector<test_fixture> &fixtures)
{
    struct variant {
        const char *title;
        bool survey;
        ink pen;
        double share;  // of the answers in `other`
        int other;     // grey, or -1: every answer at a grey of its own (a pen pressed lightly)
    };
    const variant variants[9] = {
        {"one answer in seven in HB pencil beside blue pen", false, ink::blue, 1.0 / 7, 110},
        {"30 blue pen answers and 10 in HB pencil", false, ink::blue, 0.25, 110},
        {"20 black pen answers and 20 in HB pencil", false, ink::black, 0.5, 110},
        {"a pen pressed lightly (grey 60-70) beside one at 10-50", false, ink::black, 0.3, -1},
        {"ID in blue pen, answers in HB pencil", false, ink::blue, 1.0, 110},
        {"a few black pen answers on an HB pencil sheet", false, ink::hb_pencil, 0.12, 25},
        {"survey, one answer in seven in HB pencil beside blue pen", true, ink::blue, 1.0 / 7, 110},
        {"survey, half the answers in HB pencil beside black pen", true, ink::black, 0.5, 110},
        {"survey, ID in blue pen, answers in HB pencil", true, ink::blue, 1.0, 110}};
    std::vector<hard_scan> cases;
    cv::RNG rng(82082);
    for (int i = 0; i < (many ? 27 : 9); ++i) {
        const variant &v = variants[i % 9];
        const unsigned seed = unsigned(8200 + i);
        hard_scan h = mixed_scan("x", "", i, seed, rng);
        h.fixture = v.survey ? 1 : 0;
        if (v.survey)
            h.sheet = survey_student(fixtures[1], rng);
        h.sheet.pen = v.pen;
        if (v.other >= 0) {
            other_instrument(h.sheet, rng, v.share, v.other);
        } else {
            h.sheet.greys.clear();
            for (const auto &boxes : h.sheet.boxes) {
                const bool light = rng.uniform(0.0, 1.0) < v.share;
                h.sheet.greys.push_back(std::vector<int>(boxes.size(), light ? rng.uniform(60, 71) : rng.uniform(10, 51)));
            }
        }
        char title[160];
        std::snprintf(title, sizeof title, "%d dpi, %s", h.dpi, v.title);
        h.title = title;
        cases.push_back(h);
    }
    return cases;
}

// Five answers changed on each sheet: the first mark rubbed out to a quarter
// to two fifths of its ink, another box of the question marked fully.
std::vector<hard_scan> changed_cases(bool many)
{
    const ink pens[3] = {ink::blue, ink::black, ink::hb_pencil};
    std::vector<hard_scan> cases;
    cv::RNG rng(82083);
    for (int i = 0; i < (many ? 12 : 4); ++i) {
        hard_scan h = mixed_scan("g", "answers changed", i, unsigned(8300 + i), rng);
        h.sheet.pen = pens[i % 3];
        const std::vector<int> rows = marked_once(h.sheet, rng);
        for (size_t k = 0; k < 5 && k < rows.size(); ++k) {
            const int q = rows[k];
            const int box = (h.sheet.boxes[size_t(q)][0] + rng.uniform(1, kHardAnswers)) % kHardAnswers;
            h.sheet.rubbed.push_back({q, box, rng.uniform(0.25, 0.4)});
        }
        cases.push_back(h);
    }
    return cases;
}

// Every answer a tick, a single stroke, a cross or a ring; on six questions
// left blank a tick on a corner, a dot or a line beside a box.
std::vector<hard_scan> shape_cases(bool many)
{
    const ink pens[4] = {ink::blue, ink::black, ink::hb_pencil, ink::red};
    const mark_style marks[4] = {mark_style::tick, mark_style::stroke, mark_style::cross, mark_style::ring};
    const mark_style strays[3] = {mark_style::corner_tick, mark_style::dot, mark_style::line_beside};
    std::vector<hard_scan> cases;
    cv::RNG rng(82084);
    for (int i = 0; i < (many ? 12 : 4); ++i) {
        hard_scan h = mixed_scan("k", "ticks, strokes, crosses and rings", i, unsigned(8400 + i), rng);
        marked_sheet &s = h.sheet;
        s.pen = pens[i % 4];
        s.styles.clear();
        for (const auto &boxes : s.boxes)
            s.styles.push_back(std::vector<mark_style>(boxes.size(), marks[rng.uniform(0, 4)]));
        const std::vector<int> rows = marked_once(s, rng);
        for (size_t k = 0; k < 6 && k < rows.size(); ++k) {
            const int q = rows[k];
            s.strays.push_back({q, rng.uniform(0, kHardAnswers), strays[k % 3]});
            s.boxes[size_t(q)].clear();
            s.fills[size_t(q)].clear();
            s.styles[size_t(q)].clear();
        }
        cases.push_back(h);
    }
    return cases;
}

// Grey scans: smears of grey 100 past each side of an empty box on
// questions left blank, and over half an empty box past its left or right side.
std::vector<hard_scan> smear_cases(bool many, const test_fixture &exam)
{
    const ink pens[3] = {ink::blue, ink::black, ink::hb_pencil};
    const cv::Point2d sides[4] = {{0.5, 0}, {0.5, 1}, {0, 0.5}, {1, 0.5}};
    std::vector<hard_scan> cases;
    cv::RNG rng(82085);
    for (int i = 0; i < (many ? 12 : 4); ++i) {
        hard_scan h = mixed_scan("m", "grey 100 smears past each side of empty boxes", i, unsigned(8500 + i), rng);
        h.options.grey = true;
        h.sheet.pen = pens[i % 3];
        const std::vector<int> rows = marked_once(h.sheet, rng);
        for (size_t k = 0; k < 10 && k < rows.size(); ++k) {
            const int q = rows[k];
            h.sheet.boxes[size_t(q)].clear();
            h.sheet.fills[size_t(q)].clear();
            const BoxRect &b = exam.answer_boxes[size_t(q)][size_t(rng.uniform(0, kHardAnswers))];
            const bool half = k >= 8;
            const cv::Point2d place = half ? sides[2 + k % 2] : sides[k % 4];
            const double out = half ? rng.uniform(0.0, 0.15) : 0.35, size = half ? rng.uniform(0.45, 0.6)
                                                                                     : rng.uniform(0.35, 0.55);
            const double w = b.x2 - b.x1, hh = b.y2 - b.y1;
            const cv::Point2d from_centre(place.x - 0.5, place.y - 0.5);
            scan_sim::smudge m;
            m.centre = cv::Point2d(b.x1 + place.x * w, b.y1 + place.y * hh) + from_centre * (out * hh / cv::norm(from_centre));
            m.radius = size * hh;
            m.grey = 100;
            h.smudges.push_back(m);
        }
        cases.push_back(h);
    }
    return cases;
}

// Marks rubbed out to 4-10 % of their ink on six questions left blank.
std::vector<hard_scan> ghost_cases(bool many)
{
    const ink pens[4] = {ink::blue, ink::black, ink::felt_tip, ink::hb_pencil};
    std::vector<hard_scan> cases;
    cv::RNG rng(82086);
    for (int i = 0; i < (many ? 8 : 4); ++i) {
        hard_scan h = mixed_scan("r", "very light rub-outs on questions left blank", i, unsigned(8600 + i), rng);
        h.sheet.pen = pens[i % 4];
        const std::vector<int> rows = marked_once(h.sheet, rng);
        for (size_t k = 0; k < 6 && k < rows.size(); ++k) {
            const int q = rows[k];
            h.sheet.rubbed.push_back({q, h.sheet.boxes[size_t(q)][0], rng.uniform(0.04, 0.1)});
            h.sheet.boxes[size_t(q)].clear();
            h.sheet.fills[size_t(q)].clear();
        }
        cases.push_back(h);
    }
    return cases;
}

// Every second question left blank, a smear of grey 100 over one of its
// boxes, centred a tenth of the box's width past its right or left side at
// mid-height, 0.6 of its width across; grey scans at 150 to 300 dpi, JPEG,
// JPEG brightened by a fifth, and lossless.
std::vector<hard_scan> side_smear_cases(bool many, const test_fixture &exam)
{
    const ink pens[3] = {ink::blue, ink::black, ink::hb_pencil};
    const int dpis[3] = {150, 200, 300};
    std::vector<hard_scan> cases;
    cv::RNG rng(82088);
    for (int i = 0; i < (many ? 36 : 6); ++i) {
        const bool right = i % 2 == 0;
        const int form = (i / 2) % 3;  // JPEG, JPEG brightened, lossless
        const unsigned seed = unsigned(8800 + i);
        hard_scan h = mixed_scan("w", "", i, seed, rng);
        h.dpi = dpis[(i / 6) % 3];
        h.options.grey = true;
        h.options.jpeg_quality = form < 2 ? 85 : 0;
        h.options.brighten = form == 1 ? 0.2 : 0.0;
        h.name = "w" + std::to_string(seed) + (h.options.jpeg_quality ? ".jpg" : ".png");
        h.sheet.pen = pens[i % 3];
        for (int q = 1; q < kHardQuestions; q += 2) {
            h.sheet.boxes[size_t(q)].clear();
            h.sheet.fills[size_t(q)].clear();
            const BoxRect &b = exam.answer_boxes[size_t(q)][size_t(rng.uniform(0, kHardAnswers))];
            const double w = b.x2 - b.x1;
            scan_sim::smudge m;
            m.centre = {right ? b.x2 + 0.1 * w : b.x1 - 0.1 * w, (b.y1 + b.y2) / 2.0};
            m.radius = 0.6 * w;
            m.grey = 100;
            h.smudges.push_back(m);
        }
        char title[160];
        std::snprintf(title, sizeof title, "%d dpi grey %s, smears of grey 100 past the %s side of boxes", h.dpi,
                      form == 0 ? "JPEG" : form == 1 ? "JPEG brightened" : "PNG", right ? "right" : "left");
        h.title = title;
        cases.push_back(h);
    }
    return cases;
}

}  // namespace

mixed_pile mixed_captures(bool many)
{
    mixed_pile pile;
    pile.fixtures.push_back(make_exam_fixture("1234", kHardQuestions, kHardAnswers));
    pile.fixtures.push_back(make_survey_fixture("77", 3, 4, 5));
    pile.instruments = instrument_cases(many, pile.fixtures);
    pile.changed = changed_cases(many);
    pile.shapes = shape_cases(many);
    pile.smears = smear_cases(many, pile.fixtures[0]);
    pile.ghosts = ghost_cases(many);
    pile.side_smears = side_smear_cases(many, pile.fixtures[0]);
    return pile;
}
