// The scans of an input folder: listing, renaming names the program cannot
// use, and the size, orientation and width rules applied before correcting.
#include "correction/folder_run.h"
#include "correction/test_images.h"
#include "app/core/latin_letters.h"
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <opencv2/imgcodecs.hpp>

namespace {
// Exercises the folder functions on real files, each test in a temporary folder of its own, so no
// test depends on another or on their order. Listing is checked by the names it returns, while
// renaming and loading are checked by what they return, by the name they hand back and by what the
// folder holds afterwards. A slot ending in _data supplies the rows for the slot of the same name,
// which QtTest runs once per row. The pictures are plain coloured sheets, since only their size
// matters here.
void make_image(const QString &path, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(200, 210, 220));
    QVERIFY(img.save(path));
}
}  // namespace

class TestScanListing : public QObject {
    Q_OBJECT
private slots:
    void lists_scans_by_suffix_in_name_order()
    {
        QTemporaryDir dir;
        const QString f = dir.path() + "/";
        // The files stay empty: a listing goes by suffix in either case, not by content. f.png.bak
        // is left out because only what follows the last dot counts.
        for (const char *n : {"b.PNG", "a.jpeg", "C.Jpg", "d.bmp", "e.txt", "f.png.bak"})
            QFile(f + n).open(QIODevice::WriteOnly);
        QDir().mkpath(f + "g.png");  // a folder, not a scan
        // The order is by character code, so the capital C comes before the small a.
        QCOMPARE(test_image_names(f), (QStringList{"C.Jpg", "a.jpeg", "b.PNG", "d.bmp"}));
        // Starting at -1 shows that the 4 is written by the call.
        qint32 count = -1;
        list_test_images(f, count);
        QCOMPARE(count, 4);
        // This has to come before the call that warns, and the test fails if the warning does not
        // appear word for word.
        QTest::ignoreMessage(QtWarningMsg, "Cannot find the input directory");
        list_test_images(f + "missing/", count);
        // The count still held 4, so a missing folder must set it back to 0 and not leave it
        // alone.
        QCOMPARE(count, 0);
    }

    // Each letter written as its nearest Latin letters, never dropped.
    void renames_to_a_usable_name_data()
    {
        QTest::addColumn<QString>("name");
        // What follows the number and underscore put before the new name.
        QTest::addColumn<QString>("kept");
        // Brackets go but blanks stay, and the suffix keeps its capitals.
        QTest::newRow("accents and blanks") << QString::fromUtf8("Résumé (2).JPG") << "Resume 2.JPG";
        QTest::newRow("Polish") << QString::fromUtf8("skan_Łukasz_Żółć.jpg") << "skan_Lukasz_Zolc.jpg";
        QTest::newRow("Greek") << QString::fromUtf8("σάρωση_Αδριανός.jpg") << "sarosi_Adrianos.jpg";
        QTest::newRow("Latin and Greek") << QString::fromUtf8("enquesta_Łucja_Ζωή.jpg") << "enquesta_Lucja_Zoi.jpg";
        QTest::newRow("Cyrillic") << QString::fromUtf8("анкета_Жанна_Щукина_Юрьевна.png")
                                  << "anketa_Zhanna_Shchukina_Yurevna.png";
        QTest::newRow("letters of their own") << QString::fromUtf8("Søren_Æbelø_Straße_Þór.bmp")
                                              << "Soren_Aebelo_Strasse_Thor.bmp";
        // Here the accent is a character of its own after the e, so it must vanish without leaving
        // a gap or a stray sign.
        QTest::newRow("decomposed accents") << QString::fromUtf8("Jose\u0301.png") << "Jose.png";
        QTest::newRow("Catalan and ordinals") << QString::fromUtf8("Coŀlegi_2º_1ª_µ.jpg") << "Collegi_2o_1a_m.jpg";
        QTest::newRow("Kazakh and Tatar") << QString::fromUtf8("Әлия_Ғалым_Қайрат_Өмір_Ұлан_Үміт_Һади.jpg")
                                          << "Aliya_Galym_Kayrat_Omir_Ulan_Umit_Hadi.jpg";
        // Each pair is a single character, and its case is kept: the title-case one gives Dz, the
        // small one dz.
        QTest::newRow("digraph letters") << QString::fromUtf8("ǅǆ_ǈǉ_ǋǌ_Əli.png") << "Dzdz_Ljlj_Njnj_Eli.png";
        // As a Mac keeps names: letters and their marks apart; spelled as the letters they make.
        QTest::newRow("decomposed Cyrillic and Greek")
            << QString::fromUtf8("Андрій_Йосип_Ёлка_ΐ.png").normalized(QString::NormalizationForm_D)
            << in_latin_letters(QString::fromUtf8("Андрій_Йосип_Ёлка_ΐ.png"));
    }

