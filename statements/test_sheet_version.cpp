/*
 * Gathers the loose texts of one test sheet into a single structure, adapts the remaining
 * arguments and passes everything to the writer, which fills the target.
 */
#include "statements/test_sheet_version.h"
#include "statements/test_sheet_writer.h"

namespace statements {
void write_test_sheet_version(const QString &caption_1, const QString &caption_2, const QString &caption_3,
                              const QString &id_title, const QString &code_title, const QString &group_title,
                              const QString &name, const QString &surname, const QString &date, const QString &id,
                              const QString &code, const QString &group, const QString &logo_path,
                              QTableWidget *table, const struct_statement_config &options,
                              const std::vector<unsigned> &target_letters, int show_solutions,
                              const int *num_answers, QTextEdit *target)
{
    // Measured once here, because the writer takes the logo's width and height as well as its
    // path.
    const QSize logo = logo_pixel_size(logo_path);
    test_sheet_texts t;
    t.title_html = options.QS_title;
    t.name_caption = caption_1;
    t.surname_caption = caption_2;
    t.date_caption = caption_3;
    t.id_title = id_title;
    t.code_title = code_title;
    t.group_title = group_title;
    t.name = name;
    t.surname = surname;
    t.date = date;
    t.id = id;
    t.code = code;
    t.group = group;
    t.instructions_html = options.QS_title_instructions;
    t.logo_path = logo_path;
    t.answer_letters_html = options.QS_title_answers;
    t.student_info_html = options.QS_st_info_style;
    // The writer takes signed letters, so the values are copied into a vector of int in the same
    // order.
    const std::vector<int> targets(target_letters.begin(), target_letters.end());
    // A null `num_answers` is passed on as -1, otherwise the number it points to; any nonzero
    // `show_solutions` counts as true.
    write_test_sheet(t, logo.width(), logo.height(), table, options, targets, show_solutions != 0, num_answers ? *num_answers : -1,
                     target);
}
}  // namespace statements
