/*
 * Runs the user's session on top of the connection: it logs in, turns each server reply into
 * stored lists and view calls, and puts everything back at logout or when the connection drops.
 * Replies enter through procesarMensaje, which answers the login itself and hands the rest to
 * handle_list_reply or handle_current_test_reply once a user is logged in. Two flags steer this:
 * _b_login_waiting marks an attempt without an answer, and _b_logged_out shuts out replies for a
 * user who is no longer there. A list of tests rebuilds the tree and selects a test, which in turn
 * asks for that test's data. Logos are fetched one at a time, each under a timer.
 */
#include "connection/user_session.h"
#include "app/core/globals.h"
#include "app/core/safe_name.h"
#include "app/core/text_helpers.h"
#include "app/core/wire_constants.h"
#include "app/file_chooser.h"
#include "app/file_helpers.h"
#include "app/lost_connection_windows.h"
#include "app/message_box.h"
#include "connection/client_connection.h"
#include "connection/connection_settings.h"
#include "connection/credentials_file.h"
#include "connection/device_tokens.h"
#include "connection/payload_parsers.h"
#include "connection/session_view.h"
#include "connection/statement_image_fetch.h"
#include "connection/statement_images.h"
#include "connection/wire_messages.h"
#include <QCoreApplication>
#include <QTimer>

namespace {
// 400 s, or 6 min 40 s, between two keep-alive messages.
constexpr int kKeepAliveMs = 400000;

QString tr_main(const char *text) { return QCoreApplication::translate("VentanaPrincipal", text); }

// Finds the letters anywhere and in either case, so it suits the answers payload but not the
// names, where a person's name could hold them.
bool says_null(const QString &text) { return text.contains(QLatin1String("NULL"), Qt::CaseInsensitive); }

// How long a computer that went away keeps its place on the server, when it said.
QString idle_place_text(int idle_seconds)
{
    // Zero or less means the server named no idle time, so the text gives no figure.
    if (idle_seconds <= 0)
        return tr_main("A computer that went away without logging out keeps its place until the server's idle "
                       "time has passed.");
    // Whole minutes are shown as minutes: 120 gives "2 min", while 90 gives "90 s".
    const QString time = idle_seconds % 60 == 0 ? tr_main("%1 min").arg(idle_seconds / 60)
                                                : tr_main("%1 s").arg(idle_seconds);
    return tr_main("A computer that went away without logging out keeps its place for up to %1 on this server.")
        .arg(time);
}

// A login whose connection ended before its answer: why, as the server said
// (with the server's idle time, when it said it).
void show_login_closed(const QString &reason, int idle_seconds)
{
    if (reason == QLatin1String(wire::closing_address_full))
        show_warning(nullptr,
                     tr_main("The server closed the connection: too many connections from this computer's network "
                             "are logging in at once."),
                     tr_main("Please try again in a moment."));
    else if (reason == QLatin1String(wire::closing_server_full))
        show_warning(nullptr, tr_main("The server closed the connection: it has too many connections at once."),
                     tr_main("Please try again in a moment."));
    else if (reason == QLatin1String(wire::closing_login_timeout))
        show_warning(nullptr, tr_main("The server closed the connection: the login took too long."),
                     tr_main("Please try again."));
    else if (reason == QLatin1String(wire::closing_account_full))
        show_warning(nullptr,
                     tr_main("The server closed the connection: this user is logged in on too many connections "
                             "at once."),
                     tr_main("Log out on a computer you no longer use, or close the program there, and try again.") +
                         QLatin1Char(' ') + idle_place_text(idle_seconds));
    else
        show_warning(nullptr, tr_main("There is no connection with the server"),
                     tr_main("The connection ended before the server answered the login. Please try again."));
}
}  // namespace

// The timer is single-shot, so a logo that does not come in time is counted once as skipped and
// the download goes on. Replies and the end of the connection reach the session through the two
// connections to `con`.
UserSession::UserSession(ClientConnection *connection, SessionView *session_view, QObject *parent)
    : QObject(parent), con(connection), view(session_view), logo_timer(new QTimer(this)),
      pictures(new StatementImageFetch(connection, this))
{
    logo_timer->setSingleShot(true);
    connect(logo_timer, &QTimer::timeout, this, [this] { logo_arrived(false); });
    connect(con, &ClientConnection::newMessage, this, &UserSession::procesarMensaje);
    connect(con, &ClientConnection::disconnected, this, &UserSession::seDesconecto);
}

