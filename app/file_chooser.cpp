#include "app/file_chooser.h"
#include "app/core/globals.h"
#include "app/core/safe_name.h"
#include <QDir>
#include <QFileDialog>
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
    dialog.setDefaultSuffix(filter_suffix(r.filter));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &f) { dialog.setDefaultSuffix(filter_suffix(f)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString ask(QWidget *parent, ChooserRequest r)
{
    r.start = r.kind == ChooserRequest::SaveFile ? save_chooser_start(r.start, r.filter) : chooser_start(r.start);
    if (hook()) {
        const QString answer = hook()(r);
        return r.kind == ChooserRequest::SaveFile && !answer.isEmpty()
                   ? with_default_suffix(answer, filter_suffix(r.filter))
                   : answer;
    }
    switch (r.kind) {
    case ChooserRequest::OpenFile: return QFileDialog::getOpenFileName(parent, r.title, r.start, r.filter);
    case ChooserRequest::SaveFile: return ask_save(parent, r);
    case ChooserRequest::Folder: return QFileDialog::getExistingDirectory(parent, r.title, r.start);
    case ChooserRequest::OpenFiles:
        return QFileDialog::getOpenFileNames(parent, r.title, r.start, r.filter).join(QLatin1Char('\n'));
    }
    return QString();
}
}  // namespace

void set_chooser_hook(ChooserHook h) { hook() = std::move(h); }

QString user_own_folder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString teacher_folder()
{
    if (!__QS_path_workspace.isEmpty() && QFileInfo(__QS_path_workspace).isDir())
        return QDir::cleanPath(__QS_path_workspace);
    return user_own_folder();
}

namespace {
// A start as its folder and the name proposed in it (empty for a folder alone).
struct start_place {
    QString folder, name;
};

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

// The program's own folders, which no teacher's file is saved in; the tests folder lies in them but is the teacher's.
bool program_folder(const QString &folder)
{
    if (lies_within(folder, __QS_path_workspace))
        return false;
    for (const QString *own : {&__QS_path_data, &__QS_path_user, &__QS_path_logos, &__QS_path_user_statement_images})
        if (lies_within(folder, *own))
            return true;
    return false;
}

QStringList filter_suffixes(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    QStringList out;
    for (QRegularExpressionMatchIterator it = pattern.globalMatch(filter); it.hasNext();)
        out << it.next().captured(1).toLower();
    return out;
}

// `name` with a suffix of `filter`: its own when it is one of them, the
// filter's first in place of another file type's, else added.
QString with_filter_suffix(const QString &name, const QString &filter)
{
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
}  // namespace

QString chooser_start(const QString &start)
{
    start_place p = place_of(start);
    if (!QFileInfo(p.folder).isDir())
        p.folder = teacher_folder();
    return joined(p);
}

QString save_chooser_start(const QString &start, const QString &filter)
{
    start_place p = place_of(start);
    if (!QFileInfo(p.folder).isDir() || program_folder(p.folder))
        p.folder = teacher_folder();
    p.name = with_filter_suffix(p.name, filter);
    return joined(p);
}

QString filter_suffix(const QString &filter) { return filter_suffixes(filter).value(0); }

QString with_default_suffix(const QString &name, const QString &suffix)
{
    if (suffix.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + QLatin1Char('.') + suffix;
}

QString choose_open_file(QWidget *parent, const QString &title, const QString &start, const QString &filter)
{
    return ask(parent, {ChooserRequest::OpenFile, title, start, filter});
}

QString choose_save_file(QWidget *parent, const QString &title, const QString &start, const QString &filter)
{
    return ask(parent, {ChooserRequest::SaveFile, title, start, filter});
}

QString choose_csv_file(QWidget *parent, bool save, const QString &title, const QString &filter, QString &last,
                        QString &first)
{
    const QString start = !last.isEmpty() ? last : !first.isEmpty() ? first : QStringLiteral("user/");
    QString path = save ? choose_save_file(parent, title, start, filter) : choose_open_file(parent, title, start, filter);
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
    return ask(parent, {ChooserRequest::Folder, title, start, QString()});
}

QStringList choose_open_files(QWidget *parent, const QString &title, const QString &start, const QString &filter)
{
    const QString answer = ask(parent, {ChooserRequest::OpenFiles, title, start, filter});
    return answer.isEmpty() ? QStringList() : answer.split(QLatin1Char('\n'));
}
