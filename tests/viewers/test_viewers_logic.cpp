// The viewers' arithmetic without widgets: zoom steps, page layout and
// placement, current page while scrolling, search order, links, words.
#include "viewers/link_targets.h"
#include "viewers/page_geometry.h"
#include "viewers/page_layout.h"
#include "viewers/search_plan.h"
#include "viewers/word_count.h"
#include "viewers/zoom_steps.h"
#include <QUrl>
#include <QtTest>

using namespace page_layout;

class TestViewersLogic : public QObject {
    Q_OBJECT
private slots:
    void zoomSteps_data();
    void zoomSteps();
    void zoomTexts();
    void imageViewerArithmetic();
    void pageGeometryTurnsAndScales();
    void fitScales();
    void layoutOneColumn();
    void layoutTwoColumns();
    void placement();
    void currentPageFromScroll();
    void searchOrder();
    void linkBounds();
    void urlPolicy();
    void words();
};

// A step is ten percentage points, kept within 25 to 400: 30 out stops at 25 instead of 20, and
// 395 in stops at 400. A fitted scale is rounded to a whole percent first, so 123.45 becomes 123
// and then 133.
void TestViewersLogic::zoomSteps_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("percent");
    QTest::newRow("100 in") << 1.0 << 1 << 110;
    QTest::newRow("125 out") << 1.25 << -1 << 115;
    QTest::newRow("30 out") << 0.30 << -1 << 25;
    QTest::newRow("25 out stays") << 0.25 << -1 << 25;
    QTest::newRow("395 in") << 3.95 << 1 << 400;
    QTest::newRow("fitted 123.45 in") << 1.2345 << 1 << 133;
}

void TestViewersLogic::zoomSteps()
{
    QFETCH(double, from);
    QFETCH(int, direction);
    QFETCH(int, percent);
    const double s = zoom_steps::step_scale(from, direction);
    QCOMPARE(zoom_steps::scale_to_percent(s), percent);
    QCOMPARE(s, percent / 100.0);
    // Ten steps down and up again come back to whole percents.
    double x = 1.0;
    // Seven steps lead from 100 to 30, still above the lower limit, so the way up mirrors the way
    // down. An eighth would stop at 25 and the return would end on 105.
    for (int i = 0; i < 7; ++i)
        x = zoom_steps::step_scale(x, -1);
    for (int i = 0; i < 7; ++i)
        x = zoom_steps::step_scale(x, +1);
    QCOMPARE(zoom_steps::scale_text(x), QStringLiteral("100%"));
}

void TestViewersLogic::zoomTexts()
{
    QCOMPARE(zoom_steps::scale_text(1.2345), QStringLiteral("123%"));
    // 1.15 * 100 and 0.29 * 100 fall just below 115 and 29 in floating point, so the text has to
    // be rounded; cutting off the fraction would show 114% and 28%.
    QCOMPARE(zoom_steps::scale_text(1.15), QStringLiteral("115%"));
    QCOMPARE(zoom_steps::scale_text(0.29), QStringLiteral("29%"));
    bool ok = false;
    // The percent sign is optional decoration to the parser. Whether the text held a number is
    // told by ok, so callers must look at it before using the result.
    QCOMPARE(zoom_steps::parse_percent("150%", &ok), 150);
    QVERIFY(ok);
    zoom_steps::parse_percent("", &ok);
    QVERIFY(!ok);
    zoom_steps::parse_percent("abc", &ok);
    QVERIFY(!ok);
}

void TestViewersLogic::imageViewerArithmetic()
{
    // The point at the centre stays: value 100, page step 200, factor 1.25 -> 125 + 25.
    QCOMPARE(zoom_steps::adjusted_scroll_value(100, 200, 1.25), 150);
    // Zooming out moves the other way: 100 * 0.8 = 80, less half the page step times 0.2, which is
    // 20, gives 60.
    QCOMPARE(zoom_steps::adjusted_scroll_value(100, 200, 0.8), 60);
    // The result is a direction and not a number of steps: 240 still gives 1. Anything short of a
    // full notch of 120 gives 0, in both directions.
    QCOMPARE(zoom_steps::wheel_zoom_direction(120), 1);
    QCOMPARE(zoom_steps::wheel_zoom_direction(240), 1);
    QCOMPARE(zoom_steps::wheel_zoom_direction(-120), -1);
    QCOMPARE(zoom_steps::wheel_zoom_direction(119), 0);
    QCOMPARE(zoom_steps::wheel_zoom_direction(-60), 0);
}

