// Linked into every test program: it runs on a print set-up of its own, one
// without printers, whatever queues this machine has. The print system's
// client is pointed at a server that is not there, and no default printer
// is named, before the application object asks for printers.
#include <QByteArray>
#include <QtGlobal>
#include <unistd.h>

namespace {
void own_print_setup()
{
    qputenv("CUPS_SERVER", "/nonexistent/zorvik-tests-" + QByteArray::number(qint64(::getpid())) + "/cups.sock");
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}
}  // namespace
Q_CONSTRUCTOR_FUNCTION(own_print_setup)
