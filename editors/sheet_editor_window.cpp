// The shared editor window: set-up, the sheet view and its tools, the
// modification flag, the form's shared fields, the checks, drawing and
// bookkeeping of a save, and closing.
#include "editors/sheet_editor_window.h"
#include "app/pdf_export.h"
#include "app/core/globals.h"
#include "app/core/safe_name.h"
#include "app/core/text_helpers.h"
#include "app/field_guards.h"
#include "app/file_helpers.h"
#include "app/lost_connection_windows.h"
#include "app/message_box.h"
#include "sheets/sheet_frame.h"
#include "sheets/student_box.h"
#include "app/window_helpers.h"
#include "connection/client_connection.h"
#include "connection/login_check.h"
#include "connection/user_session.h"
#include "editors/editor_rules.h"
#include "mainwindow/ventana_principal.h"
#include "mainwindow/window_factory.h"
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QSpinBox>
#include <QAbstractSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

namespace {
// show_mask and save_test write to this same path, so each replaces the sheet the other left.
QString pdf_aux_path() { return __QS_path_user + QStringLiteral("pdf_aux.pdf"); }
}  // namespace

sheet_editor_window::~sheet_editor_window() = default;

void sheet_editor_window::set_up_shared(VentanaPrincipal *main, const QString &user, ClientConnection *con,
                                        const std::vector<int> &used_codes, const QString &style_selector,
                                        const shared_widgets &w)
{
    // Has to run before the other set-up methods, since they reach the form's widgets through w_.
    w_ = w;
    main_window = main;
    QS_user = user;
    connection = con;
    vec_used_codes = used_codes;
    if (main)
        center_child(main, this);
    apply_background_style(style_selector, this);
    // Hidden, but in use: this field holds the name of the chosen logo, which shared_form_values
    // and logo_path read, and its change of text redraws the sheet.
    w_.lineEdit_test_logo->hide();
    setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));

    logo_label = new QLabel(this);
    logo_label->setBackgroundRole(QPalette::Base);
    // The label follows the area's size and not the picture's; preview_logo scales the picture
    // itself, so the label must not scale it again.
    logo_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    logo_label->setScaledContents(false);
    w_.scrollArea_logo->setBackgroundRole(QPalette::Dark);
    w_.scrollArea_logo->setWidget(logo_label);

    QStringList logos;
    list_logo_files(logos);
    w_.listWidget_logo->addItems(logos);
    w_.listWidget_logo->setToolTip(tr("Click right button to add/remove logo"));
    w_.textEdit_instructions->setToolTip(tr("Only available if no ID is used."));
    guard_field_limits(this);
}

void sheet_editor_window::set_new_test_defaults()
{
    // The code proposed depends on vec_used_codes, so set_up_shared must have stored the list
    // before.
    w_.spinBox_code->setValue(editor_rules::propose_free_code(vec_used_codes));
    w_.lineEdit_name->setText(tr("New test"));
    for (QCheckBox *c : {w_.checkBox, w_.checkBox_2, w_.checkBox_group})
        c->setChecked(true);
    w_.lineEdit_test_title->setText(tr("Write the title for your test"));
    // The blank stands for no logo, as in check_insert_logo.
    w_.lineEdit_test_logo->setText(QStringLiteral(" "));
}

void sheet_editor_window::create_logo_menu()
{
    action_add_logo = new QAction(QIcon(QStringLiteral(":/myresources/IconSum.png")), tr("Add logo"), this);
    action_remove_logo =
        new QAction(QIcon(QStringLiteral(":/myresources/IconDeleteManualMarks.png")), tr("Remove logo"), this);
    menu_logo.addAction(action_add_logo);
    menu_logo.addAction(action_remove_logo);
    // The menu leads to the same slots as the two buttons connected in connect_shared_fields, so
    // both ways run the same checks.
    connect(action_add_logo, &QAction::triggered, this, &sheet_editor_window::add_logo);
    connect(action_remove_logo, &QAction::triggered, this, &sheet_editor_window::removeLogo);
}

