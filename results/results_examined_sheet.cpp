// The inspected sheet: its corrected image on the layer the display buttons
// choose, with the results painted on it (sheet_painting.h), the checks of
// its version, answer changes on the image and the image viewer.
#include "app/core/globals.h"
#include "app/core/typed_number.h"
#include "app/image_helpers.h"
#include "app/message_box.h"
#include "correction/box_file.h"
#include "results/correction_results.h"
#include "results/decimal_mark.h"
#include "results/inspector_scene.h"
#include "results/mark_computation.h"
#include "results/sheet_identity.h"
#include "results/sheet_painting.h"
#include "results/survey_sheet_drawing.h"
#include "viewers/image_viewer.h"
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QTreeWidgetItem>
#include <opencv2/imgproc.hpp>

namespace {
// Shows the selected sheet and lets its answers be changed on the image. Showing loads the image
// and its boxes, rebuilds four layers (plain, with marks band, with info, with both) and paints
// the results on the one the display buttons choose, which then goes to the scene with its box
// mask. b_sheet_loaded tells whether vec_box_rects belongs to the current sheet, so it guards the
// use of the boxes when painting. Versions are matched by the row's code and group. Answer changes
// reload the image, paint on it, update the row and write the image back; saving the result file
// is left to the caller.
QTreeWidgetItem *first_selected(QTreeWidget *tree)
{
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}
}  // namespace

// Makes a sheet the current one. Its path and place are noted as the row the edit form belongs to,
// before the form is refilled; a null item clears both and leaves nothing to paint.
void correction_results::show_exam(QTreeWidgetItem *item_exam)
{
    QS_edit_path = item_exam ? item_exam->text(kColumnTestPath) : QString();
    i32_edit_place = item_exam ? item_exam->data(kColumnTestPath, kRowPlaceRole).toInt() : 0;
    refresh_edit_marks_form(item_exam);
    paint_sheet(item_exam);
}

void correction_results::show_exam2()
{
    if (QTreeWidgetItem *item = first_selected(treeWidget))
        show_exam(item);
}

void correction_results::pushButton_display_solutions_clicked() { show_exam2(); }

// Repaints without going through show_exam, so the form and the noted edit row stay as they are
// and values typed but not applied are kept.
void correction_results::display_marks_in_tests()
{
    if (QTreeWidgetItem *item = first_selected(treeWidget))
        paint_sheet(item);
}

// Loading comes first because it rebuilds the layers from the image file; painting on layers left
// from the last call would put new results over old ones.
void correction_results::paint_sheet(QTreeWidgetItem *item_exam)
{
    if (!item_exam)
        return;
    load_exam_at_label(item_exam);
    // Only a marked sheet has answers to ring and a mark to show; a survey's
    // answers are answers, neither right nor wrong.
    if (b_permutations_available)
        change_all_results_exam(item_exam);
    else if (ui32_test_kind == 2)
        paint_survey_sheet(item_exam);
}

// Without an image the blank page put up by load_exam_at_label stays, as there are no boxes to
// paint answers on.
void correction_results::paint_survey_sheet(QTreeWidgetItem *item_exam)
{
    if (!b_sheet_loaded)
        return;
    const auto [layer, mask] = chosen_layer();
    QPainter painter(layer);
    // On the layers with a marks band the sheet lies one band lower, so the answers are shifted by
    // the same height.
    paint_survey_answers(painter, answer_cells(item_exam), vec_box_rects, encuesta_parameters_in.QS_num_boxes.toInt(),
                         pushButton_display_marks->isChecked() ? kBandHeight : 0);
    // Painting has to end before the layer is copied into a pixmap for the scene.
    painter.end();
    reset_background_inspector_view(*layer, *mask);
}

