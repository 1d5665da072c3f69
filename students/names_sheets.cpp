// The personalised answer sheet: the test's sheet with the current person's
// values written in the student box and their ID, code and group boxes filled,
// as the preview's picture and as PDF pages.
#include "app/core/globals.h"
#include "app/image_helpers.h"
#include "app/message_box.h"
#include "app/pdf_export.h"
#include "sheets/personal_marks.h"
#include "students/set_names.h"

namespace {
// The record holds UTF-8 bytes one per character, so Latin-1 gives the same bytes back: "é" is
// stored as two characters and leaves as C3 A9. A character above 0xFF would be lost, so text must
// be in that form already.
std::string bytes_of(const QString &text) { return text.toLatin1().toStdString(); }

// Switches in the order name, surname, ID, code, group, date.
template <typename Grids, typename Places>
void paint_person(QPainter &p, const Grids &grids, const Places &places, const names::struct_student_data &d,
                  const bool switches[6], int use_code, int use_group, int id_columns)
{
    // The places are not in the order of the switches: 0 name, 1 surname, 2 date, 3 ID, 4 code, 5
    // group. The grids used are 1 for ID, 2 for code and 3 for group.
    sheets::black_pen_and_brush(p);
    if (switches[0])
        sheets::write_field(p, bytes_of(d.name), places[0], 13);
    if (switches[1])
        sheets::write_field(p, bytes_of(d.surname), places[1], 13);
    if (switches[2])
        sheets::mark_id(p, grids[1], places[3], bytes_of(d.id), id_columns);
    if (switches[3] && use_code == 1)
        sheets::mark_code(p, grids[2], places[4], d.code);
    if (switches[4] && use_group == 1)
        sheets::mark_group(p, grids[3], places[5], d.group_tens, d.group_units);
    if (switches[5])
        sheets::write_field(p, bytes_of(d.date), places[2], 13);
}
}  // namespace

// Has to run before values are painted on the picture, because drawing the template also sets
// _box_grids and _box_rects, which say where they go.
void set_names::compute_template_image()
{
    draw_test_entry_image(entry_sheet(), _QIm_template, _box_grids, _box_rects);
    // Values are painted only on copies, so the template itself stays blank for the next person.
    _QIm_template_personalized = _QIm_template.copy();
    reset_background_view(_QIm_template_personalized);
}

// The picture and the PDF page have separate sets of boxes. `on_page` must match the painter's
// target, or the marks land at the other one's coordinates.
void set_names::paint_personal_values(QPainter &painter, const bool switches[6], bool on_page)
{
    if (on_page)
        paint_person(painter, _box_grids_pdf, _box_rects_pdf, _struct_student_data, switches, _i32_use_code,
                     _i32_use_group, _i32_num_id_columns);
    else
        paint_person(painter, _box_grids, _box_rects, _struct_student_data, switches, _i32_use_code, _i32_use_group,
                     _i32_num_id_columns);
}

void set_names::show_save_mask_image_label(bool b_save_display, QString &QS_path_save_images)
{
    // Starting again from the blank template removes the values of the person shown before.
    _QIm_template_personalized = _QIm_template.copy();
    const bool switches[6] = {actionDisplay_Name->isChecked(), actionDisplay_Surname->isChecked(),
                              actionDisplay_ID->isChecked(),   actionDisplay_Code->isChecked(),
                              actionDisplay_Group->isChecked(), actionDisplay_Date->isChecked()};
    {
        // The inner block ends the painter before the image is saved or shown.
        QPainter painter(&_QIm_template_personalized);
        paint_personal_values(painter, switches, false);
    }
    if (b_save_display)
        save_qimage_replacing(_QIm_template_personalized, QS_path_save_images);
    else
        reset_background_view(_QIm_template_personalized);
}

int set_names::get_plantilla_pdf(QPainter &painter)
{
    return draw_test_entry_pdf(painter, entry_sheet(), _box_grids_pdf, _box_rects_pdf);
}

int set_names::save_mask_image_label_pdf_all_one_file(QPainter &painter)
{
    // Comes first because it sets the PDF boxes that the values are then placed in. Its result is
    // passed on, and 0 tells the caller that the sheet did not fit.
    const int drawn = get_plantilla_pdf(painter);
    const struct_print_personal_fields &f = _print_personal_fields;
    const bool switches[6] = {f.b_print_name, f.b_print_surname, f.b_print_id,
                              f.b_print_code, f.b_print_group,   f.b_print_date};
    paint_personal_values(painter, switches, true);
    return drawn;
}

bool set_names::save_mask_image_label_pdf(QString &QS_path_save_images)
{
    pdf_sheet_file out(QS_path_save_images);
    if (!out.begin(__ui32_use_margins_pdf)) {
        show_warning(this, tr("The file %1 could not be written.").arg(QS_path_save_images));
        return false;
    }
    const int drawn = save_mask_image_label_pdf_all_one_file(out.painter());
    QString error;
    // finish() is not reached when nothing was drawn, so `error` is empty in that case and the
    // message names the page size instead.
    if (drawn == 0 || !out.finish(&error)) {
        show_warning(this, drawn == 0 ? tr("The answer sheet of this test does not fit on its page.")
                                      : tr("The file %1 could not be written.").arg(QS_path_save_images),
                     error);
        return false;
    }
    return true;
}
