#pragma once
// Password checks in child processes. Each Argon2 check maps its working
// memory afresh and unmaps it after; checks running side by side in one
// process wait on each other in those calls, in processes of their own they
// do not.
#include "server/password_check_pool.h"

#include <QByteArray>
#include <QString>

enum class child_check { Matches, DoesNotMatch, NotRun };

// Runs `program` (zorvik-password-check) on one check; NotRun, with `error`
// set, when it could not be started or did not answer.
child_check check_in_child(const QString &program, const QByteArray &hash, const QByteArray &password,
                           QString &error);

// A verifier for the pool that checks in children of `program`, and in this
// process when that fails (said once in the log).
PasswordCheckPool::verifier child_process_verifier(const QString &program);

// zorvik-password-check next to the running program.
QString default_password_checker();
