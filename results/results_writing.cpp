// Rewriting the result file from what the window shows: the settings header,
// the column titles and one row per row of the tests tree, in tree order.
#include "app/core/globals.h"
#include "app/message_box.h"
#include "correction/result_file.h"
#include "results/correction_results.h"
#include <QCloseEvent>
#include <QTreeWidgetItem>

namespace {
// Collects the characters that a Latin-1 file cannot hold.
void find_non_latin1(const QString &text, QString &found)
{
    for (const QChar c : text)
        if (c.unicode() > 0xFF && !found.contains(c))
            found += c;
}
}  // namespace

void correction_results::print_header_csv_exam(std::vector<QString> &lines, int star_number_question,
                                               const QString &QS_code_exam, const QString &QS_num_quest,
                                               const QString &QS_num_answers)
{
    save_menu_configuration(lines, QS_code_exam, QS_num_quest, QS_num_answers);
    lines.push_back(exam_title_line(QStringLiteral("ID"), tr("Q"), star_number_question,
                                    exam_parameters_in.QS_num_questions.toInt()));
}

void correction_results::print_header_csv_encuesta(std::vector<QString> &lines, bool b_res_order_by_question,
                                                   int star_number_question, const QString &QS_code_exam,
                                                   const QString &QS_num_quest, const QString &QS_num_answers)
{
    save_menu_configuration(lines, QS_code_exam, QS_num_quest, QS_num_answers);
    const std::vector<QString> &subjects = encuesta_parameters_in.vec_QS_subject_titles;
    const int questions = int(encuesta_parameters_in.vec_QS_questions.size());
    if (b_res_order_by_question) {
        lines.push_back(survey_title_line(QStringLiteral("ID"), tr("Q"), star_number_question, questions, subjects));
        return;
    }
    // Subjects outer: "<subject> Q<n>".
    QString line = exam_title_line(QStringLiteral("ID"), QString(), 0, 0);
    for (QString s : subjects) {
        s.replace(QLatin1Char(','), QLatin1Char(' '));
        for (int q = 0; q < questions; ++q)
            line += s + QLatin1Char(' ') + tr("Q") + QString::number(star_number_question + q) + QLatin1Char(',');
    }
    lines.push_back(line);
}

bool correction_results::write_results_file()
{
    std::vector<QString> lines;
    if (ui32_test_kind == 2)
        print_header_csv_encuesta(lines, true, 1, encuesta_parameters_in.QS_code_in,
                                  encuesta_parameters_in.QS_num_questions, encuesta_parameters_in.QS_num_answers);
    else if (ui32_test_kind == 1)
        print_header_csv_exam(lines, 1, exam_parameters_in.QS_code_in, exam_parameters_in.QS_num_questions,
                              exam_parameters_in.QS_num_answers);
    std::vector<QByteArray> rows;
    const int items = treeWidget->topLevelItemCount();
    const int columns = treeWidget->columnCount();
    rows.reserve(size_t(items));
    QString lost;
    for (const QString &l : lines)
        find_non_latin1(l, lost);
    for (int i = 0; i < items; ++i) {
        const QTreeWidgetItem *item = treeWidget->topLevelItem(i);
        // The image name is the Test Path's last part without "_corrected.jpg".
        QString name = item->text(kColumnTestPath).section(QLatin1Char('/'), -1);
        name.chop(14);
        QStringList answers;
        answers.reserve(columns - kFixedColumns);
        for (int c = kFixedColumns; c < columns; ++c)
            answers << item->text(c);
        const QString id = item->text(kColumnId), code = item->text(kColumnCode), group = item->text(kColumnGroup);
        for (const QString &t : {id, name, code, group})
            find_non_latin1(t, lost);
        rows.push_back(result_row(QByteArray(), id, name, code, group, answers));
    }
    if (!lost.isEmpty())
        show_warning(nullptr, tr("Some characters cannot be kept in the result file and are written as \"?\": ") + lost,
                     QS_path_results_file);
    return write_result_file(QS_path_results_file, lines, rows);
}

int correction_results::save_text_results()
{
    if (!b_file_read_whole)
        return 0;
    if (write_results_file())
        return 1;
    show_warning(nullptr, tr("The result file could not be written. Please, check that the folder can be written and "
                             "that there is enough space in the disc.\n Error in file: ") +
                              QS_path_results_file);
    return 0;
}

void correction_results::closeEvent(QCloseEvent *event)
{
    // The window needs no server: closed after a lost connection, it writes
    // what its own close writes, settings typed but not applied included.
    // A file that was not read whole is left as it is.
    while (b_file_read_whole && !write_results_file()) {
        MessageRequest ask;
        ask.kind = MessageRequest::Warning;
        ask.text = tr("The result file could not be written. Please, check that the folder can be written and that "
                      "there is enough space in the disc.\n Error in file: ") +
                   QS_path_results_file;
        ask.informative = tr("Try to save it again, or close the window without saving the changes?");
        ask.buttons = QMessageBox::Retry | QMessageBox::Discard;
        ask.default_button = QMessageBox::Retry;
        if (show_message(this, ask) != QMessageBox::Retry)
            break;
    }
    if (main_window)
        main_window->setCursor(Qt::ArrowCursor);
    event->accept();
    if (main_window)
        main_window->activateWindow();
}
