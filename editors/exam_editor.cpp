// The exam editor's construction, its set-ups (labels, statements tab, sheet
// view and tool bar), the modification flag, closing, and what it hears from
// the server and the labels window.
#include "editors/exam_editor.h"
#include "app/core/globals.h"
#include "app/core/text_helpers.h"
#include "app/file_helpers.h"
#include "app/label_widgets.h"
#include "app/message_box.h"
#include "app/window_helpers.h"
#include "connection/client_connection.h"
#include "connection/payload_parsers.h"
#include "connection/user_session.h"
#include "editors/exam_field_rules.h"
#include "editors/exam_record_wire.h"
#include "mainwindow/ventana_principal.h"
#include "statements/header_templates.h"
#include "statements/statement_table.h"
#include <QActionGroup>
#include <QCloseEvent>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolBar>

myQtApp::myQtApp(const QString &user_path, const QString &user, ClientConnection *connection,
                 const exam_parameters &exam, const std::vector<int> &test_codes,
                 const std::vector<struct_labels> &labels, const std::vector<struct_statement> &bank,
                 const struct_label_attributes &label_attributes, const QStringList &test_label_names,
                 const struct_statement_config &options, const struct_test_statements &test_statements,
                 bool duplicate, VentanaPrincipal *main_window)
{
    set_up_window(main_window, user_path, user, connection, test_codes);
    _b_test_in_server = true;
    _b_duplicate = duplicate;
    exam_param = exam;

    // The reference of a stored test cannot change; a duplicate gets a proposed one.
    spinBox_code->setValue(exam_param.QS_code_in.toInt(nullptr, 10));
    spinBox_num_id_cols->setValue(exam_param.QS_test_enunciado.toInt(nullptr, 10));
    spinBox_code->setEnabled(false);

    if (exam_param.QS_logo_file.size() <= 4) {
        check_insert_logo(0);
    } else {
        checkBox_logo->setChecked(true);
        check_insert_logo(1);
        const auto matches = listWidget_logo->findItems(exam_param.QS_logo_file, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!matches.isEmpty()) {
            listWidget_logo->setCurrentItem(matches.first());
            preview_logo();
        }
    }
    _i32_big_letters = 0;
    if (_b_duplicate)
        _b_test_in_server = false;
    create_logo_menu();
    fill_fields();
    connect_first_tab();

    _vec_statements = bank;
    setUp_statements();
    _struct_statement_config = options;
    _struct_test_statements = test_statements;
    statements::load_statements_into_table_test_edit(_struct_test_statements.QS_list_test_staments, _vec_statements,
                                                     labels, table_data);
    _b_inside_setup = false;
    // Stored options are whole only when the three samples came back.
    const struct_statement_config &o = _struct_statement_config;
    if (!o.QS_statements_style.isEmpty() && !o.QS_title_answers.isEmpty() && !o.QS_answers_style.isEmpty()) {
        o.write_to_form(option_widgets());
        draw_text_edit();
    }
    update_statement_buttons();

    _QS_list_test_labels = test_label_names;
    _vec_labels = labels;
    setUp_labels();
    set_test_labels(_QS_list_test_labels);
    _struct_label_attributes = label_attributes;
    set_modifications_false();
    setUp_zoom_view();
    statements::hide_columns(table_data);
    finish_construction(true);
}

myQtApp::myQtApp(const QString &user_path, const QString &user, ClientConnection *connection,
                 const std::vector<int> &test_codes, bool correction_file, const std::vector<struct_labels> &labels,
                 const std::vector<struct_statement> &bank, const struct_label_attributes &label_attributes,
                 VentanaPrincipal *main_window)
{
    set_up_window(main_window, user_path, user, connection, test_codes);
    _b_test_in_server = false;
    _b_duplicate = false;

    spinBox_code->setValue(exam_rules::propose_free_code(_vec_test_codes));
    lineEdit_test_logo->setEnabled(false);
    check_insert_logo(0);
    checkBox_4->setHidden(true);
    checkBox_4->setChecked(correction_file);
    lineEdit_name->setText(tr("New test"));
    spinBox1->setValue(20);
    spinBox2->setValue(4);
    checkBox->setChecked(true);
    checkBox_2->setChecked(true);
    checkBox_group->setChecked(true);
    lineEdit_test_title->setText(tr("Write the title for your test"));
    lineEdit_test_logo->setText(QStringLiteral(" "));
    _i32_big_letters = 0;
    create_logo_menu();
    connect_first_tab();

    setUp_statements();
    _vec_labels = labels;
    setUp_labels();
    _vec_statements = bank;
    _b_inside_setup = false;
    draw_text_edit();
    _struct_label_attributes = label_attributes;
    set_modifications_false();
    setUp_zoom_view();
    set_modifications_false();
    finish_construction(false);
}

