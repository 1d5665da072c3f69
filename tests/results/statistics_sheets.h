#pragma once
// The sheets the statistics builders' tests count, as the window reads them
// from a result file: each sheet's code and group cells, its mark and its
// answers as letters (' ' blank, '?' an alert).
#include "app/core/records.h"
#include "results/results_records.h"
#include "results/sheet_rows.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct statistics_sheet {
    QString code, group;
    double mark = 0.0;
    QByteArray answers;
};

inline struct_correction statistics_record(const std::vector<statistics_sheet> &sheets,
                                           const std::vector<permutations_answers> &versions)
{
    struct_correction r;
    reset_count_table(r);
    std::vector<QString> codes, groups;
    for (const statistics_sheet &s : sheets) {
        QStringList cells{"", "12345678", "s.png", "", s.code, s.group};
        for (char a : s.answers)
            cells << (a == ' ' ? QString() : a == '?' ? QStringLiteral("?") : QString::number(a - 'A' + 1));
        // A row has at least one answer cell.
        if (s.answers.isEmpty())
            cells << QString();
        if (append_sheet_row(cells, "/tmp/", versions, r, codes, groups) == 1)
            ++r.num_overall_exams_has_permutation;
        r.vec_marks.push_back(s.mark);
    }
    return r;
}

inline permutations_answers statistics_version(qint32 code, qint32 group)
{
    permutations_answers v;
    v.code = code;
    v.group = group;
    return v;
}
