// The symbol picker: its repertoire and grid, the subset jumps, the tool tip,
// the collecting line and the clipboard.
#include "texttools/character_widget.h"
#include "texttools/character_window.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

// Drives the symbol grid alone and inside its window, by synthetic mouse events and by the signals
// a user's choice would send. A slot builds its own widgets, so no widget state carries over
// between slots; the clipboard is shared. Box numbers count along rows of 16 from 0, and the
// expected positions follow from that and the starting box size of 40 pixels.
class TestSymbolPicker : public QObject {
    Q_OBJECT
    // The centre of a box in grid coordinates.
    static QPoint centre(const CharacterWidget *grid, int box)
    {
        const int s = grid->boxSize();
        // Box 33 with size 40 lies in column 33 % 16 = 1 and row 33 / 16 = 2, so its centre is
        // (60, 100).
        return QPoint((box % 16) * s + s / 2, (box / 16) * s + s / 2);
    }

private slots:
    void repertoire()
    {
        CharacterWidget grid;
        const auto &codes = grid.symbols();
        QCOMPARE(codes.size(), size_t(3374));
        // Strictly rising codes also rule out duplicates, so no symbol has two boxes.
        for (size_t i = 1; i < codes.size(); ++i)
            QVERIFY2(codes[i] > codes[i - 1], qPrintable(QString::number(i)));
        const struct {
            int box;
            quint32 code;
        } boxes[] = {{0, 0x20}, {33, 'A'}, {95, 0xA0}, {952, 0x0400}, {1256, 0x061C}, {3373, 0xFB05}};
        // Box 33 is 0x20 + 33 = 0x41, the letter A. Box 95 is 0xA0 where an unbroken run would
        // reach 0x7F, so the grid skips codes.
        for (const auto &b : boxes)
            QCOMPARE(codes[static_cast<size_t>(b.box)], b.code);
        // 3374 symbols in rows of 16 need 211 rows, the last one partly filled: 16 * 40 = 640 wide
        // and 211 * 40 = 8440 high.
        QCOMPARE(grid.sizeHint(), QSize(640, 8440));
        // Row 210 starts at box 3360 and ends with 3373 in column 13. The point lies in column 15,
        // inside the grid but past the last symbol, so no box is reported.
        QCOMPARE(grid.boxAt(QPoint(15 * 40 + 1, 210 * 40 + 1)), -1);
    }

    void toolTips()
    {
        CharacterWidget grid;
        const QString family = grid.gridFont().family();
        QCOMPARE(grid.toolTipFor(0), "<p>Character: <span style=\"font-size: 24pt; font-family: " + family +
                                         "\"> </span><p>Value: 0x20</span><p>Decimal: 32</span><p>Box_number: 0");
        QCOMPARE(grid.toolTipFor(95), "<p>Character: <span style=\"font-size: 24pt; font-family: " + family +
                                          "\">" + QChar(0xA0) +
                                          "</span><p>Value: 0xa0</span><p>Decimal: 160</span><p>Box_number: 95");
        // Hovering shows it.
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // No button is held in this event, so it counts as hovering. QApplication passes such a
        // move on just to widgets with mouse tracking, which the grid therefore needs.
        QMouseEvent move(QEvent::MouseMove, QPointF(centre(&grid, 33)), grid.mapToGlobal(QPointF(centre(&grid, 33))),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&grid, &move);
        QTRY_COMPARE(QToolTip::text(), grid.toolTipFor(33));
    }

