// The stand-alone editor's list of scans, switching between them without
// losing what was drawn, and the closing of every editor window.
#include "app/core/globals.h"
#include "app/file_chooser.h"
#include "app/lost_connection_windows.h"
#include "app/message_box.h"
#include "marks/core/working_image.h"
#include "marks/diagram_scene.h"
#include "marks/manual_marks_detector.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QSignalBlocker>

namespace {
// Marked for translation here but translated only where tr(kImageFilter) is called, so the dialogs
// use the language in force when they open.
const char *const kImageFilter = QT_TRANSLATE_NOOP("manual_marks_detector",
                                                   "Image Files (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.bmp *.BMP)");

void warn(const QString &text, const QString &informative) { show_warning(nullptr, text, informative); }
}  // namespace

// Ids 2 and 3 are close all and close selected in buttonGroupDockClicked, which need a sheet in
// the list. The loop leaves 0 and 1, the two that open files, alone.
void manual_marks_detector::set_list_commands_enabled(bool enabled)
{
    dockWidget->setEnabled(enabled);
    if (!_QButtonGroup_dock)
        return;
    for (int id : {2, 3})
        if (QAbstractButton *b = _QButtonGroup_dock->button(id))
            b->setEnabled(enabled);
}

// True means go on and give up the marks. Cancel is the default button, so a hasty Enter keeps
// them.
bool manual_marks_detector::ask_marks_not_written(const QString &informative) const
{
    MessageRequest ask;
    ask.text = tr("There are marks that have not been written in the image.");
    ask.informative = informative;
    ask.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    ask.default_button = QMessageBox::Cancel;
    return show_message(nullptr, ask) != QMessageBox::Cancel;
}

void manual_marks_detector::buttonGroupDockClicked(int id)
{
    // The buttons are commands, not states: each is unchecked as soon as it is clicked.
    if (QAbstractButton *b = _QButtonGroup_dock->button(id))
        b->setChecked(false);
    switch (id) {
    case 0: open_folder(); break;
    case 1: open_file(); break;
    case 2: close_all(); break;
    case 3: close_selected(); break;
    default: break;
    }
}

// Row n of listWidget and entry n of _QFileInfoList_opened_files are the same scan, so whatever
// changes one must change the other.
void manual_marks_detector::open_file()
{
    if (_QS_path_last_folder.isEmpty())
        _QS_path_last_folder = QStringLiteral("/");
    const QString chosen = choose_open_file(this, tr("Open test image"), _QS_path_last_folder, tr(kImageFilter));
    if (chosen.isEmpty())
        return;
    const QFileInfo file(QDir::fromNativeSeparators(chosen));
    _QS_path_last_folder = file.absolutePath();
    // Appended before the row is made current, because open_row refuses a row at or past the end
    // of this list.
    _QFileInfoList_opened_files.append(file);
    listWidget->addItem(file.fileName());
    listWidget->setCurrentRow(listWidget->count() - 1);
    set_list_commands_enabled(true);
}

// The teacher picks one image, and every readable image of its folder is added after the scans
// already listed.
void manual_marks_detector::open_folder()
{
    if (_QS_path_last_folder.isEmpty())
        _QS_path_last_folder = QStringLiteral("/");
    const QString chosen = choose_open_file(this, tr("Choose a file inside to select the folder"),
                                            _QS_path_last_folder, tr(kImageFilter));
    if (chosen.isEmpty())
        return;
    // The separator is needed because the names below are joined straight onto the folder.
    const QString folder = QDir::fromNativeSeparators(QFileInfo(chosen).absolutePath() + QDir::separator());
    _QS_path_last_folder = folder;
    // Matching is case sensitive, hence each extension in both cases; a mixed one such as .Jpg is
    // not picked up.
    const QStringList names = QDir(folder).entryList(
        {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.bmp"), QStringLiteral("*.png"),
         QStringLiteral("*.JPG"), QStringLiteral("*.JPEG"), QStringLiteral("*.PNG"), QStringLiteral("*.BMP")},
        QDir::Files | QDir::CaseSensitive, QDir::Name);
    if (names.isEmpty()) {
        warn(tr("Empty folder. Please, try again."), tr("No readable images to open."));
        return;
    }
    for (const QString &n : names)
        _QFileInfoList_opened_files.append(QFileInfo(folder + n));
    listWidget->addItems(names);
    listWidget->setCurrentRow(0);
    set_list_commands_enabled(true);
}

// True means that the sheet shown may be replaced. With unburnt marks the teacher is asked, and OK
// goes on without writing. Without them a changed image is written first.
bool manual_marks_detector::close_previous_scene()
{
    if (has_unburnt_marks())
        return ask_marks_not_written(tr("Do you want to change without saving?"));
    // A failed write drops nothing without the teacher's word.
    return write_back_if_changed() || ask_marks_not_written(tr("Do you want to change without saving?"));
}

// Puts the editor in the state where test_shown is false, so saving, burning, correcting and
// turning return at once. The padded and the written image are both emptied, so image_changed
// finds them equal.
void manual_marks_detector::show_no_test()
{
    _b_image_loaded = false;
    if (_DiagramScene_scene)
        _DiagramScene_scene->clear();
    _QIm_original.fill(Qt::white);
    _QIm_image_padding = QImage();
    _QIm_image_padding_backup = QImage();
    _QIm_image_written = QImage();
    _b_turned_since_written = false;
    _QS_path_test.clear();
    _i32_selected_test = kNoValue;
    // takeCentralWidget hands the old widget over to the caller, so it has to be deleted here.
    if (QWidget *old = takeCentralWidget())
        old->deleteLater();
    setCentralWidget(new QWidget(this));
    for (QAction *a : {_QAction_zoom_in, _QAction_zoom_out, _QAction_normal_size, _QAction_fit_to_window})
        a->setEnabled(false);
}

