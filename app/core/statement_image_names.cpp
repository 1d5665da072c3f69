#include "app/core/statement_image_names.h"
#include "app/core/image_sources.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {
constexpr int kDigits = 16;
// Room for the drawn part within a file system's 255 bytes a name.
constexpr int kBaseCharacters = 64;
}  // namespace

QString own_statement_image_name(const QString &base, const QString &suffix)
{
    // A copy of a picture stored so is named as the picture, drawn anew.
    static const QRegularExpression earlier_draw(QStringLiteral("_[0-9a-f]{%1}$").arg(kDigits));
    const quint64 drawn = QRandomGenerator::system()->generate64();
    return QString(base).remove(earlier_draw).left(kBaseCharacters) + QLatin1Char('_') +
           QStringLiteral("%1").arg(drawn, kDigits, 16, QLatin1Char('0')) + QLatin1Char('.') + suffix;
}

bool is_own_statement_image_name(const QString &name)
{
    static const QRegularExpression own(QStringLiteral("_[0-9a-f]{%1}\\.[^.]+$").arg(kDigits));
    return own.match(name).hasMatch();
}

QHash<QString, QSet<QString>> earlier_picture_folders(const QStringList &texts)
{
    QHash<QString, QSet<QString>> folders;
    for (const QString &text : texts)
        for (const image_source &source : image_sources(text)) {
            // A folder of Windows, however its separators were written.
            const QString path = image_source_path(source.value).replace(QLatin1Char('\\'), QLatin1Char('/'));
            const QString name = image_source_file_name(path);
            if (!path.isEmpty() && !is_own_statement_image_name(name))
                folders[name].insert(path.left(path.size() - name.size()));
        }
    return folders;
}

QSet<QString> pictures_named_alike(const QStringList &texts, bool ignore_case)
{
    const QHash<QString, QSet<QString>> folders = earlier_picture_folders(texts);
    // By the name as this computer's folder tells files apart: the paths of
    // each, and the names as written.
    QHash<QString, QSet<QString>> paths, written;
    for (auto it = folders.cbegin(); it != folders.cend(); ++it) {
        const QString key = ignore_case ? it.key().toCaseFolded() : it.key();
        for (const QString &folder : *it)
            paths[key].insert(folder + it.key());
        written[key].insert(it.key());
    }
    QSet<QString> alike;
    for (auto it = paths.cbegin(); it != paths.cend(); ++it)
        if (it->size() > 1)
            alike.unite(written.value(it.key()));
    return alike;
}

bool folder_ignores_case(const QString &folder)
{
    const QString upper = folder.toUpper(), lower = folder.toLower();
    return upper != lower && QFileInfo::exists(upper) && QFileInfo::exists(lower);
}