myQtApp::~myQtApp() = default;

void myQtApp::set_up_window(VentanaPrincipal *main_window, const QString &user_path, const QString &user,
                            ClientConnection *connection, const std::vector<int> &test_codes)
{
    _main_window = main_window;
    _QS_user_path = user_path;
    _QS_user = user;
    _connection = connection;
    _vec_test_codes = test_codes;
    setupUi(this);
    if (main_window)
        center_child(main_window, this);
    setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    apply_background_style(QStringLiteral("myQtApp"), this);
    lineEdit_test_logo->hide();

    _label_logo = new QLabel(this);
    _label_logo->setBackgroundRole(QPalette::Base);
    _label_logo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    _label_logo->setScaledContents(false);
    scrollArea_logo->setBackgroundRole(QPalette::Dark);
    scrollArea_logo->setWidget(_label_logo);

    QStringList logos;
    list_logo_files(logos);
    listWidget_logo->addItems(logos);
    listWidget_logo->setToolTip(tr("Click right button to add/remove logo"));
    textEdit_instructions->setToolTip(tr("Only available if no ID is used."));
}

void myQtApp::create_logo_menu()
{
    _action_add_logo = new QAction(QIcon(QStringLiteral(":/myresources/IconSum.png")), tr("Add logo"), this);
    _action_remove_logo =
        new QAction(QIcon(QStringLiteral(":/myresources/IconDeleteManualMarks.png")), tr("Remove logo"), this);
    _menu_logo.addAction(_action_add_logo);
    _menu_logo.addAction(_action_remove_logo);
    connect(_action_add_logo, &QAction::triggered, this, &myQtApp::add_logo);
    connect(_action_remove_logo, &QAction::triggered, this, &myQtApp::removeLogo);
    connect(actionShow_all_labels, &QAction::triggered, this, &myQtApp::actionShow_all_labels_pressed);
}

void myQtApp::finish_construction(bool existing)
{
    table_data->setColumnHidden(statements::col_label_2, true);
    table_data->setColumnHidden(statements::col_label_3, true);
    menuEdit->setEnabled(false);
    _i32_current_tab = 0;
    if (existing)
        checkBox_use_ID_pressed();
}

// Made after the form holds the record, so that filling it neither redraws
// nor applies the limits between fields.
void myQtApp::connect_first_tab()
{
    connect(spinBox1, &QSpinBox::valueChanged, this, &myQtApp::update_answers_max);
    connect(spinBox1, &QSpinBox::valueChanged, this, &myQtApp::preview_mask_label);
    connect(checkBox_logo, &QCheckBox::stateChanged, this, &myQtApp::check_insert_logo);
    connect(checkBox_4, &QCheckBox::stateChanged, this, &myQtApp::set_limit_questions);
    connect(checkBox_4, &QCheckBox::stateChanged, this, &myQtApp::preview_mask_label);
    connect(checkBox_big_letters, &QCheckBox::stateChanged, this, &myQtApp::set_big_letters);
    connect(checkBox_big_letters, &QCheckBox::stateChanged, this, &myQtApp::preview_mask_label);
    connect(listWidget_logo, &QListWidget::itemSelectionChanged, this, &myQtApp::preview_logo);
    listWidget_logo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(listWidget_logo, &QWidget::customContextMenuRequested, this, &myQtApp::ShowContextMenu);
    for (QSpinBox *s : {spinBox_code, spinBox2, spinBox_num_id_cols})
        connect(s, &QSpinBox::valueChanged, this, &myQtApp::preview_mask_label);
    connect(checkBox, &QCheckBox::stateChanged, this, &myQtApp::preview_mask_label);
    connect(checkBox, &QCheckBox::stateChanged, this, &myQtApp::checkBox_use_ID_pressed);
    connect(checkBox_2, &QCheckBox::stateChanged, this, &myQtApp::preview_mask_label);
    connect(checkBox_group, &QCheckBox::stateChanged, this, &myQtApp::preview_mask_label);
    for (QLineEdit *e : {lineEdit_name, lineEdit_DNI, lineEdit_CODE, lineEdit_GROUP, lineEdit_test_title,
                         lineEdit_field_name, lineEdit_field_surname, lineEdit_field_date, lineEdit_test_logo})
        connect(e, &QLineEdit::textChanged, this, &myQtApp::preview_mask_label);
    connect(textEdit_instructions, &QTextEdit::textChanged, this, &myQtApp::preview_mask_label);
    connect(button_add_logo, &QPushButton::clicked, this, &myQtApp::add_logo);
    connect(button_del_logo, &QPushButton::clicked, this, &myQtApp::removeLogo);
    if (_connection)
        connect(_connection, &ClientConnection::newMessage, this, &myQtApp::procesarMensaje);
}

