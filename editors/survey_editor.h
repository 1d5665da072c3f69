#pragma once
// The survey editor: creates, edits or duplicates a rating survey (the same
// questions rated once for each of several subjects, on a row of rating
// boxes) with a live preview of its answer sheet, and saves it to the server.
#include "app/core/records.h"
#include "editors/sheet_editor_window.h"
#include "editors/statements_caller.h"
#include "ui_create_edit_test_encuesta_DLG.h"
#include <QList>
#include <vector>

class ClientConnection;
class VentanaPrincipal;
namespace survey_wire {
struct survey_form;
}

class temp_enc_zel : public sheet_editor_window,
                     public Ui::create_edit_test_encuesta_DLG,
                     public statements_caller {
    Q_OBJECT
public:
    // An existing survey: mode 0 edits it, 1 duplicates it (saved as a new survey).
    temp_enc_zel(const QString &user, ClientConnection *connection, const encuesta_parameters &survey,
                 const std::vector<int> &used_codes, const QStringList &label_names, int mode,
                 VentanaPrincipal *main_window);
    // A new survey, from the new-test chooser.
    temp_enc_zel(const QString &user, ClientConnection *connection, const std::vector<int> &used_codes,
                 VentanaPrincipal *main_window);
    ~temp_enc_zel() override;

    int generate_test(bool print_pdf, bool save_to_server, bool quiet, const QString &pdf_path,
                      QImage &image) override;

    // statements_caller: a survey takes no statements.
    const std::vector<struct_statement> &caller_bank() const override { return no_statements; }
    const std::vector<struct_labels> &caller_labels() const override { return vec_labels; }
    const struct_label_attributes &caller_label_attributes() const override { return no_attributes; }
    std::vector<struct_statement> &caller_test_statements() override { return no_statements; }
    void import_statements(const std::vector<struct_statement> &, const std::vector<struct_statement> &) override {}

    // The question and subject texts the sheet drawers were last given.
    const struct_plantilla_texts &sheet_text_block() const { return plantilla_texts; }

public slots:
    void update_questions_form(int value);
    void update_subjects_form(int value);
    void rellenar_quest_subject_enunciado();
    void fill_fields();
    void fill_quest_sub_utf8(QString QS_aux, bool quest_or_sub);

private slots:
    void tab_pressed(int);

private:
    void set_up_window(VentanaPrincipal *main_window, const QString &user, ClientConnection *connection,
                       const std::vector<int> &used_codes);
    void hide_unused_rows();
    void set_new_survey_defaults();
    // The form's signals, in the order their slots must run.
    void connect_fields();
    // Labels, modification flag and the sheet view: the constructors' last steps.
    void finish_construction(bool existing);
    QList<QTextEdit *> question_boxes() const;
    // Each empty question box from `first_question` on, and subject box from
    // `first_subject` on, gets its placeholder text.
    void fill_empty_boxes(int first_question, int first_subject);
    QList<QLabel *> question_captions() const;
    QList<QTextEdit *> subject_boxes() const;
    QList<QLabel *> subject_captions() const;
    // The form's record fields as typed, with the questions and subjects in use.
    survey_wire::survey_form form_values() const;

    encuesta_parameters encuesta;
    struct_plantilla_texts plantilla_texts;
    quint32 ui32_max_subject_length = 10;
    std::vector<struct_statement> no_statements;
    struct_label_attributes no_attributes;
};
