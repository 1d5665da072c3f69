#pragma once
#include <QString>

// Words of a page text: white space trimmed and runs made one space, then the
// spaces plus one; 0 for an empty text.
int count_words(const QString &text);
