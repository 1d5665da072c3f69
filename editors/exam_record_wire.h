#pragma once
// The exam record as the server stores it (19 texts joined by ";;;") and the
// messages of one save. Widget-free.
#include "editors/record_wire.h"
#include <QString>
#include <QStringList>

namespace exam_wire {
// What the editor's form holds, as typed.
struct exam_form : record_wire::common_fields {
    int num_questions = 0;
    int num_answers = 0;
    bool correction_file = false;
};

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
