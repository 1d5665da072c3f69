#pragma once
// Whether a PDF file is whole: a printer that ran out of disk leaves a file
// cut short with nothing to show for it but its missing end.
#include <QByteArray>
#include <QString>

// True when `pdf` ends with its "%%EOF" trailer, its "startxref" points at its
// cross-reference table and every object that table lists starts where it
// says. Otherwise false, and `why` (may be null) says what is missing.
bool pdf_is_complete(const QByteArray &pdf, QString *why = nullptr);
