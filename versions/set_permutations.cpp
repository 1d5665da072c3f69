// The versions window: construction, tool bar, wheel zoom, saved state.
#include "versions/set_permutations.h"
#include "app/field_guards.h"
#include "app/core/text_helpers.h"
#include "app/window_helpers.h"
#include "statements/version_rows.h"
#include "versions/permutations_scene.h"
#include "viewers/image_viewer.h"
#include "viewers/pdf_viewer.h"
#include <QActionGroup>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTime>

namespace {
// The fallback is only marked for translation where it is passed in and is translated here, at run
// time. A title of nothing but spaces counts as missing.
QString caption_or(const QString &title, const char *fallback)
{
    return title.trimmed().isEmpty() ? set_permutations::tr(fallback) : latin1_as_utf8(title);
}
}  // namespace

set_permutations::set_permutations(const QString &user, ClientConnection *client,
                                   const std::vector<permutations_answers> &versions, int use_code, int use_group,
                                   const std::string &exam_code, int num_questions, int num_answers,
                                   const exam_parameters &exam, const QStringList &test_entry,
                                   const struct_exam_permutation_statements &orders,
                                   const struct_statement_config &options,
                                   const struct_test_statements &test_statements,
                                   const std::vector<struct_labels> &labels, const std::vector<struct_statement> &bank,
                                   QWidget *main_window)
    : QMainWindow(nullptr), _main_window(main_window), _test_entry(test_entry), _exam_code(exam_code), _user(user),
      _client(client), _num_answers(num_answers), _use_code(use_code), _use_group(use_group),
      _exam_parameters(exam), _num_questions(num_questions)
{
    // All members are filled before build() runs, because it reads the header labels and the
    // question count and fills the statements table.
    _test_reference = exam.QS_code_in;
    _struct_statement_config = options;
    _struct_test_statements = test_statements;
    _struct_exam_permutation_statements = orders;
    _vec_labels = labels;
    _vec_statements = bank;
    _header_labels << caption_or(exam.QS_CODI_title, QT_TR_NOOP("Code")) << caption_or(exam.QS_group_title, QT_TR_NOOP("Group"));
    // Code and group take columns 0 and 1, so question n stands in column n + 1.
    for (int n = 1; n <= num_questions; ++n)
        _header_labels << tr("Q") + QString::number(n);
    build(true, versions, 0);
}

set_permutations::set_permutations(const QString &user, ClientConnection *client,
                                   const std::vector<permutations_answers> &versions, int use_code, int use_group,
                                   const std::string &exam_code, int num_questions, int num_subjects,
                                   const encuesta_parameters &survey, const QStringList &test_entry,
                                   QWidget *main_window)
    : QMainWindow(nullptr), _main_window(main_window), _test_entry(test_entry), _exam_code(exam_code), _user(user),
      _client(client), _num_answers(survey.QS_num_boxes.toInt()), _use_code(use_code), _use_group(use_group),
      _encuesta_parameters(survey), _num_questions(num_questions)
{
    _test_reference = survey.QS_code_in;
    _header_labels << caption_or(survey.QS_CODI_title, QT_TR_NOOP("Code")) << caption_or(survey.QS_group_title, QT_TR_NOOP("Group"));
    // Subjects run fastest: question n and subject s stand in column 2 + (n - 1) × num_subjects +
    // s. With 3 subjects, question 2 and subject 1 are in column 6. A subject without a title
    // leaves the label ending in the underscore.
    for (int n = 1; n <= num_questions; ++n)
        for (int s = 0; s < num_subjects; ++s)
            // Subject titles travel as Latin-1: stored, they are the text itself.
            _header_labels << tr("Q") + QString::number(n) + QLatin1Char('_') +
                                  (survey.vec_QS_subject_titles.size() > size_t(s)
                                       ? survey.vec_QS_subject_titles[size_t(s)]
                                       : QString());
    build(false, versions, num_subjects);
}

set_permutations::~set_permutations() = default;

