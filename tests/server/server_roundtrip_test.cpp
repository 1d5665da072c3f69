// A whole teacher's round trip: everything the program saves comes back,
// after a restart, exactly as the program needs it.
#include "app/core/wire_constants.h"
#include "server/user_store.h"
#include "server/wire_payload.h"
#include "server_fixture.h"

#include <QtTest>

namespace {
// The name as bytes, since it opens the messages of this test. Most of them go on with "---", the
// statement ones and the MOD_TEST ones with "+|-+|-".
const QByteArray U = "teacher1";
// UTF-8 bytes of free texts, as the editors send them.
QByteArray u8(const char *text)
{
    return QByteArray(text);
}

// Exam record as the exam editor sends it: apostrophes and double quotes
// doubled in the cleaned fields; the test name in Latin-1.
QByteArray exam_record_sent()
{
    // One record mixes two encodings: \xE9 in the test name is a single Latin-1 byte, while the
    // other accented fields are UTF-8. Decoding the whole record as UTF-8 would destroy the name,
    // as \xE9 followed by "t" is not valid there.
    return "1111;;;3;;;4;;;1;;;1;;;0;;;0;;;" + QByteArray("Prueba d''\xE9t\xE9 \"\"final\"\"") + ";;;1;;;" +
           u8("Identificaci\xC3\xB3n") + ";;;Code;;;Group;;;" + u8("\xCE\xA9 title \"\"quoted\"\"") + ";;;" +
           u8("Don''t \xE2\x82\xAC") + ";;;seal.png;;;Name;;;Surname;;;Date;;;1";
}
QByteArray exam_record_stored()
{
    // The same fields with each doubled quote made single, d'' becoming d', and every other byte
    // as it was sent, in both encodings.
    return "1111;;;3;;;4;;;1;;;1;;;0;;;0;;;" + QByteArray("Prueba d'\xE9t\xE9 \"final\"") + ";;;1;;;" +
           u8("Identificaci\xC3\xB3n") + ";;;Code;;;Group;;;" + u8("\xCE\xA9 title \"quoted\"") + ";;;" +
           u8("Don't \xE2\x82\xAC") + ";;;seal.png;;;Name;;;Surname;;;Date;;;1";
}
// Survey of 2 questions and 1 subject: question texts double only apostrophes.
QByteArray survey_record_sent()
{
    // The double quotes around "clear" are sent single here, so they must come back untouched
    // while It''s becomes It's. The texts after the last fixed field follow the two counts at the
    // start: 2 questions, then 1 subject.
    return "1200;;;2;;;1;;;0;;;0;;;0;;;0;;;Encuesta;;;2;;;5;;; ;;; ;;; ;;;" + u8("T\xC3\xADtulo") +
           ";;; ;;; ;;;N;;;S;;;D;;;0;;;It''s \"clear\";;;Second;;;Subject";
}
QByteArray survey_record_stored()
{
    return "1200;;;2;;;1;;;0;;;0;;;0;;;0;;;Encuesta;;;2;;;5;;; ;;; ;;; ;;;" + u8("T\xC3\xADtulo") +
           ";;; ;;; ;;;N;;;S;;;D;;;0;;;It's \"clear\";;;Second;;;Subject";
}
QByteArray statement_sent(const QByteArray &id, const QByteArray &name, const QByteArray &date)
{
    // Sixteen fields, of which the tests read back 0 (the id, -1 for a new statement), 2 (the
    // name), 10 (the question) and 12 (the date). The literal is split after \xBF because C is a
    // hexadecimal digit: joined, the compiler would read \xBFC as one escape.
    const QList<QByteArray> f = {id,   "7, , ",  name, "Math", "1st", " ", "5", "0", "0", "0",
                                 u8("<p>\xC2\xBF" "Cu\xC3\xA1nto es <img src=\"\"C:/x/pic1.png\"\" />?</p>"),
                                 "<p>4</p>++||----<p>5</p>", date, "1", "Folder", "0"};
    return wire_payload::join(f, wire::sep_fields);
}
}  // namespace

// The slots are one story and depend on their order: a new user's empty lists, then the saving,
// then a restart on the same database that must bring it all back. The last slot fails when run
// alone, and a change to what save_everything sends must be followed in what the last slot
// expects.
class ServerRoundtripTest : public QObject {
    Q_OBJECT
    QTemporaryDir _dir;
    std::unique_ptr<ServerProcess> _server;
    // The server and, at the very end, the UserStore opened by the test itself must use this same
    // file.
    QString db() const { return _dir.filePath(QStringLiteral("db.sqlite")); }

