/*
 * Computes the rectangles of the main window's panels from the frame size and a few sizes the
 * caller passes in. Many are a drawn position scaled by width or height, while the login, logo and
 * inner panels keep fixed pixel sizes. The order of the steps matters, because later panels are
 * placed from earlier ones: frame_4 from the tree and the template area, the submenu from frame_4.
 */
#include "mainwindow/resize_rules.h"

namespace {
// QRect::right() gives the last pixel inside, one less than this edge: x 21 and width 320 make 341
// here and 340 there.
int right(const QRect &r) { return r.x() + r.width(); }
int bottom(const QRect &r) { return r.y() + r.height(); }
}  // namespace

// 921 x 726 is the frame size the form was drawn for; every rule scales from it.
main_layout compute_main_layout(const main_layout_input &in)
{
    const int W = in.frame_width;
    const int H = in.frame_height;
    main_layout out;
    out.tree = QRect(21 * W / 921, 40 * H / 726, 320 * W / 921, 441 * H / 726);
    // The height scales by the width, not by H, so the area keeps its 181 to 241 shape.
    out.template_area = QRect(700 * W / 921, H * in.top_offset / 726, 181 * W / 921, 241 * W / 921);

    const int f4_w = 191 * W / 921;
    const int gap = out.template_area.x() - right(out.tree);
    // Centres frame_4 in the gap, since 191 * W / 1842 is half its width. At W = 921 the gap is
    // 700 - 341 = 359, so x is 341 + 179 - 95 = 425.
    out.frame_4 = QRect(right(out.tree) + gap / 2 - 191 * W / 1842, 140 * H / 726, f4_w, 205 * H / 726);
    out.frame_4_inside = QRect(out.frame_4.width() / 2 - 85, out.frame_4.height() / 2 - 90, 171, 181);

    out.frame_login = QRect(in.width / 2 - 135, 200 * H / 726, 271, 150);
    out.create_account = QRect(QPoint(10, 10), in.create_account_label);
    out.frame_login_labels = QRect(out.frame_login.x() + 30, bottom(out.frame_login) + 60, 369, 113);
    out.remember = QRect(out.frame_login.x(), bottom(out.frame_login) + 10, 455, 20);
    out.caps_lock = QRect(out.frame_login.x(), out.frame_login.y() - 30, 455, 20);
    out.frame_2 = QRect(350 * W / 921, 40 * H / 726, 530 * W / 921, 441 * H / 726);

    // True from W = 1298, where 191 * 1298 / 921 gives 269.
    if (out.frame_4.width() >= 269) {
        out.frame_submenu = QRect(out.frame_4.x(), 390 * H / 726, out.frame_4.width(), 79 * H / 726);
    } else {
        const int x = out.frame_4.x() + out.frame_4.width() / 2 - in.frame_submenu.width() / 2;
        out.frame_submenu = QRect(x, 390 * H / 726, 261, 79 * H / 726);
    }
    out.frame_submenu_inside =
        QRect(out.frame_submenu.width() / 2 - 118, out.frame_submenu.height() / 2 - 34, 237, 69);

    out.logo_area = QRect(out.frame_login.x() + out.frame_login.width() / 2 - in.logo_area.width() / 2,
                          64 * H / 726, 221, 61);
    out.label_version = QRect(right(out.logo_area) - in.label_version.width(), bottom(out.logo_area),
                              in.label_version.width(), in.label_version.height());

    out.logo_area_2 = QRect(60 * W / 921, 526 * H / 726, 190, 41);
    if (out.logo_area_2.y() <= bottom(out.tree))
        out.logo_area_2.moveTop(bottom(out.tree) + 3);

    const int centred = out.frame_4.x() + out.frame_4.width() / 2 - in.frame_advertise.width() / 2;
    out.frame_advertise =
        QRect(right(out.logo_area_2) < centred ? centred : 280 * W / 921, 526 * H / 726, 601, 61);

    out.frame_test_info = QRect(710 * W / 921, 0, 190, 41);
    if (!(bottom(out.tree) < out.frame_advertise.y())) {
        out.frame_advertise.setHeight(30);
        const bool clear_of_both = right(out.tree) < out.frame_advertise.x() &&
                                   out.frame_test_info.x() >= right(out.frame_advertise);
        // On an overlap the strip is fitted between the tree and frame_test_info, 2 pixels from
        // each.
        if (!clear_of_both) {
            const int x = right(out.tree) + 2;
            out.frame_advertise = QRect(x, out.frame_advertise.y(), out.frame_test_info.x() - 2 - x, 30);
        }
    }
    out.advertise_label = QRect(0, 0, out.frame_advertise.width(), out.frame_advertise.height());
    out.frame_user = QRect(690 * W / 921, 0, 211, 41);
    out.view_statement = QRect(out.template_area.x() - in.view_statement_button.width() - 5, out.tree.y() + 10,
                               in.view_statement_button.width(), in.view_statement_button.height());
    // The overlap check above reads only this panel's x, so its top can be set last.
    out.frame_test_info.moveTop(bottom(out.template_area) - 57);
    return out;
}
