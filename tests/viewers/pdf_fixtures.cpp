/*
 * Makes PDF files in two ways: by drawing answer sheets through a printer and painter, and by
 * assembling the bytes by hand. The second way collects numbered object bodies in a Writer, then
 * writes them in number order, notes the byte offset of each, and ends with the cross-reference
 * table and trailer that point back to them. Strings and streams are encrypted at the moment they
 * are made, so the key has to be set before the first of them. Both writers report failure by
 * returning false.
 */
#include "tests/viewers/pdf_fixtures.h"
#include "app/window_helpers.h"
#include "sheets/plantilla_entry_points.h"
#include <QCryptographicHash>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <functional>
#include <map>

bool write_exam_template_pdf(const QString &path, int pages)
{
    QPrinter printer(QPrinter::HighResolution);
    // Declared after the printer so that it is destroyed first; a painter must not outlive the
    // device it draws on.
    QPainter painter;
    if (!setup_pdf_printer(printer, painter, path, 0))
        return false;
    for (int i = 0; i < pages; ++i) {
        // A page break goes only between sheets: three sheets need two, and one after the last
        // would add a blank page.
        if (i > 0)
            printer.newPage();
        plantilla_exam_pdf(painter, QStringLiteral("12345"), 20, 4, true, false, false, "ID", "Code", "Group",
                           QStringLiteral("Exam %1").arg(i + 1), "Mark one answer per question.", "Name",
                           "Surname", "Date", false, 0, QString(), 8);
    }
    // Ending the painter completes the PDF, so the caller can open the file as soon as this
    // returns.
    return painter.end();
}

namespace {
// Fills short passwords up to 32 bytes in padded(), and is also the plain text that is encrypted
// into the /U entry.
const unsigned char pad_bytes[32] = {0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E,
                                     0x56, 0xFF, 0xFA, 0x01, 0x08, 0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68,
                                     0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A};

// The key must not be empty, because its size is used as a divisor. The state is local, so every
// call restarts the key stream, and running the output through again with the same key gives the
// input back.
QByteArray rc4(const QByteArray &key, const QByteArray &data)
{
    unsigned char s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        // char may be signed; without the cast, key bytes above 127 could enter the sum as
        // negative numbers.
        j = (j + s[i] + static_cast<unsigned char>(key[i % key.size()])) & 0xFF;
        std::swap(s[i], s[j]);
    }
    QByteArray out(data.size(), 0);
    for (int n = 0, i = 0, j = 0; n < data.size(); ++n) {
        i = (i + 1) & 0xFF;
        j = (j + s[i]) & 0xFF;
        std::swap(s[i], s[j]);
        out[n] = static_cast<char>(data[n] ^ s[(s[i] + s[j]) & 0xFF]);
    }
    return out;
}

QByteArray md5(const QByteArray &b) { return QCryptographicHash::hash(b, QCryptographicHash::Md5); }

// The result is always 32 bytes: a 5-byte password gets the first 27 pad bytes, and a longer one
// than 32 is cut.
QByteArray padded(const QByteArray &password)
{
    QByteArray p = password.left(32);
    p.append(reinterpret_cast<const char *>(pad_bytes), 32 - p.size());
    return p;
}

// Lowest byte first: 10 in three bytes is 0A 00 00, and -44 in four bytes is D4 FF FF FF.
QByteArray little_endian(qint64 value, int bytes)
{
    QByteArray b;
    for (int i = 0; i < bytes; ++i)
        b.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    return b;
}

QByteArray escaped(const QString &text)
{
    QByteArray b = text.toLatin1();
    // Backslashes go first; done last, the replacement would also double the ones just added
    // before the parentheses.
    b.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)");
    return b;
}

struct Writer {
    QByteArray key;  // empty: no encryption
    // The map keeps the numbers sorted, which write_hand_pdf relies on to find the highest one at
    // the end.
    std::map<int, QByteArray> objects;