void sheet_editor_window::connect_shared_fields()
{
    using W = sheet_editor_window;
    // Qt runs the slots of a signal in the order they were connected. check_use_id,
    // check_insert_logo and set_big_letters are therefore connected before the redraw below:
    // set_big_letters, for one, must have stored the new value when the sheet is drawn, because
    // shared_form_values reads that number and not the box.
    connect(w_.checkBox, &QCheckBox::stateChanged, this, &W::check_use_id);
    connect(w_.checkBox_logo, &QCheckBox::stateChanged, this, &W::check_insert_logo);
    connect(w_.listWidget_logo, &QListWidget::itemSelectionChanged, this, &W::preview_logo);
    w_.listWidget_logo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w_.listWidget_logo, &QWidget::customContextMenuRequested, this, &W::ShowContextMenu);
    connect(w_.checkBox_big_letters, &QCheckBox::stateChanged, this, &W::set_big_letters);
    for (QSpinBox *s : {w_.spinBox_code, w_.spinBox_num_id_cols})
        connect(s, &QSpinBox::valueChanged, this, &W::preview_mask_label);
    for (QCheckBox *c : {w_.checkBox_big_letters, w_.checkBox, w_.checkBox_2, w_.checkBox_group})
        connect(c, &QCheckBox::stateChanged, this, &W::preview_mask_label);
    // The hidden logo field is in this list, so choosing a logo redraws the sheet through the text
    // that preview_logo sets.
    for (QLineEdit *e : {w_.lineEdit_name, w_.lineEdit_DNI, w_.lineEdit_CODE, w_.lineEdit_GROUP, w_.lineEdit_test_title,
                         w_.lineEdit_field_name, w_.lineEdit_field_surname, w_.lineEdit_field_date,
                         w_.lineEdit_test_logo})
        connect(e, &QLineEdit::textChanged, this, &W::preview_mask_label);
    connect(w_.textEdit_instructions, &QTextEdit::textChanged, this, &W::preview_mask_label);
    // The titles are printed in boxes of a fixed width, in the student box
    // and the grids' above theirs: one that would be cut in any of them is
    // refused as it is typed.
    for (QLineEdit *e : student_title_fields())
        limit_printed_text(e, [this, e](const QString &text) { return title_fits(e, text, w_.checkBox_big_letters->isChecked()); });
    connect(w_.button_add_logo, &QPushButton::clicked, this, &W::add_logo);
    connect(w_.button_del_logo, &QPushButton::clicked, this, &W::removeLogo);
}

// ---- the form's shared fields ------------------------------------------------------

void sheet_editor_window::fill_shared_fields(const stored_fields &p)
{
    // A text that is not a number counts as 0, and the spin box moves a value outside its range to
    // the nearest limit.
    w_.spinBox_code->setValue(p.code.toInt(nullptr, 10));
    // A copy can not keep the code of the test it comes from, so the stored one is replaced by a
    // free one.
    if (b_duplicate)
        w_.spinBox_code->setValue(editor_rules::propose_free_code(vec_used_codes));
    // The name is taken without conversion, as leading_fields writes it without turning it into
    // UTF-8 bytes.
    w_.lineEdit_name->setText(p.name);
    // A flag that is not 1 leaves the box as the form has it.
    if (p.use_id.toInt() == 1)
        w_.checkBox->setChecked(true);
    // Called by hand because setChecked sends no signal when the state stays the same, or when the
    // fields are not connected yet; the column count would then keep a visibility that does not
    // match the box.
    check_use_id();
    if (p.use_code.toInt() == 1)
        w_.checkBox_2->setChecked(true);
    if (p.use_group.toInt() == 1)
        w_.checkBox_group->setChecked(true);
    if (p.big_letters.toInt() == 1) {
        // The number is set along with the box, as the box's signal may not be connected yet and
        // shared_form_values reads the number.
        i32_big_letters = 1;
        w_.checkBox_big_letters->setChecked(true);
    }
    // These travel as UTF-8 bytes, one per character.
    w_.lineEdit_DNI->setText(latin1_as_utf8(p.id_title));
    w_.lineEdit_CODE->setText(latin1_as_utf8(p.code_title));
    w_.lineEdit_GROUP->setText(latin1_as_utf8(p.group_title));
    w_.lineEdit_test_title->setText(latin1_as_utf8(p.test_title));
    w_.textEdit_instructions->setText(latin1_as_utf8(p.instructions));
    w_.lineEdit_field_name->setText(latin1_as_utf8(p.field_name));
    w_.lineEdit_field_surname->setText(latin1_as_utf8(p.field_surname));
    w_.lineEdit_field_date->setText(latin1_as_utf8(p.field_date));
    w_.lineEdit_test_logo->setText(p.logo_file);
}

