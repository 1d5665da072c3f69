#pragma once
// Selecting one statement of a printed test: every statement begins with a
// block holding the statements title, a blank and its number from 1.
class QTextCursor;
class QTextEdit;

namespace statements {
// Selects statement n + 1 (its heading block up to the block before the next
// heading, or to the end) in the sheet, shows it and leaves the selection in
// `cursor` too. Without such a heading the sheet is left as it was.
void select_statement_in_sheet_with_cursor(QTextEdit *sheet, QTextEdit *statements_title, int &n,
                                           QTextCursor &cursor);
void select_statement_in_sheet(QTextEdit *sheet, QTextEdit *statements_title, int &n);
}  // namespace statements
