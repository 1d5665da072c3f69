// The names table in CSV files, and the window's help.
#include "app/core/csv_file.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include "students/csv_import_dialogs.h"
#include "students/set_names.h"
#include <QDir>

// Writes the column captions as the first line and then one line per table row. The reason for a
// failed write is shown as the message's second text.
void set_names::export_to_csv()
{
    const QString path = choose_save_as(this, saved_kind::class_list_csv, file_name_for(tr("class_list"), test_name()),
                                        tr("excel .csv (*.csv)"), tr("Save File"));
    if (path.isEmpty())
        return;
    _QS_path_export_csv = path;
    std::vector<QStringList> lines{_QSL_column_captions};
    // `row` is a copy, so emptying a cell changes only what is written and the table keeps its "
    // ".
    for (QStringList row : table_rows()) {
        // A cell without a value is an empty cell for the spreadsheet, and for the import again.
        for (QString &cell : row)
            if (cell.trimmed().isEmpty())
                cell.clear();
        lines.push_back(row);
    }
    QString error;
    if (!write_csv_file(path, lines, &error)) {
        MessageRequest m;
        m.kind = MessageRequest::Plain;
        m.text = tr("Error when opening the file. Please try again!!!");
        m.informative = error;
        show_message(nullptr, m);
        return;
    }
    show_success(nullptr, tr("Table successfully exported!!!"));
}

// An empty result means there is no file to read, and open_csv then returns with the table and its
// sorting as they were.
QString set_names::getPath_csv()
{
    return choose_csv_file(this, tr("Open .csv file with names"), tr("Excel Files (*.csv )"), _QS_path_csv,
                           _QS_file_default);
}

// Reads the chosen file into lines and hands them to a preview window together with the table, its
// buttons and the window's state. Nothing is put into the table here.
void set_names::open_csv()
{
    const QString path = getPath_csv();
    if (path.isEmpty())
        return;
    // A sorted QTableWidget moves a row as soon as its sort column is set, so filling a row cell
    // by cell could scatter one person over several rows. The table, the flag and the button are
    // changed together to stay in step.
    if (_b_sorting_enabled) {
        table_data->setSortingEnabled(false);
        _b_sorting_enabled = false;
        button_sort->setChecked(false);
    }
    QStringList lines;
    // A file that cannot be read ends the import before the preview exists, so the table's rows
    // stay as they are.
    if (!read_csv_lines(path, lines)) {
        MessageRequest m;
        m.kind = MessageRequest::Information;
        m.title = tr("Error when opening the file");
        m.text = tr("Try again.");
        show_message(this, m);
        return;
    }
    // The captions stand in the order of names::column, name first and mail last; the two orders
    // have to change together.
    const QStringList captions{tr("Name"), tr("Surname"), tr("ID"),  tr("Code"),
                               tr("Group"), tr("Date"),   tr("Mail")};
    auto *preview = new open_csv_delimiters(lines, csv_delimiter_guess(lines, 9), _i32_use_id, _i32_use_code,
                                            _i32_use_group, table_data, pushButton_rem_row, button_export_to_csv,
                                            button_personalized_tests, pushButton_rem_all_rows, _b_table_ready,
                                            captions, _b_modified, _QSL_column_captions);
    // The window becomes the preview's parent, so Qt destroys the preview with it at the latest.
    preview->setParent(this);
    show_modal_window(preview, false);
}

void set_names::show_help()
{
    MessageRequest m;
    m.kind = MessageRequest::Plain;
    // Each tr() piece is looked up in the translations on its own, so changing one piece loses
    // only that piece's translation. The formats listed for ID, code and group are those
    // names::checked_cell enforces, and the two should be kept in agreement.
    m.text =
        tr("This form is devoted to insert the data of the people you are going to evaluate.\n") +
        tr("\nThe parameters to insert are: \nName: text, \nSurname: text, \nID (IDentification): 8 digits number, "
           "\nCode: 1 digit number, \nGroup: 2 digits number, \nDate: text, \nMail:text") +
        tr("\n\nYou have to insert at least Name, Surname and ID parameters.") +
        tr("\nExample: Name: Ann, Surname: Lee, ID: 00000123, Code: 0, Group: 00, Date: 3 May 2026, Mail: "
           "ann@example.org") +
        tr("\n\nButtons Functionality: \n  import from excel (.csv): It is used to import data from a .csv excel "
           "file. To separate the fields using character ; is preferable. One row per person data. File should "
           "present the 7 fields in correct order (Name, Surname, ID, Code, Group, date and mail) although your "
           "test doesn't need all them. Fields don't used can remain empty. First 3 fields: Name, Surname and ID "
           "must be filled for all users.") +
        tr("\n  export to excel (.csv): It is used to export the table content to an excel text file .csv. The "
           "character used to separate the fields is: ; character") +
        tr("\n  Generate personalized tests (.csv): Since table data can be used to fill in the data fields for each "
           "user. This button allows to create a personalized test for each one of the evaluated people that "
           "appears in the table.");
    show_message(nullptr, m);
}