void UserSession::set_server(const QString &server_host, quint16 server_port)
{
    // From now on check_user takes this host and port instead of the ones in the settings file.
    server_set = true;
    host = server_host;
    port = server_port;
}

void UserSession::send(const QString &text) { con->sendMessage(add_end_marker(text)); }

bool UserSession::whole_test_lists() const { return con->serves(QStringLiteral("WHOLE_TEST_LISTS")); }

bool UserSession::read_tests_again(int wait_ms)
{
    // Without a logged-in connection no list could come, and the wait would only run out its time.
    if (_b_logged_out || !con->isLoggedIn())
        return false;
    // Replies come in order: the first whole list whose tests came after
    // this request was made after every change sent before it.
    const quint64 asked_after = tests_lists;
    // The new list drops the selection; this makes select_after_user_exams look for the same test
    // again by exam_code.
    if (current_test_item >= 0)
        _b_reselect_test = true;
    send(QStringLiteral("EXAM_LIST:") + QS_user_name + QStringLiteral("---"));
    // With tests_lists at 4, only a whole list numbered 5 or more ends the wait. List 4 may still
    // be completing when the request goes out, and its end does not count.
    return con->waitUntil([&] { return whole_tests_lists > asked_after; }, wait_ms);
}

// ---- Login, keep-alive, disconnection ---------------------------------------

void UserSession::check_user()
{
    // Enter pressed again while the server still weighs the last attempt.
    if (_b_login_waiting)
        return;
    // The name is trimmed only to see whether it is blank; it is used and sent as typed.
    const QString user = view->login_user_text();
    if (user.trimmed().isEmpty()) {
        MessageRequest s;
        s.kind = MessageRequest::Information;
        s.title = QStringLiteral("Datos Vacios");
        s.text = QStringLiteral("User vacio");
        show_message(nullptr, s);
        return;
    }
    // The name becomes the user's folder.
    if (!is_safe_path_component(user)) {
        show_warning(nullptr, tr_main("The user name can not hold folder separators, \"..\" or control "
                                      "characters. Please, check it and try again."));
        return;
    }
    // Name and password are stored first, because the steps below, such as saving the credentials
    // and looking up the device token, read them from these members.
    QS_user_name = user;
    QS_password = view->login_password_text();
    if (_b_remember_credentials)
        save_user_credentials();
    view->change_paths_for_user();
    // The flag goes up before connecting, since the handlers of login replies and of a closed
    // connection ignore an attempt that is not waiting.
    set_login_waiting(true);
    // This machine's token for the user lets the login past other clients' wrong passwords.
    con->setDeviceToken(device_token_of(device_tokens_path(), credentials_key(), QS_user_name));
    // Read at each login: the settings file lies in the data folder, chosen after start.
    con->conectarse(server_set ? host : server_host_name(), server_set ? port : server_port(), QS_user_name,
                    QS_password, QString::fromLatin1(kClientVersion));
    // Without a connection no answer can come, so the wait ends here and check_user accepts a new
    // attempt.
    set_login_waiting(con->isConnected());
}

// Keeps the flag, the view and the listeners of login_state_changed in step, so the flag should be
// changed only through here.
void UserSession::set_login_waiting(bool waiting)
{
    _b_login_waiting = waiting;
    view->set_login_waiting(waiting);
    emit login_state_changed();
}

void UserSession::start_timer()
{
    // Call it once: each call adds another repeating timer, which lives as long as the session.
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &UserSession::send_to_server_Iam_here);
    timer->start(kKeepAliveMs);
}

void UserSession::send_to_server_Iam_here()
{
    send(QStringLiteral("IAMHERE:") + QS_user_name + QStringLiteral("---"));
}

