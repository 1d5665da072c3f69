#pragma once
// Small helpers of the tests: a file's bytes, read or written whole, and
// message boxes answered without a screen.
#include "app/core/lock_holder.h"
#include "app/message_box.h"
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QList>
#include <QString>
#include <QStringList>

namespace test_files {

inline QByteArray read_all(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline bool write_all(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The rows of a result file after its titles, each without its line end.
inline QList<QByteArray> result_rows(const QString &result_file)
{
    const QList<QByteArray> lines = read_all(result_file).split('\n');
    QList<QByteArray> rows;
    for (qsizetype i = lines.indexOf("TEST RESULTS:\r") + 2; i > 1 && i < lines.size(); ++i)
        if (lines[i].size() > 4)
            rows.append(lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i]);
    return rows;
}

// The hidden files of a folder (what the writers leave beside their files).
inline QStringList hidden_files(const QString &folder)
{
    return QDir(folder).entryList(QStringList{QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
}

// The file as one not stamped for `seconds`.
inline bool age_file(const QString &path, int seconds)
{
    QFile f(path);
    return f.open(QIODevice::ReadWrite) &&
           f.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
}

// The number of a process of this machine that ended.
inline qint64 ended_process_id()
{
    QProcess p;
    p.start(QStringLiteral("true"), {});
    if (!p.waitForStarted())
        return 0;
    const qint64 pid = p.processId();
    p.waitForFinished(-1);
    return pid;
}

// The folder as a writer that ended there left it: the temporary files of
// this process named as those of `ended` (ended_process_id()).
inline void as_left_by_an_ended_writer(const QString &folder, qint64 ended)
{
    const QStringList tag = holder_tag().split(QLatin1Char('-'));
    const QString own = holder_tag() + QStringLiteral(".tmp");
    const QString gone = tag[0] + QLatin1Char('-') + QString::number(ended, 36) + QLatin1Char('-') + tag[2] +
                         QStringLiteral(".tmp");
    const QDir dir(folder);
    for (const QString &f : dir.entryList({QStringLiteral(".*") + own}, QDir::Files | QDir::Hidden))
        QFile::rename(dir.filePath(f), dir.filePath(f.chopped(own.size()) + gone));
}

// The link cell of a result file row for an image name.
inline QByteArray result_link(const QByteArray &name)
{
    return "=HIPERVINCULO(\"" + name + "_corrected.jpg\" ; \" " + name + "_link\") ";
}

// While it lives, every message box is answered: with `answers` in turn,
// then with OK; every text shown is kept, and its informative text.
struct answered_boxes {
    QStringList texts;
    QStringList informatives;
    QList<int> answers;
    int asked = 0;
    answered_boxes()
    {
        set_message_hook([this](const MessageRequest &r) {
            texts << r.text;
            informatives << r.informative;
            return asked < answers.size() ? answers[asked++] : int(QMessageBox::Ok);
        });
    }
    ~answered_boxes() { set_message_hook(nullptr); }
    answered_boxes(const answered_boxes &) = delete;
    answered_boxes &operator=(const answered_boxes &) = delete;
};

}  // namespace test_files
