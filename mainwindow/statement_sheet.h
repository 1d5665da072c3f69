#pragma once
// The printed test of the selected exam: the statements stored for it, laid
// out with its print options and the texts of its record.
class QTableWidget;
class QTextEdit;
class VentanaPrincipal;

// Refills `work_table` with the test's statements and writes the whole
// printed test into `target`.
void write_statement_sheet(VentanaPrincipal &main_window, QTableWidget &work_table, QTextEdit &target);
