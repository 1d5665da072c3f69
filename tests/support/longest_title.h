#pragma once
// The longest title a field's typing rule lets through from a longer one.
#include "sheets/sheet_frame.h"
#include <QString>

inline QString longest_title_typed(student_field field, const QString &title, int id_digits = 8)
{
    QString typed;
    while (typed.size() < title.size() && title_fits_where_printed(field, title.left(typed.size() + 1), false, id_digits))
        typed = title.left(typed.size() + 1);
    return typed;
}
