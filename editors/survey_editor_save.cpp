// Drawing the survey's answer sheet (live picture, PDF preview) and saving
// the survey to the server.
#include "connection/client_connection.h"
#include "connection/wire_messages.h"
#include "editors/survey_editor.h"
#include "editors/survey_record_wire.h"
#include "sheets/plantilla_entry_points.h"
#include <QPainter>

// Takes the fields common to the editors from shared_form_values() and adds the survey's own.
// generate_test() uses the result for the Latin-1 check, the sheet texts and the record.
survey_wire::survey_form temp_enc_zel::form_values() const
{
    survey_wire::survey_form f;
    // The cast assigns only the base part of `f`; the box count and the two lists are filled
    // below.
    static_cast<record_wire::common_fields &>(f) = shared_form_values();
    f.num_boxes = spinBox_num_casillas->value();
    const auto questions = question_boxes();
    // Only rows in use go into the record, as the hidden boxes hold text too. An empty box in use
    // still adds an entry, so with 3 questions chosen the list has 3 texts.
    for (int k = 0; k < spinBox1->value() && k < questions.size(); ++k)
        f.questions << questions[k]->toPlainText();
    const auto subjects = subject_boxes();
    for (int k = 0; k < spinBox2->value() && k < subjects.size(); ++k)
        f.subjects << subjects[k]->toPlainText();
    return f;
}

// Draws first and sends last, so each early return leaves the server untouched. The result is 1
// once the sheet is drawn and, when asked for, the save messages are sent.
int temp_enc_zel::generate_test(bool print_pdf, bool save_to_server, bool quiet, const QString &pdf_path,
                                QImage &image)
{
    // The drawers read the question and subject texts from plantilla_texts, not from `f`, so the
    // block is refilled from the boxes on each call.
    rellenar_quest_subject_enunciado();
    const int questions = spinBox1->value();
    const int subjects = spinBox2->value();
    if (reference_refused(encuesta.QS_code_in.toInt(nullptr, 10)))
        return 0;
    const int boxes = spinBox_num_casillas->value();
    // One missing item is reported at a time, in the order name, questions, subjects, boxes, under
    // the caption of its field.
    if (lineEdit_name->text().isEmpty() || questions == 0 || subjects == 0 || boxes == 0)
        return refuse_incomplete(quiet, lineEdit_name->text().isEmpty() ? label_15->text()
                                        : questions == 0               ? label->text()
                                        : subjects == 0                ? label_3->text()
                                                                       : label_4->text());
    const survey_wire::survey_form f = form_values();
    // A preview skips this check, so it can still be drawn with text that a save would refuse.
    if (save_to_server) {
        // These travel as Latin-1: what it can not hold is refused, not turned into "?".
        std::vector<std::pair<QString, QString>> latin1 = {{tr("Test Name"), f.test_name}};
        for (int k = 0; k < f.questions.size(); ++k)
            latin1.emplace_back(tr("Question %1").arg(k + 1), f.questions[k]);
        for (int k = 0; k < f.subjects.size(); ++k)
            latin1.emplace_back(tr("Subject %1").arg(k + 1), f.subjects[k]);
        latin1.emplace_back(tr("Logo"), f.logo_file);
        if (!save_allowed(latin1))
            return 0;
    }

    const record_wire::sheet_texts t = record_wire::sheet_texts_of(f);
    const QString code = QString::number(f.code);
    const QString logo = logo_path();
    const int id_digits = spinBox_num_id_cols->value();
    // Both drawers get the same counts, texts and flags, so the PDF and the picture show the same
    // survey. A change to the arguments of one belongs in the other too.
    const bool drawn = draw_sheet(
        print_pdf, save_to_server, pdf_path, tr("Please, reduce the number of questions, subjects or boxes."),
        [&](QPainter &painter) {
            return plantilla_encuesta_pdf(painter, code, questions, subjects, boxes, f.use_id, f.use_code, f.use_group,
                                          t.id_title, t.code_title, t.group_title, t.test_title, t.instructions,
                                          t.field_name, t.field_surname, t.field_date, i32_big_letters, logo,
                                          plantilla_texts, id_digits);
        },
        [&](QImage &sheet) {
            return plantilla_encuesta_image(code, questions, subjects, boxes, f.use_id, f.use_code, f.use_group,
                                            t.id_title, t.code_title, t.group_title, t.test_title, t.instructions,
                                            t.field_name, t.field_surname, t.field_date, true, i32_big_letters,
                                            plantilla_texts, logo, sheet, id_digits);
        },
        image);
    // A survey whose sheet could not be drawn is not saved.
    if (!drawn)
        return 0;

    if (save_to_server) {
        // Read before saved() runs, so that the messages and saved() work from the same answer.
        const bool create = !b_existing;
        for (const QString &message : survey_wire::save_messages(QS_user, f.code, create, survey_wire::record_text(f),
                                                                 id_digits, label_text()))
            connection->sendMessage(add_end_marker(message));
        if (create)
            encuesta.QS_logo_file = lineEdit_test_logo->text();
        saved(create);
    }
    return 1;
}
