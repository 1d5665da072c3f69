/*
 * Runs the bank window around one number, i32_current_row, which the preview, the editor and the
 * removal work from. Rows are made from records and read back from their cells when a record is
 * needed again. Rows are told apart by statement id, since sorting moves them and a local copy
 * repeats an id. Saved statements arrive as server messages, and procesarMensaje then overwrites
 * the row with that id or appends one. Code that fills or removes rows pauses sorting first and
 * resumes it on each way out. The constructor fills the table before the preview exists, and
 * b_window_ready keeps the row methods away from it until then.
 */
#include "statements/set_statements.h"
#include "app/label_captions.h"
#include "app/core/globals.h"
#include "app/core/text_helpers.h"
#include "app/lost_connection_windows.h"
#include "app/message_box.h"
#include "app/print_dialog.h"
#include "app/printed_page_view.h"
#include "app/window_helpers.h"
#include "connection/client_connection.h"
#include "connection/wire_messages.h"
#include "connection/statement_images.h"
#include "connection/user_lists.h"
#include "statements/block_composer.h"
#include "statements/check_combo_box.h"
#include "statements/statement_editor_hook.h"
#include "statements/statement_table.h"
#include "texttools/text_print.h"
#include "app/core/name_order.h"
#include <QCloseEvent>
#include <QHeaderView>
#include <QPrinter>
#include <QTextEdit>

