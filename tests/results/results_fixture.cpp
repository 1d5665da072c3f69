/*
 * Fills in real correction output once and then hands out throwaway copies of it. make() draws two
 * exam scans and one survey scan, corrects them into two output folders and stops at the first
 * step that fails. It has to run before copy_run(), because exam_run and survey_run are empty
 * until then. Everything lives under one temporary folder and goes with it.
 */
#include "tests/results/results_fixture.h"
#include "correction/folder_run.h"
#include "correction/result_file.h"
#include "correction/sheet_engine.h"
#include "tests/support/test_files.h"
#include <QApplication>
#include <QDir>
#include <QWidget>
#include <QFile>

namespace {
const int kDpi = 150;

scan_sim::scan_options options(unsigned seed)
{
    scan_sim::scan_options o;
    o.seed = seed;
    // Odd seeds tilt the scan by 0.3 degrees, even ones by -0.2, so a.png and b.png lean opposite
    // ways.
    o.angle_degrees = seed % 2 ? 0.3 : -0.2;
    return o;
}
}  // namespace

bool results_runs::make()
{
    if (!make_recognition_engine())
        return false;
    const QString in = dir_.filePath("exam_in/"), survey_in = dir_.filePath("survey_in/");
    exam_run = dir_.filePath("exam_out/");
    survey_run = dir_.filePath("survey_out/");
    for (const QString &d : {in, survey_in, exam_run, survey_run})
        QDir().mkpath(d);
    // The empty third entry leaves that question without a mark.
    const student_sheet first{{1, 2, 3, 4, 5, 6, 7, 8}, {1}, {0, 2}, {{0}, {1}, {}, {2}, {3}}};
    const student_sheet second{{8, 7, 6, 5, 4, 3, 2, 1}, {2}, {0, 5}, {{3}, {2}, {1}, {0}, {0}}};
    if (!write_scan(exam.scan(first, kDpi, options(1)), in + "a.png") ||
        !write_scan(exam.scan(second, kDpi, options(2)), in + "b.png"))
        return false;
    SilentProgress progress;
    if (run_exam_folder(in, exam.exam, exam_run, progress).end != run_end::corrected)
        return false;
    student_sheet s;
    s.id = {1, 1, 2, 2, 3, 3, 4, 4};
    // Marks cycle through the choices: boxes 0, 1, 2, 3 get 0, 1, 2, 0.
    for (size_t k = 0; k < survey.answer_boxes.size(); ++k)
        s.marks.push_back({int(k % 3)});
    if (!write_scan(survey.scan(s, kDpi, options(3)), survey_in + "p.png"))
        return false;
    return run_encuesta_folder(survey_in, survey.encuesta, survey_run, survey.texts, progress).end ==
           run_end::corrected;
}

QString results_runs::folder()
{
    // The counter rises before use, so no two calls share a folder; callers append names directly,
    // hence the final "/".
    const QString to = dir_.filePath(QStringLiteral("folder%1/").arg(++copies_));
    QDir().mkpath(to);
    return to;
}

QString results_runs::copy_run(const QString &run)
{
    const QString to = folder();
    QString result;
    // Subfolders are not copied; without a result file the returned path is null.
    for (const QString &f : QDir(run).entryList(QDir::Files)) {
        QFile::copy(run + f, to + f);
        if (f.endsWith(kResultFileSuffix))
            result = to + f;
    }
    return result;
}

QString results_runs::exam_file(const QList<QByteArray> &rows, const QString &name)
{
    const QString path = folder() + name;
    print_header_csv_exam(path, 5, "1234", "5", "4");
    for (const QByteArray &r : rows)
        append_line_replacing(path, r);
    return path;
}

encuesta_parameters results_runs::survey_record() const
{
    encuesta_parameters s = survey.encuesta;
    s.vec_QS_questions = {"q1", "q2"};
    s.vec_QS_subject_titles = {"Math", "Art"};
    return s;
}

QList<QByteArray> lines_of(const QString &path)
{
    QList<QByteArray> lines = test_files::read_all(path).split('\n');
    for (QByteArray &l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    // A final line end leaves one empty piece after the split; blank lines elsewhere stay.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QList<QByteArray> rows_of(const QString &path)
{
    const QList<QByteArray> lines = lines_of(path);
    // Index of the column titles: heading at 6 gives 7, and rows start at 8.
    const qsizetype title = lines.indexOf("TEST RESULTS:") + 1;
    return lines.mid(title + 1);
}

