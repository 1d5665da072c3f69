#include "app/file_chooser.h"
#include <QFileDialog>

namespace {
ChooserHook &hook()
{
    static ChooserHook h;
    return h;
}

QString ask(QWidget *parent, const ChooserRequest &r)
{
    if (hook())
        return hook()(r);
    switch (r.kind) {
    case ChooserRequest::OpenFile: return QFileDialog::getOpenFileName(parent, r.title, r.start, r.filter);
    case ChooserRequest::SaveFile: return QFileDialog::getSaveFileName(parent, r.title, r.start, r.filter);
    case ChooserRequest::Folder: return QFileDialog::getExistingDirectory(parent, r.title, r.start);
    }
    return QString();
}
}  // namespace

void set_chooser_hook(ChooserHook h) { hook() = std::move(h); }

QString choose_open_file(QWidget *parent, const QString &title, const QString &start, const QString &filter)
{
    return ask(parent, {ChooserRequest::OpenFile, title, start, filter});
}

QString choose_save_file(QWidget *parent, const QString &title, const QString &start, const QString &filter)
{
    return ask(parent, {ChooserRequest::SaveFile, title, start, filter});
}

QString choose_folder(QWidget *parent, const QString &title, const QString &start)
{
    return ask(parent, {ChooserRequest::Folder, title, start, QString()});
}
