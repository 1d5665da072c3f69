/*
 * Builds the header, title line and comma-separated rows of a result file, reads such files back
 * and changes them on disk. The row and header builders only return bytes; the functions that
 * append, replace or write whole files wrap their edit in a closure and pass it to
 * change_result_lines, which adds the Latin-1 conversion and leaves the lock and the replacement
 * to change_result_file. start_result_file goes to change_result_file directly because it compares
 * the file's raw bytes. Built rows begin with fixed_cells, and later lookups find a scan by the
 * file name in the third cell. with_changed_rows works on bytes in memory and does no locking
 * itself.
 */
#include "correction/result_file.h"
#include "correction/latin1_text.h"
#include "correction/result_file_change.h"
#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QSet>
#include <algorithm>
#include <QFile>

namespace {
// Used for writing; split_lines also accepts a bare LF, so a file with LF ends gets CR LF once its
// lines are rewritten from the split list.
const QByteArray kEol = QByteArrayLiteral("\r\n");

void add_line(QByteArray &out, const QByteArray &line)
{
    out += line;
    out += kEol;
}

// Row index 0..9 of a digit column stands for 1..9, 0; -1 not read.
char digit_char(qint32 value)
{
    // The column is printed from 1, so the row index is one below its digit: index 0 gives '1' and
    // index 8 gives '9'. The last row, index 9, holds the zero.
    if (value >= 0 && value <= 8)
        return static_cast<char>('1' + value);
    if (value == 9)
        return '0';
    // An unread digit keeps its place, so the field still has one character per column.
    return '?';
}

// Digits {0, 4, 9} give "150". `when_none` stands in only for a list without columns; a list of
// unread columns gives question marks instead.
QByteArray digits_field(const std::vector<qint32> &digits, const QByteArray &when_none)
{
    if (digits.empty())
        return when_none;
    QByteArray out;
    for (const qint32 d : digits)
        out += digit_char(d);
    return out;
}

// Each marked letter as its number, "A" 1 to "N" 14 (what the readers read
// back as letters); any other character as itself.
void append_answer_char(QByteArray &out, char c)
{
    // Only capitals A to N are turned into numbers, so a digit, a space or a lower-case letter
    // goes through as it is.
    if (c < 'A' || c > 'N') {
        out += c;
        return;
    }
    // With 'C' n is 3 and "3" is added; with 'L' n is 12, so '1' goes first and 12 % 10 adds the
    // '2'. As n stops at 14, the tens digit can only be 1.
    const int n = c - 'A' + 1;
    if (n >= 10)
        out += '1';
    out += char('0' + n % 10);
}

// The marks of one question run together without a separator, so {'A', 'C'} gives "13". A question
// without marks gives an empty cell, not a missing one.
QByteArray answer_cell(const std::vector<char> &answer)
{
    QByteArray out;
    for (const char c : answer)
        append_answer_char(out, c);
    return out;
}

// A spreadsheet formula whose two arguments are parted by ";". A comma here would split the cell
// in two and shift the code, group and answers one column along.
QByteArray link_cell(const QByteArray &name)
{
    return QByteArrayLiteral("=HIPERVINCULO(\"") + name + QByteArrayLiteral("_corrected.jpg\" ; \" ") + name +
           QByteArrayLiteral("_link\") ");
}

// The six cells every row starts with.
QByteArray fixed_cells(const QByteArray &page_id, const QByteArray &id, const QString &file_name,
                       const QByteArray &code, const QByteArray &group)
{
    // The same cleaned name goes into the name cell and the link. Code that looks a scan up must
    // clean its name with row_safe_file_name too, or the comparison with the third cell fails.
    const QByteArray name = row_safe_file_name(file_name);
    // The order is fixed by the readers and by fixed_titles: page 0, id 1, name 2, link 3, code 4,
    // group 5, with the answers from index 6 on.
    QByteArray out = page_id;
    out += ',' + id;
    out += ',' + name;
    out += ',' + link_cell(name);
    out += ',' + code;
    out += ',' + group;
    return out;
}

// Takes the group digits before the code digits, while the row holds the code first; both are the
// same type, so a swap would compile. With no columns read the id cell is empty, the code is "0"
// and the group "00".
QByteArray fixed_fields(qint32 page_id, const std::vector<qint32> &dni_digits,
                        const std::vector<qint32> &group_digits, const std::vector<qint32> &code_digits,
                        const QString &file_name)
{
    return fixed_cells(QByteArray::number(page_id), digits_field(dni_digits, QByteArray()), file_name,
                       digits_field(code_digits, QByteArrayLiteral("0")),
                       digits_field(group_digits, QByteArrayLiteral("00")));
}

// Six titles for the six cells of fixed_cells. The text ends in a comma so that the question
// titles can be added straight after it.
QString fixed_titles(const QString &id_title)
{
    return QStringLiteral("PAGE ID,") + id_title + QStringLiteral(",FILE NAME,EXAM LINK,CODE, GROUP,");
}

// The mark may stand anywhere in the line, so characters ahead of it do not hide it. Takes the
// line with or without its end.
bool first_line_has_yaml(QByteArray first)
{
    if (first.endsWith('\n'))
        first.chop(1);
    if (first.endsWith('\r'))
        first.chop(1);
    return first.trimmed().contains("%YAML");
}

// Lines without their CR LF or LF ends.
QList<QByteArray> split_lines(const QByteArray &content)
{
    // A line end closes a line and does not open another: "a\r\nb\r\n" gives two lines,
    // "a\r\n\r\n" gives "a" and an empty one. Blank lines inside the file are kept, so indexes
    // into the list match the file's lines. Empty content gives an empty list, which callers must
    // test before using first().
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype nl = content.indexOf('\n', start);
        const bool last = nl < 0;
        if (last)
            nl = content.size();
        QByteArray line = content.mid(start, nl - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
        // For a last line without an end nl was set to the size, so start passes it and the loop
        // stops.
        start = nl + 1;
    }
    return lines;
}
}  // namespace

