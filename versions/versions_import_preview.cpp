/*
 * Gives the imported lines to the installed callback or, without one, splits them and passes the
 * kept rows to the window.
 */
#include "versions/versions_import_preview.h"
#include "app/core/csv_file.h"
#include "versions/set_permutations.h"
#include "versions/version_cells.h"

namespace {
// Created on first use, so it exists whenever a preview is installed.
versions_import_preview &installed()
{
    static versions_import_preview preview;
    return preview;
}
}  // namespace

void set_versions_import_preview(versions_import_preview preview) { installed() = std::move(preview); }

void preview_versions_import(const QStringList &lines, set_permutations *window)
{
    if (installed()) {
        installed()(lines, window);
        return;
    }
    std::vector<QStringList> rows;
    for (const QString &line : lines) {
        const QStringList fields = split_csv_line(line, QString(kCsvSeparator));
        // Blank lines drop out here; an unused code exported as "0" passes.
        if (fields.size() >= 2 && versions::is_whole_number(fields.at(0).trimmed()))
            rows.push_back(fields);
    }
    window->split_imported_table_into_tables(rows);
}
