/*
 * Builds the main window and switches it between its logged-out and logged-in states. The
 * constructor lays out the form, creates the connection and the session that reads its replies,
 * ties actions and buttons to their slots and installs the hooks through which the correction code
 * reaches this window. Login, logout and network events are handed to the session, while the view
 * methods here show the user space, the login boxes, notices and download progress. The session is
 * built on the connection, so it is created after it and deleted before it. Other windows are
 * closed from the deepest child upwards, so that one holding unsaved work keeps its parents open.
 */
#include "mainwindow/ventana_principal.h"
#include "app/core/globals.h"
#include "app/lost_connection_windows.h"
#include "app/message_box.h"
#include "app/my_qscrollarea.h"
#include "app/window_helpers.h"
#include "connection/client_connection.h"
#include "connection/connection_settings.h"
#include "connection/network_watcher.h"
#include "connection/user_session.h"
#include "correction/correction_hooks.h"
#include "mainwindow/caps_lock.h"
#include "mainwindow/reconnect_dialog.h"
#include "mainwindow/user_folders.h"
#include "mainwindow/window_factory.h"
#include "viewers/image_viewer.h"
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLocale>
#include <QMenuBar>
#include <QProgressDialog>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

namespace {
void make_flat(QFrame *frame)
{
    frame->setFrameShadow(QFrame::Plain);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setLineWidth(0);
    frame->setMidLineWidth(0);
}

// The Ignored size policy sets aside the picture's own size and the scaled contents stretch it to
// whatever size the label gets. The scroll area takes over the label in setWidget, so `parent`
// owns it only until then. `pixmap` is filled for the caller to keep.
QLabel *make_logo_label(QWidget *parent, QScrollArea *area, QPixmap &pixmap)
{
    auto *label = new QLabel(parent);
    label->setBackgroundRole(QPalette::Base);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    label->setScaledContents(true);
    area->setBackgroundRole(QPalette::Dark);
    area->setWidget(label);
    pixmap = QPixmap(QStringLiteral(":/myresources/LogoZorvik.png"));
    // A resource that cannot be loaded gives a null pixmap rather than an error, so the icon
    // stands in for the logo.
    if (pixmap.isNull())
        pixmap = QPixmap(QStringLiteral(":/myresources/IconZorvik.png"));
    label->setPixmap(pixmap);
    return label;
}
}  // namespace

