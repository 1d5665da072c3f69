// The labels table's row form: each widget column holds, under its widget,
// an item with the widget's value in a 1-point bold font, so that the
// table's own sorting orders the rows by the widgets' values.
#include "app/label_captions.h"
#include "app/core/text_helpers.h"
#include "labels/my_combo_labels.h"
#include "labels/set_labels.h"
#include "texttools/color_picker.h"
#include "app/core/name_order.h"
#include "app/name_items.h"
#include <QCheckBox>

// Moves values between the row's widgets and struct_labels, and keeps the items beneath the
// widgets in step. A widget's signal enters at update_row_values, which finds the row from the
// sender, has refresh_row_keys read the widgets through get_row_values and rewrite the items, and
// then lets the table sort again. Row numbers are valid only while sorting is off or suspended, so
// after sorting the sender is looked up once more. New subject and grade lists come in through
// refresh_attribute_columns, which refills the combos.
QWidget *set_labels::row_widget(int row, int column) const { return table_data->cellWidget(row, column); }

// Covers both cell layouts: the colour picker is the cell widget itself, while check boxes and
// combos sit inside a centring box and are found as its children. Gives null when the cell has no
// widget or one of another type. The template is defined here, so other source files cannot
// instantiate it.
template <typename T> T *set_labels::cell_control(int row, int column) const
{
    QWidget *w = row_widget(row, column);
    if (!w)
        return nullptr;
    if (auto *direct = qobject_cast<T *>(w))
        return direct;
    return w->findChild<T *>();
}

bool set_labels::get_row_values(quint32 ui32_row_index, struct_labels &label) const
{
    // An index outside the table returns false and leaves the label untouched.
    if (ui32_row_index >= quint32(table_data->rowCount()))
        return false;
    const int row = int(ui32_row_index);
    auto text = [&](int column) {
        const QTableWidgetItem *it = table_data->item(row, column);
        return it ? it->text() : QString();
    };
    const QtColorPicker *picker = cell_control<QtColorPicker>(row, col_color);
    label.color = picker ? picker->currentColor() : QColor();
    label.label_name = text(col_name);
    const QCheckBox *check = cell_control<QCheckBox>(row, col_academic);
    label.b_academic = check && check->isChecked();
    // Degree and matter give one blank when nothing is selected, whereas subject and grade below
    // give the combo's current text, which is then empty.
    auto choice = [&](int column) {
        const QComboBox *c = cell_control<QComboBox>(row, column);
        if (!c || c->count() == 0 || c->currentIndex() < 0)
            return QStringLiteral(" ");
        return c->currentText();
    };
    auto current = [&](int column) {
        const QComboBox *c = cell_control<QComboBox>(row, column);
        return c ? c->currentText() : QString();
    };
    label.QS_degree = choice(col_degree);
    label.QS_matter = choice(col_matter);
    label.QS_subject = current(col_subject);
    label.QS_grade = current(col_grade);
    label.QS_department = text(col_department);
    label.QS_group = text(col_group);
    label.QS_description = text(col_description);
    label.QS_ref_number = text(col_ref_number);
    return true;
}

// Sorting must be off or suspended by the caller, because the first setItem in the sorted column
// could otherwise move the row away from its number. The label also serves as output: it returns
// the values just read.
void set_labels::refresh_row_keys(int row, struct_labels &label)
{
    if (!get_row_values(quint32(row), label))
        return;
    QFont key_font = font();
    key_font.setBold(true);
    key_font.setPointSize(1);
    auto key = [&](int column, const QString &text, bool centre = false) {
        auto *it = new name_table_item(text);
        it->setFont(key_font);
        if (centre)
            it->setTextAlignment(Qt::AlignCenter);
        // The table takes ownership of the new item and deletes the one it replaces, so no pointer
        // to an old item may be kept.
        table_data->setItem(row, column, it);
    };
    // Rewriting the items is no edit of the teacher's.
    const QSignalBlocker quiet(table_data);
    // HexRgb gives #rrggbb without the alpha part; opaque white becomes #ffffff.
    key(col_color, label.color.name(QColor::HexRgb));
    auto *name = new name_table_item(label.label_name);
    QFont bold = font();
    bold.setBold(true);
    name->setFont(bold);
    table_data->setItem(row, col_name, name);
    key(col_academic, label.b_academic ? QStringLiteral("1") : QStringLiteral("0"), true);
    key(col_degree, label.QS_degree);
    key(col_matter, label.QS_matter);
    key(col_subject, label.QS_subject);
    key(col_grade, label.QS_grade);
    const QString texts[] = {label.QS_department, label.QS_group, label.QS_description, label.QS_ref_number};
    for (int k = 0; k < 4; ++k)
        table_data->setItem(row, col_department + k, new name_table_item(texts[k]));
}

