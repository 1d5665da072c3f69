// The colour picker: its palette grid, the more button, the keys, and one
// colorChanged per change.
#include "app/input_dialogs.h"
#include "texttools/color_picker.h"
#include <QGridLayout>
#include <QtTest>

namespace {
// Puts full alpha above a six-digit RGB literal, so 0xff007f becomes 0xffff007f. QColor equality
// includes alpha, so expected values must be opaque like the palette's own colours.
QColor hex(unsigned int rgb) { return QColor(QRgb(0xff000000u | rgb)); }
}  // namespace

// Drives a real QtColorPicker and its popup with simulated clicks and keys, then checks the grid,
// the focus, the current colour and the number of signals. Before each test a hook takes the place
// of the colour dialog and answers with dialog_answer, so a test sets that member before it
// triggers the dialog. Tests that need a visible popup go through open(), and focused() tells them
// which cell the keyboard is on. The others work on the popup while it is hidden.
class TestColorPicker : public QObject {
    Q_OBJECT
    QColor dialog_answer;
    // Counts the runs of the hook. It is zeroed before each test, while dialog_answer keeps its
    // old value.
    int dialog_calls = 0;

    // Opens the popup as a click on the button does.
    ColorPickerPopup *open(QtColorPicker &picker)
    {
        picker.show();
        // Exposure is awaited because the click and the later focus checks need a window that is
        // really on screen.
        if (!QTest::qWaitForWindowExposed(&picker))
            return nullptr;
        QTest::mouseClick(&picker, Qt::LeftButton);
        ColorPickerPopup *popup = picker.popup();
        // Null covers both failures, a window that never showed and a click that left the popup
        // hidden, so callers need just one QVERIFY.
        return popup->isVisible() ? popup : nullptr;
    }
    // Looks at the cells row by row and returns the one holding the keyboard focus, or null when
    // the focus is elsewhere. The cast relies on the popup's layout being a QGridLayout. Cells
    // without a widget give null, hence the test on w before hasFocus().
    QWidget *focused(ColorPickerPopup *popup)
    {
        auto *grid = static_cast<QGridLayout *>(popup->layout());
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                if (QWidget *w = popup->widgetAt(r, c); w && w->hasFocus())
                    return w;
        return nullptr;
    }

private slots:
    void init()
    {
        dialog_calls = 0;
        // The answer is handed over only when the picker asks for an alpha channel. Without that
        // option the hook returns an invalid colour, as a cancelled dialog does, so the tests that
        // expect a new colour would fail.
        set_color_hook([this](const QColor &, QColorDialog::ColorDialogOptions options) {
            ++dialog_calls;
            return options.testFlag(QColorDialog::ShowAlphaChannel) ? dialog_answer : QColor();
        });
    }
    // The hook captures this object, so it must not stay installed after the tests.
    void cleanup() { set_color_hook(nullptr); }

    void paletteGrid_data()
    {
        QTest::addColumn<int>("columns");
        QTest::newRow("square root rule") << -1;
        QTest::newRow("five columns") << 5;
    }
    // Both rows expect the same 13 columns, so asking for five does not narrow the grid. 117
    // colours in 13 columns fill exactly nine rows, 0 to 8.
    void paletteGrid()
    {
        QFETCH(int, columns);
        QtColorPicker picker(QColor(1, 2, 3), nullptr, columns, true);
        ColorPickerPopup *popup = picker.popup();
        QCOMPARE(popup->items().size(), 117);
        QCOMPARE(popup->columnCount(), 13);
        QCOMPARE(static_cast<QGridLayout *>(popup->layout())->columnCount(), 13);
        const struct {
            int row, column;
            // Colours run along the rows, so a cell's index is row * 13 + column: (4, 5) is 57,
            // and (8, 12) is 116, the last one.
            unsigned int rgb;
        } cells[] = {{0, 0, 0xffffff}, {4, 1, 0xff007f}, {4, 5, 0x0080ff}, {8, 12, 0x330000}, {8, 0, 0x000000}};
        for (const auto &cell : cells) {
            auto *item = qobject_cast<ColorPickerItem *>(popup->widgetAt(cell.row, cell.column));
            // The cast gives null for an empty cell or another kind of widget, and the check stops
            // the test before item is used.
            QVERIFY(item);
            QCOMPARE(item->color(), hex(cell.rgb));
        }
        // With rows 0 to 8 full, the more button takes the next free place, the start of row 9.
        QCOMPARE(popup->widgetAt(9, 0), popup->moreButton());
        // The fill leaves no cell selected, white as the last selected colour and the initial colour shown.
        for (ColorPickerItem *item : popup->items())
            QVERIFY(!item->isSelected());
        QCOMPARE(popup->lastSelected(), hex(0xffffff));
        QCOMPARE(picker.currentColor(), QColor(1, 2, 3));
        // Without the colour dialog there is no more button.
        QtColorPicker plain(Qt::red, nullptr, -1, false);
        QVERIFY(!plain.popup()->moreButton());
        QCOMPARE(plain.popup()->widgetAt(9, 0), nullptr);
    }

