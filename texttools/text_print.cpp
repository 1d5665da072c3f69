/*
 * Shows a print preview, prints an HTML text on a given printer and exports one to PDF. Printing
 * and export both put the text through fill_document(), so they agree on what is rich and what is
 * plain text. The preview knows nothing of texts: it calls the paint function it is given, or
 * hands printer and function to the hook when one is set.
 */
#include "texttools/text_print.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include "app/pdf_export.h"
#include "app/print_dialog.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTextDocument>

namespace {
PrintPreviewHook &preview_hook()
{
    // A local static is built at the first call, so the hook exists even if it is set during
    // program start-up.
    static PrintPreviewHook h;
    return h;
}
// Rich text as HTML, anything else as plain text.
void fill_document(QTextDocument &document, const QString &html)
{
    if (Qt::mightBeRichText(html))
        document.setHtml(html);
    else
        document.setPlainText(html);
}
}  // namespace

void set_print_preview_hook(PrintPreviewHook hook) { preview_hook() = std::move(hook); }

void run_document_print_preview(QWidget *parent, QPrinter &printer, const std::function<int(QPrinter *)> &paint,
                                bool fit_width)
{
    if (preview_hook()) {
        preview_hook()(printer, paint);
        return;
    }
    QPrintPreviewDialog preview(&printer, parent, Qt::Window);
    // The dialog asks for the pages whenever it lays them out, so paint can run more than once for
    // one preview.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [paint](QPrinter *p) { paint(p); });
    route_preview_printing(preview, printer, [paint](QPrinter &p) { return paint(&p); });
    if (fit_width)
        if (auto *widget = preview.findChild<QPrintPreviewWidget *>())
            widget->fitToWidth();
    preview.exec();
}

int print_html_document(const QString &html, QPrinter &printer)
{
    QTextDocument document;
    fill_document(document, html);
    return print_text_document(document, printer);
}

bool export_html_to_pdf(QWidget *parent, const QString &html)
{
    const QString chosen = choose_save_as(parent, saved_kind::text_pdf, QCoreApplication::translate("text_print", "text"),
                                          QStringLiteral("*.pdf"),
                                          QCoreApplication::translate("text_print", "Export PDF"));
    // Cancelling ends here without a warning, unlike a failed write below, though both return
    // false.
    if (chosen.isEmpty())
        return false;
    const QString name = with_default_suffix(chosen, QStringLiteral("pdf"));
    QTextDocument document;
    fill_document(document, html);
    QString error;
    if (print_document_pdf(document, name, &error))
        return true;
    const QString where = QDir::toNativeSeparators(name);
    show_warning(parent, QCoreApplication::translate("text_print", "The PDF file could not be written."),
                 error.isEmpty() ? where : where + QLatin1Char('\n') + error);
    return false;
}
