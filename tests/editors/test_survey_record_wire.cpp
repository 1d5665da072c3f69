// The survey record's wire form, the messages of one save and the limits the
// counts put on each other, without widgets.
#include "editors/survey_field_rules.h"
#include "editors/survey_record_wire.h"
#include "new_test_fields.h"
#include <QtTest>

namespace {
// What a new survey's form holds.
survey_wire::survey_form new_survey()
{
    // The fields not set below come from set_new_test_fields, so the fixed part of the record that
    // the tests expect depends on that helper too.
    survey_wire::survey_form f;
    set_new_test_fields(f);
    f.num_boxes = 4;
    // Four questions and five subjects fix the positions the tests index: 20 fields come first (0
    // to 19), then questions at 20 to 23 and subjects at 24 to 28. Changing either number moves
    // the places named in texts_cleaned_data and last_dash_guarded.
    for (int k = 1; k <= 4; ++k)
        f.questions << QStringLiteral("Question %1: Here your statement for this question").arg(k);
    for (int k = 1; k <= 5; ++k)
        f.subjects << QStringLiteral("sub %1").arg(k);
    return f;
}

// The split keeps empty parts, so an empty question still counts as a field. A separator left
// inside a text would add a field and shift the ones after it.
QStringList fields_of(const survey_wire::survey_form &f)
{
    return survey_wire::record_text(f).split(QStringLiteral(";;;"));
}
}  // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// its namesake fetches. The record tests each start from a fresh new_survey(), so a change made in
// one does not reach another.
class TestSurveyRecordWire : public QObject {
    Q_OBJECT
private slots:
    void new_survey_record_and_messages()
    {
        const QString record = survey_wire::record_text(new_survey());
        // Fields 1 and 2 are the numbers of questions and subjects, here 4 and 5. A reader needs
        // them to tell where the questions end and the subjects begin, as nothing else in the
        // record marks that place.
        QString expected = QStringLiteral("1111;;;4;;;5;;;1;;;1;;;1;;;0;;;New test;;;2;;;4;;;ID;;;CoDe;;;GRouP;;;"
                                          "Write the title for your test;;; ;;; ;;;NamE;;;SurnamE;;;DatE;;;0");
        for (int k = 1; k <= 4; ++k)
            expected += QStringLiteral(";;;Question %1: Here your statement for this question").arg(k);
        for (int k = 1; k <= 5; ++k)
            expected += QStringLiteral(";;;sub %1").arg(k);
        QCOMPARE(record, expected);
        // 20 fixed fields + 4 questions + 5 subjects = 29.
        QCOMPARE(record.split(QStringLiteral(";;;")).size(), 29);

        // With the flag true the CUN message comes first and BEN last, both carrying the same
        // record, with the column and label messages between them. QCOMPARE on the lists checks
        // the order as well as the texts.
        QCOMPARE(survey_wire::save_messages(QStringLiteral("u"), 1111, true, record, 8, QStringLiteral(" +++ +++ ")),
                 (QStringList{QStringLiteral("CUN:u---") + record, "MOD_NUM_COLS_ID:u---1111---8",
                              "MODLABELS:u---1111--- +++ +++ ", QStringLiteral("BEN:u---") + record}));
        // With the flag false there is no CUN message; the other three keep their order. The
        // labels text goes out as given, its "+++" untouched.
        const QStringList again = survey_wire::save_messages(QStringLiteral("u"), 1111, false, record, 3,
                                                             QStringLiteral("7+++ +++ "));
        QCOMPARE(again, (QStringList{"MOD_NUM_COLS_ID:u---1111---3", "MODLABELS:u---1111---7+++ +++ ",
                                     QStringLiteral("BEN:u---") + record}));
    }

