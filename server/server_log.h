#pragma once
// One line per event on standard error. Callers pass what happened and who;
// never a password or a message payload.
#include <QString>

void server_log(const QString &line);
