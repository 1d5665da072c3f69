// Marks of the sheets: counting, the formula and its recomputation cycle, the
// mark style, decimals, threshold and qualitative bands, custom mark values
// and discarded questions. The arithmetic is the mark engine's
// (mark_computation.h); here it meets the window's controls and tree.
#include "app/core/typed_number.h"
#include "app/file_chooser.h"
#include "results/correction_results.h"
#include "results/mark_computation.h"
#include "results/mark_lists.h"
#include "results/results_settings.h"
#include "results/settings_controls.h"
#include "results/sheet_identity.h"
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidgetItem>
#include <cmath>

// ---- Counting and marks ------------------------------------------------------

alert_rule correction_results::current_alert_rule() const
{
    if (radioButton_alert->isChecked())
        return alert_rule::as_wrong;
    // With neither alert button checked, alerts are left out of the counts.
    return radioButton_alert2->isChecked() ? alert_rule::as_blank : alert_rule::not_counted;
}

int correction_results::counted_question_bound() const
{
    // Only an exam's sheets are counted against solutions (test_is_marked).
    return exam_parameters_in.QS_num_questions.toInt();
}

// Mixes two sources. The scores, the style, the maximum mark and the use of custom values come
// straight from the controls, so a change there counts at the next computation. The bands, their
// texts, the custom values, the decimals and the threshold come from fields, which
// apply_new_style_threshold() and apply_decimals() fill from the controls.
mark_rules correction_results::current_mark_rules() const
{
    mark_rules r;
    r.scores = {spin_box_correct->value(), spin_box_wrong->value(), spin_box_blank->value()};
    r.numeric = radioButton_numeric->isChecked();
    r.max_mark = doubleSpinBox_max_mark->value();
    r.letters = radioButton_letters->isChecked();
    r.bands = vec_band_marks;
    r.band_texts = vec_band_texts;
    r.use_custom = checkBox_use_custom_marks_values->isChecked();
    r.custom = vec_custom_mark_values;
    r.decimals = i32_decimals;
    r.threshold = fl64_threshold;
    return r;
}

// Returns the first entry with this Test Path, or null when forced marks are switched off or none
// matches. The pointer leads into vec_force_manual_marks, so it must not be kept across a change
// to that list.
const struct_force_manual_marks *correction_results::forced_marks_of(const QString &path) const
{
    if (!b_use_manual_marks)
        return nullptr;
    for (const struct_force_manual_marks &f : vec_force_manual_marks)
        if (f.QS_test_path == path)
            return &f;
    return nullptr;
}

void correction_results::init_mark_vectors()
{
    // A survey's answers are counted against no solution.
    if (!test_kind_is_marked(ui32_test_kind))
        return;
    // A null list tells the count that no question is discarded; it is passed when the option is
    // off as well as when the list is empty.
    const bool discard = b_use_discarded_questions && !vec_discard_questions.empty();
    count_all_sheets(exam_params, vec_QS_test_codes, vec_QS_test_groups, vec_permutations, counted_question_bound(),
                     discard ? &vec_discard_questions : nullptr, current_alert_rule(),
                     {&answer_correct, &answer_blank, &answer_wrong});
}

namespace {
// Turns the stored doubles of sheet t into whole counts: 7.9 gives 7, -1 gives 0, and a sheet
// beyond the end of a list gives 0. The result is in the order correct, wrong, blank.
answer_counts counts_of(const struct_correction &r, size_t t)
{
    const auto whole = [](const std::vector<double> &v, size_t i) {
        return i < v.size() ? int(std::max(0.0, std::trunc(v[i]))) : 0;
    };
    return {whole(r.vec_correct_answers, t), whole(r.vec_wrong_answers, t), whole(r.vec_blank_answers, t)};
}
}  // namespace

