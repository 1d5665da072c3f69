#pragma once
// One password to check against one stored hash, as the login pool takes it.
#include <QByteArray>
#include <QString>

struct password_check {
    quint64 id = 0;  // the caller's, unique among the checks not yet done
    QByteArray hash;
    QByteArray password;
    qint64 memory = 0;  // what the check takes, as its hash asks
    bool first = false;  // goes before the checks that are not
    QString account;     // of a `first` check: its account's checks at once are capped
    QString source;      // where it came from (login_source()): sources take turns
};
