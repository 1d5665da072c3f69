/*
 * Limits, stores and sizes the images that a paste or drop brings into a document. Image tags
 * beyond the room left can be cut from the HTML before it is inserted. Once the range is in the
 * document, take_pasted_images resolves each image's source to a local path or to bytes, hands
 * these to the caller's store rule, and then renames, resizes or removes the image character. The
 * helpers keep no state between calls: an empty result means that a source gave nothing usable,
 * and the counts returned say what became of the images.
 */
#include "statements/pasted_images.h"
#include <QBuffer>
#include <algorithm>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace {
struct image_at {
    int position;
    QTextImageFormat format;
};

// The document's image characters, in text order.
QList<image_at> images_in(const QTextDocument &document)
{
    QList<image_at> out;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            // Each image takes one document position: a fragment at 7 of length 3 gives entries at
            // 7, 8 and 9.
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isImageFormat())
                continue;
            // Equal images side by side share one fragment.
            for (int k = 0; k < f.length(); ++k)
                out.append({f.position() + k, f.charFormat().toImageFormat()});
        }
    return out;
}

// An unreadable file gives an invalid size, which both sizing functions below accept.
QSize image_size(const QString &path) { return QImageReader(path).size(); }
}  // namespace

QByteArray data_source_bytes(const QString &source)
{
    if (!source.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        return {};
    const qsizetype comma = source.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {};
    // The prefix takes five characters: in "data:image/png;base64,AAAA" the comma is at 21, so the
    // header is the 16 characters "image/png;base64" and the payload starts at 22.
    const QString header = source.mid(5, comma - 5);
    const QString payload = source.mid(comma + 1);
    if (header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive))
        return QByteArray::fromBase64(payload.toLatin1());
    return QByteArray::fromPercentEncoding(payload.toUtf8());
}

