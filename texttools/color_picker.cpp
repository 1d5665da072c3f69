/*
 * The button owns a popup, and the popup owns the colour cells laid out in its grid. Toggling the
 * button on places and shows the popup; a colour picked by mouse, by key or in the dialog comes
 * back through the popup's selected signal to setCurrentColor, which stores it, refreshes the
 * swatch and emits colorChanged. Hiding the popup emits hid, which unchecks the button. Keyboard
 * focus doubles as the cursor in the grid: the key handling finds its position by asking which
 * cell has it. The item list and the map of cells have to agree, so an insertion is followed by
 * rebuildGrid.
 */
#include "texttools/color_picker.h"
#include "app/input_dialogs.h"
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <cmath>

namespace {
// Row by row, left to right: a grey ramp, then twelve hues from light to dark.
const unsigned int palette_rgb[9][13] = {
    {0xffffff, 0xffcce5, 0xffccff, 0xe5ccff, 0xccccff, 0xcce5ff, 0xccffff, 0xccffe5, 0xccffcc, 0xe5ffcc, 0xffffcc,
     0xffe5cc, 0xffcccc},
    {0xe0e0e0, 0xff99cc, 0xff99ff, 0xcc99ff, 0x9999ff, 0x99ccff, 0x99ffff, 0x99ffcc, 0x99ff99, 0xccff99, 0xffff99,
     0xffcc99, 0xff9999},
    {0xc0c0c0, 0xff66b2, 0xff66ff, 0xb266ff, 0x6666ff, 0x66b2ff, 0x66ffff, 0x66ffb2, 0x66ff66, 0xb2ff66, 0xffff66,
     0xffb266, 0xff6666},
    {0xa0a0a0, 0xff3399, 0xff33ff, 0x9933ff, 0x3333ff, 0x3399ff, 0x33ffff, 0x33ff99, 0x33ff33, 0x99ff33, 0xffff33,
     0xff9933, 0xff3333},
    {0x808080, 0xff007f, 0xff00ff, 0x7f00ff, 0x0000ff, 0x0080ff, 0x00ffff, 0x00ff80, 0x00ff00, 0x80ff00, 0xffff00,
     0xff8000, 0xff0000},
    {0x606060, 0xcc0066, 0xcc00cc, 0x6600cc, 0x0000cc, 0x0066cc, 0x00cccc, 0x00cc66, 0x00cc00, 0x66cc00, 0xcccc00,
     0xcc6600, 0xcc0000},
    {0x404040, 0x99004c, 0x990099, 0x4c0099, 0x000099, 0x004c99, 0x009999, 0x00994c, 0x009900, 0x4c9900, 0x999900,
     0x994c00, 0x990000},
    {0x202020, 0x660033, 0x660066, 0x330066, 0x000066, 0x003366, 0x006666, 0x006633, 0x006600, 0x336600, 0x666600,
     0x663300, 0x660000},
    {0x000000, 0x330019, 0x330033, 0x190033, 0x000033, 0x001933, 0x003333, 0x003319, 0x003300, 0x193300, 0x333300,
     0x331900, 0x330000},
};
// Equals the length of a palette_rgb row, so each row of the table fills one row of the popup: the
// 14th colour, 0xe0e0e0, starts the second row.
const int palette_columns = 13;

// These two tests are shared by the press and release handlers of ColorPickerButton, so that both
// halves of a key stroke are treated alike.
bool is_arrow(int key) { return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right; }
bool is_choose_key(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }
}  // namespace

QtColorPicker::QtColorPicker(const QColor &initial, QWidget *parent, int columns, bool enableColorDialog)
    : QPushButton(parent), col(initial), withColorDialog(enableColorDialog)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setAutoDefault(false);
    setAutoFillBackground(true);
    setCheckable(true);

    popup_ = new ColorPickerPopup(columns, withColorDialog, this);
    connect(popup_, &ColorPickerPopup::selected, this, &QtColorPicker::setCurrentColor);
    connect(popup_, &ColorPickerPopup::hid, this, &QtColorPicker::popupClosed);
    connect(this, &QtColorPicker::toggled, this, &QtColorPicker::buttonPressed);

    for (const auto &row : palette_rgb)
        for (unsigned int rgb : row)
            insertColor(QColor(QRgb(0xff000000u | rgb)), QString(), -1);
    popup_->rebuildGrid(palette_columns);
}

