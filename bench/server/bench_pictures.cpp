// One teacher uploads eight statement pictures of 10000 x 10000 pixels (a
// few hundred KB each, within the limits) while another logs in: the time
// until the other is in, and until the uploads are all handled.
#include "bench_fixture.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
// Measures how long one client waits to log in while another client's pictures are being handled.
// The server object and both clients live on the thread that runs the event loop, so nothing moves
// until run() is called; from there each reply's callback starts the next step: first login,
// uploads with a closing request, second login. Two flags set by the replies end the loop once
// both results are in.
const QByteArray kPassword = "class password";
constexpr int kUploads = 8;
constexpr int kDeadlineMs = 120000;

// At four bytes a pixel the image takes 400 MB until it is freed on return; the single flat colour
// is what keeps the PNG small.
QByteArray large_png(int k)
{
    QImage image(10000, 10000, QImage::Format_RGB32);
    // qRgb keeps the low eight bits of a channel: k = 7 gives 280, stored as 24, so the eight reds
    // still differ.
    image.fill(qRgb(40 * k, 120, 200));
    image.setText(QStringLiteral("name"), QStringLiteral("large_%1.png").arg(k));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// True when the loop was quit before the deadline: a single-shot timer that has fired is no longer
// active.
bool run(QEventLoop &loop, int ms)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(ms);
    loop.exec();
    return deadline.isActive();
}

void BM_LoginBesideLargePictureUploads(benchmark::State &state)
{
    password_hash::init();
    // Static, so the slow encoding is done once per process and ahead of the measured loop.
    static const QList<QByteArray> pictures = [] {
        QList<QByteArray> all;
        for (int k = 0; k < kUploads; ++k)
            all << large_png(k);
        return all;
    }();
    double login_ms = 0, uploads_ms = 0;
    int stored = 0;
    for (auto _ : state) {
        bench_server s(2, kPassword);
        QEventLoop loop;
        std::unique_ptr<BenchClient> uploader, other;
        QElapsedTimer t;
        bool in = false, handled = false;
        qint64 in_ns = 0, handled_ns = 0;
        const auto done = [&] {
            if (in && handled)
                loop.quit();
        };
        uploader = std::make_unique<BenchClient>(
            s.port(), [&](const wire_item &item) {
                // Once she is in: the uploads, then the other's login.
                if (item.command == "USER_LOGOS_LIST") {
                    for (const QByteArray &png : pictures)
                        uploader->socket().write(wire_payload::image_block("IMP:", png));
                    // Follows the pictures on the same connection, so its GETLABELS answer marks
                    // them as handled.
                    uploader->send("ASKLABELS", "teacher0");
                    t.start();
                    // Connected only now, with the pictures already queued: the time measured
                    // covers her connection as well as her login.
                    other = std::make_unique<BenchClient>(
                        s.port(), [&](const wire_item &reply) {
                            if (reply.command == "USER_LOGOS_LIST") {
                                in = true;
                                in_ns = t.nsecsElapsed();
                                done();
                            }
                        },
                        [&]() { other->log_in("teacher1", kPassword); });
                } else if (item.command == "GETLABELS") {
                    handled = true;
                    handled_ns = t.nsecsElapsed();
                    done();
                }
            },
            [&]() { uploader->log_in("teacher0", kPassword); });
        run(loop, kDeadlineMs);
        state.SetIterationTime(double(in_ns) / 1e9);
        login_ms += double(in_ns) / 1e6;
        uploads_ms += double(handled_ns) / 1e6;
        // Summed over the runs and divided below: eight pictures in each of three runs give 24 / 3
        // = 8.
        stored += int(s.store.image_names(QStringLiteral("teacher0"), ImageKind::Statement).size());
    }
    const double n = double(state.iterations());
    state.counters["login_ms"] = login_ms / n;
    state.counters["uploads_ms"] = uploads_ms / n;
    state.counters["stored"] = double(stored) / n;
}
BENCHMARK(BM_LoginBesideLargePictureUploads)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace

int main(int argc, char **argv)
{
    return run_server_benchmarks(argc, argv);
}