VentanaPrincipal::VentanaPrincipal()
{
    // Creates the form's widgets, so it has to come before any line that touches one.
    setupUi(this);
    // First: the settings file the window reads lies in the data folder.
    choose_configuration_folder();
    // Child 21 is where a survey's texts start when its row has both the captions and the
    // big-letters flag; the shorter rows start at 20 or 17 (survey_first_text_child).
    __ui32_first_text_column = 21;
    for (QFrame *f : {frame_login_labels, frame_user, frame_4_inside, frame_submenu_inside, frame_test_info})
        make_flat(f);

    create_menus();
    label_login_create_account->show();
    create_actions();
    fill_menus();
    // Menu bar, tool bar and tree stay hidden until show_user_space brings them up after the
    // login.
    menuBar()->hide();
    toolBarFile->hide();
    statusBar()->showMessage(tr("Welcome"));
    __ui32_bg_color = 0;

    frame_2->hide();
    pushButton_NEncuesta->setGeometry(380, 340, 191, 51);
    pushButton_NEncuesta->setEnabled(false);

    treeWidget->hide();
    const int widths[] = {80, 80, 80, 150, 80, 150};
    for (int c = 0; c < 6; ++c)
        treeWidget->header()->resizeSection(c, widths[c]);
    treeWidget->header()->setStyleSheet(QStringLiteral("QWidget { font: bold large Segoe UI;}"));
    treeWidget->sortByColumn(3, Qt::AscendingOrder);
    // The rows cannot be opened: no branch marks beside them.
    treeWidget->setRootIsDecorated(false);
    // A column past the tree's edge shows "…", never a part that reads as a whole value.
    elide_at_view_edge(treeWidget);
    pushButton_NEncuesta->hide();

    frame_login->setGeometry(360, 200, 271, 150);
    frame_login_labels->setGeometry(frame_login->x() + 30, frame_login->y() + frame_login->height() + 60, 369, 113);
    set_link_texts();
    for (QLabel *l : {label_login_forget, label_login_forget_2, label_login_create_account}) {
        l->setTextFormat(Qt::RichText);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                   Qt::LinksAccessibleByKeyboard);
        // The labels open their links themselves, so no slot handles a click on them.
        l->setOpenExternalLinks(true);
    }
    setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    scrollArea_logo_zorvik->show();
    label_version->show();
    scrollArea_logo_zorvik_2->hide();
    frame_advertise->hide();
    label_logo = make_logo_label(this, scrollArea_logo_zorvik, pixmap_logo);
    label_logo_2 = make_logo_label(this, scrollArea_logo_zorvik_2, pixmap_logo_2);

    scrollArea_template = new my_QScrollArea(this);
    // Leaves room for the menu bar and the tool bar, hidden now but shown once a user is in, plus
    // 60 pixels.
    i32_top_offset = menuBar()->height() + toolBarFile->height() + 60;
    scrollArea_template->setGeometry(700, i32_top_offset, 181, 241);
    scrollArea_template->setStyleSheet(QStringLiteral(
        "background: qlineargradient(spread:reflect, x1:0.553, y1:0, x2:0.568, y2:1, stop:0 rgba(255, 255, 255, "
        "255), stop:0.495146 rgba(245, 245, 245, 255), stop:1 rgba(255, 255, 255, 255));border: 1px solid "
        "gray;border-radius: 5px;"));
    scrollArea_template->hide();
    label_user->hide();
    label_test_name->hide();
    label_test_code->hide();
    pushButton_send_image->hide();
    pushButton_send_image->setEnabled(false);
    pushButton_check_connection->hide();
    pushButton_check_connection->setEnabled(false);

    // The connection and the session that reads its replies.
    connection = new ClientConnection();
    user_session = new UserSession(connection, this, this);
    user_session->start_timer();
    // The stored function may outlive the window. The QPointer turns null when the window is
    // destroyed, and the call then does nothing; a plain `this` would dangle.
    set_reconnect_offer([window = QPointer<VentanaPrincipal>(this)] {
        if (window)
            window->offer_reconnect();
    });
    center_on_screen(this);

    connect(actionNew, &QAction::triggered, this, &VentanaPrincipal::accionNuevoLanzada_encuesta);
    connect(actionDuplicate, &QAction::triggered, this, &VentanaPrincipal::duplicate_test);
    connect(actionManual, &QAction::triggered, this, &VentanaPrincipal::accionManualLanzada);
    connect(actionAbout, &QAction::triggered, this, &VentanaPrincipal::accionAcercaDeLanzada);
    connect(actionInfoCorrection, &QAction::triggered, this, &VentanaPrincipal::show_info_correction);
    connect(actionExit, &QAction::triggered, this, &VentanaPrincipal::accionSalirLanzada);
    connect(actionLogOut, &QAction::triggered, this, &VentanaPrincipal::accionLogOutLanzada);
    connect(actionEdit, &QAction::triggered, this, &VentanaPrincipal::edit_exam);
    connect(actionDelete, &QAction::triggered, this, &VentanaPrincipal::delete_exam_from_bbdd);
    connect(actionShow, &QAction::triggered, this, &VentanaPrincipal::show_mask);
    // open_corrector is overloaded: qOverload<>() picks the one without arguments, and the
    // signal's bool is dropped.
    connect(actionCorrect, &QAction::triggered, this, qOverload<>(&VentanaPrincipal::open_corrector));
    connect(actionExportTemplate, &QAction::triggered, this, &VentanaPrincipal::export_tests);
    connect(actionOpenResults, &QAction::triggered, this, &VentanaPrincipal::open_results);
    connect(actionCombine, &QAction::triggered, this, &VentanaPrincipal::show_combine_results);
    connect(actionEditTestImage, &QAction::triggered, this, &VentanaPrincipal::show_manual_marks_detector);
    connect(actionCheckReferenceMarks, &QAction::triggered, this,
            &VentanaPrincipal::show_check_reference_marks_detection);
    connect(actionLabels, &QAction::triggered, this, &VentanaPrincipal::show_my_labels);
    connect(actionStatements, &QAction::triggered, this, &VentanaPrincipal::show_my_statements);
    connect(actionResultsPreferences, &QAction::triggered, this, &VentanaPrincipal::show_results_preferences);
    connect(actionGeneralPreferences, &QAction::triggered, this, &VentanaPrincipal::show_general_preferences);
    // Both signals are needed. A click on the row already selected changes no selection, and
    // moving with the arrow keys makes no click. A click on another row raises both, so loading
    // the same test twice in a row has to be harmless.
    connect(treeWidget, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item, int) { load_selected_exam(item); });
    connect(treeWidget, &QTreeWidget::itemSelectionChanged, this, qOverload<>(&VentanaPrincipal::load_selected_exam));
    connect(pushButton_NEncuesta, &QPushButton::clicked, this, &VentanaPrincipal::accionNuevoLanzada_encuesta);
    connect(pushButton_browse, &QPushButton::clicked, this, &VentanaPrincipal::getPath);
    connect(pushButton_browse_2, &QPushButton::clicked, this, &VentanaPrincipal::getPath2);
    connect(pushButton_do, &QPushButton::clicked, this, &VentanaPrincipal::do_correction);
    connect(but_f2_cancel, &QPushButton::clicked, this, &VentanaPrincipal::cancel_f2);
    connect(pushButton_login_accept, &QPushButton::clicked, this, &VentanaPrincipal::check_user);
    // Enter in either box logs in as the button does.
    connect(lineEdit_user, &QLineEdit::returnPressed, this, &VentanaPrincipal::check_user);
    connect(lineEdit_pass, &QLineEdit::returnPressed, this, &VentanaPrincipal::check_user);
    connect(pushButton_view_statement, &QToolButton::clicked, this, &VentanaPrincipal::show_mask_image_label);

    frame_4->setGeometry(380, 160, 191, 151);
    frame_4->setEnabled(false);
    frame_4->hide();
    pushButton_view_statement->setEnabled(false);
    pushButton_view_statement->hide();
    frame_submenu->setEnabled(false);
    frame_submenu->hide();

    // Takes the common base class, so that tool buttons and push buttons can share it.
    const auto tool = [](QAbstractButton *b, const char *icon, int w, int h) {
        b->setIcon(QIcon(QLatin1String(icon)));
        b->setIconSize(QSize(w, h));
    };
    tool(pushButton_NEncuesta_edit, ":/myresources/IconEdit.png", 41, 41);
    tool(pushButton_NEncuesta_correct, ":/myresources/IconCorrect.png", 41, 41);
    tool(pushButton_NEncuesta_results, ":/myresources/IconResults.png", 41, 41);
    tool(pushButton_NEncuesta_setans, ":/myresources/IconAnswers.png", 41, 41);
    tool(pushButton_NEncuesta_set_names, ":/myresources/IconNames.png", 41, 41);
    tool(pushButton_combine_results, ":/myresources/IconCombineResults.png", 51, 28);
    tool(pushButton_check_marks, ":/myresources/IconCheckMarks.png", 51, 28);
    pushButton_combine_results->setToolTip(tr("Combine result files \ninto one result file "));
    pushButton_check_marks->setToolTip(tr("Check reference marks\nand correct detection errors "));
    pushButton_NEncuesta_edit->setToolTip(tr("Edit Test Template"));
    pushButton_NEncuesta_setans->setToolTip(tr("Set Permutations Solutions"));
    pushButton_NEncuesta_correct->setToolTip(tr("Correct Tests"));
    pushButton_NEncuesta_results->setToolTip(tr("Analyze Results"));
    pushButton_NEncuesta_set_names->setToolTip(tr("Associate ID with names,\npersonalize tests"));

    connect(pushButton_NEncuesta_edit, &QToolButton::clicked, this, &VentanaPrincipal::edit_exam);
    connect(pushButton_NEncuesta_setans, &QToolButton::clicked, this, &VentanaPrincipal::show_set_permutations_form);
    connect(pushButton_NEncuesta_correct, &QToolButton::clicked, this, qOverload<>(&VentanaPrincipal::open_corrector));
    connect(pushButton_NEncuesta_results, &QToolButton::clicked, this, &VentanaPrincipal::open_results);
    connect(pushButton_NEncuesta_set_names, &QPushButton::clicked, this, &VentanaPrincipal::show_set_names_form);
    connect(pushButton_combine_results, &QPushButton::clicked, this, &VentanaPrincipal::show_combine_results);
    connect(pushButton_check_marks, &QPushButton::clicked, this,
            &VentanaPrincipal::show_check_reference_marks_detection);
    connect(pushButton_send_image, &QPushButton::clicked, this, &VentanaPrincipal::send_image_to_server);
    connect(pushButton_check_connection, &QPushButton::clicked, this, &VentanaPrincipal::check_connection);
    connect(checkBox_remember_credentials, &QCheckBox::stateChanged, this, &VentanaPrincipal::remember_credentials);

    // Comes after the session, because red_desconectada passes every change of state straight to
    // it.
    network_manager = new NetworkWatcher(this);
    connect(network_manager, &NetworkWatcher::onlineStateChanged, this, &VentanaPrincipal::red_desconectada);

    create_groups();
    QS_program_folder = QCoreApplication::applicationDirPath();
    fill_language_menu();

    label_capLock_alert->setStyleSheet(QStringLiteral("QLabel { color : rgba(200, 15, 15, 255); }"));
    update_caps_lock_warning();

    // Hidden, not removed: the columns keep their numbers, so the sort by column 3 and the six
    // widths above still mean the same columns.
    treeWidget->setColumnHidden(1, true);
    treeWidget->setColumnHidden(2, true);
    user_session->get_user_credentials();
    table_statements.setColumnCount(20);
    table_statements.hide();
    install_correction_hooks();
    // The form set the window's locale to English (United States); on any other
    // system that is a locale change, which loads the system's language.
    if (QLocale::system().name() != QLatin1String("en_US")) {
        // The handler is called directly instead of posting the event, so the system's language is
        // in place before QS_start_language copies the current one below.
        QEvent change(QEvent::LocaleChange);
        changeEvent(&change);
    }
    QS_start_language = QS_current_language;
    // Adds the maximized flag and keeps whatever other state flags the window has.
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Lets the correction code save the settings and open the image viewer without knowing this class.
// The functions capture nothing, so none of them holds a pointer to a window that may be gone;
// each works on the widget it is handed.
void VentanaPrincipal::install_correction_hooks()
{
    correction_window_hooks &hooks = correction_hooks();
    hooks.write_user_config = [](QWidget *w) {
        // A null pointer or a widget of another class fails the cast, and nothing is written.
        if (auto *main = qobject_cast<VentanaPrincipal *>(w))
            main->write_user_config();
    };
    hooks.open_image_viewer = [](const QImage &image, QWidget *owner) { open_image_viewer(image, owner); };
    // The results windows fill the summary's two hooks themselves.
}

