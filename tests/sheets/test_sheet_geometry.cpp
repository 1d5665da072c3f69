// Geometry of the exam sheet: answer columns, digit grids, student box
// fields, code squares and the mask, read from sheets drawn by our own code.
#include "sheet_fixture.h"
#include "sheets/plantilla_entry_points.h"
#include "app/core/globals.h"
#include "app/core/text_helpers.h"
#include "sheets/sheet_frame.h"
#include "tests/support/longest_title.h"
#include "sheets/sheet_state.h"
#include "sheets/sheet_text.h"
#include "sheets/student_box.h"
#include <QPainter>
#include <QtTest>

// Qt Test runs the slots in the order declared, and a slot ending in _data first fills the table
// whose rows its partner then runs through one by one. The drawers also read big letters and
// student captions from process-wide state, so a test that changes these has to put them back.
class test_sheet_geometry : public QObject {
    Q_OBJECT
private slots:
    void answer_area_data();
    void answer_area();
    void column_count_data();
    void column_count();
    void fit_rule();
    void layout_that_does_not_fit_fails();
    void id_grids_data();
    void id_grids();
    void student_box_fields_data();
    void student_box_fields();
    void student_captions_that_fit_data();
    void student_captions_that_fit();
    void grid_captions_keep_their_rooms_data();
    void grid_captions_keep_their_rooms();
    void sheets_to_look_at();
    void reference_squares_data();
    void reference_squares();
    void right_square_column();
    void mask_boxes_and_marks();
    void test_reference_from_code_data();
    void test_reference_from_code();
    void entry_points_replace_outputs();
};

void test_sheet_geometry::answer_area_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("answers");
    QTest::addColumn<bool>("correction");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    // row: an answer row; x1, y1: its first box.
    QTest::newRow("10 questions, first") << 10 << 5 << false << 1 << 10 << 0 << 340 << 250;
    // Rows are 26 apart: 250 + 9 * 26 = 484.
    QTest::newRow("10 questions, last") << 10 << 5 << false << 1 << 10 << 9 << 340 << 484;
    // With correction each question takes two rows, its own at an even index and the correction
    // row at the next odd one, 23 lower. Questions are then 52 apart: 250, 273, 302, 325.
    QTest::newRow("correction row of q1") << 10 << 5 << true << 1 << 20 << 1 << 340 << 273;
    QTest::newRow("q2 with correction") << 10 << 5 << true << 1 << 20 << 2 << 340 << 302;
    QTest::newRow("correction row of q2") << 10 << 5 << true << 1 << 20 << 3 << 340 << 325;
    QTest::newRow("40: column 1") << 40 << 5 << false << 2 << 40 << 0 << 142 << 250;
    // A column holds 32 rows, and the row index runs on from one column to the next, so index 32
    // is question 33 and starts again at y 250.
    QTest::newRow("40: q33 tops column 2") << 40 << 5 << false << 2 << 40 << 32 << 538 << 250;
    QTest::newRow("33 with correction: q33 alone in column 3")
        << 33 << 5 << true << 3 << 66 << 64 << 580 << 250;
    QTest::newRow("4 columns: q97") << 100 << 5 << false << 4 << 100 << 96 << 628 << 250;
    QTest::newRow("4 columns: q32 at the bottom") << 100 << 5 << false << 4 << 100 << 31 << 52
                                                   << 250 + 26 * 31;
}

void test_sheet_geometry::answer_area()
{
    QFETCH(int, questions);
    QFETCH(int, answers);
    QFETCH(bool, correction);
    exam_sheet_case c;
    c.questions = unsigned(questions);
    c.answers = unsigned(answers);
    c.correction = correction;
    const exam_sheet_result r = draw_exam(c);
    QCOMPARE(r.result, 1);
    // QTEST compares with the named column of the current data row.
    QTEST(r.columns, "columns");
    QTEST(int(r.answer_boxes.size()), "rows");
    QFETCH(int, row);
    // The grid is one list of rows over all columns, top to bottom and then left to right. Without
    // correction question q is at q - 1, with correction at 2 * (q - 1): question 33 is at 64.
    const std::vector<BoxRect> &boxes = r.answer_boxes[std::size_t(row)];
    QCOMPARE(int(boxes.size()), answers);
    QTEST(boxes[0].x1, "x1");
    QTEST(boxes[0].y1, "y1");
    // Boxes are 20 wide and 10 high, 30 apart from left edge to left edge. From x 340 the five
    // boxes start at 340, 370, 400, 430 and 460.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        QCOMPARE(boxes[i].x1, boxes[0].x1 + int(i) * 30);
        QCOMPARE(boxes[i].x2, boxes[i].x1 + 20);
        QCOMPARE(boxes[i].y2, boxes[i].y1 + 10);
    }
    // The outline is on the template image where the box is.
    QVERIFY(is_dark(r.image, boxes[0].x1, boxes[0].y1 + 5));
    // Probed halfway down the box, so the ink found is that of its side edge and not of the top or
    // bottom one.
    QVERIFY(is_dark(r.image, boxes[0].x2, boxes[0].y1 + 5));
}

