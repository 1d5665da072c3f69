/*
 * Counts the single spaces left by simplified(): " a  b " gives 2.
 */
#include "viewers/word_count.h"

int count_words(const QString &text)
{
    const QString s = text.simplified();
    if (s.isEmpty())
        return 0;
    return static_cast<int>(s.count(QLatin1Char(' '))) + 1;
}
