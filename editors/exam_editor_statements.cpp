// The statements tab: the test's statement table (adding from the bank,
// removing, moving, selecting), the printed-test preview with the selected
// statement framed in red, and the switch between the two tabs.
#include "app/message_box.h"
#include "app/width_shares.h"
#include "editors/exam_editor.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/window_factory.h"
#include "statements/sheet_selection.h"
#include "statements/statement_table.h"
#include "statements/test_sheet_writer.h"
#include "statements/title_fields.h"
#include <QGraphicsView>
#include <QLayout>
#include <QStyle>
#include <algorithm>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextFrameFormat>

// Looks only at the row count, so it has to be called after rows are added or removed.
void myQtApp::update_statement_buttons()
{
    const bool rows = table_data->rowCount() > 0;
    for (QWidget *w : std::initializer_list<QWidget *>{table_data, pushButton_rem_row, pushButton_rem_all_rows,
                                                       pushButton_move_up, pushButton_move_down})
        w->setEnabled(rows);
}

void myQtApp::draw_text_edit()
{
    // While the form is being filled, its slots would redraw the sheet from half-set fields; this
    // lets them call here freely.
    if (_b_inside_setup)
        return;
    struct_statement_config options;
    options.read_from_form(option_widgets());
    QString id_title = lineEdit_DNI->text();
    QString code_title = lineEdit_CODE->text();
    QString group_title = lineEdit_GROUP->text();
    // The three titles are local copies because this call adjusts them to the checkboxes; the
    // form's fields keep the typed text.
    statements::prepare_title_fields(checkBox->isChecked(), checkBox_2->isChecked(), checkBox_group->isChecked(),
                                     id_title, code_title, group_title);
    statements::write_test_sheet_edit(textEdit_title->document()->toHtml(), lineEdit_field_name->text(),
                                      lineEdit_field_surname->text(), lineEdit_field_date->text(), id_title,
                                      code_title, group_title, textEdit_title_instructions->document()->toHtml(),
                                      QS_logo_path, textEdit_title_answers->document()->toHtml(),
                                      textEdit_st_info_style->document()->toHtml(), i32_logo_width,
                                      i32_logo_height, table_data, options, spinBox2->value(), &_text_edit_test);
}

void myQtApp::change_current_row_cursor()
{
    const auto selected = table_data->selectedItems();
    // Losing the selection leaves _i32_current_row as it was, so the move and remove buttons still
    // have a row to work on.
    if (selected.isEmpty())
        return;
    _i32_current_row = selected.first()->row();
    draw_text_edit();
    QTextCursor cursor;
    // The search gets a copy, so it cannot change the current row the buttons rely on.
    int row = _i32_current_row;
    statements::select_statement_in_sheet_with_cursor(&_text_edit_test, textEdit_title_statements, row, cursor);
    if (cursor.isNull() || !cursor.hasSelection())
        return;
    QTextFrameFormat frame_format;
    frame_format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    frame_format.setBorderBrush(QBrush(QColor(255, 124, 124, 255), Qt::SolidPattern));
    frame_format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    frame_format.setBorder(2.0);
    // With a selection held, insertFrame moves the selected text inside the new frame; without one
    // it would put in an empty frame, hence the check above.
    cursor.insertFrame(frame_format);
}

void myQtApp::open_set_statements()
{
    if (!main_window)
        return;
    window_request r;
    r.kind = window_kind::statements;
    r.for_test = 1;
    r.caller = this;
    _set_statements_window = main_window->open_window(r, false);
}

// Appends the chosen statements the table lacks and replaces the stored bank in any case. With ids
// 4 and 7 in the table and 7 and 9 chosen, 9 goes to row 2, 7 is skipped, and one message covers
// all the skipped ones.
void myQtApp::import_statements(const std::vector<struct_statement> &chosen, const std::vector<struct_statement> &bank)
{
    _vec_statements = bank;
    bool already_there = false;
    for (const struct_statement &s : chosen) {
        if (statements::id_in_table(table_data, int(s.ui32_statement_id))) {
            already_there = true;
            continue;
        }
        int row = table_data->rowCount();
        table_data->insertRow(row);
        statements::modify_row_values(table_data, row, s, vec_labels);
    }
    if (already_there) {
        MessageRequest m;
        m.kind = MessageRequest::Information;
        m.title = QStringLiteral("Statement Alert");
        m.text = QStringLiteral("One or more statements have been already added to the test.");
        show_message(this, m);
    }
    update_statement_buttons();
    draw_text_edit();
}

void myQtApp::do_removeRow()
{
    MessageRequest m;
    m.kind = MessageRequest::Warning;
    m.text = tr("You are going to remove the statement from the test list. If you want to include it again, you "
                "have to reselect it from set statements window.") +
             QLatin1Char('\n');
    m.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    if (show_message(this, m) != QMessageBox::Ok)
        return;
    if (table_data->rowCount() == 0)
        return;
    if (_i32_current_row >= 0 && _i32_current_row < table_data->rowCount())
        table_data->removeRow(_i32_current_row);
    // Walks from the bottom because removing a row shifts the ones below it up; going down would
    // skip the row after each removal. A row counts as selected when its id cell is.
    for (int r = table_data->rowCount() - 1; r >= 0; --r) {
        const QTableWidgetItem *first = table_data->item(r, statements::col_id);
        if (first && first->isSelected())
            table_data->removeRow(r);
    }
    // A negative row fails the range checks of the remove and move slots, so they leave the table
    // alone until a row is selected again.
    if (table_data->rowCount() == 0)
        _i32_current_row = -10000;
    update_statement_buttons();
    draw_text_edit();
}

