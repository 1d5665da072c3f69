/*
 * Runs the program's file and folder dialogs and decides where each opens and which name it
 * proposes. The public choosers fill a ChooserRequest and pass it to ask(), which gives it to the
 * hook when one is set and to a Qt dialog otherwise. Requests without a saved kind have their
 * start resolved by chooser_start; those with one start from the folder remembered for that kind.
 * The remembered folders and files live in function-local statics for the length of the run, so a
 * change of teacher must go through keep_save_folders_for before the next save dialog.
 */
#include "app/file_chooser.h"
#include <algorithm>
#include "app/core/globals.h"
#include "app/core/safe_name.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
ChooserHook &hook()
{
    static ChooserHook h;
    return h;
}

QString ask_save(QWidget *parent, const ChooserRequest &r)
{
    // Our own dialog object, so that the dialog itself adds the suffix and asks before overwriting.
    QFileDialog dialog(parent, r.title, r.start, r.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // filterSelected reports only later changes of filter, so the suffix of the first one is set
    // here by hand.
    dialog.setDefaultSuffix(filter_suffix(r.filter));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &f) { dialog.setDefaultSuffix(filter_suffix(f)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QHash<int, QString> &save_folders()
{
    static QHash<int, QString> folders;
    return folders;
}

// The files saved in this run, each with the kind it was saved as.
QHash<QString, int> &saved_files()
{
    static QHash<QString, int> files;
    return files;
}

// Both the insert and the lookup in saved_files() go through this, so two spellings of one path
// meet in the same key. It works on the text of the path, so the file need not exist yet.
QString absolute_clean(const QString &path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// `name` in `folder`, unless it names a file another kind saved there: then
// the first numbered name that names no file at all.
QString proposal_for(saved_kind kind, const QString &folder, const QString &name)
{
    const QDir dir(folder);
    const auto it = saved_files().constFind(absolute_clean(dir.filePath(name)));
    // The name stays when nothing was recorded for it, when the same kind saved it (saving again
    // may overwrite), or when the recorded file is no longer on disk.
    if (it == saved_files().constEnd() || it.value() == int(kind) || !QFileInfo::exists(dir.filePath(name)))
        return name;
    const QString suffix = QFileInfo(name).suffix();
    const QString dot_suffix = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
    const QString stem = name.left(name.size() - dot_suffix.size());
    // With "marks.pdf" taken by another kind, this tries "marks_2.pdf", then "marks_3.pdf", and
    // stops at the first that is not on disk, whoever wrote the others.
    for (int n = 2;; ++n) {
        const QString numbered = stem + QStringLiteral("_%1").arg(n) + dot_suffix;
        if (!QFileInfo::exists(dir.filePath(numbered)))
            return numbered;
    }
}

// A save request starts where its kind says; every other one as chooser_start says.
QString ask(QWidget *parent, ChooserRequest r)
{
    if (r.saved == saved_kind::none)
        r.start = chooser_start(r.start);
    // The hook sees the request after its start is resolved, so a test can check where the dialog
    // would have opened.
    if (hook()) {
        const QString answer = hook()(r);
        // Gives a hook's save answer the suffix the real dialog would have added; an empty answer
        // stays empty, so it still reads as a cancel.
        return r.kind == ChooserRequest::SaveFile && !answer.isEmpty()
                   ? with_default_suffix(answer, filter_suffix(r.filter))
                   : answer;
    }
    switch (r.kind) {
    case ChooserRequest::OpenFile: return QFileDialog::getOpenFileName(parent, r.title, r.start, r.filter);
    case ChooserRequest::SaveFile: return ask_save(parent, r);
    case ChooserRequest::Folder: return QFileDialog::getExistingDirectory(parent, r.title, r.start);
    // One string carries every kind of answer, so several paths travel one a line and
    // choose_open_files splits them again.
    case ChooserRequest::OpenFiles:
        return QFileDialog::getOpenFileNames(parent, r.title, r.start, r.filter).join(QLatin1Char('\n'));
    }
    return QString();
}
}  // namespace

// An empty function brings the real dialogs back, since ask() tests whether the hook holds
// anything.
void set_chooser_hook(ChooserHook h) { hook() = std::move(h); }

QString user_own_folder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt may name a documents folder that was never created, hence the check on disk.
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// A folder no dialog should open on: the root, or one a file dialog hides
// (in a folder whose name starts with a dot, as the program's own data).
bool out_of_sight(const QString &folder)
{
    // Cleaning comes first because a leftover "." or ".." part would pass for a hidden folder in
    // the test below.
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    if (QDir(clean).isRoot())
        return true;
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return std::any_of(parts.begin(), parts.end(), [](const QString &part) { return part.startsWith(QLatin1Char('.')); });
}

QString teacher_folder()
{
    if (!__QS_path_workspace.isEmpty() && QFileInfo(__QS_path_workspace).isDir() && !out_of_sight(__QS_path_workspace))
        return QDir::cleanPath(__QS_path_workspace);
    return user_own_folder();
}

namespace {
// A start as its folder and the name proposed in it (empty for a folder alone).
struct start_place {
    QString folder, name;
};

// "/data/list.csv" gives "/data" and "list.csv", unless that path is itself a folder; a trailing
// separator marks a folder even when it does not exist.
start_place place_of(const QString &start)
{
    if (start.isEmpty())
        return {user_own_folder(), QString()};
    const QString path = QDir::isAbsolutePath(start) ? start : QDir(user_own_folder()).filePath(start);
    const QFileInfo info(path);
    if (start.endsWith(QLatin1Char('/')) || start.endsWith(QLatin1Char('\\')) || info.isDir())
        return {path, QString()};
    return {info.path(), info.fileName()};
}

QString joined(const start_place &p)
{
    return p.name.isEmpty() ? p.folder : QDir(p.folder).filePath(p.name);
}

// "Images (*.png *.JPG)" gives "png" and "jpg" in the filter's order; a wildcard such as "*.*"
// gives nothing, so callers must expect an empty list.
QStringList filter_suffixes(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    QStringList out;
    for (QRegularExpressionMatchIterator it = pattern.globalMatch(filter); it.hasNext();)
        out << it.next().captured(1).toLower();
    return out;
}

}  // namespace

QString with_filter_suffix(const QString &name, const QString &filter)
{
    // Only these endings are replaced. Any other text after a dot counts as part of the name: for
    // a pdf filter "marks.csv" becomes "marks.pdf", but "Test 1.5" becomes "Test 1.5.pdf".
    static const QStringList file_types{"csv", "pdf", "png", "jpg", "jpeg", "bmp", "tif", "tiff", "xm", "txt"};
    const QStringList suffixes = filter_suffixes(filter);
    if (suffixes.isEmpty() || name.isEmpty())
        return name;
    const QString suffix = QFileInfo(name).suffix();
    if (suffixes.contains(suffix.toLower()))
        return name;
    if (file_types.contains(suffix.toLower()))
        return name.left(name.size() - suffix.size()) + suffixes.first();
    return name + QLatin1Char('.') + suffixes.first();
}

QString chooser_start(const QString &start)
{
    start_place p = place_of(start);
    // Only the folder is replaced; a proposed file name is kept and joined to the new one.
    if (!QFileInfo(p.folder).isDir() || out_of_sight(p.folder))
        p.folder = teacher_folder();
    return joined(p);
}

QString save_folder_of(saved_kind kind)
{
    const QString last = save_folders().value(int(kind));
    // A remembered folder may have been removed or unplugged since the last save, so it is checked
    // at each use.
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : user_own_folder();
}

void forget_save_folders()
{
    save_folders().clear();
    saved_files().clear();
}

void keep_save_folders_for(const QString &teacher)
{
    static QString owner;
    // The same teacher logging in again keeps the folders; both maps are emptied only when the
    // name differs from the last one given.
    if (teacher != owner)
        forget_save_folders();
    owner = teacher;
}

QString choose_save_as(QWidget *parent, saved_kind kind, const QString &name, const QString &filter,
                       const QString &title)
{
    ChooserRequest r;
    r.kind = ChooserRequest::SaveFile;
    r.saved = kind;
    r.title = title.isEmpty() ? QCoreApplication::translate("file_chooser", "Save file") : title;
    r.filter = filter;
    const QString folder = save_folder_of(kind);
    // The order matters: the name is made safe, then given its suffix, and only then compared with
    // the saved files, so the numbering tests the very name the dialog will show.
    r.start = name.isEmpty()
                  ? folder
                  : QDir(folder).filePath(proposal_for(kind, folder, with_filter_suffix(safe_path_component(name), filter)));
    const QString answer = QDir::fromNativeSeparators(ask(parent, r));
    if (!answer.isEmpty()) {
        // Recorded as soon as the path is chosen, before the caller writes anything; proposal_for
        // therefore also checks that the file exists.
        save_folders().insert(int(kind), QFileInfo(answer).absolutePath());
        saved_files().insert(absolute_clean(answer), int(kind));
    }
    return answer;
}

// "results" and " Algebra " give "results_Algebra"; a blank test name adds no underscore. Unsafe
// characters are left in, as choose_save_as deals with them.
QString file_name_for(const QString &what, const QString &test_name)
{
    const QString test = test_name.trimmed();
    return test.isEmpty() ? what : what + QLatin1Char('_') + test;
}

QString choose_save_folder(QWidget *parent, saved_kind kind, const QString &title)
{
    ChooserRequest r;
    r.kind = ChooserRequest::Folder;
    r.saved = kind;
    r.title = title;
    r.start = save_folder_of(kind);
    const QString answer = QDir::fromNativeSeparators(ask(parent, r));
    // Only the folder is remembered: the files written into it are not entered in saved_files(),
    // so they cause no numbering later.
    if (!answer.isEmpty())
        save_folders().insert(int(kind), QDir::cleanPath(answer));
    return answer;
}

// value(0) yields an empty string for a filter without suffixes, which with_default_suffix takes
// as nothing to add.
QString filter_suffix(const QString &filter) { return filter_suffixes(filter).value(0); }

QString with_default_suffix(const QString &name, const QString &suffix)
{
    // Any text after the last dot counts as an extension here, unlike in with_filter_suffix:
    // "v1.5" is returned unchanged.
    if (suffix.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + QLatin1Char('.') + suffix;
}

QString choose_open_file(QWidget *parent, const QString &title, const QString &start, const QString &filter)
{
    return ask(parent, {ChooserRequest::OpenFile, title, start, filter, saved_kind::none});
}

QString choose_csv_file(QWidget *parent, const QString &title, const QString &filter, QString &last, QString &first)
{
    // "user/" is relative, so chooser_start looks for it under the user's own folder and falls
    // back to teacher_folder() when it is not there.
    const QString start = !last.isEmpty() ? last : !first.isEmpty() ? first : QStringLiteral("user/");
    QString path = choose_open_file(parent, title, start, filter);
    // A cancel returns before `last` and `first` are touched, so the next dialog starts where this
    // one did.
    if (path.isEmpty())
        return path;
    path = QDir::fromNativeSeparators(path);
    last = path;
    if (first.isEmpty())
        first = path;
    return path;
}

QString choose_folder(QWidget *parent, const QString &title, const QString &start)
{
    return ask(parent, {ChooserRequest::Folder, title, start, QString(), saved_kind::none});
}

QStringList choose_open_files(QWidget *parent, const QString &title, const QString &start, const QString &filter)
{
    const QString answer = ask(parent, {ChooserRequest::OpenFiles, title, start, filter, saved_kind::none});
    // Splitting an empty string would give a list holding one empty path, so a cancel is turned
    // into an empty list first.
    return answer.isEmpty() ? QStringList() : answer.split(QLatin1Char('\n'));
}
