#pragma once
// The exam record as the server stores it (19 texts joined by ";;;"), the
// cleaning of its free texts, and the messages of one save. Widget-free.
#include <QString>
#include <QStringList>

namespace exam_wire {
// What the editor's form holds, as typed.
struct exam_form {
    int code = 0;
    int num_questions = 0;
    int num_answers = 0;
    bool use_id = false;
    bool use_code = false;
    bool use_group = false;
    bool correction_file = false;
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
// The test name as the server stores it and the test's folder is named:
// the separators cleaned, the quotes as typed.
QString stored_test_name(QString name);
// A free text as the record and the sheet drawers carry it: its UTF-8 bytes,
// " " when empty; not cleaned.
QString wire_text(const QString &typed);
// True when every character of the text is Latin-1.
bool is_latin1(const QString &text);

// The 19 fields joined by ";;;": numbers and flags, the name and the logo
// file as typed (Latin-1), the other texts as UTF-8 bytes, empty ones " ".
QString record_text(const exam_form &form);

// The messages of one save, without end markers, in sending order; the
// creation message first only when `create` is set.
struct save_parts {
    QString user;
    int code = 0;
    bool create = false;
    QString record;
    int id_columns = 8;
    QString label_text;      // label reference numbers joined by "+++"
    QString options_text;    // the 40 print options
    QString statement_list;  // statement ids joined by the field separator
};
QStringList save_messages(const save_parts &parts);
// The statement ids joined by the field separator.
QString statement_list_text(const QStringList &ids);
}  // namespace exam_wire
