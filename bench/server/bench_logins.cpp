// 50 teachers log in at once: the time until the last is in, against one
// password check times 50 spread over the cores. Beside it, 50 bare checks
// on as many threads as cores in one process, and in as many processes:
// what the machine itself allows, the rest is the server's.
#include "bench_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr int kClients = 50;
const QByteArray kPassword = "class password";

// What the calling thread has spent, by the scheduler's count: on a CPU,
// waiting for one, and in all; the rest of the wall time it was blocked.
struct spent {
    double on_cpu = 0;
    double waiting = 0;
    double wall = 0;
};

spent spent_now()
{
    spent now;
    unsigned long long on_cpu = 0, waiting = 0;
    if (FILE *f = std::fopen("/proc/thread-self/schedstat", "r")) {
        if (std::fscanf(f, "%llu %llu", &on_cpu, &waiting) != 2)
            on_cpu = waiting = 0;
        std::fclose(f);
    }
    now.on_cpu = double(on_cpu) / 1e9;
    now.waiting = double(waiting) / 1e9;
    now.wall = double(std::chrono::steady_clock::now().time_since_epoch().count()) / 1e9;
    return now;
}

spent since(const spent &start)
{
    const spent now = spent_now();
    return {now.on_cpu - start.on_cpu, now.waiting - start.waiting, now.wall - start.wall};
}

void add(spent &total, const spent &part)
{
    total.on_cpu += part.on_cpu;
    total.waiting += part.waiting;
    total.wall += part.wall;
}

// The median wall time of one check alone, and what the checks spent.
double one_check_seconds(spent &alone)
{
    const QByteArray hash = password_hash::hash(kPassword);
    std::vector<double> times;
    const spent start = spent_now();
    for (int k = 0; k < 5; ++k) {
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(password_hash::verify(hash, kPassword));
        times.push_back(double(t.nsecsElapsed()) / 1e9);
    }
    alone = since(start);
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// kClients checks with nothing of the server around them, on `workers`
// threads of this process or in as many child processes; `checks` gets what
// they spent.
double bare_checks_seconds(int workers, bool processes, spent &checks)
{
    const QByteArray hash = password_hash::hash(kPassword);
    QElapsedTimer t;
    t.start();
    if (processes) {
        int pipe_fds[2];
        if (pipe(pipe_fds) != 0)
            return 0;
        for (int w = 0; w < workers; ++w)
            if (fork() == 0) {
                const spent start = spent_now();
                for (int k = w; k < kClients; k += workers)
                    benchmark::DoNotOptimize(password_hash::verify(hash, kPassword));
                const spent mine = since(start);
                _exit(write(pipe_fds[1], &mine, sizeof mine) == sizeof mine ? 0 : 1);
            }
        close(pipe_fds[1]);
        spent child;
        while (read(pipe_fds[0], &child, sizeof child) == sizeof child)
            add(checks, child);
        close(pipe_fds[0]);
        for (int w = 0; w < workers; ++w)
            wait(nullptr);
    } else {
        std::atomic<int> next{0};
        std::mutex mutex;
        std::vector<std::thread> pool;
        for (int w = 0; w < workers; ++w)
            pool.emplace_back([&]() {
                const spent start = spent_now();
                while (next++ < kClients)
                    benchmark::DoNotOptimize(password_hash::verify(hash, kPassword));
                const spent mine = since(start);
                std::lock_guard<std::mutex> lock(mutex);
                add(checks, mine);
            });
        for (std::thread &th : pool)
            th.join();
    }
    return double(t.nsecsElapsed()) / 1e9;
}

void BM_FiftyLoginsAtOnce(benchmark::State &state)
{
    password_hash::init();
    const int cores = QThread::idealThreadCount();
    spent alone;
    const double check = one_check_seconds(alone);
    double total = 0;
    double threads_total = 0;
    double processes_total = 0;
    spent in_threads;
    spent in_processes;
    for (auto _ : state) {
        bench_server s(kClients, kPassword);
        // Runs until every client is connected, then until every one is in:
        // the clock starts with every client connected.
        QEventLoop loop;
        int logged_in = 0;
        int connected = 0;
        std::vector<std::unique_ptr<BenchClient>> clients;
        for (int k = 0; k < kClients; ++k)
            clients.push_back(std::make_unique<BenchClient>(
                s.port(),
                [&](const wire_item &item) {
                    if (item.command == "USER_LOGOS_LIST" && ++logged_in == kClients)
                        loop.quit();
                },
                [&]() {
                    if (++connected == kClients)
                        loop.quit();
                }));
        loop.exec();
        QElapsedTimer t;
        t.start();
        for (int k = 0; k < kClients; ++k)
            clients[size_t(k)]->log_in("teacher" + QByteArray::number(k), kPassword);
        loop.exec();
        const double seconds = double(t.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        total += seconds;
        threads_total += bare_checks_seconds(cores, false, in_threads);
        processes_total += bare_checks_seconds(cores, true, in_processes);
    }
    const double mean = total / double(state.iterations());
    const double ideal = check * kClients / cores;
    state.counters["cores"] = cores;
    state.counters["one_check_ms"] = check * 1e3;
    state.counters["last_in_ms"] = mean * 1e3;
    state.counters["ideal_ms"] = ideal * 1e3;
    state.counters["ratio_to_ideal"] = mean / ideal;
    const double threads = threads_total / double(state.iterations());
    const double processes = processes_total / double(state.iterations());
    state.counters["bare_threads_ms"] = threads * 1e3;
    state.counters["bare_processes_ms"] = processes * 1e3;
    state.counters["ratio_to_bare_processes"] = mean / processes;
    // Per check: on a CPU alone and side by side (the hardware's share),
    // waiting for a CPU side by side (the machine's other work), and blocked
    // side by side in one process and in processes of their own.
    const double bare_checks = double(kClients) * double(state.iterations());
    state.counters["cpu_alone_ms"] = alone.on_cpu / 5 * 1e3;
    state.counters["cpu_at_once_ms"] = in_processes.on_cpu / bare_checks * 1e3;
    state.counters["waiting_at_once_ms"] = in_processes.waiting / bare_checks * 1e3;
    const auto blocked_ms = [bare_checks](const spent &s) {
        return (s.wall - s.on_cpu - s.waiting) / bare_checks * 1e3;
    };
    state.counters["blocked_threads_ms"] = blocked_ms(in_threads);
    state.counters["blocked_processes_ms"] = blocked_ms(in_processes);
}
BENCHMARK(BM_FiftyLoginsAtOnce)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace

int main(int argc, char **argv)
{
    return run_server_benchmarks(argc, argv);
}
