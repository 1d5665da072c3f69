#pragma once
// The server's command line.
#include "app/core/wire_constants.h"
#include <QString>
#include <QStringList>

struct server_options {
    enum class Action { Serve, AddUser, SetPassword, RemoveUser, ListUsers };

    Action action = Action::Serve;
    QString account;  // the NAME of an account command
    QString listen = QStringLiteral("127.0.0.1");
    quint16 port = 7788;
    QString database;
    qint64 max_text_bytes = wire::max_request_text_bytes;
    qint64 max_image_bytes = wire::max_image_block_bytes;
    int idle_timeout_s = 1800;  // since the last whole message
    int login_timeout_s = 30;   // a connection not logged in by then is closed
    int max_connections = 1024;  // clients connected at once; further ones wait to be accepted
    int max_connections_per_account = 16;  // logged in as one account; a further login is refused
    // Connections not logged in from one address (a school behind one router):
    // a further one closes the oldest that is not logging in; untrusted logins
    // in progress are capped at as many.
    int max_unauthenticated_per_address = 256;
    int refusal_delay_ms = 500;  // the first refused login of a name from an address; doubles with each next one
    int max_refusal_delay_ms = 30000;
    QString password_checker;  // the program each password check runs in; empty: zorvik-password-check beside this one
};

// The database file when none is given: under the user's data folder.
QString default_database_path();

// False with `error` set (or `help` set and the help text in `error`) when
// the server should not run.
bool parse_server_options(const QStringList &arguments, server_options &options, QString &error, bool &help);