// Loads the sheet's image and boxes, then rebuilds every mask and layer from them and shows the
// plain sheet. An empty path counts as a missing image. The result painters replace this first
// view when they have something to add.
void correction_results::load_exam_at_label(QTreeWidgetItem *item_exam)
{
    if (!item_exam)
        return;
    const QString path = item_exam->text(kColumnTestPath);
    const cv::Mat image = path.isEmpty() ? cv::Mat() : load_image_bgr(path);
    b_sheet_loaded = !image.empty();
    static const std::vector<box_rect> no_boxes;
    if (b_sheet_loaded) {
        Qim_corrected = QImage(image.cols, image.rows, QImage::Format_ARGB32);
        ipl_to_qimage(image, Qim_corrected);
        read_file_aio(box_file_of(path));
    } else {
        // A sheet without its image shows a blank page, never the sheet before.
        Qim_corrected = QImage(kPageWidth, kPageHeight, QImage::Format_ARGB32);
        Qim_corrected.fill(Qt::white);
    }
    // When the image is missing, vec_box_rects still holds the boxes of an earlier sheet. The
    // empty list is used in its place, so the blank page has no boxes to click.
    const std::vector<box_rect> &boxes = b_sheet_loaded ? vec_box_rects : no_boxes;
    fill_box_mask(Qim_corrected_mask, boxes, 0);
    fill_box_mask(Qim_info_mask, boxes, 0);
    // Masks must match their layers: those with a marks band on top move the boxes down by the
    // band's height, the other two do not.
    fill_box_mask(Qim_marks_mask, boxes, kBandHeight);
    fill_box_mask(Qim_marks_info_mask, boxes, kBandHeight);
    place_sheet(Qim_corrected, Qim_marks, kBandHeight);
    place_sheet(Qim_corrected, Qim_marks_info, kBandHeight);
    place_sheet(Qim_corrected, Qim_info, 0);
    reset_background_inspector_view(Qim_corrected, Qim_corrected_mask);
}

void correction_results::read_file_aio(const QString &path) { ::read_file_aio(path, vec_box_rects); }

// Replaces the scene's contents with a layer and its mask. Clearing deletes the old items, so
// pointers to them must not be kept.
void correction_results::reset_background_inspector_view(QImage &Qim_in, QImage &Qim_in_mask)
{
    scene_inspector->clear();
    view_inspector->setSceneRect(0, 0, Qim_in.width(), Qim_in.height());
    Qim_shown_mask = Qim_in_mask;
    // The mask is added before the picture and so lies beneath it, since items of equal depth
    // stack in the order they were added.
    scene_inspector->addPixmap(QPixmap::fromImage(Qim_in_mask));
    QGraphicsPixmapItem *picture = scene_inspector->addPixmap(QPixmap::fromImage(Qim_in));
    picture->setTransformationMode(Qt::SmoothTransformation);
}

// Gives the layer and the mask that belongs with it. They must be used as a pair, as a mask with
// another band height would put clicks on the wrong boxes. The pointers are to members, and
// callers paint straight on the layer.
std::pair<QImage *, QImage *> correction_results::chosen_layer()
{
    const bool marks = pushButton_display_marks->isChecked(), info = pushButton_display_info->isChecked();
    if (marks && info)
        return {&Qim_marks_info, &Qim_marks_info_mask};
    if (info)
        return {&Qim_info, &Qim_info_mask};
    if (marks)
        return {&Qim_marks, &Qim_marks_mask};
    return {&Qim_corrected, &Qim_corrected_mask};
}

// Puts a message in the band above the sheet. Only the layers with marks have that band, so with
// the marks button off the plain sheet is shown and the message is left out.
void correction_results::show_message_layer(const QString &message)
{
    if (!pushButton_display_marks->isChecked()) {
        reset_background_inspector_view(Qim_corrected, Qim_corrected_mask);
        return;
    }
    QPainter painter(&Qim_marks);
    QFont font;
    QPen pen;
    QString text = message;
    draw_top_legend_inspector(0, 0, kPageWidth, kBandHeight, painter, font, pen, text);
    painter.end();
    reset_background_inspector_view(Qim_marks, Qim_marks_mask);
}

// Cell 0 is the first answer column: the fixed columns are skipped, so an index here is the tree
// column less kFixedColumns.
QStringList correction_results::answer_cells(QTreeWidgetItem *item_exam) const
{
    QStringList cells;
    for (int c = kFixedColumns; c < treeWidget->columnCount(); ++c)
        cells << item_exam->text(c);
    return cells;
}