void manual_marks_detector::close_all()
{
    if (!close_previous_scene())
        return;
    {
        // Blocked so that emptying the list sends no row change while the file list still holds
        // the old entries.
        const QSignalBlocker block(listWidget);
        listWidget->clear();
    }
    _QFileInfoList_opened_files.clear();
    set_list_commands_enabled(false);
    show_no_test();
}

void manual_marks_detector::close_selected()
{
    // The marks given up are cleared at once, so that close_previous_scene, called below or
    // through close_all, does not ask the same question again.
    if (has_unburnt_marks()) {
        if (!ask_marks_not_written(tr("Do you want to change without saving?")))
            return;
        clear_marks();
    }
    // With one scan or none left, closing the selected one is closing them all.
    if (listWidget->count() < 2) {
        close_all();
        return;
    }
    const QModelIndexList selected = listWidget->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    const int row = selected.first().row();
    // The closed test is written back first, while it is still the one shown.
    if (!close_previous_scene())
        return;
    int next = 0;
    {
        // Between takeItem and removeAt the two lists are out of step, so no signal may leave the
        // widget until both are done.
        const QSignalBlocker block(listWidget);
        // takeItem gives up ownership of the item, so it is deleted here.
        delete listWidget->takeItem(row);
        if (row < _QFileInfoList_opened_files.size())
            _QFileInfoList_opened_files.removeAt(row);
        // The scan that moved up into the gap comes next, or the new last one. Of five scans,
        // closing row 1 gives min(1, 3) = 1, the former row 2; closing row 4 gives min(4, 3) = 3.
        next = qMin(row, listWidget->count() - 1);
        listWidget->setCurrentRow(next);
    }
    // The old index no longer names the sheet it was set for; open_row sets it again only if it
    // succeeds. On failure the view is emptied, so that the closed sheet does not stay on screen.
    _i32_selected_test = kNoValue;
    if (!open_row(next))
        show_no_test();
}

// Every check comes before the first member is changed, so a false return leaves the sheet shown
// as it was.
bool manual_marks_detector::open_row(int row)
{
    if (row < 0 || row >= _QFileInfoList_opened_files.size())
        return false;
    const QFileInfo file = _QFileInfoList_opened_files.at(row);
    if (file.fileName().isEmpty()) {
        warn(tr("Error opening the test path. Please, try again."), tr("Path is Empty"));
        return false;
    }
    const QImage image(QDir::fromNativeSeparators(file.absoluteFilePath()));
    if (image.isNull()) {
        warn(tr("Error opening the test image. Please, try again."), tr("Image is Empty"));
        return false;
    }
    // The minimum turns with the sheet: 1200x800 passes as landscape, 1200x790 does not. A square
    // image is held to the portrait limits, so 1000x1000 is refused for its height.
    const bool landscape = image.width() > image.height();
    const bool too_small = landscape ? (image.width() < 1124 || image.height() < 795)
                                     : (image.width() < 795 || image.height() < 1124);
    if (too_small) {
        warn(tr("Error opening the test image. Please, try again."),
             tr("Test image is too small to be analyzed by the system. Minimum size: 795x1124 pixels."));
        return false;
    }
    _QFileInfo_test = file;
    _QIm_original = image;
    // The call is given no image, so the file and _QIm_original must be set before it.
    load_image_in_scene(true);
    _i32_selected_test = row;
    return true;
}

void manual_marks_detector::open_test_image()
{
    // Blocked so that putting the row back below does not set off another switch.
    const QSignalBlocker block(listWidget);
    if (!close_previous_scene()) {
        // The teacher chose to stay, so the selection returns to the row of the sheet still shown.
        if (_i32_selected_test >= 0 && _i32_selected_test < listWidget->count())
            listWidget->setCurrentRow(_i32_selected_test);
        return;
    }
    const QModelIndexList selected = listWidget->selectionModel()->selectedRows();
    open_row(selected.isEmpty() ? 0 : selected.first().row());
}

void manual_marks_detector::closeEvent(QCloseEvent *event)
{
    // test_shown comes first, so an editor with no sheet counts as unchanged.
    const bool changed = test_shown() && image_changed();
    if (lost_connection_close(this, event, has_unburnt_marks() || changed))
        return;
    // Only the check-marks opening writes the sheet on closing; elsewhere
    // what is drawn and not saved would be lost, so the teacher is asked.
    const bool unsaved = has_unburnt_marks() || (!_b_is_for_check_marks && changed);
    // Unburnt marks bring the question in every opening, and OK then closes without writing. A
    // check-marks sheet with only burnt changes is written silently, and the question comes only
    // if that write fails.
    bool may_close = true;
    if (unsaved)
        may_close = ask_marks_not_written(tr("Do you want to close without saving?"));
    else if (_b_is_for_check_marks && !write_back_if_changed())
        may_close = ask_marks_not_written(tr("Do you want to close without saving?"));
    if (!may_close) {
        event->ignore();
        return;
    }
    event->accept();
    if (_QWidget_parent)
        _QWidget_parent->activateWindow();
}
