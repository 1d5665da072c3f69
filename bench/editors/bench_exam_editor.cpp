// One quiet redraw of the exam editor's answer-sheet preview, as every
// keystroke in a field of the first tab makes: the sheet drawn into an image,
// then put into the view's scene. And Edit on an exam of 20 statements with
// 4 answers each and a logo: the editor built, shown maximised and painted.
#include "app/core/globals.h"
#include "bench/window_opening.h"
#include "connection/client_connection.h"
#include "editors/exam_editor.h"
#include "mainwindow/ventana_principal.h"
#include "tests/editors/editor_fixture.h"
#include <QApplication>
#include <QDir>
#include <QGraphicsView>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// The exam for the redraw benchmark. Counts and flags are held as text, and the 128 questions and
// 5 answers are checked again in BM_quiet_redraw, so the numbers must be changed in both places.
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
    // A bare file name: the caller saves the picture in the logos folder under the same name.
    e.QS_logo_file = logo;
    e.QS_field_name = QStringLiteral("Name");
    e.QS_field_surname = QStringLiteral("Surname");
    e.QS_field_date = QStringLiteral("Date");
    e.QS_big_letters = QStringLiteral("0");
    e.QS_test_enunciado = QStringLiteral("8");
    return e;
}

// A picture of the size given, saved at `path`.
void save_picture(const QString &path, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    // A new QImage of a given size has undefined pixels, so the background has to be filled before
    // the block is drawn.
    picture.fill(Qt::white);
    // The block leaves a white frame: at 800 x 400 it starts at (50, 50) and measures 700 x 300.
    // The painter is a temporary that ends with this statement, so the drawing is finished before
    // the picture is saved.
    QPainter(&picture).fillRect(width / 16, height / 8, width * 7 / 8, height * 3 / 4, QColor(20, 60, 160));
    picture.save(path);
}

// A bank of 60 statements of three paragraphs and four answers, the first 20
// in the test; every fourth shows the figure.
std::vector<struct_statement> bank_of_sixty(const QString &figure)
{
    std::vector<struct_statement> bank;
    for (quint32 id = 1; id <= 60; ++id) {
        struct_statement s = sample_statement(id);
        // One arg() call fills both places marked %1, so the mass and the time are both the
        // statement's id.
        s.QS_statement = QStringLiteral("<p>A body of %1 kg falls from rest.</p><p>Air resistance is <b>neglected</b> "
                                        "and g is 9.8 m/s<sup>2</sup>.</p><p>How far has it fallen after %1 s?</p>")
                             .arg(id);
        // Ids 4, 8, 12, 16 and 20 bring the figure into the first 20 statements, so the opened
        // test has five of them.
        if (id % 4 == 0)
            s.QS_statement += QStringLiteral("<p><img src=\"%1\" width=\"300\" height=\"200\" /></p>").arg(figure);
        QStringList answers;
        // The second answer is the right distance, 4.9 times the time squared. For id 2 the four
        // are 9.8, 19.6, 29.4 and 39.2 m.
        for (int a = 1; a <= 4; ++a)
            answers << QStringLiteral("<p>%1 m</p>").arg(4.9 * id * id * a / 2.0);
        s.QS_answers = answers.join(QStringLiteral("++||----"));
        bank.push_back(s);
    }
    return bank;
}
}  // namespace

// Only refresh_sheet_preview() is timed; the folders, logo and editor are made once before the
// loop.
static void BM_quiet_redraw(benchmark::State &state)
{
    QTemporaryDir dir;
    // Both paths end in a slash because file names are appended to them directly. The temporary
    // folder is declared first and so is removed last, after the editor is gone.
    __QS_path_user = dir.path() + QLatin1Char('/');
    __QS_path_logos = dir.path() + QStringLiteral("/logos/");
    QDir().mkpath(__QS_path_logos);
    save_picture(__QS_path_logos + QStringLiteral("school.png"), 800, 400);

    // The editor receives pointers to the window and the connection, so they are declared before
    // it and destroyed after it.
    VentanaPrincipal main_window;
    ClientConnection connection;
    myQtApp editor(__QS_path_user, QStringLiteral("teacher"), &connection, big_exam(QStringLiteral("school.png")),
                   {1201}, {}, {}, {}, {}, {}, {}, false, &main_window);
    // Without this check an editor that came up with other counts or no image would still give a
    // time, but for different work.
    if (editor.spinBox1->value() != 128 || editor.spinBox2->value() != 5 || editor.sheet_image().isNull()) {
        state.SkipWithError("the editor did not draw the 128 x 5 sheet");
        return;
    }
    for (auto _ : state)
        editor.refresh_sheet_preview();
}
BENCHMARK(BM_quiet_redraw)->Unit(benchmark::kMillisecond);

static void BM_open_editor(benchmark::State &state)
{
    const EditorFolders folders;
    // A school's logo as it comes from a scanner or a web page.
    save_picture(__QS_path_logos + folders.logo_name, 2400, 1200);
    exam_parameters exam = sample_exam();
    exam.QS_logo_file = folders.logo_name;
    // This count, the ids listed in in_test and the row check in the loop all have to agree on 20.
    exam.QS_num_questions = QStringLiteral("20");
    struct_test_statements in_test;
    in_test.i32_test_code = exam.QS_code_in.toInt();
    // The ids go in as text and match the first 20 of the 60 statements in the bank, which is
    // passed whole.
    for (int id = 1; id <= 20; ++id)
        in_test.QS_list_test_staments << QString::number(id);
    const QString figure = __QS_path_user + QStringLiteral("figure.png");
    save_picture(figure, 1200, 800);
    const std::vector<struct_statement> bank = bank_of_sixty(figure);
    VentanaPrincipal main_window;
    ClientConnection connection;
    for (auto _ : state) {
        // Created on the heap so that its destruction can be placed in the paused stretch below; a
        // local editor would be destroyed on the clock.
        auto *editor = new myQtApp(__QS_path_user, QStringLiteral("teacher"), &connection, exam, {1201, 1202},
                                   sample_labels(), bank, struct_label_attributes(), {QStringLiteral("Maths")},
                                   stored_options(), in_test, false, &main_window);
        show_as_opened(editor, true);
        if (editor->table_data->rowCount() != 20) {
            state.SkipWithError("the editor did not list the 20 statements");
            return;
        }
        state.PauseTiming();
        __b_forced_closed = true;  // close without questions
        delete editor;
        // The flag is global, so it is put back before the next editor is built and opens under
        // normal conditions.
        __b_forced_closed = false;
        state.ResumeTiming();
    }
}
// Measured by the wall clock, so time spent waiting while the window opens counts as well as this
// thread's processor time.
BENCHMARK(BM_open_editor)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // Comes before QApplication, which settles its platform and screens while it is being
    // constructed.
    const laptop_screen screen;
    QApplication app(argc, argv);
    // QApplication has already taken its own options out of argc and argv; this call takes out
    // those of the benchmark library.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
