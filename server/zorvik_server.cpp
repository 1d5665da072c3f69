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
                                                                     : options.password_checker),
          // Posted under the pool's lock: the log keeps the order the checks started in.
          [this](quint64 session_id) {
              QMetaObject::invokeMethod(
                  this, [this, session_id]() { check_started(session_id); }, Qt::QueuedConnection);
          })
{
    _dummy_hash = password_hash::hash(QByteArrayLiteral("no such account"));
    const qint64 one_check = password_hash::verify_memory_bytes(_dummy_hash);
    const int cores = QThread::idealThreadCount();
    server_log(QStringLiteral("password checks: at most %1 at once (%2 cores; the memory cap fits %3 of a new "
                              "account's hash)")
                   .arg(qMax(1LL, qMin<qint64>(cores, kCheckMemoryCap / one_check)))
                   .arg(cores)
                   .arg(kCheckMemoryCap / one_check));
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
        // logged in and is not logging in; with none, it waits.
        if (_sessions.size() >= _max_sessions && !make_room())
            break;
        QTcpSocket *socket = _tcp.nextPendingConnection();
        if (!socket)
            break;
        const quint64 id = _next_id++;
        auto *session = new Session(*this, socket, id);
        const QString source = session->source();
        // One source never holds more than its share of connections not
        // logged in: its oldest that is not logging in makes way. With none,
        // the newcomer is taken all the same; its login is judged when it comes.
        if (_unauthenticated_at.value(source) >= _options.max_unauthenticated_per_address)
            make_room(source);
        _sessions.insert(id, session);
        _unauthenticated.insert(id, source);
        ++_unauthenticated_at[source];
        connect(session, &Session::finished, this, &ZorvikServer::on_session_finished);
    }
    pause_if_full();
}

bool ZorvikServer::could_make_room() const
{
    for (auto it = _unauthenticated.cbegin(); it != _unauthenticated.cend(); ++it)
        if (const Session *s = _sessions.value(it.key()); s && !s->in_login())
            return true;
    return false;
}

