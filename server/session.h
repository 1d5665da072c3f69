#pragma once
// One client connection: framing, the login, and the requests of the
// logged-in user. Every request is checked against the session's user and
// runs in one database transaction.
#include "server/frame_reader.h"
#include "server/user_lists.h"
#include "server/user_store.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QTcpSocket;
class ZorvikServer;

class Session : public QObject {
    Q_OBJECT
public:
    Session(ZorvikServer &server, QTcpSocket *socket, quint64 id);
    ~Session() override;

    quint64 id() const { return _id; }
    QString peer() const { return _peer; }
    // Where it comes from, for the rules kept per address (login_source.h).
    QString source() const { return _source; }
    // The password check started by CON has finished; a refusal is answered
    // after `refusal_delay_ms`.
    void login_checked(const QString &name, bool accepted, int refusal_delay_ms);
    // The attempt is not checked: its lane (its name from its address, or
    // its token) is in its refusal delay for `wait_ms` more. Answered at
    // once with the seconds to wait.
    void login_must_wait(int wait_ms);
    // Its password check has started.
    void login_check_begins(const QString &name);
    // Not logged in, and a login sent is waiting for its check, being checked
    // or being answered.
    bool in_login() const { return _user.isEmpty() && _paused; }
    // In a login that carries a valid token of its name.
    bool in_token_login() const { return in_login() && !_device_selector.isEmpty(); }
    // Not logged in and not in a login, once what has arrived unread has
    // been read: it has sent nothing, nothing whole, or nothing since its
    // last login was answered.
    bool sent_no_login();
    enum class Closing { AddressFull, ServerFull, LoginTimeout, AccountFull };
    // Tells the client why, then closes at once; `detail` is logged (of
    // AccountFull: the account).
    void close_unauthenticated(Closing why, const QString &detail);

signals:
    void finished(quint64 id);

private slots:
    void on_ready_read();
    void on_disconnected();
    void on_idle();
    void restart_idle();
    void on_login_timeout();

private:
    using Handler = std::function<void(Session &, const QByteArray &payload)>;

    void process_buffer();
    void handle_item(const wire_item &item);
    void handle_login_message(const QByteArray &command, const QByteArray &payload);
    void handle_request(const QByteArray &command, const QByteArray &payload);
    void handle_image(const wire_item &item);
    enum class Close { Flush, Abort };
    void drop(const QString &why, Close how = Close::Flush);
    void resume();  // after a login answer: requests are read again
    void log(const QString &event) const;

    void send_text(const QByteArray &command, const QByteArray &payload);
    void send_block(const QByteArray &tag, const QByteArray &png);
    void flush();
    void send_login_replies();
    void send_test_lists();
    void send_test_lists(const test_list_payloads &lists);
    // The lists as they may be sent: empty, with `all_fit` cleared, when too large for the program.
    test_list_payloads test_lists_to_send(bool &all_fit);
    // The payload, or an empty one with `all_fit` cleared when too large for the program.
    QByteArray within_limit(const char *command, const QByteArray &payload, bool &all_fit);
    // Which of the user's lists would be too large for the program; empty when none.
    QString oversized_reply();

    // Payload helpers: false (logged) when the payload names another user or
    // does not have the request's form.
    bool user_rest(const QByteArray &payload, const char *separator, QByteArray &rest, const char *request);
    // user, `user_sep`, code, `code_sep`, the rest
    bool user_code_rest(const QByteArray &payload, const char *user_sep, const char *code_sep, qint64 &code,
                        QByteArray &rest, const char *request);
    bool user_code(const QByteArray &payload, qint64 &code, const char *request);
    void refuse(const char *request, const QString &why) const;

    // Requests (session_requests.cpp).
    static const Handler *handler_for(const QByteArray &command);
    void reply_test_field(const QByteArray &payload, const char *request, const QByteArray &reply, TestField field,
                          const QByteArray &when_no_test);
    void req_ask_labels(const QByteArray &payload);
    void req_ask_statements(const QByteArray &payload);
    void req_exam_list(const QByteArray &payload);
    bool store_test_record(const QByteArray &payload, const char *request, const char *kind, bool create_only);
    void store_test_field(const QByteArray &payload, const char *request, TestField field, bool by_sep_user);
    void store_user_text(const QByteArray &payload, const char *request, UserText kind, bool attribute_list);
    void req_delete_test(const QByteArray &payload);
    void req_add_statement(const QByteArray &payload);
    void req_remove_statement(const QByteArray &payload);
    void req_remove_statement_images(const QByteArray &payload);
    void req_logo(const QByteArray &payload);
    void req_statement_image(const QByteArray &payload);
    void req_remove_logo(const QByteArray &payload);

    ZorvikServer &_server;
    UserStore &_store;
    QTcpSocket *_socket;
    quint64 _id;
    QString _peer;
    QString _source;
    FrameReader _reader;
    QTimer _idle;
    QTimer _login_deadline;  // closes the connection when no login has succeeded by then
    QTimer _closing;  // bounds how long a dropped session waits for its replies to leave

    QByteArray _password;  // from CAN:, cleared once checked
    QByteArray _version;
    bool _device_sent = false;     // DEVICE: came, so the client keeps a token
    QByteArray _device;            // its token, never logged
    QByteArray _device_selector;   // of a token valid for the name being logged in
    QString _user;         // set by a successful login
    QByteArray _user_bytes;
    bool _paused = false;  // a login check is running; requests wait for it
    bool _login_overdue = false;  // the login deadline passed while a login was being answered
    bool _dropping = false;
    bool _request_failed = false;  // a store call failed: the request is rolled back
    QByteArray _outbox;            // replies of the request being handled
};