void UserSession::seDesconecto(ClientConnection *, QString)
{
    // Read before the next line clears it; it tells a login cut short from a connection that ended
    // after logout.
    const bool logging_in = _b_login_waiting;
    set_login_waiting(false);
    // reset_all_parameters raises _b_logged_out before it disconnects, so an end the program
    // itself caused stops here without the lost-connection box.
    if (_b_logged_out) {
        // Never without an answer.
        if (logging_in)
            show_login_closed(con->closingReason(), con->serverIdleTimeout());
        return;
    }
    reset_all_parameters();
    // The name stays in the box so that the user can log in again quickly; the password comes back
    // only from remembered credentials.
    refill_login_boxes(QS_user_name);
    show_warning(nullptr,
                 tr_main("The connection with the server has been lost. Please try to connect it again."));
    // The flag is up just around this call, so it marks these closings and not a later one by the
    // user.
    __b_forced_closed = true;
    view->close_other_windows();
    __b_forced_closed = false;
    // Windows that hold unsaved work stayed open: their saves wait for a new login.
    if (!kept_windows().isEmpty())
        offer_reconnect();
}

// Warns once per outage: further false states stay silent until a true state, or a reset of the
// session, lowers _b_offline_warned.
void UserSession::red_desconectada(bool state)
{
    if (!state) {
        if (_b_offline_warned)
            return;
        _b_offline_warned = true;
        show_warning(nullptr,
                     tr_main("The connection with the server has been lost. Please try to connect it again."));
        return;
    }
    view->enable_windows();
    _b_offline_warned = false;
}

void UserSession::accionLogOutLanzada()
{
    MessageRequest s;
    s.kind = MessageRequest::Warning;
    s.text = tr_main("You are going to logout.");
    s.informative = tr_main("Do you want to continue?");
    s.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    s.default_button = QMessageBox::Cancel;
    // Any answer but Ok, closing the box included, leaves the session as it is.
    if (show_message(nullptr, s) != QMessageBox::Ok)
        return;
    // Returns to the tree's default order, by name ascending. The reset below only removes the
    // items and would leave the sort order for the next user.
    tree.sort_items(3, Qt::AscendingOrder);
    view->change_bg_color(0);
    reset_all_parameters();
    // Only remembered credentials come back; the last user's typing does not stay.
    refill_login_boxes(QString());
}

// The order matters: `user` goes in with an empty password, then remembered credentials, when they
// can be read, overwrite both boxes.
void UserSession::refill_login_boxes(const QString &user)
{
    view->set_login_boxes(user, QString());
    get_user_credentials();
}

void UserSession::reset_all_parameters()
{
    // Comes first, so that a reply or disconnection handled during the rest of the reset already
    // finds the user logged out.
    _b_logged_out = true;
    set_login_waiting(false);
    tree.clear();
    vec_test_codes.clear();
    // The index pointed into the tree just emptied; -1 stands for no current test.
    current_test_item = -1;
    i32_test_kind = 0;
    i32_num_questions = 0;
    // "NULL" marks answers and names as not loaded, the same word the reply handlers check for.
    QS_answers_message = QStringLiteral("NULL");
    QS_names_message = QStringLiteral("NULL");
    vec_permutations.clear();
    _b_set_permutations_asked = false;
    _b_set_names_asked = false;
    _b_statements_received = false;
    _b_offline_warned = false;
    // Stops the logo timer too, which would otherwise count a skip and ask for the next logo after
    // logout.
    end_logo_download();
    view->show_logged_out();
    view->tests_tree_changed();
    // Last, once all state is reset: a disconnected signal that follows finds nothing waiting and
    // no user, and seDesconecto returns quietly.
    con->disconnect();
}

// ---- Remembered credentials -------------------------------------------------

void UserSession::remember_credentials(int state)
{
    // Ticking the box only sets the flag, and the file is written at the next login; unticking
    // removes the stored credentials at once.
    _b_remember_credentials = state == Qt::Checked;
    if (!_b_remember_credentials)
        forget_credentials(credentials_file_path());
}

// A failed write is reported but does not hold up the login that called it.
void UserSession::save_user_credentials()
{
    QString error;
    if (!write_credentials(credentials_file_path(), credentials_key(), QS_user_name, QS_password, &error))
        show_warning(nullptr, tr_main("The user name and password could not be remembered."), error);
}

