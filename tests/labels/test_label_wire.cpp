// The labels, subjects and grades messages and the CSV lines, without widgets.
#include "app/core/csv_writer.h"
#include "app/core/text_helpers.h"
#include "labels/label_wire.h"
#include <QtTest>

namespace {
struct_labels label(const QString &color, const QString &name, bool academic, const QString &degree,
                    const QString &matter, const QString &subject, const QString &grade, const QString &department,
                    const QString &group, const QString &description, const QString &ref)
{
    struct_labels l;
    l.color = QColor(color);
    l.label_name = name;
    l.b_academic = academic;
    l.QS_degree = degree;
    l.QS_matter = matter;
    l.QS_subject = subject;
    l.QS_grade = grade;
    l.QS_department = department;
    l.QS_group = group;
    l.QS_description = description;
    l.QS_ref_number = ref;
    return l;
}
}  // namespace

class TestLabelWire : public QObject {
    Q_OBJECT
private slots:
    void labels_message()
    {
        const std::vector<struct_labels> two{
            label("#FF0000", "Maths \"A\"", true, "School", "Art", "Algebra", " ", "", "", "x---y", "7"),
            label("#00ff00", "a|b+c", false, " ", " ", " ", " ", "D", "G", "d", "12")};
        const QString payload = label_wire::labels_payload(two);
        QCOMPARE(label_wire::labels_message("bob", payload),
                 QStringLiteral("LABELS:bob---#ff0000+++Maths \"\"A\"\"+++1+++School+++Art+++Algebra+++ +++ +++ +++"
                                "x   y+++7||#00ff00+++a.b.c+++0+++ +++ +++ +++ +++D+++G+++d+++12"));
        // The callers get what the server stores, quotes single.
        QCOMPARE(label_wire::stored_form(payload).section("+++", 1, 1), QStringLiteral("Maths \"A\""));
        // Stored and saved again: the same bytes, not doubled twice.
        struct_labels again = two[0];
        again.label_name = label_wire::stored_form(payload).section("+++", 1, 1);
        QCOMPARE(label_wire::label_entry(again), label_wire::label_entry(two[0]));

        QCOMPARE(label_wire::labels_message("bob", label_wire::labels_payload({})), QStringLiteral("LABELS:bob---"));
        const QString accented = label_wire::labels_message(
            "bob", label_wire::label_entry(label("#000000", "Biología", false, "", "", "", "", "", "", "", "1")));
        QVERIFY(accented.contains(QString::fromLatin1(QByteArray("Biolog\xc3\xad" "a"))));
        QCOMPARE(latin1_as_utf8(accented).section("+++", 1, 1), QStringLiteral("Biología"));
    }

    void attribute_payloads_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("payload");
        QTest::newRow("sorted entries") << "Topics" << QStringList{"Art", "Math"} << "Topics||Art+++Math";
        QTest::newRow("none") << "Subjects" << QStringList{} << "Subjects||";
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
        QCOMPARE(label_wire::attribute_message("GRAD:", "bob", "Curso||1º"),
                 QStringLiteral("GRAD:bob---Curso||1") + QString::fromLatin1("\xc2\xba"));
    }

    void reference_numbers()
    {
        QCOMPARE(label_wire::next_reference_number({"7", "12", "x"}, 0), QStringLiteral("13"));
        QCOMPARE(label_wire::next_reference_number({"7", "12", "x"}, 99), QStringLiteral("112"));
        QCOMPARE(label_wire::next_reference_number({}, 0), QStringLiteral("1"));
        QCOMPARE(label_wire::next_reference_number({" ", "-4"}, 5), QStringLiteral("6"));
    }

    void csv_fields_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "Maths A" << "Maths A";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("separator") << "a;b" << "\"a;b\"";
        QTest::newRow("quote") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
        QTest::newRow("line break") << "one\ntwo" << "\"one\ntwo\"";
        QTest::newRow("carriage return") << "one\rtwo" << "\"one\rtwo\"";
    }
    void csv_fields()
    {
        QFETCH(QString, value);
        QFETCH(QString, field);
        QCOMPARE(csv_field(value), field);
        QCOMPARE(csv_line({value, "x"}), field + ";x\n");
    }
};

QTEST_GUILESS_MAIN(TestLabelWire)
#include "test_label_wire.moc"