void QtColorPicker::insertColor(const QColor &color, const QString &name, int index)
{
    popup_->addColor(color, name, index);
    // Only the first colour inserted gives its name to the button here; after that the text
    // changes with setCurrentColor.
    if (!firstInserted) {
        setText(name);
        firstInserted = true;
    }
}

void QtColorPicker::buttonPressed(bool toggled)
{
    // popupClosed unchecks the button, which toggles it once more. That second call must do
    // nothing, or the popup would open again.
    if (!toggled)
        return;
    // The screen under the button, so that the popup stays on it.
    QScreen *scr = screen();
    // Without a screen a 1 x 1 rectangle stands in, so that the limits below still have values to
    // work with.
    const QRect desktop = scr ? scr->geometry() : QRect(0, 0, 1, 1);
    QPoint pos = mapToGlobal(QPoint(0, height() - 1));
    if (pos.x() < desktop.left())
        pos.setX(desktop.left());
    if (pos.y() < desktop.top())
        pos.setY(desktop.top());
    // Shifts the popup back when it would cross the right or bottom edge. On a desktop 1920 wide
    // starting at 0, a popup 320 wide placed at x = 1700 would end at 2020, so it moves to 1600.
    const QSize hint = popup_->sizeHint();
    if (pos.x() + hint.width() > desktop.x() + desktop.width())
        pos.setX(desktop.x() + desktop.width() - hint.width());
    if (pos.y() + hint.height() > desktop.bottom())
        pos.setY(desktop.bottom() - hint.height());
    popup_->move(pos);

    if (ColorPickerItem *item = popup_->itemForColor(col))
        item->setSelected(true);

    // The popup takes the focus from the button, and its showEvent then hands it on to a cell.
    clearFocus();
    update();
    popup_->setFocus();
    popup_->show();
}

// Runs whenever the popup hides, be it after a pick, Escape or a click outside, so the button
// comes back up with it.
void QtColorPicker::popupClosed()
{
    setChecked(false);
    setFocus();
}

// An equal or invalid colour changes nothing and emits nothing. An unknown colour joins the
// palette first, so that there is an item to take the text from and to mark. colorChanged comes
// last, when currentColor already returns the new value.
void QtColorPicker::setCurrentColor(const QColor &color)
{
    if (color == col || !color.isValid())
        return;
    ColorPickerItem *item = popup_->itemForColor(color);
    if (!item) {
        insertColor(color, QString(), -1);
        item = popup_->itemForColor(color);
    }
    col = color;
    setText(item->text());
    // Has to be set before the repaint below, which would otherwise show the old swatch.
    dirty = true;
    popup_->hide();
    repaint();
    item->setSelected(true);
    emit colorChanged(color);
}

void QtColorPicker::paintEvent(QPaintEvent *event)
{
    // The icon is redrawn only after a colour change. setIcon asks for another paint, so the flag
    // must be cleared, or each paint would bring on the next.
    if (dirty) {
        const int s = style()->pixelMetric(QStyle::PM_SmallIconSize);
        QPixmap pix(s, s);
        pix.fill(palette().button().color());
        QPainter p(&pix);
        p.setPen(QPen(Qt::gray, 0));
        p.setBrush(col);
        // With a 16 pixel icon the outline runs from pixel 2 to pixel 13, which leaves two pixels
        // free on every side.
        p.drawRect(2, 2, pix.width() - 5, pix.height() - 5);
        p.end();
        dirty = false;
        setIcon(QIcon(pix));
    }
    QPushButton::paintEvent(event);
}

ColorPickerPopup::ColorPickerPopup(int columns, bool withColorDialog, QWidget *parent)
    : QFrame(parent, Qt::Popup), cols(columns)
{
    setFrameStyle(QFrame::StyledPanel);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    if (withColorDialog) {
        moreButton_ = new ColorPickerButton(this);
        moreButton_->setFixedWidth(24);
        moreButton_->setFixedHeight(21);
        moreButton_->setFrameRect(QRect(2, 2, 20, 17));
        connect(moreButton_, &ColorPickerButton::clicked, this, &ColorPickerPopup::getColorFromDialog);
    }
    rebuildGrid();
}