set_statements::set_statements(const QString &user, ClientConnection *connection,
                               const std::vector<struct_statement> &statements,
                               const std::vector<struct_labels> &labels, const QString &caption_1,
                               const QString &caption_2, const QStringList &subjects, const QStringList &grades,
                               const QStringList &folders, int for_test,
                               std::vector<struct_statement> &caller_statements, QWidget *caller_window)
    : QMainWindow(nullptr)
{
    // Must come first, as it creates the widgets used below. It also connects the on_..._clicked
    // slots by name, so they have no connect line here: renaming such a button or slot cuts the
    // link, and adding a connect would run the slot twice.
    setupUi(this);
    center_child(caller_window, this);
    caller = caller_window;
    apply_background_style(QStringLiteral("set_statements"), this);

    // The table is shown again on the constructor's last line, when its rows, headers and hidden
    // columns are settled.
    table_data->hide();
    button_load_file->hide();
    button_load_file->setEnabled(false);
    button_export_to_csv->hide();
    button_export_to_csv->setEnabled(false);
    // Agrees with b_sorting, which starts false. The two must change together, as change_sorting
    // does, because set_sorting_paused goes by the flag alone.
    table_data->setSortingEnabled(false);

    vec_labels = labels;
    setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    QS_user = user;
    client_connection = connection;
    QS_attribute_caption_1 = caption_1;
    QS_attribute_caption_2 = caption_2;
    // The subjects and grades are sorted in the window's own copies, which the filters and the
    // editor then share; the folders keep the order they came in.
    QS_list_subjects = subjects;
    sort_names(QS_list_subjects);
    QS_list_grades = grades;
    sort_names(QS_list_grades);
    QS_list_folders = folders;

    table_data->clearContents();
    table_data->setHorizontalHeaderItem(statements::col_subject,
                                        new QTableWidgetItem(attribute_caption(caption_1, false)));
    table_data->setHorizontalHeaderItem(statements::col_grade,
                                        new QTableWidgetItem(attribute_caption(caption_2, true)));
    // An empty bank starts with its row buttons and table disabled; create_new_row enables them
    // with the first row it adds.
    if (statements.empty()) {
        enable_row_widgets(false);
    } else {
        table_data->setRowCount(0);
        for (const struct_statement &s : statements)
            create_new_row(s);
    }

    // Connected after the rows are in, so that filling them neither sets b_modified nor runs the
    // selection slots while the preview is still null.
    connect(actionClose, &QAction::triggered, this, &set_statements::cancel_new_exam);
    connect(pushButton_add_row, &QPushButton::clicked, this, &set_statements::do_insert_statement);
    connect(action_Add_Permutation, &QAction::triggered, this, &set_statements::do_insert_statement);
    connect(button_edit, &QPushButton::clicked, this, &set_statements::do_edit_statement);
    connect(actionEdit_Row, &QAction::triggered, this, &set_statements::do_edit_statement);
    connect(pushButton_duplicate, &QPushButton::clicked, this, &set_statements::do_duplicate_statement);
    connect(action_Duplicate_Permutation, &QAction::triggered, this, &set_statements::do_duplicate_perm);
    connect(pushButton_rem_row, &QPushButton::clicked, this, &set_statements::do_removeRow);
    connect(action_Remove_Row, &QAction::triggered, this, &set_statements::do_removeRow);
    connect(pushButton_rem_all_rows, &QPushButton::clicked, this, &set_statements::do_removeRow_all);
    connect(action_export_PDF, &QAction::triggered, this, &set_statements::filePrintPdf);
    connect(actionPDF_print_preview, &QAction::triggered, this, &set_statements::filePrintPreview);
    connect(actionHelp, &QAction::triggered, this, &set_statements::show_help);
    connect(actionShow_all_labels, &QAction::triggered, this, &set_statements::actionShow_all_labels_pressed);
    connect(button_filter, &QPushButton::clicked, this, &set_statements::change_filterings);
    connect(button_sort, &QPushButton::clicked, this, &set_statements::change_sorting);
    connect(pushButton_apply_filters, &QPushButton::clicked, this, &set_statements::filter_table);
    connect(button_export_to_Test, &QPushButton::clicked, this, &set_statements::export_statements_to_test);
    connect(table_data, &QTableWidget::cellChanged, this, &set_statements::modifications_true);
    connect(table_data, &QTableWidget::itemSelectionChanged, this, &set_statements::change_current_row_cursor);
    connect(table_data, &QTableWidget::cellDoubleClicked, this, &set_statements::do_edit_statement_dbl_click);
    connect(table_data->horizontalHeader(), &QHeaderView::sectionClicked, this, &set_statements::display_message);
    connect(table_data_for_test, &QTableWidget::itemSelectionChanged, this,
            &set_statements::change_current_row_test_statements);
    // The window can open without a connection: it then receives no saved statements, and
    // do_removeRow refuses to delete anything but a local copy.
    if (client_connection)
        connect(client_connection, &ClientConnection::newMessage, this, &set_statements::procesarMensaje);
    actionImport_From_Excel_csv->setVisible(false);
    action_Export_to_Excel_csv->setVisible(false);
    pushButton_rem_all_rows->hide();
    push_button_export_pdf->hide();

    // Only records the last row as current, since b_window_ready is still false and no preview can
    // be drawn.
    if (table_data->rowCount() > 0)
        change_current_row(table_data->rowCount() - 1);

    b_window_ready = true;
    table_data->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_data->setContextMenuPolicy(Qt::CustomContextMenu);
    textEdit_statement = new printed_page_view(this);
    setCentralWidget(textEdit_statement);
    textEdit_statement->setFocus();
    textEdit_statement->setReadOnly(true);

    // The order matters: set_filter_panel unchecks and refills the combo boxes that build_filters
    // creates.
    build_filters();
    set_filter_panel(false);

    if (for_test < 1) {
        dockWidget_2->hide();
    } else {
        frame_test_statements->show();
        // The caller's list is emptied on opening, not on export. Whole rows and extended
        // selection let several statements be added to the test list at once.
        caller_statements.clear();
        table_data->setSelectionBehavior(QAbstractItemView::SelectRows);
        table_data->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    setWindowModified(textEdit_statement->document()->isModified());

    if (table_data->rowCount() > 0) {
        // In a bank of three rows the current one was 2 until now, so selecting row 0 makes
        // change_current_row_cursor see a new number and draw the preview. The check below covers
        // the cases in which that slot did nothing.
        table_data->setCurrentCell(0, 0);
        // A bank of one row had it current already, without its preview.
        if (i32_current_row != 0 || textEdit_statement->document()->isEmpty())
            change_current_row(0);
        pushButton_add_to_list->setEnabled(true);
    } else {
        pushButton_add_to_list->setEnabled(false);
    }
    // The test list starts empty, so its table, preview and remove button stay off until
    // add_row_to_test_list takes in a first statement.
    pushButton_remove_from_test_list->setEnabled(false);
    table_data_for_test->setEnabled(false);
    fit_section_titles(table_data_for_test->horizontalHeader());
    textEdit_test_statement->setEnabled(false);
    i32_current_row_test = no_row;

    // The empty widget expands to fill the free space of the toolbar and so pushes the close
    // action to its far end.
    auto *spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    toolBar->addWidget(spacer);
    toolBar->addAction(actionClose);

    for (QTableWidget *table : {table_data, table_data_for_test}) {
        statements::hide_columns(table);
        table->setColumnHidden(statements::col_label_2, true);
        table->setColumnHidden(statements::col_label_3, true);
    }
    table_data->show();
}

void set_statements::enable_row_widgets(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{table_data, pushButton_rem_row, pushButton_duplicate,
                                                       button_export_to_csv, pushButton_rem_all_rows,
                                                       pushButton_add_to_list})
        w->setEnabled(on);
}

