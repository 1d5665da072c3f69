#include "server/session.h"

#include "app/core/wire_constants.h"
#include "server/device_token.h"
#include "server/login_source.h"
#include "server/server_log.h"
#include "server/user_lists.h"
#include "server/user_store.h"
#include "server/wire_payload.h"
#include "server/zorvik_server.h"

#include <QSet>
#include <QTcpSocket>

#include <cctype>

namespace {
// A client that stops reading while we write is dropped before its replies
// fill the memory.
constexpr qint64 kMaxUnsentBytes = 64 * 1024 * 1024;
constexpr int kClosingGraceMs = 30000;

// Whether the program can receive the message.
bool fits(const char *command, const QByteArray &payload)
{
    return qsizetype(qstrlen(command)) + 1 + payload.size() <= wire::max_reply_text_bytes;
}

bool test_lists_fit(const test_list_payloads &l)
{
    return fits("USER_EXAMS", l.exams) && fits("USER_EX_DATE", l.dates) && fits("USER_EX_LABELS", l.labels) &&
           fits("USER_EX_COLUMN_ID", l.id_columns) && fits("USER_EXAMS_STATEMENTS", l.statements) &&
           fits("USER_EXAMS_STATEMENT_CONFIG", l.statement_config);
}

// Requests that store nothing, or only take away: their replies cannot grow.
bool cannot_grow_replies(const QByteArray &command)
{
    static const QSet<QByteArray> commands = {"EX_STA_PERM", "ANS", "NAM", "ASKLABELS", "ASKSTATEMENTS",
                                              "EXAM_LIST", "DIN", "REM_STATEMENT", "REM_IM_STATEMENT",
                                              "IMS", "REM_LOGO", "IMS_STATEMENT"};
    return commands.contains(command);
}

const QByteArray kTooLargeNotice =
    "Some of your data is too large for the program to receive: it is kept on the server but not shown.";
}  // namespace

Session::Session(ZorvikServer &server, QTcpSocket *socket, quint64 id)
    : _server(server),
      _store(server.store()),
      _socket(socket),
      _id(id),
      _reader(server.options().max_text_bytes, server.options().max_image_bytes)
{
    _socket->setParent(this);
    _peer = QStringLiteral("%1:%2").arg(_socket->peerAddress().toString()).arg(_socket->peerPort());
    _source = login_source(_socket->peerAddress());
    connect(_socket, &QTcpSocket::readyRead, this, &Session::on_ready_read);
    connect(_socket, &QTcpSocket::disconnected, this, &Session::on_disconnected);
    // Idleness counts from the last whole message: a client trickling bytes
    // in, or reading its replies a byte at a time, is still idle.
    _idle.setSingleShot(true);
    _idle.setInterval(server.options().idle_timeout_s * 1000);
    connect(&_idle, &QTimer::timeout, this, &Session::on_idle);
    _idle.start();
    _login_deadline.setSingleShot(true);
    _login_deadline.setInterval(server.options().login_timeout_s * 1000);
    connect(&_login_deadline, &QTimer::timeout, this, &Session::on_login_timeout);
    _login_deadline.start();
    _closing.setSingleShot(true);
    _closing.setInterval(kClosingGraceMs);
    connect(&_closing, &QTimer::timeout, this, [this]() {
        _socket->abort();
        emit finished(_id);
    });
    log(QStringLiteral("connected"));
    // A connection that waited to be taken, while the server was full, may
    // have sent its first messages or closed meanwhile: nothing signals that again.
    QMetaObject::invokeMethod(
        this,
        [this]() {
            if (_socket->state() != QAbstractSocket::ConnectedState)
                on_disconnected();
            else if (_socket->bytesAvailable() > 0)
                on_ready_read();
        },
        Qt::QueuedConnection);
}

Session::~Session() = default;

void Session::log(const QString &event) const
{
    const QString who = _user.isEmpty() ? QString() : QStringLiteral(" user %1").arg(_user);
    server_log(QStringLiteral("[%1]%2 %3").arg(_peer, who, event));
}

