#pragma once
// The printed test of an exam (header, then its statements in table order)
// written into a text edit. The statement bank installs the writer that lays
// the statements out; until then the sheet holds the title and the
// instructions only.
#include "app/core/statement_config.h"
#include <QString>
#include <functional>

class QTableWidget;
class QTextEdit;

namespace statements {
// The header texts of a printed test.
struct test_sheet_header {
    QString title_html;
    QString name_caption, surname_caption, date_caption;
    QString id_title, code_title, group_title;  // after prepare_title_fields
    QString instructions_html;
    QString logo_path;
    QString answer_letter_html;  // sample of the answer letters
    QString student_box_html;    // sample of the student box
    int logo_width = 0;
    int logo_height = 0;
};

// Replaces the target's content by the whole printed test: the header chosen
// by the options, then one block per row of `table`, each headed by the
// statements title and its number from 1.
using test_sheet_writer = std::function<void(const test_sheet_header &header, QTableWidget *table,
                                             const struct_statement_config &options, int num_answers,
                                             QTextEdit *target)>;
// Installs the writer (an empty one restores the title-and-instructions sheet).
void set_test_sheet_writer(test_sheet_writer writer);

void write_test_sheet_edit(const QString &title_html, const QString &name_caption, const QString &surname_caption,
                           const QString &date_caption, const QString &id_title, const QString &code_title,
                           const QString &group_title, const QString &instructions_html, const QString &logo_path,
                           const QString &answer_letter_html, const QString &student_box_html, int logo_width,
                           int logo_height, QTableWidget *table, const struct_statement_config &options,
                           int num_answers, QTextEdit *target);
}  // namespace statements