// Collects the answers of all permutations with the sheet's code and group; there can be more than
// one. The result is empty when the code or group was not read. The pointers lead into
// vec_permutations and hold only until that vector changes.
std::vector<const std::vector<char> *> correction_results::sheet_versions(QTreeWidgetItem *item_exam) const
{
    std::vector<const std::vector<char> *> out;
    const sheet_identity id = read_sheet_identity(item_exam->text(kColumnCode), item_exam->text(kColumnGroup));
    if (!id.is_read())
        return out;
    for (const permutations_answers &v : vec_permutations)
        if (v.code == id.code && v.group == id.group)
            out.push_back(&v.vec_answers);
    return out;
}

// Joins a mark with the display options as they are now, so a legend has to be made again after an
// option changes. The decimal mark is exchanged only in the text; passes is taken from the outcome
// as it is.
top_legend correction_results::legend_of(const mark_outcome &mark) const
{
    top_legend l;
    l.show_wrong = b_show_wrong_questions;
    l.show_blank = b_show_blank_questions;
    l.show_correct = b_show_correct_questions;
    l.show_mark = b_show_marks;
    l.show_pass_fail = b_show_pass_fail;
    l.use_threshold = b_use_threshold;
    l.wrong = mark.counts.wrong;
    l.correct = mark.counts.correct;
    l.blank = mark.counts.blank;
    l.mark_text = with_decimal_mark(mark.text, __QS_decimal_point);
    l.passes = mark.passes;
    l.approved = lineEdit_approved->text();
    l.failed = lineEdit_failed->text();
    return l;
}

// Paints an exam sheet's answers and legends on the chosen layer. It does not load the image, so
// load_exam_at_label must have run for this sheet. A sheet whose code or group is unread, or
// matches no permutation, gets a message instead and no mark.
void correction_results::change_all_results_exam(QTreeWidgetItem *item_exam)
{
    if (!check_code_group(item_exam)) {
        show_message_layer(QStringLiteral("Code ") + tr("and") + QStringLiteral(" Group ") +
                           tr("boxes are not detected"));
        return;
    }
    b_permutation_found = check_selected_permutation_exists(item_exam);
    if (!b_permutation_found) {
        show_message_layer(tr("Code and Group does not match with any permutation defined"));
        return;
    }
    const auto [layer, mask] = chosen_layer();
    const bool marks = pushButton_display_marks->isChecked(), info = pushButton_display_info->isChecked();
    // Static because the input holds a pointer to it, used when the sheet has no image and
    // vec_box_rects is not its own.
    static const std::vector<box_rect> no_boxes;
    sheet_paint_input in;
    in.cells = answer_cells(item_exam);
    in.boxes = b_sheet_loaded ? &vec_box_rects : &no_boxes;
    in.answers = exam_parameters_in.QS_num_answers.toInt();
    in.correction_file = exam_parameters_in.QS_correct_file.toInt() > 0;
    in.shift = marks ? kBandHeight : 0;
    in.alerts = current_alert_rule();
    in.versions = sheet_versions(item_exam);
    in.show_solutions = pushButton_display_solutions->isChecked();
    in.discards = &vec_discard_questions;
    in.code_cell = item_exam->text(kColumnCode);
    in.group_cell = item_exam->text(kColumnGroup);

    QPainter painter(layer);
    const sheet_paint_result painted = paint_exam_answers(painter, in);
    // The counts come from the painting itself, so it must run before the mark is worked out. The
    // path goes along as the key under which forced marks are kept.
    const mark_outcome mark = inspected_mark(item_exam->text(kColumnTestPath), painted.counts);
    QS_sheet_mark_shown = legend_of(mark).mark_text;
    QFont font;
    QPen pen;
    qint32 record = painted.discard_record;
    const QRect top(0, 0, kPageWidth, kBandHeight);
    // The bottom legend starts where the sheet ends: at kPageHeight, or one band further down when
    // the marks band has pushed the sheet lower. The plain layer has no bands and gets no legend.
    if (marks && info) {
        draw_bottom_legend_inspector(0, kPageHeight + kBandHeight, kPageWidth, kBandHeight, record, painter, font, pen);
        draw_top_legend(painter, top, legend_of(mark));
    } else if (info) {
        draw_bottom_legend_inspector(0, kPageHeight, kPageWidth, kBandHeight, record, painter, font, pen);
    } else if (marks) {
        draw_top_legend(painter, top, legend_of(mark));
    }
    painter.end();
    reset_background_inspector_view(*layer, *mask);
}

