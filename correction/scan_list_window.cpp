/*
 * Runs a window with two lists of scans, one of first-list names and one of skipped and unread
 * ones, beside a view of the selected scan. A selection or click goes through show_from(), which
 * notes the scan's name and has load_exam_at_label() read the image, draw the marks if asked and
 * put it in the view. The name vectors are the source of the lists: rows are thrown away and
 * rebuilt from them, so the shown scan is remembered by name and not by row. The derived window
 * must call set_up_shared() before anything else here, as the widget pointers are null until then.
 */
#include "correction/scan_list_window.h"
#include "app/core/decode_limits.h"
#include "app/my_qscrollarea.h"
#include "app/image_helpers.h"
#include "app/window_helpers.h"
#include "correction/correction_hooks.h"
#include "correction/detected_marks_drawing.h"
#include "app/message_box.h"
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>

// The base gets no parent, so this is a window of its own that the main window does not delete;
// main_window serves only to centre it.
scan_list_window::scan_list_window(QWidget *main_window_) : QWidget(nullptr), main_window(main_window_) {}

void scan_list_window::set_up_shared(const shared_widgets &w, const QString &style_selector,
                                     const std::vector<QString> &first, const std::vector<QString> &skipped,
                                     const std::vector<struct_image_marks> &marks, const QString &input_folder)
{
    // The widgets, folder and vectors are stored first because fill_lists() below reads them.
    w_ = w;
    if (main_window)
        center_child(main_window, this);
    apply_background_style(style_selector, this);
    QS_path_input = input_folder;
    vec_image_marks = marks;
    vec_first = first;
    vec_skipped = skipped;
    setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));

    // The sheet is shown in an area of its own, laid exactly over the form's scroll_area;
    // place_shared() later gives both the same rectangle again.
    area_image_sheet = new my_QScrollArea(this);
    area_image_sheet->setGeometry(w_.scroll_area->geometry());
    area_image_sheet->setSizePolicy(w_.scroll_area->sizePolicy());
    area_image_sheet->show();
    area_image_sheet->setEnabled(true);
    label_image_sheet = new QLabel(this);

    // Names read from a to z; the header's own default is the reverse.
    w_.tree->sortByColumn(0, Qt::AscendingOrder);
    w_.tree_skipped->sortByColumn(0, Qt::AscendingOrder);
    fill_lists();
    w_.manual->setEnabled(false);
    // Connected after the first filling, so that nothing done while filling loads a scan. The
    // selection signal also covers moves by keyboard, while a click additionally clears the other
    // list's selection.
    connect(w_.tree, &QTreeWidget::itemSelectionChanged, this, &scan_list_window::show_exam2);
    connect(w_.tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item, int) { show_exam(item); });
    connect(w_.tree_skipped, &QTreeWidget::itemSelectionChanged, this,
            qOverload<>(&scan_list_window::show_exam_skipped));
    connect(w_.tree_skipped, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item, int) { show_exam_skipped(item); });
    // A skipped sheet is double-clicked to be repaired.
    connect(w_.tree_skipped, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item, int) {
        // Shown first, so that the editor finds this scan as the current one.
        show_exam_skipped(item);
        open_manual_marks();
    });
    connect(w_.do_button, &QPushButton::clicked, this, &scan_list_window::close_form);
    connect(w_.display_marks, &QCheckBox::clicked, this, &scan_list_window::checkBox_display_marks_pressed);
}

// Relies on the connections made in set_up_shared(): making the row current selects it, and the
// selection signal loads the scan. With both lists empty nothing is shown.
void scan_list_window::start_with_first_scan()
{
    QTreeWidget *list = w_.tree->topLevelItemCount() > 0 ? w_.tree
                        : w_.tree_skipped->topLevelItemCount() > 0 ? w_.tree_skipped
                                                                     : nullptr;
    if (list)
        list->setCurrentItem(list->topLevelItem(0));
}

void scan_list_window::fill_lists()
{
    // Clearing deletes the items, so no item pointer may be kept across a call.
    w_.tree->clear();
    w_.tree_skipped->clear();
    for (const QString &n : vec_first)
        flag_three_marks(new QTreeWidgetItem(w_.tree, QStringList{n}));
    for (const QString &n : vec_skipped) {
        auto *item = new QTreeWidgetItem(w_.tree_skipped, QStringList{n});
        // The order decides which reason is seen, as each flag replaces the icon and tooltip of
        // the one before: a failed write wins over covered code squares, and those win over
        // three-mark alignment.
        flag_three_marks(item);
        flag_covered_code(item);
        flag_unwritten(item);
    }
    for (const unread_file &f : vec_unread) {
        auto *item = new QTreeWidgetItem(w_.tree_skipped, QStringList{f.name});
        item->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
        item->setToolTip(0, unread_reason_text(f));
    }
    w_.count_first->setText(QString::number(vec_first.size()));
    // With 3 skipped sheets and 2 unread files the count shows 5, the number of rows in that list.
    w_.count_skipped->setText(QString::number(vec_skipped.size() + vec_unread.size()));
    lists_refilled();
}

