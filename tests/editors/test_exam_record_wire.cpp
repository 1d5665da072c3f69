// The exam record's wire form, the messages of one save and the field rules,
// without widgets.
#include "app/core/text_helpers.h"
#include "editors/editor_rules.h"
#include "editors/exam_field_rules.h"
#include "editors/exam_record_wire.h"
#include "new_test_fields.h"
#include <QtTest>

namespace {
// The baseline form for these tests. The counts set here surface as the second and third fields of
// the record, 20 and 4.
exam_wire::exam_form new_test_form()
{
    exam_wire::exam_form f;
    set_new_test_fields(f);
    f.num_questions = 20;
    f.num_answers = 4;
    return f;
}

// Split keeps empty parts, so a separator that slips through inside a value shows up as an extra
// or shifted field.
QStringList fields_of(const exam_wire::exam_form &f) { return exam_wire::record_text(f).split(QStringLiteral(";;;")); }
}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for its
// namesake, which then runs once per row.
class TestExamRecordWire : public QObject {
    Q_OBJECT
private slots:
    void new_test_record_and_messages()
    {
        // The record has 19 fields, counted from 0 by the tests below. Empty instructions and logo
        // travel as a single space at places 13 and 14.
        const QString record = exam_wire::record_text(new_test_form());
        QCOMPARE(record, QStringLiteral("1111;;;20;;;4;;;1;;;1;;;1;;;0;;;New test;;;1;;;ID;;;CoDe;;;GRouP;;;"
                                        "Write the title for your test;;; ;;; ;;;NamE;;;SurnamE;;;DatE;;;0"));
        exam_wire::save_parts parts;
        parts.user = QStringLiteral("teacher");
        parts.code = 1111;
        parts.create = true;
        parts.record = record;
        parts.label_text = QStringLiteral(" +++ +++ ");
        parts.options_text = QStringLiteral("OPTIONS");
        // Order matters as well as content: creating a test sends CIN first and CEN last, both
        // with the same record, and the other four messages between them.
        QCOMPARE(exam_wire::save_messages(parts),
                 (QStringList{QStringLiteral("CIN:teacher---") + record, "MOD_NUM_COLS_ID:teacher---1111---8",
                              "MODLABELS:teacher---1111--- +++ +++ ",
                              "MOD_TEST_STATEMENT_CONFIG:teacher+|-+|-1111|||+++---OPTIONS",
                              "MOD_TEST_STATEMENTS:teacher+|-+|-1111|||+++---", QStringLiteral("CEN:teacher---") + record}));
        // Saving an existing test drops only CIN, so five messages remain and the statements
        // message sits at index 3. The statements keep the order given, 5, 9, 7, with no separator
        // after the last.
        parts.create = false;
        parts.statement_list = exam_wire::statement_list_text({"5", "9", "7"});
        const QStringList again = exam_wire::save_messages(parts);
        QCOMPARE(again.size(), 5);
        QVERIFY(again.first().startsWith(QStringLiteral("MOD_NUM_COLS_ID:")));
        QCOMPARE(again[3], QStringLiteral("MOD_TEST_STATEMENTS:teacher+|-+|-1111|||+++---5|-|++++9|-|++++7"));
    }

