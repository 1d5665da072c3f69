#include "correction/result_file.h"
#include "correction/latin1_text.h"
#include <QFile>

namespace {
const QByteArray kEol = QByteArrayLiteral("\r\n");

void add_line(QByteArray &out, const QByteArray &line)
{
    out += line;
    out += kEol;
}

// Row index 0..9 of a digit column stands for 1..9, 0; -1 not read.
char digit_char(qint32 value)
{
    if (value >= 0 && value <= 8)
        return static_cast<char>('1' + value);
    if (value == 9)
        return '0';
    return '?';
}

QByteArray digits_field(const std::vector<qint32> &digits, const QByteArray &when_none)
{
    if (digits.empty())
        return when_none;
    QByteArray out;
    for (const qint32 d : digits)
        out += digit_char(d);
    return out;
}

QByteArray answer_cell(const std::vector<char> &answer)
{
    QByteArray out;
    for (const char c : answer) {
        if (c >= 'A' && c <= 'M')
            out += QByteArray::number(c - 'A' + 1);
        else
            out += c;
    }
    return out;
}

QByteArray link_cell(const QByteArray &name)
{
    return QByteArrayLiteral("=HIPERVINCULO(\"") + name + QByteArrayLiteral("_corrected.jpg\" ; \" ") + name +
           QByteArrayLiteral("_link\") ");
}

QByteArray fixed_fields(qint32 page_id, const std::vector<qint32> &dni_digits,
                        const std::vector<qint32> &group_digits, const std::vector<qint32> &code_digits,
                        const QString &file_name)
{
    const QByteArray name = row_safe_file_name(file_name);
    QByteArray out = QByteArray::number(page_id);
    out += ',' + digits_field(dni_digits, QByteArray());
    out += ',' + name;
    out += ',' + link_cell(name);
    out += ',' + digits_field(code_digits, QByteArrayLiteral("0"));
    out += ',' + digits_field(group_digits, QByteArrayLiteral("00"));
    return out;
}

QByteArray fixed_titles()
{
    return QByteArrayLiteral("PAGE ID,DNI,FILE NAME,EXAM LINK,CODE, GROUP,");
}

bool read_whole(const QString &path, QByteArray &content)
{
    QFile f(path);
    if (!f.exists()) {
        content.clear();
        return true;
    }
    if (!f.open(QIODevice::ReadOnly))
        return false;
    content = f.readAll();
    // A file not read whole is never written back.
    return f.error() == QFileDevice::NoError && content.size() == f.size();
}

// Lines without their CR LF or LF ends.
QList<QByteArray> split_lines(const QByteArray &content)
{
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
        start = nl + 1;
    }
    return lines;
}
}  // namespace

bool append_line_replacing(const QString &path, const QByteArray &line)
{
    QByteArray content;
    if (!read_whole(path, content))
        return false;
    content += line;
    content += kEol;
    return write_file_replacing(path, content);
}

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
    bool ok = false;
    int n = num_questions.toInt(&ok, 10);
    if (!ok || n < 0)
        n = 0;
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

bool print_header_csv_exam(const QString &path, qint32 question_count, const QString &test_code,
                           const QString &num_questions, const QString &num_answers)
{
    QByteArray out = print_header_yaml(test_code, num_questions, num_answers);
    QByteArray titles = fixed_titles();
    for (qint32 i = 0; i < question_count; ++i)
        titles += 'Q' + QByteArray::number(i) + ',';
    add_line(out, titles);
    return write_file_replacing(path, out);
}

bool print_header_csv_encuesta(const QString &path, const encuesta_cell_grid &cells,
                               const struct_plantilla_texts &texts, const QString &test_code,
                               const QString &num_questions, const QString &num_answers)
{
    QByteArray out = print_header_yaml(test_code, num_questions, num_answers);
    std::vector<QByteArray> titles_of_cells;
    if (!cells.empty()) {
        for_each_present_cell(cells.front(), [&](int) {
            const size_t k = titles_of_cells.size();
            const std::string title = k < texts.subject_titles.size() ? texts.subject_titles[k] : std::string();
            // Titles are free text: a comma would open a further column.
            QByteArray t = QByteArray::fromStdString(title);
            t.replace(',', ' ');
            titles_of_cells.push_back(t);
        });
    }
    QByteArray line = fixed_titles();
    for (size_t q = 0; q < cells.size(); ++q)
        for (const QByteArray &t : titles_of_cells)
            line += 'Q' + QByteArray::number(static_cast<qint64>(q + 1)) + ' ' + t + ',';
    add_line(out, line);
    return write_file_replacing(path, out);
}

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
    if (f.atEnd())
        return -1;
    QByteArray first = f.readLine();
    if (first.endsWith('\n'))
        first.chop(1);
    if (first.endsWith('\r'))
        first.chop(1);
    return first.trimmed().contains("%YAML") ? 1 : 0;
}

bool replace_rows_of_image(const QString &path, const QString &image_name, const QByteArray &new_row)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = in.readAll();
    if (in.error() != QFileDevice::NoError || content.size() != in.size())
        return false;
    in.close();
    // Rows carry the name as the writer made it.
    const QByteArray name = row_safe_file_name(image_name);
    QByteArray out;
    for (const QByteArray &line : split_lines(content)) {
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() >= 3 && fields.at(2) == name)
            continue;
        out += line;
        out += kEol;
    }
    if (out.isEmpty())
        out = kEol;
    if (!new_row.isEmpty()) {
        out += new_row;
        out += kEol;
    }
    return write_file_replacing(path, out);
}

qint32 remove_test_line_xm(const QString &QS_File_xm, const QString &QS_name_image)
{
    return replace_rows_of_image(QS_File_xm, QS_name_image, QByteArray()) ? 1 : 0;
}