void myQtApp::do_removeRow_all()
{
    MessageRequest m;
    m.kind = MessageRequest::Warning;
    m.text = tr("You are going to remove the content of the table.");
    m.informative = tr("If you want to include it again, you have to reselect it from set statements window. Do "
                       "you want to continue?");
    m.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    m.default_button = QMessageBox::Cancel;
    if (show_message(nullptr, m) == QMessageBox::Ok) {
        for (int r = table_data->rowCount() - 1; r >= 0; --r)
            table_data->removeRow(r);
    }
    update_statement_buttons();
    draw_text_edit();
}

void myQtApp::move_down_statement()
{
    // The last row has nowhere to go: with 3 rows, row 2 stops here. An empty table gives a limit
    // of -1, which stops row 0 as well.
    if (_i32_current_row < 0 || _i32_current_row >= table_data->rowCount() - 1)
        return;
    statements::move_row(false, table_data, _i32_current_row);
    // The index follows the moved statement, so pressing again moves the same one further.
    ++_i32_current_row;
    draw_text_edit();
}

void myQtApp::move_up_statement()
{
    if (_i32_current_row <= 0 || _i32_current_row >= table_data->rowCount())
        return;
    statements::move_row(true, table_data, _i32_current_row);
    --_i32_current_row;
    draw_text_edit();
}

void myQtApp::show_view_tools(bool show)
{
    for (QAction *a : {actionZoom_In, actionPointer, actionGrabber, actionZoom_out, actionFit_to_width,
                       actionFit_to_window, actionOriginal_Size})
        a->setVisible(show);
}

// The first time the tab shows, the printed test takes the width that shows
// a whole line of its page at the readable scale, as the statement editor's
// text pane takes a page's (share_width): the statement list gives up its
// width first, then the test's options, each down to what it needs at least.
// Where even that leaves the line short (an old 1024-pixel screen), the list
// goes under the options, one column beside the page: both stay in view,
// each scrolls, and the teacher may move the list back.
void myQtApp::give_preview_a_readable_line()
{
    // Measured on the window as shown.
    if (_b_preview_line_given || !isVisible())
        return;
    // Set only once the window is visible, so an earlier call leaves the work for later. It is set
    // even when nothing is lacking, so dock widths the user changes afterwards are not overridden.
    _b_preview_line_given = true;
    // The list just shown: the window laid out with it first.
    layout()->activate();
    const int lacking = _text_edit_test.readable_width() - _text_edit_test.width();
    if (lacking <= 0)
        return;
    // The shortfall is added to the whole central widget, so whatever lies around the text keeps
    // its room. With 600 pixels of text, 760 needed and a centre of 640, 160 are lacking and the
    // pane asks for 800.
    const int pane = centralWidget()->width() + lacking;
    int width = centralWidget()->width();
    QList<QDockWidget *> docks;
    QList<width_claim> claims;
    for (QDockWidget *dock : {dockWidget, dockWidget_statement_options})
        if (dock->isVisible()) {
            docks << dock;
            // Each claim is the least width the dock can take and the width it has now. Docks and
            // claims are filled together, as the shares are matched to docks by position.
            claims << width_claim{dock->minimumSizeHint().width(), dock->width()};
            width += dock->width();
        }
    width_shares shares = share_width(width, pane, claims);
    // Stacking needs both docks in view and in different areas; docks already on the same side do
    // not free a column.
    if (shares.pane < pane && docks.size() == 2 && dockWidgetArea(docks[0]) != dockWidgetArea(docks[1])) {
        const int height = dockWidget->height();
        splitDockWidget(dockWidget, dockWidget_statement_options, Qt::Vertical);
        // The column's height in halves, the form's least height of the
        // options given up (they scroll): the list shows its rows, not two of them.
        dockWidget->setMinimumHeight(0);
        resizeDocks({dockWidget, dockWidget_statement_options}, {height / 2, height / 2}, Qt::Vertical);
        // With one column instead of two, one separator between dock and centre is gone, and its
        // width can be shared out too.
        width += style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
        // The column is as wide as its wider dock demands, so the larger of the two least widths
        // counts. One claim gives one share, hence the single dock in the list below.
        shares = share_width(width, pane, {{std::max(claims[0].least, claims[1].least), claims[0].wanted}});
        docks = {dockWidget};
    }
    resizeDocks(docks, shares.docks, Qt::Horizontal);
}

void myQtApp::change_tab(int i_tab_index)
{
    if (i_tab_index == 0) {
        menuView->setEnabled(true);
        menuEdit->setEnabled(false);
        dockWidget_statement_options->hide();
        show_view_tools(true);
        _text_edit_test.hide();
        if (graphicsView)
            graphicsView->show();
        _i32_current_tab = 0;
    } else if (i_tab_index == 1) {
        // The three label texts may have been edited on the first tab, so they are copied over
        // before the options come into view.
        change_label_ID();
        change_label_code();
        change_label_group();
        menuView->setEnabled(false);
        menuEdit->setEnabled(true);
        dockWidget_statement_options->show();
        show_view_tools(false);
        if (graphicsView)
            graphicsView->hide();
        _text_edit_test.show();
        // Has to follow the show and hide calls above, as it counts only visible docks and
        // measures the text pane in its final place.
        give_preview_a_readable_line();
        draw_text_edit();
        _i32_current_tab = 1;
    } else {
        // Other tabs are only recorded; filePrintPreview reads this value and does nothing for
        // them.
        _i32_current_tab = i_tab_index;
    }
}
