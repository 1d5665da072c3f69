// The tests tree, the current test, the test actions and the list windows.
#include "app/core/globals.h"
#include "app/core/text_helpers.h"
#include "app/message_box.h"
#include "app/my_qscrollarea.h"
#include "app/my_qtreewidgetitem.h"
#include "app/window_helpers.h"
#include "connection/client_connection.h"
#include "connection/user_session.h"
#include "mainwindow/test_rows.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/window_factory.h"
#include <QHeaderView>
#include <QMessageBox>
#include <QTreeWidgetItemIterator>

namespace {
constexpr int kChildType = 1111;
// Holds a test row's position in user_session->tree.items. The widget can sort its rows, so a
// row's place on screen cannot serve as that index.
constexpr int kIndexRole = Qt::UserRole + 1;

// A null item gives -1. A child row stores nothing under this role, and an empty value converts to
// 0, the index of the first test, so callers must pass test rows.
int session_index(const QTreeWidgetItem *item) { return item ? item->data(0, kIndexRole).toInt() : -1; }
}  // namespace

// Call it after the session's tests or their labels change. The saved position may point at
// another test by then, so it is looked up by exam_code before the rows are rebuilt.
void VentanaPrincipal::tests_tree_changed()
{
    // The session may have reordered its rows: keep its current test on the same code.
    UserSession &s = *user_session;
    if (s.current_test_item >= 0)
        s.current_test_item = s.tree.find_by_code(s.exam_code);
    rebuild_tree_widget();
}

// Builds the widget anew from user_session->tree, one row per test with its fields as children.
// clear() deletes the old items, so current_test_item is dropped first and set again when the loop
// meets the current index.
void VentanaPrincipal::rebuild_tree_widget()
{
    // No action may read the items once they are gone.
    current_test_item = nullptr;
    // Blocked to the end of the method: clear() and setCurrentItem() would otherwise signal
    // selection changes, as if the user had picked a test.
    const QSignalBlocker block(treeWidget);
    treeWidget->setSortingEnabled(false);
    treeWidget->clear();
    const tests_tree &tree = user_session->tree;
    for (size_t i = 0; i < tree.items.size(); ++i) {
        const tests_tree_item &t = tree.items[i];
        auto *item = new my_QTreeWidgetItem(treeWidget);
        item->setData(0, kIndexRole, int(i));
        for (int c = 0; c < 6; ++c)
            item->setText(c, t.columns[size_t(c)]);
        // The first three columns carry labels. A label whose colour is not valid gets a fully
        // transparent swatch, and an empty column gets none.
        for (int j = 0; j < 3; ++j) {
            if (t.columns[size_t(j)].isEmpty())
                continue;
            QPixmap swatch;
            make_color_swatch(t.label_colors[size_t(j)].isValid() ? t.label_colors[size_t(j)] : QColor(255, 255, 255, 0),
                              swatch);
            QFont f;
            f.setPointSize(8);
            item->setFont(j, f);
            item->setIcon(j, QIcon(swatch));
        }
        // The children keep the order of the record, because they are read by position:
        // open_test_editor takes the test kind from child 9.
        for (const QString &child : t.children)
            (new my_QTreeWidgetItem(item, kChildType))->setText(0, child);
        if (int(i) == user_session->current_test_item)
            current_test_item = item;
    }
    if (tree.sorting_enabled()) {
        treeWidget->setSortingEnabled(true);
        treeWidget->sortByColumn(tree.sort_column, tree.sort_order);
    }
    if (current_test_item)
        treeWidget->setCurrentItem(current_test_item);
}

void VentanaPrincipal::load_selected_exam()
{
    const QList<QTreeWidgetItem *> selected = treeWidget->selectedItems();
    if (!selected.isEmpty())
        load_selected_exam(selected.first());
}

void VentanaPrincipal::load_selected_exam(QTreeWidgetItem *item)
{
    if (!item)
        return;
    // A child row must return here: it has no index of its own, and session_index would give 0 and
    // load the first test. Kind 2 is a survey, which has the button disabled.
    if (item->type() == kChildType) {
        pushButton_view_statement->setEnabled(user_session->i32_test_kind != 2);
        return;
    }
    cancel_f2();
    // The session makes the test current, sends its requests and calls fill_current_test.
    user_session->load_selected_exam(session_index(item));
}

