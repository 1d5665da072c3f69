// The user configuration file and the Preferences menu's choices.
#include "app/core/globals.h"
#include "app/message_box.h"
#include "app/window_helpers.h"
#include "connection/user_session.h"
#include "mainwindow/user_config.h"
#include "mainwindow/ventana_principal.h"
#include <QAction>
#include <QActionGroup>
#include <QHeaderView>
#include <QStatusBar>

// Gathers the live settings into the one value that is written to disk. get_user_config spreads
// the same fields back, so a new setting has to be added in both places or it is lost at the next
// login.
user_config_values VentanaPrincipal::current_user_config() const
{
    user_config_values v;  // every field set below
    v.language = QS_current_language;
    v.bg_color = __ui32_bg_color;
    v.decimal_point = QS_chosen_decimal_point;
    v.decimal_point_unsure = b_decimal_point_unsure;
    v.use_margins_pdf = __ui32_use_margins_pdf;
    v.num_files_pdf = __ui32_num_files_pdf;
    v.open_info_marks = __ui32_open_info_marks;
    v.correction_workers = __ui32_correction_workers;
    v.path_workspace = __QS_path_workspace;
    v.path_logos = __QS_path_logos;
    v.path_statement_images = __QS_path_user_statement_images;
    v.results_configuration = vec_results_configuration;
    return v;
}

// The whole set is written each time, so the slots change their own setting first and call this
// last. With no user name there is no file to name, and the change lasts only in memory.
void VentanaPrincipal::write_user_config()
{
    const QString &user = user_session->QS_user_name;
    if (user.isEmpty())
        return;
    QString error;
    const QString path = user_config_path(__QS_path_data, user);
    if (!write_user_config_file(path, current_user_config(), error))
        show_warning(this, tr("The settings could not be saved in the file %1.").arg(path), error);
}

// setChecked does not emit the group's triggered signal, so bringing a menu into line with a
// setting neither runs its slot nor writes the file again.
void VentanaPrincipal::check_group_entry(QActionGroup *group, const QVariant &data)
{
    for (QAction *a : group->actions()) {
        if (a->data() == data) {
            a->setChecked(true);
            return;
        }
    }
    // A value the menu does not list: no entry stays checked for the last teacher's.
    if (QAction *shown = group->checkedAction())
        shown->setChecked(false);
}

void VentanaPrincipal::get_user_config()
{
    // Whoever logged in before her, a teacher starts from the defaults, with
    // the language the program started in and the folders her login has just
    // made; her file, when she has one, sets what it holds.
    user_config_values v;
    v.language = QS_start_language;
    v.path_workspace = __QS_path_workspace;
    v.path_logos = __QS_path_logos;
    v.path_statement_images = __QS_path_user_statement_images;
    apply_user_config(read_user_config_file(user_config_path(__QS_path_data, user_session->QS_user_name)), v);
    load_language(v.language);
    change_bg_color(v.bg_color);
    // load_language may already have worked out a mark from the previous choice, so the choice is
    // replaced here and apply_decimal_point runs again.
    QS_chosen_decimal_point = v.decimal_point;
    b_decimal_point_unsure = v.decimal_point_unsure;
    apply_decimal_point();
    __ui32_use_margins_pdf = v.use_margins_pdf;
    __ui32_num_files_pdf = v.num_files_pdf;
    __ui32_open_info_marks = v.open_info_marks;
    __ui32_correction_workers = v.correction_workers;
    __QS_path_workspace = v.path_workspace;
    __QS_path_logos = v.path_logos;
    __QS_path_user_statement_images = v.path_statement_images;
    vec_results_configuration = v.results_configuration;

    const int none = -1;  // no entry's
    // The menu's data run opposite to the setting: 1 (use margins) checks entry 0, and 0 checks
    // entry 1. From 2 upwards no entry is checked.
    check_group_entry(marginsGroup, __ui32_use_margins_pdf > 1 ? none : __ui32_use_margins_pdf == 1 ? 0 : 1);
    // Here setting and data agree: 0 is one file, 1 is several.
    check_group_entry(numFilesGroup, __ui32_num_files_pdf > 1 ? none : int(__ui32_num_files_pdf));
    check_group_entry(colorGroup, int(__ui32_bg_color));
    check_group_entry(languageGroup, __QS_language);
    // Asked last, when all the other settings are in place, because write_user_config saves the
    // whole set and not just the mark.
    if (decimal_point_to_ask(v)) {
        QS_chosen_decimal_point = ask_decimal_point();
        b_decimal_point_unsure = false;
        apply_decimal_point();
        write_user_config();
    }
}

