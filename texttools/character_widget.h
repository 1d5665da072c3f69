#pragma once
// The grid of the symbol picker: a fixed repertoire of Unicode characters in
// square boxes, 16 to a row, drawn in a chosen font.
#include <QFont>
#include <QSize>
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

class CharacterWidget : public QWidget {
    Q_OBJECT
public:
    explicit CharacterWidget(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    int boxSize() const { return box_size; }
    int boxColumns() const { return box_columns; }
    int selectedCode() const { return selected_code; }
    const QFont &gridFont() const { return grid_font; }
    const std::vector<quint32> &symbols() const { return _vec_symbols_order; }
    // The box under a point of the grid, or -1 where no symbol is.
    int boxAt(const QPoint &point) const;
    // The rich text of the tool tip over a box that holds a symbol.
    QString toolTipFor(int box) const;

signals:
    void characterSelected(const QString &character);

public slots:
    void updateFont(const QFont &font);
    void updateSize(const QString &fontSize);
    void updateStyle(const QString &fontStyle);
    void updateFontMerging(bool enable);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void growBoxes();

    QFont grid_font;
    int box_columns = 16;
    int box_size = 40;
    int selected_code = -1;
    std::vector<std::pair<quint32, quint32>> _vec_symbol_ranges;
    std::vector<quint32> _vec_symbols_order;
};
