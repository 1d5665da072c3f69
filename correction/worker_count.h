#pragma once
// How many sheets a folder run corrects at once: the teacher's setting, or
// one a core; never more than the machine's free memory holds, nor more
// than there are sheets, and always at least one.
#include <QString>
#include <QtGlobal>
#include <opencv2/core.hpp>

// The memory one worker holds for scans of `scan` size (JPEG files when
// `jpeg`): the scan as decoded (a JPEG at the reading's size, or when too
// wide narrowed and reduced row by row as it is decoded; any other
// scan whole, turned, narrowed and reduced beside it), what the written-back
// scan costs, the aligned sheet and page images where the scan's bytes do
// not hold them, the scan tone, and the sheet-size working images.
qint64 worker_memory_bytes(const cv::Size &scan, bool jpeg = false);
// The memory the machine can give without swapping (Linux: MemAvailable), or
// -1 when it cannot tell.
qint64 available_memory_bytes();
// `setting` 0 is automatic: one a core. A known `available` memory limits
// the workers to those three quarters of it hold.
int worker_count(int setting, int cores, qint64 available, qint64 per_worker, qsizetype sheets);
// The size of the scan in `path` from its header; empty when it cannot be read.
cv::Size scan_size_of(const QString &path);
