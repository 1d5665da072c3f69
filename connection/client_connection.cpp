/*
 * Keeps the client's end of a TCP session: it logs in, sends texts and blocks, and turns the
 * incoming bytes into signals. Bytes reach the one receive buffer from recv, waitUntil or
 * socketDisconnected, and handleFrames cuts them into frames. Texts go on to parseMessage, which
 * updates the session's state before it announces them; picture blocks are stored on disk.
 * conectarse resets that state before each attempt, and conectado sends the login once the
 * connection is up. Being connected is not yet being logged in: that takes the server's USER_PATH.
 */
#include "connection/client_connection.h"
#include "app/core/globals.h"
#include "app/core/file_replace.h"
#include "app/core/safe_name.h"
#include "app/image_helpers.h"
#include "app/message_box.h"
#include "connection/image_block.h"
#include "connection/wire_messages.h"
#include "app/window_helpers.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QTcpSocket>

namespace {
constexpr int kConnectWaitMs = 3000;
// Limits each wait for progress, not the whole block: a slow transfer that keeps moving may take
// longer.
constexpr int kBlockWriteWaitMs = 30000;
// The longest single wait for a reply, so the windows are redrawn about ten times a second while
// the server is silent.
constexpr int kReplyStepMs = 100;
}  // namespace

ClientConnection::ClientConnection() : tcpSocket(new QTcpSocket(this))
{
    // The socket is a child of this object and lives in its thread, so these slots run directly,
    // even inside the socket's blocking waits: conectado has run by the time waitForConnected
    // returns true.
    connect(tcpSocket, &QTcpSocket::connected, this, &ClientConnection::conectado);
    connect(tcpSocket, &QTcpSocket::readyRead, this, &ClientConnection::recv);
    connect(tcpSocket, &QTcpSocket::disconnected, this, &ClientConnection::socketDisconnected);
    connect(tcpSocket, &QTcpSocket::errorOccurred, this, &ClientConnection::displayError);
}

// The socket needs no deletion here, as its parent, this object, deletes it.
ClientConnection::~ClientConnection() = default;

void ClientConnection::conectarse(const QString &host, quint16 port, const QString &user,
                                  const QString &pass, const QString &client_version)
{
    {
        // The connection left from an earlier attempt goes quietly: this login has not been sent on it.
        const QSignalBlocker quiet(tcpSocket);
        tcpSocket->abort();
    }
    // What the previous session's replies had set is forgotten; -1 marks the idle time as not yet
    // told by the server.
    loggedIn = false;
    closingReasonCode.clear();
    serverIdleSeconds = -1;
    servedRequests.clear();
    // Name, password and version must be stored before the connection starts, because conectado
    // reads them as soon as it is up.
    nick = user;
    password = pass;
    clientVersion = client_version;
    // Half a frame left from the old connection would otherwise be joined to the first bytes of
    // the new one.
    receiveBuffer.clear();
    tcpSocket->connectToHost(host, port, QIODevice::ReadWrite);
    // Declared outside the block so that the busy pointer is gone before a warning can open.
    bool connected = false;
    {
        // Up to seconds with the window still: the busy pointer says so.
        const busy_cursor waiting;
        connected = tcpSocket->waitForConnected(kConnectWaitMs);
    }
    if (!connected) {
        // A connection that comes up late would log in behind the user's back.
        tcpSocket->abort();
        show_warning(nullptr, tr("Error when connecting to the host"),
                     tr("No server answered at %1, port %2. The local server is started by the command "
                        "scripts/start-server.")
                         .arg(host)
                         .arg(port));
    }
}

// Takes effect at the next connection, since conectado is what sends it. The flag is kept apart
// from the token, so an empty token is sent as well.
void ClientConnection::setDeviceToken(const QString &token)
{
    sendDeviceToken = true;
    deviceToken = token;
}

bool ClientConnection::isConnected() const
{
    return tcpSocket->state() == QAbstractSocket::ConnectedState;
}

// The flag alone may lag behind a connection that has just dropped, so the socket's state is asked
// too.
bool ClientConnection::isLoggedIn() const { return loggedIn && isConnected(); }

