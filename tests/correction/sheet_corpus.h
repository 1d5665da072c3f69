#pragma once
// Piles of simulated scans with known marks, and one sheet at a time through
// the correction's own per-sheet step, as a folder run takes it.
#include "correction/correction_progress.h"
#include "correction/correction_state.h"
#include "correction/sheet_engine.h"
#include "tests/correction/correction_fixture.h"
#include "tests/support/hand_marks.h"
#include <QByteArray>
#include <QString>
#include <memory>
#include <string>
#include <vector>

// What a student wrote on one sheet, and how.
struct marked_sheet {
    std::vector<int> id, code, group;            // digits as written; empty when the test has no such field
    std::vector<std::vector<int>> boxes;         // per answer-grid row, the boxes filled
    std::vector<std::vector<double>> fills;      // the same shape: share of each box the pen covers
    scan_sim::ink pen = scan_sim::ink::blue;
    int stray_dots = 0;
    // How the answers are marked (the digits are always filled with the pen).
    scan_sim::mark_style style = scan_sim::mark_style::filled;
    int grey = -1;  // the grey a faint pencil leaves, when set
    // The same shape as `boxes`, when given: per box the grey a faint pencil
    // leaves there, or -1 for the sheet's own.
    std::vector<std::vector<int>> greys;
    // The same shape as `boxes`, when given: per box how it is marked.
    std::vector<std::vector<scan_sim::mark_style>> styles;
    bool grain = false;  // the faint pencil's graphite grain shows (scan_sim::pen_mark)
    int graphite = -1;   // the grain's graphite grey, when set (scan_sim::pen_mark)
    // Marks rubbed out, in the pen's ink, filled: not answers. `ink_left` of
    // their ink is left (scan_sim::pen_mark).
    struct rubbed_mark {
        int row = 0, box = 0;
        double ink_left = 0.3;
        bool streaked = false;  // as an eraser leaves it (scan_sim::pen_mark)
        // Made with another instrument than the sheet's pen, when set: its
        // grey, or its colour (scan_sim::pen_mark).
        int grey = -1;
        cv::Vec3i colour{-1, -1, -1};
        double smeared = 0;  // dragged past the outline (scan_sim::pen_mark)
        scan_sim::mark_style style = scan_sim::mark_style::filled;
    };
    std::vector<rubbed_mark> rubbed;
    // What a pen leaves on or by a box that is no answer (a tick on its
    // corner, a dot, a line beside it), at `grey` when set.
    struct stray_mark {
        int row = 0, box = 0;
        scan_sim::mark_style style = scan_sim::mark_style::dot;
        int grey = -1;
    };
    std::vector<stray_mark> strays;
    // When given, the marks drawn for the digits and answers, each to its
    // own numbers (scan_sim::hand_mark), in place of the pen's; and dots
    // left on the page.
    std::vector<scan_sim::hand_mark> hand;
    std::vector<scan_sim::page_dot> dots;
};

// One scan of a pile: the test, the sheet and how it was scanned.
struct pile_scan {
    std::string name;
    int fixture = 0;  // index into the pile's fixtures
    int dpi = 200;
    marked_sheet sheet;
    scan_sim::scan_options options;
    std::vector<BoxRect> torn_off;  // page areas painted white before the scan
    std::vector<scan_sim::blot> blots;  // on the paper as it is scanned
    std::vector<scan_sim::smudge> smudges;  // dirt on the paper, after the marks
    // A corner circle (0..3, the drawer's order) cut out and pasted
    // `moved_by` pixels from its place before the scan, when set.
    int moved_corner = -1;
    cv::Point moved_by;
    // The print bent (scan_sim::bend_print) by `bend_mm` before the scan, when set.
    scan_sim::bend_kind bend = scan_sim::bend_kind::bulge;
    double bend_mm = 0;
    std::vector<scan_sim::punched_hole> holes;  // punched through the paper
    std::vector<scan_sim::staple> staples;
    // Corrected against this fixture of the pile, not its own (a sheet of
    // another test, which must be set aside), when set.
    int read_as = -1;
    // A black-and-white scan written as a 1-bit PNG (else as an 8-bit one).
    bool one_bit_file = false;
};