// Fills vec_marks with one mark per counted sheet from the caller's scores and, for the rest, the
// current rules. Forced marks play no part here; they come in where a single sheet's mark is
// shown, through sheet_mark().
void correction_results::obtain_final_punctuation(str_punctuation &ans_punctuation)
{
    mark_rules rules = current_mark_rules();
    rules.scores = ans_punctuation;
    // In the letters style the last numeric maximum is kept.
    if (rules.numeric)
        fl64_max_mark = rules.max_mark;
    const size_t sheets = exam_params.vec_correct_answers.size();
    exam_params.vec_marks.resize(sheets, 0.0);
    for (size_t t = 0; t < sheets; ++t)
        exam_params.vec_marks[t] = sheet_mark_value(counts_of(exam_params, t), rules);
}

mark_outcome correction_results::sheet_mark_of(const QString &path, const answer_counts &counts) const
{
    return sheet_mark(counts, forced_marks_of(path), current_mark_rules());
}

// Besides computing the mark it sets the alert button, so it is meant for the one sheet on
// display; sheet_mark_of() gives the same outcome without touching the window.
mark_outcome correction_results::inspected_mark(const QString &path, const answer_counts &counts)
{
    const mark_outcome o = sheet_mark_of(path, counts);
    if (o.forces_something) {
        QS_alert_text = tr("The test presents forced manual marks imposed by you. You can disable it in settings or "
                           "Edit marks tab.");
        pushButton_test_alert->show();
    } else {
        pushButton_test_alert->hide();
    }
    return o;
}

void correction_results::obtain_test_mark_text(const QString &path, int &num_correct, int &num_blank, int &num_wrong,
                                               QString &QS_final_res)
{
    // The three counts are read here and then overwritten with the outcome's, which may be forced
    // ones. Mind the order: the parameters run correct, blank, wrong, while answer_counts runs
    // correct, wrong, blank. Swapping two of them would still compile.
    const mark_outcome o = inspected_mark(path, {num_correct, num_wrong, num_blank});
    num_correct = o.counts.correct;
    num_blank = o.counts.blank;
    num_wrong = o.counts.wrong;
    QS_final_res = o.text;
}

