#pragma once
// What the user session needs of the main window: its login boxes, the
// widgets it shows and hides, the steps the main window owns, and the
// windows that replies open. The main window implements it; tests record it.
#include <QString>

class SessionView {
public:
    virtual ~SessionView() = default;

    // Login frame.
    virtual QString login_user_text() const = 0;
    virtual QString login_password_text() const = 0;
    virtual void set_login_boxes(const QString &user, const QString &password) = 0;
    // Checking the box reaches UserSession::remember_credentials through its signal.
    virtual void set_remember_checked(bool checked) = 0;
    // While the login waits for the server: busy cursor, login button disabled.
    virtual void set_login_waiting(bool) {}

    // Steps of the main window.
    virtual void change_paths_for_user() = 0;
    virtual void get_user_config() = 0;
    virtual void change_bg_color(quint32 theme) = 0;
    // After USER_PATH: login side hidden, user space shown with this caption.
    virtual void show_user_space(const QString &user_caption) = 0;
    // The logged-out state of the window (login frame back, user space hidden).
    virtual void show_logged_out() = 0;
    // Tests tree, menu bar and File tool bar shown.
    virtual void show_tests_tree() = 0;
    // Test preview area and current-test frame hidden.
    virtual void hide_current_test() = 0;
    // The session's tests tree changed: redraw it.
    virtual void tests_tree_changed() = 0;
    // The test at this index of the tests tree became current: fill its
    // record, captions and preview from the item's child texts.
    virtual void fill_current_test(int index) = 0;
    // The server's notice. With `rich_link` false it is shown as plain text
    // (Qt::PlainText); only the program's own new-version link is rich text
    // whose link opens in the system's browser.
    virtual void show_notice(const QString &text, bool rich_link) = 0;
    virtual void hide_notice() = 0;
    // Every other titled top-level window, closed while __b_forced_closed is set.
    virtual void close_other_windows() = 0;
    // The machine is online again: the main window and its top-level windows enabled.
    virtual void enable_windows() = 0;

    // Windows opened when the reply they asked for arrives; each reads what it
    // needs from the session.
    virtual void open_set_labels() = 0;
    virtual void open_set_statements() = 0;
    virtual void open_set_permutations() = 0;
    virtual void open_set_names() = 0;

    // The logo download's progress dialog: title "Zorvik", application-modal,
    // no button, range 0 to `count`. A second list reuses the open dialog.
    virtual void logo_download_started(int count, const QString &label) = 0;
    virtual void logo_download_progress(int value) = 0;
    virtual void logo_download_finished() = 0;
};
