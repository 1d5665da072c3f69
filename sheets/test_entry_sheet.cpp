/*
 * Draws the answer sheet of one test, as a picture or on a printer page, by unpacking its entry
 * list into the long argument lists of the personalised drawing functions. Both routes take the
 * same path: read the numbered fields, reset the caller's grids and places, then choose the exam
 * or the survey drawer by field 9. The drawer's result goes back to the caller unchanged, while
 * the grids and places are handed over element by element for it to fill.
 */
#include "sheets/test_entry_sheet.h"
#include "app/core/globals.h"
#include "sheets/plantilla_entry_points.h"

namespace {
// QStringList::value gives an empty string past the end of the list and toInt gives 0 for text
// that is not a number, so a short entry reads as zeros instead of failing.
int field(const QStringList &entry, int k) { return entry.value(k).toInt(); }
// Empty texts are drawn as a blank, as the main window draws its template.
QString sheet_text(const QString &text) { return text.isEmpty() ? QStringLiteral(" ") : text; }
// A logo file name of 4 characters or fewer names no picture.
QString logo_path(const QString &file) { return file.size() > 4 ? __QS_path_logos + file : QString(); }

// Serves both the pixel and the floating-point arrays. Without it, values from an earlier sheet
// could remain wherever the drawer leaves a grid or a place untouched.
template <typename Grids, typename Places>
void clear_outputs(Grids &grids, Places &places)
{
    for (auto &g : grids)
        clear_grid(g);
    places = Places();
}
}  // namespace

int draw_test_entry_image(const test_entry_sheet &sheet, QImage &picture, sheet_grids &grids, sheet_places &places)
{
    const QStringList &e = sheet.entry;
    const QString code = e.value(1);
    const int nq = field(e, 2), na = field(e, 3);
    const bool use_id = field(e, 4) != 0, use_code = field(e, 5) != 0, use_group = field(e, 6) != 0;
    picture = QImage(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
    // A QImage made from a size holds uninitialised pixels, so the white fill has to come before
    // the drawing.
    picture.fill(Qt::white);
    clear_outputs(grids, places);
    auto &g = grids;
    BoxRect *r = places.data();
    if (field(e, 9) == 1) {
        const exam_parameters &p = sheet.exam;
        return plantilla_exam_image_personalized(
            code, nq, na, use_id, use_code, use_group, sheet_text(p.QS_ID_title), sheet_text(p.QS_CODI_title),
            sheet_text(p.QS_group_title), sheet_text(p.QS_test_title), sheet_text(p.QS_instructions),
            sheet_text(p.QS_field_name), sheet_text(p.QS_field_surname), sheet_text(p.QS_field_date),
            field(e, 7) != 0, p.QS_big_letters.toInt(), logo_path(p.QS_logo_file), picture, g[0], g[1], g[2], g[3],
            g[4], g[5], r[0], r[1], r[2], r[3], r[4], r[5], p.QS_test_enunciado.toInt());
    }
    // Surveys also hand over field 10 and their own texts, and pass a constant true where the exam
    // call passes field 7.
    const encuesta_parameters &p = sheet.survey;
    return plantilla_encuesta_image_personalized(
        code, nq, na, field(e, 10), use_id, use_code, use_group, sheet_text(p.QS_ID_title),
        sheet_text(p.QS_CODI_title), sheet_text(p.QS_group_title), sheet_text(p.QS_test_title),
        sheet_text(p.QS_instructions), sheet_text(p.QS_field_name), sheet_text(p.QS_field_surname),
        sheet_text(p.QS_field_date), true, p.QS_big_letters.toInt(), sheet.survey_texts, logo_path(p.QS_logo_file),
        picture, g[0], g[1], g[2], g[3], g[4], g[5], r[0], r[1], r[2], r[3], r[4], r[5],
        p.QS_test_enunciado.toInt());
}

int draw_test_entry_pdf(QPainter &painter, const test_entry_sheet &sheet, sheet_grids_f &grids, sheet_places_f &places)
{
    const QStringList &e = sheet.entry;
    const QString code = e.value(1);
    const int nq = field(e, 2), na = field(e, 3);
    const bool use_id = field(e, 4) != 0, use_code = field(e, 5) != 0, use_group = field(e, 6) != 0;
    clear_outputs(grids, places);
    auto &g = grids;
    BoxRectF *r = places.data();
    if (field(e, 9) == 1) {
        const exam_parameters &p = sheet.exam;
        return plantilla_exam_pdf_personalized(
            painter, code, nq, na, use_id, use_code, use_group, sheet_text(p.QS_ID_title),
            sheet_text(p.QS_CODI_title), sheet_text(p.QS_group_title), sheet_text(p.QS_test_title),
            sheet_text(p.QS_instructions), sheet_text(p.QS_field_name), sheet_text(p.QS_field_surname),
            sheet_text(p.QS_field_date), field(e, 7) != 0, p.QS_big_letters.toInt(), logo_path(p.QS_logo_file), g[0],
            g[1], g[2], g[3], g[4], g[5], r[0], r[1], r[2], r[3], r[4], r[5], p.QS_test_enunciado.toInt());
    }
    // The PDF survey call has its own argument order: the logo path comes before the survey texts,
    // and no flag stands before the big-letters value, unlike the picture call.
    const encuesta_parameters &p = sheet.survey;
    return plantilla_encuesta_pdf_personalized(
        painter, code, nq, na, field(e, 10), use_id, use_code, use_group, sheet_text(p.QS_ID_title),
        sheet_text(p.QS_CODI_title), sheet_text(p.QS_group_title), sheet_text(p.QS_test_title),
        sheet_text(p.QS_instructions), sheet_text(p.QS_field_name), sheet_text(p.QS_field_surname),
        sheet_text(p.QS_field_date), p.QS_big_letters.toInt(), logo_path(p.QS_logo_file), sheet.survey_texts, g[0],
        g[1], g[2], g[3], g[4], g[5], r[0], r[1], r[2], r[3], r[4], r[5], p.QS_test_enunciado.toInt());
}
