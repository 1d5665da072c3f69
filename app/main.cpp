#include "app/modal_reach.h"
#include "app/qt_catalogue.h"
#include "app/screen_fit.h"
#include "editors/editors_windows.h"
#include "labels/labels_windows.h"
#include "mainwindow/ventana_principal.h"
#include "preferences/preferences_windows.h"
#include "results/results_windows.h"
#include "students/students_windows.h"
#include "texttools/texttools_windows.h"
#include "marks/marks_windows.h"
#include "statements/statement_editor_windows.h"
#include "statements/statements_windows.h"
#include "versions/versions_windows.h"
#include <QApplication>
#include <QLocale>
#include <QTranslator>
#include <iostream>

int main(int argc, char *argv[])
{
    // Debug traces on standard output are no part of the behaviour.
    std::cout.rdbuf(nullptr);
    int exit_code = 0;
    {
        QApplication app(argc, argv);
        QTranslator translator;
        (void)translator.load(QStringLiteral(":/myresources/trans_") + QLocale::system().name());
        QApplication::installTranslator(&translator);
        // Qt's own dialogs and buttons in the same language from the first window on.
        use_qt_catalogue(QLocale::system().name());
        // However a window opens, it fits the screen it opens on.
        fit_windows_to_screens();
        // A window that blocks the others never hides behind them, minimised or not.
        keep_modal_windows_in_reach();
        install_results_windows();
        install_texttools_windows();
        install_editors_windows();
        install_marks_windows();
        install_labels_windows();
        install_students_windows();
        install_versions_windows();
        install_statements_windows();
        install_preferences_windows();
        install_statement_editor_windows();
        auto *w = new VentanaPrincipal();
        w->show();
        exit_code = app.exec();
    }
    return exit_code;
}
