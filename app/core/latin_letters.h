#pragma once
// A text in plain Latin letters, for names that must hold ASCII only: each
// letter written as its nearest Latin letters, never dropped. Accents go
// ("é" is "e"), letters of their own become their usual spelling ("Ł" is "L",
// "ß" is "ss", "Æ" is "AE"), Greek and Cyrillic take their usual Latin
// transliteration ("Αδριανός" is "Adrianos", "Жанна" is "Zhanna").
// A letter the table does not hold takes the system library's Latin
// ("Any-Latin; Latin-ASCII": "ә" is "a"), and one that has none is spelled by
// its Unicode name. Accent marks of a decomposed text go too; other
// characters stay as they are. Widget-free.
#include <QString>

QString in_latin_letters(const QString &text);

// What a field written as Latin-1 can hold in place of a character it
// cannot: the usual typing of a punctuation mark ("–" is "-", "’" is "'",
// "“" is '"', "…" is "...", "€" is "EUR"), a space for a space of another
// width, and a letter's Latin letters; empty when there is none.
QString nearest_latin1(QChar c);
