#pragma once
// The scans of an input folder: image files by suffix, any letter case.
#include "app/core/decode_limits.h"
#include "correction/run_notes.h"
#include <QString>
#include <QStringList>
#include <vector>

// Number of scans in the folder; 0, with a warning line, when it is missing.
void list_test_images(const QString &folder, qint32 &count);
// The scans' file names, sorted by character code (upper case first).
QStringList test_image_names(const QString &folder);

// Renames folder + name to a name the program can use: its letters written in
// Latin letters (latin_letters.h), then only ASCII letters, digits, blanks,
// "." and "_" kept, a random "<n>_" prefix, the stem shortened (its
// extension kept) when the file system takes no name that long. 1 when the
// file has that name now; 0, and `new_name` untouched, when the folder is not
// writable or the rename failed.
qint32 sanitize_image_name(const QString &folder, const QString &name, QString &new_name);
// Renames, by the same rule, every scan of the folder whose file name is not
// in the system's encoding (bytes written by another system): no file could
// be opened by the name the listing shows. A name is shown as those bytes
// read as UTF-8, else Latin-1. The scans it could not rename go to `not_renamed`.
std::vector<renamed_scan> rename_undecodable_scans(const QString &folder, std::vector<QString> &not_renamed);

// Every other file of the folder (no folder, no hidden file), in name order,
// with why it is not read: a TIFF, a PDF, a PNG under another name...
std::vector<unread_file> files_not_listed(const QString &folder);
// Why a scan of the list whose bytes are `facts` is not decoded (not a PNG,
// JPEG or BMP, or past the decode limits); false when it may be. `whole`:
// decoded at its own size (decode_limits.h).
bool scan_refused(const image_facts &facts, bool whole, unread_file &why);
