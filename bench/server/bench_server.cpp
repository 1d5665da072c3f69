// Throughput of the server's framing and of the list replies it builds.
#include "server/frame_reader.h"
#include "server/user_lists.h"
#include "server/wire_payload.h"

#include <benchmark/benchmark.h>

namespace {
// Feeds prepared byte streams to a FrameReader in pieces of a set size, and times the building of
// list replies from made-up tests. The streams and tests are built before the measured loops, so
// only reading or building is timed. Each framing run starts with a new reader, as a reader keeps
// unfinished input between calls.
QByteArray stream_of(int messages, int payload_bytes)
{
    QByteArray out;
    for (int k = 0; k < messages; ++k)
        out += wire_payload::text_message("NAM_MOD", "teacher1---1111---" + QByteArray(payload_bytes, 'n'));
    return out;
}

// Messages arriving in socket-sized reads.
void BM_FrameReaderSmallMessages(benchmark::State &state)
{
    // The payloads alone come to 2000 x 218 = 436000 bytes: reads of 512 cut through messages,
    // while 1 << 20 is more than all the payloads together.
    const int chunk = int(state.range(0));
    const QByteArray stream = stream_of(2000, 200);
    for (auto _ : state) {
        FrameReader reader(4 * 1024 * 1024, 8 * 1024 * 1024);
        wire_item item;
        QString error;
        int items = 0;
        for (qsizetype at = 0; at < stream.size(); at += chunk) {
            reader.append(stream.mid(at, chunk));
            // One read can complete several messages or none, so the reader is drained before the
            // next append.
            while (reader.next(item, error) == FrameReader::Status::Item)
                ++items;
        }
        benchmark::DoNotOptimize(items);
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_FrameReaderSmallMessages)->Arg(512)->Arg(1 << 20);

// One large names list cut into small reads: the marker search must not
// start over with every read.
void BM_FrameReaderLargeMessage(benchmark::State &state)
{
    const QByteArray stream = stream_of(1, 3 * 1024 * 1024);
    for (auto _ : state) {
        FrameReader reader(4 * 1024 * 1024, 8 * 1024 * 1024);
        wire_item item;
        QString error;
        for (qsizetype at = 0; at < stream.size(); at += 4096) {
            reader.append(stream.mid(at, 4096));
            // One call per read is enough, as the stream holds a single message. Its payload of 3
            // MiB and 18 bytes takes at least 769 reads, and the calls before the last find it
            // incomplete.
            reader.next(item, error);
        }
        benchmark::DoNotOptimize(item.payload.size());
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_FrameReaderLargeMessage);

void BM_BuildTestLists(benchmark::State &state)
{
    std::vector<stored_test> tests(size_t(state.range(0)));
    for (size_t k = 0; k < tests.size(); ++k) {
        stored_test &t = tests[k];
        // Codes run on from 1111, so no two tests share one: 1000 tests end at 2110.
        t.code = qint64(1111 + k);
        t.record = QByteArray::number(t.code) + ";;;20;;;4;;;1;;;0;;;0;;;0;;;Test;;;1;;;I;;;C;;;G;;;T;;;In;;; ;;;N;;;S;;;D;;;0";
        t.created = "2026-01-01";
        t.id_columns = "8";
        t.labels = "1+++2+++ ";
        // The bulk of each test: 1000 of them carry 2 MB of configuration.
        t.statement_config = QByteArray(2000, 'c');
        t.statement_list = "17|-|++++4|-|++++22";
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(build_test_lists(tests).exams.size());
}
BENCHMARK(BM_BuildTestLists)->Arg(50)->Arg(1000);
}  // namespace

BENCHMARK_MAIN();