void correction_results::draw_top_legend_inspector(qint32 ui32_x_start, qint32 ui32_y_start, qint32 ui32_width,
                                                   qint32 ui32_height, QPainter &painter, QFont &, QPen &,
                                                   quint32 &num_wrong, quint32 &num_correct, quint32 &num_blank,
                                                   QString &QS_final_res)
{
    // The sheet's own painting judges by its mark; called with a text alone,
    // the text read as a number decides.
    mark_outcome mark;
    mark.counts = {int(num_correct), int(num_wrong), int(num_blank)};
    mark.text = QS_final_res;
    // Text that is not a number counts as 0.0, so it passes only when the threshold is zero or
    // below.
    mark.passes = parse_typed_number(QS_final_res).value_or(0.0) >= fl64_threshold;
    const top_legend l = legend_of(mark);
    draw_top_legend(painter, QRect(ui32_x_start, ui32_y_start, ui32_width, ui32_height), l);
}

void correction_results::draw_top_legend_inspector(qint32 ui32_x_start, qint32 ui32_y_start, qint32 ui32_width,
                                                   qint32 ui32_height, QPainter &painter, QFont &, QPen &,
                                                   QString &QS_final_res)
{
    draw_top_message(painter, QRect(ui32_x_start, ui32_y_start, ui32_width, ui32_height), QS_final_res);
}

void correction_results::draw_bottom_legend_inspector(qint32 ui32_x_start, qint32 ui32_y_start, qint32 ui32_width,
                                                      qint32 ui32_height, qint32 &i32_perm_matched, QPainter &painter,
                                                      QFont &, QPen &)
{
    // A negative record means that no discard list matched, and then nothing is drawn. The sign is
    // tested before the cast, which would turn -1 into a huge index.
    if (i32_perm_matched < 0 || size_t(i32_perm_matched) >= vec_discard_questions.size())
        return;
    const struct_discard_questions &d = vec_discard_questions[size_t(i32_perm_matched)];
    draw_bottom_legend(painter, QRect(ui32_x_start, ui32_y_start, ui32_width, ui32_height), int(d.QSL_evaluated.size()),
                       int(d.QSL_discarded.size()));
}

// Tells whether the fields that identify the sheet were read; a '?' in a cell marks a digit that
// was not. A setting of zero or more makes the field count, so with code 0 and group -1 only the
// code cell matters. If neither counts, or the test kind is not 1 or 2, the answer is false.
bool correction_results::check_code_group(QTreeWidgetItem *item_exam)
{
    int use_code = -1, use_group = -1;
    if (ui32_test_kind == 1) {
        use_code = exam_parameters_in.QS_use_code.toInt();
        use_group = exam_parameters_in.QS_use_group.toInt();
    } else if (ui32_test_kind == 2) {
        use_code = encuesta_parameters_in.QS_use_code.toInt();
        use_group = encuesta_parameters_in.QS_use_group.toInt();
    } else {
        return false;
    }
    const bool code_read = !item_exam->text(kColumnCode).contains(QLatin1Char('?'));
    const bool group_read = !item_exam->text(kColumnGroup).contains(QLatin1Char('?'));
    if (use_code >= 0 && use_group >= 0)
        return code_read && group_read;
    if (use_code >= 0)
        return code_read;
    if (use_group >= 0)
        return group_read;
    return false;
}

bool correction_results::check_selected_permutation_exists(QTreeWidgetItem *item_exam)
{
    return find_sheet_version(read_sheet_identity(item_exam->text(kColumnCode), item_exam->text(kColumnGroup)),
                              vec_permutations) >= 0;
}

// An answer is right if any of the sheet's versions has it at this position. Versions too short to
// hold the position are passed over.
bool correction_results::check_permutation(QTreeWidgetItem *item_exam, quint32 num_answer, quint8 answer_result)
{
    for (const std::vector<char> *v : sheet_versions(item_exam))
        if (num_answer < v->size() && quint8((*v)[num_answer]) == answer_result)
            return true;
    return false;
}

