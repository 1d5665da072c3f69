// The decode limits judged from an image's own bytes, and every decoding
// helper held to them: hostile images refused before they are decoded, the
// ordinary ones beside them read at the size their decode gives.
#include "app/core/decode_limits.h"
#include "app/core/globals.h"
#include "app/file_helpers.h"
#include "app/image_helpers.h"
#include "app/message_box.h"
#include "tests/support/hostile_images.h"
#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>
#include <opencv2/imgproc.hpp>

namespace {
cv::Mat photo(int w, int h, int type = CV_8UC3)
{
    cv::Mat m(h, w, type);
    cv::RNG rng(7);
    rng.fill(m, cv::RNG::UNIFORM, 0, 256);
    cv::GaussianBlur(m, m, cv::Size(0, 0), 3);
    return m;
}

QImage flat(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}
}  // namespace

Q_DECLARE_METATYPE(decode_verdict)

class TestDecodeLimits : public QObject {
    Q_OBJECT
private slots:
    void images_judged_before_decoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<decode_verdict>("verdict");
        QTest::addColumn<QSize>("decoded");  // by Qt, where it is read
        const QSize none(0, 0);  // not read
        // A GIF is decoded onto its canvas, whatever its first frame says.
        QTest::newRow("GIF canvas behind one pixel")
            << hostile::gif({5000, 5000}, {{0, 0, 1, 1}}) << decode_verdict::allowed << QSize(5000, 5000);
        QTest::newRow("GIF frame past its canvas")
            << hostile::gif({100, 100}, {{11000, 0, 1, 1}, {0, 9500, 1, 1}}) << decode_verdict::too_many_pixels << none;
        QTest::newRow("GIF canvas past the pixels")
            << hostile::gif({65535, 65535}, {{0, 0, 1, 1}}) << decode_verdict::too_many_pixels << none;
        QTest::newRow("ordinary animated GIF")
            << hostile::gif({40, 30}, {{0, 0, 40, 30}, {5, 5, 10, 10}, {20, 10, 20, 20}}) << decode_verdict::allowed
            << QSize(40, 30);
        // An APNG is its first image to Qt; a frame past any decode's pixels is refused.
        QTest::newRow("ordinary APNG") << hostile::apng(flat(64, 48), {64, 48}) << decode_verdict::allowed
                                       << QSize(64, 48);
        QTest::newRow("APNG frame past the pixels")
            << hostile::apng(flat(64, 48), {20000, 20000}) << decode_verdict::too_many_pixels << none;
        QTest::newRow("PNG header past the pixels")
            << hostile::png_header_only({20000, 20000}) << decode_verdict::too_many_pixels << none;
        QTest::newRow("normal progressive JPEG")
            << hostile::progressive_jpeg(photo(300, 200)) << decode_verdict::allowed << QSize(300, 200);
        QTest::newRow("progressive JPEG, last scan repeated 300 times")
            << hostile::progressive_jpeg(photo(300, 200, CV_8UC1), 300) << decode_verdict::too_many_scans << none;
        // libjpeg skips bytes between its start and its first marker, as Qt's reader does.
        QTest::newRow("progressive JPEG of 306 scans, a stray byte after its start")
            << hostile::progressive_jpeg(photo(300, 200, CV_8UC1), 300).insert(2, '\0')
            << decode_verdict::too_many_scans << none;
        // A segment's length under 2 is skipped over by libjpeg, as no bytes.
        QTest::newRow("progressive JPEG of 306 scans, an empty segment after its first")
            << hostile::after_first_scan(hostile::progressive_jpeg(photo(300, 200, CV_8UC1), 300),
                                         QByteArray("\xff\xef\x00\x00", 4))
            << decode_verdict::too_many_scans << none;
        // Held whole before its first row, a progressive JPEG's own size is decoded.
        QTest::newRow("progressive JPEG framed past the pixels")
            << hostile::with_frame_size(hostile::progressive_jpeg(photo(64, 64)), {12000, 12000})
            << decode_verdict::too_many_pixels << none;
        // libjpeg decodes at the first frame header, not at a later one.
        QTest::newRow("progressive JPEG framed past the pixels, then framed small")
            << hostile::framed_twice(hostile::progressive_jpeg(photo(64, 64)), {12000, 12000})
            << decode_verdict::too_many_pixels << none;
        QTest::newRow("JPEG with an ordinary colour profile")
            << hostile::with_profile(hostile::encoded(photo(64, 64), {}), 3144) << decode_verdict::allowed
            << QSize(64, 64);
        QTest::newRow("JPEG with a colour profile past the limit")
            << hostile::with_profile(hostile::encoded(photo(64, 64), {}), kMostIccBytes + 1)
            << decode_verdict::profile_too_large << none;
        // A profile segment too short to hold any of it counts none.
        QTest::newRow("JPEG with a colour profile past the limit, beside a short segment")
            << hostile::with_profile(hostile::encoded(photo(64, 64), {}), kMostIccBytes + 1)
                   .insert(2, QByteArray("\xff\xe2\x00\x0eICC_PROFILE\0", 16))
            << decode_verdict::profile_too_large << none;
        const QByteArray whole = hostile::encoded(photo(400, 300), {});
        QTest::newRow("truncated JPEG") << whole.left(whole.size() / 2) << decode_verdict::allowed << QSize(400, 300);
    }
    void images_judged_before_decoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(decode_verdict, verdict);
        QFETCH(QSize, decoded);
        const image_facts facts = inspect_image(bytes);
        QCOMPARE(judge_decode(facts, false), verdict);
        const QImage image = read_image_data(bytes);
        QCOMPARE(image.size(), decoded);
        if (!decoded.isEmpty())
            QCOMPARE(facts.decoded, decoded);
        // The statement pictures' reader is told the size its decode gives.
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        QCOMPARE(reader_within_limits(reader), verdict == decode_verdict::allowed);
        if (!decoded.isEmpty())
            QCOMPARE(decoded_image_size(reader), decoded);
        // A file's reader, its header read first, is judged from the file's start.
        QTemporaryDir dir;
        QFile file(dir.filePath("picture"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        QImageReader from_file(file.fileName());
        from_file.setDecideFormatFromContent(true);
        (void)from_file.size();
        QCOMPARE(reader_within_limits(from_file), verdict == decode_verdict::allowed);
        QCOMPARE(read_statement_image(from_file, statement_image_fit::scaled).isNull(), verdict != decode_verdict::allowed);
        // OpenCV's decode is held the same, before it allocates.
        if (verdict != decode_verdict::allowed)
            QVERIFY(decode_image_bgr(bytes).empty());
    }

    // A JPEG of one scan decodes a row at a time: its own size counts only
    // where it is decoded whole.
    void one_scan_jpeg_counts_where_decoded_whole()
    {
        const QByteArray small = hostile::encoded(photo(64, 64), {});
        for (const QByteArray &big :
             {hostile::with_frame_size(small, {12000, 12000}), hostile::framed_twice(small, {12000, 12000})}) {
            const image_facts facts = inspect_image(big);
            QVERIFY(!facts.held_whole);
            QCOMPARE(judge_decode(facts, false), decode_verdict::allowed);
            QCOMPARE(judge_decode(facts, true), decode_verdict::too_many_pixels);
            QVERIFY(decode_image_bgr(big).empty());
        }
    }

    // The GIF's canvas sets what a statement keeps: a picture larger than it
    // keeps whole is scaled, never stored at its canvas's size.
    void statement_picture_of_a_gif_canvas_is_scaled()
    {
        QByteArray bytes = hostile::gif({5000, 5000}, {{0, 0, 1, 1}});
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        QVERIFY(!kept_whole_in_statement(decoded_image_size(reader)));
        const QImage image = read_statement_image(reader, statement_image_fit::whole_within_limit);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), statement_image_size(QSize(5000, 5000)));
    }

    // A large ordinary photo (6000 x 4000) is read for a statement at the size it keeps.
    void large_photo_as_a_statement_picture()
    {
        QByteArray bytes = hostile::encoded(photo(6000, 4000), {cv::IMWRITE_JPEG_QUALITY, 85});
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        QVERIFY(reader_within_limits(reader));
        const QImage image = read_statement_image(reader, statement_image_fit::scaled);
        QCOMPARE(image.size(), statement_image_size(QSize(6000, 4000)));
    }

    // Pasted or inserted, a picture past the limits is refused before the
    // teacher is asked anything; the GIF canvas is asked about and stored scaled.
    void statement_pictures_taken_in_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("stored");
        QTest::newRow("JPEG of 306 scans") << hostile::progressive_jpeg(photo(300, 200, CV_8UC1), 300) << false << false;
        QTest::newRow("APNG frame past the pixels") << hostile::apng(flat(64, 48), {20000, 20000}) << false << false;
        QTest::newRow("GIF canvas behind one pixel") << hostile::gif({5000, 5000}, {{0, 0, 1, 1}}) << true << true;
        QTest::newRow("ordinary animated GIF")
            << hostile::gif({40, 30}, {{0, 0, 40, 30}, {5, 5, 10, 10}}) << false << true;
        QTest::newRow("normal progressive JPEG") << hostile::progressive_jpeg(photo(300, 200)) << false << true;
    }
    void statement_pictures_taken_in()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, asked);
        QFETCH(bool, stored);
        QTemporaryDir images;
        __QS_path_user_statement_images = images.path() + QLatin1Char('/');
        QStringList questions;
        set_message_hook([&](const MessageRequest &s) {
            questions << s.text;
            return int(QMessageBox::Ok);
        });
        QString name;
        const statement_image_intake got = take_statement_image_data(bytes, name);
        set_message_hook(nullptr);
        QCOMPARE(!questions.isEmpty(), asked);
        QCOMPARE(got == statement_image_intake::stored, stored);
        if (!stored)
            return;
        const QImage kept = read_image_file(images.filePath(name));
        QVERIFY(!kept.isNull());
        QVERIFY(kept_whole_in_statement(kept.size()));
    }

    // Qt's own decoders, wherever the program calls them, make no more pixels.
    void qt_decoders_are_held_to_the_pixels()
    {
        QCOMPARE(qint64(QImageReader::allocationLimit()) << 20, (kMostDecodedPixels * 4 + (1 << 20) - 1) >> 20 << 20);
    }
};

QTEST_MAIN(TestDecodeLimits)
#include "test_decode_limits.moc"