record_wire::common_fields sheet_editor_window::shared_form_values() const
{
    // The values are returned as typed; cleaning and conversion belong to record_wire, so that the
    // sheet and the record can each take the form they need.
    record_wire::common_fields f;
    f.code = w_.spinBox_code->value();
    f.use_id = w_.checkBox->isChecked();
    f.use_code = w_.checkBox_2->isChecked();
    f.use_group = w_.checkBox_group->isChecked();
    f.test_name = w_.lineEdit_name->text();
    f.id_title = w_.lineEdit_DNI->text();
    f.code_title = w_.lineEdit_CODE->text();
    f.group_title = w_.lineEdit_GROUP->text();
    f.test_title = w_.lineEdit_test_title->text();
    // Plain text only: any formatting pasted into the instructions is dropped here.
    f.instructions = w_.textEdit_instructions->document()->toPlainText();
    f.logo_file = w_.lineEdit_test_logo->text();
    f.field_name = w_.lineEdit_field_name->text();
    f.field_surname = w_.lineEdit_field_surname->text();
    f.field_date = w_.lineEdit_field_date->text();
    f.big_letters = i32_big_letters == 1;
    return f;
}

std::array<QLineEdit *, 6> sheet_editor_window::student_title_fields() const
{
    // title_fits pairs these by position with the printed fields, so a change of order here needs
    // the same change there.
    return {w_.lineEdit_DNI,        w_.lineEdit_CODE,          w_.lineEdit_GROUP,
            w_.lineEdit_field_name, w_.lineEdit_field_surname, w_.lineEdit_field_date};
}

bool sheet_editor_window::title_fits(const QLineEdit *edit, const QString &text, bool big_letters) const
{
    const std::array<QLineEdit *, 6> fields = student_title_fields();
    const std::array<student_field, 6> printed{field_id, field_code, field_group, field_name, field_surname, field_date};
    // The position found picks the printed field: the group title is at 2, which gives
    // field_group. An edit that is not one of the six gives 6, and 6 % 6 is 0, so the index stays
    // inside the array and the text is measured as the ID title.
    const auto at = std::find(fields.begin(), fields.end(), edit);
    // Where this sheet prints it, beside the grids it prints.
    return title_fits_where_printed(printed[std::size_t(at - fields.begin()) % printed.size()], text, big_letters,
                                    w_.spinBox_num_id_cols->value(), w_.checkBox->isChecked() ? 1 : 0,
                                    w_.checkBox_2->isChecked() ? 1 : 0, w_.checkBox_group->isChecked() ? 1 : 0);
}

void sheet_editor_window::set_big_letters(int state)
{
    i32_big_letters = state != 0 ? 1 : 0;
    // Smaller letters can not cut a title that fitted, and while the window is hidden the form is
    // still being filled, so neither case warns.
    if (!state || !isVisible())
        return;
    // Bigger letters may cut a title that fitted: said, never cut silently.
    QStringList cut;
    // The size is passed as true instead of being read from the box, since this point is reached
    // only with big letters on. Empty titles print nothing and are skipped.
    for (QLineEdit *e : student_title_fields())
        if (!e->text().isEmpty() && !title_fits(e, e->text(), true))
            cut << tr("\"%1\"").arg(e->text());
    // All titles that are cut go into one message. Big letters stay on: this informs and does not
    // undo the choice.
    if (!cut.isEmpty())
        show_warning(nullptr, tr("With big letters these titles do not fit where the sheet prints them: %1.")
                                  .arg(cut.join(QStringLiteral(", "))),
                     tr("Please, shorten them: the sheet prints them in smaller letters to show them whole."));
}

