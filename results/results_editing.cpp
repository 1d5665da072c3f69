// Editing one sheet's answers and fields, and forced marks. Every change is
// written into the sheet's row, the result file rewritten from the tree and,
// after answers, a code, a group and forced marks, read back and every mark
// recomputed.
#include "app/core/text_helpers.h"
#include "app/field_guards.h"
#include "app/message_box.h"
#include "results/correction_results.h"
#include "results/results_layout.h"
#include <QTreeWidgetItem>

namespace {
// Applies edits of the selected sheet to its tree row and carries them on to the result file and
// the marks. Answers go through change_result or change_result_exam, whether they come from the
// form or from a click on a box, while ID, code and group are written straight into their columns.
// Forced marks are kept in vec_force_manual_marks, keyed by the path of the sheet's image. After a
// change that can move a mark, save_and_reload comes first, then init_mark_vectors and
// recompute_marks, so that marks are counted from what was stored. The form belongs to one row,
// which is checked before its values are applied.
QTreeWidgetItem *first_selected(QTreeWidget *tree)
{
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}
}  // namespace

// Toggles edit mode. The form is reset in both directions, so no ticked box or half-typed field
// survives a stop or a start.
void correction_results::edit_res()
{
    reset_edit_results_form();
    if (b_edit_results) {
        b_edit_results = false;
        button_edit_res->setText(tr("Start edit results"));
    } else {
        b_edit_results = true;
        button_edit_res->setText(tr("Stop edit results"));
    }
    // The panel keeps its own copy of the flag, which has to follow this one; the panel may not
    // exist yet.
    if (inspector_panel)
        inspector_panel->b_edit_results = b_edit_results;
    if (b_edit_results)
        show_exam2();
}

// Returns the form to its idle state: everything is hidden and disabled first, then the fields
// this exam or survey uses are offered again. A line edit that is offered stays disabled until its
// check box is ticked, which is the work of the enable_modif_ methods.
void correction_results::reset_edit_results_form()
{
    for (QCheckBox *b : {checkBox_mod_res, checkBox_mod_id, checkBox_mod_code, checkBox_mod_group})
        b->setChecked(false);
    for (QWidget *w : std::initializer_list<QWidget *>{lineEdit_mod_id, lineEdit_mod_code, lineEdit_mod_group,
                                                       checkBox_mod_id, checkBox_mod_code, checkBox_mod_group}) {
        w->setEnabled(false);
        w->hide();
    }
    const bool survey = ui32_test_kind == 2;
    const QString use_id = survey ? encuesta_parameters_in.QS_use_ID : exam_parameters_in.QS_use_ID;
    const QString use_code = survey ? encuesta_parameters_in.QS_use_code : exam_parameters_in.QS_use_code;
    const QString use_group = survey ? encuesta_parameters_in.QS_use_group : exam_parameters_in.QS_use_group;
    // A setting of zero, a negative one or text that is not a number (toInt gives 0) leaves the
    // pair hidden, as the loop above left it.
    const auto offer = [](const QString &use, QCheckBox *box, QLineEdit *edit) {
        if (use.toInt() <= 0)
            return;
        box->show();
        box->setEnabled(true);
        edit->show();
    };
    offer(use_id, checkBox_mod_id, lineEdit_mod_id);
    offer(use_code, checkBox_mod_code, lineEdit_mod_code);
    offer(use_group, checkBox_mod_group, lineEdit_mod_group);
    for (QWidget *w : std::initializer_list<QWidget *>{spinBox_ques, comboBox_sub, comboBox_res})
        w->setEnabled(false);
}

// Question, subject and box together address one answer, so the three controls are enabled and
// disabled as a group.
void correction_results::enable_modif_res()
{
    const bool on = checkBox_mod_res->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{spinBox_ques, comboBox_res, comboBox_sub})
        w->setEnabled(on);
}

void correction_results::enable_modif_id() { lineEdit_mod_id->setEnabled(checkBox_mod_id->isChecked()); }

void correction_results::enable_modif_code() { lineEdit_mod_code->setEnabled(checkBox_mod_code->isChecked()); }

void correction_results::enable_modif_group() { lineEdit_mod_group->setEnabled(checkBox_mod_group->isChecked()); }

