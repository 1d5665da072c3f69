// Printing one personalised answer sheet or statement page per person, in
// one PDF file or one file per person, from the print dialog.
#include "app/core/globals.h"
#include "app/core/safe_name.h"
#include "app/message_box.h"
#include "app/pdf_export.h"
#include "app/window_helpers.h"
#include "correction/progress_dialog.h"
#include "students/print_personalized_tests.h"
#include "students/set_names.h"
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>

// Copies the view's six display switches and their captions into _print_personal_fields, then
// opens the print dialog. The PDF sheets and statement pages take their switches from that struct,
// while the preview picture reads the actions directly.
void set_names::export_personalized_tests()
{
    // The three arrays run in parallel: index k must mean the same field in each. A further field
    // needs an entry at the same place in all three and a higher bound in the loop below.
    QAction *display[] = {actionDisplay_Name, actionDisplay_Surname, actionDisplay_ID,
                          actionDisplay_Code, actionDisplay_Group,   actionDisplay_Date};
    struct_print_personal_fields &f = _print_personal_fields;
    bool *flags[] = {&f.b_print_name, &f.b_print_surname, &f.b_print_id,
                     &f.b_print_code, &f.b_print_group,   &f.b_print_date};
    QString *captions[] = {&f.QS_caption_name, &f.QS_caption_surname, &f.QS_caption_id,
                           &f.QS_caption_code, &f.QS_caption_group,   &f.QS_caption_date};
    for (int k = 0; k < 6; ++k) {
        *flags[k] = display[k]->isChecked();
        *captions[k] = display[k]->text();
    }
    auto *dialog = new print_personalized_tests(actionSwitch_view_boxes_statement->isVisible(), this);
    show_modal_window(dialog, false);
}

// Kind 2 takes its name from _encuesta_parameters, and every other value falls through to
// _exam_parameters. The PDF and CSV exports use it to suggest a file name.
QString set_names::test_name() const
{
    return _i32_test_kind == 2 ? _encuesta_parameters.QS_test_name : _exam_parameters.QS_test_name;
}

// The base comes back without ".pdf", because the callers add their own ending: one file needs
// only the extension, one file per person needs a whole tail. An empty base makes each caller
// return before it touches a row.
QString set_names::ask_export_base(bool statements)
{
    const QString base =
        ask_pdf_export_base(this, statements ? saved_kind::personal_statements_pdf : saved_kind::personal_sheets_pdf,
                            file_name_for(statements ? tr("personalised_statements") : tr("personalised_answer_sheets"),
                                          test_name()),
                            tr("PDF (*.pdf)"), tr("Error when selecting a filename. Please, try it again!!!"));
    // An empty answer leaves the previous base in _QS_file_export.
    if (!base.isEmpty())
        _QS_file_export = base;
    return base;
}

void set_names::export_personalized_tests_one_pdf_file()
{
    const QString base = ask_export_base(false);
    if (base.isEmpty())
        return;
    const QString file = base + QStringLiteral(".pdf");
    const int n = table_data->rowCount();
    correction_progress_dialog progress(QStringLiteral("Export personalized Tests!!!"), n);
    const export_end end = export_sheets_one_file(
        this, progress, file, n, __ui32_use_margins_pdf,
        [this](int r, QPainter &painter) {
            // The record has to be filled first: the drawing method takes no row and paints
            // whatever _struct_student_data holds.
            fill_struct_student_data(r);
            return save_mask_image_label_pdf_all_one_file(painter);
        },
        {tr("The file %1 could not be written.").arg(file),
         tr("The answer sheet of this test does not fit on its page.")});
    if (end != export_end::done)
        return;
    refresh_display();
    show_success(nullptr, tr("Tests exported successfully!!!"));
}

