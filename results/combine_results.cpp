/*
 * Runs the window that merges two or more result files of one test into a single output file.
 * Chosen inputs are checked against the test's code, kind and sizes, then kept in two parallel
 * lists whose order matches the rows on screen. The output comes from a save dialog or from typed
 * text, and both end in the same pair of members, full path and folder. Starting the merge settles
 * the output first, checks the inputs again, hands them to the merge function and reports its
 * outcome, including companion files that could not be copied.
 */
#include "results/combine_results.h"
#include "app/core/globals.h"
#include "app/core/typed_path.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include "app/window_helpers.h"
#include "results/result_merge.h"
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

namespace {
// The folder of a path with its final "/"; empty stays empty.
QString folder_of(const QString &path)
{
    // A relative path is resolved against the current directory; "/a/b.xm" gives "/a/".
    const QString folder = QFileInfo(path).absolutePath();
    return folder.isEmpty() ? folder : folder + QLatin1Char('/');
}
}  // namespace

// The window has no Qt parent, so it stands as a top-level window and the opener does not delete
// it. The opener is kept to centre this window and to get the focus back on closing.
combine_results::combine_results(const QString &code, int kind, int num_questions, int num_answers, QWidget *opener)
    : QWidget(nullptr), QS_code_test(code), i32_kind_test(kind), i32_num_quest(num_questions),
      i32_num_answers(num_answers), w_parent(opener)
{
    setupUi(this);
    center_child(opener, this);
    setStyleSheet(QStringLiteral("combine_results{") + background_style_body(__ui32_bg_color));
    setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    label_code->setText(label_code->text() + QLatin1Char(' ') + code);
    // Stays disabled until an input has been accepted, and again once the list is emptied.
    pushButton_do->setEnabled(false);
    // A long path gives up its start, never the folder and name that tell inputs apart.
    listWidget->setTextElideMode(Qt::ElideLeft);
    listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(pushButton_browse, &QPushButton::clicked, this, &combine_results::get_file);
    connect(pushButton_delete, &QPushButton::clicked, this, &combine_results::delete_file);
    connect(pushButton_browse_output, &QPushButton::clicked, this, &combine_results::get_path_output);
    connect(pushButton_do, &QPushButton::clicked, this, &combine_results::doSomething);
    connect(Button_cancel, &QPushButton::clicked, this, &combine_results::close_widget);
}

combine_results::~combine_results() = default;

// Returns 1 for an accepted file; otherwise it shows the reason and returns the refusing code. On
// success it also leaves the file's header flag in b_yaml_file, which the next accepted file
// overwrites, so a caller must copy it at once. The "::" reaches the free function that this
// method's name hides.
int combine_results::check_result_file(const QString &path)
{
    const result_check c = ::check_result_file(path, QS_code_test, i32_kind_test, i32_num_quest, i32_num_answers);
    if (c.result != 1) {
        show_warning(this, c.message);
        return c.result;
    }
    b_yaml_file = c.has_header;
    return 1;
}

void combine_results::get_files_in(QStringList &names, QStringList &folders, QStringList &paths)
{
    // Before any choice: the tests folder (the user's own folder without one), not the root.
    QString start = __QS_path_workspace;
    // The dialog starts where the last listed input lies, or else at the first path picked in this
    // window, even one that was refused as an input.
    if (!QS_list_folder_files_in.isEmpty())
        start = QS_list_folder_files_in.last();
    else if (!QS_path_first_selected.isEmpty())
        start = QS_path_first_selected;
    const QStringList chosen =
        choose_open_files(this, tr("Choose one or several files .xm to combine"), start, tr("Zorvik results (*.xm)"));
    for (const QString &picked : chosen) {
        if (picked.isEmpty())
            continue;
        if (QS_path_first_selected.isEmpty())
            QS_path_first_selected = picked;
        const QString path = QDir::fromNativeSeparators(picked);
        names << path.section(QLatin1Char('/'), -1);
        folders << folder_of(path);
        paths << path;
    }
}