void UserSession::get_user_credentials()
{
    bool opened = false;
    QString user, password;
    const bool read = read_credentials(credentials_file_path(), credentials_key(), opened, user, password);
    // No stored credentials: the check box and the login boxes stay as they are.
    if (!opened)
        return;
    view->set_remember_checked(true);
    // The file can open and still not be readable as credentials. The box is then ticked, but the
    // name and password boxes keep their content.
    if (read)
        view->set_login_boxes(user, password);
}

// ---- Current test -----------------------------------------------------------

const QStringList *UserSession::current_test_entry() const
{
    // The index can be -1 or lie beyond a shorter tree, so callers must expect nullptr. The
    // pointer leads into the tree's items and holds only until they are rebuilt or cleared.
    if (current_test_item < 0 || current_test_item >= int(tree.items.size()))
        return nullptr;
    return &tree.items[size_t(current_test_item)].children;
}

QString UserSession::current_test_child(int k) const
{
    const QStringList *entry = current_test_entry();
    // value() gives an empty string for a child that does not exist, so numbers read from it
    // become 0.
    return entry ? entry->value(k) : QString();
}

void UserSession::load_selected_exam(int index)
{
    // Also catches the -1 that select_after_user_exams passes for the last test of an empty tree.
    if (index < 0 || index >= int(tree.items.size()))
        return;
    // Drops the former test's data, so they are not taken for the new test's while its replies are
    // on their way.
    QS_answers_message = QStringLiteral("NULL");
    QS_names_message = QStringLiteral("NULL");
    // Must precede the reads below, which go through current_test_item.
    current_test_item = index;
    // Child 0 is the user's path, so child 9 is the test's ninth field, the last one
    // kMinTestFields guarantees.
    i32_test_kind = current_test_child(9).toInt(nullptr, 10);
    i32_use_code = current_test_child(5).toInt(nullptr, 10);
    i32_use_group = current_test_child(6).toInt(nullptr, 10);
    exam_code = current_test_child(1);
    view->fill_current_test(index);
    // Other kinds have their fields shown, but no data are requested for them.
    if (i32_test_kind != 1 && i32_test_kind != 2)
        return;
    _b_set_permutations_asked = false;
    _b_set_names_asked = false;
    _b_statements_received = false;
    // All three requests name the user and the test's code, such as "ANS:ana---15" for user ana
    // and test 15.
    const QString tail = QS_user_name + QStringLiteral("---") + exam_code;
    // Asked before the answers: replies come in order, and USER_EX_ANS opens the permutations
    // window only when the statement orders have arrived.
    send(QStringLiteral("EX_STA_PERM:") + tail);
    send(QStringLiteral("ANS:") + tail);
    send(QStringLiteral("NAM:") + tail);
}

void UserSession::get_test_options(const QString &test_code, struct_statement_config &config) const
{
    find_statement_config(vec_test_statement_config, test_code.toInt(nullptr, 10), config);
}

// The first entry with the code is copied; when there is none, `statements` keeps what the caller
// put in.
void UserSession::get_test_statements(const QString &test_code, struct_test_statements &statements) const
{
    const qint32 code = test_code.toInt(nullptr, 10);
    for (const auto &entry : vec_test_statements) {
        if (entry.i32_test_code == code) {
            statements = entry;
            return;
        }
    }
}

void UserSession::get_test_id_columns(const QString &test_code, QString &columns) const
{
    const qint32 code = test_code.toInt(nullptr, 10);
    // The default for a test without an entry. The loop does not stop at a match, so the last of
    // several entries with one code wins.
    columns = QStringLiteral("8");
    for (const auto &entry : vec_test_id_columns)
        if (entry.i32_test_code == code)
            columns = entry.QS_num_columns;
}

void UserSession::open_set_permutations()
{
    // Set before the view opens the window, from the current test's question count.
    i32_num_questions = current_test_child(2).toInt(nullptr, 10);
    view->open_set_permutations();
    // The request is used up: the same reply coming again does not open a second window.
    _b_set_permutations_asked = false;
    _b_statements_received = false;
}