// While this body runs, the form and its widgets still exist, so the session can call the view.
// Left to the destruction of child objects, it would run after this class's own part was gone.
VentanaPrincipal::~VentanaPrincipal()
{
    // The session talks to the view while it goes.
    delete user_session;
    user_session = nullptr;
    // Last, because the session was given this pointer when it was built.
    delete connection;
}

void VentanaPrincipal::set_link_texts()
{
    // The address goes into an href attribute, where a quote or "&" left as it is would break the
    // markup.
    const QString site = product_web_site().toHtmlEscaped();
    label_login_forget->setText(tr("<a href=\"%1\">Did you forget your password?</a>").arg(site));
    label_login_forget_2->setText(tr("<a href=\"%1\">Did you forget your user name?</a>").arg(site));
    label_login_create_account->setText(tr("<a href=\"%1\">Don't you have an account? Create one!</a>").arg(site));
    label_version->setText(tr("Version") + QStringLiteral(": ") + QLatin1String(kClientVersion));
}

// ---- Login and the session's view -------------------------------------------

QString VentanaPrincipal::login_user_text() const { return lineEdit_user->text(); }
QString VentanaPrincipal::login_password_text() const { return lineEdit_pass->text(); }

void VentanaPrincipal::set_login_boxes(const QString &user, const QString &password)
{
    lineEdit_user->setText(user);
    lineEdit_pass->setText(password);
}

