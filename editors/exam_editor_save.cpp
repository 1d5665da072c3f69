// Generating the answer sheet (live picture, PDF preview) and saving the
// test to the server; the printed test's print preview.
#include "app/file_chooser.h"
#include "app/print_dialog.h"
#include "connection/client_connection.h"
#include "connection/wire_messages.h"
#include "editors/exam_editor.h"
#include "editors/exam_record_wire.h"
#include "sheets/plantilla_entry_points.h"
#include "statements/statement_table.h"
#include <QGraphicsView>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

exam_wire::exam_form myQtApp::form_values() const
{
    exam_wire::exam_form f;
    // The cast names the shared base part of f, so one assignment fills all the common fields and
    // leaves only the three below to set.
    static_cast<record_wire::common_fields &>(f) = shared_form_values();
    f.num_questions = spinBox1->value();
    f.num_answers = spinBox2->value();
    f.correction_file = checkBox_4->isChecked();
    return f;
}

QString myQtApp::build_test_statements() const
{
    QStringList ids;
    for (int r = 0; r < table_data->rowCount(); ++r) {
        const QTableWidgetItem *item = table_data->item(r, statements::col_id);
        // A row without an id cell still adds an empty text, so the list has one entry per row, in
        // table order. Moving a row therefore changes what is saved.
        ids << (item ? item->data(Qt::DisplayRole).toString() : QString());
    }
    return exam_wire::statement_list_text(ids);
}

QString myQtApp::build_statement_config() const
{
    // Read straight from the widgets, so the saved options do not depend on the preview having
    // been redrawn.
    struct_statement_config config;
    config.read_from_form(option_widgets());
    return config.fields_text();
}

// Checks first, then draws, then saves if asked. Returns 1 once the sheet is drawn and any save
// has been handed to the connection; a refused reference, a refused save or a failed drawing gives
// 0.
int myQtApp::generate_test(bool print_pdf, bool save_to_server, bool quiet, const QString &pdf_path, QImage &image)
{
    if (reference_refused(exam_param.QS_code_in.toInt(nullptr, 10)))
        return 0;
    // Reports only the first gap, in the order name, questions, answers: an empty name with 0
    // questions names label_15, not label.
    if (lineEdit_name->text().isEmpty() || spinBox1->value() == 0 || spinBox2->value() == 0)
        return refuse_incomplete(quiet, lineEdit_name->text().isEmpty() ? label_15->text()
                                        : spinBox1->value() == 0     ? label->text()
                                                                     : label_3->text());
    if (save_to_server && !save_allowed({{tr("Test Name"), lineEdit_name->text()}, {tr("Logo"), lineEdit_test_logo->text()}}))
        return 0;

    // The form is read once, so the drawn sheet and the record sent below hold the same values.
    const exam_wire::exam_form f = form_values();
    const record_wire::sheet_texts t = record_wire::sheet_texts_of(f);
    const QString code = QString::number(f.code);
    const QString logo = logo_path();
    const int id_digits = spinBox_num_id_cols->value();
    // The two callbacks differ only in where they draw, a painter or an image. A value added to
    // one has to go to the other too, or the PDF and the picture will disagree.
    const bool drawn = draw_sheet(
        print_pdf, save_to_server, pdf_path, tr("Please, reduce the number of questions or of answers."),
        [&](QPainter &painter) {
            return plantilla_exam_pdf(painter, code, f.num_questions, f.num_answers, f.use_id, f.use_code,
                                      f.use_group, t.id_title, t.code_title, t.group_title, t.test_title,
                                      t.instructions, t.field_name, t.field_surname, t.field_date, f.correction_file,
                                      i32_big_letters, logo, id_digits);
        },
        [&](QImage &sheet) {
            return plantilla_exam_image(code, f.num_questions, f.num_answers, f.use_id, f.use_code, f.use_group,
                                        t.id_title, t.code_title, t.group_title, t.test_title, t.instructions,
                                        t.field_name, t.field_surname, t.field_date, f.correction_file,
                                        i32_big_letters, logo, sheet, id_digits);
        },
        image);
    if (!drawn)
        return 0;

    // Reached only after a successful drawing, so a test whose sheet cannot be drawn is not sent.
    if (save_to_server) {
        exam_wire::save_parts parts;
        parts.user = QS_user;
        parts.code = f.code;
        parts.create = !b_existing;
        parts.record = exam_wire::record_text(f);
        parts.id_columns = id_digits;
        parts.label_text = label_text();
        parts.options_text = build_statement_config();
        parts.statement_list = build_test_statements();
        // The messages come without end markers, so each gets its own here, and they go out in the
        // order save_messages gives them.
        for (const QString &message : exam_wire::save_messages(parts))
            connection->sendMessage(add_end_marker(message));
        _saved_statements_state = statements_tab_state();
        saved(parts.create);
    }
    return 1;
}

// Tab 0 shows the answer sheet's mask, tab 1 the printed test's preview, and other tabs do
// nothing.
void myQtApp::filePrintPreview()
{
    if (_i32_current_tab == 0) {
        show_mask();
        return;
    }
    if (_i32_current_tab != 1)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // The dialog works on the printer by pointer; declared after it, the dialog is destroyed
    // first.
    QPrintPreviewDialog dialog(&printer, this, Qt::Window);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &myQtApp::printPreview);
    printer.setDocName(file_name_for(tr("statements"), lineEdit_name->text()));
    route_preview_printing(dialog, printer, [this](QPrinter &p) {
        draw_text_edit();
        return print_text_document(*_text_edit_test.document(), p);
    });
    const auto widgets = dialog.findChildren<QPrintPreviewWidget *>();
    if (!widgets.isEmpty())
        widgets.first()->setZoomMode(QPrintPreviewWidget::FitToWidth);
    dialog.exec();
}

// Runs whenever the dialog asks for its pages, and redraws first so they follow the present fields
// and statement table.
void myQtApp::printPreview(QPrinter *printer)
{
    draw_text_edit();
    print_text_document(*_text_edit_test.document(), *printer);
}
