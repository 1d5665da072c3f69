#include "app/file_helpers.h"
#include "app/core/decode_limits.h"
#include "app/core/file_replace.h"
#include "app/core/globals.h"
#include "app/core/safe_name.h"
#include "app/core/statement_image_names.h"
#include "app/file_chooser.h"
#include "app/image_helpers.h"
#include "app/message_box.h"
#include "app/window_helpers.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QObject>
#include <algorithm>
#include <cmath>

bool file_exists(const QString &path)
{
    const QFileInfo fi(path);
    return fi.exists() && fi.isFile();
}

void list_image_files(const QString &folder, QStringList &names)
{
    QDir dir(folder);
    if (!dir.exists())
        return;
    dir.setNameFilters({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.bmp"),
                        QStringLiteral("*.png")});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    // QDir matches the patterns without regard to case on every platform.
    names = dir.entryList();
}

void list_logo_files(QStringList &names) { list_image_files(__QS_path_logos, names); }

void copy_folder_files(const QString &source_folder, const QString &target_folder)
{
    QDir dir(source_folder);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString &name : entries) {
        if (QFile::exists(target_folder + name))
            continue;
        QFile::copy(source_folder + name, target_folder + name);
    }
}

QString create_test_folders(QWidget *, const QString &code, const QString &name, bool notify)
{
    const QString component = code + QLatin1Char('_') + name;
    if (!is_safe_path_component(component))
        return QString();
    const QString folder = path_in_folder(__QS_path_workspace, component);
    QDir().mkpath(folder + QStringLiteral("/scanned_tests"));
    QDir().mkpath(folder + QStringLiteral("/results"));
    if (notify) {
        MessageRequest s;
        s.kind = MessageRequest::Information;
        s.text = QObject::tr("You can put your scanned test in the following folder: ") + folder +
                 QStringLiteral("/scanned_tests");
        s.default_button = QMessageBox::Ok;
        show_message(nullptr, s);
    }
    return folder;
}

bool limit_image_file_size(const QString &image_file, const quint32 &limit)
{
    const QFileInfo fi(image_file);
    if (!fi.exists() || static_cast<quint64>(fi.size()) <= limit)
        return true;
    QImage image(image_file);
    bool fits = false;
    if (!image.isNull()) {
        scale_image_to_pixel_budget(image, limit);
        QByteArray bytes;
        fits = encode_qimage(image, image_file, -1, bytes) && static_cast<quint64>(bytes.size()) <= limit &&
               write_file_replacing(image_file, bytes);
    }
    show_warning(nullptr,
                 QObject::tr("Image file exceeds the limit of") + QStringLiteral(" ") +
                     QString::number(limit / 1000) + QStringLiteral(" ") + QObject::tr("KB and can't be added."),
                 fits ? QObject::tr("The image has been scaled to a correct size.")
                      : QObject::tr("The image could not be scaled to a correct size."));
    return fits;
}

