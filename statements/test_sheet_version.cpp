#include "statements/test_sheet_version.h"
#include "statements/statement_table.h"
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace statements {
namespace {
version_sheet_writer &installed()
{
    static version_sheet_writer writer;
    return writer;
}

void plain_sheet(const version_sheet_texts &t, QTableWidget *table, const std::vector<unsigned> &target_letters,
                 int show_solutions, QTextEdit *target)
{
    QStringList lines;
    const std::pair<const QString *, const QString *> fields[] = {
        {&t.caption_1, &t.name},       {&t.caption_2, &t.surname},   {&t.caption_3, &t.date},
        {&t.id_title, &t.id},          {&t.code_title, &t.code},     {&t.group_title, &t.group}};
    for (const auto &[title, value] : fields)
        if (!title->isEmpty())
            lines << *title + QStringLiteral(": ") + *value;
    lines << QString();
    for (int row = 0; table && row < table->rowCount(); ++row) {
        const QTableWidgetItem *item = table->item(row, col_statement);
        const QString statement =
            item ? QTextDocumentFragment::fromHtml(item->text()).toPlainText().simplified() : QString();
        const unsigned at = row < int(target_letters.size()) ? target_letters[size_t(row)] : 0;
        QString letter(QChar(QLatin1Char('A').unicode() + int(qMin(at, 25u))));
        if (show_solutions)
            letter += QLatin1Char('*');
        lines << QStringLiteral("%1. %2  %3").arg(row + 1).arg(statement, letter);
    }
    target->setPlainText(lines.join(QLatin1Char('\n')));
}
}  // namespace

void set_version_sheet_writer(version_sheet_writer writer) { installed() = std::move(writer); }

void write_test_sheet_version(const QString &caption_1, const QString &caption_2, const QString &caption_3,
                              const QString &id_title, const QString &code_title, const QString &group_title,
                              const QString &name, const QString &surname, const QString &date, const QString &id,
                              const QString &code, const QString &group, const QString &logo_path,
                              QTableWidget *table, const struct_statement_config &options,
                              const std::vector<unsigned> &target_letters, int show_solutions,
                              const int *num_answers, QTextEdit *target)
{
    if (!target)
        return;
    const version_sheet_texts texts{caption_1, caption_2, caption_3, id_title, code_title, group_title, name,
                                    surname,   date,      id,        code,     group,      logo_path};
    if (installed())
        installed()(texts, table, options, target_letters, show_solutions, num_answers ? *num_answers : 0, target);
    else
        plain_sheet(texts, table, target_letters, show_solutions, target);
}
}  // namespace statements
