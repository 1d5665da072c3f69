#pragma once
// The printed test of one version or one person: the header with the
// person's values, then each statement of the table with its correct answer
// at the target letter of its row. The statement bank installs the writer
// that lays the test out; until then a plain sheet lists the header texts and
// values and one line per statement row with its target letter ("*" after it
// when the solutions are shown), so previews, exports and page breaks work.
#include "app/core/statement_config.h"
#include <QString>
#include <functional>
#include <vector>

class QTableWidget;
class QTextEdit;

namespace statements {
struct version_sheet_texts {
    QString caption_1, caption_2, caption_3;  // name, surname and date captions
    QString id_title, code_title, group_title;  // after prepare_title_fields
    QString name, surname, date, id;            // the person's values, empty for a version
    QString code, group;
    QString logo_path;
};

// Replaces the target's content. `target_letters[j]` places the correct
// answer of table row j (0 = A); `show_solutions` 1 marks the correct answers.
using version_sheet_writer =
    std::function<void(const version_sheet_texts &texts, QTableWidget *table, const struct_statement_config &options,
                       const std::vector<unsigned> &target_letters, int show_solutions, int num_answers,
                       QTextEdit *target)>;
// Installs the writer; an empty one restores the plain sheet.
void set_version_sheet_writer(version_sheet_writer writer);

void write_test_sheet_version(const QString &caption_1, const QString &caption_2, const QString &caption_3,
                              const QString &id_title, const QString &code_title, const QString &group_title,
                              const QString &name, const QString &surname, const QString &date, const QString &id,
                              const QString &code, const QString &group, const QString &logo_path,
                              QTableWidget *table, const struct_statement_config &options,
                              const std::vector<unsigned> &target_letters, int show_solutions,
                              const int *num_answers, QTextEdit *target);
}  // namespace statements
