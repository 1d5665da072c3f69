#pragma once
// The option table of struct_statement_config: kind and member of each option,
// so that parsing, writing and the form exchange walk one list.
#include "app/core/statement_config.h"

namespace statement_config_fields {
enum class Kind { Index, Flag, Number, RichText };

struct Field {
    Kind kind;
    qint32 struct_statement_config::*i = nullptr;
    bool struct_statement_config::*b = nullptr;
    QString struct_statement_config::*s = nullptr;
};

const std::array<Field, struct_statement_config::kNumOptions> &table();
}  // namespace statement_config_fields
