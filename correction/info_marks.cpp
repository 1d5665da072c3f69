/*
 * Shows the instructions dialog and, when it is closed through its Ok handler with the box ticked,
 * clears a global flag and asks a hook to write the settings.
 */
#include "correction/info_marks.h"
#include "app/core/globals.h"
#include "app/window_helpers.h"
#include "correction/correction_hooks.h"
#include "ui_info_marks_DLG.h"

// The main window is not handed to QDialog as the parent, so Qt does not delete this dialog along
// with it.
info_marks::info_marks(bool b_offer_dont_show, QWidget *main_window_) : QDialog(nullptr), main_window(main_window_)
{
    ui = new Ui::info_marks_DLG;
    ui->setupUi(this);
    if (main_window)
        center_child(main_window, this);
    apply_background_style(QStringLiteral("info_marks"), this);
    if (!b_offer_dont_show) {
        ui->checkBox_dontshow->setEnabled(false);
        ui->checkBox_dontshow->hide();
    }
    setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    connect(ui->Button_Ok, &QPushButton::clicked, this, &info_marks::close_form);
}

info_marks::~info_marks() { delete ui; }

void info_marks::close_form()
{
    // The flag is cleared even when no hook is set; the choice then holds in memory only.
    if (ui->checkBox_dontshow->isChecked()) {
        __ui32_open_info_marks = 0;
        if (correction_hooks().write_user_config)
            correction_hooks().write_user_config(main_window);
    }
    close();
}