// Compares whole QColor values, alpha included, so a half transparent red is a different entry
// from the opaque one. Gives null when the colour is absent.
ColorPickerItem *ColorPickerPopup::itemForColor(const QColor &color) const
{
    for (ColorPickerItem *item : items_)
        if (item->color() == color)
            return item;
    return nullptr;
}

// Null stands for a cell without a widget, such as those past the end of a short last row;
// keyPressEvent relies on that.
QWidget *ColorPickerPopup::widgetAt(int row, int column) const
{
    const auto r = widgetAt_.constFind(row);
    if (r == widgetAt_.constEnd())
        return nullptr;
    return r->value(column, nullptr);
}

// Keeps each colour once: a known one is focused and marked, and nothing is inserted. For a new
// one the previous mark is cleared. The first colour in an empty popup is marked and becomes
// lastSel; later ones are left for the caller to mark, as setCurrentColor does.
void ColorPickerPopup::addColor(const QColor &color, const QString &name, int index)
{
    ColorPickerItem *existing = itemForColor(color);
    ColorPickerItem *previous = itemForColor(lastSel);
    if (existing) {
        if (previous && previous != existing)
            previous->setSelected(false);
        existing->setFocus();
        existing->setSelected(true);
        return;
    }
    auto *item = new ColorPickerItem(color, name, this);
    if (previous) {
        previous->setSelected(false);
    } else {
        item->setSelected(true);
        lastSel = color;
    }
    item->setFocus();
    connect(item, &ColorPickerItem::selected, this, &ColorPickerPopup::updateSelected);
    if (index == -1)
        index = items_.count();
    items_.insert(index, item);
    rebuildGrid();
    update();
}

// With -1 the width is worked out from the present count and then kept, so colours added later
// make more rows, not more columns. Ten items give the square root 3.16, rounded up to 4 columns.
void ColorPickerPopup::rebuildGrid(int columns)
{
    cols = columns;
    if (cols == -1)
        cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(items_.count()))));
    rebuildGrid();
}

// Refills the grid and the map in list order. Here a cols of -1 stays -1, so the width is worked
// out afresh on each call.
void ColorPickerPopup::rebuildGrid()
{
    widgetAt_.clear();
    int columns = cols;
    if (columns == -1)
        columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(items_.count()))));

    // A widget holds one layout at a time, so the old one goes before the new one is created.
    // Deleting a layout leaves its widgets alive as children of the popup, which is why they can
    // be added again.
    delete grid;
    grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(0);

    int row = 0, column = 0;
    for (ColorPickerItem *item : items_) {
        grid->addWidget(item, row, column);
        widgetAt_[row][column] = item;
        if (++column == columns) {
            ++row;
            column = 0;
        }
    }
    // The more button takes the cell after the last colour. The 117 starting colours fill nine
    // rows of 13, so it lands at row 9, column 0.
    if (moreButton_) {
        grid->addWidget(moreButton_, row, column);
        widgetAt_[row][column] = moreButton_;
    }
    updateGeometry();
}

// Answers a mouse release on a cell. That cell has already set its own mark, so only the others
// are cleared; the casts pass over the more button, which shares the grid.
void ColorPickerPopup::updateSelected()
{
    for (int i = 0; i < grid->count(); ++i) {
        auto *item = qobject_cast<ColorPickerItem *>(grid->itemAt(i)->widget());
        if (item && item != sender())
            item->setSelected(false);
    }
    if (auto *item = qobject_cast<ColorPickerItem *>(sender())) {
        lastSel = item->color();
        emit selected(lastSel);
    }
    // Needed even though setCurrentColor hides the popup, because that returns early when the
    // current colour is picked again.
    hide();
}

