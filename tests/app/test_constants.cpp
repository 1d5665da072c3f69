// Wire markers, separators, theme styles, start values and the translations.
#include "app/core/globals.h"
#include "app/core/wire_constants.h"
#include "app/window_helpers.h"
#include <QApplication>
#include <QTranslator>
#include <QWidget>
#include <QtTest>

// Pins literal values the program depends on: two byte markers, four separators, the globals'
// start values, the style sheet built for each theme number and the translations of one word. The
// first three slots only compare globals with literals. The themes and translations slots run once
// per row of their _data partner, which supplies the input and the expected text. Qt Test runs
// slots in declaration order, so the start values are read before themes writes to the shared
// colour global.
class TestConstants : public QObject {
    Q_OBJECT
private slots:
    void markers()
    {
        const QByteArray &m = __QBA_message_end_marker;
        QCOMPARE(m.size(), 104);
        // Plain char may be signed, where byte 0xF1 reads as -15; the cast makes the comparison
        // hold on either kind of platform.
        QCOMPARE(static_cast<unsigned char>(m.at(32)), 0xF1u);
        // The marker ends in line feed then carriage return, the reverse of the usual CR LF, so
        // the order of the two bytes matters.
        QCOMPARE(m.at(102), '\n');
        QCOMPARE(m.at(103), '\r');
        QVERIFY(m.startsWith("vyyw.ptmbzrgtbzwmcxcxgtbmgzvtbmc\xF1gtpw"));
        QVERIFY(m.contains("-porvex-mimim804917362051749208wzpz47"));
        const QByteArray &i = __QBA_image_end_marker;
        QCOMPARE(i.size(), 98);
        QCOMPARE(static_cast<unsigned char>(i.at(7)), 0xF1u);
        QVERIFY(!i.contains('\n') && !i.contains('\r'));
        QVERIFY(i.endsWith("9051vrbotmwnzpxeuzrgsqbyvtwcj"));
        QCOMPARE(m, wire::message_end_marker());
        QCOMPARE(i, wire::image_end_marker());
    }

    void separators()
    {
        QCOMPARE(__QS_sep_records, QStringLiteral("|||+++---"));
        QCOMPARE(__QS_sep_fields, QStringLiteral("|-|++++"));
        QCOMPARE(__QS_sep_answers, QStringLiteral("++||----"));
        QCOMPARE(__QS_sep_user, QStringLiteral("+|-+|-"));
    }

    void start_values()
    {
        QCOMPARE(__QS_decimal_point, QStringLiteral("."));
        QCOMPARE(__QS_language, QStringLiteral("es"));
        QCOMPARE(__ui32_bg_color, 0u);
        QCOMPARE(__ui32_use_margins_pdf, 1u);
        QCOMPARE(__ui32_open_info_marks, 1u);
        QCOMPARE(__ui32_num_files_pdf, 0u);
        QVERIFY(__QS_path_data.isEmpty() && __QS_path_user.isEmpty() && __QS_path_workspace.isEmpty());
        QCOMPARE(__i32_max_image_width, 3000);
        QCOMPARE(__i32_reduced_image_width, 2500);
        QVERIFY(__b_logo_download_messages_enabled);
    }

    void themes_data()
    {
        QTest::addColumn<quint32>("theme");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<int>("blanks");
        QTest::newRow("silver") << 0u << "rgba(220, 220, 160, 255)" << 2;
        QTest::newRow("gray") << 1u << "rgba(155, 155, 170, 255)" << 2;
        QTest::newRow("black") << 2u << "rgba(70, 70, 70, 255)" << 2;
        QTest::newRow("blue") << 3u << "rgba(84, 120, 210, 255)" << 1;
        QTest::newRow("brown") << 4u << "rgba(202, 169, 97, 255)" << 2;
        // A number outside 0 to 4 must give the same sheet as 0.
        QTest::newRow("unknown is silver") << 7u << "rgba(220, 220, 160, 255)" << 2;
    }
    void themes()
    {
        QFETCH(quint32, theme);
        QFETCH(QString, stop);
        QFETCH(int, blanks);
        __ui32_bg_color = theme;
        QWidget w;
        apply_background_style(QStringLiteral("print_permutations"), &w);
        const QString sheet = w.styleSheet();
        // The count of spaces after the colon is part of the expected text: blue has one,
        // "background: qlineargradient(", and the other rows two.
        QVERIFY(sheet.startsWith(QStringLiteral("print_permutations{background:") + QString(blanks, ' ') +
                                 QStringLiteral("qlineargradient(")));
        QVERIFY(sheet.contains(QStringLiteral("stop:0.417476 ") + stop));
        QVERIFY(sheet.endsWith(QStringLiteral("));}")));
        // The colour is a global that outlives the row, so it goes back to its start value 0.
        __ui32_bg_color = 0;
    }

    void translations_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::newRow("no German: English") << "de_DE" << "NamE";
        QTest::newRow("English") << "en_GB" << "Name";
        QTest::newRow("Catalan") << "ca_ES" << "Nom";
        QTest::newRow("Spanish") << "es_ES" << "Nombre";
    }
    void translations()
    {
        QFETCH(QString, locale);
        QFETCH(QString, name);
        QTranslator t;
        const bool loaded = t.load(QStringLiteral(":/myresources/trans_") + locale);
        // Only the German load may fail; the translator then stays empty and the lookup returns
        // the source text "NamE" itself.
        QCOMPARE(loaded, locale != QLatin1String("de_DE"));
        QApplication::installTranslator(&t);
        QCOMPARE(QCoreApplication::translate("", "NamE"), name);
        QApplication::removeTranslator(&t);
    }
};

// A QWidget needs a QApplication, which this main creates before the slots run.
QTEST_MAIN(TestConstants)
#include "test_constants.moc"
