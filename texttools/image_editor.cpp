/*
 * Edits one image file in an application-modal window and writes the result back over that file.
 * Three pixmaps carry the state: base is what a save writes, working is what zooming and cropping
 * start from, and display is the latest picture prepared for Foto_DD to show. Loading sets all
 * three from the file; filters and rotation put their result in base until it is saved. A save
 * writes base and loads the file again, so that the three agree once more. RefreshInfo brings the
 * fields into line with the state and releases measure_lock, so a size change has to end there.
 */
#include "texttools/image_editor.h"
#include "app/field_guards.h"
#include "app/core/globals.h"
#include "app/core/safe_name.h"
#include "app/image_helpers.h"
#include "app/input_dialogs.h"
#include "app/message_box.h"
#include "app/window_helpers.h"
#include "texttools/image_editor_rules.h"
#include "texttools/image_filters.h"
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <memory>

// A QPointer turns null when the dialog is destroyed, so self() can then build a new one instead
// of returning a dangling pointer.
QPointer<Interface> Interface::instance;

namespace {
// A null picture or a width of 0 or less gives a null pixmap, which Foto_DD shows as an empty area
// of size 0.
QPixmap scaled_to_width(const QPixmap &pixmap, int width)
{
    if (pixmap.isNull() || width <= 0)
        return QPixmap();
    return pixmap.scaledToWidth(width, Qt::FastTransformation);
}

// The colour travels inside the visible label: applyFilter gets it back from the chosen text
// through filter_colour_name, so the two have to agree on this form.
QString colour_suffix(const QString &name) { return QStringLiteral(" color=\"%1\"").arg(name); }

QIcon filled_icon(const QColor &color)
{
    QPixmap pix(22, 22);
    pix.fill(color);
    return QIcon(pix);
}
}  // namespace

Foto_DD::Foto_DD(QWidget *parent) : QWidget(parent) {}

void Foto_DD::paint(const QPixmap &pixmap)
{
    pix = pixmap;
    // The scroll area scrolls over the picture as shown.
    setMinimumSize(pix.size());
    repaint();
}

// The event is passed on by pointer and lives only while this handler runs, so receivers must be
// connected directly, not queued. Its position is in pixels of the zoomed picture.
void Foto_DD::mousePressEvent(QMouseEvent *event) { emit PrMouse(event); }
void Foto_DD::mouseMoveEvent(QMouseEvent *event) { emit MoMouse(event); }

void Foto_DD::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!pix.isNull())
        p.drawPixmap(0, 0, pix);
}

// The parent counts only for the call that creates the dialog; later calls return the existing one
// whatever they pass.
Interface *Interface::self(QWidget *parent)
{
    if (!instance)
        instance = new Interface(parent);
    return instance;
}

