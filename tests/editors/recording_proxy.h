#pragma once
// A loopback relay between the program and the real server that keeps every
// text message the program sends, so a test can read the exact wire.
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

class RecordingProxy : public QObject {
public:
    // Listens on a free loopback port and relays to the server's port.
    bool start(quint16 server_port);
    quint16 port() const { return listener.serverPort(); }
    // The program's messages so far, end markers removed, as Latin-1 text;
    // an image block is kept as its tag ("IMG:", "IMP:").
    const QStringList &messages() const { return sent; }
    // The messages from `index` on.
    QStringList since(int index) const { return sent.mid(index); }
    void clear() { sent.clear(); }
    // The server's messages of this command go no further, as from an
    // earlier server that never sent them (for the next logins).
    void keep_back(const QByteArray &command) { kept_back = command; }
    // The program's side is cut as soon as it sends a message of this
    // command: a connection lost while the program waits for the answer.
    void cut_on(const QByteArray &command) { cut_command = command; }

private:
    void accept_client();
    void client_bytes();
    void server_bytes(QTcpSocket *client, QTcpSocket *server);

    QTcpServer listener;
    QTcpSocket *client = nullptr;
    QTcpSocket *server = nullptr;
    quint16 upstream = 0;
    QByteArray pending;
    QByteArray from_server;
    QByteArray kept_back;
    QByteArray cut_command;
    QStringList sent;
};
