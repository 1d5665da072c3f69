// The CSV form on any content: what the writer writes reads back as the
// cells it was given, through the bytes, the reader and a second reading at
// ";" as the imports make it; and any bytes read at every delimiter.
// Input: cells of UTF-8 text, 0x1F between the cells of a row, 0x1E between rows.
#include "app/core/csv_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // Any bytes as a file an import opens.
    const QString text = csv_file_text(bytes);
    const QStringList records = csv_records(text);
    for (const QString delimiter : {QStringLiteral(";"), QStringLiteral("\t"), QStringLiteral(","), QString()}) {
        const csv_reading read = csv_read_records(csv_text_of(records), delimiter);
        for (const QString &record : read.records)
            split_csv_line(record, delimiter);
    }
    csv_delimiter_guess(records, 9);

    // The same bytes as rows of cells: written, then read back.
    std::vector<QStringList> rows;
    for (const QByteArray &row : bytes.split('\x1E')) {
        QStringList cells;
        for (const QByteArray &cell : row.split('\x1F'))
            cells << QString::fromUtf8(cell);
        rows.push_back(cells);
    }
    const QStringList lines = csv_records(csv_file_text(csv_content(rows)));
    if (lines.size() != qsizetype(rows.size()))
        std::abort();
    // Read again at ";" as the imports do, the records are the same.
    if (csv_read_records(csv_text_of(lines), QStringLiteral(";")).records != lines)
        std::abort();
    if (csv_delimiter_guess(lines, 0) != QLatin1String(";") && csv_delimiter_guess(lines, 0) != QString())
        std::abort();
    for (size_t k = 0; k < rows.size(); ++k) {
        QStringList expected = rows[k];
        for (QString &cell : expected)
            cell.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (split_csv_line(lines[qsizetype(k)], QStringLiteral(";")) != expected)
            std::abort();
    }
    return 0;
}
