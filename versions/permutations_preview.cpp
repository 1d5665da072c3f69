// The answer sheet of the selected version: the sheet and its box map, the
// marked version, clicks on its boxes.
#include "app/core/globals.h"
#include "correction/encuesta_cell_grid.h"
#include "mainwindow/test_rows.h"
#include "sheets/test_entry_sheet.h"
#include "versions/permutations_scene.h"
#include "versions/set_permutations.h"
#include "versions/version_marks.h"
#include "viewers/image_viewer.h"
#include <QGraphicsPixmapItem>
#include <QGraphicsView>

namespace {
// A missing field, or one that is no number, reads as 0.
int field(const QStringList &entry, int k) { return entry.value(k).toInt(); }

// Counts through the box colours of one grid.
struct box_counter {
    // Numbers the boxes of a grid from 0. Each grid has a counter of its own with another blue
    // value: 255 for answers, 29 for the code, 28 for the group.
    explicit box_counter(int first_blue) : blue(first_blue) {}
    QRgb next() { return box_code_colour(index++, blue); }
    int index = 0;
    int blue;
};

// Writes the box's code colour in the map and tints the same pixels of the sheet by setting red to
// 150, so white becomes (150, 255, 255). The edges x2 and y2 are left out. Clipping goes by the
// map's size alone, so the sheet must be at least as large.
void paint_box(QImage &map, QImage &sheet, const BoxRect &b, QRgb colour)
{
    for (int y = qMax(0, b.y1); y < b.y2 && y < map.height(); ++y)
        for (int x = qMax(0, b.x1); x < b.x2 && x < map.width(); ++x) {
            map.setPixel(x, y, colour);
            const QRgb old = sheet.pixel(x, y);
            sheet.setPixel(x, y, qRgb(150, qGreen(old), qBlue(old)));
        }
}
}  // namespace

// Lists the used survey cells table by table, down each column and then on to the next. The box
// map is numbered in this order and the marks get the same list, so a change here moves both.
std::vector<int> set_permutations::survey_slots() const
{
    std::vector<int> rows;
    for (const auto &table : _vec_casillas)
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 4; ++r)
                if (table[size_t(r)][size_t(c)] != kNoCell)
                    rows.push_back(table[size_t(r)][size_t(c)]);
    return rows;
}

// Draws the empty sheet and fills the box grids that the map and the marks are laid out from;
// compute_mask_casillas() therefore has to run after it.
void set_permutations::compute_template_image()
{
    const QStringList &e = _test_entry;
    _use_id = field(e, 4);
    _test_kind = field(e, 9);
    struct_plantilla_texts texts;
    if (_test_kind != 1)
        survey_texts_from_row(e, int(__ui32_first_text_column), texts);
    QImage picture;
    draw_test_entry_image({e, _exam_parameters, _encuesta_parameters, texts}, picture, _vec_preview_grids,
                          _preview_field_rects);
    // The qMax() keeps a negative field from wrapping to a huge count in the cast to quint32.
    if (_test_kind != 1)
        build_encuesta_cell_grid(_vec_preview_grids[4], quint32(qMax(0, field(e, 2))), field(e, 3), _vec_casillas);
    _Qim_template = picture;
    _Qim_display = picture;
    reset_background_view(_Qim_display, _Qim_mask);
}

void set_permutations::compute_mask_casillas()
{
    _Qim_mask = QImage(_Qim_template.size(), QImage::Format_ARGB32);
    _Qim_mask.fill(0);
    const box_grid &answers = _vec_preview_grids[4];
    box_counter counter(255);
    if (_test_kind == 1) {
        const bool correction_rows = _exam_parameters.QS_correct_file.toInt() > 0;
        for (size_t row = 0; row < answers.size(); ++row)
            for (const BoxRect &b : answers[row]) {
                // The number is taken even for a correction row that is not painted, so the
                // numbering runs over all rows; insert_value_from_box() counts on that when it
                // divides.
                const QRgb colour = counter.next();
                if (!correction_rows || row % 2 == 0)
                    paint_box(_Qim_mask, _Qim_template, b, colour);
            }
    } else if (_test_kind == 2) {
        const int n = _encuesta_parameters.QS_num_boxes.toInt();
        for (int slot : survey_slots())
            for (int k = 0; k < n && slot < int(answers.size()) && k < int(answers[size_t(slot)].size()); ++k)
                paint_box(_Qim_mask, _Qim_template, answers[size_t(slot)][size_t(k)], counter.next());
    }
    box_counter code_counter(29), group_counter(28);
    for (const auto &row : _vec_preview_grids[2])
        for (const BoxRect &b : row)
            paint_box(_Qim_mask, _Qim_template, b, code_counter.next());
    for (const auto &row : _vec_preview_grids[3])
        for (const BoxRect &b : row)
            paint_box(_Qim_mask, _Qim_template, b, group_counter.next());
    _Qim_display = _Qim_template;
    reset_background_view(_Qim_display, _Qim_mask);
}

void set_permutations::reset_background_view(QImage &Qim_in, QImage &Qim_in_mask)
{
    _scene->clear();
    _view->setSceneRect(0, 0, Qim_in.width(), Qim_in.height());
    // The map goes in first and so lies under the sheet, hidden from view but still part of the
    // scene. Only the sheet is scaled smoothly, as blending would falsify the map's colours.
    _scene->addPixmap(QPixmap::fromImage(Qim_in_mask));
    QGraphicsPixmapItem *shown = _scene->addPixmap(QPixmap::fromImage(Qim_in));
    shown->setTransformationMode(Qt::SmoothTransformation);
}

