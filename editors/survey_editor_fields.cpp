// The survey editor's grid of questions and subjects with the limits each
// count puts on the next, the form filled from the record, the sheet's text
// block.
#include "app/core/text_helpers.h"
#include "editors/survey_editor.h"
#include "editors/survey_field_rules.h"
#include <algorithm>

namespace {
// Shows and enables the first `count` rows, hides and disables the others.
template <class Box>
void show_first(const QList<Box *> &boxes, const QList<QLabel *> &captions, int count)
{
    for (int k = 0; k < boxes.size(); ++k) {
        const bool used = k < count;
        for (QWidget *w : {static_cast<QWidget *>(boxes[k]), static_cast<QWidget *>(captions[k])}) {
            w->setEnabled(used);
            w->setVisible(used);
        }
    }
}
}  // namespace

void temp_enc_zel::hide_unused_rows()
{
    show_first(question_boxes(), question_captions(), 1);
    show_first(subject_boxes(), subject_captions(), 1);
}

void temp_enc_zel::update_questions_form(int value)
{
    show_first(question_boxes(), question_captions(), value);
    // Lowering the maximum below the value lowers the value, which runs the next step.
    spinBox2->setMaximum(survey_rules::max_subjects_for_questions(value));
}

void temp_enc_zel::update_subjects_form(int value)
{
    show_first(subject_boxes(), subject_captions(), value);
    spinBox_num_casillas->setMaximum(survey_rules::max_boxes_for_subjects(value));
}

void temp_enc_zel::tab_pressed(int) { update_questions_form(spinBox1->value()); }

void temp_enc_zel::fill_fields()
{
    const encuesta_parameters &p = encuesta;
    fill_shared_fields(stored_of(p));
    const int questions = p.QS_num_questions.toInt(nullptr, 10);
    // A stored survey of 11 questions keeps them all.
    if (questions > spinBox1->maximum())
        spinBox1->setMaximum(std::min(questions, survey_rules::kQuestionRows));
    spinBox1->setValue(questions);
    spinBox2->setValue(p.QS_num_answers.toInt(nullptr, 10));
    spinBox_num_casillas->setValue(p.QS_num_boxes.toInt(nullptr, 10));
    update_questions_form(spinBox1->value());
    update_subjects_form(spinBox2->value());
    // The record holds these texts themselves (they travel as Latin-1).
    const auto question_texts = question_boxes();
    for (size_t k = 0; k < p.vec_QS_questions.size() && k < size_t(question_texts.size()); ++k)
        question_texts[int(k)]->setText(p.vec_QS_questions[k]);
    const auto subject_texts = subject_boxes();
    for (size_t k = 0; k < p.vec_QS_subject_titles.size() && k < size_t(subject_texts.size()); ++k)
        subject_texts[int(k)]->setText(p.vec_QS_subject_titles[k]);
    // The boxes past the stored ones, shown when the teacher raises a count.
    fill_empty_boxes(int(p.vec_QS_questions.size()), int(p.vec_QS_subject_titles.size()));
}

void temp_enc_zel::fill_quest_sub_utf8(QString QS_aux, bool quest_or_sub)
{
    const std::string bytes = utf8_as_latin1(QS_aux).toLatin1().toStdString();
    (quest_or_sub ? plantilla_texts.subject_titles : plantilla_texts.question_texts).push_back(bytes);
}

void temp_enc_zel::rellenar_quest_subject_enunciado()
{
    // Every box, shown or not: the drawers take as many as the counts say.
    plantilla_texts.question_texts.clear();
    for (QTextEdit *t : question_boxes())
        fill_quest_sub_utf8(t->toPlainText(), false);
    plantilla_texts.subject_titles.clear();
    for (QTextEdit *t : subject_boxes())
        fill_quest_sub_utf8(t->toPlainText(), true);
}
