// Generating the answer sheet (live picture, PDF preview) and saving the
// test to the server; the view tools and the printed test's print preview.
#include "app/core/file_replace.h"
#include "app/core/globals.h"
#include "app/core/safe_name.h"
#include "app/core/text_helpers.h"
#include "app/message_box.h"
#include "app/print_dialog.h"
#include "app/window_helpers.h"
#include "connection/client_connection.h"
#include "connection/wire_messages.h"
#include "editors/exam_editor.h"
#include "editors/exam_record_wire.h"
#include "mainwindow/window_factory.h"
#include "sheets/plantilla_entry_points.h"
#include "statements/statement_table.h"
#include <QGraphicsView>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace {
QString pdf_aux_path() { return __QS_path_user + QStringLiteral("pdf_aux.pdf"); }
}  // namespace

exam_wire::exam_form myQtApp::form_values() const
{
    exam_wire::exam_form f;
    f.code = spinBox_code->value();
    f.num_questions = spinBox1->value();
    f.num_answers = spinBox2->value();
    f.use_id = checkBox->isChecked();
    f.use_code = checkBox_2->isChecked();
    f.use_group = checkBox_group->isChecked();
    f.correction_file = checkBox_4->isChecked();
    f.test_name = lineEdit_name->text();
    f.id_title = lineEdit_DNI->text();
    f.code_title = lineEdit_CODE->text();
    f.group_title = lineEdit_GROUP->text();
    f.test_title = lineEdit_test_title->text();
    f.instructions = textEdit_instructions->document()->toPlainText();
    f.logo_file = lineEdit_test_logo->text();
    f.field_name = lineEdit_field_name->text();
    f.field_surname = lineEdit_field_surname->text();
    f.field_date = lineEdit_field_date->text();
    f.big_letters = _i32_big_letters == 1;
    return f;
}

QString myQtApp::logo_path() const
{
    const QString name = lineEdit_test_logo->text();
    if (name.size() <= 4 || !is_safe_path_component(name))
        return QString();
    return __QS_path_logos + name;
}

QString myQtApp::label_text() const
{
    QStringList refs;
    for (const QComboBox *c : {comboBox_label1, comboBox_label2, comboBox_label3}) {
        QString ref;
        get_label_ref_number(_vec_labels, c->currentText(), ref);
        refs << ref;
    }
    return refs.join(QStringLiteral("+++"));
}

QString myQtApp::build_test_statements() const
{
    QStringList ids;
    for (int r = 0; r < table_data->rowCount(); ++r) {
        const QTableWidgetItem *item = table_data->item(r, statements::col_id);
        ids << (item ? item->data(Qt::DisplayRole).toString() : QString());
    }
    return exam_wire::statement_list_text(ids);
}

QString myQtApp::build_statement_config() const
{
    struct_statement_config config;
    config.read_from_form(option_widgets());
    return config.fields_text();
}

bool myQtApp::save_allowed()
{
    if (!_connection || !_connection->isConnected()) {
        show_warning(nullptr, tr("There is no connection with the server: the test has not been saved."),
                     tr("Please, connect again and save it."));
        return false;
    }
    const struct {
        QString caption;
        QString text;
    } latin1_fields[] = {{tr("Test Name"), lineEdit_name->text()}, {tr("Logo"), lineEdit_test_logo->text()}};
    for (const auto &f : latin1_fields) {
        if (!exam_wire::is_latin1(f.text)) {
            show_warning(nullptr, tr("The field \"%1\" holds characters that can not be saved.").arg(f.caption),
                         tr("Please, change them and save again."));
            return false;
        }
    }
    // The test's folder is named after it.
    if (!is_safe_path_component(exam_wire::stored_test_name(lineEdit_name->text()))) {
        show_warning(nullptr, tr("The test name can not be the name of a folder: it must not be \".\" or \"..\" nor "
                                 "hold \"/\", \"\\\" or control characters."),
                     tr("Please, change it and save again."));
        return false;
    }
    return true;
}

bool myQtApp::write_sheet_pdf(const QString &path, const QString &logo)
{
    const exam_wire::exam_form f = form_values();
    // An open viewer keeps the file it shows: the new sheet replaces it whole.
    replacing_file target(path);
    QPrinter printer(QPrinter::ScreenResolution);
    QPainter painter;
    if (target.temp_path().isEmpty() || !setup_pdf_printer(printer, painter, target.temp_path(), __ui32_use_margins_pdf)) {
        show_warning(nullptr, tr("The file %1 could not be written.").arg(path));
        return false;
    }
    using exam_wire::wire_text;
    const int drawn = plantilla_exam_pdf(
        painter, QString::number(f.code), f.num_questions, f.num_answers, f.use_id, f.use_code, f.use_group,
        wire_text(f.id_title), wire_text(f.code_title), wire_text(f.group_title), wire_text(f.test_title),
        wire_text(f.instructions), wire_text(f.field_name), wire_text(f.field_surname), wire_text(f.field_date),
        f.correction_file, _i32_big_letters, logo, spinBox_num_id_cols->value());
    const bool ended = painter.end();
    if (drawn != 1) {
        show_warning(nullptr, tr("The answer sheet does not fit on the page."),
                     tr("Please, reduce the number of questions or of answers."));
        return false;
    }
    QString error;
    if (!ended || !target.commit(&error)) {
        show_warning(nullptr, tr("The file %1 could not be written.").arg(path), error);
        return false;
    }
    return true;
}

