// Cutting received bytes into messages and loading a large statement bank.
#include "app/core/globals.h"
#include "connection/message_framer.h"
#include "connection/user_lists.h"
#include "connection/wire_messages.h"
#include <benchmark/benchmark.h>

namespace {
// Repeats one 49-byte reply, each copy closed by the end marker, which is what lets the framer
// find where a message stops.
QByteArray many_messages(int count)
{
    QByteArray stream;
    for (int i = 0; i < count; ++i)
        stream += "USER_EX_NAM:Ana+++Puig+++12345678+++1+++2+++d+++m" + __QBA_message_end_marker;
    return stream;
}

void framing_small_messages(benchmark::State &state)
{
    const QByteArray stream = many_messages(1000);
    for (auto _ : state) {
        // A new framer for each iteration, so no bytes left from the previous pass can affect this
        // one.
        MessageFramer framer;
        // Arrives in network-sized pieces.
        for (qsizetype at = 0; at < stream.size(); at += 1460) {
            framer.append(stream.mid(at, 1460));
            QByteArray frame, tag;
            // One piece can hold over twenty of these short messages and end partway through
            // another, so take messages until the result is no longer Text, then append more.
            while (framer.next(frame, tag) == MessageFramer::Result::Text) {
                QString command, payload;
                benchmark::DoNotOptimize(split_reply(wire_text_of_message(frame), command, payload));
            }
        }
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(framing_small_messages);

void framing_one_large_message(benchmark::State &state)
{
    // The only marker comes after 4 MiB of body, so 65 pieces are appended and just the last can
    // complete the message; one next() per piece is enough.
    const QByteArray stream = "STATEMENTS:" + QByteArray(4 * 1024 * 1024, 'h') + __QBA_message_end_marker;
    for (auto _ : state) {
        MessageFramer framer;
        QByteArray frame, tag;
        for (qsizetype at = 0; at < stream.size(); at += 65536) {
            framer.append(stream.mid(at, 65536));
            benchmark::DoNotOptimize(framer.next(frame, tag));
        }
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(framing_one_large_message);

void loading_statement_bank(benchmark::State &state)
{
    // Built before the timed loop, so only the loading is measured.
    QStringList records;
    for (int i = 0; i < 2000; ++i) {
        QStringList f(16, QStringLiteral("text"));
        f[0] = QString::number(i);
        f[10] = QStringLiteral("<p>Statement with a picture <img src=\"a.png\" /></p>");
        records << f.join(__QS_sep_fields);
    }
    const QString payload = records.join(__QS_sep_records);
    for (auto _ : state) {
        // Starts empty on each pass; its allocation and destruction count in the time.
        std::vector<struct_statement> bank;
        load_statements(payload, bank);
        benchmark::DoNotOptimize(bank.data());
    }
}
BENCHMARK(loading_statement_bank);
}  // namespace

BENCHMARK_MAIN();
