// The labels window's construction, its rows, the row actions, sorting, the
// current row, the context menu and the subjects and grades dialog.
#include "labels/set_labels.h"
#include "app/field_guards.h"
#include "app/label_captions.h"
#include "app/core/text_helpers.h"
#include "app/message_box.h"
#include "app/window_helpers.h"
#include "labels/label_wire.h"
#include "labels/my_combo_labels.h"
#include "labels/set_label_attributes.h"
#include "mainwindow/ventana_principal.h"
#include "texttools/color_picker.h"
#include "app/core/name_order.h"
#include "app/name_items.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QRandomGenerator>
#include <QSet>
#include <QToolBar>
#include <algorithm>
#include <vector>

// Fills a table with one row per label and lets the user add, copy, remove and sort the rows. The
// constructor prepares the choice lists, adds the rows, connects the table's signals and only then
// clears the modified mark, because add_label_row sets it for every row. Each edit of a cell
// widget reaches update_row_values, which rewrites the sort items under that row's widgets. The
// row actions share ui32_current_row, where no_row means none, and b_modified, which goes with the
// Save action. Code that changes rows while sorting is on brackets the change with suspend_sorting
// and restore_sorting, so that row numbers hold until the end.
set_labels::set_labels(const QString &user, ClientConnection *connection, const std::vector<struct_labels> &labels,
                       const QString &caption_1, const QString &caption_2, const QStringList &subjects,
                       const QStringList &grades, QWidget *caller_window, VentanaPrincipal *main)
    : QS_attribute_caption_1(caption_1), QS_attribute_caption_2(caption_2), QS_user(user),
      client_connection(connection), caller(caller_window), main_window(main)
{
    setupUi(this);
    guard_field_limits(this);
    QWidget *centre_on = caller_window ? caller_window : static_cast<QWidget *>(main);
    if (centre_on)
        center_child(centre_on, this);
    apply_background_style(QStringLiteral("set_labels"), this);
    setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    table_data->setSortingEnabled(false);

    QS_list_subjects = subjects;
    QS_list_grades = grades;
    ensure_blank_entry(QS_list_subjects, QS_list_grades);
    sort_names(QS_list_subjects);
    sort_names(QS_list_grades);
    build_lists();

    table_data->clearContents();
    table_data->setRowCount(0);
    table_data->horizontalHeaderItem(col_subject)->setText(attribute_caption(caption_1, false));
    table_data->horizontalHeaderItem(col_grade)->setText(attribute_caption(caption_2, true));
    if (labels.empty()) {
        set_rows_enabled(false);
    } else {
        for (const auto &l : labels)
            add_label_row(l.color, l.label_name, l.b_academic, l.QS_degree, l.QS_matter, l.QS_subject, l.QS_grade,
                          l.QS_department, l.QS_group, l.QS_description, l.QS_ref_number);
    }

    actionImport_From_Excel_csv->setVisible(false);
    // Connected after the rows are filled, so the table's own signals stay unheard while they are
    // built.
    connect_signals();
    fill_tool_bar();

    if (table_data->rowCount() > 0) {
        // Set before selectRow, so that the selection signal finds the row already current and
        // change_current_row_cursor has nothing to do.
        ui32_current_row = quint32(table_data->rowCount() - 1);
        table_data->selectRow(int(ui32_current_row));
    }
    table_data->resizeColumnsToContents();
    table_data->setContextMenuPolicy(Qt::CustomContextMenu);
    // Replaces the blank items that add_label_row put under the widgets with the widgets' values.
    // Sorting is still off here, so the row numbers stay valid during the pass.
    refresh_all_row_keys();
    table_data->setColumnHidden(col_ref_number, true);

    // Undoes the modified mark left by add_label_row, so an untouched window closes as unmodified.
    // This has to stay after everything that fills the table.
    b_modified = false;
    actionSave->setEnabled(false);
    // Off until now, so that filling many rows costs one column resize above and not one per row.
    b_resize_on_row_change = true;
}

