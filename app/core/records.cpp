/*
 * Converts a statement record to and from its list of 16 texts. Both directions rely on the same
 * field positions, so a change to one must be made in the other and in the size check.
 */
#include "app/core/records.h"

namespace {
// Numbers beyond 32 signed bits give 0 as well, so a caller cannot tell bad text from a real zero.
qint32 to_int(const QString &s)
{
    return s.toInt(nullptr, 10);  // invalid text gives 0
}
}  // namespace

bool struct_statement::from_fields(const QStringList &f, struct_statement &out)
{
    if (f.size() != 16)
        return false;
    // The id travels as a signed number: 4294967295 is written as "-1" and read back as
    // 4294967295, while the text "4294967295" would give 0.
    out.ui32_statement_id = static_cast<quint32>(to_int(f[0]));
    out.QS_labels_id = f[1];
    out.QS_name = f[2];
    out.QS_subject = f[3];
    out.QS_grade = f[4];
    out.QS_description = f[5];
    out.i32_difficulty = to_int(f[6]);
    out.i32_difficulty_automatic = to_int(f[7]);
    out.i32_number_uses = to_int(f[8]);
    out.QS_test_where_appears = f[9];
    out.QS_statement = f[10];
    out.QS_answers = f[11];
    out.QS_creation_date = f[12];
    out.i32_number_answers_correct = to_int(f[13]);
    out.QS_folder = f[14];
    out.i32_answers_inline = to_int(f[15]);
    return true;
}

QStringList struct_statement::to_fields() const
{
    return {QString::number(static_cast<qint32>(ui32_statement_id)), QS_labels_id, QS_name, QS_subject,
            QS_grade, QS_description, QString::number(i32_difficulty),
            QString::number(i32_difficulty_automatic), QString::number(i32_number_uses),
            QS_test_where_appears, QS_statement, QS_answers, QS_creation_date,
            QString::number(i32_number_answers_correct), QS_folder, QString::number(i32_answers_inline)};
}