void TestViewersLogic::pageGeometryTurnsAndScales()
{
    const QSizeF letter(612, 792);
    // Points become pixels by dpi / 72: 612 * 96 / 72 = 816 and 792 * 96 / 72 = 1056. The link
    // transform starts from fractions of the page, so (1, 1) is its far corner.
    const PageGeometry g0 = page_geometry(letter, 96, 96, 1.0, 0);
    QCOMPARE(g0.bounding_rect, QRectF(0, 0, 816, 1056));
    QCOMPARE(g0.link_transform.map(QPointF(1, 1)), QPointF(816, 1056));
    // A quarter turn clockwise: the page's height goes across, to the left of the origin.
    const PageGeometry g1 = page_geometry(letter, 96, 96, 2.0, 1);
    // The turned size is twice 1056 by twice 816. Item coordinates then run from -2112 to 0
    // across, and code that uses the rectangle must not assume that it starts at x = 0.
    QCOMPARE(g1.bounding_rect.size(), QSizeF(2112, 1632));
    QVERIFY(qFuzzyCompare(g1.bounding_rect.left(), -2112.0));
    QVERIFY(qFuzzyIsNull(g1.bounding_rect.top()));
    // Points map to the same place whether through the page or the link transform.
    const QPointF p = g1.page_transform.map(QPointF(306, 396));
    // (306, 396) in points and (0.5, 0.5) in fractions are both the centre of the page.
    const QPointF q = g1.link_transform.map(QPointF(0.5, 0.5));
    QVERIFY(qFuzzyCompare(p.x(), q.x()) && qFuzzyCompare(p.y(), q.y()));
    double xr = 0, yr = 0;
    render_resolution(100, 50, 2.0, 2, xr, yr);
    QCOMPARE(xr, 100.0);
    QCOMPARE(yr, 200.0);
}

// The arguments are the page size in points, the quarter turns, the two resolutions, the visible
// width and height, the mode and the two-pages flag. In the last case the height is 6000, so the
// width is the tighter limit and decides the scale.
void TestViewersLogic::fitScales()
{
    // Visible width 800 - 6 - 10 = 784 for a page 784 px wide at scale 1 (588 pt at 96 dpi).
    QVERIFY(qFuzzyCompare(fit_scale(QSizeF(588, 800), 0, 96, 96, 800, 600, FitToWidth, false), 1.0));
    // Two pages: ((800 - 6) - 15) / 2 = 389.5.
    QVERIFY(qFuzzyCompare(fit_scale(QSizeF(588, 800), 0, 96, 96, 800, 600, FitToWidth, true), 389.5 / 784));
    // Fit page takes the smaller: height 600 - 10 over 800 pt -> 1066.67 px.
    QVERIFY(qFuzzyCompare(fit_scale(QSizeF(588, 800), 0, 96, 96, 800, 600, FitToPage, false), 590 / (800 * 96 / 72.0)));
    // Turned a quarter: the page's height is fitted to the width.
    QVERIFY(qFuzzyCompare(fit_scale(QSizeF(588, 800), 1, 96, 96, 800, 6000, FitToPage, false),
                          784 / (800 * 96 / 72.0)));
}

