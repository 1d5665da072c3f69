#pragma once
// Printing of formatted texts beyond the program's print dialog: the print
// preview (behind a hook, so that tests print to PDF files) and the PDF export
// of an HTML text.
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

// Runs the print preview on the printer; `paint` lays the pages out and
// returns how many there are. The preview's own print button goes through the
// program's print dialog.
void run_document_print_preview(QWidget *parent, QPrinter &printer, const std::function<int(QPrinter *)> &paint,
                                bool fit_width);

// Prints an HTML text (or a plain one, when it does not look like rich text); returns its pages.
int print_html_document(const QString &html, QPrinter &printer);
// Asks a file name (".pdf" added when it has no suffix) and writes the text
// there as a PDF; false when cancelled or when the file could not be written
// (said to the user, the earlier file kept).
bool export_html_to_pdf(QWidget *parent, const QString &html);

// The preview hook gets the printer and the function that paints the pages.
using PrintPreviewHook = std::function<void(QPrinter &printer, const std::function<int(QPrinter *)> &paint)>;
void set_print_preview_hook(PrintPreviewHook hook);
