// Printing: the answer sheet of one version on a printer page, and the
// answer sheets or statement sheets of every version, in one PDF file or in
// one file per version.
#include "app/core/file_replace.h"
#include "app/core/globals.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include "app/print_dialog.h"
#include "app/window_helpers.h"
#include "correction/progress_dialog.h"
#include "mainwindow/test_rows.h"
#include "sheets/plantilla_entry_points.h"
#include "versions/print_permutations.h"
#include "versions/set_permutations.h"
#include "versions/version_cells.h"
#include "versions/version_marks.h"
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {
int field(const QStringList &entry, int k) { return entry.value(k).toInt(); }
QString sheet_text(const QString &text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

void pdf_page_setup(QPrinter &printer, const QString &file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFontEmbeddingEnabled(true);
}
}  // namespace

int set_permutations::get_plantilla_pdf(QPainter &painter)
{
    const QStringList &e = _test_entry;
    const QString code = e.value(1);
    const int nq = field(e, 2), na = field(e, 3);
    _use_id = field(e, 4);
    const bool use_code = field(e, 5) != 0, use_group = field(e, 6) != 0, correct_option = field(e, 7) != 0;
    for (auto &g : _vec_pdf_grids)
        clear_grid(g);
    BoxRectF *r = _pdf_field_rects.data();
    if (_test_kind == 1) {
        const exam_parameters &p = _exam_parameters;
        const QString logo = p.QS_logo_file.size() > 4 ? __QS_path_logos + p.QS_logo_file : QString();
        return plantilla_exam_pdf_personalized(
            painter, code, nq, na, _use_id != 0, use_code, use_group, sheet_text(p.QS_ID_title),
            sheet_text(p.QS_CODI_title), sheet_text(p.QS_group_title), sheet_text(p.QS_test_title),
            sheet_text(p.QS_instructions), sheet_text(p.QS_field_name), sheet_text(p.QS_field_surname),
            sheet_text(p.QS_field_date), correct_option, p.QS_big_letters.toInt(), logo, _vec_pdf_grids[0],
            _vec_pdf_grids[1], _vec_pdf_grids[2], _vec_pdf_grids[3], _vec_pdf_grids[4], _vec_pdf_grids[5], r[0], r[1],
            r[2], r[3], r[4], r[5], p.QS_test_enunciado.toInt());
    }
    const encuesta_parameters &p = _encuesta_parameters;
    const QString logo = p.QS_logo_file.size() > 4 ? __QS_path_logos + p.QS_logo_file : QString();
    struct_plantilla_texts texts;
    survey_texts_from_row(e, int(__ui32_first_text_column), texts);
    return plantilla_encuesta_pdf_personalized(
        painter, code, nq, na, field(e, 10), _use_id != 0, use_code, use_group, sheet_text(p.QS_ID_title),
        sheet_text(p.QS_CODI_title), sheet_text(p.QS_group_title), sheet_text(p.QS_test_title),
        sheet_text(p.QS_instructions), sheet_text(p.QS_field_name), sheet_text(p.QS_field_surname),
        sheet_text(p.QS_field_date), p.QS_big_letters.toInt(), logo, texts, _vec_pdf_grids[0], _vec_pdf_grids[1],
        _vec_pdf_grids[2], _vec_pdf_grids[3], _vec_pdf_grids[4], _vec_pdf_grids[5], r[0], r[1], r[2], r[3], r[4],
        r[5], p.QS_test_enunciado.toInt());
}

int set_permutations::mark_pdf_sheet(QPainter &painter, bool answers)
{
    const int drawn = get_plantilla_pdf(painter);
    versions::paint_version_marks(painter, _vec_pdf_grids[2], _vec_pdf_grids[3], _vec_pdf_grids[4],
                                  _pdf_field_rects[4], _pdf_field_rects[5], marks_for_display(answers));
    return drawn;
}

int set_permutations::save_mask_image_label_pdf_all_one_file(QPainter &painter)
{
    return mark_pdf_sheet(painter, _b_print_solutions);
}

bool set_permutations::save_mask_image_label_pdf(QString &QS_path_save_images, bool with_answers)
{
    replacing_file out(QS_path_save_images);
    QPrinter printer(QPrinter::ScreenResolution);
    QPainter painter;
    QString error;
    if (out.temp_path().isEmpty() || !setup_pdf_printer(printer, painter, out.temp_path(), __ui32_use_margins_pdf)) {
        show_warning(this, tr("The file %1 could not be written.").arg(QS_path_save_images));
        return false;
    }
    _test_kind = field(_test_entry, 9);
    const int drawn = mark_pdf_sheet(painter, with_answers);
    if (!painter.end() || drawn == 0 || !out.commit(&error)) {
        show_warning(this, drawn == 0 ? tr("The answer sheet of this test does not fit on its page.")
                                      : tr("The file %1 could not be written.").arg(QS_path_save_images),
                     error);
        return false;
    }
    return true;
}

void set_permutations::export_permutation_tests()
{
    auto *dialog = new print_permutations(!table_statements->isHidden(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::Window);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

QString set_permutations::ask_export_file()
{
    const QString start = !_path_export.isEmpty() ? _path_export : !_path_last.isEmpty() ? _path_last
                                                                                           : QStringLiteral("test");
    const QString answer = choose_save_file(this, QStringLiteral("Save file"), start, tr("PDF (*.pdf)"));
    if (answer.isEmpty())
        return {};
    _path_export = answer;
    if (_path_last.isEmpty())
        _path_last = answer;
    if (answer.size() <= 4) {
        show_warning(nullptr, tr("Error when selecting a filename. Please, try it again!!!"));
        return {};
    }
    if (answer.contains(QLatin1String(".png")) && answer.contains(QLatin1String(".jpg")))
        return answer;
    return answer.left(answer.size() - 4);
}

void set_permutations::export_answers_one_file()
{
    const QString base = ask_export_file();
    if (base.isEmpty())
        return;
    QString file = base + QStringLiteral(".pdf");
    const int n = table_answers->rowCount();
    correction_progress_dialog progress(QStringLiteral("Export personalized Tests!!!"), n);
    progress.process_events();
    replacing_file out(file);
    QPrinter printer(QPrinter::ScreenResolution);
    QPainter painter;
    if (out.temp_path().isEmpty() || !setup_pdf_printer(printer, painter, out.temp_path(), __ui32_use_margins_pdf)) {
        show_warning(this, tr("The file %1 could not be written.").arg(file));
        return;
    }
    _test_kind = field(_test_entry, 9);
    for (int i = 0; i < n; ++i) {
        fill_struct_permutation_solutions(i);
        if (save_mask_image_label_pdf_all_one_file(painter) == 0) {
            painter.end();
            show_warning(this, tr("The answer sheet of this test does not fit on its page."));
            return;
        }
        progress.set_value(i);
        progress.process_events();
        if (progress.was_canceled()) {
            // The pages drawn so far stay.
            painter.end();
            out.commit();
            return;
        }
        if (i != n - 1)
            printer.newPage();
    }
    QString error;
    if (!painter.end() || !out.commit(&error)) {
        show_warning(this, tr("The file %1 could not be written.").arg(file), error);
        return;
    }
    progress.set_value(n);
    show_success(nullptr, tr("Tests exported successfully!!!"));
}

void set_permutations::export_each_version(const QString &kind, const std::function<bool(int, const QString &)> &write)
{
    const QString base = ask_export_file();
    if (base.isEmpty())
        return;
    const int n = table_answers->rowCount();
    correction_progress_dialog progress(QStringLiteral("Export permutation Tests!!!"), n);
    progress.process_events();
    for (int i = 0; i < n; ++i) {
        fill_struct_permutation_solutions(i);
        const permutation_display &d = _str_perm_sol_display;
        const QString file = base + kind + QStringLiteral("%1_%2%3_%4.pdf")
                                               .arg(d.i32_code)
                                               .arg(d.i32_group_tens)
                                               .arg(d.i32_group_units)
                                               .arg(i + 1);
        if (!write(i, file))
            return;
        progress.set_value(i);
        progress.process_events();
        if (progress.was_canceled())
            return;
    }
    progress.set_value(n);
    show_success(nullptr, tr("Permutation tests exported successfully!!!"));
}

void set_permutations::export_answer_sheets_several_files()
{
    export_each_version(QStringLiteral("_permutation_tests_"), [this](int, const QString &file) {
        QString path = file;
        return save_mask_image_label_pdf(path, _b_print_solutions);
    });
}

void set_permutations::load_version(int row)
{
    fill_struct_permutation_solutions(row);
    const int twin = statements_twin(row);
    if (twin >= 0) {
        fill_struct_permutation_solutions_statements(twin);
    } else {
        // A version without an order of its own prints in the test's order.
        struct_permutation_statements &d = _struct_permutation_staments_display;
        d.i32_code = _str_perm_sol_display.i32_code;
        d.i32_group = _str_perm_sol_display.i32_group_tens * 10 + _str_perm_sol_display.i32_group_units;
        d.QS_list_statements_id.clear();
        const QStringList &ids = _struct_test_statements.QS_list_test_staments;
        for (int p = 1; p <= _num_questions; ++p)
            d.QS_list_statements_id << (p <= ids.size() ? ids.at(p - 1) : versions::kNoStatement);
    }
    QString none;
    show_save_mask_image_label_statements(false, none);
}

namespace {
bool print_document(const QTextDocument &document, const QString &file, QString &error)
{
    replacing_file out(file);
    if (out.temp_path().isEmpty())
        return false;
    QPrinter printer(QPrinter::ScreenResolution);
    pdf_page_setup(printer, out.temp_path());
    if (print_text_document(document, printer) <= 0)
        return false;
    return out.commit(&error);
}

// Three centred red paragraphs, each opening with a line break, in front of
// the version's sheet; the sheet then starts in a plain paragraph.
void insert_solutions_warning(QTextCursor &cursor)
{
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignCenter);
    centred.setTopMargin(0);
    centred.setBottomMargin(0);
    centred.setLeftMargin(0);
    centred.setRightMargin(0);
    centred.setTextIndent(0);
    QTextCharFormat red;
    red.setForeground(QColor(0xff, 0, 0));
    red.setFontPointSize(12);
    const QString lines[] = {
        set_permutations::tr("WARNING!!! THIS TEST STATEMENT DISPLAYS THE SOLUTIONS OF THE QUESTIONS."),
        set_permutations::tr("All the correct answers are highlighted by the \"*\" symbol."), QString()};
    for (const QString &line : lines) {
        cursor.mergeBlockFormat(centred);
        cursor.insertText(QString(QChar::LineSeparator) + line, red);
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
}
}  // namespace

void set_permutations::export_statements_one_file()
{
    const QString base = ask_export_file();
    if (base.isEmpty())
        return;
    const QString file = base + QStringLiteral(".pdf");
    const int n = table_answers->rowCount();
    correction_progress_dialog progress(QStringLiteral("Export personalized Tests!!!"), n);
    progress.process_events();
    QTextDocument collected;
    QTextCursor cursor(&collected);
    for (int i = 0; i < n; ++i) {
        load_version(i);
        if (i > 0) {
            // Each version starts on a page of its own.
            QTextBlockFormat page_break;
            page_break.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.insertBlock(page_break);
        }
        if (_b_print_solutions)
            insert_solutions_warning(cursor);
        cursor.insertFragment(QTextDocumentFragment(_text_edit_statements.document()));
        progress.set_value(i);
        progress.process_events();
        if (progress.was_canceled())
            return;
    }
    QString error;
    if (!print_document(collected, file, error)) {
        show_warning(this, tr("The file %1 could not be written.").arg(file), error);
        return;
    }
    progress.set_value(n);
    show_success(nullptr, tr("Tests exported successfully!!!"));
}

void set_permutations::export_statement_sheets_several_files()
{
    export_each_version(QStringLiteral("_permutation_statements_test_"), [this](int row, const QString &file) {
        load_version(row);
        QString error;
        if (print_document(*_text_edit_statements.document(), file, error))
            return true;
        show_warning(this, tr("The file %1 could not be written.").arg(file), error);
        return false;
    });
}
