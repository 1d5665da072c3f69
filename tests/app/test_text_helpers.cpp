// Text preparation, rounding, answer letters, label look-ups and safe names.
#include "app/core/safe_name.h"
#include "app/core/text_helpers.h"
#include <QtTest>

// Calls each helper with fixed input and compares the result with a literal, with no files or
// shared state, so the slots can run in any order. Where a slot has a twin ending in _data, Qt
// Test runs the twin first to fill a table and then the slot once per row. Many helpers write
// through a reference argument, so several variables are given a marker value first, to tell a
// result that was written from one left alone. The expected values set down what happens on a
// miss, on empty input and at the limits.
class TestTextHelpers : public QObject {
    Q_OBJECT
private slots:
    void sanitize_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("single hyphen kept") << "a-b" << "a-b";
        // Three hyphens in a row change the treatment of the whole text: the lone hyphen before
        // "c" is blanked too, though the row above keeps one. Each becomes one blank, so the
        // length stays the same.
        QTest::newRow("triple hyphen blanks every hyphen") << "a---b-c" << "a   b c";
        QTest::newRow("bars and plus") << "x|y+z" << "x.y.z";
        QTest::newRow("quotes doubled") << "say \"hi\"" << "say \"\"hi\"\"";
        // A field never comes out empty: blanks alone shrink to one blank, and the empty text of
        // the next row grows to one.
        QTest::newRow("blanks only") << "   " << " ";
        QTest::newRow("empty") << "" << " ";
    }
    void sanitize()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        sanitize_message_field(in);
        QCOMPARE(in, out);
    }

    void replace_repeatedly_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("out");
        QTest::newRow("six semicolons") << ";;;;;;" << ";;;" << "; " << "; ; ";
        // The first three of five hyphens become "- ", leaving "a- --b". The blank parts the new
        // hyphen from the two that remain, so no further match forms.
        QTest::newRow("overlapping dashes") << "a-----b" << "---" << "- " << "a- --b";
        QTest::newRow("nothing to do") << "abc" << ";;;" << "; " << "abc";
    }
    void replace_repeatedly()
    {
        QFETCH(QString, in);
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        QFETCH(QString, out);
        replace_all_repeatedly(in, pattern, replacement);
        QCOMPARE(in, out);
        // A replacement that contained its own pattern could not meet this, so callers must not
        // pass one.
        QVERIFY(!in.contains(pattern));
    }

    void utf8_round_trip()
    {
        const QString text = QStringLiteral("Examen de Física — 1º €");
        const QString wire = utf8_as_latin1(text);
        // Each UTF-8 byte becomes the Latin-1 character of the same value, so toLatin1 gives back
        // the exact bytes. The 23 characters of the text become 29, since the accented letters
        // take two bytes each and the dash and the euro sign three.
        QCOMPARE(wire.toLatin1(), text.toUtf8());
        QCOMPARE(wire.size(), text.toUtf8().size());  // one character per byte
        QCOMPARE(latin1_as_utf8(wire), text);
        QCOMPARE(utf8_as_latin1(QString()), QString());
        // A NUL ends the text: what follows it is dropped, not converted.
        QCOMPARE(utf8_as_latin1(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")), QStringLiteral("ab"));
    }

    void rounding_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<unsigned>("decimals");
        QTest::addColumn<float>("out");
        // 0.125 is exact in binary, so this is a true half: 12.5 hundredths go up to 13.
        QTest::newRow("half up") << 0.125f << 2u << 0.13f;
        QTest::newRow("whole") << 7.0f << 0u << 7.0f;
        // Rounding halves to the even neighbour would give 2 here.
        QTest::newRow("2.5") << 2.5f << 0u << 3.0f;
        // Halves go up, not away from zero as std::round takes them, which would give -3.
        QTest::newRow("-2.5 towards plus infinity") << -2.5f << 0u << -2.0f;
    }
    void rounding()
    {
        QFETCH(float, value);
        QFETCH(unsigned, decimals);
        QFETCH(float, out);
        QCOMPARE(round_to_decimals(value, decimals), out);
    }

    void number_text()
    {
        QCOMPARE(double_to_text(2.0 / 3, 2), QStringLiteral("0.67"));
        QCOMPARE(double_to_text(3.0, 2), QStringLiteral("3.00"));
    }

    void letters()
    {
        // Only 1 to 13 have a letter of their own; zero, negatives and anything above 13 share
        // "N".
        const QList<QPair<int, QString>> cases = {{1, "A"}, {13, "M"}, {0, "N"}, {14, "N"}, {-1, "N"}};
        for (const auto &c : cases) {
            qint32 n = c.first;
            QString l;
            answer_number_to_letter(n, l);
            QCOMPARE(l, c.second);
        }
        // The way back is not symmetric: "N" stands for no single number, so it gives 1000, as do
        // lower case and empty text. The -5 set before each call shows that the number is written
        // even then.
        const QList<QPair<QString, int>> back = {{"A", 1}, {"M", 13}, {"N", 1000}, {"a", 1000}, {"", 1000}};
        for (const auto &c : back) {
            qint32 n = -5;
            letter_to_answer_number(c.first, n);
            QCOMPARE(n, c.second);
        }
        QStringList labels;
        list_answer_labels(labels);
        QCOMPARE(labels.size(), 14);
        QCOMPARE(labels.first(), QStringLiteral("a)"));
        QCOMPARE(labels.last(), QStringLiteral("n)"));
    }

    void label_lookups()
    {
        std::vector<struct_labels> labels(3);
        labels[0].label_name = "Maths";
        labels[0].QS_ref_number = "7";
        labels[0].color = QColor(10, 20, 30);
        labels[1].label_name = "Maths";  // a later duplicate is never seen
        labels[1].QS_ref_number = "8";
        labels[2].label_name = "Art";
        labels[2].QS_ref_number = "7";

        QColor c;
        QString name = "unchanged";
        // Labels 0 and 2 both have reference 7; the first in the list gives the name and the
        // colour.
        get_label_color_and_name(labels, "7", c, name);
        QCOMPARE(name, QStringLiteral("Maths"));
        QCOMPARE(c, QColor(10, 20, 30));
        name = "unchanged";
        // On a miss the two outputs differ: the name is left alone, while the colour is reset to a
        // fully transparent white.
        get_label_color_and_name(labels, "99", c, name);
        QCOMPARE(name, QStringLiteral("unchanged"));
        QCOMPARE(c, QColor(255, 255, 255, 0));

        QString ref;
        get_label_ref_number(labels, "Maths", ref);
        QCOMPARE(ref, QStringLiteral("7"));
        // With no labels the "7" from the call before is overwritten by a single blank, so a stale
        // reference cannot remain.
        get_label_ref_number({}, "Maths", ref);
        QCOMPARE(ref, QStringLiteral(" "));
        // Only the second "Maths" has reference 8, so a search by number does reach it; the
        // duplicate is hidden only when searching by name.
        get_label_name(labels, "8", name);
        QCOMPARE(name, QStringLiteral("Maths"));
        // Unlike get_label_color_and_name, this look-up replaces the name with a blank on a miss.
        get_label_name(labels, "0", name);
        QCOMPARE(name, QStringLiteral(" "));

        QStringList a{"x"}, b{" ", "y"};
        // The second call must add nothing. In b the blank already stands first and keeps its
        // place.
        ensure_blank_entry(a, b);
        ensure_blank_entry(a, b);
        QCOMPARE(a, QStringList({"x", " "}));
        QCOMPARE(b, QStringList({" ", "y"}));
    }

    void statement_records()
    {
        QStringList f;
        for (int k = 0; k < 16; ++k)
            f << QString::number(k + 1);
        f[6] = "x";  // invalid integer gives 0
        struct_statement s;
        // A bad number does not reject the record; only a wrong count of fields does, as the loop
        // below shows.
        QVERIFY(struct_statement::from_fields(f, s));
        QCOMPARE(s.ui32_statement_id, 1u);
        QCOMPARE(s.i32_difficulty, 0);
        QCOMPARE(s.i32_answers_inline, 16);
        QCOMPARE(s.QS_statement, QStringLiteral("11"));
        f[6] = "0";
        // Fields from index 7 on are written back just as they were read.
        QCOMPARE(s.to_fields().mid(7), f.mid(7));
        // One field fewer and one more than 16 are both refused.
        for (int n : {15, 17}) {
            QStringList g = f;
            while (g.size() < n) g << "x";
            while (g.size() > n) g.removeLast();
            struct_statement t;
            QVERIFY(!struct_statement::from_fields(g, t));
        }
    }

    void safe_names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::addColumn<QString>("made_safe");
        QTest::newRow("plain") << "teacher.one" << true << "teacher.one";
        QTest::newRow("accents") << "Núria" << true << "Núria";
        QTest::newRow("slash") << "a/b" << false << "a_b";
        QTest::newRow("backslash") << "a\\b" << false << "a_b";
        // A name made only of dots that mean a folder is replaced as a whole. In "traversal" below
        // the dots stay, since without the slashes they are ordinary characters.
        QTest::newRow("parent") << ".." << false << "_";
        QTest::newRow("dot") << "." << false << "_";
        QTest::newRow("empty") << "" << false << "_";
        QTest::newRow("traversal") << "../../etc" << false << ".._.._etc";
        // The name is built in pieces because a literal would end at the NUL.
        QTest::newRow("nul") << QString("a") + QChar(0) + "b" << false << "a_b";
        QTest::newRow("newline") << "a\nb" << false << "a_b";
        QTest::newRow("dots inside") << "a..b" << true << "a..b";
        // What a Windows share refuses: its characters, trailing dots and
        // blanks, the names of its devices; names that only look alike stay.
        QTest::newRow("formula of a sheet") << "1_Ana=HYPERLINK(\"http://x.com\";\"click\").csv" << false
                                            << "1_Ana=HYPERLINK(_http___x.com_;_click_).csv";
        // The two functions answer different questions. This name is accepted by
        // is_safe_path_component, yet safe_path_component still rewrites it, so a true answer does
        // not mean the name would stay unchanged.
        QTest::newRow("windows characters") << "a<b>c:d|e?f*g" << true << "a_b_c_d_e_f_g";
        QTest::newRow("trailing dot and blank") << "Notes. " << true << "Notes__";
        QTest::newRow("inner dots and blanks") << "Ana M. Ruiz.csv" << true << "Ana M. Ruiz.csv";
        QTest::newRow("device") << "CON" << true << "CON_";
        // The underscore goes after the device's name and before the extension, and case does not
        // matter. "LPT9.tar.gz" shows that the name ends at the first dot, not the last.
        QTest::newRow("device with an extension") << "nul.csv" << true << "nul_.csv";
        QTest::newRow("device, blank before the extension") << "Com1 .jpg" << true << "Com1_ .jpg";
        QTest::newRow("printer port") << "LPT9.tar.gz" << true << "LPT9_.tar.gz";
        QTest::newRow("port of a superscript digit") << "COM\u00B9" << true << "COM\u00B9_";
        QTest::newRow("printer port of a superscript digit") << "lpt\u00B3.csv" << true << "lpt\u00B3_.csv";
        QTest::newRow("not a device: longer") << "CONSOLE.csv" << true << "CONSOLE.csv";
        QTest::newRow("not a device: COM0") << "COM0.csv" << true << "COM0.csv";
        QTest::newRow("not a device: inside") << "a.CON" << true << "a.CON";
        // Past the file system's 255 bytes: cut at whole characters before the extension.
        QTest::newRow("255 bytes") << QString(251, 'a') + ".csv" << true << QString(251, 'a') + ".csv";
        // The extension's 4 bytes are kept, leaving 251 of the 255 for the letters.
        QTest::newRow("long, its extension kept") << QString(300, 'a') + ".csv" << true << QString(251, 'a') + ".csv";
        // 251 bytes hold 125 letters of two bytes, 250 in all; the odd byte goes unused, for a
        // total of 254.
        QTest::newRow("long, of two-byte letters") << QString(200, QChar(0xF1)) + ".jpg" << true
                                                   << QString(125, QChar(0xF1)) + ".jpg";
        QTest::newRow("long, no extension") << QString(300, 'a') << true << QString(255, 'a');
        // The 256 bytes are cut to 255, which leaves the blank at the end. Trailing blanks must
        // therefore be replaced after the cut, not before it.
        QTest::newRow("long, cut before a blank") << QString(254, 'a') + " b" << true << QString(254, 'a') + "_";
    }
    void safe_names()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QFETCH(QString, made_safe);
        QCOMPARE(is_safe_path_component(name), safe);
        QCOMPARE(safe_path_component(name), made_safe);
        // Whatever the input, the result must pass the check itself.
        QVERIFY(is_safe_path_component(safe_path_component(name)));
    }

    // One separator between a folder and what lies in it, whichever side brings one.
    void path_in_folder_joins_once()
    {
        QCOMPARE(path_in_folder(QStringLiteral("/w/my_tests/"), QStringLiteral("12_Maths")),
                 QStringLiteral("/w/my_tests/12_Maths"));
        QCOMPARE(path_in_folder(QStringLiteral("/w/my_tests"), QStringLiteral("12_Maths")),
                 QStringLiteral("/w/my_tests/12_Maths"));
        // Both sides bring a slash and one is kept; the slash at the end of the second part stays.
        QCOMPARE(path_in_folder(QStringLiteral("/w/"), QStringLiteral("/results/")), QStringLiteral("/w/results/"));
        QCOMPARE(path_in_folder(QStringLiteral("/w"), QStringLiteral("/results")), QStringLiteral("/w/results"));
        // An empty folder adds no slash, which would turn a relative name into a path from the
        // root.
        QCOMPARE(path_in_folder(QString(), QStringLiteral("a")), QStringLiteral("a"));
    }
};

// Nothing here needs a window, so this macro creates only a QCoreApplication and the test runs
// without a display.
QTEST_GUILESS_MAIN(TestTextHelpers)
#include "test_text_helpers.moc"