// Returns true when the edit must not go on; the warning has been shown by then and no row has
// been touched. Only ticked fields are tested, since the others are not applied. Separators are
// looked for before the character set.
bool correction_results::edited_fields_refused()
{
    const auto splits_row = [](const QString &text) {
        return text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    };
    if ((checkBox_mod_id->isChecked() && splits_row(lineEdit_mod_id->text())) ||
        (checkBox_mod_code->isChecked() && splits_row(lineEdit_mod_code->text())) ||
        (checkBox_mod_group->isChecked() && splits_row(lineEdit_mod_group->text()))) {
        show_warning(this, tr("A comma or a line break cannot be part of an ID, a code or a group: it would split "
                              "the sheet's row in the result file. Please, remove it and apply again."));
        return true;
    }
    // Captions are taken from the table's header, so that the warning names the field as the user
    // sees it there.
    std::vector<std::pair<QString, QString>> typed;
    const auto add = [&](const QCheckBox *box, const QLineEdit *edit, int column) {
        if (box->isChecked())
            typed.emplace_back(treeWidget->headerItem()->text(column), edit->text());
    };
    add(checkBox_mod_id, lineEdit_mod_id, kColumnId);
    add(checkBox_mod_code, lineEdit_mod_code, kColumnCode);
    add(checkBox_mod_group, lineEdit_mod_group, kColumnGroup);
    return latin1_refused(typed);
}

// Stops at the first field that fails, so one warning appears however many fields are wrong. An
// empty list is accepted.
bool correction_results::latin1_refused(const std::vector<std::pair<QString, QString>> &fields)
{
    for (const auto &[caption, text] : fields) {
        if (!is_latin1(text)) {
            const QString advice = latin1_advice(text);
            show_warning(this,
                         tr("The field \"%1\" holds characters that cannot be written in the result file: %2.")
                             .arg(caption, unsavable_characters(text)),
                         (advice.isEmpty() ? QString() : advice + QLatin1Char(' ')) +
                             tr("Please, change them and apply again."));
            return true;
        }
    }
    return false;
}

// Applies the ticked parts of the form to the selected row. Answers are saved and counted first,
// then the ID, code and group are written in one go and saved once. Refusal comes before
// everything else, so a bad field also holds back a ticked answer change.
void correction_results::modify_result()
{
    if (edited_fields_refused())
        return;
    // The fields are for the row they were filled for, never another one.
    if (!is_edit_row(first_selected(treeWidget))) {
        drop_pending_edit(false, edit_pending());
        // Showing the selected sheet again refills the marks form and notes that row as the one
        // being edited, so a later apply works on what is on screen.
        show_exam2();
        return;
    }
    setCursor(Qt::WaitCursor);
    if (checkBox_mod_res->isChecked()) {
        if (ui32_test_kind == 2) {
            change_result(comboBox_res->currentIndex(), spinBox_ques->value() - 1, comboBox_sub->currentIndex());
        } else {
            // change_result_exam expects a box row, not a question. With two rows for each
            // question, number 4 in the spin box is question 3 counted from zero and row 6, its
            // first row; with one row it is simply row 3.
            const int question = spinBox_ques->value() - 1;
            const bool two_rows = exam_parameters_in.QS_correct_file.toInt() >= 1;
            change_result_exam(comboBox_res->currentIndex(), two_rows ? 2 * question : question);
        }
        // As after a click on a box: the counts, and the statistics of what is
        // stored now, marked or not.
        save_and_reload();
        init_mark_vectors();
        recompute_marks();
    }
    // The selection is looked up again because the rows have been through save_and_reload when an
    // answer was changed; a pointer taken earlier should not be carried across it.
    QTreeWidgetItem *item = first_selected(treeWidget);
    if (item) {
        bool changed = false, identity_changed = false;
        if (checkBox_mod_id->isChecked()) {
            const QString typed = lineEdit_mod_id->text();
            // The ID is brought to exactly n digits behind the prefix. With n = 5, "42" becomes
            // "00042", and "1234567" keeps its last five characters, "34567".
            const int n = i32_id_digits;
            const QString id = typed.size() < n
                                   ? QS_id_zero_prefix + QString(n - typed.size(), QLatin1Char('0')) + typed
                                   : QS_id_zero_prefix + typed.right(n);
            item->setText(kColumnId, id);
            // Name and surname follow the ID. They start as a single space, which stays when no
            // student matches, so the previous pupil's name does not remain beside a new ID.
            if (b_has_students) {
                QString name = QStringLiteral(" "), surname = QStringLiteral(" ");
                for (const struct_student &s : vec_students)
                    if (QS_id_zero_prefix + s.QS_id.mid(8 - n) == id) {
                        name = s.QS_name;
                        surname = s.QS_surname;
                        break;
                    }
                item->setText(kColumnName, name);
                item->setText(kColumnSurname, surname);
            }
            changed = true;
        }
        // An ID alone leaves identity_changed false, because versions are looked up by code and
        // group; it needs a save but no new count.
        if (checkBox_mod_code->isChecked()) {
            item->setText(kColumnCode, lineEdit_mod_code->text());
            changed = identity_changed = true;
        }
        if (checkBox_mod_group->isChecked()) {
            item->setText(kColumnGroup, lineEdit_mod_group->text());
            changed = identity_changed = true;
        }
        // A sheet's code and group choose the solutions its mark is counted
        // against: the mark the file holds follows them at once.
        if (identity_changed) {
            if (save_and_reload()) {
                // Without permutations there are no solutions to prepare the mark vectors for, but
                // the recompute still runs.
                if (b_permutations_available)
                    init_mark_vectors();
                recompute_marks();
            }
            show_exam2();
        } else if (changed && save_text_results() && b_file_replaced_at_write) {
            // Written into a file another writer replaced: the table shows its rows, the edit on its pupil.
            refresh_rows_from_file();
        }
    }
    setCursor(Qt::ArrowCursor);
}

