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
    const mixed_pile mixed_ = mixed_captures(false);
    const pencil_pile pencil_ = pencil_captures(false);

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
        QTest::addColumn<int>("index");
        for (const char *pile : {"sidesmear", "streaked", "lightclass"})
            for (size_t i = 0; i < list(pile).size(); ++i)
                QTest::addRow("%s: %s", pile, list(pile)[i].title.c_str()) << QString(pile) << int(i);
    }
    void nothing_wrong_nothing_lost()
    {
        QFETCH(QString, pile);
        QFETCH(int, index);
        const hard_scan &h = list(pile)[size_t(index)];
        const test_fixture &exam = mixed_.fixtures[0];
        QTemporaryDir dir;
        sheet_corrector corrector(exam, dir.path());
        const QString name = QString::fromStdString(h.name);
        const sheet_outcome_seen seen =
            correct_as_loaded(corrector, scanned(mixed_.fixtures, h), h.options.jpeg_quality, name, dir.path());
        const reading_check c = check_reading(row_marked(exam, h.sheet, name, {}), seen);
        QVERIFY2(!c.set_aside && c.wrong == 0 && c.lost == 0, (c.verdict() + " " + c.first_fault).constData());
    }
};

QTEST_MAIN(TestErasuresAndLightMarks)
#include "test_erasures_and_light_marks.moc"
