// The correction panel, the start of a run, the reference-mark check and the
// opening of result files.
#include "app/core/globals.h"
#include "app/core/safe_name.h"
#include "app/core/typed_path.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include "app/my_qscrollarea.h"
#include "connection/user_session.h"
#include "correction/correction_runs.h"
#include "correction/info_marks.h"
#include "correction/result_file.h"
#include "mainwindow/test_rows.h"
#include "mainwindow/user_folders.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/window_factory.h"
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QUrl>

namespace {
void warn_box(QWidget *parent, const QString &title, const QString &text)
{
    MessageRequest s;
    s.kind = MessageRequest::Warning;
    s.title = title;
    s.text = text;
    show_message(parent, s);
}

// A missing path or a plain file counts as not writable, so callers need no separate check for
// those.
bool writable_folder(const QString &folder)
{
    const QFileInfo info(folder);
    return info.exists() && info.isDir() && info.isWritable();
}
}  // namespace

// A typed output folder that is not there yet: made when the teacher says
// so; false when she does not, or when it could not be made (then said).
bool VentanaPrincipal::make_output_folder(const QString &folder)
{
    const QString shown = QDir::toNativeSeparators(folder);
    if (!ask_yes_no(this, tr("The output folder %1 does not exist.").arg(shown), tr("Do you want to create it?"),
                    QMessageBox::Yes))
        return false;
    // mkpath makes the missing parents too, and also succeeds if the folder has appeared in the
    // meantime.
    if (QDir().mkpath(folder))
        return true;
    warn_box(this, tr("Folder not created"),
             tr("The output folder %1 does not exist and could not be created.").arg(shown));
    return false;
}

// Callers take an empty result to mean that the selected test has no folder, and fall back to the
// workspace or do nothing.
QString VentanaPrincipal::test_folder() const
{
    return test_folder_path(user_session->exam_code, QS_test_name);
}

// Swaps the template view for the correction panel, fills in the folders and sends three requests
// for the selected test. cancel_f2 is the way back: it shows again what is hidden here, so a
// widget added to one belongs in the other.
void VentanaPrincipal::open_corrector()
{
    if (!test_selected()) {
        show_test_not_found(tr("Select a test to correct."));
        return;
    }
    for (QWidget *w : std::initializer_list<QWidget *>{frame_4, pushButton_view_statement, frame_submenu}) {
        w->setEnabled(false);
        w->hide();
    }
    scrollArea_template->hide();
    frame_test_info->hide();
    show_correction_panel();
    // While this is false, mousePressEvent ignores clicks where the hidden template was.
    b_template_shown = false;
    propose_correction_folders();
    send_test_request("EX_STA_PERM:");
    send_test_request("ANS:");
    send_test_request("NAM:");
}

void VentanaPrincipal::open_corrector(QTreeWidgetItem *item)
{
    // No row, or a row of type 1111, leaves the window as it is.
    if (!item || item->type() == 1111)
        return;
    show_correction_panel();
    // The integer the row keeps under Qt::UserRole + 1 tells the session which exam to load.
    user_session->load_selected_exam(item->data(0, Qt::UserRole + 1).toInt());
}

void VentanaPrincipal::open_correct_form() { show_correction_panel(); }

// The common step of all the ways into the panel. The tooltips are written again each time, since
// they quote the workspace path.
void VentanaPrincipal::show_correction_panel()
{
    pushButton_NEncuesta->hide();
    explain_typed_folders();
    frame_2->setEnabled(true);
    frame_2->show();
}

// Also called by changeEvent after a change of language, because the tooltips hold text that is
// already translated.
void VentanaPrincipal::explain_typed_folders()
{
    // The workspace is the teacher's, and may have changed since the panel was last shown.
    const QString where = tr("A folder typed without its full path is taken inside your tests folder, %1.")
                              .arg(QDir::toNativeSeparators(__QS_path_workspace));
    lineEdit->setToolTip(where);
    lineEdit_2->setToolTip(where);
}

// Returns the folder with a closing slash, or an empty text when the dialog is cancelled. Picking
// /scans/page1.png gives /scans/.
QString VentanaPrincipal::choose_scan_folder(const QString &start)
{
    // Teachers pick one scan; the folder that holds it is what counts.
    const QString file =
        choose_open_file(this, tr("Choose a file inside to select the folder"), start,
                         tr("Image Files (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.bmp *.BMP)"));
    if (file.isEmpty())
        return QString();
    const QString folder = QFileInfo(QDir::fromNativeSeparators(file)).absolutePath();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/');
}