// Realistic scans without the hard cases: every one read without trouble by
// the recognition. Deterministic: the same scans on every run.
struct scan_pile {
    std::vector<test_fixture> fixtures;
    std::vector<pile_scan> scans;
};
scan_pile clean_pile();
// Harsher everyday scans at 200 and 300 dpi on the clean pile's tests: more
// skew and shift, dark borders, perspective, JPEG and lossless.
scan_pile varied_pile();

// Sheets that do not lie flat, on the clean pile's tests and as it scans
// them: each bend (a bulge, a wave, a barrel) of 0.5 to 3 mm, on exams and
// the survey alternately, at 150 to 300 dpi. A scan's name says its bend.
// The tests take two sheets a bend and amplitude, an exam and the survey;
// `many` gives the corpus tool's eight (four exams, four surveys), which
// begin with the tests' two.
scan_pile bent_pile(bool many);

// The hard cases of a real pile, all on one 40-question exam with five
// answers (fixture 0): a corner circle cut by the scan's edge or under a dark
// border, perspective with upside-down sheets, faint pencil and sparse
// strokes, and two corners torn off.
struct hard_scan : pile_scan {
    std::string title;   // what makes it hard
    int estimated = -1;  // the corner of the scan taken from the other three
};
struct hard_pile {
    std::vector<test_fixture> fixtures;
    std::vector<hard_scan> perspective, circle_off, faint_and_sparse, torn;
};
constexpr int kHardQuestions = 40;
constexpr int kHardAnswers = 5;
hard_pile hard_scans();
// One letter a question, question 7 left blank and question 12 marked twice.
marked_sheet hard_student(unsigned seed);

// Captures that real piles hold every week, on the hard pile's exam: uneven
// light (a phone, or a lid left open) with the page on a table, a blot over a
// corner circle, two circles at the scan's edge, pencil just lighter than
// the faint level, a phone's photo held at an angle, and faint pencil at
// every resolution, a corner circle cut out and pasted a few millimetres
// from its place, photos stretched or cropped off their centre, a corner torn off
// with one of the other circles moved, and smudged sheets. `many` gives the corpus tool's larger set, which begins
// with the tests' cases. `estimated` is the corner of the scan a sheet read
// right is aligned without, if any.
struct capture_pile {
    std::vector<test_fixture> fixtures;
    std::vector<hard_scan> uneven_light, blots, two_at_edge, faint, tilted;
    // Faint pencil at 150 to 600 dpi, colour and grey, each in the file
    // its name says: ".jpg" compressed at its quality, ".png" lossless.
    std::vector<hard_scan> faint_resolutions;
    // Clean flat scans with one corner circle moved 24 to 48 pixels up or down.
    std::vector<hard_scan> moved_circles;
    // Photos at an angle whose narrow edge is 3 to 8 % shorter with the
    // page's height kept (a phone's scanning app), every other one also cropped
    // off its centre.
    std::vector<hard_scan> stretched;
    // Flat scans with one corner torn off and one of the other three circles
    // moved 24 to 60 pixels, the last 10.
    std::vector<hard_scan> torn_and_moved;
    // Smears of dirt over a corner or a side of empty boxes and beside marked
    // ones, and marks rubbed out, on sheets marked in five ways.
    std::vector<hard_scan> smudged;
    // Marks in every pen and pencil a class brings, whole, half and past an
    // edge, with marks rubbed out beside the answers kept.
    std::vector<hard_scan> pens;
    // Dirt inside empty boxes and over and past their sides, on plain,
    // brightened and darkened scans, with marks rubbed out.
    std::vector<hard_scan> dirt;
};
capture_pile real_captures(bool many);

