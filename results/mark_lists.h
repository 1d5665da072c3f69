#pragma once
// Lists of numbers (marks of the qualitative bands, question numbers to
// evaluate or discard) whose items move between two lists: each moved item
// goes before the first item of greater value, so ascending lists stay
// ascending and equal values keep their order. An item's value is its text as
// a base-10 integer, 0 when it is none. The results window and the results
// preferences move their band marks with it.
class QListWidget;
class QString;

// Where a text of `value` goes in the list: the row of the first item whose
// value is greater, or the end.
int sorted_insert_row(const QListWidget *list, int value);
// Moves the selected items of `source`, in the order the list reports its
// selection, into `target`.
void move_selected_numbers(QListWidget *source, QListWidget *target);