// ---- Reply dispatch ---------------------------------------------------------

void UserSession::procesarMensaje(ClientConnection *, QString comando, QString mensaje)
{
    if (comando == QLatin1String("VALIDATION")) {
        // A notice counts during a login attempt or a session; one that comes after logout is
        // dropped.
        if (_b_logged_out && !_b_login_waiting)
            return;
        // A text of two characters or fewer holds no notice, so a former one is taken away.
        if (mensaje.size() <= 2) {
            view->hide_notice();
        } else if (mensaje.contains(QLatin1String("New version"))) {
            // The server's wording is replaced by a translated link. The address is escaped
            // because it stands inside an HTML attribute.
            const QString link = tr_main("<a href=\"%1\">New version of ZORVIK is already available. Please, "
                                         "download it from the web page.</a>")
                                     .arg(product_web_site().toHtmlEscaped());
            view->show_notice(link, true);
        } else {
            view->show_notice(mensaje, false);
        }
        return;
    }
    if (comando == QLatin1String("NOT_CONNECTED")) {
        if (!_b_login_waiting)
            return;
        // Cleared before the box appears, so a message handled while the box is open finds no
        // attempt and shows no second answer.
        set_login_waiting(false);
        show_warning(nullptr, QCoreApplication::translate(
                                  "VentanaPrincipal",
                                  "User not identified. Please, try again with the correct user and password"));
        return;
    }
    // The server says why it closes before the login's end: this box answers
    // the attempt, and the notice and refusal that follow for an earlier
    // program find nothing waiting.
    if (comando == QLatin1String("CLOSING")) {
        if (!_b_login_waiting)
            return;
        set_login_waiting(false);
        show_login_closed(mensaje, con->serverIdleTimeout());
        return;
    }
    // Comes just before the NOT_CONNECTED of an attempt the server did not
    // check: this box answers the attempt, and that refusal finds nothing waiting.
    if (comando == QLatin1String("LOGIN_DELAY")) {
        if (!_b_login_waiting)
            return;
        set_login_waiting(false);
        // The wait shown is at least 1 s: "30" gives 30, while "0" or text that is no number gives
        // 1.
        show_warning(nullptr, tr_main("Too many wrong passwords have been given for this user. Please wait %1 s "
                                      "and try again.")
                                  .arg(qMax(1, mensaje.toInt())));
        return;
    }
    if (comando == QLatin1String("USER_PATH")) {
        // Only a waiting attempt can be completed, so a USER_PATH that comes unasked changes
        // nothing.
        if (!_b_login_waiting)
            return;
        set_login_waiting(false);
        // Needed before any list of tests arrives, since parse_exam_list puts this path into each
        // record.
        user_path = mensaje;
        pictures->logged_in(QS_user_name);
        // Another teacher's save dialogs start in her own folders, never in the last one's.
        keep_save_folders_for(QS_user_name);
        view->show_user_space(tr_main("User: ") + QS_user_name);
        // Lowered before the configuration is asked for: while it is up, the list replies are
        // thrown away below.
        _b_logged_out = false;
        view->get_user_config();
        // The windows a lost connection kept can save again.
        connection_back();
        emit login_state_changed();
        return;
    }
    // Right after USER_PATH, for this machine's next logins of the user.
    if (comando == QLatin1String("DEVICE")) {
        QString error;
        // The checks run left to right: a token of the wrong form, or one without a user, is
        // ignored silently, and only a failed write warns.
        if (!_b_logged_out && is_device_token(mensaje) &&
            !keep_device_token(device_tokens_path(), credentials_key(), QS_user_name, mensaje, &error))
            show_warning(nullptr, tr_main("This computer could not keep the code the server gave it for the next logins."), error);
        return;
    }
    if (comando == QLatin1String("LOGO_DOWNLOADED")) {
        // A logo that arrives when no download is running, for instance after a logout, is not
        // counted.
        if (b_logo_download)
            logo_arrived(true);
        return;
    }
    // The connection keeps it for the CLOSING that follows.
    if (comando == QLatin1String("IDLE_TIMEOUT"))
        return;
    // Everything else belongs to a logged-in user.
    if (_b_logged_out)
        return;
    if (comando == QLatin1String("NOT_STORED")) {
        show_warning(nullptr,
                     tr_main("The server did not store the change: the tests or statements of this user would "
                             "become too large to be sent to the program."),
                     tr_main("Delete tests or statements that are no longer needed and try again."));
        return;
    }
    // These three concern the selected test and depend on its settings; the other replies hold
    // lists of the user.
    if (comando == QLatin1String("USER_EX_ANS") || comando == QLatin1String("USER_EX_STA_PERM") ||
        comando == QLatin1String("USER_EX_NAM"))
        handle_current_test_reply(comando, mensaje);
    else
        handle_list_reply(comando, mensaje);
}

