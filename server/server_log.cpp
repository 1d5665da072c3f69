/*
 * Writes the UTC time and the text to standard error as one finished line, flushed before the call
 * returns.
 */
#include "server/server_log.h"

#include <QDateTime>

#include <cstdio>

void server_log(const QString &line)
{
    const QByteArray text = (QDateTime::currentDateTimeUtc().toString(Qt::ISODate) + QLatin1Char(' ') +
                             line + QLatin1Char('\n'))
                                .toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    std::fflush(stderr);
}
