/*
 * Turns the cells of one row into one entry in each of the record's parallel vectors and in the
 * two cell lists, and tallies its code and group in the count table. append_sheet_row drives the
 * rest: it splits the ID, code and group cells into characters, reads answers through
 * answer_cell_letter and gets the image path from corrected_image_path.
 */
#include "results/sheet_rows.h"
#include "app/core/safe_name.h"
#include "results/sheet_identity.h"

namespace {
// The link cell both writers make starts with "=HIPERVINCULO(" and a quote.
constexpr int kLinkPrefix = 15;
constexpr int kCorrectedSuffix = 14;  // "_corrected.jpg"

std::vector<QString> characters(const QString &cell)
{
    std::vector<QString> out;
    out.reserve(size_t(cell.size()));
    for (const QChar c : cell)
        out.emplace_back(c);
    return out;
}
}  // namespace

char answer_cell_letter(const QString &cell)
{
    bool ok = false;
    const int v = cell.toInt(&ok, 10);
    // The text "3" gives 'A' + 3 - 1, which is "C".
    if (ok && v >= 1 && v <= 14)
        return char('A' + v - 1);
    return cell == QLatin1String("?") ? '?' : ' ';
}

QString corrected_image_path(const QString &folder, const QString &file_name_cell, const QString &link_cell)
{
    // For a file name cell of 4 characters this takes 4 + 14 = 18 characters from index 15, which
    // drops the formula's opening and whatever follows the image name.
    const QString name = link_cell.mid(kLinkPrefix, file_name_cell.size() + kCorrectedSuffix);
    if (!is_safe_path_component(name))
        return QString();
    return folder + name;
}

int append_sheet_row(const QStringList &cells, const QString &folder, const std::vector<permutations_answers> &versions,
                     struct_correction &record, std::vector<QString> &codes, std::vector<QString> &groups)
{
    // Checked before the first push, so a refused row leaves the vectors equally long.
    if (cells.size() < 7)
        return -1;
    record.vec_id_digits.push_back(characters(cells[1]));
    record.vec_QS_image_paths.push_back(corrected_image_path(folder, cells[2], cells[3]));
    record.vec_code_digits.push_back(characters(cells[4]));
    record.vec_group_digits.push_back(characters(cells[5]));
    std::vector<char> answers;
    answers.reserve(size_t(cells.size() - 6));
    for (qsizetype i = 6; i < cells.size(); ++i)
        answers.push_back(answer_cell_letter(cells[i]));
    record.vec_answers.push_back(std::move(answers));
    codes.push_back(cells[4]);
    groups.push_back(cells[5]);

    // A sheet that matches no version is still kept and counted; the result just tells the caller.
    const sheet_identity identity = read_sheet_identity(cells[4], cells[5]);
    ++record.vec_count_exams_permutations[size_t(count_table_code(identity))][size_t(count_table_group(identity))];
    return find_sheet_version(identity, versions) >= 0 ? 1 : 0;
}
