/*
 * Lays out the printed test of the selected exam. It takes the print options and statement ids
 * from the main window, fills the work table with those statements, and hands the table, options,
 * captions and logo to the sheet writer, which gets target for its result. The table must be
 * filled before the writer runs.
 */
#include "mainwindow/statement_sheet.h"
#include "app/core/globals.h"
#include "app/core/safe_name.h"
#include "app/core/text_helpers.h"
#include "connection/user_session.h"
#include "mainwindow/ventana_principal.h"
#include "statements/statement_table.h"
#include "statements/test_sheet_writer.h"
#include "statements/title_fields.h"
#include <QTableWidget>
#include <QTextEdit>

void write_statement_sheet(VentanaPrincipal &main_window, QTableWidget &work_table, QTextEdit &target)
{
    const UserSession &s = *main_window.session();
    const exam_parameters &p = main_window.current_exam();
    // Without whole stored options, the exam editor's start values.
    struct_statement_config options = main_window.get_current_test_options();
    if (!options.samples_stored())
        options = statements::start_sheet_options(latin1_as_utf8(p.QS_test_title), latin1_as_utf8(p.QS_instructions));
    const struct_test_statements ids = main_window.get_current_test_statements();
    // Emptied from the last row up, so no rows have to shift. Statements of an earlier test must
    // not stay in the table.
    while (work_table.rowCount() > 0)
        work_table.removeRow(work_table.rowCount() - 1);
    statements::load_statements_into_table_test_edit(ids.QS_list_test_staments, s.vec_statements, s.vec_labels,
                                                     &work_table);

    // Local copies, because prepare_title_fields takes these three texts together with the flags
    // for the fields in use, and the exam's record must stay as it is.
    QString id_title = latin1_as_utf8(p.QS_ID_title);
    QString code_title = latin1_as_utf8(p.QS_CODI_title);
    QString group_title = latin1_as_utf8(p.QS_group_title);
    statements::prepare_title_fields(s.i32_use_id, s.i32_use_code, s.i32_use_group, id_title, code_title,
                                     group_title);
    const QString logo_name = latin1_as_utf8(p.QS_logo_file);
    // A name that fails the check leaves the path empty instead of being joined to the logos
    // folder.
    const QString logo_path = is_safe_path_component(logo_name) ? __QS_path_logos + logo_name : QString();
    const QSize logo = statements::logo_pixel_size(logo_path);
    statements::write_test_sheet_edit(options.QS_title, latin1_as_utf8(p.QS_field_name),
                                      latin1_as_utf8(p.QS_field_surname), latin1_as_utf8(p.QS_field_date), id_title,
                                      code_title, group_title, options.QS_title_instructions, logo_path,
                                      options.QS_title_answers, options.QS_st_info_style, logo.width(), logo.height(),
                                      &work_table, options, p.QS_num_answers.toInt(), &target);
}
