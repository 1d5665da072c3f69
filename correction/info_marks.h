#pragma once
// How answer sheets must be printed, filled in and scanned to be read.
#include <QDialog>

namespace Ui {
class info_marks_DLG;
}

class info_marks : public QDialog {
    Q_OBJECT
public:
    info_marks(bool b_offer_dont_show, QWidget *main_window);
    ~info_marks() override;

    Ui::info_marks_DLG *ui = nullptr;

public slots:
    void close_form();

private:
    QWidget *main_window = nullptr;
};
