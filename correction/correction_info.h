#pragma once
// "correction_info.txt": the corrected and the skipped scans of a run.
#include <QString>
#include <vector>

QByteArray correction_info_content(const QString &corrected_count, const std::vector<QString> &corrected,
                                   const QString &skipped_count, const std::vector<QString> &skipped);
// False when the file could not be written. A file that already holds this
// content is left as it is.
bool write_correction_info(const QString &output_folder, const QString &corrected_count,
                           const std::vector<QString> &corrected, const QString &skipped_count,
                           const std::vector<QString> &skipped);
