// The statement sheet of the selected version and the two print previews.
#include "app/core/file_replace.h"
#include "app/core/globals.h"
#include "app/core/text_helpers.h"
#include "app/message_box.h"
#include "app/pdf_export.h"
#include "app/print_dialog.h"
#include "statements/statement_table.h"
#include "statements/test_sheet_version.h"
#include "statements/title_fields.h"
#include "statements/version_lookup.h"
#include "versions/set_permutations.h"
#include "versions/version_cells.h"
#include "viewers/pdf_viewer.h"
#include <QPrinter>

// Builds the statement sheet of the version held in the two display structures, which must both be
// loaded before. Neither parameter is used. The statements first go into a working table, and from
// there, with the titles and the correct letters, into _text_edit_statements.
void set_permutations::show_save_mask_image_label_statements(bool, QString &)
{
    QTableWidget &work = _table_statements_selected_permutation;
    // The working table is a member and still holds the rows of the last version; only rows are
    // removed, so its columns stay.
    while (work.rowCount() > 0)
        work.removeRow(work.rowCount() - 1);
    const QStringList &ids = _struct_permutation_staments_display.QS_list_statements_id;
    statements::load_statements_into_table_test_edit(ids, _vec_statements, _vec_labels, &work);

    // The letters are worked out for the rows in this version's order, from its own answers, so
    // the ids and vec_answers must belong to the same version.
    const std::vector<unsigned> letters =
        statements::row_target_letters(ids, _vec_statements, _num_questions, _str_perm_sol_display.vec_answers);

    const exam_parameters &p = _exam_parameters;
    QString id_title = latin1_as_utf8(p.QS_ID_title), code_title = latin1_as_utf8(p.QS_CODI_title),
            group_title = latin1_as_utf8(p.QS_group_title);
    statements::prepare_title_fields(_use_id, _use_code, _use_group, id_title, code_title, group_title);
    const int code = _struct_permutation_staments_display.i32_code;
    const int group = _struct_permutation_staments_display.i32_group;
    // Values outside the range show the mark of an unused field. A code passes from 0 to 10 and a
    // group from 0 to 100; a group is padded to two digits, so 7 is shown as "07".
    const QString code_text = code < 0 || code > 10 ? versions::kUnusedCell : QString::number(code);
    const QString group_text =
        group < 0 || group > 100 ? versions::kUnusedCell : QStringLiteral("%1").arg(group, 2, 10, QLatin1Char('0'));
    const QString logo = __QS_path_logos + latin1_as_utf8(p.QS_logo_file);
    statements::write_test_sheet_version(latin1_as_utf8(p.QS_field_name), latin1_as_utf8(p.QS_field_surname),
                                         latin1_as_utf8(p.QS_field_date), id_title, code_title, group_title,
                                         QString(), QString(), QString(), QString(), code_text, group_text, logo, &work,
                                         _struct_statement_config, letters, _b_print_solutions ? 1 : 0, &_num_answers,
                                         &_text_edit_statements);
}

// Loads the order of the current version and redraws the sheet if it is in view. The order is
// loaded even while the sheet is hidden, so the display structure keeps up with the selection.
void set_permutations::refresh_statement_sheet()
{
    // Row 10000 counts as no selection, just like a negative row.
    if (_row_index >= 0 && _row_index != 10000 && table_answers->rowCount() > 0 &&
        _row_index < table_answers->rowCount()) {
        // The order of the version shown, found by its pair.
        int twin = statements_twin(_row_index);
        // If no statements row has the pair of the answers row, the current row of the statements
        // table is used; if that is not valid either, the order loaded before stays.
        if (twin < 0 && _row_index_statements >= 0 && _row_index_statements < table_statements->rowCount())
            twin = _row_index_statements;
        if (twin >= 0)
            fill_struct_permutation_solutions_statements(twin);
    }
    if (_b_tables_ready && actionSwitch_view_boxes_statement->isChecked()) {
        QString none;
        show_save_mask_image_label_statements(false, none);
    }
}

void set_permutations::preview_row_pdf()
{
    if (_row_index < 0)
        return;
    QString file = __QS_path_user + QStringLiteral("pdf_aux.pdf");
    // The preview passes true and so asks for the answers whatever _b_print_solutions says. The
    // file has a fixed name and is used again by each preview. A failed write has already been
    // reported, so the viewer is simply not opened.
    if (!save_mask_image_label_pdf(file, true))
        return;
    _pdf_viewer = open_pdf_preview(file, this);
}

// Previews what the window shows: the answer sheet as a PDF file, or the pages of the statement
// document, for which printPreview is called back with the printer.
void set_permutations::filePrintPreview()
{
    if (!actionSwitch_view_boxes_statement->isChecked()) {
        preview_row_pdf();
        return;
    }
    preview_document_pages(this, *_text_edit_statements.document(),
                           [this](QPrinter *printer) { printPreview(printer); });
}

void set_permutations::printPreview(QPrinter *printer)
{
    // The same pages as a file in the user's folder.
    const QString file = __QS_path_user + QStringLiteral("statements.pdf");
    QString error;
    if (!print_preview_pages(*_text_edit_statements.document(), printer, file, &error))
        show_warning(this, tr("The file %1 could not be written.").arg(file), error);
}
