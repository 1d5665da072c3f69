#include "app/core/typed_number.h"
#include <algorithm>
#include <cmath>

namespace {
bool is_digit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Digits from `at`; their count.
int skip_digits(const QString &t, int &at)
{
    const int from = at;
    while (at < t.size() && is_digit(t.at(at)))
        ++at;
    return at - from;
}

// Whether digits typed after the number `t` (of value `v`, short of the range
// on the side of 0) can still reach [minimum, maximum]: after a point they
// stay within one unit of the last place ("0,3" never reaches 0,5); in a
// whole number each digit multiplies it by ten ("13" reaches 1300, "3" never
// 1111..1399).
bool more_digits_reach(const QString &t, double v, double minimum, double maximum)
{
    const bool negative = v < 0 || t.startsWith(QLatin1Char('-'));
    const double low = negative ? -maximum : minimum;  // the range's magnitudes
    const double high = negative ? -minimum : maximum;
    const double m = std::fabs(v);
    if (t.contains(QLatin1Char('e')) || t.contains(QLatin1Char('E')))
        return true;  // an exponent's next digit can take it anywhere
    const qsizetype point = std::max(t.indexOf(QLatin1Char(',')), t.indexOf(QLatin1Char('.')));
    if (point >= 0)
        return m + std::pow(10.0, -double(t.size() - 1 - point)) > low;
    for (double scale = 10; scale <= 1e15; scale *= 10) {
        const double from = m * scale;
        if (from > high)
            return false;
        if (from + scale - 1 >= low)
            return true;
    }
    return false;
}
}  // namespace

std::optional<double> parse_typed_number(const QString &text)
{
    QString t = text.trimmed();
    int at = 0;
    if (at < t.size() && (t.at(at) == QLatin1Char('-') || t.at(at) == QLatin1Char('+')))
        ++at;
    int digits = skip_digits(t, at);
    if (at < t.size() && (t.at(at) == QLatin1Char(',') || t.at(at) == QLatin1Char('.'))) {
        t[at] = QLatin1Char('.');
        ++at;
        digits += skip_digits(t, at);
    }
    if (digits == 0)
        return std::nullopt;
    if (at < t.size() && (t.at(at) == QLatin1Char('e') || t.at(at) == QLatin1Char('E'))) {
        ++at;
        if (at < t.size() && (t.at(at) == QLatin1Char('-') || t.at(at) == QLatin1Char('+')))
            ++at;
        if (skip_digits(t, at) == 0)
            return std::nullopt;
    }
    if (at != t.size())
        return std::nullopt;
    // Only ASCII is left, with "." as the point: the C conversion reads it.
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

bool typed_number_unfinished(const QString &text, double minimum, double maximum)
{
    const QString t = text.trimmed();
    if (const std::optional<double> v = parse_typed_number(t)) {
        // More digits move a number away from 0, so only one short of the range on that side may still get there.
        const bool short_of_range = (*v < minimum && *v >= 0) || (*v > maximum && *v <= 0);
        return short_of_range && more_digits_reach(t, *v, minimum, maximum);
    }
    // The beginning of a number: what parse_typed_number reads, cut short.
    int at = 0;
    const auto one_of = [&](QLatin1StringView chars) {
        if (at < t.size() && chars.contains(t.at(at)))
            ++at;
    };
    one_of(QLatin1StringView("+-"));
    int digits = skip_digits(t, at);
    one_of(QLatin1StringView(".,"));
    digits += skip_digits(t, at);
    if (digits > 0 && at < t.size() && (t.at(at) == QLatin1Char('e') || t.at(at) == QLatin1Char('E'))) {
        ++at;
        one_of(QLatin1StringView("+-"));
        skip_digits(t, at);
    }
    return at == t.size();
}

typed_number_fault read_typed_number(const QString &text, double minimum, double maximum, int decimals,
                                     double &value)
{
    const std::optional<double> n = parse_typed_number(text);
    if (!n)
        return typed_number_fault::not_a_number;
    double v = *n;
    if (decimals < 0) {
        if (v != std::trunc(v))
            return typed_number_fault::not_whole;
    } else {
        const double scale = std::pow(10.0, decimals);
        const double rounded = std::round(v * scale) / scale;
        if (std::isfinite(rounded))
            v = rounded;
    }
    if (v < minimum || v > maximum)
        return typed_number_fault::out_of_range;
    value = v == 0.0 ? 0.0 : v;  // no "-0"
    return typed_number_fault::none;
}
