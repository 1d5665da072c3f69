#pragma once
// The pieces of a text that a field written as Latin-1 cannot hold, each
// with what it can hold in its place: one rule for the advice of the windows
// that refuse such a text and for the lines the program rewrites in Latin-1.
// Widget-free.
#include <QString>
#include <vector>

struct latin1_fault {
    enum kind_t {
        decomposed,  // a letter with its accent written apart (as a Mac may keep it); `nearest` the one letter
        invisible,   // a character that shows nothing (a zero width space); `nearest` empty: it goes
        accent,      // an accent written apart that makes no Latin-1 letter with the one before; `nearest` empty
        greek,       // a Greek letter; `nearest` its name ("beta"), "µ" for "μ"
        other,       // `nearest` its usual typing ("-" for "–", "EUR" for "€") or Latin letters ("L" for "Ł")
        unmatched,   // nothing in Latin-1 stands for it; `nearest` its name in brackets, "[grinning face]"
    };
    qsizetype at = 0, length = 0;  // the piece of the text
    kind_t kind = other;
    QString nearest;
};

// The faults of `text` in the order they come.
std::vector<latin1_fault> latin1_faults(const QString &text);
// The text with every fault in its nearest form: all Latin-1.
QString nearest_latin1_text(const QString &text);
// The English name of the character that starts at `at` ("en dash"), in small letters; empty when it has none.
QString character_name_at(const QString &text, qsizetype at);