void UserSession::handle_list_reply(const QString &comando, const QString &mensaje)
{
    if (comando == QLatin1String("USER_EXAMS")) {
        view->show_tests_tree();
        if (!mensaje.isEmpty()) {
            accionAbrirLanzada_bbdd(mensaje);
        } else {
            // An empty payload means the user has no tests, so the records and codes go together
            // with the items.
            tree.clear();
            vec_tests_records.clear();
            vec_test_codes.clear();
        }
        // The old index means nothing in the rebuilt tree. It is cleared before the view is told,
        // and a test is chosen again only once the new tree is shown.
        current_test_item = -1;
        i32_test_kind = 0;
        view->hide_current_test();
        view->tests_tree_changed();
        select_after_user_exams();
        ++tests_lists;
        // A server that does not announce whole lists gives no sign of the last one, so the tests
        // alone count as complete.
        if (!whole_test_lists()) {
            whole_tests_lists = tests_lists;
            emit test_lists_arrived();
        }
    } else if (comando == QLatin1String("USER_EX_DATE")) {
        if (!mensaje.isEmpty()) {
            // The dates match the items by position, so they must arrive while the tree is still
            // in record order; sorting is switched on only afterwards.
            set_exams_date_from_bbdd(tree, mensaje);
            view->tests_tree_changed();
        }
    } else if (comando == QLatin1String("SUBJ")) {
        // A payload without "||" changes the caption only and leaves the subjects as they were.
        load_label_attribute(latin1_as_utf8(mensaje), tr_main("Subject"), label_attributes.QS_attribute_1,
                             label_attributes.QSList_subjects);
    } else if (comando == QLatin1String("GRAD")) {
        load_label_attribute(latin1_as_utf8(mensaje), tr_main("Grade"), label_attributes.QS_attribute_2,
                             label_attributes.QSList_grades);
    } else if (comando == QLatin1String("LABELS")) {
        load_labels(latin1_as_utf8(mensaje));
    } else if (comando == QLatin1String("GETLABELS")) {
        view->open_set_labels();
    } else if (comando == QLatin1String("USER_EX_LABELS")) {
        if (!mensaje.isEmpty()) {
            load_tests_labels(mensaje, vec_test_labels);
            // Painting needs the tests' label numbers and the labels themselves. LABELS repaints
            // as well, so the two replies may come in either order.
            paint_test_labels(tree, vec_test_labels, vec_labels);
            view->tests_tree_changed();
        }
    } else if (comando == QLatin1String("USER_EX_COLUMN_ID")) {
        if (!mensaje.isEmpty())
            load_tests_id_columns(mensaje, vec_test_id_columns);
    } else if (comando == QLatin1String("STATEMENTS")) {
        // The list is filled before the window opens. The request flag falls in either case, so a
        // later STATEMENTS reply only refreshes the list.
        load_statements(latin1_as_utf8(mensaje), vec_statements);
        check_statement_pictures(vec_statements);
        if (_b_set_statements_asked)
            view->open_set_statements();
        _b_set_statements_asked = false;
    } else if (comando == QLatin1String("STATEMENTS2")) {
        // A text that is no statement leaves the list as it was.
        merge_changed_statement(latin1_as_utf8(mensaje), vec_statements);
        check_statement_pictures(vec_statements);
    } else if (comando == QLatin1String("USER_EXAMS_STATEMENTS")) {
        if (!mensaje.isEmpty())
            load_tests_statements(mensaje, vec_test_statements);
    } else if (comando == QLatin1String("USER_EXAMS_STATEMENT_CONFIG")) {
        if (!mensaje.isEmpty())
            load_tests_statement_config(mensaje, vec_test_statement_config);
        // The last of the lists our server sends with every list of tests.
        if (whole_test_lists() && whole_tests_lists != tests_lists) {
            // Ends the wait in read_tests_again. As both counters are now equal, a repeated reply
            // does not announce the same list twice.
            whole_tests_lists = tests_lists;
            emit test_lists_arrived();
        }
    } else if (comando == QLatin1String("USER_LOGOS_LIST")) {
        start_logo_download(mensaje);
    } else if (comando == QLatin1String("LOGO_UPLOADED")) {
        if (!__b_logo_download_messages_enabled)
            __b_logo_download_messages_enabled = true;
    }
}

