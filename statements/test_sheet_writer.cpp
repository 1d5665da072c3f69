#include "statements/test_sheet_writer.h"
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace statements {
namespace {
test_sheet_writer &installed()
{
    static test_sheet_writer writer;
    return writer;
}

void write_title_and_instructions(const test_sheet_header &header, QTextEdit *target)
{
    target->clear();
    QTextCursor cursor(target->document());
    cursor.insertFragment(QTextDocumentFragment::fromHtml(header.title_html));
    cursor.insertBlock();
    cursor.insertFragment(QTextDocumentFragment::fromHtml(header.instructions_html));
}
}  // namespace

void set_test_sheet_writer(test_sheet_writer writer) { installed() = std::move(writer); }

void write_test_sheet_edit(const QString &title_html, const QString &name_caption, const QString &surname_caption,
                           const QString &date_caption, const QString &id_title, const QString &code_title,
                           const QString &group_title, const QString &instructions_html, const QString &logo_path,
                           const QString &answer_letter_html, const QString &student_box_html, int logo_width,
                           int logo_height, QTableWidget *table, const struct_statement_config &options,
                           int num_answers, QTextEdit *target)
{
    test_sheet_header header;
    header.title_html = title_html;
    header.name_caption = name_caption;
    header.surname_caption = surname_caption;
    header.date_caption = date_caption;
    header.id_title = id_title;
    header.code_title = code_title;
    header.group_title = group_title;
    header.instructions_html = instructions_html;
    header.logo_path = logo_path;
    header.answer_letter_html = answer_letter_html;
    header.student_box_html = student_box_html;
    header.logo_width = logo_width;
    header.logo_height = logo_height;
    if (installed())
        installed()(header, table, options, num_answers, target);
    else
        write_title_and_instructions(header, target);
}
}  // namespace statements
