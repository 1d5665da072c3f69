// The names window: construction, tool bar, connections, the table's first fill.
#include "students/set_names.h"
#include "app/field_guards.h"
#include "app/core/globals.h"
#include "app/core/text_helpers.h"
#include "app/window_helpers.h"
#include "mainwindow/test_rows.h"
#include "viewers/image_viewer.h"
#include "viewers/pdf_viewer.h"
#include "app/name_items.h"
#include <QActionGroup>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QHeaderView>

namespace {
// A caption of the test record, decoded; `fallback` when it holds only blanks.
QString caption_or(const QString &caption, const char *fallback)
{
    // Only the test ignores blanks; a caption with text is decoded untrimmed. The fallback is
    // translated in the context of set_names, where the QT_TR_NOOP marks in build() place it.
    return caption.trimmed().isEmpty() ? set_names::tr(fallback) : latin1_as_utf8(caption);
}
}  // namespace

// Kind 1 makes build() read its captions from the exam record and lay out the statement page. The
// number of ID columns comes from a text field, and toInt() gives 0 when that is not a number.
set_names::set_names(const QString &user, ClientConnection *connection, const std::vector<struct_student> &names,
                     int use_id, int use_code, int use_group, const std::string &test_code, int num_questions,
                     int num_answers, const exam_parameters &exam, const QStringList &test_entry,
                     const struct_exam_permutation_statements &orders, const struct_statement_config &options,
                     const struct_test_statements &test_statements, const std::vector<struct_labels> &labels,
                     const std::vector<struct_statement> &bank, const std::vector<permutations_answers> &versions,
                     QWidget *main_window)
    : QMainWindow(nullptr), _test_entry(test_entry), _str_test_code(test_code), _QS_user(user),
      _connection(connection), _i32_num_answers(num_answers), _i32_use_code(use_code), _i32_use_group(use_group),
      _i32_use_id(use_id), _exam_parameters(exam), _i32_test_kind(1), _num_questions(num_questions),
      _main_window(main_window), _i32_num_id_columns(exam.QS_test_enunciado.toInt())
{
    _struct_statement_config = options;
    _struct_test_statements = test_statements;
    _struct_exam_permutation_statements = orders;
    _vec_labels = labels;
    _vec_statements = bank;
    _vec_permutations = versions;
    // This comes last because build() already computes the template and loads a row, so the
    // members must be filled before it.
    build(names);
}

// Kind 2 sends build() to the survey record for its captions. The answers per question come from
// the text of QS_num_boxes, which counts as 0 when it is not a number.
set_names::set_names(const QString &user, ClientConnection *connection, const std::vector<struct_student> &names,
                     int use_id, int use_code, int use_group, const std::string &test_code, int num_questions,
                     const encuesta_parameters &survey, const QStringList &test_entry, QWidget *main_window)
    : QMainWindow(nullptr), _test_entry(test_entry), _str_test_code(test_code), _QS_user(user),
      _connection(connection), _i32_num_answers(survey.QS_num_boxes.toInt()), _i32_use_code(use_code),
      _i32_use_group(use_group), _i32_use_id(use_id), _encuesta_parameters(survey), _i32_test_kind(2),
      _num_questions(num_questions), _main_window(main_window),
      _i32_num_id_columns(survey.QS_test_enunciado.toInt())
{
    // The texts are taken from the window's own copy of the entry, before build() computes the
    // template.
    survey_texts_from_row(_test_entry, int(__ui32_first_text_column), _survey_texts);
    build(names);
}

// Members are destroyed before the base class deletes the child widgets. The statement page, a
// member placed in the central widget's layout, thus leaves its parent first and is not deleted a
// second time.
set_names::~set_names() = default;

