// The printed sheet and the template image must agree box for box: the PDF
// page is rendered back and every box the mask knows must be drawn there.
#include "sheet_fixture.h"
#include "app/core/text_helpers.h"
#include "app/window_helpers.h"
#include "sheets/sheet_state.h"
#include "sheets/sheet_text.h"
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <poppler-qt6.h>

// Draws each case twice, once as a template image through draw_exam or draw_survey and once as a
// PDF through the matching create function, and checks that both place their boxes alike. The PDF
// is written into a temporary directory, finished, and rendered back to pixels. The coordinates
// reported for the printer are then compared with those of the image, and the outlines are looked
// for on the rendered page. Layouts that do not fit must be refused by both and leave the answer
// area empty. The last test checks the translated footer in the PDF text and in the sheet image.
class test_sheet_targets : public QObject {
    Q_OBJECT
private slots:
    void exams_agree_data();
    void exams_agree();
    void surveys_agree_data();
    void surveys_agree();
    void footer_reference_translated_data();
    void footer_reference_translated();

private:
    QTemporaryDir dir;
};

namespace {
constexpr double kDpi = 120;  // printer units are pixels at the printer's resolution

QImage render(const QString &pdf)
{
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(pdf);
    // An unreadable file, or one that does not have exactly one page, gives a null image, which
    // the tests check for before reading pixels.
    if (!doc || doc->numPages() != 1)
        return {};
    std::unique_ptr<Poppler::Page> page = doc->page(0);
    // Rendering at the printer's resolution makes one printer unit one pixel, so scaled sheet
    // coordinates serve directly as pixel positions.
    return page->renderToImage(kDpi, kDpi);
}

bool dark_near(const QImage &page, double x, double y)
{
    // Looks at a 5 by 5 patch, because scaling and rounding can move a thin line by a pixel or so.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p(int(x) + dx, int(y) + dy);
            // The bounds test has to come first, as QImage::pixel must not be asked for a point
            // outside the image.
            if (page.rect().contains(p) && qGray(page.pixel(p)) < 160)
                return true;
        }
    return false;
}

// The box's four edges are drawn on the page, and the gap after it is empty.
bool outline_on_page(const QImage &page, const BoxRect &b)
{
    const double sx = sheet_sx, sy = sheet_sy;
    const double ym = (b.y1 + b.y2) / 2.0 * sy;
    // Multiplying by the scales turns template units into page pixels. The sides are probed at mid
    // height, the top and bottom 2 units in from the corners. The last probe, 5 units past the
    // right edge, must find nothing; without it a solid dark area would pass as a box.
    return dark_near(page, b.x1 * sx, ym) && dark_near(page, b.x2 * sx, ym) &&
           dark_near(page, (b.x1 + 2) * sx, b.y1 * sy) &&
           dark_near(page, (b.x2 - 2) * sx, b.y1 * sy) &&
           dark_near(page, (b.x1 + 2) * sx, b.y2 * sy) &&
           dark_near(page, (b.x2 - 2) * sx, b.y2 * sy) &&
           !dark_near(page, (b.x2 + 5) * sx, ym);
}

// Same boxes in page units, within one unit.
void compare_grids(const box_grid &image, const box_grid_f &printer, const QImage &page,
                   int first_printed_column = 0)
{
    // A failed check in this helper marks the test as failed but returns only from the helper, so
    // the caller carries on. The sizes are checked before the loops because both grids are indexed
    // with the image's counts.
    QCOMPARE(printer.size(), image.size());
    for (std::size_t i = 0; i < image.size(); ++i) {
        QCOMPARE(printer[i].size(), image[i].size());
        for (std::size_t j = 0; j < image[i].size(); ++j) {
            const BoxRect &a = image[i][j];
            const BoxRectF &b = printer[i][j];
            // Dividing by the scales brings the printer's coordinates back to template units, so
            // the tolerance of 1 means the same across and down.
            QVERIFY(qAbs(b.x1 / sheet_sx - a.x1) <= 1 && qAbs(b.x2 / sheet_sx - a.x2) <= 1);
            QVERIFY(qAbs(b.y1 / sheet_sy - a.y1) <= 1 && qAbs(b.y2 / sheet_sy - a.y2) <= 1);
            // Boxes before first_printed_column are in both grids and must agree in position, but
            // are not looked for on the page.
            if (int(j) >= first_printed_column)
                QVERIFY2(outline_on_page(page, a),
                         qPrintable(QStringLiteral("row %1 box %2 at %3,%4")
                                        .arg(i).arg(j).arg(a.x1).arg(a.y1)));
        }
    }
}

// Nothing drawn where the answer area would be.
bool answer_area_blank(const QImage &page)
{
    // The bounds are template units scaled to page pixels. Grey of 160 or lighter does not count
    // as drawn.
    for (int y = int(245 * sheet_sy); y < int(1060 * sheet_sy); ++y)
        for (int x = int(40 * sheet_sx); x < int(760 * sheet_sx); ++x)
            if (qGray(page.pixel(x, y)) < 160)
                return false;
    return true;
}

