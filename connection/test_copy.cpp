/*
 * Gathers what the session's separate lists hold about one test into a single value, so that two
 * moments can be compared with same_test. A code that is not in the tree gives a copy with listed
 * false and everything else empty.
 */
#include "connection/test_copy.h"
#include "connection/user_session.h"

server_test_copy test_copy_of(const UserSession &s, const QString &code)
{
    server_test_copy copy;
    const int index = s.tree.find_by_code(code);
    if (index < 0)
        return copy;
    copy.listed = true;
    copy.record = s.tree.items[size_t(index)].children;
    s.get_test_id_columns(code, copy.id_columns);
    // The tree is searched by the code's text, the other lists by its number.
    const qint32 number = code.toInt(nullptr, 10);
    for (const auto &entry : s.vec_test_labels)
        if (entry.i32_test_code == number) {
            copy.labels = entry.QSList_labels;
            break;
        }
    struct_test_statements statements;
    s.get_test_statements(code, statements);
    copy.statements = statements.QS_list_test_staments;
    struct_statement_config config;
    if (find_statement_config(s.vec_test_statement_config, number, config))
        copy.statement_config = config.fields_text();
    return copy;
}

bool same_test(const server_test_copy &a, const server_test_copy &b, bool whole)
{
    // Two copies of an unlisted test are equal.
    if (a.listed != b.listed || a.record != b.record)
        return false;
    return !whole || (a.id_columns == b.id_columns && a.labels == b.labels && a.statements == b.statements &&
                      a.statement_config == b.statement_config);
}