void test_sheet_geometry::column_count_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("correction");
    QTest::addColumn<int>("columns");
    // A column takes 32 questions, or 16 with correction since each then needs two rows. The pairs
    // 32 and 33, 64 and 65, 16 and 17 sit on either side of a step.
    QTest::newRow("32") << 32 << false << 1;
    QTest::newRow("33") << 33 << false << 2;
    QTest::newRow("64") << 64 << false << 2;
    QTest::newRow("65") << 65 << false << 3;
    QTest::newRow("97") << 97 << false << 4;
    QTest::newRow("16 with correction") << 16 << true << 1;
    QTest::newRow("17 with correction") << 17 << true << 2;
    QTest::newRow("49 with correction") << 49 << true << 4;
    // The count stops at 4: 200 questions at 32 a column would need 7, and with correction 13.
    QTest::newRow("200") << 200 << false << 4;
    QTest::newRow("200 with correction") << 200 << true << 4;
}

void test_sheet_geometry::column_count()
{
    QFETCH(int, questions);
    QFETCH(bool, correction);
    QTEST(exam_answer_columns(unsigned(questions), correction), "columns");
}

void test_sheet_geometry::fit_rule()
{
    // Entry a - 1 is for a answers. The values are whole columns of 30 * a + 15 in a room between
    // 690 and 719 wide: 11 answers take 345 each, so two need 690, while 16 columns for one answer
    // would need 720 and only 15 go in.
    const unsigned int expected[13] = {15, 9, 6, 5, 4, 3, 3, 2, 2, 2, 2, 1, 1};
    for (unsigned int a = 1; a <= 13; ++a) {
        QCOMPARE(exam_column_width(a), 30 * a + 15);
        QCOMPARE(columns_that_fit(a), expected[a - 1]);
    }
}

void test_sheet_geometry::layout_that_does_not_fit_fails()
{
    exam_sheet_case c;
    c.answers = 6;
    c.questions = 96;  // three columns of 195: fits
    QCOMPARE(draw_exam(c).result, 1);
    // One question past three full columns asks for a fourth, and 4 * 195 = 780 is more than the
    // room that holds three.
    c.questions = 97;  // four do not
    exam_sheet_result r = draw_exam(c);
    QCOMPARE(r.result, 0);
    // A refused layout leaves no answer boxes, but the reference squares are already filled in. A
    // caller therefore has to go by the result and not by whether the other outputs are empty.
    QVERIFY(r.answer_boxes.empty());
    QCOMPARE(int(r.reference_squares.size()), 13);
    // Two columns of 13 answers would take 2 * 405 = 810.
    c.answers = 13;
    c.questions = 33;
    QCOMPARE(draw_exam(c).result, 0);
}

void test_sheet_geometry::id_grids_data()
{
    QTest::addColumn<int>("id_digits");
    QTest::addColumn<int>("first_printed");
    // The first printed column is 8 - id_digits, because a shorter ID is set against the right:
    // with 5 digits, columns 0 to 2 stay blank.
    QTest::newRow("8 digits") << 8 << 0;
    QTest::newRow("5 digits") << 5 << 3;
    QTest::newRow("1 digit") << 1 << 7;
}

