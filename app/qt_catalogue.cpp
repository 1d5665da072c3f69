#include "app/qt_catalogue.h"
#include <QLibraryInfo>
#include <QTranslator>

bool load_qt_catalogue(QTranslator &translator, const QString &language)
{
    // English is Qt's own language: an empty catalogue is right for it.
    if (language.isEmpty() || language.startsWith(QLatin1String("en")))
        return false;
    return translator.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
