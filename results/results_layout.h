#pragma once
// The results window's layout: the inspector panel, the geometry of the
// Inspector tab at every resize as a pure function of the rectangles, and
// the colours, brushes and separator its painting, alerts and reports share.
#include <QBrush>
#include <QColor>
#include <QRect>
#include <QScrollArea>
#include <QSize>
#include <QString>

// The panel that carries the inspector view inside `scrollArea_1`.
class my_QScrollArea_corr_res : public QScrollArea {
    Q_OBJECT
public:
    explicit my_QScrollArea_corr_res(QWidget *parent);
    ~my_QScrollArea_corr_res() override;
    bool b_edit_results = false;  // set while result editing is on
    bool b_aux = false;
    bool b_mouse_inside = false;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

extern const QColor __QC_legend_green;
extern const QColor __QC_answer_correct;
extern const QColor __QC_solution;
extern const QBrush __QB_alert_test;
extern const QBrush __QB_alert_cell;
extern const QBrush __QB_alert_current;
extern const QBrush __QB_plain;
// The colours of the two alert brushes, by which the alert routines know their cells.
extern const unsigned char __ui8_alert_test_rgb[3];
extern const unsigned char __ui8_alert_cell_rgb[3];
extern const QString __QS_csv_separator;

// What the Inspector tab's geometry depends on, in the tab's coordinates.
struct inspector_geometry_in {
    QSize window_frame;  // the window's frame, decorations included
    QSize tab_widget;
    QRect tree;
    QRect tool_box;
    QRect inspector;   // scrollArea_1
    QSize zoom_frame;  // frame_menu_inspector_zoom
    int alert_button_width = 0;
    bool menu_shown = true;
};

struct inspector_geometry {
    QRect tree;
    QRect tool_box;
    QRect inspector;
    QPoint zoom_frame;  // its new position; the size is kept
    int alert_button_x = 0;
};

// Steps 1 to 11, 14 and 15 of the resize rules: the tool menu down the right,
// the inspector beside it with the form's proportions, the tree filling the rest.
inspector_geometry compute_inspector_geometry(const inspector_geometry_in &in);