void set_statements::set_sorting_paused(bool paused)
{
    // While sorting is enabled the table reorders itself as cells are written. When the user has
    // sorting off, a resume does nothing, so this never turns it on. Pauses are not counted: an
    // inner resume would also end an outer pause.
    if (b_sorting)
        table_data->setSortingEnabled(!paused);
}

// Goes through closeEvent, so the close action gets the same lost connection check as the window's
// own close button.
void set_statements::cancel_new_exam() { close(); }

// ---- Rows ---------------------------------------------------------------------

void set_statements::create_new_row(const struct_statement &statement)
{
    // The row is appended at n and filled while sorting is paused, so n stays valid for the whole
    // record. Once sorting resumes it may move: with ids 3 and 7 sorted upwards, a new 5 is
    // written at row 2 and ends at row 1, hence the search by id.
    int n = table_data->rowCount();
    set_sorting_paused(true);
    table_data->insertRow(n);
    statements::modify_row_values(table_data, n, statement, vec_labels);
    enable_row_widgets(true);
    set_sorting_paused(false);
    if (b_window_ready)
        select_current_row(b_sorting ? row_of_id(statement.ui32_statement_id) : n);
}

void set_statements::select_current_row(int row)
{
    // The number is set before the highlight moves: the selection slot then finds the row already
    // current and does not draw the preview a second time. With no_row the highlight is left as it
    // is.
    change_current_row(row);
    // The highlight follows, so that what the teacher sees selected is what
    // "Remove row" and "Edit statement" act on.
    if (row != no_row)
        table_data->setCurrentCell(row, statements::col_name);
}

int set_statements::row_of_id(quint32 id) const
{
    // Returns the topmost match, so when a local copy shares the id, the row higher up is the one
    // found. Rows without an id cell are passed over.
    for (int r = 0; r < table_data->rowCount(); ++r)
        if (table_data->item(r, statements::col_id) && statements::row_id(table_data, r) == id)
            return r;
    return no_row;
}

void set_statements::modify_edit_row(const struct_statement &statement)
{
    // Without the pause, writing the cell of the sorted column could move the row, and the
    // remaining values would go into another statement's row. The early return has to resume
    // sorting as well.
    set_sorting_paused(true);
    int row = row_of_id(statement.ui32_statement_id);
    if (row == no_row) {
        set_sorting_paused(false);
        return;
    }
    statements::modify_row_values(table_data, row, statement, vec_labels);
    set_sorting_paused(false);
    // Sorting may have moved the row.
    select_current_row(row_of_id(statement.ui32_statement_id));
}

void set_statements::get_statement_names(QStringList &names) const
{
    // A row without a name cell still adds an empty string, so the names stay in step with the
    // list of get_statement_ids: entry r of both belongs to row r. Both methods append and expect
    // an empty list.
    for (int r = 0; r < table_data->rowCount(); ++r) {
        const QTableWidgetItem *item = table_data->item(r, statements::col_name);
        names << (item ? item->text() : QString());
    }
}

void set_statements::get_statement_ids(std::vector<int> &ids) const
{
    for (int r = 0; r < table_data->rowCount(); ++r)
        ids.push_back(int(statements::row_id(table_data, r)));
}

// ---- Current row and preview -------------------------------------------------

void set_statements::change_current_row(int row)
{
    // The number is recorded even when no preview can be drawn. With no_row the preview keeps its
    // old text, so a caller that wants it blank has to clear it.
    i32_current_row = row;
    if (b_window_ready && row != no_row)
        statements::preview_statement(table_data, row, textEdit_statement);
}

void set_statements::change_current_row_cursor()
{
    // An empty selection leaves the current row as it was, so editing and removing keep their
    // target. An unchanged number is ignored, which saves a redraw but means that code putting
    // another statement at the same number must call change_current_row itself.
    const QList<QTableWidgetItem *> selected = table_data->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = selected.first()->row();
    if (row != i32_current_row)
        change_current_row(row);
}

void set_statements::display_message(int)
{
    // A click on a header may have sorted the table and put another statement at the same row
    // number. The preview is therefore redrawn without comparing the numbers, unlike in
    // change_current_row_cursor.
    const QList<QTableWidgetItem *> selected = table_data->selectedItems();
    if (!selected.isEmpty())
        change_current_row(selected.first()->row());
}