// The dialog starts in the folder the field names, if it names one, then in the test's
// scanned_tests, then in the workspace. Cancelling leaves the field untouched.
void VentanaPrincipal::getPath()
{
    const QString folder = test_folder();
    QString start = folder.isEmpty() ? __QS_path_workspace : path_in_folder(folder, QStringLiteral("scanned_tests"));
    if (!typed_folder(lineEdit->text()).isEmpty())
        start = typed_folder(lineEdit->text());
    const QString path = choose_scan_folder(start);
    if (!path.isEmpty())
        lineEdit->setText(path);
}

// Makes today's folder under the test's results as well as naming it, so calling this changes the
// disk. An empty result means that the test has no folder or that the dated one could not be made.
QString VentanaPrincipal::todays_results_folder()
{
    const QString folder = test_folder();
    if (folder.isEmpty())
        return QString();
    // The test's own folder too, when no editor has made it on this machine yet.
    const QDate today = QDate::currentDate();
    const QString dated =
        path_in_folder(folder, QStringLiteral("results/") + dated_folder_name(today.day(), today.month(), today.year()));
    return QDir().mkpath(dated) ? dated : QString();
}

void VentanaPrincipal::propose_correction_folders()
{
    // Where the editor said the scans go, and where getPath2 would start; only
    // for a test whose folder this machine has.
    const QString folder = test_folder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    // A test with nothing remembered gives a pair of empty texts, which the checks below pass
    // over.
    const auto typed = typed_correction_folders.value(folder);
    if (lineEdit->text().isEmpty() && !typed.first.isEmpty() && QFileInfo(typed.first).isDir())
        lineEdit->setText(typed.first);
    if (lineEdit_2->text().isEmpty() && !typed.second.isEmpty() && QFileInfo(typed.second).isDir())
        lineEdit_2->setText(typed.second);
    // Only a field that is still empty is filled from here on, so a remembered folder wins over
    // the standard one, and text already in the field wins over both.
    const QString scans = path_in_folder(folder, QStringLiteral("scanned_tests"));
    if (lineEdit->text().isEmpty() && QFileInfo(scans).isDir())
        lineEdit->setText(QDir::fromNativeSeparators(scans) + QLatin1Char('/'));
    // Checked before todays_results_folder is called, so no dated folder is made when the field
    // already has a text.
    if (lineEdit_2->text().isEmpty()) {
        const QString dated = todays_results_folder();
        if (!dated.isEmpty())
            lineEdit_2->setText(QDir::fromNativeSeparators(dated) + QLatin1Char('/'));
    }
}

