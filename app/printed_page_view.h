#pragma once
// A read-only view of a text document as its print lays it out: at the width
// of the printed A4 page (print_text_document), drawn scaled down to the
// view's width, never up, and never below the scale at which 10-point text
// is 8 pixels high: a narrower view scrolls across the page. What the page
// holds whole (an image of the page's width, a logo, a table) shows whole,
// at its share of the page. With the page layout off it is a plain text view
// (an HTML text shown as its source).
#include <QTextEdit>

class printed_page_view : public QTextEdit {
    Q_OBJECT
public:
    explicit printed_page_view(QWidget *parent = nullptr);

    void set_page_layout(bool on);
    bool page_layout() const { return page_layout_; }
    // View pixels per document unit.
    qreal page_scale() const;
    // The least of them: 10-point text 8 pixels high.
    qreal readable_scale() const;
    // The view's width that shows the whole page at the readable scale.
    int readable_width() const;
    // Where the page's left edge stands in the view (it is centred when the view is wider).
    qreal page_left() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void apply_page_layout(bool on);
    // The scroll range in document units of the scaled page.
    void fit_scroll_range();
    void fit_scroll_range(qreal document_height);
    // A mouse event at the document place under the pointer, as the text edit reads it.
    QMouseEvent on_page(const QMouseEvent *event) const;

    bool page_layout_ = true;
    bool fitting_ = false;
};
