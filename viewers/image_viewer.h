#pragma once
// A window that shows one image, zoomed by steps of 1.25, at its natural size
// or fitted to the window.
#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QMenu;
class ImageWidget;

class ImageViewer : public QMainWindow {
    Q_OBJECT
public:
    ImageViewer(const QImage &image, QWidget *caller);
    ~ImageViewer() override;

    double scaleFactor() const { return scale_factor_; }
    QLabel *imageLabel() const { return image_label_; }
    ImageWidget *scrollArea() const { return scroll_area_; }
    QAction *zoomInAction() const { return zoom_in_act_; }
    QAction *zoomOutAction() const { return zoom_out_act_; }
    QAction *normalSizeAction() const { return normal_size_act_; }
    QAction *fitToWindowAction() const { return fit_to_window_act_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void zoomIn();
    void zoomOut();
    void normalSize();
    void fitToWindow();
    void about();

private:
    void createActions();
    void createMenus();
    void updateActions();
    void scaleImage(double factor);
    // Fit to Window: the whole image in the view, its proportions kept.
    void fitImageToView();

    QLabel *image_label_ = nullptr;
    double scale_factor_ = 1.0;
    QAction *exit_act_ = nullptr;
    QAction *zoom_in_act_ = nullptr;
    QAction *zoom_out_act_ = nullptr;
    QAction *normal_size_act_ = nullptr;
    QAction *fit_to_window_act_ = nullptr;
    QAction *about_act_ = nullptr;
    QMenu *file_menu_ = nullptr;
    QMenu *view_menu_ = nullptr;
    QMenu *help_menu_ = nullptr;
    ImageWidget *scroll_area_ = nullptr;
    QPointer<QWidget> caller_;
};

// A new viewer on the image as a window of the owner's own: deleted on close,
// application-modal, shown, raised and activated.
ImageViewer *open_image_viewer(const QImage &image, QWidget *owner);
