/*
 * Turns the custom mark values table into CSV lines and CSV lines back into pairs of mark and
 * text. custom_value_rows needs a delimiter, such as the answer of guess_csv_delimiter; an empty
 * one yields no rows.
 */
#include "results/custom_mark_values.h"
#include "app/core/typed_number.h"
#include <algorithm>

std::vector<QStringList> custom_values_csv(const QStringList &captions, const std::vector<QStringList> &rows)
{
    std::vector<QStringList> lines{captions};
    lines.insert(lines.end(), rows.begin(), rows.end());
    return lines;
}

QString guess_csv_delimiter(const QStringList &lines) { return csv_delimiter_guess(lines, 2); }

std::vector<struct_custom_mark_value> custom_value_rows(const QStringList &lines, const QString &delimiter)
{
    std::vector<struct_custom_mark_value> rows;
    if (delimiter.isEmpty())
        return rows;
    // Read as the class list is: a line the reader could not split is not taken.
    const csv_reading read = csv_read_records(csv_text_of(lines), delimiter);
    for (qsizetype k = 0; k < read.records.size(); ++k) {
        // The binary search relies on unsplit_lines being in ascending order.
        if (std::binary_search(read.unsplit_lines.begin(), read.unsplit_lines.end(), read.first_lines[size_t(k)]))
            continue;
        const QStringList fields = split_csv_line(read.records[k], delimiter);
        if (fields.size() < 2)
            continue;
        // A record whose first field is no number is dropped, so a caption line "Mark;Value" needs
        // no special case.
        if (const std::optional<double> value = parse_typed_number(fields[0]))
            rows.push_back({*value, fields[1]});
    }
    return rows;
}
