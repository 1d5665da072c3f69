#pragma once
// The results windows' tests run on the files of real correction runs: an
// exam (code 1234, 5 questions of 4 answers, two scans a.png and b.png) and
// a survey (code 77), corrected once per test program, copied fresh for each
// case.
#include "tests/correction/correction_fixture.h"
#include "tests/support/window_shots.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QDir>
#include <QTemporaryDir>

class QWidget;

class results_runs {
public:
    test_fixture exam = make_exam_fixture("1234", 5, 4);
    test_fixture survey = make_survey_fixture("77", 2, 2, 3);
    QString exam_run, survey_run;  // output folders, each with its final "/"

    // Corrects the scans; false when the sheet drawers or the recognition are missing.
    bool make();
    // A fresh copy of a run's output folder; the path of its result file.
    QString copy_run(const QString &run);
    // A result file with the exam's run header and these rows, in a folder of its own.
    QString exam_file(const QList<QByteArray> &rows, const QString &name = QStringLiteral("made.xm"));
    // A new empty folder.
    QString folder();
    QString path(const QString &name) const { return dir_.filePath(name); }
    // The survey's record as the window receives it.
    encuesta_parameters survey_record() const;

private:
    QTemporaryDir dir_;
    int copies_ = 0;
};

// A file's lines without their line ends.
QList<QByteArray> lines_of(const QString &path);
// The rows of a result file after its column-title line.
QList<QByteArray> rows_of(const QString &path);

// With ZORVIK_RESULTS_SHOTS set to a folder, windows are saved there as we
// look at them, in the language ZORVIK_RESULTS_LANGUAGE names (en, es, ca).
class results_shots : public window_shots::session {
public:
    results_shots() : window_shots::session("ZORVIK_RESULTS_SHOTS", "ZORVIK_RESULTS_LANGUAGE") {}
};
