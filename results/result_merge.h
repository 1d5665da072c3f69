#pragma once
// Merging result files of one test: the check of an input (its code and its
// number of questions) and the merge itself, which writes the first input's
// header and title line, then the rows of every input, and copies each row's
// corrected image and box file beside the output. Widget-free; the Combine
// Results window shows what it reports.
#include <QString>
#include <QStringList>
#include <vector>

struct result_check {
    // 1 accepted, 0 cannot be opened or no known kind, -1 code, -2 a count.
    int result = 0;
    bool has_header = false;  // the first line holds "%YAML"
    QString message;          // why it was refused
};
// `kind` 1 exam, 2 survey (any other: only the code is compared).
result_check check_result_file(const QString &path, const QString &test_code, int kind, int questions, int answers);
// The merge's own word after a refused input (the check's result), before the path.
QString merge_refusal_text(int result);

struct merge_input {
    QString path;
    QString folder;  // the input's folder with its final "/"
    bool has_header = false;
};

struct merge_outcome {
    enum status { merged, output_is_input, clash, output_unwritable, input_unreadable };
    status result = merged;
    QString message;            // for every status but merged
    QStringList unsafe_names;   // FILE NAME cells that are no file name of their folder
    QStringList failed_copies;  // copies that could not be made
};

// Refuses an output that is one of the inputs, and rows whose files would
// land on a different file already there, before anything is written; the
// output replaces the old file only when every input was read; copies never
// replace a file.
merge_outcome merge_result_files(const std::vector<merge_input> &inputs, const QString &output_path,
                                 const QString &output_folder);
