// The exam editor's construction, its set-ups (statements tab, sheet view),
// the statements tab's modification flag, and what it hears from the server.
#include "editors/exam_editor.h"
#include "app/core/globals.h"
#include "app/core/text_helpers.h"
#include "connection/client_connection.h"
#include "connection/payload_parsers.h"
#include "statements/header_templates.h"
#include "statements/statement_table.h"
#include "statements/test_sheet_writer.h"
#include "app/window_helpers.h"
#include <QGraphicsView>

// Opens a stored exam. The order matters: the record's fields are filled before their signals are
// connected, the statements tab is set up before its rows and options arrive, and the state that
// counts as unmodified is recorded only once all of that is in the form.
myQtApp::myQtApp(const QString &user_path, const QString &user, ClientConnection *connection,
                 const exam_parameters &exam, const std::vector<int> &test_codes,
                 const std::vector<struct_labels> &labels, const std::vector<struct_statement> &bank,
                 const struct_label_attributes &label_attributes, const QStringList &test_label_names,
                 const struct_statement_config &options, const struct_test_statements &test_statements,
                 bool duplicate, VentanaPrincipal *main_window)
{
    set_up_window(main_window, user_path, user, connection, test_codes);
    b_existing = true;
    b_duplicate = duplicate;
    exam_param = exam;

    // The reference of a stored test cannot change; a duplicate gets a proposed one.
    spinBox_code->setValue(exam_param.QS_code_in.toInt(nullptr, 10));
    // toInt gives 0 for text that is not a number, and the spin box then brings it into its own
    // range.
    spinBox_num_id_cols->setValue(exam_param.QS_test_enunciado.toInt(nullptr, 10));
    spinBox_code->setEnabled(false);

    set_stored_logo(exam_param.QS_logo_file);
    i32_big_letters = 0;
    // From here on a duplicate counts as a new test, so fill_fields and the later steps already
    // find b_existing false.
    if (b_duplicate)
        b_existing = false;
    create_logo_menu();
    fill_fields();
    connect_first_tab();

    // The bank must be in the member before the table is loaded, since the rows are built from it
    // and the exam's list of statements.
    _vec_statements = bank;
    setUp_statements();
    _struct_statement_config = options;
    _struct_test_statements = test_statements;
    statements::load_statements_into_table_test_edit(_struct_test_statements.QS_list_test_staments, _vec_statements,
                                                     labels, table_data);
    // Each option the form takes would compose the printed test anew: it is
    // composed once, from the whole form.
    const struct_statement_config &o = _struct_statement_config;
    // An exam without stored samples keeps the settings that setUp_statements left in the form,
    // and the draw below is skipped too.
    if (o.samples_stored())
        o.write_to_form(option_widgets());
    // The flag was raised in setUp_statements and has to stay up while the options are written,
    // because their widgets are already connected to draw_text_edit.
    _b_inside_setup = false;
    if (o.samples_stored())
        draw_text_edit();
    update_statement_buttons();

    QSL_test_labels = test_label_names;
    vec_labels = labels;
    setup_label_widgets();
    select_test_labels(QSL_test_labels);
    _struct_label_attributes = label_attributes;
    set_modifications_false();
    // This is the baseline for changed_done. Taken before the rows and options were in place, it
    // would make an untouched exam look modified at the next redraw.
    _saved_statements_state = statements_tab_state();
    setUp_zoom_view();
    statements::hide_columns(table_data);
    finish_construction(true);
    note_server_copy();
}

// Opens an empty form for a new test. There is no record to load, so defaults take its place; they
// too are set before connect_first_tab. Unlike for a stored exam, the printed test is drawn in
// every case.
myQtApp::myQtApp(const QString &user_path, const QString &user, ClientConnection *connection,
                 const std::vector<int> &test_codes, bool correction_file, const std::vector<struct_labels> &labels,
                 const std::vector<struct_statement> &bank, const struct_label_attributes &label_attributes,
                 VentanaPrincipal *main_window)
{
    set_up_window(main_window, user_path, user, connection, test_codes);
    b_existing = false;
    b_duplicate = false;

    lineEdit_test_logo->setEnabled(false);
    check_insert_logo(0);
    checkBox_4->setHidden(true);
    // The box is hidden but still carries the chooser's decision. It is set before its signal is
    // connected, so set_limit_questions does not run for it; connect_first_tab applies the limits
    // instead.
    checkBox_4->setChecked(correction_file);
    spinBox1->setValue(20);
    spinBox2->setValue(4);
    set_new_test_defaults();
    i32_big_letters = 0;
    create_logo_menu();
    connect_first_tab();

    setUp_statements();
    vec_labels = labels;
    setup_label_widgets();
    _vec_statements = bank;
    _b_inside_setup = false;
    draw_text_edit();
    _struct_label_attributes = label_attributes;
    set_modifications_false();
    setUp_zoom_view();
    // Lowered a second time so that the window opens unmodified whatever setting up the view did
    // to the flag.
    set_modifications_false();
    _saved_statements_state = statements_tab_state();
    finish_construction(false);
}

