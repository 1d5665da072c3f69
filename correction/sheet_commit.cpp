#include "correction/sheet_commit.h"
#include "app/core/file_replace.h"
#include "app/core/safe_name.h"
#include "correction/latin1_text.h"
#include "correction/result_file.h"
#include "correction/result_file_change.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>

namespace {
const QString kImageSuffix = QStringLiteral("_corrected.jpg");
const QString kBoxSuffix = QStringLiteral("_corrected.aio");
const QString kRowSuffix = QStringLiteral("_corrected.row");
// Held by whoever commits or settles the sheet, so that neither undoes the other's half-done work.
const QString kLockSuffix = QStringLiteral("_corrected.lock");

QString hidden_path(const QString &folder, const QString &name, const QString &suffix)
{
    return folder + QLatin1Char('.') + name + suffix;
}

// One of the sheet's two files: its place, its new content beside it, the old one set aside.
struct sheet_file {
    QString place, fresh, aside;
};
sheet_file file_of(const QString &folder, const QString &name, const QString &suffix)
{
    const QString hidden = hidden_path(folder, name, suffix);
    return {folder + name + suffix, hidden + QStringLiteral(".new"), hidden + QStringLiteral(".old")};
}

// The row file: whether the old image and box file were there and the name of
// the result file the row goes in, then the new row. Tests corrected into one
// folder have a result file each: only the row's own tells how far it went.
QByteArray row_file_content(bool had_image, bool had_boxes, const QString &result_file, const QByteArray &row)
{
    return QByteArray(had_image ? "1" : "0") + (had_boxes ? "1" : "0") +
           QFile::encodeName(QFileInfo(result_file).fileName()) + '\n' + row;
}

bool read_whole(const QString &path, QByteArray &content)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    content = f.readAll();
    return f.error() == QFileDevice::NoError && content.size() == f.size();
}

// Whether the result file holds `row` as a line.
bool holds_row(const QString &result_file, const QByteArray &row)
{
    QByteArray content;
    if (!read_whole(result_file, content))
        return false;
    for (QByteArray line : content.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line == row)
            return true;
    }
    return false;
}

// The row is in: the new file takes its place (false when it could not),
// the old one goes (what stays is found without its row file).
bool finish(const sheet_file &f)
{
    if (QFileInfo::exists(f.fresh) && !rename_file(f.fresh, f.place))
        return false;
    remove_file(f.aside);
    return true;
}

// The row is not in: the old file goes back, or, when there was none, the new one goes.
bool undo(const sheet_file &f, bool had_old, QString *error = nullptr)
{
    bool ok = remove_file(f.fresh);
    if (QFileInfo::exists(f.aside))
        ok = rename_file(f.aside, f.place, error) && ok;
    else if (!had_old)
        ok = remove_file(f.place) && ok;
    return ok;
}

// Settles the commit of `name`, whose row file is `row_file`.
void settle(const QString &folder, const QString &name, const QString &row_file, const QString &result_file)
{
    const sheet_file image = file_of(folder, name, kImageSuffix), boxes = file_of(folder, name, kBoxSuffix);
    QByteArray content;
    const bool read = read_whole(row_file, content);
    const qsizetype end = content.indexOf('\n');
    const bool well_formed = read && end >= 2;
    const QString own_result =
        well_formed && end > 2 ? folder + QFileInfo(QFile::decodeName(content.mid(2, end - 2))).fileName() : result_file;
    // The row file goes only once its files are settled, so that what could
    // not be is settled the next time. A finished commit's row file goes
    // once its new files are in place, even when an old file stays: kept,
    // it would have the old file put back once the row changes (the next
    // folder run), and the old file is found without it.
    if (well_formed && holds_row(own_result, content.mid(end + 1))) {
        const bool image_done = finish(image);
        if (finish(boxes) && image_done)
            remove_file(row_file);
        return;
    }
    // A row file not in its form (the program writes it whole) keeps what is in place.
    const bool image_back = undo(image, !well_formed || content.at(0) == '1');
    if (undo(boxes, !well_formed || content.at(1) == '1') && image_back)
        remove_file(row_file);
}

// The sheet a commit file is of: ".<name>_corrected.row", ".<name>_corrected.lock",
// ".<name>_corrected.jpg.new" or ".old", ".<name>_corrected.aio.new" or ".old";
// empty for another file.
QString sheet_of_commit_file(const QString &file)
{
    QString rest = file.mid(1);
    if (rest.endsWith(QStringLiteral(".new")) || rest.endsWith(QStringLiteral(".old")))
        rest.chop(4);
    else if (!rest.endsWith(kRowSuffix) && !rest.endsWith(kLockSuffix))
        return QString();
    for (const QString &suffix : {kRowSuffix, kLockSuffix, kImageSuffix, kBoxSuffix})
        if (rest.endsWith(suffix) && rest.size() > suffix.size())
            return rest.left(rest.size() - suffix.size());
    return QString();
}

// A temporary file (as file_replace makes them) of a sheet's file or of the result file.
bool is_temporary(const QString &file, const QString &result_name)
{
    if (!file.startsWith(QLatin1Char('.')) || !file.endsWith(QStringLiteral(".tmp")))
        return false;
    if (file.startsWith(QLatin1Char('.') + result_name + QLatin1Char('.')))
        return true;
    // A name too long for its temporary's to hold whole: the end of it, as file_replace cuts it.
    const QString cut = file.mid(1).section(QLatin1Char('.'), 0, -4);
    if (!cut.isEmpty() && result_name.endsWith(cut) &&
        cut == cut_to_bytes(result_name, kFileNameBytes - 1 - file_name_bytes(file.mid(1 + cut.size())), true))
        return true;
    for (const QString &suffix : {kImageSuffix, kBoxSuffix, kRowSuffix})
        if (file.contains(suffix + QLatin1Char('.')))
            return true;
    return false;
}
}  // namespace