void VentanaPrincipal::getPath2()
{
    // The dated folder is made before the dialog opens, so that the dialog can start inside it
    // even on the first correction of the day.
    const QString dated = todays_results_folder();
    QString start = dated.isEmpty() ? __QS_path_workspace : dated;
    if (!typed_folder(lineEdit_2->text()).isEmpty())
        start = typed_folder(lineEdit_2->text());
    const QString chosen = QDir::fromNativeSeparators(choose_folder(this, tr("Choose a folder to open"), start));
    // The field's folders end in one slash: /a/b becomes /a/b/, while a root that already ends in
    // a slash is left alone.
    if (!chosen.isEmpty())
        lineEdit_2->setText(chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/'));
}

// Remembers the two folders under the test's own folder, for propose_correction_folders to offer
// again. A new pair replaces the old one, but when both fields name nothing the earlier pair
// stays.
void VentanaPrincipal::keep_typed_folders()
{
    const QString folder = test_folder();
    if (folder.isEmpty())
        return;
    // A text naming no folder of this computer is kept as nothing.
    const QString scans = typed_folder(lineEdit->text());
    const QString results = typed_folder(lineEdit_2->text());
    if (!scans.isEmpty() || !results.isEmpty())
        typed_correction_folders.insert(folder, {scans, results});
}

void VentanaPrincipal::cancel_f2()
{
    // Must come before the fields are cleared, or there would be nothing left to remember.
    keep_typed_folders();
    lineEdit->clear();
    lineEdit_2->clear();
    frame_2->hide();
    scrollArea_template->show();
    frame_test_info->show();
    UserSession &s = *user_session;
    // The session's texts and flags for this opening go back to their starting values, so they do
    // not carry over to the next test corrected.
    s.QS_answers_message = QStringLiteral("NULL");
    s.QS_names_message = QStringLiteral("NULL");
    b_template_shown = true;
    s._b_set_permutations_asked = false;
    s._b_set_names_asked = false;
    s._b_statements_received = false;
    for (QWidget *w : std::initializer_list<QWidget *>{frame_4, pushButton_view_statement, frame_submenu}) {
        w->setEnabled(true);
        w->show();
    }
}

void VentanaPrincipal::show_info_correction()
{
    auto *dialog = new info_marks(false, this);
    // The dialog is on the heap and show() returns at once, so it has to delete itself when
    // closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::Window);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

// ---- Starting a run ------------------------------------------------------------

void VentanaPrincipal::do_correction()
{
    // A web address or another computer's is no folder of this one: said,
    // and the field keeps what she typed.
    for (QLineEdit *field : {lineEdit, lineEdit_2}) {
        // Both fields are checked before either is rewritten below, so a refusal over the second
        // leaves the first as typed too.
        if (!names_local_place(field->text())) {
            warn_box(this, not_a_local_folder_title(), not_a_local_folder_text(field->text()));
            return;
        }
    }
    // The folders may be typed as well as browsed to.
    lineEdit->setText(typed_folder(lineEdit->text()));
    lineEdit_2->setText(typed_folder(lineEdit_2->text()));
    // Done before the remaining checks, so the folders are remembered even when one of them stops
    // the run.
    keep_typed_folders();
    const QString input = lineEdit->text();
    const QString output = lineEdit_2->text();
    // Also catches a text that typed_folder could not turn into a folder, since it comes back
    // empty.
    if (input.isEmpty() || output.isEmpty()) {
        warn_box(this, tr("Empty fields"), tr("Please, fill all the fields!!"));
        return;
    }
    // A file where a folder is named: said at once, never offered to be made.
    for (const QString &folder : {input, output}) {
        if (names_a_file(folder)) {
            warn_box(this, tr("Not a folder"),
                     tr("%1 is a file, not a folder. Please, choose a folder.")
                         .arg(QDir::toNativeSeparators(QDir::cleanPath(folder))));
            return;
        }
    }
    // A missing scans folder ends the attempt, because a new one would hold nothing to correct;
    // only the output folder is offered to be made.
    if (!QFileInfo(input).isDir()) {
        warn_box(this, tr("Folder not found"),
                 tr("The folder of scanned tests %1 does not exist.").arg(QDir::toNativeSeparators(input)));
        return;
    }
    if (!QFileInfo::exists(output) && !make_output_folder(output))
        return;
    // Tested after the folder may have been made, so a new folder is checked as well as an old
    // one.
    if (!writable_folder(output)) {
        warn_box(this, tr("Output folder not writable"), tr("Please, select a folder with writing permissions!!"));
        return;
    }
    // Only a warning: unlike the output folder, a read-only scans folder does not stop the run.
    if (!writable_folder(input))
        warn_box(this, tr("Input folder not writable"),
                 tr("It is preferable to have input tests in a writable folder in order to allow Zorvik renaming "
                    "if necessary. Please, consider it if you have any problem with the correction process. "
                    "Correction will start now!!!"));
    // Kind 1 runs as an exam and kind 2 as a survey; any other kind starts nothing.
    if (user_session->i32_test_kind == 1)
        correct();
    else if (user_session->i32_test_kind == 2)
        correct_encuesta();
}

void VentanaPrincipal::correct() { run_correction(false); }
// Inside the class this name hides the free function of the same name, which is why run_correction
// calls that one with a leading ::.
void VentanaPrincipal::correct_encuesta() { run_correction(true); }

// Starts the run for either kind of test with the folders in the two fields. The check for empty
// fields is repeated so that a call which did not pass through do_correction is stopped too.
void VentanaPrincipal::run_correction(bool survey)
{
    const QString input = lineEdit->text();
    const QString output = lineEdit_2->text();
    if (input.isEmpty() || output.isEmpty()) {
        warn_box(this, tr("Empty fields"), tr("Please, fill all the fields!!"));
        return;
    }
    // Default scores of a run: correct, wrong, blank.
    const std::array<double, 3> scores{1.0, 0.3333, 0.0};
    UserSession &s = *user_session;
    qint32 count = 0;
    if (!survey) {
        correct_exams(input, exam_param, output, count, s.vec_permutations, scores, s.vec_students,
                      b_correction_flag, this);
        return;
    }
    struct_plantilla_texts texts;
    // The order matters: the row and a non-negative index are checked before the index is used,
    // because -1 turned into size_t would point far outside the tree.
    if (!current_test_item || s.current_test_item < 0 ||
        !survey_texts_from_row(s.tree.items[size_t(s.current_test_item)].children, int(__ui32_first_text_column),
                               texts)) {
        show_warning(this, tr("The test %1 is incomplete and can not be used.").arg(QS_test_name));
        return;
    }
    ::correct_encuesta(input, encuesta_param, output, texts, false, count, s.vec_permutations, scores,
                       s.vec_students, b_correction_flag, this);
}
