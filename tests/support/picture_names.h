#pragma once
// Statement pictures are stored under names with a part drawn at random
// ("graph_0123456789abcdef.png"): the tests compare names without it.
#include <QRegularExpression>
#include <QString>
#include <QStringList>

inline QString undrawn(QString name)
{
    static const QRegularExpression drawn(QStringLiteral("_[0-9a-f]{16}(?=\\.[^./]+$)"));
    return name.remove(drawn);
}

inline QStringList undrawn(QStringList names)
{
    for (QString &name : names)
        name = undrawn(name);
    return names;
}
