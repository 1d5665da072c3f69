#include "recording_proxy.h"
#include "app/core/wire_constants.h"

bool RecordingProxy::start(quint16 server_port)
{
    upstream = server_port;
    connect(&listener, &QTcpServer::newConnection, this, &RecordingProxy::accept_client);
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
    connect(s, &QTcpSocket::readyRead, this, [c, s] { c->write(s->readAll()); });
    connect(s, &QTcpSocket::connected, this, [this, s] {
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
        pending.remove(0, at + marker.size());
    }
}
