// Logos and statement images as the client sends them: the count limit,
// adding, removing, uploading, and the exact removal messages.
#include "app/file_chooser.h"
#include "connection/client_connection.h"
#include "connection/logo_transfer.h"
#include "connection/statement_images.h"
#include "connection_fixtures.h"
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtEndian>

namespace {
// What the client sent, sorted by kind. Order is kept within each list, but not between texts and
// blocks.
struct Sent {
    QList<QByteArray> texts;
    QList<QPair<QByteArray, QString>> blocks;  // tag, name
};

// Splits what the client wrote, reading blocks by their length.
Sent split_sent(QByteArray bytes)
{
    Sent out;
    while (bytes.size() >= 8) {
        const QByteArray tag = bytes.mid(4, 4);
        // Blocks are recognised before any search for the text marker, because image data may hold
        // any byte sequence.
        if (tag == "IMG:" || tag == "IMP:") {
            const qint32 length = qFromBigEndian<qint32>(bytes.constData());
            const QByteArray png = bytes.mid(8, length - __QBA_image_end_marker.size());
            QImage image;
            image.loadFromData(png);
            // The file name travels inside the image, as its text entry "name".
            out.blocks << qMakePair(tag, image.text(QStringLiteral("name")));
            bytes.remove(0, 8 + length);
            continue;
        }
        const qsizetype at = bytes.indexOf(__QBA_message_end_marker);
        if (at < 0)
            break;
        out.texts << bytes.left(at);
        bytes.remove(0, at + __QBA_message_end_marker.size());
    }
    return out;
}

// With no format given, Qt chooses it from the file suffix. A failing QVERIFY marks the test as
// failed but returns from this helper alone, so the caller goes on.
void save_image(const QString &path, QSize size, const char *format = nullptr)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(path, format));
}
}  // namespace

// Each test function and data row gets its own folders, a local server end and a client logged in
// to it. Tests call the transfer functions with that client, then read through sent() what reached
// the server end.
class TestImageTransfers : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<LocalPeer> peer;
    std::unique_ptr<ClientConnection> connection;
    std::unique_ptr<BoxRecorder> boxes;

    // Collects for the full 400 ms, in 20 steps of 20 ms, without stopping early: data may come in
    // pieces, and several tests must show that nothing comes. Reading consumes the bytes, so a
    // second call reports just what was sent since the first.
    Sent sent()
    {
        QByteArray bytes;
        for (int i = 0; i < 20; ++i) {
            QTest::qWait(20);
            bytes += peer->peer()->readAll();
        }
        return split_sent(bytes);
    }

