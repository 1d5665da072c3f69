// A results window whose file another writer replaced (a run on another
// computer, Combine) reads it again: at the watcher's word, and whenever
// the window comes to the front, as a share may tell no watcher.
#include "correction/result_file.h"
#include "correction/result_file_change.h"
#include "results/correction_results.h"
#include "results/settings_merge.h"
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

void correction_results::watch_file_replaced()
{
    auto *watch = new QFileSystemWatcher(this);
    // The folder too: a file renamed over the old one is one the watch on the old one misses.
    watch->addPath(QS_path_results_file);
    if (!QS_path_results_folder.isEmpty())
        watch->addPath(QS_path_results_folder);
    const auto look = [this, watch] {
        if (QFileInfo::exists(QS_path_results_file) && !watch->files().contains(QS_path_results_file))
            watch->addPath(QS_path_results_file);
        look_at_file_again();
    };
    connect(watch, &QFileSystemWatcher::fileChanged, this, look);
    connect(watch, &QFileSystemWatcher::directoryChanged, this, look);
}

bool correction_results::file_replaced() const
{
    QFile f(QS_path_results_file);
    // Every writer renames a whole file over the old one: what is read is a whole file.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    return f.error() == QFileDevice::NoError && !bytes.isEmpty() && result_file_digest(bytes) != QBA_file_digest;
}

void correction_results::look_at_file_again()
{
    // Never under a box or a dialog this window waits on: the handler that
    // opened it still holds its rows. Closed, it hands the front back here.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != this)
        return;
    // A run still writing: its end reads the file again.
    if (b_run_watched || !file_replaced())
        return;
    if (result_file_being_written(QS_path_results_file)) {
        watch_run_writing();
        return;
    }
    refresh_rows_from_file();
}

void correction_results::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        look_at_file_again();
}
