/*
 * Checks a PDF held in memory from its end backwards, then through its cross-reference table. The
 * closing %%EOF leads to the last startxref, whose number leads to the table, and each in-use
 * entry there is compared with the object header at its offset. The first mismatch ends the check
 * with a reason. Object contents and the trailer's own entries are not examined.
 */
#include "app/core/pdf_check.h"
#include <limits>

namespace {
// Its constant false lets a failed check store its reason and leave in one statement.
bool fail(QString *why, const QString &text)
{
    if (why)
        *why = text;
    return false;
}

bool is_space(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }

// Reads whitespace-separated tokens of `data` from `pos` on.
class tokens {
public:
    tokens(const QByteArray &data, qsizetype pos) : data_(data), pos_(pos) {}
    QByteArray next()
    {
        while (pos_ < data_.size() && is_space(data_[pos_]))
            ++pos_;
        const qsizetype start = pos_;
        while (pos_ < data_.size() && !is_space(data_[pos_]))
            ++pos_;
        return data_.mid(start, pos_ - start);
    }
    // Consumes a token even when it fails. At the end of the data the token is empty and does not
    // convert, so loops reading numbers stop there.
    bool number(qint64 &value)
    {
        const QByteArray t = next();
        bool ok = false;
        value = t.toLongLong(&ok);
        return ok && value >= 0;
    }

private:
    // Only a reference, so the bytes must outlive the reader.
    const QByteArray &data_;
    qsizetype pos_;
};

// Whether object `number` begins at `offset`: "<number> <generation> obj".
bool object_starts_at(const QByteArray &pdf, qint64 offset, qint64 number, qint64 generation)
{
    tokens t(pdf, qsizetype(offset));
    qint64 n = -1, g = -1;
    // The bounds test comes before any byte is read. The byte before the offset must be a space,
    // or an offset into the middle of "12 0 obj" would pass for object 2. The prefix test also
    // accepts "obj<<" written without a space.
    return offset < pdf.size() && (offset == 0 || is_space(pdf[qsizetype(offset) - 1])) && t.number(n) &&
           n == number && t.number(g) && g == generation && t.next().startsWith("obj");
}
}  // namespace

bool pdf_is_complete(const QByteArray &pdf, QString *why)
{
    if (!pdf.startsWith("%PDF-"))
        return fail(why, QStringLiteral("the file does not begin as a PDF"));
    qsizetype end = pdf.size();
    while (end > 0 && is_space(pdf[end - 1]))
        --end;
    if (end < 5 || pdf.mid(end - 5, 5) != "%%EOF")
        return fail(why, QStringLiteral("the PDF file has no %%EOF at its end: it was cut short"));
    const qsizetype startxref = pdf.lastIndexOf("startxref", end - 5);
    if (startxref < 0)
        return fail(why, QStringLiteral("the PDF file has no startxref"));
    tokens after(pdf, startxref + 9);
    qint64 xref = -1;
    // The table must lie before the startxref that names it.
    if (!after.number(xref) || xref >= startxref)
        return fail(why, QStringLiteral("the PDF file's startxref points outside it"));
    tokens table(pdf, qsizetype(xref));
    if (table.next() != "xref")
        return fail(why, QStringLiteral("the PDF file's cross-reference table is not where startxref says"));
    // Subsections until the trailer: "first count", then count entries of
    // "offset generation n|f".
    for (;;) {
        const QByteArray head = table.next();
        if (head == "trailer")
            return true;
        bool ok = false;
        const qint64 first = head.toLongLong(&ok);
        qint64 count = -1;
        // The subsection's last number must be one a number can hold.
        if (!ok || first < 0 || !table.number(count) || count > std::numeric_limits<qint64>::max() - first)
            return fail(why, QStringLiteral("the PDF file's cross-reference table is broken"));
        // Entries carry no object number of their own: under the head "5 2" they stand for objects
        // 5 and 6, hence first + k. A huge count cannot run past the data, as number() fails
        // there.
        for (qint64 k = 0; k < count; ++k) {
            qint64 offset = -1, generation = -1;
            if (!table.number(offset) || !table.number(generation))
                return fail(why, QStringLiteral("the PDF file's cross-reference table is broken"));
            const QByteArray kind = table.next();
            if (kind == "f")
                continue;
            if (kind != "n" || !object_starts_at(pdf, offset, first + k, generation))
                return fail(why, QStringLiteral("object %1 of the PDF file is not where its table says").arg(first + k));
        }
    }
}
