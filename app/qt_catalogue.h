#pragma once
// Qt's own catalogue of a language (standard buttons, file and print
// dialogs), from the system's Qt translations.
#include <QString>

class QTranslator;

// Loads "qtbase_<language>" into the translator; false when the system has none.
bool load_qt_catalogue(QTranslator &translator, const QString &language);
// Qt's own dialogs speak `language` ("es", "ca_ES"; English for any other):
// the program's one translator of them is loaded again and installed.
void use_qt_catalogue(const QString &language);
