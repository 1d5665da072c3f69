#pragma once
// The file and folder choosers every window uses. Tests set a hook that gives
// the path a teacher would have picked.
#include <QString>
#include <functional>

class QWidget;

struct ChooserRequest {
    enum Kind { OpenFile, SaveFile, Folder };
    Kind kind = OpenFile;
    QString title;
    QString start;
    QString filter;
};

QString choose_open_file(QWidget *parent, const QString &title, const QString &start, const QString &filter);
QString choose_save_file(QWidget *parent, const QString &title, const QString &start, const QString &filter);
QString choose_folder(QWidget *parent, const QString &title, const QString &start);

// While set, no dialog is shown: the hook answers (an empty path is a cancel).
using ChooserHook = std::function<QString(const ChooserRequest &)>;
void set_chooser_hook(ChooserHook hook);