void Session::on_ready_read()
{
    if (_dropping)
        return;
    _reader.append(_socket->readAll());
    process_buffer();
    // While a login is checked nothing is read off the buffer: a client that
    // keeps sending meanwhile is stopped at what one item may hold.
    const server_options &o = _server.options();
    if (!_dropping && _reader.buffered() > o.max_text_bytes + o.max_image_bytes + 1024)
        drop(QStringLiteral("too much input waiting"));
}

void Session::on_disconnected()
{
    if (!_dropping)
        log(QStringLiteral("disconnected"));
    _dropping = true;
    _idle.stop();
    _login_deadline.stop();
    _closing.stop();
    emit finished(_id);
}

void Session::restart_idle()
{
    // The server's own work for the session (a login check, a refusal's
    // delay) is not the client's idleness.
    if (!_dropping && !_paused)
        _idle.start();
}

void Session::on_login_timeout()
{
    if (!_user.isEmpty())
        return;
    _login_overdue = true;
    // A login being checked, or its refusal waiting for its delay, is
    // answered first: resume() then closes.
    if (!_paused)
        close_unauthenticated(Closing::LoginTimeout, QString());
}

bool Session::sent_no_login()
{
    if (_dropping || !_user.isEmpty() || _paused)
        return false;
    // A login that arrived but was not read yet is a login all the same:
    // reading it starts it (or ends the connection).
    if (_socket->state() == QAbstractSocket::ConnectedState)
        _socket->waitForReadyRead(0);
    return !_dropping && _user.isEmpty() && !_paused;
}

void Session::close_unauthenticated(Closing why, const QString &detail)
{
    if (_dropping)
        return;
    const char *code = wire::closing_login_timeout;
    QString reason;
    QByteArray notice;  // for a program that knows no CLOSING, before the refusal it knows
    switch (why) {
    case Closing::AddressFull:
        code = wire::closing_address_full;
        reason = QStringLiteral("too many connections from this address: %1 (--max-unauthenticated-per-address)")
                     .arg(detail);
        break;
    case Closing::ServerFull:
        code = wire::closing_server_full;
        reason = QStringLiteral("too many connections at once: %1 (--max-connections)").arg(detail);
        break;
    case Closing::LoginTimeout:
        reason = QStringLiteral("not logged in within %1 s").arg(_server.options().login_timeout_s);
        break;
    case Closing::AccountFull: {
        const int most = _server.options().max_connections_per_account;
        code = wire::closing_account_full;
        reason = QStringLiteral("the password was right, but \"%1\" already holds the most connections, %2 "
                                "(--max-connections-per-account)")
                     .arg(detail)
                     .arg(most);
        const int idle = _server.options().idle_timeout_s;
        notice = QByteArrayLiteral("This user is logged in on too many connections at once (at most ") +
                 QByteArray::number(most) +
                 QByteArrayLiteral("): log out on another computer and try again. A computer that went away "
                                   "without logging out keeps its place for up to ") +
                 QByteArray::number(idle) + QByteArrayLiteral(" s on this server.");
        // Before the reason, for the program to say how long: others pass it over.
        send_text("IDLE_TIMEOUT", QByteArray::number(idle));
        break;
    }
    }
    send_text("CLOSING", code);
    if (!notice.isEmpty()) {
        send_text("VALIDATION", notice);
        send_text("NOT_CONNECTED", QByteArray());
    }
    flush();
    // Into the system's buffer now, so that the place is free at once; a
    // client that reads nothing is not waited for.
    _socket->flush();
    drop(reason, _socket->bytesToWrite() > 0 ? Close::Abort : Close::Flush);
}

void Session::on_idle()
{
    const int seconds = _server.options().idle_timeout_s;
    // Nothing could be written for the whole time: the peer stopped reading.
    if (_socket->bytesToWrite() > 0)
        drop(QStringLiteral("replies unread for %1 s").arg(seconds), Close::Abort);
    else
        drop(QStringLiteral("idle for %1 s").arg(seconds));
}

void Session::drop(const QString &why, Close how)
{
    if (_dropping)
        return;
    _dropping = true;
    log(QStringLiteral("disconnecting: %1").arg(why));
    _idle.stop();
    _login_deadline.stop();
    if (how == Close::Abort) {
        _socket->abort();
        emit finished(_id);
        return;
    }
    // Replies already queued still leave; the session goes once the socket
    // has closed, or after a grace period for a peer that stopped reading.
    // Nothing more is read meanwhile.
    _socket->setReadBufferSize(1);
    _socket->disconnectFromHost();
    if (_socket->state() == QAbstractSocket::UnconnectedState)
        emit finished(_id);
    else
        _closing.start();
}

