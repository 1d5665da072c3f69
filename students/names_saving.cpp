// The names list on the server: the save with its checks, and closing.
#include "app/lost_connection_windows.h"
#include "app/message_box.h"
#include "connection/client_connection.h"
#include "connection/login_check.h"
#include "connection/wire_messages.h"
#include "students/set_names.h"
#include <QCloseEvent>

// Checks and sends the same copy of the rows. An equal ID stops the save, while an equal name and
// surname only asks. False means nothing was sent, which the closing code passes on to its save
// question.
bool set_names::send_answers_to_bbdd2()
{
    const std::vector<QStringList> rows = table_rows();
    const names::save_findings found = names::check_rows_for_save(rows);
    // The index is -1 when no ID is repeated. Only the first pair is known, so further pairs show
    // up one by one on later saves. Rows count from 0 but are shown from 1.
    if (found.same_id_first >= 0) {
        const auto entry = [this, &rows](int r) {
            const QStringList &row = rows[size_t(r)];
            return tr("Entry") + QLatin1Char(' ') + QString::number(r + 1) + QStringLiteral("-> ") + tr("Name: ") +
                   row[names::col_name] + tr("  Surname: ") + row[names::col_surname] + QStringLiteral("  ID: ") +
                   row[names::col_id] + QLatin1Char('\n');
        };
        MessageRequest m;
        m.text = tr("There are two entries with the same ID in lines: ") + QString::number(found.same_id_first + 1) +
                 QLatin1Char(' ') + tr("and") + QLatin1Char(' ') + QString::number(found.same_id_second + 1) +
                 tr(". The two entries are: \n\n ") + entry(found.same_id_first) + entry(found.same_id_second) +
                 QLatin1Char('\n') + tr("Please, correct it!!!");
        show_message(nullptr, m);
        return false;
    }
    if (!found.same_person.empty()) {
        QString text = QStringLiteral("There are entries with the same Name and Surname in lines: \n\n");
        // Every pair is printed in full, with a blank line after its second entry. Three people
        // with one name give three pairs, so each of them is listed twice.
        for (const auto &[i, j] : found.same_person)
            for (int r : {i, j}) {
                const QStringList &row = rows[size_t(r)];
                text += QStringLiteral("Entry ") + QString::number(r + 1) + QStringLiteral("-> ") +
                        row[names::col_name] + QLatin1Char(' ') + row[names::col_surname] + QLatin1Char(' ') +
                        row[names::col_id] + QStringLiteral(" \n") + (r == j ? QStringLiteral("\n") : QString());
            }
        MessageRequest m;
        m.text = text;
        m.informative = tr("Do you want to ignore it and save?");
        m.buttons = QMessageBox::Ok | QMessageBox::Cancel;
        // With Cancel as the default, pressing Enter does not save the duplicates.
        m.default_button = QMessageBox::Cancel;
        if (show_message(nullptr, m) != QMessageBox::Ok)
            return false;
    }
    // Marked saved only when the list can reach the server.
    if (!logged_in_for_save(_connection, nullptr,
                            tr("There is no connection with the server: the names have not been saved."),
                            tr("Please, connect again and save them.")))
        return false;
    mark_saved();
    // The message reads "NAM_MOD:", user, "---", test code, "---", then the rows. wire_cell
    // removes every "---" from the cells, so the names cannot add a separator of this kind.
    _connection->sendMessage(add_end_marker(QStringLiteral("NAM_MOD:") + _QS_user + QStringLiteral("---") +
                                            QString::fromStdString(_str_test_code) + QStringLiteral("---") +
                                            names::names_payload(rows)));
    return true;
}

void set_names::closeEvent(QCloseEvent *event)
{
    // True means the lost connection has already settled what happens to the event, so nothing
    // more may be done with it here.
    if (lost_connection_close(this, event, _b_modified))
        return;
    // An unmodified list closes without a question. When the answer or a failed save gives false,
    // the event is ignored and the window stays open with its changes.
    if (_b_modified && !ask_save_before_closing(tr("There are changes that have not been saved."),
                                                tr("Do you want to save them before closing?"),
                                                [this] { return send_answers_to_bbdd2(); })) {
        event->ignore();
        return;
    }
    // Sent after the question above, so it follows any "NAM_MOD:" message from that save. Without
    // a login it is skipped and the window still closes.
    if (_connection && _connection->isLoggedIn())
        _connection->sendMessage(add_end_marker(QStringLiteral("EXAM_LIST:") + _QS_user + QStringLiteral("---") +
                                                QString::fromStdString(_str_test_code)));
    event->accept();
    if (_main_window)
        _main_window->activateWindow();
}
