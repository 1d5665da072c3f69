#include "correction/result_file_change.h"
#include "correction/latin1_text.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>

namespace {
const QByteArray kEol = QByteArrayLiteral("\r\n");

QString beside(const QString &result_file, const QString &suffix)
{
    const QFileInfo info(result_file);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + suffix;
}

bool read_whole(const QString &path, QByteArray &content)
{
    QFile f(path);
    content.clear();
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    content = f.readAll();
    // A file not read whole is never written back.
    return f.error() == QFileDevice::NoError && content.size() == f.size();
}

QList<QByteArray> lines_of(const QByteArray &content)
{
    QList<QByteArray> lines = content.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}
}  // namespace

QString result_lock_path(const QString &result_file) { return beside(result_file, QStringLiteral(".lock")); }

bool change_result_file(const QString &path, const result_change &change, QString *error)
{
    QString why;
    writer_lock lock;
    if (!lock.take(result_lock_path(path), &why)) {
        if (error)
            *error = QStringLiteral("the result file could not be locked: ") + why;
        return false;
    }
    QByteArray content;
    if (!read_whole(path, content)) {
        if (error)
            *error = QStringLiteral("the result file could not be read whole");
        lock.remove_and_release();
        return false;
    }
    const QByteArray before = content;
    bool ok = change(content, &why);
    if (!ok && error)
        *error = why;
    if (ok && (content != before || !QFileInfo::exists(path)))
        ok = write_file_replacing(path, content, error);
    lock.remove_and_release();
    return ok;
}

bool result_run_mark::begin(const QString &result_file, QString *error)
{
    _path = beside(result_file, QStringLiteral(".run.") +
                                    QString::number(QRandomGenerator::global()->generate64(), 36));
    return _lock.take(_path, error);
}

bool result_file_being_written(const QString &result_file, const QString &own)
{
    const QFileInfo info(result_file);
    const QString prefix = QLatin1Char('.') + info.fileName() + QStringLiteral(".run.");
    const QDir folder(info.absolutePath());
    bool writing = false;
    for (const QString &name : folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        const QString mark = folder.filePath(name);
        // A takeover guard or a holder file being made, not a mark.
        if (name.indexOf(QLatin1Char('.'), prefix.size()) >= 0 || mark == own)
            continue;
        writer_lock probe;
        if (probe.try_take(mark, false))
            probe.remove_and_release();
        else if (QFileInfo::exists(mark))
            writing = true;
    }
    return writing;
}

QByteArray with_changed_rows(const QByteArray &content, const std::vector<QByteArray> &lines,
                             const std::vector<std::pair<QString, QByteArray>> &changed, QString *why)
{
    const QList<QByteArray> all = lines_of(content);
    if (all.isEmpty()) {
        if (why)
            *why = QStringLiteral("the result file is empty or gone");
        return QByteArray();
    }
    qsizetype first_row = 2;
    const bool with_header = all.first().trimmed().contains("%YAML");
    if (with_header) {
        const qsizetype end = all.indexOf(QByteArrayLiteral("TEST RESULTS:"));
        if (end < 0) {
            if (why)
                *why = QStringLiteral("the result file has lost the end of its header");
            return QByteArray();
        }
        first_row = end + 2;
    }
    QHash<QByteArray, QByteArray> new_rows;
    for (const auto &[name, row] : changed)
        new_rows.insert(row_safe_file_name(name), row);
    QSet<QByteArray> replaced;
    QByteArray out;
    for (const QByteArray &l : lines)
        out += l + kEol;
    for (qsizetype i = first_row; i < all.size(); ++i) {
        const QByteArray &line = all.at(i);
        if (with_header && line.size() <= 4)
            continue;
        const QList<QByteArray> cells = line.split(',');
        const QByteArray name = cells.size() >= 3 ? cells.at(2) : QByteArray();
        const auto found = new_rows.constFind(name);
        if (found != new_rows.constEnd() && !replaced.contains(name)) {
            out += *found + kEol;
            replaced.insert(name);
        } else {
            out += line + kEol;
        }
    }
    // A row the file no longer holds (its scan's correction went meanwhile) keeps the teacher's edit.
    for (const auto &[name, row] : changed) {
        const QByteArray key = row_safe_file_name(name);
        if (!replaced.contains(key)) {
            out += new_rows.value(key) + kEol;
            replaced.insert(key);
        }
    }
    return out;
}
