/*
 * Runs the window that shows a correction's scans beside their corrected images and leads on to
 * the results. Both constructors go through set_up, which builds the widgets before the first scan
 * is started. load_exam_at_label shows a scan and then its corrected image. set_run_notes stores
 * what happened to renamed, unwritten and unread files, and lists_refilled turns that into the
 * notes label. An ordinary close with corrected scans writes correction_info.txt and then opens
 * the results window through a hook.
 */
#include "correction/correction_log.h"
#include "app/core/globals.h"
#include "app/image_helpers.h"
#include "app/core/scan_originals.h"
#include "app/message_box.h"
#include "app/my_qscrollarea.h"
#include "correction/correction_hooks.h"
#include "correction/correction_info.h"
#include "results/survey_sheet_drawing.h"
#include "sheets/sheet_boxes.h"
#include "ui_corr_log_DLG.h"
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>

// The exam form sets test kind 1. The kind later decides whether load_exam_at_label_results paints
// survey answers and which hook open_results calls.
correction_log::correction_log(const std::vector<permutations_answers> &vec_permutations_,
                               const QString &QS_path_result_file_, const exam_parameters &exam_params_,
                               const std::vector<struct_student> &vec_students_, int i32_editor_flag_,
                               const std::vector<QString> &vec_corrected_, const std::vector<QString> &vec_skipped_,
                               const QString &QS_path_output_, const QString &QS_path_input_,
                               const std::vector<struct_image_marks> &vec_image_marks_, QWidget *main_window_)
    : scan_list_window(main_window_),
      QS_path_output(QS_path_output_),
      vec_permutations(vec_permutations_),
      QS_path_result_file(QS_path_result_file_),
      exam_params(exam_params_),
      vec_students(vec_students_),
      i32_editor_flag(i32_editor_flag_),
      i32_test_kind(1)
{
    set_up(vec_corrected_, vec_skipped_, vec_image_marks_, QS_path_input_);
}

// The survey form sets test kind 2 and takes the survey's parameters and template texts in place
// of exam_params.
correction_log::correction_log(const std::vector<permutations_answers> &vec_permutations_,
                               const QString &QS_path_result_file_, const encuesta_parameters &encuesta_params_,
                               const std::vector<struct_student> &vec_students_, int i32_editor_flag_,
                               const std::vector<QString> &vec_corrected_, const std::vector<QString> &vec_skipped_,
                               const QString &QS_path_output_, const QString &QS_path_input_,
                               const std::vector<struct_image_marks> &vec_image_marks_,
                               const struct_plantilla_texts &plantilla_texts_, QWidget *main_window_)
    : scan_list_window(main_window_),
      QS_path_output(QS_path_output_),
      vec_permutations(vec_permutations_),
      QS_path_result_file(QS_path_result_file_),
      vec_students(vec_students_),
      i32_editor_flag(i32_editor_flag_),
      encuesta_params(encuesta_params_),
      i32_test_kind(2),
      plantilla_texts(plantilla_texts_)
{
    set_up(vec_corrected_, vec_skipped_, vec_image_marks_, QS_path_input_);
}

// The generated ui structure is not a QObject, so Qt's parent ownership doesn't free it; the
// widgets it points to belong to the window.
correction_log::~correction_log() { delete ui; }

void correction_log::set_up(const std::vector<QString> &corrected, const std::vector<QString> &skipped,
                            const std::vector<struct_image_marks> &marks, const QString &input_folder)
{
    ui = new Ui::corr_log_DLG;
    ui->setupUi(this);
    // Made before set_up_shared, so the label is there for any refill of the lists from then on.
    // It stays hidden until lists_refilled has a note to show.
    label_notes = new QLabel(this);
    label_notes->setObjectName(QStringLiteral("label_notes"));
    label_notes->setWordWrap(true);
    label_notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_notes->hide();
    set_up_shared(widgets_of(ui), QStringLiteral("correction_log"), corrected, skipped, marks, input_folder);

    // The corrected image has its own scroll area, laid over the place of scrollArea_results. It
    // and its label must exist before start_with_first_scan, because load_exam_at_label draws into
    // them.
    area_image_corrected = new my_QScrollArea(this);
    area_image_corrected->setGeometry(ui->scrollArea_results->geometry());
    area_image_corrected->setSizePolicy(ui->scrollArea_results->sizePolicy());
    area_image_corrected->show();
    area_image_corrected->setEnabled(true);
    label_image_corrected = new QLabel(this);

    connect(ui->pushButton_manual_detection, &QPushButton::clicked, this, &correction_log::open_manual_marks);
    connect(ui->pushButton_help, &QPushButton::clicked, this, &correction_log::open_help);
    start_with_first_scan();
}

