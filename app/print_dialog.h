#pragma once
// Every print the program offers goes through here. The dialog always offers
// printing to a PDF file (the only choice on a machine without printers), and
// a print never ends without a word: where it went, or that it failed, was
// cancelled or held no page. Tests set a hook that answers the dialog.
#include <QString>
#include <functional>

class QPrintPreviewDialog;
class QPrinter;
class QTextDocument;
class QWidget;

// What a painter returns besides the number of pages it printed.
inline constexpr int kPrintFailed = -1;
inline constexpr int kPrintCancelled = -2;
using PrintPainter = std::function<int(QPrinter &printer)>;

// What a dialog offers beyond the pages: printing only the selected text, and its own title.
struct PrintOffer {
    bool selection = false;
    QString title;
};

// Asks where and what to print; false when the user cancelled. Without a
// printer the dialog starts on a PDF file named after the document, in the
// user's own folder. `page_count` 0 offers no page range.
bool ask_print_settings(QWidget *parent, QPrinter &printer, int page_count, const PrintOffer &offer = {});
// Asks, paints and reports; true when pages were printed.
bool print_with_dialog(QWidget *parent, QPrinter &printer, int page_count, const PrintPainter &paint,
                       const PrintOffer &offer = {});
// The word after a print, given what the painter returned; `why` a failure's reason, when known.
void report_print(QWidget *parent, const QPrinter &printer, int pages, const QString &why = QString());

// Prints a rich-text document as its pages, each marked part on one page
// where it fits (app/page_parts.h); returns how many there are.
int print_text_document(const QTextDocument &document, QPrinter &printer);

// A print-preview dialog's own print button asks and reports through
// print_with_dialog too; the dialog closes after a print.
void route_preview_printing(QPrintPreviewDialog &dialog, QPrinter &printer, const PrintPainter &paint);

using PrintDialogHook = std::function<bool(QPrinter &printer)>;
void set_print_dialog_hook(PrintDialogHook hook);