void test_sheet_geometry::id_grids()
{
    QFETCH(int, id_digits);
    QFETCH(int, first_printed);
    exam_sheet_case c;
    c.id_digits = id_digits;
    const exam_sheet_result r = draw_exam(c);
    // Ten rows, one per digit value, by 8 columns whatever id_digits is; the coordinates do not
    // move when fewer columns are printed.
    QCOMPARE(int(r.id_grid.size()), 10);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(int(r.id_grid[i].size()), 8);
        for (int j = 0; j < 8; ++j) {
            const BoxRect &b = r.id_grid[i][j];
            QCOMPARE(b.x1, 332 + 35 * j);
            QCOMPARE(b.y1, 72 + 14 * i);
            QCOMPARE(b.x2, 355 + 35 * j);
            QCOMPARE(b.y2, 80 + 14 * i);
            // The mask keeps the boxes of the columns that are not printed too, so only the
            // picture depends on id_digits.
            QCOMPARE(int(r.mask.at<uchar>(b.y1, b.x1)), 0);
            // Only the last id_digits columns are printed.
            QCOMPARE(is_dark(r.image, b.x1, b.y1 + 4), j >= first_printed);
        }
    }
    QCOMPARE(int(r.code_grid.size()), 10);
    QCOMPARE(int(r.group_grid.size()), 10);
    for (int i = 0; i < 10; ++i) {
        // CODE has one column and GROUP two, and neither changes with the number of ID digits.
        QCOMPARE(int(r.code_grid[i].size()), 1);
        QCOMPARE(r.code_grid[i][0].x1, 624);
        QCOMPARE(int(r.group_grid[i].size()), 2);
        QCOMPARE(r.group_grid[i][1].x1, 705);
        QCOMPARE(r.group_grid[i][1].y2, 80 + 14 * i);
    }
    // The outline of the ID grid starts left of its first printed column.
    const int outline = id_digits == 8 ? 323 : 606 - 36 * id_digits;
    // The full grid has its own left edge: the formula would give 606 - 288 = 318, not 323. For 5
    // digits it gives 426, left of the first printed box at 332 + 35 * 3 = 437. The probe two
    // pixels further left shows that nothing is drawn beyond the edge.
    QVERIFY(is_dark(r.image, outline, 150));
    QVERIFY(!is_dark(r.image, outline - 2, 150));
}

// A caption fits where the page's picture draws it whole: drawn in its box
// it leaves the ink it leaves in one as high and far wider; one that does not
// fit leaves less. The PDF, whose letters are larger, keeps a caption that
// fits the picture whole: "Apellidos" is not drawn as "Apellido" there.
void test_sheet_geometry::student_captions_that_fit_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("big");
    QTest::addColumn<bool>("fits");
    QTest::newRow("Fecha") << "Fecha" << false << true;
    QTest::newRow("Apellidos") << "Apellidos" << false << true;
    QTest::newRow("Cognoms, big") << "Cognoms" << true << true;
    QTest::newRow("DNI") << "DNI" << false << true;
    QTest::newRow("Fecha de hoy") << "Fecha de hoy" << false << false;
    QTest::newRow("Nombre y apellidos") << "Nombre y apellidos" << false << false;
    // Has no blank to wrap at, so this row covers a caption that is too wide as a single word.
    QTest::newRow("one long word") << "Identificacion_del_alumno" << true << false;
    // Every default title, in en, es and ca, fits with letters big or not.
    for (const char *title : {"Name", "Surname", "Date", "NamE", "SurnamE", "DatE", "ID", "CoDe", "GRouP", "Nombre",
                              "Apellidos", "Fecha", "C\u00f3digo", "Grupo", "Nom", "Cognoms", "Data", "Codi", "Grup"})
        for (const bool big : {false, true})
            QTest::addRow("default %s%s", title, big ? ", big" : "") << QString::fromUtf8(title) << big << true;
}

