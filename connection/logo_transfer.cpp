/*
 * Manages the logo files in the logos folder and sends image files to the server. Adding a logo
 * writes it to the folder first and then uploads it by name, because the uploader reads its images
 * from disk. Logo uploads and the general image upload end in one loop, which sends a block per
 * file and returns the names that were written. Removing a logo deletes the local file, then tells
 * the server by a text message.
 */
#include "connection/logo_transfer.h"
#include "app/window_helpers.h"
#include "app/core/globals.h"
#include "app/core/safe_name.h"
#include "app/file_chooser.h"
#include "app/file_helpers.h"
#include "app/image_helpers.h"
#include "app/message_box.h"
#include "connection/client_connection.h"
#include "connection/image_block.h"
#include "connection/wire_messages.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QProgressDialog>

namespace {
void refill_logo_list(QListWidget *logo_list)
{
    // The list is rebuilt from the folder, so it shows what is on disk; clearing it also loses the
    // selection, which callers set again.
    QStringList names;
    list_logo_files(names);
    logo_list->clear();
    logo_list->addItems(names);
}
}  // namespace

bool check_number_of_logos()
{
    QStringList names;
    list_logo_files(names);
    if (names.size() <= kMaxLogos)
        return true;
    show_warning(nullptr, QObject::tr("Number of logos exceeds the maximum number permitted of 30. Please, "
                                      "remove old logos to add new ones!!"));
    return false;
}

void add_logo_image(QListWidget *logo_list, ClientConnection *connection, QWidget *parent)
{
    const QString path = choose_open_file(parent, QObject::tr("Choose logo image"), QString(),
                                          QObject::tr("Image Files (*.png *.jpg *.bmp *.gif *.jpeg)"));
    // A cancelled dialog gives no usable path, and anything under three characters is treated the
    // same way.
    if (path.size() < 3)
        return;
    bool scale = false;
    // The limit applies to the size of the file on disk, not to the decoded image. A file of
    // exactly 500000 bytes passes without the question.
    if (QFileInfo(path).size() > kMaxImageFileBytes) {
        MessageRequest s;
        s.kind = MessageRequest::Warning;
        s.text = QObject::tr("Image file exceeds the limit of") + QStringLiteral(" 500 ") +
                 QObject::tr("KB and can't be added.");
        s.informative = QObject::tr("Do you want to scale it to a correct size and add it?");
        s.buttons = QMessageBox::Ok | QMessageBox::Cancel;
        s.default_button = QMessageBox::Cancel;
        if (show_message(nullptr, s) != QMessageBox::Ok)
            return;
        scale = true;
    }
    QImage image = read_image_file(path);
    if (image.isNull())
        return;
    // Scaled only after the user agreed above; a smaller file keeps its dimensions.
    if (scale)
        scale_logo_image(image);
    QString name = path.section(QLatin1Char('/'), -1);
    // The name becomes part of a path in the logos folder, so it must be a plain file name before
    // anything is written.
    if (!is_safe_path_component(name))
        return;
    const QString suffix = QFileInfo(name).suffix();
    // The suffix is added, not replaced: "a.bmp" is stored, listed and uploaded as "a.bmp.jpg".
    if (suffix == QLatin1String("bmp") || suffix == QLatin1String("BMP"))
        name += QStringLiteral(".jpg");
    // Nothing is listed or uploaded unless the file was written, since both steps below work from
    // the folder.
    if (!save_qimage_replacing(image, __QS_path_logos + name, 97))
        return;
    refill_logo_list(logo_list);
    const auto found = logo_list->findItems(name, Qt::MatchExactly);
    if (!found.isEmpty())
        logo_list->setCurrentItem(found.first());
    __b_logo_download_messages_enabled = false;
    upload_logo_image(name, connection);
}

void remove_logo(QListWidget *logo_list, const QString &user_name, ClientConnection *connection)
{
    const auto selected = logo_list->selectedItems();
    if (selected.isEmpty())
        return;
    const QString name = selected.first()->text();
    const int row = logo_list->currentRow();
    // Must be worked out before the refill, which changes the count and clears the current row.
    const bool was_last = row == logo_list->count() - 1;
    if (is_safe_path_component(name))
        QFile::remove(__QS_path_logos + name);
    refill_logo_list(logo_list);
    // Of five logos, removing row 4 selects the new last row, 3; removing row 1 keeps row 1, now
    // the logo that followed. When the list is left empty, the row is -1 and nothing is current.
    logo_list->setCurrentRow(was_last ? logo_list->count() - 1 : row);
    // sendMessage expects the end marker to be there already, so it is added here.
    connection->sendMessage(add_end_marker(QStringLiteral("REM_LOGO:") + user_name + QStringLiteral("---") + name));
}

namespace {
// One block per loadable file under a cancellable progress dialog; returns the
// names whose blocks were written.
QStringList send_image_files(const QStringList &names, const QString &label, const QString &tag,
                             const QString &folder, bool scale_large, ClientConnection *connection)
{
    QProgressDialog progress(label, QStringLiteral("Cancel"), 0, int(names.size()));
    progress.setWindowTitle(QStringLiteral("Zorvik"));
    progress.setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    progress.setWindowModality(Qt::ApplicationModal);
    // With no minimum duration the dialog does not wait to see whether the work takes long.
    progress.setMinimumDuration(0);
    progress.setValue(0);
    show_drawn(&progress);

    QStringList sent;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString &name = names[i];
        // A name that is refused here, or a file that does not load, is skipped without ending the
        // run: of three names with an unreadable second, the first and third can still be sent.
        if (!is_safe_path_component(name))
            continue;
        const QString path = QDir::toNativeSeparators(folder + name);
        QImage image = read_image_file(path);
        if (image.isNull())
            continue;
        // Only the image in memory is scaled; the file in the folder keeps its size, so a later
        // upload scales it again.
        if (scale_large && QFileInfo(path).size() > kMaxImageFileBytes)
            scale_image_to_pixel_budget(image, quint32(kMaxImageFileBytes));
        // A failed write leaves the name out of the result but does not stop the loop, so callers
        // must compare the result with what they asked for.
        if (connection->sendBlock(build_image_block(tag.toLatin1(), image, name)))
            sent << name;
        progress.setValue(int(i));
        // Lets a click on Cancel arrive between two files. The file just handled is already sent
        // and stays in the result; only the following ones are left out.
        QApplication::processEvents();
        if (progress.wasCanceled())
            break;
    }
    progress.close();
    return sent;
}
}  // namespace

QStringList upload_images(const QStringList &names, const QString &naming_words, const QString &tag,
                          const QString &folder, ClientConnection *connection)
{
    // The count is of the names asked for, including those that may be skipped later.
    const QString label = QObject::tr("Uploading") + QLatin1Char(' ') + QString::number(names.size()) +
                          QLatin1Char(' ') + naming_words;
    return send_image_files(names, label, tag, folder, true, connection);
}

void send_image_to_server(ClientConnection *connection)
{
    QStringList names;
    list_logo_files(names);
    // Passes false for scaling, so large logos go out at full size, unlike in upload_images.
    send_image_files(names, QStringLiteral("Sending logo images!!!"), QStringLiteral("IMG:"), __QS_path_logos, false,
                     connection);
}

QStringList upload_logo_images(const QStringList &names, ClientConnection *connection)
{
    return upload_images(names, QObject::tr("logo images!!!"), QStringLiteral("IMG:"), __QS_path_logos, connection);
}

void upload_logo_image(const QString &name, ClientConnection *connection)
{
    upload_logo_images({name}, connection);
}
