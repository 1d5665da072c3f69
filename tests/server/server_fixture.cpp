/*
 * Runs the server as a child process on its own database and talks to it over loopback sockets, so
 * that tests can check its replies and its log. Accounts are made first by short runs of the same
 * program, then the long-lived process is started on a free port. Its standard error gathers in
 * one growing buffer, which supplies the port, the waits and the counts. One client blocks in each
 * call and needs no event loop; the other works only while an event loop runs. Both turn socket
 * bytes into items through a frame reader, and the free functions at the end search those items
 * and the log.
 */
#include "server_fixture.h"

#include "server/wire_payload.h"
#include "tests/support/child_process.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QTest>
#include <QDeadlineTimer>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>

#include <sys/resource.h>

ServerProcess::ServerProcess(const QString &database) : _database(database)
{
    _process.setProgram(QStringLiteral(ZORVIK_SERVER_EXE));
    // The log is what the tests wait on.
    _process.setReadChannel(QProcess::StandardError);
    end_with_test(_process);
}

ServerProcess::~ServerProcess()
{
    stop();
}

// Blocks until the command ends. -1 stands for a failed start, no end within 30 seconds or a
// crash, so it can't be mistaken for an exit code of the command; `out` and `err` are then left
// untouched, except after a crash.
int ServerProcess::run_command(const QStringList &arguments, const QByteArray &input, QByteArray *out,
                               QByteArray *err)
{
    QProcess p;
    p.start(QStringLiteral(ZORVIK_SERVER_EXE), QStringList{QStringLiteral("--database"), _database} + arguments);
    if (!p.waitForStarted(10000))
        return -1;
    p.write(input);
    // Gives the command end of file on its standard input, so one that reads to the end doesn't
    // wait for more.
    p.closeWriteChannel();
    if (!p.waitForFinished(30000))
        return -1;
    if (out)
        *out = p.readAllStandardOutput();
    if (err)
        *err = p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

bool ServerProcess::add_user(const QString &name, const QByteArray &password)
{
    return run_command({QStringLiteral("--add-user"), name}, password + '\n') == 0;
}

bool ServerProcess::start(const QStringList &extra)
{
    _log.clear();
    _port = 0;
    _process.setArguments(QStringList{QStringLiteral("--database"), _database, QStringLiteral("--port"),
                                      QStringLiteral("0")} +
                          extra);
    _process.start();
    if (!_process.waitForStarted(10000))
        return false;
    // `\S+` runs to the last colon, so an address with colons of its own still leaves only the
    // port: "listening on [::1]:40123" captures 40123. The multiline option lets the line stand
    // anywhere in the log.
    static const QRegularExpression line(QStringLiteral("^listening on \\S+:(\\d+)$"),
                                         QRegularExpression::MultilineOption);
    QDeadlineTimer deadline(kFailureMs);
    while (!deadline.hasExpired()) {
        // Short waits bring the loop back to the deadline and to the check that the process still
        // runs, so a server that exits at once fails the start without using up kFailureMs.
        _process.waitForReadyRead(200);
        _log += _process.readAllStandardError();
        const QRegularExpressionMatch m = line.match(QString::fromLatin1(_log));
        if (m.hasMatch()) {
            _port = quint16(m.captured(1).toUInt());
            return true;
        }
        if (_process.state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

void ServerProcess::set_file_limit(int files)
{
    // setrlimit acts on the process that calls it, so calling it here would limit the test itself.
    // `files` is captured by value because the function runs after this method has returned.
    end_with_test(_process, [files]() {
        const rlimit limit{rlim_t(files), rlim_t(files)};
        setrlimit(RLIMIT_NOFILE, &limit);
    });
}

void ServerProcess::kill()
{
    if (_process.state() != QProcess::NotRunning) {
        _process.kill();
        _process.waitForFinished(10000);
    }
    _log += _process.readAllStandardError();
}

// Asks the server to end and kills it only after ten seconds. Calling it again is harmless, as
// happens when a test stops the server before the destructor does.
void ServerProcess::stop()
{
    if (_process.state() != QProcess::NotRunning) {
        _process.terminate();
        if (!_process.waitForFinished(10000))
            kill();
    }
    _log += _process.readAllStandardError();
}

QByteArray ServerProcess::log()
{
    // Reading takes the bytes out of the process, so whoever reads must append them to `_log` or
    // later searches would miss them.
    _log += _process.readAllStandardError();
    return _log;
}

// Counts from the last start, not from this call: a line already logged counts towards `count`.
// The log is searched before the state is looked at, so the last words of a server that has ended
// still count.
bool ServerProcess::wait_for_log(const QByteArray &text, int count)
{
    for (;;) {
        if (count_of(log(), text) >= count)
            return true;
        if (_process.state() == QProcess::NotRunning)
            return false;
        _process.waitForReadyRead(-1);
    }
}

WireClient::WireClient() : _reader(64 * 1024 * 1024, 0xFFFFFF) {}

bool WireClient::connect_to(quint16 port)
{
    _socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    return _socket.waitForConnected(10000);
}

void WireClient::send_raw(const QByteArray &bytes)
{
    _socket.write(bytes);
    _socket.waitForBytesWritten(10000);
}

void WireClient::send_text(const QByteArray &command, const QByteArray &payload)
{
    send_raw(wire_payload::text_message(command, payload));
}

void WireClient::send_block(const QByteArray &tag, const QByteArray &png)
{
    send_raw(wire_payload::image_block(tag, png));
}

// Items already buffered come first, then bytes waiting in the socket, and only then do the
// deadline and the connection matter. Two messages that arrive together are thus returned by two
// calls, the second without waiting.
wire_item WireClient::next(int deadline_ms)
{
    QDeadlineTimer deadline(deadline_ms);
    for (;;) {
        wire_item item;
        QString error;
        if (_reader.next(item, error) == FrameReader::Status::Item)
            return item;
        // What arrived before the server closed is still read.
        if (_socket.bytesAvailable() > 0) {
            _reader.append(_socket.readAll());
            continue;
        }
        if (deadline.hasExpired() || _socket.state() != QAbstractSocket::ConnectedState)
            return {};
        // With 1200 ms left this waits at most 500, 500 and then about 200. An endless deadline
        // reports -1 remaining, which the clamp would turn into 1 ms, hence its own case.
        _socket.waitForReadyRead(
            deadline.isForever() ? -1 : int(qMax<qint64>(1, qMin<qint64>(deadline.remainingTime(), 500))));
    }
}

QList<wire_item> WireClient::until(const QByteArray &command, int deadline_ms)
{
    QList<wire_item> items;
    QDeadlineTimer deadline(deadline_ms);
    while (!deadline.hasExpired()) {
        // The deadline covers the whole list, so each call gets only what is left of it.
        const wire_item item = next(deadline.isForever() ? kNoDeadline
                                                         : int(qMax<qint64>(1, deadline.remainingTime())));
        if (item.command.isEmpty() && item.png.isEmpty())
            break;
        items << item;
        if (item.command == command)
            break;
    }
    return items;
}

std::unique_ptr<ServerProcess> server_of_two_teachers(const QTemporaryDir &dir, const QString &name)
{
    auto s = std::make_unique<ServerProcess>(dir.filePath(name + QStringLiteral(".sqlite")));
    if (!s->add_user(QStringLiteral("teacher1"), "pw one") || !s->add_user(QStringLiteral("teacher2"), "pw two"))
        return nullptr;
    return s;
}

// Null and empty tokens differ: null leaves DEVICE out, while empty sends it with no payload,
// which asks for a token.
QByteArray login_messages(const QByteArray &user, const QByteArray &password, const QByteArray &token)
{
    QByteArray bytes = wire_payload::text_message("CAN", password) + wire_payload::text_message("VER", "2.3");
    if (!token.isNull())
        bytes += wire_payload::text_message("DEVICE", token);
    return bytes + wire_payload::text_message("CON", user);
}

void WireClient::send_login(const QByteArray &user, const QByteArray &password, const QByteArray &token)
{
    send_raw(login_messages(user, password, token));
}

QByteArray WireClient::first_token(quint16 port, const QByteArray &user, const QByteArray &password)
{
    WireClient c;
    return c.connect_to(port) ? payload_of(c.login(user, password, ""), "DEVICE") : QByteArray();
}

QList<wire_item> WireClient::login(const QByteArray &user, const QByteArray &password, const QByteArray &token)
{
    send_login(user, password, token);
    return login_replies();
}

// The deadline applies to each reply anew, not to the whole login. A list that ends with neither
// final command means that the replies stopped early.
QList<wire_item> WireClient::login_replies(int deadline_ms)
{
    QList<wire_item> items;
    for (;;) {
        const wire_item item = next(deadline_ms);
        if (item.command.isEmpty())
            return items;
        items << item;
        if (item.command == "USER_LOGOS_LIST" || item.command == "NOT_CONNECTED")
            return items;
    }
}

bool WireClient::wait_closed(int deadline_ms)
{
    QDeadlineTimer deadline(deadline_ms);
    while (_socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        _socket.waitForReadyRead(200);
        // Keeps what arrives while waiting, so next() and until() can still return it after the
        // close.
        _reader.append(_socket.readAll());
    }
    return _socket.state() != QAbstractSocket::ConnectedState;
}

LiveClient::LiveClient(quint16 port, const QHostAddress &from) : _reader(64 * 1024 * 1024, 0xFFFFFF)
{
    // Only loopback, or an IPv6 address the test put on its own loopback:
    // the tests send to nothing else.
    const bool v6 = !from.isNull() && from.protocol() == QAbstractSocket::IPv6Protocol;
    Q_ASSERT(from.isNull() || from.isLoopback() || v6);
    connect(&_socket, &QTcpSocket::connected, this, [this]() {
        if (on_connected)
            on_connected();
    });
    connect(&_socket, &QTcpSocket::readyRead, this, [this]() {
        _reader.append(_socket.readAll());
        wire_item item;
        QString error;
        // `closed` is checked again for each item because `on_item` may end the connection, and
        // the items after that are then left unread.
        while (!closed && _reader.next(item, error) == FrameReader::Status::Item) {
            items << item;
            if (on_item)
                on_item(item);
        }
    });
    connect(&_socket, &QTcpSocket::disconnected, this, [this]() {
        if (closed)
            return;
        // Set before the callback, so `on_closed` sees the final state and runs once at most.
        closed = true;
        if (on_closed)
            on_closed();
    });
    // Binding must come before connecting, as it fixes the address the server sees as the peer.
    if (!from.isNull())
        _socket.bind(from);
    _socket.connectToHost(v6 ? QHostAddress(QHostAddress::LocalHostIPv6) : QHostAddress(QHostAddress::LocalHost), port);
}

LiveClient::~LiveClient()
{
    // The socket is destroyed after this body, and closing it then would still reach the lambdas,
    // which use members and callbacks that are going away.
    QObject::disconnect(&_socket, nullptr, this, nullptr);
}

void LiveClient::send_text(const QByteArray &command, const QByteArray &payload)
{
    _socket.write(wire_payload::text_message(command, payload));
}

void LiveClient::send_login(const QByteArray &user, const QByteArray &password, const QByteArray &token)
{
    _socket.write(login_messages(user, password, token));
}

bool LiveClient::has(const QByteArray &command) const
{
    for (const wire_item &i : items)
        if (i.command == command)
            return true;
    return false;
}

timed_login log_in_timed(ServerProcess &s, const QByteArray &user, const QByteArray &password,
                         const QByteArray &token, const QHostAddress &from)
{
    timed_login result;
    QElapsedTimer t;
    t.start();
    LiveClient c(s.port(), from);
    c.on_connected = [&]() {
        result.peer = "[" + c.socket().localAddress().toString().toLatin1() + ":" +
                      QByteArray::number(c.socket().localPort()) + "] ";
        c.send_login(user, password, token);
    };
    // On a timeout `ms` stays -1. A connection closed without an answer does get a time, but `in`
    // stays false.
    if (!QTest::qWaitFor([&c]() { return c.has("USER_LOGOS_LIST") || c.has("NOT_CONNECTED") || c.closed; },
                         kFailureMs))
        return result;
    result.ms = t.elapsed();
    result.in = c.has("USER_LOGOS_LIST") && !c.has("LOGIN_DELAY");
    for (const wire_item &i : c.items)
        if (i.command == "DEVICE")
            result.token = i.payload;
    return result;
}

qint64 alone_login_ms(ServerProcess &s, const QByteArray &user, const QByteArray &password)
{
    QList<qint64> times;
    for (int k = 0; k < 3; ++k) {
        const timed_login l = log_in_timed(s, user, password);
        if (!l.in)
            return -1;
        times << l.ms;
    }
    // The middle of three ignores one slow run: 40, 300 and 55 ms give 55.
    std::sort(times.begin(), times.end());
    return times[1];
}

int checks_begun_before(const QByteArray &log, const QByteArray &peer)
{
    // Starts from the last attempt, since a port may be used again by a later connection.
    const qsizetype attempt = log.lastIndexOf(peer + "login attempt for ");
    const qsizetype own = attempt < 0 ? -1 : log.indexOf(peer + "password check of ", attempt);
    if (own < 0)
        return -1;
    // The slice stops just before the peer's own line, so its own check isn't counted: if two
    // others begin between its attempt and its check, the result is 2.
    return count_of(log.mid(attempt, own - attempt), "] password check of ");
}

int checks_at_once(const QByteArray &log)
{
    static const QRegularExpression line(QStringLiteral("password checks: at most (\\d+) at once"));
    // Without a match the capture is empty and toInt() gives 0.
    return line.match(QString::fromLatin1(log)).captured(1).toInt();
}

QByteArray payload_of(const QList<wire_item> &items, const QByteArray &command)
{
    for (const wire_item &i : items)
        if (i.command == command)
            return i.payload.isNull() ? QByteArray("") : i.payload;
    return {};
}

QList<QByteArray> commands_of(const QList<wire_item> &items)
{
    QList<QByteArray> out;
    // An image is listed by its tag, so it keeps its place in the order of replies.
    for (const wire_item &i : items)
        out << (i.kind == wire_item::Kind::Image ? i.tag : i.command);
    return out;
}

int count_of(const QByteArray &text, const QByteArray &what)
{
    int n = 0;
    // Moves on by one byte, so overlapping finds count too: "aa" is found twice in "aaa".
    for (qsizetype at = text.indexOf(what); at >= 0; at = text.indexOf(what, at + 1))
        ++n;
    return n;
}

QByteArray last_command(const QList<wire_item> &items)
{
    return items.isEmpty() ? QByteArray() : commands_of({items.last()}).first();
}

QByteArray png_named(const QString &name, int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    // The text is saved inside the PNG, so pictures of the same size and colour still differ in
    // their bytes when their names do.
    image.setText(QStringLiteral("name"), name);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
