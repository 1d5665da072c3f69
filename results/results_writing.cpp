// Writing the result file from what the window shows: its settings header
// and column titles, and the rows the teacher changed in the tests tree.
#include "app/core/globals.h"
#include "app/core/lock_holder.h"
#include "app/message_box.h"
#include "correction/latin1_text.h"
#include "correction/result_file.h"
#include "correction/result_file_change.h"
#include "results/correction_results.h"
#include "results/settings_merge.h"
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QSignalBlocker>
#include <QTimer>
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

QByteArray correction_results::row_of_item(const QTreeWidgetItem *item, QString &name) const
{
    // The image name is the Test Path's last part without "_corrected.jpg".
    name = item->text(kColumnTestPath).section(QLatin1Char('/'), -1);
    name.chop(14);
    QStringList answers;
    const int columns = treeWidget->columnCount();
    answers.reserve(columns - kFixedColumns);
    for (int c = kFixedColumns; c < columns; ++c)
        answers << item->text(c);
    return result_row(QByteArray(), item->text(kColumnId), name, item->text(kColumnCode), item->text(kColumnGroup),
                      answers);
}

void correction_results::remember_row_read(QTreeWidgetItem *item, QHash<QString, int> &places) const
{
    QString name;
    item->setData(kColumnTestPath, kRowReadRole, row_of_item(item, name));
    item->setData(kColumnTestPath, kRowPlaceRole, places[name]++);
}

std::vector<QString> correction_results::header_lines()
{
    std::vector<QString> lines;
    if (ui32_test_kind == 2)
        print_header_csv_encuesta(lines, true, 1, encuesta_parameters_in.QS_code_in,
                                  encuesta_parameters_in.QS_num_questions, encuesta_parameters_in.QS_num_answers);
    else if (ui32_test_kind == 1)
        print_header_csv_exam(lines, 1, exam_parameters_in.QS_code_in, exam_parameters_in.QS_num_questions,
                              exam_parameters_in.QS_num_answers);
    return lines;
}

bool correction_results::write_results_file(bool only_when_changed)
{
    // The file as it is now keeps every row but those the teacher changed
    // here: another writer's rows (a run still at work, a re-correction)
    // stay, and so do the rows this window did not show.
    const std::vector<QString> lines = header_lines();
    std::vector<changed_row> changed;
    std::vector<QTreeWidgetItem *> changed_items;
    QString lost;
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = treeWidget->topLevelItem(i);
        changed_row c;
        c.row = row_of_item(item, c.name);
        c.read = item->data(kColumnTestPath, kRowReadRole).toByteArray();
        if (c.row == c.read)
            continue;
        c.occurrence = item->data(kColumnTestPath, kRowPlaceRole).toInt();
        for (const QString &t : {item->text(kColumnId), c.name, item->text(kColumnCode), item->text(kColumnGroup)})
            find_non_latin1(t, lost);
        changed.push_back(c);
        changed_items.push_back(item);
    }
    if (only_when_changed && changed.empty() && lines == vec_QS_header_written)
        return true;
    for (const QString &l : lines)
        find_non_latin1(l, lost);
    if (!lost.isEmpty())
        show_warning(nullptr, tr("Some characters cannot be kept in the result file and are written as \"?\": ") + lost,
                     QS_path_results_file);
    // Settings another writer changed in the file since it was read stay
    // the file's, but for those the teacher changed here.
    std::vector<QString> merged;
    QByteArray digest;
    bool replaced = false;
    const bool written = change_result_lines(
        QS_path_results_file,
        [&](QByteArray &content, QString *why) {
            // Unchanged since it was read, the file takes the window's settings as they stand.
            replaced = result_file_digest(content) != QBA_file_digest;
            merged = replaced ? merged_settings_header(vec_QS_header_read, lines, settings_header_of(content)) : lines;
            std::vector<QByteArray> header;
            header.reserve(merged.size());
            for (const QString &l : merged)
                header.push_back(to_latin1_bytes(l));
            const QByteArray out = with_changed_rows(content, header, changed, why);
            if (out.isEmpty())
                return false;
            content = out;
            digest = result_file_digest(out);
            return true;
        },
        &QS_write_error);
    if (!written)
        return false;
    b_file_replaced_at_write = replaced;
    QBA_file_digest = digest;
    if (merged != lines) {
        // The controls show the settings the file holds now.
        set_up_menu_configuration(merged);
    }
    vec_QS_header_read = header_lines();
    for (size_t k = 0; k < changed_items.size(); ++k)
        changed_items[k]->setData(kColumnTestPath, kRowReadRole, changed[k].row);
    vec_QS_header_written = vec_QS_header_read;
    return true;
}

QString correction_results::unwritten_text() const
{
    // Kept by a live holder: not a fault of the disk.
    if (const QString holder = holder_named_in(QS_write_error); !holder.isEmpty())
        return tr("The result file could not be written: another writer kept it for more than %1 seconds. It is "
                  "held by %2. Please, try again once it has ended.\n Error in file: ")
                   .arg(kHolderWaitSeconds)
                   .arg(holder_for_teacher(holder)) +
               QS_path_results_file;
    return tr("The result file could not be written. Please, check that the folder can be written and that there is "
              "enough space in the disc.\n Error in file: ") +
           QS_path_results_file + (QS_write_error.isEmpty() ? QString() : QStringLiteral("\n") + QS_write_error);
}

int correction_results::save_text_results()
{
    if (!b_file_read_whole)
        return 0;
    if (write_results_file(false))
        return 1;
    show_warning(nullptr, unwritten_text());
    return 0;
}

