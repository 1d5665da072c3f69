#include "app/file_helpers.h"
#include "app/core/decode_limits.h"
#include "app/core/file_replace.h"
#include "app/core/globals.h"
#include "app/core/safe_name.h"
#include "app/core/statement_image_names.h"
#include "app/file_chooser.h"
#include "app/image_helpers.h"
#include "app/message_box.h"
#include "app/statement_image_budget.h"
#include "app/core/decode_limits.h"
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

bool limit_image_file_size(const QString &image_file, const quint32 &limit, const QSize &shown)
{
    const QFileInfo fi(image_file);
    if (!fi.exists() || static_cast<quint64>(fi.size()) <= limit)
        return true;
    // The file keeps its name, and so its kind: a PNG or a JPEG.
    const QString suffix = fi.suffix().toLower();
    const bool png = suffix == QLatin1String("png");
    QImage image;
    if (png || suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        image = QImage(image_file);
    bool fits = false;
    if (!image.isNull()) {
        pixels_in_srgb(image);
        const QSize floor = shown.isValid() ? shown : statement_image_shown(image.size());
        // No more pixels than print it sharp where it shows.
        const QSize sharp = print_resolution_size(image.size(), floor.width());
        if (sharp != image.size())
            image = image.scaled(sharp, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        budget_encoding kept;
        fits = encode_within_budget(image, floor, limit, kept, png ? budget_kinds::png_only : budget_kinds::jpeg_only) &&
               write_file_replacing(image_file, kept.bytes);
    }
    show_warning(nullptr,
                 QObject::tr("Image file exceeds the limit of") + QStringLiteral(" ") +
                     QString::number(limit / 1000) + QStringLiteral(" ") + QObject::tr("KB and can't be added."),
                 fits ? QObject::tr("The image has been scaled to a correct size.")
                      : QObject::tr("The image could not be scaled to a correct size."));
    return fits;
}

namespace {

// What of an image is past what a statement keeps whole: its file's bytes,
// its pixels (read from its header, before it is decoded) past a printed
// page, or both.
struct statement_image_excess {
    bool bytes = false;
    bool pixels = false;
    bool any() const { return bytes || pixels; }
};

// The bytes of the image's colour profile, which a statement turns into its
// pixels and never keeps (pixels_in_srgb).
qint64 profile_bytes(QImageReader &reader)
{
    QIODevice *device = reader.device();
    if (!device || device->isSequential() || (!device->isOpen() && !device->open(QIODevice::ReadOnly)))
        return 0;
    const qint64 at = device->pos();
    if (!device->seek(0))
        return 0;
    const qint64 icc = inspect_image(device->read(device->size())).icc_bytes;
    device->seek(at);
    return icc;
}

statement_image_excess statement_excess(QImageReader &reader, qint64 bytes)
{
    statement_image_excess e;
    e.bytes = bytes - profile_bytes(reader) > kStatementImageBytes;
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

// The image encoded as `suffix` names (a bitmap as JPEG).
bool encode_as_named(const QImage &image, QString &suffix, QByteArray &bytes)
{
    // A bitmap goes as JPEG, under that suffix whatever name it ends up with.
    if (suffix.compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0)
        suffix = QStringLiteral("jpg");
    // A PNG's quality is its compression: the default packs it.
    const bool png = suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    return encode_qimage(image, QStringLiteral("x.") + suffix, png ? -1 : 97, bytes);
}

// Whether `image` of `kind` (as its content says), decoded at its own size
// (`whole`), can be stored as the bytes it came as under the name `came_as`
// gives it: a PNG or a JPEG named as one, holding no colour profile (whose
// pixels are kept in sRGB); a JPEG whose pixels reach the server whole.
bool keeps_own_bytes(const QByteArray &kind, const QString &came_as, bool whole, const QByteArray &own,
                     const QImage &image)
{
    const QString suffix = stored_suffix(came_as).toLower();
    return whole && inspect_image(own).icc_bytes == 0 &&
           ((kind == "png" && suffix == QLatin1String("png")) ||
            (kind == "jpeg" && (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) &&
             uploads_whole(image)));
}

// The kind a name's suffix (stored_suffix) gives its file: a bitmap goes as JPEG.
budget_kinds named_kind(const QString &suffix)
{
    return suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0 ? budget_kinds::png_only
                                                                          : budget_kinds::jpeg_only;
}

// A copy of a statement's own file as it is named; any other image within
// the statement images' bytes, with as many pixels as fit and never fewer
// than it shows (`own`: the pixels it came with): of the kind its name
// gives it where it is taken whole, of the kind that keeps the most where
// the teacher agreed to have it scaled, its name gives it a kind no file
// here is written as (a GIF) or it does not hold the kind its name gives
// (`held_as_named` false).
bool encode_for_statement(const QImage &image, statement_image_fit fit, const QSize &own, const QString &came_as,
                          bool held_as_named, QString &suffix, QByteArray &bytes)
{
    suffix = stored_suffix(came_as);
    if (fit == statement_image_fit::as_is)
        return encode_as_named(image, suffix, bytes);
    const bool named = held_as_named && suffix == came_as;
    budget_encoding kept;
    if (!encode_within_budget(image, statement_image_shown(own.isValid() ? own : image.size()), kStatementImageBytes,
                              kept,
                              fit == statement_image_fit::scaled || !named ? budget_kinds::any : named_kind(suffix)))
        return false;
    bytes = kept.bytes;
    // Its name's own spelling where it keeps its kind ("UP.PNG", "cell.jpeg").
    const bool png = named_kind(suffix) == budget_kinds::png_only;
    const bool bitmap = suffix.compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0;
    if (bitmap || png != (kept.format == "png"))
        suffix = QString::fromLatin1(kept.format);
    return true;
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
// it was taken within; and in place of any encoding while it is within the
// statement images' bytes, which an encoding made to fit them keeps only by
// losing pixels or quality.
bool store_statement_image(const QImage &image, statement_image_fit fit, const QSize &own_size, const QString &base,
                           const QString &came_as, bool held_as_named, const QByteArray &own, QString &image_path,
                           QString &file_name)
{
    QString suffix;
    QByteArray bytes;
    if (!encode_for_statement(image, fit, own_size, came_as, held_as_named, suffix, bytes))
        return false;
    if (!own.isEmpty() && (own.size() <= bytes.size() || own.size() <= kStatementImageBytes)) {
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
    if (image.size() == own_size) {
        QFile file(image_path);
        if (file.open(QIODevice::ReadOnly))
            own = file.readAll();
        if (!keeps_own_bytes(kind, fi.suffix(), true, own, image))
            own.clear();
    }
    // Its name gives its kind only where it holds that kind (not a JPEG named ".png").
    const QString suffix = fi.suffix().toLower();
    const bool held_as_named = suffix == QLatin1String(kind) || (kind == "jpeg" && suffix == QLatin1String("jpg"));
    // A copy of the statement's own file keeps its kind: a PNG is never made a JPEG.
    return store_statement_image(image, fit, own_size, fi.baseName(), fi.suffix(), held_as_named, own, image_path,
                                 file_name);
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
    const QByteArray own =
        keeps_own_bytes(kind, suffix, image.size() == own_size, bytes, image) ? bytes : QByteArray();
    QString path;
    return store_statement_image(image, fit, own_size, QStringLiteral("pasted_image"), suffix, true, own, path,
                                 file_name)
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
