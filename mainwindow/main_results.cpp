// The reference-mark check, the image editor, result files and their merge.
#include "app/core/globals.h"
#include "app/window_helpers.h"
#include "app/file_chooser.h"
#include "app/image_helpers.h"
#include "app/message_box.h"
#include "connection/user_session.h"
#include "correction/check_marks_log.h"
#include "correction/folder_run.h"
#include "correction/test_images.h"
#include "correction/result_file.h"
#include "mainwindow/result_file_match.h"
#include "mainwindow/ventana_principal.h"
#include "recognition/bilevel_scan.h"
#include "mainwindow/window_factory.h"
#include "recognition/sheet_alignment.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <opencv2/imgproc.hpp>

// Runs the window's work with scan folders and result files. The mark check reads a chosen
// folder's pictures, tries corner detection on copies in memory and hands the sorted outcome to a
// log window. Opening results goes from a chosen file through a header test and a comparison with
// the selected test before a window opens, while the merge passes the test's code and counts on
// without choosing a file here. Both depend on a selected test, and its kind in user_session
// decides whether encuesta_param or exam_param supplies the expected values.
void VentanaPrincipal::show_check_reference_marks_detection()
{
    MessageRequest first;
    first.kind = MessageRequest::Question;
    first.title = tr("Zorvik. Check marks in Scanned Tests");
    first.text = tr("Select the folder wich contains inside the tests to analyze. This will allow you to check the "
                    "quality of the corner marks detection of the scanned tests.");
    first.buttons = QMessageBox::Open | QMessageBox::Cancel;
    first.default_button = QMessageBox::Open;
    if (show_message(nullptr, first) != QMessageBox::Open)
        return;
    // The member keeps the last chosen folder, so a later check starts there; before any choice it
    // starts at the root.
    if (QS_check_marks_folder.isEmpty())
        QS_check_marks_folder = QStringLiteral("/");
    const QString folder = choose_scan_folder(QS_check_marks_folder);
    if (folder.isEmpty())
        return;
    QS_check_marks_folder = folder;

    QStringList files;
    const QDir dir(QS_check_marks_folder);
    // A folder that no longer exists leaves the list empty and ends in the same warning as a
    // folder without pictures. Sorting by name also fixes the order of the lists in the log.
    if (dir.exists())
        files = dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.bmp"),
                               QStringLiteral("*.png"), QStringLiteral("*.JPG"), QStringLiteral("*.JPEG"),
                               QStringLiteral("*.PNG"), QStringLiteral("*.BMP")},
                              QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        show_warning(nullptr, tr("There are not tests inside the selected folder. Please, select a correct one!!!"));
        return;
    }
    // A readable scan goes into either detected or failed and also gets an entry in marks,
    // whatever the outcome. A scan that can't be read goes into unread instead, with its reason.
    std::vector<QString> detected, failed;
    std::vector<struct_image_marks> marks;
    // Every other file of the folder is listed with why it was not looked at.
    std::vector<unread_file> unread = files_not_listed(as_folder(QS_check_marks_folder));
    QProgressDialog progress(QStringLiteral("Checking Reference Marks!!!"), QStringLiteral("Cancel correction"), 0,
                             int(files.size()));
    progress.setWindowTitle(QStringLiteral("Zorvik"));
    progress.setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setValue(0);
    show_drawn(&progress);
    for (int i = 0; i < files.size(); ++i) {
        unread_file why;
        // An empty image is the sign of failure; why then holds the reason that goes to the log,
        // and the loop carries on with the next file.
        cv::Mat image = read_scan_as_is(as_folder(dir.absolutePath()), files[i], why);
        if (image.empty()) {
            unread.push_back(why);
        } else {
            // As the correction reads it: a black-and-white scan in grey.
            grey_if_black_and_white(image, dir.absoluteFilePath(files[i]));
            // The check only looks: the scans on disk stay as they are.
            if (image.cols > image.rows)
                image = rotate_90_clockwise(image);
            // By now the scan is upright, so cols is its shorter side. One factor serves both
            // sides, which keeps the proportions, and adding 0.5 rounds the height to the nearest
            // pixel. If the reduced width were 1000, a scan of 2000 by 3001 would give f = 0.5 and
            // a height of int(1501.0) = 1501.
            if (image.cols > __i32_max_image_width) {
                cv::Mat reduced;
                const double f = double(__i32_reduced_image_width) / image.cols;
                cv::resize(image, reduced, cv::Size(__i32_reduced_image_width, int(image.rows * f + 0.5)), 0, 0,
                           cv::INTER_LINEAR);
                image = reduced;
            }
            std::vector<cv::Point> points;
            // Detection works on the turned and perhaps reduced picture, so its points need not
            // fit the pixels of the file on disk. A code of zero or more counts as detected, a
            // negative one as failed; the points are kept in both cases.
            const int code = detect_corner_roi(image, points);
            marks.push_back({files[i], points});
            (code >= 0 ? detected : failed).push_back(files[i]);
        }
        // With a modal dialog, setValue also processes events, which is how a click on Cancel gets
        // noticed. The index stops one short of the maximum: five files give 0 to 4, so the dialog
        // doesn't close by itself and is closed after the loop.
        progress.setValue(i);
        // Cancelling drops everything gathered so far; no partial summary is shown.
        if (progress.wasCanceled())
            return;
    }
    progress.close();
    MessageRequest done;
    done.kind = MessageRequest::Success;
    done.text = QObject::tr("Marks checked!!!");
    done.informative = QObject::tr("Press continue to see a summary of the tests correctly detected.");
    show_message(nullptr, done);
    // The log outlives this method because show() returns at once, so it lives on the heap and
    // deletes itself on closing. Having a parent, it needs Qt::Window to be a window of its own.
    auto *log = new check_marks_log(detected, failed, marks, QS_check_marks_folder, this);
    log->set_unread(unread);
    log->setAttribute(Qt::WA_DeleteOnClose);
    log->setWindowFlags(log->windowFlags() | Qt::Window);
    log->show();
}

