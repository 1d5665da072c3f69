#include "correction/sheet_commit.h"
#include "app/core/file_replace.h"
#include "correction/latin1_text.h"
#include "correction/result_file.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString kImageSuffix = QStringLiteral("_corrected.jpg");
const QString kBoxSuffix = QStringLiteral("_corrected.aio");
const QString kRowSuffix = QStringLiteral("_corrected.row");

// One of the sheet's two files: its place, its new content beside it, the old one set aside.
struct sheet_file {
    QString place, fresh, aside;
};
sheet_file file_of(const QString &folder, const QString &name, const QString &suffix)
{
    const QString hidden = folder + QLatin1Char('.') + name + suffix;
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

// The row is in: the new file takes its place, the old one goes.
bool finish(const sheet_file &f)
{
    if (QFileInfo::exists(f.fresh) && !rename_file(f.fresh, f.place))
        return false;
    return remove_file(f.aside);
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
    // not be is settled the next time.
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

// A temporary file (as file_replace makes them) of a sheet's file or of the result file.
bool is_temporary(const QString &file, const QString &result_name)
{
    if (!file.startsWith(QLatin1Char('.')) || !file.endsWith(QStringLiteral(".tmp")))
        return false;
    if (file.startsWith(QLatin1Char('.') + result_name + QLatin1Char('.')))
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
    // What a write stopped half way left.
    for (const QString &file : hidden)
        if (is_temporary(file, info.fileName()))
            remove_file(folder + file);
    for (const QString &file : hidden)
        if (file.endsWith(kRowSuffix))
            settle(folder, file.mid(1, file.size() - 1 - kRowSuffix.size()), folder + file, result_file);
    // New files without their row file never had a row: they go.
    for (const QString &file : hidden) {
        if (!file.endsWith(QStringLiteral(".new")))
            continue;
        const QString rest = file.mid(1, file.size() - 5);
        for (const QString &suffix : {kImageSuffix, kBoxSuffix})
            if (rest.endsWith(suffix) &&
                !QFileInfo::exists(folder + QLatin1Char('.') + rest.left(rest.size() - suffix.size()) + kRowSuffix))
                remove_file(folder + file);
    }
}

std::optional<unwritten_sheet> commit_sheet_files(const QString &path_output, const QString &result_file,
                                                  const QString &name, const QByteArray &corrected_image,
                                                  const QByteArray &boxes, const QByteArray &row)
{
    if (name_breaks_rows(name))
        return unwritten_sheet{name, unwritten_part::name, QString()};
    settle_sheet_commits(result_file);
    const sheet_file image = file_of(path_output, name, kImageSuffix), box = file_of(path_output, name, kBoxSuffix);
    const QString row_file = path_output + QLatin1Char('.') + name + kRowSuffix;
    const bool had_image = QFileInfo::exists(image.place), had_boxes = QFileInfo::exists(box.place);
    QString error;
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
    remove_file(image.aside);
    remove_file(box.aside);
    remove_file(row_file);
    return std::nullopt;
}