    // The object number must be the one the body is stored under, since a reader derives the key
    // from it. The 5-byte file key, 3 bytes of number and 2 bytes of generation 0 are hashed, and
    // 10 bytes of the hash are kept.
    QByteArray crypt(int object, const QByteArray &data) const
    {
        if (key.isEmpty())
            return data;
        const QByteArray k = md5(key + little_endian(object, 3) + little_endian(0, 2)).left(key.size() + 5);
        return rc4(k, data);
    }
    QByteArray string(int object, const QString &text) const
    {
        if (key.isEmpty())
            return "(" + escaped(text) + ")";
        // Encrypted bytes can take any value, parentheses included, so they are written as a hex
        // string, which needs no escaping.
        return "<" + crypt(object, text.toLatin1()).toHex() + ">";
    }
    QByteArray stream(int object, const QByteArray &data) const
    {
        const QByteArray c = crypt(object, data);
        // /Length counts the bytes between the line breaks, not the break before endstream.
        return "<< /Length " + QByteArray::number(c.size()) + " >>\nstream\n" + c + "\nendstream";
    }
};
}  // namespace

bool write_hand_pdf(const QString &path, const HandPdf &pdf)
{
    Writer w;
    const int n = pdf.page_sizes.size();
    // The hex form goes into the trailer and its raw bytes into the key, so both must come from
    // the same hash or the password won't open the file.
    const QByteArray id = md5(path.toUtf8()).toHex().left(32);
    const QByteArray id_bytes = QByteArray::fromHex(id);
    const qint64 permissions = -44;
    QByteArray o_entry, u_entry;
    // The order is fixed: the key is hashed from the /O entry, and the /U entry is encrypted with
    // that key.
    if (!pdf.user_password.isEmpty()) {
        const QByteArray owner_key = md5(padded("owner")).left(5);
        o_entry = rc4(owner_key, padded(pdf.user_password));
        w.key = md5(padded(pdf.user_password) + o_entry + little_endian(permissions, 4) + id_bytes).left(5);
        u_entry = rc4(w.key, QByteArray(reinterpret_cast<const char *>(pad_bytes), 32));
    }
    // 1 catalog, 2 pages, 3 font, 4 outlines, pages from 10 (page, contents), outline items from 1000.
    auto page_obj = [](int i) { return 10 + 2 * i; };
    QByteArray kids;
    for (int i = 0; i < n; ++i) {
        kids += QByteArray::number(page_obj(i)) + " 0 R ";
        const QSizeF s = pdf.page_sizes[i];
        w.objects[page_obj(i)] = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + QByteArray::number(s.width()) +
                                 " " + QByteArray::number(s.height()) + "] /Contents " +
                                 QByteArray::number(page_obj(i) + 1) +
                                 " 0 R /Resources << /Font << /F1 3 0 R >> >> >>";
        QByteArray content;
        const QStringList lines = i < pdf.page_lines.size() ? pdf.page_lines[i] : QStringList();
        // PDF measures y from the bottom edge, so lines count down: on a page 792 points high they
        // sit at 720, 680, 640.
        double y = s.height() - 72;
        for (const QString &line : lines) {
            // Every line has its own BT and ET, which resets the text position; inside one block
            // the Td offsets would add up.
            content += "BT /F1 18 Tf 72 " + QByteArray::number(y) + " Td (" + escaped(line) + ") Tj ET\n";
            y -= 40;
        }
        w.objects[page_obj(i) + 1] = w.stream(page_obj(i) + 1, content);
    }
    w.objects[2] = "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(n) + " >>";
    w.objects[3] = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>";

    // Page 494 uses 998 and 999, so up to 495 pages stay clear of the outline numbers.
    int next = 1000;
    // Writes one level of the outline, calls itself for children, and returns the first and last
    // number of the level for the parent's /First and /Last. It is a std::function because a plain
    // lambda can't name itself.
    std::function<QPair<int, int>(const QVector<OutlineEntry> &, int)> add_level =
        [&](const QVector<OutlineEntry> &entries, int parent) -> QPair<int, int> {
        QVector<int> ids;
        // The whole level gets its numbers before any children do, so /Next is known in advance.
        // With two top entries, 1000 and 1001, the first child is 1002.
        for (int k = 0; k < entries.size(); ++k)
            ids.append(next++);
        for (int k = 0; k < entries.size(); ++k) {
            const OutlineEntry &e = entries[k];
            QByteArray d = "<< /Title " + w.string(ids[k], e.title) + " /Parent " + QByteArray::number(parent) + " 0 R";
            if (k > 0)
                d += " /Prev " + QByteArray::number(ids[k - 1]) + " 0 R";
            if (k + 1 < entries.size())
                d += " /Next " + QByteArray::number(ids[k + 1]) + " 0 R";
            if (e.page >= 0) {
                const QByteArray target =
                    e.page_as_number ? QByteArray::number(e.page) : QByteArray::number(page_obj(e.page)) + " 0 R";
                // null tells the reader to keep the current value, while 0 is a real coordinate.
                // Page index 1 with only top set to 700 gives 12 0 R /XYZ null 700 null.
                d += " /Dest [" + target + " /XYZ " + (e.left >= 0 ? QByteArray::number(e.left) : "null") + " " +
                     (e.top >= 0 ? QByteArray::number(e.top) : "null") + " null]";
            }
            if (!e.children.isEmpty()) {
                const QPair<int, int> c = add_level(e.children, ids[k]);
                d += " /First " + QByteArray::number(c.first) + " 0 R /Last " + QByteArray::number(c.second) +
                     " 0 R /Count " + QByteArray::number(e.children.size());
            }
            w.objects[ids[k]] = d + " >>";
        }
        return {ids.isEmpty() ? 0 : ids.first(), ids.isEmpty() ? 0 : ids.last()};
    };
    QByteArray catalog = "<< /Type /Catalog /Pages 2 0 R";
    if (!pdf.outline.isEmpty()) {
        const QPair<int, int> top = add_level(pdf.outline, 4);
        w.objects[4] = "<< /Type /Outlines /First " + QByteArray::number(top.first) + " 0 R /Last " +
                       QByteArray::number(top.second) + " 0 R /Count " + QByteArray::number(pdf.outline.size()) +
                       " >>";
        catalog += " /Outlines 4 0 R";
    }
    w.objects[1] = catalog + " >>";
    int encrypt = 0;
    if (!w.key.isEmpty()) {
        encrypt = 5;
        // The entries of the encryption dictionary are themselves not encrypted, so they are
        // written as hex directly and not through Writer::string.
        w.objects[5] = "<< /Filter /Standard /V 1 /R 2 /O <" + o_entry.toHex() + "> /U <" + u_entry.toHex() +
                       "> /P " + QByteArray::number(permissions) + " >>";
    }

    QByteArray out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::map<int, qint64> offsets;
    for (const auto &[number, body] : w.objects) {
        // Taken before the object is appended, so the offset points at its number.
        offsets[number] = out.size();
        out += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
    }
    const int size = w.objects.rbegin()->first + 1;
    const qint64 xref = out.size();
    out += "xref\n0 " + QByteArray::number(size) + "\n";
    // The table is one run from 0, so unused numbers need a free entry too. Each entry has to be
    // exactly 20 bytes, hence the zero padding and the space before the line break.
    for (int i = 0; i < size; ++i) {
        const auto it = offsets.find(i);
        if (it == offsets.end())
            out += "0000000000 65535 f \n";
        else
            out += QByteArray::number(it->second).rightJustified(10, '0') + " 00000 n \n";
    }
    out += "trailer\n<< /Size " + QByteArray::number(size) + " /Root 1 0 R";
    if (encrypt)
        out += " /Encrypt 5 0 R";
    out += " /ID [<" + id + "> <" + id + ">] >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
}
