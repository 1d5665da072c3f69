#include "mainwindow/statement_sheet.h"
#include "app/core/text_helpers.h"
#include "mainwindow/ventana_principal.h"
#include <QTableWidget>
#include <QTextEdit>

namespace {
statement_sheet_writer &installed()
{
    static statement_sheet_writer writer;
    return writer;
}
}  // namespace

void set_statement_sheet_writer(statement_sheet_writer writer) { installed() = std::move(writer); }

void write_statement_sheet(VentanaPrincipal &main_window, QTableWidget &work_table, QTextEdit &target)
{
    while (work_table.rowCount() > 0)
        work_table.removeRow(work_table.rowCount() - 1);
    if (installed()) {
        installed()(main_window, work_table, target);
        return;
    }
    // The header: the test's title and instructions as plain text.
    const exam_parameters &p = main_window.current_exam();
    target.clear();
    target.setPlainText(latin1_as_utf8(p.QS_test_title) + QStringLiteral("\n\n") + latin1_as_utf8(p.QS_instructions));
}