// The order of the members matters: the painter is destroyed before the printer it draws on, also
// when a failed check leaves the block early.
struct printer_page {
    QPrinter printer;
    QPainter painter;
};
}  // namespace

void test_sheet_targets::exams_agree_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("answers");
    QTest::addColumn<bool>("correction");
    QTest::addColumn<int>("id_digits");
    QTest::addColumn<int>("result");
    QTest::newRow("correction rows, two columns") << 20 << 5 << true << 8 << 1;
    QTest::newRow("four columns") << 100 << 4 << false << 5 << 1;
    QTest::newRow("big letters, three columns") << 70 << 7 << false << 8 << 1;
    // Both drawings must return 0 here; the rest of the sheet is still drawn and compared.
    QTest::newRow("6 answers, 97 questions: fits neither") << 97 << 6 << false << 8 << 0;
    QTest::newRow("13 answers, 33 questions: fits neither") << 33 << 13 << false << 8 << 0;
}

void test_sheet_targets::exams_agree()
{
    QFETCH(int, questions);
    QFETCH(int, answers);
    QFETCH(bool, correction);
    QFETCH(int, id_digits);
    QFETCH(int, result);
    exam_sheet_case c;
    c.questions = unsigned(questions);
    c.answers = unsigned(answers);
    c.correction = correction;
    c.id_digits = id_digits;
    c.reference = 77;
    // The row's name switches the big letters on, so renaming that row changes what is tested.
    c.big_letters = QByteArray(QTest::currentDataTag()).startsWith("big") ? 1 : 0;
    const exam_sheet_result image = draw_exam(c);
    QCOMPARE(image.result, result);

    const QString pdf = dir.filePath(QStringLiteral("exam.pdf"));
    // The grids are filled in the order reference squares, id, code, group, answers, starting at
    // g[0]. The field rectangles follow the order of image.rects.
    box_grid_f g[6];
    BoxRectF f[6];
    int printed = -1;
    {
        printer_page out;
        QVERIFY(setup_pdf_printer(out.printer, out.painter, pdf, 0));
        printed = create_exam_mask_pdf(out.painter, c.questions, c.answers, c.id, c.code, c.group,
                                       "ID", "CODE", "GROUP", c.title, "Use a dark pen.", "NamE",
                                       "SurnamE", "DatE", c.correction, c.reference,
                                       c.big_letters, QString(), g[0], g[1], g[2], g[3], g[4],
                                       g[5], f[0], f[1], f[2], f[3], f[4], f[5], c.id_digits);
        // The PDF is complete only once the painter has ended, so it must be rendered after this
        // block.
        out.painter.end();
    }
    QCOMPARE(printed, result);
    const QImage page = render(pdf);
    QVERIFY(!page.isNull());
    QCOMPARE(page.width(), 992);

    compare_grids(image.answer_boxes, g[4], page);
    // With 5 id digits the first 8 - 5 = 3 boxes of each row are in the grid but not on the page;
    // with 8 digits all are printed.
    compare_grids(image.id_grid, g[1], page, 8 - id_digits);
    compare_grids(image.code_grid, g[2], page);
    compare_grids(image.group_grid, g[3], page);
    if (result == 0)
        QVERIFY(answer_area_blank(page));
    // The field rectangles are the same places.
    for (int k = 0; k < 6; ++k) {
        // One corner of each field, left and bottom, stands for its place.
        QVERIFY(qAbs(f[k].x1 / sheet_sx - image.rects[k].x1) <= 1);
        QVERIFY(qAbs(f[k].y2 / sheet_sy - image.rects[k].y2) <= 1);
    }
    // Reference 77: the printer column holds a box exactly for the printed squares.
    for (int k = 0; k < 13; ++k)
        QCOMPARE(g[0][k].size(), std::size_t((77 >> k) & 1));
}

void test_sheet_targets::surveys_agree_data()
{
    QTest::addColumn<int>("subjects");
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("result");
    QTest::newRow("6 subjects") << 6 << 5 << 8 << 1;
    QTest::newRow("1 subject, 11 questions") << 1 << 7 << 11 << 1;
    QTest::newRow("2 subjects, 12 answers: fits neither") << 2 << 12 << 3 << 0;
}

