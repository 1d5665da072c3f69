#pragma once
// The captions of the teacher's two label attributes, her subjects and her
// grades, and the texts the program stores in one language and shows in hers.
#include <QList>
#include <QString>

class QTranslator;

// The program's catalogues of the languages besides English that a teacher
// may have stored a text in (Spanish, Catalan).
const QList<const QTranslator *> &stored_languages();
// Whether `stored` is `source` of `context` in English or in one of them.
bool names_in_any_language(const QString &stored, const char *context, const char *source);

// A subjects (`grades` false) or grades caption as the teacher sees it: her
// own; a default the program gave, in any of its languages, as that default
// in hers; "Subjects" or "Grades" in hers when it is empty.
QString attribute_caption(const QString &stored, bool grades);