Interface::Interface(QWidget *parent) : QDialog(parent, Qt::Window)
{
    setupUi(this);
    guard_field_limits(this);
    setWindowModality(Qt::ApplicationModal);
    resize(QSize(651, 606).expandedTo(minimumSizeHint()));

    area = new Foto_DD;
    scrollArea->setWidget(area);

    // Each slider and its spin box set each other. The loop ends by itself, because setting a
    // value that is already there emits no signal.
    connect(horizontalSlider, &QSlider::valueChanged, spinBox_3, &QSpinBox::setValue);
    connect(spinBox_3, &QSpinBox::valueChanged, horizontalSlider, &QSlider::setValue);
    connect(horizontalSlider_2, &QSlider::valueChanged, spinBox, &QSpinBox::setValue);
    connect(spinBox, &QSpinBox::valueChanged, horizontalSlider_2, &QSlider::setValue);
    connect(horizontalSlider_3, &QSlider::valueChanged, spinBox_2, &QSpinBox::setValue);
    connect(spinBox_2, &QSpinBox::valueChanged, horizontalSlider_3, &QSlider::setValue);

    // The lists are filled before their signals are connected: the first item added to an empty
    // combo box becomes current, and that would otherwise run SetColor or applyFilter during
    // construction.
    fillColorList();
    fillFilterList();

    connect(area, &Foto_DD::PrMouse, this, &Interface::Mousepress);
    connect(area, &Foto_DD::MoMouse, this, &Interface::Mousemove);
    connect(comboBox, &QComboBox::currentIndexChanged, this, &Interface::SetColor);
    // Only dragging the slider starts a zoom. A value set from code emits no sliderMoved, which is
    // why LoadImage calls SetZoom itself.
    connect(horizontalSlider, &QSlider::sliderMoved, this, &Interface::SetZoom);
    connect(horizontalSlider_2, &QSlider::sliderReleased, this, &Interface::misurecambiaA);
    connect(horizontalSlider_3, &QSlider::sliderReleased, this, &Interface::misurecambiaL);
    connect(spinBox, &QSpinBox::valueChanged, this, &Interface::misurecambiaA);
    connect(spinBox_2, &QSpinBox::valueChanged, this, &Interface::misurecambiaL);
    connect(spinBox_4, &QSpinBox::valueChanged, this, &Interface::setRotate);
    connect(pushButton, &QPushButton::clicked, this, &Interface::BaseSave);
    connect(pushButton_2, &QPushButton::clicked, this, &Interface::CropNow);
    connect(comboBox_2, &QComboBox::currentTextChanged, this, &Interface::applyFilter);

    RefreshInfo();
}

void Interface::fillColorList()
{
    const QStringList names = QColor::colorNames();
    for (const QString &name : names) {
        const QColor color = QColor::fromString(name);
        comboBox->addItem(filled_icon(color), name, color);
    }
    // SetColor is not connected yet, so the first colour is taken over by hand.
    pen_color = comboBox->itemData(0).value<QColor>();
}

void Interface::fillFilterList()
{
    comboBox_2->addItem(tr("Select a filter.."));
    comboBox_2->addItem(filled_icon(QColor::fromString(QStringLiteral("grey"))), tr("GreyScale"));
    comboBox_2->addItem(tr("RGB Swapped"));
    comboBox_2->addItem(tr("InvertPixels color"));
    comboBox_2->addItem(filled_icon(QColor(162, 128, 101)), tr("Colorize") + colour_suffix(QStringLiteral("sepia")));
    comboBox_2->addItem(tr("Colorize") + colour_suffix(QStringLiteral("mycolor")));
    const QStringList names = QColor::colorNames();
    for (const QString &name : names)
        comboBox_2->addItem(filled_icon(QColor::fromString(name)), tr("Colorize") + colour_suffix(name));
}

// Keeps the whole format, so that GetFormat can hand it back with only the width and height
// replaced.
void Interface::SetFormat(const QTextImageFormat &format)
{
    image_format = format;
    LoadImage(format.name());
}

QTextImageFormat Interface::GetFormat()
{
    // Without a picture (a file that cannot be read, a width of 0) the image
    // keeps its size: at 0 x 0 it would vanish from the document.
    if (working.isNull())
        return image_format;
    image_format.setWidth(image_width);
    image_format.setHeight(image_height);
    return image_format;
}

void Interface::showImage(const QPixmap &pixmap) { area->paint(pixmap); }

void Interface::setAreaCursor(Qt::CursorShape shape) { area->setCursor(QCursor(shape)); }

void Interface::resetScroll()
{
    scrollArea->verticalScrollBar()->setValue(0);
    scrollArea->horizontalScrollBar()->setValue(0);
}