void test_sheet_geometry::student_captions_that_fit()
{
    QFETCH(QString, caption);
    QFETCH(bool, big);
    QFETCH(bool, fits);
    QCOMPARE(student_caption_fits(caption, big), fits);
    // QImage keeps its resolution in dots per metre, and one inch is 0.0254 m: 72 dpi becomes
    // 2835, 120 dpi becomes 4724. Fonts set in points follow it, so letters come out larger on the
    // 120 dpi page.
    const auto page = [](int dpi, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        image.fill(Qt::white);
        return image;
    };
    const auto dark = [](const QImage &image) {
        qint64 n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qGray(image.pixel(x, y)) < 128;
        return n;
    };
    // Counts the dark pixels the caption leaves inside a box. Word wrap sends what does not fit to
    // a second line, and the clip cuts off what falls outside the box, so a caption that is too
    // long loses ink.
    const auto ink = [&](const QRectF &box) {
        QImage image = page(72, QSize(600, 60));
        QPainter p(&image);
        p.setFont(sheet_font(12 + __i32_font_size_offset + (big ? 1 : 0), false));
        p.setPen(Qt::black);
        p.setClipRect(box.translated(10, 10));
        p.drawText(box.translated(10, 10), Qt::AlignLeft | Qt::TextWordWrap, caption);
        p.end();
        return dark(image);
    };
    // The 500 wide box holds each caption on one line, which makes it the measure of the whole
    // caption. Equal ink in the 68 wide box means nothing was lost, and this must agree with the
    // rule checked above.
    QCOMPARE(ink(QRectF(0, 0, 68, 16)) == ink(QRectF(0, 0, 500, 16)), fits);
    // The student box as the sheet draws it, in the picture and in the PDF
    // (at its 120 dpi), with the caption as its surname's.
    const auto drawn = [&](bool pdf, const QString &surname) {
        QImage image = page(pdf ? 120 : 72, QSize(400, 300));
        // Big letters and the captions are not passed to the student box but read from shared
        // state. Both are set before drawing and put back after it, or the sheets of later tests
        // would be drawn with this row's values.
        const bool was_big = __b_big_letters;
        __b_big_letters = big;
        // Name and date stay one letter long, so two pictures can differ only by the surname
        // caption.
        set_student_captions(QStringLiteral("N"), surname, QStringLiteral("D"));
        QPainter p(&image);
        if (pdf) {
            BoxRectF r[6];
            draw_student_box_pdf(p, sheet_sx, sheet_sy, 32 * sheet_sx, 73 * sheet_sy, 297 * sheet_sx, 206 * sheet_sy,
                                 1, 0, 0, "ID", "C", "G", 12, Qt::black, r[0], r[1], r[2], r[3], r[4], r[5]);
        } else {
            BoxRect r[6];
            draw_student_box(p, 32, 73, 297, 206, 1, 0, 0, "ID", "C", "G", 12, Qt::black, r[0], r[1], r[2], r[3],
                             r[4], r[5]);
        }
        p.end();
        __b_big_letters = was_big;
        set_student_captions(QStringLiteral("NamE"), QStringLiteral("SurnamE"), QStringLiteral("DatE"));
        return image;
    };
    // Whole on both: never drawn as it would be without its last letter, or
    // without its last word (a title stored before such titles were
    // refused is made smaller, never cut).
    const QString shorter = caption.contains(QLatin1Char(' ')) ? caption.section(QLatin1Char(' '), 0, -2)
                                                                : caption.chopped(1);
    // "Nombre y apellidos" is compared with "Nombre y", and "Apellidos" with "Apellido". If the
    // end of a caption were cut off, both drawings would be the same image and the check would
    // fail.
    for (const bool pdf : {false, true})
        QVERIFY2(drawn(pdf, caption) != drawn(pdf, shorter), pdf ? "PDF" : "picture");
}

namespace {
// The columns (x from, x to) where the sheet leaves ink in the band of the
// grids' captions that it leaves with no captions; empty when none.
std::pair<int, int> caption_ink(const QImage &sheet, const QImage &bare, const QRect &band)
{
    // -1 stands for no ink yet. A pixel counts when it is darker than 160 on the sheet but not on
    // the bare one, which leaves out grid lines and other print common to both. The limit is
    // lighter than that of is_dark, so paler edges of letters count too. Both images must have the
    // same size.
    int from = -1, to = -1;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (qGray(sheet.pixel(x, y)) < 160 && qGray(bare.pixel(x, y)) >= 160) {
                // The first hit has to replace -1 outright, since std::min would keep it.
                from = from < 0 ? x : std::min(from, x);
                to = std::max(to, x);
            }
    return {from, to};
}

// The sheet's page drawn as the picture draws it, or as its PDF does at 120 dpi.
QImage sheet_page(const exam_sheet_case &c, bool pdf)
{
    if (!pdf)
        return draw_exam(c).image;
    // An A4 page at 120 dpi: 210 mm / 25.4 * 120 is 992 pixels, and 297 mm gives 1403. The
    // resolution has to be set before the painter opens, because fonts are sized by it.
    QImage page(992, 1403, QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(120 / 0.0254));
    page.setDotsPerMeterY(qRound(120 / 0.0254));
    page.fill(Qt::white);
    QPainter p(&page);
    // The drawer needs somewhere to put its grids and rectangles; here they are dropped, and only
    // the page is used.
    box_grid_f g[6];
    BoxRectF r[6];
    create_exam_mask_pdf(p, c.questions, c.answers, c.id, c.code, c.group, c.id_title, c.code_title, c.group_title,
                         c.title, "Use a dark pen.", "NamE", "SurnamE", "DatE", c.correction, c.reference,
                         c.big_letters, c.logo, g[0], g[1], g[2], g[3], g[4], g[5], r[0], r[1], r[2], r[3], r[4],
                         r[5], c.id_digits);
    return page;
}
}  // namespace