void set_statements::modifications_true() { b_modified = true; }

// ---- The server's copy of a saved statement ----------------------------------

void set_statements::procesarMensaje(ClientConnection *, const QString &command, const QString &payload)
{
    // The connection delivers its other messages here too; they are ignored, and so is a payload
    // that cannot be parsed.
    if (command != QLatin1String("STATEMENTS2"))
        return;
    struct_statement statement;
    if (!parse_changed_statement(latin1_as_utf8(payload), statement))
        return;
    // With id 12 in the table, a message about 12 overwrites its row, while one about an unknown
    // id 40 appends a row. Either way that statement becomes current, so a message can move the
    // teacher's selection.
    const bool known = row_of_id(statement.ui32_statement_id) != no_row;
    textEdit_statement->clear();
    if (known)
        modify_edit_row(statement);
    else
        create_new_row(statement);
}

// ---- The statement editor ----------------------------------------------------

void set_statements::open_editor(const struct_statement &statement, int mode)
{
    statements::statement_editor_request r;
    r.user = QS_user;
    r.connection = client_connection;
    r.statement = statement;
    r.labels = vec_labels;
    r.attribute_caption_1 = QS_attribute_caption_1;
    r.attribute_caption_2 = QS_attribute_caption_2;
    r.subjects = QS_list_subjects;
    r.grades = QS_list_grades;
    r.folders = QS_list_folders;
    // The names and ids are those the table holds at this moment, filtered rows and local copies
    // included.
    get_statement_names(r.names);
    get_statement_ids(r.ids);
    r.mode = statements::statement_editor_mode(mode);
    statements::open_statement_editor(r, this);
}

void set_statements::do_insert_statement()
{
    open_editor(struct_statement(), int(statements::statement_editor_mode::new_statement));
}

void set_statements::open_editor_on_current(int mode)
{
    // The record is rebuilt from the row's cells, so the editor gets what the table holds. If the
    // row cannot be read, no editor opens.
    struct_statement s;
    if (i32_current_row == no_row || !statements::get_row_values(table_data, i32_current_row, s))
        return;
    open_editor(s, mode);
}

void set_statements::do_edit_statement() { open_editor_on_current(int(statements::statement_editor_mode::edit)); }

void set_statements::do_edit_statement_dbl_click()
{
    // The editor opens on i32_current_row and not on the cell clicked, so the selection made by
    // the click has to become current first.
    change_current_row_cursor();
    do_edit_statement();
}

void set_statements::do_duplicate_statement()
{
    open_editor_on_current(int(statements::statement_editor_mode::duplicate));
}

void set_statements::do_duplicate_perm()
{
    // The copy keeps the id of its original and nothing is sent to the server. do_removeRow
    // recognises such a copy by that shared id.
    struct_statement s;
    if (i32_current_row == no_row || !statements::get_row_values(table_data, i32_current_row, s))
        return;
    create_new_row(s);
}

// ---- Deleting ----------------------------------------------------------------

