#pragma once
// The file and folder choosers every window uses. Tests set a hook that gives
// the path a teacher would have picked.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

struct ChooserRequest {
    enum Kind { OpenFile, SaveFile, Folder, OpenFiles };
    Kind kind = OpenFile;
    QString title;
    QString start;
    QString filter;
};

// A chooser with no start folder, or with a bare file name, starts in the
// user's own folder, never in the program's working folder; one whose folder
// does not exist starts in the tests folder. A save chooser never starts in
// one of the program's own folders (save_chooser_start), and a saved name
// typed without extension gets the suffix of the chosen file type.
QString choose_open_file(QWidget *parent, const QString &title, const QString &start, const QString &filter);
QString choose_save_file(QWidget *parent, const QString &title, const QString &start, const QString &filter);
QString choose_folder(QWidget *parent, const QString &title, const QString &start);
// Several files at once; the hook answers them one a line.
QStringList choose_open_files(QWidget *parent, const QString &title, const QString &start, const QString &filter);

// A CSV file of a window's table: the dialog starts at `last`, else at
// `first`, else at "user/"; the answer, with "/" separators, becomes `last`,
// and `first` while that is empty. Empty when cancelled.
QString choose_csv_file(QWidget *parent, bool save, const QString &title, const QString &filter, QString &last,
                        QString &first);

// The user's documents folder, or the home folder when there is none.
QString user_own_folder();
// The folder a teacher's files go to when nothing else says: the tests
// folder, else the user's own folder.
QString teacher_folder();
// Where a chooser starts for `start`: absolute paths as they are, the rest
// under the user's own folder; a folder that does not exist is the teacher's folder.
QString chooser_start(const QString &start);
// Where a save chooser starts for `start` under `filter`: as chooser_start,
// but the teacher's folder for a folder of the program's own (its data and
// users' folders, logos, statement images; the tests folder is the
// teacher's), and the proposed name with the filter's suffix (one of its
// own kept, that of another file type replaced, else added).
QString save_chooser_start(const QString &start, const QString &filter);
// The first suffix of a filter such as "pdf(*.pdf)" or "Images (*.png *.jpg)", without the dot.
QString filter_suffix(const QString &filter);
// `name` with ".suffix" added when it has no extension of its own.
QString with_default_suffix(const QString &name, const QString &suffix);

// While set, no dialog is shown: the hook answers (an empty path is a cancel).
using ChooserHook = std::function<QString(const ChooserRequest &)>;
void set_chooser_hook(ChooserHook hook);
