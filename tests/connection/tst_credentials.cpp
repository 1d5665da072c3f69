// The remembered-credentials file and its cipher, checked against an
// encoder written here from the file's layout.
#include "app/core/globals.h"
#include "connection/client_connection.h"
#include "connection/connection_settings.h"
#include "connection/credentials_cipher.h"
#include "connection/credentials_file.h"
#include "connection/user_session.h"
#include "connection_fixtures.h"
#include "tests/support/full_disk.h"
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

namespace {
// The eight key bytes all differ, so taking them in the wrong order or repeating them at the wrong
// step gives a different result.
constexpr quint64 kKey = Q_UINT64_C(0x0123456789abcdef);

// CRC-16 of ISO 3309 (reflected 0x1021, start and final 0xFFFF).
quint16 crc_iso3309(const QByteArray &data)
{
    // For empty data the loop is skipped and the result is ~0xFFFF, which is 0.
    quint16 crc = 0xFFFF;
    for (char ch : data) {
        // The cast to quint8 matters where char is signed: a byte above 0x7F would otherwise be
        // sign-extended and disturb the high half of the register.
        crc ^= quint8(ch);
        for (int b = 0; b < 8; ++b)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0x8408) : quint16(crc >> 1);
    }
    return quint16(~crc);
}

// Each byte is XORed with one key byte, lowest byte of the key first and starting again after
// eight, and with the scrambled byte before it. With kKey, the bytes 5A 00 become 5A^EF = B5, then
// 00^CD^B5 = 78.
QByteArray scramble(QByteArray body, quint64 key)
{
    char last = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        body[i] = char(body[i] ^ char((key >> (8 * (i % 8))) & 0xFF) ^ last);
        last = body[i];
    }
    return body;
}

// The inverse of scramble. The chain runs over the scrambled bytes, so a wrong input byte spoils
// itself and its successor but nothing later.
QByteArray unscramble(QByteArray body, quint64 key)
{
    char last = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        // The scrambled byte is kept before it is overwritten, because the next step needs it and
        // not the plain one.
        const char c = body[i];
        body[i] = char(c ^ last ^ char((key >> (8 * (i % 8))) & 0xFF));
        last = c;
    }
    return body;
}

// A file with a chosen random byte; with flags 3 `data` is taken as compressed.
QByteArray encode_independently(const QByteArray &data, quint64 key, char random_byte, char flags = 2)
{
    // The checksum covers the data as stored, so for flags 3 it is taken over the compressed
    // bytes. The random byte is outside it.
    const quint16 crc = crc_iso3309(data);
    QByteArray body;
    // The version and flag bytes stay in the clear. Scrambling starts at the random byte, which
    // through the chain alters all bytes after it.
    body.append(random_byte).append(char(crc >> 8)).append(char(crc & 0xFF)).append(data);
    return QByteArray("\x03") + flags + scramble(body, key);
}

// qCompress's layout with any declared size.
QByteArray compressed_declaring(quint32 declared, const QByteArray &plain)
{
    QByteArray out = qCompress(plain, 9);
    // qCompress begins its output with the plain size as four big-endian bytes. Overwriting those
    // leaves the zlib stream valid while the declared size becomes a lie.
    qToBigEndian(declared, out.data());
    return out;
}
}  // namespace