// Sheets a class marks with more than one instrument, mark by mark, on the
// hard pile's exam (fixture 0) and a survey (fixture 1): HB pencil answers
// beside pen ones in several shares, a pen pressed lightly beside a bold
// one, an ID in pen above pencil answers, pen answers on a pencil sheet;
// answers changed (the first rubbed out to a quarter to two fifths of its
// ink); ticks, single strokes, crosses and rings beside ticks on a corner,
// dots and lines beside a box; smears of grey 100 past each side of empty
// boxes in grey scans; very light rub-outs on questions left blank.
// Then, in grey scans (JPEG, lossless, brightened by a fifth), every second
// question left blank with a smear of grey 100 centred a tenth of a box's
// width past its right or left side at mid-height, 0.6 of its width across.
struct mixed_pile {
    std::vector<test_fixture> fixtures;
    std::vector<hard_scan> instruments, changed, shapes, smears, ghosts, side_smears;
};
mixed_pile mixed_captures(bool many);
// The questions of `s` marked with one box, in a random order drawn from `rng`.
std::vector<int> marked_once(const marked_sheet &s, cv::RNG &rng);
// Where darkness alone does not tell a light pencil fill from a mark rubbed
// out (sheet_corpus_rubbed.cpp), on the mixed pile's exam: light HB fills
// near grey 150 alone on their questions, marks rubbed out as an eraser
// leaves them (streaked and patchy, a fifth to a half of their ink left) on
// questions left blank, and answers changed with the first mark rubbed out
// so; on pen and pencil sheets, at 150 to 300 dpi, colour and grey, JPEG and
// lossless.
std::vector<hard_scan> rubbed_captures(bool many);
// Pencil sheets (sheet_corpus_pencil.cpp), on the mixed pile's exam, at 150
// to 300 dpi (the light class to 600), colour and grey, JPEG and lossless:
// on HB, light-pencil and blue pen sheets, marks of a 2B (grey 70), an HB,
// a black and a blue pen rubbed out with streaks to 0.30-0.50 of their ink,
// every other one's residue dragged past the outline, each alone on a
// question left blank (on the pen sheets a cross and a scribble too); and a
// class in light pencil (grey 165-190) or HB (130-160), a fifth of its
// answers a half fill or a single stroke.
struct pencil_pile {
    std::vector<hard_scan> streaked, light_class;
};
pencil_pile pencil_captures(bool many);
// Paper as a class hands it in (sheet_corpus_paper.cpp): pre-punched with
// two or four holes over the code squares, scanned on a dark lid; stapled
// near a top circle; and scanned by a copier in black and white (thresholded
// at 128 to 160, or dithered) beside its grey twin, the dirt pile's and the
// very light rub-outs' sheets too (at the end). The fixtures are the
// clean pile's four tests, then two exams laid out as the first whose codes
// differ from its code in one square: under the first hole, and far from it.
// Then (sheet_corpus_paper.cpp): holes over the square that tells the first
// two exams apart on banded (grey 10-45, bands 1-6 mm) and mottled lids, and
// round stains of grey 120-180 over it, each sheet read as its own test and
// as the other; sheets of a class (a 40-question exam of four answers, the
// last fixture) punched twice in the left margin on a dark lid; and
// thresholded copies with dust (0.3-1 % of their black pixels standing
// alone) beside dithered twins, of clean, pens and side-smear sheets.
struct paper_pile {
    std::vector<test_fixture> fixtures;
    std::vector<pile_scan> punched, stapled, one_bit, lids, stains, margin, dusty;
};
paper_pile paper_cases(bool many);
// A class's ordinary marks (sheet_corpus_reference.cpp), on an exam of 40
// questions with 4 answers and an 8-digit ID printed from the program's PDF
// (fixture 0): one answer a question but on one in 25, one digit a column,
// each mark in a pen of grey 10-70 or (one in seven) a pencil of flat grey
// 110-150, a fill short of its sides by up to a fifth, a scribble or a cross;
// a few dots on the page. The clean form at 300 dpi, nearly straight, JPEG
// at 90; the full form at 150 to 300 dpi, turned, scaled, moved, bordered,
// bent in perspective, blurred, lightened or darkened, upside down, JPEG
// or PNG. Sheet i is the same whatever the count asked for.
struct reference_pile {
    std::vector<test_fixture> fixtures;
    std::vector<pile_scan> clean, full;
};
reference_pile reference_class(int clean_sheets, int full_sheets);
// The random sheets and everyday scans of the clean pile.
marked_sheet random_sheet(cv::RNG &rng, const test_fixture &f);
scan_sim::scan_options everyday_scan(cv::RNG &rng, int index);

// The row a sheet's marks should give: each question its letter, blank, or
// "?" when marked twice; the digits as written.
// `cells` is a survey's (the corrector's state holds them).
QByteArray row_marked(const test_fixture &fixture, const marked_sheet &sheet, const QString &name,
                      const encuesta_cell_grid &cells);

