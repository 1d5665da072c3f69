/*
 * Opens results windows by two routes. A request to the window factory runs a builder, which takes
 * its data from the main window's session and returns the new window without showing it. After a
 * correction run, a hook gets the data as arguments and shows the window itself. On both routes
 * the type of the record passed, exam or survey, selects the constructor of correction_results.
 * Neither route works until install_results_windows has run.
 */
#include "results/results_windows.h"
#include "connection/user_session.h"
#include "correction/correction_hooks.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/window_factory.h"
#include "results/combine_results.h"
#include "results/correction_results.h"

namespace {
// From the main window: the selected test's versions, record and names.
QWidget *build_from_main_window(const window_request &r, VentanaPrincipal *main)
{
    // The session is reached through the main window, so without one there is nothing to build
    // from and the result is null.
    if (!main)
        return nullptr;
    UserSession *s = main->session();
    // One builder serves both kinds; whatever is not a survey is built as an exam.
    if (r.kind == window_kind::results_survey)
        return new correction_results(s->vec_permutations, r.result_file, main->current_encuesta(), s->vec_students,
                                      r.results_flag, main);
    return new correction_results(s->vec_permutations, r.result_file, main->current_exam(), s->vec_students,
                                  r.results_flag, main);
}

// After a correction run the window is shown as it is, a top-level window
// that deletes itself on close.
void show_after_run(correction_results *w)
{
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Given a parent, a widget is embedded in it unless Qt::Window is set. Changing the flags
    // hides a widget, so this comes before show().
    w->setWindowFlags(w->windowFlags() | Qt::Window);
    w->show();
}
}  // namespace

void install_results_windows()
{
    register_window_builder(window_kind::results_exam, build_from_main_window);
    register_window_builder(window_kind::results_survey, build_from_main_window);
    register_window_builder(window_kind::combine_results, [](const window_request &r, VentanaPrincipal *main) {
        return new combine_results(r.test_code, r.test_kind, r.num_questions, r.num_answers, main);
    });
    correction_window_hooks &hooks = correction_hooks();
    hooks.open_results_exam = [](const std::vector<permutations_answers> &versions, const QString &file,
                                 const exam_parameters &exam, const std::vector<struct_student> &students, int flag,
                                 QWidget *main_window) {
        // The versions arrive const, so the constructor gets a local copy. That copy ends with
        // this call, and the window must not keep a reference to it.
        std::vector<permutations_answers> own = versions;
        show_after_run(new correction_results(own, file, exam, students, flag, main_window));
    };
    hooks.open_results_survey = [](const std::vector<permutations_answers> &versions, const QString &file,
                                   const encuesta_parameters &survey, const std::vector<struct_student> &students,
                                   int flag, QWidget *main_window) {
        std::vector<permutations_answers> own = versions;
        show_after_run(new correction_results(own, file, survey, students, flag, main_window));
    };
}