void ZorvikServer::pause_if_full()
{
    // At the cap with every client logged in or logging in, the next clients
    // wait in the listen queue, not in ours.
    if (_sessions.size() >= _max_sessions && !could_make_room() && !_paused) {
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
    if (!_paused || (_sessions.size() >= _max_sessions && !could_make_room()))
        return;
    _paused = false;
    _tcp.resumeAccepting();
    on_new_connection();
}

void ZorvikServer::resume_accepting_later()
{
    // From the event loop: never inside a session's own call.
    if (_paused)
        QMetaObject::invokeMethod(this, &ZorvikServer::resume_accepting, Qt::QueuedConnection);
}

bool ZorvikServer::make_room(const QString &source)
{
    // Oldest first. Looking may read a login that had arrived unread, and
    // that login may close its connection: the list is taken beforehand.
    QList<quint64> candidates;
    for (auto it = _unauthenticated.cbegin(); it != _unauthenticated.cend(); ++it)
        if (source.isEmpty() || it.value() == source)
            candidates << it.key();
    for (const quint64 id : std::as_const(candidates)) {
        const QPointer<Session> s = _sessions.value(id);
        if (!s || !s->sent_no_login())
            continue;
        const QString made_way = QStringLiteral("this one had sent no whole login and made way for a new one");
        if (source.isEmpty())
            s->close_unauthenticated(
                Session::Closing::ServerFull,
                QStringLiteral("%1 clients, the most kept; %2").arg(_sessions.size()).arg(made_way));
        else
            s->close_unauthenticated(Session::Closing::AddressFull,
                                     QStringLiteral("%1 not logged in, at most %2 kept; %3")
                                         .arg(_unauthenticated_at.value(source))
                                         .arg(_options.max_unauthenticated_per_address)
                                         .arg(made_way));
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

int ZorvikServer::logins_in_progress(const QString &source, quint64 except) const
{
    int n = 0;
    for (auto it = _unauthenticated.cbegin(); it != _unauthenticated.cend(); ++it)
        if (it.key() != except && it.value() == source)
            // Token logins are not held to the share: they take none of it.
            if (const Session *s = _sessions.value(it.key()); s && s->in_login() && !s->in_token_login())
                ++n;
    return n;
}

bool ZorvikServer::session_logged_in(quint64 session_id, const QString &account)
{
    if (_logged_in_of.value(account) >= _options.max_connections_per_account)
        return false;
    ++_logged_in_of[account];
    _account_of.insert(session_id, account);
    forget_unauthenticated(session_id);
    pause_if_full();
    return true;
}

void ZorvikServer::on_session_finished(quint64 id)
{
    if (QPointer<Session> s = _sessions.take(id))
        s->deleteLater();
    forget_unauthenticated(id);
    if (const auto account = _account_of.find(id); account != _account_of.end()) {
        const auto held = _logged_in_of.find(account.value());
        if (held != _logged_in_of.end() && --held.value() <= 0)
            _logged_in_of.erase(held);
        _account_of.erase(account);
    }
    // Its check, if it still waits, is not worth running.
    const auto check = _checks.find(id);
    if (check != _checks.end() && _pool.drop(id)) {
        const QString key = check->key, name_key = check->name_key;
        _checks.erase(check);
        lane_free(key);
        token_check_gone(name_key);
    }
    // A refusal it was still to answer holds its name back no longer; the
    // refusal delay still does.
    answer_released(id);
    // The session's socket has closed: its descriptor is free again.
    resume_accepting_later();
}

ZorvikServer::LoginTaken ZorvikServer::check_password(quint64 session_id, const QString &name,
                                                      const QString &source, const QByteArray &password,
                                                      const QByteArray &device_selector)
{
    const bool trusted = !device_selector.isEmpty();
    if (!trusted && logins_in_progress(source, session_id) >= _options.max_unauthenticated_per_address)
        return LoginTaken::AddressFull;
    // A token's lane is its own from each source: what a copy of it does
    // elsewhere holds it there only.
    const QString key = trusted ? LoginThrottle::key(QStringLiteral("device\n") + QString::fromLatin1(device_selector),
                                                     source)
                                : LoginThrottle::key(name, source);
    login_lane &lane = _lanes[key];
    lane.trusted = trusted;
    lane.waiting.push_back({session_id, name, source, password});
    queue_next_check(key);
    return LoginTaken::Queued;
}

void ZorvikServer::queue_next_check(const QString &key)
{
    const auto lane = _lanes.find(key);
    if (lane == _lanes.end() || lane->checking)
        return;
    // A lane in its refusal delay, or whose last refusal is still held back,
    // answers every attempt at once, a token's as a name's: its connection
    // closing ends neither. The lane goes first: an answered session may
    // send its next attempt right away. A token's lane is held by nothing
    // else: others' guesses at its name never keep her machine waiting.
    // A name's attempt waits while a token's check of that name from there
    // runs: its refusal counts against the name too.
    if (!lane->trusted && _token_checks_of.value(key) > 0)
        return;
    int wait_ms = _throttle.wait_left_ms(key);
    if (lane->answering != 0)
        wait_ms = qMax(wait_ms, 1);
    if (wait_ms > 0) {
        const std::deque<pending_login> answered = std::move(lane->waiting);
        lane->waiting.clear();
        if (lane->answering == 0)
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
        if (lane->answering == 0)
            _lanes.erase(lane);
        return;
    }
    pending_login next = std::move(lane->waiting.front());
    lane->waiting.pop_front();
    lane->checking = true;
    password_check check;
    check.id = next.session_id;
    const bool known = _store.account_hash(next.name, check.hash);
    if (!known)
        check.hash = _dummy_hash;
    check.password = std::move(next.password);
    check.memory = password_hash::verify_memory_bytes(check.hash);
    check.first = lane->trusted;
    // One account's tokens share its place at the front; a guess at her name
    // without one takes nothing from it.
    if (check.first)
        check.account = next.name;
    check.source = next.source;
    const QString name_key = lane->trusted ? LoginThrottle::key(next.name, next.source) : QString();
    if (!name_key.isEmpty())
        ++_token_checks_of[name_key];
    _checks.insert(check.id, {key, next.name, name_key, known});
    _pool.add(std::move(check));
}

void ZorvikServer::check_started(quint64 session_id)
{
    const auto job = _checks.constFind(session_id);
    if (job == _checks.constEnd())
        return;
    if (QPointer<Session> s = _sessions.value(session_id))
        s->login_check_begins(job->name);
}

void ZorvikServer::lane_free(const QString &key)
{
    const auto lane = _lanes.find(key);
    if (lane == _lanes.end())
        return;
    lane->checking = false;
    queue_next_check(key);
}

void ZorvikServer::token_check_gone(const QString &name_key)
{
    const auto count = _token_checks_of.find(name_key);
    if (count == _token_checks_of.end())
        return;
    if (--count.value() > 0)
        return;
    _token_checks_of.erase(count);
    queue_next_check(name_key);
}

void ZorvikServer::check_done(quint64 session_id, bool matches)
{
    const check_job job = _checks.take(session_id);
    // A token's refusal counts against its name from that source as well,
    // its delay added after the name's own (LoginThrottle): the checks it
    // takes ahead of the name's turn, the name waits out. A machine with a
    // copy of her token, guessing with it and without, gets no more checks
    // than without it; others' refusals never hold her token.
    if (!(matches && job.known) && !job.name_key.isEmpty())
        _throttle.refusal_delay_ms(job.name_key);
    check_finished(job.key, session_id, job.name, matches && job.known);
    token_check_gone(job.name_key);
}

void ZorvikServer::check_finished(const QString &key, quint64 session_id, const QString &name, bool accepted)
{
    const QPointer<Session> s = _sessions.value(session_id);
    int delay_ms = 0;
    if (accepted) {
        _throttle.forget(key);
    } else {
        delay_ms = _throttle.refusal_delay_ms(key);
        // Until the refusal is answered, the name's next attempt is not checked.
        const auto lane = _lanes.find(key);
        if (s && lane != _lanes.end()) {
            lane->answering = session_id;
            _answering.insert(session_id, key);
        }
    }
    if (s)
        s->login_checked(name, accepted, delay_ms);
    lane_free(key);
}

void ZorvikServer::answer_released(quint64 session_id)
{
    const QString key = _answering.take(session_id);
    if (key.isNull())
        return;
    const auto lane = _lanes.find(key);
    if (lane == _lanes.end() || lane->answering != session_id)
        return;
    lane->answering = 0;
    queue_next_check(key);
}

void ZorvikServer::login_answered(quint64 session_id)
{
    answer_released(session_id);
    // It may give way again.
    resume_accepting_later();
}
