// The answer sheet of the current test: the small preview, the PDF preview,
// the export dialog and its savers, and the printed-test view.
#include "app/core/globals.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include "app/my_qscrollarea.h"
#include "app/pdf_export.h"
#include "app/print_dialog.h"
#include "app/window_helpers.h"
#include "connection/user_session.h"
#include "mainwindow/statement_sheet.h"
#include "mainwindow/test_rows.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/window_factory.h"
#include "sheets/plantilla_entry_points.h"
#include "sheets/print_general.h"
#include "viewers/pdf_viewer.h"
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <optional>

namespace {
// Draws the selected test's answer sheet or its statement pages, for the small preview, a PDF
// viewer or a saved file. Answer sheets go through compute_test_template, which reads the test's
// row and parameter set and paints either into a PDF or into a picture; its callers go on only
// when it returns 1. Statement pages go through view_statement, which fills a text edit and then
// shows a snapshot or a preview dialog. Both previews switch to the statement when its button is
// checked, except for kind 2. Empty sheet texts are replaced by one space before drawing.
QString sheet_text(const QString &text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

// The scroll area takes ownership of the label and deletes the widget it held before, so a pointer
// to an earlier label is dead after this call. The ignored size policy and scaled contents let the
// picture stretch to the label instead of the label growing to the picture.
QLabel *template_label(QWidget *owner, QScrollArea *area)
{
    auto *label = new QLabel(owner);
    label->setBackgroundRole(QPalette::Base);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    label->setScaledContents(true);
    area->setBackgroundRole(QPalette::Dark);
    area->setWidget(label);
    return label;
}
}  // namespace

// Returns 1 when the sheet is drawn, 0 when no test is selected and -1 when the PDF can't be
// written; the user has already been told in the last two cases. With b_for_pdf the result goes to
// the named file and output_template stays untouched; without it the picture is filled and no file
// is made. Either way the code and the three use flags in the session are overwritten with those
// of the current row.
int VentanaPrincipal::compute_test_template(bool b_for_pdf, QString &QS_output_name_pdf, QImage &output_template)
{
    UserSession &s = *user_session;
    // The bounds test protects the indexing of the tree's items below, since the stored index may
    // be negative or past the end.
    if (!test_selected() || !current_test_item || s.current_test_item < 0 ||
        s.current_test_item >= int(s.tree.items.size())) {
        show_test_not_found(tr("Select a test to generate the template."));
        return 0;
    }
    // Drawing a sheet, and writing its PDF with the fonts in it, takes a moment.
    const busy_cursor waiting;
    // value() gives an empty string for a column that isn't there, and toInt makes that 0, so a
    // short row can't read out of range. A row of eight columns, for example, yields kind 0.
    const QStringList c = s.tree.items[size_t(s.current_test_item)].children;
    const QString code = c.value(1);
    s.exam_code = code;
    const int nq = c.value(2).toInt();
    const int na = c.value(3).toInt();
    s.i32_use_id = c.value(4).toInt();
    s.i32_use_code = c.value(5).toInt();
    s.i32_use_group = c.value(6).toInt();
    const bool correct_file = c.value(7).toInt() != 0;
    const int kind = c.value(9).toInt();

    // Any kind other than 1 is drawn as a survey, including the 0 of a missing column.
    const bool exam = kind == 1;
    const QString logo_file = exam ? exam_param.QS_logo_file : encuesta_param.QS_logo_file;
    // A name of four characters or fewer counts as no logo: ".png" gives an empty path, "a.png" is
    // joined to the logo folder.
    const QString logo_path = logo_file.size() > 4 ? __QS_path_logos + logo_file : QString();

    // The printer writes beside the target; the old PDF stays until it is whole.
    std::optional<pdf_sheet_file> pdf_file;
    // The file must have begun before drawing, because the sheet is painted with its painter. For
    // a picture the optional stays empty and must not be dereferenced.
    if (b_for_pdf) {
        pdf_file.emplace(QS_output_name_pdf);
        if (!pdf_file->begin(__ui32_use_margins_pdf)) {
            show_warning(this, tr("The file %1 could not be written.").arg(QS_output_name_pdf));
            return -1;
        }
    }
    if (exam) {
        const exam_parameters &p = exam_param;
        // The PDF and the picture use the same drawing function with the same arguments, so that
        // the preview shows what gets written. A change to one argument list belongs in the other
        // as well; the survey branch below follows the same rule.
        if (b_for_pdf)
            plantilla_exam_pdf(pdf_file->painter(), code, nq, na, s.i32_use_id, s.i32_use_code, s.i32_use_group,
                               sheet_text(p.QS_ID_title), sheet_text(p.QS_CODI_title), sheet_text(p.QS_group_title),
                               sheet_text(p.QS_test_title), sheet_text(p.QS_instructions),
                               sheet_text(p.QS_field_name), sheet_text(p.QS_field_surname),
                               sheet_text(p.QS_field_date), correct_file, p.QS_big_letters.toInt(), logo_path,
                               p.QS_test_enunciado.toInt());
        else
            output_template = printed_sheet_picture([&](QPainter &painter) {
                return plantilla_exam_pdf(painter, code, nq, na, s.i32_use_id, s.i32_use_code, s.i32_use_group,
                                          sheet_text(p.QS_ID_title), sheet_text(p.QS_CODI_title),
                                          sheet_text(p.QS_group_title), sheet_text(p.QS_test_title),
                                          sheet_text(p.QS_instructions), sheet_text(p.QS_field_name),
                                          sheet_text(p.QS_field_surname), sheet_text(p.QS_field_date), correct_file,
                                          p.QS_big_letters.toInt(), logo_path, p.QS_test_enunciado.toInt());
            });
    } else {
        const encuesta_parameters &p = encuesta_param;
        // Unlike an exam, a survey takes a box count from column 10 and its texts from the row,
        // starting at the first text column; correct_file plays no part in it.
        struct_plantilla_texts texts;
        survey_texts_from_row(c, int(__ui32_first_text_column), texts);
        const int boxes = c.value(10).toInt();
        if (b_for_pdf)
            plantilla_encuesta_pdf(pdf_file->painter(), code, nq, na, boxes, s.i32_use_id, s.i32_use_code, s.i32_use_group,
                                   sheet_text(p.QS_ID_title), sheet_text(p.QS_CODI_title),
                                   sheet_text(p.QS_group_title), sheet_text(p.QS_test_title),
                                   sheet_text(p.QS_instructions), sheet_text(p.QS_field_name),
                                   sheet_text(p.QS_field_surname), sheet_text(p.QS_field_date),
                                   p.QS_big_letters.toInt(), logo_path, texts, p.QS_test_enunciado.toInt());
        else
            output_template = printed_sheet_picture([&](QPainter &painter) {
                return plantilla_encuesta_pdf(painter, code, nq, na, boxes, s.i32_use_id, s.i32_use_code,
                                              s.i32_use_group, sheet_text(p.QS_ID_title), sheet_text(p.QS_CODI_title),
                                              sheet_text(p.QS_group_title), sheet_text(p.QS_test_title),
                                              sheet_text(p.QS_instructions), sheet_text(p.QS_field_name),
                                              sheet_text(p.QS_field_surname), sheet_text(p.QS_field_date),
                                              p.QS_big_letters.toInt(), logo_path, texts, p.QS_test_enunciado.toInt());
            });
    }
    QString error;
    // Writing can still fail after everything is drawn, so success is reported only once finish()
    // has agreed.
    if (b_for_pdf && !pdf_file->finish(&error)) {
        show_warning(this, tr("The file %1 could not be written.").arg(QS_output_name_pdf), error);
        return -1;
    }
    return 1;
}

// Opens a viewer of its own for each call and returns without waiting. The pdf_viewer member is
// set to the newest one, or to null if the factory's widget is of another type; earlier viewers
// stay open and delete themselves on closing.
void VentanaPrincipal::show_pdf(const QString &file)
{
    window_request r;
    r.kind = window_kind::pdf_viewer;
    r.result_file = file;
    QWidget *viewer = window_factory()->create_window(r, this);
    if (!viewer)
        return;
    // Previews are not modal: several may stay open beside the main window.
    pdf_viewer = qobject_cast<PdfViewer *>(viewer);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    // Must come before show(), since changing the flags of a visible widget hides it. The flag
    // makes the viewer a separate window although it has a parent.
    viewer->setWindowFlags(viewer->windowFlags() | Qt::Window);
    viewer->raise();
    viewer->show();
}

void VentanaPrincipal::show_mask()
{
    if (pushButton_view_statement->isChecked() && user_session->i32_test_kind != 2) {
        view_statement(true, text_edit_statement);
        return;
    }
    // The name is fixed, so a new preview replaces the file of the previous one.
    QString name = __QS_path_user + QStringLiteral("pdf_aux.pdf");
    QImage scratch;
    if (compute_test_template(true, name, scratch) == 1 && !name.trimmed().isEmpty())
        show_pdf(name);
}

void VentanaPrincipal::put_in_template_area(const QPixmap &pixmap)
{
    template_label(this, scrollArea_template)->setPixmap(pixmap);
}

// The small counterpart of show_mask: it draws into memory and writes no file. If the sheet can't
// be made, the area keeps the picture it had.
void VentanaPrincipal::show_mask_image_label()
{
    if (pushButton_view_statement->isChecked() && user_session->i32_test_kind != 2) {
        view_statement(false, text_edit_statement);
        return;
    }
    QString name;
    QImage image;
    if (compute_test_template(false, name, image) == 1)
        put_in_template_area(QPixmap::fromImage(image));
}

void VentanaPrincipal::export_tests()
{
    auto *dialog = new print_general(user_session->i32_test_kind != 2, this);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::Window);
    // show() returns at once, so it is the modality that keeps the user from changing the selected
    // test in the main window while the dialog is open.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

// Suggests a name built from the kind of document and the test's name. Both callers treat a blank
// result as a cancelled choice and write nothing.
QString VentanaPrincipal::getPath_save_template(bool statements)
{
    return choose_save_as(this, saved_kind::template_pdf,
                          file_name_for(statements ? tr("statements") : tr("answer_sheet"), QS_test_name),
                          QStringLiteral("pdf(*.pdf)"), tr("Save template as image"));
}

void VentanaPrincipal::save_mask()
{
    QString name = getPath_save_template(false);
    if (name.trimmed().isEmpty())
        return;
    QImage scratch;
    // Failures have been reported by then, so the viewer simply doesn't open.
    if (compute_test_template(true, name, scratch) == 1)
        show_pdf(name);
}

void VentanaPrincipal::save_mask_statement()
{
    const QString name = getPath_save_template(true);
    if (name.trimmed().isEmpty())
        return;
    // The pages to be saved are built in a text edit of their own, which leaves the displayed one
    // alone until the file is done. Passing false fills it without opening the preview dialog.
    QTextEdit sheet;
    view_statement(false, sheet);
    QString error;
    // Saved or not, the teacher is told.
    if (!print_document_pdf(*sheet.document(), name, &error))
        show_warning(this, tr("The file %1 could not be written.").arg(name), error);
    else
        show_success(this, tr("The statement pages were saved in the file %1.").arg(QDir::toNativeSeparators(name)));
    // Runs after success and failure alike: it refills the displayed text edit and draws the small
    // preview anew.
    view_statement(false, text_edit_statement);
}

// The previews and the dialog's Print button share this method, so that paper and screen get their
// pages the same way.
int VentanaPrincipal::print_text_pages(const QTextDocument &document, QPrinter &printer)
{
    return print_text_document(document, printer);
}

// Paints text_edit_statement, whichever text edit view_statement was given.
void VentanaPrincipal::printPreview(QPrinter *printer)
{
    print_text_pages(*text_edit_statement.document(), *printer);
}

// Rewrites text_edit from the statements table first, so earlier content is not what gets shown.
// With b_open_dialog it then blocks in a preview dialog; otherwise it leaves a still picture in
// the template area.
void VentanaPrincipal::view_statement(bool b_open_dialog, QTextEdit &text_edit)
{
    write_statement_sheet(*this, table_statements, text_edit);
    QPrinter printer(QPrinter::HighResolution);
    if (!b_open_dialog) {
        QLabel *label = template_label(this, scrollArea_template);
        auto *preview = new QPrintPreviewWidget(&printer, label);
        // Has to be connected before show(), because the widget asks for its pages when it is
        // first shown.
        connect(preview, &QPrintPreviewWidget::paintRequested, this, &VentanaPrincipal::printPreview);
        preview->fitToWidth();
        // Takes a quarter of the factor that fits the width, so the fit must come first: a fitted
        // 1.2 becomes 0.3.
        preview->setZoomFactor(preview->zoomFactor() * 0.25);
        preview->show();
        preview->close();
        QPixmap pixmap(preview->size());
        preview->render(&pixmap, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        // Cuts a 20-pixel border off every side: a preview of 600 by 800 leaves 560 by 760.
        label->setPixmap(pixmap.copy(20, 20, pixmap.width() - 40, pixmap.height() - 40));
        // As a child of the label, the widget would otherwise live on in the scroll area, holding
        // a pointer to a printer that ends with this method.
        delete preview;
        return;
    }
    // Declared after the printer and therefore destroyed before it, so the dialog never outlives
    // the printer it points to.
    QPrintPreviewDialog dialog(&printer, this, Qt::Window);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &VentanaPrincipal::printPreview);
    // The preview's Print goes through the program's one print dialog.
    printer.setDocName(file_name_for(tr("statements"), QS_test_name));
    route_preview_printing(dialog, printer,
                           [this](QPrinter &p) { return print_text_pages(*text_edit_statement.document(), p); });
    // The dialog offers no direct access to its inner preview widget, so it is looked up among the
    // children; if none is found, the zoom stays as it is.
    const auto widgets = dialog.findChildren<QPrintPreviewWidget *>();
    if (!widgets.isEmpty())
        widgets.first()->setZoomMode(QPrintPreviewWidget::FitToWidth);
    // Blocks until the dialog is closed, which keeps the local printer and the connections valid
    // while pages are drawn or printed.
    dialog.exec();
}
