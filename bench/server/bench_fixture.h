#pragma once
// The server in this process on a loopback port, with accounts teacher0,
// teacher1, ... sharing one password, and a client that hands each item it
// receives to a callback.
#include "server/frame_reader.h"
#include "server/password_hash.h"
#include "server/server_options.h"
#include "server/user_store.h"
#include "server/wire_payload.h"
#include "server/zorvik_server.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

struct bench_server {
    QTemporaryDir dir;
    UserStore store;
    server_options options;
    std::unique_ptr<ZorvikServer> server;

    bench_server(int accounts, const QByteArray &password,
                 password_hash::Strength strength = password_hash::Strength::Interactive)
    {
        QString error;
        store.open(dir.filePath(QStringLiteral("db.sqlite")), error);
        // One hash for all: each check costs the same as with a hash of its own.
        const QByteArray hash = password_hash::hash(password, strength);
        for (int k = 0; k < accounts; ++k)
            store.add_account(QStringLiteral("teacher%1").arg(k), hash, error);
        options.port = 0;
        options.password_checker = QStringLiteral(ZORVIK_PASSWORD_CHECK_EXE);
        server = std::make_unique<ZorvikServer>(store, options);
        server->listen(error);
    }
    quint16 port() const { return server->port(); }
};

class BenchClient : public QObject {
public:
    BenchClient(quint16 port, std::function<void(const wire_item &)> on_item,
                std::function<void()> on_connected = nullptr)
        : _reader(16 * 1024 * 1024, 0xFFFFFF), _on_item(std::move(on_item))
    {
        if (on_connected)
            connect(&_socket, &QTcpSocket::connected, this, std::move(on_connected));
        connect(&_socket, &QTcpSocket::readyRead, this, [this]() {
            _reader.append(_socket.readAll());
            wire_item item;
            QString error;
            while (_reader.next(item, error) == FrameReader::Status::Item)
                _on_item(item);
        });
        _socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    }

    void send(const QByteArray &command, const QByteArray &payload)
    {
        _socket.write(wire_payload::text_message(command, payload));
    }
    void log_in(const QByteArray &user, const QByteArray &password)
    {
        send("CAN", password);
        send("VER", "2.3");
        send("CON", user);
    }
    QTcpSocket &socket() { return _socket; }

private:
    QTcpSocket _socket;
    FrameReader _reader;
    std::function<void(const wire_item &)> _on_item;
};

// The benchmarks' main: the server and its clients need an application object.
inline int run_server_benchmarks(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
