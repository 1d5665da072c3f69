#include "app/core/safe_name.h"
#include <QFileInfo>

namespace {
bool is_bad_char(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F ||
           c.category() == QChar::Other_Control;
}
}  // namespace

bool is_safe_path_component(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name)
        if (is_bad_char(c))
            return false;
    return true;
}

QString safe_path_component(const QString &name)
{
    QString out = name;
    for (QChar &c : out)
        if (is_bad_char(c))
            c = QLatin1Char('_');
    if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String(".."))
        return QStringLiteral("_");
    return out;
}

bool lies_within(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString dir = QFileInfo(folder).canonicalFilePath();
    const QFileInfo file(path);
    const QString where = file.exists() ? file.canonicalFilePath()
                                        : QFileInfo(file.absolutePath()).canonicalFilePath() + QLatin1Char('/') +
                                              file.fileName();
    if (dir.isEmpty() || where.isEmpty())
        return false;
    return where == dir || where.startsWith(dir + QLatin1Char('/'));
}

QString path_in_folder(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return name;
    const bool ends = folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'));
    const bool starts = name.startsWith(QLatin1Char('/'));
    if (ends && starts)
        return folder + name.mid(1);
    return ends || starts ? folder + name : folder + QLatin1Char('/') + name;
}
