#include "mainwindow/ventana_principal.h"
#include "app/core/globals.h"
#include "app/window_helpers.h"
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

VentanaPrincipal::VentanaPrincipal()
{
    __ui32_bg_color = 0;
    __i32_font_size_offset = 0;
    __ui32_first_text_column = 21;
    setObjectName(QStringLiteral("VentanaPrincipal"));
    setWindowTitle(QStringLiteral("Zorvik"));
    setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    apply_background_style(QStringLiteral("VentanaPrincipal"), this);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *logo = new QLabel(central);
    logo->setPixmap(QPixmap(QStringLiteral(":/myresources/IconZorvik.png")).scaled(128, 128));
    logo->setAlignment(Qt::AlignCenter);
    auto *title = new QLabel(QStringLiteral("Zorvik"), central);
    QFont f = title->font();
    f.setPointSize(24);
    f.setBold(true);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    layout->addStretch();
    layout->addWidget(logo);
    layout->addWidget(title);
    layout->addStretch();
    setCentralWidget(central);
    resize(800, 600);
    center_on_screen(this);
}
