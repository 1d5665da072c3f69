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
// changed. False, with why in `error`, when no lock could be had (a live
// holder keeps it: `held_by` names it), the file could not be read whole,
// `change` refused or the file could not be written.
// With `look` first, the change is first tried on the file as it is without
// the lock, and a change that changes nothing is done without it; a change
// that does anything besides changing the bytes (a run's mark, a choice
// another writer must see) is made under the lock only.
using result_change = std::function<bool(QByteArray &content, QString *why)>;
enum class result_look { first, never };
bool change_result_file(const QString &path, const result_change &change, QString *error = nullptr,
                        QString *held_by = nullptr, result_look look = result_look::first);

// The holder a writer's error names when a live holder kept the lock
// ("process 4242 on laptop-aula2"); empty for any other error.
QString holder_named_in(const QString &error);

// A holder's words ("process 4242 on laptop-aula2") in the teacher's language.
QString holder_for_teacher(const QString &words);

// The file's bytes read whole under the same lock, as no writer is half way
// through a change. False when it is missing or could not be read whole.
bool read_result_file(const QString &path, QByteArray &content, QString *error = nullptr);

// Held by a folder run from before it writes the result file until it ends,
// and stamped meanwhile for those who tell from another machine whether it
// still lives.
class result_run_mark {
public:
    result_run_mark() = default;
    ~result_run_mark();
    result_run_mark(const result_run_mark &) = delete;
    result_run_mark &operator=(const result_run_mark &) = delete;

    bool begin(const QString &result_file, QString *error = nullptr);
    // Whether the mark is still this run's: one that slept past the time it
    // is judged gone by finds it taken over, and the file maybe started afresh.
    bool held() const { return _lock.still_held(); }
    void end() { _lock.release(); }
    const QString &path() const { return _path; }

private:
    writer_lock _lock;
    QString _path;
};

// Whether a run of this program, another than the one holding `own` (a
// mark's path, or empty), is still writing the result file: while its
// holder lives (lock_holder.h). The marks of runs that ended are removed.
bool result_file_being_written(const QString &result_file, const QString &own = QString());
// The same, with `holder` naming a run at work ("process 4242 on laptop-aula2").
bool result_file_run_at_work(const QString &result_file, QString &holder);
// Who holds the result file's lock while a live holder does ("process 4242
// on laptop-aula2"); empty when no one does.
QString result_file_holder(const QString &result_file);
