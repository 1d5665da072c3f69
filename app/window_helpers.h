#pragma once
// Placing, styling and zooming windows and views; PDF printer set-up; sheet text drawing.
#include <QColor>
#include <QCursor>
#include <QMargins>
#include <QRectF>
#include <QSize>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QEvent;
class QModelIndex;
class QObject;
class QWidget;
class QGraphicsView;
class QAbstractItemView;
class QHeaderView;
class QTreeWidget;
class QPrinter;
class QPainter;
class QPixmap;

void center_child(QWidget *parent, QWidget *child);
// `window`'s place with the frame the window manager draws around it, as
// its native window last learned it. QWidget::frameGeometry() keeps the
// frame it read at the window's last move or resize: a frame the manager
// announces after those stays unknown to it, this knows it.
QRect frame_geometry(const QWidget *window);
// The frame the window manager draws around `window` (title bar, borders):
// its own once shown, else that of the window `near` is in, else none.
QMargins window_frame(const QWidget *window, const QWidget *near);
// A window of its own over the others: deleted on close, application-modal,
// shown (maximised when asked), raised and activated.
void show_modal_window(QWidget *window, bool maximised);
// The size of a window that shows a whole portrait page: most of the height
// of the screen `near` is on, and the page's width plus `extra_width`.
QSize page_window_size(const QWidget *near, int extra_width);
void center_on_screen(QWidget *window);
void apply_background_style(const QString &selector, QWidget *widget);
// The style body of a colour theme (0 silver, 1 gray, 2 black, 3 blue, 4 brown; others silver).
const QString &background_style_body(quint32 theme);

// Widens every shown section of a horizontal header that is narrower than its
// title (and the sort mark, on the sorted column), so that each column's
// title reads whole; wider sections stay.
void fit_section_titles(QHeaderView *header);
// The width a section of `header` needs for its title, and the sort mark on the sorted column.
int section_title_width(const QHeaderView *header, int section);
// Each of `columns` of `tree` exactly as wide as its widest text and its title need.
void fit_columns_to_texts(QTreeWidget *tree, const QList<int> &columns);

// The cells of `view` that run past its edge show what fits of their text
// with "…", as a column too narrow for its text does, never a part of it
// that reads as a whole value ("5.8" of "5.88"). The view's property
// "elides_at_edge" says so. With `shown`, a cell shows the text it gives
// for the cell (a null text: the cell's own).
void elide_at_view_edge(QAbstractItemView *view,
                        std::function<QString(const QModelIndex &)> shown = nullptr);

// Shows `window` (a progress box) and has it drawn, text and all, before the
// work it stands for takes the event loop: a box mapped but not yet painted
// is an empty frame for as long as that work runs.
void show_drawn(QWidget *window);

// The busy cursor over the whole program for as long as it lives: a step
// that may keep the teacher waiting over half a second, however it ends.
class busy_cursor {
public:
    busy_cursor();
    ~busy_cursor();
    busy_cursor(const busy_cursor &) = delete;
    busy_cursor &operator=(const busy_cursor &) = delete;
};

void set_view_scale(QGraphicsView *view, double &scale, double factor);
void zoom_in_view(QGraphicsView *view, double &scale);
void zoom_out_view(QGraphicsView *view, double &scale);
void reset_view_zoom(QGraphicsView *view, double &scale);
void fit_view_to_scene(QGraphicsView *view, const QRectF &rect, int mode, double &scale);
void set_view_cursor(QGraphicsView *view, QCursor &cursor, int kind);
// Whole notches of one wheel turn (120 units each), truncated towards zero.
int wheel_notches(int angle_delta);
// A wheel event on `viewport` with exactly Ctrl held, as zoom notches; nothing
// when it is any other event, so an event filter lets it pass.
std::optional<int> ctrl_wheel_steps(const QObject *watched, const QEvent *event, const QWidget *viewport);

// Returns whether the painter could start on the printer (the PDF file could be opened).
bool setup_pdf_printer(QPrinter &printer, QPainter &painter, const QString &file_name,
                       const quint32 &use_margins);
// The sheet's margins on a page painted at the PDF's resolution, when asked.
void apply_pdf_margins(QPainter &painter, quint32 use_margins);
void draw_text_in_rectf(QPainter &painter, const std::string &text, double x1, double y1, double x2,
                        double y2, int point_size, const QColor &color, bool bold);
void draw_text_in_rect(QPainter &painter, const std::string &text, int x1, int y1, int x2, int y2,
                       int point_size, const QColor &color, bool bold);
void make_color_swatch(const QColor &color, QPixmap &pixmap);
