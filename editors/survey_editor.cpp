// The survey editor's construction: the three openings (new, edit,
// duplicate), the defaults of a new survey, the logo state and the order in
// which the form's signals reach their slots.
#include "editors/survey_editor.h"
#include "app/field_guards.h"
#include "connection/user_session.h"
#include "editors/survey_field_rules.h"
#include "mainwindow/ventana_principal.h"
#include <QListWidget>

// Opens a stored survey: mode 1 makes a duplicate, while other modes edit the survey itself. The
// record goes into the widgets before connect_fields, so filling them does not set off the slots
// connected there.
temp_enc_zel::temp_enc_zel(const QString &user, ClientConnection *connection, const encuesta_parameters &survey,
                           const std::vector<int> &used_codes, const QStringList &label_names, int mode,
                           VentanaPrincipal *main_window)
{
    set_up_window(main_window, user, connection, used_codes);
    b_existing = true;
    b_duplicate = mode == 1;
    encuesta = survey;
    // The reference of a stored survey cannot change; a duplicate gets a proposed one.
    spinBox_code->setValue(encuesta.QS_code_in.toInt(nullptr, 10));
    // For a survey, QS_test_enunciado carries the number of ID columns. Text that is not a number
    // converts to 0, which the spin box then moves into its own range.
    spinBox_num_id_cols->setValue(encuesta.QS_test_enunciado.toInt(nullptr, 10));
    spinBox_code->setEnabled(false);
    hide_unused_rows();
    listWidget_logo->setToolTip(tr("Click right to add/remove logo"));
    set_stored_logo(encuesta.QS_logo_file);
    i32_big_letters = 0;
    if (b_duplicate)
        b_existing = false;
    create_logo_menu();
    fill_fields();
    connect_fields();
    // Kept before finish_construction, which selects these names once the label boxes have been
    // set up.
    QSL_test_labels = label_names;
    // True for a duplicate as well, although b_existing is false by now: the copy starts with the
    // labels of its source.
    finish_construction(true);
    note_server_copy();
}

temp_enc_zel::temp_enc_zel(const QString &user, ClientConnection *connection, const std::vector<int> &used_codes,
                           VentanaPrincipal *main_window)
{
    set_up_window(main_window, user, connection, used_codes);
    b_existing = false;
    b_duplicate = false;
    hide_unused_rows();
    // The slot is called by hand with the unchecked state, since no signal is connected yet.
    check_insert_logo(0);
    i32_big_letters = 0;
    set_new_survey_defaults();
    create_logo_menu();
    connect_fields();
    finish_construction(false);
}

temp_enc_zel::~temp_enc_zel() = default;

void temp_enc_zel::set_up_window(VentanaPrincipal *main, const QString &user, ClientConnection *con,
                                 const std::vector<int> &used_codes)
{
    setupUi(this);
    // widgets_of copies the widget pointers out of this object, so setupUi has to create them
    // first.
    set_up_shared(main, user, con, used_codes, QStringLiteral("temp_enc_zel"), widgets_of(this));
    // Must be set before connect_fields, which hands this limit to the subject boxes.
    ui32_max_subject_length = survey_rules::kMaxSubjectTitle;
    b_created_now = false;
}

void temp_enc_zel::set_new_survey_defaults()
{
    set_new_test_defaults();
    // The spin boxes are not connected yet at this point, so setting them does not resize the
    // grid; the two update calls below do that by hand.
    spinBox1->setValue(4);
    spinBox2->setValue(5);
    spinBox_num_casillas->setValue(4);
    label_20->setEnabled(false);
    textEdit_instructions->setEnabled(false);
    textEdit_instructions->hide();
    // The grid and its limits follow the counts from the start.
    update_questions_form(spinBox1->value());
    update_subjects_form(spinBox2->value());
    fill_empty_boxes(0, 0);
}

