// Statement pictures on the server: what it takes of an upload from the
// bytes alone, without decoding them, and an upload that never replaces
// another picture stored under its name.
#include "server/uploaded_png.h"
#include "server_fixture.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include "app/core/wire_constants.h"
#include "server/wire_payload.h"

#include <zlib.h>

namespace {
QByteArray coloured(const QColor &colour, const QString &name)
{
    return png_named(name, 40, 30, colour.rgb());
}

// A picture as large as the limits let through, in a few hundred KB.
const QByteArray &large_png()
{
    static const QByteArray png = png_named(QStringLiteral("large.png"), 10000, 10000, qRgb(30, 90, 200));
    return png;
}

// The PNG with its header declaring another width, its CRC made again.
QByteArray declared_width(QByteArray png, quint32 width)
{
    qToBigEndian<quint32>(width, png.data() + 16);
    const auto *bytes = reinterpret_cast<const uchar *>(png.constData());
    qToBigEndian<quint32>(quint32(crc32(crc32(0L, Z_NULL, 0), bytes + 12, 17)), png.data() + 29);
    return png;
}
// A statement as an earlier client sends it (-1: a new one), showing `picture` by its path.
QByteArray earlier_statement(const QByteArray &id, const QByteArray &name, const QByteArray &picture)
{
    const QList<QByteArray> f = {id, " , , ", name, "Math", "1st", " ", "5", "0", "0", "0",
                                 "<p>Which? <img src=\"\"" + picture + "\"\" /></p>", "<p>A</p>++||----<p>B</p>",
                                 "NOW", "1", "Folder", "0"};
    return "teacher1+|-+|-" + wire_payload::join(f, wire::sep_fields);
}
}  // namespace

class ServerPicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Both sides of each check: the whole PNG of every size the limits take,
    // and the same bytes damaged or past them.
    void upload_read_from_its_bytes_data()
    {
        QTest::addColumn<QByteArray>("png");
        QTest::addColumn<QString>("name");
        const QByteArray small = coloured(Qt::red, QStringLiteral("pasted_image.png"));
        const QString long_name = QStringLiteral("a picture with a name long enough to be compressed.png");
        QTest::newRow("small") << small << QStringLiteral("pasted_image.png");
        QTest::newRow("long name") << coloured(Qt::red, long_name) << long_name;
        QTest::newRow("10000 x 10000") << large_png() << QStringLiteral("large.png");
        QTest::newRow("10001 x 10000 declared") << declared_width(large_png(), 10001) << QString();
        QByteArray changed = small;
        changed[changed.indexOf("IDAT") + 8] = char(changed[changed.indexOf("IDAT") + 8] ^ 0x20);
        QTest::newRow("a pixel byte changed") << changed << QString();
        QTest::newRow("cut before its end") << small.left(small.size() - 12) << QString();
        QTest::newRow("no name") << png_named(QString()) << QString();
        QTest::newRow("a JPEG") << QByteArray("\xff\xd8\xff\xe0 not a png") << QString();
    }

    void upload_read_from_its_bytes()
    {
        QFETCH(QByteArray, png);
        QFETCH(QString, name);
        QCOMPARE(uploaded_png_name(png), name);
    }

    // An earlier program gives the first paste of each computer one name:
    // the picture stored first stays; the same picture again is taken. A
    // name of its own is one picture's: edited, it is stored anew.
    void earlier_names_never_replace_a_picture()
    {
        QTemporaryDir dir;
        auto server = server_of_two_teachers(dir, QStringLiteral("pictures"));
        QVERIFY(server && server->start());
        const QByteArray red = coloured(Qt::red, QStringLiteral("pasted_image.png"));
        const QByteArray blue = coloured(Qt::blue, QStringLiteral("pasted_image.png"));
        WireClient first, second;
        QVERIFY(first.connect_to(server->port()) && second.connect_to(server->port()));
        QVERIFY(!first.login("teacher1", "pw one").isEmpty());
        QVERIFY(!second.login("teacher1", "pw one").isEmpty());
        first.send_block("IMP:", red);
        first.send_text("ASKLABELS", "teacher1");
        QCOMPARE(first.next().command, QByteArray("GETLABELS"));
        second.send_block("IMP:", blue);
        second.send_block("IMP:", red);
        second.send_text("IMS_STATEMENT", "teacher1---pasted_image.png");
        const wire_item back = second.next();
        QCOMPARE(back.tag, QByteArray("IMP:"));
        QCOMPARE(back.png, red);
        QVERIFY(server->wait_for_log("another picture is stored under pasted_image.png"));

        const QString own = QStringLiteral("pasted_image_0123456789abcdef.png");
        first.send_block("IMP:", coloured(Qt::red, own));
        first.send_text("ASKLABELS", "teacher1");
        QCOMPARE(first.next().command, QByteArray("GETLABELS"));
        second.send_block("IMP:", coloured(Qt::green, own));
        second.send_text("IMS_STATEMENT", "teacher1---" + own.toLatin1());
        QCOMPARE(second.next().png, coloured(Qt::green, own));
        QCOMPARE(count_of(server->log(), "another picture is stored under"), 1);
    }

    // An earlier client edits a picture of its statement in place and sends
    // it again under its name, the statement first: where the statements
    // name that picture from its folder only, the edit is stored; once
    // another computer's statement names it too, the first stays.
    void earlier_client_edits_its_own_picture()
    {
        QTemporaryDir dir;
        auto server = server_of_two_teachers(dir, QStringLiteral("edits"));
        QVERIFY(server && server->start());
        WireClient c;
        QVERIFY(c.connect_to(server->port()));
        QVERIFY(!c.login("teacher1", "pw one").isEmpty());
        const auto held = [&] {
            c.send_text("IMS_STATEMENT", "teacher1---pasted_image.png");
            return c.next().png;
        };
        const QByteArray red = coloured(Qt::red, QStringLiteral("pasted_image.png"));
        const QByteArray edited = coloured(Qt::darkRed, QStringLiteral("pasted_image.png"));
        c.send_text("ADD_STATEMENT", earlier_statement("-1", "Red", "C:\\Users\\ana\\images\\pasted_image.png"));
        QCOMPARE(c.next().command, QByteArray("STATEMENTS2"));
        c.send_block("IMP:", red);
        QCOMPARE(held(), red);
        // Edited there, its statement saved again (its path written with the other separators).
        c.send_text("ADD_STATEMENT", earlier_statement("1", "Red", "C:/Users/ana/images/pasted_image.png"));
        QCOMPARE(c.next().command, QByteArray("STATEMENTS2"));
        c.send_block("IMP:", edited);
        QCOMPARE(held(), edited);
        // Another computer's first paste under that name.
        c.send_text("ADD_STATEMENT", earlier_statement("-1", "Blue", "/home/ana/.local/share/zorvik/pasted_image.png"));
        QCOMPARE(c.next().command, QByteArray("STATEMENTS2"));
        c.send_block("IMP:", coloured(Qt::blue, QStringLiteral("pasted_image.png")));
        QCOMPARE(held(), edited);
        QVERIFY(server->wait_for_log("another picture is stored under pasted_image.png"));
        QCOMPARE(count_of(server->log(), "another picture is stored under"), 1);
    }

    // Eight of the largest pictures uploaded as another teacher logs in: she
    // is in, and the picture is stored as it came (how soon she is in:
    // bench/server/bench_pictures.cpp).
    void large_uploads_beside_another_login()
    {
        QTemporaryDir dir;
        auto server = server_of_two_teachers(dir, QStringLiteral("large"));
        QVERIFY(server && server->start());
        WireClient uploader, other;
        QVERIFY(uploader.connect_to(server->port()));
        QVERIFY(!uploader.login("teacher1", "pw one").isEmpty());
        uploader.send_raw(wire_payload::image_block("IMP:", large_png()).repeated(8));
        QVERIFY(other.connect_to(server->port()));
        QCOMPARE(last_command(other.login("teacher2", "pw two")), QByteArray("USER_LOGOS_LIST"));
        uploader.send_text("IMS_STATEMENT", "teacher1---large.png");
        const wire_item back = uploader.next();
        QCOMPARE(back.tag, QByteArray("IMP:"));
        QCOMPARE(back.png, large_png());
    }
};

QTEST_GUILESS_MAIN(ServerPicturesTest)
#include "server_pictures_test.moc"
