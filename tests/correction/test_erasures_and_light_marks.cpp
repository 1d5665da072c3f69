// Both sides on one sheet, through the correction: marks rubbed out with an
// eraser's streaks (a 2B, an HB, a black and a blue pen on HB, light-pencil
// and pen sheets, some with the residue dragged past the outline) and smears
// past a box's right or left side in grey scans are never certain answers,
// while the answers marked beside them read as marked; a class in light
// pencil or HB, a fifth of it half fills and single strokes, loses no mark
// without "?".
#include "tests/correction/sheet_corpus.h"
#include <QTemporaryDir>
#include <QtTest>

class TestErasuresAndLightMarks : public QObject {
    Q_OBJECT
    const mixed_pile mixed_ = mixed_captures(true);
    const pencil_pile pencil_ = pencil_captures(true);

    const std::vector<hard_scan> &list(const QString &pile) const
    {
        return pile == "sidesmear" ? mixed_.side_smears : pile == "streaked" ? pencil_.streaked : pencil_.light_class;
    }

private slots:
    void initTestCase()
    {
        if (!make_recognition_engine())
            QSKIP("the sheet drawers or the mark recognition are not part of this build");
    }

    void nothing_wrong_nothing_lost_data()
    {
        QTest::addColumn<QString>("pile");
        QTest::addColumn<int>("index");  // into the corpus tool's pile
        // What the box judgement still reads so: the row is expected to fail
        // until it reads it right.
        QTest::addColumn<QString>("known_fault");
        const struct {
            const char *pile;
            int index;
            const char *fault;
        } rows[] = {
            {"sidesmear", 1, ""},
            {"sidesmear", 2, "smears past a side read as answers"},
            {"sidesmear", 4, ""},
            {"sidesmear", 5, "smears past a side read as answers"},
            {"streaked", 0, ""},
            {"streaked", 1, "streaked rub-outs read as answers"},
            {"streaked", 2, ""},
            {"lightclass", 0, ""},
            {"lightclass", 8, "one of two light marks read blank"},
            {"lightclass", 16, "a light stroke or half fill read blank"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s %d: %s", r.pile, r.index, list(r.pile)[size_t(r.index)].title.c_str())
                << QString(r.pile) << r.index << QString(r.fault);
    }
    void nothing_wrong_nothing_lost()
    {
        QFETCH(QString, pile);
        QFETCH(int, index);
        QFETCH(QString, known_fault);
        const hard_scan &h = list(pile)[size_t(index)];
        const test_fixture &exam = mixed_.fixtures[0];
        QTemporaryDir dir;
        sheet_corrector corrector(exam, dir.path());
        const QString name = QString::fromStdString(h.name);
        const sheet_outcome_seen seen =
            correct_as_loaded(corrector, scanned(mixed_.fixtures, h), h.options.jpeg_quality, name, dir.path());
        const reading_check c = check_reading(row_marked(exam, h.sheet, name, {}), seen);
        if (!known_fault.isEmpty())
            QEXPECT_FAIL("", qPrintable(known_fault), Abort);
        QVERIFY2(!c.set_aside && c.wrong == 0 && c.lost == 0, (c.verdict() + " " + c.first_fault).constData());
    }
};

QTEST_MAIN(TestErasuresAndLightMarks)
#include "test_erasures_and_light_marks.moc"
