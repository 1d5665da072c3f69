/*
 * Makes piles of simulated scans from fixed seeds, runs them through a correction and judges the
 * rows that come back. A pile holds its fixtures and a list of cases, each with a sheet's marks,
 * scan options and damage; scanned() turns a case into an image by drawing on the paper first and
 * scanning it last. sheet_corrector reads such an image, row_marked() writes the row the sheet
 * deserves, and check_reading() compares the two. Marks, damage and options come from seeded
 * generators, so adding, dropping or reordering a draw changes the cases that follow it.
 */
#include "tests/correction/sheet_corpus.h"
#include "app/core/globals.h"
#include "correction/folder_run.h"
#include "correction/image_marks.h"
#include "correction/result_file.h"
#include "correction/sheet_correction.h"
#include <QFile>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

// The attribute has the compiler check the arguments against the format string, as it does for
// printf.
std::string printed(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string printed(const char *format, ...)
{
    // vsnprintf cuts a longer text at 199 characters and closes it with a zero, so a long title is
    // shortened but does not overrun the buffer.
    char text[200];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// Digits and marks a student might write, drawn from `rng`.
std::vector<int> random_digits(cv::RNG &rng, int count)
{
    std::vector<int> digits;
    // The upper bound of cv::RNG::uniform is excluded for integers, so this gives the digits 0 to
    // 9.
    for (int i = 0; i < count; ++i)
        digits.push_back(rng.uniform(0, 10));
    return digits;
}

}  // namespace

// Draws a whole sheet from `rng`: digits, then for each row the boxes and their fills, then pen
// and dots. Rows have different numbers of draws, so the generator's state afterwards depends on
// the sheet, and the caller's next draws depend on it too.
marked_sheet random_sheet(cv::RNG &rng, const test_fixture &f)
{
    marked_sheet s;
    if (!f.id_grid.empty())
        s.id = random_digits(rng, 8);
    // A survey is left without code and group, which row_marked() relies on when it writes a
    // survey row with both empty.
    if (!f.survey) {
        s.code = random_digits(rng, 1);
        s.group = random_digits(rng, 2);
    }
    for (const auto &row : f.answer_boxes) {
        const int boxes = int(row.size());
        // The roll splits the rows by percent: 0 to 7 leaves the row blank, 8 to 14 fills two
        // boxes, and 15 to 99 fills one.
        const int roll = rng.uniform(0, 100);
        std::vector<int> filled;
        if (roll >= 8) {
            filled.push_back(rng.uniform(0, boxes));
            if (roll < 15) {
                // Draws from one box fewer and steps over the first, so the two differ without a
                // retry. With box 2 filled, a draw of 1 stays 1 while a draw of 2 becomes 3. The
                // row needs at least two boxes for this.
                const int second = rng.uniform(0, boxes - 1);
                filled.push_back(second >= filled[0] ? second + 1 : second);
            }
        }
        std::vector<double> fills;
        // One mark in four covers only 70 to 90 % of its box; the others fill it. The list runs
        // parallel to `filled`.
        for (size_t k = 0; k < filled.size(); ++k)
            fills.push_back(rng.uniform(0, 4) == 0 ? rng.uniform(0.7, 0.9) : 1.0);
        s.boxes.push_back(filled);
        s.fills.push_back(fills);
    }
    // Takes one of the first three values of scan_sim::ink, so the order of that enumeration
    // decides which pens can appear.
    s.pen = scan_sim::ink(rng.uniform(0, 3));
    s.stray_dots = rng.uniform(0, 8);
    return s;
}

// A scanner's everyday faults, kept clear of the page edges: the shift
// leans against the skew so that no corner circle comes near the glass's edge.
scan_sim::scan_options everyday_scan(cv::RNG &rng, int index)
{
    scan_sim::scan_options o;
    o.angle_degrees = rng.uniform(-1.5, 1.5);
    // At 1.2 degrees the shift lies between 0.2 and 1.0 mm, at -1.2 degrees between -1.0 and -0.2
    // mm.
    o.shift_x_mm = 0.5 * o.angle_degrees + rng.uniform(-0.4, 0.4);
    o.shift_y_mm = rng.uniform(-1.0, 1.0);
    o.blur_sigma = rng.uniform(0.5, 1.0);
    o.noise_sigma = rng.uniform(2.0, 6.0);
    // Quality 0 means no JPEG compression and falls to about 15 % of the scans; the others get 55
    // to 95.
    o.jpeg_quality = rng.uniform(0, 100) < 15 ? 0 : rng.uniform(55, 96);
    // Goes by the index and not by a draw, so the turned scans are known in advance: 1, 5, 9 and
    // so on.
    o.upside_down = index % 4 == 1;
    o.dark_border = rng.uniform(0, 5) == 0;
    // The noise has a seed of its own, so one scan can be made again without the generator that
    // chose its options.
    o.seed = unsigned(1000 + index);
    return o;
}

scan_pile clean_pile()
{
    // The order of the fixtures is relied on elsewhere: the three exams are 0 to 2 and the survey
    // is 3, which bent_pile() picks by number. varied_pile() and bent_pile() both start from this
    // list.
    scan_pile pile;
    pile.fixtures.push_back(make_exam_fixture("1234", 40, 5));
    pile.fixtures.push_back(make_exam_fixture("4321", 12, 3));
    pile.fixtures.push_back(make_exam_fixture("2718", 60, 4));
    pile.fixtures.push_back(make_survey_fixture("77", 3, 4, 5));
    const int dpis[3] = {150, 200, 300};
    // A fixed seed, so that each run corrects the same pile and a changed result points to the
    // correction.
    cv::RNG rng(20240613);
    for (int i = 0; i < 32; ++i) {
        pile_scan s;
        s.fixture = i % int(pile.fixtures.size());
        // The fixture changes with each scan and the resolution after each four, so every fixture
        // meets all three: scans 0 to 3 are at 150 dpi, 4 to 7 at 200, 8 to 11 at 300, and 12
        // starts again at 150.
        s.dpi = dpis[(i / 4) % 3];
        s.sheet = random_sheet(rng, pile.fixtures[size_t(s.fixture)]);
        s.options = everyday_scan(rng, i);
        s.name = "c" + std::to_string(i) + "_" + std::to_string(s.dpi) + ".png";
        pile.scans.push_back(s);
    }
    return pile;
}

scan_pile varied_pile()
{
    // Only the fixtures are kept from the clean pile; its scans are thrown away and replaced by
    // ones with wider ranges of the same faults.
    scan_pile pile = clean_pile();
    pile.scans.clear();
    cv::RNG rng(20261215);
    for (int i = 0; i < 60; ++i) {
        pile_scan s;
        s.fixture = i % int(pile.fixtures.size());
        s.dpi = i % 2 == 0 ? 200 : 300;
        s.sheet = random_sheet(rng, pile.fixtures[size_t(s.fixture)]);
        scan_sim::scan_options &o = s.options;
        o.angle_degrees = rng.uniform(-2.5, 2.5);
        // The shift still leans with the skew as in everyday_scan(), but with up to 2 mm of play
        // in place of 0.4.
        o.shift_x_mm = 0.5 * o.angle_degrees + rng.uniform(-2.0, 2.0);
        o.shift_y_mm = rng.uniform(-3.0, 3.0);
        o.blur_sigma = rng.uniform(0.4, 1.2);
        o.noise_sigma = rng.uniform(1.0, 8.0);
        o.jpeg_quality = rng.uniform(0, 100) < 25 ? 0 : rng.uniform(40, 96);
        o.upside_down = rng.uniform(0, 3) == 0;
        o.dark_border = rng.uniform(0, 3) == 0;
        // The second draw is made only when there is a dark border, so the number of draws per
        // scan varies. Half of the bordered scans also get border widths of 1 to 6 mm at the left
        // and the bottom.
        if (o.dark_border && rng.uniform(0, 2) == 0) {
            o.border_left_mm = rng.uniform(1.0, 6.0);
            o.border_bottom_mm = rng.uniform(1.0, 6.0);
        }
        // One scan in four is also a little in perspective, by up to 1 % either way.
        if (rng.uniform(0, 4) == 0)
            o.perspective = rng.uniform(-0.01, 0.01);
        o.seed = unsigned(5000 + i);
        // The suffix follows the quality, because write_scanner_file() writes a real JPEG only for
        // a name ending in .jpg.
        s.name = "v" + std::to_string(i) + "_" + std::to_string(s.dpi) + (o.jpeg_quality > 0 ? ".jpg" : ".png");
        pile.scans.push_back(s);
    }
    return pile;
}

// Goes through each kind of bend at each amplitude; one such pair is a cell, with two sheets in
// it, or eight when `many` is set.
scan_pile bent_pile(bool many)
{
    scan_pile pile = clean_pile();
    pile.scans.clear();
    const struct {
        scan_sim::bend_kind kind;
        const char *name;
    } kinds[] = {{scan_sim::bend_kind::bulge, "bulge"}, {scan_sim::bend_kind::wave, "wave"},
                 {scan_sim::bend_kind::barrel, "barrel"}};
    const int dpis[3] = {150, 200, 300};
    const std::vector<double> amplitudes =
        many ? std::vector<double>{0.5, 1.0, 1.5, 2.0, 2.5, 3.0} : std::vector<double>{0.5, 1.0, 1.5, 2.0, 3.0};
    int cell = 0;
    for (const auto &kind : kinds)
        for (const double mm : amplitudes) {
            for (int j = 0; j < (many ? 8 : 2); ++j) {
                // Every sheet its own draws, so that the tests' two are the corpus tool's first two.
                const int index = 100 * cell + j;
                // A generator for each sheet, seeded by its number, so that more sheets in one
                // cell do not change the draws of the next.
                cv::RNG rng(uint64_t(20261216 + index));
                pile_scan s;
                // Odd sheets are the survey and even ones go through the three exams: j = 0, 2, 4,
                // 6 gives fixtures 0, 1, 2, 0.
                s.fixture = j % 2 == 0 ? (j / 2) % 3 : 3;
                s.dpi = dpis[(cell + j) % 3];
                s.sheet = random_sheet(rng, pile.fixtures[size_t(s.fixture)]);
                s.options = everyday_scan(rng, index);
                // Replaces the seed set by everyday_scan(), giving this pile the numbers from 7000
                // up; sheet 201 gets 7201.
                s.options.seed = unsigned(7000 + index);
                s.bend = kind.kind;
                s.bend_mm = mm;
                // A bulge of 0.5 mm in cell 0 names its first sheet b_bulge_0.5_0_150, with the
                // suffix set by the quality.
                s.name = printed("b_%s_%.1f_%d_%d%s", kind.name, mm, j, s.dpi,
                                 s.options.jpeg_quality > 0 ? ".jpg" : ".png");
                pile.scans.push_back(s);
            }
            ++cell;
        }
    return pile;
}

// The sheet follows from the seed alone, so two cases with the same seed carry the same digits and
// marks whatever their scan options are.
marked_sheet hard_student(unsigned seed)
{
    cv::RNG rng(seed);
    marked_sheet s;
    for (int i = 0; i < 8; ++i)
        s.id.push_back(rng.uniform(0, 10));
    s.code = {rng.uniform(0, 10)};
    s.group = {rng.uniform(0, 10), rng.uniform(0, 10)};
    for (int q = 0; q < kHardQuestions; ++q) {
        // Drawn for each question, even for question 7 which does not use it, so the blank one
        // does not shift the boxes of those after it.
        const int box = rng.uniform(0, kHardAnswers);
        // Counting from 0, question 7 is blank and question 12 has two marks, two places apart
        // with wrap-around; the others have one. The functions below that change answers avoid 7
        // and 12 for this reason.
        s.boxes.push_back(q == 7 ? std::vector<int>{} : q == 12 ? std::vector<int>{box, (box + 2) % kHardAnswers}
                                                            : std::vector<int>{box});
        s.fills.push_back(std::vector<double>(s.boxes.back().size(), 1.0));
    }
    return s;
}

namespace {

// `estimated` is the corner, numbered as it lies in the scan, whose circle is expected to be
// worked out from the others; -1 means none. The seed gives both the sheet and the file name, so
// cases of one pile need different seeds unless they change the name afterwards.
hard_scan hard_case(const std::string &title, int dpi, const scan_sim::scan_options &o, int estimated = -1)
{
    hard_scan h;
    h.title = title;
    h.name = "s" + std::to_string(o.seed) + ".png";
    h.dpi = dpi;
    h.sheet = hard_student(o.seed);
    h.options = o;
    h.estimated = estimated;
    return h;
}

std::vector<hard_scan> perspective_cases()
{
    // Each row is one scan, and the running seed numbers them 101 to 106. A new row belongs at the
    // end, since inserting one would give the later rows other sheets.
    const struct {
        int dpi;
        double perspective, angle;
        int quality;
        bool upside_down;
    } rows[] = {{150, 0.01, 0.5, 60, true},   {200, 0.008, -0.8, 75, true}, {300, 0.01, 0.3, 85, true},
                {300, -0.008, 1.2, 70, true}, {200, 0.006, 0.9, 55, true},  {150, 0.01, -0.4, 90, false}};
    std::vector<hard_scan> cases;
    unsigned seed = 100;
    for (const auto &r : rows) {
        scan_sim::scan_options o;
        o.perspective = r.perspective;
        o.angle_degrees = r.angle;
        o.jpeg_quality = r.quality;
        o.upside_down = r.upside_down;
        o.seed = ++seed;
        // The share is shown in percent: row 2, with 0.008, is titled "200 dpi, 0.8 % upside
        // down".
        cases.push_back(hard_case(printed("%d dpi, %.1f %% %s", r.dpi, r.perspective * 100,
                                          r.upside_down ? "upside down" : "upright"),
                                  r.dpi, o));
    }
    return cases;
}

std::vector<hard_scan> circle_off_cases()
{
    using scan_sim::sheet_corner;
    std::vector<hard_scan> cases;
    const char *names[4] = {"top-left", "top-right", "bottom-left", "bottom-right"};
    unsigned seed = 300;
    // Four corners by three cuts give twelve cases with the seeds 301 to 312.
    for (int corner = 0; corner < 4; ++corner)
        for (const double cut : {1.0, 2.0, 3.0}) {
            // Spreads the cases over 150, 200 and 250 dpi: the top-left circle is cut by 1 mm at
            // 200, by 2 mm at 250 and by 3 mm at 150.
            const int dpi = 150 + 50 * ((corner + int(cut)) % 3);
            // A deeper cut comes with a stronger skew: 1.9, 2.2 and 2.5 degrees for 1, 2 and 3 mm.
            const double skew = 1.6 + 0.3 * cut;
            scan_sim::scan_options o;
            o.seed = ++seed;
            // The skew that brings this circle nearest its side of the glass.
            o.angle_degrees = corner == 0 || corner == 3 ? skew : -skew;
            // One case of the twelve is turned: the bottom-left circle with a cut of 2 mm.
            o.upside_down = corner == 2 && cut == 2.0;
            o.shift_y_mm = o.angle_degrees > 0 ? -1.5 : 1.5;
            o.jpeg_quality = 50 + 10 * corner;
            // Comes after skew, turn and vertical shift are set, because it works from those
            // options to bring this circle the given distance past the edge at this resolution.
            o = push_circle_off(o, sheet_corner(corner), cut, dpi);
            // A turned page shows each corner at the opposite one, and with this numbering that is
            // 3 - corner: the bottom-left circle, 2, is then sought at the top right, 1.
            cases.push_back(hard_case(printed("%s circle %.0f mm off, %d dpi%s", names[corner], cut, dpi,
                                              o.upside_down ? ", upside down" : ""),
                                      dpi, o, o.upside_down ? 3 - corner : corner));
        }
    scan_sim::scan_options example;
    example.angle_degrees = -2.45;
    // The shares in the title are turned into millimetres of an A4 page: -1.6 % of 210 is -3.36
    // mm, and 1.9 % of 297 is 5.64 mm.
    example.shift_x_mm = -0.016 * 210;
    example.shift_y_mm = 0.019 * 297;
    example.jpeg_quality = 54;
    example.seed = 320;
    cases.push_back(hard_case("150 dpi, -2.45 degrees, shifted -1.6 % and +1.9 %", 150, example, 2));
    for (const double overlap : {0.0, 1.5}) {
        scan_sim::scan_options o;
        o.angle_degrees = 1.5;
        o.shift_x_mm = -2;
        o.jpeg_quality = 70;
        // Gives the seeds 330 and 333 for the overlaps 0 and 1.5 mm, clear of 320 above and 340
        // below.
        o.seed = 330 + unsigned(overlap * 2);
        // With an overlap of 0 the border just reaches the circle, with 1.5 it covers part of it.
        // In both the top-left circle, 0, is expected to be estimated.
        cases.push_back(hard_case(printed("dark border %.1f mm into the top-left circle", overlap), 200,
                                  border_over_circle(o, sheet_corner::top_left, overlap, 200), 0));
    }
    scan_sim::scan_options low;
    low.angle_degrees = -1.5;
    low.shift_x_mm = -2;
    low.seed = 340;
    cases.push_back(hard_case("dark border over the bottom-left circle, 300 dpi", 300,
                              border_over_circle(low, sheet_corner::bottom_left, 1.0, 300), 2));
    return cases;
}

std::vector<hard_scan> faint_and_sparse_cases()
{
    using scan_sim::ink;
    const struct {
        int dpi;
        int grey;  // -1: sparse strokes in the pen's own colour
        double fill;
        double brighten;
        ink pen;
    } rows[] = {{150, 140, 0.4, 0.15, ink::pencil}, {150, 150, 0.6, 0.2, ink::pencil},
                {200, 145, 0.5, 0.15, ink::pencil}, {200, 150, 0.4, 0.0, ink::pencil},
                {300, 140, 0.6, 0.2, ink::pencil},  {300, 150, 0.4, 0.15, ink::pencil},
                {150, -1, 0.2, 0.0, ink::pencil},   {150, -1, 0.2, 0.0, ink::blue},
                {150, -1, 0.25, 0.1, ink::black},   {200, -1, 0.2, 0.0, ink::pencil}};
    std::vector<hard_scan> cases;
    unsigned seed = 200;
    for (const auto &r : rows) {
        scan_sim::scan_options o;
        o.seed = ++seed;
        // Turns by -0.6, 0 or 0.6 degrees; the first case, seed 201, divides by 3 and gets -0.6.
        o.angle_degrees = (seed % 3) * 0.6 - 0.6;
        o.brighten = r.brighten;
        // Gives the qualities 70, 78, 86 or 94; seed 201 leaves 1 when divided by 4 and gets 78.
        o.jpeg_quality = 70 + int(seed % 4) * 8;
        hard_scan h = hard_case(r.grey >= 0 ? printed("%d dpi, grey %d over %.0f %%, brightened %.2f", r.dpi,
                                                      r.grey, r.fill * 100, r.brighten)
                                            : printed("%d dpi, strokes over %.0f %%, ink %d", r.dpi, r.fill * 100,
                                                      int(r.pen)),
                                r.dpi, o);
        // hard_case() has already drawn the sheet from the seed; from here on only the look of its
        // marks changes, not the boxes, so the expected row stays the same.
        h.sheet.pen = r.pen;
        h.sheet.grey = r.grey;
        // A grey of -1 is passed on as it is: in marked_paper() it leaves the mark without a grey
        // of its own, so it is drawn in the pen's colour.
        h.sheet.style = r.grey < 0 ? scan_sim::mark_style::sparse_strokes : scan_sim::mark_style::filled;
        // Each mark gets the same share of its box, including both marks of the question with two.
        for (auto &fills : h.sheet.fills)
            for (double &f : fills)
                f = r.fill;
        cases.push_back(h);
    }
    return cases;
}

}  // namespace

hard_pile hard_scans()
{
    hard_pile pile;
    // All cases are drawn on this one exam. Its size must be kHardQuestions by kHardAnswers, the
    // range hard_student() draws its marks from.
    pile.fixtures.push_back(make_exam_fixture("1234", kHardQuestions, kHardAnswers));
    pile.perspective = perspective_cases();
    pile.circle_off = circle_off_cases();
    pile.faint_and_sparse = faint_and_sparse_cases();
    // Two corners torn off.
    scan_sim::scan_options o;
    o.angle_degrees = 0.7;
    o.seed = 400;
    hard_scan torn = hard_case("two corners torn off", 200, o);
    // Squares at the top-left and the bottom-right corner, in sheet units. They reach 2 units past
    // the page so that no strip of paper is left along its edge.
    torn.torn_off = {{-2, -2, 24, 24}, {kSheetWidth - 24, kSheetHeight - 24, kSheetWidth + 2, kSheetHeight + 2}};
    pile.torn.push_back(torn);
    return pile;
}

namespace {

// Indexed by draws of uniform(0, 3) and by remainders of 3, so the length must stay 3 unless those
// change with it.
const int kDpis[3] = {150, 200, 300};

// A phone's or an open lid's capture: the light falling 10 to 45 % across
// the page with a vignette, the page on a table, skewed 3 to 4 degrees,
// blurred, a little in perspective. The first rows are the tests' own.
std::vector<hard_scan> uneven_light_cases(bool many)
{
    const struct {
        double fall, vignette, toward;
        int dpi;
    } rows[] = {{0.10, 0.00, 30, 200}, {0.20, 0.05, 120, 150}, {0.30, 0.10, 200, 300}, {0.38, 0.15, 300, 200},
                {0.45, 0.15, 55, 150},  {0.45, 0.12, 235, 200}, {0.35, 0.12, 160, 300}, {0.25, 0.08, 340, 150}};
    std::vector<hard_scan> cases;
    // The named rows come first and take the same draws whether `many` is set or not, so the
    // tests' eight scans are also the first eight of the larger set.
    cv::RNG rng(38380);
    const int count = many ? 50 : int(std::size(rows));
    for (int i = 0; i < count; ++i) {
        scan_sim::scan_options o;
        int dpi = 200;
        // The named rows fix light and resolution in the table; only the cases after them draw
        // these four values.
        if (i < int(std::size(rows))) {
            o.light_fall = rows[i].fall;
            o.vignette = rows[i].vignette;
            o.light_toward_degrees = rows[i].toward;
            dpi = rows[i].dpi;
        } else {
            o.light_fall = rng.uniform(0.10, 0.45);
            o.vignette = rng.uniform(0.0, 0.15);
            o.light_toward_degrees = rng.uniform(0.0, 360.0);
            dpi = kDpis[rng.uniform(0, 3)];
        }
        o.seed = unsigned(3800 + i);
        // The skew changes its direction from one case to the next and stays between 3 and 4
        // degrees, so none of these pages lies straight.
        o.angle_degrees = (i % 2 ? -1 : 1) * rng.uniform(3.0, 4.0);
        o.table_margin = rng.uniform(0.02, 0.05);
        o.table_grey = rng.uniform(60, 140);
        o.blur_sigma = rng.uniform(0.9, 1.6);
        o.noise_sigma = rng.uniform(2.0, 6.0);
        o.perspective = rng.uniform(-0.008, 0.008);
        o.jpeg_quality = rng.uniform(60, 92);
        // Cases 3, 8, 13 and so on are upside down. None has a circle to be estimated, so the
        // corner numbers need no turning here.
        o.upside_down = i % 5 == 3;
        cases.push_back(hard_case(printed("light falling %.0f %% toward %.0f degrees, vignette %.0f %%, %d dpi%s",
                                          o.light_fall * 100, o.light_toward_degrees, o.vignette * 100, dpi,
                                          o.upside_down ? ", upside down" : ""),
                                  dpi, o));
    }
    return cases;
}

// Indexed by the number that is also cast to scan_sim::sheet_corner, so both must keep this order.
const char *const kCornerNames[4] = {"top-left", "top-right", "bottom-left", "bottom-right"};

// A blot over each corner circle in turn at greys 120 to 200, then (many)
// blots of every size, grey and place, stains and stickers.
std::vector<hard_scan> blot_cases(bool many)
{
    std::vector<hard_scan> cases;
    cv::RNG rng(38381);
    // The blot's corner is the one on the paper, while the expected estimate is the one in the
    // scan; on a turned page the two are opposite.
    auto add = [&](int corner, const scan_sim::blot &b, const scan_sim::scan_options &o, int dpi) {
        hard_scan h = hard_case(printed("%s %s of grey %d, %.1f diameters, %d dpi%s", kCornerNames[corner],
                                        b.opaque ? "sticker" : "stain", b.grey, b.diameters, dpi,
                                        o.upside_down ? ", upside down" : ""),
                                dpi, o, o.upside_down ? 3 - corner : corner);
        h.blots.push_back(b);
        cases.push_back(h);
    };
    unsigned seed = 3900;
    for (const int grey : {120, 150, 170, 200})
        for (int corner = 0; corner < 4; ++corner) {
            scan_sim::blot b;
            b.corner = scan_sim::sheet_corner(corner);
            b.grey = grey;
            // The size grows with the corner: 1.5, 2, 2.5 and 3 circle diameters.
            b.diameters = 1.5 + 0.5 * corner;
            // Places the blot's centre in one of eight directions, 45 degrees apart. For grey 120
            // at corner 1 the factor is 13, which makes 585 degrees, the same direction as 225.
            const double a = CV_PI / 4 * (corner + grey / 10);
            // A blot d diameters wide covers the whole circle while its centre is at most half of
            // (d - 1) diameters away. The factor 0.3, and up to 0.4 below, stays under that half,
            // so a blot off its centre still hides the circle.
            b.offset = cv::Point2d(std::cos(a), std::sin(a)) * 0.3 * (b.diameters - 1);
            scan_sim::scan_options o;
            o.seed = ++seed;
            o.angle_degrees = rng.uniform(-1.5, 1.5);
            o.shift_x_mm = 0.5 * o.angle_degrees;
            o.jpeg_quality = rng.uniform(60, 92);
            // Only one of these sixteen is turned, the top-right circle under grey 150.
            o.upside_down = corner == 1 && grey == 150;
            add(corner, b, o, kDpis[(corner + grey / 10) % 3]);
        }
    // Runs only for the larger set and after the sixteen above, so those are the same in both. The
    // seeds go on from 3917 to 3964.
    for (int i = 0; many && i < 48; ++i) {
        scan_sim::blot b;
        const int corner = i % 4;
        b.corner = scan_sim::sheet_corner(corner);
        b.grey = rng.uniform(100, 211);
        b.diameters = rng.uniform(1.5, 3.0);
        // One blot in four is opaque, a sticker; the title tells the two kinds apart.
        b.opaque = rng.uniform(0, 4) == 0;
        const double a = rng.uniform(0.0, CV_2PI);
        b.offset = cv::Point2d(std::cos(a), std::sin(a)) * rng.uniform(0.0, 0.4) * (b.diameters - 1);
        scan_sim::scan_options o;
        o.seed = ++seed;
        o.angle_degrees = rng.uniform(-2.0, 2.0);
        o.shift_x_mm = 0.5 * o.angle_degrees;
        o.blur_sigma = rng.uniform(0.5, 1.2);
        o.noise_sigma = rng.uniform(2.0, 6.0);
        o.jpeg_quality = rng.uniform(0, 5) == 0 ? 0 : rng.uniform(50, 95);
        o.upside_down = rng.uniform(0, 4) == 0;
        add(corner, b, o, kDpis[rng.uniform(0, 3)]);
    }
    return cases;
}

// One circle more than half off the scan's side, the other circle on that
// side only touching it: the skew that gives the second its cut, then the
// shift that gives the first its own.
std::vector<hard_scan> two_at_edge_cases(bool many)
{
    using scan_sim::sheet_corner;
    // In each row both circles are on the same side of the sheet: 0 and 2 on the left, 1 and 3 on
    // the right. That is why one skew can push one far over the edge and leave the other just
    // touching it.
    const struct {
        int far, near;
        double far_cut, near_cut;  // mm past the edge; a circle is about 4.9 mm across
        int dpi;
        bool upside_down;
    } rows[] = {{0, 2, 3.0, 0.5, 200, false}, {3, 1, 3.2, 0.8, 150, false}, {2, 0, 2.8, 0.3, 300, true},
                {1, 3, 3.5, 1.0, 200, false}, {0, 2, 2.6, 1.1, 150, true},  {3, 1, 3.0, 0.2, 300, false},
                {2, 0, 3.8, 0.7, 200, false}, {1, 3, 2.7, 0.5, 150, true}};
    std::vector<hard_scan> cases;
    const int count = many ? int(std::size(rows)) : 4;
    for (int i = 0; i < count; ++i) {
        const auto &r = rows[i];
        scan_sim::scan_options best;
        // Larger than any cut in millimetres, so the first angle tried is taken as the best so
        // far.
        double best_error = 1e9;
        // Tries the skews from -3 to 3 degrees in steps of a hundredth. For each one the shift
        // puts the far circle at its cut exactly as asked, and the near circle falls where it may.
        for (double angle = -3.0; angle <= 3.0; angle += 0.01) {
            scan_sim::scan_options o;
            o.angle_degrees = angle;
            o.upside_down = r.upside_down;
            o.jpeg_quality = 60 + 8 * i;
            // Depends on the row and not on the angle, so all trials share one sheet and only the
            // placing differs.
            o.seed = unsigned(3980 + i);
            o = push_circle_off(o, sheet_corner(r.far), r.far_cut, r.dpi);
            // How far the near circle is from its wanted cut at this skew. For the first row, with
            // the top-left circle 3.0 mm off, the angle kept is the one bringing the bottom-left
            // circle closest to 0.5 mm.
            const double error = std::fabs(circle_cut_mm(sheet_corner(r.near), r.dpi, o) - r.near_cut);
            if (error < best_error) {
                best_error = error;
                best = o;
            }
        }
        // Only the far circle is expected to be estimated; the near one is cut so little that it
        // should still be found.
        cases.push_back(hard_case(printed("%s circle %.1f mm off, %s %.1f mm, %d dpi%s", kCornerNames[r.far],
                                          r.far_cut, kCornerNames[r.near], r.near_cut, r.dpi,
                                          r.upside_down ? ", upside down" : ""),
                                  r.dpi, best, r.upside_down ? 3 - r.far : r.far));
    }
    return cases;
}

// Four answers in faint pencil among pen marks, a little lighter than the
// level a sheet's empty boxes alone would set.
std::vector<hard_scan> faint_cases(bool many)
{
    // The seeds are written out here, since each picks the sheet that goes with its greys;
    // changing one changes the digits and boxes of that case.
    const struct {
        int dpi, grey;
        double fill, brighten;
        unsigned seed;
    } rows[] = {{150, 170, 0.5, 0.15, 7008}, {200, 190, 0.7, 0.0, 7045},  {300, 160, 0.5, 0.15, 7050},
                {300, 180, 0.7, 0.15, 7064}, {150, 180, 0.7, 0.15, 7016}, {150, 190, 0.7, 0.0, 7021},
                {200, 170, 0.5, 0.15, 7032}, {300, 160, 0.7, 0.15, 7052}, {300, 180, 0.5, 0.0, 7061},
                {300, 190, 0.7, 0.0, 7069}};
    std::vector<hard_scan> cases;
    for (int i = 0; i < (many ? int(std::size(rows)) : 4); ++i) {
        const auto &r = rows[i];
        scan_sim::scan_options o;
        o.seed = r.seed;
        o.brighten = r.brighten;
        o.jpeg_quality = 60 + int(r.seed % 4) * 10;
        // Gives -1 to 1 degree in half steps: seed 7008 leaves 3 when divided by 5 and turns the
        // page by 0.5.
        o.angle_degrees = (r.seed % 5) * 0.5 - 1;
        hard_scan h = hard_case(printed("%d dpi, four answers in pencil of grey %d over %.0f %%, brightened %.2f",
                                        r.dpi, r.grey, r.fill * 100, r.brighten),
                                r.dpi, o);
        // One entry per question, empty at first. An empty entry makes marked_paper() fall back on
        // the sheet's own grey, so the other answers stay pen marks.
        h.sheet.greys.resize(h.sheet.boxes.size());
        // None of these is question 7 or 12, so each has exactly one mark and one grey and one
        // fill are enough.
        for (const size_t q : {3, 17, 26, 35}) {
            h.sheet.greys[q] = {r.grey};
            h.sheet.fills[q] = {r.fill};
        }
        cases.push_back(h);
    }
    return cases;
}

// Faint pencil at every resolution a scanner gives, in colour and in grey,
// as JPEG and as PNG: six answers in pencil of greys 165 to 190 over half to
// seven tenths of their box, among pen marks. The smaller set's eight give
// each resolution both colours and both files; the corpus tool's take every
// combination.
std::vector<hard_scan> faint_resolution_cases(bool many)
{
    const int dpis[4] = {150, 200, 300, 600};
    std::vector<hard_scan> cases;
    const int kinds = many ? 4 : 2;
    for (int d = 0; d < 4; ++d)
        for (int k = 0; k < kinds; ++k) {
            // Kinds 0 and 1 alternate between the resolutions, so that every
            // resolution has a colour and a grey scan, a JPEG and a PNG.
            const int kind = many ? k : (k + d) % 2 == 0 ? 0 : 1;
            // Kind 0 is a colour JPEG, 1 a grey PNG, 2 a grey JPEG and 3 a colour PNG. The smaller
            // set uses just 0 and 1, which between them show both colours and both files.
            const bool grey = kind == 1 || kind == 2, jpeg = kind == 0 || kind == 2;
            scan_sim::scan_options o;
            // Resolution and kind give the seed, so a case has the same seed in both sets: 300 dpi
            // as a grey PNG is 4721.
            o.seed = unsigned(4700 + 10 * d + kind);
            o.grey = grey;
            o.jpeg_quality = jpeg ? 70 + 5 * ((d + kind) % 4) : 0;
            o.angle_degrees = 0.4 * d - 0.7;
            o.shift_x_mm = 0.5 * o.angle_degrees;
            hard_scan h = hard_case(printed("%d dpi, %s %s, six answers in faint pencil", dpis[d],
                                            grey ? "grey" : "colour", jpeg ? "JPEG" : "PNG"),
                                    dpis[d], o);
            // hard_case() names each file .png; the JPEG cases need .jpg here to be written as
            // real JPEG files.
            h.name = "s" + std::to_string(o.seed) + (jpeg ? ".jpg" : ".png");
            h.sheet.greys.resize(h.sheet.boxes.size());
            h.sheet.grain = true;
            // Seven apart from 2 on, which leaves out questions 7 and 12.
            const size_t questions[6] = {2, 9, 16, 23, 30, 37};
            for (size_t i = 0; i < 6; ++i) {
                // The greys run 165, 170, 175, 180, 185, 190, and the fills alternate between 0.7
                // and 0.5, so the palest pencil covers only half of its box.
                h.sheet.greys[questions[i]] = {165 + 5 * int(i)};
                h.sheet.fills[questions[i]] = {i % 2 ? 0.5 : 0.7};
            }
            cases.push_back(h);
        }
    return cases;
}

// A phone's photo of the sheet on a table, held at an angle: the page a
// trapezoid, its top 3 to 8 % narrower or wider than its bottom, turned up to
// 1.5 degrees, the table showing at 2 to 6 % margins, the light falling 20
// to 40 % across, a mild blur, JPEG 70 to 85. The first six, 3, 5 and 8 %
// each way, are the tests' own; among the rest, one in six has a sticker
// over a corner circle, so that the sheet is mapped from three. The tests
// also take two of those: the 31st, a page tilted so far that the map from
// three is off by more than a box far from them, and the 43rd, a page tilted
// only slightly, off along the sheet by less than a box.
std::vector<hard_scan> tilted_cases(bool many)
{
    const double keystones[6] = {0.03, -0.03, 0.05, -0.05, 0.08, -0.08};
    constexpr int kSteepWithSticker = 30, kSlightWithSticker = 42;
    std::vector<hard_scan> cases;
    cv::RNG rng(46460);
    // The smaller set still counts up to case 42, because that case and case 30 are reached only
    // by making the draws of all the cases before them.
    const int count = many ? 60 : kSlightWithSticker + 1;
    for (int i = 0; i < count; ++i) {
        scan_sim::scan_options o;
        o.seed = unsigned(4600 + i);
        o.keystone = i < int(std::size(keystones)) ? keystones[i] : (i % 2 ? -1 : 1) * rng.uniform(0.03, 0.08);
        o.angle_degrees = rng.uniform(-1.5, 1.5);
        o.table_margin = rng.uniform(0.02, 0.06);
        o.table_grey = rng.uniform(60, 140);
        o.light_fall = rng.uniform(0.20, 0.40);
        o.light_toward_degrees = rng.uniform(0.0, 360.0);
        o.vignette = rng.uniform(0.0, 0.08);
        o.blur_sigma = rng.uniform(0.8, 1.4);
        o.noise_sigma = rng.uniform(2.0, 5.0);
        o.jpeg_quality = rng.uniform(70, 86);
        o.upside_down = i % 4 == 3;
        const int dpi = i < int(std::size(keystones)) ? kDpis[1 + i % 2] : kDpis[rng.uniform(0, 3)];
        // Cases 6, 12, 18 and so on up to 54 carry a sticker, among them the two late ones that
        // the tests take, 30 and 42.
        const bool sticker = i >= int(std::size(keystones)) && i % 6 == 0;
        // Drawn even when there is no sticker, so that this choice does not alter the cases that
        // follow.
        const int corner = rng.uniform(0, 4);
        // Stands after the last draw of the turn on purpose: skipping earlier would leave the
        // generator behind and make cases 30 and 42 other scans than in the larger set.
        if (!many && i >= int(std::size(keystones)) && i != kSteepWithSticker && i != kSlightWithSticker)
            continue;
        // The text about the sticker is a temporary string whose c_str() is used only within this
        // one statement, for as long as the temporary lives.
        hard_scan h = hard_case(printed("keystone %+.0f %%, turned %.1f degrees, light falling %.0f %%, %d dpi%s%s",
                                        o.keystone * 100, o.angle_degrees, o.light_fall * 100, dpi,
                                        o.upside_down ? ", upside down" : "",
                                        sticker ? (std::string(", sticker over the ") + kCornerNames[corner]).c_str()
                                                : ""),
                                dpi, o, sticker ? (o.upside_down ? 3 - corner : corner) : -1);
        if (sticker) {
            scan_sim::blot b;
            b.corner = scan_sim::sheet_corner(corner);
            // A pale, opaque round patch twice as wide as the circle and centred on it, so the
            // circle is fully hidden.
            b.grey = 235;
            b.opaque = true;
            b.diameters = 2;
            h.blots.push_back(b);
        }
        cases.push_back(h);
    }
    return cases;
}

// A clean flat scan with one corner circle cut out and pasted 24 to 48
// pixels (0.8 to 1.6 diameters at 150 dpi) up or down: a blot or a stain
// taken for that circle. The first seven are the tests' own: the top-right
// circle both ways at 150 and 300 dpi, then each other corner once.
std::vector<hard_scan> moved_circle_cases(bool many)
{
    const struct {
        int corner, dy, dpi;
    } rows[] = {{1, 24, 300}, {1, -48, 300}, {1, 48, 150}, {1, -24, 150},
                {0, 36, 200}, {2, -36, 300}, {3, 48, 150}};
    std::vector<hard_scan> cases;
    cv::RNG rng(56560);
    const int count = many ? 32 : int(std::size(rows));
    for (int i = 0; i < count; ++i) {
        scan_sim::scan_options o;
        o.seed = unsigned(5600 + i);
        o.angle_degrees = rng.uniform(-0.5, 0.5);
        o.jpeg_quality = rng.uniform(80, 92);
        const bool own = i < int(std::size(rows));
        const int corner = own ? rows[i].corner : i % 4;
        // For the generated cases the direction changes every four and the distance grows every
        // eight: case 20 goes up by 36 pixels, since 20 % 8 is 4 and 20 / 8 is 2.
        const int dy = own ? rows[i].dy : (i % 8 < 4 ? 1 : -1) * (24 + 6 * ((i / 8) % 5));
        const int dpi = own ? rows[i].dpi : kDpis[(i / 4) % 3];
        // The moved corner is also the one expected to be estimated: a circle found at the wrong
        // place should be dropped in favour of the other three. These pages are not turned, so the
        // number needs no change.
        hard_scan h = hard_case(printed("%s circle moved %d px %s, %d dpi", kCornerNames[corner], std::abs(dy),
                                        dy < 0 ? "up" : "down", dpi),
                                dpi, o, corner);
        // Setting the corner switches the damage on; scanned() moves a circle only when this is
        // not negative.
        h.moved_corner = corner;
        h.moved_by = cv::Point(0, dy);
        cases.push_back(h);
    }
    return cases;
}

// A flat scan with one corner torn off, its circle with it, and one of the
// other three cut out and pasted 24 to 60 pixels from its place: the sheet
// is mapped from three circles, one of them a blot or a stain. The first
// four are the tests' own, and so is the last: a circle moved 10 pixels,
// which leaves the squares a few units off its map as a whole.
std::vector<hard_scan> torn_and_moved_cases(bool many)
{
    const struct {
        int torn, moved, dx, dy, dpi;
    } rows[] = {{1, 3, 0, 30, 150}, {2, 3, 30, 0, 150}, {3, 2, 0, 40, 200}, {0, 1, 60, 0, 300}};
    const int W = kSheetWidth, H = kSheetHeight;
    // One square per corner in the order of kCornerNames, in sheet units, 2 units past the page so
    // that nothing of the corner is left at its edge.
    const BoxRect corners[4] = {{-2, -2, 24, 24}, {W - 24, -2, W + 2, 24}, {-2, H - 24, 24, H + 2},
                                {W - 24, H - 24, W + 2, H + 2}};
    const char *const ways[4] = {"up", "down", "left", "right"};
    std::vector<hard_scan> cases;
    auto add = [&](int torn, int moved, const cv::Point &shift, int dpi, const scan_sim::scan_options &o) {
        // The larger of the two parts, which is the whole distance because each shift used here
        // goes straight across or straight down.
        const int moved_by = std::max(std::abs(shift.x), std::abs(shift.y));
        // The torn corner is the one expected to be estimated; the moved circle is still found,
        // but out of its place.
        hard_scan h = hard_case(printed("%s torn off, %s circle moved %d px %s, %d dpi", kCornerNames[torn],
                                        kCornerNames[moved], moved_by,
                                        shift.x < 0 ? ways[2] : shift.x > 0 ? ways[3] : shift.y < 0 ? ways[0] : ways[1],
                                        dpi),
                                dpi, o, torn);
        h.torn_off = {corners[torn]};
        h.moved_corner = moved;
        h.moved_by = shift;
        cases.push_back(h);
    };
    cv::RNG rng(56580);
    const int count = many ? 48 : int(std::size(rows));
    for (int i = 0; i < count; ++i) {
        const bool own = i < int(std::size(rows));
        const int torn = own ? rows[i].torn : i % 4;
        // Adds 1, 2 or 3 to the torn corner, so the moved circle is one of the other three: case 9
        // has corner 1 torn and moves corner 0, as (1 + 1 + 2) % 4.
        const int moved = own ? rows[i].moved : (torn + 1 + (i / 4) % 3) % 4;
        // The direction changes every twelve cases, the time it takes to go through the twelve
        // pairs of torn and moved corners. The distance is 24, 36, 48 or 60 pixels.
        const int way = (i / 12) % 4, by = 24 + 12 * rng.uniform(0, 4);
        const cv::Point shift = own ? cv::Point(rows[i].dx, rows[i].dy)
                                    : cv::Point(way < 2 ? 0 : way == 2 ? -by : by, way == 0 ? -by : way == 1 ? by : 0);
        const int dpi = own ? rows[i].dpi : kDpis[rng.uniform(0, 3)];
        scan_sim::scan_options o;
        o.seed = unsigned(5800 + i);
        o.angle_degrees = own ? 0.3 : rng.uniform(-0.5, 0.5);
        add(torn, moved, shift, dpi, o);
    }
    // Added after the loop in both sets, with a seed past the loop's last one, 5847. It is the
    // smallest shift of the pile.
    scan_sim::scan_options o;
    o.seed = 5849;
    o.angle_degrees = 0.4;
    add(1, 3, {0, 10}, 200, o);
    return cases;
}

// A phone's photo at an angle whose narrow edge is 3 to 8 % shorter while
// the page's height is kept, as a scanning app stretches it to the page's
// proportions; every other one is also cropped off its centre, most of the
// table cut off one side across and one down. The first two are the tests'
// own: 8 % with the height kept, and the same cropped off its left and bottom.
std::vector<hard_scan> stretched_cases(bool many)
{
    std::vector<hard_scan> cases;
    cv::RNG rng(56570);
    const int count = many ? 40 : 2;
    for (int i = 0; i < count; ++i) {
        scan_sim::scan_options o;
        o.seed = unsigned(5700 + i);
        // The cases with odd numbers are cropped, so the tests' two are one of each.
        const bool cropped = i % 2 == 1;
        const double keystone = i < 2 ? 0.08 : rng.uniform(0.03, 0.08);
        // The sign changes every two cases, so that each direction of the keystone comes both
        // cropped and uncropped.
        o.keystone = (i % 4 < 2 ? 1 : -1) * keystone;
        o.keystone_keeps_height = true;
        // Set before the crop, which is measured in shares of this margin and stays below it, so
        // that table is cut away and not the page.
        o.table_margin = rng.uniform(0.04, 0.06);
        // The crop takes most of the table off one side across and one down.
        if (cropped)
            o.crop = i < 2 ? cv::Point2d(0.8 * o.table_margin, -0.8 * o.table_margin)
                           : cv::Point2d((rng.uniform(0, 2) ? 1 : -1) * rng.uniform(0.5, 0.9) * o.table_margin,
                                         (rng.uniform(0, 2) ? 1 : -1) * rng.uniform(0.5, 0.9) * o.table_margin);
        o.angle_degrees = rng.uniform(-1.5, 1.5);
        o.table_grey = rng.uniform(60, 140);
        o.light_fall = rng.uniform(0.10, 0.30);
        o.light_toward_degrees = rng.uniform(0.0, 360.0);
        o.blur_sigma = rng.uniform(0.8, 1.2);
        o.noise_sigma = rng.uniform(2.0, 4.0);
        o.jpeg_quality = rng.uniform(75, 90);
        o.upside_down = i % 5 == 4;
        const int dpi = i < 2 ? 200 : kDpis[rng.uniform(0, 3)];
        // The inner text for the crop is a temporary that lives until the outer text is complete.
        // Its numbers keep their signs, which tell the side cut.
        cases.push_back(hard_case(printed("keystone %+.1f %% with the height kept%s, turned %.1f degrees, %d dpi%s",
                                          o.keystone * 100,
                                          cropped ? printed(", %.0f %% and %.0f %% cropped off its sides",
                                                            o.crop.x * 100, o.crop.y * 100).c_str()
                                                  : "",
                                          o.angle_degrees, dpi, o.upside_down ? ", upside down" : ""),
                                  dpi, o));
    }
    return cases;
}

// A question marked with one box, drawn at random.
int question_marked_once(const marked_sheet &sheet, cv::RNG &rng)
{
    // Draws until a question with exactly one mark comes up, so the sheet must have at least one
    // or the loop does not end. Blank questions and those with two marks are passed over.
    int q;
    do
        q = rng.uniform(0, kHardQuestions);
    while (sheet.boxes[size_t(q)].size() != 1);
    return q;
}

// `count` answers changed: the first mark rubbed out beside the one kept,
// `least` to `most` of its ink left.
// A round smear of `grey` at `place` (shares of box `b`), moved outward from
// the box's centre by `out` of its height, of radius `size` of that height.
scan_sim::smudge smear_by_box(const BoxRect &b, const cv::Point2d &place, double out, double size, int grey)
{
    // For a box 20 wide and 10 high at the origin, place (1, 0.5) is the middle of its right side,
    // (20, 5). With `out` 0.35 the centre moves 3.5 further to the right, to (23.5, 5).
    const double w = b.x2 - b.x1, hh = b.y2 - b.y1;
    const cv::Point2d from_centre(place.x - 0.5, place.y - 0.5);
    const double length = cv::norm(from_centre);
    // A place at the very centre has no direction to move in, so it stays there whatever `out` is;
    // the test of the length also avoids a division by zero.
    scan_sim::smudge m;
    m.centre = cv::Point2d(b.x1 + place.x * w, b.y1 + place.y * hh) +
               (length > 0 ? from_centre * (out * hh / length) : cv::Point2d(0, 0));
    m.radius = size * hh;
    m.grey = grey;
    return m;
}

// Leaves the kept marks in `boxes` as they are and adds rubbed-out ones to `rubbed`, so
// row_marked() still expects only the kept answer. The same question can be drawn twice.
void rub_out_changed_answers(marked_sheet &sheet, cv::RNG &rng, int count, double least, double most)
{
    for (int k = 0; k < count; ++k) {
        const int q = question_marked_once(sheet, rng);
        // Steps 1 to kHardAnswers - 1 places on from the marked box and wraps around, so the
        // rubbed-out box is a different one in the same row.
        const int box = (sheet.boxes[size_t(q)][0] + rng.uniform(1, kHardAnswers)) % kHardAnswers;
        sheet.rubbed.push_back({q, box, rng.uniform(least, most)});
    }
}

// Dirt and rubbed-out marks on sheets marked with a pen's fill, cross,
// scribble or tick, or a light pencil's fill, at 150 to 600 dpi: on each,
// five smears of grey 100 to 190 over a corner or a side of an empty box of
// a question left blank, two beside a marked box, and three answers changed,
// the first mark rubbed out leaving 18 to 44 % of its ink. The tests take
// the first eight.
std::vector<hard_scan> smudge_cases(bool many, const test_fixture &fixture)
{
    using scan_sim::mark_style;
    const int dpis[4] = {150, 200, 300, 600};
    const mark_style styles[5] = {mark_style::filled, mark_style::cross, mark_style::scribble, mark_style::tick,
                                  mark_style::filled};
    // A corner or the middle of a side, as shares of the box.
    const cv::Point2d places[8] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 0.5}, {1, 0.5}, {0.5, 0}, {0.5, 1}};
    // The boxes passed in by `fixture` must be those of the sheet the cases are drawn on, because
    // the smears are placed by their coordinates.
    std::vector<hard_scan> cases;
    cv::RNG rng(64064);
    for (int i = 0; i < (many ? 26 : 8); ++i) {
        const int dpi = dpis[i % 4];
        // Styles go by 5 and resolutions by 4, so twenty cases pass before a pair comes again. The
        // tests' eight hold each resolution twice and each style at least once.
        const int kind = i % 5;
        scan_sim::scan_options o;
        o.seed = unsigned(6400 + i);
        o.angle_degrees = rng.uniform(-1.0, 1.0);
        o.jpeg_quality = i % 2 ? 80 : 0;
        hard_scan h = hard_case(printed("%d dpi, %s, smears on empty boxes and beside marks, marks rubbed out",
                                        dpi, kind == 0 ? "pen fills" : kind == 1 ? "pen crosses"
                                                     : kind == 2 ? "pen scribbles" : kind == 3 ? "pen ticks"
                                                                                : "light pencil fills"),
                                dpi, o);
        h.name = "s" + std::to_string(o.seed) + (o.jpeg_quality ? ".jpg" : ".png");
        marked_sheet &sheet = h.sheet;
        sheet.style = styles[kind];
        // The fifth kind uses the filled style like the first, and differs from it by being a
        // light pencil.
        if (kind == 4) {
            sheet.pen = scan_sim::ink::pencil;
            sheet.grey = 150;
        }
        // Five blank questions, smeared.
        std::vector<int> blank;
        // Draws until five different questions are found. Question 7 is left out because it is
        // blank already, and 12 because it is the one with two marks.
        while (blank.size() < 5) {
            const int q = rng.uniform(0, kHardQuestions);
            if (q != 7 && q != 12 && std::find(blank.begin(), blank.end(), q) == blank.end())
                blank.push_back(q);
        }
        for (const int q : blank) {
            // Both lists are emptied together, since a fill belongs to the box at the same place.
            // This has to come before the draws of question_marked_once(), which then passes over
            // the blanked questions.
            sheet.boxes[size_t(q)].clear();
            sheet.fills[size_t(q)].clear();
        }
        auto smear_at = [&](const BoxRect &b, const cv::Point2d &place, double out) {
            const double size = rng.uniform(0.35, 0.6);
            h.smudges.push_back(smear_by_box(b, place, out, size, rng.uniform(100, 191)));
        };
        // These smears lie on or just outside the edge of a box, moved out by no more than 15 % of
        // its height. The answer stays blank in the expected row, so reading a smear as a mark
        // counts as wrong.
        for (size_t k = 0; k < 5; ++k)
            smear_at(fixture.answer_boxes[size_t(blank[k])][size_t(rng.uniform(0, kHardAnswers))],
                     places[rng.uniform(0, 8)], rng.uniform(0.0, 0.15));
        for (int k = 0; k < 2; ++k) {
            const int q = question_marked_once(sheet, rng);
            // The first box of a row can only have a neighbour on its right and the last only on
            // its left; between them a draw decides.
            const int box = sheet.boxes[size_t(q)][0];
            // In the gap beside the marked box, toward a neighbour in the row.
            const bool right = box == 0 || (box < kHardAnswers - 1 && rng.uniform(0, 2) == 0);
            smear_at(fixture.answer_boxes[size_t(q)][size_t(box)], right ? cv::Point2d(1, 0.5) : cv::Point2d(0, 0.5),
                     rng.uniform(0.3, 0.6));
        }
        // Comes last, when the blank questions are settled, so that only questions still holding
        // one answer get a rubbed-out mark beside it.
        rub_out_changed_answers(sheet, rng, 3, 0.18, 0.44);
        cases.push_back(h);
    }
    return cases;
}