QString scan_list_window::unwritten_reason(const unwritten_sheet &note)
{
    QString text;
    switch (note.part) {
    case unwritten_part::name:
        text = tr("Not corrected: its name holds characters that the result file can not hold, and it could not be "
                  "renamed.");
        break;
    case unwritten_part::corrected_image:
        text = tr("Not corrected: its corrected image could not be written.");
        break;
    case unwritten_part::box_file:
        text = tr("Not corrected: its box file could not be written.");
        break;
    case unwritten_part::row:
        text = tr("Not corrected: its row could not be written to the result file.");
        break;
    }
    // The error text is added as it came, after a space; without one the sentence stands alone.
    return note.error.isEmpty() ? text : text + QLatin1Char(' ') + note.error;
}

QString scan_list_window::unread_reason_text(const unread_file &file)
{
    switch (file.reason) {
    case unread_reason::other_kind: return tr("not a scan this program reads: %1").arg(file.detail);
    case unread_reason::pdf: return tr("PDF: print or export the pages as images first");
    case unread_reason::not_image: return tr("not an image: scans are read from PNG, JPEG and BMP files");
    case unread_reason::misnamed:
        return tr("a %1 image under a name that is not read as a scan: name it .png, .jpg or .bmp").arg(file.detail);
    case unread_reason::unreadable: return tr("could not be read as an image: the file is damaged or is no image");
    case unread_reason::too_small: return tr("smaller than an answer sheet: %1 pixels").arg(file.detail);
    case unread_reason::too_large:
        // Both values go in with one arg() call, so a percent sign in the detail is not taken for
        // a place to fill.
        return tr("more pixels than an image is read with: %1 (at most %2)")
            .arg(file.detail, QString::number(kMostDecodedPixels));
    case unread_reason::too_many_scans:
        return tr("a JPEG of %1 scans: at most %2 are read").arg(file.detail).arg(kMostJpegScans);
    case unread_reason::profile_too_large: return tr("its colour profile is larger than an image is read with");
    }
    // Reached only with a value outside the enumeration, since each enumerator returns above.
    return QString();
}

// Needs the widgets in place, as it rebuilds both lists at once; the rebuilt rows start with no
// selection.
void scan_list_window::set_unread(const std::vector<unread_file> &unread)
{
    vec_unread = unread;
    fill_lists();
}

bool scan_list_window::is_unread(const QString &name) const
{
    return std::any_of(vec_unread.begin(), vec_unread.end(), [&](const unread_file &f) { return f.name == name; });
}

void scan_list_window::flag_unwritten(QTreeWidgetItem *item) const
{
    // The text of column 0 is the key to the notes, so a row must show the scan's name unaltered.
    const unwritten_sheet *note = find_unwritten(vec_unwritten, item->text(0));
    if (!note)
        return;
    item->setIcon(0, style()->standardIcon(QStyle::SP_MessageBoxCritical));
    item->setToolTip(0, unwritten_reason(*note));
}

void scan_list_window::flag_covered_code(QTreeWidgetItem *item) const
{
    const struct_image_marks *marks = find_image_marks(vec_image_marks, item->text(0));
    if (!marks || !marks->b_code_covered)
        return;
    item->setIcon(0, style()->standardIcon(QStyle::SP_MessageBoxWarning));
    item->setToolTip(0, tr("Not corrected: a punched hole covers its code squares, so it can not be told whether it "
                           "is a sheet of this test."));
}

void scan_list_window::flag_three_marks(QTreeWidgetItem *item) const
{
    const struct_image_marks *marks = find_image_marks(vec_image_marks, item->text(0));
    // A negative index means that no mark was estimated: -1 leaves the row plain, while 0 or 2
    // flags it.
    if (!marks || marks->i32_estimated_mark < 0)
        return;
    item->setIcon(0, style()->standardIcon(QStyle::SP_MessageBoxWarning));
    item->setToolTip(0, tr("Aligned from three reference marks (the fourth is cut off or hidden): check its "
                           "reading."));
}

