#include "results/custom_mark_values.h"
#include "app/core/typed_number.h"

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
    for (const QString &line : lines) {
        const QStringList fields = split_csv_line(line, delimiter);
        if (fields.size() < 2)
            continue;
        if (const std::optional<double> value = parse_typed_number(fields[0]))
            rows.push_back({*value, fields[1]});
    }
    return rows;
}