namespace {
constexpr qint64 kStatementImageBytes = 500000;

// What of an image is past what a statement keeps whole: its file's bytes,
// its pixels (read from its header, before it is decoded) past a printed
// page, or both.
struct statement_image_excess {
    bool bytes = false;
    bool pixels = false;
    bool any() const { return bytes || pixels; }
};

statement_image_excess statement_excess(QImageReader &reader, qint64 bytes)
{
    statement_image_excess e;
    e.bytes = bytes > kStatementImageBytes;
    e.pixels = !kept_whole_in_statement(decoded_image_size(reader));
    return e;
}

// The teacher's choice for an image past the limits: scaled, or left out;
// the question names what is too large, and what each answer does.
bool scaling_agreed(const statement_image_excess &e, const QSize &pixels, qint64 bytes)
{
    const QString size = QObject::tr("%1 x %2 pixels, where a printed page holds %3 x %4")
                             .arg(pixels.width())
                             .arg(pixels.height())
                             .arg(kPagePixelsAcross)
                             .arg(kPagePixelsDown);
    const QString file =
        QObject::tr("%1 KB, where a statement keeps at most %2 KB").arg((bytes + 999) / 1000).arg(kStatementImageBytes / 1000);
    MessageRequest s;
    s.kind = MessageRequest::Warning;
    s.text = e.pixels && e.bytes ? QObject::tr("The picture and its file are too large to be added whole: %1; its file "
                                               "%2.")
                                       .arg(size, file)
             : e.pixels ? QObject::tr("The picture is too large to be added whole: %1.").arg(size)
                        : QObject::tr("The picture's file is too large to be added whole: %1.").arg(file);
    s.informative = QObject::tr("OK scales it down and adds it, as wide on the page as it would have been; Cancel "
                                "leaves it out of the statement.");
    s.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    s.default_button = QMessageBox::Cancel;
    return show_message(nullptr, s) == QMessageBox::Ok;
}

// Whether the file is an SVG drawing, by its name or its content: a
// statement never holds one, whether or not this machine could read it.
bool is_svg_drawing(const QString &path)
{
    if (QFileInfo(path).suffix().startsWith(QLatin1String("svg"), Qt::CaseInsensitive))
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return inspect_image(file.read(1024)).kind == image_kind::svg;
}

// The suffix an image is stored under, from the one it came with: PNG, JPEG
// and BMP as they are; any other (GIF, which cannot be written, a wrong or
// missing suffix) as PNG, so that a readable image is never refused.
QString stored_suffix(const QString &suffix)
{
    for (const char *kind : {"png", "jpg", "jpeg", "bmp"})
        if (suffix.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0)
            return suffix;
    return QStringLiteral("png");
}

// The image encoded as `suffix` names; with `compact`, an opaque one that
// would go as PNG goes as JPEG when that is smaller (a photograph), `suffix`
// changed to it.
bool encode_compactly(const QImage &image, bool compact, QString &suffix, QByteArray &bytes)
{
    // A bitmap goes as JPEG, under that suffix whatever name it ends up with.
    if (suffix.compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0)
        suffix = QStringLiteral("jpg");
    // A PNG's quality is its compression: the default packs it.
    const bool png = suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    if (!encode_qimage(image, QStringLiteral("x.") + suffix, png ? -1 : 97, bytes))
        return false;
    if (!compact || !png || image.hasAlphaChannel())
        return true;
    QByteArray jpeg;
    if (encode_qimage(image, QString(), 90, jpeg, "jpg") && jpeg.size() < bytes.size()) {
        bytes = jpeg;
        suffix = QStringLiteral("jpg");
    }
    return true;
}

// Whether an image of `kind` (as its content says), decoded at its own size
// (`whole`), can be stored as the bytes it came as under the name `came_as`
// gives it: a PNG or a JPEG named as one.
bool keeps_own_bytes(const QByteArray &kind, const QString &came_as, bool whole)
{
    const QString suffix = stored_suffix(came_as).toLower();
    return whole && ((kind == "png" && suffix == QLatin1String("png")) ||
                     (kind == "jpeg" && (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))));
}

// The image encoded as encode_compactly says; one the teacher agreed to
// scale made smaller again while its file still passes the statement images'
// bytes (a drawing with transparency, which cannot go as JPEG), so that the
// scaling agreed to is never stored past them.
bool encode_for_statement(QImage image, statement_image_fit fit, const QString &came_as, QString &suffix,
                          QByteArray &bytes)
{
    for (;;) {
        suffix = stored_suffix(came_as);
        if (!encode_compactly(image, fit != statement_image_fit::as_is, suffix, bytes))
            return false;
        if (fit != statement_image_fit::scaled || bytes.size() <= kStatementImageBytes ||
            (image.width() == 1 && image.height() == 1))
            return true;
        const qreal factor = 0.9 * std::sqrt(qreal(kStatementImageBytes) / bytes.size());
        image = image.scaled(std::max(1, int(image.width() * factor)), std::max(1, int(image.height() * factor)),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
}

// A path of the statement images folder under a name of its own.
QString unused_statement_image_path(const QString &base, const QString &suffix)
{
    QString path;
    do
        path = __QS_path_user_statement_images + own_statement_image_name(base, suffix);
    while (QFile::exists(path));
    return path;
}

// Saves the image into the statement images folder under a name of its own
// (own_statement_image_name) made from `base` and the kind `came_as` names
// (encode_for_statement).
// `own`, the bytes it came as where it keeps them (keeps_own_bytes), goes in
// place of an encoding no smaller: a JPEG encoded again grows, past the bytes
// it was taken within.
bool store_statement_image(const QImage &image, statement_image_fit fit, const QString &base,
                           const QString &came_as, const QByteArray &own, QString &image_path, QString &file_name)
{
    QString suffix;
    QByteArray bytes;
    if (!encode_for_statement(image, fit, came_as, suffix, bytes))
        return false;
    if (!own.isEmpty() && own.size() <= bytes.size()) {
        bytes = own;
        suffix = stored_suffix(came_as);
    }
    const QString candidate = unused_statement_image_path(base, suffix);
    if (!write_file_replacing(candidate, bytes))
        return false;
    image_path = candidate;
    file_name = QFileInfo(candidate).fileName();
    return true;
}
bool copy_image_to_folder(statement_image_fit fit, QString &image_path, QString &file_name)
{
    QImageReader reader(image_path);
    reader.setDecideFormatFromContent(true);
    // Its kind and size as its header tells them, before it is read.
    const QByteArray kind = reader.format();
    const QSize own_size = reader.size();
    const QImage image = read_statement_image(reader, fit);
    if (image.isNull())
        return false;
    const QFileInfo fi(image_path);
    QByteArray own;
    if (keeps_own_bytes(kind, fi.suffix(), image.size() == own_size)) {
        QFile file(image_path);
        if (file.open(QIODevice::ReadOnly))
            own = file.readAll();
    }
    // A copy of the statement's own file keeps its kind: a PNG is never made a JPEG.
    return store_statement_image(image, fit, fi.baseName(), fi.suffix(), own, image_path, file_name);
}
}  // namespace

bool add_statement_image(QWidget *parent, QString &file_name, QSize *own_size)
{
    const QString path = choose_open_file(parent, QObject::tr("Choose image"), __QS_path_user_statement_images,
                                          QObject::tr("Image Files (*.png *.jpg *.bmp *.gif *.jpeg)"));
    if (path.isEmpty())
        return false;
    const statement_image_intake took = take_statement_image_file(path, file_name, own_size);
    const QString name = QDir::toNativeSeparators(path);
    if (took == statement_image_intake::drawing)
        show_warning(parent, QObject::tr("%1 is an SVG drawing, which a statement cannot hold.").arg(name),
                     QObject::tr("Export it from the drawing program as a PNG picture and insert that."));
    else if (took == statement_image_intake::unreadable)
        show_warning(parent, QObject::tr("%1 could not be read as a picture.").arg(name),
                     QObject::tr("A statement takes PNG, JPEG, BMP and GIF pictures."));
    return took == statement_image_intake::stored;
}

statement_image_intake take_statement_image_file(const QString &path, QString &file_name, QSize *own_size)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // One past the decode limits is refused before the teacher is asked anything.
    if (!QFileInfo(path).isFile())
        return statement_image_intake::unreadable;
    if (is_svg_drawing(path))
        return statement_image_intake::drawing;
    if (!reader.canRead() || !reader_within_limits(reader))
        return statement_image_intake::unreadable;
    const qint64 bytes = QFileInfo(path).size();
    const statement_image_excess excess = statement_excess(reader, bytes);
    const bool scale = excess.any();
    if (scale && !scaling_agreed(excess, decoded_image_size(reader), bytes))
        return statement_image_intake::declined;
    if (own_size)
        *own_size = decoded_image_size(reader);
    // Decoding, scaling and storing a large picture takes a moment.
    const busy_cursor waiting;
    QString stored = path;
    return copy_image_to_folder(scale ? statement_image_fit::scaled : statement_image_fit::whole_within_limit, stored,
                                file_name)
               ? statement_image_intake::stored
               : statement_image_intake::unreadable;
}