void scan_list_window::apply_manual_marks_update(const std::vector<struct_image_marks> &marks,
                                                 const std::vector<QString> &first,
                                                 const std::vector<QString> &skipped, const QString &changed,
                                                 const std::vector<unwritten_sheet> &notes)
{
    vec_image_marks = marks;
    vec_first = first;
    vec_skipped = skipped;
    // The old notes of the changed scan go before the new ones are appended. find_unwritten()
    // returns the first match, so an old note left in place would hide the new reason.
    vec_unwritten.erase(std::remove_if(vec_unwritten.begin(), vec_unwritten.end(),
                                       [&](const unwritten_sheet &n) { return n.name == changed; }),
                        vec_unwritten.end());
    vec_unwritten.insert(vec_unwritten.end(), notes.begin(), notes.end());
    // Rebuilding the lists must not show another scan: the views stay.
    const QSignalBlocker b1(w_.tree), b2(w_.tree_skipped);
    fill_lists();
    // When another scan is on view, only the lists change: the image stays, though its row is no
    // longer selected after the rebuild.
    if (changed.isEmpty() || changed != QS_current_scan)
        return;
    // The scan may have moved from one list to the other, so both are searched. Signals are still
    // blocked here, so this only highlights the row, and the load below is the one that refreshes
    // the image.
    for (QTreeWidget *list : {w_.tree, w_.tree_skipped}) {
        const QList<QTreeWidgetItem *> found = list->findItems(changed, Qt::MatchExactly);
        if (!found.isEmpty())
            list->setCurrentItem(found.first());
    }
    load_exam_at_label(current_scan_path());
}

// Folder and name are joined as they are, so QS_path_input must end with a separator: "scans/" and
// "a.png" give "scans/a.png".
QString scan_list_window::current_scan_path() const { return QS_path_input + QS_current_scan; }

// Works in two ways: with `item` it shows that row, and with null it shows the first selected row
// of `list`. An empty selection keeps the scan shown before.
void scan_list_window::show_from(QTreeWidget *list, QTreeWidget *other, QTreeWidgetItem *item)
{
    if (item) {
        if (other) {
            // Blocked so that clearing does not come back into this function through the other
            // list's selection signal.
            const QSignalBlocker block(other);
            other->clearSelection();
        }
        QS_current_scan = item->text(0);
        load_exam_at_label(current_scan_path());
    } else {
        const QList<QTreeWidgetItem *> selected = list->selectedItems();
        if (!selected.isEmpty()) {
            QS_current_scan = selected.first()->text(0);
            load_exam_at_label(current_scan_path());
        }
    }
    // A file not read has no marks to repair.
    w_.manual->setEnabled(!is_unread(QS_current_scan));
}

// The click slots name the other list so that its selection is cleared; the selection slots pass
// null for it and for the item, and so read the selection.
void scan_list_window::show_exam(QTreeWidgetItem *item) { show_from(w_.tree, w_.tree_skipped, item); }
void scan_list_window::show_exam2() { show_from(w_.tree, nullptr, nullptr); }
void scan_list_window::show_exam_skipped() { show_from(w_.tree_skipped, nullptr, nullptr); }
void scan_list_window::show_exam_skipped(QTreeWidgetItem *item) { show_from(w_.tree_skipped, w_.tree, item); }

void scan_list_window::checkBox_display_marks_pressed(bool)
{
    // The marks are painted into the image itself, so taking them off means reading the scan
    // again. With no row selected there is nothing to reload.
    if (!w_.tree->selectedItems().isEmpty() || !w_.tree_skipped->selectedItems().isEmpty())
        load_exam_at_label(current_scan_path());
}

void scan_list_window::load_exam_at_label(QString QS_image_path)
{
    image_sheet = read_image_file(QS_image_path);
    // A grayscale image cannot hold coloured marks, and a painter cannot draw on an indexed one,
    // so it becomes 32-bit colour first. An image that could not be read stays null and leaves the
    // view empty.
    if (!image_sheet.isNull() && image_sheet.isGrayscale())
        image_sheet = image_sheet.convertToFormat(QImage::Format_RGB32);
    // Drawn into image_sheet, so the viewer opened by a press shows the marks as well.
    if (w_.display_marks->isChecked())
        draw_detected_marks(image_sheet, QS_image_path, vec_image_marks);
    show_in_view(area_image_sheet, label_image_sheet, image_sheet, true);
}

void scan_list_window::show_in_view(my_QScrollArea *area, QLabel *label, const QImage &image, bool base_role)
{
    if (base_role)
        label->setBackgroundRole(QPalette::Base);
    // With its size hint ignored the label can take any size, and the scaled contents then stretch
    // the pixmap to fill it, without keeping its proportions.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    label->setScaledContents(true);
    area->setBackgroundRole(QPalette::Dark);
    // The label goes into the area with the first image; later calls change only its pixmap.
    if (area->widget() != label)
        area->setWidget(label);
    label->setPixmap(QPixmap::fromImage(image));
}