// The box's stateChanged signal is connected to remember_credentials, so setting it to a new state
// from here reaches the session just as a click does. Setting the state it already has emits
// nothing.
void VentanaPrincipal::set_remember_checked(bool checked) { checkBox_remember_credentials->setChecked(checked); }

// A call with true has to be followed by one with false on every way out of the wait, or the
// button stays disabled and the busy cursor remains.
void VentanaPrincipal::set_login_waiting(bool waiting)
{
    pushButton_login_accept->setEnabled(!waiting);
    if (waiting)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

// The "::" picks the function of user_folders.h. Without it the name would find this method, which
// takes no argument, and the call would not compile.
void VentanaPrincipal::change_paths_for_user() { ::change_paths_for_user(user_session->QS_user_name); }

void VentanaPrincipal::check_user() { user_session->check_user(); }
void VentanaPrincipal::clean_login() { on_pushButton_login_cancel_clicked(); }

// The name follows Qt's on_WIDGET_SIGNAL pattern, by which setupUi ties slots to the form's
// widgets, and the constructor has no connect for it: keep the name in step with the button's.
// clean_login uses it too.
void VentanaPrincipal::on_pushButton_login_cancel_clicked()
{
    lineEdit_user->clear();
    lineEdit_pass->clear();
}

void VentanaPrincipal::remember_credentials(int state) { user_session->remember_credentials(state); }
void VentanaPrincipal::accionLogOutLanzada() { user_session->accionLogOutLanzada(); }
// Runs on every onlineStateChanged of the network watcher, not just when the network is lost,
// although the name speaks of a disconnection. The state is passed on unchanged.
void VentanaPrincipal::red_desconectada(bool state) { user_session->red_desconectada(state); }
void VentanaPrincipal::seDesconecto(ClientConnection *con, QString nick) { user_session->seDesconecto(con, nick); }
// The session reads the connection's replies itself; this forwards a reply handed in by hand.
void VentanaPrincipal::procesarMensaje(ClientConnection *con, QString comando, QString mensaje)
{
    user_session->procesarMensaje(con, comando, mensaje);
}
void VentanaPrincipal::seConecto() {}
void VentanaPrincipal::errorConexion() {}
ClientConnection *VentanaPrincipal::conexion() { return connection; }
// Test buttons of the form that nothing shows.
void VentanaPrincipal::send_image_to_server() {}
void VentanaPrincipal::check_connection() {}

// The counterpart of show_logged_out: a widget hidden here has to be brought back there, and one
// shown here hidden there, or it is left over after a logout.
void VentanaPrincipal::show_user_space(const QString &user_caption)
{
    for (QWidget *w : std::initializer_list<QWidget *>{scrollArea_logo_zorvik, label_version, frame_login,
                                                       frame_login_labels, checkBox_remember_credentials,
                                                       label_capLock_alert, label_login_create_account})
        w->hide();
    scrollArea_logo_zorvik_2->show();
    treeWidget->show();
    menuBar()->show();
    toolBarFile->show();
    label_user->setText(user_caption);
    label_user->show();
    label_test_name->show();
    label_test_code->show();
}

// Leaves the login widgets and the user's labels as they are, unlike show_user_space.
void VentanaPrincipal::show_tests_tree()
{
    treeWidget->show();
    menuBar()->show();
    toolBarFile->show();
}

// Only the panels go: current_test_item and the tree's selection stay, where show_logged_out drops
// both.
void VentanaPrincipal::hide_current_test()
{
    scrollArea_template->hide();
    frame_test_info->hide();
}

void VentanaPrincipal::reset_all_parameters() { user_session->reset_all_parameters(); }

void VentanaPrincipal::show_logged_out()
{
    // Reset before the tree is cleared. clear() deletes the rows and can raise the selection
    // signal, which runs load_selected_exam; a pointer to a deleted row must not be found there.
    current_test_item = nullptr;
    treeWidget->clear();
    label_user->hide();
    frame_2->hide();
    // The list spells out its element type because the pointers are of different widget classes,
    // from which a bare braced list could not deduce one.
    for (QWidget *w : std::initializer_list<QWidget *>{frame_4, pushButton_view_statement, frame_submenu}) {
        w->setEnabled(false);
        w->hide();
    }
    for (QWidget *w : std::initializer_list<QWidget *>{label_test_name, label_test_code, scrollArea_template,
                                                       frame_test_info})
        w->hide();
    pushButton_NEncuesta->setEnabled(false);
    treeWidget->hide();
    pushButton_NEncuesta->hide();
    menuBar()->hide();
    toolBarFile->hide();
    frame_login->show();
    frame_login_labels->show();
    checkBox_remember_credentials->show();
    // The warning is not simply shown like the login widgets around it: it depends on the state of
    // the key at this moment.
    update_caps_lock_warning();
    label_login_create_account->show();
    scrollArea_logo_zorvik->show();
    label_version->show();
    scrollArea_logo_zorvik_2->hide();
    frame_advertise->hide();
    b_template_shown = false;
}

// The label keeps its text format from one call to the next, so both branches set it. Without
// that, a plain notice following one with a link would still be read as HTML.
void VentanaPrincipal::show_notice(const QString &text, bool rich_link)
{
    frame_advertise->show();
    if (rich_link) {
        lineEdit_advertise->setTextFormat(Qt::RichText);
        lineEdit_advertise->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                                    Qt::LinksAccessibleByKeyboard);
        lineEdit_advertise->setOpenExternalLinks(true);
    } else {
        // The server's own text is shown as it came, never as markup.
        lineEdit_advertise->setTextFormat(Qt::PlainText);
    }
    // Set after the format, so that a server's text is not parsed even once under the rich format
    // of an earlier notice.
    lineEdit_advertise->setText(text);
}