void test_sheet_geometry::grid_captions_keep_their_rooms_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("pdf");
    const QString code_es = QString::fromUtf8("C\u00f3digo de la clase"), group_es = QStringLiteral("Grupo de la clase");
    // The typed titles are the longest starts of the full ones that the typing rule accepts. They
    // are computed and not written out, so the rows follow the rule when it changes.
    const QString code_typed = longest_title_typed(field_code, code_es), group_typed = longest_title_typed(field_group, group_es);
    // Both sides of the rule: its longest titles pass, one letter more does not.
    QVERIFY(!code_typed.isEmpty() && !title_fits_where_printed(field_code, code_es.left(code_typed.size() + 1), false, 8));
    QVERIFY(!title_fits_where_printed(field_group, group_es.left(group_typed.size() + 1), false, 8));
    // The student box's line alone lets more through than the code grid's room.
    QVERIFY(student_caption_fits(code_es.left(code_typed.size() + 1), false));
    // Three pairs of titles, with and without the ID grid, on picture and PDF: 12 rows. The ID
    // grid is varied because the room of a caption depends on it.
    for (const bool pdf : {false, true})
        for (const int id : {1, 0}) {
            const char *where = pdf ? "PDF" : "picture";
            QTest::addRow("longest typed, ID %d, %s", id, where) << code_typed << group_typed << id << pdf;
            QTest::addRow("stored long, ID %d, %s", id, where) << code_es << group_es << id << pdf;
            QTest::addRow("defaults, ID %d, %s", id, where) << QString::fromUtf8("C\u00f3digo") << "Grupo" << id << pdf;
        }
}

// The CODE and GROUP captions above their grids each stay in their own room,
// drawn smaller where they would not fit: never over one another, nor over
// the ID grid's, with the longest titles the typing rule lets through and
// with titles stored longer.
void test_sheet_geometry::grid_captions_keep_their_rooms()
{
    QFETCH(QString, code);
    QFETCH(QString, group);
    QFETCH(int, id);
    QFETCH(bool, pdf);
    // Rooms and bands are given in the picture's pixels; the PDF page is larger, so each
    // coordinate is multiplied by its scale before it is compared.
    const qreal sx = pdf ? sheet_sx : 1.0, sy = pdf ? sheet_sy : 1.0;
    exam_sheet_case c;
    c.id = id;
    // A blank leaves no ink, so this sheet has everything but the captions and serves as the
    // background to compare with.
    c.id_title = c.code_title = c.group_title = QStringLiteral(" ");
    const QImage bare = sheet_page(c, pdf);
    // The strip holding the captions above the grids: y 40 to 65 in the picture, across the whole
    // width.
    const QRect band(0, int(40 * sy), int(795 * sx) - 1, int(26 * sy));
    // Draws one title at a time with the others blank. With both on one sheet, overlapping
    // captions would merge into one stretch of ink and could not be told apart.
    const auto ink_of = [&](student_field field, const QString &title) {
        exam_sheet_case one = c;
        (field == field_code ? one.code_title : one.group_title) = utf8_as_latin1(title);
        return caption_ink(sheet_page(one, pdf), bare, band);
    };
    const std::pair<int, int> code_ink = ink_of(field_code, code), group_ink = ink_of(field_group, group);
    // Without ink both ends are -1, and the order check below would say nothing about the
    // captions.
    QVERIFY(code_ink.first >= 0 && group_ink.first >= 0);
    const QString seen = QStringLiteral("code %1-%2, group %3-%4").arg(code_ink.first).arg(code_ink.second)
                             .arg(group_ink.first).arg(group_ink.second);
    // CODE has to end before GROUP begins; sharing even one pixel column fails.
    QVERIFY2(code_ink.second < group_ink.first, qPrintable(seen));
    for (const student_field field : {field_code, field_group}) {
        const std::pair<int, int> room = grid_caption_room(field, id, 1, 1, 8);
        const std::pair<int, int> ink = field == field_code ? code_ink : group_ink;
        // One pixel of slack on either side, as scaled edges need not fall on whole pixels.
        QVERIFY2(ink.first >= room.first * sx - 1 && ink.second <= room.second * sx + 1,
                 qPrintable(seen + QStringLiteral(", room %1-%2").arg(room.first).arg(room.second)));
    }
    // In the student box the GROUP title, beside the CODE field, ends short of its own line.
    const int top = id == 1 ? 85 + 4 * 26 : 85 + 26;
    exam_sheet_case titled = c;
    titled.group_title = utf8_as_latin1(group);
    const std::pair<int, int> in_box =
        caption_ink(sheet_page(titled, pdf), bare, QRect(int(165 * sx), int(top * sy), int(135 * sx), int(12 * sy)));
    // The searched strip starts at 165, just right of the CODE field that ends at 160, and the
    // GROUP field starts at 235. The title has to stay between them.
    QVERIFY2(in_box.first >= 0 && in_box.second < 235 * sx, qPrintable(QString::number(in_box.second)));
    // Beside the ID grid's room, which starts at most where the code's does.
    if (id == 1)
        QCOMPARE(grid_caption_room(field_id, 1, 1, 1, 8).second, grid_caption_room(field_code, 1, 1, 1, 8).first);
}