void set_labels::refresh_all_row_keys()
{
    struct_labels l;
    for (int r = 0; r < table_data->rowCount(); ++r)
        refresh_row_keys(r, l);
}

// Only meaningful inside a slot called by a signal; otherwise sender() is null and the result is
// -1, -1. A combo in the grade column of row 3 gives 3, 6, found by its parent box, while the
// picker is compared directly.
std::pair<int, int> set_labels::row_search_signals() const
{
    const QObject *s = sender();
    if (!s)
        return {-1, -1};
    for (int r = 0; r < table_data->rowCount(); ++r) {
        if (row_widget(r, col_color) == s)
            return {r, int(col_color)};
        for (int c = col_academic; c <= col_grade; ++c) {
            const QWidget *w = row_widget(r, c);
            if (w && s->parent() == w)
                return {r, c};
        }
    }
    return {-1, -1};
}

void set_labels::update_row_values()
{
    modifications_true();
    suspend_sorting();
    // The sender's row, not the current one: a click on another row's
    // check box or colour does not make that row current first.
    const auto [row, column] = row_search_signals();
    struct_labels l;
    if (row >= 0) {
        change_current_row(row);
        table_data->setCurrentCell(row, column);
        refresh_row_keys(row, l);
    } else if (ui32_current_row != no_row) {
        refresh_row_keys(int(ui32_current_row), l);
    }
    restore_sorting();
    // A re-sort moved the row: it stays current where it went.
    if (row >= 0 && b_sorting) {
        // restore_sorting may just have moved the row, for example from 2 to 0. The sender is
        // still the same widget, so searching again gives its new place.
        const auto [moved, moved_column] = row_search_signals();
        if (moved >= 0)
            change_current_row(moved);
    }
}

void set_labels::refresh_attribute_columns()
{
    table_data->horizontalHeaderItem(col_subject)->setText(attribute_caption(QS_attribute_caption_1, false));
    table_data->horizontalHeaderItem(col_grade)->setText(attribute_caption(QS_attribute_caption_2, true));
    ensure_blank_entry(QS_list_subjects, QS_list_grades);
    // Sorted copies fill the combos, so this sorting leaves the order of the member lists alone.
    QStringList subjects = QS_list_subjects;
    QStringList grades = QS_list_grades;
    sort_names(subjects);
    sort_names(grades);
    // Refilling a combo emits index changes that run update_row_values. This outer suspension
    // keeps the count above 0 in those nested calls, so no sort happens inside the loop and r
    // keeps pointing at the same row.
    suspend_sorting();
    for (int r = 0; r < table_data->rowCount(); ++r) {
        for (const auto &[column, entries] : {std::pair<int, const QStringList &>{col_subject, subjects},
                                              std::pair<int, const QStringList &>{col_grade, grades}}) {
            QComboBox *c = cell_control<QComboBox>(r, column);
            if (!c)
                continue;
            // Read before clear() discards it. If the new list still has this text it is selected
            // again; a renamed or deleted entry falls back to the blank one.
            const QString shown = c->currentText();
            c->clear();
            c->addItems(entries);
            int at = c->findText(shown);
            if (at < 0)
                at = c->findText(QStringLiteral(" "));
            c->setCurrentIndex(at);
        }
    }
    restore_sorting();
    modifications_true();
}
