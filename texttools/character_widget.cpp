/*
 * Draws a fixed set of characters as a grid of square boxes and reports the one the user clicks.
 * The constructor flattens the code ranges into one vector, and a position in it is the box number
 * that hit testing, tool tips and painting share. Font changes arrive through the update slots,
 * which alter the grid font and then resize and repaint the widget. A left press moves the
 * selection and emits the character as text.
 */
#include "texttools/character_widget.h"
#include "app/core/typed_number.h"
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace {
// The repertoire, inclusive ranges in ascending order: 3,374 code points.
const std::pair<quint32, quint32> symbol_ranges[] = {
    {0x0020, 0x007E}, {0x00A0, 0x0379}, {0x037A, 0x037F}, {0x0384, 0x038A}, {0x038C, 0x038C}, {0x038E, 0x03A1},
    {0x03A3, 0x052F}, {0x061C, 0x061C}, {0x0E3F, 0x0E3F}, {0x1D00, 0x1DCA}, {0x1DFE, 0x1F15}, {0x1F18, 0x1F1D},
    {0x1F20, 0x1F45}, {0x1F48, 0x1F4D}, {0x1F50, 0x1F57}, {0x1F59, 0x1F59}, {0x1F5B, 0x1F5B}, {0x1F5D, 0x1F5D},
    {0x1F5F, 0x1F7D}, {0x1F80, 0x1FB4}, {0x1FB6, 0x1FD3}, {0x1FD6, 0x1FDB}, {0x1FDD, 0x2022}, {0x2026, 0x2030},
    {0x2032, 0x2034}, {0x2039, 0x203E}, {0x2044, 0x2044}, {0x205E, 0x205F}, {0x2070, 0x2071}, {0x2074, 0x2094},
    {0x20A0, 0x20BE}, {0x2105, 0x2105}, {0x2113, 0x2113}, {0x2116, 0x2117}, {0x2120, 0x2134}, {0x214D, 0x214E},
    {0x2152, 0x2184}, {0x2190, 0x21EA}, {0x2200, 0x22F1}, {0x2302, 0x237A}, {0x2460, 0x24FE}, {0x25A0, 0x25EF},
    {0x2600, 0x266F}, {0x2701, 0x2767}, {0x2776, 0x27BE}, {0x2C60, 0x2C7F}, {0x2E17, 0x2E17}, {0xA728, 0xA7AD},
    {0xA7B0, 0xA7B1}, {0xA7F7, 0xA7FF}, {0xAB30, 0xAB5F}, {0xAB64, 0xAB65}, {0xFB00, 0xFB05},
};
// Only reserves capacity; the contents come from the ranges alone.
const int symbol_count = 3374;

// Goes through UCS-4, so a code above 0xFFFF would become a surrogate pair. The present ranges end
// at 0xFB05 and give one QChar each.
QString character_text(quint32 code)
{
    const char32_t c = code;
    return QString::fromUcs4(&c, 1);
}
}  // namespace

CharacterWidget::CharacterWidget(QWidget *parent) : QWidget(parent)
{
    _vec_symbol_ranges.assign(std::begin(symbol_ranges), std::end(symbol_ranges));
    _vec_symbols_order.reserve(symbol_count);
    for (const auto &[first, last] : _vec_symbol_ranges)
        for (quint32 c = first; c <= last; ++c)
            _vec_symbols_order.push_back(c);
    // Without tracking, move events arrive only while a button is held, and hovering would show no
    // tool tip.
    setMouseTracking(true);
}

QSize CharacterWidget::sizeHint() const
{
    // The extra row takes the remainder: 3374 / 16 is 210, so 211 rows, or 8440 pixels at a box
    // size of 40.
    const int rows = static_cast<int>(_vec_symbols_order.size()) / box_columns + 1;
    return QSize(box_columns * box_size, rows * box_size);
}

int CharacterWidget::boxAt(const QPoint &point) const
{
    // Negative values are refused first because division truncates towards zero: -5 / 40 would
    // count as column 0.
    if (point.x() < 0 || point.y() < 0 || point.x() >= box_columns * box_size)
        return -1;
    // With boxes of 40, the point (85, 45) is in row 1, column 2, hence box 18. In the last row
    // only 14 boxes are filled, and the rest give -1.
    const int box = (point.y() / box_size) * box_columns + point.x() / box_size;
    return box < static_cast<int>(_vec_symbols_order.size()) ? box : -1;
}

