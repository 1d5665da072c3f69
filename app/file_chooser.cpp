#include "app/file_chooser.h"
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
    r.start = chooser_start(r.start);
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

QString chooser_start(const QString &start)
{
    if (start.isEmpty())
        return user_own_folder();
    if (QDir::isAbsolutePath(start))
        return start;
    return QDir(user_own_folder()).filePath(start);
}

QString filter_suffix(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch m = pattern.match(filter);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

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