    // Field (by its place in the record) as typed, as sent.
    void free_texts_cleaned_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        // The test title shortens three dashes to one, while the ID title gets a dash and a space.
        QTest::newRow("title dashes") << 12 << "a---b" << "a-b";
        QTest::newRow("ID title dashes") << 9 << "a---b" << "a- b";
        QTest::newRow("six dashes") << 9 << "a------b" << "a- - b";
        QTest::newRow("four semicolons") << 13 << "1;;;;2" << "1; ;2";
        // Without the added space, "ID;" followed by ";;;" would split after the first three
        // semicolons and push the fourth into the next field.
        QTest::newRow("last semicolon kept apart") << 9 << "ID;" << "ID; ";
        QTest::newRow("title's last semicolon") << 12 << "Sums;;;" << "Sums; ";
        QTest::newRow("apostrophe") << 7 << "O'Neil" << "O''Neil";
        QTest::newRow("double quotes") << 15 << "say \"hi\"" << "say \"\"hi\"\"";
        QTest::newRow("empty ID title") << 9 << "" << " ";
        QTest::newRow("empty title") << 12 << "" << " ";
        QTest::newRow("empty caption") << 17 << "" << " ";
        QTest::newRow("empty logo") << 14 << "" << " ";
        // Each UTF-8 byte is sent as one Latin-1 character, so ó becomes two. The literal is
        // broken after \xb3 because the d of "digo" would otherwise be read as another hex digit.
        QTest::newRow("UTF-8 bytes") << 10 << QString::fromUtf8("Código") << QString::fromLatin1("C\xc3\xb3" "digo");
        QTest::newRow("name stays Latin-1") << 7 << QString::fromUtf8("Biología 3º") << QString::fromUtf8("Biología 3º");
        QTest::newRow("logo not cleaned") << 14 << "a---b.png" << "a---b.png";
    }
    void free_texts_cleaned()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        exam_wire::exam_form f = new_test_form();
        // Indexed by place in the record. Places not assigned below stay null, so a new data row
        // for another field needs its pointer added here first.
        QString *targets[19] = {};
        targets[7] = &f.test_name;
        targets[9] = &f.id_title;
        targets[10] = &f.code_title;
        targets[12] = &f.test_title;
        targets[13] = &f.instructions;
        targets[14] = &f.logo_file;
        targets[15] = &f.field_name;
        targets[17] = &f.field_date;
        *targets[field] = typed;
        const QStringList fields = fields_of(f);
        QCOMPARE(fields.size(), 19);
        QCOMPARE(fields[field], sent);
        QCOMPARE(fields[18], QStringLiteral("0"));  // nothing shifted
    }

    void stored_name_and_latin1()
    {
        // Dashes and semicolons are replaced as in the record, but quotes are not doubled here.
        QCOMPARE(record_wire::stored_test_name(QStringLiteral("a---b;;;c 'q' \"x\"")), QStringLiteral("a- b; c 'q' \"x\""));
        QCOMPARE(record_wire::stored_test_name(QStringLiteral("Quiz;")), QStringLiteral("Quiz; "));
        // ÿ is U+00FF, the last Latin-1 character; the euro sign lies beyond it.
        QVERIFY(is_latin1(QString::fromUtf8("Biología 3º ÿ")));
        QVERIFY(!is_latin1(QString::fromUtf8("Prueba €")));
        QVERIFY(!is_latin1(QString::fromUtf8("数学")));
    }

    void free_code_proposed()
    {
        QCOMPARE(editor_rules::propose_free_code({}), 1111);
        QCOMPARE(editor_rules::propose_free_code({1112, 1111}), 1113);
        // The lowest gap wins, whatever the order of the list or its highest code.
        QCOMPARE(editor_rules::propose_free_code({1111, 1300, 1113}), 1112);
        std::vector<int> all;
        for (int c = 1111; c <= 1399; ++c)
            all.push_back(c);
        // With every code from 1111 to 1399 taken, the result falls back to 1111, so a returned
        // code is not proof that it is free.
        QCOMPARE(editor_rules::propose_free_code(all), 1111);
        // Frees 1399 and adds a code above the range, which must not affect the proposal.
        all.back() = 1400;
        QCOMPARE(editor_rules::propose_free_code(all), 1399);
    }

    void answers_by_questions_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("correction_file");
        QTest::addColumn<int>("answers");
        // Each pair of rows marks both ends of a band of 32 questions, where the answer limit
        // steps down: 32 questions allow 12 answers, 33 only 11.
        for (auto [q, a] : {std::pair{1, 12}, {32, 12}, {33, 11}, {64, 11}, {65, 7}, {96, 7}, {97, 5}, {128, 5}})
            QTest::addRow("%d questions", q) << q << false << a;
        // Correction rows take two rows a question: half the questions a column.
        for (auto [q, a] : {std::pair{1, 12}, {16, 12}, {17, 11}, {32, 11}, {33, 7}, {48, 7}, {49, 5}, {64, 5}})
            QTest::addRow("%d questions, correction file", q) << q << true << a;
    }
    void answers_by_questions()
    {
        QFETCH(int, questions);
        QFETCH(bool, correction_file);
        QFETCH(int, answers);
        QCOMPARE(exam_rules::max_answers_for_questions(questions, correction_file), answers);
        QVERIFY(exam_rules::sheet_holds(questions, answers, correction_file));
        // One answer more must not fit, which shows the limit is the true maximum and keeps both
        // functions in agreement.
        QVERIFY(!exam_rules::sheet_holds(questions, answers + 1, correction_file));
    }

    void question_limits()
    {
        QCOMPARE(exam_rules::max_questions(true), 64);
        QCOMPARE(exam_rules::max_questions(false), 128);
        // One question past the limit is refused even with just two answers.
        QVERIFY(!exam_rules::sheet_holds(65, 2, true));
        QVERIFY(!exam_rules::sheet_holds(129, 2, false));
    }
};

// No application object is created, which suffices because nothing here uses widgets or an event
// loop. The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestExamRecordWire)
#include "test_exam_record_wire.moc"
