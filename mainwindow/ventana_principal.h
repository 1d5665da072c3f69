#pragma once
// The main window. For now a small window that sets the program-wide start
// values; the full window replaces it.
#include <QMainWindow>

class VentanaPrincipal : public QMainWindow {
    Q_OBJECT
public:
    VentanaPrincipal();
};
