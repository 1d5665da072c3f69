// The statement print options record: parsing, field counts, flags, round trip,
// and the exchange with the editor's 40 widgets.
#include "app/core/statement_config.h"
#include "app/core/statement_config_fields.h"
#include "app/core/wire_constants.h"
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>
#include <memory>

namespace {
// The separator comes from the wire constant, so a change there reaches every join and split
// below.
const QString kSep = QString::fromLatin1(wire::sep_fields);

// Field k holds (k % 3) + 1, so the values run 1, 2, 3, 1 and so on. None is zero, which makes a
// flag read from one of them true, and the value at a position can be worked out: field 2 gives 3,
// field 19 gives 2.
QStringList numbered_fields(int n)
{
    QStringList f;
    for (int k = 0; k < n; ++k)
        f << QString::number((k % 3) + 1);
    return f;
}

// A stand-in for the test editor's statements tab.
struct StandInForm {
    // The widgets get no parent, so this vector is what deletes them. The entries of widgets point
    // at the same objects and are good only while the form lives.
    std::vector<std::unique_ptr<QWidget>> owned;
    struct_statement_config::FormWidgets widgets{};
    StandInForm()
    {
        using statement_config_fields::Kind;
        const auto &t = statement_config_fields::table();
        // Each widget takes its kind from the table row of the same index, so a position in
        // widgets is also an option's position. The numeric indices in form_exchange rest on that
        // order.
        for (int k = 0; k < struct_statement_config::kNumOptions; ++k) {
            QWidget *w = nullptr;
            switch (t[k].kind) {
            case Kind::Index: {
                auto *c = new QComboBox;
                c->addItems({"1.- Box ID", "2.- Classic"});
                w = c;
                break;
            }
            case Kind::Number: {
                auto *s = new QSpinBox;
                // A spin box starts with a range of 0 to 99, which would clamp the -12 written by
                // form_exchange to 0.
                s->setRange(-50, 50);
                w = s;
                break;
            }
            case Kind::Flag: w = new QCheckBox; break;
            case Kind::RichText: w = new QTextEdit; break;
            }
            owned.emplace_back(w);
            widgets[k] = w;
        }
    }
};
}  // namespace

// Each slot builds its own records, so none depends on another having run. Qt Test calls
// entry_field_counts_data first, then entry_field_counts once for each row added there.
class TestStatementConfig : public QObject {
    Q_OBJECT
private slots:
    void start_values()
    {
        struct_statement_config c;
        QCOMPARE(c.i32_test_code, 0);
        QVERIFY(c.b_show_logo && c.b_logo_inline && c.b_student_info && !c.b_st_info_style);
        QCOMPARE(c.i32_statements_lines_between, 2);
        QCOMPARE(c.i32_answers_lines_after_statement, 1);
        QVERIFY(c.b_answers_use_inline && !c.b_answers_use_new_line);
    }

