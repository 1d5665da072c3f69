/*
 * Asks where a print goes, runs the caller's painter on that printer and tells the user how it
 * ended. In print_with_dialog the settings are asked first, then the painter returns a page count
 * or a negative code, and report_print turns that number into a message. The QPrinter carries the
 * choice from step to step: its output format and file name say whether a PDF file or a device is
 * meant. Preview dialogs are rewired to the same path, and print_text_document is a painter for
 * rich text. A hook, once set, answers in place of the dialog.
 */
#include "app/print_dialog.h"
#include "app/page_parts.h"
#include "app/core/file_replace.h"
#include "app/core/pdf_check.h"
#include "app/core/safe_name.h"
#include "app/pdf_export.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QAction>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace {
PrintDialogHook &hook()
{
    // Made on first use and empty until set, so it does not matter whether the setter or a print
    // comes first.
    static PrintDialogHook h;
    return h;
}

QString tr_print(const char *text) { return QCoreApplication::translate("print_dialog", text); }

// Without printers a native print has nowhere to go: start on a PDF file.
void prefer_pdf_without_printers(QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return;
    // A printer set to PDF but without a file name passes this test even where printers exist, and
    // gets a name below.
    if (!QPrinterInfo::availablePrinterNames().isEmpty() && printer.outputFormat() == QPrinter::NativeFormat)
        return;
    const QString name = safe_path_component(printer.docName().isEmpty() ? tr_print("print") : printer.docName());
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir(save_folder_of(saved_kind::none)).filePath(name + QStringLiteral(".pdf")));
}
}  // namespace

void set_print_dialog_hook(PrintDialogHook h) { hook() = std::move(h); }

bool ask_print_settings(QWidget *parent, QPrinter &printer, int page_count, const PrintOffer &offer)
{
    if (page_count > 0)
        printer.setFromTo(1, page_count);
    prefer_pdf_without_printers(printer);
    // Asked after the page range and the PDF default are set, so a hook gets the printer as the
    // dialog would, and its answer counts as the user's.
    if (hook())
        return hook()(printer);
    QPrintDialog dialog(&printer, parent);
    QAbstractPrintDialog::PrintDialogOptions options =
        QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies;
    if (page_count > 0) {
        dialog.setMinMax(1, page_count);
        options |= QAbstractPrintDialog::PrintPageRange;
    }
    if (offer.selection)
        options |= QAbstractPrintDialog::PrintSelection;
    // This replaces the dialog's whole set of options: a page range or selection not added above
    // is not offered.
    dialog.setOptions(options);
    dialog.setWindowTitle(offer.title.isEmpty() ? tr_print("Print") : offer.title);
    return dialog.exec() == QDialog::Accepted;
}

void report_print(QWidget *parent, const QPrinter &printer, int pages, const QString &why)
{
    const bool to_file = printer.outputFormat() == QPrinter::PdfFormat;
    const QString file = printer.outputFileName();
    // The cancel code is negative too, so it must be told apart before the test for failures
    // below.
    if (pages == kPrintCancelled) {
        show_warning(parent, tr_print("The print was cancelled."),
                     to_file ? tr_print("Nothing was written to the file %1.").arg(QDir::toNativeSeparators(file))
                             : QString());
        return;
    }
    if (pages == 0) {
        show_warning(parent, tr_print("Nothing was printed: the chosen pages hold no page of the document."));
        return;
    }
    // A PDF that is not there or holds nothing was not printed, whatever the painter says.
    if (pages < 0 || (to_file && QFileInfo(file).size() <= 0)) {
        // A missing file has size 0 for QFileInfo, so it ends here even when the painter counted
        // pages.
        QString said = to_file ? tr_print("The file %1 could not be written.").arg(QDir::toNativeSeparators(file))
                               : tr_print("The printer %1 did not accept it.").arg(printer.printerName());
        if (!why.isEmpty())
            said += QLatin1Char('\n') + why;
        show_warning(parent, tr_print("The document could not be printed."), said);
        return;
    }
    if (to_file)
        show_success(parent, tr_print("The document was printed to the file %1.").arg(QDir::toNativeSeparators(file)));
    else
        show_success(parent, tr_print("The document was sent to the printer %1.").arg(printer.printerName()));
}

bool print_with_dialog(QWidget *parent, QPrinter &printer, int page_count, const PrintPainter &paint,
                       const PrintOffer &offer)
{
    if (!ask_print_settings(parent, printer, page_count, offer))
        return false;
    // Stays so when no temporary file can be made, as the painter is then not run.
    int pages = kPrintFailed;
    QString why;
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // A PDF file is printed beside its name and renamed over it only when whole.
        const QString target = printer.outputFileName();
        replacing_file file(target, pdf_is_complete);
        bool whole = false;
        if (!file.temp_path().isEmpty()) {
            printer.setOutputFileName(file.temp_path());
            pages = paint(printer);
            whole = pages > 0 && finish_printer_pdf(nullptr, printer, file, &why);
            // Put back before the report, which names the printer's file and checks its size; the
            // printer must not keep the temporary name for a later print either.
            printer.setOutputFileName(target);
        } else {
            file.commit(&why);  // says why no file could be made there
        }
        // Three pages painted but not put in place become a failure. Zero and the negative codes
        // pass unchanged, so that the report can tell them apart.
        if (pages > 0 && !whole)
            pages = kPrintFailed;
    } else {
        pages = paint(printer);
    }
    report_print(parent, printer, pages, why);
    return pages > 0;
}

int print_text_document(const QTextDocument &document, QPrinter &printer)
{
    // The page size and the added breaks change a document, so they go to a copy and the caller's
    // stays as it is.
    QTextDocument copy;
    copy.setHtml(document.toHtml());
    // Must come before keep_parts_on_pages, which does nothing without a page height. In points, a
    // full A4 page is 595 x 842 units.
    copy.setPageSize(printer.pageRect(QPrinter::Point).size());
    keep_parts_on_pages(copy);
    // Counted after the breaks are set, since they can add pages.
    const int pages = copy.pageCount();
    copy.print(&printer);
    return pages;
}

void route_preview_printing(QPrintPreviewDialog &dialog, QPrinter &printer, const PrintPainter &paint)
{
    // Looked up in Qt's own translation context, so that the button is also found when the
    // interface is translated.
    const QString print_text = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction *action : dialog.findChildren<QAction *>()) {
        if (action->text() != print_text)
            continue;
        // Cuts the dialog's own handling of the button; otherwise its print dialog would open as
        // well.
        QObject::disconnect(action, nullptr, &dialog, nullptr);
        // The printer is held by reference and must outlive the dialog; the painter is copied. The
        // page count is not known here, so 0 leaves out the page range.
        QObject::connect(action, &QAction::triggered, &dialog, [&dialog, &printer, paint] {
            if (print_with_dialog(&dialog, printer, 0, paint))
                dialog.accept();
        });
    }
}
