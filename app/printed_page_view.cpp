/*
 * Shows a QTextEdit's document laid out at the fixed width of an A4 page and drawn to a scale. The
 * layout and both scroll bars count in document units, the viewport in pixels; page_scale and
 * page_left lead from one to the other. Painting applies that mapping, and on_page undoes it for
 * mouse events before QTextEdit reads them. Changes of size or range lead back to
 * fit_scroll_range, which replaces the ranges the base class sets for an unscaled page. With
 * page_layout_ off, painting, scrolling and the mouse are left to QTextEdit.
 */
#include "app/printed_page_view.h"
#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QScrollBar>
#include <QtMath>
#include <QTextDocument>
#include <algorithm>

namespace {
// The page print_text_document lays a document out on, one unit per point.
int page_width() { return QPageSize(QPageSize::A4).sizePoints().width(); }
}  // namespace

printed_page_view::printed_page_view(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    // The text edit repaints the places it changed at their unscaled
    // places: the scaled page is repainted whole.
    const auto repaint = [this] {
        if (page_layout_)
            viewport()->update();
    };
    // These connections belong to the document the edit has now: one given later by setDocument
    // would not be heard.
    connect(document(), &QTextDocument::contentsChanged, this, repaint);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::update, this, repaint);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this](const QSizeF &size) { fit_scroll_range(size.height()); });
    // QTextEdit sets ranges of its own for the unscaled page; each such change is answered with
    // the scaled ones.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { fit_scroll_range(); });
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { fit_scroll_range(); });
    // Called directly, because page_layout_ already starts as true and set_page_layout(true) would
    // do nothing.
    apply_page_layout(true);
}

void printed_page_view::set_page_layout(bool on)
{
    if (on != page_layout_)
        apply_page_layout(on);
}

void printed_page_view::apply_page_layout(bool on)
{
    // Set first: the calls below can cause layouts and range changes whose handlers read it.
    page_layout_ = on;
    // A steady bar: the scale follows the view's width.
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // One pixel of the fixed wrap width is one document unit, so lines wrap at the width of the
    // printed page.
    setLineWrapMode(on ? QTextEdit::FixedPixelWidth : QTextEdit::WidgetWidth);
    if (on)
        setLineWrapColumnOrWidth(page_width());
    fit_scroll_range();
    viewport()->update();
}

qreal printed_page_view::page_scale() const
{
    if (!page_layout_)
        return 1;
    // With a least scale of 0.6, a viewport 800 wide gives 1, one of 500 gives 500 / 595 or about
    // 0.84, and one of 300 would give 0.5 but stays at 0.6.
    return std::max(readable_scale(), std::min<qreal>(1, qreal(viewport()->width()) / page_width()));
}

qreal printed_page_view::readable_scale() const
{
    // A document unit is a pixel of the screen the text is laid out for.
    const qreal ten_points = 10.0 * logicalDpiY() / 72.0;
    // At 96 dots per inch ten points are 13.3 pixels, which gives 0.6. The cap keeps this least
    // scale from enlarging the page on a very coarse screen.
    return std::min<qreal>(1, 8.0 / ten_points);
}