namespace {
// QT_TRANSLATE_NOOP only marks the texts for the translation tools and leaves the array holding
// the source text. shown_entry needs these untranslated keys to recognise a stored value, so
// translation waits until the lists are built.
const char *const kDegrees[] = {
    QT_TRANSLATE_NOOP("set_labels", "School"),       QT_TRANSLATE_NOOP("set_labels", "Under graduate"),
    QT_TRANSLATE_NOOP("set_labels", "Under graduate specialization"),
    QT_TRANSLATE_NOOP("set_labels", "University"),   QT_TRANSLATE_NOOP("set_labels", "Postgraduate"),
    QT_TRANSLATE_NOOP("set_labels", "Master"),       QT_TRANSLATE_NOOP("set_labels", "High specialization"),
    QT_TRANSLATE_NOOP("set_labels", "Ph.D."),        QT_TRANSLATE_NOOP("set_labels", "Other")};
const char *const kMatters[] = {
    QT_TRANSLATE_NOOP("set_labels", "Art"),          QT_TRANSLATE_NOOP("set_labels", "Medicine"),
    QT_TRANSLATE_NOOP("set_labels", "Nursing"),      QT_TRANSLATE_NOOP("set_labels", "Mathematics"),
    QT_TRANSLATE_NOOP("set_labels", "Literature"),   QT_TRANSLATE_NOOP("set_labels", "Physics"),
    QT_TRANSLATE_NOOP("set_labels", "Chemistry"),    QT_TRANSLATE_NOOP("set_labels", "Nature Sciences"),
    QT_TRANSLATE_NOOP("set_labels", "Social Sciences"), QT_TRANSLATE_NOOP("set_labels", "Language"),
    QT_TRANSLATE_NOOP("set_labels", "Informatics"),  QT_TRANSLATE_NOOP("set_labels", "Electronics"),
    QT_TRANSLATE_NOOP("set_labels", "Telecommunications"), QT_TRANSLATE_NOOP("set_labels", "Law"),
    QT_TRANSLATE_NOOP("set_labels", "Gymnastics"),   QT_TRANSLATE_NOOP("set_labels", "Marketing"),
    QT_TRANSLATE_NOOP("set_labels", "Music"),        QT_TRANSLATE_NOOP("set_labels", "Geography"),
    QT_TRANSLATE_NOOP("set_labels", "Geology"),      QT_TRANSLATE_NOOP("set_labels", "Education"),
    QT_TRANSLATE_NOOP("set_labels", "Office"),       QT_TRANSLATE_NOOP("set_labels", "Tourism"),
    QT_TRANSLATE_NOOP("set_labels", "Translation"),  QT_TRANSLATE_NOOP("set_labels", "Veterinary"),
    QT_TRANSLATE_NOOP("set_labels", "Economy"),      QT_TRANSLATE_NOOP("set_labels", "Audiovisual"),
    QT_TRANSLATE_NOOP("set_labels", "Architecture"), QT_TRANSLATE_NOOP("set_labels", "Pharmacy"),
    QT_TRANSLATE_NOOP("set_labels", "Biology"),      QT_TRANSLATE_NOOP("set_labels", "Human Resources"),
    QT_TRANSLATE_NOOP("set_labels", "History"),      QT_TRANSLATE_NOOP("set_labels", "Business Administration"),
    QT_TRANSLATE_NOOP("set_labels", "Archeology")};

// N is deduced from the array itself, so entries can be added to the tables above without keeping
// a count. The result keeps the array's order.
template <std::size_t N>
QStringList translated(const char *const (&keys)[N])
{
    QStringList list;
    for (const char *k : keys)
        list << QCoreApplication::translate("set_labels", k);
    return list;
}

// The entry of the list (in the teacher's language) that a stored degree or
// matter names, whatever language it was stored in; the stored text when none.
template <std::size_t N>
QString shown_entry(const QString &stored, const char *const (&keys)[N])
{
    // The first key that matches wins. A text that matches none goes back unchanged, and if the
    // combo has no such entry either, add_label_row leaves that combo without a selection.
    for (const char *k : keys)
        if (names_in_any_language(stored, "set_labels", k))
            return QCoreApplication::translate("set_labels", k);
    return stored;
}
}  // namespace