myQtApp::~myQtApp() = default;

// setupUi must come before the rest: widgets_of hands its widgets to the shared base, and the
// action connected at the end is created by it as well.
void myQtApp::set_up_window(VentanaPrincipal *main, const QString &user_path, const QString &user,
                            ClientConnection *con, const std::vector<int> &test_codes)
{
    _QS_user_path = user_path;
    setupUi(this);
    set_up_shared(main, user, con, test_codes, QStringLiteral("myQtApp"), widgets_of(this));
    b_refill_logos_on_insert = true;
    connect(actionShow_all_labels, &QAction::triggered, this, &myQtApp::actionShow_all_labels_pressed);
}

void myQtApp::finish_construction(bool existing)
{
    table_data->setColumnHidden(statements::col_label_2, true);
    table_data->setColumnHidden(statements::col_label_3, true);
    fit_section_titles(table_data->horizontalHeader());
    menuEdit->setEnabled(false);
    // changed_done reacts only on tab 1, so redraws of the printed test do not mark the exam as
    // modified while the first tab is showing.
    _i32_current_tab = 0;
    if (existing)
        check_use_id();
}

// Made after the form holds the record, so that filling it does not redraw;
// the limits between fields are those of the sheet from the start.
void myQtApp::connect_first_tab()
{
    apply_sheet_limits();
    // Qt runs the slots of a signal in the order they were connected. A new question count
    // therefore adjusts the limit on answers before the preview is refreshed, and checkBox_4
    // likewise applies its limit first.
    connect(spinBox1, &QSpinBox::valueChanged, this, &myQtApp::update_answers_max);
    connect(spinBox1, &QSpinBox::valueChanged, this, &myQtApp::preview_mask_label);
    connect(checkBox_4, &QCheckBox::stateChanged, this, &myQtApp::set_limit_questions);
    connect(checkBox_4, &QCheckBox::stateChanged, this, &myQtApp::preview_mask_label);
    connect(spinBox2, &QSpinBox::valueChanged, this, &myQtApp::preview_mask_label);
    connect_shared_fields();
    // Without a connection the editor still opens, but it hears no statement updates.
    if (connection)
        connect(connection, &ClientConnection::newMessage, this, &myQtApp::procesarMensaje);
}