// The pens and pencils a class brings, each filling whole boxes, half boxes
// (from the left) and one half of the box run on past its edge, on colour
// scans at 150 to 600 dpi; on each sheet three answers changed, the first
// mark rubbed out leaving 20 to 45 % of its ink. The tests take the
// first nine (whole boxes).
std::vector<hard_scan> pen_cases(bool many)
{
    using scan_sim::ink;
    using scan_sim::mark_style;
    // Runs parallel to `names` below; a pen added to one list needs its name at the same place in
    // the other, and the loop's count of 9 raised.
    const ink pens[9] = {ink::blue,     ink::black,          ink::felt_tip,  ink::red,        ink::green,
                         ink::light_blue_gel, ink::hb_pencil, ink::light_pencil, ink::highlighter};
    const char *names[9] = {"blue ballpoint", "black ballpoint", "black felt-tip", "red pen", "green pen",
                            "light blue gel pen", "HB pencil", "pencil pressed lightly", "pink highlighter"};
    const int dpis[4] = {150, 200, 300, 600};
    std::vector<hard_scan> cases;
    cv::RNG rng(70070);
    for (int kind = 0; kind < (many ? 3 : 1); ++kind)
        for (int p = 0; p < 9; ++p) {
            // Numbers the cases through all three kinds, so the nine of whole boxes are the same
            // in both sets. The remainder by 4 then gives each pen other resolutions in the next
            // kind: the first pen has cases 0, 9 and 18, at 150, 200 and 300 dpi.
            const int i = kind * 9 + p;
            scan_sim::scan_options o;
            o.seed = unsigned(7000 + i);
            o.angle_degrees = rng.uniform(-1.0, 1.0);
            o.jpeg_quality = i % 2 ? 85 : 0;
            const int dpi = dpis[i % 4];
            hard_scan h = hard_case(printed("%d dpi, %s, %s, answers changed", dpi, names[p],
                                            kind == 0 ? "whole boxes" : kind == 1 ? "half boxes"
                                                                                  : "one half past its edge"),
                                    dpi, o);
            // Begins with p because these seeds overlap with those of faint_cases(), which also
            // uses 7008, 7016 and 7021 and keeps the s.
            h.name = "p" + std::to_string(o.seed) + (o.jpeg_quality ? ".jpg" : ".png");
            marked_sheet &sheet = h.sheet;
            sheet.pen = pens[p];
            // Halves the fill of each mark, with both marks of question 12 among them; the boxes
            // marked stay the same.
            if (kind == 1)
                for (auto &fills : sheet.fills)
                    std::fill(fills.begin(), fills.end(), 0.5);
            if (kind == 2)
                sheet.style = mark_style::half_past_edge;
            rub_out_changed_answers(sheet, rng, 3, 0.20, 0.45);
            cases.push_back(h);
        }
    return cases;
}