// Recomputes the marks from counts already in exam_params, then rewrites the mark cells of the
// tree in place and selects the remembered row again. It does no counting, so after a change to
// the sheets, the discarded questions or the alert rule, init_mark_vectors() has to run first.
void correction_results::recompute_marks()
{
    // With sorting on, a changed cell could move its row at once, and the loop over row numbers
    // below would skip some rows and meet others twice.
    treeWidget->setSortingEnabled(false);
    const QList<QTreeWidgetItem *> selected = treeWidget->selectedItems();
    // The row is remembered by its Test Path, not by its position. Of several selected rows just
    // the first is remembered.
    const QString remembered = selected.isEmpty() ? QString() : selected.first()->text(kColumnTestPath);

    if (b_permutations_available)
        b_marks_available = true;
    str_punctuation scores{spin_box_correct->value(), spin_box_wrong->value(), spin_box_blank->value()};
    obtain_final_punctuation(scores);
    ui32_current_page = 0;
    if (b_reload_statistics) {
        // Kind 1 is an exam and kind 2 a survey; for another kind no statistics are loaded here.
        if (ui32_test_kind == 1)
            load_graphical_results_exam(exam_params, answer_correct, answer_blank, answer_wrong, vec_permutations,
                                        exam_parameters_in);
        else if (ui32_test_kind == 2)
            load_graphical_results_encuesta(exam_params, answer_correct, answer_blank, answer_wrong, vec_permutations,
                                            encuesta_parameters_in);
    }

    // Each row finds its sheet by its Test Path: the first sheet of that path.
    QHash<QString, int> sheet_of_path;
    sheet_of_path.reserve(qsizetype(exam_params.vec_QS_image_paths.size()));
    // The check keeps the first sheet of a repeated path; insert() alone would replace it with the
    // last one.
    for (size_t t = 0; t < exam_params.vec_QS_image_paths.size(); ++t)
        if (!sheet_of_path.contains(exam_params.vec_QS_image_paths[t]))
            sheet_of_path.insert(exam_params.vec_QS_image_paths[t], int(t));

    // Read once before the loop, so all rows are marked by the same rules and the controls are not
    // read again for each row.
    const mark_rules rules = current_mark_rules();
    const QString approved = lineEdit_approved->text(), failed = lineEdit_failed->text();
    const QString blank = QStringLiteral(" ");
    {
        // The cells change in place; a changed cell is not a choice of row.
        const QSignalBlocker quiet(treeWidget);
        const int rows = treeWidget->topLevelItemCount();
        for (int i = 0; i < rows; ++i) {
            QTreeWidgetItem *item = treeWidget->topLevelItem(i);
            const sheet_identity id = read_sheet_identity(item->text(kColumnCode), item->text(kColumnGroup));
            // A row whose code and group match no known version has no solution to be marked
            // against. Its five result cells get a single space, which also wipes any marks from
            // an earlier computation.
            if (!b_marks_available || find_sheet_version(id, vec_permutations) < 0) {
                for (int c : {int(kColumnMark), int(kColumnCorrect), int(kColumnWrong), int(kColumnBlank),
                              int(kColumnPassFail)})
                    item->setData(c, Qt::DisplayRole, blank);
                continue;
            }
            const auto found = sheet_of_path.constFind(item->text(kColumnTestPath));
            // A row whose path belongs to no sheet keeps the cells it has.
            if (found == sheet_of_path.constEnd())
                continue;
            const QString path = item->text(kColumnTestPath);
            const mark_outcome o = sheet_mark(counts_of(exam_params, size_t(*found)), forced_marks_of(path), rules);
            const std::optional<double> read = parse_typed_number(o.text);
            const bool number = read.has_value();
            const double value = read.value_or(0.0);
            // A mark is stored as a number where possible, so that the column sorts by value: as
            // texts, "10" would come before "9". It stays text when it is forced, when the letters
            // style is on without custom values, or when a custom value is no number. So with
            // custom values on, "7.5" is stored as 7.5 and "A+" as text.
            if (o.forced_final || (!rules.use_custom && rules.letters) || (rules.use_custom && !number))
                item->setData(kColumnMark, Qt::DisplayRole, o.text);
            else
                item->setData(kColumnMark, Qt::DisplayRole, value);
            // Stored as numbers for the same reason, so that 10 sorts after 9.
            item->setData(kColumnCorrect, Qt::DisplayRole, uint(o.counts.correct));
            item->setData(kColumnWrong, Qt::DisplayRole, uint(o.counts.wrong));
            item->setData(kColumnBlank, Qt::DisplayRole, uint(o.counts.blank));
            item->setData(kColumnPassFail, Qt::DisplayRole, o.passes ? approved : failed);
        }
    }
    // New marks and texts may be wider than the ones before.
    fit_tree_columns();

    QTreeWidgetItem *current = nullptr;
    if (!selected.isEmpty()) {
        // Rows sharing a path cannot be told apart, so the first one is taken.
        for (int i = 0; i < treeWidget->topLevelItemCount() && !current; ++i)
            if (treeWidget->topLevelItem(i)->text(kColumnTestPath) == remembered)
                current = treeWidget->topLevelItem(i);
    }
    if (current) {
        {
            // With the signals blocked, the slots tied to a change of row stay quiet, and the
            // sheet is shown once by the call below.
            const QSignalBlocker quiet(treeWidget);
            treeWidget->setCurrentItem(current, 0);
        }
        show_exam2();
    }
    // Switching sorting on sorts the rows at once by the header's column, so the new marks take
    // their places in a single pass, after all work by row number is done.
    treeWidget->setSortingEnabled(true);
}

bool correction_results::save_and_reload()
{
    // A file that could not be written is not read back: the tree keeps the edit.
    if (!save_text_results())
        return false;
    // Found replaced by another writer: its rows are read again too, the edit kept on its pupil.
    if (b_file_replaced_at_write)
        refresh_rows_from_file();
    else
        reload_results_from_file();
    // True speaks for the write alone; the outcome of reading back is not reported.
    return true;
}

// The order matters: reading back can replace the sheets, counting needs the sheets as read, and
// the marks need the counts. The result of save_and_reload() is not used, so after a failed write
// the marks are still computed from what the window holds.
void correction_results::recompute_marks_button()
{
    setCursor(Qt::WaitCursor);
    save_and_reload();
    if (b_permutations_available)
        init_mark_vectors();
    recompute_marks();
    setCursor(Qt::ArrowCursor);
}