// Shows the test at this position of the session's tree and copies its fields into encuesta_param
// or exam_param. The position must be valid, and exam_code and i32_test_kind must already be this
// test's.
void VentanaPrincipal::fill_current_test(int index)
{
    UserSession &s = *user_session;
    current_test_item = nullptr;
    // The rows may be sorted on screen, so the test's row is found by its stored index.
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i)
        if (session_index(treeWidget->topLevelItem(i)) == index)
            current_test_item = treeWidget->topLevelItem(i);
    const QStringList &children = s.tree.items[size_t(index)].children;
    b_template_shown = true;
    scrollArea_template->show();
    frame_test_info->show();
    QS_test_name = children.value(8);
    const QString code = s.exam_code;
    set_test_captions();
    for (QWidget *w : std::initializer_list<QWidget *>{frame_4, pushButton_view_statement, frame_submenu}) {
        w->setEnabled(true);
        w->show();
    }
    default_captions captions;
    captions.name = tr("NamE");
    captions.surname = tr("SurnamE");
    captions.date = tr("DatE");
    QString id_columns;
    s.get_test_id_columns(code, id_columns);
    bool filled = false;
    if (s.i32_test_kind == 2) {
        int first = 21;
        filled = survey_from_row(children, id_columns, captions, encuesta_param, first);
        if (filled)
            __ui32_first_text_column = quint32(first);
    } else {
        filled = exam_from_row(children, id_columns, captions, exam_param);
    }
    // Kind 0 makes test_selected() false, so the edit, delete, versions and names actions refuse
    // this test although exam_code still names it.
    if (!filled) {
        // A row too short for its record cannot be drawn or corrected.
        s.i32_test_kind = 0;
        show_warning(this, tr("The test %1 is incomplete and can not be used.").arg(QS_test_name));
        return;
    }
    if (current_test_item && treeWidget->currentItem() != current_test_item) {
        const QSignalBlocker block(treeWidget);
        treeWidget->setCurrentItem(current_test_item);
    }
    show_mask_image_label();
    // Set last, because the loop above enabled the button for every kind and a survey must end
    // with it disabled.
    pushButton_view_statement->setEnabled(s.i32_test_kind != 2);
}

void VentanaPrincipal::set_test_captions()
{
    const QString code = user_session->exam_code;
    label_4->setText(tr("Test to correct: ") + QS_test_name + QStringLiteral(" ;   #") + code);
    label_test_name->setText(tr("Test name: ") + QS_test_name);
    label_test_code->setText(tr("Test reference: #") + code);
    fit_test_info();
}

bool VentanaPrincipal::test_selected() const
{
    return user_session->i32_test_kind == 1 || user_session->i32_test_kind == 2;
}

void VentanaPrincipal::show_test_not_found(const QString &text)
{
    MessageRequest s;
    s.kind = MessageRequest::Information;
    s.title = tr("Test not found");
    s.text = text;
    show_message(this, s);
}

// Sends the command, the user name, three dashes and the test code as one text: DIN: for user1 and
// test 57 goes out as DIN:user1---57. The command must bring its own colon.
void VentanaPrincipal::send_test_request(const char *command)
{
    user_session->send(QLatin1String(command) + user_session->QS_user_name + QStringLiteral("---") +
                       user_session->exam_code);
}

void VentanaPrincipal::show_my_student_names_lists() {}

void VentanaPrincipal::set_label_attributes(const struct_label_attributes &attributes)
{
    user_session->label_attributes = attributes;
}

// The order matters: the labels are read first, the tests are painted from them, and only then are
// the rows rebuilt, because the swatches come from the tree's colours.
void VentanaPrincipal::load_labels(const QString &labels_text)
{
    ::load_labels(labels_text, user_session->vec_labels);
    paint_test_labels(user_session->tree, user_session->vec_test_labels, user_session->vec_labels);
    tests_tree_changed();
}

