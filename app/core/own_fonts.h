#pragma once
// The program's own fonts. Its code, its forms and the statements it writes
// name Windows families ("Arial", 'MS Shell Dlg 2', "Times New Roman", "Sans"
// ...) that a Linux machine rarely has: each is mapped to a metric-compatible
// family that scripts/install-deps installs, so a printed page, a sheet image
// and a statistics page come out the same whatever other fonts the machine has.
#include <QString>

// The family the program draws its own text in for a family it names: the
// mapped one ("Liberation Sans" for "Arial"), even where the machine has the
// named family too; any other family as it is.
QString own_family(const QString &named);

// Enters the mapping into Qt's font substitutions, so that text naming one of
// these families (a teacher's statement, a form) is drawn in the mapped one
// where the machine lacks it; and makes the application's default font, in
// which every document without a family of its own is laid out, the dialog
// family at 9 points rather than the desktop's. Every program, tool and test
// linking app_core runs this as its application object is made, before
// anything is drawn.
void use_own_fonts();
