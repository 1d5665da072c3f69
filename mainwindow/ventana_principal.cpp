#include "mainwindow/ventana_principal.h"
#include "app/core/globals.h"
#include <QIcon>
#include <QLabel>

VentanaPrincipal::VentanaPrincipal()
{
    __ui32_bg_color = 0;
    __i32_font_size_offset = 0;
    __ui32_first_text_column = 21;
    setWindowTitle(QStringLiteral("Zorvik"));
    setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    auto *label = new QLabel(tr("Zorvik"), this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(800, 600);
}