QString CharacterWidget::toolTipFor(int box) const
{
    // Expects a valid box; at() throws for -1, so callers check boxAt() first. Box 33 is the
    // letter A, 0x41 or 65.
    const quint32 code = _vec_symbols_order.at(static_cast<size_t>(box));
    return QStringLiteral("<p>Character: <span style=\"font-size: 24pt; font-family: ") + grid_font.family() +
           QStringLiteral("\">") + character_text(code) + QStringLiteral("</span><p>Value: 0x") +
           QString::number(code, 16) + QStringLiteral("</span><p>Decimal: ") + QString::number(code) +
           QStringLiteral("</span><p>Box_number: ") + QString::number(box);
}

void CharacterWidget::growBoxes()
{
    // Boxes grow with the font and never shrink back.
    box_size = std::max(box_size, QFontMetrics(grid_font).xHeight() * 3);
    // Takes on the new sizeHint(), which depends on the box size.
    adjustSize();
    update();
}

void CharacterWidget::updateFont(const QFont &font)
{
    grid_font.setFamily(font.family());
    growBoxes();
}

void CharacterWidget::updateSize(const QString &fontSize)
{
    const std::optional<double> size = parse_typed_number(fontSize);
    // Text that is no number, or a size below 1, leaves the font size unchanged.
    if (size && *size >= 1)
        grid_font.setPointSizeF(*size);
    growBoxes();
}

void CharacterWidget::updateStyle(const QString &fontStyle)
{
    // The font database returns a newly built font, so the merging choice has to be carried over
    // by hand.
    const QFont::StyleStrategy strategy = grid_font.styleStrategy();
    grid_font = QFontDatabase::font(grid_font.family(), fontStyle, grid_font.pointSize());
    grid_font.setStyleStrategy(strategy);
    growBoxes();
}

void CharacterWidget::updateFontMerging(bool enable)
{
    // With merging off, glyphs the font lacks are not borrowed from other fonts.
    grid_font.setStyleStrategy(enable ? QFont::PreferDefault : QFont::NoFontMerging);
    adjustSize();
    update();
}

void CharacterWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    const int box = boxAt(mapFromGlobal(global));
    if (box >= 0)
        QToolTip::showText(global, toolTipFor(box), this);
    else
        QToolTip::hideText();
}

void CharacterWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press past the last symbol leaves the selection as it was.
    const int box = boxAt(event->position().toPoint());
    if (box < 0)
        return;
    const quint32 code = _vec_symbols_order[static_cast<size_t>(box)];
    selected_code = static_cast<int>(code);
    // An unassigned code is still selected and marked red, but nothing is emitted for it.
    if (QChar::category(static_cast<char32_t>(code)) != QChar::Other_NotAssigned)
        emit characterSelected(character_text(code));
    update();
}

void CharacterWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.fillRect(exposed, QBrush(Qt::white));
    painter.setFont(grid_font);

    // Limits the work to the exposed area: with boxes of 40, pixels 100 to 180 meet rows 2 to 4,
    // which are boxes 32 to 79.
    const int beginRow = exposed.top() / box_size;
    const int endRow = exposed.bottom() / box_size;
    const int beginColumn = exposed.left() / box_size;
    const int endColumn = std::min(exposed.right() / box_size, box_columns - 1);

    painter.setPen(QPen(Qt::gray));
    for (int row = beginRow; row <= endRow; ++row)
        for (int column = beginColumn; column <= endColumn; ++column)
            painter.drawRect(column * box_size, row * box_size, box_size, box_size);

    const QFontMetrics metrics(grid_font);
    painter.setPen(QPen(Qt::black));
    const int count = static_cast<int>(_vec_symbols_order.size());
    // Only the rows that meet the exposed rectangle; the clip keeps each glyph in its box.
    const int first = std::max(0, beginRow * box_columns);
    const int last = std::min(count - 1, (endRow + 1) * box_columns - 1);
    for (int i = first; i <= last; ++i) {
        const int row = i / box_columns;
        const int column = i % box_columns;
        if (column < beginColumn || column > endColumn)
            continue;
        const quint32 code = _vec_symbols_order[static_cast<size_t>(i)];
        const QRect box(column * box_size, row * box_size, box_size, box_size);
        painter.setClipRect(box);
        // The initial selection of -1 equals no code, so nothing is marked before the first click.
        if (static_cast<int>(code) == selected_code)
            painter.fillRect(column * box_size + 1, row * box_size + 1, box_size, box_size, QBrush(Qt::red));
        const QString text = character_text(code);
        // Centres the glyph by its advance; the vertical coordinate is the baseline, hence the
        // ascent below a 4-pixel margin.
        painter.drawText(column * box_size + (box_size / 2) - metrics.horizontalAdvance(text) / 2,
                         row * box_size + 4 + metrics.ascent(), text);
    }
}
