#pragma once
// What the versions window's tests share: the program's folders in a
// temporary place, boxes and choosers answered without a screen, test
// records as the tests tree lists them, and windows built on them.
#include "app/core/records.h"
#include "app/core/statement_config.h"
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

class set_permutations;

struct VersionsFolders {
    VersionsFolders();
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
};

// Boxes and choosers answered by the test; every box and chooser kept.
struct Answers {
    Answers();
    ~Answers();
    QStringList texts, informatives;
    QStringList starts;  // where each chooser started
    QString open_file, save_file;
    int button = 0;  // 0: Ok (or Save / Discard when asked)
};

// A version as the main window receives it.
permutations_answers version(int code, int group, const char *letters);
struct_permutation_statements order(int code, int group, const QStringList &numbers);

// An exam's fields as the tests tree keeps them: index k holds field k.
QStringList exam_entry(const QString &code, int questions, int answers, int use_code, int use_group,
                       int correct_rows = 0, int use_id = 0);
QStringList survey_entry(const QString &code, int questions, const QStringList &subjects, int boxes,
                         int use_code, int use_group);
exam_parameters exam_of(const QStringList &entry);
encuesta_parameters survey_of(const QStringList &entry);

// Statements with ids and the given answer counts.
std::vector<struct_statement> bank_of(const std::vector<std::pair<quint32, int>> &ids_and_answers);

struct exam_setup {
    QString code = QStringLiteral("1111");
    QString name = QStringLiteral("Maths");  // as the tests tree holds it
    int questions = 3, answers = 4, use_code = 1, use_group = 1, correct_rows = 0;
    std::vector<permutations_answers> versions;
    std::vector<struct_permutation_statements> orders;
    QStringList test_statements;  // ids
    std::vector<struct_statement> bank;
};
std::unique_ptr<set_permutations> exam_window(const exam_setup &s);
std::unique_ptr<set_permutations> survey_window(const std::vector<permutations_answers> &versions, int questions,
                                                const QStringList &subjects, int boxes);

// The cells of a table row.
QStringList row_texts(class QTableWidget *table, int row);
// The first page of a PDF at 120 dots per inch (the printer's own resolution); null when unreadable.
QImage pdf_page(const QString &file, int page = 0);
int pdf_pages(const QString &file);
QString pdf_text(const QString &file, int page);
