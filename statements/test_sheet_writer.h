#pragma once
// The printed test: the header chosen by the test's print options, then each
// statement of the table in row order, headed by the statements title and
// its number from 1 and followed by its labelled answers. The exam editor,
// the main window's statement viewer, the versions window and the names
// window all write their sheets through here.
#include "app/core/statement_config.h"
#include <QSize>
#include <QString>
#include <vector>

class QTableWidget;
class QTextEdit;

namespace statements {
// The seventeen texts of a sheet.
struct test_sheet_texts {
    QString title_html;
    QString name_caption, surname_caption, date_caption;
    QString id_title, code_title, group_title;  // after prepare_title_fields
    QString name, surname, date, id, code, group;  // the person's values; empty leaves lines to fill in
    QString instructions_html;
    QString logo_path;
    QString answer_letters_html;  // sample of the answer labels
    QString student_info_html;    // sample of the student data
};

// A test title as the editors start it: centred, 14 points, bold.
QString sheet_title_html(const QString &title);
// Print options for a test that has none stored: the exam editor's start
// values, with the test's own title and instructions.
struct_statement_config start_sheet_options(const QString &title, const QString &instructions);

// The logo's size in pixels, 100 x 100 when the file cannot be read as an image.
QSize logo_pixel_size(const QString &path);

// Replaces the sheet's content. `targets[r]` is the place of the first
// answer of row r (missing or negative: not shuffled); `max_answers`
// negative prints every answer.
void write_test_sheet(const test_sheet_texts &texts, int logo_width, int logo_height, QTableWidget *table,
                      const struct_statement_config &options, const std::vector<int> &targets,
                      bool print_solutions, int max_answers, QTextEdit *sheet);

// The test as the editors show it: no person's values, nothing shuffled,
// the correct answers marked.
void write_test_sheet_edit(const QString &title_html, const QString &name_caption, const QString &surname_caption,
                           const QString &date_caption, const QString &id_title, const QString &code_title,
                           const QString &group_title, const QString &instructions_html, const QString &logo_path,
                           const QString &answer_letter_html, const QString &student_box_html, int logo_width,
                           int logo_height, QTableWidget *table, const struct_statement_config &options,
                           int num_answers, QTextEdit *target);
}  // namespace statements
