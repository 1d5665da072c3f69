/*
 * Works out where a user's data lives, creates those folders and keeps the results in program-wide
 * path strings. The configuration folder has to be chosen first: the login's sequence derives the
 * user folder from it, then puts the tests, logos and statement-images folders below that user
 * folder. A user or test name is checked before it becomes part of a path. The remaining functions
 * bring typed text into one folder form and word the refusal of text that names no local place.
 */
#include "mainwindow/user_folders.h"
#include <QUrl>
#include <QCoreApplication>
#include "app/core/globals.h"
#include "app/core/safe_name.h"
#include "app/core/typed_path.h"
#include "app/file_helpers.h"
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
bool writable_folder(const QString &folder)
{
    const QFileInfo info(folder);
    return info.exists() && info.isDir() && info.isWritable();
}

// Creates `parent` + `sub` when missing and returns it in native form.
QString make_sub(const QString &parent, const QString &sub)
{
    const QString path = parent + sub;
    // mkdir makes a single level, so nested folders take one call per level, parent first. The
    // returned path is no proof that the folder exists.
    if (!QFileInfo::exists(path))
        QDir().mkdir(path);
    return QDir::toNativeSeparators(path);
}

// Accepts either separator, since the callers have already put the folder in native form.
// "/data/ana" becomes "/data/ana/", so that appending "my_tests/" cannot run the two names
// together.
QString with_separator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()) ? folder
                                                                                  : folder + QLatin1Char('/');
}
}  // namespace

bool change_path_Document_Data(QString &folder)
{
    // Rewrites the caller's string, even when the folder is then refused.
    folder = QDir::toNativeSeparators(folder);
    if (!writable_folder(folder))
        return false;
    __QS_path_data = make_sub(folder, QStringLiteral("/Zorvik/"));
    return true;
}

void choose_configuration_folder()
{
    QString location = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!location.isEmpty())
        QDir().mkpath(location);
    // With no writable folder in either place, __QS_path_data keeps its former value;
    // change_paths_for_user copes with an empty one.
    if (location.isEmpty() || !change_path_Document_Data(location)) {
        QString current = QDir::currentPath();
        change_path_Document_Data(current);
    }
}

bool change_path_user(QString &folder, const QString &user)
{
    if (!is_safe_path_component(user))
        return false;
    folder = QDir::toNativeSeparators(folder);
    // Still true: false is kept for an unsafe name, and a parent that cannot be used shows only in
    // __QS_path_user staying as it was.
    if (!writable_folder(folder))
        return true;
    // Two steps, one per level: "/data/" gives "/data/users", then user "ana" gives
    // "/data/users/ana/".
    const QString users = make_sub(with_separator(folder), QStringLiteral("users"));
    __QS_path_user = make_sub(users, QLatin1Char('/') + user + QLatin1Char('/'));
    return true;
}

void change_path_workspace(QString &folder)
{
    folder = QDir::toNativeSeparators(folder);
    if (writable_folder(folder))
        __QS_path_workspace = make_sub(with_separator(folder), QStringLiteral("my_tests/"));
}

void change_path_logos(QString &folder)
{
    folder = QDir::toNativeSeparators(folder);
    if (writable_folder(folder))
        __QS_path_logos = make_sub(with_separator(folder), QStringLiteral("logos/"));
}

void change_path_statement_images(QString &folder)
{
    folder = QDir::toNativeSeparators(folder);
    if (!writable_folder(folder))
        return;
    const QString statements = make_sub(with_separator(folder), QStringLiteral("statements/"));
    __QS_path_user_statement_images = make_sub(statements, QStringLiteral("images/"));
}

QString default_logos_folder() { return QStringLiteral("user/logos/"); }

void carry_logos(const QString &from, const QString &to, const QString &defaults)
{
    // "." and ".." only, or no folder at all.
    const bool empty = QDir(from).entryList(QDir::AllEntries | QDir::System).size() <= 2;
    copy_folder_files(empty ? defaults : from, to);
}

bool change_paths_for_user(const QString &user, const QString &default_logos)
{
    if (!is_safe_path_component(user))
        return false;
    // The last teacher's folders never stay: one that cannot be made is none.
    for (QString *folder : {&__QS_path_user, &__QS_path_workspace, &__QS_path_logos, &__QS_path_user_statement_images})
        folder->clear();
    // The name was fine, so this is no failure; all four folders simply stay empty.
    if (__QS_path_data.isEmpty())
        return true;
    // Local copies, because the setters rewrite the string they are given. If the user folder was
    // not made, the three setters below find no writable parent and leave their paths empty.
    QString data = __QS_path_data;
    change_path_user(data, user);
    QString user_folder = __QS_path_user;
    change_path_workspace(user_folder);
    change_path_logos(user_folder);
    change_path_statement_images(user_folder);
    // A new user starts with the default logos.
    carry_logos(__QS_path_logos, __QS_path_logos, default_logos);
    return true;
}

QString test_folder_path(const QString &code, const QString &name)
{
    const QString folder = code + QLatin1Char('_') + name;
    // Checks the joined name, so a separator in either half refuses the whole.
    if (!is_safe_path_component(folder))
        return QString();
    return path_in_folder(__QS_path_workspace, folder);
}

QString typed_folder(const QString &text)
{
    if (!names_local_place(text))
        return QString();
    QString folder = QDir::fromNativeSeparators(expanded_typed_path(text.trimmed()));
    if (folder.isEmpty())
        return folder;
    // With the workspace "/data/users/ana/my_tests/", "scans" becomes
    // "/data/users/ana/my_tests/scans". cleanPath also resolves ".." and drops a final "/", which
    // is why the "/" is added only afterwards. Without a workspace the folder stays relative.
    if (QDir::isRelativePath(folder) && !__QS_path_workspace.isEmpty())
        folder = QDir::cleanPath(QDir(QDir::fromNativeSeparators(__QS_path_workspace)).absoluteFilePath(folder));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// One arg() call fills all three places in a single pass, so a "%2" inside the typed text stays as
// typed; chained calls would replace it.
QString not_a_local_folder_text(const QString &typed)
{
    // The main window's words, wherever a folder is typed.
    return QCoreApplication::translate("VentanaPrincipal",
                                       "%1 is not a folder of this computer. A folder field takes a folder of this "
                                       "computer, as a path (%2) or as a file: URL (%3).")
        .arg(typed.trimmed(), QDir::toNativeSeparators(QDir::homePath() + "/scans"),
             QUrl::fromLocalFile(QDir::homePath() + "/scans").toString());
}

QString not_a_local_folder_title()
{
    return QCoreApplication::translate("VentanaPrincipal", "Not a folder of this computer");
}

bool names_a_file(const QString &folder)
{
    // The loop below stops at one character, so the root "/" is not trimmed to nothing.
    QString path = QDir::fromNativeSeparators(folder);
    // "file/" is not there for the system: the name without its "/" is.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QString dated_folder_name(int day, int month, int year)
{
    return QString::number(day) + QLatin1Char('_') + QString::number(month) + QLatin1Char('_') +
           QString::number(year);
}
