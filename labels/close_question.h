#pragma once
// The closing rule of the labels window and of the subjects and grades
// dialog: an unchanged window goes at once; otherwise the teacher is asked,
// and OK lets the window go only when the save went ahead.
#include <functional>

class QWidget;

bool may_close(QWidget *window, bool modified, const std::function<bool()> &save);
