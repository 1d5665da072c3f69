#pragma once
// Piles of simulated scans with known marks, and one sheet at a time through
// the correction's own per-sheet step, as a folder run takes it.
#include "correction/correction_progress.h"
#include "correction/correction_state.h"
#include "correction/sheet_engine.h"
#include "tests/correction/correction_fixture.h"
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
};

// One scan of a pile: the test, the sheet and how it was scanned.
struct pile_scan {
    std::string name;
    int fixture = 0;  // index into the pile's fixtures
    int dpi = 200;
    marked_sheet sheet;
    scan_sim::scan_options options;
    std::vector<BoxRect> torn_off;  // page areas painted white before the scan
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

// The printed, marked paper of a scan, before the scanner.
cv::Mat marked_paper(const test_fixture &fixture, const marked_sheet &sheet, int dpi, unsigned seed);
cv::Mat scanned(const scan_pile &pile, const pile_scan &scan);
cv::Mat scanned(const std::vector<test_fixture> &fixtures, const pile_scan &scan);

// What the correction made of one sheet.
struct sheet_outcome_seen {
    bool corrected = false;
    bool skipped = false;
    bool detection_error = false;
    int roi = -99;
    int estimated_mark = -1;  // the corner point taken from the other three
    QByteArray row;  // the result-file row of a corrected sheet
    std::vector<cv::Point> points;
};

// The correction's per-sheet step over one test, its sheet drawn once; rows
// are held, not appended, and corrected images go to `output_folder`.
class sheet_corrector {
public:
    sheet_corrector(const test_fixture &fixture, const QString &output_folder);
    ~sheet_corrector();
    sheet_outcome_seen correct(cv::Mat scan, const QString &name);
    const correction_run_state &state() const { return state_; }

private:
    const test_fixture &fixture_;
    std::unique_ptr<sheet_engine> engine_;
    correction_run_state state_;
    SilentProgress progress_;
};
