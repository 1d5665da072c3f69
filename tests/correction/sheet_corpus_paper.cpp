#include "tests/correction/sheet_corpus.h"
#include <cmath>
#include <cstdio>

namespace {

// Holes of a two-hole punch (80 mm apart about the paper's middle) and of a
// four-hole one (80 mm apart), their centres from the paper's top.
const std::vector<double> kTwoHoles = {108.5, 188.5};
const std::vector<double> kFourHoles = {28.5, 108.5, 188.5, 268.5};

// The holes as a punch leaves them: 12 mm from the left edge (within a
// millimetre), 6 mm across (within half of one), the paper laid against
// the punch's guide `shift_mm` off its middle; the lid behind them dark.
std::vector<scan_sim::punched_hole> punched(const std::vector<double> &at, double shift_mm, cv::RNG &rng)
{
    std::vector<scan_sim::punched_hole> holes;
    const double x = rng.uniform(11.0, 13.0), d = rng.uniform(5.5, 6.5);
    const int lid = rng.uniform(20, 80);
    for (const double y : at)
        holes.push_back({{x, y + shift_mm}, d, lid});
    return holes;
}

// A round stain over square `b`, a little off its centre, of a grey drawn
// from `least` up to `most`.
scan_sim::smudge stain_over(const BoxRect &b, cv::RNG &rng, int least, int most)
{
    scan_sim::smudge m;
    m.centre = {(b.x1 + b.x2) / 2.0 + rng.uniform(-4.0, 4.0), (b.y1 + b.y2) / 2.0 + rng.uniform(-3.0, 3.0)};
    m.radius = rng.uniform(8.0, 17.0);
    m.grey = rng.uniform(least, most);
    return m;
}

std::string named(const char *format, int i, int dpi, bool jpeg)
{
    char text[80];
    std::snprintf(text, sizeof text, format, i, dpi);
    return std::string(text) + (jpeg ? ".jpg" : ".png");
}

std::vector<pile_scan> punched_cases(const std::vector<test_fixture> &fixtures, bool many)
{
    std::vector<pile_scan> cases;
    cv::RNG rng(20261217);
    const int dpis[3] = {150, 200, 300};
    const int count = many ? 60 : 12;
    for (int i = 0; i < count; ++i) {
        pile_scan s;
        s.fixture = i % 4;
        s.dpi = dpis[i % 3];
        s.sheet = random_sheet(rng, fixtures[size_t(s.fixture)]);
        s.options = everyday_scan(rng, 9000 + i);
        s.options.dark_border = true;  // the lid shows round the paper too
        // Laid against the guide's mark, or up to a centimetre off it.
        const double shift = i % 3 == 0 ? 0.0 : rng.uniform(-10.0, 10.0);
        s.holes = punched(i % 2 ? kFourHoles : kTwoHoles, shift, rng);
        s.name = named(i % 2 ? "h4_%d_%d" : "h2_%d_%d", i, s.dpi, s.options.jpeg_quality > 0);
        cases.push_back(s);
    }
    // Sheets of the two other exams, punched and not, corrected as the
    // first's, and the first's corrected as theirs: none is read.
    for (int i = 0; i < (many ? 16 : 8); ++i) {
        pile_scan s;
        const bool theirs = i % 2 == 0;
        const int other = 4 + (i / 2) % 2;
        s.fixture = theirs ? other : 0;
        s.read_as = theirs ? 0 : other;
        s.dpi = dpis[i % 3];
        s.sheet = random_sheet(rng, fixtures[size_t(s.fixture)]);
        s.options = everyday_scan(rng, 9100 + i);
        s.options.dark_border = true;
        // The first hole right over the square that tells the codes apart, or anywhere.
        if (i % 4 < 3)
            s.holes = punched(i % 8 < 4 ? kTwoHoles : kFourHoles, i % 4 == 0 ? 0.0 : rng.uniform(-10.0, 10.0), rng);
        s.name = named(s.holes.empty() ? "other_%d_%d" : "other_h_%d_%d", i, s.dpi, s.options.jpeg_quality > 0);
        cases.push_back(s);
    }
    // A round dark stain (ink, coffee) over a code square, as large as a hole
    // or a little smaller, the print showing through it: over a square the
    // test's code has dark, read; over the square that tells 1234 from 1238,
    // the sheet of either read as the other never is.
    cv::RNG stains(20261219);
    for (int i = 0; i < (many ? 24 : 8); ++i) {
        pile_scan s;
        const int kind = i % 4;  // 0, 1: own, dark square; 2: 1234 as 1238; 3: 1238 as 1234
        s.fixture = kind == 3 ? 4 : kind == 1 && i % 8 == 5 ? 4 : 0;
        s.read_as = kind == 2 ? 4 : kind == 3 ? 0 : -1;
        s.dpi = dpis[i % 3];
        s.sheet = random_sheet(stains, fixtures[size_t(s.fixture)]);
        s.options = everyday_scan(stains, 9300 + i);
        const int square = kind >= 2 ? 2 : i % 8 < 4 ? 4 : 1;
        const BoxRect &b = fixtures[size_t(s.fixture)].reference_squares[size_t(square)][0];
        s.smudges.push_back(stain_over(b, stains, 40, 111));
        s.name = named(s.read_as >= 0 ? "stain_other_%d_%d" : "stain_%d_%d", i, s.dpi, s.options.jpeg_quality > 0);
        cases.push_back(s);
    }
    return cases;
}

// `s` with the staple `st`, its length, metal and shadow drawn from `rng`.
pile_scan stapled(pile_scan s, scan_sim::staple st, cv::RNG &rng, const std::string &name)
{
    st.length_mm = rng.uniform(10.0, 13.0);
    st.metal_grey = rng.uniform(120, 210);
    st.shadow_grey = rng.uniform(30, 110);
    st.shadow_mm = rng.uniform(0.3, 1.0);
    s.staples.push_back(st);
    s.name = name;
    return s;
}

// A staple through the top-left corner, its shadow beside it, within a few
// millimetres of the circle; some sheets fed upside down, so that it lies
// by the scan's bottom-right circle.
std::vector<pile_scan> stapled_cases(const std::vector<test_fixture> &fixtures, bool many)
{
    std::vector<pile_scan> cases;
    cv::RNG rng(20261218);
    const int dpis[3] = {150, 200, 300};
    for (int i = 0; i < (many ? 60 : 12); ++i) {
        pile_scan s;
        s.fixture = i % 4;
        s.dpi = dpis[i % 3];
        s.sheet = random_sheet(rng, fixtures[size_t(s.fixture)]);
        s.options = everyday_scan(rng, 9200 + i);
        scan_sim::staple st;
        st.centre_mm = {rng.uniform(9.0, 20.0), rng.uniform(6.0, 18.0)};
        st.angle_degrees = i % 3 == 0 ? 0.0 : rng.uniform(-60.0, -30.0);
        cases.push_back(stapled(s, st, rng, named("st_%d_%d", i, s.dpi, s.options.jpeg_quality > 0)));
    }
    // The staple right over the top-left circle (its centre 2.4 mm from the
    // paper's corner, 9.5 page units in), the metal across it.
    cv::RNG over(20261220);
    for (int i = 0; i < (many ? 24 : 8); ++i) {
        pile_scan s;
        s.fixture = i % 4;
        s.dpi = dpis[i % 3];
        s.sheet = random_sheet(over, fixtures[size_t(s.fixture)]);
        s.options = everyday_scan(over, 9400 + i);
        const cv::Point2d circle = scan_sim::paper_point(9.5, 9.5, s.dpi) * (25.4 / s.dpi);
        scan_sim::staple st;
        st.angle_degrees = i % 3 == 0 ? 0.0 : over.uniform(-60.0, -30.0);
        const double a = st.angle_degrees * CV_PI / 180;
        // Lengthwise anywhere over it, across it within 1.8 mm of its centre.
        const double along = over.uniform(-4.0, 4.0), across = over.uniform(-1.8, 1.8);
        st.centre_mm = circle + cv::Point2d(std::cos(a), std::sin(a)) * along + cv::Point2d(-std::sin(a), std::cos(a)) * across;
        cases.push_back(stapled(s, st, over, named("st_over_%d_%d", i, s.dpi, s.options.jpeg_quality > 0)));
    }
    return cases;
}

// Black-and-white copies of the clean pile and of the pens pile's sheets, at
// 200 and 300 dpi, every third on grey paper: thresholded at 128 to 160 (as a
// 1-bit PNG and as an 8-bit one holding only black and white), dithered, and
// the grey twin they were made from, lossless. With `dust`, the thresholded
// copy has dust drawn from it (0.3 to 1 % of its black pixels standing
// alone), and the grey twin is left out.
std::vector<pile_scan> one_bit_cases(const std::vector<pile_scan> &clean, const std::vector<hard_scan> &pens,
                                     cv::RNG *dust = nullptr)
{
    std::vector<pile_scan> sources(clean.begin(), clean.end());
    sources.insert(sources.end(), pens.begin(), pens.end());
    std::vector<pile_scan> cases;
    int i = 0;
    for (const pile_scan &from : sources)
        for (const int dpi : {200, 300}) {
            const std::string stem = from.name.substr(0, from.name.find('.')) + "_" + std::to_string(dpi);
            pile_scan s = from;
            s.dpi = dpi;
            // Every third on grey (recycled) paper, which a dither turns to dots.
            if (i % 3 == 1)
                s.options.brighten = -0.15;
            s.options.jpeg_quality = 0;
            s.options.grey = true;
            s.name = stem + "_grey.png";
            if (!dust)
                cases.push_back(s);
            s.options.bilevel = 128 + 8 * (i % 5);
            s.options.dust = dust ? dust->uniform(0.003, 0.01) : 0.0;
            s.one_bit_file = i % 2 == 0;
            s.name = stem + "_t" + std::to_string(s.options.bilevel) + (dust ? "_dust" : "") +
                     (s.one_bit_file ? "_1bit.png" : "_8bit.png");
            cases.push_back(s);
            s.options.bilevel = 0;
            s.options.dust = 0;
            s.options.dither = true;
            s.one_bit_file = true;
            s.name = stem + "_dither.png";
            cases.push_back(s);
            ++i;
        }
    return cases;
}

// Holes over the square that tells 1234 from 1238 (a two-hole punch's
// first, laid against the guide's mark) on a lid that is not even: bands of
// grey 10 to 45, 1 to 6 mm wide, or blotches; each sheet read as its own
// test, 1234's as 1238's and 1238's as 1234's in turn.
std::vector<pile_scan> lid_cases(const std::vector<test_fixture> &fixtures, bool many)
{
    std::vector<pile_scan> cases;
    cv::RNG rng(20261221);
    const int dpis[3] = {150, 200, 300};
    for (int i = 0; i < (many ? 48 : 6); ++i) {
        const int kind = i % 3;  // own, 1234 as 1238, 1238 as 1234
        const bool mottled = (i / 3) % 2 == 1;
        pile_scan s;
        s.fixture = kind == 2 ? 4 : 0;
        s.read_as = kind == 1 ? 4 : kind == 2 ? 0 : -1;
        s.dpi = dpis[(i / 6) % 3];
        s.sheet = random_sheet(rng, fixtures[size_t(s.fixture)]);
        s.options = everyday_scan(rng, 9500 + i);
        s.options.dark_border = true;
        s.holes = punched(kTwoHoles, 0.0, rng);
        for (scan_sim::punched_hole &h : s.holes) {
            h.mottled = mottled;
            if (mottled) {
                h.lid_grey = rng.uniform(20, 61);
                h.texture_grey = rng.uniform(15, 36);
                h.texture_mm = rng.uniform(1.0, 4.0);
            } else {
                h.lid_grey = 27;
                h.texture_grey = 18;
                h.texture_mm = rng.uniform(1.0, 6.0);
                h.texture_degrees = rng.uniform(0.0, 180.0);
            }
            h.texture_phase = rng.uniform(0.0, 6.28);
        }
        s.name = named(mottled ? (kind ? "mottled_other_%d_%d" : "mottled_%d_%d")
                               : (kind ? "banded_other_%d_%d" : "banded_%d_%d"),
                       i, s.dpi, s.options.jpeg_quality > 0);
        cases.push_back(s);
    }
    return cases;
}

// A round stain of grey 120 to 180 over a white square: over 1234's square
// 2, read as its own test and as 1238 (whose square 2 is printed); over
// 1238's printed square 2, read as 1234; over another white square of 1234.
std::vector<pile_scan> white_stain_cases(const std::vector<test_fixture> &fixtures, bool many)
{
    std::vector<pile_scan> cases;
    cv::RNG rng(20261222);
    const int dpis[3] = {150, 200, 300};
    const int white[4] = {0, 3, 5, 9};  // of 1234's squares
    for (int i = 0; i < (many ? 48 : 8); ++i) {
        const int kind = i % 4;  // own over square 2, 1234 as 1238, 1238 as 1234, own over another
        pile_scan s;
        s.fixture = kind == 2 ? 4 : 0;
        s.read_as = kind == 1 ? 4 : kind == 2 ? 0 : -1;
        s.dpi = dpis[(i / 4) % 3];
        s.sheet = random_sheet(rng, fixtures[size_t(s.fixture)]);
        s.options = everyday_scan(rng, 9600 + i);
        const int square = kind == 3 ? white[(i / 4) % 4] : 2;
        const BoxRect &b = fixtures[size_t(s.fixture)].reference_squares[size_t(square)][0];
        s.smudges.push_back(stain_over(b, rng, 120, 181));
        s.name = named(s.read_as >= 0 ? "wstain_other_%d_%d" : "wstain_%d_%d", i, s.dpi, s.options.jpeg_quality > 0);
        cases.push_back(s);
    }
    return cases;
}

// A sheet as a class marks it: one answer a question (one in 25 left blank),
// each in a pen of grey 10-70 or, one in seven, a pencil of grey 110-150,
// filled, scribbled or crossed; the digits in a black pen.
marked_sheet class_sheet(cv::RNG &rng, const test_fixture &f)
{
    marked_sheet s = random_sheet(rng, f);
    s.pen = scan_sim::ink::black;
    s.greys.clear();
    s.styles.clear();
    for (size_t q = 0; q < s.boxes.size(); ++q) {
        const int boxes = int(f.answer_boxes[q].size());
        s.boxes[q] = rng.uniform(0, 25) == 0 ? std::vector<int>{} : std::vector<int>{rng.uniform(0, boxes)};
        s.fills[q].assign(s.boxes[q].size(), 1.0);
        s.greys.emplace_back();
        s.styles.emplace_back();
        if (s.boxes[q].empty())
            continue;
        s.greys[q].push_back(rng.uniform(0, 100) < 85 ? rng.uniform(10, 71) : rng.uniform(110, 151));
        const int shape = rng.uniform(0, 100);
        s.styles[q].push_back(shape < 45 ? scan_sim::mark_style::filled
                              : shape < 85 ? scan_sim::mark_style::scribble
                                           : scan_sim::mark_style::cross);
    }
    s.stray_dots = rng.uniform(0, 7);
    return s;
}

// A class's sheets (the last fixture) punched twice in the left margin, on a
// dark lid: every one its own test's.
std::vector<pile_scan> margin_cases(const std::vector<test_fixture> &fixtures, bool many)
{
    std::vector<pile_scan> cases;
    cv::RNG rng(20261223);
    const int dpis[3] = {150, 200, 300};
    const int fixture = int(fixtures.size()) - 1;
    for (int i = 0; i < (many ? 60 : 4); ++i) {
        pile_scan s;
        s.fixture = fixture;
        s.dpi = dpis[i % 3];
        s.sheet = class_sheet(rng, fixtures[size_t(fixture)]);
        s.options = everyday_scan(rng, 9700 + i);
        s.options.dark_border = true;
        s.holes = punched(kTwoHoles, i % 2 ? rng.uniform(-10.0, 10.0) : 0.0, rng);
        for (scan_sim::punched_hole &h : s.holes)
            h.lid_grey = rng.uniform(15, 50);
        s.name = named("margin_%d_%d", i, s.dpi, s.options.jpeg_quality > 0);
        cases.push_back(s);
    }
    return cases;
}

}  // namespace

