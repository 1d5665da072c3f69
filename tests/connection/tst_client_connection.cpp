// The client's framing, login messages and socket handling, against a local
// peer that writes exact bytes.
#include "connection/client_connection.h"
#include "connection/image_block.h"
#include "connection/message_framer.h"
#include "connection/wire_messages.h"
#include "connection_fixtures.h"
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>

using Chunks = QList<QByteArray>;
using Replies = QList<QPair<QString, QString>>;
// Lets Qt Test keep these list types in its data columns and fetch them back.
Q_DECLARE_METATYPE(Chunks)
Q_DECLARE_METATYPE(Replies)

namespace {
// A complete block around a small red picture. The tag decides how the client treats it: "IMG:" is
// a logo, "IMP:" a statement picture.
QByteArray logo_block(const QString &name, const QByteArray &tag = "IMG:")
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    return build_image_block(tag, image, name);
}
}  // namespace

class TestClientConnection : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // A connection logged in to `peer`, with the login messages read off.
    void open(ClientConnection &c, LocalPeer &peer)
    {
        c.conectarse(QStringLiteral("127.0.0.1"), peer.port(), QStringLiteral("ana"), QStringLiteral("pw"),
                     QStringLiteral("2.3"));
        QVERIFY(peer.accept());
        // Without a device token the login is three messages: password, version and user. Reading
        // them off here leaves the peer with nothing but what the test itself causes.
        QCOMPARE(peer.read_messages(3).size(), 3);
    }

    Replies collect(QSignalSpy &spy)
    {
        // Arguments 1 and 2 of the signal are the command and its payload; the first is not
        // compared.
        Replies out;
        for (const auto &args : spy)
            out << qMakePair(args.at(1).toString(), args.at(2).toString());
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Qt Test runs this once before the tests, so no logo ends up in a real user's folder. The
        // slash at the end matters, as file names are appended directly.
        __QS_path_logos = dir.path() + QStringLiteral("/logos/");
    }

    void framer_reads_by_position_data()
    {
        QTest::addColumn<Chunks>("chunks");
        QTest::addColumn<Replies>("replies");
        const QByteArray big(300000, 'x');
        QTest::newRow("two messages in one write")
            << Chunks{wire_message("USER_PATH:/u/ana") + wire_message("USER_ID:7")}
            << Replies{{"USER_PATH", "/u/ana"}, {"USER_ID", "7"}};
        // The first cut, after five bytes, falls inside the command name, so the client has to
        // wait before it can even tell which message this is.
        const QByteArray one = wire_message("USER_EXAMS:1;;;20");
        QTest::newRow("one message in three writes")
            << Chunks{one.left(5), one.mid(5, 60), one.mid(65)} << Replies{{"USER_EXAMS", "1;;;20"}};
        QTest::newRow("empty payload") << Chunks{wire_message("USER_EX_DATE:")} << Replies{{"USER_EX_DATE", ""}};
        // Commands are matched with their case, so "user_path" is as unknown as "HELLO". Both are
        // skipped without harm to the message behind them.
        QTest::newRow("unknown commands dropped")
            << Chunks{wire_message("HELLO:x") + wire_message("user_path:x") + wire_message("GRAD:a||b")}
            << Replies{{"GRAD", "a||b"}};
        // A block's tag counts only at its fixed place after the length, so the same letters
        // inside a text must not start a block.
        QTest::newRow("payload holding IMG:")
            << Chunks{wire_message("VALIDATION:look IMG: here") + wire_message("SUBJ:s")}
            << Replies{{"VALIDATION", "look IMG: here"}, {"SUBJ", "s"}};
        QTest::newRow("payload that starts like another reply")
            << Chunks{wire_message("VALIDATION:USER_PATH:fake")} << Replies{{"VALIDATION", "USER_PATH:fake"}};
        // The length 12 is given because a plain C string would stop at the NUL. The message still
        // runs to its marker: "cd" is dropped with it, and reading goes on at "SUBJ".
        QTest::newRow("NUL ends the text, marker still found")
            << Chunks{wire_message(QByteArray("LABELS:ab\0cd", 12)) + wire_message("SUBJ:s")}
            << Replies{{"LABELS", "ab"}, {"SUBJ", "s"}};
        // These two do not pass on their payload as sent: the first is replaced by a fixed text,
        // the second arrives as the whole message with command and end marker.
        QTest::newRow("fixed payloads")
            << Chunks{wire_message("NOT_CONNECTED:whatever") + wire_message("LOGO_UPLOADED:a.png")}
            << Replies{{"NOT_CONNECTED", "eee"},
                       {"LOGO_UPLOADED", QString::fromLatin1(wire_message("LOGO_UPLOADED:a.png"))}};
        QTest::newRow("block then text in one write")
            << Chunks{logo_block("seal.png") + wire_message("USER_ID:1")}
            << Replies{{"LOGO_DOWNLOADED", ""}, {"USER_ID", "1"}};
        // Cut at 11, which is the four length bytes, the four tag bytes and three bytes of the
        // content. The header is known by then but the block is not complete.
        const QByteArray block = logo_block("split.png");
        QTest::newRow("block in two writes")
            << Chunks{block.left(11), block.mid(11) + wire_message("USER_ID:2")}
            << Replies{{"LOGO_DOWNLOADED", ""}, {"USER_ID", "2"}};
        // A refused name costs only its own block; the connection stays open and the text after it
        // is read.
        QTest::newRow("block whose name leaves the folder is dropped alone")
            << Chunks{logo_block("../evil.png") + logo_block("") + wire_message("USER_ID:3")}
            << Replies{{"USER_ID", "3"}};
        QTest::newRow("statement image block is not a logo")
            << Chunks{logo_block("pic.png", "IMP:") + wire_message("USER_ID:4")} << Replies{{"USER_ID", "4"}};
        QTest::newRow("refused save") << Chunks{wire_message("NOT_STORED:CIN")} << Replies{{"NOT_STORED", "CIN"}};
        QTest::newRow("login delay")
            << Chunks{wire_message("LOGIN_DELAY:12") + wire_message("NOT_CONNECTED:")}
            << Replies{{"LOGIN_DELAY", "12"}, {"NOT_CONNECTED", "eee"}};
        QTest::newRow("large message") << Chunks{wire_message("STATEMENTS:" + big)}
                                       << Replies{{"STATEMENTS", QString::fromLatin1(big)}};
    }

    void framer_reads_by_position()
    {
        QFETCH(Chunks, chunks);
        QFETCH(Replies, replies);
        LocalPeer peer;
        ClientConnection c;
        open(c, peer);
        // Created after the login, so it records only what the chunks cause.
        QSignalSpy spy(&c, &ClientConnection::newMessage);
        for (const QByteArray &chunk : chunks) {
            peer.write(chunk);
            // Runs the event loop between writes, so the client gets the chance to read each chunk
            // on its own; without it the pieces could arrive joined.
            QTest::qWait(20);
        }
        QTRY_COMPARE(collect(spy), replies);
        // This is where "../evil.png" would land when joined to the logo folder.
        QVERIFY(!QFile::exists(dir.path() + QStringLiteral("/evil.png")));
    }

    // A statement picture from the server never replaces a file of its name
    // here: under a name an earlier version gave, it may be this computer's
    // own picture, another than the server's; a missing one is stored.
    void received_picture_keeps_the_file_here()
    {
        const QString folder = dir.path() + QStringLiteral("/statement-images/");
        __QS_path_user_statement_images = folder;
        QVERIFY(QDir().mkpath(folder));
        // Two colours tell afterwards which picture is in a file.
        QImage own(6, 4, QImage::Format_RGB32), sent(6, 4, QImage::Format_RGB32);
        own.fill(Qt::red);
        sent.fill(Qt::blue);
        QVERIFY(own.save(folder + QStringLiteral("pasted_image.png")));
        LocalPeer peer;
        ClientConnection c;
        open(c, peer);
        QSignalSpy answers(&c, &ClientConnection::statementImageAnswer);
        // Both cases in one write: the first name is taken by the red picture saved above, the
        // second is free.
        peer.write(build_image_block("IMP:", sent, QStringLiteral("pasted_image.png")) +
                   build_image_block("IMP:", sent, QStringLiteral("graph_0123456789abcdef.png")));
        // An answer comes for the picture that is not stored too, so whoever waits for it is not
        // left waiting.
        QTRY_COMPARE(answers.size(), 2);
        QCOMPARE(QImage(folder + QStringLiteral("pasted_image.png")).pixel(0, 0), own.pixel(0, 0));
        QCOMPARE(QImage(folder + QStringLiteral("graph_0123456789abcdef.png")).pixel(0, 0), sent.pixel(0, 0));
        // The path is global, so it is cleared for the tests that follow.
        __QS_path_user_statement_images.clear();
    }

    void framer_limit_does_not_depend_on_read_boundaries()
    {
        // A message whose text exactly meets the limit, cut at every byte.
        constexpr qsizetype kLimit = 300;
        // "USER_EXAMS:" is 11 bytes long, so 289 filler bytes bring the text to exactly 300.
        const QByteArray body = "USER_EXAMS:" + QByteArray(kLimit - 11, 'e');
        const QByteArray message = wire_message(body);
        // The limit is for the text alone; the end marker comes on top of it.
        QCOMPARE(message.size(), kLimit + __QBA_message_end_marker.size());
        // Both ends are included: cut 0 adds nothing first, and the last cut adds the whole
        // message at once, which is why the check for NeedMore leaves that one out.
        for (qsizetype cut = 0; cut <= message.size(); ++cut) {
            MessageFramer framer(kLimit);
            QByteArray frame, tag;
            framer.append(message.left(cut));
            if (cut < message.size())
                QVERIFY2(framer.next(frame, tag) == MessageFramer::Result::NeedMore, qPrintable(QString::number(cut)));
            framer.append(message.mid(cut));
            QVERIFY2(framer.next(frame, tag) == MessageFramer::Result::Text, qPrintable(QString::number(cut)));
            // The frame is handed out with its end marker still on it.
            QCOMPARE(frame, message);
        }
        // One byte more is refused as soon as it is sure to be part of the
        // text: when all but the marker's last byte have come.
        const QByteArray over = wire_message(body + 'e');
        MessageFramer framer(kLimit);
        QByteArray frame, tag;
        // The text is now 301 bytes. Without the last byte the buffer holds as many bytes as a
        // text of 300 with its whole marker, yet no marker is complete in it, so the text must be
        // longer than allowed.
        framer.append(over.left(over.size() - 1));
        QCOMPARE(framer.next(frame, tag), MessageFramer::Result::Error);
        MessageFramer whole(kLimit);
        whole.append(over);
        // A complete marker does not save a text that is too long, so the answer is the same
        // whether the message came in one piece or in two.
        QCOMPARE(whole.next(frame, tag), MessageFramer::Result::Error);
    }

    void stored_logo_keeps_its_name_and_pixels()
    {
        LocalPeer peer;
        ClientConnection c;
        open(c, peer);
        QSignalSpy spy(&c, &ClientConnection::newMessage);
        peer.write(logo_block("school.png"));
        QTRY_COMPARE(spy.size(), 1);
        // Read back from disk, because the signal only says that a logo came, not what was stored.
        const QImage stored(__QS_path_logos + QStringLiteral("school.png"));
        QCOMPARE(stored.size(), QSize(6, 4));
        QCOMPARE(stored.pixelColor(0, 0), QColor(Qt::red));
    }

    void broken_stream_closes_the_connection_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray bad_marker = logo_block("x.png");
        // One wrong byte at the very end: the length is right, but the marker is not where the
        // length says it ends. From there on the client could not tell where the next message
        // begins.
        bad_marker[bad_marker.size() - 1] = '#';
        QTest::newRow("block without its end marker") << bad_marker;
        QByteArray huge(4, '\0');
        // The length field is four bytes, big-endian, and here one more than allowed. Only 64
        // bytes of content follow, so the refusal has to come from the length itself and not from
        // waiting for the rest.
        qToBigEndian<qint32>(qint32(MessageFramer::kDefaultMaxFrame + 1), huge.data());
        QTest::newRow("block over the limit") << huge + QByteArray("IMG:") + QByteArray(64, 'p');
        QTest::newRow("text over the limit without marker")
            << QByteArray("USER_EXAMS:") + QByteArray(MessageFramer::kDefaultMaxFrame + 10, 'a');
    }

    void broken_stream_closes_the_connection()
    {
        QFETCH(QByteArray, bytes);
        // Created before the connection, so the warning is recorded and answered; a real box would
        // stop the test until someone closed it.
        BoxRecorder boxes;
        LocalPeer peer;
        ClientConnection c;
        open(c, peer);
        QSignalSpy gone(&c, &ClientConnection::disconnected);
        QSignalSpy spy(&c, &ClientConnection::newMessage);
        peer.write(bytes);
        // More time than usual, as the longest case first has to send more than a whole maximum
        // frame.
        QTRY_VERIFY_WITH_TIMEOUT(!c.isConnected(), 10000);
        QVERIFY(gone.size() >= 1);
        // Nothing of the broken data may reach the program as a reply.
        QCOMPARE(spy.size(), 0);
        // The teacher is told why, not only that the connection was lost.
        QCOMPARE(boxes.boxes.size(), size_t(1));
        QVERIFY(boxes.texts().first().contains(QStringLiteral("cannot read")));
    }

    void login_messages_in_order_data()
    {
        QTest::addColumn<bool>("keeps_tokens");
        QTest::addColumn<QString>("token");
        QTest::addColumn<Chunks>("messages");
        // The password goes out as Latin-1, with é as the single byte E9; in UTF-8 it would be two
        // bytes.
        QTest::newRow("without tokens") << false << QString() << Chunks{"CAN:s3cr\xe9t", "VER:2.3", "CON:ana"};
        // An empty token is not the same as never setting one: the DEVICE message is then sent
        // without a value. It comes before CON in either case.
        QTest::newRow("none yet") << true << QString() << Chunks{"CAN:s3cr\xe9t", "VER:2.3", "DEVICE:", "CON:ana"};
        QTest::newRow("this machine's")
            << true << QStringLiteral("0a1b") << Chunks{"CAN:s3cr\xe9t", "VER:2.3", "DEVICE:0a1b", "CON:ana"};
    }
    void login_messages_in_order()
    {
        QFETCH(bool, keeps_tokens);
        QFETCH(QString, token);
        QFETCH(Chunks, messages);
        LocalPeer peer;
        ClientConnection c;
        if (keeps_tokens)
            c.setDeviceToken(token);
        c.conectarse(QStringLiteral("127.0.0.1"), peer.port(), QStringLiteral("ana"), QStringLiteral("s3cr\u00e9t"),
                     QStringLiteral("2.3"));
        QVERIFY(peer.accept());
        // Compared as a list, so a change in the order fails as well as a missing message.
        QCOMPARE(peer.read_messages(int(messages.size())), messages);
    }

    void reason_sent_before_the_close_is_kept()
    {
        LocalPeer peer;
        ClientConnection c;
        open(c, peer);
        QSignalSpy gone(&c, &ClientConnection::disconnected);
        // In one write with the close, as a server that closes at once sends it.
        peer.write(wire_message("CLOSING:LOGIN_TIMEOUT"));
        // Closes only after the waiting bytes are sent, so the client may find the text and the
        // close at the same moment and has to read before it gives up the socket.
        peer.peer()->disconnectFromHost();
        QTRY_VERIFY(gone.size() == 1);
        QCOMPARE(c.closingReason(), QStringLiteral("LOGIN_TIMEOUT"));
        // A new login starts without it.
        LocalPeer second;
        // The same client object logs in again; only that clears the reason, not the loss of the
        // connection.
        open(c, second);
        QCOMPARE(c.closingReason(), QString());
    }

    void new_connection_starts_with_an_empty_buffer()
    {
        LocalPeer first;
        ClientConnection c;
        open(c, first);
        // Half a message, with no end marker, stays waiting in the client's buffer.
        first.write("USER_PATH:/half");
        // Gives the client time to read it; otherwise there would be nothing left over to throw
        // away.
        QTest::qWait(50);
        // The connection left from the last login goes quietly: no login was lost with it.
        QSignalSpy gone(&c, &ClientConnection::disconnected);
        LocalPeer second;
        open(c, second);
        // Replacing the old connection is not reported as a loss, since the program would take it
        // for the end of the new login.
        QCOMPARE(gone.size(), 0);
        QSignalSpy spy(&c, &ClientConnection::newMessage);
        second.write(wire_message("USER_ID:9"));
        // Had the old half stayed, the text would read "USER_PATH:/halfUSER_ID:9" and come out as
        // a USER_PATH reply.
        QTRY_COMPARE(collect(spy), (Replies{{"USER_ID", "9"}}));
    }

    void sending_without_a_connection_sends_nothing()
    {
        ClientConnection c;
        // Has no result to check; it has to return without a socket to write to.
        c.sendMessage(add_end_marker(QStringLiteral("IAMHERE:ana---")));
        // The block has a return value, so here the caller can learn that nothing was sent.
        QVERIFY(!c.sendBlock(logo_block("a.png")));
    }

    void refused_connection_shows_the_box()
    {
        quint16 port;
        {
            QTcpServer probe;
            // The listener gets a free port from the system and is closed at the end of this
            // scope, so a connection to that port is refused.
            probe.listen(QHostAddress::LocalHost, 0);
            port = probe.serverPort();
        }
        BoxRecorder boxes;
        ClientConnection c;
        QSignalSpy errors(&c, &ClientConnection::ConnectionError);
        c.conectarse(QStringLiteral("127.0.0.1"), port, QStringLiteral("ana"), QStringLiteral("pw"),
                     QStringLiteral("2.3"));
        // Checked without waiting: conectarse shows the box before it returns.
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Error when connecting to the host")});
        QCOMPARE(boxes.boxes.front().kind, MessageRequest::Warning);
        QVERIFY(!c.isConnected());
        QVERIFY(errors.size() >= 1);
        QCOMPARE(errors.first().at(1).toString(), QStringLiteral("Chat Client"));
    }

    void block_layout()
    {
        QImage image(3, 3, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QByteArray block = build_image_block("IMP:", image, QStringLiteral("p.png"));
        // The length leaves out itself and the tag, four bytes each, but includes the end marker.
        QCOMPARE(qFromBigEndian<qint32>(block.constData()), qint32(block.size() - 8));
        QCOMPARE(block.mid(4, 4), QByteArray("IMP:"));
        QVERIFY(block.endsWith(__QBA_image_end_marker));
        QImage back;
        QString name;
        // read_block_image wants the bare content, so the eight header bytes and the end marker
        // are cut off first. The name comes back from inside the content.
        QVERIFY(read_block_image(block.mid(8, block.size() - 8 - __QBA_image_end_marker.size()), back, name));
        QCOMPARE(name, QStringLiteral("p.png"));
    }
};

QTEST_MAIN(TestClientConnection)
#include "tst_client_connection.moc"