    void dialogColoursJoinThePalette()
    {
        QtColorPicker picker(hex(0x808080), nullptr, -1, true);
        ColorPickerPopup *popup = picker.popup();
        // The spy is attached after construction, so setting the initial colour is not counted.
        QSignalSpy changed(&picker, &QtColorPicker::colorChanged);
        // A half-transparent colour keeps its alpha.
        dialog_answer = QColor(10, 20, 30, 128);
        QVERIFY(open(picker));
        QTest::mouseClick(popup->moreButton(), Qt::LeftButton);
        // The hook answers within the click, so the results can be checked at once without
        // waiting.
        QCOMPARE(dialog_calls, 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QColor>(), QColor(10, 20, 30, 128));
        QCOMPARE(picker.currentColor().alpha(), 128);
        QCOMPARE(popup->items().size(), 118);
        // The new colour takes (9, 0), where the more button stood, and the button moves one place
        // on.
        QCOMPARE(popup->widgetAt(9, 1), popup->moreButton());
        QVERIFY(!popup->isVisible());
        QVERIFY(!picker.isChecked());

        // A palette colour from the dialog adds nothing.
        dialog_answer = hex(0xff0000);
        popup->getColorFromDialog();
        QCOMPARE(popup->items().size(), 118);
        // The colour still becomes current and counts as the second change, although the grid
        // keeps its 118 items.
        QCOMPARE(picker.currentColor(), hex(0xff0000));

        // Twelve distinct new colours bring the palette to 118 + 12 = 130, exactly ten full rows,
        // so the more button starts row 10. The signals add up to 1 + 1 + 12 = 14.
        for (int i = 1; i < 13; ++i) {
            dialog_answer = QColor(i, 1, 1);
            popup->getColorFromDialog();
        }
        QCOMPARE(popup->items().size(), 130);
        QCOMPARE(popup->widgetAt(10, 0), popup->moreButton());
        QCOMPARE(changed.count(), 14);

        // A cancelled dialog changes nothing.
        dialog_answer = QColor();
        popup->getColorFromDialog();
        QCOMPARE(popup->items().size(), 130);
        QCOMPARE(changed.count(), 14);
    }

