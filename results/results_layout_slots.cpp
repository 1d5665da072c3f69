// The side menu, the geometry of the Inspector tab, tab switches, zooming
// with Ctrl and the wheel, and the tree following a changed item.
#include "results/correction_results.h"
#include "results/results_layout.h"
#include "app/window_helpers.h"
#include <QGraphicsView>
#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>

// Meant to run once for a window: a second call would connect each button again, and one click on
// the menu button would then toggle the menu twice and leave it as it was. Both display buttons
// lead to the same slot.
void correction_results::init_menu_buttons()
{
    pushButton_show_menu->setToolTip(tr("Show/Hide menu"));
    pushButton_display_marks->setToolTip(tr("Display Marks in test"));
    pushButton_display_info->setToolTip(tr("Display correction info"));
    pushButton_export_excel->setToolTip(tr("Export to Excel (.csv)"));
    pushButton_export_jpg->setToolTip(tr("Export tests (images)"));
    connect(pushButton_show_menu, &QPushButton::clicked, this, &correction_results::show_hide_toolbox_menu);
    connect(pushButton_display_marks, &QPushButton::clicked, this, &correction_results::display_marks_in_tests);
    connect(pushButton_display_info, &QPushButton::clicked, this, &correction_results::display_marks_in_tests);
    connect(pushButton_export_excel, &QPushButton::clicked, this, &correction_results::export_results_excel);
    connect(pushButton_export_jpg, &QPushButton::clicked, this, &correction_results::open_export_images_form);
    connect(pushButton_settings, &QPushButton::clicked, this, &correction_results::open_settings_form);
}

void correction_results::show_hide_toolbox_menu()
{
    // The flag has to change first, since resize_widgets() hands it to the geometry as menu_shown;
    // changed later, the tab would be laid out for the menu's old state.
    b_toolbox_menu_visible = !b_toolbox_menu_visible;
    toolBox->setVisible(b_toolbox_menu_visible);
    toolBox->setEnabled(b_toolbox_menu_visible);
    resize_widgets();
}

// Takes the widgets' present rectangles, lets compute_inspector_geometry() work out the new ones
// and then applies them. All inputs are gathered before the first widget moves, so no result mixes
// old and new positions.
void correction_results::resize_widgets()
{
    inspector_geometry_in in;
    in.window_frame = frameGeometry().size();
    in.tab_widget = tabWidget->size();
    in.tree = treeWidget->geometry();
    in.tool_box = toolBox->geometry();
    in.inspector = scrollArea_1->geometry();
    in.zoom_frame = frame_menu_inspector_zoom->size();
    in.alert_button_width = pushButton_test_alert->width();
    in.menu_shown = b_toolbox_menu_visible;
    const inspector_geometry g = compute_inspector_geometry(in);
    toolBox->setGeometry(g.tool_box);
    treeWidget->setGeometry(g.tree);
    // Measures the tree's viewport, so it has to come after the tree's new geometry.
    fit_marks_in_tree();
    scrollArea_1->setGeometry(g.inspector);
    // setGeometry() copies the scroll area's position along with its size. That position belongs
    // to the scroll area's own parent, so the move to (0, 0) below keeps just the size.
    inspector_panel->setGeometry(scrollArea_1->geometry());
    inspector_panel->move(0, 0);
    inspector_panel->setSizePolicy(scrollArea_1->sizePolicy());
    frame_menu_inspector_zoom->move(g.zoom_frame);

    // The band editor's labels from their resting widths, never wider.
    label_8->setGeometry(listWidget_marks_added->x(), label_8->y(), i32_label_8_width, label_8->height());
    listWidget_numeric_mark->setGeometry(frame_letters_mark->x() + 3, listWidget_numeric_mark->y(),
                                         i32_numeric_mark_width, listWidget_numeric_mark->height());
    // Follows the list's x, which has just been set above.
    label_9->move(listWidget_numeric_mark->x(), label_9->y());

    // The statistics block is only ever pulled up, never down. With the radio button at y 200 the
    // limit is 300: a label_5 at 340 goes to 300 and the three controls under it to 325, 350 and
    // 375, while a label_5 at 280 leaves all four alone.
    const int below = radioButton_ov_perm_res->y() + 100;
    if (label_5->y() > below) {
        label_5->move(label_5->x(), below);
        checkBox_use_NC->move(checkBox_use_NC->x(), label_5->y() + 25);
        radioButton_perm_res_stat->move(radioButton_perm_res_stat->x(), checkBox_use_NC->y() + 25);
        radioButton_ov_perm_res_stat->move(radioButton_ov_perm_res_stat->x(), radioButton_perm_res_stat->y() + 25);
    }
    pushButton_test_alert->move(g.alert_button_x, pushButton_test_alert->y());
    if (b_edit_results)
        show_exam2();
}

