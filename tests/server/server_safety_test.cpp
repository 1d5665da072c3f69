// Isolation between teachers, bad input, and a crash in the middle of a save.
#include "app/core/wire_constants.h"
#include "server/user_store.h"
#include "server/wire_payload.h"
#include "server_fixture.h"

#include <QtEndian>
#include <QtTest>

namespace {
// Nineteen fields split by ";;;", from the code 1111 to the closing 0. Tests below derive variants
// with replace(): "1111" and "Mine" each occur once in the record, so a replacement changes the
// code or the name and nothing else.
const QByteArray kExam =
    "1111;;;3;;;4;;;1;;;0;;;0;;;0;;;Mine;;;1;;;I;;;C;;;G;;;T;;;In;;; ;;;N;;;S;;;D;;;0";
}  // namespace

// Drives one server process over sockets as two teachers, alice with stored data and bob with
// none. The slots share that server and its database and run in declaration order, which matters:
// bob first sends requests in alice's name, then her data is read back, then malformed input is
// sent and the database is opened directly with the server stopped. Silence is shown by sending a
// harmless request afterwards and looking at which reply arrives first. The crash test gives alice
// a second test, so it comes after the checks on her first data.
class ServerSafetyTest : public QObject {
    Q_OBJECT
    QTemporaryDir _dir;
    // Built in initTestCase, once the path from db() can be checked. Declared after _dir, it is
    // destroyed before it, so the process object is gone when the directory is removed.
    std::unique_ptr<ServerProcess> _server;
    QString db() const { return _dir.filePath(QStringLiteral("db.sqlite")); }

