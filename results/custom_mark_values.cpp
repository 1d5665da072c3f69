#include "results/custom_mark_values.h"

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
        bool number = false;
        const double value = fields[0].trimmed().toDouble(&number);
        if (number)
            rows.push_back({value, fields[1]});
    }
    return rows;
}