// The sheet's head with long titles, as the picture and the PDF draw it.
void test_sheet_geometry::sheets_to_look_at()
{
    // Checks no geometry: it writes files for a person to look at, and only when the variable is
    // set, so a normal run skips it.
    const QString folder = qEnvironmentVariable("ZORVIK_SHEET_SHOTS");
    if (folder.isEmpty())
        QSKIP("set ZORVIK_SHEET_SHOTS to a folder to save the sheets");
    exam_sheet_case c;
    c.code_title = utf8_as_latin1(QString::fromUtf8("C\u00f3digo de la"));
    c.group_title = utf8_as_latin1(QStringLiteral("Grupo de la"));
    c.id_title = utf8_as_latin1(QStringLiteral("Identificador"));
    for (const bool pdf : {false, true}) {
        const QImage page = sheet_page(c, pdf);
        // The top quarter of the page is enough to show the captions. Saving fails, and the test
        // with it, when the folder does not exist, because QImage::save does not create it.
        QVERIFY(page.copy(0, 0, page.width(), page.height() / 4)
                    .save(folder + (pdf ? QStringLiteral("/sheet_head_pdf.png") : QStringLiteral("/sheet_head.png"))));
    }
}

void test_sheet_geometry::student_box_fields_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("group");
    // name, surname, date, id, code, group as x1,y1,x2,y2 (-1000: not on the sheet)
    QTest::addColumn<QList<int>>("fields");
    // Fields are 13 high and 26 apart, starting at y 85. CODE and GROUP share the last line, CODE
    // up to x 160 and GROUP from 235.
    QTest::newRow("all") << 1 << 1 << 1
                         << QList<int>{122, 85,  283, 98,  122, 111, 283, 124, 122, 137, 283, 150,
                                       122, 163, 283, 176, 122, 189, 160, 202, 235, 189, 283, 202};
    QTest::newRow("ID only") << 1 << 0 << 0
                             << QList<int>{122,   85,    283,   98,    122,   111,   283,   124,
                                           122,   137,   283,   150,   122,   163,   283,   176,
                                           -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000};
    // Without the ID grid the name, surname and ID fields are gone, and the date moves up to the
    // first line.
    QTest::newRow("CODE only") << 0 << 1 << 0
                               << QList<int>{-1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000,
                                             122,   85,    283,   98,    -1000, -1000, -1000, -1000,
                                             122,   111,   160,   124,   -1000, -1000, -1000, -1000};
    QTest::newRow("GROUP alone takes the left half")
        << 0 << 0 << 1
        << QList<int>{-1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000,
                      122,   85,    283,   98,    -1000, -1000, -1000, -1000,
                      -1000, -1000, -1000, -1000, 122,   111,   160,   124};
    // With no grid at all only the date remains, 10 lower than when a second line follows it.
    QTest::newRow("no grid") << 0 << 0 << 0
                             << QList<int>{-1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000,
                                           122,   95,    283,   108,   -1000, -1000, -1000, -1000,
                                           -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000};
}

