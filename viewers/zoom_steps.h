#pragma once
// Zoom arithmetic of the viewers, free of widgets.
#include <QString>

namespace zoom_steps {

// The preview window's scale bounds (1.0 is 100 %).
constexpr double min_scale = 0.25;
constexpr double max_scale = 4.0;

// The whole percent shown for a scale, cut towards zero. The tiny allowance keeps
// 1.15 at 115 while a fitted 1.2345 still shows 123.
int scale_to_percent(double scale);
// "123%"
QString scale_text(double scale);
// The percent typed in a zoom field ("150", "150%"); 0 when it is not a number.
int parse_percent(const QString &text, bool *ok);
// One zoom step of 10 percentage points up (+1) or down (-1), in whole percents,
// kept between 25 % and 400 %.
double step_scale(double scale, int direction);

// Image viewer: the value a scroll bar takes after scaling by factor, so that
// the point at the centre of the view stays in place.
int adjusted_scroll_value(int value, int page_step, double factor);
// Ctrl + wheel: +1 zoom in, -1 zoom out, 0 nothing (one step per event at most).
int wheel_zoom_direction(int delta);

}  // namespace zoom_steps
