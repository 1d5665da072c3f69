// Every PDF writer on a disk with room, on a nearly full one and on a full
// one: success only with a whole file in place, else the earlier file stays
// byte for byte and the writer says it failed. And the check of a whole PDF.
#include "app/core/pdf_check.h"
#include "app/message_box.h"
#include "app/pdf_export.h"
#include "app/print_dialog.h"
#include "tests/support/full_disk.h"
#include "tests/support/test_files.h"
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>
#include <functional>

namespace {
using test_files::read_all;

// Pages that hold enough to make a file of a few hundred KB: text in a font
// of its own (embedded) and a picture that does not compress.
QImage noise(int seed)
{
    QImage image(300, 300, QImage::Format_RGB32);
    quint32 v = quint32(seed) * 2654435761u + 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            v = v * 1664525u + 1013904223u;
            image.setPixel(x, y, v >> 8);
        }
    return image;
}

void draw_sheet_page(QPainter &painter, int page)
{
    painter.setFont(QFont(QStringLiteral("Arial"), 14));
    painter.drawText(QPointF(60, 80), QStringLiteral("Sheet %1: answer every question").arg(page));
    painter.drawImage(QRectF(60, 120, 600, 600), noise(page));
}

// Statement pages with pictures by file name, as statements hold them.
void fill_document(QTextDocument &document, int pages)
{
    static QTemporaryDir pictures;
    QTextCursor cursor(&document);
    for (int p = 0; p < pages; ++p) {
        const QString picture = pictures.filePath(QStringLiteral("noise%1.png").arg(p));
        if (!QFile::exists(picture))
            noise(p).save(picture);
        if (p > 0)
            start_document_page(cursor);
        cursor.insertText(QStringLiteral("Statement page %1 ").arg(p + 1).repeated(40));
        cursor.insertImage(picture);
    }
}

using pdf_writer = std::function<bool(const QString &path, QString *error)>;

const int kPages = 3;
}  // namespace
Q_DECLARE_METATYPE(pdf_writer)

class TestPdfWriters : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        set_message_hook([this](const MessageRequest &r) {
            messages << r;
            return int(QMessageBox::Ok);
        });
    }
    void cleanup()
    {
        set_message_hook(nullptr);
        set_print_dialog_hook(nullptr);
        messages.clear();
    }

    void complete_pdf_check()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("whole.pdf");
        QTextDocument document;
        fill_document(document, 2);
        QVERIFY(print_document_pdf(document, path));
        const QByteArray whole = read_all(path);
        QString why;
        QVERIFY2(pdf_is_complete(whole, &why), qPrintable(why));
        QVERIFY(pdf_is_complete(whole + "\r\n \n"));
        // Cut anywhere, or missing a piece in the middle: never whole.
        for (const qsizetype keep : {qsizetype(0), qsizetype(10), whole.size() / 3, whole.size() - 30, whole.size() - 6}) {
            QVERIFY2(!pdf_is_complete(whole.left(keep), &why), qPrintable(QString::number(keep)));
            QVERIFY(!why.isEmpty());
        }
        QByteArray holed = whole;
        holed.remove(whole.size() / 2, 4096);
        QVERIFY(!pdf_is_complete(holed, &why));
        QVERIFY(!pdf_is_complete(QByteArray(30000, 'p')));
        // A crafted table whose numbers would run past the largest number.
        const QByteArray head = "%PDF-1.4\n";
        const QByteArray crafted = head + "xref\n9223372036854775807 2\n0000000000 65535 f \n0000000009 00000 n \n"
                                          "trailer\n<<>>\nstartxref\n" + QByteArray::number(head.size()) + "\n%%EOF\n";
        QVERIFY(!pdf_is_complete(crafted, &why));
        QCOMPARE(why, QStringLiteral("the PDF file's cross-reference table is broken"));
    }

    void full_disk_keeps_the_earlier_file_data()
    {
        QTest::addColumn<pdf_writer>("write");
        QTest::newRow("print_document_pdf") << pdf_writer([](const QString &path, QString *error) {
            QTextDocument document;
            fill_document(document, kPages);
            return print_document_pdf(document, path, error);
        });
        QTest::newRow("pdf_sheet_file") << pdf_writer([](const QString &path, QString *error) {
            pdf_sheet_file out(path);
            if (!out.begin(0))
                return false;
            for (int p = 0; p < kPages; ++p) {
                if (p > 0)
                    out.new_page();
                draw_sheet_page(out.painter(), p);
            }
            return out.finish(error);
        });
        QTest::newRow("print_with_dialog") << pdf_writer([](const QString &path, QString *) {
            set_print_dialog_hook([path](QPrinter &p) {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(path);
                return true;
            });
            QPrinter printer(QPrinter::HighResolution);
            return print_with_dialog(nullptr, printer, kPages, [](QPrinter &p) {
                QPainter painter;
                if (!painter.begin(&p))
                    return kPrintFailed;
                for (int k = 0; k < kPages; ++k) {
                    if (k > 0)
                        p.newPage();
                    painter.scale(4, 4);
                    draw_sheet_page(painter, k);
                    painter.resetTransform();
                }
                return painter.end() ? kPages : kPrintFailed;
            });
        });
    }

    void full_disk_keeps_the_earlier_file()
    {
        QFETCH(pdf_writer, write);
        FullDisk disk("16m");
        if (!disk.really_full())
            QSKIP("no tmpfs can be mounted here: a printer's own writes cannot be made to fail");
        const QString path = disk.folder() + "exam.pdf";
        // With room: a whole file, and said so.
        QString error;
        QVERIFY2(write(path, &error), qPrintable(error));
        const QByteArray earlier = read_all(path);
        QVERIFY2(pdf_is_complete(earlier, &error), qPrintable(error));
        QVERIFY2(earlier.size() > 300 * 1024, qPrintable(QString::number(earlier.size())));
        QCOMPARE(disk.entries(), QStringList{"exam.pdf"});

        // Room for about half a file, then none: nothing replaces the earlier one.
        for (const qint64 room : {earlier.size() / 2, qint64(0)}) {
            QVERIFY(disk.leave_free(room));
            messages.clear();
            error.clear();
            QVERIFY(!write(path, &error));
            QCOMPARE(read_all(path), earlier);
            QCOMPARE(disk.entries(), QStringList{"exam.pdf"});
            for (const MessageRequest &m : messages)
                QVERIFY2(m.kind != MessageRequest::Success, qPrintable(m.text));
            QVERIFY(!error.isEmpty() || !messages.isEmpty());
            // Why, as the system or the check of the file said it.
            const QString why = error.isEmpty() ? messages.last().informative : error;
            QVERIFY2(why.contains("No space left on device") || why.contains("not complete"), qPrintable(why));
        }
    }

private:
    QList<MessageRequest> messages;
};

QTEST_MAIN(TestPdfWriters)
#include "test_pdf_writers.moc"