// Dirt on sheets marked with a blue or black pen or an HB pencil, on plain,
// brightened and darkened scans at 150 to 600 dpi: grey and brown smears
// inside an empty box, over the middle of one of its sides and past each of
// its sides, on questions left blank and beside marked boxes, and two
// answers changed, the first mark rubbed out leaving 20 to 45 % of its ink.
std::vector<hard_scan> dirt_cases(bool many, const test_fixture &fixture)
{
    using scan_sim::ink;
    const ink pens[3] = {ink::blue, ink::black, ink::hb_pencil};
    const double lights[3] = {0, 0.2, -0.2};
    const int dpis[4] = {150, 200, 300, 600};
    // Inside, the middle of each side, and past each side (outward, shares of the box's height).
    const struct {
        cv::Point2d place;
        double out;
    } places[9] = {{{0.5, 0.5}, 0},   {{0.5, 0}, 0},    {{0.5, 1}, 0},    {{0, 0.5}, 0},   {{1, 0.5}, 0},
                   {{0.5, 0}, 0.35}, {{0.5, 1}, 0.35}, {{0, 0.5}, 0.35}, {{1, 0.5}, 0.35}};
    std::vector<hard_scan> cases;
    cv::RNG rng(70071);
    for (int i = 0; i < (many ? 18 : 6); ++i) {
        scan_sim::scan_options o;
        o.seed = unsigned(7100 + i);
        o.angle_degrees = rng.uniform(-1.0, 1.0);
        o.jpeg_quality = i % 2 ? 85 : 0;
        // Plain, brightened by 0.2 and darkened by 0.2 in turn.
        o.brighten = lights[i % 3];
        const int dpi = dpis[i % 4];
        hard_scan h = hard_case(printed("%d dpi, %s, %s, dirt in and over the sides of empty boxes", dpi,
                                        i % 3 == 0 ? "blue pen" : i % 3 == 1 ? "black pen" : "HB pencil",
                                        o.brighten > 0 ? "brightened" : o.brighten < 0 ? "darkened" : "plain"),
                                dpi, o);
        h.name = "d" + std::to_string(o.seed) + (o.jpeg_quality ? ".jpg" : ".png");
        marked_sheet &sheet = h.sheet;
        sheet.pen = pens[(i / 3) % 3];
        std::vector<int> blank;
        // Nine different questions, one for each entry of `places`, so that every position of the
        // dirt comes once on each sheet.
        while (blank.size() < 9) {
            const int q = rng.uniform(0, kHardQuestions);
            if (q != 7 && q != 12 && std::find(blank.begin(), blank.end(), q) == blank.end())
                blank.push_back(q);
        }
        for (const int q : blank) {
            sheet.boxes[size_t(q)].clear();
            sheet.fills[size_t(q)].clear();
        }
        auto smear_at = [&](const BoxRect &b, const cv::Point2d &place, double out, double size) {
            scan_sim::smudge m = smear_by_box(b, place, out, size, rng.uniform(100, 191));
            // One smear in four takes a colour of its own, the others stay grey. The draws for the
            // colour are made only for that one, so they shift what follows.
            if (rng.uniform(0, 4) == 0)
                m.colour = cv::Vec3i(rng.uniform(90, 130), rng.uniform(130, 170), rng.uniform(170, 200));
            h.smudges.push_back(m);
        };
        // The first place lies inside the box and gets a smaller radius, at most 0.35 of the
        // height, so that the smear fits between top and bottom; the others may reach over the
        // sides.
        for (size_t k = 0; k < 9; ++k)
            smear_at(fixture.answer_boxes[size_t(blank[k])][size_t(rng.uniform(0, kHardAnswers))], places[k].place,
                     places[k].out, k == 0 ? rng.uniform(0.2, 0.35) : rng.uniform(0.35, 0.55));
        for (int k = 0; k < 3; ++k) {
            const int q = question_marked_once(sheet, rng);
            // One of the unmarked boxes of a question that has its answer: dirt read as a mark
            // there would make it look like two.
            const int box = (sheet.boxes[size_t(q)][0] + rng.uniform(1, kHardAnswers)) % kHardAnswers;
            const auto &at = places[rng.uniform(0, 9)];
            smear_at(fixture.answer_boxes[size_t(q)][size_t(box)], at.place, at.out, rng.uniform(0.3, 0.5));
        }
        rub_out_changed_answers(sheet, rng, 2, 0.20, 0.45);
        cases.push_back(h);
    }
    return cases;
}

}  // namespace