    // Returns an empty list when the connection fails, since QVERIFY returns without a value and
    // cannot be used in a function that has one to return. The callers find the failure in the
    // empty list or in the payloads they compare.
    static QList<wire_item> logged_in(WireClient &c, quint16 port)
    {
        if (!c.connect_to(port))
            return {};
        return c.login(U, "pw");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_dir.isValid());
        _server = std::make_unique<ServerProcess>(db());
        QVERIFY(_server->add_user(QString::fromLatin1(U), "pw"));
        QVERIFY(_server->start());
    }

    void new_user_has_empty_lists_and_windows_that_open()
    {
        WireClient c;
        const QList<wire_item> items = logged_in(c, _server->port());
        QVERIFY(!items.isEmpty());
        for (const char *cmd : {"LABELS", "SUBJ", "GRAD", "USER_EXAMS", "USER_EX_DATE", "USER_LOGOS_LIST"})
            QCOMPARE(payload_of(items, cmd), QByteArray(""));
        // An empty bank still gets its reply; without one, next() would have nothing to read.
        c.send_text("ASKSTATEMENTS", U);
        QCOMPARE(c.next().payload, QByteArray(""));
    }

    void save_everything()
    {
        WireClient c;
        QVERIFY(!logged_in(c, _server->port()).isEmpty());

        // An exam, as the exam editor saves a new one.
        c.send_text("CIN", U + "---" + exam_record_sent());
        c.send_text("MOD_NUM_COLS_ID", U + "---1111---6");
        c.send_text("MODLABELS", U + "---1111---7+++ +++ ");
        c.send_text("MOD_TEST_STATEMENT_CONFIG", U + "+|-+|-1111|||+++---0|-|++++1|-|++++<p style=\"\"x\"\">T</p>");
        c.send_text("MOD_TEST_STATEMENTS", U + "+|-+|-1111|||+++---17|-|++++4");
        // CEN sends the record a second time and is what brings the lists. The messages before it
        // get no reply, or their replies would stand in front of the seven compared below.
        c.send_text("CEN", U + "---" + exam_record_sent());
        QList<wire_item> pushed = c.until("USER_EXAMS_STATEMENT_CONFIG");
        QCOMPARE(commands_of(pushed), (QList<QByteArray>{"USER_EX_COLUMN_ID", "USER_EXAMS", "USER_EX_DATE",
                                                          "USER_EX_LABELS", "USER_EX_COLUMN_ID",
                                                          "USER_EXAMS_STATEMENTS", "USER_EXAMS_STATEMENT_CONFIG"}));
        // One record, although CIN and CEN both carried it: the second replaces the first and does
        // not add a test.
        QCOMPARE(payload_of(pushed, "USER_EXAMS"), exam_record_stored());

        // A survey, as the survey editor saves a new one.
        c.send_text("CUN", U + "---" + survey_record_sent());
        c.send_text("MOD_NUM_COLS_ID", U + "---1200---8");
        c.send_text("MODLABELS", U + "---1200--- +++ +++ ");
        c.send_text("BEN", U + "---" + survey_record_sent());
        pushed = c.until("USER_EXAMS_STATEMENT_CONFIG");
        // The lists hold all the user's tests, not just the one saved last: the records are joined
        // by "---", the exam before the survey.
        QCOMPARE(payload_of(pushed, "USER_EXAMS"), exam_record_stored() + "---" + survey_record_stored());

        // A brand-new test has no versions or names yet: empty lists, so the
        // windows open and the teacher can make them.
        c.send_text("EX_STA_PERM", U + "---1111");
        c.send_text("ANS", U + "---1111");
        c.send_text("NAM", U + "---1111");
        QCOMPARE(commands_of({c.next(), c.next(), c.next()}),
                 (QList<QByteArray>{"USER_EX_STA_PERM", "USER_EX_ANS", "USER_EX_NAM"}));

        // Versions and names, as their windows save them.
        c.send_text("ANS_MOD", U + "---1111---1+++05+++A;C;B|2+++05+++D;A;A");
        c.send_text("EX_STA_PERM_MOD", U + "---1111---1+++05+++17;4|2+++05+++4;17");
        // The apostrophe of O'Brien is sent single and must stay, while the doubled double quotes
        // around Jr become single. José's record keeps all seven fields, the blank ones as a
        // space.
        c.send_text("NAM_MOD", U + "---1111---Ana+++O'Brien \"\"Jr\"\"+++12345678+++1+++05+++ +++ana@x.org|" +
                                   u8("Jos\xC3\xA9") + "+++ +++ +++ +++ +++ +++ ");
        c.send_text("EXAM_LIST", U + "---1111");
        // Seven again, so the three saves above were silent and the lists come from EXAM_LIST
        // alone.
        QCOMPARE(c.until("USER_EXAMS_STATEMENT_CONFIG").size(), 7);

        // Labels, subjects and grades.
        c.send_text("LABELS", U + "---#ff0000+++" + u8("Matem\xC3\xA1ticas \"\"A\"\"") +
                                  "+++1+++ +++ +++Math+++1st+++ +++ +++ +++7");
        c.send_text("SUBJ", U + "---Topics||Art+++Math \"\"pure\"\"");
        c.send_text("GRAD", U + "---||1st+++2nd");
        // LABELS, SUBJ and GRAD are not answered, so this request shows that the server has got
        // past them.
        c.send_text("ASKLABELS", U + "---");
        QCOMPARE(c.next().command, QByteArray("GETLABELS"));

        // Statements: a new one gets an id and the date; an edit keeps both.
        c.send_text("ADD_STATEMENT", U + "+|-+|-" + statement_sent("-1", "First \"\"q\"\"", "NOW"));
        const wire_item first = c.next();
        QCOMPARE(first.command, QByteArray("STATEMENTS2"));
        QList<QByteArray> fields = wire_payload::split(first.payload, wire::sep_fields);
        QCOMPARE(fields.size(), 16);
        QCOMPARE(fields[0], QByteArray("1"));
        QCOMPARE(fields[2], QByteArray("First \"q\""));
        QVERIFY(fields[10].contains("<img src=\"C:/x/pic1.png\" />"));
        // The server puts its own date in place of NOW. The value cannot be known here, so it is
        // kept and compared after the edit.
        QVERIFY(fields[12] != "NOW" && !fields[12].isEmpty());
        const QByteArray date = fields[12];
        c.send_text("ADD_STATEMENT", U + "+|-+|-" + statement_sent("1", "First renamed", date));
        fields = wire_payload::split(c.next().payload, wire::sep_fields);
        QCOMPARE(fields[0], QByteArray("1"));
        QCOMPARE(fields[2], QByteArray("First renamed"));
        QCOMPARE(fields[12], date);
        c.send_text("ADD_STATEMENT", U + "+|-+|-" + statement_sent("-1", "Second", "NOW"));
        QCOMPARE(wire_payload::split(c.next().payload, wire::sep_fields)[0], QByteArray("2"));
        c.send_text("ADD_STATEMENT", U + "+|-+|-" + statement_sent("-1", "Third", "NOW"));
        QCOMPARE(wire_payload::split(c.next().payload, wire::sep_fields)[0], QByteArray("3"));
        // Statement 3 has the highest id when it goes. An id taken as the highest one left plus
        // one would be 3 again, so the 4 expected next tells the two ways apart.
        c.send_text("REM_STATEMENT", U + "+|-+|-3");
        // The id of a deleted statement is never given again: tests may list it.
        c.send_text("ADD_STATEMENT", U + "+|-+|-" + statement_sent("-1", "Fourth", "NOW"));
        QCOMPARE(wire_payload::split(c.next().payload, wire::sep_fields)[0], QByteArray("4"));
        // Of the four statements, 1 and 4 are left for the check after the restart.
        c.send_text("REM_STATEMENT", U + "+|-+|-2");

        // Logos and statement images.
        c.send_block("IMG:", png_named(QStringLiteral("seal.png")));
        QCOMPARE(c.next().command, QByteArray("LOGO_UPLOADED"));
        // A name with a letter beyond ASCII, to be found again in the logo list and in a request
        // for the picture, both in Latin-1.
        c.send_block("IMG:", png_named(QString::fromUtf8("escudo ñ.png")));
        QCOMPARE(c.next().command, QByteArray("LOGO_UPLOADED"));
        c.send_block("IMG:", png_named(QStringLiteral("old.png")));
        QCOMPARE(c.next().command, QByteArray("LOGO_UPLOADED"));
        c.send_text("REM_LOGO", U + "---old.png");
        // Statement pictures, unlike logos, are not acknowledged, so no reply is read after these
        // two blocks.
        c.send_block("IMP:", png_named(QStringLiteral("pic1.png")));
        c.send_block("IMP:", png_named(QStringLiteral("pic2.png")));
        // never.png was not uploaded. A name that is not stored must not keep pic2.png, listed
        // with it, from being removed.
        c.send_text("REM_IM_STATEMENT", U + "+|-+|-pic2.png|-|++++never.png");
        c.send_text("ASKLABELS", U);  // everything before it is handled once it is answered
        QCOMPARE(c.next().command, QByteArray("GETLABELS"));
    }

    void everything_comes_back_after_a_restart()
    {
        _server->stop();
        // The log tells what happened, never what was sent.
        const QByteArray log = _server->log();
        QVERIFY(log.contains("logged in"));
        // The password is looked for with quotes around it, since two bare letters could turn up
        // inside another word. The others are pieces of names, texts, answers and picture names
        // sent by save_everything.
        for (const char *secret : {"\"pw\"", "Prueba", "Matem", "O'Brien", "First", "1+++05", "seal", "pic1"})
            QVERIFY2(!log.contains(secret), secret);
        QVERIFY(_server->start());
        WireClient c;
        const QList<wire_item> items = logged_in(c, _server->port());
        QCOMPARE(payload_of(items, "LABELS"),
                 "#ff0000+++" + u8("Matem\xC3\xA1ticas \"A\"") + "+++1+++ +++ +++Math+++1st+++ +++ +++ +++7");
        QCOMPARE(payload_of(items, "SUBJ"), QByteArray("Topics||Art+++Math \"pure\""));
        QCOMPARE(payload_of(items, "GRAD"), QByteArray("||1st+++2nd"));
        QCOMPARE(payload_of(items, "USER_EXAMS"), exam_record_stored() + "---" + survey_record_stored());
        // The dates are the server's own, so only their number is checked: one for each test.
        QCOMPARE(wire_payload::split(payload_of(items, "USER_EX_DATE"), "---").size(), 2);
        // Each record is the test's id, "||" and the value as MODLABELS sent it. The blanks at the
        // ends count, so trimming would fail here.
        QCOMPARE(payload_of(items, "USER_EX_LABELS"), QByteArray("1111||7+++ +++ ---1200|| +++ +++ "));
        QCOMPARE(payload_of(items, "USER_EX_COLUMN_ID"), QByteArray("1111||6---1200||8"));
        // Only the exam appears, as no statements were sent for survey 1200.
        QCOMPARE(payload_of(items, "USER_EXAMS_STATEMENTS"), QByteArray("1111||17|-|++++4"));
        QCOMPARE(payload_of(items, "USER_EXAMS_STATEMENT_CONFIG"),
                 QByteArray("1111||0|-|++++1|-|++++<p style=\"x\">T</p>"));
        // old.png is gone, and the escudo picture comes first although seal.png was uploaded
        // before it.
        QCOMPARE(payload_of(items, "USER_LOGOS_LIST"), QString::fromUtf8("escudo ñ.png+++seal.png").toLatin1());

        c.send_text("EX_STA_PERM", U + "---1111");
        c.send_text("ANS", U + "---1111");
        c.send_text("NAM", U + "---1111");
        QList<wire_item> test = {c.next(), c.next(), c.next()};
        QCOMPARE(commands_of(test), (QList<QByteArray>{"USER_EX_STA_PERM", "USER_EX_ANS", "USER_EX_NAM"}));
        // The two versions hold the same statements in a different order, 17;4 and 4;17, so a
        // mix-up between versions would show.
        QCOMPARE(test[0].payload, QByteArray("1+++05+++17;4|2+++05+++4;17"));
        QCOMPARE(test[1].payload, QByteArray("1+++05+++A;C;B|2+++05+++D;A;A"));
        QCOMPARE(test[2].payload, "Ana+++O'Brien \"Jr\"+++12345678+++1+++05+++ +++ana@x.org|" + u8("Jos\xC3\xA9") +
                                      "+++ +++ +++ +++ +++ +++ ");

        c.send_text("ASKSTATEMENTS", U);
        // Kept whole, so that the bank asked for can be compared byte for byte with the one the
        // login brought.
        const QByteArray asked = c.next().payload;
        // The login brings the same bank before the tests.
        QCOMPARE(payload_of(items, "STATEMENTS"), asked);
        const QList<QByteArray> bank = wire_payload::split(asked, wire::sep_records);
        QCOMPARE(bank.size(), 2);
        QCOMPARE(wire_payload::split(bank[0], wire::sep_fields)[2], QByteArray("First renamed"));
        QCOMPARE(wire_payload::split(bank[1], wire::sep_fields)[0], QByteArray("4"));

        c.send_text("IMS", U + "---" + QString::fromUtf8("escudo ñ.png").toLatin1());
        const wire_item logo = c.next();
        QCOMPARE(logo.tag, QByteArray("IMG:"));
        // The picture must match byte for byte, so the server may not encode it again.
        QCOMPARE(logo.png, png_named(QString::fromUtf8("escudo ñ.png")));

        // Deleting a test pushes the lists again, without it.
        c.send_text("DIN", U + "---1200");
        const QList<wire_item> pushed = c.until("USER_EXAMS_STATEMENT_CONFIG");
        QCOMPARE(payload_of(pushed, "USER_EXAMS"), exam_record_stored());

        // The server is stopped before the test opens its database, so the two do not use the file
        // at once.
        _server->stop();
        UserStore store;
        QString error;
        QVERIFY2(store.open(db(), error), qPrintable(error));
        // No message in this test lists the statement pictures, so the store is asked directly.
        // pic2.png was removed, and the logos are of another kind and must not appear.
        QCOMPARE(store.image_names(QString::fromLatin1(U), ImageKind::Statement), QStringList{"pic1.png"});
    }
};

QTEST_GUILESS_MAIN(ServerRoundtripTest)
#include "server_roundtrip_test.moc"