void combine_results::get_file()
{
    QStringList names, folders, paths;
    get_files_in(names, folders, paths);
    // Files are judged one by one, so a refused file does not stop the rest of the selection.
    for (qsizetype i = 0; i < paths.size(); ++i) {
        // A file listed once is merged once.
        const QString canonical = QFileInfo(paths[i]).canonicalFilePath();
        // Canonical paths resolve links and "..", so two spellings of one file match. The
        // canonical path is empty for a missing file, which therefore never counts as a duplicate
        // and goes on to the check.
        bool listed = false;
        for (const QString &p : QS_list_path_files_in)
            listed = listed || (!canonical.isEmpty() && QFileInfo(p).canonicalFilePath() == canonical);
        if (listed || check_result_file(paths[i]) != 1)
            continue;
        // Folder, path and list row are added together: delete_file relies on one index meaning
        // the same input in all three.
        QS_list_folder_files_in << folders[i];
        QS_list_path_files_in << paths[i];
        // Inputs of one test often share their file name: the folder tells them apart.
        listWidget->addItem(QDir::toNativeSeparators(paths[i]));
        listWidget->item(listWidget->count() - 1)->setToolTip(QDir::toNativeSeparators(paths[i]));
        pushButton_do->setEnabled(true);
    }
}

void combine_results::delete_file()
{
    // Goes from the last row to the first, so a removal does not shift rows still to be visited:
    // with rows 1 and 2 selected, 2 goes first and 1 keeps its index.
    for (int i = listWidget->count() - 1; i >= 0; --i) {
        if (!listWidget->item(i)->isSelected())
            continue;
        if (i < QS_list_folder_files_in.size())
            QS_list_folder_files_in.removeAt(i);
        if (i < QS_list_path_files_in.size())
            QS_list_path_files_in.removeAt(i);
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete listWidget->takeItem(i);
    }
    if (listWidget->count() == 0)
        pushButton_do->setEnabled(false);
}

void combine_results::get_path_output()
{
    // A name of its own: proposing an input would have Enter write over it.
    const QString chosen = choose_save_as(this, saved_kind::combined_results, tr("combined_results"),
                                          tr("Zorvik results (*.xm)"), tr("Choose a file inside the folder"));
    if (chosen.isEmpty())
        return;
    if (QS_path_first_selected.isEmpty())
        QS_path_first_selected = chosen;
    // The full path lives in this member while the field shows just the name; take_typed_output
    // compares the two to tell a chosen file from a typed one.
    QS_path_file_out = QDir::fromNativeSeparators(chosen);
    QS_folder_file_out = folder_of(QS_path_file_out);
    lineEdit_output->setText(QS_path_file_out.section(QLatin1Char('/'), -1));
    lineEdit_output->setToolTip(QDir::toNativeSeparators(QS_path_file_out));
}

