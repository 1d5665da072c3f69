// The server's framing and payload helpers, on bytes in memory.
#include "app/core/wire_constants.h"
#include "server/frame_reader.h"
#include "server/password_hash.h"
#include "server/wire_payload.h"

#include <QtTest>

using namespace wire_payload;

// Checks the pieces below the session without a socket or a server: FrameReader cutting a byte
// stream into items, the wire_payload helpers that take payloads apart, and the memory figure
// password_hash reads from a hash. Messages are built with the same helpers that frame them
// elsewhere, fed to a reader with small limits, and drained through read_all(). The slots share no
// state, so their order does not matter.
class ServerWireTest : public QObject {
    Q_OBJECT
private:
    static QList<wire_item> read_all(FrameReader &r, bool *failed = nullptr)
    {
        QList<wire_item> items;
        wire_item item;
        QString error;
        FrameReader::Status s;
        // Stops at the first status that is not an item. That is either an error or a lack of
        // bytes, and `failed` tells the two apart; an incomplete message stays in the reader for
        // the next append.
        while ((s = r.next(item, error)) == FrameReader::Status::Item)
            items << item;
        if (failed)
            *failed = s == FrameReader::Status::Error;
        return items;
    }

private slots:
    void split_writes_give_one_message_each()
    {
        const QByteArray stream = text_message("CAN", "pw") + text_message("CON", "teacher1") +
                                  image_block("IMG:", "\x89PNG-bytes") + text_message("IAMHERE", "teacher1---");
        // Every cut of the stream, one byte at a time and all at once, gives
        // the same four items.
        for (int step : {1, 3, 103, 104, 105, int(stream.size())}) {
            FrameReader r(1024, 1024);
            QList<wire_item> items;
            bool failed = false;
            for (qsizetype at = 0; at < stream.size(); at += step) {
                // mid() returns what is left when fewer than `step` bytes remain, so the last
                // piece needs no special case.
                r.append(stream.mid(at, step));
                items += read_all(r, &failed);
                // Checked after each piece, because a message that is merely incomplete must not
                // count as broken.
                QVERIFY(!failed);
            }
            QCOMPARE(items.size(), 4);
            QCOMPARE(items[0].command, QByteArray("CAN"));
            QCOMPARE(items[0].payload, QByteArray("pw"));
            QCOMPARE(items[1].payload, QByteArray("teacher1"));
            QCOMPARE(items[2].kind, wire_item::Kind::Image);
            QCOMPARE(items[2].tag, QByteArray("IMG:"));
            QCOMPARE(items[2].png, QByteArray("\x89PNG-bytes"));
            QCOMPARE(items[3].command, QByteArray("IAMHERE"));
            // Nothing may be left over once the last message has been taken out.
            QCOMPARE(r.buffered(), 0);
        }
    }

