#pragma once
// The custom mark values' import preview, a window of the student lists: the
// results window hands it the file's lines and its guess of the delimiter,
// and the preview appends the rows the teacher accepts to the table. Until a
// preview is installed an import stops after the guess.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPushButton;
class QTableWidget;
class QWidget;

struct custom_marks_import_request {
    QStringList lines;                         // every line of the file
    QString delimiter;                         // ";", a tab or empty
    std::vector<QStringList> *rows = nullptr;  // the caller's row store; the preview empties it
    QTableWidget *table = nullptr;             // where accepted rows are appended
    // Enabled once the table has rows: remove row, export, remove all.
    QPushButton *remove_row = nullptr;
    QPushButton *export_table = nullptr;
    QPushButton *remove_all = nullptr;
    QStringList captions;             // "Mark", "Value" as translated
    bool *restore_sorting = nullptr;  // set: switch the table's sorting on and clear it
    QWidget *owner = nullptr;         // the window the preview belongs to
};

// Opens the preview (a top-level, application-modal window deleted on
// close) and returns at once.
using custom_marks_import_preview = std::function<void(const custom_marks_import_request &)>;
void set_custom_marks_import_preview(custom_marks_import_preview preview);
const custom_marks_import_preview &custom_marks_import_preview_hook();
