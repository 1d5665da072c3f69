#pragma once
// A test row of the tests tree as its child texts (child 0 the user's path,
// child k + 1 field k of the test's record), read back into the test's
// record. Every read is bounds-checked: a row too short for its record is
// refused. Widget-free.
#include "app/core/records.h"
#include <QString>
#include <QStringList>

// The default captions of the three student fields, as the caller translates them.
struct default_captions {
    QString name = QStringLiteral("NamE");
    QString surname = QStringLiteral("SurnamE");
    QString date = QStringLiteral("DatE");
};

// Fills the exam record from the row; false (record untouched) when the row
// lacks children 1 to 15, or has child 16 without 17 and 18.
bool exam_from_row(const QStringList &children, const QString &id_columns, const default_captions &captions,
                   exam_parameters &exam);

// First child of a survey's questions: 21 with captions and big-letters flag,
// 20 with captions only, 17 with neither.
int survey_first_text_child(const QStringList &children);
// Fills the survey record; false (record untouched) when the row lacks
// children 1 to 16 or the question and subject texts it announces.
bool survey_from_row(const QStringList &children, const QString &id_columns, const default_captions &captions,
                     encuesta_parameters &survey, int &first_text_child);

// The question statements and subject titles of a survey row, each as its
// UTF-8 bytes, from the first text row: 17, or `first_text_column` when the
// row has more than 17 + nq + ns children. False when the row is too short.
bool survey_texts_from_row(const QStringList &children, int first_text_column, struct_plantilla_texts &texts);