void ClientConnection::conectado()
{
    // The order counts: TCP keeps it, so the server has password, version and token in hand when
    // the user name arrives last.
    sendMessage(add_end_marker(QStringLiteral("CAN:") + password));
    sendMessage(add_end_marker(QStringLiteral("VER:") + clientVersion));
    // A server that does not know it passes it over.
    if (sendDeviceToken)
        sendMessage(add_end_marker(QStringLiteral("DEVICE:") + deviceToken));
    sendMessage(add_end_marker(QStringLiteral("CON:") + nick));
}

// Only queues the text; the caller adds the end marker. Characters outside Latin-1 are lost in the
// conversion, and without an open socket the message is dropped silently.
void ClientConnection::sendMessage(const QString &message)
{
    if (!tcpSocket->isValid())
        return;
    tcpSocket->write(message.toLatin1());
}

// Returns true once the socket has handed everything on, texts queued earlier included. After a
// false from the loop, part of the block may already have been sent.
bool ClientConnection::sendBlock(const QByteArray &block)
{
    if (!tcpSocket->isValid())
        return false;
    const qint64 written = tcpSocket->write(block);
    if (written != block.size()) {
        qWarning() << "transmit error!";
        return false;
    }
    // One wait may end with only some of the bytes written, hence the loop until none are left.
    while (tcpSocket->bytesToWrite() > 0)
        if (!tcpSocket->waitForBytesWritten(kBlockWriteWaitMs))
            return false;
    return true;
}

// Handles incoming frames itself until `done` holds. The condition is tested before anything is
// read, so one already met returns true at once, even without a connection.
bool ClientConnection::waitUntil(const std::function<bool()> &done, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        // Asked once more, since the events just processed may have met the condition as the time
        // ran out.
        if (!isConnected() || deadline.hasExpired())
            return done();
        // Waiting bytes are taken without a wait. Otherwise the step is the time left, held
        // between 1 and 100 ms: with 250 ms left it is 100, with 40 it is 40.
        if (tcpSocket->bytesAvailable() > 0 ||
            tcpSocket->waitForReadyRead(int(qBound(qint64(1), deadline.remainingTime(), qint64(kReplyStepMs))))) {
            // waitForReadyRead also fires readyRead, so recv may have taken the bytes already;
            // readAll then adds nothing.
            receiveBuffer.append(tcpSocket->readAll());
            handleFrames();
        }
        // What shows the wait is drawn; the teacher's clicks wait.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return true;
}

// Hides QObject's function of the same name. The signal goes out even if no connection was open,
// and by then the login flag and the buffer are cleared, so receivers see the session ended.
void ClientConnection::disconnect()
{
    loggedIn = false;
    {
        // Announced once, below, whoever closes.
        const QSignalBlocker quiet(tcpSocket);
        tcpSocket->close();
    }
    receiveBuffer.clear();
    emit disconnected(this, nick);
}

void ClientConnection::socketDisconnected()
{
    // What came just before the close (the reason for it) is read first.
    if (tcpSocket->bytesAvailable() > 0) {
        receiveBuffer.append(tcpSocket->readAll());
        handleFrames();
    }
    // Empties the buffer, which is why the last frames are handled first. A reason they brought
    // stays in closingReasonCode for whoever receives the signal.
    disconnect();
}

void ClientConnection::recv()
{
    while (tcpSocket->bytesAvailable() > 0) {
        // Handling a frame may have closed the socket, so it is checked on each pass.
        if (!tcpSocket->isValid())
            return;
        receiveBuffer.append(tcpSocket->readAll());
        handleFrames();
    }
}