void settle_sheet_commits(const QString &result_file)
{
    const QFileInfo info(result_file);
    const QString folder = info.absolutePath() + QLatin1Char('/');
    // Every file of the commits starts with a dot: listed once, the scans
    // beside them are not even looked at. A file settled by one step and
    // listed for the next is gone by then, and removing it again does nothing.
    const QStringList hidden =
        QDir(folder, QStringLiteral(".*"), QDir::Name, QDir::Files | QDir::Hidden | QDir::System).entryList();
    // What a write stopped half way left; a writer at work (this program's
    // folder run, another instance of it) holds its temporary file locked.
    for (const QString &file : hidden)
        if (is_temporary(file, info.fileName()))
            remove_abandoned_temporary(folder + file);
    // The result file's lock, left by a writer that stopped while it held it.
    if (writer_lock left; hidden.contains(QFileInfo(result_lock_path(result_file)).fileName()) &&
                          left.try_take(result_lock_path(result_file), false))
        left.release();
    QSet<QString> sheets;
    for (const QString &file : hidden)
        if (const QString name = sheet_of_commit_file(file); !name.isEmpty())
            sheets.insert(name);
    for (const QString &name : std::as_const(sheets)) {
        // A commit at work holds its sheet's lock: it is left to finish.
        writer_lock lock;
        if (!lock.try_take(hidden_path(folder, name, kLockSuffix), true))
            continue;
        const QString row_file = hidden_path(folder, name, kRowSuffix);
        if (QFileInfo::exists(row_file)) {
            settle(folder, name, row_file, result_file);
        } else {
            // New files without their row file never had a row, and an old
            // file without it is one whose commit ended (the version before
            // this one removed the row file even when the old file stayed):
            // they go.
            for (const QString &suffix : {kImageSuffix, kBoxSuffix}) {
                const sheet_file f = file_of(folder, name, suffix);
                remove_file(f.fresh);
                remove_file(f.aside);
            }
        }
        lock.release();
    }
}

std::optional<unwritten_sheet> commit_sheet_files(const QString &path_output, const QString &result_file,
                                                  const QString &name, const QByteArray &corrected_image,
                                                  const QByteArray &boxes, const QByteArray &row,
                                                  QString *left_behind)
{
    if (left_behind)
        left_behind->clear();
    if (name_breaks_rows(name))
        return unwritten_sheet{name, unwritten_part::name, QString()};
    settle_sheet_commits(result_file);
    QString error;
    // Settling beside this commit (another window, another instance) leaves the sheet alone until it is done.
    writer_lock lock;
    if (!lock.take(hidden_path(path_output, name, kLockSuffix), &error))
        return unwritten_sheet{name, unwritten_part::corrected_image, error};
    const auto unlock = qScopeGuard([&lock] { lock.release(); });
    const sheet_file image = file_of(path_output, name, kImageSuffix), box = file_of(path_output, name, kBoxSuffix);
    const QString row_file = hidden_path(path_output, name, kRowSuffix);
    const bool had_image = QFileInfo::exists(image.place), had_boxes = QFileInfo::exists(box.place);
    const auto failed = [&](unwritten_part part) {
        // Nothing is left of the attempt; the old files are back where they
        // were. What could not go back is settled by the next run, the row file telling how.
        const bool back = undo(image, had_image);
        if (undo(box, had_boxes) && back)
            remove_file(row_file);
        return unwritten_sheet{name, part, error};
    };
    // 1. The new files beside their places, then the row file that names them.
    if (corrected_image.isEmpty() || !write_file_replacing(image.fresh, corrected_image, &error))
        return failed(unwritten_part::corrected_image);
    if (!write_file_replacing(box.fresh, boxes, &error))
        return failed(unwritten_part::box_file);
    if (!write_file_replacing(row_file, row_file_content(had_image, had_boxes, result_file, row), &error))
        return failed(unwritten_part::row);
    // 2. The old files aside, the new ones in their places.
    if ((had_image && !rename_file(image.place, image.aside, &error)) || !rename_file(image.fresh, image.place, &error))
        return failed(unwritten_part::corrected_image);
    if ((had_boxes && !rename_file(box.place, box.aside, &error)) || !rename_file(box.fresh, box.place, &error))
        return failed(unwritten_part::box_file);
    // 3. The row: from here on the new three are the sheet's.
    if (!replace_rows_of_image(result_file, name, row, &error))
        return failed(unwritten_part::row);
    // An old file that stays (a full or read-only disk) keeps the row file,
    // which lets the next settling find and remove it.
    QString image_why, box_why;
    const bool image_gone = remove_file(image.aside, &image_why);
    const bool box_gone = remove_file(box.aside, &box_why);
    if (image_gone && box_gone)
        remove_file(row_file);
    else if (left_behind)
        *left_behind = QFileInfo(image_gone ? box.aside : image.aside).fileName() + QStringLiteral(": ") +
                       (image_gone ? box_why : image_why);
    return std::nullopt;
}
