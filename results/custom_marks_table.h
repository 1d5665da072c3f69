#pragma once
// The custom mark values table with its check box and its five buttons, as
// the results window and the results preferences both edit it: rows are
// inserted and removed with the table's sorting suspended, the table goes to
// and comes from a CSV file, and the import goes through the preview.
#include "results/results_settings.h"
#include <QString>
#include <QStringList>
#include <vector>

class QCheckBox;
class QPushButton;
class QTableWidget;
class QWidget;

struct custom_marks_widgets {
    QCheckBox *use = nullptr;
    QTableWidget *table = nullptr;
    QPushButton *add_row = nullptr, *remove_row = nullptr, *remove_all = nullptr;
    QPushButton *import_file = nullptr, *export_file = nullptr;
};

// One window's table: its widgets, its flag "sorting was on and must come back
// after a change", its translation (the window class's `tr`) and the window.
struct custom_marks_table {
    custom_marks_widgets w;
    bool *sorting_suspended = nullptr;
    QString (*tr)(const char *, const char *, int) = nullptr;
    QWidget *owner = nullptr;
};

// The check box gates the table, the add and the import buttons; the other
// three also need a row.
void follow_custom_marks_check(const custom_marks_widgets &w);
// The table and its remove, remove-all and export buttons.
void enable_custom_marks_rows(const custom_marks_widgets &w, bool on);
// Marks typed in the table's first column are read as numbers; an empty
// table's row controls are off; the rows sorted by mark.
void set_up_custom_marks_table(const custom_marks_widgets &w);
void suspend_custom_marks_sorting(const custom_marks_table &t);
void restore_custom_marks_sorting(const custom_marks_table &t);

// A row "0", "0" at the end, made current.
void insert_custom_marks_row(const custom_marks_table &t);
// The last row that holds a selected cell, and only that one.
void remove_custom_marks_row(const custom_marks_table &t);
// After the teacher's OK every row goes.
void remove_all_custom_marks_rows(const custom_marks_table &t);
// The caption line and the rows to `path`, with the message of the outcome.
void export_custom_marks(const custom_marks_table &t, const QString &path, const QStringList &captions);
// Reads `path`, guesses its delimiter and hands it to the preview, which
// appends the rows the teacher keeps. Sorting stays suspended until the
// preview saves or the next row change.
void import_custom_marks(const custom_marks_table &t, const QString &path, const QStringList &captions,
                         std::vector<QStringList> &rows);

// The file of an export (`for_export`, a save dialog of custom marks) or an
// import, which starts at `last`, else `first`, else `fallback`; the answer,
// with "/" separators, becomes `last`, and `first` while that is empty.
// Empty when the teacher cancels.
QString choose_custom_marks_file(const custom_marks_table &t, bool for_export, QString &last, QString &first,
                                 const QString &fallback);

// The table's rows as the settings model holds them, and back (sorting is
// suspended while it is filled).
std::vector<custom_mark_row> custom_marks_rows(const QTableWidget *table);
void fill_custom_marks_table(QTableWidget *table, const std::vector<custom_mark_row> &rows);
