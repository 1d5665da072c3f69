#pragma once
// The scans of an input folder: image files by suffix, any letter case.
#include <QString>
#include <QStringList>

// Number of scans in the folder; 0, with a warning line, when it is missing.
void list_test_images(const QString &folder, qint32 &count);
// The scans' file names, sorted by character code (upper case first).
QStringList test_image_names(const QString &folder);

// Renames folder + name to a name the program can use: accents dropped, only
// ASCII letters, digits, blanks, "." and "_" kept, a random "<n>_" prefix.
// 0 when the folder is not writable (nothing renamed), else 1.
qint32 sanitize_image_name(const QString &folder, const QString &name, QString &new_name);
