// Saving the labels: the checks, the payload, the hand-back to the window
// that opened this one, "LABELS:", the closing question and the CSV export.
#include "app/core/csv_file.h"
#include "app/core/globals.h"
#include "app/file_chooser.h"
#include "app/label_widgets.h"
#include "app/lost_connection_windows.h"
#include "app/message_box.h"
#include "connection/client_connection.h"
#include "connection/login_check.h"
#include "connection/wire_messages.h"
#include "editors/labels_caller.h"
#include "labels/close_question.h"
#include "labels/label_wire.h"
#include "labels/set_labels.h"
#include "mainwindow/ventana_principal.h"
#include <QCloseEvent>
#include <QDir>

// Takes the table's rows through the checks, turns them into one payload and delivers it twice: to
// the window that holds the labels and to the server. Both the Save action and the closing
// question go through save_labels, which stops at the first failed check before anything is
// delivered. The modified mark is cleared only by the Save action's slot. The CSV export reads the
// same rows but takes no part in saving and leaves that mark alone.
bool set_labels::connection_ready()
{
    return logged_in_for_save(client_connection, this,
                              tr("There is no connection with the server: the labels have not been saved."),
                              tr("Please, connect again and save them."));
}

// True when no names repeat or the user agrees to keep the repeats; Cancel, the default button,
// stops the save.
bool set_labels::duplicates_accepted()
{
    QList<QPair<int, int>> pairs;
    bool found = false;
    int column = col_name;
    find_duplicate_cells(table_data, pairs, found, column);
    if (!found)
        return true;
    auto entry = [&](int row) {
        // Rows are counted from 1 for the user, so row 0 reads as Entry 1.
        QString line = QStringLiteral("Entry ") + QString::number(row + 1) + QStringLiteral("-> ");
        for (int c : {int(col_color), int(col_name), int(col_academic)}) {
            // Reads the items under the widgets, so the colour appears as its hex text and
            // Academic as 1 or 0 once refresh_row_keys has filled them.
            const QTableWidgetItem *it = table_data->item(row, c);
            line += (it ? it->text() : QString()) + QLatin1Char(' ');
        }
        return line;
    };
    QString text = QStringLiteral("There are entries with the same Label Name in lines: \n\n");
    for (const auto &[i, j] : pairs)
        text += entry(i) + QLatin1Char('\n') + entry(j) + QStringLiteral("\n\n");
    MessageRequest q;
    q.kind = MessageRequest::Warning;
    q.text = text;
    q.informative = tr("Do you want to ignore it and save?");
    q.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    q.default_button = QMessageBox::Cancel;
    return show_message(this, q) == QMessageBox::Ok;
}

// The payload is written only on success. An empty table passes the checks and gives the payload
// of an empty list, so removing all labels can be saved.
bool set_labels::check_labels_and_build_payload(QString &payload)
{
    if (!duplicates_accepted())
        return false;
    std::vector<struct_labels> labels;
    for (int r = 0; r < table_data->rowCount(); ++r) {
        struct_labels l;
        get_row_values(quint32(r), l);
        // A row without a colour picker also ends up here, since get_row_values then returns an
        // invalid colour.
        if (!l.color.isValid()) {
            show_warning(this, tr("The label in line %1 has no valid colour.").arg(r + 1),
                         tr("Please, choose its colour before saving."));
            return false;
        }
        labels.push_back(l);
    }
    payload = label_wire::labels_payload(labels);
    return true;
}

void set_labels::push_labels_to_caller(const QString &payload)
{
    // The callers hold the labels as the server stores them.
    const QString stored = label_wire::stored_form(payload);
    // The caller is held in a QPointer, so a window destroyed in the meantime gives null, the cast
    // gives null too, and the labels go to the main window instead. A caller that implements
    // labels_caller gets the labels alone and the main window is not touched.
    if (auto *editor = dynamic_cast<labels_caller *>(caller.data())) {
        editor->refresh_labels(stored);
        return;
    }
    if (!main_window)
        return;
    attributes_saved();
    main_window->load_labels(stored);
}