// Starts over from the file and drops unsaved edits, the crop and the rotation. A file that cannot
// be read leaves null pixmaps and a size of 0 x 0.
void Interface::LoadImage(const QString &name)
{
    file_name = name;
    file_info = QFileInfo(name);
    file_info.refresh();
    // Worked out anew for each file; writeImage is where it takes effect.
    read_only = !lies_within(name, __QS_path_user_statement_images);

    display = QPixmap::fromImage(read_image_file(name));
    base = display;
    working = base;
    showImage(display);

    image_width = base.width();
    image_height = base.height();
    cur_zoom = 100;
    rotate_degrees = 0;
    move_mode = false;
    crop_left = 0;
    crop_rect = QRect(QPoint(0, 0), QPoint(0, 0));
    RefreshInfo();

    // A picture wider than the window is zoomed out to fit: 1302 pixels in a window of 651 give
    // 651 * 100 / 1302 = 50.
    if (width() < image_width) {
        cur_zoom = static_cast<double>(width()) * 100 / image_width;
        const int z = static_cast<int>(cur_zoom);
        spinBox_3->setValue(z);
        SetZoom(z);
    }
}

void Interface::RefreshInfo()
{
    {
        // The fields show the state; showing it starts no rescale.
        const QSignalBlocker b1(spinBox_3), b2(horizontalSlider), b3(spinBox), b4(horizontalSlider_2),
            b5(spinBox_2), b6(horizontalSlider_3), b7(spinBox_4);
        // With the signals blocked a slider no longer moves its spin box, so both of each pair are
        // set here.
        spinBox_3->setValue(static_cast<int>(cur_zoom));
        horizontalSlider->setValue(static_cast<int>(cur_zoom));
        image_width = working.width();
        image_height = working.height();
        spinBox->setValue(image_width);
        horizontalSlider_2->setValue(image_width);
        spinBox_2->setValue(image_height);
        horizontalSlider_3->setValue(image_height);
        spinBox_4->setValue(rotate_degrees);
    }

    // A crop_left below 1 stands for no crop, which is why the loading and saving steps set it to
    // 0.
    if (crop_left < 1) {
        imgcoo->setText(tr("No crop action"));
        pushButton_2->setEnabled(false);
    } else {
        pushButton_2->setEnabled(true);
        imgcoo->setText(tr("Init crop on X=%1 Y=%2  px %3x%4 CTRL + mouse to move crop area.")
                            .arg(crop_left)
                            .arg(crop_top)
                            .arg(crop_rect.right() - crop_rect.left() + 1)
                            .arg(crop_rect.bottom() - crop_rect.top() + 1));
    }

    const QString size_text = image_size_text(file_info.exists() ? file_info.size() : 0);
    imginfo->setText(tr("Name: %1 %2x%3 / Size %4 / lastModified %5 %6")
                         .arg(file_info.fileName())
                         .arg(image_width)
                         .arg(image_height)
                         .arg(size_text, file_info.lastModified().toString(Qt::ISODate),
                              rotate_degrees != 0 ? tr("Save image after rotation!") : QString()));
    imginfo->setToolTip(QString());
    // Released only now that the fields hold the new size, so that misurecambiaA and misurecambiaL
    // react to the user again.
    measure_lock = false;
}

// Scales from working, not from the last display, so repeated zooming does not add up losses. It
// also wipes a drawn crop frame, which exists only in display.
void Interface::SetZoom(int percentual)
{
    if (base.isNull())
        return;
    // The zoom stays within its field's range, so that an image point can always be found.
    cur_zoom = std::clamp(percentual, 1, 360);
    display = scaled_to_width(working, static_cast<int>(cur_zoom * base.width() / reference_scale));
    showImage(display);
    RefreshInfo();
}

// Mode 0 takes w as the new width, any other mode as the new height; the other side follows in
// proportion. The picture is read from the file each time, so going down to 100 and back up to 800
// starts from the full picture again.
void Interface::setMesure(int w, int mode)
{
    measure_lock = true;
    const QPixmap file(file_name);
    QPixmap scaled;
    if (!file.isNull() && w > 0)
        scaled = mode == 0 ? file.scaledToWidth(w, Qt::FastTransformation)
                           : file.scaledToHeight(w, Qt::FastTransformation);
    cur_zoom = 100;
    display = scaled;
    base = scaled;
    working = scaled;
    showImage(display);
    // SetZoom returns at once for a null base, without reaching RefreshInfo. Calling that directly
    // keeps measure_lock from staying set, which would make the size fields dead.
    if (base.isNull())
        RefreshInfo();
    else
        SetZoom(100);
}

