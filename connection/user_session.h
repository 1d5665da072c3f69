#pragma once
// The logged-in user's session on the server connection: the login, the
// keep-alive, the lost connection, the dispatch of every reply into the
// user's lists and the current test's data, and the logo download. The main
// window owns one and shows it through a SessionView; the session connects
// itself to the connection's newMessage and disconnected signals.
#include "app/core/records.h"
#include "app/core/statement_config.h"
#include "connection/tests_tree.h"
#include "connection/user_lists.h"
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class ClientConnection;
class SessionView;
class StatementImageFetch;
class QTimer;

class UserSession : public QObject {
    Q_OBJECT
public:
    UserSession(ClientConnection *connection, SessionView *view, QObject *parent = nullptr);

    ClientConnection *connection() const { return con; }
    // Brings the statement pictures this computer lacks from the server.
    StatementImageFetch *picture_fetch() const { return pictures; }
    // Every login goes to this server instead of the one the settings name.
    void set_server(const QString &host, quint16 port);
    // How long a requested logo may take before it is skipped.
    void set_logo_wait_ms(int ms) { logo_wait_ms = ms; }

    // Login and test data.
    QString QS_user_name;
    QString QS_password;
    QString user_path;
    QString exam_code;
    int current_test_item = -1;  // index into `tree`; -1 when no test is current
    qint32 i32_test_kind = 0;
    qint32 i32_use_id = 0;
    qint32 i32_use_code = 0;
    qint32 i32_use_group = 0;
    qint32 i32_num_questions = 0;
    QString QS_answers_message = QStringLiteral("NULL");
    std::vector<permutations_answers> vec_permutations;
    struct_exam_permutation_statements exam_permutation_statements;
    QString QS_names_message = QStringLiteral("NULL");
    std::vector<struct_student> vec_students;

    // The user's lists.
    struct_label_attributes label_attributes;
    std::vector<struct_labels> vec_labels;
    std::vector<struct_statement> vec_statements;
    std::vector<std::vector<QString>> vec_tests_records;
    std::vector<int> vec_test_codes;
    std::vector<struct_test_labels> vec_test_labels;
    std::vector<struct_test_id_columns> vec_test_id_columns;
    std::vector<struct_test_statements> vec_test_statements;
    std::vector<struct_statement_config> vec_test_statement_config;
    tests_tree tree;

    // Logo download.
    QStringList _QS_list_logos_missed_in_client;
    quint32 _ui32_received_logos = 0;
    quint32 _ui32_skipped_logos = 0;
    bool logo_download_running() const { return b_logo_download; }

    // Flags.
    bool _b_logged_out = true;
    bool _b_login_waiting = false;
    bool _b_offline_warned = true;
    bool _b_remember_credentials = false;
    bool _b_set_permutations_asked = false;
    bool _b_set_names_asked = false;
    bool _b_statements_received = false;
    bool _b_set_statements_asked = false;
    bool _b_reselect_test = false;
    bool _b_select_last_test = false;

    // The child text `k` of the current test's item; empty when there is none.
    QString current_test_child(int k) const;
    // The current test's entry in `tree`, or none when no test is current.
    const QStringList *current_test_entry() const;
    void get_test_options(const QString &test_code, struct_statement_config &config) const;
    void get_test_statements(const QString &test_code, struct_test_statements &statements) const;
    void get_test_id_columns(const QString &test_code, QString &columns) const;

    // The test at `index` of the tree becomes current and its data are requested.
    void load_selected_exam(int index);
    void reset_all_parameters();
    void accionAbrirLanzada_bbdd(const QString &payload);
    // A labels text (already decoded) replaces the user's labels and repaints
    // the tests' label columns; the labels window and the editors call it too.
    void load_labels(const QString &text);
    // Sends one text message, end marker added.
    void send(const QString &text);
    // Asks the server for the user's tests again and waits until they have
    // come with the lists sent beside them (the current test stays current).
    // False when no answer came: not logged in, the connection lost, or
    // nothing within `wait_ms`.
    bool read_tests_again(int wait_ms = 30000);
    // The server sends each test's other lists with every list of tests.
    bool whole_test_lists() const;

signals:
    // A login started or ended: `_b_login_waiting` or `_b_logged_out` changed.
    void login_state_changed();
    // A list of tests arrived, with the lists the server sends beside it.
    void test_lists_arrived();

public slots:
    void procesarMensaje(ClientConnection *con, QString comando, QString mensaje);
    void check_user();
    void seDesconecto(ClientConnection *con, QString nick);
    void red_desconectada(bool state);
    void accionLogOutLanzada();
    void start_timer();
    void send_to_server_Iam_here();
    void remember_credentials(int state);
    void save_user_credentials();
    void get_user_credentials();

private:
    void open_set_permutations();
    void handle_current_test_reply(const QString &comando, const QString &mensaje);
    void handle_list_reply(const QString &comando, const QString &mensaje);
    void select_after_user_exams();
    void start_logo_download(const QString &payload);
    void logo_arrived(bool received);
    void request_next_logo();
    void end_logo_download();
    void set_login_waiting(bool waiting);
    // The login boxes after a logout or a lost connection: the password only
    // when it is remembered.
    void refill_login_boxes(const QString &user);

    ClientConnection *con;
    SessionView *view;
    bool server_set = false;
    QString host;
    quint16 port = 0;
    bool b_logo_download = false;
    int logo_wait_ms = 5000;
    QTimer *logo_timer;
    StatementImageFetch *pictures;
    quint64 tests_lists = 0;        // lists of tests received
    quint64 whole_tests_lists = 0;  // of those, the last whose beside lists have come too
};
