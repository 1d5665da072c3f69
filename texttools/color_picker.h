/*
 * Three kinds of widget work together through signals. A cell reports a click to the popup, the
 * popup turns it into a colour and emits selected, and the picker takes that over as its current
 * colour. The popup keeps the cells twice, as an ordered list and as a map by grid position, and
 * rebuildGrid derives the second from the first.
 */
#pragma once
// A push button showing a colour swatch; pressing it drops a palette of 117
// colours under it, with a more button that opens the colour dialog. Colours
// taken from the dialog join that picker's palette for as long as it lives.
#include <QColor>
#include <QFrame>
#include <QList>
#include <QMap>
#include <QPushButton>

class QGridLayout;
class ColorPickerPopup;
class ColorPickerItem;
class ColorPickerButton;

class QtColorPicker : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(bool colorDialog READ colorDialogEnabled WRITE setColorDialogEnabled)
public:
    explicit QtColorPicker(const QColor &initial, QWidget *parent = nullptr, int columns = -1,
                           bool enableColorDialog = true);

    QColor currentColor() const { return col; }
    bool colorDialogEnabled() const { return withColorDialog; }
    void setColorDialogEnabled(bool enabled) { withColorDialog = enabled; }
    ColorPickerPopup *popup() const { return popup_; }

signals:
    void colorChanged(const QColor &color);

public slots:
    void setCurrentColor(const QColor &color);

private slots:
    void buttonPressed(bool toggled);
    void popupClosed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Adds through the popup; an index of -1 appends.
    void insertColor(const QColor &color, const QString &name, int index);

    ColorPickerPopup *popup_ = nullptr;
    QColor col;
    bool withColorDialog = true;
    // Starts true so that the first paint builds the swatch.
    bool dirty = true;
    bool firstInserted = false;
};

class ColorPickerPopup : public QFrame {
    Q_OBJECT
public:
    ColorPickerPopup(int columns, bool withColorDialog, QWidget *parent = nullptr);

    // The index is a position in the item list, and -1 appends. A colour already present is marked
    // instead of being added again.
    void addColor(const QColor &color, const QString &name, int index = -1);
    ColorPickerItem *itemForColor(const QColor &color) const;
    void rebuildGrid();
    void rebuildGrid(int columns);
    int columnCount() const { return cols; }
    QColor lastSelected() const { return lastSel; }
    QWidget *widgetAt(int row, int column) const;
    ColorPickerButton *moreButton() const { return moreButton_; }
    const QList<ColorPickerItem *> &items() const { return items_; }

signals:
    void selected(const QColor &color);
    // Tells the picker that the popup has closed, with or without a choice.
    void hid();

public slots:
    void getColorFromDialog();

protected slots:
    void updateSelected();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void choose(ColorPickerItem *item);

    // Row, then column, to widget. It holds the more button as well as the colours, so the arrow
    // keys can reach both.
    QMap<int, QMap<int, QWidget *>> widgetAt_;
    QList<ColorPickerItem *> items_;
    QGridLayout *grid = nullptr;
    ColorPickerButton *moreButton_ = nullptr;
    // A width of -1 asks for a grid about as wide as it is high, worked out from the item count.
    int cols = -1;
    // Invalid until the first colour is added; afterwards also the starting colour of the dialog.
    QColor lastSel;
};

class ColorPickerItem : public QFrame {
    Q_OBJECT
public:
    ColorPickerItem(const QColor &color, const QString &name, QWidget *parent = nullptr);

    QColor color() const { return c; }
    QString text() const { return t; }
    bool isSelected() const { return sel; }
    void setSelected(bool selected);

signals:
    // Carries no colour: the popup reads it from sender(), so the item itself has to be the
    // emitter.
    void selected();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor c;
    QString t;
    // The popup clears this on the other items when one is chosen.
    bool sel = false;
};

class ColorPickerButton : public QFrame {
    Q_OBJECT
public:
    explicit ColorPickerButton(QWidget *parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