    // Every letter of the Latin, Greek and Cyrillic blocks leaves Latin
    // letters in a file name; only the Cyrillic hard and soft signs, no sound
    // of their own, are not written, and modifier letters (a numeral sign, an
    // apostrophe) need not be.
    void every_letter_of_the_blocks_is_spelled()
    {
        // Matches whatever is not a plain letter, digit, blank, dot or underscore, so removing it
        // leaves what a file name can keep.
        static const QRegularExpression kNotKept(QStringLiteral("[^A-Za-z0-9 ._]"));
        const QString unwritten = QString::fromUtf8("ЪЬъь");
        QStringList dropped;
        for (const auto [first, last] : {std::pair{0x80, 0x24F}, std::pair{0x370, 0x3FF}, std::pair{0x400, 0x4FF}})
            for (int code = first; code <= last; ++code) {
                const QChar c(code);
                // The ranges also hold signs, marks and unassigned codes, which owe no spelling.
                if (!c.isLetter() || c.category() == QChar::Letter_Modifier || unwritten.contains(c))
                    continue;
                const QString latin = in_latin_letters(QString(c));
                // remove() changes the string it is called on, so it works on a copy and the
                // report can still show the full spelling.
                if (QString(latin).remove(kNotKept).isEmpty())
                    dropped << QStringLiteral("U+%1 %2 -> \"%3\"").arg(code, 4, 16, QLatin1Char('0')).arg(c).arg(latin);
            }
        // Failures are gathered first, so one run names every letter that lacks a spelling.
        QVERIFY2(dropped.isEmpty(), qPrintable(dropped.join(QLatin1Char('\n'))));
        QCOMPARE(in_latin_letters(unwritten), QString());
    }
    void renames_to_a_usable_name()
    {
        QFETCH(QString, name);
        QFETCH(QString, kept);
        QTemporaryDir dir;
        const QString f = dir.path() + "/";
        QFile(f + name).open(QIODevice::WriteOnly);
        QString renamed;
        QCOMPARE(sanitize_image_name(f, name, renamed), 1);
        // Digits cannot run past an underscore, so the first one ends the number:
        // 12_skan_Lukasz.jpg splits into 12 and skan_Lukasz.jpg.
        const QRegularExpressionMatch m = QRegularExpression("^(\\d+)_(.*)$").match(renamed);
        QVERIFY2(m.hasMatch(), qPrintable(renamed));
        QCOMPARE(m.captured(2), kept);
        // Five digits at most keep the prefix within six bytes, which the 250 bytes reckoned in
        // the long-name test rely on.
        QVERIFY(m.captured(1).toInt() <= 99998);
        QVERIFY(QFile::exists(f + renamed));
        QString untouched = "same";
        QCOMPARE(sanitize_image_name(f + "missing/", "x.png", untouched), 0);
        QCOMPARE(untouched, QString("same"));
    }

    // A name whose Latin letters take more than the file system's 255 bytes
    // is shortened, its extension kept; one that fits is left whole; a
    // rename that fails is said as a failure, with no new name.
    void long_names_fit_the_file_system()
    {
        QTemporaryDir dir;
        const QString f = dir.path() + "/";
        // 80 characters of 3 bytes and 4 for the suffix, so the file itself can still be created.
        const QString cjk = QString(80, QChar(0x4E2D)) + QStringLiteral(".png");  // 244 bytes as UTF-8
        // Without this the name would fit once spelled out, and the shortening would go untested.
        QVERIFY(in_latin_letters(cjk).toUtf8().size() > 255);
        const QString fits = QString(240, QLatin1Char('a')) + QStringLiteral(".jpg");  // 244 + "99998_" = 250
        for (const QString &name : {cjk, fits}) {
            QFile file(f + name);
            QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
            file.write("scan");
            file.close();
            QString renamed;
            QCOMPARE(sanitize_image_name(f, name, renamed), 1);
            QVERIFY2(renamed.toUtf8().size() <= 255, qPrintable(renamed));
            QVERIFY(QFile::exists(f + renamed));
            // The file is moved, not copied: the old name must be gone.
            QVERIFY(!QFile::exists(f + name));
            const QRegularExpressionMatch m = QRegularExpression("^\\d+_(.*)$").match(renamed);
            QVERIFY(m.hasMatch());
            if (name == fits) {
                QCOMPARE(m.captured(1), fits);
            } else {
                QVERIFY(m.captured(1).endsWith(QStringLiteral(".png")));
                // With the 4 characters of .png taken off, the rest must be the beginning of the
                // full spelling, so only its end may be cut.
                QVERIFY(in_latin_letters(cjk).startsWith(m.captured(1).chopped(4)));
            }
        }
        QString untouched = QStringLiteral("same");
        // Here the folder exists and only the file is missing.
        QCOMPARE(sanitize_image_name(f, QStringLiteral("not_there.png"), untouched), 0);
        QCOMPARE(untouched, QStringLiteral("same"));
    }