// Shared by both constructors, and dependent on its order: widgets first, then the preview, the
// table contents, the connections, the starting tool and images, and last the first selection and
// the saved state. with_statements is true for an exam; num_subjects counts only for a survey.
void set_permutations::build(bool with_statements, const std::vector<permutations_answers> &versions,
                             int num_subjects)
{
    _random.seed(quint32(QTime::currentTime().msec()));
    // Creates the tables, buttons and actions that the rest of this method uses, so nothing that
    // touches them can come earlier.
    setupUi(this);
    guard_field_limits(this);
    if (_main_window)
        center_child(_main_window, this);
    apply_background_style(QStringLiteral("set_permutations"), this);
    _b_edit_permutation = true;
    // With sorting on, a table may move a row as soon as one of its cells is set, and the row
    // number used while filling would then point at another version.
    table_answers->setSortingEnabled(false);

    // The scene receives the addresses of the cursor kind and the mouse flag, not their values, so
    // it shares this state with the window.
    _scene = new MyGraphicsScene_permutations(&_ui32_kind_of_cursor, &_b_mouse_pressed, 0, 0, 1, 1, this);
    auto *central = new QWidget(this);
    _view = new QGraphicsView(_scene, central);
    // Zooming keeps the point under the mouse in place.
    _view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    _view->setRenderHints(with_statements ? QPainter::Antialiasing
                                          : QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    _view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    _view->setBackgroundBrush(QBrush(QColor(173, 193, 220), Qt::SolidPattern));
    auto *layout = new QHBoxLayout(central);
    layout->addWidget(_view);
    if (with_statements) {
        _layout_preview = layout;
        _view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        _text_edit_statements.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The layout makes this editor a child of the central widget although it is a member
        // object. Members are destroyed before the base class deletes its children, and the editor
        // then leaves its parent, so it is not deleted twice.
        layout->addWidget(&_text_edit_statements);
    }
    _text_edit_statements.hide();
    setCentralWidget(central);
    setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));

    // The columns must exist before the rows are filled, as the fill addresses cells by column
    // number.
    table_answers->setColumnCount(int(_header_labels.size()));
    table_answers->setHorizontalHeaderLabels(_header_labels);
    table_answers->clearContents();
    if (with_statements) {
        table_statements->setColumnCount(int(_header_labels.size()));
        table_statements->setHorizontalHeaderLabels(_header_labels);
        table_statements->clearContents();
    }
    // A survey has one answer column for each question and subject: 10 questions with 3 subjects
    // make 30, besides code and group.
    fill_table_answers(versions, with_statements ? _num_questions : _num_questions * num_subjects);
    if (table_answers->rowCount() == 0)
        enable_row_buttons(false);

    if (with_statements) {
        fill_table_statements();
        _text_edit_statements.setReadOnly(true);
        _table_statements_selected_permutation.setColumnCount(20);
    }

    // Wheel events over the preview arrive at the viewport, not at the view itself, so the filter
    // is installed there.
    _view->viewport()->installEventFilter(this);
    // The connections come after the first fill, so that loading the versions does not run the
    // cell checks as if someone had typed each value. qOverload picks the do_insertRow without
    // arguments, because another one takes two lists.
    connect(pushButton_add_row, &QPushButton::clicked, this, qOverload<>(&set_permutations::do_insertRow));
    connect(pushButton_add_row_rand, &QPushButton::clicked, this, &set_permutations::do_insertRow_random);
    connect(pushButton_rem_row, &QPushButton::clicked, this, &set_permutations::do_removeRow);
    connect(pushButton_duplicate, &QPushButton::clicked, this, &set_permutations::do_duplicate_perm);
    connect(table_answers, &QTableWidget::cellChanged, this, &set_permutations::check_inserted_value);
    connect(table_answers, &QTableWidget::itemSelectionChanged, this, &set_permutations::change_current_row_cursor);
    connect(table_statements, &QTableWidget::cellChanged, this, &set_permutations::check_inserted_value_statements);
    connect(table_statements, &QTableWidget::itemSelectionChanged, this,
            &set_permutations::change_current_row_cursor_statements);
    connect(button_permutation_tests, &QPushButton::clicked, this, &set_permutations::export_permutation_tests);
    connect(button_load_file, &QPushButton::clicked, this, &set_permutations::open_csv);
    connect(pushButton_rem_all_rows, &QPushButton::clicked, this, &set_permutations::do_removeRow_all);
    connect(button_export_to_csv, &QPushButton::clicked, this, &set_permutations::export_to_csv);
    connect(actionImport_From_Excel_csv, &QAction::triggered, this, &set_permutations::open_csv);
    connect(actionExport_to_Excel, &QAction::triggered, this, &set_permutations::export_to_csv);
    connect(actionSave, &QAction::triggered, this, &set_permutations::save_versions);
    connect(actionClose, &QAction::triggered, this, &set_permutations::cancel_new_exam);
    connect(actionGenerate_templates_PDF, &QAction::triggered, this, &set_permutations::export_permutation_tests);
    connect(actionAdd_Permutation, &QAction::triggered, this, qOverload<>(&set_permutations::do_insertRow));
    connect(actionAdd_random_permutation, &QAction::triggered, this, &set_permutations::do_insertRow_random);
    connect(actionDuplicate_Permutation, &QAction::triggered, this, &set_permutations::do_duplicate_perm);
    connect(actionRemove_Row, &QAction::triggered, this, &set_permutations::do_removeRow);
    connect(actionRemove_All_rows, &QAction::triggered, this, &set_permutations::do_removeRow_all);
    // The Edit menu's entries do what their names say.
    connect(action_Add_Permutation, &QAction::triggered, this, qOverload<>(&set_permutations::do_insertRow));
    connect(action_Copy_Permutation, &QAction::triggered, this, &set_permutations::do_duplicate_perm);
    connect(action_Delete_Row, &QAction::triggered, this, &set_permutations::do_removeRow);
    connect(actionZoom_In, &QAction::triggered, this, &set_permutations::zoomIn);
    connect(actionZoom_out, &QAction::triggered, this, &set_permutations::zoomOut);
    connect(button_sort, &QPushButton::clicked, this, &set_permutations::change_sorting);
    // The slot receives the index of the clicked column.
    connect(table_answers->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &set_permutations::display_message);
    actionZoom_out->setShortcut(QKeySequence(tr("Ctrl+-")));
    actionZoom_In->setShortcut(QKeySequence(tr("Ctrl++")));

    _b_mouse_pressed = false;
    setup_toolbar_actions();
    // Called directly to put the pointer tool in force from the start, as no action has been
    // triggered yet. The view and scene must already exist.
    actionGroupClicked(actionPointer);
    compute_template_image();
    compute_mask_casillas();

    setCursor(Qt::ArrowCursor);
    reset_background_view(_Qim_display, _Qim_mask);
    _b_answers_table_active = true;
    // Raised before the first row is selected below, because that selection already reaches
    // change_current_row_cursor.
    _b_tables_ready = true;

    // A survey keeps the statements table as an empty, hidden widget, so code that touches both
    // tables needs no null test.
    if (!with_statements) {
        label->hide();
        table_statements->hide();
        actionSwitch_view_boxes_statement->setVisible(false);
    }
    normalSize();
    if (table_answers->rowCount() > 0)
        table_answers->setCurrentCell(0, 0);
    // Comes after the fill and the first selection, so whatever their handlers did, the window
    // opens with nothing to save.
    set_saved_state();
    // Solutions start switched on for an exam and off for a survey.
    _b_print_solutions = with_statements;

    for (QTableWidget *t : {table_answers, table_statements}) {
        // Unused code and group columns are hidden, not removed, so answers begin at column 2 in
        // every table.
        t->setColumnHidden(0, _use_code == 0);
        t->setColumnHidden(1, _use_group == 0);
        t->resizeColumnsToContents();
    }
    if (table_answers->rowCount() == 0)
        actionSwitch_view_boxes_statement->setEnabled(false);
}

