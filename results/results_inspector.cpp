// The inspected sheet: its corrected image with the results painted on it,
// the legends, and the checks of its version. Filled by the scoring work.
#include "results/correction_results.h"

// Defines the inspected sheet's operations with empty bodies, so calling them paints nothing and
// changes no state. Arguments passed by reference, such as the images and the legends' counters,
// keep the value the caller gave them and must be initialised beforehand. The checks answer with
// constants, whichever row they are given.
void correction_results::show_exam(QTreeWidgetItem *) {}
void correction_results::show_exam2() {}
void correction_results::pushButton_display_solutions_clicked() {}
void correction_results::display_marks_in_tests() {}
void correction_results::load_exam_at_label(QTreeWidgetItem *) {}
void correction_results::read_file_aio(const QString &) {}
void correction_results::reset_background_inspector_view(QImage &, QImage &) {}
void correction_results::change_all_results_exam(QTreeWidgetItem *) {}
void correction_results::change_all_results_encuesta(QTreeWidgetItem *) {}
void correction_results::draw_top_legend_inspector(qint32, qint32, qint32, qint32, QPainter &, QFont &, QPen &,
                                                   quint32 &, quint32 &, quint32 &, QString &)
{
}
// Chosen over the overload above when the three quint32 counters are left out of the call.
void correction_results::draw_top_legend_inspector(qint32, qint32, qint32, qint32, QPainter &, QFont &, QPen &,
                                                   QString &)
{
}
void correction_results::draw_bottom_legend_inspector(qint32, qint32, qint32, qint32, qint32 &, QPainter &, QFont &,
                                                      QPen &)
{
}
bool correction_results::check_code_group(QTreeWidgetItem *) { return false; }
bool correction_results::check_selected_permutation_exists(QTreeWidgetItem *) { return false; }
bool correction_results::check_permutation(QTreeWidgetItem *, quint32, quint8) { return false; }
// Returns -1 where its neighbours return false; as a condition, -1 would count as true.
int correction_results::check_permutation_solution(QTreeWidgetItem *, quint32) { return -1; }
void correction_results::change_result_exam(int, int) {}
void correction_results::change_result(int, int, int) {}
void correction_results::image_viewer_inspector() {}
