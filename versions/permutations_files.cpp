// The versions on the server and in CSV files: saving, closing, export and import.
#include "app/core/csv_file.h"
#include "app/core/globals.h"
#include "app/file_chooser.h"
#include "app/lost_connection_windows.h"
#include "app/message_box.h"
#include "connection/client_connection.h"
#include "connection/login_check.h"
#include "connection/wire_messages.h"
#include "versions/set_permutations.h"
#include "versions/version_cells.h"
#include "versions/version_csv.h"
#include "versions/versions_import_preview.h"
#include <QCloseEvent>
#include <QDir>
#include <QStatusBar>

QString set_permutations::table_name(bool answers) const
{
    return answers ? tr("the solutions table") : tr("the questions sort table");
}

// Turns both tables into text and checks them before anything is sent, so a fault in the second
// table also keeps the first from going out. Returns false when a table has a fault or the login
// check fails, and the versions then stay unsaved.
bool set_permutations::send_answers_to_bbdd2()
{
    QString texts[2];
    QTableWidget *tables[2] = {table_answers, table_statements};
    for (int t = 0; t < 2; ++t) {
        const versions::table_fault f = versions::serialize_version_table(
            table_texts(tables[t]), _use_code, _use_group,
            t == 0 ? versions::table_kind::answers : versions::table_kind::statements, _num_answers, texts[t]);
        const QString where = table_name(t == 0);
        // The fault counts rows from 0, the message from 1: f.row 0 is shown as row 1.
        const QString row = QString::number(f.row + 1);
        switch (f.what) {
        // Inside the switch, continue belongs to the for loop: it goes on to the next table, and
        // the code after the loop is reached only when both are without fault.
        case versions::table_fault::none: continue;
        case versions::table_fault::duplicate:
            show_warning(nullptr, tr("There are two entries for the same permutation. Please, correct it!!"));
            return false;
        case versions::table_fault::empty_cell:
            show_warning(nullptr, tr("Please, fill all the fields!!"));
            return false;
        case versions::table_fault::bad_code:
            show_warning(nullptr, tr("Row %1 of %2: the code \"%3\" is no digit from 0 to 9.").arg(row, where, f.text));
            return false;
        case versions::table_fault::bad_group:
            show_warning(nullptr,
                         tr("Row %1 of %2: the group \"%3\" is no number from 00 to 99.").arg(row, where, f.text));
            return false;
        case versions::table_fault::bad_answer:
            show_warning(nullptr,
                         tr("Row %1 of %2: \"%3\" is not one of the test's answers.").arg(row, where, f.text));
            return false;
        case versions::table_fault::bad_position:
            show_warning(nullptr,
                         tr("Row %1 of %2: the position \"%3\" is no whole number.").arg(row, where, f.text));
            return false;
        }
    }
    if (!logged_in_for_save(_client, nullptr,
                            tr("There is no connection with the server: the versions have not been saved."),
                            tr("Please, connect again and save them.")))
        return false;
    set_saved_state();
    // Both messages carry the same head, user---exam code---, followed by the table's text: the
    // answers in ANS_MOD, the statement order in EX_STA_PERM_MOD.
    const QString head = _user + QStringLiteral("---") + QString::fromStdString(_exam_code) + QStringLiteral("---");
    _client->sendMessage(add_end_marker(QStringLiteral("ANS_MOD:") + head + texts[0]));
    _client->sendMessage(add_end_marker(QStringLiteral("EX_STA_PERM_MOD:") + head + texts[1]));
    return true;
}

void set_permutations::save_versions()
{
    if (!send_answers_to_bbdd2())
        return;
    const QString saved = tr("The versions have been saved.");
    statusBar()->showMessage(saved);
    show_success(this, saved);
}

// The lost connection is handled first, as saving needs the server. Then unsaved changes bring the
// question, which is given send_answers_to_bbdd2() for saving; when it comes back false the window
// stays open. Only a close that goes through asks for the exam list and brings the main window
// forward.
void set_permutations::closeEvent(QCloseEvent *event)
{
    if (lost_connection_close(this, event, _b_unsaved_changes))
        return;
    if (_b_unsaved_changes && !ask_save_before_closing(tr("There are changes that have not been saved."),
                                                       tr("Do you want to save them before closing?"),
                                                       [this] { return send_answers_to_bbdd2(); },
                                                       QMessageBox::Save)) {
        event->ignore();
        return;
    }
    // Without a login the request is left out and the window closes all the same.
    if (_client && _client->isLoggedIn())
        _client->sendMessage(add_end_marker(QStringLiteral("EXAM_LIST:") + _user + QStringLiteral("---") +
                                            QString::fromStdString(_exam_code)));
    event->accept();
    if (_main_window)
        _main_window->activateWindow();
}

void set_permutations::export_to_csv()
{
    const QString path = choose_save_as(this, saved_kind::versions_csv, file_name_for(tr("versions"), test_name()),
                                        tr("excel .csv (*.csv)"), tr("Save File"));
    if (path.isEmpty())
        return;
    // Remembered as soon as it is chosen, so it is kept even if the writing fails.
    _path_save_csv = path;
    const QString title = tr("Permutations for ") + QStringLiteral("Test ID: ") + _test_reference;
    QString error;
    if (!write_csv_file(path,
                        versions::versions_csv_rows(title, _header_labels, table_texts(table_answers),
                                                    table_texts(table_statements), _use_code, _use_group),
                        &error)) {
        MessageRequest m;
        m.kind = MessageRequest::Plain;
        m.text = tr("Error when opening the file. Please try again!!!");
        m.informative = error;
        show_message(nullptr, m);
        return;
    }
    show_success(nullptr, tr("Table successfully exported!!!"));
}

QString set_permutations::getPath_csv()
{
    return choose_csv_file(this, tr("Open .csv file"), tr("Excel Files (*.csv )"), _path_open_csv, _path_last);
}

// Reads the chosen file and hands its lines to the import preview. Sorting and the import table
// are touched only once the file has been read, so cancelling or a read error leaves the tables as
// they were.
void set_permutations::open_csv()
{
    const QString path = getPath_csv();
    if (path.isEmpty())
        return;
    QStringList lines;
    if (!read_csv_lines(path, lines)) {
        MessageRequest m;
        m.kind = MessageRequest::Information;
        m.title = tr("Error when opening the file");
        m.text = tr("Try again.");
        show_message(this, m);
        return;
    }
    // Sorting is switched off for good and not just paused. The flag and the button have to go
    // with the tables: do_insertRow() sets the answers table's sorting from _b_sorting, and
    // change_sorting() takes that from the button.
    if (_b_sorting) {
        table_answers->setSortingEnabled(false);
        table_statements->setSortingEnabled(false);
        _b_sorting = false;
        button_sort->setChecked(false);
    }
    // Nothing of an earlier import may remain; the column count is taken from the answers table so
    // that imported rows fit it.
    _table_import.clear();
    _table_import.setRowCount(0);
    _table_import.setColumnCount(table_answers->columnCount());
    preview_versions_import(lines, this);
}