void Interface::misurecambiaA()
{
    if (!measure_lock)
        setMesure(spinBox->value(), 0);
}

void Interface::misurecambiaL()
{
    if (!measure_lock)
        setMesure(spinBox_2->value(), 1);
}

void Interface::Mousepress(QMouseEvent *e)
{
    // While a crop is being moved, a press must not start a new one, so drag_start is left alone.
    if (move_mode) {
        setAreaCursor(Qt::OpenHandCursor);
        return;
    }
    // An x of 0 means that no drag is under way, so moving with another button than the left draws
    // nothing.
    drag_start = QPoint(0, 0);
    if (e->button() == Qt::LeftButton) {
        drag_start = image_point(e->position().toPoint(), cur_zoom);
        setAreaCursor(Qt::CrossCursor);
        move_mode = false;
    }
}

// Either moves the existing crop, centred on the pointer, or stretches a new one from drag_start.
// Both work in image points, so the crop does not depend on the zoom.
void Interface::Mousemove(QMouseEvent *e)
{
    const QPoint p = image_point(e->position().toPoint(), cur_zoom);
    if (move_mode && cropDrawn()) {
        setAreaCursor(Qt::ClosedHandCursor);
        // QRect counts its right and bottom edges as inside, hence the + 1 here and the - 1 below.
        // A crop from 10 to 29 is 20 wide; with the pointer at 50 it runs from 40 to 59 and keeps
        // its size.
        const int w = crop_rect.right() - crop_rect.left() + 1;
        const int h = crop_rect.bottom() - crop_rect.top() + 1;
        const QPoint top_left(p.x() - w / 2, p.y() - h / 2);
        DrawCrop(top_left, top_left + QPoint(w - 1, h - 1));
        return;
    }
    if (drag_start.x() > 0) {
        DrawCrop(drag_start, p);
        setAreaCursor(Qt::CrossCursor);
        move_mode = false;
    }
}

