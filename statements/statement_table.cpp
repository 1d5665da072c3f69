/*
 * Maps a statement to a row of cells and back, the cells' text being the only store. Writing a row
 * also derives cells from the record: label names with swatches and the number of answers. Reading
 * takes the record's own fields and skips the derived cells. The search and the loading of a
 * test's list are built on these two, so a column changed in one must be changed in the other.
 */
#include "statements/statement_table.h"
#include "app/core/globals.h"
#include "app/core/text_helpers.h"
#include "app/window_helpers.h"
#include "app/name_items.h"
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QTableView>
#include <QTableWidget>

namespace statements {
namespace {
// A slot left unfilled shows a blank name, so a statement with fewer than three labels still gets
// three label cells.
struct label_slot {
    QColor color;
    QString name = QStringLiteral(" ");
};

QTableWidgetItem *label_item(const label_slot &slot)
{
    auto *item = new QTableWidgetItem(QStringLiteral(" "));
    QFont font;
    font.setPointSize(8);
    item->setData(Qt::FontRole, font);
    item->setText(slot.name);
    QPixmap swatch;
    make_color_swatch(slot.color, swatch);
    item->setIcon(QIcon(swatch));
    return item;
}

// Signed, as every reader takes them back: -1 stays -1.
QString number_text(qint32 value) { return QString::number(value); }

QString cell_text(QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

// Empty text, a missing item or text that is no number gives 0.
int cell_int(QTableWidget *table, int row, int column) { return cell_text(table, row, column).toInt(nullptr, 10); }
}  // namespace

quint32 statement_id_of_text(const QString &text)
{
    bool ok = false;
    const qint32 id = text.toInt(&ok, 10);
    // "-1" is read by the signed attempt and becomes 4294967295; "3000000000" fails there and is
    // read by the unsigned one.
    return ok ? quint32(id) : text.toUInt(nullptr, 10);
}

quint32 row_id(QTableWidget *table, int row) { return statement_id_of_text(cell_text(table, row, col_id)); }

void modify_row_values(QTableWidget *table, int &row, const struct_statement &s,
                       const std::vector<struct_labels> &labels)
{
    label_slot found[3];
    const QStringList ids = s.QS_labels_id.split(QLatin1Char(','), Qt::KeepEmptyParts);
    // Entries past the third are ignored, as there are three label columns.
    for (int k = 0; k < ids.size() && k < 3; ++k)
        get_label_color_and_name(labels, ids[k], found[k].color, found[k].name);

    // Two separators mean three answers. The " " stored for a statement without answers holds no
    // separator and counts as 1.
    const int answers = int(s.QS_answers.count(__QS_sep_answers, Qt::CaseSensitive)) + 1;
    for (int c = 0; c < table->columnCount(); ++c) {
        QTableWidgetItem *item = nullptr;
        switch (c) {
        case col_id: item = new QTableWidgetItem(number_text(qint32(s.ui32_statement_id))); break;
        case col_label_1:
        case col_label_2:
        // The label columns are consecutive, so the column gives the slot: col_label_3 is 3, less
        // 1 is slot 2.
        case col_label_3: item = label_item(found[c - col_label_1]); break;
        case col_name: item = new name_table_item(s.QS_name); break;
        case col_subject: item = new name_table_item(s.QS_subject); break;
        case col_grade: item = new name_table_item(s.QS_grade); break;
        case col_description: item = new name_table_item(s.QS_description); break;
        case col_difficulty: item = new QTableWidgetItem(number_text(s.i32_difficulty)); break;
        case col_number_uses: item = new QTableWidgetItem(number_text(s.i32_number_uses)); break;
        case col_test_where_appears: item = new name_table_item(s.QS_test_where_appears); break;
        case col_statement: item = new QTableWidgetItem(s.QS_statement); break;
        case col_answers: item = new QTableWidgetItem(s.QS_answers); break;
        case col_creation_date: item = new QTableWidgetItem(s.QS_creation_date); break;
        case col_number_answers: item = new QTableWidgetItem(QString::number(answers)); break;
        case col_number_answers_correct: item = new QTableWidgetItem(number_text(s.i32_number_answers_correct)); break;
        case col_difficulty_automatic: item = new QTableWidgetItem(number_text(s.i32_difficulty_automatic)); break;
        case col_labels_id: item = new QTableWidgetItem(s.QS_labels_id); break;
        case col_folder: item = new name_table_item(s.QS_folder); break;
        case col_answers_inline: item = new QTableWidgetItem(number_text(s.i32_answers_inline)); break;
        default: item = new QTableWidgetItem(QStringLiteral(" ")); break;
        }
        // The table takes ownership of the new item and deletes the one it replaces, so pointers
        // to a row's old items must not be kept. Sorting has to be off while a row is written: a
        // cell set in the sorted column may move the row, and the cells after it would land in
        // another.
        table->setItem(row, c, item);
    }
}

// The label names and the number of answers are not read back, since they follow from the label
// ids and the answers. `row` is left unchanged.
bool get_row_values(QTableWidget *table, int &row, struct_statement &s)
{
    if (row < 0 || row >= table->rowCount())
        return false;
    s.ui32_statement_id = row_id(table, row);
    s.QS_name = cell_text(table, row, col_name);
    s.QS_subject = cell_text(table, row, col_subject);
    s.QS_grade = cell_text(table, row, col_grade);
    s.QS_description = cell_text(table, row, col_description);
    s.i32_difficulty = cell_int(table, row, col_difficulty);
    s.i32_difficulty_automatic = cell_int(table, row, col_difficulty_automatic);
    s.i32_number_uses = cell_int(table, row, col_number_uses);
    s.QS_test_where_appears = cell_text(table, row, col_test_where_appears);
    s.QS_statement = cell_text(table, row, col_statement);
    s.QS_answers = cell_text(table, row, col_answers);
    s.QS_creation_date = cell_text(table, row, col_creation_date);
    s.i32_number_answers_correct = cell_int(table, row, col_number_answers_correct);
    s.QS_labels_id = cell_text(table, row, col_labels_id);
    s.QS_folder = cell_text(table, row, col_folder);
    s.i32_answers_inline = cell_int(table, row, col_answers_inline);
    return true;
}

void hide_columns(QTableView *table)
{
    for (int c : {col_id, col_number_uses, col_test_where_appears, col_statement, col_answers,
                  col_difficulty_automatic, col_labels_id, col_folder})
        table->setColumnHidden(c, true);
}

void move_row(bool up, QTableWidget *table, int &row)
{
    const int other = up ? row - 1 : row + 1;
    const int columns = table->columnCount();
    // Both rows are taken out before either is put back. takeItem hands over ownership without
    // deleting, whereas setItem over an occupied cell would delete the item there. An empty cell
    // travels as a null pointer. `row` keeps its value, so a caller following the moved statement
    // must step it itself.
    std::vector<QTableWidgetItem *> mine(static_cast<size_t>(columns), nullptr), theirs(mine);
    for (int c = 0; c < columns; ++c)
        mine[size_t(c)] = table->takeItem(row, c);
    for (int c = 0; c < columns; ++c)
        theirs[size_t(c)] = table->takeItem(other, c);
    for (int c = 0; c < columns; ++c) {
        table->setItem(row, c, theirs[size_t(c)]);
        table->setItem(other, c, mine[size_t(c)]);
    }
}

bool id_in_table(QTableWidget *table, int id)
{
    for (int r = 0; r < table->rowCount(); ++r) {
        struct_statement s;
        // Compared as signed numbers, so an id of -1 matches the stored 4294967295.
        if (get_row_values(table, r, s) && qint32(s.ui32_statement_id) == id)
            return true;
    }
    return false;
}

void load_statements_into_table_test_edit(const QStringList &ids, const std::vector<struct_statement> &bank,
                                          const std::vector<struct_labels> &labels, QTableWidget *table)
{
    for (const QString &text : ids) {
        const quint32 id = statement_id_of_text(text);
        for (const struct_statement &s : bank) {
            // The table is searched again for each match, so rows just added count too: ids 5, 3,
            // 5 give the rows 5, 3, and a bank holding an id twice adds its first record only.
            if (s.ui32_statement_id != id || id_in_table(table, int(id)))
                continue;
            // The count before the insertion is the index of the new last row, which must exist
            // before its cells can be set.
            int row = table->rowCount();
            table->insertRow(row);
            modify_row_values(table, row, s, labels);
        }
    }
}
}  // namespace statements