// Prepares the statements tab in three steps: starting values, connections, then one direct call
// of each handler that depends on a check box. It raises _b_inside_setup and leaves it raised; the
// constructor that called it lowers the flag when its own data is in place.
void myQtApp::setUp_statements()
{
    _b_inside_setup = true;
    _text_edit_test.setReadOnly(true);
    statements::fill_header_template_combo(comboBox_header_template);
    // Reads the title from the first tab, so that tab must be filled by now. The text's change
    // signal is connected further down, so setting it here starts no redraw.
    textEdit_title->setHtml(statements::sheet_title_html(lineEdit_test_title->text()));
    change_label_ID();
    change_label_code();
    change_label_group();
    checkBox_questions_title_style->setChecked(true);
    checkBox_questions_title_inline->setChecked(true);
    _i32_current_row = -1;
    frame->hide();
    dockWidget_statement_options->hide();
    _text_edit_test.hide();

    connect(pushButton_add_row, &QPushButton::clicked, this, &myQtApp::open_set_statements);
    connect(tabWidget, &QTabWidget::currentChanged, this, &myQtApp::change_tab);
    connect(pushButton_move_up, &QPushButton::clicked, this, &myQtApp::move_up_statement);
    connect(pushButton_move_down, &QPushButton::clicked, this, &myQtApp::move_down_statement);
    // Three signals share one slot because a click on the row already selected changes no
    // selection. A click on another row can run the slot twice, so it has to bear repetition.
    connect(table_data, &QTableWidget::itemSelectionChanged, this, &myQtApp::change_current_row_cursor);
    connect(table_data, &QTableWidget::cellActivated, this, &myQtApp::change_current_row_cursor);
    connect(table_data, &QTableWidget::cellClicked, this, &myQtApp::change_current_row_cursor);
    connect(pushButton_format, &QPushButton::clicked, this, &myQtApp::open_text_editor_title);
    connect(pushButton_format_2, &QPushButton::clicked, this, &myQtApp::open_text_editor_title_statements);
    connect(pushButton_format_3, &QPushButton::clicked, this, &myQtApp::open_text_editor_instructions);
    connect(pushButton_format_4, &QPushButton::clicked, this, &myQtApp::open_text_editor_answers_letters);
    connect(pushButton_format_st_info, &QPushButton::clicked, this, &myQtApp::open_text_editor_st_info_style);
    connect(pushButton_format_statements, &QPushButton::clicked, this, &myQtApp::open_text_editor_statement_style);
    connect(pushButton_format_answers, &QPushButton::clicked, this, &myQtApp::open_text_editor_answers_style);
    connect(pushButton_rem_row, &QPushButton::clicked, this, &myQtApp::do_removeRow);
    connect(pushButton_rem_all_rows, &QPushButton::clicked, this, &myQtApp::do_removeRow_all);
    connect(checkBox_student_info, &QCheckBox::stateChanged, this, &myQtApp::show_student_info_form);
    connect(checkBox_student_info, &QCheckBox::stateChanged, this, &myQtApp::draw_text_edit);
    for (QTextEdit *t : {textEdit_title_statements, textEdit_title_instructions, textEdit_title, textEdit_title_answers,
                         textEdit_st_info_style, textEdit_statements_style, textEdit_answers_style})
        connect(t, &QTextEdit::textChanged, this, &myQtApp::draw_text_edit);
    // Every redraw of the printed test ends up here, which is why changed_done compares states
    // instead of taking each text change for an edit.
    connect(&_text_edit_test, &QTextEdit::textChanged, this, &myQtApp::changed_done);
    // A plain option must be in this list, or toggling it leaves the printed test as it was until
    // something else redraws it. Boxes that also show, hide or enable other widgets have handlers
    // connected below.
    for (QCheckBox *c : {checkBox_st_name, checkBox_st_surname, checkBox_st_ID, checkBox_st_date, checkBox_st_code,
                         checkBox_st_group, checkBox_use_statements_size, checkBox_use_statements_color,
                         checkBox_use_statements_type, checkBox_use_statements_bold,
                         checkBox_use_statements_alignment, checkBox_use_answers_size, checkBox_use_answers_color,
                         checkBox_use_answers_type, checkBox_use_answers_bold, checkBox_logo_inline,
                         checkBox_answers_use_inline, checkBox_answers_use_new_line})
        connect(c, &QCheckBox::stateChanged, this, &myQtApp::draw_text_edit);
    for (QSpinBox *s : {spinBox_logo_alignment, spinBox_statements_lines_between,
                        spinBox_answers_lines_after_statement, spinBox_answers_lines_between})
        connect(s, &QSpinBox::valueChanged, this, &myQtApp::draw_text_edit);
    connect(comboBox_header_template, &QComboBox::currentIndexChanged, this, &myQtApp::draw_text_edit);
    connect(actionPrint_Preview, &QAction::triggered, this, &myQtApp::filePrintPreview);
    connect(checkBox_questions_title_style, &QCheckBox::stateChanged, this,
            &myQtApp::checkBox_questions_title_style_checked);
    connect(checkBox_questions_title_inline, &QCheckBox::stateChanged, this, &myQtApp::change_questions_style);
    connect(spinBox_size, &QSpinBox::valueChanged, this, &myQtApp::change_questions_style);
    connect(checkBox_answers_letters_style, &QCheckBox::stateChanged, this,
            &myQtApp::checkBox_answers_letters_style_checked);
    connect(checkBox_st_info_style, &QCheckBox::stateChanged, this, &myQtApp::checkBox_st_info_style_checked);
    connect(checkBox_statements_style, &QCheckBox::stateChanged, this, &myQtApp::checkBox_statements_style_checked);
    connect(checkBox_answers_style, &QCheckBox::stateChanged, this, &myQtApp::checkBox_answers_style_checked);
    connect(checkBox_show_logo, &QCheckBox::stateChanged, this, &myQtApp::checkBox_show_logo_checked);
    connect(checkBox_logo_inline, &QCheckBox::stateChanged, this, &myQtApp::checkBox_logo_inline_checked);
    connect(checkBox_answers_use_position, &QCheckBox::stateChanged, this,
            &myQtApp::checkBox_answers_use_position_checked);
    connect(checkBox_answers_use_new_line, &QCheckBox::stateChanged, this,
            &myQtApp::checkBox_answers_use_new_line_checked);

    // With an empty table no row is selected and the current row stays -1. A stored exam's
    // statements are loaded only after this method returns.
    if (table_data->rowCount() > 0) {
        table_data->selectRow(0);
        _i32_current_row = 0;
    }
    // Connecting a signal does not fire it, so the handlers are called once by hand to bring the
    // dependent widgets in line with the boxes' starting states.
    update_statement_buttons();
    show_student_info_form();
    checkBox_questions_title_style_checked();
    checkBox_answers_letters_style_checked();
    checkBox_st_info_style_checked();
    checkBox_statements_style_checked();
    checkBox_answers_style_checked();
    checkBox_show_logo_checked();
    checkBox_logo_inline_checked();
    checkBox_answers_use_position_checked();
    checkBox_answers_use_new_line_checked();
}

