// The server under load on loopback: 50 teachers saving exams at once for a
// few seconds (saves a second, and the time each save waits for its answer),
// and one teacher logging in and saving past 300 connections from the same
// address that never log in.
#include "bench_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
const QByteArray kPassword = "class password";

QByteArray user_name(int k)
{
    return "teacher" + QByteArray::number(k);
}

QByteArray exam_record(int code, int k)
{
    return QByteArray::number(code) + ";;;5;;;4;;;1;;;0;;;0;;;0;;;Exam of " + user_name(k) +
           ";;;1;;;I;;;C;;;G;;;T;;;In;;; ;;;N;;;S;;;D;;;0";
}

// A save as the exam editor sends it; the server answers the last message
// with the user's lists, the last of them USER_EXAMS_STATEMENT_CONFIG.
void send_save(BenchClient &c, int k, int code, bool create)
{
    const QByteArray u = user_name(k);
    const QByteArray c_text = QByteArray::number(code);
    if (create)
        c.send("CIN", u + "---" + exam_record(code, k));
    c.send("MOD_NUM_COLS_ID", u + "---" + c_text + "---7");
    c.send("MODLABELS", u + "---" + c_text + "--- +++ +++ ");
    c.send("CEN", u + "---" + exam_record(code, k));
}

// Runs `loop` until it is quit, or for `ms` at most; true when it was quit.
bool run(QEventLoop &loop, int ms)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(ms);
    loop.exec();
    return deadline.isActive();
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

// One teacher saving one exam over and over, each save sent once the last was answered.
struct saver {
    std::unique_ptr<BenchClient> client;
    QElapsedTimer since_sent;
    int saves = 0;
    bool saving = false;
};

void BM_FiftyClientsSaving(benchmark::State &state)
{
    constexpr int kClients = 50;
    const int seconds = int(state.range(0));
    password_hash::init();
    std::vector<double> latencies_ms;
    double saves_per_s = 0;
    for (auto _ : state) {
        bench_server s(kClients, kPassword, password_hash::Strength::Minimal);
        QEventLoop loop;
        int logged_in = 0;
        bool timing = false;
        std::vector<saver> savers(kClients);
        for (int k = 0; k < kClients; ++k) {
            saver &me = savers[size_t(k)];
            me.client = std::make_unique<BenchClient>(
                s.port(),
                [&, k](const wire_item &item) {
                    saver &self = savers[size_t(k)];
                    if (item.command == "USER_LOGOS_LIST") {
                        send_save(*self.client, k, 1111, true);
                        self.saving = true;
                        self.since_sent.start();
                        if (++logged_in == kClients)
                            loop.quit();
                    } else if (item.command == "USER_EXAMS_STATEMENT_CONFIG" && self.saving) {
                        if (timing) {
                            latencies_ms.push_back(double(self.since_sent.nsecsElapsed()) / 1e6);
                            ++self.saves;
                        }
                        send_save(*self.client, k, 1111, false);
                        self.since_sent.start();
                    }
                },
                [&, k]() { savers[size_t(k)].client->log_in(user_name(k), kPassword); });
        }
        if (!run(loop, 120000)) {
            state.SkipWithError("not every teacher logged in");
            return;
        }
        // Every teacher is in and saving: the count starts now.
        timing = true;
        QElapsedTimer t;
        t.start();
        run(loop, seconds * 1000);
        timing = false;
        int saves = 0;
        for (const saver &me : savers)
            saves += me.saves;
        const double elapsed = double(t.nsecsElapsed()) / 1e9;
        state.SetIterationTime(elapsed);
        saves_per_s += double(saves) / elapsed;
    }
    state.counters["saves_per_s"] = saves_per_s / double(state.iterations());
    state.counters["p50_ms"] = percentile(latencies_ms, 0.50);
    state.counters["p99_ms"] = percentile(latencies_ms, 0.99);
}
BENCHMARK(BM_FiftyClientsSaving)->Arg(5)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

// The time from the teacher's connection to her first save answered, with
// 300 silent connections opened before; "in" is 0 when she was not in
// within the deadline.
void BM_LoginPastIdleConnections(benchmark::State &state)
{
    constexpr int kIdle = 300;
    constexpr int kBatch = 20;
    constexpr int kSettleMs = 1000;
    constexpr int kDeadlineMs = 20000;
    password_hash::init();
    double total_ms = 0;
    int in = 0;
    for (auto _ : state) {
        bench_server s(1, kPassword);
        QEventLoop loop;
        // Opened a few at a time, each sending the first byte of a message it
        // never ends: a connection the system completed while the server's
        // listen queue was full reaches the server only once it sends
        // something, and the queue then holds few at a time.
        std::vector<std::unique_ptr<BenchClient>> idle;
        int connected = 0;
        while (int(idle.size()) < kIdle) {
            for (int k = 0; k < kBatch; ++k) {
                idle.push_back(std::make_unique<BenchClient>(s.port(), [](const wire_item &) {}));
                BenchClient *c = idle.back().get();
                QObject::connect(&c->socket(), &QTcpSocket::connected, c, [c, &connected, &loop]() {
                    c->socket().write("C");
                    if (++connected % kBatch == 0)
                        loop.quit();
                });
            }
            run(loop, kDeadlineMs);
        }
        // The server takes what it will of the last ones.
        run(loop, kSettleMs);
        bool saved = false;
        QElapsedTimer t;
        t.start();
        std::unique_ptr<BenchClient> teacher;
        teacher = std::make_unique<BenchClient>(
            s.port(),
            [&](const wire_item &item) {
                if (item.command == "USER_LOGOS_LIST")
                    send_save(*teacher, 0, 1111, true);
                else if (item.command == "USER_EXAMS_STATEMENT_CONFIG") {
                    saved = true;
                    loop.quit();
                }
            },
            [&]() { teacher->log_in(user_name(0), kPassword); });
        run(loop, kDeadlineMs);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1e3);
        total_ms += ms;
        in += saved ? 1 : 0;
    }
    state.counters["saved_ms"] = total_ms / double(state.iterations());
    state.counters["in"] = double(in) / double(state.iterations());
}
BENCHMARK(BM_LoginPastIdleConnections)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace

int main(int argc, char **argv)
{
    return run_server_benchmarks(argc, argv);
}
