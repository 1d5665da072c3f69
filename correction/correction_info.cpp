/*
 * Builds the report of corrected and skipped scans and writes it only when the file on disk
 * differs. The text is made in full first, so that it can be compared byte for byte.
 */
#include "correction/correction_info.h"
#include "correction/result_file.h"
#include <QByteArray>
#include <QFile>

QByteArray correction_info_content(const QString &corrected_count, const std::vector<QString> &corrected,
                                   const QString &skipped_count, const std::vector<QString> &skipped)
{
    // The teacher reads it in a text editor: UTF-8, the platform's line end.
#ifdef Q_OS_WIN
    const QByteArray eol = "\r\n";
#else
    const QByteArray eol = "\n";
#endif
    QByteArray out = "Corrected Tests: " + corrected_count.toUtf8() + eol;
    for (const QString &n : corrected)
        out += n.toUtf8() + eol;
    // An empty line and two lines of one space each part the two lists.
    out += eol + ' ' + eol + ' ' + eol;
    out += "Skipped images: " + skipped_count.toUtf8() + eol;
    for (const QString &n : skipped)
        out += n.toUtf8() + eol;
    out += eol;
    return out;
}

bool write_correction_info(const QString &output_folder, const QString &corrected_count,
                           const std::vector<QString> &corrected, const QString &skipped_count,
                           const std::vector<QString> &skipped)
{
    // Joined without a separator, so `output_folder` must already end with one.
    const QString path = output_folder + QStringLiteral("correction_info.txt");
    const QByteArray content = correction_info_content(corrected_count, corrected, skipped_count, skipped);
    QFile current(path);
    // A file that can't be opened, such as one not yet there, counts as different and is written.
    if (current.open(QIODevice::ReadOnly) && current.size() == content.size() && current.readAll() == content)
        return true;
    return write_file_replacing(path, content);
}
