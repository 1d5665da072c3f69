#pragma once
// --add-user, --set-password, --remove-user and --list-users: each does its
// work on the database and the program exits.
#include "server/server_options.h"

class UserStore;

// A name the program's login can send and the protocol can carry.
bool is_valid_account_name(const QString &name, QString &why);
// The exit status of the command.
int run_account_command(UserStore &store, const server_options &options);