    void oneSignalPerChange()
    {
        QtColorPicker picker(hex(0xff007f), nullptr, -1, true);
        ColorPickerPopup *popup = picker.popup();
        QColor seen;
        // Reads the colour during the signal, which shows that the picker already holds the new
        // value when its listeners run.
        connect(&picker, &QtColorPicker::colorChanged, this, [&] { seen = picker.currentColor(); });
        QSignalSpy changed(&picker, &QtColorPicker::colorChanged);

        // Opening on a palette colour selects and focuses its cell.
        QVERIFY(open(picker));
        auto *current = qobject_cast<ColorPickerItem *>(popup->widgetAt(4, 1));
        QVERIFY(current->isSelected());
        // Focus arrives through the event loop after the popup shows, so the comparison is
        // retried.
        QTRY_COMPARE(focused(popup), current);
        // Choosing it again closes the popup and emits nothing.
        QTest::keyClick(popup, Qt::Key_Return);
        QVERIFY(!popup->isVisible());
        QCOMPARE(changed.count(), 0);

        QVERIFY(open(picker));
        auto *other = qobject_cast<ColorPickerItem *>(popup->widgetAt(4, 5));
        // Only a release is sent, with no press before it, and that alone must choose the cell.
        QTest::mouseRelease(other, Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(seen, hex(0x0080ff));
        QCOMPARE(picker.currentColor(), hex(0x0080ff));
        // Selection is exclusive: choosing the new cell must clear the old one.
        QVERIFY(other->isSelected() && !current->isSelected());
        QVERIFY(!popup->isVisible());

        // An invalid colour is ignored, so the count stays at 1.
        picker.setCurrentColor(QColor());
        QCOMPARE(changed.count(), 1);
        // A colour given from outside the palette joins it.
        picker.setCurrentColor(QColor(7, 7, 7));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(popup->items().size(), 118);
    }

    void openingOnAnotherColour()
    {
        QtColorPicker picker(QColor(1, 2, 3), nullptr, -1, true);
        ColorPickerPopup *popup = picker.popup();
        QVERIFY(open(picker));
        // With no matching cell, the focus falls back to the first one and nothing is selected.
        QTRY_COMPARE(focused(popup), popup->widgetAt(0, 0));
        for (ColorPickerItem *item : popup->items())
            QVERIFY(!item->isSelected());
        // Opening on a foreign colour does not add it to the palette, unlike passing one to
        // setCurrentColor().
        QCOMPARE(popup->items().size(), 117);
        QCOMPARE(picker.currentColor(), QColor(1, 2, 3));
        // A release on the popup's margin keeps it open; one outside closes it.
        QTest::mouseRelease(popup, Qt::LeftButton, {}, QPoint(0, 0));
        QVERIFY(popup->isVisible());
        // Positions are relative to the popup, so (-5, -5) lies above and to the left of it.
        QTest::mouseRelease(popup, Qt::LeftButton, {}, QPoint(-5, -5));
        QVERIFY(!popup->isVisible());
        // The button must come up again with the popup, or it would look pressed with nothing
        // open.
        QVERIFY(!picker.isChecked());
    }

    // Each row gives a start cell, a key and the cell expected to have the focus afterwards, on
    // the plain grid of 117 colours with the more button at (9, 0).
    void keys_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("toColumn");
        // Left and Right move along the index: (3, 12) is 3 * 13 + 12 = 51, and 52 is (4, 0).
        QTest::newRow("right wraps to the next row") << 3 << 12 << int(Qt::Key_Right) << 4 << 0;
        QTest::newRow("left wraps back") << 4 << 0 << int(Qt::Key_Left) << 3 << 12;
        QTest::newRow("left at the start stays") << 0 << 0 << int(Qt::Key_Left) << 0 << 0;
        QTest::newRow("right on the more button stays") << 9 << 0 << int(Qt::Key_Right) << 9 << 0;
        // Row 9 holds nothing but the more button in column 0, so Down from any column of row 8
        // has just that target; column 7 is the case tried.
        QTest::newRow("down to the more button") << 8 << 7 << int(Qt::Key_Down) << 9 << 0;
        QTest::newRow("down in the grid") << 2 << 3 << int(Qt::Key_Down) << 3 << 3;
        // Up in the first row does not stay put but goes to the first cell.
        QTest::newRow("up in the first row") << 0 << 5 << int(Qt::Key_Up) << 0 << 0;
        QTest::newRow("up from the more button") << 9 << 0 << int(Qt::Key_Up) << 8 << 0;
    }
    void keys()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, key);
        QFETCH(int, toRow);
        QFETCH(int, toColumn);
        QtColorPicker picker(QColor(1, 2, 3), nullptr, -1, true);
        ColorPickerPopup *popup = open(picker);
        QVERIFY(popup);
        QWidget *start = popup->widgetAt(row, column);
        start->setFocus();
        // The start cell must really have the focus before the key is sent, or the result would
        // depend on where the popup put it on opening.
        QTRY_VERIFY(start->hasFocus());
        // Keys reach the cell with the focus; cells and the more button hand the arrows to the popup.
        QTest::keyClick(start, Qt::Key(key));
        QCOMPARE(focused(popup), popup->widgetAt(toRow, toColumn));
        QVERIFY(popup->isVisible());
    }

    void enterOnTheMoreButtonOpensTheDialogOnRelease()
    {
        QtColorPicker picker(QColor(1, 2, 3), nullptr, -1, true);
        ColorPickerPopup *popup = open(picker);
        QVERIFY(popup);
        dialog_answer = QColor(9, 9, 9);
        popup->moreButton()->setFocus();
        // Press and release are sent apart so that the count can be read between them: the press
        // alone must not open the dialog.
        QTest::keyPress(popup->moreButton(), Qt::Key_Return);
        QCOMPARE(dialog_calls, 0);
        QTest::keyRelease(popup->moreButton(), Qt::Key_Return);
        QCOMPARE(dialog_calls, 1);
        QCOMPARE(picker.currentColor(), QColor(9, 9, 9));
        // Escape closes the popup.
        QVERIFY(open(picker));
        QTest::keyClick(popup, Qt::Key_Escape);
        QVERIFY(!popup->isVisible());
    }
};

QTEST_MAIN(TestColorPicker)
#include "test_color_picker.moc"