void myQtApp::setUp_labels()
{
    comboBox_label1->setStyleSheet(
        QStringLiteral("border: 1px solid gray;background-color:rgb(250, 250,250);border-width: 1px;border-radius: 5px;"));
    const QString style =
        QStringLiteral("border: 1px solid gray;background-color:rgb(250, 250, 250);border-width: 1px;border-radius: 5px;");
    comboBox_label2->setStyleSheet(style);
    comboBox_label3->setStyleSheet(style);
    for (QComboBox *c : {comboBox_label1, comboBox_label2, comboBox_label3})
        connect(c, &QComboBox::currentIndexChanged, this, &myQtApp::set_modifications_true);
    connect(button_add_label, &QPushButton::clicked, this, &myQtApp::add_label);
    connect(button_del_label, &QPushButton::clicked, this, &myQtApp::del_label);
    for (QComboBox *c : {comboBox_label1, comboBox_label2, comboBox_label3})
        c->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(comboBox_label1, &QWidget::customContextMenuRequested, this, &myQtApp::ShowContextMenu_comboLabel1);
    connect(comboBox_label2, &QWidget::customContextMenuRequested, this, &myQtApp::ShowContextMenu_comboLabel2);
    connect(comboBox_label3, &QWidget::customContextMenuRequested, this, &myQtApp::ShowContextMenu_comboLabel3);
    _action_open_labels =
        new QAction(QIcon(QStringLiteral(":/myresources/IconRightBlueArrow.png")), tr("Open Labels Menu"), this);
    for (QMenu *m : {&_menu_label1, &_menu_label2, &_menu_label3})
        m->addAction(_action_open_labels);
    connect(_action_open_labels, &QAction::triggered, this, &myQtApp::open_set_labels);
    for (QComboBox *c : {comboBox_label2, comboBox_label3}) {
        c->hide();
        c->setEnabled(false);
    }
    button_del_label->setEnabled(false);
    fill_comboboxes_with_labels(comboBox_label1, comboBox_label2, comboBox_label3, _vec_labels);
}