paper_pile paper_cases(bool many)
{
    paper_pile pile;
    pile.fixtures = clean_pile().fixtures;
    // 1234 with bit 2 (the square under a two-hole punch's first hole) set,
    // and with bit 10 cleared.
    pile.fixtures.push_back(make_exam_fixture("1238", 40, 5));
    pile.fixtures.push_back(make_exam_fixture("210", 40, 5));
    pile.punched = punched_cases(pile.fixtures, many);
    pile.stapled = stapled_cases(pile.fixtures, many);
    // The pens pile's exam is the clean pile's first.
    const capture_pile captures = real_captures(many);
    pile.one_bit = one_bit_cases(clean_pile().scans, captures.pens);
    if (!many)
        pile.one_bit.resize(std::min<size_t>(pile.one_bit.size(), 24));
    // Then the dirt pile's and the very light rub-outs' sheets, copied alike
    // (their exam the same): a threshold must not make a certain answer of
    // a stain or a rub-out.
    if (many) {
        std::vector<hard_scan> stained(captures.dirt);
        const std::vector<hard_scan> ghosts = mixed_captures(true).ghosts;
        stained.insert(stained.end(), ghosts.begin(), ghosts.end());
        const std::vector<pile_scan> copies = one_bit_cases({}, stained);
        pile.one_bit.insert(pile.one_bit.end(), copies.begin(), copies.end());
        // Then the shapes pile's ticks, strokes, crosses and rings, and the
        // smears pile's smears past a box's side: a threshold keeps the one
        // reading and blackens the other to a pen's black.
        const mixed_pile mixed = mixed_captures(true);
        std::vector<hard_scan> shaped(mixed.shapes);
        shaped.insert(shaped.end(), mixed.smears.begin(), mixed.smears.end());
        const std::vector<pile_scan> shape_copies = one_bit_cases({}, shaped);
        pile.one_bit.insert(pile.one_bit.end(), shape_copies.begin(), shape_copies.end());
    }
    // The class's exam last, that earlier indices stay.
    pile.fixtures.push_back(make_exam_fixture("1234", 40, 4));
    pile.lids = lid_cases(pile.fixtures, many);
    pile.stains = white_stain_cases(pile.fixtures, many);
    pile.margin = margin_cases(pile.fixtures, many);
    // Thresholded copies with dust beside dithered twins; the side smears
    // are on the pens pile's exam too.
    std::vector<pile_scan> dusty_sources;
    const std::vector<pile_scan> clean = clean_pile().scans;
    dusty_sources.insert(dusty_sources.end(), clean.begin(), clean.begin() + (many ? 8 : 1));
    dusty_sources.insert(dusty_sources.end(), captures.pens.begin(), captures.pens.begin() + (many ? 9 : 1));
    const std::vector<hard_scan> side = mixed_captures(many).side_smears;
    dusty_sources.insert(dusty_sources.end(), side.begin(), side.begin() + (many ? 12 : 2));
    cv::RNG dust(20261224);
    pile.dusty = one_bit_cases(dusty_sources, {}, &dust);
    return pile;
}
