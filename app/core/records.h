/*
 * Value types that own their texts and lists, so a copied record can be changed without touching
 * the first. Apart from the statement's conversion to and from fields, they hold data only and
 * check nothing. Numeric members have defaults, which differ between records, so an unset value
 * must be judged by its own record.
 */
#pragma once
// Plain records that the subsystems hand to each other.
// Texts from the server keep their wire form: one UTF-8 byte per character.
#include <QColor>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// Counts and the use_ settings are texts here too, so code that needs a number must convert it and
// deal with text that is none.
struct exam_parameters {
    QString QS_code_in;
    QString QS_num_questions;
    QString QS_num_answers;
    QString QS_use_ID;
    QString QS_use_code;
    QString QS_use_group;
    QString QS_correct_file;
    QString QS_test_name;
    QString QS_test_kind;
    QString QS_ID_title;
    QString QS_CODI_title;
    QString QS_group_title;
    QString QS_test_title;
    QString QS_instructions;
    QString QS_logo_file;
    QString QS_field_name;
    QString QS_field_surname;
    QString QS_field_date;
    QString QS_big_letters;
    QStringList QSList_aux;
    QString QS_test_enunciado;
};

// Shares most fields with exam_parameters but is a separate type: it adds the number of boxes, the
// questions and the subject titles, and has no QSList_aux. A field meant for both must be added to
// both.
struct encuesta_parameters {
    QString QS_code_in;
    QString QS_num_questions;
    QString QS_num_answers;
    QString QS_use_ID;
    QString QS_use_code;
    QString QS_use_group;
    QString QS_correct_file;
    QString QS_test_name;
    QString QS_test_kind;
    QString QS_num_boxes;
    std::vector<QString> vec_QS_questions;
    std::vector<QString> vec_QS_subject_titles;
    QString QS_ID_title;
    QString QS_CODI_title;
    QString QS_group_title;
    QString QS_test_title;
    QString QS_instructions;
    QString QS_logo_file;
    QString QS_field_name;
    QString QS_field_surname;
    QString QS_field_date;
    QString QS_big_letters;
    QString QS_test_enunciado;
};

// Code and group start at -1, which keeps an unset one apart from 0; exam_id has no such mark.
struct permutations_answers {
    qint32 exam_id = 0;
    qint32 code = -1;
    qint32 group = -1;
    std::vector<char> vec_answers;
};

// Code and group start at -1000, not the -1 of permutations_answers, so unset values of the two
// records do not compare equal.
struct struct_student {
    QString QS_name;
    QString QS_surname;
    QString QS_id;
    qint32 i32_code = -1000;
    qint32 i32_group = -1000;
    QString QS_date;
    QString QS_mail;
};

// A default QColor is invalid, which tells a label without a colour from a black one.
struct struct_labels {
    QColor color;
    QString label_name;
    bool b_academic = false;
    QString QS_degree;
    QString QS_matter;
    QString QS_subject;
    QString QS_grade;
    QString QS_department;
    QString QS_group;
    QString QS_description;
    QString QS_ref_number;
};

struct struct_label_attributes {
    QString QS_attribute_1;
    QString QS_attribute_2;
    QStringList QSList_subjects;
    QStringList QSList_grades;
    QStringList QSList_third;
};

// The members stand in wire order, the order from_fields and to_fields use.
struct struct_statement {
    quint32 ui32_statement_id = 0;
    QString QS_labels_id;
    QString QS_name;
    QString QS_subject;
    QString QS_grade;
    QString QS_description;
    qint32 i32_difficulty = 0;
    qint32 i32_difficulty_automatic = 0;
    qint32 i32_number_uses = 0;
    QString QS_test_where_appears;
    QString QS_statement;
    QString QS_answers;
    QString QS_creation_date;
    qint32 i32_number_answers_correct = 0;
    QString QS_folder;
    qint32 i32_answers_inline = 0;

    // A record only from exactly 16 fields; false leaves `out` untouched.
    static bool from_fields(const QStringList &fields, struct_statement &out);
    // The 16 fields in wire order.
    QStringList to_fields() const;
};

struct struct_permutation_statements {
    qint32 i32_code = 0;
    qint32 i32_group = 0;
    QStringList QS_list_statements_id;
};

// One test with its permutations, each holding its own code, group and list of statement ids, kept
// as texts.
struct struct_exam_permutation_statements {
    qint32 i32_test_id = 0;
    std::vector<struct_permutation_statements> vec_permutation_statements;
};

struct struct_test_statements {
    qint32 i32_test_code = 0;
    QStringList QS_list_test_staments;
};

struct struct_plantilla_texts {
    std::vector<std::string> question_texts;
    std::vector<std::string> subject_titles;
    // A fixed array copied with the record: valid indexes are 0 to 22, and entries not filled stay
    // empty.
    std::string extra_texts[23];
};
