#include "viewers/link_targets.h"
#include <QUrl>
#include <QtGlobal>

int bounded_page(int page, int number_of_pages)
{
    int p = page < 1 ? 1 : page;
    if (p > number_of_pages)
        p = number_of_pages;
    return p;
}

double bounded_fraction(double value) { return qBound(0.0, value, 1.0); }

LinkTarget bounded_link_target(int page, double left, double top, int number_of_pages)
{
    return {bounded_page(page, number_of_pages), bounded_fraction(left), bounded_fraction(top)};
}

bool url_opens_directly(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto");
}

QUrl url_from_link_text(const QString &text)
{
    // An already encoded URL stays as it is; raw characters beyond Latin-1 are
    // percent-encoded as UTF-8 instead of being lost.
    return QUrl::fromEncoded(text.toUtf8(), QUrl::TolerantMode);
}
