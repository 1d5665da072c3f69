/*
 * Sends the edited text to a printer, a preview or a PDF. Printing works on the document itself or
 * on a temporary one made from the selection, while preview and PDF take the HTML that printHtml
 * generates when asked.
 */
#include "app/print_dialog.h"
#include "texttools/rich_text_window.h"
#include "texttools/text_print.h"
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

QString rich_text_window::printHtml() const { return editing_area->document()->toHtml(); }

void rich_text_window::filePrint()
{
    QPrinter printer(QPrinter::HighResolution);
    PrintOffer offer;
    // The dialog is told about a selection before it opens, so this is read first.
    offer.selection = editing_area->textCursor().hasSelection();
    offer.title = tr("Print Document");
    print_with_dialog(this, printer, 0, [this](QPrinter &p) {
        // The selection alone, when the teacher chose it in the dialog.
        const QTextCursor cursor = editing_area->textCursor();
        // Both conditions must hold; otherwise the whole document is printed.
        if (p.printRange() == QPrinter::Selection && cursor.hasSelection()) {
            QTextDocument selected;
            // The fragment keeps its formatting, and the temporary document lives until printing
            // returns.
            QTextCursor(&selected).insertFragment(cursor.selection());
            return print_text_document(selected, p);
        }
        return print_text_document(*editing_area->document(), p);
    }, offer);
}

void rich_text_window::filePrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    run_document_print_preview(this, printer, [this](QPrinter *p) { return print_html_document(printHtml(), *p); },
                               preview_fits_width);
}

void rich_text_window::printPreview(QPrinter *printer) { print_html_document(printHtml(), *printer); }

void rich_text_window::filePrintPdf() { export_html_to_pdf(this, printHtml()); }