void TestViewersLogic::layoutOneColumn()
{
    const QVector<QRectF> bounds = {QRectF(0, 0, 600, 800), QRectF(0, 0, 400, 800), QRectF(-800, 0, 800, 600)};
    const Layout l = layout_pages(bounds, false);
    // A page is centred on x = 0, with 5 pixels above the first page and 5 between pages: the
    // second starts at 5 + 800 + 5 = 810.
    QCOMPARE(l.positions[0], QPointF(-300, 5));
    QCOMPARE(l.positions[1], QPointF(-200, 810));
    // A turned page lies at negative x inside its item: its centre still sits on x = 0.
    QCOMPARE(l.positions[2], QPointF(400, 1615));
    // The widest page sets the width, 800 plus 5 on each side.
    QCOMPARE(l.scene_rect, QRectF(-405, 0, 810, 5 + 805 + 805 + 605));
    QCOMPARE(l.page_tops.value(0.0), 0);
    // The keys are negated scroll offsets: 5 - 810 + 240 = -565 means that the second page takes
    // over at offset 565.
    QCOMPARE(l.page_tops.value(5 - 810 + 0.3 * 800), 1);
}

void TestViewersLogic::layoutTwoColumns()
{
    const QVector<QRectF> bounds(5, QRectF(0, 0, 600, 800));
    const Layout l = layout_pages(bounds, true);
    // The gap of 5 is split around x = 0: a left page ends at -602.5 + 600 = -2.5 and a right one
    // starts at 2.5.
    QCOMPARE(l.positions[0], QPointF(-602.5, 5));
    QCOMPARE(l.positions[1], QPointF(2.5, 5));
    QCOMPARE(l.positions[2], QPointF(-602.5, 810));
    QCOMPARE(l.positions[4], QPointF(-602.5, 1615));
    // Only left pages are in the map; the last row holds page 5 alone, with a spacing below.
    QCOMPARE(l.page_tops.size(), 3);
    QCOMPARE(l.scene_rect, QRectF(-607.5, 0, 1215, 5 + 3 * 805));
}

void TestViewersLogic::placement()
{
    const QVector<QRectF> rects = {QRectF(-300, 5, 600, 800), QRectF(-300, 810, 600, 800),
                                   QRectF(-300, 1615, 600, 700)};
    const QRectF scene(-305, 0, 610, 2320);
    // The page number counts from 1 and the last two arguments are fractions of that page: 810 +
    // 0.25 * 800 = 1010 down, and -300 + 0.5 * 600 = 0 across.
    Placement p = place_view(rects, scene, 2, true, false, 0.5, 0.25);
    QCOMPARE(p.visible, QVector<bool>({true, true, true}));
    QCOMPARE(p.area, scene);
    QCOMPARE(p.h, 0);
    QCOMPARE(p.v, 1010);
    p = place_view(rects, scene, 2, false, false, 0, 0);
    QCOMPARE(p.visible, QVector<bool>({false, true, false}));
    // Outside continuous mode the area shrinks to the page with 5 pixels above and below, 805 to
    // 1615, but keeps the width of the scene.
    QCOMPARE(p.area, QRectF(-305, 805, 610, 810));
    // Two pages: the pair's taller page sets the height.
    p = place_view(rects, scene, 2, false, true, 0, 0);
    QCOMPARE(p.visible, QVector<bool>({false, true, true}));
    QCOMPARE(p.area, QRectF(-305, 805, 610, 810));
    // No current page hides everything and sets both offsets to 0, whatever fractions are passed.
    p = place_view(rects, scene, -1, false, false, 0.3, 0.3);
    QCOMPARE(p.visible, QVector<bool>({false, false, false}));
    QCOMPARE(p.h, 0);
    QCOMPARE(p.v, 0);
}

void TestViewersLogic::currentPageFromScroll()
{
    const Layout l = layout_pages(QVector<QRectF>(3, QRectF(0, 0, 600, 800)), false);
    QCOMPARE(page_at_scroll(l.page_tops, 0), 1);
    QCOMPARE(page_at_scroll(l.page_tops, 564), 1);
    // The second page takes over at 5 + 0.7 * 800 = 565. The next switch comes one page and one
    // gap later, at 805 + 565, and offsets past the end stay on the last page.
    QCOMPARE(page_at_scroll(l.page_tops, 565), 2);
    QCOMPARE(page_at_scroll(l.page_tops, 805 + 565), 3);
    QCOMPARE(page_at_scroll(l.page_tops, 100000), 3);
    QVERIFY(same_offset(0.0, 1e-14));
    QVERIFY(!same_offset(0.0, 1e-6));
    // With two pages side by side the current page is the left one, so of six pages the last
    // possible is 5.
    QCOMPARE(last_current_page(5, true), 5);
    QCOMPARE(last_current_page(6, true), 5);
    QCOMPARE(last_current_page(6, false), 6);
}

