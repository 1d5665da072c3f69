/*
 * Shows an image in a label inside a scroll area and zooms by resizing the label, while the pixmap
 * keeps its natural size. The menu actions and the scroll area's zoom signals both end in
 * scaleImage(), which updates scale_factor_, the label and the scroll bars. Fit to Window is
 * remembered only as the checked state of its action; while it is on, each resize of the window
 * fits the label again. open_image_viewer() creates the window as a modal one, and closing it
 * brings the caller back to the front.
 */
#include "viewers/image_viewer.h"
#include "app/message_box.h"
#include "app/window_helpers.h"
#include "viewers/image_widget.h"
#include "viewers/zoom_steps.h"
#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <cmath>

ImageViewer::ImageViewer(const QImage &image, QWidget *caller) : QMainWindow(nullptr)
{
    setWindowIcon(QIcon(QStringLiteral(":/myresources/IconZorvik.png")));
    image_label_ = new QLabel(this);
    image_label_->setBackgroundRole(QPalette::Base);
    // Together with scaled contents, this lets the label take any size, even one below the
    // pixmap's, with the picture stretched to fill it. Zooming depends on both.
    image_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    image_label_->setScaledContents(true);
    scroll_area_ = new ImageWidget(this);
    scroll_area_->setBackgroundRole(QPalette::Dark);
    scroll_area_->setWidget(image_label_);
    scroll_area_->setAlignment(Qt::AlignCenter);
    setCentralWidget(scroll_area_);
    caller_ = caller;
    // Must come before createMenus(), updateActions() and any resize event, which all use the
    // action pointers set here.
    createActions();
    createMenus();
    setWindowTitle(tr("Zorvik Viewer"));
    // Large enough to show a scanned page whole.
    resize(page_window_size(caller, 40));
    center_child(caller_, this);
    image_label_->setPixmap(QPixmap::fromImage(image));
    scale_factor_ = 1.0;
    fit_to_window_act_->setEnabled(true);
    updateActions();
    if (!fit_to_window_act_->isChecked())
        image_label_->adjustSize();
    // The scroll area sees this window's events before the window does.
    installEventFilter(scroll_area_);
    connect(scroll_area_, &ImageWidget::zoomValueChangedIn, this, &ImageViewer::zoomIn);
    connect(scroll_area_, &ImageWidget::zoomValueChangedOut, this, &ImageViewer::zoomOut);
}

ImageViewer::~ImageViewer() = default;

