#pragma once
// What opening a window costs as a teacher sees it: built, shown (maximised
// where the program shows it so) and painted once, then closed.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

inline void show_as_opened(QWidget *window, bool maximised)
{
    if (maximised)
        window->showMaximized();
    else
        window->show();
    // The posted layout and the first paint.
    QApplication::processEvents();
    window->repaint();
    QApplication::processEvents();
}

// Made before the application: without a platform chosen, the offscreen one
// with one 1280 x 800 screen, the size the slow openings were seen on.
struct laptop_screen {
    QTemporaryDir dir;
    laptop_screen()
    {
        if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !dir.isValid())
            return;
        const QString config = dir.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1280, "height": 800,
                           "logicalDpi": 96}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    }
};