// QTest calls initTestCase once and cleanup after each test function and data row, so the
// temporary folder is shared but cre.c is gone before the next one starts. A function ending in
// _data supplies the rows for the function named without that ending.
class TestCredentials : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path() const { return dir.path() + QStringLiteral("/cre.c"); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // The global path carries its trailing slash, whereas path() adds its own; both lead to
        // the same folder.
        __QS_path_data = dir.path() + QLatin1Char('/');
    }
    void cleanup() { QFile::remove(path()); }

    void known_answer_deciphers()
    {
        const QByteArray plain = QStringLiteral("mar\u00eda\nclau").toUtf8();
        // The text takes 11 bytes in UTF-8, as the accented letter needs two. With the random byte
        // and checksum the body has 14, enough for the key to start over at the ninth.
        const QByteArray cypher = encode_independently(plain, kKey, '\x5a');
        const credentials_cipher cipher(kKey);
        QCOMPARE(cipher.decipher_bytes(cypher), plain);
        QCOMPARE(cipher.decipher_text(QString::fromLatin1(cypher.toBase64())), QStringLiteral("mar\u00eda\nclau"));
    }

    void encipher_follows_the_layout_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<int>("flags");
        QTest::newRow("short text stays plain") << QByteArray("ana\npw") << 2;
        QTest::newRow("long text is compressed") << QByteArray(400, 'z') << 3;
    }
    void encipher_follows_the_layout()
    {
        QFETCH(QByteArray, plain);
        QFETCH(int, flags);
        // The second argument fixes the seed, which makes the output repeatable for the comparison
        // at the end.
        credentials_cipher cipher(kKey, 7);
        const QByteArray cypher = cipher.encipher_bytes(plain);
        QCOMPARE(cypher.at(0), '\x03');
        QCOMPARE(int(cypher.at(1)), flags);
        // Dropping the two clear bytes, unscrambling, then dropping the random byte leaves the
        // checksum, high byte first, followed by the data.
        const QByteArray body = unscramble(cypher.mid(2), kKey).mid(1);
        QByteArray data = body.mid(2);
        // This comparison has to come before inflating, since the checksum belongs to the stored
        // bytes.
        QCOMPARE(quint16((quint8(body[0]) << 8) | quint8(body[1])), crc_iso3309(data));
        if (flags & 1)
            data = qUncompress(data);
        QCOMPARE(data, plain);
        // The same seed gives the same file; the clock seeds differ from run to run.
        credentials_cipher again(kKey, 7);
        QCOMPARE(again.encipher_bytes(plain), cypher);
    }

    void damaged_files_give_nothing_data()
    {
        QTest::addColumn<QByteArray>("cypher");
        QTest::addColumn<quint64>("key");
        const QByteArray good = encode_independently("ana\npw", kKey, '\x11');
        QByteArray flipped = good;
        // Index 5 is the first data byte, after two header, one random and two checksum bytes. The
        // chain carries the flipped bit into the next byte too, so "ana" would decipher as "!.a"
        // and the checksum no longer fits.
        flipped[5] = char(flipped[5] ^ 0x40);
        QByteArray version = good;
        version[0] = 4;
        QTest::newRow("flipped byte") << flipped << kKey;
        QTest::newRow("version 4") << version << kKey;
        // Adding 1 turns the lowest key byte from EF to F0 and leaves the others alone. That
        // touches the random byte and the ninth body byte, so "pw" would read "ph"; the checksum
        // must catch this single wrong letter.
        QTest::newRow("other key") << good << quint64(kKey + 1);
        QTest::newRow("too short") << QByteArray("\x03\x02") << kKey;
        // Nothing is inflated past a few KB, whatever the data declares.
        QTest::newRow("declares 3.4 GB")
            << encode_independently(compressed_declaring(0xCCCCCCCCu, "ana\npw"), kKey, 1, 3) << kKey;
        // One MiB of the same letter behind a declared size of 16. The checksum is right here, as
        // in the rows before and after, so the size has to be the ground for refusal.
        QTest::newRow("inflates past what it declares")
            << encode_independently(compressed_declaring(16, QByteArray(1 << 20, 'a')), kKey, 1, 3) << kKey;
        QTest::newRow("plain beyond the cap") << encode_independently(QByteArray(5000, 'a'), kKey, 1) << kKey;
        // Four bytes hold the header, the random byte and half of the checksum.
        QTest::newRow("truncated body") << good.left(4) << kKey;
    }
    void damaged_files_give_nothing()
    {
        QFETCH(QByteArray, cypher);
        QFETCH(quint64, key);
        QCOMPARE(credentials_cipher(key).decipher_bytes(cypher), QByteArray());
    }

    void file_round_trip_owner_only()
    {
        QVERIFY(write_credentials(path(), kKey, QStringLiteral("ana"), QStringLiteral("p\u00e0ss")));
        // For a file owned by the current user, Qt on Unix reports both the Owner and the User
        // flags, so mode 0600 shows up as these four.
        QCOMPARE(QFileInfo(path()).permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                               QFileDevice::ReadUser | QFileDevice::WriteUser);
        QFile f(path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray content = f.readAll();
        QVERIFY(!content.contains('\n'));
        QVERIFY(!content.contains("ana"));

        bool opened = false;
        QString user, password;
        QVERIFY(read_credentials(path(), kKey, opened, user, password));
        QCOMPARE(user, QStringLiteral("ana"));
        QCOMPARE(password, QStringLiteral("p\u00e0ss"));
    }

    void compressed_file_round_trip()
    {
        // A long name makes the writer compress.
        const QString user(600, QLatin1Char('n'));
        QVERIFY(write_credentials(path(), kKey, user, QStringLiteral("pw")));
        bool opened = false;
        QString u, p;
        QVERIFY(read_credentials(path(), kKey, opened, u, p));
        QCOMPARE(u, user);
    }

    void crafted_or_oversized_files_are_not_read_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray bomb = encode_independently(compressed_declaring(0xCCCCCCCCu, "x"), kKey, 1, 3);
        QTest::newRow("declares 3.4 GB") << bomb.toBase64();
        // A valid file followed by as many letters as the cap allows in total is over the cap
        // whatever the length of the valid part.
        QTest::newRow("larger than the cap")
            << encode_independently("ana\npw", kKey, 1).toBase64() + QByteArray(kMaxCredentialsFileBytes, 'A');
    }
    void crafted_or_oversized_files_are_not_read()
    {
        QFETCH(QByteArray, content);
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        bool opened = false;
        QString u = QStringLiteral("kept"), p = QStringLiteral("kept");
        QVERIFY(!read_credentials(path(), kKey, opened, u, p));
        // The opened flag tells a file that was there but unusable from one that could not be
        // opened. The output strings must keep their earlier values.
        QVERIFY(opened);
        QCOMPARE(u, QStringLiteral("kept"));
    }

    void full_disk_keeps_the_remembered_file()
    {
        FullDisk disk;
        const QString file = disk.folder() + "cre.c";
        QVERIFY(write_credentials(file, kKey, QStringLiteral("ana"), QStringLiteral("old")));
        // The disk is filled after the first write, so there is a good file for the failing second
        // write to leave intact.
        disk.fill();
        QString error;
        QVERIFY(!write_credentials(file, kKey, QStringLiteral("ana"), QStringLiteral("new"), &error));
        QVERIFY(!error.isEmpty());
        bool opened = false;
        QString u, p;
        QVERIFY(read_credentials(file, kKey, opened, u, p));
        QCOMPARE(p, QStringLiteral("old"));
        // The failed write must not leave a partial or temporary file beside the old one.
        QCOMPARE(disk.entries(), QStringList{"cre.c"});
    }

    void file_contents_that_fill_nothing_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("fills");
        QTest::newRow("empty password is remembered") << "ana" << "" << true;
        // Writing such a name succeeds; it is the reading that refuses it and leaves both strings
        // as they were.
        QTest::newRow("line feed in the name") << "a\nb" << "pw" << false;
    }
    void file_contents_that_fill_nothing()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, fills);
        QVERIFY(write_credentials(path(), kKey, user, password));
        bool opened = false;
        QString u = QStringLiteral("kept"), p = QStringLiteral("kept");
        QCOMPARE(read_credentials(path(), kKey, opened, u, p), fills);
        QVERIFY(opened);
        QCOMPARE(u, fills ? user : QStringLiteral("kept"));
        QCOMPARE(p, fills ? password : QStringLiteral("kept"));
    }

    void session_remembers_and_forgets()
    {
        BoxRecorder boxes;
        ClientConnection connection;
        RecordingView view;
        UserSession session(&connection, &view);
        // The view's callback passes a change of the check box on to the session, so filling the
        // view from the file also reaches the session's own flag.
        view.on_remember = [&](bool c) { session.remember_credentials(c ? Qt::Checked : Qt::Unchecked); };

        session.get_user_credentials();  // no file yet: nothing changes
        QVERIFY(!view.remember_checked);

        session.remember_credentials(Qt::Checked);
        QVERIFY(!QFile::exists(credentials_file_path()));  // written at the next login only
        session.QS_user_name = QStringLiteral("ana");
        session.QS_password = QStringLiteral("pw");
        session.save_user_credentials();
        QVERIFY(QFile::exists(credentials_file_path()));

        RecordingView later;
        // A second session with a fresh view stands for the next program start: what it shows can
        // come from the file alone, not from the first session's members.
        UserSession restarted(&connection, &later);
        later.on_remember = [&](bool c) { restarted.remember_credentials(c ? Qt::Checked : Qt::Unchecked); };
        restarted.get_user_credentials();
        QVERIFY(later.remember_checked);
        QVERIFY(restarted._b_remember_credentials);
        QCOMPARE(later.user_box, QStringLiteral("ana"));
        QCOMPARE(later.password_box, QStringLiteral("pw"));

        // Unchecking deletes the file at once, unlike checking, which waits for the save.
        restarted.remember_credentials(Qt::Unchecked);
        QVERIFY(!QFile::exists(credentials_file_path()));
        QCOMPARE(credentials_key(), Q_UINT64_C(0x5a0f3c9e71b2d846));  // the installation default
    }
};

QTEST_MAIN(TestCredentials)
#include "tst_credentials.moc"