void UserSession::accionAbrirLanzada_bbdd(const QString &payload)
{
    // Both must be emptied here, because parse_exam_list and the loop below only append.
    vec_test_codes.clear();
    vec_tests_records.clear();
    parse_exam_list(user_path, payload, vec_tests_records);
    rebuild_tests_tree(tree, vec_tests_records);
    // Index 1 holds the code and exists, since shorter records were left out. The codes follow
    // record order, which the tree leaves once it is sorted.
    for (const auto &record : vec_tests_records)
        vec_test_codes.push_back(record[1].toInt(nullptr, 10));
}

// The member hides the free function of the same name, hence the "::" in the call. Repainting
// gives tests whose labels came earlier their names and colours.
void UserSession::load_labels(const QString &text)
{
    ::load_labels(text, vec_labels);
    paint_test_labels(tree, vec_test_labels, vec_labels);
    view->tests_tree_changed();
}

void UserSession::select_after_user_exams()
{
    // Going back to the former test comes before picking the last one, and the first test is the
    // fallback. If the code is not in the list, nothing is selected and the flag stays up for the
    // next list.
    if (_b_reselect_test) {
        const int index = tree.find_by_code(exam_code);
        if (index >= 0) {
            load_selected_exam(index);
            _b_reselect_test = false;
        }
    } else if (_b_select_last_test) {
        _b_select_last_test = false;
        // An empty tree gives 0 - 1 = -1, which load_selected_exam ignores. The last item here is
        // the last record, as the rebuilt tree is not sorted yet.
        load_selected_exam(int(tree.items.size()) - 1);
    } else {
        load_selected_exam(0);
    }
}

void UserSession::handle_current_test_reply(const QString &comando, const QString &mensaje)
{
    // A rebuilt tree leaves no current test: the data are kept, no window opens.
    const bool has_test = current_test_item >= 0;
    if (comando == QLatin1String("USER_EX_ANS")) {
        QS_answers_message = mensaje;
        // Emptied even when the payload is empty, so the former test's permutations do not linger.
        vec_permutations.clear();
        if (!mensaje.isEmpty())
            parse_permutation_answers(mensaje, i32_use_code, i32_use_group, vec_permutations);
        // Opens the window only if it was asked for, the test has answers and its statement orders
        // are already here.
        if (has_test && _b_set_permutations_asked && !says_null(QS_answers_message) && _b_statements_received)
            open_set_permutations();
    } else if (comando == QLatin1String("USER_EX_STA_PERM")) {
        exam_permutation_statements.vec_permutation_statements.clear();
        if (!mensaje.isEmpty()) {
            // The reply does not name its test; the code of the last selected test is taken.
            exam_permutation_statements.i32_test_id = exam_code.toInt(nullptr, 10);
            for (const QString &row : mensaje.split(QLatin1Char('|'))) {
                struct_permutation_statements order;
                // Rows that can not be read are skipped and the rest are kept.
                if (read_permutation_statements_from_text(row, order))
                    exam_permutation_statements.vec_permutation_statements.push_back(std::move(order));
            }
        }
        // Set for an empty payload as well: it means the reply came, not that there are orders,
        // and the answers reply relies on it.
        _b_statements_received = true;
    } else if (comando == QLatin1String("USER_EX_NAM")) {
        QS_names_message = mensaje;
        vec_students.clear();
        if (!mensaje.isEmpty())
            parse_names_list(mensaje, i32_use_code, i32_use_group, vec_students);
        // Only the payload "NULL" itself means an unknown test: a name may hold those letters.
        if (has_test && _b_set_names_asked && QS_names_message != QLatin1String("NULL")) {
            // Read again from the tree, because the names window needs the question count and
            // load_selected_exam does not set it.
            i32_num_questions = current_test_child(2).toInt(nullptr, 10);
            i32_use_id = current_test_child(4).toInt(nullptr, 10);
            if (i32_use_id == 1)
                view->open_set_names();
            else
                show_warning(nullptr, QCoreApplication::translate(
                                          "VentanaPrincipal", "Your test does not have ID for evaluated people "
                                                              "to insert the corresponding names."));
            // Window or warning, the request has had its answer, so the next names reply opens
            // nothing by itself.
            _b_set_names_asked = false;
        }
    }
}

