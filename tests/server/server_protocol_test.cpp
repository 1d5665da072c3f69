// Framing over a real socket and the login, against the real server.
#include "app/core/wire_constants.h"
#include "server/wire_payload.h"
#include "server_fixture.h"

#include <QtTest>

#include <memory>
#include <vector>

// One server process, started in initTestCase, answers most of the slots, so its users, stored
// data and refusal counts carry over from one slot to the next. The two idle timeout slots start a
// server of their own, where a limit of one second cannot close the connections of the others.
// When the slots are done, cleanupTestCase reads the shared server's log for what they left in it
// together.
class ServerProtocolTest : public QObject {
    Q_OBJECT
    QTemporaryDir _dir;
    // Declared after _dir, so it is destroyed first, while the directory that holds its database
    // still exists.
    std::unique_ptr<ServerProcess> _server;

private slots:
    void initTestCase()
    {
        QVERIFY(_dir.isValid());
        _server = std::make_unique<ServerProcess>(_dir.filePath(QStringLiteral("db.sqlite")));
        QVERIFY(_server->add_user(QStringLiteral("teacher1"), "pw one"));
        QVERIFY(_server->add_user(QStringLiteral("teacher2"), "pw two"));
        // 65536 bytes is low enough for the 70000-byte rows of the oversized slot to pass it,
        // while the small pictures of the other slots must still fit. The 20 ms is the first step
        // of the refusal delays that cleanupTestCase looks for in the log.
        QVERIFY(_server->start({QStringLiteral("--max-message-bytes"), QStringLiteral("65536"),
                                QStringLiteral("--max-image-bytes"), QStringLiteral("65536"),
                                QStringLiteral("--refusal-delay"), QStringLiteral("20")}));
    }

    void cleanupTestCase()
    {
        // Stopped before its log is read, so the checks below cover the whole run of the shared
        // server.
        _server->stop();
        // Neither passwords nor payloads reach the log.
        const QByteArray log = _server->log();
        QVERIFY(!log.contains("pw one"));
        // This is the password of a refused login, but the check also bars the word from the
        // server's own messages: a line saying "wrong password" would fail here.
        QVERIFY(!log.contains("wrong"));
        QVERIFY(!log.contains("#ff0000"));
        // Each refusal of a name from this address waited twice as long as
        // the one before; the other names counted apart.
        QVERIFY(log.contains("login refused, answered after 20 ms"));
        QVERIFY(log.contains("login refused, answered after 40 ms"));
        QVERIFY(log.contains("login refused, answered after 80 ms"));
        // teacher1 is refused in three of the five rows of refused_logins, which gives 20, 40 and
        // 80 ms. Had the two other names been added to the same count, the doubling would have
        // gone on to 160. One more refused row for teacher1 would do the same, so the rows and
        // these lines change together.
        QVERIFY(!log.contains("login refused, answered after 160 ms"));
    }

    void login_replies_in_the_order_the_client_needs_data()
    {
        // The first row's token is a null QByteArray and the second's is empty but not null. They
        // compare equal with ==, yet the rows expect different replies, so only isNull() can tell
        // them apart.
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<bool>("gets_token");
        // An earlier program sends no DEVICE and is answered as before.
        QTest::newRow("earlier program") << QByteArray() << false;
        QTest::newRow("first login from a machine") << QByteArray("") << true;
        QTest::newRow("token of no login") << QByteArray(80, 'a') << true;
        QTest::newRow("no token's form") << QByteArray("not-a-token") << true;
    }
    void login_replies_in_the_order_the_client_needs()
    {
        QFETCH(QByteArray, token);
        QFETCH(bool, gets_token);
        WireClient c;
        QVERIFY(c.connect_to(_server->port()));
        const QList<wire_item> items = c.login("teacher1", "pw one", token);
        // The list is compared whole, so a missing, extra or swapped reply fails.
        // USER_EX_COLUMN_ID belongs in it twice, before USER_EXAMS and again after USER_EX_LABELS.
        // These fifteen commands are also the count that silent_connection_is_closed expects of a
        // login without a token.
        QList<QByteArray> expected = {"VALIDATION", "USER_PATH", "SERVES", "LABELS", "SUBJ", "GRAD", "STATEMENTS",
                                      "USER_EX_COLUMN_ID", "USER_EXAMS", "USER_EX_DATE", "USER_EX_LABELS",
                                      "USER_EX_COLUMN_ID", "USER_EXAMS_STATEMENTS",
                                      "USER_EXAMS_STATEMENT_CONFIG", "USER_LOGOS_LIST"};
        // Index 2 puts DEVICE between USER_PATH and SERVES; the order of the rest stays the same
        // with or without a token.
        if (gets_token)
            expected.insert(2, "DEVICE");
        QCOMPARE(commands_of(items), expected);
        QVERIFY(payload_of(items, "VALIDATION").size() <= 2);  // hides the notice frame
        QVERIFY(payload_of(items, "USER_PATH").contains("teacher1"));
    }

