#pragma once
// The listening server: accepts connections, owns their sessions, checks
// passwords off the event loop and slows down refused logins.
#include "server/login_throttle.h"
#include "server/server_options.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QThreadPool>

class Session;
class UserStore;

class ZorvikServer : public QObject {
    Q_OBJECT
public:
    ZorvikServer(UserStore &store, const server_options &options, QObject *parent = nullptr);
    ~ZorvikServer() override;

    bool listen(QString &error);
    quint16 port() const { return _tcp.serverPort(); }

    UserStore &store() { return _store; }
    const server_options &options() const { return _options; }
    LoginThrottle &throttle() { return _throttle; }
    // Checks a password on the thread pool; the session hears back through
    // Session::login_checked, or not at all when it has gone meanwhile.
    void check_password(quint64 session_id, const QString &name, const QByteArray &password);

private slots:
    void on_new_connection();
    void on_session_finished(quint64 id);

private:
    UserStore &_store;
    server_options _options;
    QTcpServer _tcp;
    QThreadPool _pool;
    LoginThrottle _throttle;
    QByteArray _dummy_hash;  // compared against for unknown users, so they take as long
    QHash<quint64, QPointer<Session>> _sessions;
    quint64 _next_id = 1;
};