// ---- Logo download ----------------------------------------------------------

void UserSession::start_logo_download(const QString &payload)
{
    QStringList server_list;
    // Splitting an empty text would give one empty name, so the list is left empty instead.
    if (!payload.trimmed().isEmpty())
        server_list = payload.split(QStringLiteral("+++"));
    QStringList local;
    list_logo_files(local);
    _QS_list_logos_missed_in_client.clear();
    // With "a.png+++b.png" from the server and a.png on this computer, only b.png is fetched.
    // Names that are not a plain path component are left out.
    for (const QString &name : server_list)
        if (!local.contains(name, Qt::CaseSensitive) && is_safe_path_component(name))
            _QS_list_logos_missed_in_client << name;
    // Their sum is the index of the next logo to ask for, so both start at 0 with each new list.
    _ui32_received_logos = 0;
    _ui32_skipped_logos = 0;
    if (_QS_list_logos_missed_in_client.isEmpty()) {
        end_logo_download();
        return;
    }
    // Must be up before events are processed and the first logo is asked for, because logo_arrived
    // ignores calls while it is down.
    b_logo_download = true;
    const int count = int(_QS_list_logos_missed_in_client.size());
    view->logo_download_started(count, tr_main("Downloading") + QLatin1Char(' ') + QString::number(count) +
                                           QLatin1Char(' ') + tr_main("logo images from the server!!!"));
    // Lets the view draw the start message before the first request goes out.
    QCoreApplication::processEvents();
    request_next_logo();
}

void UserSession::request_next_logo()
{
    // With 2 logos received and 1 skipped the next index is 3. Callers make sure that it lies
    // within the list.
    const qsizetype next = qsizetype(_ui32_received_logos + _ui32_skipped_logos);
    send(QStringLiteral("IMS:") + QS_user_name + QStringLiteral("---") + _QS_list_logos_missed_in_client[next]);
    // Started anew for each logo, so the limit applies to one logo and not to the whole download.
    logo_timer->start(logo_wait_ms);
}

// Reached from the LOGO_DOWNLOADED reply with true and from the timer with false. Either way the
// download moves on by one, so a missing logo can not hold up the rest.
void UserSession::logo_arrived(bool received)
{
    if (!b_logo_download)
        return;
    // Otherwise the time limit of the logo just received could run out and count as a skip.
    logo_timer->stop();
    if (received)
        ++_ui32_received_logos;
    else
        ++_ui32_skipped_logos;
    const quint32 done = _ui32_received_logos + _ui32_skipped_logos;
    view->logo_download_progress(int(done));
    QCoreApplication::processEvents();
    // With 3 logos, counts 1 and 2 ask for the logos at index 1 and 2, and count 3 ends the
    // download.
    if (done < quint32(_QS_list_logos_missed_in_client.size()))
        request_next_logo();
    else
        end_logo_download();
}

void UserSession::end_logo_download()
{
    logo_timer->stop();
    // May be called with no download running, as the reset does; the view hears of the end once
    // per download.
    if (!b_logo_download)
        return;
    b_logo_download = false;
    view->logo_download_finished();
}