// Both constructors end here. The order matters: widgets, captions, table rows, connections, then
// the first picture and row.
void set_names::build(const std::vector<struct_student> &names)
{
    const bool exam = _i32_test_kind == 1;
    setupUi(this);
    guard_field_limits(this);
    if (_main_window)
        center_child(_main_window, this);
    apply_background_style(QStringLiteral("set_names"), this);
    // With sorting on, a row could move as soon as one of its cells is set, and the cells that
    // follow would land in another row.
    table_data->setSortingEnabled(false);
    // This needs actionSave, so it must come after setupUi().
    mark_saved();

    // The 1 by 1 scene is only a start; the picture is handed over by reset_background_view() near
    // the end of build().
    _scene = new MyGraphicsScene_zoom<set_names>(QRectF(0, 0, 1, 1), this, &set_names::preview_row_pdf);
    auto *central = new QWidget(this);
    _view = new QGraphicsView(_scene, central);
    // Zooming keeps the point under the mouse in place, which suits the Ctrl+wheel zoom in
    // eventFilter().
    _view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    _view->setRenderHint(QPainter::Antialiasing, true);
    _view->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    _view->setBackgroundBrush(QBrush(QColor(173, 193, 220), Qt::SolidPattern));
    _view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QHBoxLayout(central);
    layout->addWidget(_view);
    if (exam) {
        _textedit_statement_page.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(&_textedit_statement_page);
    }
    // An explicit hide() keeps the page hidden when the window itself is shown, since Qt shows
    // only the children that were not hidden this way.
    _textedit_statement_page.hide();
    setCentralWidget(central);
    setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));

    // The captions are the test's own, as the record holds them (exam or survey alike).
    const QString &name = exam ? _exam_parameters.QS_field_name : _encuesta_parameters.QS_field_name;
    const QString &surname = exam ? _exam_parameters.QS_field_surname : _encuesta_parameters.QS_field_surname;
    const QString &id = exam ? _exam_parameters.QS_ID_title : _encuesta_parameters.QS_ID_title;
    const QString &code = exam ? _exam_parameters.QS_CODI_title : _encuesta_parameters.QS_CODI_title;
    const QString &group = exam ? _exam_parameters.QS_group_title : _encuesta_parameters.QS_group_title;
    const QString &date = exam ? _exam_parameters.QS_field_date : _encuesta_parameters.QS_field_date;
    // Header labels are set by position, so this order must be that of the table's columns. The
    // mail column has no caption in the record and takes a fixed one.
    _QSL_column_captions = QStringList{caption_or(name, QT_TR_NOOP("Name")),
                                       caption_or(surname, QT_TR_NOOP("Surname")),
                                       caption_or(id, QT_TR_NOOP("ID")),
                                       caption_or(code, QT_TR_NOOP("Code")),
                                       caption_or(group, QT_TR_NOOP("Group")),
                                       caption_or(date, QT_TR_NOOP("Date")),
                                       tr("Mail")};
    table_data->setHorizontalHeaderLabels(_QSL_column_captions);

    // A caption of the test names its Display action; code and group have one always.
    QAction *display[] = {actionDisplay_Name, actionDisplay_Surname, actionDisplay_ID,
                          actionDisplay_Code, actionDisplay_Group,   actionDisplay_Date};
    // The addresses are those of the record's own strings, since the references above bind to
    // members and make no copies.
    const QString *captions[] = {&name, &surname, &id, &code, &group, &date};
    // The index is also the column number, as the comparisons with col_code and col_group show, so
    // both arrays must keep the column order. A blank name, surname, ID or date caption leaves the
    // action's text from setupUi().
    for (int k = 0; k < 6; ++k) {
        if (!captions[k]->trimmed().isEmpty())
            display[k]->setText(tr("Display") + QLatin1Char(' ') + latin1_as_utf8(*captions[k]));
        else if (k == names::col_code)
            display[k]->setText(tr("Display") + QLatin1Char(' ') + tr("Code"));
        else if (k == names::col_group)
            display[k]->setText(tr("Display") + QLatin1Char(' ') + tr("Group"));
    }

    // The rows go in before cellChanged is connected, so the first fill does not run
    // check_inserted_value() for each cell.
    fill_table(names);
    if (exam) {
        _textedit_statement_page.setReadOnly(true);
        _table_statements_selected_permutation.setColumnCount(20);
    }

    // Wheel events go to the viewport and not to the view itself, and eventFilter() compares with
    // this same object.
    _view->viewport()->installEventFilter(this);
    connect(pushButton_add_row, &QPushButton::clicked, this, &set_names::do_insertRow);
    connect(pushButton_rem_row, &QPushButton::clicked, this, &set_names::do_removeRow);
    connect(pushButton_rem_all_rows, &QPushButton::clicked, this, &set_names::do_removeRow_all);
    connect(button_load_file, &QPushButton::clicked, this, &set_names::open_csv);
    connect(pushButton_duplicate, &QPushButton::clicked, this, &set_names::do_duplicate_perm);
    // A mouse press is reported here with its cell. Moving through the rows with the keyboard
    // sends no cellPressed and is caught by itemSelectionChanged below.
    connect(table_data, &QTableWidget::cellPressed, this, &set_names::change_current_row);
    connect(table_data, &QTableWidget::cellChanged, this, &set_names::check_inserted_value);
    connect(table_data, &QTableWidget::itemSelectionChanged, this, &set_names::change_current_row_cursor);
    connect(button_export_to_csv, &QPushButton::clicked, this, &set_names::export_to_csv);
    connect(button_personalized_tests, &QPushButton::clicked, this, &set_names::export_personalized_tests);
    connect(actionImport_From_Excel_csv, &QAction::triggered, this, &set_names::open_csv);
    connect(action_Export_to_Excel_csv, &QAction::triggered, this, &set_names::export_to_csv);
    connect(action_Generate_templates_PDF, &QAction::triggered, this, &set_names::export_personalized_tests);
    connect(actionSave, &QAction::triggered, this, &set_names::send_answers_to_bbdd2);
    connect(actionClose, &QAction::triggered, this, &set_names::cancel_new_exam);
    connect(action_Add_Permutation, &QAction::triggered, this, &set_names::do_insertRow);
    connect(action_Duplicate_Permutation, &QAction::triggered, this, &set_names::do_duplicate_perm);
    connect(action_Remove_Row, &QAction::triggered, this, &set_names::do_removeRow);
    connect(actionRemove_All_Rows, &QAction::triggered, this, &set_names::do_removeRow_all);
    connect(actionZoom_In, &QAction::triggered, this, &set_names::zoomIn);
    connect(actionZoom_out, &QAction::triggered, this, &set_names::zoomOut);
    connect(actionHelp, &QAction::triggered, this, &set_names::show_help);
    for (QAction *a : display)
        connect(a, &QAction::triggered, this, &set_names::refresh_display);
    connect(table_data->horizontalHeader(), &QHeaderView::sectionClicked, this, &set_names::display_message);
    connect(button_sort, &QPushButton::clicked, this, &set_names::change_sorting);
    actionZoom_out->setShortcut(QKeySequence(tr("Ctrl+-")));
    actionZoom_In->setShortcut(QKeySequence(tr("Ctrl++")));

    setup_view_toolbar();
    // The slot is called directly, since no action has been triggered yet.
    actionGroupClicked(actionPointer);
    // The template is computed with an empty table too, so it stands outside the row test that
    // follows.
    compute_template_image();
    if (table_data->rowCount() == 0) {
        _row_index = names::kNoRow;
    } else {
        // The last row is loaded first: with three rows that is row 2, and setCurrentCell(0, 0)
        // further down then moves the current cell to row 0. The connections are already made, so
        // selecting a row here can call the row slots.
        change_current_row(table_data->rowCount() - 1, 0);
        table_data->selectRow(_row_index);
    }
    setCursor(Qt::ArrowCursor);
    actionGroupClicked(actionPointer);
    // From here on the whole viewport is repainted at each change, in place of the bounding
    // rectangle used while building.
    _view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    reset_background_view(_QIm_template_personalized);
    table_data->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    normalSize();
    // A survey has no statement page to switch to. An exam with an empty table keeps the action
    // visible but disabled, at the end of build().
    if (!exam)
        actionSwitch_view_boxes_statement->setVisible(false);
    if (table_data->rowCount() > 0)
        table_data->setCurrentCell(0, 0);
    // This is set after setCurrentCell(), so a slot run by that call still finds it false.
    _b_init_done = true;
    if (table_data->rowCount() == 0)
        actionSwitch_view_boxes_statement->setEnabled(false);
}

