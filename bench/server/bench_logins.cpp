// 50 teachers log in at once: the time until the last is in, against one
// password check times 50 spread over the cores.
#include "server/frame_reader.h"
#include "server/password_hash.h"
#include "server/server_options.h"
#include "server/user_store.h"
#include "server/wire_payload.h"
#include "server/zorvik_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
constexpr int kClients = 50;
const QByteArray kPassword = "class password";

class LoginClient : public QObject {
public:
    LoginClient(int index, quint16 port, QEventLoop &loop, int &logged_in)
        : _reader(1 << 20, 0xFFFFFF)
    {
        const QByteArray user = "teacher" + QByteArray::number(index);
        connect(&_socket, &QTcpSocket::connected, this, [this, user]() {
            _socket.write(wire_payload::text_message("CAN", kPassword));
            _socket.write(wire_payload::text_message("VER", "2.3"));
            _socket.write(wire_payload::text_message("CON", user));
        });
        connect(&_socket, &QTcpSocket::readyRead, this, [this, &loop, &logged_in]() {
            _reader.append(_socket.readAll());
            wire_item item;
            QString error;
            while (_reader.next(item, error) == FrameReader::Status::Item)
                if (item.command == "USER_LOGOS_LIST" && ++logged_in == kClients)
                    loop.quit();
        });
        _socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    }

private:
    QTcpSocket _socket;
    FrameReader _reader;
};

struct login_server {
    QTemporaryDir dir;
    UserStore store;
    server_options options;
    std::unique_ptr<ZorvikServer> server;
    login_server()
    {
        QString error;
        store.open(dir.filePath(QStringLiteral("db.sqlite")), error);
        // One hash for all: each check costs the same as with a hash of its own.
        const QByteArray hash = password_hash::hash(kPassword);
        for (int k = 0; k < kClients; ++k)
            store.add_account(QStringLiteral("teacher%1").arg(k), hash, error);
        options.port = 0;
        server = std::make_unique<ZorvikServer>(store, options);
        server->listen(error);
    }
};

double one_check_seconds()
{
    const QByteArray hash = password_hash::hash(kPassword);
    std::vector<double> times;
    for (int k = 0; k < 5; ++k) {
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(password_hash::verify(hash, kPassword));
        times.push_back(double(t.nsecsElapsed()) / 1e9);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void BM_FiftyLoginsAtOnce(benchmark::State &state)
{
    password_hash::init();
    const int cores = QThread::idealThreadCount();
    const double check = one_check_seconds();
    double total = 0;
    for (auto _ : state) {
        login_server s;
        QEventLoop loop;
        int logged_in = 0;
        QElapsedTimer t;
        t.start();
        std::vector<std::unique_ptr<LoginClient>> clients;
        for (int k = 0; k < kClients; ++k)
            clients.push_back(std::make_unique<LoginClient>(k, s.server->port(), loop, logged_in));
        loop.exec();
        const double seconds = double(t.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        total += seconds;
    }
    const double mean = total / double(state.iterations());
    const double ideal = check * kClients / cores;
    state.counters["cores"] = cores;
    state.counters["one_check_ms"] = check * 1e3;
    state.counters["last_in_ms"] = mean * 1e3;
    state.counters["ideal_ms"] = ideal * 1e3;
    state.counters["ratio_to_ideal"] = mean / ideal;
}
BENCHMARK(BM_FiftyLoginsAtOnce)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