    void subsetJumps_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("box");
        const struct {
            const char *name;
            int box;
        } subsets[] = {{"Basic Latin", 0},
                       {"Latin-1 Supplement", 95},
                       {"Latin Extended-A", 191},
                       {"Latin Extended-B", 319},
                       {"IPA extensions", 527},
                       {"Spacing Modifier Letters", 623},
                       {"Combining Diacritical Marks", 703},
                       {"Greek and Coptic", 819},
                       {"Cyrillic", 952},
                       {"Cyrillic Supplement", 1208},
                       {"Arabic", 1256},
                       {"Thai", 1257},
                       {"Phonetic Extensions", 1258},
                       {"Phonetic Extensions Supplement", 1386},
                       {"Combining Diacritical Marks Supplement", 1450},
                       {"Latin Extended Additional", 1463},
                       {"Greek Extended", 1719},
                       {"General Punctuation", 1957},
                       {"Superscripts and Subscripts", 2015},
                       {"Currency Symbols", 2050},
                       {"Letterlike Symbols", 2081},
                       {"Number Forms", 2109},
                       {"Arrows", 2159},
                       {"Mathematical Operators", 2250},
                       {"Miscellaneous Technical", 2492},
                       {"Enclosed Alphanumerics", 2613},
                       {"Geometric Shapes", 2772},
                       {"Dingbats", 3067},
                       {"Glagolitic", 3140},
                       {"Supplemental Punctuation", 3172},
                       {"Modifier Tone Letters", 3173},
                       {"Phags-pa", 3318},
                       {"Alphabetic Presentation Forms", 3368}};
        // The row number is the entry's index in the combo box, so the table above has to keep the
        // order of the box.
        int i = 0;
        for (const auto &s : subsets) {
            QTest::newRow(s.name) << i << QString::fromLatin1(s.name) << s.box;
            ++i;
        }
    }
    void subsetJumps()
    {
        QFETCH(int, entry);
        QFETCH(QString, name);
        QFETCH(int, box);
        CharacterWindow window;
        // A narrow view, so that the horizontal jumps are not all clamped away.
        window.scrollArea()->setFixedWidth(300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.subsetCombo()->count(), 33);
        QCOMPARE(window.subsetCombo()->itemText(entry), name);
        QScrollBar *v = window.scrollArea()->verticalScrollBar();
        QScrollBar *h = window.scrollArea()->horizontalScrollBar();
        // Without room to scroll 320 pixels sideways, the jump to column 8 would be clamped and
        // the Arabic check below could not hold.
        QVERIFY(h->maximum() >= 8 * 40);
        window.subsetCombo()->setCurrentIndex(entry);
        // setCurrentIndex does not send activated, which Qt keeps for a choice by the user, so the
        // test sends it.
        emit window.subsetCombo()->activated(entry);
        // The jump puts the box's row and column at the top left corner, as far as the scroll bars
        // reach. Box 3368 lies in row 210 at 8400, past the vertical maximum when the view is
        // higher than one row.
        QCOMPARE(v->value(), std::min((box / 16) * 40, v->maximum()));
        QCOMPARE(h->value(), std::min((box % 16) * 40, h->maximum()));
        if (name == "Arabic") {
            // Box 1256 is 78 * 16 + 8: row 78 gives 3120 and column 8 gives 320.
            QCOMPARE(v->value(), 3120);
            QCOMPARE(h->value(), 320);
        }
    }

    void clicksCollectCharacters()
    {
        CharacterWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        CharacterWidget *grid = window.grid();
        QLineEdit *line = window.lineEdit();
        line->setText("xy");
        // With the cursor between x and y, the clicked A goes there and not to the end.
        line->setCursorPosition(1);
        QTest::mouseClick(grid, Qt::LeftButton, {}, centre(grid, 33));
        QCOMPARE(line->text(), QString("xAy"));
        QCOMPARE(grid->selectedCode(), int('A'));
        // Another click moves the mark; a right or middle press changes nothing.
        QTest::mouseClick(grid, Qt::RightButton, {}, centre(grid, 34));
        QTest::mouseClick(grid, Qt::MiddleButton, {}, centre(grid, 34));
        QCOMPARE(line->text(), QString("xAy"));
        QCOMPARE(grid->selectedCode(), int('A'));
        // A double click: the first press, then the double-click event, which presses again.
        QTest::mouseClick(grid, Qt::LeftButton, {}, centre(grid, 34));
        QTest::mouseDClick(grid, Qt::LeftButton, {}, centre(grid, 34));
        QCOMPARE(line->text(), QString("xABBy"));
        QCOMPARE(grid->selectedCode(), int('B'));
        // A press past the last symbol leaves everything as it was.
        QTest::mouseClick(grid, Qt::LeftButton, {}, centre(grid, 3375));
        QCOMPARE(line->text(), QString("xABBy"));
        QCOMPARE(grid->selectedCode(), int('B'));
    }

    void copyButtons()
    {
        CharacterWindow window;
        QClipboard *clipboard = QApplication::clipboard();
        // Not every platform has a selection clipboard; where there is none, those checks are
        // skipped.
        const bool selection = clipboard->supportsSelection();
        clipboard->setText("before");
        if (selection)
            clipboard->setText("before", QClipboard::Selection);
        // The line is still empty here, so there is nothing to copy and the clipboard keeps its
        // text.
        QTest::mouseClick(window.copyLastButton(), Qt::LeftButton);
        QCOMPARE(clipboard->text(), QString("before"));

        window.lineEdit()->setText(QString("a") + QChar(0x03A9));
        // The cursor stands after the a, yet the omega is copied: the last character of the line
        // counts, not the one before the cursor.
        window.lineEdit()->setCursorPosition(1);
        QTest::mouseClick(window.copyLastButton(), Qt::LeftButton);
        QCOMPARE(clipboard->text(), QString(QChar(0x03A9)));
        if (selection)
            QCOMPARE(clipboard->text(QClipboard::Selection), QString(QChar(0x03A9)));
        QTest::mouseClick(window.copyButton(), Qt::LeftButton);
        QCOMPARE(clipboard->text(), QString("a") + QChar(0x03A9));
        if (selection)
            QCOMPARE(clipboard->text(QClipboard::Selection), QString("a") + QChar(0x03A9));
    }

    void boxesGrowAndNeverShrink()
    {
        CharacterWindow window;
        CharacterWidget *grid = window.grid();
        // The grid starts at the eighth standard size.
        QCOMPARE(grid->gridFont().pointSize(), window.sizeCombo()->itemText(7).toInt());
        QCOMPARE(grid->boxSize(), 40);
        grid->updateSize("72");
        const int big = grid->boxSize();
        QVERIFY(big > 40);
        QCOMPARE(grid->size(), grid->sizeHint());
        // The smaller font leaves the box size at its largest value so far.
        grid->updateSize("8");
        QCOMPARE(grid->boxSize(), big);
        // Text that is not a number is ignored: the font stays at 8 points.
        grid->updateSize("abc");
        QCOMPARE(grid->gridFont().pointSize(), 8);
        // Merging switched off sets NoFontMerging; Qt then does not borrow glyphs from other
        // fonts.
        grid->updateFontMerging(false);
        QCOMPARE(grid->gridFont().styleStrategy(), QFont::NoFontMerging);
        QCOMPARE(grid->boxSize(), big);
        grid->updateFontMerging(true);
        QCOMPARE(grid->gridFont().styleStrategy(), QFont::PreferDefault);
    }
};

// QTEST_MAIN creates the QApplication that widgets and the clipboard need.
QTEST_MAIN(TestSymbolPicker)
#include "test_symbol_picker.moc"
