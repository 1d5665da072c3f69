#pragma once
// What the exports of one PDF page per version or per person share: the
// file they write, a PDF of sheet pages drawn with a painter, a PDF of a
// text document, and the loop over the rows under a progress dialog.
#include "app/core/file_replace.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <functional>

class QTextCursor;
class QTextDocument;
class QWidget;

// Asks for the PDF of `kind` in its save dialog, proposing `name`. Returns
// the base name: the answer without its last 4 characters, or whole when it
// holds both ".png" and ".jpg". Empty when cancelled, or when the answer has
// 4 characters or fewer (then `too_short` is shown).
QString ask_pdf_export_base(QWidget *parent, saved_kind kind, const QString &name, const QString &filter,
                            const QString &too_short);

// A PDF that a printer wrote to `out`'s temporary file counts as written only
// when the painter (if still active) ends, the printer reports no error and
// the file is whole; then it replaces the target. False otherwise, the
// earlier file kept and the reason in `error`.
bool finish_printer_pdf(QPainter *painter, const QPrinter &printer, replacing_file &out, QString *error);

// Sheet pages drawn on a painter set up as setup_pdf_printer does, written
// to a temporary file and put in place by finish().
class pdf_sheet_file {
public:
    explicit pdf_sheet_file(const QString &path);
    // False when the file cannot be started.
    bool begin(quint32 use_margins);
    QPainter &painter() { return painter_; }
    void new_page() { printer_.newPage(); }
    // Ends the painter and puts the file in place; false (reason in `error`) when it could not.
    bool finish(QString *error = nullptr);

private:
    replacing_file out_;
    QPrinter printer_;
    QPainter painter_;
};

// The one way a sheet's document becomes a PDF file: its pages on A4 in high
// resolution, full page, fonts embedded, written to a temporary file and
// renamed over `path` once whole. False, the earlier file kept, when it could
// not be written; then `error` says why where the system told.
bool print_document_pdf(const QTextDocument &document, const QString &path, QString *error = nullptr);
// The width a document's text takes on the A4 page print_document_pdf
// prints it on, in the document's own units: a wider image leaves the page.
qreal printed_text_width();
// The print preview of a document's pages, fitted to the page width; each
// paint request runs `paint`. The preview's own print button prints them.
void preview_document_pages(QWidget *parent, const QTextDocument &document,
                            const std::function<void(QPrinter *)> &paint);
// Prints a copy of the document on the preview's printer and once more as a
// PDF at `file`; false (reason in `error`) when the file could not be written.
bool print_preview_pages(const QTextDocument &document, QPrinter *printer, const QString &file, QString *error);

// A sheet page as its PDF draws it: `draw` paints it on the A4 page at the
// PDF's resolution, with its margins (as setup_pdf_printer sets a printer up),
// and the page comes back at the sheet's 795 x 1124, so that a preview shows
// what prints. `result`, when given, takes what `draw` returned.
QImage printed_sheet_picture(const std::function<int(QPainter &)> &draw, int *result = nullptr);

// Starts a new page in a collecting document.
void start_document_page(QTextCursor &cursor);
// Appends a page's content to a collecting document, on a new page when asked.
void append_document_page(QTextCursor &cursor, const QTextDocument &page, bool new_page);

enum class export_end { done, cancelled, failed };
// Runs `row(i)` for the n rows under `progress`: after each row its value is
// i, events are processed and a cancel ends the loop; `between(i)` runs
// before row i + 1. A row that returns false ends it as failed. When all are
// done the value is n.
template <typename Progress, typename Row, typename Between>
export_end export_rows(Progress &progress, int n, Row row, Between between)
{
    for (int i = 0; i < n; ++i) {
        if (!row(i))
            return export_end::failed;
        progress.set_value(i);
        progress.process_events();
        if (progress.was_canceled())
            return export_end::cancelled;
        if (i != n - 1)
            between(i);
    }
    progress.set_value(n);
    return export_end::done;
}
template <typename Progress, typename Row>
export_end export_rows(Progress &progress, int n, Row row)
{
    return export_rows(progress, n, row, [](int) {});
}

// What the export of one file of sheets says when it stops, in its window's words.
struct sheet_export_texts {
    QString not_written;   // the file could not be written
    QString does_not_fit;  // the drawer returned 0
};
// The sheets of n rows as the pages of one PDF at `file`: `draw(i, painter)`
// draws row i on the current page and returns the drawer's result. A cancel
// keeps the pages drawn so far; a failure is said and its file left out.
template <typename Progress, typename Draw>
export_end export_sheets_one_file(QWidget *parent, Progress &progress, const QString &file, int n,
                                  quint32 use_margins, Draw draw, const sheet_export_texts &texts)
{
    progress.process_events();
    pdf_sheet_file out(file);
    if (!out.begin(use_margins)) {
        show_warning(parent, texts.not_written);
        return export_end::failed;
    }
    const export_end end = export_rows(
        progress, n, [&](int i) { return draw(i, out.painter()) != 0; }, [&](int) { out.new_page(); });
    if (end == export_end::failed) {
        show_warning(parent, texts.does_not_fit);
        return end;
    }
    QString error;
    if (!out.finish(&error) && end == export_end::done) {
        show_warning(parent, texts.not_written, error);
        return export_end::failed;
    }
    return end;
}
