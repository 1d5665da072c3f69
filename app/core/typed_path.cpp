#include "app/core/typed_path.h"
#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace {
// The rest of `path` after `head`, when `head` is the whole path or ends at a separator.
bool starts_with_part(const QString &path, const QString &head, QString &rest)
{
    if (!path.startsWith(head))
        return false;
    rest = path.mid(head.size());
    return rest.isEmpty() || rest.startsWith(QLatin1Char('/'));
}
}  // namespace

bool names_local_place(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(text, QUrl::TolerantMode);
        return url.isValid() &&
               (url.host().isEmpty() || url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0);
    }
    // A scheme (a letter, then letters, digits, "+", "." or "-") and "//":
    // a drive letter ("C://x") is one letter only.
    static const QRegularExpression url(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+://"));
    return !url.match(text).hasMatch();
}

QString expanded_typed_path(const QString &typed)
{
    const QString path = QDir::fromNativeSeparators(typed);
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        // Tolerant, as the dialogs are: a blank or "%" typed by hand is part of the name.
        const QUrl url(typed.trimmed(), QUrl::TolerantMode);
        if (!url.isValid() || url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) != 0)
            return typed;
        const bool here = url.host().isEmpty() || url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
        // Another computer's file is named as the dialogs name it, "//host/path": never a folder of the tests folder.
        return here ? url.path(QUrl::FullyDecoded) : url.toLocalFile();
    }
    QString rest;
    for (const QString &head : {QStringLiteral("~"), QStringLiteral("$HOME"), QStringLiteral("${HOME}")})
        if (starts_with_part(path, head, rest))
            return QDir::homePath() + rest;
    return typed;
}
