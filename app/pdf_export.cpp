/*
 * Turns text documents and painter-drawn sheets into A4 PDF files, previews and pictures. Both
 * ways of writing a file give the printer the temporary path of a replacing_file, and the target
 * is replaced in finish_printer_pdf, after the painter and the printer have been checked. A sheet
 * file needs the order begin, drawing with new_page between pages, finish; a text document goes
 * through print_text_document in one call. Collecting documents grow at the caller's cursor, their
 * page breaks held in block formats.
 */
#include "app/pdf_export.h"
#include "app/core/globals.h"
#include "app/core/pdf_check.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include "app/print_dialog.h"
#include "app/window_helpers.h"
#include <QPageSize>
#include <memory>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

QString ask_pdf_export_base(QWidget *parent, saved_kind kind, const QString &name, const QString &filter,
                            const QString &too_short)
{
    const QString answer = choose_save_as(parent, kind, name, filter);
    if (answer.isEmpty())
        return {};
    // The last line cuts off four characters, an ending such as ".pdf": "a.pdf" gives "a", while
    // ".pdf" alone would give an empty base, which callers could not tell from a cancel.
    if (answer.size() <= 4) {
        show_warning(nullptr, too_short);
        return {};
    }
    if (answer.contains(QLatin1String(".png")) && answer.contains(QLatin1String(".jpg")))
        return answer;
    return answer.left(answer.size() - 4);
}

bool finish_printer_pdf(QPainter *painter, const QPrinter &printer, replacing_file &out, QString *error)
{
    // The printer says nothing of why it failed: the disk may.
    const auto fail = [&](const QString &why) {
        const QString room = no_room_reason(out.temp_path());
        if (error)
            *error = room.isEmpty() ? why : why + QStringLiteral(": ") + room;
        return false;
    };
    // Ending the painter makes the printer write the rest of the file, so it has to come before
    // the state check and the commit. A null painter means that the printing has already ended its
    // own.
    if (painter && painter->isActive() && !painter->end())
        return fail(QStringLiteral("the printer could not end the file"));
    if (printer.printerState() == QPrinter::Error)
        return fail(QStringLiteral("the printer reported an error"));
    return out.commit(error);
}

// Members go in reverse order of declaration: a file dropped without finish() still has its
// painter destroyed before the printer it draws on.
pdf_sheet_file::pdf_sheet_file(const QString &path)
    : out_(path, pdf_is_complete), printer_(QPrinter::ScreenResolution)
{
}

bool pdf_sheet_file::begin(quint32 use_margins)
{
    // An empty temporary path means that no file could be made; the printer is then not set up at
    // all.
    return !out_.temp_path().isEmpty() && setup_pdf_printer(printer_, painter_, out_.temp_path(), use_margins);
}

bool pdf_sheet_file::finish(QString *error) { return finish_printer_pdf(&painter_, printer_, out_, error); }

bool print_document_pdf(const QTextDocument &document, const QString &path, QString *error)
{
    replacing_file out(path, pdf_is_complete);
    if (out.temp_path().isEmpty()) {
        if (error)
            *error = QStringLiteral("no file could be made beside %1").arg(path);
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.temp_path());
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFontEmbeddingEnabled(true);
    if (print_text_document(document, printer) <= 0) {
        if (error)
            *error = QStringLiteral("the document has no page to print");
        return false;
    }
    // A printer that could not start wrote nothing: the earlier file stays.
    return finish_printer_pdf(nullptr, printer, out, error);
}

// With Qt's default margin of 4 on each side, the 595 points of A4 leave 587.
qreal printed_text_width()
{
    // The page is laid out at one document unit per point (print_text_document).
    return QPageSize(QPageSize::A4).sizePoints().width() - 2 * QTextDocument().documentMargin();
}

void preview_document_pages(QWidget *parent, const QTextDocument &document,
                            const std::function<void(QPrinter *)> &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, parent, Qt::Window);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    if (auto *preview = dialog.findChild<QPrintPreviewWidget *>())
        preview->fitToWidth();
    // The printer, dialog and document are held by reference; that works because exec() returns
    // only once the dialog is closed, while all three still exist.
    route_preview_printing(dialog, printer,
                           [&document](QPrinter &target) { return print_text_document(document, target); });
    dialog.exec();
}

// The result speaks for the PDF alone: the page count of the print on the preview's printer is not
// looked at.
bool print_preview_pages(const QTextDocument &document, QPrinter *printer, const QString &file, QString *error)
{
    // The preview's pages are the file's.
    print_text_document(document, *printer);
    return print_document_pdf(document, file, error);
}

QImage printed_sheet_picture(const std::function<int(QPainter &)> &draw, int *result)
{
    // setup_pdf_printer's resolution.
    constexpr int kDpi = 120;
    // At 120 dots per inch A4 is 992 x 1403 pixels. The dots per metre (120 / 0.0254, rounded to
    // 4724) make fonts sized in points come out at that resolution too.
    QImage page(QPageSize(QPageSize::A4).sizePixels(kDpi), QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(kDpi / 0.0254));
    page.setDotsPerMeterY(qRound(kDpi / 0.0254));
    page.fill(Qt::white);
    QPainter painter(&page);
    apply_pdf_margins(painter, __ui32_use_margins_pdf);
    const int drawn = draw(painter);
    painter.end();
    if (result)
        *result = drawn;
    // The two sides shrink by slightly different factors (795 / 992 and 1124 / 1403), so the
    // aspect ratio is ignored to get exactly the sheet's size.
    return page.scaled(795, 1124, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void start_document_page(QTextCursor &cursor)
{
    QTextBlockFormat page_break;
    page_break.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // keep_parts_on_pages reads this break as the start of a document of its own: the next marked
    // part counts as a first part again.
    cursor.insertBlock(page_break);
}

void append_document_page(QTextCursor &cursor, const QTextDocument &page, bool new_page)
{
    if (new_page)
        start_document_page(cursor);
    cursor.insertFragment(QTextDocumentFragment(&page));
}