void VentanaPrincipal::hide_notice() { frame_advertise->hide(); }

namespace {
// Counts the windows among a widget's ancestors: 0 for a window without a parent, 1 for a dialog
// opened over it, 2 for a dialog over that one. Plain widgets in between add nothing, since
// isWindow() is false for them.
int window_depth(const QWidget *w)
{
    int depth = 0;
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        depth += p->isWindow();
    return depth;
}
}  // namespace

void VentanaPrincipal::close_other_windows()
{
    const QString own = windowTitle();
    // Gathered before anything is closed, as closing changes the list of windows. Closing one may
    // also delete others still waiting here, and their QPointers then read as null.
    std::vector<std::pair<int, QPointer<QWidget>>> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Windows without a title, or with this window's own title, are passed over: a new window
        // needs a title of its own to be closed at logout or wherever this is called.
        if (w == this || !w->isWindow() || w->windowTitle().isEmpty() || w->windowTitle() == own)
            continue;
        windows.emplace_back(window_depth(w), w);
    }
    // Children first: a window that kept its unsaved work keeps the windows it
    // was opened over, which would take it with them.
    std::stable_sort(windows.begin(), windows.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    // Depths 1, 2, 1 are closed in the order 2, 1, 1. Whether a window holds a kept one is asked
    // just before its turn, not while gathering, because closing the deeper windows may have
    // changed the answer.
    for (const auto &entry : windows)
        if (entry.second && !holds_kept_window(entry.second))
            entry.second->close();
}