int myQtApp::generate_test(bool print_pdf, bool save_to_server, bool quiet, const QString &pdf_path, QImage &image)
{
    const int code = spinBox_code->value();
    const int own_code = exam_param.QS_code_in.toInt(nullptr, 10);
    for (int c : _vec_test_codes) {
        const bool in_use = _b_test_in_server ? (c == code && c != own_code) : c == code;
        if (in_use) {
            show_warning(nullptr, tr("Ups, this test reference is already in use. Please, change it!!"));
            return 0;
        }
    }
    if (lineEdit_name->text().isEmpty() || spinBox1->value() == 0 || spinBox2->value() == 0) {
        if (!quiet)
            show_warning(nullptr, tr("Please, fill all the fields!!"));
        return 0;
    }
    if (save_to_server && !save_allowed())
        return 0;

    const QString logo = logo_path();
    if (print_pdf) {
        if (!write_sheet_pdf(pdf_path, logo))
            return 0;
    } else {
        const exam_wire::exam_form f = form_values();
        using exam_wire::wire_text;
        QImage sheet(795, 1124, QImage::Format_RGB32);
        // A layout that does not fit keeps the picture shown before.
        if (plantilla_exam_image(QString::number(f.code), f.num_questions, f.num_answers, f.use_id, f.use_code,
                                 f.use_group, wire_text(f.id_title), wire_text(f.code_title),
                                 wire_text(f.group_title), wire_text(f.test_title), wire_text(f.instructions),
                                 wire_text(f.field_name), wire_text(f.field_surname), wire_text(f.field_date),
                                 f.correction_file, _i32_big_letters, logo, sheet,
                                 spinBox_num_id_cols->value()) != 1)
            return 0;
        image = sheet;
    }

    if (save_to_server) {
        exam_wire::save_parts parts;
        parts.user = _QS_user;
        parts.code = code;
        parts.create = !_b_test_in_server;
        parts.record = exam_wire::record_text(form_values());
        parts.id_columns = spinBox_num_id_cols->value();
        parts.label_text = label_text();
        parts.options_text = build_statement_config();
        parts.statement_list = build_test_statements();
        for (const QString &message : exam_wire::save_messages(parts))
            _connection->sendMessage(add_end_marker(message));
        if (parts.create) {
            _b_test_in_server = true;
            spinBox_code->setEnabled(false);
            _b_test_created = true;
        }
        _QS_saved_name = exam_wire::stored_test_name(lineEdit_name->text());
        set_modifications_false();
    }
    return 1;
}

int myQtApp::save_test()
{
    QImage scratch;
    return generate_test(true, true, false, pdf_aux_path(), scratch);
}

void myQtApp::doSomething() { save_test(); }

void myQtApp::show_mask()
{
    const QString path = pdf_aux_path();
    QImage scratch;
    if (generate_test(true, false, false, path, scratch) != 1 || path.trimmed().isEmpty())
        return;
    window_request r;
    r.kind = window_kind::pdf_viewer;
    r.result_file = path;
    r.caller = this;
    QWidget *viewer = window_factory()->create_window(r, _main_window);
    if (!viewer)
        return;
    // A child of the editor, so that it takes input beside the modal editor.
    viewer->setParent(this, viewer->windowFlags() | Qt::Window);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    _pdf_viewer = viewer;
    viewer->raise();
    viewer->show();
}

void myQtApp::refresh_sheet_preview()
{
    if (!_view_zoom || !_scene_zoom)
        return;
    QImage image;
    if (generate_test(false, false, true, QString(), image) != 1)
        return;
    _image_sheet = image;
    set_scene_image(_view_zoom, _scene_zoom, _image_sheet);
}

void myQtApp::preview_mask_label()
{
    set_modifications_true();
    refresh_sheet_preview();
}

void myQtApp::actionGroupClicked(QAction *action)
{
    action_group_clicked<myQtApp>(_view_zoom, _scene_zoom, _cursor_tool, _i32_tool_mode, _d_scale, action);
}

void myQtApp::filePrintPreview()
{
    if (_i32_current_tab == 0) {
        show_mask();
        return;
    }
    if (_i32_current_tab != 1)
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, this, Qt::Window);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &myQtApp::printPreview);
    printer.setDocName(QStringLiteral("test_") + QString::number(spinBox_code->value()));
    route_preview_printing(dialog, printer, [this](QPrinter &p) {
        draw_text_edit();
        return print_text_document(*_text_edit_test.document(), p);
    });
    const auto widgets = dialog.findChildren<QPrintPreviewWidget *>();
    if (!widgets.isEmpty())
        widgets.first()->setZoomMode(QPrintPreviewWidget::FitToWidth);
    dialog.exec();
}

void myQtApp::printPreview(QPrinter *printer)
{
    draw_text_edit();
    print_text_document(*_text_edit_test.document(), *printer);
}