void test_sheet_geometry::student_box_fields()
{
    QFETCH(int, id);
    QFETCH(int, code);
    QFETCH(int, group);
    QFETCH(QList<int>, fields);
    exam_sheet_case c;
    c.id = id;
    c.code = code;
    c.group = group;
    const exam_sheet_result r = draw_exam(c);
    for (int f = 0; f < 6; ++f) {
        const BoxRect &b = r.rects[f];
        // Four numbers per field: field 4, CODE, reads entries 16 to 19.
        QCOMPARE((QList<int>{b.x1, b.y1, b.x2, b.y2}), fields.mid(f * 4, 4));
    }
    // A grid that is switched off comes back empty, not filled with off-sheet boxes as the fields
    // are.
    QCOMPARE(r.id_grid.empty(), id != 1);
    QCOMPARE(r.code_grid.empty(), code != 1);
    QCOMPARE(r.group_grid.empty(), group != 1);
    // The box is short without the ID grid: its bottom edge at 140, not 206.
    QCOMPARE(is_dark(r.image, 160, 140), id != 1);
    QCOMPARE(is_dark(r.image, 160, 206), id == 1);
}

void test_sheet_geometry::reference_squares_data()
{
    QTest::addColumn<uint>("reference");
    QTest::addColumn<QList<int>>("printed");
    QTest::newRow("0") << 0u << QList<int>{};
    QTest::newRow("1") << 1u << QList<int>{0};
    // Square k stands for bit k of the number: 5 is 1 + 4, so squares 0 and 2 are printed, and
    // 4096 is bit 12, the last square.
    QTest::newRow("5") << 5u << QList<int>{0, 2};
    QTest::newRow("4096") << 4096u << QList<int>{12};
    // Thirteen squares reach 8191 at most. A larger number is not cut to its low bits, which for
    // 9000 would print squares 3, 5, 8 and 9; all of them are printed instead.
    QTest::newRow("9000 prints all") << 9000u
                                     << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
}

void test_sheet_geometry::reference_squares()
{
    QFETCH(uint, reference);
    QFETCH(QList<int>, printed);
    exam_sheet_case c;
    c.reference = reference;
    const exam_sheet_result r = draw_exam(c);
    QCOMPARE(int(r.reference_squares.size()), 13);
    for (int k = 0; k < 13; ++k) {
        QCOMPARE(int(r.reference_squares[k].size()), 1);
        const BoxRect &b = r.reference_squares[k][0];
        // Square k starts at y 350 + 26 * k, so the last one spans 662 to 672.
        QCOMPARE((QList<int>{b.x1, b.y1, b.x2, b.y2}),
                 (QList<int>{5, 350 + 26 * k, 25, 360 + 26 * k}));
        // The mask has all 13 squares filled in whatever the number is; only the picture shows its
        // bits. Both are probed at the centre of the square.
        QCOMPARE(int(r.mask.at<uchar>(b.y1 + 5, b.x1 + 10)), 0);
        QCOMPARE(is_dark(r.image, b.x1 + 10, b.y1 + 5), printed.contains(k));
    }
}

void test_sheet_geometry::right_square_column()
{
    const exam_sheet_result r = draw_exam(exam_sheet_case{});
    QCOMPARE(int(r.right_square_column.size()), 40);
    const BoxRect &last = r.right_square_column.back()[0];
    QCOMPARE((QList<int>{last.x1, last.y1, last.x2, last.y2}), (QList<int>{770, 1064, 790, 1074}));
    // 780 is the middle of the 770 to 790 span.
    for (const auto &row : r.right_square_column) {
        QCOMPARE(int(r.mask.at<uchar>(row[0].y1 + 5, 780)), 0);
        QVERIFY(!is_dark(r.image, 780, row[0].y1 + 5));  // mask only
    }
}