// One offer at a time: further calls do nothing while the dialog is there. It opens over the last
// kept window when there is one, otherwise over this window.
void VentanaPrincipal::offer_reconnect()
{
    if (reconnect)
        return;
    const QList<QWidget *> kept = kept_windows();
    reconnect = new reconnect_dialog(user_session, this, kept.isEmpty() ? static_cast<QWidget *>(this) : kept.last());
    reconnect->show();
    // Raising puts the dialog on top of the other windows, and activating asks for the keyboard
    // focus; showing it alone ensures neither.
    reconnect->raise();
    reconnect->activateWindow();
}

// Enables every top-level window, whoever disabled it. Widgets inside that were disabled on their
// own stay so, because Qt enables with a parent only the children not explicitly disabled.
void VentanaPrincipal::enable_windows()
{
    setEnabled(true);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isWindow())
            w->setEnabled(true);
}

// The dialog is made on the first call and reused while it exists. It blocks input to all the
// program's windows and has no cancel button, so logo_download_finished has to follow on every way
// out, failures included.
void VentanaPrincipal::logo_download_started(int count, const QString &label)
{
    if (!download_progress) {
        download_progress = new QProgressDialog(label, QStringLiteral("Cancel"), 0, count, this);
        download_progress->setWindowTitle(QStringLiteral("Zorvik"));
        download_progress->setWindowModality(Qt::ApplicationModal);
        download_progress->setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
        // Without this, Qt would hold the dialog back for its default delay and a short download
        // would show nothing.
        download_progress->setMinimumDuration(0);
        download_progress->setCancelButton(nullptr);
    }
    download_progress->setLabelText(label);
    // Set again on each start, since a reused dialog still has the last download's count. The
    // range comes before the value, so that 0 is placed within the new one.
    download_progress->setRange(0, count);
    download_progress->setValue(0);
    show_drawn(download_progress);
}

// A report without a dialog is ignored. For a modal dialog, setValue processes pending events, so
// other slots can run inside this call; nothing after it should count on the dialog still being
// there.
void VentanaPrincipal::logo_download_progress(int value)
{
    if (download_progress)
        download_progress->setValue(value);
}

// Deleting a null pointer does nothing, so a finish without a start is fine. The two methods above
// test download_progress, so it has to read as null from here on for the next start to make a new
// dialog.
void VentanaPrincipal::logo_download_finished()
{
    delete download_progress;
}
