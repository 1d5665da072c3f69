/*
 * Numbers an answer letter by its distance from 'A', so 'C' gives 3; lowercase letters fall
 * outside the range.
 */
#include "recognition/answer_letters.h"

void letter_to_number(const char *letter, int &code)
{
    const char c = *letter;
    code = (c >= 'A' && c <= 'M') ? c - 'A' + 1 : 1000;
}
