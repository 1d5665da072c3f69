#pragma once
// The printed test of the selected exam (its statements laid out with the
// test's print options) written into a text edit. The statement bank builds
// the layout; until it is installed the sheet holds the test's header only.
#include <functional>

class QTableWidget;
class QTextEdit;
class VentanaPrincipal;

using statement_sheet_writer =
    std::function<void(VentanaPrincipal &main_window, QTableWidget &work_table, QTextEdit &target)>;

void set_statement_sheet_writer(statement_sheet_writer writer);
void write_statement_sheet(VentanaPrincipal &main_window, QTableWidget &work_table, QTextEdit &target);
