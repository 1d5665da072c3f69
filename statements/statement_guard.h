#pragma once
// What the statement editor's text edit does with a key press, given where
// its cursor stands: let it through, refuse it with one of the two texts,
// type "-" for "~", or move to the end of the tag line before a new
// paragraph. No widgets.
#include <QString>
#include <QTextDocumentFragment>
#include <Qt>

class QTextCursor;

enum class guard_verdict {
    pass,
    refuse_tag,          // "The lines with tags cannot be edited."
    refuse_gap,          // "Please, write inside the tags designed for this purpose."
    insert_dash,         // a typed "~" goes in as "-"
    move_to_block_end,   // Return on a tag line: the new paragraph opens after it
};

// Keys that change no text: those that only move the caret, the modifier and
// lock keys pressed alone, Escape, the function keys, Menu, Insert and the
// dead keys of a composed letter, bringing no text. Never tested, never refused.
bool navigation_key(int key, const QString &text);

guard_verdict key_verdict(const QTextCursor &cursor, int key, Qt::KeyboardModifiers modifiers, const QString &text);

// A key that key_verdict let through and whose change cannot reach a tag
// line: a character typed, or one taken away by Backspace or Delete, with no
// selection, that forms no mark in the paragraph it leaves. Such a key may
// share the undo step of the keys before it, as in any text box; every other
// change needs a step of its own, so that taking it back takes nothing else.
bool joins_undo_step(const QTextCursor &cursor, int key, Qt::KeyboardModifiers modifiers, const QString &text);

// Whether taking the selection away (a cut, or a drag's move) keeps every tag
// line whole: it holds no mark and neither end lies on a tag line.
bool selection_removable(const QTextCursor &cursor);

// What an insertion at the cursor (a paste, a drop at its point) meets: a tag
// line, a gap, or a part (pass). The selection is not looked at.
guard_verdict insertion_verdict(const QTextCursor &cursor);

// Pasted, dropped or composed text: every "~" as "-".
QString without_tildes(const QString &text);
// Pasted or dropped rich text: every "~" of its text as "-", its formatting
// and images as they were.
QTextDocumentFragment html_without_tildes(const QString &html);
