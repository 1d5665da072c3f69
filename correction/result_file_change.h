#pragma once
// One rule for every writer of a result file (a folder run, a re-correction,
// the results window, Combine, the settling of a folder): each change is
// made on the file as it is at that moment, under one lock beside it held
// from the read to the rename, so that what another writer put there
// meanwhile stays. A folder run also holds a mark of its own beside the file
// while it writes there, which tells the others that it is still at work.
#include "app/core/file_replace.h"
#include <QByteArray>
#include <QString>
#include <functional>

// ".<name>.lock" beside the result file.
QString result_lock_path(const QString &result_file);

// `change` gets the file's bytes read whole (empty when it is missing) and
// changes them, or says why not (false). The file is replaced only when they
// changed. False, with why in `error`, when no lock could be had, the file
// could not be read whole, `change` refused or the file could not be written.
using result_change = std::function<bool(QByteArray &content, QString *why)>;
bool change_result_file(const QString &path, const result_change &change, QString *error = nullptr);

// Held by a folder run from before it writes the result file until it ends.
class result_run_mark {
public:
    result_run_mark() = default;
    ~result_run_mark() { _lock.remove_and_release(); }
    result_run_mark(const result_run_mark &) = delete;
    result_run_mark &operator=(const result_run_mark &) = delete;

    bool begin(const QString &result_file, QString *error = nullptr);
    const QString &path() const { return _path; }

private:
    writer_lock _lock;
    QString _path;
};

// Whether a run of this program, another than the one holding `own` (a
// mark's path, or empty), is still writing the result file. The marks of
// runs that ended are removed.
bool result_file_being_written(const QString &result_file, const QString &own = QString());