void sheet_editor_window::check_use_id(int)
{
    // The state is read from the box and the argument is ignored, so fill_shared_fields can call
    // this without a signal.
    const bool on = w_.checkBox->isChecked();
    w_.label_num_ID_cols->setVisible(on);
    w_.spinBox_num_id_cols->setVisible(on);
}

// ---- the sheet view and its tools ---------------------------------------------------

void sheet_editor_window::setup_view(QAction *leading_action, QWidget *beside_view)
{
    // The group is exclusive, so choosing one tool releases the one before; its single triggered
    // signal serves all seven actions.
    action_group = new QActionGroup(this);
    action_group->setExclusive(true);
    for (QAction *a : {w_.actionPointer, w_.actionGrabber, w_.actionZoom_In, w_.actionZoom_out, w_.actionFit_to_width,
                       w_.actionFit_to_window, w_.actionOriginal_Size})
        action_group->addAction(a);
    if (leading_action)
        w_.toolBar->addAction(leading_action);
    w_.toolBar->addSeparator();
    w_.toolBar->addActions(action_group->actions());
    w_.toolBar->addSeparator();
    w_.toolBar->addAction(w_.actionSave);
    // The empty widget takes all the free width and so pushes Close to the far end of the tool
    // bar.
    auto *spacer = new QWidget(w_.toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    w_.toolBar->addWidget(spacer);
    w_.toolBar->addAction(w_.actionClose);
    connect(w_.actionSave, &QAction::triggered, this, &sheet_editor_window::doSomething);
    connect(w_.actionClose, &QAction::triggered, this, &sheet_editor_window::close_widget);
    connect(w_.actionHelp, &QAction::triggered, this, &sheet_editor_window::show_help);
    connect(action_group, &QActionGroup::triggered, this, &sheet_editor_window::actionGroupClicked);

    d_scale = 1.0;
    i32_tool_mode = kToolNone;
    // The scene starts at 1 by 1 because there is no picture yet; set_scene_image is given the
    // sheet further down.
    scene = new MyGraphicsScene_zoom<sheet_editor_window>(QRectF(0, 0, 1, 1), this);
    graphicsView = new QGraphicsView(scene);
    graphicsView->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    graphicsView->setRenderHint(QPainter::Antialiasing, true);
    graphicsView->setBackgroundBrush(QBrush(QColor(173, 193, 220), Qt::SolidPattern));

    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    layout->addWidget(graphicsView);
    if (beside_view) {
        layout->addWidget(beside_view);
        graphicsView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        beside_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    setCentralWidget(central);

    // Wheel events reach the viewport and not the view itself, so the filter must sit there;
    // eventFilter compares with the same object.
    graphicsView->viewport()->installEventFilter(this);
    setCursor(Qt::ArrowCursor);
    i32_tool_mode = kToolNone;
    // The pointer is made the starting tool through the handler that a click on its action runs.
    actionGroupClicked(w_.actionPointer);
    graphicsView->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);

    // These three steps keep their order: the sheet is drawn, put into the scene, and only then is
    // the zoom set for it. The picture is set again here because refresh_sheet_preview returns
    // early, without setting it, when the drawing fails.
    refresh_sheet_preview();
    set_scene_image(graphicsView, scene, image_sheet);
    reset_view_zoom(graphicsView, d_scale);
}

void sheet_editor_window::actionGroupClicked(QAction *action)
{
    action_group_clicked<sheet_editor_window>(graphicsView, scene, cursor_view, i32_tool_mode, d_scale, action);
}

bool sheet_editor_window::eventFilter(QObject *object, QEvent *event)
{
    // The filter may run before setup_view has made the view, hence the null.
    const std::optional<int> steps = ctrl_wheel_steps(object, event, graphicsView ? graphicsView->viewport() : nullptr);
    // No value means that the event is not a wheel turn with Ctrl over the sheet, and it goes on
    // to its target.
    if (!steps)
        return false;
    // One zoom step per event, whatever the number of notches.
    if (*steps > 0)
        zoom_in_view(graphicsView, d_scale);
    else if (*steps < 0)
        zoom_out_view(graphicsView, d_scale);
    // The event is consumed, also with 0 steps, or the view would scroll while it zooms.
    return true;
}

void sheet_editor_window::refresh_sheet_preview()
{
    // Fields that change before setup_view has built the view come through here too; there is
    // nothing to draw on then.
    if (!graphicsView || !scene)
        return;
    QImage image;
    // The sheet is drawn into a local picture first, so a form that can not be drawn, such as one
    // with a half-typed value, leaves the last good sheet on view and the count of redraws as it
    // was.
    if (generate_test(false, false, true, QString(), image) != 1)
        return;
    image_sheet = image;
    set_scene_image(graphicsView, scene, image_sheet);
    ++i32_redraws;
}

void sheet_editor_window::preview_mask_label()
{
    // This is the slot of the form's fields, and a field set by code counts as a change as well.
    // Whoever fills a form after the fields are connected has to call set_modifications_false
    // afterwards.
    set_modifications_true();
    refresh_sheet_preview();
}

void sheet_editor_window::show_mask()
{
    const QString path = pdf_aux_path();
    QImage scratch;
    // Only the file at path matters here, as the viewer is given its name; the picture in scratch
    // is dropped. Anything but 1 means that no sheet was made.
    if (generate_test(true, false, false, path, scratch) != 1 || path.trimmed().isEmpty())
        return;
    window_request r;
    r.kind = window_kind::pdf_viewer;
    r.result_file = path;
    r.caller = this;
    QWidget *viewer = window_factory()->create_window(r, main_window);
    if (!viewer)
        return;
    // A child of the editor, so that it takes input beside the modal editor.
    viewer->setParent(this, viewer->windowFlags() | Qt::Window);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    pdf_viewer = viewer;
    viewer->raise();
    // setParent hides the widget, so show has to come after it.
    viewer->show();
}

void sheet_editor_window::show_help()
{
    MessageRequest m;
    m.kind = MessageRequest::Plain;
    m.text = tr("This form is devoted to define the configuration of the test.\n") +
             tr("You can define here the number of questions, logo and other characteristics.\n");
    show_message(nullptr, m);
}

// ---- modification flag, saving and closing ------------------------------------------

void sheet_editor_window::set_modifications_true()
{
    // The flag and the Save action change together, here and in set_modifications_false;
    // closeEvent reads the flag to decide whether to ask.
    b_modifications = true;
    w_.actionSave->setEnabled(true);
}

void sheet_editor_window::set_modifications_false()
{
    b_modifications = false;
    w_.actionSave->setEnabled(false);
}

QString sheet_editor_window::logo_path() const
{
    // An empty path means no logo. Names of four characters or fewer are refused, as in
    // set_stored_logo, and so is anything that is not a plain file name, since the name is
    // appended to the folder's path.
    const QString name = w_.lineEdit_test_logo->text();
    if (name.size() <= 4 || !is_safe_path_component(name))
        return QString();
    return __QS_path_logos + name;
}

bool sheet_editor_window::reference_refused(int own_code)
{
    // True means refused, with the message already shown, so the caller only has to stop.
    if (!editor_rules::code_in_use(vec_used_codes, w_.spinBox_code->value(), b_existing, own_code))
        return false;
    show_warning(nullptr, tr("Ups, this test reference is already in use. Please, change it!!"));
    return true;
}

int sheet_editor_window::refuse_incomplete(bool quiet, const QString &empty_field)
{
    // In quiet mode nothing is shown, which suits drawings made while the user is still typing.
    if (!quiet)
        show_warning(nullptr, tr("Please, fill all the fields!!"),
                     tr("The field \"%1\" is empty.").arg(empty_field.trimmed()));
    // The 0 is the result of a test that was not made: callers go on only with 1.
    return 0;
}

bool sheet_editor_window::save_allowed(const std::vector<std::pair<QString, QString>> &latin1_fields)
{
    // The checks run from the connection to the fields and then to the name, and the first that
    // fails shows its message and ends the save.
    if (!logged_in_for_save(connection, nullptr,
                            tr("There is no connection with the server: the test has not been saved."),
                            tr("Please, connect again and save it.")))
        return false;
    for (const auto &[caption, text] : latin1_fields) {
        if (!is_latin1(text)) {
            // Named, with what to write instead: a dash looks like a hyphen.
            const QString advice = latin1_advice(text);
            // Only the first field at fault is named; the next one shows up at the next attempt.
            show_warning(nullptr,
                         tr("The field \"%1\" holds characters that can not be saved: %2.")
                             .arg(caption, unsavable_characters(text)),
                         (advice.isEmpty() ? QString() : advice + QLatin1Char(' ')) +
                             tr("Please, change them and save again."));
            return false;
        }
    }
    // The test's folder is named after it.
    if (!is_safe_path_component(record_wire::stored_test_name(w_.lineEdit_name->text()))) {
        // The name is judged in the cleaned form that the folder gets: "a---b" is tested as "a-
        // b".
        show_warning(nullptr, tr("The test name can not be the name of a folder: it must not be \".\" or \"..\" nor "
                                 "hold \"/\", \"\\\" or control characters."),
                     tr("Please, change it and save again."));
        return false;
    }
    return true;
}

sheet_editor_window::pdf_outcome sheet_editor_window::write_sheet_pdf(const QString &path,
                                                                       const std::function<int(QPainter &)> &draw,
                                                                       QString &error)
{
    // An open viewer keeps the file it shows: the new sheet replaces it whole.
    pdf_sheet_file target(path);
    if (!target.begin(__ui32_use_margins_pdf))
        return pdf_outcome::not_written;
    // Returns without calling finish and leaves error untouched, since draw_sheet has its own
    // message for a sheet that does not fit.
    if (draw(target.painter()) != 1)
        return pdf_outcome::does_not_fit;
    // Only this step is given error to fill; when begin fails, the caller's text stays empty.
    if (!target.finish(&error))
        return pdf_outcome::not_written;
    return pdf_outcome::written;
}

bool sheet_editor_window::draw_sheet(bool print_pdf, bool saving, const QString &path, const QString &layout_hint,
                                     const std::function<int(QPainter &)> &draw_pdf,
                                     const std::function<int(QImage &)> &draw_image, QImage &image)
{
    const auto does_not_fit = [&] {
        // Returns false as well as warning, so each branch below can end with it.
        show_warning(nullptr, tr("The answer sheet does not fit on the page."), layout_hint);
        return false;
    };
    if (print_pdf) {
        QString error;
        // The first PDF of a run loads its fonts: seconds, the first time.
        const pdf_outcome pdf = [&] {
            // The waiting cursor lives only inside this lambda, so it is gone before any of the
            // messages below appears.
            const busy_cursor waiting;
            return write_sheet_pdf(path, draw_pdf, error);
        }();
        if (pdf == pdf_outcome::written)
            return true;
        if (pdf == pdf_outcome::does_not_fit)
            return does_not_fit();
        // Without a save the file was the whole purpose, so failing to write it is a failure.
        if (!saving) {
            show_warning(nullptr, tr("The file %1 could not be written.").arg(path), error);
            return false;
        }
        // The preview is the teacher's copy only: the test goes to the server all the same.
        QImage sheet(795, 1124, QImage::Format_RGB32);
        // Drawn only to learn whether the sheet fits, because the PDF may have failed before it
        // was drawn; the picture itself is not kept. A sheet that does not fit stops the save even
        // here.
        if (draw_image(sheet) != 1)
            return does_not_fit();
        show_warning(nullptr, tr("The preview file %1 could not be written; the test is saved all the same.").arg(path),
                     error);
        // True in spite of the missing file, so that the save goes on.
        return true;
    }
    // The live picture is the printed page; a layout that does not fit
    // keeps the picture shown before.
    int drawn = 0;
    // The PDF's drawing function is used here too, and its result comes back in drawn.
    const QImage sheet = printed_sheet_picture(draw_pdf, &drawn);
    // No message on this path: it runs at each change of a field, and a warning each time would
    // stop the typing.
    if (drawn != 1)
        return false;
    image = sheet;
    return true;
}

void sheet_editor_window::saved(bool created)
{
    // From the first save on, the test is an existing one and its code is locked, because
    // note_server_copy and server_copy_allows_save look the test up by the code in this box.
    // b_created_now makes closeEvent create the folders.
    if (created) {
        b_existing = true;
        w_.spinBox_code->setEnabled(false);
        b_created_now = true;
    }
    // Kept apart from the field, since the user may type another name afterwards and close without
    // saving it; the folders need the name that was saved.
    QS_saved_name = record_wire::stored_test_name(w_.lineEdit_name->text());
    set_modifications_false();
    show_success(nullptr, tr("The test \"%1\" has been saved.").arg(w_.lineEdit_name->text()));
}

int sheet_editor_window::save_test()
{
    // Save ends the typing of a number (the tool bar takes no focus): one the
    // box can not take is refused with its message, and so is the save.
    bool typed_values_taken = true;
    // The search goes through all levels of children, so it also reaches spin boxes that a derived
    // window adds. The loop does not stop at the first bad one: all of them are settled in one
    // attempt.
    for (QAbstractSpinBox *box : findChildren<QAbstractSpinBox *>())
        if (!box->hasAcceptableInput()) {
            // Makes the box settle its text into a value, which may differ from what was typed.
            // The save is therefore refused once, and the user sees the number before it is sent.
            box->interpretText();
            typed_values_taken = false;
        }
    if (!typed_values_taken)
        return 0;
    // Asked before anything is generated, since the answer may turn an existing test into a new
    // one or end the save.
    if (!server_copy_allows_save())
        return 0;
    QImage scratch;
    const int done = generate_test(true, true, false, pdf_aux_path(), scratch);
    // Only a finished save changes what this window knows of the server's copy; after a refused
    // one the earlier copy still serves for the next comparison.
    if (done == 1)
        note_server_copy(true);
    return done;
}

void sheet_editor_window::note_server_copy(bool read_again)
{
    // Cleared first, so that each early return below leaves the copy unknown;
    // server_copy_allows_save then lets the save pass without comparing.
    read_copy_known = false;
    UserSession *session = main_window ? main_window->session() : nullptr;
    if (!b_existing || !session)
        return;
    // After a save: the lists that follow it, so the copy is the one saved.
    if (read_again) {
        const busy_cursor waiting;
        if (!session->read_tests_again())
            return;
    }
    read_copy = test_copy_of(*session, QString::number(w_.spinBox_code->value()));
    // A test that is not in the lists gives no copy to compare with later.
    read_copy_known = read_copy.listed;
}

bool sheet_editor_window::server_copy_allows_save()
{
    UserSession *session = main_window ? main_window->session() : nullptr;
    // A test not saved yet has no copy; without a connection the save itself refuses, with its message.
    if (!b_existing || !read_copy_known || !session || !session->connection()->isLoggedIn())
        return true;
    bool read = false;
    {
        // The block ends the waiting cursor before a message can appear.
        const busy_cursor waiting;
        read = session->read_tests_again();
    }
    if (!read) {
        // Without the server's current lists nobody can tell whether the test was changed there,
        // so the save is refused instead of risking an overwrite.
        show_warning(nullptr, tr("The server did not send its copy of the test: the test has not been saved."),
                     tr("Please, save it again."));
        return false;
    }
    const QString code = QString::number(w_.spinBox_code->value());
    const server_test_copy now = test_copy_of(*session, code);
    // Equal copies mean that nothing happened on the server since read_copy was noted, and the
    // save goes on without a question.
    if (same_test(read_copy, now, session->whole_test_lists()))
        return true;

    MessageRequest m;
    m.kind = MessageRequest::Question;
    // The standard buttons only get new captions, so the answers below still arrive as Save for
    // Overwrite and Discard for Reload.
    m.button_texts = {{QMessageBox::Save, tr("Overwrite")}, {QMessageBox::Discard, tr("Reload")}};
    if (now.listed) {
        m.text = tr("The test \"%1\" has been changed on the server since this window read it, perhaps on another "
                    "computer.")
                     .arg(w_.lineEdit_name->text());
        m.informative = tr("Overwrite saves this window's test over the server's copy. Reload shows the server's "
                           "copy here instead, without this window's changes. Cancel keeps both as they are.");
        m.buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    } else {
        m.text = tr("The test \"%1\" has been deleted on the server since this window read it, perhaps on another "
                    "computer.")
                     .arg(w_.lineEdit_name->text());
        m.informative = tr("Overwrite saves this window's test again. Cancel keeps it unsaved.");
        // Reload is not offered, as a deleted test leaves no copy to show.
        m.buttons = QMessageBox::Save | QMessageBox::Cancel;
    }
    // The answer that changes nothing is the default, so a hasty Enter does not overwrite the
    // other copy.
    m.default_button = QMessageBox::Cancel;
    const int answer = show_message(nullptr, m);
    if (answer == QMessageBox::Discard) {
        reload_from_server();
        // The save under way ends here; the reload itself runs later, from the event loop.
        return false;
    }
    // Any answer but Overwrite keeps both copies as they are.
    if (answer != QMessageBox::Save)
        return false;
    if (!now.listed) {
        // Saved as a new test: its other parts need it listed first.
        b_existing = false;
        // The test now counts as new, so its own code must leave the used ones, or
        // reference_refused could turn it down as taken.
        vec_used_codes.erase(std::remove(vec_used_codes.begin(), vec_used_codes.end(), w_.spinBox_code->value()),
                             vec_used_codes.end());
    }
    return true;
}

void sheet_editor_window::reload_from_server()
{
    // The code is read now and carried by value, as the window is closed before it is used. The
    // main window is held through a QPointer, which turns null if it goes away before the timer
    // fires.
    const QString code = QString::number(w_.spinBox_code->value());
    QPointer<VentanaPrincipal> main = main_window;
    // Not inside the save that asked (a closing may be running): the window
    // goes without its changes, and the test opens again from the server's copy.
    QTimer::singleShot(0, this, [this, main, code] {
        // The flag is cleared before close, or closeEvent would ask about the very changes the
        // user chose to drop. The test is opened again only after this window has closed.
        set_modifications_false();
        close();
        if (main)
            main->edit_test(code);
    });
}

void sheet_editor_window::doSomething() { save_test(); }

void sheet_editor_window::close_widget() { close(); }

void sheet_editor_window::closeEvent(QCloseEvent *event)
{
    // When this returns true the closing has been dealt with, and the question about unsaved
    // changes must not follow.
    if (lost_connection_close(this, event, b_modifications))
        return;
    if (b_modifications) {
        MessageRequest m;
        m.kind = MessageRequest::Warning;
        m.text = tr("There are changes that have not been saved.");
        m.informative = tr("Do you want to save them before closing?");
        m.buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
        const int answer = show_message(nullptr, m);
        if (answer == QMessageBox::Save) {
            // A refused save keeps the window, and the edits, open.
            if (save_test() != 1) {
                // Ignoring the event is what keeps the window open; returning alone would not be
                // enough, as a close event starts out accepted.
                event->ignore();
                return;
            }
        } else if (answer != QMessageBox::Discard) {
            // Cancel, or any other answer that is neither Save nor Discard, also stops the
            // closing.
            event->ignore();
            return;
        }
    }
    // Reached with the last changes saved or dropped. A test created in this window gets its
    // folders even when later edits were discarded, because its first save did succeed;
    // QS_saved_name holds the name of the last save.
    if (b_created_now)
        create_test_folders(nullptr, QString::number(w_.spinBox_code->value()), QS_saved_name, true);
    event->accept();
    if (main_window)
        main_window->activateWindow();
}
