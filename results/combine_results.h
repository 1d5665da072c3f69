#pragma once
// The Combine Results window: result files of one test listed, an output
// chosen, and merged into it (result_merge.h) with their sheets' corrected
// images and box files copied beside it.
#include "ui_combine_resultsDLG.h"
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class combine_results : public QWidget, public Ui::combine_resultsDLG {
    Q_OBJECT
public:
    combine_results(const QString &code, int kind, int num_questions, int num_answers, QWidget *opener);
    ~combine_results() override;

    // The check of one input; shows its refusal. 1, 0, -1 or -2.
    int check_result_file(const QString &path);
    // The chosen input files, one per list entry.
    void get_files_in(QStringList &names, QStringList &folders, QStringList &paths);

public slots:
    void doSomething();
    void close_widget();

private slots:
    void get_file();
    void get_path_output();
    void delete_file();
    void closeEvent(QCloseEvent *event) override;

public:
    QString QS_code_test;
    qint32 i32_kind_test = 0;
    qint32 i32_num_quest = 0;
    qint32 i32_num_answers = 0;
    QStringList QS_list_path_files_in;
    QStringList QS_list_folder_files_in;
    QString QS_path_file_out;
    QString QS_folder_file_out;
    bool b_yaml_file = false;
    std::vector<bool> vec_b_yaml_files;
    QString QS_path_first_selected;
    QWidget *w_parent = nullptr;

private:
    // A path typed into the output field is the output, as one chosen with
    // the button is; false, with a word, when it names no file here.
    bool take_typed_output();
};