// The keyboard counterpart of updateSelected. No cell signal is involved, so the item is passed in
// and has to be marked here.
void ColorPickerPopup::choose(ColorPickerItem *item)
{
    item->setSelected(true);
    for (int i = 0; i < grid->count(); ++i) {
        auto *other = qobject_cast<ColorPickerItem *>(grid->itemAt(i)->widget());
        if (other && other != item)
            other->setSelected(false);
    }
    lastSel = item->color();
    emit selected(lastSel);
    hide();
}

void ColorPickerPopup::mouseReleaseEvent(QMouseEvent *event)
{
    if (!rect().contains(event->position().toPoint()))
        hide();
}

// Colour cells leave keys unhandled, so Qt passes them up to this popup, and the more button
// forwards its arrows. If no cell has the focus, the position counts as row 0, column 0.
void ColorPickerPopup::keyPressEvent(QKeyEvent *event)
{
    const int rows = grid->rowCount();
    const int columns = grid->columnCount();
    int curRow = 0, curCol = 0;
    bool found = false;
    for (int r = 0; r < rows && !found; ++r)
        for (int c = 0; c < columns && !found; ++c) {
            QWidget *w = widgetAt(r, c);
            if (w && w->hasFocus()) {
                curRow = r;
                curCol = c;
                found = true;
            }
        }

    switch (event->key()) {
    case Qt::Key_Left:
        // From the first column Left wraps to the end of the row above, which is filled because
        // only the last row can be short.
        if (curCol > 0) {
            --curCol;
        } else if (curRow > 0) {
            --curRow;
            curCol = columns - 1;
        }
        break;
    case Qt::Key_Right:
        // The widget test catches the end of a short last row. There is no row below it, so the
        // focus stays where it is.
        if (curCol < columns - 1 && widgetAt(curRow, curCol + 1)) {
            ++curCol;
        } else if (curRow < rows - 1) {
            ++curRow;
            curCol = 0;
        }
        break;
    case Qt::Key_Up:
        if (curRow > 0)
            --curRow;
        else
            curCol = 0;
        break;
    case Qt::Key_Down:
        if (curRow < rows - 1) {
            if (widgetAt(curRow + 1, curCol)) {
                ++curRow;
            } else {
                // The last row is short: go to its last cell.
                for (int i = 1; i < columns; ++i)
                    if (!widgetAt(curRow + 1, i)) {
                        // In the starting palette, Down from row 8, column 5 finds only the more
                        // button in row 9, so i stops at 1 and the column becomes 0.
                        ++curRow;
                        curCol = i - 1;
                        break;
                    }
            }
        }
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto *item = qobject_cast<ColorPickerItem *>(widgetAt(curRow, curCol)))
            choose(item);
        break;
    case Qt::Key_Escape:
        hide();
        break;
    default:
        event->ignore();
        break;
    }
    if (QWidget *w = widgetAt(curRow, curCol))
        w->setFocus();
}

// Puts the focus on a marked cell, so that the arrow keys start from there, or else on the first
// cell. Without colours the popup itself takes it.
void ColorPickerPopup::showEvent(QShowEvent *)
{
    bool foundSelected = false;
    for (int c = 0; c < grid->columnCount(); ++c)
        for (int r = 0; r < grid->rowCount(); ++r) {
            auto *item = qobject_cast<ColorPickerItem *>(widgetAt(r, c));
            if (item && item->isSelected()) {
                item->setFocus();
                foundSelected = true;
                break;
            }
        }
    if (!foundSelected) {
        if (items_.isEmpty())
            setFocus();
        else if (QWidget *w = widgetAt(0, 0))
            w->setFocus();
    }
}

void ColorPickerPopup::hideEvent(QHideEvent *event)
{
    emit hid();
    QFrame::hideEvent(event);
}

// The dialog starts from lastSel, and a cancelled one gives an invalid colour that changes
// nothing. The colour is added before selected is emitted, so setCurrentColor finds its item.
void ColorPickerPopup::getColorFromDialog()
{
    const QColor color = choose_color(parentWidget(), lastSel, QColorDialog::ShowAlphaChannel);
    if (!color.isValid())
        return;
    addColor(color, QString(), -1);
    lastSel = color;
    emit selected(color);
}