// Translates with the language active at this moment. It must run before the first add_label_row,
// which copies these lists into the combos of each new row.
void set_labels::build_lists()
{
    QS_list_degrees = translated(kDegrees);
    QS_list_matters = translated(kMatters);
}

void set_labels::connect_signals()
{
    connect(table_data, &QTableWidget::cellPressed, this, [this](int row, int) { change_current_row(row); });
    // Typing in a plain text cell arrives here. refresh_row_keys blocks the table's signals while
    // it swaps items, so its rewriting does not count as an edit.
    connect(table_data, &QTableWidget::cellChanged, this, &set_labels::modifications_true);
    connect(table_data, &QTableWidget::itemSelectionChanged, this, &set_labels::change_current_row_cursor);
    // With sorting on, a click on a header can reorder the rows, so the current row number is read
    // again from the selection.
    connect(table_data->horizontalHeader(), &QHeaderView::sectionClicked, this, &set_labels::display_message);
    connect(table_data, &QWidget::customContextMenuRequested, this, &set_labels::displayMenu);

    connect(actionImport_From_Excel_csv, &QAction::triggered, this, &set_labels::open_csv);
    connect(action_Export_to_Excel_csv, &QAction::triggered, this, &set_labels::export_to_csv);
    connect(actionSave, &QAction::triggered, this, &set_labels::send_answers_to_bbdd);
    connect(actionClose, &QAction::triggered, this, &set_labels::cancel_new_exam);
    connect(actionSort, &QAction::triggered, this, &set_labels::change_sorting);
    connect(action_Add_Permutation, &QAction::triggered, this, &set_labels::do_insertRow);
    connect(action_Duplicate_Permutation, &QAction::triggered, this, &set_labels::do_duplicate_perm);
    connect(action_Remove_Row, &QAction::triggered, this, &set_labels::do_removeRow);
    connect(actionRemove_All_Rows, &QAction::triggered, this, &set_labels::do_removeRow_all);
    connect(actionManage_Subjects, &QAction::triggered, this, &set_labels::do_manage_attributes);
    connect(actionHelp, &QAction::triggered, this, &set_labels::show_help);
}

void set_labels::fill_tool_bar()
{
    toolBar->addAction(action_Add_Permutation);
    toolBar->addAction(action_Duplicate_Permutation);
    toolBar->addSeparator();
    toolBar->addAction(action_Remove_Row);
    toolBar->addSeparator();
    // The expanding empty widget takes the free width and pushes Sort, Save and Close to the far
    // end of the bar.
    auto *spacer = new QWidget(toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar->addWidget(spacer);
    toolBar->addAction(actionSort);
    toolBar->addSeparator();
    toolBar->addAction(actionSave);
    toolBar->addSeparator();
    toolBar->addAction(actionClose);
}

// Used with false when the table has no rows and with true as soon as one is added. The add action
// is left alone, since it is the way out of an empty table.
void set_labels::set_rows_enabled(bool enabled)
{
    table_data->setEnabled(enabled);
    action_Duplicate_Permutation->setEnabled(enabled);
    action_Remove_Row->setEnabled(enabled);
}

void set_labels::resize_if_wanted()
{
    if (b_resize_on_row_change)
        table_data->resizeColumnsToContents();
}

// Calls may nest, and only the outermost pair touches the table. When do_duplicate_perm runs with
// sorting on, the count goes 0 to 1 and sorting stops, add_label_row takes it to 2 and back to 1,
// and the last restore_sorting reaches 0 and sorts again. Without this, setting an item in the
// sorted column could move the row halfway through, and the remaining items would land in another
// row. With b_sorting false both methods do nothing.
void set_labels::suspend_sorting()
{
    if (b_sorting && i32_sort_suspended++ == 0)
        table_data->setSortingEnabled(false);
}

void set_labels::restore_sorting()
{
    // Enabling sorting makes Qt sort at once by the header's current column, so row numbers taken
    // earlier may be stale after this call. The test for a positive count covers a count that
    // change_sorting has set back to 0.
    if (b_sorting && i32_sort_suspended > 0 && --i32_sort_suspended == 0)
        table_data->setSortingEnabled(true);
}

void set_labels::modifications_true()
{
    b_modified = true;
    actionSave->setEnabled(true);
}

// ---- rows -----------------------------------------------------------------------

namespace {
// A check box or combo centred in a container without margins.
QWidget *centred(QWidget *control)
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    // The layout makes the box the parent of the control. row_search_signals depends on this, as
    // it finds a row by comparing the sender's parent with the cell widget.
    layout->addWidget(control);
    return box;
}

// Text made only of white space becomes one single blank; other text keeps its leading and
// trailing spaces.
QString blank_if_empty(const QString &text) { return text.trimmed().isEmpty() ? QStringLiteral(" ") : text; }
}  // namespace

