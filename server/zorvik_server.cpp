#include "server/zorvik_server.h"

#include "server/file_limit.h"
#include "server/password_check_process.h"
#include "server/password_hash.h"
#include "server/server_log.h"
#include "server/session.h"
#include "server/user_store.h"

#include <QTcpSocket>
#include <QThread>

namespace {
// What the checks running at once may take together; one check always runs.
constexpr qint64 kCheckMemoryCap = qint64(1) << 30;
}  // namespace

ZorvikServer::ZorvikServer(UserStore &store, const server_options &options, QObject *parent)
    : QObject(parent),
      _store(store),
      _options(options),
      _throttle(options.refusal_delay_ms, options.max_refusal_delay_ms),
      // A class logging in at once is served by every core; the memory cap
      // bounds what those checks take together.
      _pool(
          QThread::idealThreadCount(), kCheckMemoryCap,
          [this](quint64 session_id, bool matches) {
              QMetaObject::invokeMethod(
                  this, [this, session_id, matches]() { check_done(session_id, matches); }, Qt::QueuedConnection);
          },
          child_process_verifier(options.password_checker.isEmpty() ? default_password_checker()
                                                                     : options.password_checker))
{
    _dummy_hash = password_hash::hash(QByteArrayLiteral("no such account"));
    connect(&_tcp, &QTcpServer::newConnection, this, &ZorvikServer::on_new_connection);
    connect(&_tcp, &QTcpServer::acceptError, this, &ZorvikServer::on_accept_error);
    // Out of descriptors, Qt's accept can fail without a word and try again
    // at once: the cap keeps the clients within the open-file limit.
    _max_sessions = _options.max_connections;
    const long long files = open_file_limit();
    if (files > 0 && _max_sessions > files - kReservedFiles) {
        _max_sessions = int(qMax(1LL, files - kReservedFiles));
        server_log(QStringLiteral("at most %1 clients at once: the open-file limit is %2").arg(_max_sessions).arg(files));
    }
    _accept_retry.setSingleShot(true);
    _accept_retry.setInterval(1000);
    connect(&_accept_retry, &QTimer::timeout, this, &ZorvikServer::resume_accepting);
}

ZorvikServer::~ZorvikServer()
{
    _tcp.close();
    _pool.stop();
    for (const QPointer<Session> &s : std::as_const(_sessions))
        delete s.data();
}

bool ZorvikServer::listen(QString &error)
{
    if (!_tcp.listen(QHostAddress(_options.listen), _options.port)) {
        error = _tcp.errorString();
        return false;
    }
    return true;
}

void ZorvikServer::on_new_connection()
{
    while (_tcp.hasPendingConnections()) {
        // At the cap a newcomer takes the place of a connection that has not
        // logged in; with none, it waits.
        const bool full = _sessions.size() >= _max_sessions;
        if (full && _unauthenticated.isEmpty())
            break;
        QTcpSocket *socket = _tcp.nextPendingConnection();
        if (!socket)
            break;
        const QString address = socket->peerAddress().toString();
        // One address never holds more than its share of connections not
        // logged in: its oldest makes way, not the newcomer.
        const bool made_room = _unauthenticated_at.value(address) >= _options.max_unauthenticated_per_address &&
                               drop_unauthenticated(address);
        if (full && !made_room)
            drop_unauthenticated();
        const quint64 id = _next_id++;
        auto *session = new Session(*this, socket, id);
        _sessions.insert(id, session);
        _unauthenticated.insert(id, address);
        ++_unauthenticated_at[address];
        connect(session, &Session::finished, this, &ZorvikServer::on_session_finished);
    }
    pause_if_full();
}

void ZorvikServer::pause_if_full()
{
    // At the cap with every client logged in, the next clients wait in the
    // listen queue, not in ours.
    if (_sessions.size() >= _max_sessions && _unauthenticated.isEmpty() && !_paused) {
        _paused = true;
        _tcp.pauseAccepting();
        server_log(QStringLiteral("%1 clients connected, the most allowed: new connections wait")
                       .arg(_sessions.size()));
    }
}

void ZorvikServer::on_accept_error(QAbstractSocket::SocketError error)
{
    // Out of file descriptors the waiting connection stays ready to accept:
    // trying again at once would only spin.
    _tcp.pauseAccepting();
    if (!_paused)
        server_log(QStringLiteral("cannot accept a connection (%1): new connections wait")
                       .arg(error == QAbstractSocket::SocketResourceError ? QStringLiteral("out of file descriptors")
                                                                           : _tcp.errorString()));
    _paused = true;
    _accept_retry.start();
}

