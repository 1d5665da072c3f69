// The settings header on the window's controls: the model read from the
// controls, the lines applied to it, and the model written back with the
// follow-ups that the controls need.
#include "correction/result_file.h"
#include "results/correction_results.h"
#include "results/results_settings.h"
#include <QSignalBlocker>

namespace {
QStringList item_texts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void set_items(QListWidget *list, const QStringList &texts)
{
    list->clear();
    list->addItems(texts);
}
}  // namespace

std::array<QListWidget *, 11> correction_results::band_lists() const
{
    return {listWidget_marks_added,   listWidget_marks_added_1, listWidget_marks_added_2, listWidget_marks_added_3,
            listWidget_marks_added_4, listWidget_marks_added_5, listWidget_marks_added_6, listWidget_marks_added_7,
            listWidget_marks_added_8, listWidget_marks_added_9, listWidget_marks_added_10};
}

std::array<QLineEdit *, 11> correction_results::band_text_edits() const
{
    return {lineEdit_correspondence_to_mark,   lineEdit_correspondence_to_mark_1, lineEdit_correspondence_to_mark_2,
            lineEdit_correspondence_to_mark_3, lineEdit_correspondence_to_mark_4, lineEdit_correspondence_to_mark_5,
            lineEdit_correspondence_to_mark_6, lineEdit_correspondence_to_mark_7, lineEdit_correspondence_to_mark_8,
            lineEdit_correspondence_to_mark_9, lineEdit_correspondence_to_mark_10};
}

void correction_results::read_settings_from_form(results_settings &s) const
{
    const auto bands = band_lists();
    const auto texts = band_text_edits();
    s.alerts_as_error = radioButton_alert->isChecked();
    s.display_marks = pushButton_display_marks->isChecked();
    s.display_info = pushButton_display_info->isChecked();
    s.decimals = radioButton_0decimals->isChecked()   ? 0
                 : radioButton_1decimals->isChecked() ? 1
                 : radioButton_2decimals->isChecked() ? 2
                                                      : 3;
    s.correct_score = spin_box_correct->value();
    s.wrong_score = spin_box_wrong->value();
    s.blank_score = spin_box_blank->value();
    s.use_threshold = checkBox_apto->isChecked();
    s.threshold = spin_box_threshold->value();
    s.text_approved = lineEdit_approved->text();
    s.text_failed = lineEdit_failed->text();
    s.numeric = radioButton_numeric->isChecked();
    s.qualitative = radioButton_letters->isChecked();
    s.max_mark = doubleSpinBox_max_mark->value();
    s.num_qualitative = spinBox_qualitative->value();
    s.mark_qualitative = item_texts(listWidget_numeric_mark);
    for (int k = 0; k < kQualitativeBands; ++k) {
        s.band_marks[size_t(k)] = item_texts(bands[size_t(k)]);
        s.band_texts[size_t(k)] = texts[size_t(k)]->text();
    }
    s.use_custom_values = checkBox_use_custom_marks_values->isChecked();
    s.custom_rows.clear();
    const QTableWidget *table = tableWidget_custom_mark_values;
    for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem *mark = table->item(r, 0);
        const QTableWidgetItem *text = table->item(r, 1);
        s.custom_rows.push_back({mark ? mark->text() : QString(), text ? text->text() : QString()});
    }
    s.use_manual_marks = b_use_manual_marks;
    s.forced_marks = vec_force_manual_marks;
    s.discard = vec_discard_questions;
}