void test_sheet_targets::surveys_agree()
{
    QFETCH(int, subjects);
    QFETCH(int, answers);
    QFETCH(int, questions);
    QFETCH(int, result);
    survey_sheet_case c;
    c.subjects = unsigned(subjects);
    c.answers = unsigned(answers);
    c.questions = unsigned(questions);
    const survey_sheet_result image = draw_survey(c);
    QCOMPARE(image.result, result);

    const QString pdf = dir.filePath(QStringLiteral("survey.pdf"));
    box_grid_f g[6];
    BoxRectF f[6];
    // Starts with all slots kept. After drawing, the slots cleared must be the same ones as on the
    // image, also for the layout that does not fit.
    std::vector<bool> rows_kept(kEncuestaSlots, true);
    int printed = -1;
    {
        printer_page out;
        QVERIFY(setup_pdf_printer(out.printer, out.painter, pdf, 0));
        // The questions come before the subjects in this call. Both are plain numbers, so swapping
        // them would compile and draw a different sheet.
        printed = create_encuesta_mask_pdf(
            out.painter, c.questions, c.subjects, c.answers, 0, 1, 1, "ID", "CODE", "GROUP",
            "Survey", "Rate each subject.", "NamE", "SurnamE", "DatE", 0, 0, QString(), rows_kept,
            survey_texts(), g[0], g[1], g[2], g[3], g[4], g[5], f[0], f[1], f[2], f[3], f[4],
            f[5], 8);
        out.painter.end();
    }
    QCOMPARE(printed, result);
    QCOMPARE(rows_kept, image.rows_kept);
    const QImage page = render(pdf);
    QVERIFY(!page.isNull());
    compare_grids(image.answer_boxes, g[4], page);
    compare_grids(image.code_grid, g[2], page);
    if (result == 0)
        QVERIFY(answer_area_blank(page));
}

void test_sheet_targets::footer_reference_translated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("footer");
    QTest::newRow("es") << "es" << QString::fromUtf8("Referencia: #1234");
    QTest::newRow("ca") << "ca" << QString::fromUtf8("Refer\u00e8ncia: #1234");
}

void test_sheet_targets::footer_reference_translated()
{
    QFETCH(QString, language);
    QFETCH(QString, footer);
    QTranslator translator;
    // The name is given without its ending; QTranslator tries .qm by itself.
    QVERIFY(translator.load(QStringLiteral(":/myresources/trans_") + language));
    QCoreApplication::installTranslator(&translator);
    // The checks below return from the test when they fail, so the removal is tied to the scope;
    // the next language then starts without this one. Declared after the translator, the guard
    // runs before the translator is destroyed.
    const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    // Exam and survey PDFs, read back as text.
    exam_sheet_case c;
    c.reference = 1234;
    const QString exam_pdf = dir.filePath(QStringLiteral("exam_") + language + QStringLiteral(".pdf"));
    const QString survey_pdf = dir.filePath(QStringLiteral("survey_") + language + QStringLiteral(".pdf"));
    {
        printer_page out;
        QVERIFY(setup_pdf_printer(out.printer, out.painter, exam_pdf, 0));
        box_grid_f g[6];
        BoxRectF f[6];
        QCOMPARE(create_exam_mask_pdf(out.painter, c.questions, c.answers, c.id, c.code, c.group, "ID", "CODE",
                                      "GROUP", c.title, "Use a dark pen.", "NamE", "SurnamE", "DatE", c.correction,
                                      c.reference, c.big_letters, QString(), g[0], g[1], g[2], g[3], g[4], g[5],
                                      f[0], f[1], f[2], f[3], f[4], f[5], c.id_digits),
                 1);
    }
    {
        printer_page out;
        QVERIFY(setup_pdf_printer(out.printer, out.painter, survey_pdf, 0));
        box_grid_f g[6];
        BoxRectF f[6];
        std::vector<bool> rows_kept(kEncuestaSlots, true);
        // 3 questions, 1 subject and 5 answers, with the same reference 1234 as the exam, so one
        // expected footer serves both files.
        QCOMPARE(create_encuesta_mask_pdf(out.painter, 3, 1, 5, 0, 1, 1, "ID", "CODE", "GROUP", "Survey",
                                          "Rate each subject.", "NamE", "SurnamE", "DatE", 1234, 0, QString(),
                                          rows_kept, survey_texts(), g[0], g[1], g[2], g[3], g[4], g[5], f[0], f[1],
                                          f[2], f[3], f[4], f[5], 8),
                 1);
    }
    for (const QString &pdf : {exam_pdf, survey_pdf}) {
        std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(pdf);
        QVERIFY(doc);
        // An empty rectangle asks Poppler for the text of the whole page.
        const QString text = doc->page(0)->text(QRectF());
        QVERIFY2(text.contains(footer), qPrintable(text.right(200)));
        // Neither translated word contains the English one, so finding it means that some text was
        // left untranslated.
        QVERIFY(!text.contains(QStringLiteral("Reference")));
    }

    // The sheet image: its footer is the translated text, drawn where the footer goes.
    const QImage sheet = draw_exam(c).image;
    QImage expected = new_template_image();
    {
        // The block ends the painter before the picture it draws on is copied for the comparison.
        QPainter p(&expected);
        // The caption is passed as one character per UTF-8 byte, so the accented letter of the
        // Catalan word goes in as two characters.
        draw_caption_text(p, utf8_as_latin1(footer), 0, 1070, 200, 1110, 10, __QC_grey_dark, false);
    }
    // Covers x 30 to 199 and y 1070 to 1109. The two crops must match pixel for pixel, so a change
    // of font size, colour or position on the sheet has to be made in the expected caption too.
    const QRect footer_box(30, 1070, 170, 40);  // right of the corner mark
    QCOMPARE(sheet.copy(footer_box), expected.copy(footer_box));
}

QTEST_MAIN(test_sheet_targets)
#include "test_sheet_targets.moc"