    // Field (by its place in the record) as typed, as sent.
    void texts_cleaned_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("sent");
        // The first three semicolons become "; " and the fourth stays, which gives "a; ;b". No run
        // of three is left for the split to find.
        QTest::newRow("four semicolons in the name") << "name" << "a;;;;b" << 7 << "a; ;b";
        QTest::newRow("four hyphens in the name") << "name" << "a----b" << 7 << "a- -b";
        QTest::newRow("apostrophe in the name") << "name" << "O'Neil" << 7 << "O''Neil";
        QTest::newRow("name stays Latin-1") << "name" << QString::fromUtf8("Encuesta ñ") << 7
                                            << QString::fromUtf8("Encuesta ñ");
        // The title differs from the name: each "---" shrinks to "-" without a space, so six
        // hyphens leave two.
        QTest::newRow("six hyphens in the title") << "title" << "a------b" << 13 << "a--b";
        // An empty title is sent as one space, while an empty question or subject stays empty.
        QTest::newRow("empty title") << "title" << "" << 13 << " ";
        // Each UTF-8 byte travels as one character, so the single "é" of the title becomes the two
        // characters C3 and A9. The name and the questions keep it as one.
        QTest::newRow("title as UTF-8 bytes") << "title" << QString::fromUtf8("Qué") << 13
                                              << QString::fromLatin1("Qu\xc3\xa9");
        // Double quotes are doubled in the instructions but not in questions or subjects, whereas
        // an apostrophe is doubled in a question too.
        QTest::newRow("double quote in the instructions") << "instructions" << "say \"hi\"" << 14
                                                          << "say \"\"hi\"\"";
        QTest::newRow("double quote in a question") << "question" << "say \"hi\"" << 20 << "say \"hi\"";
        QTest::newRow("apostrophe in a question") << "question" << "it's" << 20 << "it''s";
        QTest::newRow("separators in a question") << "question" << "a;;;b---c" << 20 << "a; b- c";
        // Without the added space, "why;" and the separator after it would form "why;;;;". The
        // split would cut at the first three semicolons, lose the question's own one and hand it
        // to the next field.
        QTest::newRow("question's last semicolon") << "question" << "why;" << 20 << "why; ";
        QTest::newRow("question as Latin-1") << "question" << QString::fromUtf8("¿Qué tal?") << 20
                                             << QString::fromUtf8("¿Qué tal?");
        QTest::newRow("empty question") << "question" << "" << 20 << "";
        QTest::newRow("double quote in a subject") << "subject" << "\"A\"" << 24 << "\"A\"";
        QTest::newRow("empty subject") << "subject" << "" << 24 << "";
        // The logo's file name is sent as typed, even with "---" in it.
        QTest::newRow("logo not cleaned") << "logo" << "a---b.png" << 15 << "a---b.png";
    }
    void texts_cleaned()
    {
        QFETCH(QString, what);
        QFETCH(QString, typed);
        QFETCH(int, field);
        QFETCH(QString, sent);
        survey_wire::survey_form f = new_survey();
        // Each name in the "what" column must have its branch here, because an unknown one falls
        // through to the logo.
        if (what == QLatin1String("name"))
            f.test_name = typed;
        else if (what == QLatin1String("title"))
            f.test_title = typed;
        else if (what == QLatin1String("instructions"))
            f.instructions = typed;
        else if (what == QLatin1String("question"))
            f.questions[0] = typed;
        else if (what == QLatin1String("subject"))
            f.subjects[0] = typed;
        else
            f.logo_file = typed;
        const QStringList fields = fields_of(f);
        QCOMPARE(fields.size(), 29);  // nothing shifted
        QCOMPARE(fields[field], sent);
        // The last subject still in last place shows that the fields after the changed one kept
        // their positions.
        QCOMPARE(fields.last(), QStringLiteral("sub 5"));
    }

    // The tests list joins records with "---": a record that ends in "-"
    // (its last subject) ends in "- ", one dash within a field stays.
    void last_dash_guarded()
    {
        survey_wire::survey_form f = new_survey();
        // "Year 1-" followed by "---" would be cut after "Year 1", leaving the dash at the start
        // of the next record. The first subject is followed by ";;;" instead, so its dash needs no
        // guard.
        f.subjects.last() = QStringLiteral("Year 1-");
        f.subjects.first() = QStringLiteral("Year 0-");
        QCOMPARE(fields_of(f).last(), QStringLiteral("Year 1- "));
        QCOMPARE(fields_of(f)[24], QStringLiteral("Year 0-"));
        f.subjects.last() = QStringLiteral("--");
        QCOMPARE(fields_of(f).last(), QStringLiteral("-- "));
    }

    void eleven_questions_kept()
    {
        // The counts must follow the lists: 20 + 11 + 1 = 32 fields, with q11 at 30 and the only
        // subject at 31.
        survey_wire::survey_form f = new_survey();
        f.questions.clear();
        for (int k = 1; k <= 11; ++k)
            f.questions << QStringLiteral("q%1").arg(k);
        f.subjects = QStringList{QStringLiteral("s")};
        const QStringList fields = fields_of(f);
        QCOMPARE(fields.size(), 32);
        QCOMPARE(fields[1], QStringLiteral("11"));
        QCOMPARE(fields[2], QStringLiteral("1"));
        QCOMPARE(fields[30], QStringLiteral("q11"));
    }

    void count_limits_data()
    {
        // One count serves both functions: as a number of questions it limits the subjects, and as
        // a number of subjects it limits the boxes. In row 7, seven questions allow 8 subjects,
        // and seven subjects allow 5 boxes.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("most_subjects");
        QTest::addColumn<int>("most_boxes");
        QTest::newRow("1") << 1 << 12 << 12;
        QTest::newRow("2") << 2 << 12 << 11;
        QTest::newRow("3") << 3 << 12 << 7;
        QTest::newRow("4") << 4 << 12 << 5;
        QTest::newRow("6") << 6 << 12 << 5;
        QTest::newRow("7") << 7 << 8 << 5;
        QTest::newRow("8") << 8 << 4 << 5;
        QTest::newRow("11") << 11 << 4 << 5;
        // Zero is not treated like one: the subjects limit stays at 12, but the boxes limit is 5
        // rather than 12.
        QTest::newRow("0") << 0 << 12 << 5;
    }
    void count_limits()
    {
        QFETCH(int, count);
        QFETCH(int, most_subjects);
        QFETCH(int, most_boxes);
        QCOMPARE(survey_rules::max_subjects_for_questions(count), most_subjects);
        QCOMPARE(survey_rules::max_boxes_for_subjects(count), most_boxes);
    }
};

// No application object is created, so code under test here must not need one.
QTEST_APPLESS_MAIN(TestSurveyRecordWire)
#include "test_survey_record_wire.moc"
