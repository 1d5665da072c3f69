#include "texttools/text_print.h"
#include "app/core/file_replace.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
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
    static PrintPreviewHook h;
    return h;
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
    if (Qt::mightBeRichText(html))
        document.setHtml(html);
    else
        document.setPlainText(html);
    return print_text_document(document, printer);
}

bool export_html_to_pdf(QWidget *parent, const QString &html)
{
    const QString chosen = choose_save_file(parent, QStringLiteral("Export PDF"), QString(), QStringLiteral("*.pdf"));
    if (chosen.isEmpty())
        return false;
    const QString name = with_default_suffix(chosen, QStringLiteral("pdf"));
    replacing_file file(name);
    QString error;
    if (!file.temp_path().isEmpty()) {
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file.temp_path());
            print_html_document(html, printer);
        }
        // A printer that could not start writes nothing: the earlier file stays.
        if (QFileInfo(file.temp_path()).size() > 0 && file.commit(&error))
            return true;
    }
    const QString where = QDir::toNativeSeparators(name);
    show_warning(parent, QCoreApplication::translate("text_print", "The PDF file could not be written."),
                 error.isEmpty() ? where : where + QLatin1Char('\n') + error);
    return false;
}