// The printed, marked paper of a scan, before the scanner.
cv::Mat marked_paper(const test_fixture &fixture, const marked_sheet &sheet, int dpi, unsigned seed);
cv::Mat scanned(const scan_pile &pile, const pile_scan &scan);
cv::Mat scanned(const std::vector<test_fixture> &fixtures, const pile_scan &scan);
// The scan as the file a scanner leaves at `path`: a ".jpg" file compressed
// at the scan's JPEG quality by the file's writer (the simulator's own
// compression left out), any other the simulator's pixels, lossless.
bool write_scanner_file(const std::vector<test_fixture> &fixtures, const pile_scan &scan, const QString &path);

// What the correction made of one sheet.
struct sheet_outcome_seen {
    bool corrected = false;
    bool skipped = false;
    bool detection_error = false;
    int roi = -99;
    int estimated_mark = -1;  // the corner point taken from the other three
    QByteArray row;  // the result-file row of a corrected sheet
    QByteArray boxes, image;  // its box file and corrected image, as they would be written
    std::vector<cv::Point> points;
    bool code_covered = false;  // set aside: its code squares are covered
};

// The correction's per-sheet step over one test, its sheet drawn once; rows
// and its files are held, not written.
class sheet_corrector {
public:
    sheet_corrector(const test_fixture &fixture, const QString &output_folder);
    ~sheet_corrector();
    // `file_scale`: the file's pixels per pixel of a scan decoded reduced,
    // `reading` its reading luminance, `thresholded` whether it was a
    // thresholded black-and-white scan (load_scan_for_correction).
    sheet_outcome_seen correct(cv::Mat scan, const QString &name, double file_scale = 1.0, cv::Mat reading = {},
                               bool thresholded = false);
    const correction_run_state &state() const { return state_; }
    // Scans read at their own size, never reduced (to measure the reduction).
    void read_at_scan_size(bool own) { state_.b_read_at_scan_size = own; }

private:
    const test_fixture &fixture_;
    std::unique_ptr<sheet_engine> engine_;
    correction_run_state state_;
    SilentProgress progress_;
};

// A scan drawn lossless, read as the folder run reads it: a JPEG scan (at
// `jpeg_quality`), and a lossless one wider than the program takes whole,
// written to `folder` as the file a scanner leaves and loaded as the run
// loads it; any other lossless one handed over as it is. `own_size`: loaded
// whole and read at its own size, never reduced, the reference of what the
// reduction to the reading's size may cost.
sheet_outcome_seen correct_as_loaded(sheet_corrector &corrector, cv::Mat scan, int jpeg_quality, const QString &name,
                                     const QString &folder, bool own_size = false);
// A lossless scan written as a PNG file and loaded as the run loads it (a
// black-and-white one: as a 1-bit file, or 8-bit).
enum class png_file { none, eight_bit, one_bit };
sheet_outcome_seen correct_from_png(sheet_corrector &corrector, const cv::Mat &scan, png_file kind,
                                    const QString &name, const QString &folder, bool own_size = false);
// The same, read once for each of `own_sizes` (own_size above), the scan's
// file written once.
std::vector<sheet_outcome_seen> correct_as_loaded(sheet_corrector &corrector, cv::Mat scan, int jpeg_quality,
                                                  const QString &name, const QString &folder,
                                                  const std::vector<bool> &own_sizes);

// A reading against the row its marks should give.
struct reading_check {
    bool set_aside = false;  // skipped
    bool warned = false;     // aligned from three circles
    int flagged = 0;         // cells read "?" where the marks say otherwise
    int doubted = 0;         // of those, cells marked once (a letter, a digit) read "?"
    int lost = 0;            // answers marked, read blank
    int wrong = 0;           // answers or digits read as certain and not as marked
    QByteArray first_fault;  // where the first lost or wrong cell is
    bool right() const { return !set_aside && !warned && flagged == 0 && lost == 0 && wrong == 0; }
    // "right", "warned", "flagged", "lost", "WRONG" or "aside".
    QByteArray verdict() const;
};
reading_check check_reading(const QByteArray &truth, const sheet_outcome_seen &seen);