void correction_log::load_exam_at_label(QString QS_image_path)
{
    scan_list_window::load_exam_at_label(QS_image_path);
    // The corrected image is sought beside the result file, not beside the scan, and the scan's
    // extension stays in the name: for a result file in /out and the scan s1.jpg the path is
    // /out/s1.jpg_corrected.jpg.
    QString corrected = QFileInfo(QS_path_result_file).absolutePath() + QLatin1Char('/') +
                        QFileInfo(QS_image_path).fileName() + QStringLiteral("_corrected.jpg");
    load_exam_at_label_results(corrected);
}

void correction_log::load_exam_at_label_results(QString &QS_image_path)
{
    if (!QFileInfo::exists(QS_image_path)) {
        // Without a corrected image a white sheet is shown, so the picture of the scan viewed
        // before doesn't stay beside this one.
        image_corrected = QImage(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
        image_corrected.fill(QColor(255, 255, 255, 255));
    } else {
        image_corrected = read_image_file(QS_image_path);
        // A survey's answers as the results window shows them, not as an exam's wrong ones.
        if (i32_test_kind == 2)
            paint_corrected_survey_sheet(image_corrected, QS_image_path, QS_path_result_file,
                                         encuesta_params.QS_num_boxes.toInt());
    }
    show_in_view(area_image_corrected, label_image_corrected, image_corrected, false);
}

void correction_log::show_mask_results() { open_viewer(image_corrected); }

void correction_log::mousePressEvent(QMouseEvent *event)
{
    // The base class gets the press first. The test below then compares the press, in window
    // coordinates, with the rectangle of scrollArea_results, which resizeEvent keeps equal to that
    // of the visible area.
    scan_list_window::mousePressEvent(event);
    if (press_opens_viewer(event->position().toPoint(), event->button(), ui->scrollArea_results->geometry(),
                           image_corrected.size()))
        show_mask_results();
}

void correction_log::open_manual_marks()
{
    // The editor opens only for a current scan that is_unread does not report, and only when its
    // hook is filled; otherwise the button does nothing.
    if ((i32_test_kind == 1 || i32_test_kind == 2) && correction_hooks().open_manual_marks_for_summary &&
        !QS_current_scan.isEmpty() && !is_unread(QS_current_scan))
        correction_hooks().open_manual_marks_for_summary(this, current_scan_path());
}

void correction_log::open_help()
{
    MessageRequest s;
    s.kind = MessageRequest::Information;
    s.text = tr("Correction information has been saved in file: ") + QS_path_output +
             QStringLiteral("correction_info.txt");
    s.informative = tr("Find in this file all the files corrected and skipped!!!") + QLatin1Char('\n') +
                    tr("The program keeps the original of every scan it turns, reduces or repairs in the folder: ") +
                    QDir::toNativeSeparators(original_scans_folder(QS_path_input));
    s.default_button = QMessageBox::Ok;
    show_message(nullptr, s);
}

void correction_log::set_run_notes(const std::vector<renamed_scan> &renamed,
                                   const std::vector<unwritten_sheet> &unwritten,
                                   const std::vector<unread_file> &unread)
{
    // The three lists are replaced before fill_lists runs, so the refill finds the notes of one
    // and the same run.
    vec_renamed = renamed;
    vec_unwritten = unwritten;
    vec_unread = unread;
    fill_lists();
}

void correction_log::lists_refilled()
{
    // A refill may come before set_up has made the label; there is then nothing to write into.
    if (!label_notes)
        return;
    // The label holds a few lines: many renamed scans are counted there and
    // listed in its tip.
    QStringList lines, tip;
    if (!vec_renamed.empty()) {
        QStringList pairs;
        for (const renamed_scan &r : vec_renamed)
            pairs << tr("%1 is now %2").arg(r.from, r.to);
        tip << tr("Renamed, as the result file can not hold their names: %1.").arg(pairs.join(QStringLiteral("; ")));
        // One or two renamed scans are named in the label itself, by reusing the line just added
        // to the tip. With three, the label gives only the count and the tip keeps the names.
        lines << (vec_renamed.size() <= 2 ? tip.last()
                                          : tr("%1 scans were renamed, as the result file can not hold their names; "
                                               "the tip of this note lists them.")
                                                .arg(vec_renamed.size()));
    }
    if (!vec_unwritten.empty()) {
        // The label and the tip get the same line, since the reasons stand in the list of skipped
        // images.
        lines << tr("Read but not written, so not corrected: %1 (each with the reason in the list of skipped images).")
                     .arg(vec_unwritten.size());
        tip << lines.last();
    }
    if (!vec_unread.empty()) {
        QStringList files;
        for (const unread_file &f : vec_unread)
            files << QStringLiteral("%1 (%2)").arg(f.name, unread_reason_text(f));
        tip << tr("Not read, so not corrected: %1.").arg(files.join(QStringLiteral("; ")));
        // Up to three unread files appear in the label with their reasons; from four on it shows
        // the count and the tip lists them.
        lines << (vec_unread.size() <= 3 ? tip.last()
                                         : tr("%1 files were not read, so not corrected (each with the reason in the "
                                              "list of skipped images and in the tip of this note).")
                                               .arg(vec_unread.size()));
    }
    label_notes->setText(lines.join(QLatin1Char('\n')));
    label_notes->setToolTip(tip.join(QLatin1Char('\n')));
    // With no renamed, unwritten or unread files the texts are empty and the label is hidden,
    // which also clears the notes of an earlier run.
    label_notes->setVisible(!lines.isEmpty());
}

std::vector<QString> correction_log::skipped_lines() const { return skipped_lines_of(vec_skipped, vec_unread); }

std::vector<QString> correction_log::skipped_lines_of(const std::vector<QString> &skipped,
                                                      const std::vector<unread_file> &unread)
{
    // Works on a copy, so the caller's list of skipped scans keeps its entries. Unread files
    // follow as "name: reason"; two skipped scans and one unread file give three lines.
    std::vector<QString> lines = skipped;
    for (const unread_file &f : unread)
        lines.push_back(f.name + QStringLiteral(": ") + unread_reason_text(f));
    return lines;
}

summary_layout correction_log::layout_for(const QSize &frame) const
{
    summary_layout_input in = layout_input(frame);
    // layout_input fills the shared sizes; the size of this label is added here because the layout
    // is for this window alone.
    in.label_9 = ui->label_folder_9->size();
    return lay_out_correction_log(in);
}

void correction_log::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const summary_layout g = layout_for(frameGeometry().size());
    place_shared(g);
    // Both areas get the same rectangle: one shows the corrected image and the other is what
    // mousePressEvent tests, so moving only one would misplace the click.
    ui->scrollArea_results->setGeometry(g.scroll_results);
    area_image_corrected->setGeometry(g.scroll_results);
    ui->label_folder_9->move(g.label_9.topLeft());
    label_notes->setGeometry(g.notes);
}