void set_labels::attributes_saved()
{
    if (!main_window)
        return;
    struct_label_attributes attributes;
    attributes.QS_attribute_1 = QS_attribute_caption_1;
    attributes.QS_attribute_2 = QS_attribute_caption_2;
    attributes.QSList_subjects = QS_list_subjects;
    attributes.QSList_grades = QS_list_grades;
    main_window->set_label_attributes(attributes);
}

bool set_labels::save_labels()
{
    // Checked first, so the user does not answer questions about duplicates for a save that cannot
    // be sent.
    if (!connection_ready())
        return false;
    QString payload;
    if (!check_labels_and_build_payload(payload))
        return false;
    // The open windows take the new labels before the message goes out, and no reply is awaited:
    // true means that the message was handed to the connection, not that the server has stored it.
    push_labels_to_caller(payload);
    client_connection->sendMessage(add_end_marker(label_wire::labels_message(QS_user, payload)));
    return true;
}

void set_labels::send_answers_to_bbdd()
{
    // After a failed or cancelled save the modified mark and the Save action stay on, so the user
    // can try again.
    if (!save_labels())
        return;
    b_modified = false;
    actionSave->setEnabled(false);
}

bool set_labels::send_answers_to_bbdd2() { return save_labels(); }

void set_labels::closeEvent(QCloseEvent *event)
{
    // When this returns true, the closing question below is skipped and the event is left as that
    // call set it.
    if (lost_connection_close(this, event, b_modified))
        return;
    // The save is passed as a callback, so it runs only if the question calls for it. A refusal
    // keeps the window open with its changes.
    if (!may_close(this, b_modified, [this] { return send_answers_to_bbdd2(); })) {
        event->ignore();
        return;
    }
    event->accept();
    // Both pointers become null when their window is destroyed, so focus returns to the caller if
    // it still exists, otherwise to the main window, otherwise nowhere.
    QWidget *back = caller ? caller.data() : static_cast<QWidget *>(main_window.data());
    if (back)
        back->activateWindow();
}

void set_labels::export_to_csv()
{
    const QString chosen = choose_save_as(this, saved_kind::labels_csv, tr("labels"), tr("excel .csv (*.csv)"),
                                          tr("Save File"));
    // An empty name means that no file was chosen; the last export name is then kept.
    if (chosen.isEmpty())
        return;
    QS_last_export_file = QDir::fromNativeSeparators(chosen);

    std::vector<QStringList> rows;
    QStringList header;
    // Hidden columns count too, so the header includes the reference number and matches the eleven
    // values of each row below.
    for (int c = 0; c < table_data->columnCount(); ++c)
        header << table_data->horizontalHeaderItem(c)->text();
    rows.push_back(header);
    for (int r = 0; r < table_data->rowCount(); ++r) {
        struct_labels l;
        get_row_values(quint32(r), l);
        // The values must follow the order of the column enum, because the header is taken from
        // the table by column number.
        QStringList row{l.color.name(QColor::HexRgb), l.label_name, l.b_academic ? QStringLiteral("1") : QStringLiteral("0"),
                        l.QS_degree, l.QS_matter, l.QS_subject, l.QS_grade, l.QS_department, l.QS_group,
                        l.QS_description, l.QS_ref_number};
        // A choice left open is kept as one blank for the server; a spreadsheet's empty cell is empty.
        for (QString &cell : row)
            if (cell.trimmed().isEmpty())
                cell.clear();
        rows.push_back(row);
    }
    QString error;
    if (!write_csv_file(QS_last_export_file, rows, &error)) {
        show_warning(this, tr("Error when opening the file. Please try again!!!"), error);
        return;
    }
    show_success(this, tr("Table successfully exported!!!"));
}
