#pragma once
// Images that came into a statement's document from elsewhere (a paste, a
// drop, HTML code or a file): each is read from its file or from the data
// handed over, never from the network, and stored as an inserted image is,
// so that the statement points only at files stored with it. No widgets.
#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>

class QMimeData;
class QTextDocument;
class QTextImageFormat;

// The bytes of a "data:" source (base64 or percent-encoded); empty when it is none.
QByteArray data_source_bytes(const QString &source);
// The local file a source names: a "file:" URL, an absolute path, or a path
// relative to `base` (none without one); empty for a remote link or data.
QString local_source_path(const QString &source, const QString &base = QString());
// Whether a source is a link (a "file:", "http:", "ftp:" or "data:" URL)
// rather than the name or path of a file: never a statement's own image.
bool source_is_link(const QString &source);
// The image the data holds itself, as encoded bytes of its first kind that
// reads as one; empty when it holds none.
QByteArray handed_over_image(const QMimeData &data);
// An image shown wider than the printed page (its own width, or `format`'s)
// is shown at the page's width, its height in proportion.
void fit_image_to_page(QTextImageFormat &format, const QSize &intrinsic, qreal page_width);
// An image stored scaled down (`stored` pixels from `own`) is shown with the
// size it came with, unless the format gives one of its own.
void keep_shown_size(QTextImageFormat &format, const QSize &own, const QSize &stored);

// Why an image was not stored, beyond its not being readable.
enum class image_refusal { none, declined, drawing };

struct pasted_image_rules {
    // A source the statement holds as it is (a file of its own): counted, not read.
    std::function<bool(const QString &source)> keep;
    // Stores an image read from the file `path`, or from `bytes` when the
    // path is empty; the stored file's path, or empty with `why` set to
    // declined when the teacher did not want it, to drawing for an SVG
    // drawing, or left at none when it could not be read.
    // `own`: the pixels it came with (a scaled one is shown as wide as they).
    std::function<QString(const QString &path, const QByteArray &bytes, image_refusal &why, QSize &own)> store;
    QString base;            // the folder of relative sources, if any
    QByteArray handed_over;  // the data's own image: for the one image of the range that cannot be read
    int limit = 5;           // images per statement
    bool limit_kept = true;  // a kept image past the limit is taken out too
    qreal page_width = 0;
};

struct pasted_image_counts {
    int stored = 0;
    int left_out = 0;    // could not be read
    int over_limit = 0;  // past the limit
    int declined = 0;
    int drawings = 0;    // SVG drawings, which a statement cannot hold
};

// How many images the document holds outside `from`..`to`.
int images_outside(const QTextDocument &document, int from, int to);
// The HTML with the <img> tags after its first `room` taken out (`dropped`
// counts them): only the tags are looked at, as the document's reader takes
// them (any quotes or none, none in comments); none of their images is read.
QString html_within_image_room(const QString &html, int room, int &dropped);

// Every image between `from` and `to` that `keep` does not hold is read and
// stored, its character pointing at the stored file; one that cannot be
// read, declined, or past the limit (with the document's other images
// counted first) is taken out of the document.
pasted_image_counts take_pasted_images(QTextDocument &document, int from, int to, const pasted_image_rules &rules);