void correction_log::closeEvent(QCloseEvent *event)
{
    // A forced close ends here: nothing is asked, correction_info.txt is not written and no
    // results window opens.
    if (__b_forced_closed) {
        event->accept();
        return;
    }
    // With nothing corrected there are no results to open. If nothing was skipped either, the user
    // is told and the window closes; if scans were skipped, a refusal keeps it open. No report is
    // written in either case.
    if (vec_first.empty()) {
        const QString text = tr("There are no corrected tests to analyze.");
        if (vec_skipped.empty()) {
            show_warning(nullptr, text, tr("Please, try to correct your tests again with corresponding images."));
            event->accept();
        } else if (ask_ok_cancel(text, tr("The tests inspector won't be displayed. Are you sure you want to close "
                                          "without correcting skipped tests?"))) {
            event->accept();
        } else {
            event->ignore();
        }
        return;
    }
    // Asked before the report is written, so a refused close leaves the file as it was and opens
    // no results.
    if (!skipped_scans_may_stay()) {
        event->ignore();
        return;
    }
    // The counts are taken from the window's labels as shown. A failed write brings a warning but
    // doesn't stop the close or the results.
    if (!write_correction_info(QS_path_output, ui->label_corrected->text(), vec_first, ui->label_skipped->text(),
                               skipped_lines()))
        show_warning(nullptr, tr("Error saving correction_info!"),
                     tr("Could not save correction_info in the output folder. Please, check that you have enough "
                        "space in the disc!!!"));
    open_results();
    event->accept();
}

void correction_log::open_results()
{
    // Leaves before the wait cursor is set, so another test kind changes nothing on the main
    // window.
    if (i32_test_kind != 1 && i32_test_kind != 2)
        return;
    if (main_window)
        main_window->setCursor(Qt::WaitCursor);
    const correction_window_hooks &h = correction_hooks();
    // The hook that fits the test kind gets the same records this window was built with. If that
    // hook is empty no window will open, so the last branch takes the wait cursor back; after a
    // hook has been called this method doesn't touch the cursor again.
    if (i32_test_kind == 1 && h.open_results_exam)
        h.open_results_exam(vec_permutations, QS_path_result_file, exam_params, vec_students, 0, main_window);
    else if (i32_test_kind == 2 && h.open_results_survey)
        h.open_results_survey(vec_permutations, QS_path_result_file, encuesta_params, vec_students, 0, main_window);
    else if (main_window)
        main_window->unsetCursor();
}