// One read may bring several frames or only part of one: the loop ends when the framer needs more,
// and the rest stays buffered. Frame and tag are local, so a receiver that calls waitUntil and
// re-enters here does not overwrite them.
void ClientConnection::handleFrames()
{
    QByteArray frame, tag;
    for (;;) {
        switch (receiveBuffer.next(frame, tag)) {
        case MessageFramer::Result::NeedMore:
            return;
        case MessageFramer::Result::Text: {
            QString text = wire_text_of_message(frame);
            parseMessage(text);
            break;
        }
        case MessageFramer::Result::Block:
            // Logos and statement pictures; other blocks are dropped whole.
            if (tag == "IMG:" && storeLogo(frame)) {
                emit newMessage(this, QStringLiteral("LOGO_DOWNLOADED"), QString());
            } else if (tag == "IMP:") {
                const QString name = storeStatementImage(frame);
                // Sent on failure too, with an empty name and false, so that whoever waits for the
                // picture gets an answer.
                emit statementImageAnswer(name, !name.isEmpty());
            }
            break;
        case MessageFramer::Result::Error:
            // Said before the connection goes, so the teacher knows why.
            receiveBuffer.clear();
            tcpSocket->abort();
            show_warning(nullptr, tr("The server sent a message this program cannot read: it is larger than %1 MB "
                                     "or damaged. The connection has been closed.")
                                      .arg(MessageFramer::kDefaultMaxFrame / (1024 * 1024)));
            return;
        }
    }
}

// Leaves the payload alone in `message`. A text that split_reply cannot divide changes nothing and
// is not announced.
void ClientConnection::parseMessage(QString &message)
{
    QString command, payload;
    if (!split_reply(message, command, payload))
        return;
    // The state is set before newMessage goes out, so receivers can already rely on it. An idle
    // time that is not a number becomes 0.
    message = payload;
    if (command == QLatin1String("USER_PATH"))
        loggedIn = true;
    else if (command == QLatin1String("NOT_CONNECTED"))
        loggedIn = false;
    else if (command == QLatin1String("CLOSING"))
        closingReasonCode = payload;
    else if (command == QLatin1String("IDLE_TIMEOUT"))
        serverIdleSeconds = payload.toInt();
    else if (command == QLatin1String("SERVES"))
        servedRequests = payload.split(QStringLiteral("+++"));
    emit newMessage(this, command, payload);
    if (command == QLatin1String("IM_STATEMENT_MISSING"))
        emit statementImageAnswer(payload, false);
}

bool ClientConnection::storeLogo(const QByteArray &data)
{
    QImage image;
    QString name;
    // The order matters: reading the block fills in `name`, which is then checked, as it must be a
    // plain file name before it is joined to the folder.
    if (!read_block_image(data, image, name) || !is_safe_path_component(name))
        return false;
    const QString folder = QDir::toNativeSeparators(__QS_path_logos);
    if (!QDir().mkpath(folder))
        return false;
    // A logo of the same name is replaced, whereas storeStatementImage keeps the file it finds.
    return save_qimage_replacing(image, __QS_path_logos + name);
}

// Returns the picture's name if the file is there afterwards, also when it was there before, and
// an empty string on failure.
QString ClientConnection::storeStatementImage(const QByteArray &data)
{
    QImage image;
    QString name;
    if (!read_block_image(data, image, name) || !is_safe_path_component(name))
        return {};
    if (!QDir().mkpath(QDir::toNativeSeparators(__QS_path_user_statement_images)))
        return {};
    const QString path = __QS_path_user_statement_images + name;
    // A file of that name here stays: under a name an earlier version gave,
    // it may be this computer's own picture, another than the server's.
    if (QFileInfo::exists(path))
        return name;
    // A suffix no writer takes (a GIF) keeps the picture as the server sent it: readers go by its content.
    if (!save_qimage_replacing(image, path) && !write_file_replacing(path, data))
        return {};
    return name;
}

// Only words the error and passes it on; closing and clean-up are left to the disconnected signal
// and to conectarse.
void ClientConnection::displayError(QAbstractSocket::SocketError socketError)
{
    QString text;
    switch (socketError) {
    case QAbstractSocket::RemoteHostClosedError:
        text = tr("Remote Host closed Error. Please check the internet connection.");
        break;
    case QAbstractSocket::HostNotFoundError:
        text = tr("The host was not found. Please check the host name and port settings.");
        break;
    case QAbstractSocket::ConnectionRefusedError:
        text = tr("The connection was refused by the peer. Make sure the Chat server is running, and "
                  "check that the host name and port settings are correct.");
        break;
    default:
        text = tr("The following error occurred: %1.").arg(tcpSocket->errorString());
    }
    emit ConnectionError(this, tr("Chat Client"), text);
}