// Codes are compared as decimal numbers, so 057 and 57 match. The result starts as a copy of the
// test's stored labels, and get_label_name writes into the first three. A test without an entry
// gives an empty list.
QStringList VentanaPrincipal::get_current_test_labels() const
{
    const qint32 code = user_session->exam_code.toInt(nullptr, 10);
    for (const auto &entry : user_session->vec_test_labels) {
        if (entry.i32_test_code != code)
            continue;
        QStringList names = entry.QSList_labels;
        for (int j = 0; j < 3 && j < names.size(); ++j)
            get_label_name(user_session->vec_labels, entry.QSList_labels[j], names[j]);
        return names;
    }
    return QStringList();
}

struct_statement_config VentanaPrincipal::get_current_test_options() const
{
    struct_statement_config config;
    user_session->get_test_options(user_session->exam_code, config);
    return config;
}

struct_test_statements VentanaPrincipal::get_current_test_statements() const
{
    struct_test_statements statements;
    user_session->get_test_statements(user_session->exam_code, statements);
    return statements;
}

QWidget *VentanaPrincipal::open_window(const window_request &request, bool maximised)
{
    // The wait shows from the click until the window is up: built, polished
    // and laid out by its show.
    const busy_cursor waiting;
    QWidget *w = window_factory()->create_window(request, this);
    if (!w)
        return w;
    // A window opened from another window lives inside it: it closes with
    // it, and while a lost connection keeps it for its work, its opener stays.
    QWidget *opener = request.caller ? request.caller->window() : nullptr;
    // This must come before the window is shown, because setParent hides the widget. Qt::Window
    // keeps it a window of its own; without a window flag it would be drawn inside its opener.
    if (opener && opener != this && w->parentWidget() != opener)
        w->setParent(opener, w->windowFlags() | Qt::Window);
    show_modal_window(w, maximised);
    return w;
}

// ---- Test actions ------------------------------------------------------------

void VentanaPrincipal::accionNuevoLanzada_encuesta()
{
    cancel_f2();
    user_session->_b_select_last_test = true;
    window_request r;
    r.kind = window_kind::new_test_chooser;
    open_window(r, false);
}

namespace {
// Walks the whole tree, children included, so a selected child row counts as a selection too.
bool any_selected(QTreeWidget *tree)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->isSelected())
            return true;
    return false;
}
}  // namespace

void VentanaPrincipal::edit_exam() { open_test_editor(false); }
void VentanaPrincipal::duplicate_test() { open_test_editor(true); }

void VentanaPrincipal::show_test_gone(const QString &code)
{
    show_warning(this,
                 tr("The test #%1 is no longer on the server: it may have been deleted on another computer.").arg(code));
}

// Opens the editor for the test with this code, whichever test is current. The test is loaded
// unless it is already current and usable, and the code is compared again afterwards so that the
// editor never opens on another test.
void VentanaPrincipal::edit_test(const QString &code)
{
    const int index = user_session->tree.find_by_code(code);
    if (index >= 0 && (user_session->exam_code != code || !test_selected()))
        user_session->load_selected_exam(index);
    if (index < 0 || user_session->exam_code != code) {
        show_test_gone(code);
        return;
    }
    open_test_editor(false);
}

// Reads the tests again, checks that the same test is still current, and opens the editor for its
// kind with labels, options and statements taken after that read. If the read fails while the test
// is still selected, the editor opens with what the session already holds.
void VentanaPrincipal::open_test_editor(bool duplicate)
{
    if (!test_selected()) {
        show_test_not_found(tr("Select a test to edit."));
        return;
    }
    UserSession &s = *user_session;
    // The server's copy, not the one this computer read earlier: another
    // computer of the teacher's may have saved the test since.
    const QString code = s.exam_code;
    bool read = false;
    {
        const busy_cursor waiting;
        read = s.read_tests_again();
    }
    // The connection went during the wait: its loss has been told and the session is over.
    if (!read && !test_selected())
        return;
    if (read && (!test_selected() || s.exam_code != code)) {
        show_test_gone(code);
        return;
    }
    // Child 9 holds the kind, at the position where exam_from_row and survey_from_row also read
    // it. A row with fewer children keeps the kind already set.
    if (current_test_item && current_test_item->childCount() > 9)
        s.i32_test_kind = current_test_item->child(9)->text(0).toInt();
    if (any_selected(treeWidget))
        s._b_reselect_test = true;
    window_request r;
    r.kind = s.i32_test_kind == 2 ? window_kind::survey_editor : window_kind::exam_editor;
    r.duplicate = duplicate;
    r.test_code = s.exam_code;
    r.test_kind = s.i32_test_kind;
    r.test_label_names = get_current_test_labels();
    r.test_options = get_current_test_options();
    r.test_statements = get_current_test_statements();
    open_window(r, true);
}

