#pragma once
// The listening server: accepts connections, owns their sessions, checks
// passwords off the event loop and slows down refused logins. Connections
// that have not logged in give way to new ones.
#include "server/login_throttle.h"
#include "server/password_check_pool.h"
#include "server/server_options.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>

#include <deque>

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
    enum class LoginTaken { Queued, AddressFull };
    // Checks a password on the login pool, each check in a child process of
    // its own (password_check_process.h); the session hears back through
    // Session::login_checked, or not at all when it has gone meanwhile.
    // Every rule per address here is per source (login_source.h): an IPv6
    // /64 is one. Attempts for one name from one source are checked one at a
    // time, the others waiting beside the pool, so a flood of wrong
    // passwords never delays other logins. After a refusal, until its delay
    // has passed and it has been answered, the waiting attempts and further
    // ones are answered at once with the time left (Session::login_must_wait).
    // An attempt that carries a valid device token of its name
    // (`device_selector` not empty) has a lane of its token's from that
    // source instead, held only by its own refusals in the same way. Each of
    // them counts against its name from there too, its delay added after
    // what the name still had to wait, and the name is not checked there
    // while one of its token checks runs. Token checks go first to the
    // pool, a few of one account at a time (PasswordCheckPool). Without one,
    // a source has at most its share of logins in progress: a further one is
    // AddressFull, not checked. In the pool the sources take turns, so many
    // of them hold a login back by one check of each at most. Checks run one
    // per core at most, and only as many at once as fit the memory cap with
    // what each hash asks for.
    LoginTaken check_password(quint64 session_id, const QString &name, const QString &source,
                              const QByteArray &password, const QByteArray &device_selector);
    // The session's login attempt has been answered without logging it in:
    // its name's next attempt may be checked, and it may give way again.
    void login_answered(quint64 session_id);
    // The session is logged in as `account`, and no longer gives way to new
    // connections; false, and nothing changes, when the account holds its
    // most connections already.
    bool session_logged_in(quint64 session_id, const QString &account);

private slots:
    void on_new_connection();
    void on_session_finished(quint64 id);
    void on_accept_error(QAbstractSocket::SocketError error);

private:
    struct pending_login {
        quint64 session_id = 0;
        QString name;
        QString source;
        QByteArray password;
    };
    struct login_lane {
        bool trusted = false;   // a device token's: its checks go first
        bool checking = false;  // a check is in the pool
        quint64 answering = 0;  // the session whose refusal is being held back
        std::deque<pending_login> waiting;
    };
    struct check_job {
        QString key;
        QString name;
        QString name_key;  // a token's check: its name's lane from that source
        bool known = false;  // else the check ran against the stand-in hash
    };
    // The lane's next attempt joins the checks waiting for a thread, or the
    // attempts are told how long to wait.
    void queue_next_check(const QString &key);
    void lane_free(const QString &key);
    // A token's check has left the pool: its name's lane from there may go on.
    void token_check_gone(const QString &name_key);
    void check_started(quint64 session_id);
    void check_done(quint64 session_id, bool matches);
    void check_finished(const QString &key, quint64 session_id, const QString &name, bool accepted);
    void answer_released(quint64 session_id);
    void resume_accepting();
    void resume_accepting_later();
    void pause_if_full();
    // Logins of `source` without a token being checked or answered, other than `except`'s.
    int logins_in_progress(const QString &source, quint64 except) const;
    // Whether some connection could make way for a new one (none is probed).
    bool could_make_room() const;
    // Closes, with the reason, the oldest connection not logged in, of
    // `source` when given, that has sent nothing or no whole login; one
    // whose login is being checked or answered never. False when there is none.
    bool make_room(const QString &source = QString());
    void forget_unauthenticated(quint64 session_id);

    UserStore &_store;
    server_options _options;
    QTcpServer _tcp;
    LoginThrottle _throttle;
    PasswordCheckPool _pool;
    QByteArray _dummy_hash;  // compared against for unknown users, so they take as long
    QHash<quint64, QPointer<Session>> _sessions;
    QHash<QString, login_lane> _lanes;  // by LoginThrottle::key, or a device token's key
    QHash<quint64, QString> _answering;  // sessions whose refusal is held back: their lane
    int _max_sessions = 0;  // the cap, within the open-file limit
    QHash<quint64, check_job> _checks;  // in the pool, by session: one each, as a session waits for its answer
    QHash<QString, int> _token_checks_of;  // token checks in the pool, by their name's lane from their source
    QHash<QString, int> _logged_in_of;  // sessions logged in, by account
    QHash<quint64, QString> _account_of;  // the account of each session logged in
    QMap<quint64, QString> _unauthenticated;  // sessions not logged in, oldest first: their source
    QHash<QString, int> _unauthenticated_at;  // how many of them each source has
    bool _paused = false;  // at the connection cap, or out of file descriptors
    QTimer _accept_retry;  // tries again after an accept error, in case no session closes
    quint64 _next_id = 1;
};
