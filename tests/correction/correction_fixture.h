#pragma once
// Tests of a correction run: an exam or a survey drawn by our own sheet code,
// and simulated scans of it filled in by a student.
#include "app/core/records.h"
#include "sheets/sheet_boxes.h"
#include "tests/support/scan_simulator.h"
#include <QByteArray>
#include <QImage>
#include <QString>
#include <opencv2/core.hpp>
#include <vector>

struct student_sheet {
    std::vector<int> id;     // digits as written
    std::vector<int> code;
    std::vector<int> group;
    std::vector<std::vector<int>> marks;  // per answer-grid entry, the boxes filled
};

struct test_fixture {
    bool survey = false;
    exam_parameters exam;
    encuesta_parameters encuesta;
    struct_plantilla_texts texts;
    QImage template_image;
    box_grid reference_squares, id_grid, code_grid, group_grid, answer_boxes, right_squares;
    // The sheet as the program's PDF prints it, when it is printed from that
    // (else from the template image).
    QByteArray pdf;

    // The printed, filled-in and scanned sheet.
    cv::Mat scan(const student_sheet &sheet, int dpi, const scan_sim::scan_options &options) const;
};

// An exam using the ID, CODE and GROUP fields (or the ID alone); `pdf`:
// printed from the program's PDF of it.
test_fixture make_exam_fixture(const QString &code, int questions, int answers, bool code_and_group = true,
                               bool pdf = false);
// A survey with the ID field only, or with the code and group fields too;
// `subjects` titles "S1".. and rating boxes per question.
test_fixture make_survey_fixture(const QString &code, int questions, int subjects, int boxes,
                                 bool code_and_group = false);

// Writes an image as the given file (format from the suffix); false on failure.
bool write_scan(const cv::Mat &image, const QString &path);

// Student `k` of a ten-question exam of make_exam_fixture(code, 10, 4): an
// ID, code 1 and group 0k, one answer each, all told apart by k.
student_sheet numbered_student(int k);
// A scan's noise from `seed`, tilted a little one way or the other.
scan_sim::scan_options seeded_scan(unsigned seed);
