#include "correction/test_images.h"
#include "app/core/latin_letters.h"
#include "app/core/text_helpers.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtDebug>
#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QStringList scan_filters()
{
    return {QStringLiteral("*.PNG"), QStringLiteral("*.BMP"), QStringLiteral("*.JPEG"), QStringLiteral("*.JPG"),
            QStringLiteral("*.png"), QStringLiteral("*.bmp"), QStringLiteral("*.jpeg"), QStringLiteral("*.jpg")};
}
}  // namespace

namespace {
// A scan's kind by its content: PNG, JPEG or BMP whatever its name.
bool scan_kind(image_kind kind)
{
    return kind == image_kind::png || kind == image_kind::jpeg || kind == image_kind::bmp;
}

// Why a file whose content is no scan's kind is not read; the name tells
// what the content does not (a PDF or a TIFF cut short).
unread_file not_a_scan(const QString &name, image_kind kind)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (kind == image_kind::unknown) {
        if (suffix == QLatin1String("pdf"))
            kind = image_kind::pdf;
        else if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff"))
            kind = image_kind::tiff;
    }
    if (kind == image_kind::pdf)
        return {name, unread_reason::pdf, QString()};
    if (kind == image_kind::unknown)
        return {name, unread_reason::not_image, QString()};
    return {name, unread_reason::other_kind, image_kind_name(kind)};
}

QString size_text(const QSize &s) { return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()); }
}  // namespace

bool scan_refused(const image_facts &facts, bool whole, unread_file &why)
{
    // Listed by its name as a scan, it holds none: damaged, empty, or never one.
    if (facts.kind == image_kind::unknown) {
        why.reason = unread_reason::unreadable;
        return true;
    }
    if (!scan_kind(facts.kind)) {
        why = not_a_scan(why.name, facts.kind);
        return true;
    }
    switch (judge_decode(facts, whole)) {
    case decode_verdict::allowed: return false;
    case decode_verdict::unreadable_header: why.reason = unread_reason::unreadable; break;
    case decode_verdict::too_many_pixels:
        why.reason = unread_reason::too_large;
        why.detail = size_text(facts.frames);
        break;
    case decode_verdict::too_many_scans:
        why.reason = unread_reason::too_many_scans;
        why.detail = QString::number(facts.scans);
        break;
    case decode_verdict::profile_too_large: why.reason = unread_reason::profile_too_large; break;
    }
    return true;
}

std::vector<unread_file> files_not_listed(const QString &folder)
{
    std::vector<unread_file> out;
    QDir dir(folder);
    if (!dir.exists())
        return out;
    const QStringList scans = test_image_names(folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        if (scans.contains(name))
            continue;
        QFile file(dir.filePath(name));
        // The kind is told by the first bytes.
        const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(1024) : QByteArray();
        const image_kind kind = inspect_image(head).kind;
        if (scan_kind(kind))
            out.push_back({name, unread_reason::misnamed, image_kind_name(kind)});
        else
            out.push_back(not_a_scan(name, kind));
    }
    return out;
}

QStringList test_image_names(const QString &folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return {};
    // QDir matches the filters without regard to case; plain name order.
    return dir.entryList(scan_filters(), QDir::Files, QDir::Name);
}

void list_test_images(const QString &folder, qint32 &count)
{
    if (!QDir(folder).exists()) {
        qWarning("Cannot find the input directory");
        count = 0;
        return;
    }
    count = static_cast<qint32>(test_image_names(folder).size());
}

namespace {
// The longest file name the folder's file system takes, in bytes, at most
// 255: FAT and exFAT (a scanner's USB stick) say 1530, six bytes for each of
// the 255 characters they hold.
long name_limit(const QString &folder)
{
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? std::min(limit, 255L) : 255;
}

// `cleaned` (ASCII only: a byte a character) cut at the end of its stem, its
// extension kept, so that `room` bytes hold it.
QString fitted(const QString &cleaned, qsizetype room)
{
    if (cleaned.size() <= room)
        return cleaned;
    const qsizetype dot = cleaned.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot >= 0 && cleaned.size() - dot <= 8 ? cleaned.mid(dot) : QString();
    return cleaned.left(std::max<qsizetype>(0, room - extension.size())) + extension;
}

// A name the program can use, from the name a scan had: its letters in Latin
// letters, then only ASCII letters, digits, blanks, "." and "_", behind a
// random "<n>_" that no file of the folder has.
QString usable_name(const QString &folder, const QString &name)
{
    static const QRegularExpression kDrop(QStringLiteral("[^A-Za-z0-9 ._]"));
    QString cleaned = in_latin_letters(name);
    cleaned.remove(kDrop);
    // Letters written in Latin letters take more room than the CJK they
    // stand for: the name is shortened to what the file system takes, behind
    // the longest prefix ("99998_").
    cleaned = fitted(cleaned, name_limit(folder) - 6);
    const auto drawn = [&] {
        const quint32 prefix = QRandomGenerator::global()->bounded(0x7fffffffu) % 99999u;
        return QString::number(prefix) + QLatin1Char('_') + cleaned;
    };
    QString candidate = drawn();
    // A taken name would be overwritten; draw again a few times.
    for (int tries = 0; tries < 20 && QFile::exists(folder + candidate); ++tries)
        candidate = drawn();
    return candidate;
}

bool writable_folder(const QString &folder)
{
    const QFileInfo dir(folder);
    return dir.isDir() && dir.isWritable();
}

bool is_scan_name(const QByteArray &name)
{
    const QByteArray lower = name.toLower();
    for (const char *suffix : {".png", ".bmp", ".jpeg", ".jpg"})
        if (lower.endsWith(suffix))
            return true;
    return false;
}
}  // namespace

qint32 sanitize_image_name(const QString &folder, const QString &name, QString &new_name)
{
    if (!writable_folder(folder))
        return 0;
    const QString to = usable_name(folder, name);
    if (!QFile::rename(folder + name, folder + to))
        return 0;
    new_name = to;
    return 1;
}

std::vector<renamed_scan> rename_undecodable_scans(const QString &folder, std::vector<QString> &not_renamed)
{
    std::vector<renamed_scan> renamed;
    const QByteArray where = QFile::encodeName(folder);
    DIR *dir = ::opendir(where.constData());
    if (!dir)
        return renamed;
    std::vector<QByteArray> names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // The bytes of a name the system's encoding shows come back from it as they are.
        if (is_scan_name(name) && QFile::encodeName(QFile::decodeName(name)) != name)
            names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    const QByteArray base = where.endsWith('/') ? where : where + '/';
    for (const QByteArray &name : names) {
        struct stat st {};
        if (::stat((base + name).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        // Shown as an older system's 8-bit encoding would have shown it.
        const QString shown = utf8_or_latin1(name);
        const QString to = writable_folder(folder) ? usable_name(folder, shown) : QString();
        if (!to.isEmpty() && ::rename((base + name).constData(), QFile::encodeName(folder + to).constData()) == 0)
            renamed.push_back({shown, to});
        else
            not_renamed.push_back(shown);
    }
    return renamed;
}
