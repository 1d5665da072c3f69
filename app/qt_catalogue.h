#pragma once
// Qt's own catalogue of a language (standard buttons, file and print
// dialogs), from the system's Qt translations.
#include <QString>

class QTranslator;

// Loads "qtbase_<language>" into the translator; false when the system has none.
bool load_qt_catalogue(QTranslator &translator, const QString &language);
