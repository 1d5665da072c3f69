#include "results/decimal_mark.h"
#include "app/core/typed_number.h"

QString with_decimal_mark(QString text, const QString &decimal_point)
{
    // A text shown as the mark (a band's, a custom value's, a forced one) keeps its points.
    if (decimal_point.isEmpty() || !parse_typed_number(text.trimmed()))
        return text;
    return text.replace(QLatin1Char('.'), decimal_point);
}