// With result_look::first the change can run twice: on an unlocked read when the lock is not free
// at once, then again under the lock. A closure passed here must therefore give its result from
// `content` alone and start afresh on each call.
bool change_result_lines(const QString &path, const result_change &change, QString *error, QString *held_by,
                         result_look look)
{
    return change_result_file(
        path,
        [&change](QByteArray &content, QString *why) {
            // A line an earlier writer left in UTF-8 goes into Latin-1 with this
            // change; a change of nothing leaves the file as it is.
            const QByteArray before = content, in_latin1 = result_lines_in_latin1(content);
            // The closure sees only Latin-1, so the names and rows it compares or adds have the
            // same encoding as the lines around them.
            content = in_latin1;
            if (!change(content, why))
                return false;
            // The original bytes are put back so that change_result_file finds the content equal
            // to what it read and skips the write. Without this, a change of nothing would still
            // rewrite a file for its encoding alone.
            if (content == in_latin1)
                content = before;
            return true;
        },
        error, held_by, look);
}

bool append_lines_replacing(const QString &path, const std::vector<QByteArray> &lines, QString *error,
                            QString *held_by)
{
    return change_result_lines(
        path,
        [&lines](QByteArray &content, QString *) {
            // An empty list leaves the content as it was, so an existing file is not rewritten and
            // the call still succeeds.
            for (const QByteArray &line : lines) {
                content += line;
                content += kEol;
            }
            return true;
        },
        error, held_by);
}

