/*
 * Checks result files against a test and merges several of them into one. The merge reads each
 * input whole into memory, then walks the lines twice: the first pass plans the picture and box
 * file copies and looks for clashes, the second builds the merged text. The output is written
 * after both passes, and the copies are made only once that write has succeeded. Both passes rely
 * on the same title indexes, which separate the header and title from the rows. Refusals return
 * early with a translated message and leave the disk as it was.
 */
#include "results/result_merge.h"
#include "app/core/lock_holder.h"
#include "app/core/safe_name.h"
#include "correction/latin1_text.h"
#include "correction/result_file.h"
#include "correction/result_file_change.h"
#include <QCoreApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {
QString tr_combine(const char *text) { return QCoreApplication::translate("combine_results", text); }

// These texts are only marked for translation here; tr_combine() looks them up when used. Both
// must name the same context, or the lookup finds no translation and shows the English text.
const char kCannotOpen[] = QT_TRANSLATE_NOOP(
    "combine_results", "Could not open the input file. Please, select a correct one!!\n Error in file: ");
const char kNoKind[] = QT_TRANSLATE_NOOP(
    "combine_results", "Could not  find the file type. Please, select a correct one!!\n Error in file: ");
const char kCodeDiffers[] = QT_TRANSLATE_NOOP(
    "combine_results",
    "File code doesn't match the test code. Please, select a correct result file!!\n Error in file: ");
const char kCountDiffers[] = QT_TRANSLATE_NOOP(
    "combine_results", "The number of questions of the selected file doesn't match the selected test number of "
                       "questions. Please, select a correct result file!!\n Error in file: ");

const char kOutputIsInput[] = QT_TRANSLATE_NOOP(
    "combine_results",
    "The output file is one of the input files. Please, select another output file!!\n Error in file: ");
const char kClash[] =
    QT_TRANSLATE_NOOP("combine_results", "Two sheets of the inputs would leave different files under one name in the "
                                         "output folder. Nothing was written. Please, choose another output "
                                         "folder!!\n Error in file: ");
// Sheets found in two inputs: another output folder would clash the same.
const char kSheetsTwice[] = QT_TRANSLATE_NOOP(
    "combine_results", "These sheets are in more than one input file, each time with its own corrected picture: %1. "
                       "The output folder can hold only one picture of each sheet, so nothing was written. Please, "
                       "leave out of the list one of the input files that hold them, then combine again.");
const char kOutputUnwritable[] =
    QT_TRANSLATE_NOOP("combine_results", "Could not open the output file. Please, check that you have "
                                         "permissions to write in the selected folder, and try again!!");
const char kOutputHeld[] =
    QT_TRANSLATE_NOOP("combine_results", "Another writer kept the output file for more than %1 seconds: it is held by "
                                         "%2. Nothing was written. Please, try again once it has ended.\n Error in "
                                         "file: ");

// A line without its line end; false at the end of the file.
bool next_line(QIODevice &f, QByteArray &line)
{
    if (f.atEnd())
        return false;
    // readLine() keeps the line end. The newline has to go first, since only then is a carriage
    // return the last byte: "a,b\r\n" becomes "a,b\r" and then "a,b".
    line = f.readLine();
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return true;
}

// The texts end with "Error in file: ", so the path follows directly; a detail such as "A1!=B2"
// goes on a line of its own.
result_check refused(int result, const char *text, const QString &path, const QString &detail = QString())
{
    result_check c;
    c.result = result;
    c.message = tr_combine(text) + path + (detail.isEmpty() ? QString() : QStringLiteral("\n") + detail);
    return c;
}

// Gives one spelling for a path, so that links and relative forms of the same file compare equal.
// canonicalFilePath() is empty for a file that does not exist, so for a planned file the folder is
// resolved and the name appended; if the folder does not exist either, its absolute path is used.
QString canonical_or_planned(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName();
}

// A file that cannot be opened counts as different, which makes callers refuse rather than assume
// a match. Sizes are compared first, so that files of unequal length are not read.
bool same_bytes(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    return fa.readAll() == fb.readAll();
}

// The index of an input's title line: after "TEST RESULTS:" with a header, 1 without.
qint64 title_index(const merge_input &in, const QByteArray &content)
{
    if (!in.has_header)
        return 1;
    QBuffer f;
    f.setData(content);
    f.open(QIODevice::ReadOnly);
    QByteArray line;
    qint64 i = 0;
    while (next_line(f, line)) {
        if (line == "TEST RESULTS:")
            return i + 1;
        ++i;
    }
    return i;
}

struct planned_copy {
    QString from, to;
};
}  // namespace