void TestViewersLogic::searchOrder()
{
    // Writes a plan as text: the page index, then t for a search from the top of the page or c for
    // one that goes on from the current match.
    auto pages = [](const QVector<SearchStep> &plan) {
        QString s;
        for (const SearchStep &st : plan)
            s += QString::number(st.page) + (st.from_top ? "t " : "c ");
        return s.trimmed();
    };
    QCOMPARE(pages(search_plan(0, 3, false)), QStringLiteral("0t 1t 2t"));
    // The search wraps round, so a start in the middle still visits each page once and page 0
    // comes last.
    QCOMPARE(pages(search_plan(1, 4, false)), QStringLiteral("1t 2t 3t 0t"));
    // Going on after a match, the match page is searched again from the top last.
    QCOMPARE(pages(search_plan(1, 3, true)), QStringLiteral("1c 2t 0t 1t"));
    // With a single page the plan still has two steps: first on from the match, then the page from
    // its top.
    QCOMPARE(pages(search_plan(0, 1, true)), QStringLiteral("0c 0t"));
    QVERIFY(search_plan(0, 0, false).isEmpty());
}

void TestViewersLogic::linkBounds()
{
    LinkTarget t = bounded_link_target(0, -0.5, 1.5, 10);
    QCOMPARE(t.page, 1);
    QCOMPARE(t.left, 0.0);
    QCOMPARE(t.top, 1.0);
    // The page is bounded by itself, and fractions already between 0 and 1 are kept.
    t = bounded_link_target(12, 0.25, 0.75, 10);
    QCOMPARE(t.page, 10);
    QCOMPARE(t.left, 0.25);
    QCOMPARE(t.top, 0.75);
}

void TestViewersLogic::urlPolicy()
{
    // These schemes open without a question, and capitals make no difference. The URL is passed as
    // the failure message, so a failing entry of the loop names itself.
    for (const char *u : {"http://example.org/a", "https://example.org", "mailto:teacher@example.org", "HTTPS://X"})
        QVERIFY2(url_opens_directly(QUrl(u)), u);
    // Whatever is not on the short list is refused, including a relative path, which has no scheme
    // at all.
    for (const char *u : {"file:///etc/passwd", "javascript:alert(1)", "smb://server/share", "relative/path"})
        QVERIFY2(!url_opens_directly(QUrl(u)), u);
    // Characters beyond Latin-1 survive.
    const QUrl u = url_from_link_text(QStringLiteral("https://example.org/\u6f22\u5b57"));
    QCOMPARE(u.path(), QStringLiteral("/\u6f22\u5b57"));
    // Link text may already be percent-encoded. %20 has to come out as one space, which fails if
    // the percent sign is encoded a second time.
    QCOMPARE(url_from_link_text("https://example.org/a%20b").path(), QStringLiteral("/a b"));
}

// A word is a run of characters between white space, so blanks at the ends or in a row add
// nothing, and a null string counts as 0.
void TestViewersLogic::words()
{
    QCOMPARE(count_words(QString()), 0);
    QCOMPARE(count_words(QStringLiteral(" \n\t ")), 0);
    QCOMPARE(count_words(QStringLiteral("   two   \n words   ")), 2);
    QCOMPARE(count_words(QStringLiteral("one")), 1);
}

// QTEST_APPLESS_MAIN creates no application object, so the functions tested here must do without
// widgets and an event loop.
QTEST_APPLESS_MAIN(TestViewersLogic)
#include "test_viewers_logic.moc"