// The corners may come in either order, so a drag can go in any direction. The crop is stored even
// when it is too narrow to be drawn; a frame needs at least 10 columns.
void Interface::DrawCrop(const QPoint &a, const QPoint &b)
{
    const int left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x());
    const int top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
    crop_left = left;
    crop_top = top;
    crop_rect = QRect(QPoint(left, top), QPoint(right, bottom));
    if (right - left < 9)
        return;
    // The frame goes onto a fresh copy of working. The previous frame vanishes that way, and the
    // picture that is cropped and saved never carries one.
    QPixmap framed(working.size());
    QPainter p(&framed);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(0, 0, working);
    p.setPen(QPen(QBrush(pen_color), crop_pen_width(cur_zoom), Qt::SolidLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(crop_rect);
    p.end();
    display = framed;
    showImage(scaled_to_width(display, static_cast<int>(working.width() / reference_scale * cur_zoom)));
    setAreaCursor(Qt::CrossCursor);
    RefreshInfo();
}

void Interface::SetColor()
{
    pen_color = comboBox->currentData().value<QColor>();
    area->update();
}

// The common way to the file for saving, pasting and screenshots. It shows a warning and returns
// false for a read-only image or a failed save.
bool Interface::writeImage(const QImage &image, int quality)
{
    if (read_only) {
        show_warning(this, tr("This image is not in the folder of statement images: it opens read-only and is not "
                              "changed."),
                     file_name);
        return false;
    }
    QString error;
    if (!save_qimage_replacing(image, file_name, quality, nullptr, &error)) {
        show_warning(this, tr("The image could not be saved. The file keeps its earlier picture."),
                     file_name + QLatin1Char('\n') + error);
        return false;
    }
    return true;
}

// Needs base to hold the finished picture. The file is loaded again whether or not the write
// succeeded, so the window ends up showing what is on disk.
void Interface::saveSteps()
{
    crop_left = 0;
    crop_rect = QRect(QPoint(0, 0), QPoint(0, 0));
    if (file_name.isEmpty())
        return;
    cur_zoom = 100;
    // An empty image (width 0) writes nothing; the reload shows the file.
    if (!base.isNull())
        writeImage(base.toImage(), qualvalue->value());
    // The rotation is now part of the saved pixels, so the angle goes back to 0. The blocker keeps
    // that from calling setRotate.
    rotate_degrees = 0;
    {
        const QSignalBlocker blocker(spinBox_4);
        spinBox_4->setValue(0);
    }
    BaseReset();
}

void Interface::TmpSave()
{
    // Redraws the picture without the crop frame before saving.
    if (cropDrawn())
        SetZoom(static_cast<int>(cur_zoom));
    busy_cursor wait;
    saveSteps();
}

// Saves like TmpSave, but then closes the dialog with the accepted result.
void Interface::BaseSave()
{
    if (cropDrawn())
        SetZoom(static_cast<int>(cur_zoom));
    saveSteps();
    accept();
}

void Interface::BaseReset()
{
    if (!file_name.isEmpty()) {
        LoadImage(file_name);
        SetZoom(static_cast<int>(cur_zoom));
    }
    resetScroll();
    crop_left = 0;
}

// Needs a crop of at least 6 columns, since right minus left must exceed 4. The result is saved at
// once, so the file itself is cropped.
void Interface::CropNow()
{
    if (crop_rect.right() - crop_rect.left() > 4) {
        // The frame can reach past the edge of the picture, where copy would deliver undefined
        // pixels, so it is cut to the picture first.
        base = working.copy(crop_rect.intersected(working.rect()));
        TmpSave();
    }
    resetScroll();
    crop_left = 0;
}

void Interface::MakePrintScreen()
{
    bool ok = false;
    const int seconds = ask_integer(this,
                                    {tr("Wait Sec. to PrintScreen...."),
                                     tr("Wait Sec. to PrintScreen....<br>Sec: from 1/10"), 1, 1, 10, 1},
                                    &ok);
    // The timer is bound to the dialog, so nothing fires if that is destroyed meanwhile. An answer
    // of 3 waits 3000 ms.
    if (ok && seconds >= 1 && seconds <= 10)
        QTimer::singleShot(seconds * 1000, this, &Interface::PrintScreen);
}

// The screenshot replaces the current file, and the view is reloaded only if that write succeeded.
void Interface::PrintScreen()
{
    QScreen *scr = screen() ? screen() : QGuiApplication::primaryScreen();
    const QPixmap grab = scr ? scr->grabWindow(0) : QPixmap();
    // A platform that gives no picture of the screen writes nothing.
    if (!grab.isNull() && writeImage(grab.toImage(), qualvalue->value()))
        BaseReset();
    showMaximized();
}

// Works on the picture in the file, so a second filter replaces an unsaved first one instead of
// adding to it. The result waits in base for a save.
void Interface::applyFilter(const QString &filtername)
{
    const QImage file = read_image_file(file_name).convertToFormat(QImage::Format_ARGB32);
    const int noted_width = base.width();
    if (file.isNull() || filtername == tr("Select a filter.."))
        return;
    {
        // Going back to the first entry lets the same filter be picked again, since the signal
        // comes only when the text changes. The blocker keeps this step from calling applyFilter
        // once more.
        const QSignalBlocker blocker(comboBox_2);
        comboBox_2->setCurrentIndex(0);
    }
    auto wait = std::make_unique<busy_cursor>();
    QImage filtered;
    if (filtername.contains(tr("Colorize"))) {
        const QString name = filter_colour_name(filtername);
        QColor color;
        if (name == QLatin1String("mycolor")) {
            // The busy cursor is taken away while the user picks a colour and put back for the
            // work that follows.
            wait.reset();
            color = choose_color(this, QColor(QStringLiteral("red")));
            // A cancelled dialog changes nothing.
            if (!color.isValid())
                return;
            wait = std::make_unique<busy_cursor>();
        } else {
            color = named_filter_colour(name);
        }
        filtered = colorize(file, color);
    } else if (filtername == tr("GreyScale")) {
        filtered = grey_scale(file);
    } else if (filtername == tr("RGB Swapped")) {
        filtered = rgb_swapped(file);
    } else if (filtername == tr("InvertPixels color")) {
        filtered = invert_pixels(file);
    } else {
        return;
    }
    base = QPixmap::fromImage(filtered);
    // The filtered picture has the size of the file, but it is shown at the width base had before,
    // so a resized view does not jump.
    display = scaled_to_width(base, static_cast<int>(noted_width / reference_scale * cur_zoom));
    showImage(display);
    RefreshInfo();
}

// The angle is counted from the picture in the file, not from the last rotation: going from 30 to
// 45 shows 45 degrees, not 75. Angles above 359 are ignored.
void Interface::setRotate(int r)
{
    if (r > 359)
        return;
    rotate_degrees = r;
    const QImage file = read_image_file(file_name);
    if (file.isNull())
        return;
    busy_cursor wait;
    const QImage square = rotated_square(file, r);
    base = QPixmap::fromImage(square);
    display = scaled_to_width(base, static_cast<int>(square.width() / reference_scale * cur_zoom));
    showImage(display);
}

void Interface::mouseReleaseEvent(QMouseEvent *)
{
    setAreaCursor(Qt::ArrowCursor);
    move_mode = false;
}

// Letting go of any key ends the moving of the crop, so Ctrl has to be held for it.
void Interface::keyReleaseEvent(QKeyEvent *)
{
    setAreaCursor(Qt::ArrowCursor);
    move_mode = false;
}

// Each wheel event changes the zoom by one percent; SetZoom keeps it between 1 and 360.
void Interface::wheelEvent(QWheelEvent *event)
{
    const int notches = wheel_notches(event->angleDelta().y());
    SetZoom(static_cast<int>(cur_zoom) + (notches == 1 ? 1 : -1));
}

void Interface::keyPressEvent(QKeyEvent *event)
{
    // Any modifier counts, so Shift+S saves just as Ctrl+S does.
    const bool modified = event->modifiers() != Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Control:
        if (crop_rect.right() - crop_rect.left() >= 0) {
            move_mode = true;
            setAreaCursor(Qt::OpenHandCursor);
        }
        break;
    // Escape does not close the dialog here: it loads the file again and drops unsaved changes.
    case Qt::Key_Escape: BaseReset(); break;
    case Qt::Key_D:
        if (modified)
            MakePrintScreen();
        break;
    case Qt::Key_S:
        if (modified)
            TmpSave();
        break;
    case Qt::Key_V:
        if (modified) {
            // A pasted picture goes straight into the file at quality 100, and the view then
            // follows from the file.
            const QImage pasted = QApplication::clipboard()->image();
            if (!pasted.isNull() && writeImage(pasted, 100))
                BaseReset();
        }
        break;
    case Qt::Key_C:
        // Copies the picture as last prepared for showing, including a crop frame, not the one in
        // the file.
        if (modified)
            QApplication::clipboard()->setPixmap(display);
        break;
    case Qt::Key_Plus: SetZoom(static_cast<int>(cur_zoom) + 1); break;
    case Qt::Key_Minus: SetZoom(static_cast<int>(cur_zoom) - 1); break;
    default: break;
    }
}

void Interface::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Keeps the area at least as large as the picture shown, so that the scroll bars still cover
    // all of it.
    area->setMinimumSize(area->pixmap().size());
}

void Interface::closeEvent(QCloseEvent *event) { event->accept(); }
