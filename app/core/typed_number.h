#pragma once
// Numbers as a teacher types them: a decimal comma and a decimal point alike,
// whatever the machine's locale. Widget-free.
#include <QString>
#include <optional>

// The number a typed text holds: spaces around it, an optional sign, digits
// with at most one decimal comma or point, an optional exponent ("1,5e2").
// Nothing when the text holds anything else, no digit, or no finite number.
std::optional<double> parse_typed_number(const QString &text);

// Whether more typing can still make `text` a number of [minimum, maximum]:
// a number not finished ("", "-", "0,", "1e"), or one that more digits bring
// into the range (the "1" of "1250" in a field from 1111; not the "3" of
// "3100" in a field up to 1399).
bool typed_number_unfinished(const QString &text, double minimum, double maximum);

// Why a typed text was refused for a field of [minimum, maximum].
enum class typed_number_fault { none, not_a_number, not_whole, out_of_range };

// Reads `text` for a field of [minimum, maximum] that holds `decimals` places
// (-1: a whole number); `value` gets the number rounded to those places.
typed_number_fault read_typed_number(const QString &text, double minimum, double maximum, int decimals,
                                     double &value);
