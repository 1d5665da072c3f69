/*
 * Turns a test's row of text fields into an exam or survey record. Rows come in several lengths:
 * captions and the big letters field may be missing, and defaults fill them. A survey's questions
 * and subjects follow the fixed fields, so their start depends on the row's length.
 * survey_from_row works that start out and hands it back, and survey_texts_from_row takes it to
 * read the same texts.
 */
#include "mainwindow/test_rows.h"

bool exam_from_row(const QStringList &c, const QString &id_columns, const default_captions &captions,
                   exam_parameters &exam)
{
    // A row of 16 fields has no captions, and one of 19 or more has all three. With 17 or 18 only
    // some would be there, so the row is refused.
    if (c.size() < 16 || (c.size() > 16 && c.size() < 19))
        return false;
    exam.QS_code_in = c[1];
    exam.QS_num_questions = c[2];
    exam.QS_num_answers = c[3];
    exam.QS_use_ID = c[4];
    exam.QS_use_code = c[5];
    exam.QS_use_group = c[6];
    exam.QS_correct_file = c[7];
    exam.QS_test_name = c[8];
    exam.QS_test_kind = c[9];
    exam.QS_ID_title = c[10];
    exam.QS_CODI_title = c[11];
    exam.QS_group_title = c[12];
    exam.QS_test_title = c[13];
    exam.QS_instructions = c[14];
    exam.QS_logo_file = c[15];
    const bool has_captions = c.size() > 16;
    exam.QS_field_name = has_captions ? c[16] : captions.name;
    exam.QS_field_surname = has_captions ? c[17] : captions.surname;
    exam.QS_field_date = has_captions ? c[18] : captions.date;
    exam.QS_big_letters = c.size() > 19 ? c[19] : QStringLiteral("0");
    exam.QS_test_enunciado = id_columns;
    return true;
}

// With 10 questions and 2 subjects, 33 fields or more put the first text at 21, 30 to 32 at 20,
// and fewer at 17. With 30 or 31 the texts would end past the row, which survey_from_row refuses.
int survey_first_text_child(const QStringList &c)
{
    const int nq = c.value(2).toInt();
    const int ns = c.value(3).toInt();
    const int n = int(c.size());
    if (n > nq + ns + 20)
        return 21;
    if (n > nq + ns + 17)
        return 20;
    return 17;
}

bool survey_from_row(const QStringList &c, const QString &id_columns, const default_captions &captions,
                     encuesta_parameters &survey, int &first_text_child)
{
    if (c.size() < 17)
        return false;
    const int nq = c[2].toInt();
    const int ns = c[3].toInt();
    const int first = survey_first_text_child(c);
    // Must come before the record is written: it keeps the reads by index below inside the row,
    // and a refused row leaves survey and first_text_child untouched.
    if (nq < 0 || ns < 0 || first + nq + ns > c.size())
        return false;
    survey.QS_code_in = c[1];
    survey.QS_num_questions = c[2];
    survey.QS_num_answers = c[3];
    survey.QS_use_ID = c[4];
    survey.QS_use_code = c[5];
    survey.QS_use_group = c[6];
    survey.QS_correct_file = c[7];
    survey.QS_test_name = c[8];
    survey.QS_test_kind = c[9];
    survey.QS_num_boxes = c[10];
    survey.QS_ID_title = c[11];
    survey.QS_CODI_title = c[12];
    survey.QS_group_title = c[13];
    survey.QS_test_title = c[14];
    survey.QS_instructions = c[15];
    survey.QS_logo_file = c[16];
    const bool has_captions = first >= 20;
    survey.QS_field_name = has_captions ? c[17] : captions.name;
    survey.QS_field_surname = has_captions ? c[18] : captions.surname;
    survey.QS_field_date = has_captions ? c[19] : captions.date;
    survey.QS_big_letters = first == 21 ? c[20] : QStringLiteral("0");
    survey.vec_QS_questions.clear();
    survey.vec_QS_subject_titles.clear();
    for (int k = 0; k < nq; ++k)
        survey.vec_QS_questions.push_back(c[first + k]);
    for (int k = 0; k < ns; ++k)
        survey.vec_QS_subject_titles.push_back(c[first + nq + k]);
    survey.QS_test_enunciado = id_columns;
    first_text_child = first;
    return true;
}

bool survey_texts_from_row(const QStringList &c, int first_text_column, struct_plantilla_texts &texts)
{
    const int nq = c.value(2).toInt();
    const int ns = c.value(3).toInt();
    // A row of 17 + nq + ns fields or fewer has no room for the optional ones, so its texts start
    // at 17 whatever the caller passes.
    const int first = c.size() > 17 + nq + ns ? first_text_column : 17;
    if (nq < 0 || ns < 0 || first < 1 || first + nq + ns > c.size())
        return false;
    texts = struct_plantilla_texts();
    // Questions and subjects travel as Latin-1: the stored text is the text
    // itself, and the drawers take its UTF-8 bytes.
    for (int k = 0; k < nq; ++k)
        texts.question_texts.push_back(c[first + k].toUtf8().toStdString());
    for (int k = 0; k < ns; ++k)
        texts.subject_titles.push_back(c[first + nq + k].toUtf8().toStdString());
    return true;
}
