#pragma once
// How a window's width is shared between the pane it is for (a text, a
// printed page) and the docks beside it.
#include <QList>

// What a dock needs at least and what it would take.
struct width_claim {
    int least = 0;
    int wanted = 0;
};

struct width_shares {
    int pane = 0;
    QList<int> docks;  // in the order of the claims
};

// The pane its wanted width first, as far as the docks' least widths leave
// it; then each dock in the order of `docks`, its least and up to what it
// wants; whatever is left goes to the pane.
width_shares share_width(int width, int pane_wanted, const QList<width_claim> &docks);
