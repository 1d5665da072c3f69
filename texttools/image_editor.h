#pragma once
// The image editor behind one image of a rich-text document: zoom, rescale,
// crop, filters and rotation, paste and a delayed screenshot, written back
// over the same file at a chosen quality. Only files inside the statement
// images folder are rewritten; any other file opens read-only.
#include "ui_Interface.h"
#include <QDialog>
#include <QFileInfo>
#include <QPixmap>
#include <QPointer>
#include <QTextImageFormat>

class QMouseEvent;

// The image area: one pixmap, and the mouse presses and drags on it.
class Foto_DD : public QWidget {
    Q_OBJECT
public:
    explicit Foto_DD(QWidget *parent = nullptr);
    void paint(const QPixmap &pixmap);
    const QPixmap &pixmap() const { return pix; }

signals:
    void PrMouse(QMouseEvent *event);
    void MoMouse(QMouseEvent *event);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap pix;
};

class Interface : public QDialog, public Ui::Interface {
    Q_OBJECT
public:
    // The program's one editor, created as a child of `parent` on first use.
    static Interface *self(QWidget *parent);

    void SetFormat(const QTextImageFormat &format);
    QTextImageFormat GetFormat();
    void LoadImage(const QString &file_name);

    double zoom() const { return cur_zoom; }
    int imageWidth() const { return image_width; }
    int imageHeight() const { return image_height; }
    int rotation() const { return rotate_degrees; }
    bool readOnly() const { return read_only; }
    QRect cropRect() const { return crop_rect; }
    const QPixmap &workingImage() const { return working; }
    const QPixmap &baseImage() const { return base; }
    const QPixmap &displayImage() const { return display; }
    Foto_DD *imageArea() const { return area; }
    QColor penColor() const { return pen_color; }

public slots:
    void SetColor();
    void SetZoom(int percentual);
    void Mousepress(QMouseEvent *e);
    void Mousemove(QMouseEvent *e);
    void setMesure(int w, int mode);
    void setRotate(int r);
    void BaseReset();
    void BaseSave();
    void TmpSave();
    void CropNow();
    void misurecambiaA();
    void misurecambiaL();
    void PrintScreen();
    void MakePrintScreen();
    void applyFilter(const QString &filtername);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    explicit Interface(QWidget *parent);
    void fillFilterList();
    void fillColorList();
    void RefreshInfo();
    void DrawCrop(const QPoint &a, const QPoint &b);
    void showImage(const QPixmap &pixmap);
    void setAreaCursor(Qt::CursorShape shape);
    void resetScroll();
    // Writes over the file through a temporary one; says so when it cannot.
    bool writeImage(const QImage &image, int quality);
    // What every save does: the crop goes, the base image is written and the file reloaded.
    void saveSteps();
    bool cropDrawn() const { return crop_rect.right() - crop_rect.left() > 9; }

    static QPointer<Interface> instance;
    QString file_name;
    QFileInfo file_info;
    QTextImageFormat image_format;
    QPixmap working;
    QPixmap base;
    QPixmap display;
    double cur_zoom = 100;
    const double reference_scale = 100;
    int rotate_degrees = 0;
    int image_width = 0;
    int image_height = 0;
    QRect crop_rect;
    int crop_left = 0;
    int crop_top = 0;
    QPoint drag_start;
    bool move_mode = false;
    bool measure_lock = false;
    bool read_only = true;
    QColor pen_color;
    Foto_DD *area = nullptr;
};
