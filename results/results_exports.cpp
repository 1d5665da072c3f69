// CSV reports and image exports of the sheets. The reports' text is built by
// csv_reports.h from the tree as it stands; names made of a sheet's ID, name
// and surname become one safe file name each, never twice in one export.
#include "app/core/csv_file.h"
#include "app/window_helpers.h"
#include "app/core/globals.h"
#include "app/core/safe_name.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include "results/correction_results.h"
#include "results/mark_computation.h"
#include "results/csv_reports.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSet>
#include <QTreeWidgetItem>

namespace {
// Exports the sheets of the tree as CSV reports or as pictures, one sheet or all of them, after
// asking for a file or folder; an empty answer ends the export. Reports are built from the row
// texts together with a context taken from the window, then written out. Pictures are painted
// through the window's own sheet painting, so exporting changes what is painted there. Folder
// exports carry a set of names already given and a list of files that failed, and go on past a
// failure until one closing message.
QTreeWidgetItem *first_selected(QTreeWidget *tree)
{
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

QStringList row_texts(const QTreeWidget *tree, const QTreeWidgetItem *item)
{
    // One cell per column, empty ones included, so a cell's index matches the titles gathered in
    // context_of.
    QStringList cells;
    for (int c = 0; c < tree->columnCount(); ++c)
        cells << item->text(c);
    return cells;
}

QString id_name_surname(const QTreeWidgetItem *item)
{
    return item->text(kColumnId) + QLatin1Char('_') + item->text(kColumnName) + QLatin1Char('_') +
           item->text(kColumnSurname);
}

// `base` + `suffix` as one file name of `folder`, the base shortened at whole
// characters to the file system's limit; a name given before in this export
// gets "_2", "_3"... within the limit too.
QString unique_file(const QString &folder, const QString &base, const QString &suffix, QSet<QString> &used)
{
    // The number and suffix are paid for first and the base gets the remaining bytes: "_2" with
    // ".csv" takes 6 of them. The base is cleaned once more after the cut, as shortening gives it
    // a new ending.
    const QString safe = safe_path_component(base);
    const auto fitted = [&](const QString &number) {
        return safe_path_component(cut_to_bytes(safe, kFileNameBytes - file_name_bytes(number + suffix))) + number +
               suffix;
    };
    // The first try has no number, so a name is changed only when it repeats. The caller must pass
    // the same set for the whole export, or repeats go unnoticed.
    QString name = fitted(QString());
    for (int n = 2; used.contains(name); ++n)
        name = fitted(QStringLiteral("_") + QString::number(n));
    used.insert(name);
    return QDir(folder).filePath(name);
}

bool lies_in(const QString &path, const QString &folder)
{
    // True only for a file directly in the folder: for "/out", "/out/a.csv" passes and
    // "/out/x/a.csv" does not. The comparison is of cleaned absolute paths as text, so symbolic
    // links are not resolved.
    return QDir::cleanPath(QFileInfo(path).absolutePath()) == QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// A name the image writer knows the format of; others get ".jpg".
QString with_image_suffix(const QString &path)
{
    static const QStringList known{"jpg", "jpeg", "png", "bmp", "tif", "tiff"};
    // The case of the suffix does not matter: "a.PNG" stays as it is, while "a.v2" becomes
    // "a.v2.jpg" because "v2" is not a known format.
    return known.contains(QFileInfo(path).suffix().toLower()) ? path : path + QStringLiteral(".jpg");
}

void show_exports_done(const QString &text)
{
    MessageRequest m;
    m.kind = MessageRequest::Success;
    m.text = text;
    show_message(nullptr, m);
}
}  // namespace

QString correction_results::proposed_name(const QString &what) const
{
    // Kind 2 reads the survey's parameters, and any other kind the exam's.
    const bool survey = ui32_test_kind == 2;
    const QString name = (survey ? encuesta_parameters_in.QS_test_name : exam_parameters_in.QS_test_name).trimmed();
    const QString code = survey ? encuesta_parameters_in.QS_code_in : exam_parameters_in.QS_code_in;
    // A name of nothing but spaces is empty after trimming, and the code takes its place.
    return file_name_for(what, name.isEmpty() ? code : name);
}

namespace {
report_context context_of(const correction_results &w)
{
    report_context c;
    const bool survey = w.ui32_test_kind == 2;
    c.test_code = survey ? w.encuesta_parameters_in.QS_code_in : w.exam_parameters_in.QS_code_in;
    // Text that is not a number gives 0 questions.
    c.questions = (survey ? w.encuesta_parameters_in.QS_num_questions : w.exam_parameters_in.QS_num_questions).toInt();
    c.threshold = w.fl64_threshold;
    c.decimal_point = __QS_decimal_point;
    c.discards = w.vec_discard_questions;
    c.versions = w.vec_permutations;
    c.marked = test_kind_is_marked(w.ui32_test_kind);
    for (int col = 0; col < w.treeWidget->columnCount(); ++col)
        c.titles << w.treeWidget->headerItem()->text(col);
    return c;
}
}  // namespace

// Returns 1 when written and 0 when not, leaving the message to the caller, which may be in the
// middle of a whole folder. The last export file is remembered only on success.
int correction_results::print_csv_test_report(const QString &path, QTreeWidgetItem *item, QString *error)
{
    const csv_report report = sheet_report(context_of(*this), row_texts(treeWidget, item));
    if (!write_csv_file(path, report.rows, error)) {
        setCursor(Qt::ArrowCursor);
        return 0;
    }
    QS_last_export_file = path;
    return 1;
}

int correction_results::print_csv_results_one_file()
{
    const QString path = choose_save_as(this, saved_kind::results_csv, proposed_name(tr("results")),
                                        QStringLiteral("*.csv"));
    if (path.isEmpty())
        return 0;
    setCursor(Qt::WaitCursor);
    std::vector<QStringList> rows;
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i)
        rows.push_back(row_texts(treeWidget, treeWidget->topLevelItem(i)));
    const csv_report report = all_sheets_report(context_of(*this), rows);
    QString error;
    const bool written = write_csv_file(path, report.rows, &error);
    setCursor(Qt::ArrowCursor);
    if (!written) {
        show_warning(this, tr("Error writing file. Please, select a writable one."), error);
        return 0;
    }
    QS_last_export_file = path;
    show_exports_done(tr("Results successfully exported to .csv file!!!"));
    return 1;
}

int correction_results::print_csv_results_selected()
{
    QTreeWidgetItem *item = first_selected(treeWidget);
    if (!item) {
        show_warning(this, tr("There is no selected test. Please, select a test to export."));
        return 0;
    }
    const QString path = choose_save_as(this, saved_kind::results_csv, tr("results") + QLatin1Char('_') +
                                                                           id_name_surname(item),
                                        QStringLiteral("*.csv"));
    if (path.isEmpty())
        return 0;
    setCursor(Qt::WaitCursor);
    QString error;
    const int written = print_csv_test_report(path, item, &error);
    setCursor(Qt::ArrowCursor);
    if (!written) {
        show_warning(this, tr("Error writing file. Please, select a writable one."), error);
        return 0;
    }
    show_exports_done(tr("Result successfully exported to .csv file!!!"));
    return 1;
}

int correction_results::print_csv_results_per_test()
{
    const QString folder = choose_save_folder(this, saved_kind::results_csv, tr("Choose a folder to save results"));
    if (folder.isEmpty())
        return 0;
    // Remembered before any file is written, so it holds even when some of them fail.
    QS_last_export_folder = folder;
    setCursor(Qt::WaitCursor);
    QSet<QString> used;
    // A file that cannot be written keeps none of the others from being written.
    std::vector<std::pair<QString, QString>> unwritten;
    const int rows = treeWidget->topLevelItemCount();
    for (int i = 0; i < rows; ++i) {
        QTreeWidgetItem *item = treeWidget->topLevelItem(i);
        const QString path =
            unique_file(folder, tr("results") + QLatin1Char('_') + id_name_surname(item), QStringLiteral(".csv"), used);
        QString error;
        // Checked on the finished path, after the name was cleaned; a row refused here has still
        // used up its name.
        if (!lies_in(path, folder))
            unwritten.emplace_back(path, tr("its name leads outside the folder"));
        else if (!print_csv_test_report(path, item, &error))
            unwritten.emplace_back(path, error);
    }
    setCursor(Qt::ArrowCursor);
    show_export_end(unwritten, rows, tr("Results successfully exported to .csv file!!!"));
    // 1 means that no row failed, which also holds for a tree without rows.
    return unwritten.empty() ? 1 : 0;
}

void correction_results::show_export_end(const std::vector<std::pair<QString, QString>> &unwritten, int total,
                                         const QString &done)
{
    if (unwritten.empty()) {
        show_exports_done(done);
        return;
    }
    constexpr size_t kMostListed = 20;
    QStringList listed;
    for (const auto &[path, why] : unwritten) {
        // With 25 failures, 20 are listed and a last line gives the total of 25; with exactly 20
        // the loop ends first and no such line is added.
        if (size_t(listed.size()) == kMostListed) {
            listed << tr("... %1 files in all.").arg(unwritten.size());
            break;
        }
        listed << (why.isEmpty() ? path : tr("%1: %2").arg(path, why));
    }
    show_warning(this, tr("%1 of %2 files could not be written.").arg(unwritten.size()).arg(total),
                 listed.join(QLatin1Char('\n')));
}

const QImage &correction_results::prepare_sheet_picture(QTreeWidgetItem *item)
{
    // Painting comes first, since the picture is read from the layer afterwards. The result refers
    // to that layer's own image and is no copy, so it must be used before another sheet is
    // painted.
    paint_sheet(item);
    return *chosen_layer().first;
}

namespace {
// The export's progress, shown at once.
struct export_progress {
    // Held by value, so the dialog goes away with the struct on each way out of an export, early
    // returns included.
    QProgressDialog dialog;
    explicit export_progress(int maximum)
        : dialog(QStringLiteral("Exporting results!!!"), QStringLiteral("Cancel"), 0, maximum)
    {
        dialog.setWindowTitle(QStringLiteral("Zorvik"));
        dialog.setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
        dialog.setWindowModality(Qt::ApplicationModal);
        // Without this, Qt holds the dialog back for its default delay.
        dialog.setMinimumDuration(0);
        dialog.setValue(0);
        show_drawn(&dialog);
    }
};
}  // namespace

void correction_results::export_selected_sheet_image()
{
    QTreeWidgetItem *item = first_selected(treeWidget);
    if (!item) {
        show_warning(this, tr("There is no selected test. Please, select a test to export."));
        return;
    }
    const QString chosen = choose_save_as(this, saved_kind::sheet_images, tr("sheet") + QLatin1Char('_') +
                                                                             id_name_surname(item),
                                          QStringLiteral("*.jpg"));
    if (chosen.isEmpty())
        return;
    const QString path = with_image_suffix(chosen);
    QS_last_export_folder = path;
    export_progress progress(1);
    setCursor(Qt::WaitCursor);
    const bool written = write_sheet_picture(prepare_sheet_picture(item), path);
    // Lets a click on Cancel arrive before wasCanceled is asked. The picture has been handled by
    // then, so cancelling only suppresses the closing message.
    QCoreApplication::processEvents();
    setCursor(Qt::ArrowCursor);
    if (progress.dialog.wasCanceled() || !written)
        return;
    QCoreApplication::processEvents();
    // Reaching the maximum resets and hides the dialog, which clears the way for the message.
    progress.dialog.setValue(1);
    show_exports_done(tr("Corrected tests successfully exported!!!"));
}

void correction_results::export_all_sheet_images()
{
    const QString folder = choose_save_folder(this, saved_kind::sheet_images, tr("Choose a folder to save results"));
    if (folder.isEmpty())
        return;
    QS_last_export_folder = folder;
    // The root of a file system is refused as a target.
    if (QDir(folder).isRoot()) {
        show_warning(this, tr("Error while selecting the file. Please, select a correct one."));
        return;
    }
    const int rows = treeWidget->topLevelItemCount();
    export_progress progress(rows);
    setCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    // The loop paints one sheet after another, so the selected one is kept to be painted again at
    // the end or on cancel. It may be null, and then only the cursor is restored.
    QTreeWidgetItem *remembered = first_selected(treeWidget);
    QSet<QString> used;
    const auto show_remembered = [&] {
        if (remembered)
            paint_sheet(remembered);
        setCursor(Qt::ArrowCursor);
    };
    // A file that cannot be written keeps none of the others from being written.
    std::vector<std::pair<QString, QString>> unwritten;
    for (int i = 0; i < rows; ++i) {
        QTreeWidgetItem *item = treeWidget->topLevelItem(i);
        // Takes what follows the last slash and keeps its old suffix: "scans/a.jpg" gives
        // "a.jpg_test.jpg", if cleaning changes nothing.
        const QString path =
            unique_file(folder, item->text(kColumnTestPath).section(QLatin1Char('/'), -1) + QStringLiteral("_test"),
                        QStringLiteral(".jpg"), used);
        QString error;
        if (!lies_in(path, folder))
            unwritten.emplace_back(path, tr("its name leads outside the folder"));
        else if (!write_sheet_picture_quietly(prepare_sheet_picture(item), path, error))
            unwritten.emplace_back(path, error);
        // i stays below the maximum, so the dialog cannot reset itself before the loop is over.
        progress.dialog.setValue(i);
        QCoreApplication::processEvents();
        // Files already written stay in the folder, and the failures gathered so far are not
        // shown.
        if (progress.dialog.wasCanceled()) {
            show_remembered();
            return;
        }
    }
    show_remembered();
    QCoreApplication::processEvents();
    progress.dialog.setValue(rows);
    show_export_end(unwritten, rows, tr("Corrected tests successfully exported!!!"));
}
