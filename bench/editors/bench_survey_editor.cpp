// One quiet redraw of the survey editor's answer-sheet preview, as every
// keystroke in a field makes: the sheet drawn into an image, then put into
// the view's scene. The largest layouts the limits allow.
#include "app/core/globals.h"
#include "connection/client_connection.h"
#include "editors/survey_editor.h"
#include "mainwindow/ventana_principal.h"
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Builds a survey of the given size, with one text for each question and one title for each
// subject, so the two vectors are as long as the counts say.
encuesta_parameters big_survey(int questions, int subjects, const QString &logo)
{
    encuesta_parameters e;
    e.QS_code_in = QStringLiteral("1201");
    e.QS_num_questions = QString::number(questions);
    // In a survey this field carries the number of subjects, not of answers; the boxes have their
    // own count in QS_num_boxes. The benchmark reads it back from spinBox2.
    e.QS_num_answers = QString::number(subjects);
    e.QS_use_ID = e.QS_use_code = e.QS_use_group = QStringLiteral("1");
    e.QS_correct_file = QStringLiteral("0");
    e.QS_test_name = QStringLiteral("Final survey");
    e.QS_test_kind = QStringLiteral("2");
    e.QS_num_boxes = QStringLiteral("5");
    for (int k = 1; k <= questions; ++k)
        e.vec_QS_questions.push_back(QStringLiteral("How clear were the explanations of part %1?").arg(k));
    for (int k = 1; k <= subjects; ++k)
        e.vec_QS_subject_titles.push_back(QStringLiteral("Subject %1").arg(k));
    e.QS_ID_title = QStringLiteral("ID");
    e.QS_CODI_title = QStringLiteral("CODE");
    e.QS_group_title = QStringLiteral("GROUP");
    e.QS_test_title = QStringLiteral("End of year survey");
    e.QS_instructions = QStringLiteral("Mark one box for each subject.");
    e.QS_logo_file = logo;
    e.QS_field_name = QStringLiteral("Name");
    e.QS_field_surname = QStringLiteral("Surname");
    e.QS_field_date = QStringLiteral("Date");
    e.QS_big_letters = QStringLiteral("0");
    e.QS_test_enunciado = QStringLiteral("8");
    return e;
}
}  // namespace

static void BM_quiet_redraw(benchmark::State &state)
{
    const int questions = int(state.range(0));
    const int subjects = int(state.range(1));
    QTemporaryDir dir;
    __QS_path_user = dir.path() + QLatin1Char('/');
    __QS_path_logos = dir.path() + QStringLiteral("/logos/");
    QDir().mkpath(__QS_path_logos);
    QImage logo(800, 400, QImage::Format_RGB32);
    logo.fill(Qt::white);
    // The temporary painter is destroyed at the end of the statement, which completes the drawing
    // before the logo is saved.
    QPainter(&logo).fillRect(50, 50, 700, 300, QColor(20, 60, 160));
    logo.save(__QS_path_logos + QStringLiteral("school.png"));

    VentanaPrincipal main_window;
    ClientConnection connection;
    temp_enc_zel editor(QStringLiteral("teacher"), &connection,
                        big_survey(questions, subjects, QStringLiteral("school.png")), {1201}, {}, 0, &main_window);
    // Besides the three counts, the editor must have drawn exactly once while being built; the
    // check after the loop starts from that one.
    if (editor.spinBox1->value() != questions || editor.spinBox2->value() != subjects ||
        editor.spinBox_num_casillas->value() != 5 || editor.redraws() != 1) {
        state.SkipWithError("the editor did not draw the survey");
        return;
    }
    for (auto _ : state)
        editor.refresh_sheet_preview();
    // Each iteration has to add one redraw, so 100 iterations must end at 101. A call that
    // returned without drawing would make the average look faster than a real redraw.
    if (editor.redraws() != 1 + int(state.iterations()))
        state.SkipWithError("a redraw was refused");
}
// The first number is the questions, the second the subjects: 6 with 12, then 10 with 4.
BENCHMARK(BM_quiet_redraw)->Args({6, 12})->Args({10, 4})->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Set before QApplication, which reads it at start-up, and only when empty, so a platform
    // chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