// The pile is built on a single exam, which must be there before the smeared cases, because they
// take their box positions from it. Each list has its own generator or fixed rows, so changing one
// leaves the others alone.
capture_pile real_captures(bool many)
{
    capture_pile pile;
    pile.fixtures.push_back(make_exam_fixture("1234", kHardQuestions, kHardAnswers));
    pile.uneven_light = uneven_light_cases(many);
    pile.blots = blot_cases(many);
    pile.two_at_edge = two_at_edge_cases(many);
    pile.faint = faint_cases(many);
    pile.tilted = tilted_cases(many);
    pile.faint_resolutions = faint_resolution_cases(many);
    pile.moved_circles = moved_circle_cases(many);
    pile.stretched = stretched_cases(many);
    pile.torn_and_moved = torn_and_moved_cases(many);
    pile.smudged = smudge_cases(many, pile.fixtures[0]);
    pile.pens = pen_cases(many);
    pile.dirt = dirt_cases(many, pile.fixtures[0]);
    return pile;
}

QByteArray row_marked(const test_fixture &f, const marked_sheet &s, const QString &name,
                      const encuesta_cell_grid &cells)
{
    std::vector<std::vector<char>> answers;
    // No mark gives an empty answer, one gives its letter, so box 2 becomes C, and two or more
    // give a question mark, the same sign the reading uses for an answer in doubt.
    for (const auto &boxes : s.boxes)
        answers.push_back(boxes.empty() ? std::vector<char>{}
                          : boxes.size() > 1 ? std::vector<char>{'?'}
                                             : std::vector<char>{char('A' + boxes[0])});
    // The row writers expect the rows of the digit grid and not the digits as written, so these
    // are converted first.
    auto rows_of = [](const std::vector<int> &digits) {
        const std::vector<int> rows = scan_sim::digit_rows(digits);
        return std::vector<qint32>(rows.begin(), rows.end());
    };
    if (f.survey)
        return encuesta_row(0, rows_of(s.id), {}, {}, answers, name, cells);
    // The group comes before the code here, the other way round from marked_sheet; swapping them
    // would make each correct reading look wrong.
    return exam_row(0, rows_of(s.id), rows_of(s.group), rows_of(s.code), name, answers);
}

