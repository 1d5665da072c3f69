#pragma once
// The statement editor's preview: the statement with its answers lettered
// "a)" on, in stored order, the correct ones marked "*", in one line or in a
// column, as a printed test lays one statement out.
#include <QString>
#include <QStringList>

QString editor_statement_preview(const QString &statement_html, const QStringList &answers_html, int answers,
                                 int correct, const QStringList &letters, bool in_line);
