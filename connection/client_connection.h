#pragma once
// The program's one client of the user-space server: connects and logs in,
// writes text messages and image blocks, and announces every received reply.
#include "connection/message_framer.h"
#include <QAbstractSocket>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QTcpSocket;

class ClientConnection : public QObject {
    Q_OBJECT
public:
    ClientConnection();
    ~ClientConnection() override;

    void conectarse(const QString &host, quint16 port, const QString &user, const QString &password,
                    const QString &client_version);
    // The next logins say that this program keeps a token per user and send
    // `token`, this machine's for the user (empty when it has none).
    void setDeviceToken(const QString &token);
    // Why the server closed the connection before a login (a wire::closing_*
    // code), when it said; empty otherwise.
    QString closingReason() const { return closingReasonCode; }
    // The seconds an idle connection is kept, when the server said so with
    // that reason (IDLE_TIMEOUT); -1 otherwise.
    int serverIdleTimeout() const { return serverIdleSeconds; }
    // The caller has already appended the end marker.
    void sendMessage(const QString &message);
    // True when every byte of the block was written within the wait.
    bool sendBlock(const QByteArray &block);

    // The server said at this login that it answers `request` (its SERVES
    // notice); an earlier server says nothing and answers only what it knew.
    bool serves(const QString &request) const { return servedRequests.contains(request); }

    // Handles the replies that come until `done` holds, the connection ends
    // or `ms` have passed; true when `done` holds. Also inside the handling
    // of a reply, where the socket announces no further bytes: the replies
    // after it are then handled first, in their order.
    bool waitUntil(const std::function<bool()> &done, int ms);

    bool isConnected() const;
    // The server accepted the login on this connection (USER_PATH) and it is
    // still open: only then do saves reach the user's data.
    bool isLoggedIn() const;

signals:
    void newMessage(ClientConnection *connection, QString command, QString payload);
    void connected(ClientConnection *connection, QString a, QString b, QString c);
    void disconnected(ClientConnection *connection, QString nick);
    void ConnectionError(ClientConnection *connection, QString title, QString text);
    // The answer to one request for a statement picture: stored in the
    // statement-images folder under `name`, or not (none on the server, or
    // a block that could not be stored; `name` may then be empty).
    void statementImageAnswer(QString name, bool stored);

public slots:
    void disconnect();

private slots:
    void recv();
    void socketDisconnected();
    void conectado();
    void displayError(QAbstractSocket::SocketError socketError);

private:
    void handleFrames();
    void parseMessage(QString &message);
    // Stores a received logo in the logos folder; false when it cannot be.
    bool storeLogo(const QByteArray &data);
    // Stores a received statement picture; its name, empty when it could not be.
    QString storeStatementImage(const QByteArray &data);

    QTcpSocket *tcpSocket;
    MessageFramer receiveBuffer;
    QString nick;
    QString password;
    QString clientVersion;
    bool sendDeviceToken = false;
    QString deviceToken;
    QString closingReasonCode;
    int serverIdleSeconds = -1;
    bool loggedIn = false;
    QStringList servedRequests;
};
