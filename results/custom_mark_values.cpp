#include "results/custom_mark_values.h"

std::vector<QStringList> custom_values_csv(const QStringList &captions, const std::vector<QStringList> &rows)
{
    std::vector<QStringList> lines{captions};
    lines.insert(lines.end(), rows.begin(), rows.end());
    return lines;
}

QString guess_csv_delimiter(const QStringList &lines)
{
    long semicolons = 0, tabs = 0, counted = 0;
    for (const QString &line : lines) {
        if (line.size() <= 2)
            continue;
        ++counted;
        if (line.contains(QLatin1Char(';')))
            semicolons += line.split(QLatin1Char(';')).size();
        if (line.contains(QLatin1Char('\t')))
            tabs += line.split(QLatin1Char('\t')).size();
    }
    // Means truncated to whole fields, as a count of fields is.
    const long mean_semicolons = counted ? semicolons / counted : 0;
    const long mean_tabs = counted ? tabs / counted : 0;
    const bool by_semicolon = mean_semicolons > 1.9, by_tab = mean_tabs > 1.9;
    if (by_semicolon && (!by_tab || mean_semicolons >= mean_tabs))
        return QStringLiteral(";");
    if (by_tab)
        return QStringLiteral("\t");
    return QString();
}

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