void Session::process_buffer()
{
    while (!_paused && !_dropping) {
        wire_item item;
        QString error;
        const FrameReader::Status status = _reader.next(item, error);
        if (status == FrameReader::Status::NeedMore)
            return;
        if (status == FrameReader::Status::Error) {
            drop(error);
            return;
        }
        _idle.start();
        handle_item(item);
    }
}

void Session::handle_item(const wire_item &item)
{
    if (item.kind == wire_item::Kind::Image) {
        if (_user.isEmpty()) {
            log(QStringLiteral("image block before login ignored"));
            return;
        }
        handle_image(item);
        return;
    }
    if (item.command.isEmpty()) {
        log(QStringLiteral("malformed message ignored"));
        return;
    }
    if (item.command == "CAN" || item.command == "VER" || item.command == "DEVICE" || item.command == "CON") {
        handle_login_message(item.command, item.payload);
        return;
    }
    // The keep-alive, also sent before a login, only restarts the idle timer.
    if (item.command == "IAMHERE")
        return;
    if (_user.isEmpty()) {
        log(QStringLiteral("%1 before login refused").arg(QString::fromLatin1(item.command)));
        return;
    }
    handle_request(item.command, item.payload);
}

void Session::handle_login_message(const QByteArray &command, const QByteArray &payload)
{
    if (!_user.isEmpty()) {
        log(QStringLiteral("%1 after login ignored").arg(QString::fromLatin1(command)));
        return;
    }
    if (command == "CAN") {
        _password = payload;
        return;
    }
    if (command == "VER") {
        // Only logged: kept to plain version characters.
        _version.clear();
        for (char c : payload.left(16))
            _version += (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-') ? c : '?';
        return;
    }
    if (command == "DEVICE") {
        // A client that sends it keeps a token: empty when it has none yet.
        _device_sent = true;
        _device = payload.left(device_token::kTokenChars + 1);
        return;
    }
    const QString given = QString::fromLatin1(payload);
    const QString name = wire_payload::is_plain_name(given) ? given : QString();
    const QByteArray password = _password;
    _password.clear();
    _device_selector = _device.isEmpty() ? QByteArray() : device_token::trusted_selector(_store, name, _device);
    QString device;
    if (!_device_selector.isEmpty())
        device = QStringLiteral(", with this machine's token");
    else if (!_device.isEmpty())
        device = QStringLiteral(", with a token not valid for this name");
    log(QStringLiteral("login attempt for \"%1\" (client %2%3)")
            .arg(name.isEmpty() ? QStringLiteral("<not a plain name>") : name, QString::fromLatin1(_version), device));
    _paused = true;
    _idle.stop();
    if (_server.check_password(_id, name, _source, password, _device_selector) ==
        ZorvikServer::LoginTaken::AddressFull)
        close_unauthenticated(Closing::AddressFull,
                              QStringLiteral("%1 logins being checked, the most at once; this one was not checked")
                                  .arg(_server.options().max_unauthenticated_per_address));
}

void Session::login_check_begins(const QString &name)
{
    log(QStringLiteral("password check of \"%1\" begins").arg(name));
}

void Session::login_checked(const QString &name, bool accepted, int refusal_delay_ms)
{
    if (_dropping)
        return;
    if (!accepted) {
        const int delay = refusal_delay_ms;
        // Never before the delay has passed: the client's next attempt then
        // finds the name out of its delay and is checked.
        QTimer::singleShot(delay, Qt::PreciseTimer, this, [this, delay]() {
            if (_dropping)
                return;
            log(QStringLiteral("login refused, answered after %1 ms").arg(delay));
            send_text("NOT_CONNECTED", QByteArray());
            flush();
            resume();
        });
        return;
    }
    if (!_server.session_logged_in(_id, name)) {
        close_unauthenticated(Closing::AccountFull, name);
        return;
    }
    _user = name;
    _user_bytes = name.toLatin1();
    _login_deadline.stop();
    log(QStringLiteral("logged in"));
    send_login_replies();
    resume();
}

void Session::login_must_wait(int wait_ms)
{
    if (_dropping)
        return;
    const int seconds = qMax(1, (wait_ms + 999) / 1000);
    log(QStringLiteral("login not checked: %1 ms left of the refusal delay").arg(wait_ms));
    // The seconds first, for the program to show; then the refusal any
    // client knows.
    send_text("LOGIN_DELAY", QByteArray::number(seconds));
    send_text("NOT_CONNECTED", QByteArray());
    flush();
    // From the event loop: a client that sent many attempts in one go is
    // answered one after another, not in ever deeper calls.
    QTimer::singleShot(0, this, &Session::resume);
}

void Session::resume()
{
    if (_dropping)
        return;
    _paused = false;
    if (_user.isEmpty()) {
        _server.login_answered(_id);
        if (_login_overdue) {
            close_unauthenticated(Closing::LoginTimeout, QString());
            return;
        }
    }
    restart_idle();
    process_buffer();
}

void Session::send_text(const QByteArray &command, const QByteArray &payload)
{
    _outbox += wire_payload::text_message(command, payload);
}

void Session::send_block(const QByteArray &tag, const QByteArray &png)
{
    _outbox += wire_payload::image_block(tag, png);
}

void Session::flush()
{
    if (_dropping || _outbox.isEmpty()) {
        _outbox.clear();
        return;
    }
    _socket->write(_outbox);
    _outbox.clear();
    if (_socket->bytesToWrite() > kMaxUnsentBytes)
        drop(QStringLiteral("client does not read its replies"), Close::Abort);
}

void Session::send_login_replies()
{
    if (!_store.begin()) {
        log(QStringLiteral("database error: %1").arg(_store.last_error()));
        return;
    }
    // Data stored before its lists were kept within the program's limit is
    // sent empty, so that the login still works, and the notice says so.
    bool all_fit = true;
    const test_list_payloads lists = test_lists_to_send(all_fit);
    const QByteArray labels = within_limit("LABELS", _store.user_text(_user, UserText::Labels), all_fit);
    const QByteArray subjects = within_limit("SUBJ", _store.user_text(_user, UserText::Subjects), all_fit);
    const QByteArray grades = within_limit("GRAD", _store.user_text(_user, UserText::Grades), all_fit);
    const QByteArray statements = within_limit("STATEMENTS", build_statements(_store.statements(_user)), all_fit);
    send_text("VALIDATION", all_fit ? QByteArray("OK") : kTooLargeNotice);
    send_text("USER_PATH", "users/" + _user_bytes + '/');
    // A client that keeps a token gets one for this machine, unless it came with one.
    if (!_device_selector.isEmpty()) {
        _store.touch_device_token(_device_selector);
    } else if (_device_sent) {
        const QByteArray token = device_token::issue(_store, _user);
        if (!token.isEmpty())
            send_text("DEVICE", token);
        else
            log(QStringLiteral("no token for this machine: %1").arg(_store.last_error()));
    }
    // What this server does beyond the earlier one, for the program to rely
    // on (an earlier program drops it unread): it answers IMS_STATEMENT, and
    // every USER_EXAMS comes with the lists of send_test_lists, in that order.
    send_text("SERVES", "IMS_STATEMENT+++WHOLE_TEST_LISTS");
    send_text("LABELS", labels);
    send_text("SUBJ", subjects);
    send_text("GRAD", grades);
    // The bank before the tests: an editor opened on a test then shows its
    // statements, and its save keeps them.
    send_text("STATEMENTS", statements);
    send_test_lists(lists);
    send_text("USER_LOGOS_LIST", build_logo_list(_store.image_names(_user, ImageKind::Logo)));
    _store.commit();
    flush();
}

test_list_payloads Session::test_lists_to_send(bool &all_fit)
{
    const test_list_payloads lists = build_test_lists(_store.tests(_user));
    if (test_lists_fit(lists))
        return lists;
    all_fit = false;
    log(QStringLiteral("the list of tests is larger than the program accepts: sent empty"));
    return {};
}

QByteArray Session::within_limit(const char *command, const QByteArray &payload, bool &all_fit)
{
    if (fits(command, payload))
        return payload;
    all_fit = false;
    log(QStringLiteral("%1 is larger than the program accepts: sent empty").arg(QLatin1String(command)));
    return QByteArray("");
}

QString Session::oversized_reply()
{
    if (!test_lists_fit(build_test_lists(_store.tests(_user))))
        return QStringLiteral("the list of tests");
    const std::pair<const char *, UserText> texts[] = {
        {"LABELS", UserText::Labels}, {"SUBJ", UserText::Subjects}, {"GRAD", UserText::Grades}};
    for (const auto &[command, kind] : texts)
        if (!fits(command, _store.user_text(_user, kind)))
            return QLatin1String(command);
    if (!fits("STATEMENTS", build_statements(_store.statements(_user))))
        return QStringLiteral("the statements");
    return {};
}

void Session::send_test_lists()
{
    bool all_fit = true;
    send_test_lists(test_lists_to_send(all_fit));
}

void Session::send_test_lists(const test_list_payloads &lists)
{
    // The column counts also go first: the client reads them when it selects
    // the first test, which it does as soon as the tests arrive.
    send_text("USER_EX_COLUMN_ID", lists.id_columns);
    send_text("USER_EXAMS", lists.exams);
    send_text("USER_EX_DATE", lists.dates);
    send_text("USER_EX_LABELS", lists.labels);
    send_text("USER_EX_COLUMN_ID", lists.id_columns);
    send_text("USER_EXAMS_STATEMENTS", lists.statements);
    send_text("USER_EXAMS_STATEMENT_CONFIG", lists.statement_config);
}

void Session::refuse(const char *request, const QString &why) const
{
    log(QStringLiteral("%1 refused: %2").arg(QLatin1String(request), why));
}

bool Session::user_rest(const QByteArray &payload, const char *separator, QByteArray &rest, const char *request)
{
    if (!wire_payload::take_user(payload, _user_bytes, separator, rest)) {
        refuse(request, QStringLiteral("the payload does not name the logged-in user"));
        return false;
    }
    return true;
}

bool Session::user_code_rest(const QByteArray &payload, const char *user_sep, const char *code_sep, qint64 &code,
                             QByteArray &rest, const char *request)
{
    QByteArray after_user;
    if (!user_rest(payload, user_sep, after_user, request))
        return false;
    const qsizetype at = after_user.indexOf(code_sep);
    if (at < 0 || !wire_payload::parse_code(after_user.left(at), code)) {
        refuse(request, QStringLiteral("no test code"));
        return false;
    }
    rest = after_user.mid(at + qsizetype(qstrlen(code_sep)));
    return true;
}

bool Session::user_code(const QByteArray &payload, qint64 &code, const char *request)
{
    QByteArray after_user;
    if (!user_rest(payload, wire::sep_parts, after_user, request))
        return false;
    if (!wire_payload::parse_code(after_user, code)) {
        refuse(request, QStringLiteral("no test code"));
        return false;
    }
    return true;
}

void Session::handle_request(const QByteArray &command, const QByteArray &payload)
{
    const Handler *handler = handler_for(command);
    if (!handler) {
        log(QStringLiteral("unknown command %1 ignored").arg(QString::fromLatin1(command.left(40))));
        return;
    }
    if (!_store.begin()) {
        log(QStringLiteral("database error: %1").arg(_store.last_error()));
        return;
    }
    // Replies leave only once what they report is committed.
    _request_failed = false;
    _outbox.clear();
    (*handler)(*this, payload);
    // A save that would make one of the user's lists too large for the
    // program would lock the teacher out at the next login.
    if (!_request_failed && !cannot_grow_replies(command)) {
        const QString too_large = oversized_reply();
        if (!too_large.isEmpty()) {
            _store.rollback();
            _outbox.clear();
            log(QStringLiteral("%1 refused: %2 would be larger than the program accepts")
                    .arg(QString::fromLatin1(command), too_large));
            send_text("NOT_STORED", command);
            flush();
            return;
        }
    }
    if (!_request_failed && _store.commit()) {
        flush();
        return;
    }
    _store.rollback();
    _outbox.clear();
    log(QStringLiteral("%1 not stored: %2").arg(QString::fromLatin1(command), _store.last_error()));
}
