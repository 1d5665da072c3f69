/*
 * Converts between scales, percents, scroll values and wheel steps.
 */
#include "viewers/zoom_steps.h"
#include <QtGlobal>
#include <cmath>

namespace zoom_steps {

int scale_to_percent(double scale)
{
    return static_cast<int>(scale * 100.0 + (scale >= 0 ? 1e-6 : -1e-6));
}

QString scale_text(double scale) { return QString::number(scale_to_percent(scale)) + QLatin1Char('%'); }

int parse_percent(const QString &text, bool *ok)
{
    QString t = text;
    t.remove(QLatin1Char('%'));
    bool good = false;
    const int n = t.toInt(&good, 10);
    if (ok)
        *ok = good;
    return good ? n : 0;
}

double step_scale(double scale, int direction)
{
    // 395 % stepped up gives 405, held at 400.
    const int percent = qBound(25, scale_to_percent(scale) + 10 * direction, 400);
    return percent / 100.0;
}

int adjusted_scroll_value(int value, int page_step, double factor)
{
    // Value 100, page 200, factor 2 gives 300: the centre moves from 200 to 400.
    return static_cast<int>(factor * value + (factor - 1) * page_step / 2);
}

int wheel_zoom_direction(int delta)
{
    // Deltas are eighths of a degree, so 120 makes one 15 degree step and 119 none.
    const int steps = (delta / 8) / 15;
    return steps > 0 ? 1 : (steps < 0 ? -1 : 0);
}

}  // namespace zoom_steps
