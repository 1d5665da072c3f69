// The personalised statement page: the person's version found by code and
// group, its statements in its order with the correct answers at its letters,
// under a header with the person's values; and the switch between the views.
#include "app/core/globals.h"
#include "app/core/text_helpers.h"
#include "statements/statement_table.h"
#include "statements/test_sheet_version.h"
#include "statements/title_fields.h"
#include "statements/version_lookup.h"
#include "students/personal_version.h"
#include "students/set_names.h"
#include <QActionGroup>
#include <QGraphicsView>
#include <QTextCursor>

namespace {
// A cell read as a whole number; `otherwise` when it is none.
int number_of(const QString &text, int otherwise)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : otherwise;
}
}  // namespace

// Looks up the correct answers for the row's code and group. An unreadable cell counts as 0 here,
// while the statement lookup below uses kNone for it.
void set_names::fill_struct_permutation_solutions(int row)
{
    struct_permutation_solutions &d = _str_perm_sol_display;
    const int code = number_of(cell(row, names::col_code), 0);
    const int group = number_of(cell(row, names::col_group), 0);
    d.code = code;
    // Group 47 is kept as 4 and 7, and group 7 as 0 and 7; version_found puts the two parts
    // together again.
    d.group_tens = group > 9 ? group / 10 : 0;
    d.group_units = group > 9 ? group % 10 : group;
    const int found = names::answers_version(_vec_permutations, _i32_use_code, _i32_use_group, code, group);
    // A person whose version does not exist prints every target at "A", never another person's.
    d.solutions = found < 0 ? std::vector<quint32>()
                            : names::solutions_of(_vec_permutations[size_t(found)].vec_answers, _num_questions);
}

// Finds the order of the statements for the row's version and turns it into statement ids. A
// missing row is looked up with kNone for both code and group.
void set_names::fill_struct_permutation_solutions_statements(int row)
{
    struct_permutation_statements &d = _struct_permutation_staments_display;
    const bool no_row = row < 0 || row == names::kNoRow;
    d.i32_code = no_row ? names::kNone : number_of(cell(row, names::col_code), names::kNone);
    d.i32_group = no_row ? names::kNone : number_of(cell(row, names::col_group), names::kNone);
    // Cleared before the lookup, so a person without a version is left with an empty list and not
    // the previous person's statements.
    d.QS_list_statements_id.clear();
    const std::vector<struct_permutation_statements> &orders =
        _struct_exam_permutation_statements.vec_permutation_statements;
    const int found = names::order_version(orders, _i32_use_code, _i32_use_group, d.i32_code, d.i32_group);
    if (found < 0)
        return;
    // Only the first Q entries of an order are positions of the test.
    d.QS_list_statements_id = statements::statement_ids_of_order(
        orders[size_t(found)].QS_list_statements_id.mid(0, qMax(0, _num_questions)),
        _struct_test_statements.QS_list_test_staments);
}

// True only when both the statement order and the answers exist for the version. It reads what the
// two fill methods stored, so both must have run for the same row beforehand.
bool set_names::version_found() const
{
    const struct_permutation_statements &d = _struct_permutation_staments_display;
    const struct_permutation_solutions &s = _str_perm_sol_display;
    return names::order_version(_struct_exam_permutation_statements.vec_permutation_statements, _i32_use_code,
                                _i32_use_group, d.i32_code, d.i32_group) >= 0 &&
           names::answers_version(_vec_permutations, _i32_use_code, _i32_use_group, s.code,
                                  s.group_tens * 10 + s.group_units) >= 0;
}