void myQtApp::set_test_labels(const QStringList &names)
{
    if (names.isEmpty())
        return;
    QComboBox *combos[3] = {comboBox_label1, comboBox_label2, comboBox_label3};
    int found = 0;
    for (int k = 0; k < 3 && k < names.size(); ++k) {
        const int index = combos[k]->findText(names[k].trimmed(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        combos[k]->setCurrentIndex(index);
        found += index > 0;
    }
    if (found == 2) {
        comboBox_label2->show();
        comboBox_label2->setEnabled(true);
        comboBox_label3->hide();
        comboBox_label3->setEnabled(false);
        button_del_label->setEnabled(true);
    } else if (found == 3) {
        for (QComboBox *c : {comboBox_label2, comboBox_label3}) {
            c->show();
            c->setEnabled(true);
        }
        button_del_label->setEnabled(true);
        button_add_label->setEnabled(false);
    }
}

void myQtApp::setUp_statements()
{
    _b_inside_setup = true;
    _text_edit_test.setReadOnly(true);
    statements::fill_header_template_combo(comboBox_header_template);
    textEdit_title->setHtml(
        QStringLiteral("<p align=\"center\" style=\" margin-top:12px; margin-bottom:12px; margin-left:0px; "
                       "margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:14pt; "
                       "font-weight:600;\">") +
        lineEdit_test_title->text().toHtmlEscaped() + QStringLiteral("</span></p>"));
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
    connect(&_text_edit_test, &QTextEdit::textChanged, this, &myQtApp::changed_done);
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

    if (table_data->rowCount() > 0) {
        table_data->selectRow(0);
        _i32_current_row = 0;
    }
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

void myQtApp::create_tool_actions()
{
    _action_group_tools = new QActionGroup(this);
    _action_group_tools->setExclusive(true);
    for (QAction *a : {actionPointer, actionGrabber, actionZoom_In, actionZoom_out, actionFit_to_width,
                       actionFit_to_window, actionOriginal_Size})
        _action_group_tools->addAction(a);
    toolBar->addAction(actionPrint_Preview);
    toolBar->addSeparator();
    toolBar->addActions(_action_group_tools->actions());
    toolBar->addSeparator();
    toolBar->addAction(actionSave);
    auto *spacer = new QWidget(toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    toolBar->addWidget(spacer);
    toolBar->addAction(actionClose);
    connect(actionSave, &QAction::triggered, this, &myQtApp::doSomething);
    connect(actionClose, &QAction::triggered, this, &myQtApp::cancel_new_exam);
    connect(actionHelp, &QAction::triggered, this, &myQtApp::show_help);
    connect(_action_group_tools, &QActionGroup::triggered, this, &myQtApp::actionGroupClicked);
}

void myQtApp::setUp_zoom_view()
{
    create_tool_actions();
    _d_scale = 1.0;
    _i32_tool_mode = kToolNone;
    _scene_zoom = new MyGraphicsScene_zoom<myQtApp>(QRectF(0, 0, 1, 1), this);
    _view_zoom = new QGraphicsView(_scene_zoom);
    _view_zoom->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    _view_zoom->setRenderHint(QPainter::Antialiasing, true);
    _view_zoom->setBackgroundBrush(QBrush(QColor(173, 193, 220), Qt::SolidPattern));
    _view_zoom->setWindowTitle(QStringLiteral("Zorvik Create/Edit test"));

    auto *central = new QWidget(this);
    _layout_central = new QHBoxLayout(central);
    _layout_central->addWidget(_view_zoom);
    _layout_central->addWidget(&_text_edit_test);
    _view_zoom->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    _text_edit_test.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCentralWidget(central);

    _view_zoom->viewport()->installEventFilter(this);
    setCursor(Qt::ArrowCursor);
    _i32_tool_mode = kToolNone;
    actionGroupClicked(actionPointer);
    _view_zoom->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);

    refresh_sheet_preview();
    set_scene_image(_view_zoom, _scene_zoom, _image_sheet);
    reset_view_zoom(_view_zoom, _d_scale);
}

// ---- modification flag and closing ---------------------------------------------

void myQtApp::set_modifications_true()
{
    _b_modifications_done = true;
    actionSave->setEnabled(true);
}

void myQtApp::set_modifications_false()
{
    _b_modifications_done = false;
    actionSave->setEnabled(false);
}

void myQtApp::changed_done()
{
    if (_i32_current_tab == 1)
        set_modifications_true();
}

void myQtApp::closeEvent(QCloseEvent *event)
{
    if (__b_forced_closed) {
        event->accept();
        return;
    }
    if (_b_modifications_done) {
        MessageRequest m;
        m.kind = MessageRequest::Warning;
        m.text = tr("There are changes that have not been saved.");
        m.informative = tr("Do you want to save them before closing?");
        m.buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
        const int answer = show_message(nullptr, m);
        if (answer == QMessageBox::Save) {
            // A refused save keeps the window, and the edits, open.
            if (save_test() != 1) {
                event->ignore();
                return;
            }
        } else if (answer != QMessageBox::Discard) {
            event->ignore();
            return;
        }
    }
    if (_b_test_created)
        create_test_folders(nullptr, QString::number(spinBox_code->value()), _QS_saved_name, true);
    event->accept();
    if (_main_window)
        _main_window->activateWindow();
}

void myQtApp::cancel_new_exam() { close(); }

// ---- the server and the labels window ---------------------------------------------

void myQtApp::procesarMensaje(ClientConnection *, QString comando, QString mensaje)
{
    if (comando != QLatin1String("STATEMENTS2"))
        return;
    const QString text = latin1_as_utf8(mensaje);
    if (!text.contains(__QS_sep_fields))
        return;
    struct_statement statement;
    if (parse_statement_fields(text.split(__QS_sep_fields, Qt::KeepEmptyParts), statement) != 1)
        return;
    for (int r = 0; r < table_data->rowCount(); ++r) {
        const QTableWidgetItem *item = table_data->item(r, statements::col_id);
        if (item && item->text().toUInt(nullptr, 10) == statement.ui32_statement_id) {
            modify_edit_row(statement);
            break;
        }
    }
    draw_text_edit();
}

void myQtApp::modify_edit_row(const struct_statement &statement)
{
    set_modifications_true();
    for (int r = 0; r < table_data->rowCount(); ++r) {
        const QTableWidgetItem *item = table_data->item(r, statements::col_id);
        if (item && item->text().toUInt(nullptr, 10) == statement.ui32_statement_id) {
            statements::modify_row_values(table_data, r, statement, _vec_labels);
            return;
        }
    }
}

void myQtApp::refresh_labels(const QString &payload)
{
    if (!_main_window)
        return;
    _main_window->load_labels(payload);
    _vec_labels = _main_window->session()->vec_labels;
    fill_comboboxes_with_labels(comboBox_label1, comboBox_label2, comboBox_label3, _vec_labels);
    set_test_labels(_QS_list_test_labels);
}