void set_statements::do_removeRow()
{
    if (table_data->rowCount() == 0 || i32_current_row == no_row)
        return;
    const QTableWidgetItem *name_item = table_data->item(i32_current_row, statements::col_name);
    const QString name = name_item ? name_item->text() : QString();
    MessageRequest ask;
    ask.kind = MessageRequest::Warning;
    ask.text = tr("You are going to remove the statement \"%1\". This step can not be undone.\nDo you want to "
                  "continue?")
                   .arg(name);
    ask.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    if (show_message(this, ask) != QMessageBox::Ok)
        return;
    const QTableWidgetItem *id_item = table_data->item(i32_current_row, statements::col_id);
    const QString id = id_item ? id_item->text() : QString();
    // With the ids 4, 9 and 9, removing either 9 counts two holders and takes out only the row;
    // removing 4 counts one and deletes the statement on the server too. The current row counts
    // itself.
    int holders = 0;
    for (int r = 0; r < table_data->rowCount(); ++r)
        if (const QTableWidgetItem *item = table_data->item(r, statements::col_id); item && item->text() == id)
            ++holders;
    // A local copy shares its id with the real statement: only the row goes.
    const bool local_copy = holders > 1;
    // Checked before anything is touched, so a refused removal leaves the row, the pictures and
    // the server's copy as they were. A local copy needs no connection.
    if (!local_copy && (!client_connection || !client_connection->isConnected())) {
        show_warning(this, tr("There is no connection with the server: the statement has not been removed."));
        return;
    }
    set_sorting_paused(true);
    if (!local_copy) {
        // Pictures can appear in the statement or in its answers, so both cells are collected.
        // They must be read before removeRow, which deletes the row's items.
        const auto texts = [this](int r) {
            QStringList out;
            for (int column : {statements::col_statement, statements::col_answers})
                if (const QTableWidgetItem *item = table_data->item(r, column))
                    out << item->text();
            return out;
        };
        QStringList others;
        for (int r = 0; r < table_data->rowCount(); ++r)
            if (r != i32_current_row)
                others << texts(r);
        remove_pictures_of_statement(texts(i32_current_row).join(QLatin1Char('\n')), others, QS_user,
                                     client_connection);
        client_connection->sendMessage(add_end_marker(QStringLiteral("REM_STATEMENT:") + QS_user + __QS_sep_user + id));
    }
    table_data->removeRow(i32_current_row);
    // Looks for a row that is selected after the removal, from the bottom up, and falls back to
    // row 0. A hit on row 0 leaves `found` at 0, which is the same result.
    if (table_data->rowCount() > 0) {
        int found = 0;
        for (int r = table_data->rowCount() - 1; r >= 0 && !found; --r)
            for (int c = 0; c < table_data->columnCount(); ++c)
                if (const QTableWidgetItem *item = table_data->item(r, c); item && item->isSelected()) {
                    found = r;
                    break;
                }
        // Needed even if the number has not changed: after row 2 of five is removed, the old row 3
        // is the new row 2, and change_current_row_cursor would take it for the one already shown.
        select_current_row(found);
    } else {
        // With the last row gone, no_row makes editing, duplicating and removing do nothing until
        // a row is added.
        enable_row_widgets(false);
        i32_current_row = no_row;
        textEdit_statement->clear();
    }
    set_sorting_paused(false);
    if (local_copy) {
        MessageRequest said;
        said.kind = MessageRequest::Information;
        said.text = tr("Only this row has been removed: another row of the table holds the same statement \"%1\", "
                       "which stays on the server. Remove that row too to delete the statement from the server.")
                        .arg(name);
        show_message(this, said);
    }
}

void set_statements::do_removeRow_all()
{
    MessageRequest ask;
    ask.kind = MessageRequest::Warning;
    ask.text = tr("You are going to remove the content of the table.");
    ask.informative = tr("This step can not be undone. Do you want to continue?");
    ask.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    // Pressing Enter on the question keeps the table.
    ask.default_button = QMessageBox::Cancel;
    if (show_message(nullptr, ask) != QMessageBox::Ok)
        return;
    // Goes from the last row up, so a removal does not shift the rows still to go. Only the table
    // is emptied: no REM_STATEMENT is sent.
    for (int r = table_data->rowCount() - 1; r >= 0; --r)
        table_data->removeRow(r);
    enable_row_widgets(false);
    pushButton_rem_all_rows->setEnabled(true);
}

// ---- Printing ----------------------------------------------------------------

void set_statements::filePrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    // Prints the document of the preview as it stands, so it covers the current statement and not
    // the whole bank.
    run_document_print_preview(
        this, printer,
        [this](QPrinter *p) { return print_text_document(*textEdit_statement->document(), *p); },
        true);
}

void set_statements::printPreview(QPrinter *printer) { print_text_document(*textEdit_statement->document(), *printer); }

// Unlike the print preview, the PDF is made from the HTML of the document, so only what toHtml
// writes out can reach it. Check a change to the preview's formatting in both.
void set_statements::filePrintPdf() { export_html_to_pdf(this, textEdit_statement->toHtml()); }

// ---- Help and closing ----------------------------------------------------------

void set_statements::show_help()
{
    MessageRequest m;
    m.kind = MessageRequest::Plain;
    m.text = tr("This form is devoted to manage the statements used to create the tests.\n");
    show_message(nullptr, m);
}

void set_statements::closeEvent(QCloseEvent *event)
{
    // The statements picked for the test go to it only through "Export to
    // test and close": a lost connection keeps them, and the editor under them.
    if (lost_connection_close(this, event, table_data_for_test->rowCount() > 0))
        return;
    event->accept();
    // `caller` is a QPointer and reads as null once that window has been destroyed. A forced close
    // does not bring the caller to the front.
    if (!__b_forced_closed && caller)
        caller->activateWindow();
}