void correction_results::fit_tree_columns()
{
    // The numbers and short codes as wide as their widest value and title.
    QList<int> short_texts{kColumnId,      kColumnCode,    kColumnGroup, kColumnMark,
                           kColumnPassFail, kColumnCorrect, kColumnWrong, kColumnBlank};
    for (int c = kFixedColumns; c < treeWidget->columnCount(); ++c)
        short_texts << c;
    // The short columns come first, because fit_marks_in_tree() subtracts their widths from the
    // room left for the names.
    fit_columns_to_texts(treeWidget, short_texts);
    fit_marks_in_tree();
}

void correction_results::fit_marks_in_tree()
{
    // Without a recorded name width there is nothing to limit the names by, and with the mark
    // column hidden there is nothing to keep in view.
    if (i32_name_width <= 0 || treeWidget->isColumnHidden(kColumnMark))
        return;
    QHeaderView *header = treeWidget->header();
    // The columns up to the mark's end, the names aside: the ID, the code, the group and the mark.
    int others = 0;
    for (int c = 0; c <= kColumnMark; ++c)
        if (!treeWidget->isColumnHidden(c) && c != kColumnName && c != kColumnSurname)
            others += header->sectionSize(c);
    QList<int> names;
    for (int c : {int(kColumnName), int(kColumnSurname)})
        if (!treeWidget->isColumnHidden(c))
            names << c;
    if (names.isEmpty())
        return;
    // The names give up what the mark needs, never below a few letters and "…".
    const int least = treeWidget->fontMetrics().horizontalAdvance(QStringLiteral("Mmm…")) + 8;
    // With a viewport of 600, other columns of 238 and two names, the share is (600 - 238 - 2) / 2
    // = 180. A name width of 150 stays 150 and a surname width of 220 becomes 180; room one name
    // leaves unused is not passed to the other. A share under the least width gives the least
    // width, and the mark may then need scrolling.
    const int share = (treeWidget->viewport()->width() - others - 2) / int(names.size());
    for (int c : names)
        header->resizeSection(c, std::max(least, std::min(c == kColumnName ? i32_name_width : i32_surname_width,
                                                          share)));
}

void correction_results::resizeEvent(QResizeEvent *) { resize_widgets(); }

// The empty body leaves the event accepted, so a press ends here; QWidget's own handler would let
// it go on to the parent.
void correction_results::mousePressEvent(QMouseEvent *) {}

void correction_results::enable_disable_buttons(int index_tab)
{
    // eventFilter() reads this flag to choose the view that a wheel turn zooms, so it has to
    // follow each tab switch. Any drag under way ends with the switch.
    b_inspector_tab = index_tab == 0;
    b_statistics_dragging = b_inspector_dragging = false;
    if (index_tab == 1)
        buttonGroupClicked(0);
    if (index_tab == 0 || index_tab == 1)
        resize_widgets();
    // Without marks these controls are switched off; nothing here switches them on again.
    if (!b_marks_available)
        for (QWidget *w : std::initializer_list<QWidget *>{label_4, radioButton_ov_res, radioButton_perm_res,
                                                           radioButton_ov_perm_res})
            w->setEnabled(false);
}

bool correction_results::eventFilter(QObject *obj, QEvent *event)
{
    // Every event of the program passes here: the cheap tests first.
    if (event->type() != QEvent::Wheel)
        return false;
    QGraphicsView *view = b_inspector_tab ? view_inspector : view_statistics;
    // An empty result means the event is no zoom gesture for this view, and it goes on to its
    // target.
    const std::optional<int> steps = ctrl_wheel_steps(obj, event, view ? view->viewport() : nullptr);
    if (!steps)
        return false;
    // A step count of 0 zooms neither way, but the event is still consumed by the return below.
    if (*steps > 0)
        b_inspector_tab ? zoomIn_inspector() : zoomIn();
    else if (*steps < 0)
        b_inspector_tab ? zoomOut_inspector() : zoomOut();
    return true;
}

void correction_results::scroll_to_item(QTreeWidgetItem *aux, int column) { treeWidget->setCurrentItem(aux, column); }
