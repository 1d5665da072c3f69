#pragma once
// Where the main window's panels go for a window size. Widget-free: the
// window passes its sizes and the geometries the rules read, and places its
// panels from the result.
#include <QRect>
#include <QSize>

struct main_layout_input {
    int frame_width = 921;   // W: frame geometry, decoration included
    int frame_height = 726;  // H
    int width = 903;         // w: the window itself
    int top_offset = 60;
    // Geometries that the rules read before they set them.
    QRect frame_submenu;
    QRect logo_area;
    QRect frame_advertise;
    QSize label_version;
    QSize view_statement_button;
    QSize create_account_label;
};

struct main_layout {
    QRect tree, template_area, frame_4, frame_4_inside, frame_login, create_account, frame_login_labels,
        remember, caps_lock, frame_2, frame_submenu, frame_submenu_inside, logo_area, label_version, logo_area_2,
        frame_advertise, advertise_label, frame_user, view_statement, frame_test_info;
};

main_layout compute_main_layout(const main_layout_input &in);