// Appends one row at the end: first an item in every column, then the widgets over the choice
// columns. The start values are set before the widgets' signals are connected, so building a row
// does not call update_row_values. The current row stays as it was.
void set_labels::add_label_row(const QColor &color, const QString &name, bool academic, const QString &degree,
                               const QString &matter, const QString &subject, const QString &grade,
                               const QString &department, const QString &group, const QString &description,
                               const QString &ref_number)
{
    modifications_true();
    suspend_sorting();
    const int row = table_data->rowCount();
    table_data->insertRow(row);

    auto *name_item = new name_table_item(blank_if_empty(name));
    QFont bold = name_item->font();
    bold.setBold(true);
    name_item->setFont(bold);
    table_data->setItem(row, col_name, name_item);
    const QString texts[] = {department, group, description, ref_number};
    // Relies on the last four columns following each other in the enum: department is 7, so k = 3
    // reaches the hidden reference number in column 10. A change in the order of either the enum
    // or the array must be made in both.
    for (int k = 0; k < 4; ++k)
        table_data->setItem(row, col_department + k, new name_table_item(blank_if_empty(texts[k])));
    // Placeholders under the widgets; refresh_row_keys later puts the widgets' values in their
    // place.
    for (int c : {int(col_color), int(col_academic), int(col_degree), int(col_matter), int(col_subject),
                  int(col_grade)})
        table_data->setItem(row, c, new name_table_item(QStringLiteral(" ")));

    auto *picker = new QtColorPicker(color, nullptr, -1, true);
    // The picker is the cell widget itself, without a box around it, so row_search_signals
    // compares it directly with the sender.
    table_data->setCellWidget(row, col_color, picker);
    connect(picker, &QtColorPicker::colorChanged, this, &set_labels::update_row_values);

    auto *check = new QCheckBox;
    check->setChecked(academic);
    table_data->setCellWidget(row, col_academic, centred(check));
    connect(check, &QCheckBox::stateChanged, this, &set_labels::update_row_values);

    // The last field decides what happens to a value missing from its list. Subject and grade fall
    // back to the blank entry, while degree and matter get index -1, which get_row_values reads as
    // one blank. A subject that is no longer in the list therefore shows as blank.
    const struct {
        int column;
        QStringList entries;
        QString value;
        bool blank_default;
    } choices[] = {{col_degree, QS_list_degrees, shown_entry(degree, kDegrees), false},
                   {col_matter, QS_list_matters, shown_entry(matter, kMatters), false},
                   {col_subject, QS_list_subjects, subject, true},
                   {col_grade, QS_list_grades, grade, true}};
    for (const auto &choice : choices) {
        auto *combo = new myComboLabels;
        combo->setMinimumWidth(100);
        QStringList entries = choice.entries;
        // Degrees keep the order of kDegrees, from School upwards; the other lists are put in name
        // order. Matters need it here because build_lists leaves them in table order.
        if (choice.column != col_degree)
            sort_names(entries);
        combo->addItems(entries);
        int at = combo->findText(choice.value);
        if (at < 0 && choice.blank_default)
            at = combo->findText(QStringLiteral(" "));
        combo->setCurrentIndex(at);
        table_data->setCellWidget(row, choice.column, centred(combo));
        connect(combo, &myComboLabels::combo_clicked_signal, this, &set_labels::update_row_values);
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &set_labels::update_row_values);
    }

    // Needed when this is the first row after the table was empty and disabled.
    set_rows_enabled(true);
    resize_if_wanted();
    restore_sorting();
}