void correction_results::closeEvent(QCloseEvent *event)
{
    // The window needs no server: closed after a lost connection, it writes
    // what its own close writes, settings typed but not applied included;
    // without an edit or a setting changed it writes nothing. A file that
    // was not read whole is left as it is.
    while (b_file_read_whole && !write_results_file(true)) {
        MessageRequest ask;
        ask.kind = MessageRequest::Warning;
        ask.text = unwritten_text();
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

void correction_results::watch_run_writing()
{
    if (!result_file_being_written(QS_path_results_file)) {
        // Opened at once, it says who keeps the file: changes wait for that holder.
        if (const QString holder = result_file_holder(QS_path_results_file); !holder.isEmpty())
            setWindowTitle(windowTitle() + tr(" - the result file is held by %1").arg(holder_for_teacher(holder)));
        return;
    }
    if (b_run_watched)
        return;
    b_run_watched = true;
    const QString title = windowTitle();
    setWindowTitle(title + tr(" - a correction run is still writing this file: the results are not complete yet"));
    auto *watch = new QTimer(this);
    connect(watch, &QTimer::timeout, this, [this, watch, title] {
        // Not under a box this window waits on: its handler still holds the rows.
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != this)
            return;
        if (result_file_being_written(QS_path_results_file))
            return;
        watch->deleteLater();
        b_run_watched = false;
        refresh_rows_from_file();
        setWindowTitle(title);
    });
    watch->start(500);
}

void correction_results::refresh_rows_from_file()
{
    // The row shown stays current by its scan, whatever place the rows read
    // again give it, and the edit fields stay with it.
    const QString path = QS_edit_path;
    const int place = i32_edit_place;
    // Before the forced marks stored are read again.
    const bool pending = edit_pending();
    // Settings typed here and not yet written stay typed over the file's.
    const std::vector<QString> typed = header_lines(), read_before = vec_QS_header_read;
    QTreeWidgetItem *kept = nullptr;
    {
        const QSignalBlocker quiet(treeWidget);
        reload_results_from_file();
        const std::vector<QString> now = vec_QS_header_read;
        const std::vector<QString> kept_typed = merged_settings_header(read_before, typed, now);
        if (kept_typed != now) {
            set_up_menu_configuration(kept_typed);
            vec_QS_header_read = now;
        }
        treeWidget->setSortingEnabled(false);
        treeWidget->clear();
        add_tree_rows();
        if (b_permutations_available)
            init_mark_vectors();
        recompute_marks();
        treeWidget->setSortingEnabled(true);
        for (int i = 0; i < treeWidget->topLevelItemCount() && !kept && !path.isEmpty(); ++i) {
            QTreeWidgetItem *item = treeWidget->topLevelItem(i);
            if (item->text(kColumnTestPath) == path && item->data(kColumnTestPath, kRowPlaceRole).toInt() == place)
                kept = item;
        }
        if (kept)
            treeWidget->setCurrentItem(kept);
    }
    if (kept) {
        paint_sheet(kept);
        return;
    }
    if (!path.isEmpty())
        drop_pending_edit(true, pending);
    if (QTreeWidgetItem *first = treeWidget->topLevelItem(0)) {
        {
            const QSignalBlocker quiet(treeWidget);
            treeWidget->setCurrentItem(first);
        }
        show_exam(first);
    }
}

bool correction_results::is_edit_row(const QTreeWidgetItem *item) const
{
    return item && item->text(kColumnTestPath) == QS_edit_path &&
           item->data(kColumnTestPath, kRowPlaceRole).toInt() == i32_edit_place;
}

bool correction_results::edit_pending() const
{
    for (const QCheckBox *b : {checkBox_mod_res, checkBox_mod_id, checkBox_mod_code, checkBox_mod_group})
        if (b->isChecked())
            return true;
    // The forced marks' fields show what is stored for the row until the teacher changes them.
    struct_force_manual_marks stored;
    for (const struct_force_manual_marks &r : vec_force_manual_marks)
        if (r.QS_test_path == QS_edit_path) {
            stored = r;
            break;
        }
    const auto differs = [](const QCheckBox *box, int shown, int kept) {
        return box->isChecked() != (kept >= 0) || (box->isChecked() && shown != kept);
    };
    const bool final_kept = stored.QS_final_mark != QLatin1String("-1");
    return differs(checkBox_mod_num_correct_boxes, spinBox_num_correct->value(), stored.i32_num_correct) ||
           differs(checkBox_mod_num_blank_boxes, spinBox_num_blank->value(), stored.i32_num_blank) ||
           differs(checkBox_mod_num_wrong_boxes, spinBox_num_wrong->value(), stored.i32_num_wrong) ||
           checkBox_mod_final_mark->isChecked() != final_kept ||
           (final_kept && lineEdit_mod_final_mark->text() != stored.QS_final_mark);
}

void correction_results::drop_pending_edit(bool gone, bool pending)
{
    // The scan's name, as the teacher knows the sheet.
    QString sheet = QS_edit_path.section(QLatin1Char('/'), -1);
    if (sheet.endsWith(QLatin1String("_corrected.jpg")))
        sheet.chop(14);
    reset_edit_results_form();
    QS_edit_path.clear();
    if (!pending)
        return;
    show_warning(this,
                 gone ? tr("The sheet %1 is no longer in the result file: its edit was not applied.").arg(sheet)
                      : tr("The edit was typed for the sheet %1, which is no longer the one shown: it was not "
                           "applied.")
                            .arg(sheet),
                 QS_path_results_file);
}