QByteArray reading_check::verdict() const
{
    // Gives one word, the gravest that applies, taken from left to right: a sheet with one wrong
    // answer and two flagged ones is WRONG, and the flags show only in the counts.
    return set_aside ? "aside" : wrong ? "WRONG" : lost ? "lost" : warned ? "warned" : flagged ? "flagged" : "right";
}

reading_check check_reading(const QByteArray &truth, const sheet_outcome_seen &seen)
{
    reading_check check;
    // Noted before the early return, so a sheet that was set aside still tells whether a circle
    // had been estimated.
    check.warned = seen.estimated_mark >= 0;
    if (!seen.corrected) {
        check.set_aside = true;
        return check;
    }
    const QList<QByteArray> want = truth.split(','), got = seen.row.split(',');
    auto fault = [&](int &count, const QByteArray &where) {
        // The count goes up on each call, but the text is kept only for the sheet's first fault of
        // either kind. After a lost answer 3, a wrong answer 9 is counted without replacing it.
        if (!count++ && check.first_fault.isEmpty())
            check.first_fault = where;
    };
    // Cells 1, 4 and 5 hold digits; answers from cell 6 on.
    for (const int digits : {1, 4, 5})
        for (int i = 0; i < std::max(want.value(digits).size(), got.value(digits).size()); ++i) {
            const char w = want.value(digits).at(i), g = got.value(digits).at(i);
            if (g == '?' && w != '?') {
                ++check.flagged;
                check.doubted += w != 0;
            }
            else if (g != w)
                fault(check.wrong, "digit cell " + QByteArray::number(digits) + " at " + QByteArray::number(i));
        }
    // Goes to the end of the longer row. value() gives an empty cell past the end of a list, so a
    // missing answer is treated as a blank one.
    for (int c = 6; c < std::max(want.size(), got.size()); ++c) {
        const QByteArray w = want.value(c), g = got.value(c);
        if (g == w)
            continue;
        // A question mark is no error but a request to look at the sheet. It counts as doubted as
        // well only when the question really had a mark.
        if (g == "?") {
            ++check.flagged;
            check.doubted += !w.isEmpty();
        }
        else if (g.isEmpty())
            fault(check.lost, "answer " + QByteArray::number(c - 5) + " marked " + w + ", read blank");
        else
            fault(check.wrong, "answer " + QByteArray::number(c - 5) + " marked " + w + ", read " + g);
    }
    return check;
}