// Gathers the reference numbers of all rows, including those added since the window opened, and
// passes them on with a random number from 0 to 99. It has to run before the new row is added.
void set_labels::new_reference_number(QString &ref) const
{
    QStringList existing;
    for (int r = 0; r < table_data->rowCount(); ++r)
        if (const QTableWidgetItem *it = table_data->item(r, col_ref_number))
            existing << it->text();
    ref = label_wire::next_reference_number(existing, int(QRandomGenerator::global()->bounded(100)));
}

void set_labels::do_insertRow()
{
    QString ref;
    new_reference_number(ref);
    // An empty list gives a null string instead of a failing first().
    auto first = [](const QStringList &l) { return l.isEmpty() ? QString() : l.first(); };
    add_label_row(QColor(255, 255, 255, 255), QStringLiteral("New label"), true, first(QS_list_degrees),
                  first(QS_list_matters), first(QS_list_subjects), first(QS_list_grades), QString(), QString(),
                  QString(), ref);
}

void set_labels::do_duplicate_perm()
{
    // Both tests are needed: no_row is an ordinary number, 10000, and a row number can outlive its
    // row.
    if (ui32_current_row == no_row || ui32_current_row >= quint32(table_data->rowCount()))
        return;
    modifications_true();
    // Held across reading and adding, so the table is sorted once, after the copy is complete.
    suspend_sorting();
    struct_labels l;
    get_row_values(ui32_current_row, l);
    QString ref;
    // The copy takes over every value except the reference number, which identifies one label.
    new_reference_number(ref);
    add_label_row(l.color, l.label_name, l.b_academic, l.QS_degree, l.QS_matter, l.QS_subject, l.QS_grade,
                  l.QS_department, l.QS_group, l.QS_description, ref);
    restore_sorting();
}

namespace {
MessageRequest removal_question(const QString &text, const QString &informative)
{
    MessageRequest q;
    q.kind = MessageRequest::Warning;
    q.text = text;
    q.informative = informative;
    q.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    // Cancel is the default, so pressing Enter by reflex removes nothing.
    q.default_button = QMessageBox::Cancel;
    return q;
}
}  // namespace

