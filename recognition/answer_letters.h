#pragma once
// Answer letters as the numbers of the result files.

// "A" to "M" give 1 to 13; any other character gives 1000. Only the first
// character is read.
void letter_to_number(const char *letter, int &code);