cv::Mat marked_paper(const test_fixture &f, const marked_sheet &sheet, int dpi, unsigned seed)
{
    // Uses the PDF when the fixture has one and the template image otherwise. The box positions
    // are in sheet units in both cases, and dpi sets the size of the paper.
    cv::Mat paper = f.pdf.isEmpty() ? scan_sim::print_template(f.template_image, dpi)
                                    : scan_sim::render_pdf_data(f.pdf, dpi);
    // A sheet with hand-drawn marks is complete with these and its dots: digits, boxes, rubbed-out
    // and stray marks further down are not drawn for it.
    if (!sheet.hand.empty()) {
        scan_sim::draw_hand_marks(paper, sheet.hand, dpi);
        scan_sim::draw_page_dots(paper, sheet.dots, dpi);
        return paper;
    }
    std::vector<scan_sim::pen_mark> marks;
    // Pairs each digit grid with the digits meant for it; a field is passed over when either is
    // empty, as on an exam with the ID alone.
    for (const auto &[grid, digits] : {std::pair{&f.id_grid, &sheet.id}, std::pair{&f.code_grid, &sheet.code},
                                       std::pair{&f.group_grid, &sheet.group}})
        if (!digits->empty() && !grid->empty()) {
            const auto m = scan_sim::digit_marks(*grid, *digits);
            marks.insert(marks.end(), m.begin(), m.end());
        }
    for (size_t q = 0; q < sheet.boxes.size() && q < f.answer_boxes.size(); ++q)
        for (size_t k = 0; k < sheet.boxes[q].size(); ++k) {
            // The lists for fill, grey and style may be shorter than the list of boxes or empty. A
            // missing fill counts as 1.0, a missing grey or style falls back on the sheet's. So a
            // sheet with greys for four questions draws the others as usual.
            const double fill = q < sheet.fills.size() && k < sheet.fills[q].size() ? sheet.fills[q][k] : 1.0;
            const int own = q < sheet.greys.size() && k < sheet.greys[q].size() ? sheet.greys[q][k] : -1;
            const scan_sim::mark_style style =
                q < sheet.styles.size() && k < sheet.styles[q].size() ? sheet.styles[q][k] : sheet.style;
            marks.push_back({f.answer_boxes[q][size_t(sheet.boxes[q][k])], fill, style, own >= 0 ? own : sheet.grey,
                             sheet.grain});
            marks.back().graphite = sheet.graphite;
        }
    // Rubbed-out marks go into the same list as the kept ones and are drawn with the same pen
    // unless they have a colour or grey of their own. Row and box are used unchecked and must
    // exist on the sheet.
    for (const marked_sheet::rubbed_mark &r : sheet.rubbed) {
        scan_sim::pen_mark m{f.answer_boxes[size_t(r.row)][size_t(r.box)]};
        m.ink_left = r.ink_left;
        m.streaked = r.streaked;
        m.grey = r.grey;
        m.colour = r.colour;
        m.smeared = r.smeared;
        m.style = r.style;
        marks.push_back(m);
    }
    for (const marked_sheet::stray_mark &m : sheet.strays)
        marks.push_back({f.answer_boxes[size_t(m.row)][size_t(m.box)], 1.0, m.style, m.grey});
    scan_sim::draw_pen_marks(paper, marks, dpi, sheet.pen, seed);
    // The next seed, so that the places of the dots are not tied to the shake of the pen strokes.
    if (sheet.stray_dots > 0)
        scan_sim::draw_stray_dots(paper, sheet.stray_dots, seed + 1);
    return paper;
}