// Stores the form as the forced marks of the selected sheet, then recomputes everything. It also
// runs when manual marks are switched on, so it must cope with an empty selection and with a form
// where nothing is ticked.
void correction_results::modify_result_manual_marks()
{
    if (checkBox_mod_final_mark->isChecked() &&
        latin1_refused({{treeWidget->headerItem()->text(kColumnMark), lineEdit_mod_final_mark->text()}}))
        return;
    QTreeWidgetItem *item = first_selected(treeWidget);
    if (item && !is_edit_row(item)) {
        drop_pending_edit(false, edit_pending());
        show_exam2();
        return;
    }
    setCursor(Qt::WaitCursor);
    if (!item) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    // A count of -1, or the text "-1" for the mark, stands for "not forced". Zero is a real forced
    // value, so it cannot serve as the empty one.
    struct_force_manual_marks record;
    record.QS_test_path = item->text(kColumnTestPath);
    record.i32_num_correct = checkBox_mod_num_correct_boxes->isChecked() ? spinBox_num_correct->value() : -1;
    record.i32_num_blank = checkBox_mod_num_blank_boxes->isChecked() ? spinBox_num_blank->value() : -1;
    record.i32_num_wrong = checkBox_mod_num_wrong_boxes->isChecked() ? spinBox_num_wrong->value() : -1;
    record.QS_final_mark =
        checkBox_mod_final_mark->isChecked() ? lineEdit_mod_final_mark->text() : QStringLiteral("-1");
    const bool nothing_forced = !checkBox_mod_num_correct_boxes->isChecked() &&
                                !checkBox_mod_num_blank_boxes->isChecked() &&
                                !checkBox_mod_num_wrong_boxes->isChecked() && !checkBox_mod_final_mark->isChecked();
    std::vector<struct_force_manual_marks> &records = vec_force_manual_marks;
    // Unticking everything removes the sheet's record, which gives it back its counted mark.
    // Otherwise the record is replaced in place or appended, so applying twice does not leave two
    // records for one path.
    if (nothing_forced) {
        records.erase(
            std::remove_if(records.begin(), records.end(),
                           [&](const struct_force_manual_marks &r) { return r.QS_test_path == record.QS_test_path; }),
            records.end());
    } else {
        auto found = std::find_if(records.begin(), records.end(), [&](const struct_force_manual_marks &r) {
            return r.QS_test_path == record.QS_test_path;
        });
        if (found != records.end())
            *found = record;
        else
            records.push_back(record);
    }
    save_and_reload();
    init_mark_vectors();
    recompute_marks();
    show_exam2();
    setCursor(Qt::ArrowCursor);
}