// Goes from the cheapest test to the most specific: header probe, test code, then counts. The
// first mismatch decides the result, so a file of another test is reported by its code even when
// its counts differ too.
result_check check_result_file(const QString &path, const QString &test_code, int kind, int questions, int answers)
{
    const qint32 probe = check_yaml_header(path);
    if (probe == -2)
        return refused(0, kCannotOpen, path);
    if (probe == -1)
        return refused(0, kNoKind, path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return refused(0, kCannotOpen, path);
    result_check ok;
    ok.result = 1;
    ok.has_header = probe == 1;
    QByteArray line;
    if (ok.has_header) {
        QString code, num_questions, num_answers;
        int seen = 0;
        // Stops once three of the wanted keys have been read, or at the end of the file. Lines
        // without a colon and other keys are passed over and do not count.
        while (seen < 3 && next_line(f, line)) {
            const QStringList parts = result_line_text(line.trimmed()).split(QLatin1Char(':'));
            if (parts.size() < 2)
                continue;
            if (parts[0] == QLatin1String("TEST_CODE"))
                code = parts[1];
            else if (parts[0] == QLatin1String("NUM_QUESTIONS"))
                num_questions = parts[1];
            else if (parts[0] == QLatin1String("NUM_ANSWERS"))
                num_answers = parts[1];
            else
                continue;
            ++seen;
        }
        if (code != test_code)
            return refused(-1, kCodeDiffers, path, code + QStringLiteral("!=") + test_code);
        // An exam needs only the number of questions to agree; a survey needs the number of
        // answers as well. A count that is no number reads as 0.
        if (kind == 1 && num_questions.toInt() != questions)
            return refused(-2, kCountDiffers, path, num_questions + QStringLiteral("!=") + QString::number(questions));
        if (kind == 2 && (num_questions.toInt() != questions || num_answers.toInt() != answers))
            return refused(-2, kCountDiffers, path,
                           QString::number(num_questions.toInt() * num_answers.toInt()) + QStringLiteral("!=") +
                               QString::number(questions * answers));
        ok.has_header = true;
        return ok;
    }
    // Without a header the first line is the test code alone.
    next_line(f, line);
    const QString first = result_line_text(line.trimmed());
    if (first != test_code)
        return refused(-1, kCodeDiffers, path, first + QStringLiteral("!=") + test_code);
    // A file that ends after its code line is accepted, as is any kind other than 1 and 2, because
    // there is nothing more to compare.
    if (!next_line(f, line) || (kind != 1 && kind != 2))
        return ok;
    const qsizetype found = QString::fromLatin1(line.trimmed()).split(QLatin1Char(',')).size();
    // The title line has one cell for each question, or for each answer of each question, plus
    // seven more. An exam of 20 questions expects 27 cells, and a survey of 20 questions with 4
    // answers expects 87.
    const int expected = kind == 1 ? questions + 7 : questions * answers + 7;
    if (found != expected)
        return refused(-2, kCountDiffers, path,
                       QString::number(found) + QStringLiteral("!=") + QString::number(expected));
    return ok;
}

// Results other than -1 and -2 get the cannot-open text. The check gives 0 both for a file it
// cannot open and for one of no known kind, so the two cannot be told apart here.
QString merge_refusal_text(int result)
{
    switch (result) {
    case -1: return tr_combine(kCodeDiffers);
    case -2: return tr_combine(kCountDiffers);
    default: return tr_combine(kCannotOpen);
    }
}

merge_outcome merge_result_files(const std::vector<merge_input> &inputs, const QString &output_path,
                                 const QString &output_folder)
{
    merge_outcome out;
    const QString output = canonical_or_planned(output_path);
    // Compared by resolved path, so an input reached through a link or a relative path is still
    // recognised as the output.
    for (const merge_input &in : inputs)
        if (canonical_or_planned(in.path) == output) {
            out.result = merge_outcome::output_is_input;
            out.message = tr_combine(kOutputIsInput) + output_path;
            return out;
        }

    // Every input read once, whole, under the lock its writers take: both
    // passes see the same rows, and no change half way.
    std::vector<QByteArray> contents(inputs.size());
    for (size_t n = 0; n < inputs.size(); ++n)
        if (!read_result_file(inputs[n].path, contents[n])) {
            out.result = merge_outcome::input_unreadable;
            out.message = tr_combine(kCannotOpen) + inputs[n].path;
            return out;
        } else {
            // One encoding in the combined file, whichever each input was written in.
            contents[n] = result_lines_in_latin1(contents[n]);
        }

    // First pass: the title line of every input and the files its rows bring.
    std::vector<qint64> titles(inputs.size(), 1);
    // The copies in the order found; the hash beside it answers whether a destination is already
    // taken, keyed by its resolved path.
    std::vector<planned_copy> copies;
    QHash<QString, QString> planned;  // destination -> source
    QStringList twice;                // sheets two inputs bring different pictures of
    // Stays true until the title line of the first input has been passed. Later inputs then give
    // only the lines after their own title.
    bool header_pending = true;
    for (size_t n = 0; n < inputs.size(); ++n) {
        const merge_input &in = inputs[n];
        titles[n] = title_index(in, contents[n]);
        QBuffer f(&contents[n]);
        f.open(QIODevice::ReadOnly);
        QByteArray line;
        for (qint64 i = 0; next_line(f, line); ++i) {
            const bool row = !header_pending && i > titles[n];
            if (header_pending && i == titles[n])
                header_pending = false;
            if (!row)
                continue;
            // The second cell is the pupil's ID and the third the file name, so a row with fewer
            // than three cells can bring no files.
            const QList<QByteArray> cells = line.split(',');
            if (cells.size() < 3)
                continue;
            const QString name = QString::fromLatin1(cells[2]);
            // The cell becomes part of source and destination paths, so it must be a plain file
            // name. A refused name costs the row its files only: the second pass still writes the
            // row.
            if (!is_safe_path_component(name)) {
                out.unsafe_names << name;
                continue;
            }
            for (const char *suffix : {"_corrected.jpg", "_corrected.aio"}) {
                const QString from = in.folder + name + QLatin1String(suffix);
                const QString to = output_folder + name + QLatin1String(suffix);
                const QString to_key = canonical_or_planned(to);
                // The input lies in the output folder, so its file is already where it belongs.
                if (canonical_or_planned(from) == to_key)
                    continue;
                // A missing source does not stop the merge. It is listed once, even when several
                // rows name it.
                if (!QFileInfo::exists(from)) {
                    if (!out.failed_copies.contains(from))
                        out.failed_copies << from;
                    continue;
                }
                // Another row has already claimed this destination. Equal contents need no second
                // copy; different ones are collected and the scan goes on, so that the final
                // message can name every such sheet.
                const auto earlier = planned.constFind(to_key);
                if (earlier != planned.constEnd() && !same_bytes(*earlier, from)) {
                    // Named by its scan and its pupil's ID, once.
                    const QString sheet = QStringLiteral("%1 (ID %2)").arg(name, QString::fromLatin1(cells[1]));
                    if (!twice.contains(sheet))
                        twice << sheet;
                    continue;
                }
                // A different file already on disk ends the merge at once, since copies must not
                // replace it.
                if (earlier == planned.constEnd() && QFileInfo::exists(to) && !same_bytes(to, from)) {
                    out.result = merge_outcome::clash;
                    out.message = tr_combine(kClash) + to;
                    return out;
                }
                // A destination that already holds the same bytes falls through both tests and
                // needs no copy.
                if (earlier == planned.constEnd() && !QFileInfo::exists(to)) {
                    planned.insert(to_key, from);
                    copies.push_back({from, to});
                }
            }
        }
    }

    if (!twice.isEmpty()) {
        out.result = merge_outcome::clash;
        out.message = tr_combine(kSheetsTwice).arg(twice.join(QStringLiteral(", ")));
        return out;
    }

    QByteArray merged;
    // Same walk as the first pass, started afresh, so the indexes in titles still apply.
    header_pending = true;
    for (size_t n = 0; n < inputs.size(); ++n) {
        QBuffer f(&contents[n]);
        f.open(QIODevice::ReadOnly);
        QByteArray line;
        for (qint64 i = 0; next_line(f, line); ++i) {
            bool write = false;
            if (header_pending) {
                write = i <= titles[n];
                if (i == titles[n])
                    header_pending = false;
            } else {
                write = i > titles[n];
            }
            // Every line gets the same line end, whichever its input used.
            if (write)
                merged += line + "\r\n";
        }
    }
    // Under the lock every writer of a result file takes.
    QString why, held_by;
    // The callback ignores the old content and puts the merged text in its place, so an existing
    // output is replaced, not extended.
    if (!change_result_lines(
            output_path,
            [&merged](QByteArray &content, QString *) {
                content = merged;
                return true;
            },
            &why, &held_by)) {
        out.result = merge_outcome::output_unwritable;
        // Kept by a live holder: not a fault of the folder's permissions.
        out.message = held_by.isEmpty()
                          ? tr_combine(kOutputUnwritable) + QStringLiteral("\n") + why
                          : tr_combine(kOutputHeld).arg(kHolderWaitSeconds).arg(holder_for_teacher(held_by)) +
                                output_path;
        return out;
    }
    // Runs only after the output is written. QFile::copy() fails when the destination exists, so a
    // file that has appeared since the check is kept and the source is listed as failed; the
    // status stays merged.
    for (const planned_copy &c : copies)
        if (!QFile::copy(c.from, c.to))
            out.failed_copies << c.from;
    return out;
}