cv::Mat scanned(const std::vector<test_fixture> &fixtures, const pile_scan &scan)
{
    // Paper first, scanner last: everything up to the bend changes the printed sheet, so that
    // skew, blur, noise and compression then act on marks and damage alike.
    cv::Mat paper = marked_paper(fixtures[size_t(scan.fixture)], scan.sheet, scan.dpi, scan.options.seed);
    for (const BoxRect &area : scan.torn_off)
        scan_sim::whiten_area(paper, area, scan.dpi);
    // Blots and smudges get seeds offset from the scan's, and each smudge one of its own, so they
    // differ from each other but are the same again in the next run.
    for (const scan_sim::blot &b : scan.blots)
        scan_sim::draw_blot(paper, b, scan.dpi, scan.options.seed + 7);
    for (size_t i = 0; i < scan.smudges.size(); ++i)
        scan_sim::draw_smudge(paper, scan.smudges[i], scan.dpi, scan.options.seed + 11 + unsigned(i));
    for (const scan_sim::punched_hole &h : scan.holes)
        scan_sim::punch_hole(paper, h, scan.dpi);
    for (const scan_sim::staple &st : scan.staples)
        scan_sim::draw_staple(paper, st, scan.dpi);
    // Comes after the blots and smudges, so the piece that is moved takes along whatever was drawn
    // over it.
    if (scan.moved_corner >= 0)
        scan_sim::move_circle(paper, scan_sim::sheet_corner(scan.moved_corner), scan.moved_by, scan.dpi);
    // The last change to the paper, so that print, pen marks and damage bend together. At 0 mm the
    // paper is left flat.
    if (scan.bend_mm > 0)
        scan_sim::bend_print(paper, scan.bend, scan.bend_mm, scan.dpi);
    return scan_sim::scan_paper(paper, scan.options);
}