void set_names::fill_table(const std::vector<struct_student> &names)
{
    table_data->clearContents();
    table_data->setRowCount(0);
    // Only an empty list touches the row widgets; a list with people leaves them as they are.
    if (names.empty()) {
        enable_row_widgets(false);
        return;
    }
    for (const struct_student &s : names) {
        // The row count is also the index just past the last row, so each person is appended and
        // the list's order is kept.
        const int row = table_data->rowCount();
        table_data->insertRow(row);
        // The loop reads kColumns entries, so row_of_student() must give at least that many.
        const QStringList cells = names::row_of_student(s, _i32_use_code, _i32_use_group);
        for (int c = 0; c < names::kColumns; ++c)
            table_data->setItem(row, c, new name_table_item(cells[c]));
    }
}

void set_names::enable_row_widgets(bool enabled)
{
    // The buttons for adding a row and loading a file are left out, so an empty table can still be
    // filled.
    for (QWidget *w : std::initializer_list<QWidget *>{table_data, pushButton_rem_row, pushButton_duplicate,
                                                       button_export_to_csv, button_personalized_tests,
                                                       pushButton_rem_all_rows})
        w->setEnabled(enabled);
}

void set_names::setup_view_toolbar()
{
    _action_group_cursor = new QActionGroup(this);
    // At most one checkable action of the group is checked at a time. The order of adding is also
    // the tool bar's order, as the group's list is passed to addActions().
    _action_group_cursor->setExclusive(true);
    for (QAction *a : {actionPointer, actionGrabber, actionZoom_In, actionZoom_out, actionFit_to_width,
                       actionFit_to_window, actionOriginal_Size})
        _action_group_cursor->addAction(a);
    toolBar->addAction(actionSwitch_view_boxes_statement);
    toolBar->addSeparator();
    toolBar->addAction(actionPdf_viewer);
    toolBar->addActions(_action_group_cursor->actions());
    toolBar->addSeparator();
    toolBar->addAction(actionSave);
    // The empty widget takes the free space and pushes the Close action to the far end of the bar.
    auto *spacer = new QWidget(toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    toolBar->addWidget(spacer);
    toolBar->addAction(actionClose);
    // One connection serves the whole group, and the slot tells the actions apart by its argument.
    // For the two zoom actions it comes on top of their own connections in build().
    connect(_action_group_cursor, &QActionGroup::triggered, this, &set_names::actionGroupClicked);
    connect(actionSwitch_view_boxes_statement, &QAction::triggered, this,
            &set_names::switch_view_boxes_statement_checked);
    // The viewer action is outside the group, so opening a preview does not change the checked
    // tool.
    connect(actionPdf_viewer, &QAction::triggered, this, &set_names::filePrintPreview);
}

// The flag and the Save action change together here and in mark_saved(). Setting _b_modified alone
// would leave the action out of step with it.
void set_names::mark_modified()
{
    _b_modified = true;
    actionSave->setEnabled(true);
}

void set_names::mark_saved()
{
    _b_modified = false;
    actionSave->setEnabled(false);
}

// close() sends a close event, so closeEvent() runs just as it does for the window's own close
// button.
void set_names::cancel_new_exam() { close(); }

QString set_names::cell(int row, int column) const
{
    // item() is null for a cell that was never given an item; such a cell reads as an empty text.
    const QTableWidgetItem *item = table_data->item(row, column);
    return item ? item->text() : QString();
}

// Rows come in the order the table has now, so after a sort they follow the sorted order. Each has
// kColumns texts, with empty ones for cells without an item, so columns can be read by index.
std::vector<QStringList> set_names::table_rows() const
{
    std::vector<QStringList> rows;
    for (int r = 0; r < table_data->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < names::kColumns; ++c)
            row << cell(r, c);
        rows.push_back(row);
    }
    return rows;
}
