#pragma once
// The decimal mark of every mark the teacher reads: the window shows a mark
// as the CSV reports write it. Widget-free.
#include <QString>

// `text` (a mark, a threshold) with each "." as `decimal_point`, the user's
// choice, "." or ","; a text that is no number (a band's, a forced "N.P.")
// stays as it is.
QString with_decimal_mark(QString text, const QString &decimal_point);