// Appends a row for each version whose code and group pair is not yet in the table. answer_columns
// leaves out the code and group columns.
void set_permutations::fill_table_answers(const std::vector<permutations_answers> &versions, int answer_columns)
{
    for (const permutations_answers &v : versions) {
        // A field not in use holds a single space, and a group in use is padded to two digits: 7
        // becomes 07 and 12 stays 12. Rows are looked up by these texts, so other code must write
        // them in the same form.
        const QString code_text = _use_code == 1 ? QString::number(v.code) : QStringLiteral(" ");
        const QString group_text =
            _use_group == 1 ? QStringLiteral("%1").arg(v.group, 2, 10, QLatin1Char('0')) : QStringLiteral(" ");
        // The first version with a pair wins and later ones are skipped. When neither code nor
        // group is in use, every version has the same pair.
        if (statements::find_code_group_row(table_answers, code_text, group_text) >= 0)
            continue;
        const int row = table_answers->rowCount();
        table_answers->insertRow(row);
        table_answers->setItem(row, 0, new QTableWidgetItem(code_text));
        table_answers->setItem(row, 1, new QTableWidgetItem(group_text));
        // Every answer cell gets an item holding A first, so the next loop can set texts without a
        // null test. With 5 columns, the answers B and C give B, C, A, A, A, and letters beyond
        // the last column are dropped.
        for (int c = 0; c < answer_columns; ++c)
            table_answers->setItem(row, c + 2, new QTableWidgetItem(QStringLiteral("A")));
        for (size_t i = 0; i < v.vec_answers.size() && int(i) < answer_columns; ++i)
            table_answers->item(row, int(i) + 2)->setText(QString(QLatin1Char(v.vec_answers[i])));
    }
}

