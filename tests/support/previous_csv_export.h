#pragma once
// A table as the version before this one wrote its CSV files (class lists
// among them): a byte-order mark, each row a line ended by CR LF, a cell
// quoted when it holds ";", a quote or a line break (quotes doubled), and a
// cell's own line break written as CR LF too, as a line's end.
#include <QByteArray>
#include <QList>
#include <QStringList>

inline QByteArray previous_version_csv(const QList<QStringList> &rows)
{
    QByteArray out("\xEF\xBB\xBF");
    for (const QStringList &row : rows) {
        QStringList fields;
        for (QString cell : row) {
            if (cell.contains(QLatin1Char(';')) || cell.contains(QLatin1Char('"')) || cell.contains(QLatin1Char('\n')))
                cell = QLatin1Char('"') + cell.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
            fields << cell;
        }
        out += fields.join(QLatin1Char(';')).toUtf8().replace("\n", "\r\n") + "\r\n";
    }
    return out;
}