ColorPickerItem::ColorPickerItem(const QColor &color, const QString &name, QWidget *parent)
    : QFrame(parent), c(color), t(name)
{
    setToolTip(t);
    setFixedWidth(24);
    setFixedHeight(21);
}

void ColorPickerItem::setSelected(bool selected)
{
    sel = selected;
    update();
}

void ColorPickerItem::mousePressEvent(QMouseEvent *)
{
    setFocus();
    update();
}

void ColorPickerItem::mouseMoveEvent(QMouseEvent *)
{
    setFocus();
    update();
}

void ColorPickerItem::mouseReleaseEvent(QMouseEvent *)
{
    // Set before the signal, because updateSelected clears the mark of every other item but leaves
    // the sender's alone.
    sel = true;
    emit selected();
}

// The frames are nested so that they can show together. In a 24 x 21 cell the focus frame starts
// at 0, the selection frame at 1 and the black outline at 3, and the colour fills 16 x 13 pixels
// from 4 on.
void ColorPickerItem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    p.setPen(QPen(Qt::gray, 0));
    if (sel)
        p.drawRect(1, 1, w - 3, h - 3);
    p.setPen(QPen(Qt::black, 0));
    p.drawRect(3, 3, w - 7, h - 7);
    p.fillRect(QRect(4, 4, w - 8, h - 8), QBrush(c));
    if (hasFocus())
        p.drawRect(0, 0, w - 1, h - 1);
}

ColorPickerButton::ColorPickerButton(QWidget *parent) : QFrame(parent) { setFrameStyle(QFrame::StyledPanel); }

void ColorPickerButton::mousePressEvent(QMouseEvent *)
{
    setFrameShadow(QFrame::Sunken);
    update();
}

void ColorPickerButton::mouseMoveEvent(QMouseEvent *)
{
    setFocus();
    update();
}

// Repaints at once, so that the button is seen to come up before the connected slot opens the
// colour dialog.
void ColorPickerButton::mouseReleaseEvent(QMouseEvent *)
{
    setFrameShadow(QFrame::Raised);
    repaint();
    emit clicked();
}

// Arrows go to the popup, which finds this button by its focus and moves on from it. A choosing
// key only presses the button down; the click follows on release, as with the mouse.
void ColorPickerButton::keyPressEvent(QKeyEvent *event)
{
    if (is_arrow(event->key())) {
        QApplication::sendEvent(parent(), event);
    } else if (is_choose_key(event->key())) {
        setFrameShadow(QFrame::Sunken);
        update();
    } else {
        QFrame::keyPressEvent(event);
    }
}

void ColorPickerButton::keyReleaseEvent(QKeyEvent *event)
{
    if (is_arrow(event->key())) {
        QApplication::sendEvent(parent(), event);
    } else if (is_choose_key(event->key())) {
        setFrameShadow(QFrame::Raised);
        repaint();
        emit clicked();
    } else {
        QFrame::keyReleaseEvent(event);
    }
}

void ColorPickerButton::focusInEvent(QFocusEvent *event)
{
    setFrameShadow(QFrame::Raised);
    update();
    QFrame::focusInEvent(event);
}

// A press whose release goes to another widget must not leave the button drawn as sunken.
void ColorPickerButton::focusOutEvent(QFocusEvent *event)
{
    setFrameShadow(QFrame::Raised);
    update();
    QFrame::focusOutEvent(event);
}

void ColorPickerButton::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    p.fillRect(contentsRect(), palette().button());
    const QRect r = rect();
    // The three dots move one pixel right and down while the button is pressed. At 24 x 21 the
    // centre is (11, 10), so the raised dots start at x = 7, 11 and 15.
    const int offset = frameShadow() == QFrame::Sunken ? 1 : 0;
    const int cx = (r.width() - 1) / 2;
    const int cy = (r.height() - 1) / 2;
    p.setPen(QPen(palette().buttonText(), 1));
    p.drawRect(cx + offset - 4, cy + offset, 1, 1);
    p.drawRect(cx + offset, cy + offset, 1, 1);
    p.drawRect(cx + offset + 4, cy + offset, 1, 1);
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 0));
        p.drawRect(0, 0, r.width() - 1, r.height() - 1);
    }
}