// Groups the tools and lays out the tool bar in display order. It needs the actions from setupUi,
// and build() calls it before choosing the pointer tool.
void set_permutations::setup_toolbar_actions()
{
    _tool_group = new QActionGroup(this);
    // Among the checkable actions of the group, checking one unchecks the others.
    _tool_group->setExclusive(true);
    for (QAction *a : {actionPointer, actionGrabber, actionZoom_In, actionZoom_out, actionFit_to_width,
                       actionFit_to_window, actionOriginal_Size})
        _tool_group->addAction(a);
    toolBar->addAction(actionSwitch_view_boxes_statement);
    toolBar->addSeparator();
    toolBar->addAction(actionPdf_viewer);
    toolBar->addAction(actionEdit_in_Viewer);
    toolBar->addSeparator();
    toolBar->addActions(_tool_group->actions());
    toolBar->addSeparator();
    toolBar->addAction(actionSave);
    auto *spacer = new QWidget(toolBar);
    // The empty widget takes up the spare width and pushes the close action to the far end of the
    // bar.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    toolBar->addWidget(spacer);
    toolBar->addAction(actionClose);
    // One slot serves the whole group and tells the tools apart by the action it is given. The two
    // zoom actions also have their own connections, made in build().
    connect(_tool_group, &QActionGroup::triggered, this, &set_permutations::actionGroupClicked);
    connect(actionEdit_in_Viewer, &QAction::triggered, this, &set_permutations::edit_noedit_test_permutation);
    connect(actionSwitch_view_boxes_statement, &QAction::triggered, this,
            &set_permutations::switch_view_boxes_statement_checked);
    connect(actionPdf_viewer, &QAction::triggered, this, &set_permutations::filePrintPreview);
}

void set_permutations::enable_row_buttons(bool enabled)
{
    // The list type is spelled out because the pointers have different widget types, from which
    // the compiler could deduce no common one. The buttons for adding and loading versions are
    // left out, so an empty table can still be filled.
    for (QWidget *w : std::initializer_list<QWidget *>{table_answers, pushButton_rem_row, pushButton_duplicate,
                                                       button_export_to_csv, button_permutation_tests,
                                                       pushButton_rem_all_rows})
        w->setEnabled(enabled);
}

void set_permutations::set_saved_state()
{
    // The flag and the save action change together here and in set_unsaved_state; setting the flag
    // alone would leave the action out of step.
    _b_unsaved_changes = false;
    actionSave->setEnabled(false);
}

void set_permutations::set_unsaved_state()
{
    _b_unsaved_changes = true;
    actionSave->setEnabled(true);
}

// Goes through close(), so closeEvent handles this the same way as the window's own close button.
void set_permutations::cancel_new_exam() { close(); }

bool set_permutations::eventFilter(QObject *obj, QEvent *event)
{
    // No value means the event is not a zoom gesture on the preview; returning false lets it go
    // on, so plain scrolling still works.
    const std::optional<int> steps = ctrl_wheel_steps(obj, event, _view->viewport());
    if (!steps)
        return false;
    // Only the sign counts: 3 steps in one event still zoom once, by 1.25. Zero steps change
    // nothing, but the event is consumed all the same.
    if (*steps > 0)
        zoomIn();
    else if (*steps < 0)
        zoomOut();
    return true;
}

// Copies the table row by row, hidden columns included, so an index in the result equals the
// column number in the table.
std::vector<QStringList> set_permutations::table_texts(QTableWidget *table)
{
    std::vector<QStringList> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *item = table->item(r, c);
            // A cell that was never set has no item; it yields an empty text, which keeps each row
            // at its full length.
            row << (item ? item->text() : QString());
        }
        rows.push_back(row);
    }
    return rows;
}