void ZorvikServer::resume_accepting()
{
    if (!_paused || _sessions.size() >= _max_sessions)
        return;
    _paused = false;
    _tcp.resumeAccepting();
    on_new_connection();
}

bool ZorvikServer::drop_unauthenticated(const QString &address)
{
    quint64 victim = 0;
    for (auto it = _unauthenticated.cbegin(); it != _unauthenticated.cend(); ++it) {
        if (!address.isEmpty() && it.value() != address)
            continue;
        const Session *s = _sessions.value(it.key());
        if (!s)
            continue;
        if (!s->awaiting_login()) {
            victim = it.key();
            break;
        }
        if (victim == 0)
            victim = it.key();
    }
    if (QPointer<Session> s = _sessions.value(victim)) {
        s->make_room();
        return true;
    }
    return false;
}

void ZorvikServer::forget_unauthenticated(quint64 session_id)
{
    const auto it = _unauthenticated.find(session_id);
    if (it == _unauthenticated.end())
        return;
    const auto count = _unauthenticated_at.find(it.value());
    if (count != _unauthenticated_at.end() && --count.value() <= 0)
        _unauthenticated_at.erase(count);
    _unauthenticated.erase(it);
}

void ZorvikServer::session_logged_in(quint64 session_id)
{
    forget_unauthenticated(session_id);
    pause_if_full();
}

void ZorvikServer::on_session_finished(quint64 id)
{
    if (QPointer<Session> s = _sessions.take(id))
        s->deleteLater();
    forget_unauthenticated(id);
    // Its check, if it still waits, is not worth running.
    const auto check = _checks.find(id);
    if (check != _checks.end() && _pool.drop(id)) {
        const QString key = check->key;
        _checks.erase(check);
        lane_free(key);
    }
    // The session's socket has closed: its descriptor is free again.
    resume_accepting();
}

void ZorvikServer::check_password(quint64 session_id, const QString &name, const QString &address,
                                  const QByteArray &password)
{
    const QString key = LoginThrottle::key(name, address);
    login_lane &lane = _lanes[key];
    lane.waiting.push_back({session_id, name, password});
    if (!lane.busy)
        queue_next_check(key);
}

void ZorvikServer::queue_next_check(const QString &key)
{
    const auto lane = _lanes.find(key);
    if (lane == _lanes.end())
        return;
    // In the refusal delay every attempt is answered at once. The lane goes
    // first: an answered session may send its next attempt right away.
    const int wait_ms = _throttle.wait_left_ms(key);
    if (wait_ms > 0) {
        const std::deque<pending_login> answered = std::move(lane->waiting);
        _lanes.erase(lane);
        for (const pending_login &p : answered)
            if (QPointer<Session> s = _sessions.value(p.session_id))
                s->login_must_wait(wait_ms);
        return;
    }
    // Sessions that have gone meanwhile take no check.
    while (!lane->waiting.empty() && !_sessions.value(lane->waiting.front().session_id))
        lane->waiting.pop_front();
    if (lane->waiting.empty()) {
        _lanes.erase(lane);
        return;
    }
    pending_login next = std::move(lane->waiting.front());
    lane->waiting.pop_front();
    lane->busy = true;
    password_check check;
    check.id = next.session_id;
    const bool known = _store.account_hash(next.name, check.hash);
    if (!known)
        check.hash = _dummy_hash;
    check.password = std::move(next.password);
    check.memory = password_hash::verify_memory_bytes(check.hash);
    _checks.insert(check.id, {key, next.name, known});
    _pool.add(std::move(check));
}

void ZorvikServer::lane_free(const QString &key)
{
    const auto lane = _lanes.find(key);
    if (lane == _lanes.end())
        return;
    lane->busy = false;
    queue_next_check(key);
}

void ZorvikServer::check_done(quint64 session_id, bool matches)
{
    const check_job job = _checks.take(session_id);
    check_finished(job.key, session_id, job.name, matches && job.known);
}

void ZorvikServer::check_finished(const QString &key, quint64 session_id, const QString &name, bool accepted)
{
    int delay_ms = 0;
    if (accepted)
        _throttle.forget(key);
    else
        delay_ms = _throttle.refusal_delay_ms(key);
    if (QPointer<Session> s = _sessions.value(session_id))
        s->login_checked(name, accepted, delay_ms);
    // After a refusal the attempts waiting behind it are told how long to wait.
    lane_free(key);
}
