#include "tests/correction/sheet_corpus.h"
#include "correction/folder_run.h"
#include "correction/image_marks.h"
#include "correction/sheet_correction.h"

namespace {

// Digits and marks a student might write, drawn from `rng`.
std::vector<int> random_digits(cv::RNG &rng, int count)
{
    std::vector<int> digits;
    for (int i = 0; i < count; ++i)
        digits.push_back(rng.uniform(0, 10));
    return digits;
}

marked_sheet random_sheet(cv::RNG &rng, const test_fixture &f)
{
    marked_sheet s;
    if (!f.id_grid.empty())
        s.id = random_digits(rng, 8);
    if (!f.survey) {
        s.code = random_digits(rng, 1);
        s.group = random_digits(rng, 2);
    }
    for (const auto &row : f.answer_boxes) {
        const int boxes = int(row.size());
        const int roll = rng.uniform(0, 100);
        std::vector<int> filled;
        if (roll >= 8) {
            filled.push_back(rng.uniform(0, boxes));
            if (roll < 15) {
                const int second = rng.uniform(0, boxes - 1);
                filled.push_back(second >= filled[0] ? second + 1 : second);
            }
        }
        std::vector<double> fills;
        for (size_t k = 0; k < filled.size(); ++k)
            fills.push_back(rng.uniform(0, 4) == 0 ? rng.uniform(0.7, 0.9) : 1.0);
        s.boxes.push_back(filled);
        s.fills.push_back(fills);
    }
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
    o.shift_x_mm = 0.5 * o.angle_degrees + rng.uniform(-0.4, 0.4);
    o.shift_y_mm = rng.uniform(-1.0, 1.0);
    o.blur_sigma = rng.uniform(0.5, 1.0);
    o.noise_sigma = rng.uniform(2.0, 6.0);
    o.jpeg_quality = rng.uniform(0, 100) < 15 ? 0 : rng.uniform(55, 96);
    o.upside_down = index % 4 == 1;
    o.dark_border = rng.uniform(0, 5) == 0;
    o.seed = unsigned(1000 + index);
    return o;
}

}  // namespace

scan_pile clean_pile()
{
    scan_pile pile;
    pile.fixtures.push_back(make_exam_fixture("1234", 40, 5));
    pile.fixtures.push_back(make_exam_fixture("4321", 12, 3));
    pile.fixtures.push_back(make_exam_fixture("2718", 60, 4));
    pile.fixtures.push_back(make_survey_fixture("77", 3, 4, 5));
    const int dpis[3] = {150, 200, 300};
    cv::RNG rng(20240613);
    for (int i = 0; i < 32; ++i) {
        pile_scan s;
        s.fixture = i % int(pile.fixtures.size());
        s.dpi = dpis[(i / 4) % 3];
        s.sheet = random_sheet(rng, pile.fixtures[size_t(s.fixture)]);
        s.options = everyday_scan(rng, i);
        s.name = "c" + std::to_string(i) + "_" + std::to_string(s.dpi) + ".png";
        pile.scans.push_back(s);
    }
    return pile;
}

cv::Mat marked_paper(const test_fixture &f, const marked_sheet &sheet, int dpi, unsigned seed)
{
    cv::Mat paper = scan_sim::print_template(f.template_image, dpi);
    std::vector<scan_sim::pen_mark> marks;
    for (const auto &[grid, digits] : {std::pair{&f.id_grid, &sheet.id}, std::pair{&f.code_grid, &sheet.code},
                                       std::pair{&f.group_grid, &sheet.group}})
        if (!digits->empty() && !grid->empty()) {
            const auto m = scan_sim::digit_marks(*grid, *digits);
            marks.insert(marks.end(), m.begin(), m.end());
        }
    for (size_t q = 0; q < sheet.boxes.size() && q < f.answer_boxes.size(); ++q)
        for (size_t k = 0; k < sheet.boxes[q].size(); ++k) {
            const double fill = q < sheet.fills.size() && k < sheet.fills[q].size() ? sheet.fills[q][k] : 1.0;
            marks.push_back({f.answer_boxes[q][size_t(sheet.boxes[q][k])], fill, sheet.style, sheet.grey});
        }
    scan_sim::draw_pen_marks(paper, marks, dpi, sheet.pen, seed);
    if (sheet.stray_dots > 0)
        scan_sim::draw_stray_dots(paper, sheet.stray_dots, seed + 1);
    return paper;
}

cv::Mat scanned(const scan_pile &pile, const pile_scan &scan)
{
    const test_fixture &f = pile.fixtures[size_t(scan.fixture)];
    return scan_sim::scan_paper(marked_paper(f, scan.sheet, scan.dpi, scan.options.seed), scan.options);
}

sheet_corrector::sheet_corrector(const test_fixture &fixture, const QString &output_folder)
    : fixture_(fixture), engine_(make_recognition_engine())
{
    run_kind kind;
    kind.survey = fixture.survey;
    kind.exam = &fixture.exam;
    kind.encuesta = &fixture.encuesta;
    kind.texts = &fixture.texts;
    state_.path_output = as_folder(output_folder);
    state_.File_zorvik = result_file_path(state_.path_output, kind.code_text());
    if (engine_)
        prepare_run_state(kind, *engine_, state_);
    state_.b_hold_row = true;
}

sheet_corrector::~sheet_corrector() = default;

sheet_outcome_seen sheet_corrector::correct(cv::Mat scan, const QString &name)
{
    sheet_outcome_seen seen;
    if (!engine_)
        return seen;
    state_.reset_outcome();
    state_.held_row.clear();
    state_.image_page = cv::Mat(kSheetHeight, kSheetWidth, CV_8UC3, cv::Scalar::all(255));
    seen.points = no_marks_found();
    if (fixture_.survey)
        correct_encuesta_test(state_, *engine_, scan, name, progress_, seen.points);
    else
        correct_exam_test(state_, *engine_, scan, name, progress_, seen.points);
    seen.corrected = !state_.vec_corrected.empty();
    seen.skipped = !state_.vec_skipped.empty();
    seen.detection_error = state_.b_detection_error;
    seen.roi = state_.i32_roi_status;
    seen.estimated_mark = state_.i32_estimated_mark;
    seen.row = state_.held_row;
    return seen;
}