void test_sheet_geometry::mask_boxes_and_marks()
{
    const exam_sheet_result r = draw_exam(exam_sheet_case{});
    const cv::Mat &m = r.mask;
    // One byte per pixel, 0 for a box or mark and 255 for the background. Mat::at takes the row
    // first and then the column, the reverse of is_dark, so y comes before x in the checks below.
    QCOMPARE(m.type(), CV_8UC1);
    QCOMPARE(m.cols, 795);
    QCOMPARE(m.rows, 1124);
    // Answer box {340, 250, 360, 260}: corners included, nothing outside.
    QCOMPARE(int(m.at<uchar>(250, 340)), 0);
    QCOMPARE(int(m.at<uchar>(260, 360)), 0);
    QCOMPARE(int(m.at<uchar>(250, 339)), 255);
    QCOMPARE(int(m.at<uchar>(250, 361)), 255);
    QCOMPARE(int(m.at<uchar>(249, 340)), 255);
    QCOMPARE(int(m.at<uchar>(261, 360)), 255);
    // Texts and outlines never reach the mask: the question number's place.
    QCOMPARE(int(m.at<uchar>(255, 318)), 255);
    // Reference marks: one-pixel outlines of circles and of the middle square.
    QCOMPARE(int(m.at<uchar>(0, 10)), 0);
    // Lies inside the circle of radius 10 round the corner (0, 0), and is still background,
    // because only the outline is drawn.
    QCOMPARE(int(m.at<uchar>(5, 5)), 255);
    // Ten pixels below the centre, on the last row of the page.
    QCOMPARE(int(m.at<uchar>(1123, 0)), 0);       // bottom-left, centre (0, 1113)
    QCOMPARE(int(m.at<uchar>(1114, 794)), 0);     // bottom-right, centre (784, 1114)
    QCOMPARE(int(m.at<uchar>(1104, 784)), 0);
    QCOMPARE(int(m.at<uchar>(0, 774)), 0);  // top-right, centre (784, 0)
    // The middle square spans x 387 to 407 and reaches down to y 20: left side, bottom and right
    // side are hit, while its centre (397, 10) stays background.
    QCOMPARE(int(m.at<uchar>(10, 387)), 0);
    QCOMPARE(int(m.at<uchar>(20, 397)), 0);
    QCOMPARE(int(m.at<uchar>(10, 397)), 255);
    QCOMPARE(int(m.at<uchar>(10, 407)), 0);
    // On the template image the marks are filled.
    QVERIFY(is_dark(r.image, 10, 10));
    // The same point that is background in the mask's middle square.
    QVERIFY(is_dark(r.image, 397, 10));
    QVERIFY(is_dark(r.image, 784, 1113));
}

void test_sheet_geometry::test_reference_from_code_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<uint>("reference");
    // Leading blanks and a plus sign are passed over, then digits are read up to the first other
    // character. A code that does not start with a number, or is empty, gives 0.
    QTest::newRow("leading zeros") << "0042" << 42u;
    QTest::newRow("letter first") << "A12" << 0u;
    QTest::newRow("blanks and sign") << "  +17abc" << 17u;
    QTest::newRow("empty") << "" << 0u;
}

void test_sheet_geometry::test_reference_from_code()
{
    QFETCH(QString, code);
    // The leading :: is needed: inside the class the plain name would find this test slot instead
    // of the function under test.
    QTEST(::test_reference_from_code(code), "reference");
}

void test_sheet_geometry::entry_points_replace_outputs()
{
    QImage image;
    box_grid g[6];
    BoxRect f[6];
    // Both calls write into the same image, grids and rectangles, so anything the first one leaves
    // behind would show up in the second.
    auto draw = [&](int questions) {
        return plantilla_exam_image_personalized(
            "0005", questions, 4, true, false, false, "ID", "CODE", "GROUP", "T", "I", "NamE",
            "SurnamE", "DatE", false, 0, QString(), image, g[0], g[1], g[2], g[3], g[4], g[5],
            f[0], f[1], f[2], f[3], f[4], f[5], 8);
    };
    QCOMPARE(draw(30), 1);
    QCOMPARE(draw(7), 1);
    // If rows were added to those of the first call there would be 37. The other grids must
    // likewise have the size of a single sheet.
    QCOMPARE(int(g[4].size()), 7);
    QCOMPARE(int(g[0].size()), 13);
    QCOMPARE(int(g[5].size()), 40);
    // This call asks for the ID grid alone, so the CODE grid stays empty.
    QVERIFY(g[2].empty());
    // Reference 5 from the code "0005": squares 0 and 2.
    QVERIFY(is_dark(image, 15, 355));
    // Squares are 26 apart, with centres at y 355, 381 and 407. Square 1 stays blank because 5 has
    // no bit 1.
    QVERIFY(!is_dark(image, 15, 381));
    QVERIFY(is_dark(image, 15, 407));

    QImage generic;
    // 97 questions with 6 answers need four columns of 195, which do not fit, so the result is 0.
    // The image still comes back at full page size and 72 dpi, 2835 dots per metre, and a caller
    // cannot tell the failure from its size.
    QCOMPARE(plantilla_exam_image("1", 97, 6, true, true, true, "ID", "CODE", "GROUP", "T", "I",
                                  "NamE", "SurnamE", "DatE", false, 0, QString(), generic, 8),
             0);
    QCOMPARE(generic.size(), QSize(795, 1124));
    QCOMPARE(generic.dotsPerMeterX(), 2835);
}

QTEST_MAIN(test_sheet_geometry)
#include "test_sheet_geometry.moc"