// Rebuilds the statement page from shared state alone: the ids, the answers, the person's record
// and the print switches must already belong to one person. Neither argument is used. The
// statements pass through a work table, from which the page is written.
void set_names::show_save_mask_image_label_statements(bool, QString &)
{
    QTableWidget &work = _table_statements_selected_permutation;
    // The work table is kept between calls, so the last person's rows are removed first, from the
    // bottom up.
    while (work.rowCount() > 0)
        work.removeRow(work.rowCount() - 1);
    const QStringList &ids = _struct_permutation_staments_display.QS_list_statements_id;
    statements::load_statements_into_table_test_edit(ids, _vec_statements, _vec_labels, &work);

    const exam_parameters &p = _exam_parameters;
    QString id_title = latin1_as_utf8(p.QS_ID_title), code_title = latin1_as_utf8(p.QS_CODI_title),
            group_title = latin1_as_utf8(p.QS_group_title);
    statements::prepare_title_fields(_i32_use_id, _i32_use_code, _i32_use_group, id_title, code_title, group_title);
    const int code = _struct_permutation_staments_display.i32_code;
    const int group = _struct_permutation_staments_display.i32_group;
    // Without a code the page gets a blank and not the -1000 that stands for none.
    const QString code_text = code == names::kNone ? names::kBlank : QString::number(code);
    QString group_text = group == names::kNone ? names::kBlank : QString::number(group);
    // Group 7 is printed "07", the two-digit form it has in the table.
    if (group_text.size() == 1 && group != names::kNone)
        group_text.prepend(QLatin1Char('0'));

    const struct_print_personal_fields &f = _print_personal_fields;
    const names::struct_student_data &s = _struct_student_data;
    // Decodes the stored bytes to readable text. A switched-off field gives an empty value, while
    // its title is still passed to the page.
    const auto value = [](bool on, const QString &text) { return on ? latin1_as_utf8(text) : QString(); };
    // The ID is stored with eight digits but printed with as many as the sheet has columns. With 5
    // columns, 3 leading digits are dropped and "00000123" becomes "00123". The bounds keep the
    // start between 0 and 8.
    const int hidden_digits = 8 - qBound(0, _i32_num_id_columns, 8);
    const std::vector<int> answers(_str_perm_sol_display.solutions.begin(), _str_perm_sol_display.solutions.end());
    statements::write_test_sheet_version(
        latin1_as_utf8(p.QS_field_name), latin1_as_utf8(p.QS_field_surname), latin1_as_utf8(p.QS_field_date),
        id_title, code_title, group_title, value(f.b_print_name, s.name), value(f.b_print_surname, s.surname),
        value(f.b_print_date, s.date), value(f.b_print_id, s.id.mid(hidden_digits)),
        f.b_print_code ? code_text : QString(), f.b_print_group ? group_text : QString(),
        __QS_path_logos + latin1_as_utf8(p.QS_logo_file), &work, _struct_statement_config,
        statements::row_target_letters(ids, _vec_statements, _num_questions, answers), 0, &_i32_num_answers,
        &_textedit_statement_page);

    // The page is written even without a matching version, and the red notice is then added at its
    // end. As the exports print this same document, the notice appears in their PDF files too.
    if (version_found())
        return;
    QTextCursor cursor(_textedit_statement_page.document());
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignCenter);
    centred.setTopMargin(0);
    centred.setBottomMargin(0);
    centred.setLeftMargin(0);
    centred.setRightMargin(0);
    centred.setTextIndent(0);
    QTextCharFormat red;
    red.setFontWeight(600);
    red.setFontPointSize(10);
    red.setForeground(QColor(0xff, 0, 0));
    cursor.insertBlock(centred);
    cursor.insertText(tr("THE PERMUTATION OF THIS TEST DOES NOT EXIST IN SECTION: SET STATEMENTS. THEREFORE THE "
                         "STATEMENT PAGE CAN'T BE CREATED. If you want to create this permutation, first you must "
                         "define it in SET STATEMENTS section. "),
                      red);
}

// Refreshes the two version records for the current row, and the page only while it is the chosen
// view. It does not fill _struct_student_data, so the printed name, surname, ID and date are those
// already held there.
void set_names::update_test_statement()
{
    // With no current row or an empty table, the version records keep their last values.
    if (_row_index >= 0 && _row_index != names::kNoRow && table_data->rowCount() > 0) {
        fill_struct_permutation_solutions_statements(_row_index);
        fill_struct_permutation_solutions(_row_index);
    }
    if (_b_table_ready && actionSwitch_view_boxes_statement->isChecked()) {
        QString none;
        show_save_mask_image_label_statements(false, none);
    }
}

void set_names::switch_view_boxes_statement_checked()
{
    if (actionSwitch_view_boxes_statement->isChecked()) {
        _action_group_cursor->setVisible(false);
        // While the other view is chosen, update_test_statement leaves the page alone, so it may
        // be out of date and is rebuilt before it is shown.
        update_test_statement();
        _textedit_statement_page.show();
        _view->hide();
    } else {
        _action_group_cursor->setVisible(true);
        _textedit_statement_page.hide();
        _view->show();
    }
}

// Brings the page to one row for the exports, whichever view is on screen. All three records are
// filled before the page is built, because the page reads them and never the row itself.
// Afterwards they stay at this row.
void set_names::load_person_page(int row)
{
    fill_struct_student_data(row);
    fill_struct_permutation_solutions_statements(row);
    fill_struct_permutation_solutions(row);
    QString none;
    show_save_mask_image_label_statements(false, none);
}
