// Window events: retranslation, the language switch, the resize rules, the
// Caps Lock warning, the template click, exit, Manual and About.
#include "app/core/globals.h"
#include "app/message_box.h"
#include "app/my_qscrollarea.h"
#include "app/screen_fit.h"
#include "connection/client_connection.h"
#include "connection/connection_settings.h"
#include "connection/user_session.h"
#include "app/qt_catalogue.h"
#include "mainwindow/caps_lock.h"
#include "mainwindow/resize_rules.h"
#include "mainwindow/ventana_principal.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStatusBar>
#include <algorithm>

// The action's data is the language code that fill_language_menu stored. The file is written after
// the switch, so that it holds the new language.
void VentanaPrincipal::slotLanguageChanged(QAction *action)
{
    if (!action)
        return;
    __QS_language = action->data().toString();
    load_language(__QS_language);
    write_user_config();
}

// Switches translator, default locale and decimal mark to one language. Both the user's file and
// the menu come through here, and so does a change of the system's locale.
void VentanaPrincipal::load_language(const QString &code)
{
    // Set even when the language is already loaded, because get_user_config checks the menu's
    // entry by this value.
    __QS_language = code;
    if (QS_current_language == code)
        return;
    // Set before apply_decimal_point, which reads it to find the language's own mark.
    QS_current_language = code;
    const QLocale locale(code);
    QLocale::setDefault(locale);
    // Installing a translator makes Qt send LanguageChange, and changeEvent then rewrites the
    // window's texts. The status message below comes after the switch, so it is already in the new
    // language.
    switch_translator(translator, QStringLiteral("trans_%1.qm").arg(code));
    use_qt_catalogue(code);
    apply_decimal_point();
    statusBar()->showMessage(tr("Current Language changed to %1").arg(language_name(code)));
}

void VentanaPrincipal::switch_translator(QTranslator &t, const QString &file_name)
{
    // The old catalogue goes first. If neither place has the new file, no translator of the
    // program's is installed and the English source texts show.
    QApplication::removeTranslator(&t);
    // The program's folder first, then the compiled-in catalogues.
    if (t.load(file_name, QS_program_folder) || t.load(QStringLiteral(":/myresources/") + file_name))
        QApplication::installTranslator(&t);
}

void VentanaPrincipal::changeEvent(QEvent *event)
{
    // These events can arrive before the menus are made, so menuUser is tested before anything is
    // retranslated.
    if (event && event->type() == QEvent::LanguageChange && menuUser) {
        retranslateUi(this);
        retranslate_menus();
        // retranslateUi has just put the bare captions back, so the names are added once and do
        // not pile up with each change of language.
        if (!user_session->QS_user_name.isEmpty() && !user_session->QS_password.isEmpty()) {
            label_user->setText(label_user->text() + QLatin1Char(' ') + user_session->QS_user_name);
            label_test_name->setText(label_test_name->text() + QLatin1Char(' ') + QS_test_name);
            label_test_code->setText(label_test_code->text() + QLatin1Char(' ') + user_session->exam_code);
        }
        fit_test_info();
        explain_typed_folders();
        // The form's texts replaced the captions that name the current test.
        if (current_test_item)
            set_test_captions();
    } else if (event && event->type() == QEvent::LocaleChange && menuUser) {
        // Only the part before the underscore is used: es_ES gives es. A name without an
        // underscore gives an empty code.
        QString name = QLocale::system().name();
        const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
        load_language(cut < 0 ? QString() : name.left(cut));
    }
    QMainWindow::changeEvent(event);
}

// Collects the present sizes, has compute_main_layout work out the new places and hands them to
// place_panels.
void VentanaPrincipal::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // A resize can come before the form is built, when there is nothing to place.
    if (!scrollArea_template)
        return;
    // On a screen too small for the window its panels scroll, laid out for their whole size.
    const QSize beyond = unscrolled_size(this) - size();
    main_layout_input in;
    // The hidden part is added back. With an unscrolled width of 1000 in a window 800 wide, 200 is
    // added, so the panels are laid out for 1000.
    in.frame_width = frameGeometry().width() + beyond.width();
    in.frame_height = frameGeometry().height() + beyond.height();
    in.width = width() + beyond.width();
    in.top_offset = i32_top_offset;
    in.frame_submenu = frame_submenu->geometry();
    in.logo_area = scrollArea_logo_zorvik->geometry();
    in.frame_advertise = frame_advertise->geometry();
    in.label_version = label_version->size();
    in.view_statement_button = pushButton_view_statement->size();
    in.create_account_label = label_login_create_account->size();
    place_panels(compute_main_layout(in));
}