bool scan_list_window::press_opens_viewer(const QPoint &pos, Qt::MouseButton button, const QRect &view,
                                          const QSize &image)
{
    // An image of 10 pixels or less on a side opens nothing, which covers the null image of a
    // failed read (0 x 0). `pos` and `view` must share one coordinate system. Both edges count: a
    // view at x 100 and 300 wide takes 100 to 400.
    return image.width() > 10 && image.height() > 10 && button == Qt::LeftButton && pos.x() >= view.x() &&
           pos.x() <= view.x() + view.width() && pos.y() >= view.y() && pos.y() <= view.y() + view.height();
}

void scan_list_window::open_viewer(const QImage &image)
{
    // The viewer comes from a hook; while none is set, a press does nothing.
    if (correction_hooks().open_image_viewer)
        correction_hooks().open_image_viewer(image, this);
}

bool scan_list_window::ask_ok_cancel(const QString &text, const QString &informative)
{
    MessageRequest s;
    s.text = text;
    s.informative = informative;
    s.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    s.default_button = QMessageBox::Cancel;
    // Anything but Ok, such as closing the box, counts as a refusal.
    return show_message(nullptr, s) == QMessageBox::Ok;
}

bool scan_list_window::skipped_scans_may_stay() const
{
    // The question is asked only when a skipped sheet or an unread file remains; otherwise the
    // answer is true at once.
    return (vec_skipped.empty() && vec_unread.empty()) || ask_ok_cancel(tr("There are some test that could not be corrected."),
                                                tr("Are you sure you want to close without correcting them?"));
}

void scan_list_window::show_mask() { open_viewer(image_sheet); }

void scan_list_window::mousePressEvent(QMouseEvent *event)
{
    // Tested against the form's scroll_area, which holds the same rectangle as the area that shows
    // the image.
    if (press_opens_viewer(event->position().toPoint(), event->button(), w_.scroll_area->geometry(),
                           image_sheet.size()))
        show_mask();
}

// close() sends a close event, so a derived window can still refuse to close there.
void scan_list_window::close_form() { close(); }

// Only measures, moving nothing. The sizes are those the widgets have now, while the text widths
// come from the size hints and so follow the translated headings and the current counts.
summary_layout_input scan_list_window::layout_input(const QSize &frame) const
{
    summary_layout_input in;
    in.frame = frame;
    in.do_button = w_.do_button->size();
    in.label_6 = w_.heading_first->size();
    in.label_7 = w_.heading_skipped->size();
    in.label_6_text = w_.heading_first->sizeHint().width();
    in.label_7_text = w_.heading_skipped->sizeHint().width();
    in.label_corrected_text = w_.count_first->sizeHint().width();
    in.label_8 = w_.heading_view->size();
    in.label_corrected = w_.count_first->size();
    in.label_skipped = w_.count_skipped->size();
    in.help = w_.help->size();
    in.manual = w_.manual->size();
    // Takes the larger of each dimension, so that the label is not cut: a size of 100 x 20 with a
    // hint of 140 x 17 gives 140 x 20.
    in.checkbox = w_.display_marks->size().expandedTo(w_.display_marks->sizeHint());
    in.tree_max_width = w_.tree->maximumWidth();
    in.tree_min_height = w_.tree->minimumHeight();
    in.scroll_min = w_.scroll_area->minimumSize();
    return in;
}

// Widgets placed with move() keep their own size, and only the corner of their rectangle in `g` is
// used; those given a geometry are resized too.
void scan_list_window::place_shared(const summary_layout &g)
{
    w_.do_button->move(g.do_button.topLeft());
    w_.tree->setGeometry(g.tree);
    w_.tree_skipped->setGeometry(g.tree_skipped);
    w_.heading_first->setGeometry(g.label_6);
    w_.count_first->move(g.label_corrected.topLeft());
    w_.heading_skipped->setGeometry(g.label_7);
    w_.count_skipped->move(g.label_skipped.topLeft());
    w_.heading_view->move(g.label_8.topLeft());
    w_.scroll_area->setGeometry(g.scroll);
    // Must get the same rectangle as scroll_area, or presses would be tested against a place other
    // than where the image is.
    area_image_sheet->setGeometry(g.scroll);
    w_.help->move(g.help.topLeft());
    w_.manual->move(g.manual.topLeft());
    w_.display_marks->setGeometry(g.checkbox);
}
