/*
 * Reserves the docks' least widths, lets the pane claim what it wants of the rest, and deals the
 * surplus out in dock order.
 */
#include "app/width_shares.h"
#include <algorithm>

width_shares share_width(int width, int pane_wanted, const QList<width_claim> &docks)
{
    int least = 0;
    for (const width_claim &d : docks)
        least += d.least;
    width_shares out;
    // At width 1000, pane 500 and two docks of 200 to 300, 100 is extra: the first dock gets 300,
    // the second 200.
    int extra = std::max(0, width - least - std::min(pane_wanted, std::max(0, width - least)));
    int given = 0;
    for (const width_claim &d : docks) {
        const int more = std::clamp(d.wanted - d.least, 0, extra);
        out.docks << d.least + more;
        extra -= more;
        given += d.least + more;
    }
    out.pane = std::max(0, width - given);
    return out;
}