QString local_source_path(const QString &source, const QString &base)
{
    if (source.isEmpty() || source.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        return {};
    const QUrl url(source);
    // A drive letter reads as a scheme of one letter.
    if (url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0)
        return url.toLocalFile();
    // Remote and other longer schemes give no path, so nothing is fetched for them.
    if (url.scheme().size() > 1)
        return {};
    if (QDir::isAbsolutePath(source))
        return source;
    // A relative name needs a base folder: "img/x.png" under "/tests/a" becomes
    // "/tests/a/img/x.png".
    return base.isEmpty() ? QString() : QDir(base).filePath(source);
}

bool source_is_link(const QString &source)
{
    const QString scheme = QUrl(source).scheme().toLower();
    return QStringList{"file", "http", "https", "ftp", "data"}.contains(scheme);
}

QByteArray handed_over_image(const QMimeData &data)
{
    // The first kind that reads as an image: a vector kind may come first.
    for (const QString &format : data.formats()) {
        if (!format.startsWith(QLatin1String("image/")))
            continue;
        QByteArray bytes = data.data(format);
        QBuffer buffer(&bytes);
        if (!bytes.isEmpty() && QImageReader(&buffer).canRead())
            return bytes;
    }
    // With no readable encoded kind, the decoded picture is written out as PNG, so callers get
    // file bytes either way.
    if (!data.hasImage())
        return {};
    const QImage image = qvariant_cast<QImage>(data.imageData());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

void fit_image_to_page(QTextImageFormat &format, const QSize &intrinsic, qreal page_width)
{
    const qreal width = format.width() > 0 ? format.width() : intrinsic.width();
    if (width <= page_width || width <= 0)
        return;
    // A missing height follows the intrinsic proportions: 400 by 300 shown 800 wide is 600 high,
    // and a page 500 wide makes it 500 by 375. With no intrinsic width either, only the width is
    // set.
    const qreal height = format.height() > 0 ? format.height()
                         : intrinsic.width() > 0 ? intrinsic.height() * width / intrinsic.width()
                                                 : 0;
    format.setWidth(qRound(page_width));
    if (height > 0)
        format.setHeight(qRound(height * page_width / width));
}

void keep_shown_size(QTextImageFormat &format, const QSize &own, const QSize &stored)
{
    // Applies only when the format names no size and the stored copy is narrower than the image
    // was; otherwise the format is left alone.
    if (format.width() > 0 || format.height() > 0 || !own.isValid() || !stored.isValid() ||
        own.width() <= stored.width())
        return;
    format.setWidth(own.width());
    format.setHeight(own.height());
}

int images_outside(const QTextDocument &document, int from, int to)
{
    int held = 0;
    // The range is half open: an image at "to" counts as outside.
    for (const image_at &image : images_in(document))
        held += image.position < from || image.position >= to;
    return held;
}

namespace {
// Where each <img> tag the document's reader makes an image of starts, and
// just past its end: tags in comments are none; a src in any quotes or none
// counts; the first ">" outside quotes ends the tag. Unclosed: none.
QList<std::pair<qsizetype, qsizetype>> image_tags(const QString &html)
{
    QList<std::pair<qsizetype, qsizetype>> tags;
    const QStringView text(html);
    for (qsizetype i = html.indexOf(QLatin1Char('<')); i >= 0; i = html.indexOf(QLatin1Char('<'), i + 1)) {
        if (text.mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
            if (end < 0)
                break;
            // Lands on the comment's closing bracket, so the search resumes just after it.
            i = end + 2;
            continue;
        }
        if (i + 4 >= html.size() || text.mid(i + 1, 3).compare(QLatin1String("img"), Qt::CaseInsensitive) != 0)
            continue;
        // The character after the name must end it, or a longer tag name starting with img would
        // count.
        const QChar after = html.at(i + 4);
        if (!after.isSpace() && after != QLatin1Char('/') && after != QLatin1Char('>'))
            continue;
        QChar quote;
        qsizetype j = i + 4;
        for (; j < html.size(); ++j) {
            const QChar c = html.at(j);
            // Inside quotes only the same quote character closes them, so a bracket or the other
            // quote in an attribute value is passed over.
            if (!quote.isNull())
                quote = c == quote ? QChar() : quote;
            else if (c == QLatin1Char('"') || c == QLatin1Char('\''))
                quote = c;
            else if (c == QLatin1Char('>'))
                break;
        }
        if (j >= html.size())
            break;
        tags.append({i, j + 1});
        i = j;
    }
    return tags;
}
}  // namespace

QString html_within_image_room(const QString &html, int room, int &dropped)
{
    // Set before the early returns, so the caller can read it whatever happens.
    dropped = 0;
    if (!html.contains(QLatin1String("<img"), Qt::CaseInsensitive))
        return html;
    const QList<std::pair<qsizetype, qsizetype>> tags = image_tags(html);
    if (tags.size() <= room)
        return html;
    QString out;
    out.reserve(html.size());
    qsizetype copied = 0;
    // The first tags stay: with room 2 and five tags, those at indexes 2, 3 and 4 are cut and
    // dropped is 3. A negative room counts as 0.
    for (qsizetype k = std::max(0, room); k < tags.size(); ++k) {
        // Copies what lies between the last cut and this tag; the first pass thereby carries over
        // all the kept tags.
        out += QStringView(html).mid(copied, tags[k].first - copied);
        copied = tags[k].second;
        ++dropped;
    }
    out += QStringView(html).mid(copied);
    return out;
}

pasted_image_counts take_pasted_images(QTextDocument &document, int from, int to, const pasted_image_rules &rules)
{
    pasted_image_counts counts;
    const QList<image_at> all = images_in(document);
    QList<image_at> taken;
    int held = 0;
    for (const image_at &image : all) {
        if (image.position >= from && image.position < to)
            taken << image;
        else
            ++held;
    }
    // What each image of the range becomes, in text order (the limit keeps
    // the first); the document is changed from the end, so that the places
    // before stay where they were.
    struct change {
        int position;
        bool out;  // taken out, or given `format`
        QTextImageFormat format;
    };
    QList<change> changes;
    for (const image_at &image : taken) {
        const QString source = image.format.name();
        const bool kept = rules.keep && rules.keep(source);
        // Images outside the range use up room first: with a limit of 10 and 8 outside, two of
        // four new images can be stored and the rest are over the limit. Images the keep rule
        // accepts pass a full limit unless limit_kept is set, but still add to held.
        if (held >= rules.limit && (!kept || rules.limit_kept)) {
            ++counts.over_limit;
            changes.append({image.position, true, {}});
            continue;
        }
        if (kept) {
            ++held;
            continue;
        }
        QString path = local_source_path(source, rules.base);
        QByteArray bytes = path.isEmpty() ? data_source_bytes(source) : QByteArray();
        // The handed-over bytes can stand in only for a lone image; among several, nothing tells
        // which one they belong to.
        if (path.isEmpty() && bytes.isEmpty() && taken.size() == 1)
            bytes = rules.handed_over;
        image_refusal why = image_refusal::none;
        QString stored;
        QSize own;
        if (!path.isEmpty() || !bytes.isEmpty())
            stored = rules.store(path, bytes, why, own);
        // A drawing may come with a picture of itself: that one is taken.
        if (stored.isEmpty() && taken.size() == 1 && why != image_refusal::declined &&
            !rules.handed_over.isEmpty() && bytes != rules.handed_over) {
            // The second try has its own reason, so that a retry failing without one leaves the
            // first reason to be counted.
            image_refusal again = image_refusal::none;
            stored = rules.store(QString(), rules.handed_over, again, own);
            if (again != image_refusal::none || why == image_refusal::none)
                why = again;
        }
        // A failed image leaves held as it was, so its room goes to the next one.
        if (stored.isEmpty()) {
            ++(why == image_refusal::declined  ? counts.declined
               : why == image_refusal::drawing ? counts.drawings
                                               : counts.left_out);
            changes.append({image.position, true, {}});
            continue;
        }
        // Starts from the image's present format, so that properties other than name and size
        // survive.
        QTextImageFormat format = image.format;
        format.setName(stored);
        // Must come before the page fit: a 2000 by 1000 image stored at 1000 by 500 first gets its
        // own size back, and is then reduced if the page is narrower.
        keep_shown_size(format, own, image_size(stored));
        fit_image_to_page(format, image_size(stored), rules.page_width);
        ++held;
        ++counts.stored;
        changes.append({image.position, false, format});
    }
    // Going forwards, removing the image at 5 would move one recorded at 9 to 8, and the next edit
    // would hit the wrong character.
    for (auto it = changes.crbegin(); it != changes.crend(); ++it) {
        QTextCursor c(&document);
        c.setPosition(it->position);
        c.setPosition(it->position + 1, QTextCursor::KeepAnchor);
        if (it->out)
            c.removeSelectedText();
        else
            c.setCharFormat(it->format);
    }
    return counts;
}