// Refills the forced marks form for a sheet. It first decides whether the sheet has a version to
// be marked against, then clears all controls, and last loads the stored record. The clearing must
// come before the loading, or values of the sheet shown before would remain for one that has no
// record.
void correction_results::refresh_edit_marks_form(QTreeWidgetItem *item)
{
    // The version is looked up only when code and group were read. The result stays in
    // b_permutation_found, which edit_clicked_box later uses to choose between the sheet and a
    // message.
    if (item && check_code_group(item)) {
        b_permutation_found = check_selected_permutation_exists(item);
    } else {
        b_permutation_found = false;
        pushButton_test_alert->hide();
    }
    // Both conditions are needed: a forced mark can be edited only for a sheet with a known
    // version and while manual marks are in use.
    const bool on = b_permutation_found && b_use_manual_marks;
    frame_edit_marks->setEnabled(on);
    if (!on)
        pushButton_test_alert->hide();
    for (QCheckBox *b : {checkBox_mod_num_correct_boxes, checkBox_mod_num_blank_boxes, checkBox_mod_num_wrong_boxes,
                         checkBox_mod_final_mark})
        b->setChecked(false);
    for (QSpinBox *s : {spinBox_num_correct, spinBox_num_blank, spinBox_num_wrong})
        s->setValue(0);
    lineEdit_mod_final_mark->clear();
    QTreeWidgetItem *selected = first_selected(treeWidget);
    if (!selected)
        return;
    const QString path = selected->text(kColumnTestPath);
    for (const struct_force_manual_marks &r : vec_force_manual_marks) {
        if (r.QS_test_path != path)
            continue;
        const auto load = [](int value, QCheckBox *box, QSpinBox *spin) {
            // Negative means not forced, so the box stays unticked. A stored 0 passes this test
            // and is shown as a ticked zero.
            if (value < 0)
                return;
            box->setChecked(true);
            spin->setValue(value);
        };
        load(r.i32_num_correct, checkBox_mod_num_correct_boxes, spinBox_num_correct);
        load(r.i32_num_blank, checkBox_mod_num_blank_boxes, spinBox_num_blank);
        load(r.i32_num_wrong, checkBox_mod_num_wrong_boxes, spinBox_num_wrong);
        if (r.QS_final_mark != QLatin1String("-1")) {
            checkBox_mod_final_mark->setChecked(true);
            lineEdit_mod_final_mark->setText(r.QS_final_mark);
        }
        break;
    }
}

void correction_results::enable_modif_marks() { enable_modif_marks(checkBox_mod_marks->isChecked()); }

// Switches forced marks on or off. The flag is set before the form is refreshed because
// refresh_edit_marks_form reads it to enable the frame.
void correction_results::enable_modif_marks(bool b_state)
{
    b_use_manual_marks = b_state;
    frame_edit_marks->setEnabled(b_state);
    // Keeps the check box in step when the state is set from code; the comparison leaves it alone
    // when the box itself made the call.
    if (checkBox_mod_marks->isChecked() != b_state)
        checkBox_mod_marks->setChecked(b_state);
    if (QTreeWidgetItem *item = first_selected(treeWidget))
        refresh_edit_marks_form(item);
    // The form has just been loaded from the selected sheet's stored record, so this writes the
    // same values back and the recompute takes them into account. Applied before that refresh, it
    // could store another sheet's values here.
    if (b_state) {
        modify_result_manual_marks();
        return;
    }
    // Off: the marks without forced values; the file learns it at the next save.
    size_sheet_results(exam_params);
    if (b_permutations_available) {
        init_mark_vectors();
        recompute_marks();
    }
}

// Turns the number of a clicked box into an answer change, then saves, recounts and redraws.
// Without a hit no answer is changed, but the save, the recount and the redraw still run.
void correction_results::edit_clicked_box(bool &hit, unsigned &box_value, int &, int &)
{
    if (hit) {
        if (ui32_test_kind == 2) {
            // Negative settings are raised to 0 before the cast, as they would otherwise become
            // huge unsigned values. The test below then keeps zero out of the divisions.
            const unsigned boxes = unsigned(std::max(0, encuesta_parameters_in.QS_num_boxes.toInt()));
            const unsigned subjects = unsigned(encuesta_parameters_in.vec_QS_subject_titles.size());
            const unsigned questions = unsigned(encuesta_parameters_in.vec_QS_questions.size());
            if (boxes >= 1 && subjects >= 1 && questions >= 1)
                change_result(int(box_value % boxes), int(((box_value / boxes) / subjects) % questions),
                              int((box_value / boxes) % subjects));
        } else {
            const unsigned answers = unsigned(std::max(0, exam_parameters_in.QS_num_answers.toInt()));
            if (answers >= 1) {
                // With 5 answers, box 33 lies in row 6 at position 3. If questions have two rows,
                // row 6 is the first row of question 3 and is accepted, while row 7 is ignored.
                const unsigned row = box_value / answers;
                // The second box row of a question changes nothing.
                if (!(exam_parameters_in.QS_correct_file.toInt() >= 1 && row % 2 == 1))
                    change_result_exam(int(box_value % answers), int(row));
            }
        }
    }
    save_and_reload();
    init_mark_vectors();
    recompute_marks();
    if (b_permutation_found) {
        const auto [layer, mask] = chosen_layer();
        reset_background_inspector_view(*layer, *mask);
    } else {
        show_message_layer(tr("Code and Group does not match with any permutation defined"));
    }
}

// The old contents and the count table are cleared before the file is read, so nothing of an
// earlier read is mixed in; the sheets' results are sized only once the rows are known. This does
// not call recompute_marks itself.
void correction_results::reload_results_from_file()
{
    clear_struct_correction(exam_params);
    reset_count_table(exam_params);
    read_file_results(QS_path_results_file);
    size_sheet_results(exam_params);
}