cv::Mat scanned(const scan_pile &pile, const pile_scan &scan)
{
    return scanned(pile.fixtures, scan);
}

bool write_scanner_file(const std::vector<test_fixture> &fixtures, const pile_scan &scan, const QString &path)
{
    // Without a .jpg name the image is written as scanned, with any compression left in its pixels
    // by the scan options; a quality of 0 has no JPEG to write.
    if (!path.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) || scan.options.jpeg_quality <= 0)
        return write_scan(scanned(fixtures, scan), path);
    // The simulated scanner must not compress this copy, because the file written below does so:
    // otherwise the image would go through JPEG twice.
    pile_scan lossless = scan;
    lossless.options.jpeg_quality = 0;
    return cv::imwrite(QFile::encodeName(path).toStdString(), scanned(fixtures, lossless),
                       {cv::IMWRITE_JPEG_QUALITY, scan.options.jpeg_quality});
}

// Reads one scan once for each entry of `own_sizes` and returns the outcomes in that order; an
// empty list gives an empty result.
std::vector<sheet_outcome_seen> correct_as_loaded(sheet_corrector &corrector, cv::Mat scan, int jpeg_quality,
                                                  const QString &name, const QString &folder,
                                                  const std::vector<bool> &own_sizes)
{
    std::vector<sheet_outcome_seen> seen;
    // A JPEG, or a scan wider than the loader's limit, goes through a file, so that the loader
    // itself decodes and scales it. Any other scan is passed on in memory, which saves writing and
    // reading it.
    if (jpeg_quality > 0 || scan.cols > __i32_max_image_width) {
        QString file = name + (jpeg_quality > 0 ? ".scan.jpg" : ".scan.png");
        const QString path = as_folder(folder) + file;
        // A PNG's compression changes none of its pixels: the fastest is taken.
        cv::imwrite(QFile::encodeName(path).toStdString(), scan,
                    {cv::IMWRITE_JPEG_QUALITY, jpeg_quality, cv::IMWRITE_PNG_COMPRESSION, 1});
        // The file now holds the image, so this reference to the pixels is given up before the
        // loader makes its own copies.
        scan.release();
        // The file is loaded anew for each reading, so that one correction cannot leave its
        // changes to the next.
        for (const bool own_size : own_sizes) {
            double file_scale = 1.0;
            cv::Mat reading;
            bool thresholded = false;
            // With `own_size` the loader gets no place to report a scale, and file_scale stays 1.0
            // for the call below.
            cv::Mat loaded = load_scan_for_correction(as_folder(folder), file, false, own_size ? nullptr : &file_scale,
                                                      nullptr, &reading, nullptr, &thresholded);
            // Has to be set before correct(), as it tells the corrector which way the next sheet
            // is to be read.
            corrector.read_at_scan_size(own_size);
            seen.push_back(corrector.correct(loaded, name, file_scale, reading, thresholded));
        }
        QFile::remove(path);
        return seen;
    }
    if (scan.channels() == 1)
        cv::cvtColor(scan, scan, cv::COLOR_GRAY2BGR);  // as the loader hands a grey scan
    for (const bool own_size : own_sizes) {
        corrector.read_at_scan_size(own_size);
        // Each reading gets a copy, because the correction may draw on the image it is given, and
        // a cv::Mat passed by value still shares its pixels with the caller's.
        seen.push_back(corrector.correct(scan.clone(), name));
    }
    return seen;
}

sheet_outcome_seen correct_as_loaded(sheet_corrector &corrector, cv::Mat scan, int jpeg_quality, const QString &name,
                                     const QString &folder, bool own_size)
{
    // One size in gives one outcome out, so the first element is there.
    return correct_as_loaded(corrector, std::move(scan), jpeg_quality, name, folder, std::vector<bool>{own_size})[0];
}

sheet_outcome_seen correct_from_png(sheet_corrector &corrector, const cv::Mat &scan, png_file kind,
                                    const QString &name, const QString &folder, bool own_size)
{
    // Without a PNG kind this is the ordinary path with quality 0, which still uses a file when
    // the scan is too wide.
    if (kind == png_file::none)
        return correct_as_loaded(corrector, scan, 0, name, folder, own_size);
    QString file = name + QStringLiteral(".scan.png");
    const QString path = as_folder(folder) + file;
    // For one_bit the file stores a single bit per pixel, so the loader meets a scan that is black
    // and white already and can report it in `thresholded`.
    cv::imwrite(QFile::encodeName(path).toStdString(), scan,
                {cv::IMWRITE_PNG_COMPRESSION, 1, cv::IMWRITE_PNG_BILEVEL, kind == png_file::one_bit ? 1 : 0});
    double file_scale = 1.0;
    cv::Mat reading;
    bool thresholded = false;
    const cv::Mat loaded = load_scan_for_correction(as_folder(folder), file, false, own_size ? nullptr : &file_scale,
                                                    nullptr, &reading, nullptr, &thresholded);
    corrector.read_at_scan_size(own_size);
    sheet_outcome_seen seen = corrector.correct(loaded, name, file_scale, reading, thresholded);
    QFile::remove(path);
    return seen;
}

sheet_corrector::sheet_corrector(const test_fixture &fixture, const QString &output_folder)
    : fixture_(fixture), engine_(make_recognition_engine())
{
    // Holds pointers into the fixture handed in, which the engine and the state are prepared from;
    // the code of the exam or survey also names the result file.
    run_kind kind;
    kind.survey = fixture.survey;
    kind.exam = &fixture.exam;
    kind.encuesta = &fixture.encuesta;
    kind.texts = &fixture.texts;
    state_.path_output = as_folder(output_folder);
    state_.File_zorvik = result_file_path(state_.path_output, kind.code_text());
    // Without an engine nothing is prepared, and correct() then returns an outcome left at its
    // defaults.
    if (engine_)
        prepare_run_state(kind, *engine_, state_);
    // Has the correction hold the finished row in the state, where correct() picks it up from
    // held_row.
    state_.b_hold_row = true;
}

sheet_corrector::~sheet_corrector() = default;

sheet_outcome_seen sheet_corrector::correct(cv::Mat scan, const QString &name, double file_scale, cv::Mat reading,
                                            bool thresholded)
{
    sheet_outcome_seen seen;
    if (!engine_)
        return seen;
    // One state serves all the sheets, so the last one's outcome and row are cleared first.
    // Without this a sheet set aside after a corrected one could be taken for corrected, with the
    // other's row.
    state_.reset_outcome();
    state_.held_row.clear();
    // A new white page in sheet size for each scan, so that nothing drawn for the sheet before
    // shows through.
    state_.image_page = cv::Mat(kSheetHeight, kSheetWidth, CV_8UC3, cv::Scalar::all(255));
    // The reading image and the thresholded flag are set on each call, also when they are empty or
    // false, so those of the sheet before do not stay.
    state_.image_reading = reading;
    state_.b_thresholded = thresholded;
    seen.points = no_marks_found();
    if (fixture_.survey)
        correct_encuesta_test(state_, *engine_, scan, name, progress_, seen.points, file_scale);
    else
        correct_exam_test(state_, *engine_, scan, name, progress_, seen.points, file_scale);
    // The outcome is read from the lists: a name in vec_corrected means the sheet was corrected.
    // check_reading() looks at this first and judges the row only then.
    seen.corrected = !state_.vec_corrected.empty();
    seen.skipped = !state_.vec_skipped.empty();
    seen.detection_error = state_.b_detection_error;
    seen.roi = state_.i32_roi_status;
    seen.estimated_mark = state_.i32_estimated_mark;
    seen.code_covered = state_.b_code_covered;
    seen.row = state_.held_row;
    seen.boxes = state_.held_boxes;
    seen.image = state_.held_image;
    return seen;
}
