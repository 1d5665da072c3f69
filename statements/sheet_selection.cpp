/*
 * Finds a numbered statement by its heading text and selects it in the sheet. The heading is the
 * title editor's plain text with n + 1, and one walk over the blocks moves the end on until the
 * next heading turns up. The shorter call only supplies a cursor of its own.
 */
#include "statements/sheet_selection.h"
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace statements {
void select_statement_in_sheet_with_cursor(QTextEdit *sheet, QTextEdit *statements_title, int &n,
                                           QTextCursor &cursor)
{
    const QString title = statements_title->document()->toPlainText();
    const QString heading = title + QLatin1Char(' ') + QString::number(n + 1);
    const QString next_heading = title + QLatin1Char(' ') + QString::number(n + 2);

    // The first block (the sheet's header) is never a statement.
    int start = -1;
    int end = -1;
    for (QTextBlock b = sheet->document()->begin().next(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        if (start < 0) {
            if (text.contains(heading, Qt::CaseSensitive)) {
                start = b.position();
                // A block's length counts its separator, so one less is the end of its text.
                end = b.position() + b.length() - 1;
            }
            continue;
        }
        if (text.contains(next_heading, Qt::CaseSensitive))
            break;
        end = b.position() + b.length() - 1;
    }
    if (start < 0)
        return;
    cursor = sheet->textCursor();
    // The end is shown first and the start last, so the view settles on the heading.
    cursor.setPosition(end);
    sheet->setTextCursor(cursor);
    sheet->ensureCursorVisible();
    cursor.setPosition(start, QTextCursor::KeepAnchor);
    sheet->setTextCursor(cursor);
    sheet->ensureCursorVisible();
}

void select_statement_in_sheet(QTextEdit *sheet, QTextEdit *statements_title, int &n)
{
    QTextCursor cursor;
    select_statement_in_sheet_with_cursor(sheet, statements_title, n, cursor);
}
}  // namespace statements