void correction_results::recompute_discard() { recompute_marks_button(); }

// ---- Style, decimals, threshold and bands -------------------------------------

namespace {
// A form label as a field's caption.
QString caption_of(const QLabel *label)
{
    // Spaces go first, so that a colon before them is found: "Passed: " becomes "Passed". One
    // colon at most is removed.
    QString t = label->text().trimmed();
    if (t.endsWith(QLatin1Char(':')))
        t.chop(1);
    return t;
}
}  // namespace

// Collects each text with a caption that tells the user where it stands, and lets latin1_refused()
// judge them together. True means the caller has to stop.
bool correction_results::typed_texts_refused()
{
    // Every text of the settings goes to the result file's header as Latin-1.
    std::vector<std::pair<QString, QString>> texts{{caption_of(label_blank_punc_4), lineEdit_approved->text()},
                                                   {caption_of(label_blank_punc_5), lineEdit_failed->text()}};
    const settings_controls c = menu_controls();
    // All bands are checked, whether or not their rows are shown, because
    // apply_new_style_threshold() stores the texts of all of them.
    for (size_t k = 0; k < size_t(kQualitativeBands); ++k)
        texts.emplace_back(tr("Text of qualitative mark %1").arg(k + 1), c.texts[k]->text());
    const QTableWidget *table = tableWidget_custom_mark_values;
    for (int col = 0; col < table->columnCount(); ++col) {
        const QTableWidgetItem *title = table->horizontalHeaderItem(col);
        // A cell that was never filled has no item and is passed over. In a column without a title
        // the column number stands in: column index 1 and row index 2 give "2, row 3".
        for (int r = 0; r < table->rowCount(); ++r)
            if (const QTableWidgetItem *cell = table->item(r, col))
                texts.emplace_back(tr("%1, row %2").arg(title ? title->text() : QString::number(col + 1)).arg(r + 1),
                                   cell->text());
    }
    return latin1_refused(texts);
}

void correction_results::apply_new_style_threshold()
{
    // Checked before any field changes, so a refused text leaves the earlier settings whole.
    if (typed_texts_refused())
        return;
    fl64_threshold = spin_box_threshold->value();
    // Bands are replaced just when the letters style is on; in the numeric style the stored ones
    // stay as they were.
    if (radioButton_letters->isChecked()) {
        const settings_controls c = menu_controls();
        // Makes one empty list per band, so that a band without marks keeps its place and lists
        // and texts share the same index.
        vec_band_marks.assign(size_t(kQualitativeBands), {});
        vec_band_texts.clear();
        for (size_t k = 0; k < size_t(kQualitativeBands); ++k) {
            for (int i = 0; i < c.bands[k]->count(); ++i)
                vec_band_marks[k].push_back(c.bands[k]->item(i)->text().toInt(nullptr, 10));
            vec_band_texts.push_back(c.texts[k]->text());
        }
    }
    // As with the bands, the stored custom values survive while the option is off.
    if (checkBox_use_custom_marks_values->isChecked()) {
        vec_custom_mark_values.clear();
        const QTableWidget *table = tableWidget_custom_mark_values;
        for (int r = 0; r < table->rowCount(); ++r) {
            const QTableWidgetItem *mark = table->item(r, 0);
            const QTableWidgetItem *text = table->item(r, 1);
            // A row whose mark cell holds nothing, or no number, names no mark.
            if (!mark)
                continue;
            const std::optional<double> value = parse_typed_number(mark->text());
            if (!value)
                continue;
            // The rows keep their table order, repeated marks included. A missing text cell gives
            // an empty text, and the mark still counts.
            vec_custom_mark_values.push_back({*value, text ? text->text() : QString()});
        }
    }
    // Has to be read before the recomputation, whose reading back can fill the list.
    const bool no_source_marks = listWidget_numeric_mark->count() == 0;
    // The fields above must be set by now, because current_mark_rules() takes the bands, custom
    // values and threshold from them.
    recompute_marks_button();
    // Reading back an empty MARK_QUALITATIVE gives one empty item.
    if (no_source_marks)
        listWidget_numeric_mark->clear();
}

