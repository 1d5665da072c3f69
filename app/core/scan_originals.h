#pragma once
// A teacher's scan is never lost: before the program writes over a scan,
// the scan as it came is copied, byte for byte, into a folder of originals
// beside the scans. That copy is never written again. A later scan of the
// same name (a folder scanned again, the scanner's numbering restarted) is
// a scan of its own: its original is kept too, under a new name beside the
// first. Every write over a scan goes through write_over_scan, which
// remembers what it wrote, so that the program's own rewrite of a scan is
// not taken for a new scan.
#include <QByteArray>
#include <QString>

// The folder of originals of a folder of scans, ending with "/".
QString original_scans_folder(const QString &scans_folder);
// Keeps the original of the scan at `scan_path` unless it is kept already
// (the same bytes are there, or the scan holds what the program last wrote
// over it). False, with the reason in `error`, when no whole copy could be
// made: the scan must then not be written over.
bool keep_scan_original(const QString &scan_path, QString *error = nullptr);

enum class scan_write { written, original_not_kept, not_written };
// Writes `content` over the scan through the program's file replacement,
// its original kept first. When the original cannot be kept the scan is not
// touched; `error` says why whatever failed.
scan_write write_over_scan(const QString &scan_path, const QByteArray &content, QString *error = nullptr);
