// The labels, subjects and grades messages, without widgets.
#include "app/core/text_helpers.h"
#include "label_records.h"
#include "labels/label_wire.h"
#include <QtTest>


// Checks the exact text of the messages, since the separators inside it are what a reader splits
// on.
class TestLabelWire : public QObject {
    Q_OBJECT
private slots:
    void labels_message()
    {
        std::vector<struct_labels> two = wire_fixture();
        // As the window reads them: a degree not in its list as " ".
        two[1].QS_degree = QStringLiteral(" ");
        // The same colour in capitals must still be sent as "#ff0000", the form in the expected
        // message.
        two[0].color = QColor("#FF0000");
        const QString payload = label_wire::labels_payload(two);
        QCOMPARE(label_wire::labels_message("bob", payload), wire_fixture_message("bob"));
        // The callers get what the server stores, quotes single.
        QCOMPARE(label_wire::stored_form(payload).section("+++", 1, 1), QStringLiteral("Maths \"A\""));
        // Stored and saved again: the same bytes, not doubled twice.
        struct_labels again = two[0];
        // The stored name has single quotes again, so building the entry doubles them once and
        // matches the first one.
        again.label_name = label_wire::stored_form(payload).section("+++", 1, 1);
        QCOMPARE(label_wire::label_entry(again), label_wire::label_entry(two[0]));

        // An empty list still gives a complete message, with nothing after the "---".
        QCOMPARE(label_wire::labels_message("bob", label_wire::labels_payload({})), QStringLiteral("LABELS:bob---"));
        const QString accented = label_wire::labels_message(
            "bob", label_wire::label_entry(make_label("#000000", "Biología", false, "", "", "", "", "", "", "", "1")));
        // "í" travels as the two characters C3 and AD. The literal is split before "a" because "a"
        // is a hex digit and would otherwise be read as part of the escape.
        QVERIFY(accented.contains(QString::fromLatin1(QByteArray("Biolog\xc3\xad" "a"))));
        QCOMPARE(latin1_as_utf8(accented).section("+++", 1, 1), QStringLiteral("Biología"));
    }

    void attribute_payloads_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("payload");
        QTest::newRow("sorted entries") << "Topics" << QStringList{"Art", "Math"} << "Topics||Art+++Math";
        // The "||" after the caption stays even without entries, so the caption can still be split
        // off.
        QTest::newRow("none") << "Subjects" << QStringList{} << "Subjects||";
        // Blank entries are dropped before joining, so no empty place is left between two "+++".
        QTest::newRow("blank left out") << "S" << QStringList{"   ", "Art", "", "Math"} << "S||Art+++Math";
        QTest::newRow("only blanks") << "S" << QStringList{" ", "  "} << "S||";
        QTest::newRow("separators cleaned") << "S" << QStringList{"a|b", "c+d", "e---f", "say \"hi\""}
                                            << "S||a.b+++c.d+++e   f+++say \"\"hi\"\"";
        // The split after the caption stays put; its quotes stay single.
        QTest::newRow("caption with bars") << "a||b \"q\"" << QStringList{"x"} << "a..b \"q\"||x";
    }
    void attribute_payloads()
    {
        QFETCH(QString, caption);
        QFETCH(QStringList, entries);
        QFETCH(QString, payload);
        QCOMPARE(label_wire::attribute_payload(caption, entries), payload);
    }

    void attribute_message()
    {
        // The payload's "||" is kept, and "º" becomes its two UTF-8 bytes, one character each.
        QCOMPARE(label_wire::attribute_message("GRAD:", "bob", "Curso||1º"),
                 QStringLiteral("GRAD:bob---Curso||1") + QString::fromLatin1("\xc2\xba"));
    }

    void reference_numbers()
    {
        // The result is the largest number plus the second argument plus 1, and "x" is passed
        // over: 12 + 0 + 1 = 13, and below 12 + 99 + 1 = 112.
        QCOMPARE(label_wire::next_reference_number({"7", "12", "x"}, 0), QStringLiteral("13"));
        QCOMPARE(label_wire::next_reference_number({"7", "12", "x"}, 99), QStringLiteral("112"));
        QCOMPARE(label_wire::next_reference_number({}, 0), QStringLiteral("1"));
        // A blank and a negative number do not lower the start below 0, so 0 + 5 + 1 = 6.
        QCOMPARE(label_wire::next_reference_number({" ", "-4"}, 5), QStringLiteral("6"));
    }
};

// Runs with a core application only, so nothing tested here may open a window.
QTEST_GUILESS_MAIN(TestLabelWire)
#include "test_label_wire.moc"