    bool login(WireClient &c, const QByteArray &user)
    {
        // An answer alone does not show that the login was accepted, so the socket must also still
        // be connected after it.
        return c.connect_to(_server->port()) && !c.login(user, "pw").isEmpty() &&
               c.socket().state() == QAbstractSocket::ConnectedState;
    }
    // Sends `probe` after the requests under test: its reply comes first only
    // when none of them was answered.
    static QByteArray next_after(WireClient &c, const QByteArray &user)
    {
        // Callers expect GETLABELS, the reply to this probe. Replies come in request order, so
        // another command here is the answer to an earlier request, and silence is shown without
        // waiting for a timeout. A connection dropped by the earlier request fails the comparison
        // too.
        c.send_text("ASKLABELS", user);
        return c.next().command;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_dir.isValid());
        _server = std::make_unique<ServerProcess>(db());
        // Both accounts are written to the database before the server starts on it.
        QVERIFY(_server->add_user(QStringLiteral("alice"), "pw"));
        QVERIFY(_server->add_user(QStringLiteral("bob"), "pw"));
        QVERIFY(_server->start());
        WireClient a;
        QVERIFY(login(a, "alice"));
        // CIN goes first because the two changes after it name its code, 1111. The answers and
        // names stored here are the exact values first_user_data_is_untouched reads back.
        a.send_text("CIN", "alice---" + kExam);
        a.send_text("ANS_MOD", "alice---1111---1+++0+++A;B;C");
        a.send_text("NAM_MOD", "alice---1111---Ana+++Lopez+++12345678+++ +++ +++ +++ ");
        a.send_text("LABELS", "alice---#00ff00+++Alice label+++0+++ +++ +++ +++ +++ +++ +++ +++1");
        // After the user and its separator "+|-+|-" come 16 fields split by "|-|++++", from -1 to
        // the last 0. The malformed row in bad_input_is_ignored_data has one field fewer.
        a.send_text("ADD_STATEMENT", "alice+|-+|--1|-|++++ , , |-|++++Alice q|-|++++s|-|++++g|-|++++ |-|++++1|-|++++0"
                                     "|-|++++0|-|++++0|-|++++<p>q</p>|-|++++a++||----b|-|++++NOW|-|++++1|-|++++f|-|++++0");
        // This is the first reply read since the login, so it also shows that CIN, ANS_MOD,
        // NAM_MOD and LABELS were accepted without an answer.
        QCOMPARE(a.next().command, QByteArray("STATEMENTS2"));
        a.send_block("IMG:", png_named(QStringLiteral("alice.png")));
        QCOMPARE(a.next().command, QByteArray("LOGO_UPLOADED"));
        a.send_block("IMP:", png_named(QStringLiteral("figure.png")));
        // Unlike the logo, a statement picture is not acknowledged. The probe's reply shows both
        // that and that the server has got past the block, so later slots can count on figure.png
        // being there.
        QCOMPARE(next_after(a, "alice"), QByteArray("GETLABELS"));
    }

    // A statement picture goes back to its owner only, by a plain name; every
    // request gets one answer, the picture or its name without one.
    void statement_pictures_to_their_owner_only_data()
    {
        // Each row logs in as `user` and asks with `payload`, whose part before "---" is the name
        // claimed; `sent` tells whether the picture must come back.
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("sent");
        QTest::newRow("her own") << QByteArray("alice") << QByteArray("alice---figure.png") << true;
        QTest::newRow("another's, in her name") << QByteArray("bob") << QByteArray("alice---figure.png") << false;
        // The claimed name is right here, so the lookup itself must keep to bob's pictures:
        // figure.png exists, but under alice.
        QTest::newRow("another's name, in his") << QByteArray("bob") << QByteArray("bob---figure.png") << false;
        QTest::newRow("up and into hers") << QByteArray("bob") << QByteArray("bob---../alice/figure.png") << false;
        QTest::newRow("backslashes") << QByteArray("bob") << QByteArray("bob---..\\alice\\figure.png") << false;
        QTest::newRow("absolute path") << QByteArray("bob") << QByteArray("bob---/etc/passwd") << false;
        QTest::newRow("parent alone") << QByteArray("alice") << QByteArray("alice---..") << false;
        // Nothing follows the separator, so the request is well formed up to an empty picture
        // name, and it still has to be answered.
        QTest::newRow("empty name") << QByteArray("alice") << QByteArray("alice---") << false;
        QTest::newRow("missing one of hers") << QByteArray("alice") << QByteArray("alice---other.png") << false;
    }

    void statement_pictures_to_their_owner_only()
    {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, payload);
        QFETCH(bool, sent);
        WireClient c;
        QVERIFY(c.connect_to(_server->port()));
        // Logs in directly instead of through login(), because the items received during the login
        // are inspected next.
        const QList<wire_item> logged = c.login(user, "pw");
        // The login says it answers the request; an earlier program drops the notice unread.
        QCOMPARE(payload_of(logged, "SERVES"), QByteArray("IMS_STATEMENT+++WHOLE_TEST_LISTS"));
        c.send_text("IMS_STATEMENT", payload);
        const wire_item answer = c.next();
        if (sent) {
            QCOMPARE(answer.tag, QByteArray("IMP:"));
            QCOMPARE(answer.png, png_named(QStringLiteral("figure.png")));
        } else {
            QVERIFY(answer.png.isEmpty());
            QCOMPARE(answer.command, QByteArray("IM_STATEMENT_MISSING"));
        }
        // Reading GETLABELS right after the one answer shows that no second one was sent for the
        // same request.
        QCOMPARE(next_after(c, user), QByteArray("GETLABELS"));
    }

    void another_user_is_refused_data()
    {
        // Bob sends each of these with alice's name in the payload. The separator after the name
        // depends on the command: "---" for most, "+|-+|-" for statements, and none for a bare
        // ASKSTATEMENTS.
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("read answers") << QByteArray("ANS") << QByteArray("alice---1111");
        QTest::newRow("read names") << QByteArray("NAM") << QByteArray("alice---1111");
        QTest::newRow("read orders") << QByteArray("EX_STA_PERM") << QByteArray("alice---1111");
        QTest::newRow("read statements") << QByteArray("ASKSTATEMENTS") << QByteArray("alice");
        QTest::newRow("read tests") << QByteArray("EXAM_LIST") << QByteArray("alice---1111");
        QTest::newRow("read logo") << QByteArray("IMS") << QByteArray("alice---alice.png");
        QTest::newRow("change answers") << QByteArray("ANS_MOD") << QByteArray("alice---1111---1+++0+++X;X;X");
        QTest::newRow("change names") << QByteArray("NAM_MOD") << QByteArray("alice---1111---Eve+++ +++ +++ +++ +++ +++ ");
        // The name becomes Evil, so the record differs from the one alice stored under the same
        // code.
        QTest::newRow("change record") << QByteArray("CEN") << QByteArray("alice---" + kExam).replace("Mine", "Evil");
        QTest::newRow("change labels") << QByteArray("LABELS") << QByteArray("alice---");
        QTest::newRow("delete test") << QByteArray("DIN") << QByteArray("alice---1111");
        QTest::newRow("delete statement") << QByteArray("REM_STATEMENT") << QByteArray("alice+|-+|-1");
        QTest::newRow("delete logo") << QByteArray("REM_LOGO") << QByteArray("alice---alice.png");
        // The text starts with "bob", so a check for the prefix alone would let it through; the
        // separator has to follow the name directly.
        QTest::newRow("user as prefix") << QByteArray("ANS") << QByteArray("bobalice---1111");
    }

    void another_user_is_refused()
    {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, payload);
        WireClient b;
        QVERIFY(login(b, "bob"));
        b.send_text(command, payload);
        QCOMPARE(next_after(b, "bob"), QByteArray("GETLABELS"));  // no reply to the refused request
        // Bob's own view of the same code: no such test.
        b.send_text("ANS", "bob---1111");
        // A test missing from one's own account is answered with NULL, while a request in
        // another's name gets no answer at all. Bob therefore learns nothing here about alice's
        // 1111.
        QCOMPARE(b.next().payload, QByteArray("NULL"));
    }

    // Has to run after another_user_is_refused: it reads back what those rows tried to change or
    // delete, such as the answers X;X;X, the name Eve and the removal of alice.png.
    void first_user_data_is_untouched()
    {
        WireClient a;
        QVERIFY(c_login(a));
        a.send_text("ANS", "alice---1111");
        a.send_text("NAM", "alice---1111");
        // Both requests were sent before any reply was read, so the two comparisons depend on
        // replies keeping the order of the requests.
        QCOMPARE(a.next().payload, QByteArray("1+++0+++A;B;C"));
        QCOMPARE(a.next().payload, QByteArray("Ana+++Lopez+++12345678+++ +++ +++ +++ "));
        a.send_text("ASKSTATEMENTS", "alice");
        QVERIFY(a.next().payload.contains("Alice q"));
        a.send_text("IMS", "alice---alice.png");
        QCOMPARE(a.next().tag, QByteArray("IMG:"));
    }

    void bad_input_is_ignored_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Frames a command and payload as a valid message, so that a row using it fails on its
        // content and not on its framing.
        auto m = [](const char *c, const QByteArray &p) { return wire_payload::text_message(c, p); };
        QTest::newRow("unknown command") << m("DROP_TABLE", "bob---x");
        QTest::newRow("lower-case command") << m("ans", "bob---1111");
        // Carries the end marker but no command separator, so it is read as a complete message
        // without a usable command.
        QTest::newRow("no colon") << QByteArray("garbage") + wire::message_end_marker();
        QTest::newRow("code not a number") << m("ANS", "bob---11'; DROP TABLE tests; --");
        QTest::newRow("no code") << m("MOD_NUM_COLS_ID", "bob---");
        QTest::newRow("short record") << m("CIN", "bob---1300;;;3;;;4");
        // An exam record sent with the command that the next row uses for a survey.
        QTest::newRow("wrong kind") << m("CUN", "bob---" + kExam);
        QTest::newRow("survey missing questions") << m("CUN", "bob---1301;;;5;;;2;;;0;;;0;;;0;;;0;;;S;;;2;;;5");
        QTest::newRow("field of a missing test") << m("MODLABELS", "bob---4444---1+++2+++3");
        // The leading -1 plus 14 repeated fields make 15, one short of the 16 in the statement
        // alice stored.
        QTest::newRow("statement of 15 fields")
            << m("ADD_STATEMENT", "bob+|-+|--1" + QByteArray("|-|++++x").repeated(14));
        QTest::newRow("traversal logo name") << m("IMS", "bob---../alice/alice.png");
        QTest::newRow("traversal removal") << m("REM_IM_STATEMENT", "bob+|-+|-../../etc/passwd");
        QTest::newRow("traversal block")
            << wire_payload::image_block("IMG:", png_named(QStringLiteral("../../escape.png")));
        QTest::newRow("separator in block name")
            << wire_payload::image_block("IMP:", png_named(QStringLiteral("dir/pic.png")));
        // The name holds U+20AC, the euro sign, which Latin-1 cannot represent.
        QTest::newRow("logo name beyond Latin-1")
            << wire_payload::image_block("IMG:", png_named(QString::fromUtf8("escudo \xE2\x82\xAC.png")));
        QTest::newRow("block without a name") << wire_payload::image_block("IMG:", png_named(QString()));
        QTest::newRow("block that is no PNG") << wire_payload::image_block("IMG:", "not a png at all");
        // A few bytes declaring 12000 x 12000 pixels (its header's check
        // made again): refused before any decode.
        QByteArray huge = png_named(QStringLiteral("huge.png"));
        // In a PNG the width lies at bytes 16 to 19 and the height at 20 to 23, both big-endian,
        // after the 8-byte signature and the header chunk's length and type.
        qToBigEndian<quint32>(12000, huge.data() + 16);
        qToBigEndian<quint32>(12000, huge.data() + 20);
        quint32 crc = 0xFFFFFFFFu;
        // The chunk's CRC-32 covers its type and data, 4 + 13 = 17 bytes, at offsets 12 to 28.
        // With the old checksum left in place the picture could be refused as corrupt, and the
        // size limit would go untested.
        for (int i = 12; i < 29; ++i) {
            crc ^= uchar(huge[i]);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        // CRC-32 ends with an inversion, and the result is stored big-endian right after the data,
        // at offset 29.
        qToBigEndian<quint32>(~crc, huge.data() + 29);
        QTest::newRow("block past the decode limits") << wire_payload::image_block("IMP:", huge);
    }

    void bad_input_is_ignored()
    {
        QFETCH(QByteArray, bytes);
        WireClient b;
        QVERIFY(login(b, "bob"));
        // Sent as they stand, since the rows already hold framed bytes or deliberately odd ones.
        b.send_raw(bytes);
        QCOMPARE(next_after(b, "bob"), QByteArray("GETLABELS"));
        // Asking for bob's tests after every row makes the row that stored something fail, not a
        // later one.
        b.send_text("EXAM_LIST", "bob");
        QCOMPARE(payload_of(b.until("USER_EXAMS"), "USER_EXAMS"), QByteArray(""));
    }

    void bad_input_stored_nothing()
    {
        // Stops the server so that the database can be read directly. This covers what the replies
        // do not show: pictures and statements that were stored without a word.
        _server->stop();
        {
            // The inner block ends the store's life before the server is started on the same file
            // again.
            UserStore store;
            QString error;
            QVERIFY(store.open(db(), error));
            QVERIFY(store.image_names(QStringLiteral("bob"), ImageKind::Logo).isEmpty());
            QVERIFY(store.image_names(QStringLiteral("bob"), ImageKind::Statement).isEmpty());
            QVERIFY(store.statements(QStringLiteral("bob")).empty());
            // Alice must still have exactly her one logo, so the blocks and the removal with "../"
            // in their names added nothing to her account either.
            QCOMPARE(store.image_names(QStringLiteral("alice"), ImageKind::Logo), QStringList{"alice.png"});
        }
        QVERIFY(_server->start());
    }

    // Sends two changes that are confirmed as handled and a burst that is not, kills the server,
    // and then inspects the file before any restart can touch it.
    void killed_mid_save_leaves_a_consistent_database()
    {
        WireClient a;
        QVERIFY(c_login(a));
        // Half of a save, then the server dies: what was answered stays, the
        // database opens cleanly and the test is complete or absent.
        a.send_text("CIN", "alice---" + QByteArray(kExam).replace("1111", "1112"));
        a.send_text("MOD_NUM_COLS_ID", "alice---1112---5");
        // Requests on one connection are handled in order, so the reply to this one shows that the
        // new test and its column count were processed before the burst starts.
        a.send_text("ASKLABELS", "alice");
        QCOMPARE(a.next().command, QByteArray("GETLABELS"));
        for (int k = 0; k < 200; ++k)
            a.send_text("ANS_MOD", "alice---1112---1+++0+++" + QByteArray::number(k));
        // No reply is awaited after the burst, so the kill may fall before, between or after any
        // of the 200 saves.
        _server->kill();

        UserStore store;
        QString error;
        QVERIFY2(store.open(db(), error), qPrintable(error));
        QVERIFY(store.integrity_ok());
        QByteArray cols, answers;
        QVERIFY(store.test_field(QStringLiteral("alice"), 1112, TestField::IdColumns, cols));
        QCOMPARE(cols, QByteArray("5"));
        QVERIFY(store.test_field(QStringLiteral("alice"), 1112, TestField::Answers, answers));
        // Either no answer was saved, which reads as null, or one whole value is there, such as
        // "1+++0+++57". Which of the 200 survives is left open, because it depends on the moment
        // of the kill.
        QVERIFY(answers.isNull() || answers.startsWith("1+++0+++"));
        // The tests 1111 from the setup and 1112 from this slot, with no duplicate or leftover.
        QCOMPARE(store.tests(QStringLiteral("alice")).size(), size_t(2));
        // Closed explicitly because the store is still in scope when the server starts on the same
        // file.
        store.close();
        QVERIFY(_server->start());
    }

