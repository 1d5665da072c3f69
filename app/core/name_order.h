#pragma once
// Names in the order of the program's language: the library's collation for
// it ("Álgebra" before "Biología" before "Geometría" in Spanish, "Ñu" after
// "Nube"), letter case and accents counting only between names otherwise
// alike. Widget-free.
#include <QString>
#include <QStringList>

// Negative, zero or positive as `a` comes before, with or after `b` in the
// language's order (the language in force, __QS_language).
int compare_names(const QString &a, const QString &b);
// The same in a language given by its code ("es", "ca", "en").
int compare_names(const QString &a, const QString &b, const QString &language);
inline bool name_less(const QString &a, const QString &b) { return compare_names(a, b) < 0; }
// Sorted in the language's order; names alike in it keep their order.
void sort_names(QStringList &names);