// Any answer but Ok leaves the test alone, and Cancel is the default. No row is removed here: the
// method only sends the request.
void VentanaPrincipal::delete_exam_from_bbdd()
{
    if (!test_selected()) {
        show_test_not_found(tr("You can not delete anything."));
        return;
    }
    MessageRequest m;
    m.kind = MessageRequest::Warning;
    m.text = tr("The test is going to be deleted.");
    m.informative = tr("Do you want to continue?");
    m.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    m.default_button = QMessageBox::Cancel;
    if (show_message(nullptr, m) != QMessageBox::Ok)
        return;
    send_test_request("DIN:");
    cancel_f2();
}

// ---- List and tool windows -----------------------------------------------------

void VentanaPrincipal::show_general_preferences()
{
    window_request r;
    r.kind = window_kind::general_preferences;
    open_window(r, false);
}

void VentanaPrincipal::show_results_preferences()
{
    window_request r;
    r.kind = window_kind::results_preferences;
    open_window(r, false);
}

// Only asks the server; open_set_labels shows the window. No test code follows the dashes, since
// the labels are the user's.
void VentanaPrincipal::show_my_labels()
{
    user_session->send(QStringLiteral("ASKLABELS:") + user_session->QS_user_name + QStringLiteral("---"));
}

void VentanaPrincipal::show_my_statements()
{
    user_session->_b_set_statements_asked = true;
    user_session->send(QStringLiteral("ASKSTATEMENTS:") + user_session->QS_user_name + QStringLiteral("---"));
}

// The versions and names windows open when the server's answer arrives.
bool VentanaPrincipal::ask_for_test_window(bool &asked_flag)
{
    if (!test_selected()) {
        show_test_not_found(tr("Select one test first."));
        return false;
    }
    if (any_selected(treeWidget))
        user_session->_b_reselect_test = true;
    // Both windows share the request below, so the caller passes the session's flag for the one it
    // wants. It is set before sending, to be in place when the answer comes.
    asked_flag = true;
    send_test_request("EX_STA_PERM:");
    return true;
}

void VentanaPrincipal::show_set_permutations_form()
{
    if (ask_for_test_window(user_session->_b_set_permutations_asked))
        send_test_request("ANS:");
}

void VentanaPrincipal::show_set_names_form()
{
    if (ask_for_test_window(user_session->_b_set_names_asked))
        send_test_request("NAM:");
}

void VentanaPrincipal::open_set_labels()
{
    window_request r;
    r.kind = window_kind::labels;
    open_window(r, false);
}

void VentanaPrincipal::open_set_statements()
{
    window_request r;
    r.kind = window_kind::statements;
    open_window(r, false);
}

// Takes the test's values from the session as they are now. It does not check that a test is
// selected; ask_for_test_window does that before the request is sent.
void VentanaPrincipal::open_current_test_window(window_kind kind)
{
    window_request r;
    r.kind = kind;
    r.test_code = user_session->exam_code;
    r.test_kind = user_session->i32_test_kind;
    r.num_questions = user_session->i32_num_questions;
    r.num_answers = user_session->current_test_child(3).toInt();
    r.test_options = get_current_test_options();
    r.test_statements = get_current_test_statements();
    open_window(r, true);
}

void VentanaPrincipal::open_set_permutations() { open_current_test_window(window_kind::permutations); }

void VentanaPrincipal::open_set_names() { open_current_test_window(window_kind::names); }