// Taken over the raw bytes, unlike result_file_digest, so a change of encoding alone gives another
// value. A SHA-256 result has 32 bytes even for empty input, which leaves an empty `agreed` free
// to mean that no replacing was agreed to.
QByteArray result_record_digest(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

QByteArray result_record_digest_of(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives the digest of empty content, the same as a missing one.
    if (!f.open(QIODevice::ReadOnly))
        return result_record_digest(QByteArray());
    return result_record_digest(f.readAll());
}

bool start_result_file(const QString &path, const QByteArray &header, result_start *start)
{
    // A null `start` means no mark and no agreement: the file is started afresh unless a live run
    // is writing there.
    result_run_mark *run_mark = start ? start->mark : nullptr;
    QString held_by;
    bool changed = false;
    // Goes past change_result_lines because `agreed` is a digest of raw bytes; after a conversion
    // to Latin-1 an untouched file could fail the comparison.
    const bool started = change_result_file(
        path,
        [&](QByteArray &content, QString *why) {
            changed = false;
            // Needs a finished first line: without a line end indexOf gives -1, left(0) is empty
            // and the content does not count as a result file. Content that is not a result file
            // is replaced by the header with no question of agreement.
            const bool result_file = !content.isEmpty() &&
                                     first_line_has_yaml(content.left(content.indexOf('\n') + 1));
            // Another run still writing here keeps its rows; so does a file
            // she agreed to add to; one that is no longer the record she
            // agreed to replace (a run that ended since she was asked wrote
            // it, an edit went in) is hers to judge again.
            bool keep = false;
            // Must come before run_mark->begin below. The call names no mark of its own to pass
            // over, so a mark begun first would be taken for another run and the old rows would be
            // kept.
            if (result_file && result_file_being_written(path)) {
                keep = true;
            } else if (result_file && start && start->agreed) {
                // An empty digest keeps the rows. Otherwise the file is replaced only if its
                // digest still equals the agreed one. With no `agreed` value neither line applies
                // and the file is started afresh.
                keep = start->agreed->isEmpty();
                changed = !keep && result_record_digest(content) != *start->agreed;
            }
            if (changed) {
                *why = QStringLiteral("the result file changed since its replacing was agreed to");
                // Leaves before the mark is begun, so a refused start does not announce a run.
                return false;
            }
            // The mark made under this lock: of two runs starting at once, the
            // first starts the file afresh and the second finds its mark.
            if (run_mark && !run_mark->begin(path, why))
                return false;
            // When the rows are kept the content stays equal to what was read, so nothing is
            // written, yet the mark has been begun and the run can append.
            if (!keep)
                content = header;
            return true;
        },
        nullptr, &held_by, result_look::never);
    // Filled in on failure too, as this is how the caller learns the cause: the closure's error
    // text is not passed on. Both fields are overwritten, so a result_start used again carries
    // nothing over from an earlier try.
    if (start) {
        start->held_by = held_by;
        start->record_changed = changed;
    }
    return started;
}

bool append_line_replacing(const QString &path, const QByteArray &line, QString *error)
{
    return append_lines_replacing(path, {line}, error);
}

// The readers depend on two of these lines: the first must hold "%YAML", and the last must be
// exactly "TEST RESULTS:", since they compare the whole line. The column titles must be the next
// line added by the caller.
QByteArray print_header_yaml(const QString &test_code, const QString &num_questions, const QString &num_answers)
{
    QByteArray out;
    add_line(out, "%YAML:1.0");
    add_line(out, "TEST_CODE:" + to_latin1_bytes(test_code));
    add_line(out, "NUM_QUESTIONS:" + to_latin1_bytes(num_questions));
    add_line(out, "NUM_ANSWERS:" + to_latin1_bytes(num_answers));
    add_line(out, "ALERTS_AS_ERROR:1");
    add_line(out, "DISPLAY_MARKS_IN_TEST:1");
    add_line(out, "RECOMPUTE_MARKS");
    add_line(out, "PUNCTUATION");
    add_line(out, "DECIMALS:2");
    add_line(out, "CORRECT_SCORE:1");
    add_line(out, "WRONG_SCORE:0.3333");
    add_line(out, "BLANK_SCORE:0");
    add_line(out, "USE_THRESHOLD_MARK:1");
    add_line(out, "THRESHOLD:5");
    add_line(out, "TEXT_APPROVED:Pass");
    add_line(out, "TEXT_FAILED:Failed");
    add_line(out, "STYLE");
    add_line(out, "NUMERIC:1");
    add_line(out, "MAX_MARK:10");
    add_line(out, "QUALITATIVE:0");
    add_line(out, "NUM_QUALITATIVE:1");
    add_line(out, "MARK_QUALITATIVE:0;1;2;3;4;5;6;7;8;9;10");
    add_line(out, "CORRESPONDENCE_QUALITATIVE:;;;;;;;;;;");
    add_line(out, "CORRESPONDENCE_TEXT:;;;;;;;;;;");
    add_line(out, "DISCARD_QUESTIONS:");
    // A count that is not a number, or is negative, gives an empty permutation, although
    // NUM_QUESTIONS above still carries the text as it was given.
    bool ok = false;
    int n = num_questions.toInt(&ok, 10);
    if (!ok || n < 0)
        n = 0;
    // Lists the questions in their own order: for n = 3 the line is "PERMUTATION_ALL:1;2;3:", for
    // n = 0 "PERMUTATION_ALL::".
    QByteArray perm = "PERMUTATION_ALL:";
    for (int i = 1; i <= n; ++i) {
        perm += QByteArray::number(i);
        if (i < n)
            perm += ';';
    }
    perm += ':';
    add_line(out, perm);
    add_line(out, QByteArray());
    add_line(out, "TEST RESULTS:");
    return out;
}

// `question_count` sets the number of title columns, while `num_questions` goes into the settings
// as text; nothing here checks that they agree. Exam titles count from 0, so three questions give
// Q0, Q1 and Q2, where encuesta_header counts from 1.
QByteArray exam_header(qint32 question_count, const QString &test_code, const QString &num_questions,
                       const QString &num_answers)
{
    QByteArray out = print_header_yaml(test_code, num_questions, num_answers);
    add_line(out, to_latin1_bytes(exam_title_line(QStringLiteral("DNI"), QStringLiteral("Q"), 0, question_count)));
    return out;
}

bool print_header_csv_exam(const QString &path, qint32 question_count, const QString &test_code,
                           const QString &num_questions, const QString &num_answers, result_start *start)
{
    return start_result_file(path, exam_header(question_count, test_code, num_questions, num_answers), start);
}

bool print_header_csv_encuesta(const QString &path, const encuesta_cell_grid &cells,
                               const struct_plantilla_texts &texts, const QString &test_code,
                               const QString &num_questions, const QString &num_answers,
                               result_start *start)
{
    return start_result_file(path, encuesta_header(cells, texts, test_code, num_questions, num_answers), start);
}

QByteArray encuesta_header(const encuesta_cell_grid &cells, const struct_plantilla_texts &texts,
                           const QString &test_code, const QString &num_questions, const QString &num_answers)
{
    QByteArray out = print_header_yaml(test_code, num_questions, num_answers);
    std::vector<QString> titles_of_cells;
    // The titles come from the present cells of the first table and are repeated for every
    // question. They line up with encuesta_row only if each table has as many present cells as the
    // first.
    if (!cells.empty()) {
        for_each_present_cell(cells.front(), [&](int) {
            // Titles are matched by the order in which the present cells are visited, not by slot
            // number, so absent cells use up no title. A cell beyond the end of the list gets an
            // empty title and keeps its column.
            const size_t k = titles_of_cells.size();
            const std::string title = k < texts.subject_titles.size() ? texts.subject_titles[k] : std::string();
            // The titles travel as UTF-8; the file holds them in Latin-1, as every other line.
            titles_of_cells.push_back(QString::fromUtf8(title.data(), qsizetype(title.size())));
        });
    }
    add_line(out, to_latin1_bytes(survey_title_line(QStringLiteral("DNI"), QStringLiteral("Q"), 1, int(cells.size()),
                                                    titles_of_cells)));
    return out;
}

// Compares the third cell only, so a scan counts as present even if its row differs. Settings
// lines have no third cell and give an empty name, and the title line gives "FILE NAME". The order
// of `rows` is kept.
std::vector<QByteArray> rows_not_in(const QByteArray &content, const std::vector<QByteArray> &rows)
{
    QSet<QByteArray> there;
    for (const QByteArray &line : split_lines(content))
        there.insert(line.split(',').value(2));
    std::vector<QByteArray> missing;
    for (const QByteArray &row : rows)
        if (!there.contains(row.split(',').value(2)))
            missing.push_back(row);
    return missing;
}

// One cell per question after the six fixed ones; a comma goes before each cell, so the row has no
// trailing comma, unlike the title line.
QByteArray exam_row(qint32 page_id, const std::vector<qint32> &dni_digits, const std::vector<qint32> &group_digits,
                    const std::vector<qint32> &code_digits, const QString &file_name,
                    const std::vector<std::vector<char>> &answers)
{
    QByteArray row = fixed_fields(page_id, dni_digits, group_digits, code_digits, file_name);
    for (const auto &a : answers)
        row += ',' + answer_cell(a);
    return row;
}

QByteArray encuesta_row(qint32 page_id, const std::vector<qint32> &dni_digits,
                        const std::vector<qint32> &group_digits, const std::vector<qint32> &code_digits,
                        const std::vector<std::vector<char>> &answers, const QString &file_name,
                        const encuesta_cell_grid &cells)
{
    QByteArray row = fixed_fields(page_id, dni_digits, group_digits, code_digits, file_name);
    for (const auto &table : cells)
        for_each_present_cell(table, [&](int slot) {
            // The comma is written before the range test, so a slot without an answer still gives
            // an empty cell and later answers stay under their titles.
            row += ',';
            if (slot >= 0 && static_cast<size_t>(slot) < answers.size())
                row += answer_cell(answers[slot]);
        });
    return row;
}

bool print_line_csv_exam(qint32 page_id, const std::vector<qint32> &dni_digits,
                         const std::vector<qint32> &group_digits, const std::vector<qint32> &code_digits,
                         const QString &file_name, const std::vector<std::vector<char>> &answers,
                         const QString &path)
{
    return append_line_replacing(path, exam_row(page_id, dni_digits, group_digits, code_digits, file_name, answers));
}

// `path` comes before `file_name` here, but after it in print_line_csv_exam. Both are QString, so
// the compiler does not notice a swap.
bool print_line_csv_encuesta(qint32 page_id, const std::vector<qint32> &dni_digits,
                             const std::vector<qint32> &group_digits, const std::vector<qint32> &code_digits,
                             const std::vector<std::vector<char>> &answers, const QString &path,
                             const QString &file_name, const encuesta_cell_grid &cells)
{
    return append_line_replacing(
        path, encuesta_row(page_id, dni_digits, group_digits, code_digits, answers, file_name, cells));
}

qint32 check_yaml_header(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -2;
    // Tested before reading, as an empty file would otherwise give an empty line and be reported
    // as 0.
    if (f.atEnd())
        return -1;
    return first_line_has_yaml(f.readLine()) ? 1 : 0;
}

bool replace_rows_of_image(const QString &path, const QString &image_name, const QByteArray &new_row,
                           QString *error)
{
    // Rows carry the name as the writer made it.
    const QByteArray name = row_safe_file_name(image_name);
    return change_result_lines(
        path,
        [&](QByteArray &content, QString *why) {
            // A missing file reaches the closure as empty content, not as an error. Without this
            // test the rewrite would create a file holding a single row and no header.
            if (!QFileInfo::exists(path)) {
                *why = QStringLiteral("the result file is missing");
                return false;
            }
            QByteArray out;
            for (const QByteArray &line : split_lines(content)) {
                const QList<QByteArray> fields = line.split(',');
                // Drops every row of the scan, not just the first. Settings lines have fewer than
                // three fields and so are kept.
                if (fields.size() >= 3 && fields.at(2) == name)
                    continue;
                out += line;
                out += kEol;
            }
            // Reached when the file was empty or held nothing but rows of this image. A lone line
            // end keeps it from becoming an empty file, which read_result_file reports as a status
            // of its own.
            if (out.isEmpty())
                out = kEol;
            if (!new_row.isEmpty()) {
                out += new_row;
                out += kEol;
            }
            // With no matching row, no new row and CR LF ends throughout, these are the bytes that
            // were read: nothing is written and the result is still true.
            content = out;
            return true;
        },
        error);
}

// Also gives 1 when the image had no row, since the call then succeeds without a change.
qint32 remove_test_line_xm(const QString &QS_File_xm, const QString &QS_name_image)
{
    return replace_rows_of_image(QS_File_xm, QS_name_image, QByteArray()) ? 1 : 0;
}

QString exam_title_line(const QString &id_title, const QString &question_prefix, int first_number, int count)
{
    QString line = fixed_titles(id_title);
    for (int i = 0; i < count; ++i)
        line += question_prefix + QString::number(first_number + i) + QLatin1Char(',');
    return line;
}

// From first number 1, two questions and the titles "a" and "b" give "Q1 a,Q1 b,Q2 a,Q2 b,".
// Without titles no question column is written at all.
QString survey_title_line(const QString &id_title, const QString &question_prefix, int first_number, int question_count,
                          const std::vector<QString> &titles_per_question)
{
    QString line = fixed_titles(id_title);
    for (int q = 0; q < question_count; ++q)
        for (QString t : titles_per_question) {
            // Titles are free text: a comma would open a further column.
            t.replace(QLatin1Char(','), QLatin1Char(' '));
            line += question_prefix + QString::number(first_number + q) + QLatin1Char(' ') + t + QLatin1Char(',');
        }
    return line;
}

QByteArray result_row(const QByteArray &page_id, const QString &id, const QString &file_name, const QString &code,
                      const QString &group, const QStringList &answers)
{
    QByteArray row =
        fixed_cells(page_id, to_latin1_bytes(id), file_name, to_latin1_bytes(code), to_latin1_bytes(group));
    // A comma and up to two digits per answer is only an estimate; longer answers make the array
    // grow.
    row.reserve(row.size() + 3 * answers.size());
    // Each text is one cell, and its letters go through the same conversion as in answer_cell.
    // Characters above 0xFF do not fit in a Latin-1 byte and become '?'.
    for (const QString &a : answers) {
        row += ',';
        for (const QChar c : a)
            append_answer_char(row, c.unicode() <= 0xFF ? char(c.unicode()) : '?');
    }
    return row;
}

bool write_result_file(const QString &path, const std::vector<QString> &lines, const std::vector<QByteArray> &rows)
{
    // Two bytes per row for CR LF and about 40 per header line; this affects only how often the
    // buffer grows.
    qsizetype size = 0;
    for (const QByteArray &r : rows)
        size += r.size() + 2;
    QByteArray out;
    out.reserve(size + qsizetype(lines.size()) * 40);
    for (const QString &l : lines)
        add_line(out, to_latin1_bytes(l));
    for (const QByteArray &r : rows)
        add_line(out, r);
    // Whatever the file holds is replaced without being looked at, so changes made by others since
    // it was read are lost; with_changed_rows is the way to keep them.
    return change_result_lines(path, [&out](QByteArray &content, QString *) {
        content = out;
        return true;
    });
}

QByteArray result_file_digest(const QByteArray &bytes)
{
    // As every writer sees the file (change_result_lines).
    return QCryptographicHash::hash(result_lines_in_latin1(bytes), QCryptographicHash::Sha256);
}

result_file_status read_result_file(const QString &path, result_file_contents &contents)
{
    // Cleared first, so a failed or empty read leaves no rows from an earlier file.
    contents = result_file_contents();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return result_file_status::cannot_open;
    const QByteArray all = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return result_file_status::read_failed;
    // Must precede lines.first() below, which needs at least one line.
    if (all.isEmpty())
        return result_file_status::empty;
    contents.digest = result_file_digest(all);
    const QList<QByteArray> lines = split_lines(all);
    contents.kind = first_line_has_yaml(lines.first()) ? 1 : 0;
    qsizetype first_row = 2;
    if (contents.kind == 1) {
        qsizetype n = 0;
        while (n < lines.size()) {
            contents.header_lines.push_back(result_line_text(lines[n]));
            // The comparison is exact, and n moves on even when it matches. With the marker at
            // index 27 n ends at 28, the title line, and the rows begin at 29. If the marker is
            // missing, n reaches the end and there are no rows.
            if (lines[n++] == "TEST RESULTS:") {
                contents.has_results_line = true;
                break;
            }
        }
        // The column-title line follows the header.
        first_row = n + 1;
    } else {
        for (qsizetype i = 0; i < 2 && i < lines.size(); ++i)
            contents.header_lines.push_back(result_line_text(lines[i]));
    }
    for (qsizetype i = first_row; i < lines.size(); ++i) {
        // Skips blank and stub lines under a settings header. In the older form they stay, and a
        // blank line becomes a row with one empty cell.
        if (contents.kind == 1 && lines[i].size() <= 4)
            continue;
        contents.rows.push_back(result_line_text(lines[i]).split(QLatin1Char(',')));
    }
    return result_file_status::read;
}

namespace {
// The row the file holds now with the fields the window changed since it read
// `read` taken from `edited`: what another writer changed meanwhile (a
// re-correction of the same scan) stays where the teacher did not touch it.
QByteArray merged_row(const QByteArray &now, const changed_row &c)
{
    const QList<QByteArray> held = now.split(','), read = c.read.split(','), edited = c.row.split(',');
    QList<QByteArray> out;
    // Compares field by field. If read is "1,A,f", edited "1,B,f" and the file now holds "2,A,f",
    // the result is "2,B,f". Where both sides changed the same field, the edited value wins.
    for (qsizetype i = 0; i < std::max(held.size(), edited.size()); ++i) {
        const bool touched = i < edited.size() && (i >= read.size() || edited[i] != read[i]);
        // Fields past the end of the edited row come from the file, and fields the file's row
        // lacks come from the edited one, so the result is as long as the longer of the two.
        out << (touched || i >= held.size() ? edited.value(i) : held[i]);
    }
    return out.join(',');
}
}  // namespace

// An empty result means failure, with the cause in `why`; a caller must not write it to the file.
QByteArray with_changed_rows(const QByteArray &content, const std::vector<QByteArray> &lines,
                             const std::vector<changed_row> &changed, QString *why)
{
    const QList<QByteArray> all = split_lines(content);
    if (all.isEmpty()) {
        if (why)
            *why = QStringLiteral("the result file is empty or gone");
        return QByteArray();
    }
    qsizetype first_row = 2;
    const bool with_header = all.first().trimmed().contains("%YAML");
    if (with_header) {
        // The titles follow at end + 1, so rows begin at end + 2, the same place read_result_file
        // finds. A missing marker is refused here because header and rows could not be told apart.
        const qsizetype end = all.indexOf(QByteArrayLiteral("TEST RESULTS:"));
        if (end < 0) {
            if (why)
                *why = QStringLiteral("the result file has lost the end of its header");
            return QByteArray();
        }
        first_row = end + 2;
    }
    // Each changed row by its scan and its place among that scan's rows.
    QHash<QPair<QByteArray, int>, size_t> wanted;
    for (size_t k = 0; k < changed.size(); ++k)
        wanted.insert({row_safe_file_name(changed[k].name), changed[k].occurrence}, k);
    // Marks the changes that found their row; the rest are added at the end.
    std::vector<bool> done(changed.size(), false);
    // Counts the rows met so far for each scan name: the first has place 0, the next 1, which is
    // how `occurrence` is numbered.
    QHash<QByteArray, int> seen;
    QByteArray out;
    for (const QByteArray &l : lines)
        out += l + kEol;
    for (qsizetype i = first_row; i < all.size(); ++i) {
        const QByteArray &line = all.at(i);
        // The same lines read_result_file skips; they are also left out of the result.
        if (with_header && line.size() <= 4)
            continue;
        // Seven cells are the six fixed ones and at least one answer. A shorter row is copied
        // through without raising its scan's count, so the places of the fuller rows do not shift.
        const QList<QByteArray> cells = line.split(',');
        // Only rows the window shows count among a scan's rows.
        const auto found = cells.size() >= 7 ? wanted.constFind({cells.at(2), seen[cells.at(2)]++})
                                             : wanted.constEnd();
        if (found != wanted.constEnd()) {
            out += merged_row(line, changed[*found]) + kEol;
            done[*found] = true;
        } else {
            out += line + kEol;
        }
    }
    // A row the file no longer holds (its scan's correction went meanwhile) keeps the teacher's edit.
    for (size_t k = 0; k < changed.size(); ++k)
        if (!done[k])
            out += changed[k].row + kEol;
    return out;
}
