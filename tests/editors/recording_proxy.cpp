/*
 * Passes bytes both ways between one client and the server, and cuts them into frames for its own
 * use. Client bytes are forwarded first and parsed afterwards, so recording does not hold them up.
 * Server bytes go on untouched unless a command is kept back; then only whole frames move on.
 * Incomplete frames wait in two buffers that each new connection empties.
 */
#include "recording_proxy.h"
#include "app/core/wire_constants.h"
#include <QtEndian>

bool RecordingProxy::start(quint16 server_port)
{
    upstream = server_port;
    connect(&listener, &QTcpServer::newConnection, this, &RecordingProxy::accept_client);
    // Port 0 lets the system pick a free one, so port() is meaningful only after this succeeds.
    return listener.listen(QHostAddress::LocalHost, 0);
}

void RecordingProxy::accept_client()
{
    QTcpSocket *next = listener.nextPendingConnection();
    if (!next)
        return;
    // One program at a time: a new login replaces the old relay.
    if (client) {
        client->deleteLater();
        server->deleteLater();
    }
    client = next;
    pending.clear();
    server = new QTcpSocket(this);
    server->connectToHost(QHostAddress::LocalHost, upstream);
    connect(client, &QTcpSocket::readyRead, this, &RecordingProxy::client_bytes);
    QTcpSocket *c = client;
    QTcpSocket *s = server;
    from_server.clear();
    // The pair is captured by value, so late bytes of a replaced server socket go to their own
    // client and not to the new one.
    connect(s, &QTcpSocket::readyRead, this, [this, c, s] { server_bytes(c, s); });
    connect(s, &QTcpSocket::connected, this, [this, s] {
        // Sends on what the client wrote before the connection was up; a replaced socket must not
        // drain the new client.
        if (s == server)
            client_bytes();
    });
    connect(s, &QTcpSocket::disconnected, c, &QTcpSocket::disconnectFromHost);
    connect(c, &QTcpSocket::disconnected, s, &QTcpSocket::disconnectFromHost);
}

void RecordingProxy::client_bytes()
{
    if (server->state() != QAbstractSocket::ConnectedState)
        return;  // relayed once the server answers
    const QByteArray bytes = client->readAll();
    server->write(bytes);
    pending += bytes;
    for (;;) {
        // An image block: length, tag, PNG, image end marker; kept as its tag.
        const QByteArray tag = pending.mid(4, 4);
        const bool image = tag == "IMG:" || tag == "IMP:";
        const QByteArray &marker = image ? wire::image_end_marker() : wire::message_end_marker();
        const qsizetype at = pending.indexOf(marker, image ? 8 : 0);
        if (at < 0)
            return;
        sent << (image ? QString::fromLatin1(tag) : QString::fromLatin1(pending.left(at)));
        // Decided before the frame is removed below. The message has already been written to the
        // server, so only the reply is lost. The colon makes "EXAM" miss "EXAM_LIST:".
        const bool cut = !image && !cut_command.isEmpty() && pending.startsWith(cut_command + ':');
        pending.remove(0, at + marker.size());
        if (cut) {
            client->abort();
            return;
        }
    }
}

void RecordingProxy::server_bytes(QTcpSocket *c, QTcpSocket *s)
{
    if (kept_back.isEmpty()) {
        c->write(s->readAll());
        return;
    }
    from_server += s->readAll();
    for (;;) {
        // Whole frames only: a text message to its end marker, a block by its length.
        const QByteArray tag = from_server.mid(4, 4);
        qsizetype size = 0;
        if (tag == "IMG:" || tag == "IMP:") {
            if (from_server.size() < 8)
                return;
            // The length leaves out the 8 header bytes: a value of 100 means waiting for 108.
            size = 8 + qFromBigEndian<qint32>(from_server.constData());
            if (from_server.size() < size)
                return;
        } else {
            const qsizetype at = from_server.indexOf(wire::message_end_marker());
            if (at < 0)
                return;
            size = at + wire::message_end_marker().size();
        }
        if (!from_server.startsWith(kept_back + ':'))
            c->write(from_server.left(size));
        from_server.remove(0, size);
    }
}
