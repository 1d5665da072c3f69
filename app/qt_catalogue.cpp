#include "app/qt_catalogue.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool load_qt_catalogue(QTranslator &translator, const QString &language)
{
    // English is Qt's own language: an empty catalogue is right for it.
    if (language.isEmpty() || language.startsWith(QLatin1String("en")))
        return false;
    return translator.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void use_qt_catalogue(const QString &language)
{
    // One for the whole program, so that a change of language leaves no other behind.
    static QTranslator translator;
    QCoreApplication::removeTranslator(&translator);
    if (load_qt_catalogue(translator, language))
        QCoreApplication::installTranslator(&translator);
}