void set_permutations::show_save_mask_image_label(bool b_save_display, QString &QS_path_save_images)
{
    _Qim_display = _Qim_template.copy();
    _test_kind = field(_test_entry, 9);
    const versions::marks_request m = marks_for_display(true);
    {
        // The painter has to be gone before the image is shown or saved, hence the inner block.
        QPainter painter(&_Qim_display);
        versions::paint_version_marks(painter, _vec_preview_grids[2], _vec_preview_grids[3], _vec_preview_grids[4],
                                      _preview_field_rects[4], _preview_field_rects[5], m);
    }
    if (!b_save_display)
        reset_background_view(_Qim_display, _Qim_mask);
    else
        _Qim_display.save(QS_path_save_images);
}

// Takes code, group and answers from _str_perm_sol_display, so fill_struct_permutation_solutions()
// must have run for the wanted row first.
versions::marks_request set_permutations::marks_for_display(bool answers) const
{
    versions::marks_request m;
    m.use_code = _use_code;
    m.use_group = _use_group;
    m.code = _str_perm_sol_display.i32_code;
    m.group_tens = _str_perm_sol_display.i32_group_tens;
    m.group_units = _str_perm_sol_display.i32_group_units;
    m.answers = answers;
    m.exam = _test_kind == 1;
    m.survey = _test_kind == 2;
    m.correction_rows = _exam_parameters.QS_correct_file.toInt() != 0;
    m.survey_slots = survey_slots();
    m.answer_indexes = _str_perm_sol_display.vec_answers;
    return m;
}

// Brings the display record up to date for the current row, but redraws the sheet only while the
// statement view is off; preview_permutation() redraws in either case.
void set_permutations::update_test_boxes_draw()
{
    if (_row_index < 0 || _row_index == 10000 || table_answers->rowCount() == 0 ||
        _row_index >= table_answers->rowCount())
        return;
    fill_struct_permutation_solutions(_row_index);
    if (_b_tables_ready && !actionSwitch_view_boxes_statement->isChecked()) {
        QString none;
        show_save_mask_image_label(false, none);
    }
}

void set_permutations::preview_permutation()
{
    if (!_b_tables_ready || _row_index == 10000 || _row_index < 0 || _row_index >= table_answers->rowCount())
        return;
    fill_struct_permutation_solutions(_row_index);
    QString none;
    show_save_mask_image_label(false, none);
}

// Turns a box number of the map into a cell of the current version. Numbers below kGroupBoxCodes
// are answers, those from there up to kCodeBoxCodes are group digits and the rest is the code.
// Without a current row nothing happens.
void set_permutations::insert_value_from_box(int box_code)
{
    if (table_answers->rowCount() == 0 || _row_index == 10000 || _row_index < 0 ||
        _row_index >= table_answers->rowCount())
        return;
    const int row = _row_index;
    int column = -1;
    QString text;
    if (box_code < kGroupBoxCodes) {
        if (_test_kind == 1) {
            const int a = qMax(1, _exam_parameters.QS_num_answers.toInt());
            const int r = box_code / a;
            text = QString(QChar(QLatin1Char('A').unicode() + box_code % a));
            // With correction rows the sheet's rows go in pairs, and the odd one takes no answer.
            // With 4 answers, box 9 is in row 2 with letter B and belongs to column 3; without
            // correction rows it would be column 4.
            if (_exam_parameters.QS_correct_file.toInt() > 0) {
                if (r % 2 == 1)
                    return;
                column = r / 2 + 2;
            } else {
                column = r + 2;
            }
        } else if (_test_kind == 2) {
            const int n = qMax(1, _encuesta_parameters.QS_num_boxes.toInt());
            const int k = box_code / n;
            text = QString(QChar(QLatin1Char('A').unicode() + box_code % n));
            const int q = qMax(1, int(_encuesta_parameters.vec_QS_questions.size()));
            const int s = qMax(1, int(_encuesta_parameters.vec_QS_subject_titles.size()));
            // Subjects change fastest, then questions: with 4 boxes, 2 subjects and 3 questions,
            // box 13 gives k = 3 and letter B, and the column is 2 + 1 + 2 * 1 = 5.
            column = 2 + (k % s) + s * ((k / s) % q);
        } else {
            return;
        }
    } else if (box_code < kCodeBoxCodes) {
        const int b = box_code - kGroupBoxCodes;
        const int d = b / 2;
        const int digit = d <= 8 ? d + 1 : 0;
        const QTableWidgetItem *item = table_answers->item(row, 1);
        const int group = item ? item->text().trimmed().toInt() : 0;
        // Boxes come in pairs, tens then units, for the digits 1 to 9 and last 0. On group 47, b =
        // 5 gives digit 3 for the units and so 43, while b = 4 gives 37.
        const int value = b % 2 == 1 ? (group / 10) * 10 + digit : digit * 10 + group % 10;
        column = 1;
        text = QString::number(value);
    } else {
        column = 0;
        text = QString::number((box_code - kCodeBoxCodes) % 10 + 1);
    }
    if (column < 0 || column >= table_answers->columnCount())
        return;
    if (QTableWidgetItem *item = table_answers->item(row, column))
        item->setText(text);
    else
        table_answers->setItem(row, column, new QTableWidgetItem(text));
    table_answers->setCurrentCell(row, column);
}

void set_permutations::edit_noedit_test_permutation() { _b_edit_permutation = actionEdit_in_Viewer->isChecked(); }

void set_permutations::show_mask()
{
    // The viewer gets the sheet as last drawn, marks included, and not the box map.
    _image_viewer = open_image_viewer(_Qim_display, this);
}