void correction_results::apply_decimals(int decimals, bool b_state)
{
    // A call with false does nothing, so when the choice passes from 1 decimal to 2, the slot of
    // the button switched off cannot undo the new value, whichever slot runs first.
    if (!b_state)
        return;
    i32_decimals = decimals;
    // Adjusts the threshold control; the marks in the tree keep their decimals until they are
    // recomputed.
    set_threshold_decimals(menu_controls(), decimals);
}

void correction_results::set0decimals(bool b_state) { apply_decimals(0, b_state); }
void correction_results::set1decimals(bool b_state) { apply_decimals(1, b_state); }
void correction_results::set2decimals(bool b_state) { apply_decimals(2, b_state); }
void correction_results::set3decimals(bool b_state) { apply_decimals(3, b_state); }

void correction_results::set_apto_no_apto()
{
    const bool on = checkBox_apto->isChecked();
    b_use_threshold = on;
    treeWidget->setColumnHidden(kColumnPassFail, !on);
    enable_pass_fail_texts(menu_controls());
}

void correction_results::radioButton_numeric_pressed(bool b_state) { enable_style_controls(menu_controls(), b_state); }

// Letters on means numeric off, so the state is inverted. When both buttons report one change, the
// two calls agree: numeric off and letters on both pass false.
void correction_results::radioButton_letters_pressed(bool b_state) { radioButton_numeric_pressed(!b_state); }

// The rows are laid out first and the caption gets its width back afterwards. While
// i32_label_8_width is 0 or less, no resting width is known and the caption is left alone.
void correction_results::update_questions_form(int value)
{
    show_band_rows(menu_controls(), value);
    // The caption over the bands rests at its own width (see resize_widgets).
    if (i32_label_8_width > 0)
        label_8->setGeometry(listWidget_marks_added->x(), label_8->y(), i32_label_8_width, label_8->height());
}

// The leading :: reaches the free function of the same name; the plain name would find this
// two-argument member and not compile.
void correction_results::move_band_marks(int band, bool into_band) { ::move_band_marks(menu_controls(), band, into_band); }

// These slots take no arguments, so each one fixes its band and direction. The name without a
// number is band 0, the numbered ones are bands 1 to 10; true moves marks into the band, false
// takes them out.
void correction_results::pushButton_add_mark_pressed() { move_band_marks(0, true); }
void correction_results::pushButton_add_mark_pressed1() { move_band_marks(1, true); }
void correction_results::pushButton_add_mark_pressed2() { move_band_marks(2, true); }
void correction_results::pushButton_add_mark_pressed3() { move_band_marks(3, true); }
void correction_results::pushButton_add_mark_pressed4() { move_band_marks(4, true); }
void correction_results::pushButton_add_mark_pressed5() { move_band_marks(5, true); }
void correction_results::pushButton_add_mark_pressed6() { move_band_marks(6, true); }
void correction_results::pushButton_add_mark_pressed7() { move_band_marks(7, true); }
void correction_results::pushButton_add_mark_pressed8() { move_band_marks(8, true); }
void correction_results::pushButton_add_mark_pressed9() { move_band_marks(9, true); }
void correction_results::pushButton_add_mark_pressed10() { move_band_marks(10, true); }
void correction_results::pushButton_remove_mark_pressed() { move_band_marks(0, false); }
void correction_results::pushButton_remove_mark_pressed1() { move_band_marks(1, false); }
void correction_results::pushButton_remove_mark_pressed2() { move_band_marks(2, false); }
void correction_results::pushButton_remove_mark_pressed3() { move_band_marks(3, false); }
void correction_results::pushButton_remove_mark_pressed4() { move_band_marks(4, false); }
void correction_results::pushButton_remove_mark_pressed5() { move_band_marks(5, false); }
void correction_results::pushButton_remove_mark_pressed6() { move_band_marks(6, false); }
void correction_results::pushButton_remove_mark_pressed7() { move_band_marks(7, false); }
void correction_results::pushButton_remove_mark_pressed8() { move_band_marks(8, false); }
void correction_results::pushButton_remove_mark_pressed9() { move_band_marks(9, false); }
void correction_results::pushButton_remove_mark_pressed10() { move_band_marks(10, false); }

