#pragma once
// The printed test of one version or one person: the header with the
// person's values, then each statement of the table with its first answer
// at the target letter of its row. The title, instructions and samples come
// from the options; the logo's size is read from its file (100 x 100 when
// it cannot be read).
#include "app/core/statement_config.h"
#include <QString>
#include <vector>

class QTableWidget;
class QTextEdit;

namespace statements {
// `target_letters[j]` places the first answer of table row j (0 = A);
// `show_solutions` 1 marks it; `num_answers` null prints every answer.
void write_test_sheet_version(const QString &caption_1, const QString &caption_2, const QString &caption_3,
                              const QString &id_title, const QString &code_title, const QString &group_title,
                              const QString &name, const QString &surname, const QString &date, const QString &id,
                              const QString &code, const QString &group, const QString &logo_path,
                              QTableWidget *table, const struct_statement_config &options,
                              const std::vector<unsigned> &target_letters, int show_solutions,
                              const int *num_answers, QTextEdit *target);
}  // namespace statements