statement_image_intake take_statement_image_data(const QByteArray &bytes, QString &file_name, QSize *came_with)
{
    if (inspect_image(bytes).kind == image_kind::svg)
        return statement_image_intake::drawing;
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    if (!reader.canRead() || !reader_within_limits(reader))
        return statement_image_intake::unreadable;
    const QByteArray kind = reader.format();
    if (kind.startsWith("svg"))
        return statement_image_intake::drawing;
    QString suffix = QString::fromLatin1(kind).toLower();
    if (suffix == QLatin1String("jpeg"))
        suffix = QStringLiteral("jpg");
    const statement_image_excess excess = statement_excess(reader, bytes.size());
    const bool scale = excess.any();
    const QSize own_size = decoded_image_size(reader);
    if (scale && !scaling_agreed(excess, own_size, bytes.size()))
        return statement_image_intake::declined;
    if (came_with)
        *came_with = own_size;
    const busy_cursor waiting;
    const statement_image_fit fit = scale ? statement_image_fit::scaled : statement_image_fit::whole_within_limit;
    const QImage image = read_statement_image(reader, fit);
    if (image.isNull())
        return statement_image_intake::unreadable;
    const QByteArray own = keeps_own_bytes(kind, suffix, image.size() == own_size) ? bytes : QByteArray();
    QString path;
    return store_statement_image(image, fit, QStringLiteral("pasted_image"), suffix, own, path, file_name)
               ? statement_image_intake::stored
               : statement_image_intake::unreadable;
}

statement_image_intake copy_statement_image_file(const QString &path, QString &file_name, QSize *own_size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return statement_image_intake::unreadable;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return statement_image_intake::unreadable;
    const QFileInfo fi(path);
    const QString candidate = unused_statement_image_path(fi.baseName(), fi.suffix());
    if (!write_file_replacing(candidate, bytes))
        return statement_image_intake::unreadable;
    if (own_size)
        *own_size = QImageReader(candidate).size();
    file_name = QFileInfo(candidate).fileName();
    return statement_image_intake::stored;
}

bool statement_image_copy_to_folder(bool scale, QString &image_path, QString &file_name)
{
    return copy_image_to_folder(scale ? statement_image_fit::scaled : statement_image_fit::as_is, image_path,
                                file_name);
}
