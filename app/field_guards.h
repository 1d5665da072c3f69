#pragma once
// Typed texts that keep to what their fields may hold. Tab leaves a one-line
// text box instead of entering it; a text beyond its field's length is
// refused with the limit, never cut to fit (spin boxes keep to their range
// themselves: app/number_fields.h).
#include <QString>
#include <functional>
class QLineEdit;
class QTextEdit;
class QWidget;

// Tab and Shift+Tab move the focus out of the box; a tab that arrives by
// paste or drop becomes a space, so none reaches what the box is saved to.
void make_single_line(QTextEdit *edit);

// Every line edit under `window`, and the cell editors of its tables: an
// edit that would make a line edit longer than its limit is taken back with
// the limit (programs may still set longer texts), and a pasted tab becomes
// a space.
void guard_field_limits(QWidget *window);
// The same for one text box on screen that holds at most `limit` characters.
void limit_text_length(QTextEdit *edit, int limit);
// An edit that makes the text of a line edit longer and one the sheet can
// not print whole where it prints it (`fits` false) is taken back with a
// message, as one past the length limit is.
void limit_printed_text(QLineEdit *edit, std::function<bool(const QString &)> fits);
// The length limit a guarded line edit keeps (its own maximum otherwise).
int field_length_limit(const QLineEdit *edit);

// The last line of every message about a value a field refused or put right:
// what the field shows once the message is read, and, when `changed`, that
// this is not what it held before the teacher's typing.
QString field_after_message(const QString &shown, bool changed = false);

// The characters of `text` a field written as Latin-1 cannot hold, each
// shown and named in the teacher's language, in the order they come: "–"
// (en dash), "β" (Greek letter beta), a letter and its accent written apart,
// an invisible character with where it stands.
QString unsavable_characters(const QString &text);
// What to do with them (latin1_faults): Write "-" for "–" and "EUR" for "€";
// a Greek letter by its name; a letter written apart typed again as one; an
// invisible character deleted, with where it stands. Empty when none has advice.
QString latin1_advice(const QString &text);
