#include "results/decimal_mark.h"

QString with_decimal_mark(QString text, const QString &decimal_point)
{
    return decimal_point.isEmpty() ? text : text.replace(QLatin1Char('.'), decimal_point);
}
