/*
 * Lets a save go ahead only on a logged-in connection; a null one counts as logged out, and the
 * warning precedes the reconnect offer.
 */
#include "connection/login_check.h"
#include "app/lost_connection_windows.h"
#include "app/message_box.h"
#include "connection/client_connection.h"

bool logged_in_for_save(ClientConnection *connection, QWidget *parent, const QString &warning,
                        const QString &informative)
{
    if (connection && connection->isLoggedIn())
        return true;
    show_warning(parent, warning, informative);
    offer_reconnect();
    return false;
}
