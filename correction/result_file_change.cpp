#include "correction/result_file_change.h"
#include "app/core/lock_holder.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {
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

}  // namespace

QString holder_for_teacher(const QString &words)
{
    // "process 4242 on laptop-aula2", as holder files name their holders.
    static const QRegularExpression named(QStringLiteral("^process (\\d+) on (.+)$"));
    const QRegularExpressionMatch m = named.match(words);
    return m.hasMatch() ? QCoreApplication::translate("QObject", "process %1 on %2").arg(m.captured(1), m.captured(2))
                        : words;
}

QString holder_named_in(const QString &error)
{
    const QString held = QStringLiteral(" is held by ");
    const qsizetype at = error.indexOf(held);
    return at < 0 ? QString() : error.mid(at + held.size()).section(QStringLiteral(" (waited"), 0, 0);
}

QString result_lock_path(const QString &result_file) { return beside(result_file, QStringLiteral(".lock")); }

bool change_result_file(const QString &path, const result_change &change, QString *error, QString *held_by,
                        result_look look)
{
    if (held_by)
        held_by->clear();
    QString why;
    writer_lock lock;
    // A change that changes nothing needs no lock: it is not kept waiting
    // for a holder, and a file on a share that cannot be written still opens.
    if (!lock.try_take(result_lock_path(path), true) && look == result_look::first) {
        QByteArray content;
        QString ignored;
        if (QFileInfo::exists(path) && read_whole(path, content)) {
            const QByteArray before = content;
            if (change(content, &ignored) && content == before)
                return true;
        }
    }
    if (!lock.still_held() && !lock.take(result_lock_path(path), &why)) {
        const QString holder = holder_named_in(why);
        if (held_by)
            *held_by = holder;
        if (error)
            *error = holder.isEmpty() ? QStringLiteral("the result file could not be locked: ") + why
                                      : QStringLiteral("the result file is held by %1 (waited %2 seconds)")
                                            .arg(holder)
                                            .arg(kHolderWaitSeconds);
        return false;
    }
    QByteArray content;
    if (!read_whole(path, content)) {
        if (error)
            *error = QStringLiteral("the result file could not be read whole");
        return false;
    }
    const QByteArray before = content;
    bool ok = change(content, &why);
    if (!ok && error)
        *error = why;
    if (!ok || (content == before && QFileInfo::exists(path)))
        return ok;
    staged_file replaced;
    if (!replaced.write(path, content, error))
        return false;
    // A holder that slept past the time its lock is judged gone by (a
    // laptop closed on the way) writes nothing over its taker's change.
    if (!lock.still_held()) {
        if (error)
            *error = QStringLiteral("the lock of the result file was taken over while this change was made");
        return false;
    }
    return replaced.commit(error);
}

bool read_result_file(const QString &path, QByteArray &content, QString *error)
{
    // Where no lock can be had (a share that cannot be written) the file is
    // read as it is, as by a change that changes nothing.
    writer_lock lock;
    lock.take(result_lock_path(path));
    if (QFileInfo::exists(path) && read_whole(path, content))
        return true;
    if (error)
        *error = QStringLiteral("the result file could not be read whole");
    return false;
}

result_run_mark::~result_run_mark() { _lock.release(); }

bool result_run_mark::begin(const QString &result_file, QString *error)
{
    _path = beside(result_file, QStringLiteral(".run.") +
                                    QString::number(QRandomGenerator::global()->generate64(), 36));
    // Stamped while held, as every lock is (lock_holder.h).
    return _lock.take(_path, error);
}

namespace {
// The holder of a live run's mark of `result_file` other than `own`, or
// empty; `words` names it. The marks of runs that ended are removed.
bool live_run_mark(const QString &result_file, const QString &own, QString *words)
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
        // Judged as it is, so that a poll makes no file there: only a mark
        // whose run is gone is taken over, and so removed.
        QFile f(mark);
        if (!f.open(QIODevice::ReadOnly)) {
            writing = writing || QFileInfo::exists(mark);
            continue;
        }
        const QByteArray content = f.read(512);
        const holder_state state = holder_state_of(mark, content, kEarlierStaleSeconds);
        f.close();
        writer_lock probe;
        // Taken over as a lock is, so that two who find it gone remove it once.
        if (state == holder_state::gone && probe.try_take(mark, false)) {
            probe.release();
        } else if (QFileInfo::exists(mark)) {
            if (words && (!writing || words->isEmpty()))
                *words = holder_words(content);
            writing = true;
        }
    }
    return writing;
}
}  // namespace

bool result_file_being_written(const QString &result_file, const QString &own)
{
    return live_run_mark(result_file, own, nullptr);
}

bool result_file_run_at_work(const QString &result_file, QString &holder)
{
    holder.clear();
    return live_run_mark(result_file, QString(), &holder);
}

QString result_file_holder(const QString &result_file)
{
    const QString lock = result_lock_path(result_file);
    QFile f(lock);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray content = f.read(512);
    f.close();
    return holder_state_of(lock, content) == holder_state::gone ? QString() : holder_words(content);
}
