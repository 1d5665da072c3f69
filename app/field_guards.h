#pragma once
// Typed fields that keep to what they may hold. Tab leaves a one-line text
// box instead of entering it; a value beyond a field's range and a text
// beyond its length are refused with a word on the limit, never cut to fit.
class QAbstractSpinBox;
class QLineEdit;
class QTextEdit;
class QWidget;

// Tab and Shift+Tab move the focus out of the box; a tab that arrives by
// paste or drop becomes a space, so none reaches what the box is saved to.
void make_single_line(QTextEdit *edit);

// Every spin box and every line edit with a length limit under `window`:
// a typed or pasted value outside a spin box's range is refused with the
// range (also a number left unfinished when the field loses the focus), and
// an edit that would make a line edit longer than its limit is taken back
// with the limit. Programs may still set longer texts.
void guard_field_limits(QWidget *window);
// The same for one text box on screen that holds at most `limit` characters.
void limit_text_length(QTextEdit *edit, int limit);
// The length limit a guarded line edit keeps (its own maximum otherwise).
int field_length_limit(const QLineEdit *edit);

// Before a save: false, after saying so, when a spin box under `window`
// shows a value it will not take (the typed text is not its value).
bool typed_values_acceptable(QWidget *window);