    void empty_payload_and_malformed_command()
    {
        FrameReader r(1024, 1024);
        r.append(text_message("IAMHERE", "") + QByteArray("no colon") + wire::message_end_marker() +
                 QByteArray("lower:x") + wire::message_end_marker());
        const QList<wire_item> items = read_all(r);
        // A malformed command still yields an item, with an empty command, so the reader stays in
        // step and goes on to the next message.
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0].command, QByteArray("IAMHERE"));
        QVERIFY(items[0].payload.isEmpty());
        QVERIFY(items[1].command.isEmpty());  // dropped by the session, connection kept
        QVERIFY(items[2].command.isEmpty());
    }

    void broken_input_is_an_error_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray marker = wire::image_end_marker();
        // The reader must give up on size alone: with a limit of 1024 it cannot wait for a marker
        // that may never come.
        QTest::newRow("text over the limit, no marker yet") << QByteArray(2000, 'A');
        QTest::newRow("text over the limit, marker after it") << text_message("LABELS", QByteArray(1500, 'x'));
        QByteArray big = image_block("IMP:", QByteArray(1500, 'p'));
        QTest::newRow("block over the limit") << big;
        QByteArray tag = image_block("IMX:", "png");
        QTest::newRow("unknown tag") << tag;
        QByteArray no_marker = image_block("IMG:", "png");
        // Spoils the last byte of the end marker while the length stays right, so the length alone
        // is not enough to accept a block.
        no_marker[no_marker.size() - 1] = 'X';
        QTest::newRow("block without its marker") << no_marker;
        QByteArray short_len = image_block("IMG:", "");
        short_len[3] = 10;  // length shorter than the marker
        QTest::newRow("length shorter than the marker") << short_len;
    }

    void broken_input_is_an_error()
    {
        QFETCH(QByteArray, bytes);
        FrameReader r(1024, 1024);
        // The broken bytes lie between two good messages, so the test shows that reading stops
        // exactly at the fault.
        r.append(text_message("IAMHERE", "ok") + bytes + text_message("LABELS", "after"));
        bool failed = false;
        const QList<wire_item> items = read_all(r, &failed);
        QVERIFY(failed);
        QCOMPARE(items.size(), 1);  // what came before is read; nothing after
        wire_item item;
        QString error;
        r.append(text_message("IAMHERE", "again"));
        // The error is final: a good message added later is not read, since the reader cannot tell
        // where the next message would begin.
        QCOMPARE(r.next(item, error), FrameReader::Status::Error);
    }

    void test_record_doubling_is_undone_per_field()
    {
        // exam: name, titles, instructions and captions doubled both ways;
        // the logo name (field 15) is not cleaned and stays as sent
        QList<QByteArray> exam = split("1111;;;3;;;4;;;1;;;0;;;0;;;0;;;O''Neil \"\"A\"\";;;1;;;I''D;;;C;;;G;;;"
                                       "T\"\"t\"\";;;In''s;;;lo''go.png;;;N;;;S;;;D;;;0",
                                       ";;;");
        // Indices count from 0, so e[14] below is field 15, the logo name. Splitting first matters
        // because the rule differs from field to field.
        const QList<QByteArray> e = split(restore_test_record(join(exam, ";;;")), ";;;");
        QCOMPARE(e[7], QByteArray("O'Neil \"A\""));
        QCOMPARE(e[9], QByteArray("I'D"));
        QCOMPARE(e[12], QByteArray("T\"t\""));
        QCOMPARE(e[13], QByteArray("In's"));
        QCOMPARE(e[14], QByteArray("lo''go.png"));
        // survey: question texts undo only the apostrophes
        const QByteArray survey = "1200;;;1;;;1;;;0;;;0;;;0;;;0;;;S''v;;;2;;;5;;;I;;;C;;;G;;;T;;;In;;; ;;;N;;;S;;;D;;;0;;;"
                                  "Q''s \"\"x\"\";;;Sub''j";
        // A survey has one more field than an exam, the 5 at index 9, which shifts what follows by
        // one. Its questions start at index 20, and the doubled quotes in s[20] stay while Q''s
        // becomes Q's.
        const QList<QByteArray> s = split(restore_test_record(survey), ";;;");
        QCOMPARE(s[7], QByteArray("S'v"));
        QCOMPARE(s[20], QByteArray("Q's \"\"x\"\""));
        QCOMPARE(s[21], QByteArray("Sub'j"));
        // four quotes in a row were two typed quotes
        QCOMPARE(undo_quote_doubling("a\"\"\"\"b"), QByteArray("a\"\"b"));
        // The part before "||" keeps its doubled quotes; in the list after it, A"" becomes A".
        QCOMPARE(restore_attribute_list("Cap\"\"||A\"\"+++B"), QByteArray("Cap\"\"||A\"+++B"));
    }

    void user_and_names()
    {
        QByteArray rest;
        QVERIFY(take_user("teacher1---1111", "teacher1", "---", rest));
        QCOMPARE(rest, QByteArray("1111"));
        // "teacher10" begins with "teacher1", but a 0 follows where the separator must stand.
        QVERIFY(!take_user("teacher10---1111", "teacher1", "---", rest));
        QVERIFY(!take_user("teacher---1111", "teacher1", "---", rest));
        // An empty user never matches, even though the text does start with the empty name and the
        // separator.
        QVERIFY(!take_user("---1111", "", "---", rest));
        QVERIFY(is_user_only("teacher1", "teacher1", "---"));
        QVERIFY(is_user_only("teacher1---", "teacher1", "---"));
        QVERIFY(!is_user_only("teacher1---x", "teacher1", "---"));

        qint64 code = 0;
        QVERIFY(parse_code("1111", code) && code == 1111);
        // Digits only, with no sign, space or trailing letter. The last value would fit a qint64
        // easily, so it is refused for its ten digits and not for overflow.
        for (const char *bad : {"", "-1", "12a", " 12", "1234567890"})
            QVERIFY2(!parse_code(bad, code), bad);

        QVERIFY(is_plain_name(QStringLiteral("logo.png")));
        QVERIFY(is_plain_name(QStringLiteral("Escuela Ñandú.jpg")));
        // Both kinds of slash, ".." anywhere in the name and control characters are refused, while
        // the letters beyond ASCII above are accepted.
        for (const QString &bad : {QStringLiteral(""), QStringLiteral(".."), QStringLiteral("../x.png"),
                                   QStringLiteral("a/b.png"), QStringLiteral("a\\b.png"), QStringLiteral("a..b"),
                                   QStringLiteral("tab\there"), QStringLiteral("nl\n")})
            QVERIFY2(!is_plain_name(bad), qPrintable(bad));
    }

    // The login pool reserves what each check needs, read from the hash itself.
    void check_memory_follows_the_hash()
    {
        // Must succeed before the first hash is made.
        QVERIFY(password_hash::init());
        const QByteArray minimal = password_hash::hash("pw", password_hash::Strength::Minimal);
        const QByteArray interactive = password_hash::hash("pw");
        // The m= parameter of an Argon2 hash counts KiB, so the minimal strength with m=8 gives 8
        // * 1024 = 8192 bytes.
        QCOMPARE(password_hash::verify_memory_bytes(minimal), qint64(8 * 1024));
        QCOMPARE(password_hash::verify_memory_bytes(interactive), qint64(64 * 1024 * 1024));
        // Unreadable parameters count as a new account's.
        for (const QByteArray &bad : {QByteArray(), QByteArray("$argon2id$v=19$m=,t=2,p=1$"), QByteArray("plain"),
                                      QByteArray("$argon2id$v=19$m=0,t=2,p=1$x$y")})
            QCOMPARE(password_hash::verify_memory_bytes(bad), qint64(64 * 1024 * 1024));
    }
};

QTEST_GUILESS_MAIN(ServerWireTest)
#include "server_wire_test.moc"