void correction_results::write_settings_to_form(const results_settings &s, const settings_changes &c)
{
    const auto bands = band_lists();
    const auto texts = band_text_edits();
    // In the order the header lists its keys, so that the decimals are set
    // before the threshold they round.
    if (c.has("ALERTS_AS_ERROR")) {
        (s.alerts_as_error ? radioButton_alert : radioButton_alert2)->setChecked(true);
    }
    if (c.has("DISPLAY_MARKS_IN_TEST")) {
        pushButton_display_marks->setChecked(b_permutations_available && s.display_marks);
        pushButton_display_info->setChecked(b_permutations_available && s.display_info);
    }
    if (c.has("DECIMALS")) {
        QRadioButton *const buttons[4] = {radioButton_0decimals, radioButton_1decimals, radioButton_2decimals,
                                          radioButton_3decimals};
        buttons[s.decimals]->setChecked(true);
        switch (s.decimals) {
        case 0: set0decimals(true); break;
        case 1: set1decimals(true); break;
        case 2: set2decimals(true); break;
        default: set3decimals(true); break;
        }
    }
    if (c.has("CORRECT_SCORE"))
        spin_box_correct->setValue(s.correct_score);
    if (c.has("WRONG_SCORE"))
        spin_box_wrong->setValue(s.wrong_score);
    if (c.has("BLANK_SCORE"))
        spin_box_blank->setValue(s.blank_score);
    if (c.has("USE_THRESHOLD_MARK")) {
        checkBox_apto->setChecked(s.use_threshold);
        set_apto_no_apto();
    }
    if (c.has("THRESHOLD"))
        spin_box_threshold->setValue(s.threshold);
    if (c.has("TEXT_APPROVED"))
        lineEdit_approved->setText(s.text_approved);
    if (c.has("TEXT_FAILED"))
        lineEdit_failed->setText(s.text_failed);
    // A checked radio button cannot be unchecked on its own: the other one is
    // checked instead, and the style line met last decides.
    const auto numeric = [&] {
        radioButton_numeric->setChecked(s.numeric);
        radioButton_numeric_pressed(s.numeric);
    };
    const auto letters = [&] {
        radioButton_letters->setChecked(s.qualitative);
        radioButton_letters_pressed(s.qualitative);
    };
    if (c.last_style_key == 1) {
        if (c.has("QUALITATIVE"))
            letters();
        numeric();
    } else if (c.last_style_key == 2) {
        if (c.has("NUMERIC"))
            numeric();
        letters();
    }
    if (c.has("MAX_MARK"))
        doubleSpinBox_max_mark->setValue(s.max_mark);
    if (c.has("NUM_QUALITATIVE")) {
        spinBox_qualitative->setValue(s.num_qualitative);
        update_questions_form(s.num_qualitative);
    }
    if (c.has("MARK_QUALITATIVE"))
        set_items(listWidget_numeric_mark, s.mark_qualitative);
    if (c.has("CORRESPONDENCE_QUALITATIVE"))
        for (int k = 0; k < kQualitativeBands; ++k)
            set_items(bands[size_t(k)], s.band_marks[size_t(k)]);
    if (c.has("CORRESPONDENCE_TEXT"))
        for (int k = 0; k < kQualitativeBands; ++k)
            texts[size_t(k)]->setText(s.band_texts[size_t(k)]);
    if (c.has("USE_CUSTOM_VALUES"))
        checkBox_use_custom_marks_values->setChecked(s.use_custom_values);
    if (c.has("CUSTOM_MARK_VALUES")) {
        // Sorting moves rows while they are filled: fill first, then sort.
        QTableWidget *table = tableWidget_custom_mark_values;
        const bool sorting = table->isSortingEnabled();
        table->setSortingEnabled(false);
        for (int r = table->rowCount() - 1; r >= 0; --r)
            table->removeRow(r);
        for (const custom_mark_row &row : s.custom_rows) {
            const int r = table->rowCount();
            table->insertRow(r);
            if (!row.mark.isEmpty()) {
                auto *mark = new QTableWidgetItem;
                mark->setData(Qt::DisplayRole, row.mark.toDouble());
                table->setItem(r, 0, mark);
            }
            if (table->columnCount() > 1)
                table->setItem(r, 1, new QTableWidgetItem(row.text));
        }
        table->setSortingEnabled(sorting);
    }
    if (c.has("USE_MANUAL_MARKS")) {
        b_use_manual_marks = s.use_manual_marks;
        checkBox_mod_marks->setChecked(s.use_manual_marks);
    }
    if (c.has("CUSTOM_MANUAL_MARKS"))
        vec_force_manual_marks = s.forced_marks;
    if (c.has("PERMUTATION_ALL") || c.has("PERMUTATION"))
        vec_discard_questions = s.discard;
}

void correction_results::set_up_menu_configuration(const std::vector<QString> &vec_QS_config_file)
{
    results_settings settings;
    read_settings_from_form(settings);
    const settings_changes changes = apply_settings_lines(vec_QS_config_file, settings);
    write_settings_to_form(settings, changes);
    // The version chosen before the reading shows its lists again.
    if (vec_discard_questions.empty())
        return;
    if (i32_discard_permutation_index < 0 || size_t(i32_discard_permutation_index) >= vec_discard_questions.size())
        i32_discard_permutation_index = 0;
    const struct_discard_questions &d = vec_discard_questions[size_t(i32_discard_permutation_index)];
    update_discarded_questions_with_code(d.QS_code + QStringLiteral("|") + d.QS_group);
    comboBox_discard_permutation->setCurrentIndex(i32_discard_permutation_index);
}

qint32 correction_results::read_menu_configuration(const result_file_contents &contents, quint32 &ui32_num_file_header)
{
    i32_discard_permutation_index = comboBox_discard_permutation->currentIndex();
    ui32_num_file_header += quint32(contents.header_lines.size());
    set_up_menu_configuration(contents.header_lines);
    return 1;
}

void correction_results::save_menu_configuration(std::vector<QString> &lines, const QString &QS_code_exam,
                                                 const QString &QS_num_quest, const QString &QS_num_answers)
{
    results_settings settings;
    read_settings_from_form(settings);
    const std::vector<QString> header = settings_header_lines(settings, QS_code_exam, QS_num_quest, QS_num_answers);
    lines.insert(lines.end(), header.begin(), header.end());
}
