/*
 * Turns names that come from outside into names fit for one file or folder, and checks and joins
 * paths. safe_path_component runs a fixed chain: it replaces characters, settles the empty and dot
 * names, cuts to the byte limit, then mends the tail and device names. The two character tests at
 * the top feed it, and is_safe_path_component uses the first of them to judge a name without
 * changing it. lies_within asks the disk, while the other functions work on text alone.
 */
#include "app/core/safe_name.h"
#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>
#include <QStringList>

namespace {
// The category test adds U+0080 to U+009F to the control characters the comparisons name.
bool is_bad_char(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F ||
           c.category() == QChar::Other_Control;
}
// What a Windows share refuses in a name beside the separators.
bool refused_by_windows(QChar c)
{
    static const QString refused = QStringLiteral("<>:\"|?*");
    return refused.contains(c);
}

// Expects the stem in capitals and without trailing blanks, as safe_path_component passes it.
// "COM0" is not reserved, since the digits start at 1.
bool is_reserved_by_windows(const QString &stem)
{
    static const QStringList devices{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                     QStringLiteral("NUL")};
    if (devices.contains(stem))
        return true;
    // Windows takes the superscripts 1, 2 and 3 for digits of a port too.
    static const QString digits = QStringLiteral("123456789\u00B9\u00B2\u00B3");
    return stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
           digits.contains(stem.at(3));
}
}  // namespace

// Characters only Windows refuses pass here: "a?b" gives true, though safe_name_characters would
// change it.
bool is_safe_path_component(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name)
        if (is_bad_char(c))
            return false;
    return true;
}

// One character for one, so the length stays, but different names can meet: "a/b" and "a:b" both
// become "a_b".
QString safe_name_characters(const QString &name)
{
    QString out = name;
    for (QChar &c : out)
        if (is_bad_char(c) || refused_by_windows(c))
            c = QLatin1Char('_');
    return out;
}

QString safe_path_component(const QString &name)
{
    QString out = safe_name_characters(name);
    if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String(".."))
        return QStringLiteral("_");
    // Past the file system's limit: the stem cut, a short extension kept.
    if (file_name_bytes(out) > kFileNameBytes) {
        const qsizetype dot = out.lastIndexOf(QLatin1Char('.'));
        // A leading dot starts no extension, and one longer than 16 characters with its dot is cut
        // like the rest. For 300 letters "a" and ".jpg", the stem gets 255 - 4 = 251 bytes.
        const QString extension = dot > 0 && out.size() - dot <= 16 ? out.mid(dot) : QString();
        out = cut_to_bytes(out.left(out.size() - extension.size()), kFileNameBytes - file_name_bytes(extension)) +
              extension;
    }
    // Windows drops trailing dots and blanks, so two names would meet.
    for (qsizetype i = out.size() - 1; i >= 0 && (out.at(i) == QLatin1Char('.') || out.at(i) == QLatin1Char(' '));
         --i)
        out[i] = QLatin1Char('_');
    // "CON", "nul.txt", "Com1.csv": the device, not a file, on Windows.
    const QString stem = out.section(QLatin1Char('.'), 0, 0);
    // The mark goes before any blanks that end the stem: "nul.txt" becomes "nul_.txt", and "CON
    // .txt" becomes "CON_ .txt".
    qsizetype end = stem.size();
    while (end > 0 && stem.at(end - 1) == QLatin1Char(' '))
        --end;
    if (is_reserved_by_windows(stem.left(end).toUpper()))
        out.insert(end, QLatin1Char('_'));
    return out;
}

bool lies_within(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString dir = QFileInfo(folder).canonicalFilePath();
    const QFileInfo file(path);
    const QString where = file.exists() ? file.canonicalFilePath()
                                        : QFileInfo(file.absolutePath()).canonicalFilePath() + QLatin1Char('/') +
                                              file.fileName();
    if (dir.isEmpty() || where.isEmpty())
        return false;
    // The added '/' keeps "/scans2/a" from counting as inside "/scans".
    return where == dir || where.startsWith(dir + QLatin1Char('/'));
}

QString path_in_folder(const QString &folder, const QString &name)
{
    // Without this an empty folder would turn a relative name into one at the root.
    if (folder.isEmpty())
        return name;
    const bool ends = folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'));
    const bool starts = name.startsWith(QLatin1Char('/'));
    if (ends && starts)
        return folder + name.mid(1);
    return ends || starts ? folder + name : folder + QLatin1Char('/') + name;
}

int file_name_bytes(const QString &name) { return int(QFile::encodeName(name).size()); }

QString cut_to_bytes(const QString &text, int bytes, bool from_start)
{
    if (file_name_bytes(text) <= bytes)
        return text;
    // Whole characters as the reader sees them: the boundaries of graphemes,
    // from the end the piece keeps.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    if (from_start)
        graphemes.toEnd();
    QString best;
    // The piece grows by one grapheme a turn, starting empty, and the last that fits is kept. The
    // result is empty when even the first grapheme is too long; stepping past the last boundary
    // gives -1.
    for (qsizetype at = graphemes.position(); at >= 0;
         at = from_start ? graphemes.toPreviousBoundary() : graphemes.toNextBoundary()) {
        const QString piece = from_start ? text.mid(at) : text.left(at);
        if (file_name_bytes(piece) > bytes)
            break;
        best = piece;
    }
    return best;
}
