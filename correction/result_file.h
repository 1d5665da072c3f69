#pragma once
// The result file "<code>_zorvik_result_global.xm": a settings header, a
// column-title line and one comma-separated row per corrected sheet, CR LF
// line ends. Every write changes the file as it is then, under its lock
// (result_file_change.h), through a temporary file and a rename, so a
// failed write leaves the previous file whole; the writers say whether the
// file now holds what they wrote.
#include "app/core/file_replace.h"
#include "app/core/records.h"
#include "correction/encuesta_cell_grid.h"
#include "correction/result_file_change.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

inline constexpr char kResultFileSuffix[] = "_zorvik_result_global.xm";

// The 28 header lines.
QByteArray print_header_yaml(const QString &test_code, const QString &num_questions,
                             const QString &num_answers);

class result_run_mark;
// How a run starts its result file. `mark`, when given, is begun under the
// same lock as the choice made there: while another run is writing the file
// its rows stay; else, with `agreed`, the file is started afresh only while
// it is still the earlier record the teacher agreed to replace (the digest
// of its bytes, result_record_digest), its rows stay when she agreed to
// replace none (empty), and a record changed since she agreed is left as it
// is, the run not begun (`record_changed`: she is to be asked again).
// `held_by` receives the holder of the lock when it could not be had.
struct result_start {
    result_run_mark *mark = nullptr;
    std::optional<QByteArray> agreed;
    QString held_by;
    bool record_changed = false;
};
QByteArray result_record_digest(const QByteArray &content);
// The digest of the file at `path` as it is now (that of nothing when it is missing).
QByteArray result_record_digest_of(const QString &path);

// The header and column titles a run starts its file with.
QByteArray exam_header(qint32 question_count, const QString &test_code, const QString &num_questions,
                       const QString &num_answers);
QByteArray encuesta_header(const encuesta_cell_grid &cells, const struct_plantilla_texts &texts,
                           const QString &test_code, const QString &num_questions, const QString &num_answers);
// Each starts the file with its header as `start` says (by default afresh
// unless another run of this program is still writing there).
bool print_header_csv_exam(const QString &path, qint32 question_count, const QString &test_code,
                           const QString &num_questions, const QString &num_answers,
                           result_start *start = nullptr);
bool print_header_csv_encuesta(const QString &path, const encuesta_cell_grid &cells,
                               const struct_plantilla_texts &texts, const QString &test_code,
                               const QString &num_questions, const QString &num_answers,
                               result_start *start = nullptr);

// One row, without its line end.
QByteArray exam_row(qint32 page_id, const std::vector<qint32> &dni_digits,
                    const std::vector<qint32> &group_digits, const std::vector<qint32> &code_digits,
                    const QString &file_name, const std::vector<std::vector<char>> &answers);
QByteArray encuesta_row(qint32 page_id, const std::vector<qint32> &dni_digits,
                        const std::vector<qint32> &group_digits, const std::vector<qint32> &code_digits,
                        const std::vector<std::vector<char>> &answers, const QString &file_name,
                        const encuesta_cell_grid &cells);

bool print_line_csv_exam(qint32 page_id, const std::vector<qint32> &dni_digits,
                         const std::vector<qint32> &group_digits, const std::vector<qint32> &code_digits,
                         const QString &file_name, const std::vector<std::vector<char>> &answers,
                         const QString &path);
bool print_line_csv_encuesta(qint32 page_id, const std::vector<qint32> &dni_digits,
                             const std::vector<qint32> &group_digits, const std::vector<qint32> &code_digits,
                             const std::vector<std::vector<char>> &answers, const QString &path,
                             const QString &file_name, const encuesta_cell_grid &cells);

// 1 first line holds "%YAML", 0 it does not, -1 empty file, -2 cannot be opened.
qint32 check_yaml_header(const QString &path);

// Rewrites the file without the rows of the image; 1 rewritten, 0 not.
qint32 remove_test_line_xm(const QString &QS_File_xm, const QString &QS_name_image);

// Rewrites the file without the rows of the image and, when `new_row` is not
// empty, with it appended, in one replacement; false when nothing changed.
bool replace_rows_of_image(const QString &path, const QString &image_name, const QByteArray &new_row,
                           QString *error = nullptr);

// The file with `header` (that of a new run), the same way.
// The one way every writer changes a result file (change_result_file): the
// change sees and writes every line in Latin-1, a line an earlier writer left
// in UTF-8 rewritten so with it. `held_by` as change_result_file's.
bool change_result_lines(const QString &path, const result_change &change, QString *error = nullptr,
                         QString *held_by = nullptr, result_look look = result_look::first);
bool start_result_file(const QString &path, const QByteArray &header, result_start *start);
// Of `rows` (rows as written), those whose scan has no row in `content`, a result file's bytes.
std::vector<QByteArray> rows_not_in(const QByteArray &content, const std::vector<QByteArray> &rows);
// Appends one line (CR LF added) the same way; false, with why in `error`, when it could not.
bool append_line_replacing(const QString &path, const QByteArray &line, QString *error = nullptr);
// Appends lines in one rewrite; the file ends as after appending them one by
// one. `held_by` as change_result_file's.
bool append_lines_replacing(const QString &path, const std::vector<QByteArray> &lines, QString *error = nullptr,
                            QString *held_by = nullptr);

// ---- Whole files, as the results window reads and rewrites them ----------

// A result file read whole, one character per byte. With a settings header
// (`kind` 1) the header runs to the line "TEST RESULTS:" included (every line
// when it is missing) and the rows are the lines after the column-title line
// that are longer than 4 characters; in the older form (`kind` 0) the header
// is the first two lines and every further line is a row. Rows are split at
// every ",", empty cells kept.
struct result_file_contents {
    int kind = 0;
    std::vector<QString> header_lines;
    bool has_results_line = false;
    std::vector<QStringList> rows;
    QByteArray digest;  // of the bytes read (result_file_digest)
};
// The digest that tells a file's lines, as every writer sees them in
// Latin-1, from any others.
QByteArray result_file_digest(const QByteArray &bytes);
enum class result_file_status { read, cannot_open, empty, read_failed };
result_file_status read_result_file(const QString &path, result_file_contents &contents);

// Column-title lines, every title followed by ",".
QString exam_title_line(const QString &id_title, const QString &question_prefix, int first_number, int count);
// One title per question and per title of `titles_per_question`, questions outer.
QString survey_title_line(const QString &id_title, const QString &question_prefix, int first_number, int question_count,
                          const std::vector<QString> &titles_per_question);

// A row from the texts of its cells, as the correction run writes them: the
// link cell made from the file name, the answer letters as their numbers.
QByteArray result_row(const QByteArray &page_id, const QString &id, const QString &file_name, const QString &code,
                      const QString &group, const QStringList &answers);

// The lines (header and column titles) and the rows, each ended by CR LF, in
// one replacement of the file.
bool write_result_file(const QString &path, const std::vector<QString> &lines, const std::vector<QByteArray> &rows);

// A row the results window changed: its scan, its place among that scan's
// rows as read (0 for the first), the row as the window read it and as it is now.
struct changed_row {
    QString name;
    int occurrence = 0;
    QByteArray read, row;
};
// The result file `content` (with its settings header, or in the older form)
// with its header and column titles replaced by `lines` and each changed row
// given the fields changed since it was read, the others as the file holds
// them now; put at the end when the file holds none of it; every other row as
// it was. Empty, with why, when `content` holds no header to replace.
QByteArray with_changed_rows(const QByteArray &content, const std::vector<QByteArray> &lines,
                             const std::vector<changed_row> &changed, QString *why);
