#pragma once
// A teacher's scan is never lost: before the program first writes over a
// scan, the scan as it came is copied, byte for byte, into a folder of
// originals beside the scans. That copy is never written again.
#include <QString>

// The folder of originals of a folder of scans, ending with "/".
QString original_scans_folder(const QString &scans_folder);
// Keeps the original of the scan at `scan_path` unless one is kept already.
// False, with the reason in `error`, when no whole copy could be made: the
// scan must then not be written over.
bool keep_scan_original(const QString &scan_path, QString *error = nullptr);