// Both arguments are zero-based positions: a first_question of 4 starts at textEdit_Q_5 and writes
// "Question 5: ...". Boxes that already hold text keep it, and a position past the end fills
// nothing.
void temp_enc_zel::fill_empty_boxes(int first_question, int first_subject)
{
    // Every box, so that a question or subject added later starts with its placeholder too.
    const auto questions = question_boxes();
    for (int k = first_question; k < questions.size(); ++k)
        if (questions[k]->toPlainText().isEmpty())
            questions[k]->setText(tr("Question %1: Here your statement for this question").arg(k + 1));
    const auto subjects = subject_boxes();
    for (int k = first_subject; k < subjects.size(); ++k)
        if (subjects[k]->toPlainText().isEmpty())
            subjects[k]->setText(tr("sub %1").arg(k + 1));
}

void temp_enc_zel::connect_fields()
{
    using T = temp_enc_zel;
    // Qt runs the slots of a signal in the order they were connected. The form therefore follows a
    // new count before preview_mask_label, connected further down, draws the sheet.
    connect(spinBox1, &QSpinBox::valueChanged, this, &T::update_questions_form);
    connect(spinBox2, &QSpinBox::valueChanged, this, &T::update_subjects_form);
    // One-line boxes that each keep to their limit before the redraw below sees them.
    for (QTextEdit *t : question_boxes() + subject_boxes())
        make_single_line(t);
    for (QTextEdit *t : subject_boxes())
        limit_text_length(t, int(ui32_max_subject_length));
    connect_shared_fields();
    for (QSpinBox *s : {spinBox1, spinBox2, spinBox_num_casillas})
        connect(s, &QSpinBox::valueChanged, this, &T::preview_mask_label);
    for (QTextEdit *t : question_boxes() + subject_boxes())
        connect(t, &QTextEdit::textChanged, this, &T::preview_mask_label);
    connect(tabWidget, &QTabWidget::currentChanged, this, &T::tab_pressed);
}

// Shared last steps of both constructors. The label list must be in place before the boxes are set
// up, and the boxes before names are selected. The modified mark is cleared once the form is
// filled, and setup_view comes last because it draws the first picture.
void temp_enc_zel::finish_construction(bool existing)
{
    // Without a main window there is no session to read, and vec_labels stays as it was.
    if (main_window)
        vec_labels = main_window->session()->vec_labels;
    setup_label_widgets();
    if (existing)
        select_test_labels(QSL_test_labels);
    set_modifications_false();
    setup_view(nullptr, nullptr);
}

// The position in the list is the question number minus one. question_captions keeps the same
// order, so one index reaches a box and its caption.
QList<QTextEdit *> temp_enc_zel::question_boxes() const
{
    return {textEdit_Q_1, textEdit_Q_2, textEdit_Q_3, textEdit_Q_4, textEdit_Q_5,  textEdit_Q_6,
            textEdit_Q_7, textEdit_Q_8, textEdit_Q_9, textEdit_Q_10, textEdit_Q_11};
}

QList<QLabel *> temp_enc_zel::question_captions() const
{
    return {label_Q1, label_Q2, label_Q3, label_Q4, label_Q5, label_Q6, label_Q7, label_Q8, label_Q9, label_Q10, label_Q11};
}

// The textEdit_Q1_ boxes hold subjects, not questions; the question boxes are the textEdit_Q_
// ones. Order matters here too: position 0 is subject 1, and subject_captions matches it.
QList<QTextEdit *> temp_enc_zel::subject_boxes() const
{
    return {textEdit_Q1_1, textEdit_Q1_2, textEdit_Q1_3, textEdit_Q1_4,  textEdit_Q1_5,  textEdit_Q1_6,
            textEdit_Q1_7, textEdit_Q1_8, textEdit_Q1_9, textEdit_Q1_10, textEdit_Q1_11, textEdit_Q1_12};
}

QList<QLabel *> temp_enc_zel::subject_captions() const
{
    return {label_S_1, label_S_2, label_S_3, label_S_4,  label_S_5,  label_S_6,
            label_S_7, label_S_8, label_S_9, label_S_10, label_S_11, label_S_12};
}
