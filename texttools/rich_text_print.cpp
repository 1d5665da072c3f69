#include "app/print_dialog.h"
#include "texttools/rich_text_window.h"
#include "texttools/text_print.h"
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>

QString rich_text_window::printHtml() const { return editing_area->document()->toHtml(); }

void rich_text_window::filePrint()
{
    QPrinter printer(QPrinter::HighResolution);
    PrintOffer offer;
    offer.selection = editing_area->textCursor().hasSelection();
    offer.title = tr("Print Document");
    print_with_dialog(this, printer, 0, [this](QPrinter &p) {
        editing_area->print(&p);
        return p.printerState() == QPrinter::Error ? kPrintFailed : 1;
    }, offer);
}

void rich_text_window::filePrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    run_document_print_preview(this, printer, [this](QPrinter *p) { printPreview(p); }, preview_fits_width);
}

void rich_text_window::printPreview(QPrinter *printer) { print_html_document(printHtml(), printer); }

void rich_text_window::filePrintPdf() { export_html_to_pdf(this, printHtml()); }
