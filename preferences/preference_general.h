#pragma once
// The general preferences: where the configuration files are (shown only),
// the folder of the tests and the folder of the logos, and how many sheets a
// correction reads at once. Save makes the two folders and the count the
// program's, carries the logos over into a new logos folder and writes the
// user configuration file; Restore puts back the user's default
// folders at once.
#include "ui_preference_general_DLG.h"
#include <QWidget>

class VentanaPrincipal;
class QCloseEvent;

class preference_general : public QWidget, public Ui::preference_general_DLG {
    Q_OBJECT
public:
    explicit preference_general(VentanaPrincipal *main_window);

    VentanaPrincipal *main_window = nullptr;

public slots:
    void pushButton_browse_tests();
    void pushButton_browse_logos();
    void pushButton_restore();
    void save_and_close();

private slots:
    void closeEvent(QCloseEvent *event) override;

private:
    // A writable folder chosen from `start` into `field`, with one trailing separator.
    void browse_folder(const QString &caption, const QString &start, QLineEdit *field);
};