// Here `kind` is both the text placed after the base and the choice of export: "_" means answer
// sheets, anything else statement pages. `write` receives the row counted from 0 and the finished
// path, and shows its own error message, since only success is reported below.
void set_names::export_each_person(const QString &kind, const QString &done_text,
                                   const std::function<bool(int, const QString &)> &write)
{
    const QString base = ask_export_base(kind != QLatin1String("_"));
    if (base.isEmpty())
        return;
    const int n = table_data->rowCount();
    correction_progress_dialog progress(kind == QLatin1String("_") ? QStringLiteral("Export personalized Tests!!!")
                                                                   : QStringLiteral("Export permutation Tests!!!"),
                                        n);
    progress.process_events();
    const export_end end = export_rows(progress, n, [&](int r) {
        // Needed before the name is built, because the name, surname and ID in it are read from
        // the record this fills.
        fill_struct_student_data(r);
        const names::struct_student_data &d = _struct_student_data;
        // The person's part cut at whole characters where the name would pass
        // the file system's limit; the row's number keeps the names apart.
        const QString person = names::file_name_piece(d.name) + QLatin1Char('_') + names::file_name_piece(d.surname) +
                               QLatin1Char('_') + names::file_name_piece(d.id);
        // For base "math", kind "_" and Ann Lee with ID 00000123 in row 0, the file becomes
        // "math_Ann_Lee_00000123_tests_1.pdf".
        const QString tail = QStringLiteral("_tests_") + QString::number(r + 1) + QStringLiteral(".pdf");
        // The limit applies to the last part of the path, so the folder is dropped before
        // counting. If this fixed part takes 30 bytes, the person's part may use kFileNameBytes -
        // 30.
        const QString room = QFileInfo(base + kind).fileName() + tail;
        return write(r, base + kind + cut_to_bytes(person, kFileNameBytes - file_name_bytes(room)) + tail);
    });
    if (end != export_end::done)
        return;
    refresh_display();
    show_success(nullptr, done_text);
}

void set_names::export_personalized_tests_several_pdfs()
{
    // The row is ignored because export_each_person has already filled the record for it. The
    // local copy is there because save_mask_image_label_pdf takes a non-const reference.
    export_each_person(QStringLiteral("_"), tr("Tests exported successfully!!!"), [this](int, const QString &file) {
        QString path = file;
        return save_mask_image_label_pdf(path);
    });
}

// Collects all the pages in one document in memory and prints it once at the end. If the loop ends
// early, this method has written no PDF.
void set_names::export_personalized_tests_one_pdf_file_statements()
{
    const QString base = ask_export_base(true);
    if (base.isEmpty())
        return;
    const QString file = base + QStringLiteral(".pdf");
    const int n = table_data->rowCount();
    correction_progress_dialog progress(QStringLiteral("Export personalized Tests!!!"), n);
    progress.process_events();
    QTextDocument collected;
    QTextCursor cursor(&collected);
    // Every person starts on a page of their own.
    const export_end end = export_rows(progress, n, [&](int r) {
        // Each call rebuilds the single shared statement page, so its content has to be appended
        // to `collected` before the next row replaces it.
        load_person_page(r);
        // The flag is false only for row 0, which opens the still empty document.
        append_document_page(cursor, *_textedit_statement_page.document(), r > 0);
        return true;
    });
    if (end != export_end::done)
        return;
    QString error;
    if (!print_document_pdf(collected, file, &error)) {
        show_warning(this, tr("The file %1 could not be written.").arg(file), error);
        return;
    }
    refresh_display();
    show_success(nullptr, tr("Tests exported successfully!!!"));
}

void set_names::export_personalized_tests_several_pdfs_statements()
{
    export_each_person(QStringLiteral("_statement_"), tr("Permutation tests exported successfully!!!"),
                       [this](int r, const QString &file) {
                           // The record is already filled at this point, but the page also needs
                           // the person's version looked up and its text rebuilt, which
                           // load_person_page does.
                           load_person_page(r);
                           QString error;
                           if (print_document_pdf(*_textedit_statement_page.document(), file, &error))
                               return true;
                           show_warning(this, tr("The file %1 could not be written.").arg(file), error);
                           return false;
                       });
}
