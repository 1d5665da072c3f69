#include "server/zorvik_server.h"

#include "server/password_hash.h"
#include "server/server_log.h"
#include "server/session.h"
#include "server/user_store.h"

#include <QTcpSocket>

ZorvikServer::ZorvikServer(UserStore &store, const server_options &options, QObject *parent)
    : QObject(parent), _store(store), _options(options), _throttle(options.refusal_delay_ms, 30000)
{
    _dummy_hash = password_hash::hash(QByteArrayLiteral("no such account"));
    // Each check takes tens of MiB: two at a time keep a flood of logins small.
    _pool.setMaxThreadCount(2);
    connect(&_tcp, &QTcpServer::newConnection, this, &ZorvikServer::on_new_connection);
}

ZorvikServer::~ZorvikServer()
{
    _tcp.close();
    _pool.waitForDone();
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
    while (QTcpSocket *socket = _tcp.nextPendingConnection()) {
        const quint64 id = _next_id++;
        auto *session = new Session(*this, socket, id);
        _sessions.insert(id, session);
        connect(session, &Session::finished, this, &ZorvikServer::on_session_finished);
    }
}

void ZorvikServer::on_session_finished(quint64 id)
{
    if (QPointer<Session> s = _sessions.take(id))
        s->deleteLater();
}

void ZorvikServer::check_password(quint64 session_id, const QString &name, const QByteArray &password)
{
    QByteArray hash;
    const bool known = _store.account_hash(name, hash);
    if (!known)
        hash = _dummy_hash;
    _pool.start([this, session_id, name, password, hash, known]() {
        const bool accepted = password_hash::verify(hash, password) && known;
        QMetaObject::invokeMethod(
            this,
            [this, session_id, name, accepted]() {
                if (QPointer<Session> s = _sessions.value(session_id))
                    s->login_checked(name, accepted);
            },
            Qt::QueuedConnection);
    });
}