void myQtApp::setUp_zoom_view()
{
    setup_view(actionPrint_Preview, &_text_edit_test);
    graphicsView->setWindowTitle(QStringLiteral("Zorvik Create/Edit test"));
}

// ---- the statements tab's modification flag --------------------------------------

void myQtApp::changed_done()
{
    // The tab is tested first, so the two strings are built only when needed. The flag is only
    // ever raised here: undoing an edit by hand makes the states equal again but does not lower
    // it.
    if (_i32_current_tab == 1 && statements_tab_state() != _saved_statements_state)
        set_modifications_true();
}

// Joins the print options and the statement ids, so a changed option and an added or removed
// statement both show up as a difference.
QString myQtApp::statements_tab_state() const { return build_statement_config() + QLatin1Char('\n') + build_test_statements(); }

// ---- what the server says while the editor is open ---------------------------------------------

void myQtApp::procesarMensaje(ClientConnection *, QString comando, QString mensaje)
{
    // The connection's messages all arrive here, and only a statement sent by the server concerns
    // this editor.
    if (comando != QLatin1String("STATEMENTS2"))
        return;
    const QString text = latin1_as_utf8(mensaje);
    if (!text.contains(__QS_sep_fields))
        return;
    struct_statement statement;
    // Empty parts are kept so that each field stays at its position: with one empty field between
    // two others the split still gives three. A message that does not parse is dropped without
    // touching the table.
    if (parse_statement_fields(text.split(__QS_sep_fields, Qt::KeepEmptyParts), statement) != 1)
        return;
    for (int r = 0; r < table_data->rowCount(); ++r) {
        // A cell can have no item, hence the null check. The id is compared as a number, and the
        // search stops at the first row that has it.
        const QTableWidgetItem *item = table_data->item(r, statements::col_id);
        if (item && item->text().toUInt(nullptr, 10) == statement.ui32_statement_id) {
            modify_edit_row(statement);
            break;
        }
    }
    // Runs even when no row holds the statement; the printed test is then composed again from
    // unchanged rows.
    draw_text_edit();
}

// Looks the row up by id itself, so a caller needs only the statement. The modified flag is raised
// before the search, whether or not a row is found, so call it only for a statement the table
// holds, as procesarMensaje does.
void myQtApp::modify_edit_row(const struct_statement &statement)
{
    set_modifications_true();
    for (int r = 0; r < table_data->rowCount(); ++r) {
        const QTableWidgetItem *item = table_data->item(r, statements::col_id);
        if (item && item->text().toUInt(nullptr, 10) == statement.ui32_statement_id) {
            statements::modify_row_values(table_data, r, statement, vec_labels);
            return;
        }
    }
}
