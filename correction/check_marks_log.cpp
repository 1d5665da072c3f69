/*
 * Runs the window where the detection of the reference marks is checked scan by scan. The
 * constructor gives the widgets and lists to the base class, connects the buttons and starts with
 * the first scan last. The manual editor is reached through a hook, and an ordinary close goes
 * through only when skipped_scans_may_stay agrees.
 */
#include "correction/check_marks_log.h"
#include "app/core/globals.h"
#include "app/message_box.h"
#include "app/my_qscrollarea.h"
#include "correction/correction_hooks.h"
#include "ui_check_marks_DLG.h"
#include <QCloseEvent>

check_marks_log::check_marks_log(const std::vector<QString> &detected, const std::vector<QString> &skipped,
                                 const std::vector<struct_image_marks> &marks, const QString &folder,
                                 QWidget *main_window_)
    : scan_list_window(main_window_)
{
    ui = new Ui::check_marks_DLG;
    ui->setupUi(this);
    // Needs the widgets that setupUi has just created, so it can't move above that call.
    set_up_shared(widgets_of(ui), QStringLiteral("check_marks_log"), detected, skipped, marks, folder);
    connect(ui->pushButton_manual_detection, &QPushButton::clicked, this, &check_marks_log::open_manual_marks);
    connect(ui->pushButton_help, &QPushButton::clicked, this, &check_marks_log::open_help);
    start_with_first_scan();
}

check_marks_log::~check_marks_log() { delete ui; }

void check_marks_log::open_manual_marks()
{
    // Calling an empty std::function throws, so the hook is tested first; without a hook or a
    // current scan the button does nothing.
    if (correction_hooks().open_manual_marks_for_check && !QS_current_scan.isEmpty())
        correction_hooks().open_manual_marks_for_check(this, current_scan_path());
}

void check_marks_log::open_help()
{
    MessageRequest s;
    s.kind = MessageRequest::Information;
    s.text = tr("Check and correct the marks detection: ");
    s.informative = tr("Here you can check visually if the reference marks have been correctly detected. If not, "
                       "you can correct them using the manual editor tool!!!");
    s.default_button = QMessageBox::Ok;
    show_message(nullptr, s);
}

summary_layout check_marks_log::layout_for(const QSize &frame) const
{
    return lay_out_check_marks_log(layout_input(frame));
}

void check_marks_log::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place_shared(layout_for(frameGeometry().size()));
}

void check_marks_log::closeEvent(QCloseEvent *event)
{
    // A forced close skips the check of the skipped scans and doesn't bring the main window
    // forward.
    if (__b_forced_closed) {
        event->accept();
        return;
    }
    if (!skipped_scans_may_stay()) {
        event->ignore();
        return;
    }
    if (main_window)
        main_window->activateWindow();
    event->accept();
}