    void entry_field_counts_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("options_set");
        // The code and the options are read apart from each other: one field short, the 12 is
        // still taken while the options keep their defaults.
        QTest::newRow("39 fields: code only") << "12||" + numbered_fields(39).join(kSep) << 12 << false;
        QTest::newRow("40 fields") << "12||" + numbered_fields(40).join(kSep) << 12 << true;
        QTest::newRow("41 fields: last ignored") << "5||" + numbered_fields(41).join(kSep) << 5 << true;
        // Nothing before the bars means the options are not read either, though all 40 are there.
        // In the "bad code" row the code also ends as 0, but there the options are read.
        QTest::newRow("leading ||") << "||" + numbered_fields(40).join(kSep) << 0 << false;
        QTest::newRow("no ||") << numbered_fields(40).join(kSep) << 0 << false;
        QTest::newRow("bad code") << "x||" + numbered_fields(40).join(kSep) << 0 << true;
    }
    void entry_field_counts()
    {
        QFETCH(QString, entry);
        QFETCH(int, code);
        QFETCH(bool, options_set);
        const struct_statement_config defaults;
        const struct_statement_config c(entry);
        QCOMPARE(c.i32_test_code, code);
        // Field 3 (logo size) is "3" in the numbered fields, 0 by default.
        QCOMPARE(c.i32_logo_size, options_set ? 3 : defaults.i32_logo_size);
        QCOMPARE(c.i32_statements_lines_between, options_set ? 2 : defaults.i32_statements_lines_between);
        // The title sits at an index that leaves 2 when divided by 3, hence the "3".
        if (options_set)
            QCOMPARE(c.QS_title, QStringLiteral("3"));
    }

    void flags_and_numbers()
    {
        QStringList f = numbered_fields(40);
        f[1] = "2";   // show logo: any non-zero is true
        f[3] = "0";   // logo inline
        f[6] = "";    // student info: empty is false
        f[2] = "x";   // logo size: a letter reads 0
        f[19] = "-4"; // lines between statements
        struct_statement_config c;
        // read_fields takes the joined fields alone, without the code and bars that the
        // constructor expects in front.
        c.read_fields(f.join(kSep));
        QVERIFY(c.b_show_logo);
        QVERIFY(!c.b_logo_inline);
        QVERIFY(!c.b_student_info);
        QCOMPARE(c.i32_logo_size, 0);
        QCOMPARE(c.i32_statements_lines_between, -4);
    }

    void round_trip()
    {
        struct_statement_config c;
        c.i32_test_code = 321;
        c.i32_header_template = 1;
        c.b_st_group = false;
        c.i32_answers_lines_between = 7;
        c.QS_title = QStringLiteral("<p align=\"center\">Física |-|++++ final</p>");
        c.QS_answers_style = QStringLiteral("<b>a)</b>");
        // The server's list of entries is joined by "++||----"; the wire is Latin-1.
        c.QS_statements_style = QString::fromUtf8("<p>a++||----b 5 € 𝑥</p>");
        // The text written by entry_text goes straight into the parsing constructor, so both must
        // agree on field order. Reading does not undo the changes made in writing, which is why
        // some texts below differ from those in c.
        const struct_statement_config back(c.entry_text());
        QCOMPARE(back.i32_test_code, 321);
        QCOMPARE(back.i32_header_template, 1);
        QVERIFY(!back.b_st_group);
        QCOMPARE(back.i32_answers_lines_between, 7);
        // The separator inside a rich text travels as a bar; quotes are doubled.
        QCOMPARE(back.QS_title, QStringLiteral("<p align=\"\"center\"\">Física | final</p>"));
        QCOMPARE(back.QS_answers_style, c.QS_answers_style);
        // The euro sign is U+20AC, 8364 in decimal, and the italic x is U+1D465, 119909. The
        // second is a surrogate pair in a QString, so it must become one reference and not two.
        QCOMPARE(back.QS_statements_style, QStringLiteral("<p>a|b 5 &#8364; &#119909;</p>"));
        // A separator left inside a rich text would show here as a 41st piece.
        QCOMPARE(back.fields_text().split(kSep).size(), 40);
    }

    void look_up_by_code()
    {
        std::vector<struct_statement_config> list(2);
        list[0].i32_test_code = 4;
        list[0].i32_logo_size = 9;
        list[1].i32_test_code = 4;
        list[1].i32_logo_size = 1;
        struct_statement_config target;
        target.i32_logo_size = -3;
        // The -3 is there to show that a failed search leaves the target as it was.
        QVERIFY(!find_statement_config(list, 5, target));
        QCOMPARE(target.i32_logo_size, -3);
        // Both entries have code 4; the 9 shows that the first in the list wins.
        QVERIFY(find_statement_config(list, 4, target));
        QCOMPARE(target.i32_logo_size, 9);
    }

    void form_exchange()
    {
        StandInForm form;
        struct_statement_config c;
        c.i32_header_template = 1;
        c.i32_logo_size = -12;
        c.b_show_logo = false;
        c.b_use_answers_bold = false;
        c.QS_title_instructions = QStringLiteral("<p>Read <b>all</b> questions</p>");
        c.write_to_form(form.widgets);
        QCOMPARE(qobject_cast<QComboBox *>(form.widgets[0])->currentIndex(), 1);
        QCOMPARE(qobject_cast<QSpinBox *>(form.widgets[2])->value(), -12);
        QVERIFY(!qobject_cast<QCheckBox *>(form.widgets[1])->isChecked());
        QVERIFY(!qobject_cast<QCheckBox *>(form.widgets[39])->isChecked());
        QVERIFY(qobject_cast<QTextEdit *>(form.widgets[15])->toPlainText() == QStringLiteral("Read all questions"));

        struct_statement_config read;
        // This record starts with b_show_logo true, so the false found below can only have come
        // from the check box.
        read.read_from_form(form.widgets);
        QCOMPARE(read.i32_header_template, 1);
        QCOMPARE(read.i32_logo_size, -12);
        QVERIFY(!read.b_show_logo);
        QVERIFY(!read.b_use_answers_bold);
        QVERIFY(read.b_use_answers_type);
        // QTextEdit gives back HTML it generates itself, not the markup it was given, so only a
        // word of the text is looked for.
        QVERIFY(read.QS_title_instructions.contains(QStringLiteral("all")));
    }
};

// The form needs real widgets, and those need the QApplication this macro creates.
QTEST_MAIN(TestStatementConfig)
#include "test_statement_config.moc"
