#pragma once
// One test as the server last sent it in the user's lists: what an editor
// read when it opened or last saved, to tell whether another computer
// changed it since.
#include <QString>
#include <QStringList>

class UserSession;

struct server_test_copy {
    bool listed = false;  // the server listed the test
    QStringList record;   // its fields, as listed
    QString id_columns;
    QStringList labels;
    QStringList statements;
    QString statement_config;
};

server_test_copy test_copy_of(const UserSession &session, const QString &code);
// Whether nothing of the test differs. `whole` when the server sends every
// list with the tests (WHOLE_TEST_LISTS); an earlier server's other lists may
// come later, so only the records are compared.
bool same_test(const server_test_copy &a, const server_test_copy &b, bool whole);
