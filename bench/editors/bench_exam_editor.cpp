// One quiet redraw of the exam editor's answer-sheet preview, as every
// keystroke in a field of the first tab makes: the sheet drawn into an image,
// then put into the view's scene.
#include "app/core/globals.h"
#include "connection/client_connection.h"
#include "editors/exam_editor.h"
#include "mainwindow/ventana_principal.h"
#include <QApplication>
#include <QDir>
#include <QGraphicsView>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
exam_parameters big_exam(const QString &logo)
{
    exam_parameters e;
    e.QS_code_in = QStringLiteral("1201");
    e.QS_num_questions = QStringLiteral("128");
    e.QS_num_answers = QStringLiteral("5");
    e.QS_use_ID = e.QS_use_code = e.QS_use_group = QStringLiteral("1");
    e.QS_correct_file = QStringLiteral("0");
    e.QS_test_name = QStringLiteral("Final exam");
    e.QS_test_kind = QStringLiteral("1");
    e.QS_ID_title = QStringLiteral("ID");
    e.QS_CODI_title = QStringLiteral("CODE");
    e.QS_group_title = QStringLiteral("GROUP");
    e.QS_test_title = QStringLiteral("Final exam of the year");
    e.QS_instructions = QStringLiteral("Use a dark pen and fill the boxes.");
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
    QTemporaryDir dir;
    __QS_path_user = dir.path() + QLatin1Char('/');
    __QS_path_logos = dir.path() + QStringLiteral("/logos/");
    QDir().mkpath(__QS_path_logos);
    QImage logo(800, 400, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter(&logo).fillRect(50, 50, 700, 300, QColor(20, 60, 160));
    logo.save(__QS_path_logos + QStringLiteral("school.png"));

    VentanaPrincipal main_window;
    ClientConnection connection;
    myQtApp editor(__QS_path_user, QStringLiteral("teacher"), &connection, big_exam(QStringLiteral("school.png")),
                   {1201}, {}, {}, {}, {}, {}, {}, false, &main_window);
    if (editor.spinBox1->value() != 128 || editor.spinBox2->value() != 5 || editor.sheet_image().isNull()) {
        state.SkipWithError("the editor did not draw the 128 x 5 sheet");
        return;
    }
    for (auto _ : state)
        editor.refresh_sheet_preview();
}
BENCHMARK(BM_quiet_redraw)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