    void size_orientation_and_width_rules_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QSize>("corrected");  // empty: passed over
        QTest::newRow("landscape is turned") << 1200 << 900 << QSize(900, 1200);
        QTest::newRow("too narrow") << 794 << 1200 << QSize();
        // It differs from the first row only in its long side, 1123 against 1200, so that side
        // alone gets it passed over.
        QTest::newRow("too small landscape") << 1123 << 900 << QSize();
        QTest::newRow("exactly the limit") << 3000 << 3200 << QSize(3000, 3200);
        // 2500 / 3508 * 3600 is 2565.56, and the height is cut down to 2565, not rounded.
        QTest::newRow("wide is reduced") << 3508 << 3600 << QSize(2500, int(2500.0 / 3508 * 3600));
    }
    void size_orientation_and_width_rules()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QSize, corrected);
        QTemporaryDir dir;
        const QString f = dir.path() + "/";
        make_image(f + "s.png", w, h);
        QString name = "s.png";
        const cv::Mat scan = load_scan_for_correction(f, name, true);
        QCOMPARE(name, QString("s.png"));
        // A default QSize is -1 by -1 and so not valid. A scan passed over must also keep its size
        // on disk, neither turned nor reduced.
        if (!corrected.isValid()) {
            QVERIFY(scan.empty());
            QCOMPARE(QImage(f + name).size(), QSize(w, h));
            return;
        }
        QCOMPARE(QSize(scan.cols, scan.rows), corrected);
        QCOMPARE(scan.type(), CV_8UC3);
        // What is corrected is what the file now holds.
        QCOMPARE(QImage(f + name).size(), corrected);
    }

    // A scan passed over says why, as its bytes tell it: a scan's name with
    // no image in it was damaged, or never was one, whatever its suffix says.
    void scans_passed_over_say_why_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("reason");
        QTest::newRow("empty, as one still being written") << QByteArray() << int(unread_reason::unreadable);
        QTest::newRow("a web page saved under its name")
            << QByteArray("<html><body>Not found</body></html>") << int(unread_reason::unreadable);
        // The length is given because the bytes contain zeros, and without it the array would end
        // after the third byte.
        QTest::newRow("a TIFF under its name") << QByteArray("II*\0\x08\0\0\0", 8) << int(unread_reason::other_kind);
    }
    void scans_passed_over_say_why()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, reason);
        QTemporaryDir dir;
        const QString f = dir.path() + "/";
        QFile file(f + "scan.jpg");
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        QString name = "scan.jpg";
        unread_file why;
        // With false the file keeps its name, so the reason must carry the name it came with.
        QVERIFY(load_scan_for_correction(f, name, false, nullptr, nullptr, nullptr, &why).empty());
        QCOMPARE(why.name, name);
        QCOMPARE(int(why.reason), reason);
    }

    void deep_and_grey_scans_load_as_8_bit_colour()
    {
        QTemporaryDir dir;
        const QString f = dir.path() + "/";
        // cv::Mat takes rows first, so this is 900 wide and 1200 high, a size the rules accept.
        // The value 40000 does not fit in 8 bits, so the depth really has to be converted.
        cv::imwrite(QFile::encodeName(f + "deep.png").toStdString(), cv::Mat(1200, 900, CV_16UC1, cv::Scalar(40000)));
        cv::imwrite(QFile::encodeName(f + "grey.png").toStdString(), cv::Mat(1200, 900, CV_8UC1, cv::Scalar(90)));
        for (const char *n : {"deep.png", "grey.png"}) {
            QString name = n;
            const cv::Mat scan = load_scan_for_correction(f, name, true);
            QCOMPARE(scan.type(), CV_8UC3);
        }
    }

    void names_that_would_break_a_row_are_renamed()
    {
        QTemporaryDir dir;
        const QString f = dir.path() + "/";
        // A comma or a quote would split or unbalance a comma-separated row.
        make_image(f + "ana, \"b\".png", 900, 1200);
        QString name = "ana, \"b\".png";
        QVERIFY(!load_scan_for_correction(f, name, true).empty());
        QVERIFY2(QRegularExpression("^\\d+_ana b\\.png$").match(name).hasMatch(), qPrintable(name));
        QVERIFY(QFile::exists(f + name));
        // A file that does not load is renamed once and tried again; a
        // re-correction renames nothing.
        QFile(f + QString::fromUtf8("broken é.png")).open(QIODevice::WriteOnly);
        name = QString::fromUtf8("broken é.png");
        QVERIFY(load_scan_for_correction(f, name, false).empty());
        QCOMPARE(name, QString::fromUtf8("broken é.png"));
        // The name is passed in and handed back, so it must be the one on disk at each call. The
        // load still fails, but the new name stays.
        QVERIFY(load_scan_for_correction(f, name, true).empty());
        QVERIFY2(QRegularExpression("^\\d+_broken e\\.png$").match(name).hasMatch(), qPrintable(name));
    }
};

// No test opens a window, so the program runs without a display.
QTEST_GUILESS_MAIN(TestScanListing)
#include "test_scan_listing.moc"