void ImageViewer::createActions()
{
    auto make = [this](const QString &text, const QString &keys, void (ImageViewer::*slot)()) {
        auto *a = new QAction(text, this);
        if (!keys.isEmpty())
            a->setShortcut(QKeySequence(keys));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    // Built by hand because make() takes only void methods of ImageViewer, and close() is a
    // QWidget slot that returns bool.
    exit_act_ = new QAction(tr("E&xit"), this);
    exit_act_->setShortcut(QKeySequence(tr("Ctrl+Q")));
    connect(exit_act_, &QAction::triggered, this, &QWidget::close);
    zoom_in_act_ = make(tr("Zoom &In (25%)"), tr("Ctrl++"), &ImageViewer::zoomIn);
    zoom_in_act_->setEnabled(false);
    zoom_out_act_ = make(tr("Zoom &Out (25%)"), tr("Ctrl+-"), &ImageViewer::zoomOut);
    zoom_out_act_->setEnabled(false);
    normal_size_act_ = make(tr("&Normal Size"), tr("Ctrl+S"), &ImageViewer::normalSize);
    normal_size_act_->setEnabled(false);
    fit_to_window_act_ = make(tr("&Fit to Window"), tr("Ctrl+F"), &ImageViewer::fitToWindow);
    fit_to_window_act_->setEnabled(false);
    // Qt flips the check mark before it emits triggered, so fitToWindow() reads the new state.
    fit_to_window_act_->setCheckable(true);
    about_act_ = make(tr("&About"), QString(), &ImageViewer::about);
}

void ImageViewer::createMenus()
{
    file_menu_ = new QMenu(tr("&File"), this);
    file_menu_->addSeparator();
    file_menu_->addAction(exit_act_);
    view_menu_ = new QMenu(tr("&View"), this);
    view_menu_->addAction(zoom_in_act_);
    view_menu_->addAction(zoom_out_act_);
    view_menu_->addAction(normal_size_act_);
    view_menu_->addSeparator();
    view_menu_->addAction(fit_to_window_act_);
    help_menu_ = new QMenu(tr("&Help"), this);
    help_menu_->addAction(about_act_);
    menuBar()->addMenu(file_menu_);
    menuBar()->addMenu(view_menu_);
    menuBar()->addMenu(help_menu_);
}

void ImageViewer::updateActions()
{
    const bool free = !fit_to_window_act_->isChecked();
    zoom_in_act_->setEnabled(free);
    zoom_out_act_->setEnabled(free);
    normal_size_act_->setEnabled(free);
}

void ImageViewer::zoomIn()
{
    scroll_area_->update();
    scroll_area_->updateGeometry();
    scaleImage(1.25);
}

void ImageViewer::zoomOut()
{
    scroll_area_->update();
    scroll_area_->updateGeometry();
    // The inverse of 1.25, so one step in and one step out return to the same scale.
    scaleImage(0.8);
}

void ImageViewer::scaleImage(double factor)
{
    scale_factor_ *= factor;
    const QSize natural = image_label_->pixmap().size();
    // Computed from the natural size and the total scale, not from the label's present size, so
    // rounding does not add up over many steps.
    image_label_->resize(static_cast<int>(std::round(natural.width() * scale_factor_)),
                         static_cast<int>(std::round(natural.height() * scale_factor_)));
    // Follows the resize because setValue() clamps to the bar's range, which depends on the
    // label's new size.
    for (QScrollBar *bar : {scroll_area_->horizontalScrollBar(), scroll_area_->verticalScrollBar()})
        bar->setValue(zoom_steps::adjusted_scroll_value(bar->value(), bar->pageStep(), factor));
    // Checked after the step, so the last one may pass the limit: from 1.0, five steps in reach
    // 3.05 and five steps out reach 0.328, and then the action is disabled.
    zoom_in_act_->setEnabled(scale_factor_ < 3.0);
    zoom_out_act_->setEnabled(scale_factor_ > 0.333);
}

void ImageViewer::normalSize()
{
    image_label_->adjustSize();
    scale_factor_ = 1.0;
}

// Switching the mode off returns to the natural size, not to the zoom used before it.
void ImageViewer::fitToWindow()
{
    // The label is sized here, never stretched by the area, so the page keeps its shape.
    if (fit_to_window_act_->isChecked())
        fitImageToView();
    else
        normalSize();
    updateActions();
}

void ImageViewer::fitImageToView()
{
    const QSize natural = image_label_->pixmap().size();
    // An empty pixmap would make the division below one by zero.
    if (natural.isEmpty())
        return;
    // maximumViewportSize() leaves scroll bars out of account, so bars now showing do not shrink
    // the fit. An image of 2000 by 3000 in a view of 800 by 900 becomes 600 by 900, a scale of
    // 0.3.
    const QSize fitted = natural.scaled(scroll_area_->maximumViewportSize(), Qt::KeepAspectRatio);
    image_label_->resize(fitted);
    // Kept in step with the label, so that later zooming starts from the fitted size.
    scale_factor_ = double(fitted.width()) / natural.width();
}

void ImageViewer::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (fit_to_window_act_->isChecked())
        fitImageToView();
}

void ImageViewer::about()
{
    show_about(this, tr("About Image Viewer"), tr("<p>The Zorvik Image Viewer</b>"));
}

void ImageViewer::closeEvent(QCloseEvent *event)
{
    event->accept();
    // A QPointer, so it is null if the caller was destroyed while the viewer was open.
    if (caller_)
        caller_->activateWindow();
}

// The window flag is passed again because setParent() would otherwise embed the viewer inside the
// owner. setParent() also hides a widget, so showing comes last. The returned pointer is valid
// only until the viewer closes.
ImageViewer *open_image_viewer(const QImage &image, QWidget *owner)
{
    auto *viewer = new ImageViewer(image, owner);
    if (owner)
        viewer->setParent(owner, viewer->windowFlags() | Qt::Window);
    show_modal_window(viewer, false);
    return viewer;
}
