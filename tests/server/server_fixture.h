#pragma once
// A zorvik-server process on a temporary database and a small blocking
// client that speaks its framing, for the byte-level tests.
#include "server/frame_reader.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class ServerProcess {
public:
    explicit ServerProcess(const QString &database);
    ~ServerProcess();

    // Runs `zorvik-server --add-user NAME` with the password on standard input.
    bool add_user(const QString &name, const QByteArray &password);
    // Runs one account command; returns its exit status, output in `out`/`err`.
    int run_command(const QStringList &arguments, const QByteArray &input, QByteArray *out = nullptr,
                    QByteArray *err = nullptr);
    // Starts the server on a port the system chooses and waits for its
    // "listening on" line.
    bool start(const QStringList &extra = {});
    // The open-file limit of the next start, soft and hard.
    void set_file_limit(int files);
    void kill();  // as a crash would
    void stop();
    quint16 port() const { return _port; }
    QByteArray log();
    // Waits, with no time limit of its own, until the log holds `text` at
    // least `count` times; false when the server ended first.
    bool wait_for_log(const QByteArray &text, int count = 1);

private:
    QString _database;
    QProcess _process;
    QByteArray _log;
    quint16 _port = 0;
};

// A deadline that never passes: the wait ends with what it waits for.
inline constexpr int kNoDeadline = -1;
// Only bounds a wait that fails: each wait ends with the event it waits for,
// however busy the machine.
inline constexpr int kFailureMs = 300000;

// A server on `name`.sqlite in `dir` with teacher1 ("pw one") and teacher2
// ("pw two"), not started; null when the accounts could not be made.
std::unique_ptr<ServerProcess> server_of_two_teachers(const QTemporaryDir &dir, const QString &name);

// The login messages; with a `token` that is not null, as a program that
// keeps a token per user sends them (empty: it has none yet).
QByteArray login_messages(const QByteArray &user, const QByteArray &password, const QByteArray &token);

class WireClient {
public:
    WireClient();

    bool connect_to(quint16 port);
    void send_text(const QByteArray &command, const QByteArray &payload);
    void send_raw(const QByteArray &bytes);
    void send_block(const QByteArray &tag, const QByteArray &png);

    // The next item from the server; an empty command and no png when none
    // came within the deadline (kNoDeadline: none) or the connection ended.
    wire_item next(int deadline_ms = kFailureMs);
    // Items until one with `command` arrives (included), within the deadline (kNoDeadline: none).
    QList<wire_item> until(const QByteArray &command, int deadline_ms = kFailureMs);
    // Sends the three login messages and returns every reply up to the last
    // one of a login, or the refusal.
    QList<wire_item> login(const QByteArray &user, const QByteArray &password, const QByteArray &token = QByteArray());
    // The two halves of login(). With a `token` that is not null, as a
    // program that keeps a token per user logs in (empty: it has none yet).
    void send_login(const QByteArray &user, const QByteArray &password, const QByteArray &token = QByteArray());
    QList<wire_item> login_replies(int deadline_ms = kFailureMs);
    // The token a first login from a program that keeps them gets; empty when it got none.
    static QByteArray first_token(quint16 port, const QByteArray &user, const QByteArray &password);
    // True when the server closed the connection within the deadline.
    bool wait_closed(int deadline_ms = kFailureMs);
    QTcpSocket &socket() { return _socket; }

private:
    QTcpSocket _socket;
    FrameReader _reader;
};

// A client driven by the event loop, for many at once: what it receives is
// kept, and the callbacks may answer or end it.
class LiveClient : public QObject {
public:
    // From `from` when given, a loopback address (127.0.0.0/8) the system lets a client take, or an IPv6
    // address on the loopback of the test's own network (own_network.h), to the server on ::1.
    explicit LiveClient(quint16 port, const QHostAddress &from = QHostAddress());
    // Its socket closing calls back no more: whoever deletes it is going.
    ~LiveClient() override;
    void send_text(const QByteArray &command, const QByteArray &payload);
    void send_login(const QByteArray &user, const QByteArray &password, const QByteArray &token = QByteArray());
    bool has(const QByteArray &command) const;
    QTcpSocket &socket() { return _socket; }

    QList<wire_item> items;
    bool closed = false;
    std::function<void()> on_connected;
    std::function<void(const wire_item &)> on_item;
    std::function<void()> on_closed;

private:
    QTcpSocket _socket;
    FrameReader _reader;
};

// A login that waits for one check at most, beside the server's other work,
// is in within this many times one login alone (alone_login_ms).
inline constexpr int kPromptLogins = 20;

// A login on a connection of its own, driven by the event loop (other
// LiveClients go on meanwhile): whether it was in, without being told to
// wait, and how long from connecting until its last reply.
struct timed_login {
    bool in = false;
    qint64 ms = -1;
    QByteArray peer;  // "[address:port] ", as the server's log names it
    QByteArray token;  // the one it was given, when it asked for one (`token` empty)
};
timed_login log_in_timed(ServerProcess &s, const QByteArray &user, const QByteArray &password,
                         const QByteArray &token = QByteArray(), const QHostAddress &from = QHostAddress());
// The median time of three logins one after another, with nothing else
// going on: the measure of this machine, now, for a bound made of logins.
qint64 alone_login_ms(ServerProcess &s, const QByteArray &user, const QByteArray &password);
// By the server's log, how many password checks began after the login
// attempt of `peer` and before its own; -1 when either is missing.
int checks_begun_before(const QByteArray &log, const QByteArray &peer);
// The most checks the server runs at once, from its log; 0 when not said.
int checks_at_once(const QByteArray &log);

// The payload of the first item with `command`, or a null array.
QByteArray payload_of(const QList<wire_item> &items, const QByteArray &command);
QList<QByteArray> commands_of(const QList<wire_item> &items);
// How many times `what` occurs in `text`.
int count_of(const QByteArray &text, const QByteArray &what);
// The command of the last item, or an empty array when nothing came.
QByteArray last_command(const QList<wire_item> &items);
// A small PNG of one colour whose "name" text is `name`.
QByteArray png_named(const QString &name, int width = 24, int height = 12, QRgb colour = qRgb(200, 40, 90));
