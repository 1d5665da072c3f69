#pragma once
// What the exam editor's tests share: the program's folders in a temporary
// place with one logo, sample labels, statements and records, and a
// printed-test writer that numbers the statements of the table.
#include "app/core/records.h"
#include "app/core/statement_config.h"
#include <QString>
#include <QTemporaryDir>
#include <vector>

class QTextEdit;
class myQtApp;

struct EditorFolders {
    EditorFolders();
    QTemporaryDir dir;
    QString logo_name = QStringLiteral("school.png");
};

std::vector<struct_labels> sample_labels();
struct_statement sample_statement(quint32 id, const QString &name = QString());
std::vector<struct_statement> sample_bank(std::initializer_list<quint32> ids);
// An exam record as the main window hands it over (wire texts).
exam_parameters sample_exam(const QString &code = QStringLiteral("1201"));
// Print options whose three samples are set, so that the editor takes them.
struct_statement_config stored_options();

// Installs a writer that writes a header block, then per row "Question N:
// <name>" and an answers block; removed again on destruction.
struct NumberingSheetWriter {
    NumberingSheetWriter();
    ~NumberingSheetWriter();
};

// The ids of the editor's statement table, in row order.
QStringList table_ids(myQtApp &editor);
