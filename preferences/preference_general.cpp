/*
 * Lets the user edit the workspace folder, the logos folder and the number of correction workers.
 * The constructor fills the fields from the global settings, and browsing changes only the fields.
 * Saving checks both folders, copies the fields to the globals and has the main window write the
 * configuration. Restoring is different: it changes the global paths at once and then shows them
 * in the fields.
 */
#include "preferences/preference_general.h"
#include "app/field_guards.h"
#include "app/core/globals.h"
#include "app/core/typed_path.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include "app/window_helpers.h"
#include "connection/user_session.h"
#include "mainwindow/user_folders.h"
#include "mainwindow/ventana_principal.h"
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <algorithm>

preference_general::preference_general(VentanaPrincipal *main_window_in) : QWidget(nullptr)
{
    setupUi(this);
    guard_field_limits(this);
    center_child(main_window_in, this);
    apply_background_style(QStringLiteral("preference_general"), this);
    main_window = main_window_in;
    lineEdit_config_files->setText(__QS_path_data);
    lineEdit_import_save_test->setText(__QS_path_workspace);
    lineEdit_path_logos->setText(__QS_path_logos);
    // 0 is automatic; more workers than cores only wait on each other.
    spinBox_workers->setMaximum(std::max(1, QThread::idealThreadCount()));
    // The comparison is made unsigned, before the cast, so a huge stored number cannot turn
    // negative. A stored 16 on a machine with 8 cores is shown as 8, and saving then stores 8.
    spinBox_workers->setValue(int(std::min<quint32>(__ui32_correction_workers, quint32(spinBox_workers->maximum()))));
    connect(button_browse_import_save_test, &QPushButton::clicked, this, &preference_general::pushButton_browse_tests);
    connect(button_browse_path_logos, &QPushButton::clicked, this, &preference_general::pushButton_browse_logos);
    connect(pushButto_restore, &QPushButton::clicked, this, &preference_general::pushButton_restore);
    connect(pushButton_do, &QPushButton::clicked, this, &preference_general::save_and_close);
}

// An empty answer means that no folder was chosen, and the field keeps its text. A folder that
// cannot be written to is refused here, before it reaches the field.
void preference_general::browse_folder(const QString &caption, const QString &start, QLineEdit *field)
{
    QString folder = choose_folder(this, caption, start);
    if (folder.isEmpty())
        return;
    if (!QFileInfo(folder).isWritable()) {
        show_warning(nullptr, tr("You don't have permissions to write in the selected folder. Please, select a "
                                 "writable one!!!"));
        return;
    }
    // Folder paths are kept with a closing separator: /data/logos becomes /data/logos/, and one
    // that already ends in a separator is left alone.
    if (!folder.endsWith(QDir::separator()) && !folder.endsWith(QLatin1Char('/')))
        folder += QDir::separator();
    field->setText(folder);
}

void preference_general::pushButton_browse_tests()
{
    browse_folder(tr("Choose a folder for tests in/scanned"), lineEdit_import_save_test->text(), lineEdit_import_save_test);
}

void preference_general::pushButton_browse_logos()
{
    browse_folder(tr("Choose a folder for logos"), lineEdit_path_logos->text(), lineEdit_path_logos);
}

void preference_general::pushButton_restore()
{
    QString data = __QS_path_data;
    change_path_user(data, main_window->session()->QS_user_name);
    // Read only after change_path_user, so that the workspace and logos folders are derived from
    // the user folder now in force. It is read again before the logos call for the same reason.
    QString user = __QS_path_user;
    change_path_workspace(user);
    user = __QS_path_user;
    change_path_logos(user);
    lineEdit_import_save_test->setText(__QS_path_workspace);
    lineEdit_path_logos->setText(__QS_path_logos);
}

void preference_general::save_and_close()
{
    // A folder is taken as typed or pasted (as the file dialogs read it); a
    // web address or another computer's is refused with a word, and the
    // window stays open with what she typed.
    for (QLineEdit *field : {lineEdit_import_save_test, lineEdit_path_logos}) {
        // A blank field is not checked and is stored as it stands.
        if (field->text().trimmed().isEmpty())
            continue;
        if (!names_local_place(field->text())) {
            MessageRequest refused;
            refused.title = not_a_local_folder_title();
            refused.text = not_a_local_folder_text(field->text());
            show_message(this, refused);
            field->setFocus();
            // Leaves before any global is touched, so a refused folder saves nothing, not even the
            // other field or the workers.
            return;
        }
        field->setText(typed_folder(field->text()));
    }
    const QString new_logos = lineEdit_path_logos->text();
    // Needs the old and the new logos folder together, so it must come before __QS_path_logos is
    // overwritten below.
    carry_logos(__QS_path_logos, new_logos);
    __QS_path_workspace = lineEdit_import_save_test->text();
    __QS_path_logos = new_logos;
    __ui32_correction_workers = quint32(spinBox_workers->value());
    // The call is given no values, so the globals have to be set before it.
    main_window->write_user_config();
    close();
}

void preference_general::closeEvent(QCloseEvent *event)
{
    event->accept();
    // On a forced close the main window is not brought to the front.
    if (!__b_forced_closed)
        main_window->activateWindow();
}
