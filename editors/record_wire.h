#pragma once
// What the exam and the survey records share on the wire: the fields both
// forms hold, the cleaning of free texts, the texts the sheet drawers take,
// and the two messages every save sends. Widget-free.
#include <QString>
#include <QStringList>

namespace record_wire {
// The fields of a test's form that exams and surveys have alike, as typed.
struct common_fields {
    int code = 0;
    bool use_id = false;
    bool use_code = false;
    bool use_group = false;
    QString test_name;
    QString id_title, code_title, group_title;
    QString test_title;
    QString instructions;  // plain text
    QString logo_file;
    QString field_name, field_surname, field_date;
    bool big_letters = false;
};

// ";;;" becomes "; " and "---" becomes "- " (the title's "---" becomes "-")
// until none is left, a last ";" is followed by " "; then "'" and '"' are
// doubled.
QString clean_free_text(QString text);
QString clean_title_text(QString text);
// Survey questions and subject titles: separators and "'" as above, '"' as typed.
QString clean_statement_text(QString text);
// The test name as the server stores it and the test's folder is named:
// the separators cleaned, the quotes as typed.
QString stored_test_name(QString name);
// A free text as the record and the sheet drawers carry it: its UTF-8 bytes,
// " " when empty; not cleaned.
QString wire_text(const QString &typed);
QString flag(bool on);

// The record's first eight fields: code, the two counts, the three
// identification flags, the correction-file flag and the cleaned name.
QStringList leading_fields(const common_fields &f, int first_count, int second_count, bool correction_file);
// The ten fields from the ID title to the big-letters flag.
QStringList trailing_fields(const common_fields &f);
// The record: the fields joined by ";;;", a " " after a last "-".
QString join_fields(const QStringList &fields);

// The eight texts of the sheet's header, in the drawers' order, as they carry them.
struct sheet_texts {
    QString id_title, code_title, group_title, test_title, instructions, field_name, field_surname, field_date;
};
sheet_texts sheet_texts_of(const common_fields &f);

// "MOD_NUM_COLS_ID:" and "MODLABELS:" of one save, without end markers.
QString id_columns_message(const QString &user, int code, int id_columns);
QString labels_message(const QString &user, int code, const QString &label_text);
}  // namespace record_wire