// ---- Custom mark values ------------------------------------------------------

custom_marks_table correction_results::custom_marks()
{
    // The helpers get a pointer to the window's own ready flag, not a copy, so a change they make
    // is seen here. The bundle is built anew for each call and must not outlive the window.
    return {menu_controls().custom, &b_custom_marks_ready, &correction_results::tr, this};
}

void correction_results::checkBox_use_custom_marks_values_checked() { follow_custom_marks_check(menu_controls().custom); }

void correction_results::do_insertRow_custom_marks() { insert_custom_marks_row(custom_marks()); }

void correction_results::do_removeRow_custom_marks() { remove_custom_marks_row(custom_marks()); }

void correction_results::do_removeRow_all_custom_marks() { remove_all_custom_marks_rows(custom_marks()); }

void correction_results::pushButton_export_excel_custom_values_checked()
{
    const QString path = choose_custom_marks_file(custom_marks(), true, QS_last_export_custom_marks,
                                                  QS_custom_marks_folder, QS_path_results_folder);
    // An empty path means there is no file to write to, and nothing is exported.
    if (!path.isEmpty())
        export_custom_marks(custom_marks(), path, QS_list_custom_marks_titles);
}

QString correction_results::choose_custom_marks_csv()
{
    // The false asks for a file to import, where the export above passes true; each direction
    // remembers its own last file.
    return choose_custom_marks_file(custom_marks(), false, QS_last_import_custom_marks, QS_custom_marks_folder,
                                    QS_path_results_folder);
}

void correction_results::pushButton_import_excel_custom_values_checked()
{
    const QString path = choose_custom_marks_csv();
    if (path.isEmpty())
        return;
    import_custom_marks(custom_marks(), path, QS_list_custom_marks_titles, vec_QSL_custom_marks_rows);
}

// ---- Discarded questions -----------------------------------------------------

void correction_results::update_discarded_questions_with_code(const QString &QS_text_selection)
{
    // A selection that starts with "3" and ends with "05" gives code "3" and group "05", the
    // two-digit form the records hold. Both are kept, as move_discard_questions() uses them to
    // find the record to change.
    QS_discard_code = QS_text_selection.left(1);
    QS_discard_group = QS_text_selection.right(2);
    for (const struct_discard_questions &d : vec_discard_questions) {
        if (d.QS_code != QS_discard_code || d.QS_group != QS_discard_group)
            continue;
        // addItems() appends, so without clearing first the questions of the version shown before
        // would stay in the lists. When no record matches, the lists are not touched.
        listWidget_question_evaluate->clear();
        listWidget_questions_discard->clear();
        listWidget_question_evaluate->addItems(d.QSL_evaluated);
        listWidget_questions_discard->addItems(d.QSL_discarded);
        return;
    }
}

// Moves the selected questions between the two lists on screen, then copies both lists whole into
// the record of the selected version. The marks do not follow yet: the sheets have to be counted
// again, as recompute_discard() does.
void correction_results::move_discard_questions(bool discard)
{
    if (discard)
        move_selected_numbers(listWidget_question_evaluate, listWidget_questions_discard);
    else
        move_selected_numbers(listWidget_questions_discard, listWidget_question_evaluate);
    const auto texts = [](const QListWidget *list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    };
    // The first record with the selected code and group takes the lists. With no match the move
    // shows on screen but is stored nowhere.
    for (struct_discard_questions &d : vec_discard_questions) {
        if (d.QS_code != QS_discard_code || d.QS_group != QS_discard_group)
            continue;
        d.QSL_evaluated = texts(listWidget_question_evaluate);
        d.QSL_discarded = texts(listWidget_questions_discard);
        return;
    }
}

void correction_results::discard_button_pressed() { move_discard_questions(true); }

void correction_results::no_discard_button_pressed() { move_discard_questions(false); }
