/*
 * Draws exams and surveys with the program's own sheet code and turns them into scans filled in by
 * a student. Each make_ function stores the drawn image together with the box grids from the same
 * call; scan() later puts pen marks on those grids, so the two must stay a pair. The exam or
 * encuesta record repeats the arguments given to the drawing and has to agree with them, since a
 * correction run is set up from the record.
 */
#include "tests/correction/correction_fixture.h"
#include "app/image_helpers.h"
#include "sheets/plantilla_entry_points.h"
#include "app/pdf_export.h"
#include <QFile>
#include <QTemporaryDir>

cv::Mat test_fixture::scan(const student_sheet &sheet, int dpi, const scan_sim::scan_options &options) const
{
    cv::Mat paper = scan_sim::print_template(template_image, dpi);
    std::vector<scan_sim::pen_mark> marks;
    // A field is skipped when the student wrote nothing in it or the sheet has no grid for it.
    const auto add_digits = [&](const box_grid &grid, const std::vector<int> &digits) {
        if (!digits.empty() && !grid.empty()) {
            const auto m = scan_sim::digit_marks(grid, digits);
            marks.insert(marks.end(), m.begin(), m.end());
        }
    };
    add_digits(id_grid, sheet.id);
    add_digits(code_grid, sheet.code);
    add_digits(group_grid, sheet.group);
    // Stops at the shorter of the two lists. Box numbers are not checked against the row, so they
    // must exist on the sheet.
    for (size_t q = 0; q < sheet.marks.size() && q < answer_boxes.size(); ++q)
        for (int b : sheet.marks[q])
            marks.push_back({answer_boxes[q][size_t(b)], 1.0});
    scan_sim::draw_pen_marks(paper, marks, dpi, scan_sim::ink::blue, options.seed);
    return scan_sim::scan_paper(paper, options);
}

// With `pdf` the sheet is drawn a second time with the same arguments, so that the grids of the
// image fit the PDF too. If writing or reading it fails, f.pdf stays empty.
test_fixture make_exam_fixture(const QString &code, int questions, int answers, bool code_and_group, bool pdf)
{
    test_fixture f;
    exam_parameters &e = f.exam;
    e.QS_code_in = code;
    e.QS_num_questions = QString::number(questions);
    e.QS_num_answers = QString::number(answers);
    e.QS_use_ID = "1";
    e.QS_use_code = code_and_group ? "1" : "0";
    e.QS_use_group = e.QS_use_code;
    e.QS_correct_file = "0";
    e.QS_test_kind = "1";
    e.QS_test_enunciado = "8";
    const QString code_caption = code_and_group ? "CODE" : "", group_caption = code_and_group ? "GROUP" : "";
    // Filled by the drawing call and not used afterwards.
    BoxRect r[6];
    plantilla_exam_image_personalized(code, questions, answers, true, code_and_group, code_and_group, "ID",
                                      code_caption, group_caption, "Exam", "", "Name", "Surname", "Date", false, 0,
                                      QString(), f.template_image, f.reference_squares, f.id_grid, f.code_grid,
                                      f.group_grid, f.answer_boxes, f.right_squares, r[0], r[1], r[2], r[3], r[4],
                                      r[5], 8);
    if (pdf) {
        QTemporaryDir dir;
        const QString path = dir.filePath("sheet.pdf");
        pdf_sheet_file file(path);
        if (file.begin(1)) {
            plantilla_exam_pdf(file.painter(), code, questions, answers, true, code_and_group, code_and_group, "ID",
                               code_caption, group_caption, "Exam", "", "Name", "Surname", "Date", false, 0, QString(),
                               8);
            // Opened only after finish() has succeeded, and read whole because the folder is
            // deleted with this block.
            QFile written(path);
            if (file.finish() && written.open(QIODevice::ReadOnly))
                f.pdf = written.readAll();
        }
    }
    return f;
}

test_fixture make_survey_fixture(const QString &code, int questions, int subjects, int boxes, bool code_and_group)
{
    test_fixture f;
    f.survey = true;
    encuesta_parameters &e = f.encuesta;
    e.QS_code_in = code;
    e.QS_num_questions = QString::number(questions);
    // A survey keeps its number of subjects here; the rating boxes per question go to
    // QS_num_boxes.
    e.QS_num_answers = QString::number(subjects);
    e.QS_use_ID = "1";
    e.QS_use_code = code_and_group ? "1" : "0";
    e.QS_use_group = e.QS_use_code;
    e.QS_correct_file = "0";
    e.QS_test_kind = "2";
    e.QS_num_boxes = QString::number(boxes);
    e.QS_test_enunciado = "8";
    for (int q = 0; q < questions; ++q)
        f.texts.question_texts.push_back("Question " + std::to_string(q + 1));
    for (int s = 0; s < subjects; ++s)
        f.texts.subject_titles.push_back("S" + std::to_string(s + 1));
    BoxRect r[6];
    plantilla_encuesta_image_personalized(code, questions, subjects, boxes, true, code_and_group, code_and_group,
                                          "ID", code_and_group ? "Code" : "", code_and_group ? "Group" : "", "Survey", "", "Name", "Surname", "Date", true, 0, f.texts, QString(),
                                          f.template_image, f.reference_squares, f.id_grid, f.code_grid,
                                          f.group_grid, f.answer_boxes, f.right_squares, r[0], r[1], r[2], r[3],
                                          r[4], r[5], 8);
    return f;
}

bool write_scan(const cv::Mat &image, const QString &path)
{
    return write_image_replacing(image, path);
}

student_sheet numbered_student(int k)
{
    student_sheet s;
    // Student 3 gets ID 3 1 2 3 4 5 6 9, group 03, and boxes 3, 0, 1, 2, 3 and so on. Only k from
    // 0 to 9 gives distinct students.
    s.id = {k % 10, 1, 2, 3, 4, 5, 6, (k * 3) % 10};
    s.code = {1};
    s.group = {0, k % 10};
    for (int q = 0; q < 10; ++q)
        s.marks.push_back({(q + k) % 4});
    return s;
}

scan_sim::scan_options seeded_scan(unsigned seed)
{
    scan_sim::scan_options o;
    o.seed = seed;
    // Odd seeds turn the page 0.3 degrees, even ones -0.2.
    o.angle_degrees = seed % 2 ? 0.3 : -0.2;
    return o;
}
