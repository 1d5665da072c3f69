// A class's ordinary marks on an exam printed from its PDF, at a clean
// scanner's form and at the full range of a class's scans (sheet_corpus.h).
#include "tests/correction/sheet_corpus.h"
#include <string>

namespace {

// Builds a repeatable pile of simulated class scans from one exam fixture: a randomly answered
// sheet for each scan, then the conditions it is scanned under. pupil_mark makes the hand mark for
// one box, reference_sheet calls it for eight id digits and for the answered questions, and
// reference_class adds resolution, distortion and noise. One generator per scan, seeded from its
// index, passes through all three, so the order of the draws is part of the data: a draw added,
// removed or moved changes what follows it in that scan.
constexpr int kQuestions = 40;
constexpr int kAnswers = 4;

// One mark as a pupil makes it, in the box `b`.
scan_sim::hand_mark pupil_mark(const BoxRect &b, cv::RNG &rng)
{
    using scan_sim::hand_shape;
    scan_sim::hand_mark m;
    m.box = b;
    // The upper bound of an integer draw is excluded: about 85 marks in 100 get a grey of 10 to
    // 70, the rest 110 to 150.
    m.grey = rng.uniform(0.0, 1.0) < 0.85 ? rng.uniform(10, 71) : rng.uniform(110, 151);
    const double shape = rng.uniform(0.0, 1.0);
    if (shape < 0.45) {
        m.shape = hand_shape::fill;
        for (double &margin : m.margins)
            margin = rng.uniform(0.0, 0.2);
    } else if (shape < 0.85) {
        m.shape = hand_shape::scribble;
        const int n = rng.uniform(4, 10);
        for (int k = 0; k < n; ++k) {
            scan_sim::hand_stroke s;
            // Strokes are spread evenly: four of them lie at 0.125, 0.375, 0.625 and 0.875.
            s.along = (k + 0.5) / n;
            s.jitter = rng.uniform(-1.0, 1.0);
            s.thickness = rng.uniform(1.2, 2.5);
            s.short_left = rng.uniform(0.0, 1.0 / 6);
            s.short_right = rng.uniform(0.0, 1.0 / 6);
            s.slope = rng.uniform(-2.0, 2.0);
            m.strokes.push_back(s);
        }
    } else {
        m.shape = hand_shape::cross;
        m.thickness = 2.5;
    }
    return m;
}

pile_scan reference_sheet(const test_fixture &f, cv::RNG &rng)
{
    pile_scan p;
    marked_sheet &s = p.sheet;
    for (size_t column = 0; column < 8; ++column) {
        s.id.push_back(rng.uniform(0, 10));
        // digit_rows turns the digit just pushed into its grid row, so the mark falls on the digit
        // the sheet records.
        s.hand.push_back(pupil_mark(f.id_grid[size_t(scan_sim::digit_rows({s.id.back()})[0])][column], rng));
    }
    for (int q = 0; q < kQuestions; ++q) {
        // About one question in 25 is left blank but still gets empty entries, which keeps boxes
        // and fills indexed by question.
        if (rng.uniform(0, 25) == 0) {
            s.boxes.emplace_back();
            s.fills.emplace_back();
            continue;
        }
        const int box = rng.uniform(0, kAnswers);
        s.boxes.push_back({box});
        s.fills.push_back({1.0});
        s.hand.push_back(pupil_mark(f.answer_boxes[size_t(q)][size_t(box)], rng));
    }
    for (int k = rng.uniform(0, 7); k > 0; --k)
        s.dots.push_back({{rng.uniform(0.0, double(kSheetWidth)), rng.uniform(0.0, double(kSheetHeight))},
                          rng.uniform(1, 4), rng.uniform(0, 91)});
    return p;
}

}  // namespace

reference_pile reference_class(int clean_sheets, int full_sheets)
{
    reference_pile pile;
    pile.fixtures.push_back(make_exam_fixture("1357", kQuestions, kAnswers, false, true));
    const test_fixture &f = pile.fixtures[0];
    for (int i = 0; i < clean_sheets; ++i) {
        cv::RNG rng(uint64_t(91000 + i));
        pile_scan p = reference_sheet(f, rng);
        scan_sim::scan_options &o = p.options;
        p.dpi = 300;
        o.angle_degrees = rng.uniform(-0.5, 0.5);
        // A share of the page's width in millimetres: at most 0.005 * 210 = 1.05 mm either way.
        o.shift_x_mm = rng.uniform(-0.005, 0.005) * 210;
        o.shift_y_mm = rng.uniform(-0.005, 0.005) * 297;
        o.blur_sigma = 0;
        o.noise_sigma = rng.uniform(2.0, 3.0);
        o.jpeg_quality = 90;
        o.seed = unsigned(91000 + i);
        p.name = "rc" + std::to_string(i) + ".jpg";
        pile.clean.push_back(p);
    }
    const int dpis[4] = {150, 200, 240, 300};
    for (int i = 0; i < full_sheets; ++i) {
        cv::RNG rng(uint64_t(92000 + i));
        pile_scan p = reference_sheet(f, rng);
        scan_sim::scan_options &o = p.options;
        p.dpi = dpis[rng.uniform(0, 4)];
        o.angle_degrees = rng.uniform(-2.5, 2.5);
        o.scale = rng.uniform(0.985, 1.015);
        o.shift_x_mm = rng.uniform(-0.02, 0.02) * 210;
        o.shift_y_mm = rng.uniform(-0.02, 0.02) * 297;
        o.dark_border = rng.uniform(0, 3) == 0;
        o.perspective = rng.uniform(0, 10) < 3 ? rng.uniform(-0.006, 0.006) : 0;
        o.blur_sigma = rng.uniform(0, 2) == 0 ? rng.uniform(0.3, 1.1) : 0;
        o.contrast = rng.uniform(0.8, 1.1);
        o.brightness = rng.uniform(-15.0, 25.0);
        o.noise_sigma = rng.uniform(2.0, 9.0);
        o.upside_down = rng.uniform(0, 10) == 0;
        o.jpeg_quality = rng.uniform(0, 10) < 7 ? rng.uniform(45, 96) : 0;
        o.seed = unsigned(92000 + i);
        // Quality 0 stands for no JPEG, and the name's suffix has to follow it.
        p.name = "rf" + std::to_string(i) + "_" + std::to_string(p.dpi) + (o.jpeg_quality > 0 ? ".jpg" : ".png");
        pile.full.push_back(p);
    }
    return pile;
}