// Returns a comma or a point and never an empty text, so the answer outranks the language's own
// mark in apply_decimal_point. The caller stores and saves it.
QString VentanaPrincipal::ask_decimal_point()
{
    MessageRequest q;
    q.kind = MessageRequest::Question;
    q.text = tr("Which decimal mark should your exports use?");
    q.informative = tr("Your settings hold the point (.), which the version before wrote for every teacher, so it may "
                       "not be your choice. With a comma (,), a spreadsheet in Spanish or Catalan reads the marks as "
                       "numbers and counts them in its averages. With a point (.), it takes them for text and leaves "
                       "them out. You can change it later in Preferences > Decimal separator.");
    q.buttons = QMessageBox::Yes | QMessageBox::No;
    q.default_button = QMessageBox::Yes;
    // Yes stands for the comma and No for the point; the return below depends on this pairing.
    q.button_texts = {{QMessageBox::Yes, tr("Comma (,)")}, {QMessageBox::No, tr("Point (.)")}};
    // Closed without an answer: the comma, her language's.
    return show_message(this, q) == QMessageBox::No ? QStringLiteral(".") : QStringLiteral(",");
}

// Sets the mark in use from the teacher's choice or, when that is empty, from the current
// language. Only the choice is saved, so an empty one goes on following the language each time
// load_language switches it.
void VentanaPrincipal::apply_decimal_point()
{
    __QS_decimal_point =
        QS_chosen_decimal_point.isEmpty() ? language_decimal_point(QS_current_language) : QS_chosen_decimal_point;
    // Without the menu's group there is nothing to check, but the mark itself has been set by now.
    if (!decimalGroup)
        return;
    const int none = -1;  // no entry's
    check_group_entry(decimalGroup, __QS_decimal_point == QLatin1String(".")   ? 0
                                    : __QS_decimal_point == QLatin1String(",") ? 1
                                                                               : none);
}

void VentanaPrincipal::slotBgColorChanged(QAction *action)
{
    if (!action)
        return;
    change_bg_color(action->data().toUInt());
    write_user_config();
}

void VentanaPrincipal::slotDecimalPointChanged(QAction *action)
{
    if (!action)
        return;
    const int d = action->data().toInt();
    if (d == 0)
        QS_chosen_decimal_point = QStringLiteral(".");
    else if (d == 1)
        QS_chosen_decimal_point = QStringLiteral(",");
    // A pick from the menu is a definite answer, so the doubt is dropped before the settings are
    // saved.
    b_decimal_point_unsure = false;
    apply_decimal_point();
    write_user_config();
}

void VentanaPrincipal::slotUsePdfMarginsChanged(QAction *action)
{
    if (!action)
        return;
    const int d = action->data().toInt();
    // Entry 0 is the one that uses margins, so data 0 stores 1 and data 1 stores 0. Other data
    // leave the setting as it was.
    if (d == 0 || d == 1)
        __ui32_use_margins_pdf = d == 0 ? 1 : 0;
    write_user_config();
}

void VentanaPrincipal::slotUsePdfNumFilesChanged(QAction *action)
{
    if (!action)
        return;
    const int d = action->data().toInt();
    if (d == 0 || d == 1)
        __ui32_num_files_pdf = quint32(d);
    write_user_config();
}

// Sets the theme for both the menu's slot and the login. A theme equal to the current one returns
// early, without a new style sheet or a status message.
void VentanaPrincipal::change_bg_color(quint32 theme)
{
    if (theme == __ui32_bg_color)
        return;
    __ui32_bg_color = theme;
    // A theme above 4 is remembered but not drawn; the return also keeps the index within the five
    // messages below.
    if (theme > 4)
        return;
    const char *const messages[] = {QT_TR_NOOP("Color changed to silver"), QT_TR_NOOP("Color changed to gray"),
                                    QT_TR_NOOP("Color changed to black"), QT_TR_NOOP("Color changed to blue"),
                                    QT_TR_NOOP("Color changed to brown")};
    // The selector names the window's class, so the rule is not applied to every widget inside it.
    setStyleSheet(QStringLiteral("VentanaPrincipal{") + background_style_body(theme));
    statusBar()->showMessage(tr(messages[theme]));
}

void VentanaPrincipal::checkBox_display_labels_pressed()
{
    const bool all = actionShowAllLabels->isChecked();
    // With all labels shown the three columns take 50 each, 150 in total; otherwise only column 0
    // stays visible, at 80.
    for (int c = 0; c < 3; ++c)
        treeWidget->header()->resizeSection(c, all ? 50 : 80);
    treeWidget->setColumnHidden(1, !all);
    treeWidget->setColumnHidden(2, !all);
}