void VentanaPrincipal::show_manual_marks_detector()
{
    // The request carries nothing but the kind: no scan or test is passed to the editor.
    window_request r;
    r.kind = window_kind::manual_marks_editor;
    open_window(r, true);
}

// Starts in the test folder, or at the root if that is empty or isn't an existing directory. The
// path comes back with forward slashes, and open_results takes an empty one as a cancelled choice.
QString VentanaPrincipal::getPath_zorvik()
{
    QString start = test_folder();
    if (start.isEmpty() || !QFileInfo(start).isDir())
        start = QDir::rootPath();
    return QDir::fromNativeSeparators(
        choose_open_file(this, tr("Open zorvik result file"), start, tr("Zorvik Result Files (*.xm )")));
}

void VentanaPrincipal::open_results()
{
    if (!test_selected()) {
        show_test_not_found(tr("Select a test first."));
        return;
    }
    MessageRequest ask;
    ask.kind = MessageRequest::Question;
    ask.title = tr("Zorvik. Results");
    ask.text = tr("Select the zorvik file (.xm) of the test that you want to analyze.");
    ask.buttons = QMessageBox::Open | QMessageBox::Cancel;
    ask.default_button = QMessageBox::Open;
    const int answer = show_message(nullptr, ask);
    if (answer == QMessageBox::Cancel)
        setCursor(Qt::ArrowCursor);
    if (answer != QMessageBox::Open)
        return;
    const QString path = getPath_zorvik();
    if (path.isEmpty())
        return;
    // The temporary file just proves that the path can be opened for reading; it closes again at
    // the end of the condition, before the header is read.
    if (!QFile(path).open(QIODevice::ReadOnly | QIODevice::Text)) {
        MessageRequest e;
        e.kind = MessageRequest::Information;
        e.title = tr("Error when opening the file");
        e.text = tr("Try again.");
        show_message(this, e);
        return;
    }
    // From here on, a path that ends without a results window has to put the arrow cursor back
    // before it returns.
    setCursor(Qt::WaitCursor);
    // Here -2 means the file could not be opened and -1 that its type was not found; both stop
    // here. Of the rest, 0 is passed on as 0 and any other value as 1.
    const qint32 header = check_yaml_header(path);
    if (header == -2 || header == -1) {
        setCursor(Qt::ArrowCursor);
        show_warning(nullptr, (header == -2 ? tr("Could not open the input file. Please, select a correct one!!\n "
                                                 "Error in file: ")
                                            : tr("Could not  find the file type. Please, select a correct one!!\n "
                                                 "Error in file: ")) +
                                  path);
        return;
    }
    // Kind 2 takes its code and counts from encuesta_param, any other kind from exam_param. The
    // same flag later picks the results window, so the values and the window agree.
    const bool survey = user_session->i32_test_kind == 2;
    const QString code = survey ? encuesta_param.QS_code_in : exam_param.QS_code_in;
    const QString questions = survey ? encuesta_param.QS_num_questions : exam_param.QS_num_questions;
    const QString answers = survey ? encuesta_param.QS_num_answers : exam_param.QS_num_answers;
    // Handed to the match and then to compare_result_values, so that a refusal can name what
    // differs.
    result_file_values values;
    const bool matches = result_file_matches(path, header == 0 ? 0 : 1, code, questions, answers, values);
    // The file is judged by what it holds, whichever view is in front.
    if (matches) {
        window_request r;
        r.kind = survey ? window_kind::results_survey : window_kind::results_exam;
        r.result_file = path;
        r.results_flag = 1;
        r.test_code = code;
        r.test_kind = user_session->i32_test_kind;
        if (!open_window(r, true))
            setCursor(Qt::ArrowCursor);
        return;
    }
    QString text;
    switch (compare_result_values(values, code, questions, answers)) {
    case result_match::code_differs:
        text = tr("Answers file doesn't match with the test reference you want to correct. Please select a correct "
                  "one.");
        break;
    case result_match::questions_and_answers_differ:
        text = tr("Answers file doesn't match with the number of questions and answers of the test that you want to "
                  "correct. Please select a correct one.");
        break;
    case result_match::questions_differ:
        text = tr("Answers file doesn't match with the number of questions of the test that you want to correct. "
                  "Please select a correct one.");
        break;
    case result_match::answers_differ:
        text = tr("Answers file doesn't match with the number of answers of the test that you want to correct. "
                  "Please select a correct one.");
        break;
    // Reached when the file was refused although the comparison of code, questions and answers
    // finds no difference, hence the general wording.
    case result_match::matches:
        text = tr("Answers file doesn't match with the test you want to correct. Please select a correct one.");
        break;
    }
    MessageRequest refuse;
    refuse.kind = MessageRequest::Warning;
    refuse.title = tr("Error ");
    refuse.text = text;
    show_message(this, refuse);
    setCursor(Qt::ArrowCursor);
}

void VentanaPrincipal::show_combine_results()
{
    if (!test_selected()) {
        show_test_not_found(tr("Select one test first."));
        return;
    }
    const bool survey = user_session->i32_test_kind == 2;
    window_request r;
    r.kind = window_kind::combine_results;
    // The code comes from the session, where compute_test_template stores it, while open_results
    // takes its code from the parameter sets.
    r.test_code = user_session->exam_code;
    r.test_kind = user_session->i32_test_kind;
    // The counts are kept as text; toInt turns an empty or non-numeric one into 0.
    r.num_questions = (survey ? encuesta_param.QS_num_questions : exam_param.QS_num_questions).toInt();
    r.num_answers = (survey ? encuesta_param.QS_num_answers : exam_param.QS_num_answers).toInt();
    open_window(r, false);
}
