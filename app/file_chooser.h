#pragma once
// The file and folder choosers every window uses. Tests set a hook that gives
// the path a teacher would have picked.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// What a teacher saves. Each kind keeps the folder its last file went to,
// so that the next dialog of that kind starts there and no other kind's.
enum class saved_kind {
    none,
    results_csv,        // the results of a run's sheets, one file or one a sheet
    sheet_images,       // corrected sheets painted with their results
    statistics_images,  // statistics pages
    statistics_csv,
    labels_csv,
    class_list_csv,
    versions_csv,
    custom_marks_csv,
    answer_sheets_pdf,  // sheets printed for each version
    statements_pdf,     // statement pages printed for each version
    personal_sheets_pdf,      // sheets printed for each person
    personal_statements_pdf,  // statement pages printed for each person
    template_pdf,       // a test's answer sheet or its statements
    combined_results,   // a result file combined from others
    text_pdf,           // a formatted text
    page_image,         // a previewed PDF page
};

struct ChooserRequest {
    enum Kind { OpenFile, SaveFile, Folder, OpenFiles };
    Kind kind = OpenFile;
    QString title;
    QString start;
    QString filter;
    saved_kind saved = saved_kind::none;  // what a save dialog, or a folder saved into, is for
};

// A chooser with no start folder, or with a bare file name, starts in the
// user's own folder, never in the program's working folder; one whose folder
// does not exist starts in the tests folder.
QString choose_open_file(QWidget *parent, const QString &title, const QString &start, const QString &filter);
QString choose_folder(QWidget *parent, const QString &title, const QString &start);
// Several files at once; the hook answers them one a line.
QStringList choose_open_files(QWidget *parent, const QString &title, const QString &start, const QString &filter);

// Every save dialog: it starts in the folder the last file of `kind` was
// saved in during this run, else in the user's documents, never in a file
// just read or written for something else, and proposes `name` there (a
// name in the teacher's language, made a safe file name, with the filter's
// suffix). Its title is `title`, else "Save file" in her language. A name
// typed without extension gets the suffix of the chosen file type. The
// answer's folder becomes the kind's; empty when cancelled. A proposal that
// names a file another kind saved in this run is numbered until it names
// none ("name_2.pdf").
QString choose_save_as(QWidget *parent, saved_kind kind, const QString &name, const QString &filter,
                       const QString &title = QString());
// The one way from a test's name to a proposed name: `what`, a file name in
// the teacher's language, then the test's name as the test's record and the
// tests tree hold it, when there is one. The name is a Latin-1 field and
// arrives decoded, so it is taken as it is: never read again as UTF-8 bytes,
// which turns every accent into U+FFFD.
QString file_name_for(const QString &what, const QString &test_name);
// The folder chooser of an export of several files of `kind`, starting as
// choose_save_as does; the chosen folder becomes the kind's.
QString choose_save_folder(QWidget *parent, saved_kind kind, const QString &title);
// Where the next save dialog of `kind` starts.
QString save_folder_of(saved_kind kind);
// Forgets every kind's folder and the files saved (a new teacher's run).
void forget_save_folders();
// At each login: the save folders are `teacher`'s from now on, forgotten
// when they were another teacher's.
void keep_save_folders_for(const QString &teacher);

// A CSV file of a window's table to open: the dialog starts at `last`, else
// at `first`, else at "user/"; the answer, with "/" separators, becomes
// `last`, and `first` while that is empty. Empty when cancelled.
QString choose_csv_file(QWidget *parent, const QString &title, const QString &filter, QString &last, QString &first);

// The user's documents folder, or the home folder when there is none.
QString user_own_folder();
// The folder a teacher's files go to when nothing else says: the tests
// folder, else (not there, or hidden) the user's own folder.
QString teacher_folder();
// Where a chooser starts for `start`: absolute paths as they are, the rest
// under the user's own folder; a folder that does not exist, the root or a
// hidden folder (whose files the dialog does not show) is the teacher's folder.
QString chooser_start(const QString &start);
// The root, or a folder within a folder whose name starts with a dot.
bool out_of_sight(const QString &folder);
// `name` with a suffix of `filter`: its own when it is one of the filter's,
// the filter's first in place of another file type's, else added.
QString with_filter_suffix(const QString &name, const QString &filter);
// The first suffix of a filter such as "pdf(*.pdf)" or "Images (*.png *.jpg)", without the dot.
QString filter_suffix(const QString &filter);
// `name` with ".suffix" added when it has no extension of its own.
QString with_default_suffix(const QString &name, const QString &suffix);

// While set, no dialog is shown: the hook answers (an empty path is a cancel).
using ChooserHook = std::function<QString(const ChooserRequest &)>;
void set_chooser_hook(ChooserHook hook);