private:
    bool c_login(WireClient &c) { return login(c, "alice"); }

    void save_past_the_login_limit_is_refused()
    {
        WireClient c;
        QVERIFY(login(c, "bob"));
        // Each record as large as one request may be: one fits in the login's
        // list with room to spare; two would not.
        auto record = [](const QByteArray &code) {
            const QByteArray head = code + ";;;3;;;4;;;1;;;0;;;0;;;0;;;";
            const QByteArray tail = ";;;1;;;I;;;C;;;G;;;T;;;In;;; ;;;N;;;S;;;D;;;0";
            const qsizetype room = wire::max_request_text_bytes - qsizetype(qstrlen("CIN:bob---")) - head.size() - tail.size();
            return "bob---" + head + QByteArray(room, 'x') + tail;
        };
        c.send_text("CIN", record("2001"));
        c.send_text("CIN", record("2002"));
        c.send_text("ASKLABELS", "bob");
        const wire_item refused = c.next(60000);
        QCOMPARE(refused.command, QByteArray("NOT_STORED"));
        QCOMPARE(refused.payload, QByteArray("CIN"));
        QCOMPARE(c.next(60000).command, QByteArray("GETLABELS"));

        WireClient again;
        QVERIFY(again.connect_to(_server->port()));
        const QList<wire_item> items = again.login("bob", "pw");
        QCOMPARE(last_command(items), QByteArray("USER_LOGOS_LIST"));
        const QByteArray exams = payload_of(items, "USER_EXAMS");
        QVERIFY(exams.contains("2001;;;"));
        QVERIFY(!exams.contains("2002;;;"));
        QVERIFY(qsizetype(qstrlen("USER_EXAMS:")) + exams.size() <= wire::max_reply_text_bytes);
        QCOMPARE(payload_of(items, "VALIDATION"), QByteArray("OK"));
    }
};

QTEST_GUILESS_MAIN(ServerSafetyTest)
#include "server_safety_test.moc"