    // Each row must end in the same single NOT_CONNECTED, whether the name is unknown or the
    // password is wrong.
    void refused_logins_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("password");
        QTest::newRow("wrong password") << QByteArray("teacher1") << QByteArray("wrong");
        QTest::newRow("another user's password") << QByteArray("teacher1") << QByteArray("pw two");
        QTest::newRow("unknown user") << QByteArray("nobody") << QByteArray("pw one");
        QTest::newRow("empty password") << QByteArray("teacher1") << QByteArray();
        QTest::newRow("traversal name") << QByteArray("../teacher1") << QByteArray("pw one");
    }

    void refused_logins()
    {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, password);
        WireClient c;
        QVERIFY(c.connect_to(_server->port()));
        const QList<wire_item> items = c.login(user, password);
        QCOMPARE(commands_of(items), QList<QByteArray>{"NOT_CONNECTED"});
        // Still not logged in: requests get nothing, and the connection stays
        // usable for the keep-alive and a new try.
        c.send_text("ASKLABELS", user);
        c.send_text("IAMHERE", user + "---");
        // The new login uses the refused connection, and another user's name, so teacher1's
        // growing delay does not hold it up.
        QCOMPARE(last_command(c.login("teacher2", "pw two")), QByteArray("USER_LOGOS_LIST"));
        c.send_text("ASKLABELS", "teacher2");
        QCOMPARE(c.next().command, QByteArray("GETLABELS"));
    }

    void nothing_is_served_before_login()
    {
        WireClient c;
        QVERIFY(c.connect_to(_server->port()));
        for (const char *cmd : {"ASKLABELS", "ASKSTATEMENTS", "EXAM_LIST"})
            c.send_text(cmd, "teacher1");
        // A test record laid out as the exam editor's, with "Sneaky" in the name field, so that it
        // would show in USER_EXAMS had it been stored.
        c.send_text("CIN", "teacher1---1500;;;3;;;4;;;1;;;0;;;0;;;0;;;Sneaky;;;1;;;I;;;C;;;G;;;T;;;In;;; ;;;N;;;S;;;D;;;0");
        c.send_block("IMG:", png_named(QStringLiteral("early.png")));
        const QList<wire_item> items = c.login("teacher1", "pw one");
        // The first reply is the login's: nothing earlier was answered...
        QCOMPARE(commands_of(items).value(0), QByteArray("VALIDATION"));
        // ...or stored.
        QVERIFY(!payload_of(items, "USER_EXAMS").contains("Sneaky"));
        QVERIFY(!payload_of(items, "USER_LOGOS_LIST").contains("early.png"));
    }

    void framing_over_the_socket()
    {
        WireClient c;
        QVERIFY(c.connect_to(_server->port()));
        QCOMPARE(last_command(c.login("teacher2", "pw two")), QByteArray("USER_LOGOS_LIST"));
        // One request cut into single bytes, then three requests in one write,
        // then an image block directly followed by a text message.
        const QByteArray one = wire_payload::text_message("ASKLABELS", "teacher2");
        // TCP may still join some of these writes, so the server can meet the message cut at
        // various places, not surely at each byte.
        for (char b : one)
            c.send_raw(QByteArray(1, b));
        QCOMPARE(c.next().command, QByteArray("GETLABELS"));
        c.send_raw(wire_payload::text_message("ASKLABELS", "teacher2---") +
                   wire_payload::text_message("ASKSTATEMENTS", "teacher2") +
                   wire_payload::text_message("ASKLABELS", "teacher2"));
        // The elements of a braced list are evaluated from left to right, so the three next()
        // calls read the replies in the order they arrive. As plain function arguments their order
        // would be unspecified.
        QCOMPARE(commands_of({c.next(), c.next(), c.next()}),
                 (QList<QByteArray>{"GETLABELS", "STATEMENTS", "GETLABELS"}));
        c.send_raw(wire_payload::image_block("IMG:", png_named(QStringLiteral("seal.png"))) +
                   wire_payload::text_message("IMS", "teacher2---seal.png"));
        const wire_item ack = c.next();
        QCOMPARE(ack.command, QByteArray("LOGO_UPLOADED"));
        const wire_item block = c.next();
        QCOMPARE(block.kind, wire_item::Kind::Image);
        QCOMPARE(block.tag, QByteArray("IMG:"));
        QCOMPARE(block.png, png_named(QStringLiteral("seal.png")));
    }

    void silent_connection_is_closed()
    {
        QTemporaryDir dir;
        ServerProcess server(dir.filePath(QStringLiteral("idle.sqlite")));
        QVERIFY(server.add_user(QStringLiteral("teacher1"), "pw"));
        QVERIFY(server.start({QStringLiteral("--idle-timeout"), QStringLiteral("1")}));
        // Many logins at once keep the password checks busy for longer than
        // the timeout: waiting for its check is not idleness, and every reply
        // of a login arrives even when the connection is closed soon after.
        constexpr int kClients = 24;
        std::vector<std::unique_ptr<WireClient>> clients;
        for (int k = 0; k < kClients; ++k) {
            clients.push_back(std::make_unique<WireClient>());
            QVERIFY(clients.back()->connect_to(server.port()));
            // The logins are all sent before any reply is read. Reading inside this loop would let
            // each check finish before the next began, and no queue would form.
            clients.back()->send_login("teacher1", "pw");
        }
        for (int k = 0; k < kClients; ++k) {
            const QList<wire_item> items = clients[size_t(k)]->login_replies();
            QVERIFY2(items.size() == 15 && last_command(items) == "USER_LOGOS_LIST",
                     qPrintable(QStringLiteral("client %1 got %2 replies").arg(k).arg(items.size())));
        }
        // The first client has sent nothing since its login, so it is the idle timeout that closes
        // it.
        QVERIFY(clients.front()->wait_closed());
        server.stop();
        QVERIFY(server.log().contains("idle for 1 s"));
    }

    void slow_sender_is_closed_at_the_idle_timeout()
    {
        QTemporaryDir dir;
        ServerProcess server(dir.filePath(QStringLiteral("slow.sqlite")));
        QVERIFY(server.add_user(QStringLiteral("teacher1"), "pw"));
        QVERIFY(server.start({QStringLiteral("--idle-timeout"), QStringLiteral("1")}));
        WireClient c;
        QVERIFY(c.connect_to(server.port()));
        QCOMPARE(last_command(c.login("teacher1", "pw")), QByteArray("USER_LOGOS_LIST"));
        // A byte of a message that never ends, four times a second: only a
        // whole message counts as activity.
        const QByteArray endless = wire_payload::text_message("ASKLABELS", QByteArray(1000, 'x'));
        // Only the server's close ends this loop. The modulo keeps the index in range, but the
        // message would take over 250 seconds to send at this pace, so with a timeout of 1 s its
        // end is not reached.
        for (qsizetype at = 0; c.socket().state() == QAbstractSocket::ConnectedState; ++at) {
            c.socket().write(endless.mid(at % endless.size(), 1));
            // Besides setting the pace, the wait lets the socket send the buffered byte and notice
            // the close, since no event loop runs here. It returns early once the connection is
            // gone.
            c.socket().waitForDisconnected(250);
        }
        QVERIFY(server.wait_for_log("idle for 1 s"));
    }

    void oversized_input_disconnects_and_stores_nothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text message") << wire_payload::text_message(
            "LABELS", "teacher1---#ff0000+++" + QByteArray(70000, 'x') + "+++0+++ +++ +++ +++ +++ +++ +++ +++1");
        // No end of a message ever comes, so the server has to count the bytes as they arrive, not
        // when a message is complete.
        QTest::newRow("endless text") << QByteArray(70000, 'L');
        // The 70000 zero bytes take the block past the limit by themselves, however small the PNG
        // compresses.
        QTest::newRow("image block") << wire_payload::image_block("IMG:", png_named(QStringLiteral("huge.png"), 600, 600) +
                                                                              QByteArray(70000, '\0'));
        QByteArray bad = wire_payload::image_block("IMG:", png_named(QStringLiteral("bad.png")));
        // This block is of ordinary size, so it is the changed byte that must get the connection
        // closed, not the limit.
        bad[5] = 'Q';
        QTest::newRow("unknown block tag") << bad;
    }

    void oversized_input_disconnects_and_stores_nothing()
    {
        QFETCH(QByteArray, bytes);
        WireClient c;
        QVERIFY(c.connect_to(_server->port()));
        QCOMPARE(last_command(c.login("teacher1", "pw one")), QByteArray("USER_LOGOS_LIST"));
        c.send_raw(bytes);
        // The second login waits for the close, so the lists it brings are read after the server
        // has given up the first connection.
        QVERIFY(c.wait_closed());

        WireClient again;
        QVERIFY(again.connect_to(_server->port()));
        const QList<wire_item> items = again.login("teacher1", "pw one");
        QVERIFY(!payload_of(items, "LABELS").contains("xxxx"));
        QVERIFY(!payload_of(items, "USER_LOGOS_LIST").contains("huge.png"));
        QVERIFY(!payload_of(items, "USER_LOGOS_LIST").contains("bad.png"));
    }
};

QTEST_GUILESS_MAIN(ServerProtocolTest)
#include "server_protocol_test.moc"