// Turns the field's text into the output path. True means QS_path_file_out is ready to be written;
// on false the user has been told or has declined, and the earlier output is kept.
bool combine_results::take_typed_output()
{
    const QString typed = lineEdit_output->text().trimmed();
    // The name the button put there stands for the file it chose.
    if (!QS_path_file_out.isEmpty() && typed == QS_path_file_out.section(QLatin1Char('/'), -1))
        return true;
    if (!names_local_place(typed)) {
        show_warning(this, tr("%1 is not a file of this computer. Please, type a path of this computer, or choose "
                              "the output file with the button.")
                               .arg(typed));
        return false;
    }
    QString path = QDir::fromNativeSeparators(expanded_typed_path(typed));
    // A name alone goes beside the output chosen before, else beside the first input.
    if (QDir::isRelativePath(path)) {
        // With "/a/out.xm" chosen before, typing "sum" leads to "/a/sum" here and "/a/sum.xm"
        // below.
        const QString beside = !QS_folder_file_out.isEmpty() ? QS_folder_file_out : QS_list_folder_files_in.value(0);
        path = QDir::cleanPath(QDir(beside).absoluteFilePath(path));
    }
    // Tested before the suffix is added: an existing folder "sums" would otherwise pass as the new
    // file "sums.xm".
    if (QFileInfo(path).isDir() || path.endsWith(QLatin1Char('/'))) {
        show_warning(this, tr("%1 is a folder. Please, type the output file's name after it.")
                               .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    if (!path.endsWith(QLatin1String(".xm"), Qt::CaseInsensitive))
        path += QStringLiteral(".xm");
    // A file there is replaced only when she says so, as the file dialog asks.
    if (QFileInfo::exists(path) && path != QS_path_file_out) {
        MessageRequest ask;
        ask.kind = MessageRequest::Question;
        ask.text = tr("%1 already exists. Do you want to replace it?").arg(QDir::toNativeSeparators(path));
        ask.buttons = QMessageBox::Ok | QMessageBox::Cancel;
        // Cancel is the default, so a hasty Enter does not replace the file.
        ask.default_button = QMessageBox::Cancel;
        if (show_message(this, ask) != QMessageBox::Ok)
            return false;
    }
    // Stored after every check has passed. The field then shows this name, so another run with it
    // unchanged returns early and does not ask about replacing again.
    QS_path_file_out = path;
    QS_folder_file_out = folder_of(path);
    lineEdit_output->setText(path.section(QLatin1Char('/'), -1));
    lineEdit_output->setToolTip(QDir::toNativeSeparators(path));
    return true;
}

void combine_results::doSomething()
{
    if (lineEdit_output->text().trimmed().isEmpty()) {
        show_warning(this, tr("Output file is empty. Please, select one !!"));
        return;
    }
    // With fewer than two inputs the output is left alone, so nobody is asked to replace a file
    // for a merge that cannot start.
    if (QS_list_path_files_in.size() >= 2 && !take_typed_output())
        return;
    if (QS_list_path_files_in.size() < 2) {
        show_warning(this, tr("Please, select at least 2 input files to merge!!"));
        return;
    }
    vec_b_yaml_files.clear();
    std::vector<merge_input> inputs;
    for (qsizetype i = 0; i < QS_list_path_files_in.size(); ++i) {
        const QString &path = QS_list_path_files_in[i];
        // Checked again because a file may have changed since it was listed, and because its
        // header flag was not kept then. One refusal stops the run before anything is merged.
        const int checked = check_result_file(path);
        if (checked != 1) {
            show_warning(this, merge_refusal_text(checked) + path);
            return;
        }
        vec_b_yaml_files.push_back(b_yaml_file);
        inputs.push_back({path, QS_list_folder_files_in.value(i), b_yaml_file});
    }
    setCursor(Qt::WaitCursor);
    const merge_outcome out = merge_result_files(inputs, QS_path_file_out, QS_folder_file_out);
    // The merge runs within this call, so the cursor is restored before any message appears.
    setCursor(Qt::ArrowCursor);
    if (out.result != merge_outcome::merged) {
        show_warning(this, out.message);
        return;
    }
    // From here on the merge itself has succeeded; these two lists concern just the files that go
    // with it.
    if (out.unsafe_names.isEmpty() && out.failed_copies.isEmpty()) {
        show_success(this, tr("Files correctly combined!!!"));
        return;
    }
    QString text = tr("Files combined, but some corrected images or box files are not beside the output file.");
    if (!out.unsafe_names.isEmpty())
        text += QStringLiteral("\n\n") + tr("These rows name no file of their folder, nothing was copied for them:") +
                QStringLiteral("\n") + out.unsafe_names.join(QLatin1Char('\n'));
    if (!out.failed_copies.isEmpty())
        text += QStringLiteral("\n\n") + tr("These files could not be copied:") + QStringLiteral("\n") +
                out.failed_copies.join(QLatin1Char('\n'));
    show_warning(this, text);
}

void combine_results::close_widget() { close(); }

void combine_results::closeEvent(QCloseEvent *event)
{
    event->accept();
    // On a forced close the opener is not brought forward.
    if (!__b_forced_closed && w_parent)
        w_parent->activateWindow();
}
