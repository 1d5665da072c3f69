// The statistics pages saved as images and the statistics CSV file.
#include "app/core/csv_file.h"
#include "app/window_helpers.h"
#include "app/file_chooser.h"
#include "app/image_helpers.h"
#include "app/message_box.h"
#include "results/correction_results.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

namespace {
// Just the last suffix counts, in any case: "a.PNG" passes, while "a.jpeg" does not.
bool is_page_image_suffix(const QString &name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QLatin1String("png") || suffix == QLatin1String("jpg");
}

void write_failed(const QString &path, const QString &why)
{
    show_warning(nullptr,
                 QCoreApplication::translate("correction_results", "Error writing file. Please, select a writable one.") +
                     QStringLiteral("\n") + path,
                 why);
}
}  // namespace

void correction_results::save_result()
{
    // Pages count from 0 inside the program, so the proposed name adds one: the first page is
    // offered with "_1".
    const QString chosen =
        choose_save_as(this, saved_kind::statistics_images,
                       proposed_name(tr("statistics")) + QStringLiteral("_%1").arg(ui32_current_page + 1),
                       tr("Images (*.png *.jpg)"));
    if (chosen.isEmpty())
        return;
    QS_path_statistic_result = chosen;
    // Four characters are no more than an extension such as ".png", so the method stops here
    // without a message. The chosen path has already been stored by then.
    if (chosen.size() <= 4)
        return;
    setCursor(Qt::WaitCursor);
    const QImage image = render_statistics_page_of(ui32_current_page);
    // An unknown suffix is kept and ".png" added after it: "page.v2" becomes "page.v2.png".
    const QString path = is_page_image_suffix(chosen) ? chosen : chosen + QStringLiteral(".png");
    QString error;
    // A null image skips the save, so `error` stays empty and the warning shows the path without a
    // reason.
    const bool written = !image.isNull() && save_qimage_replacing(image, path, -1, nullptr, &error);
    setCursor(Qt::ArrowCursor);
    if (!written) {
        write_failed(path, error);
        return;
    }
    show_success(nullptr, tr("Result successfully exported!!!"));
}

void correction_results::save_overall_result()
{
    const QString chosen = choose_save_as(this, saved_kind::statistics_images, proposed_name(tr("statistics")),
                                          tr("Images (*.png *.jpg)"));
    if (chosen.isEmpty())
        return;
    QS_path_statistic_results = chosen;
    if (chosen.size() <= 4)
        return;
    // Both accepted suffixes are four characters long with their dot, which is why a fixed cut
    // works; accepting a longer suffix would need another cut. "stats.jpg" with three pages gives
    // "stats_1_3.png" to "stats_3_3.png", PNG whatever suffix was typed.
    const QString base = is_page_image_suffix(chosen) ? chosen.left(chosen.size() - 4) : chosen;
    const int pages = int(vec_vec_str_graph_res.size());
    QProgressDialog progress(QStringLiteral("Exporting Statistics!!!"), QStringLiteral("Cancel"), 0, pages);
    progress.setWindowTitle(QStringLiteral("Zorvik"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    // Without this, Qt waits a few seconds before showing the dialog, and a short export might
    // never show it.
    progress.setMinimumDuration(0);
    progress.setValue(0);
    show_drawn(&progress);
    for (int i = 0; i < pages; ++i) {
        const QString path = base + QStringLiteral("_%1_%2.png").arg(i + 1).arg(pages);
        // The first failure ends the export: the rest would fail alike.
        QString error;
        if (!save_qimage_replacing(render_statistics_page_of(quint32(i)), path, -1, "PNG", &error)) {
            progress.close();
            write_failed(path, error);
            return;
        }
        // The value stays below `pages` inside the loop, since a progress dialog resets itself on
        // reaching its maximum.
        progress.setValue(i);
        // The loop holds the interface thread, so a click on Cancel is noticed when the events are
        // processed here.
        QCoreApplication::processEvents();
        // Cancelling ends without a message, and the images already written stay on disk.
        if (progress.wasCanceled()) {
            progress.close();
            return;
        }
    }
    progress.setValue(pages);
    progress.close();
    show_success(nullptr, tr("All results successfully exported!!!"));
}

// Writes the lines collected when the pages were last built; nothing is computed again here.
void correction_results::export_statistics_csv()
{
    const QString chosen =
        choose_save_as(this, saved_kind::statistics_csv, proposed_name(tr("statistics")), QStringLiteral("*.csv"));
    if (chosen.isEmpty())
        return;
    QS_path_statistics_csv = chosen;
    setCursor(Qt::WaitCursor);
    QString error;
    const bool written = write_csv_lines(chosen, QSList_export_statistics_csv, &error);
    setCursor(Qt::ArrowCursor);
    if (!written) {
        // A plain message takes the place of write_failed here, with the reason from the writer as
        // its second text.
        MessageRequest plain;
        plain.kind = MessageRequest::Plain;
        plain.text = tr("Unable to open .csv file. Please, select a new one!!!");
        plain.informative = error;
        show_message(nullptr, plain);
        return;
    }
    show_success(nullptr, tr("Results successfully exported to .csv file!!!"));
}
