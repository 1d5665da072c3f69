#pragma once
// The survey record as the server stores it: 20 fixed fields, the question
// texts, then the subject titles, joined by ";;;"; and the messages of one
// save. Widget-free.
#include "editors/record_wire.h"
#include <QString>
#include <QStringList>

namespace survey_wire {
// What the editor's form holds, as typed.
struct survey_form : record_wire::common_fields {
    int num_boxes = 0;
    QStringList questions;  // plain texts, one per question
    QStringList subjects;   // one per subject
};

// The 20 + Q + S fields: the name, the questions, the subjects and the logo
// file as typed (Latin-1), the other texts as UTF-8 bytes, empty ones " "
// (an empty question or subject stays empty).
QString record_text(const survey_form &form);

// "CUN:" (when `create` is set), "MOD_NUM_COLS_ID:", "MODLABELS:" and
// "BEN:", without end markers, in sending order.
QStringList save_messages(const QString &user, int code, bool create, const QString &record, int id_columns,
                          const QString &label_text);
}  // namespace survey_wire
