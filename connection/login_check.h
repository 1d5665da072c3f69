#pragma once
// Before a save that goes to the server: the windows' one check that the
// teacher is logged in, so that nothing is marked saved that the server never
// took.
#include <QString>

class ClientConnection;
class QWidget;

// True when the teacher is logged in on `connection`; otherwise the window's
// warning (nothing was saved) and then the program's offer to log in again.
bool logged_in_for_save(ClientConnection *connection, QWidget *parent, const QString &warning,
                        const QString &informative);