int printed_page_view::readable_width() const
{
    // page_scale divides the viewport's width, so the scroll bar and the frame around it are added
    // here.
    return qCeil(page_width() * readable_scale()) + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

qreal printed_page_view::page_left() const
{
    if (!page_layout_)
        return 0;
    // A viewport 800 wide at scale 1 leaves 102.5 on each side. A page wider than the view starts
    // at 0, and the horizontal bar moves it.
    return std::max<qreal>(0, (viewport()->width() - page_width() * page_scale()) / 2);
}

void printed_page_view::fit_scroll_range()
{
    if (page_layout_ && !fitting_)
        fit_scroll_range(document()->documentLayout()->documentSize().height());
}

void printed_page_view::fit_scroll_range(qreal height)
{
    if (!page_layout_ || fitting_)
        return;
    // setRange emits rangeChanged, which is connected back to this function; the flag stops it
    // from calling itself again.
    fitting_ = true;
    const qreal scale = page_scale();
    const qreal shown = viewport()->height() / scale;
    QScrollBar *bar = verticalScrollBar();
    // A viewport 420 pixels high at scale 0.6 shows 700 units, so a document 2000 units high
    // scrolls from 0 to 1300.
    bar->setRange(0, std::max(0, qCeil(height - shown)));
    bar->setPageStep(std::max(1, qRound(shown)));
    // Across, in document units too: what of the page the view cannot hold.
    const qreal across = viewport()->width() / scale;
    horizontalScrollBar()->setRange(0, std::max(0, qCeil(page_width() - across)));
    horizontalScrollBar()->setPageStep(std::max(1, qRound(across)));
    fitting_ = false;
}

void printed_page_view::paintEvent(QPaintEvent *event)
{
    if (!page_layout_) {
        QTextEdit::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    const qreal scale = page_scale();
    const qreal top = verticalScrollBar()->value();
    const qreal left = horizontalScrollBar()->value();
    // A document point meets these in reverse order: it is moved by the scroll offset, then
    // scaled, then centred. So the offset is in document units and page_left in view pixels.
    painter.translate(page_left(), 0);
    painter.scale(scale, scale);
    painter.translate(-left, -top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    // The painter is already transformed, so the clip is given in document units.
    context.clip = QRectF(left, top, viewport()->width() / scale, viewport()->height() / scale);
    const QTextCursor cursor = textCursor();
    // The base class does not paint here, so the selection has to be handed to the layout
    // explicitly.
    if (cursor.hasSelection()) {
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = cursor;
        selection.format.setBackground(palette().highlight());
        selection.format.setForeground(palette().highlightedText());
        context.selections << selection;
    }
    document()->documentLayout()->draw(&painter, context);
}

void printed_page_view::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    // The scale follows the viewport's width, so the ranges are worked out again after the base
    // class has handled the new size.
    fit_scroll_range();
    viewport()->update();
}

void printed_page_view::scrollContentsBy(int dx, int dy)
{
    // The base class would shift the drawn pixels by document units, which is wrong at any scale
    // but 1; a full repaint reads the bars' new values instead.
    if (page_layout_)
        viewport()->update();
    else
        QTextEdit::scrollContentsBy(dx, dy);
}

QMouseEvent printed_page_view::on_page(const QMouseEvent *event) const
{
    // The text edit adds the scroll offset (document units) to the place.
    const qreal scale = page_scale();
    // At scale 0.6 with the page at the left edge, pixel 300 becomes unit 500. The scene and
    // global positions stay as they were, since they do not refer to the page.
    const QPointF at((event->position().x() - page_left()) / scale, event->position().y() / scale);
    return QMouseEvent(event->type(), at, event->scenePosition(), event->globalPosition(), event->button(),
                       event->buttons(), event->modifiers(), event->pointingDevice());
}

void printed_page_view::mousePressEvent(QMouseEvent *event)
{
    if (!page_layout_)
        return QTextEdit::mousePressEvent(event);
    QMouseEvent mapped = on_page(event);
    QTextEdit::mousePressEvent(&mapped);
}

void printed_page_view::mouseMoveEvent(QMouseEvent *event)
{
    if (!page_layout_)
        return QTextEdit::mouseMoveEvent(event);
    QMouseEvent mapped = on_page(event);
    QTextEdit::mouseMoveEvent(&mapped);
    // Dragging can change the selection, which is drawn at scaled places, so the whole view is
    // repainted.
    viewport()->update();
}

void printed_page_view::mouseReleaseEvent(QMouseEvent *event)
{
    if (!page_layout_)
        return QTextEdit::mouseReleaseEvent(event);
    QMouseEvent mapped = on_page(event);
    QTextEdit::mouseReleaseEvent(&mapped);
}

void printed_page_view::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!page_layout_)
        return QTextEdit::mouseDoubleClickEvent(event);
    QMouseEvent mapped = on_page(event);
    QTextEdit::mouseDoubleClickEvent(&mapped);
}