// Unlike check_permutation, this looks at the first matching version alone. The value passes
// through quint8, so a stored char cannot come out negative and be taken for the -1 that means no
// solution.
int correction_results::check_permutation_solution(QTreeWidgetItem *item, quint32 num_answer)
{
    const std::vector<const std::vector<char> *> versions = sheet_versions(item);
    if (versions.empty() || num_answer >= versions.front()->size())
        return -1;
    return quint8((*versions.front())[num_answer]);
}

// Reports failure through its result and shows no message. The alpha channel is dropped before
// writing. An image that cannot be converted gives false and leaves error as it was.
bool correction_results::write_sheet_picture_quietly(const QImage &image, const QString &path, QString &error)
{
    const cv::Mat four = qimage_to_ipl(image);
    cv::Mat bgr;
    if (!four.empty())
        cv::cvtColor(four, bgr, cv::COLOR_BGRA2BGR);
    return !bgr.empty() && write_image_replacing(bgr, path, &error);
}

bool correction_results::write_sheet_picture(const QImage &image, const QString &path)
{
    QString error;
    if (write_sheet_picture_quietly(image, path, error))
        return true;
    show_warning(this,
                 tr("The image could not be written. Please, check that the folder can be written and that "
                    "there is enough space in the disc.\n Error in file: ") +
                     path,
                 error);
    return false;
}

// Changes one answer in the selected row and on its image. first_box is the first box of the
// answer's group and letter the position in it. Only the tree and the image file are written here;
// callers save the results afterwards. The image is written only if it was loaded, so the blank
// page of a missing one does not end up at its path.
void correction_results::change_answer(int first_box, int letter, int column)
{
    QTreeWidgetItem *item = first_selected(treeWidget);
    if (!item || column >= treeWidget->columnCount())
        return;
    // The image is read again so that the change is painted on the stored picture.
    load_exam_at_label(item);
    const QString now = paint_answer_change(Qim_corrected, vec_box_rects, first_box,
                                            ui32_test_kind == 2 ? encuesta_parameters_in.QS_num_boxes.toInt()
                                                                : exam_parameters_in.QS_num_answers.toInt(),
                                            letter, item->text(column));
    item->setText(column, now);
    // The answer stands in the row even when its image cannot be rewritten.
    if (b_sheet_loaded)
        write_sheet_picture(Qim_corrected, item->text(kColumnTestPath));
    if (b_permutations_available)
        change_all_results_exam(item);
}

// pregunta is a box row, not a question. With two rows for each question, row 6 belongs to answer
// column 6 / 2 = 3, while the box index is still taken from row 6.
void correction_results::change_result_exam(int casilla, int pregunta)
{
    const int answers = exam_parameters_in.QS_num_answers.toInt();
    if (answers < 1 || casilla < 0 || casilla >= answers || pregunta < 0)
        return;
    const bool two_rows = exam_parameters_in.QS_correct_file.toInt() > 0;
    change_answer(exam_box_index(pregunta, answers, 0), casilla, kFixedColumns + (two_rows ? pregunta / 2 : pregunta));
}

void correction_results::change_result(int casilla, int pergunta, int subject)
{
    const int answers = encuesta_parameters_in.QS_num_boxes.toInt();
    const int subjects = int(encuesta_parameters_in.vec_QS_subject_titles.size());
    if (answers < 1 || casilla < 0 || casilla >= answers || pergunta < 0 || subject < 0 || subject >= subjects)
        return;
    // The inverse of the split in edit_clicked_box: with 4 answers and 3 subjects, question 2,
    // subject 1, box 2 gives 24 + 4 + 2 = 30. The group then starts at box 28 and the column is
    // kFixedColumns + 7. A question past the end is caught by the column test in change_answer.
    const int box = pergunta * subjects * answers + subject * answers + casilla;
    change_answer(box - casilla, casilla, kFixedColumns + pergunta * subjects + subject);
}

void correction_results::image_viewer_inspector()
{
    QTreeWidgetItem *item = first_selected(treeWidget);
    if (!item)
        return;
    // A sheet without a matching version was not painted on the chosen layer, so the marks layer
    // is opened, which is where show_message_layer writes its message.
    const QImage &shown = check_selected_permutation_exists(item) ? *chosen_layer().first : Qim_marks;
    image_viewer = open_image_viewer(shown, this);
}