private slots:
    void init()
    {
        // Replacing the pointer destroys the previous QTemporaryDir, which deletes its folder with
        // all the files of the test before.
        dir = std::make_unique<QTemporaryDir>();
        __QS_path_logos = dir->path() + QStringLiteral("/logos/");
        __QS_path_user_statement_images = dir->path() + QStringLiteral("/images/");
        QDir().mkpath(__QS_path_logos);
        QDir().mkpath(__QS_path_user_statement_images);
        boxes = std::make_unique<BoxRecorder>();
        peer = std::make_unique<LocalPeer>();
        connection = std::make_unique<ClientConnection>();
        connection->conectarse(QStringLiteral("127.0.0.1"), peer->port(), QStringLiteral("teacher1"),
                               QStringLiteral("pw"), QStringLiteral("2.3"));
        QVERIFY(peer->accept());
        // Connecting sends three messages. They are taken off here so that sent() does not report
        // them as the test's own.
        QCOMPARE(peer->read_messages(3).size(), 3);
    }
    void cleanup()
    {
        // The hooks capture local variables of the test by reference, and these are gone once it
        // returns.
        set_chooser_hook(nullptr);
        connection.reset();
        peer.reset();
        boxes.reset();
    }

    void logo_count_limit()
    {
        for (int i = 0; i < 30; ++i)
            save_image(__QS_path_logos + QStringLiteral("l%1.png").arg(i), QSize(2, 2));
        // Exactly 30 files, l0 to l29, still pass. The 31st is refused, and the single recorded
        // text shows that the first check raised no box.
        QVERIFY(check_number_of_logos());
        save_image(__QS_path_logos + QStringLiteral("l30.png"), QSize(2, 2));
        QVERIFY(!check_number_of_logos());
        QCOMPARE(boxes->texts(), QStringList{"Number of logos exceeds the maximum number permitted of 30. Please, "
                                             "remove old logos to add new ones!!"});
    }

    void bmp_logo_is_stored_as_jpeg_and_uploaded()
    {
        const QString picked = dir->path() + QStringLiteral("/logo.BMP");
        save_image(picked, QSize(20, 10), "BMP");
        set_chooser_hook([&](const ChooserRequest &r) {
            // On failure QCOMPARE expands to a plain return, which a lambda returning a string
            // cannot contain. The inner lambda returns nothing and so can hold it.
            [&] { QCOMPARE(r.title, QStringLiteral("Choose logo image")); }();
            return picked;
        });
        QListWidget list;
        add_logo_image(&list, connection.get(), nullptr);
        // The new suffix is appended to the full old name, not put in place of ".BMP".
        const QString stored = __QS_path_logos + QStringLiteral("logo.BMP.jpg");
        QImageReader reader(stored);
        // The format is found from the content, so this proves a real conversion and not just a
        // new name.
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(list.currentItem()->text(), QStringLiteral("logo.BMP.jpg"));
        const Sent s = sent();
        QCOMPARE(s.blocks.size(), 1);
        QCOMPARE(s.blocks[0].first, QByteArray("IMG:"));
        QCOMPARE(s.blocks[0].second, QStringLiteral("logo.BMP.jpg"));
    }

    void large_logo_asks_to_scale_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stored");
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
        QTest::newRow("scale") << int(QMessageBox::Ok) << true;
    }
    void large_logo_asks_to_scale()
    {
        QFETCH(int, answer);
        QFETCH(bool, stored);
        const QString picked = dir->path() + QStringLiteral("/big.bmp");
        // 600 x 300 pixels at three bytes each make 540,000 bytes, plus a small header.
        save_image(picked, QSize(600, 300), "BMP");  // about 540 KB
        QVERIFY(QFileInfo(picked).size() > kMaxImageFileBytes);
        set_chooser_hook([&](const ChooserRequest &) { return picked; });
        // The answer decides the outcome: Ok stores and uploads a scaled copy, Cancel does
        // neither.
        boxes->answer = answer;
        QListWidget list;
        add_logo_image(&list, connection.get(), nullptr);
        QCOMPARE(boxes->texts(), QStringList{"Image file exceeds the limit of 500 KB and can't be added."});
        QCOMPARE(boxes->boxes[0].default_button, QMessageBox::Cancel);
        const QImage copy(__QS_path_logos + QStringLiteral("big.bmp.jpg"));
        QCOMPARE(!copy.isNull(), stored);
        // Scaling keeps the 2:1 shape: 600 x 300 divided by 6 is 100 x 50.
        if (stored)
            QCOMPARE(copy.size(), QSize(100, 50));
        QCOMPARE(sent().blocks.size(), stored ? 1 : 0);
    }

    void cancelled_chooser_adds_nothing()
    {
        // An empty path is how the chooser reports that the user cancelled.
        set_chooser_hook([](const ChooserRequest &) { return QString(); });
        QListWidget list;
        add_logo_image(&list, connection.get(), nullptr);
        QCOMPARE(list.count(), 0);
        QVERIFY(sent().blocks.isEmpty());
    }

    void remove_logo_keeps_a_row_current_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("current");
        // Both rows expect b.png for different reasons: without c.png the row above becomes
        // current, without a.png the row below does.
        QTest::newRow("last row") << 2 << "b.png";
        QTest::newRow("first row") << 0 << "b.png";
    }
    void remove_logo_keeps_a_row_current()
    {
        QFETCH(int, row);
        QFETCH(QString, current);
        for (const char *n : {"a.png", "b.png", "c.png"})
            save_image(__QS_path_logos + QLatin1String(n), QSize(2, 2));
        QListWidget list;
        list.addItems({"a.png", "b.png", "c.png"});
        list.setCurrentRow(row);
        // The name is read first, since the item is no longer in the list after the removal.
        const QString name = list.item(row)->text();
        remove_logo(&list, QStringLiteral("teacher1"), connection.get());
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.currentItem()->text(), current);
        QVERIFY(!QFile::exists(__QS_path_logos + name));
        QCOMPARE(sent().texts, QList<QByteArray>{"REM_LOGO:teacher1---" + name.toLatin1()});

        // clearSelection leaves the current item in place, so this shows that removal goes by the
        // selection and not by the current row.
        list.clearSelection();
        remove_logo(&list, QStringLiteral("teacher1"), connection.get());
        QCOMPARE(list.count(), 2);
        QVERIFY(sent().texts.isEmpty());
    }

    void upload_skips_files_that_are_no_image()
    {
        save_image(__QS_path_user_statement_images + QStringLiteral("one.png"), QSize(3, 3));
        // The name says PNG but the content is text, so a check of the suffix alone would let it
        // through.
        QFile text(__QS_path_user_statement_images + QStringLiteral("two.png"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not an image");
        text.close();
        save_image(__QS_path_user_statement_images + QStringLiteral("three.jpg"), QSize(3, 3));
        const QStringList names{"one.png", "two.png", "three.jpg"};
        const QStringList uploaded =
            upload_images(names, QStringLiteral("statement images!!!"), QStringLiteral("IMP:"),
                          __QS_path_user_statement_images, connection.get());
        // The result lists the names that were sent, in the order given, which tells the caller
        // which ones were left out.
        QCOMPARE(uploaded, (QStringList{"one.png", "three.jpg"}));
        const Sent s = sent();
        QCOMPARE(s.blocks.size(), 2);
        QCOMPARE(s.blocks[1], qMakePair(QByteArray("IMP:"), QStringLiteral("three.jpg")));

        ClientConnection offline;  // a block that is not written is not reported as sent
        QCOMPARE(upload_images(names, QStringLiteral("x"), QStringLiteral("IMP:"), __QS_path_user_statement_images,
                               &offline),
                 QStringList{});
    }

    void statement_image_removal_message()
    {
        remove_statement_images_client({"a.png", "b.jpg"}, QStringLiteral("teacher1"), connection.get());
        // The user name is followed by +|-+|- and the names are joined by |-|++++, with nothing
        // after the last one.
        QCOMPARE(sent().texts, QList<QByteArray>{"REM_IM_STATEMENT:teacher1+|-+|-a.png|-|++++b.jpg"});
        // An empty list must send no message at all, not one with an empty name list.
        remove_statement_images_client({}, QStringLiteral("teacher1"), connection.get());
        remove_statement_images_from_server({}, QStringLiteral("teacher1"), connection.get());
        upload_statement_images({}, connection.get());
        const Sent none = sent();
        QVERIFY(none.texts.isEmpty() && none.blocks.isEmpty());
    }

    // Which pictures of a statement this computer lacks, and where it shows
    // them from: only a source naming a file that is not here counts, and it
    // shows from the folder's file of its name when there is one.
    void statement_sources_on_this_computer_data()
    {
        // The placeholders stand for paths that are known only when a row runs; the test function
        // replaces them in both source and shown.
        QTest::addColumn<QString>("source");    // %F our folder, %G a folder gone, %E a folder here
        QTest::addColumn<QString>("in_folder");  // a file of the folder, or none
        QTest::addColumn<QString>("missing");    // the name to fetch, or none
        QTest::addColumn<QString>("shown");      // the source as shown
        QTest::newRow("our folder's file") << "%Ffig.png" << "fig.png" << "" << "%Ffig.png";
        QTest::newRow("another computer's, here too") << "%Gfig.png" << "fig.png" << "" << "%Ffig.png";
        QTest::newRow("another computer's, not here") << "%Gfig.png" << "" << "fig.png" << "%Gfig.png";
        // The folder holds a file of the same name here, yet the source stays as it is because its
        // own file exists.
        QTest::newRow("a file elsewhere that exists") << "%Eother.png" << "other.png" << "" << "%Eother.png";
        // The percent code has to be decoded to find "a b.png" in the folder, and the URL gives
        // way to a plain path.
        QTest::newRow("file URL of a file gone") << "file:///gone/pics/a%20b.png" << "a b.png" << ""
                                                 << "%Fa b.png";
        // "C:" must be taken for a drive and not for a URL scheme, which would leave the source
        // alone as it does for a web link.
        QTest::newRow("Windows drive") << "C:/Users/t/images/fig.png" << "fig.png" << "" << "%Ffig.png";
        QTest::newRow("Windows backslashes") << "C:\\Users\\t\\fig.png" << "" << "fig.png"
                                             << "C:\\Users\\t\\fig.png";
        // The source is HTML text: &amp; becomes & for the file lookup, and the rewritten source
        // has it escaped again.
        QTest::newRow("HTML characters") << "%GQ&amp;A.png" << "Q&A.png" << "" << "%FQ&amp;A.png";
        QTest::newRow("relative name") << "fig.png" << "fig.png" << "" << "fig.png";
        // A relative name is left unchanged and not asked for, even when the folder has no such
        // file.
        QTest::newRow("relative, not here") << "fig.png" << "" << "" << "fig.png";
        QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo=" << "" << "" << "data:image/png;base64,iVBORw0KGgo=";
        QTest::newRow("web link") << "https://example.com/fig.png" << "fig.png" << "" << "https://example.com/fig.png";
        QTest::newRow("resource") << ":/myresources/IconOK.png" << "" << "" << ":/myresources/IconOK.png";
        // The last part of the path is "..", which is no file name and must not be requested as
        // one.
        QTest::newRow("parent folder as name") << "%G.." << "" << "" << "%G..";
    }

    void statement_sources_on_this_computer()
    {
        QFETCH(QString, source);
        QFETCH(QString, in_folder);
        QFETCH(QString, missing);
        QFETCH(QString, shown);
        const QString elsewhere = dir->path() + QStringLiteral("/desk/");
        QDir().mkpath(elsewhere);
        // This file is made for all rows, but only sources with %E point to it.
        save_image(elsewhere + QStringLiteral("other.png"), QSize(2, 2));
        if (!in_folder.isEmpty())
            save_image(__QS_path_user_statement_images + in_folder, QSize(2, 2));
        const auto place = [&](QString text) {
            return text.replace(QLatin1String("%F"), __QS_path_user_statement_images)
                .replace(QLatin1String("%G"), QStringLiteral("/gone/Zorvik/users/t/statements/images/"))
                .replace(QLatin1String("%E"), elsewhere);
        };
        // The source goes in through a single arg() call, which does not look at the inserted text
        // again, so the %20 of the URL row survives.
        const QString html = QStringLiteral("<p>Q <img src=\"%1\" /></p>").arg(place(source));
        // The same statement is passed twice, and a missing picture must still be listed once.
        QCOMPARE(missing_statement_images({html, html}), missing.isEmpty() ? QStringList() : QStringList{missing});
        // Comparing the whole paragraph shows that nothing outside the src value was changed.
        QCOMPARE(statement_images_here(html), QStringLiteral("<p>Q <img src=\"%1\" /></p>").arg(place(shown)));
    }
};

// The tests create list widgets, which need a QApplication; the macro creates one when Qt Widgets
// is in use.
QTEST_MAIN(TestImageTransfers)
#include "tst_image_transfers.moc"
