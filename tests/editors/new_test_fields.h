#pragma once
// The shared fields of a new test's form, as both editors start them.
#include "editors/record_wire.h"

inline void set_new_test_fields(record_wire::common_fields &f)
{
    f.code = 1111;
    f.use_id = f.use_code = f.use_group = true;
    f.test_name = QStringLiteral("New test");
    f.id_title = QStringLiteral("ID");
    f.code_title = QStringLiteral("CoDe");
    f.group_title = QStringLiteral("GRouP");
    f.test_title = QStringLiteral("Write the title for your test");
    f.logo_file = QStringLiteral(" ");
    f.field_name = QStringLiteral("NamE");
    f.field_surname = QStringLiteral("SurnamE");
    f.field_date = QStringLiteral("DatE");
}