// Removes each row that has a selected cell, which can be more than one row although the question
// speaks of one label.
void set_labels::do_removeRow()
{
    const MessageRequest q = removal_question(
        tr("You are going to remove this label."),
        tr("If you remove the label, the tests associated to this label will have no label associated. ") +
            tr("This step can not be undone. Do you want to continue?"));
    if (show_message(this, q) != QMessageBox::Ok)
        return;
    modifications_true();
    suspend_sorting();
    // The selection lists cells, so a fully selected row appears once per selected column; the set
    // reduces it to one entry.
    QSet<int> rows;
    for (const QModelIndex &index : table_data->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    QList<int> ordered(rows.begin(), rows.end());
    // From the highest row down, because each removal shifts the rows below it up. For rows 1 and
    // 3, removing 1 first would turn 3 into 2 and the second removal would hit the wrong label.
    std::sort(ordered.begin(), ordered.end(), std::greater<int>());
    for (int r : ordered)
        table_data->removeRow(r);
    if (table_data->rowCount() > 0) {
        // Set after the loop, since the selection may change during the removals and move the
        // current row. With three rows left this gives 2.
        ui32_current_row = quint32(table_data->rowCount() - 1);
    } else {
        set_rows_enabled(false);
        ui32_current_row = no_row;
    }
    table_data->resizeColumnsToContents();
    restore_sorting();
}

void set_labels::do_removeRow_all()
{
    const MessageRequest q = removal_question(
        tr("You are going to remove the content of the table."),
        tr("If you remove the labels, the tests will remove also the associated labels. ") +
            tr("This step can not be undone. Do you want to continue?"));
    if (show_message(this, q) != QMessageBox::Ok)
        return;
    modifications_true();
    for (int r = table_data->rowCount() - 1; r >= 0; --r)
        table_data->removeRow(r);
    set_rows_enabled(false);
    // Makes do_duplicate_perm return at once until a row is current again.
    ui32_current_row = no_row;
}

// ---- current row, sorting, menus ------------------------------------------------------

void set_labels::change_current_row(int row)
{
    // A negative row would become a huge number as quint32, so it is stored as no_row.
    ui32_current_row = row < 0 ? no_row : quint32(row);
    resize_if_wanted();
}

void set_labels::change_current_row_cursor()
{
    const QModelIndexList selected = table_data->selectionModel()->selectedIndexes();
    // Skips the column resize when the row is already current, and keeps the last current row when
    // the selection becomes empty.
    if (!selected.isEmpty() && quint32(selected.first().row()) != ui32_current_row)
        change_current_row(selected.first().row());
}

void set_labels::display_message(int)
{
    const QModelIndexList selected = table_data->selectionModel()->selectedIndexes();
    if (!selected.isEmpty())
        change_current_row(selected.first().row());
}

// Switching on starts with the colour column in ascending order, and the user can then pick
// another header. Switching off leaves the rows in the order they have reached; the earlier order
// is not restored.
void set_labels::change_sorting()
{
    if (!b_sorting) {
        table_data->setSortingEnabled(true);
        table_data->sortByColumn(col_color, Qt::AscendingOrder);
        b_sorting = true;
    } else {
        table_data->setSortingEnabled(false);
        b_sorting = false;
    }
    // A fresh start for the nesting count, which has a meaning only while b_sorting is true.
    i32_sort_suspended = 0;
    actionSort->setChecked(b_sorting);
    actionSort->setIcon(QIcon(b_sorting ? QStringLiteral(":/myresources/IconSort.png")
                                        : QStringLiteral(":/myresources/IconSortOff.png")));
}

// For a scrolling widget such as the table, Qt gives the position relative to the viewport, so it
// is mapped from there and not from the table with its headers.
void set_labels::displayMenu(const QPoint &pos) { table_menu()->exec(table_data->viewport()->mapToGlobal(pos)); }

QMenu *set_labels::table_menu()
{
    // Built on first use and then kept; the window owns it as its parent.
    if (!menu_table) {
        menu_table = new QMenu(this);
        QAction *edit = menu_table->addAction(QStringLiteral("Edit Atributes"));
        edit->setObjectName(QStringLiteral("action_edit_attributes"));
        connect(edit, &QAction::triggered, this, &set_labels::do_manage_attributes);
    }
    return menu_table;
}

void set_labels::do_manage_attributes()
{
    // A new dialog for each call, deleted when closed. show() returns at once, so nothing can be
    // read from the dialog here; results arrive later through this window's public lists and
    // captions.
    auto *dialog = new set_label_attributes(QS_user, client_connection, QS_attribute_caption_1, QS_attribute_caption_2,
                                            QS_list_subjects, QS_list_grades, this);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::Window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Has to be set before show(), because changing the modality of a visible window has no effect
    // until it is hidden and shown again.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void set_labels::show_help()
{
    MessageRequest m;
    m.kind = MessageRequest::Plain;
    m.text = tr("This form is devoted to manage the labels used to define the statements and tests that you create.\n");
    show_message(this, m);
}

// Importing is not offered: the entry stays hidden.
void set_labels::open_csv() {}

// Goes through closeEvent, so unsaved changes are asked about in the same way as with the window's
// own close button.
void set_labels::cancel_new_exam() { close(); }
