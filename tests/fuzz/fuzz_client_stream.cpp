// The client's stream: framing at any read boundaries, then every reply's
// payload through the parser the dispatch gives it. The same bytes read whole
// must give the same frames as read in pieces.
#include "connection/image_block.h"
#include "connection/message_framer.h"
#include "connection/payload_parsers.h"
#include "connection/tests_tree.h"
#include "connection/user_lists.h"
#include "connection/wire_messages.h"

#include <QImage>

#include <cstdint>
#include <cstdlib>

namespace {
// Both readings of a stream use this same limit, so a frame refused for its size must be refused
// in both.
constexpr qsizetype kLimit = 4096;

// Sends a payload to the parser that matches its command and drops the result, since only a crash
// or a failed check inside a parser matters here. A command not listed is ignored. The containers
// are local, so each payload starts from empty ones and an input's outcome does not depend on
// earlier payloads.
void parse_payload(const QString &command, const QString &payload)
{
    std::vector<std::vector<QString>> records;
    std::vector<struct_test_labels> labels;
    std::vector<struct_test_id_columns> columns;
    std::vector<struct_labels> user_labels;
    std::vector<struct_statement> statements;
    std::vector<struct_test_statements> test_statements;
    std::vector<struct_statement_config> configs;
    std::vector<permutations_answers> answers;
    std::vector<struct_student> students;
    QString caption;
    QStringList items;
    if (command == QLatin1String("USER_EXAMS")) {
        // The order matters: the records fill the tree, and only then can the dates from the same
        // payload be set on it.
        parse_exam_list(QStringLiteral("users/u/"), payload, records);
        tests_tree tree;
        rebuild_tests_tree(tree, records);
        set_exams_date_from_bbdd(tree, payload);
    } else if (command == QLatin1String("USER_EX_LABELS")) {
        load_tests_labels(payload, labels);
    } else if (command == QLatin1String("USER_EX_COLUMN_ID")) {
        load_tests_id_columns(payload, columns);
    } else if (command == QLatin1String("LABELS") || command == QLatin1String("GETLABELS")) {
        load_labels(payload, user_labels);
    } else if (command == QLatin1String("STATEMENTS")) {
        load_statements(payload, statements);
    } else if (command == QLatin1String("STATEMENTS2")) {
        // The list is empty here, so this runs the merge with no earlier statement to match.
        merge_changed_statement(payload, statements);
    } else if (command == QLatin1String("USER_EXAMS_STATEMENTS")) {
        load_tests_statements(payload, test_statements);
    } else if (command == QLatin1String("USER_EXAMS_STATEMENT_CONFIG")) {
        load_tests_statement_config(payload, configs);
    } else if (command == QLatin1String("SUBJ") || command == QLatin1String("GRAD")) {
        load_label_attribute(payload, QStringLiteral("c"), caption, items);
    } else if (command == QLatin1String("USER_EX_ANS")) {
        parse_permutation_answers(payload, 1, 1, answers);
    } else if (command == QLatin1String("USER_EX_NAM")) {
        parse_names_list(payload, 1, 1, students);
    } else if (command == QLatin1String("USER_EX_STA_PERM")) {
        struct_permutation_statements p;
        read_permutation_statements_from_text(payload, p);
    }
}

// The frames of `stream` read in pieces of `chunk` bytes, and whether it ended in an error.
QList<QByteArray> frames_of(const QByteArray &stream, qsizetype chunk, bool &error, bool parse)
{
    QList<QByteArray> frames;
    MessageFramer framer(kLimit);
    QByteArray frame, tag;
    error = false;
    // The last piece may be shorter, as mid() stops at the end: 12 bytes at a chunk of 5 are read
    // as 5, 5 and 2. The chunk must be at least 1 or the loop would not advance.
    for (qsizetype at = 0; at < stream.size() && !error; at += chunk) {
        framer.append(stream.mid(at, chunk));
        // One piece can complete several frames, so the framer is emptied until it asks for more
        // before the next piece is added.
        for (;;) {
            const MessageFramer::Result r = framer.next(frame, tag);
            if (r == MessageFramer::Result::NeedMore)
                break;
            if (r == MessageFramer::Result::Error) {
                // This break leaves only the inner loop; the flag is what ends the outer one.
                error = true;
                break;
            }
            // The frame is recorded before any parsing, so the comparison covers blocks and
            // replies that fail to split as well. The tag is put in front so that a difference in
            // it shows too.
            frames << tag + frame;
            if (!parse)
                continue;
            // A block holds an image rather than reply text, so it must not reach split_reply.
            if (r == MessageFramer::Result::Block) {
                QImage image;
                QString name;
                read_block_image(frame, image, name);
                continue;
            }
            QString command, payload;
            if (split_reply(wire_text_of_message(frame), command, payload))
                parse_payload(command, payload);
        }
    }
    // Frames completed before an error are returned too, and so take part in the comparison.
    return frames;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte chooses the piece size, 1 to 256, and the rest is the stream. The fuzzer can
    // thus vary the read boundaries and the content separately.
    const qsizetype chunk = 1 + data[0];
    const QByteArray stream(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    bool error_in_pieces = false, error_whole = false;
    const QList<QByteArray> pieces = frames_of(stream, chunk, error_in_pieces, true);
    // The added 1 keeps the chunk above zero for an empty stream and lets one read take
    // everything. Parsing is off because the same frames were already parsed in the first pass.
    const QList<QByteArray> whole = frames_of(stream, stream.size() + 1, error_whole, false);
    // Where the reads end changes nothing: neither the frames nor the error.
    if (pieces != whole || error_in_pieces != error_whole)
        std::abort();
    return 0;
}