void VentanaPrincipal::place_panels(const main_layout &l)
{
    treeWidget->setGeometry(l.tree);
    scrollArea_template->setGeometry(l.template_area);
    frame_4->setGeometry(l.frame_4);
    frame_4_inside->setGeometry(l.frame_4_inside);
    frame_login->setGeometry(l.frame_login);
    label_login_create_account->setGeometry(l.create_account);
    frame_login_labels->setGeometry(l.frame_login_labels);
    checkBox_remember_credentials->setGeometry(l.remember);
    label_capLock_alert->setGeometry(l.caps_lock);
    frame_2->setGeometry(l.frame_2);
    frame_submenu->setGeometry(l.frame_submenu);
    frame_submenu_inside->setGeometry(l.frame_submenu_inside);
    scrollArea_logo_zorvik->setGeometry(l.logo_area);
    label_version->setGeometry(l.label_version);
    scrollArea_logo_zorvik_2->setGeometry(l.logo_area_2);
    frame_advertise->setGeometry(l.frame_advertise);
    // Only the size is taken from the layout; the label keeps its position inside its frame.
    lineEdit_advertise->resize(l.advertise_label.size());
    frame_user->setGeometry(l.frame_user);
    pushButton_view_statement->setGeometry(l.view_statement);
    frame_test_info->setGeometry(l.frame_test_info);
    // Comes after frame_test_info is placed, since the room for the name is measured from its x,
    // and this call replaces the size just given to it.
    fit_test_info();
}

// The test's name and reference are shown whole: their frame grows to the
// right as far as the window's edge, and past that the name wraps.
void VentanaPrincipal::fit_test_info()
{
    // Wrapping is off while measuring, so that the size hint is the width of the name on one line.
    label_test_name->setWordWrap(false);
    const int least = 190;
    // With a window 1000 wide and the frame at 700 there is room for 296: a name of 250 stays on
    // one line, one of 400 wraps at 296. Room is never less than the minimum, as std::clamp
    // requires.
    const int room = std::max(least, unscrolled_size(this).width() - frame_test_info->x() - 4);
    const int name_width = label_test_name->sizeHint().width();
    const int w = std::clamp(std::max(name_width, label_test_code->sizeHint().width()), least, room);
    label_test_name->setWordWrap(name_width > w);
    const int name_height = std::max(18, label_test_name->heightForWidth(w));
    label_test_name->setGeometry(0, 0, w, name_height);
    label_test_code->setGeometry(0, name_height + 2, w, 18);
    // The reference starts 2 below the name, is 18 high and leaves 3 under it, hence the 23. A
    // name of the least height, 18, gives exactly 41.
    frame_test_info->setFixedSize(w, std::max(41, name_height + 23));
}

void VentanaPrincipal::update_caps_lock_warning()
{
    // isHidden tells whether the login frame itself was hidden; isVisible would also be false
    // while the window is not yet on screen.
    label_capLock_alert->setVisible(!frame_login->isHidden() && caps_lock_on());
}

// The state is read again at each key that reaches the window, whichever key it is, so pressing
// Caps Lock itself updates the warning.
void VentanaPrincipal::keyPressEvent(QKeyEvent *) { update_caps_lock_warning(); }

void VentanaPrincipal::mousePressEvent(QMouseEvent *event)
{
    // The flag is false while the correction panel covers the template, so a click there does not
    // open the mask.
    if (!b_template_shown || event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    // The bounds are compared by hand because QRect::contains leaves out the far edge: an area at
    // x 10 and 100 wide takes 110 here, but contains would stop at 109.
    const QRect g = scrollArea_template->geometry();
    // The right and bottom edges count as inside.
    if (p.x() >= g.x() && p.x() <= g.x() + g.width() && p.y() >= g.y() && p.y() <= g.y() + g.height())
        show_mask();
}

void VentanaPrincipal::closeEvent(QCloseEvent *event)
{
    // The close is refused every time; if the user confirms, it is accionSalirLanzada that ends
    // the program. Cancelling therefore leaves the window open.
    event->ignore();
    accionSalirLanzada();
}

void VentanaPrincipal::accionSalirLanzada()
{
    MessageRequest s;
    s.kind = MessageRequest::Warning;
    s.text = tr("You are going to exit the program.");
    s.informative = tr("Do you want to continue?");
    s.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    s.default_button = QMessageBox::Cancel;
    // Only Ok goes on, so closing the question in another way also stays in the program.
    if (show_message(nullptr, s) != QMessageBox::Ok)
        return;
    // Set before the disconnection, so that code running because of it finds the session already
    // logged out.
    user_session->_b_logged_out = true;
    connection->disconnect();
    // Leave through the event loop so that files and sockets are closed in order.
    QApplication::exit(0);
}

void VentanaPrincipal::accionManualLanzada()
{
    // Escaped because the address is placed inside HTML, both in the link's attribute and as its
    // text.
    const QString site = product_web_site().toHtmlEscaped();
    QMessageBox::about(this, tr("Zorvik. Version ") + QLatin1String(kClientVersion),
                       tr("<p>You will find all the information of Zorvik in the web page. Read the user's "
                          "manual at: </p>") +
                           QStringLiteral("<a href=\"%1\">%1</a>").arg(site));
}

void VentanaPrincipal::accionAcercaDeLanzada()
{
    const QString site = product_web_site().toHtmlEscaped();
    QMessageBox::about(this, tr("Zorvik. Version ") + QLatin1String(kClientVersion),
                       tr("<p>More information at: </p>") + QStringLiteral("<a href=\"%1\">%1</a>").arg(site));
}
