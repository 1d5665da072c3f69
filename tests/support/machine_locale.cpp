// Linked into every test program: it runs as on a machine whose locale is
// C with UTF-8, whatever this machine's. The program starts in the
// machine's language, and the tests read its texts in English; a test of
// another language loads that one itself. Set before the application object
// is made, which reads the locale.
#include <QtGlobal>

namespace {
void pin_machine_locale()
{
    qputenv("LC_ALL", "C.UTF-8");
    // Beside any locale but plain C, a LANGUAGE list would still choose the language.
    qunsetenv("LANGUAGE");
}
}  // namespace
Q_CONSTRUCTOR_FUNCTION(pin_machine_locale)
