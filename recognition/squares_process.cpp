/*
 * Moves the expected boxes of a sheet onto the printed squares found in its image, and measures
 * how far the two disagree. The full path searches windows round the expected boxes, paints the
 * squares on the aligned sheet, scales it to page size and centres each box on the square it
 * overlaps most. Boxes that stray from their neighbours or have no square are then placed from the
 * others, and the mask is rebuilt from the result. The measuring path works on the squares'
 * rectangles and leaves image and boxes unchanged. Both empty the shared contour storage before
 * they return.
 */
#include "recognition/squares_process.h"
#include "recognition/square_field.h"
#include "recognition/map_confirmation.h"
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <array>
#include <cmath>
#include <set>

// Grid row i sits in slot i, excluded or not, so an excluded slot still takes up a grid row.
row_slot_layout exam_row_slots(const std::vector<bool> &slot_exclusion_bits)
{
    row_slot_layout layout;
    layout.excluded = slot_exclusion_bits;
    layout.row_slot.resize(slot_exclusion_bits.size());
    for (size_t i = 0; i < layout.row_slot.size(); ++i)
        layout.row_slot[i] = int(i);
    return layout;
}

// Here the grid holds the kept rows only, packed together. With rows kept, dropped, kept, the
// middle slot is excluded and `row_slot` is {0, 2}: grid row 1 belongs to slot 2.
row_slot_layout survey_row_slots(const std::vector<bool> &rows_kept)
{
    row_slot_layout layout;
    layout.excluded.resize(rows_kept.size());
    for (size_t s = 0; s < rows_kept.size(); ++s) {
        layout.excluded[s] = !rows_kept[s];
        if (rows_kept[s])
            layout.row_slot.push_back(int(s));
    }
    return layout;
}

namespace {

// Re-centres one box on the square with most pixels strictly inside it (more
// than 20; ties to the square that starts first). False when none.
bool recentre_box(BoxRect &box, square_regions &squares, std::vector<std::pair<int, int>> &counts)
{
    counts.clear();  // label, pixels inside
    const int x_from = std::max(0, box.x1 + 1), x_to = std::min(squares.columns() - 1, box.x2 - 1);
    const int y_from = std::max(0, box.y1 + 1), y_to = std::min(squares.rows() - 1, box.y2 - 1);
    // cv::Rect puts two corners in order by itself, so a box with no inside on the page has to be
    // stopped here or it would count pixels outside it.
    if (x_from <= x_to && y_from <= y_to)
        squares.count_labels(cv::Rect(cv::Point(x_from, y_from), cv::Point(x_to + 1, y_to + 1)), counts);
    // Starting at 20 makes 21 pixels the least that wins. Label 0 stands for no square yet, which
    // is why a tie counts only once a label is held.
    int best_label = 0, best_count = 20;
    for (const auto &[label, count] : counts)
        if (count > best_count || (best_label != 0 && count == best_count && squares.before(label, best_label))) {
            best_label = label;
            best_count = count;
        }
    if (best_label == 0)
        return false;
    const cv::Point c = squares.centroid(best_label);
    // Halves are whole numbers, so a box 21 wide comes out 20 wide; displace_boxes later gives the
    // rows it handles their template size again.
    const int hw = (box.x2 - box.x1) / 2;
    const int hh = (box.y2 - box.y1) / 2;
    box = {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
    return true;
}

// Reorders `v`, which must not be empty. An even count gives the upper of the two middle values: 3
// for 1, 2, 3, 4.
int median_of(std::vector<int> &v)
{
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The displacement is the template's corner minus the box's, so subtracting it from the template
// gives the box's place.
struct box_offset {
    int dx = 0;
    int dy = 0;
    bool excluded = false;
    bool missing = false;
};

// [column][row][box] displacements of the enabled slots.
class offset_table {
public:
    offset_table(int columns, int rows, int boxes)
        : columns_(std::max(0, columns)), rows_(std::max(0, rows)), boxes_(std::max(0, boxes)),
          cells_(size_t(columns_) * size_t(rows_) * size_t(boxes_))
    {
    }
    // `at` does no bounds check, so a slot taken from a layout has to pass this test first.
    bool has_slot(int slot) const { return slot >= 0 && slot < columns_ * rows_; }
    int rows() const { return rows_; }
    int boxes() const { return boxes_; }
    int slots() const { return columns_ * rows_; }
    // Slots run down one column of the sheet before the next, slot = column * rows + row, with the
    // boxes of a slot side by side.
    box_offset &at(int slot, int k) { return cells_[(size_t(slot) * size_t(boxes_)) + size_t(k)]; }
    const box_offset &at(int slot, int k) const { return cells_[(size_t(slot) * size_t(boxes_)) + size_t(k)]; }
    bool slot_excluded(int slot) const { return boxes_ == 0 || at(slot, 0).excluded; }

    // Missing boxes take the mean displacement of their found neighbours (the
    // same box one row up and down, the boxes left and right), read from a
    // copy so estimates never feed other estimates.
    void estimate_missing()
    {
        const offset_table before = *this;
        for (int slot = 0; slot < slots(); ++slot) {
            // The row within the column: at 0 or rows_ - 1 the slot before or after belongs to
            // another column and is not a neighbour.
            const int r = slot % rows_;
            for (int k = 0; k < boxes_; ++k) {
                if (!at(slot, k).missing)
                    continue;
                int n = 0, sx = 0, sy = 0;
                auto take = [&](int s, int kk) {
                    const box_offset &o = before.at(s, kk);
                    if (o.missing)
                        return;
                    ++n;
                    sx += o.dx;
                    sy += o.dy;
                };
                if (r > 0)
                    take(slot - 1, k);
                if (r < rows_ - 1)
                    take(slot + 1, k);
                if (k > 0)
                    take(slot, k - 1);
                if (k < boxes_ - 1)
                    take(slot, k + 1);
                // With no found neighbour the box keeps the displacement it came with. The
                // division drops the fraction: 3, 4 and 6 give 13 / 3 = 4.
                if (n > 0) {
                    at(slot, k).dx = sx / n;
                    at(slot, k).dy = sy / n;
                }
            }
        }
    }

private:
    int columns_, rows_, boxes_;
    std::vector<box_offset> cells_;
};

// The squares found, each once in the order first found, filed by the cells
// of a grid over the page that they touch. A copy covers a box as much as
// its first does, so it never wins over it; a square not in a box's cells
// covers none of it.
class square_cells {
public:
    // The square at `corner` of `size` aligned pixels, `page` in page units.
    void add(cv::Point corner, cv::Point size, const cv::Rect2d &page)
    {
        if (!seen_.insert({corner.x, corner.y, size.x, size.y}).second)
            return;
        // Indices grow in the order of finding, which most_covering relies on for its ties.
        const int index = int(squares_.size());
        squares_.push_back(page);
        const cv::Rect cells = cells_of(page);
        for (int y = cells.y; y < cells.br().y; ++y)
            for (int x = cells.x; x < cells.br().x; ++x)
                cells_[size_t(y) * kColumns + size_t(x)].push_back(index);
    }
    // The first of the squares that cover most of `box`; null when none
    // covers any of it.
    const cv::Rect2d *most_covering(const cv::Rect2d &box)
    {
        near_.clear();
        const cv::Rect cells = cells_of(box);
        for (int y = cells.y; y < cells.br().y; ++y)
            for (int x = cells.x; x < cells.br().x; ++x) {
                const std::vector<int> &in = cells_[size_t(y) * kColumns + size_t(x)];
                near_.insert(near_.end(), in.begin(), in.end());
            }
        // A square lying in several cells is gathered several times. Sorting brings the copies
        // together and restores the order of finding, so the strict comparison below leaves a tie
        // to the first found.
        std::sort(near_.begin(), near_.end());
        near_.erase(std::unique(near_.begin(), near_.end()), near_.end());
        const cv::Rect2d *best = nullptr;
        double most = 0;
        for (const int i : near_) {
            const double covered = (squares_[size_t(i)] & box).area();
            if (covered > most) {
                most = covered;
                best = &squares_[size_t(i)];
            }
        }
        // Points into `squares_`, so it holds only until the next add.
        return best;
    }

private:
    static constexpr int kCell = 32;  // page units
    static constexpr int kColumns = (kSheetWidth + kCell - 1) / kCell, kRows = (kSheetHeight + kCell - 1) / kCell;
    // The cells that `r` touches, those off the page counted in the nearest
    // ones: a point inside two rectangles falls in a cell of both.
    static cv::Rect cells_of(const cv::Rect2d &r)
    {
        // Both ends are included: x = 40 with a width of 30 reaches from 40 / 32 to 70 / 32, cells
        // 1 and 2.
        auto cell = [](double v, int count) { return std::clamp(int(std::floor(v / kCell)), 0, count - 1); };
        const int x0 = cell(r.x, kColumns), x1 = cell(r.x + r.width, kColumns);
        const int y0 = cell(r.y, kRows), y1 = cell(r.y + r.height, kRows);
        return cv::Rect(cv::Point(x0, y0), cv::Point(x1 + 1, y1 + 1));
    }
    std::set<std::array<int, 4>> seen_;
    std::vector<cv::Rect2d> squares_;
    std::vector<std::vector<int>> cells_ = std::vector<std::vector<int>>(size_t(kColumns) * kRows);
    std::vector<int> near_;
};

}  // namespace

// Boxes without a square stay where they are and are flagged true. The callers then place them
// from the boxes that were found.
found_flags recentre_boxes(box_grid &grid, square_regions &squares)
{
    std::vector<std::pair<int, int>> counts;
    found_flags not_found(grid.size());
    for (size_t i = 0; i < grid.size(); ++i) {
        not_found[i].resize(grid[i].size());
        for (size_t k = 0; k < grid[i].size(); ++k)
            not_found[i][k] = !recentre_box(grid[i][k], squares, counts);
    }
    return not_found;
}

// Compares how far each found box moved from `placed` with the median move of the found boxes near
// it. A box too far off that median on either axis is put at its place plus the median and flagged
// as not found. The flags come in by value, and the updated copy is returned.
found_flags follow_neighbours(box_grid &centred, const box_grid &placed, found_flags not_found)
{
    struct moved_box {
        size_t i, k;
        cv::Point centre, by;
    };
    // The moves are collected once and not updated, so a box corrected early still votes with its
    // first move and the order of the boxes does not matter.
    std::vector<moved_box> found;
    for (size_t i = 0; i < centred.size() && i < placed.size() && i < not_found.size(); ++i)
        for (size_t k = 0; k < centred[i].size() && k < placed[i].size() && k < not_found[i].size(); ++k)
            if (!not_found[i][k]) {
                const BoxRect &c = centred[i][k], &p = placed[i][k];
                found.push_back({i, k, {(p.x1 + p.x2) / 2, (p.y1 + p.y2) / 2}, {c.x1 - p.x1, c.y1 - p.y1}});
            }
    std::vector<int> dx, dy;
    for (const moved_box &b : found) {
        const BoxRect &p = placed[b.i][b.k];
        // The reach grows with the box's longer side, and applies to each axis separately.
        const int reach = kNeighbourReach * std::max(p.x2 - p.x1, p.y2 - p.y1);
        dx.clear();
        dy.clear();
        for (const moved_box &n : found)
            if (&n != &b && std::abs(n.centre.x - b.centre.x) <= reach && std::abs(n.centre.y - b.centre.y) <= reach) {
                dx.push_back(n.by.x);
                dy.push_back(n.by.y);
            }
        // Fewer than three neighbours are too few to outvote a box. With three, one stray is
        // harmless: moves of 1, 2 and 9 have the median 2.
        if (dx.size() < 3)
            continue;
        const int mx = median_of(dx), my = median_of(dy);
        if (std::abs(b.by.x - mx) <= kOffNeighbours && std::abs(b.by.y - my) <= kOffNeighbours)
            continue;
        centred[b.i][b.k] = {p.x1 + mx, p.y1 + my, p.x2 + mx, p.y2 + my};
        not_found[b.i][b.k] = true;
    }
    return not_found;
}

// Rebuilds the boxes of enabled rows from the template in three steps: record each box's
// displacement, estimate those of missing boxes, then subtract them from the template. The
// estimate needs the whole table filled, hence two passes over the grid.
void displace_boxes(box_grid &pregPoints, const box_grid &template_grid, const found_flags &not_found,
                    int boxes_per_row, int rows_per_column, int column_count, const row_slot_layout &layout)
{
    offset_table table(column_count, rows_per_column, boxes_per_row);
    for (int slot = 0; slot < table.slots(); ++slot) {
        // A slot past the end of the layout's flags counts as excluded.
        const bool excluded = size_t(slot) >= layout.excluded.size() || layout.excluded[size_t(slot)];
        for (int k = 0; k < table.boxes(); ++k)
            table.at(slot, k).excluded = excluded;
    }
    // Rows whose slot lies outside the table, or with no template row, keep
    // their re-centred boxes.
    auto enabled_slot = [&](size_t i) {
        const int slot = i < layout.row_slot.size() ? layout.row_slot[i] : -1;
        if (!table.has_slot(slot) || table.slot_excluded(slot) || i >= template_grid.size())
            return -1;
        return slot;
    };
    // Reads the template's row i, so it may be called only after enabled_slot has accepted i.
    auto boxes_in = [&](size_t i) {
        return std::min({pregPoints[i].size(), template_grid[i].size(), size_t(table.boxes())});
    };
    for (size_t i = 0; i < pregPoints.size(); ++i) {
        const int slot = enabled_slot(i);
        if (slot < 0)
            continue;
        for (size_t k = 0; k < boxes_in(i); ++k) {
            box_offset &o = table.at(slot, int(k));
            o.dx = template_grid[i][k].x1 - pregPoints[i][k].x1;
            o.dy = template_grid[i][k].y1 - pregPoints[i][k].y1;
            o.missing = i < not_found.size() && k < not_found[i].size() && not_found[i][k];
        }
    }
    table.estimate_missing();
    for (size_t i = 0; i < pregPoints.size(); ++i) {
        const int slot = enabled_slot(i);
        if (slot < 0)
            continue;
        for (size_t k = 0; k < boxes_in(i); ++k) {
            const box_offset &o = table.at(slot, int(k));
            const BoxRect &t = template_grid[i][k];
            // A found box keeps its top-left corner and takes the template's size. With the
            // template at 100 to 120 and the box found at 103, dx is -3 and the result is 103 to
            // 123.
            pregPoints[i][k] = {t.x1 - o.dx, t.y1 - o.dy, t.x2 - o.dx, t.y2 - o.dy};
        }
    }
}

// Centres the boxes of one grid and moves those without a square by the median move of the others.
// Their flags stay true, so a caller can still tell them from boxes that were really found. When
// no square is found at all, the grid stays as drawn.
found_flags locate_printed_boxes(box_grid &squares, square_regions &painted)
{
    const box_grid drawn = squares;
    found_flags not_found = recentre_boxes(squares, painted);
    std::vector<int> dx, dy;
    for (size_t i = 0; i < squares.size(); ++i)
        for (size_t k = 0; k < squares[i].size(); ++k)
            if (!not_found[i][k]) {
                dx.push_back(squares[i][k].x1 - drawn[i][k].x1);
                dy.push_back(squares[i][k].y1 - drawn[i][k].y1);
            }
    if (dx.empty())
        return not_found;
    const int mx = median_of(dx), my = median_of(dy);
    for (size_t i = 0; i < squares.size(); ++i)
        for (size_t k = 0; k < squares[i].size(); ++k)
            if (not_found[i][k]) {
                const BoxRect &d = drawn[i][k];
                squares[i][k] = {d.x1 + mx, d.y1 + my, d.x2 + mx, d.y2 + my};
            }
    return not_found;
}

// Sets the mask to 255 with 0 inside the boxes, and the green channel of the page copy to 50
// there. `page_work` must hold three 8-bit channels, since its rows are read as cv::Vec3b.
void rebuild_sheet_mask(const box_grid &grid, sheet_mask &mask, cv::Mat &page_work)
{
    const cv::Size page(kSheetWidth, kSheetHeight);
    if (mask.size() != page || mask.type() != CV_8UC1)
        mask.create(page, CV_8UC1);
    mask.setTo(cv::Scalar(255));
    const cv::Rect whole = cv::Rect(cv::Point(0, 0), page) & cv::Rect(0, 0, page_work.cols, page_work.rows);
    for (const auto &row : grid)
        for (const BoxRect &b : row) {
            // x2 and y2 are exclusive here. Clipping to both the page and the copy keeps the
            // direct row writes below inside the image.
            const cv::Rect r = cv::Rect(cv::Point(b.x1, b.y1), cv::Point(b.x2, b.y2)) & whole;
            if (r.empty())
                continue;
            mask(r).setTo(cv::Scalar(0));
            for (int y = r.y; y < r.y + r.height; ++y) {
                cv::Vec3b *p = page_work.ptr<cv::Vec3b>(y);
                for (int x = r.x; x < r.x + r.width; ++x)
                    p[x][1] = 50;
            }
        }
}

squares_agreement squares_process(cv::Mat &aligned, cv::Mat &page_work, sheet_mask &mask, box_grid &pregPoints,
                                  box_grid &corrected, const box_grid &template_grid, contour_storage &storage,
                                  square_finder_buffers &buffers, int boxes_per_row, int rows_per_column,
                                  int column_count, const row_slot_layout &layout,
                                  const std::vector<box_grid *> &located, int search_margin, int field_degree)
{
    // The located grids are searched for as well, so their squares are painted and can be centred
    // on later.
    std::vector<const box_grid *> expected{&pregPoints};
    expected.insert(expected.end(), located.begin(), located.end());
    const std::vector<square_window> windows = square_search_windows(
        expected, cv::Size(std::min(buffers.width, aligned.cols), std::min(buffers.height, aligned.rows)),
        search_margin);
    // This paints on the caller's aligned image. The scaling below must come after it, because the
    // regions are read from the painted page copy.
    drawSquares(aligned, find_squares_in_windows(aligned, windows, storage, buffers));
    storage.clear();

    cv::resize(aligned, page_work, cv::Size(kSheetWidth, kSheetHeight), 0, 0, cv::INTER_LINEAR);
    square_regions &squares = buffers.page_squares;
    squares.start(page_work);

    // Where the squares found disagree with the sheet's map along the sheet,
    // every box starts from where they put it.
    centred_boxes at_map;
    const square_field field = field_of_squares(pregPoints, located, squares, &at_map, field_degree);
    // How the squares found stand against the map, before any field moves
    // the boxes, and then against the field's places. Against the map and a
    // field near it, a square off its neighbours' way is an outline a mark
    // or a smear ran into, no sign of the map, which moves neighbours alike;
    // a field that moves the boxes answers to every square found (a bent
    // page's field may put boxes on their neighbours' squares).
    auto steady = [](const box_grid &placed, const box_grid &centred, const found_flags &found) {
        box_grid followed = centred;
        return follow_neighbours(followed, placed, found);
    };
    squares_agreement agreement;
    // Taken while `pregPoints` still holds the map's places, as both branches below overwrite it.
    const found_flags off_at_map = steady(pregPoints, at_map.boxes, at_map.not_found);
    std::vector<found_flags> located_off;
    agreement.at_map.add(pregPoints, at_map.boxes, off_at_map);
    for (size_t g = 0; g < located.size() && g < at_map.located.size(); ++g) {
        located_off.push_back(steady(*located[g], at_map.located[g].first, at_map.located[g].second));
        agreement.at_map.add(*located[g], at_map.located[g].first, located_off.back());
    }
    agreement.field = field.fitted();
    agreement.fitted = field.fitted() || at_map.fit.fitted();
    agreement.field_reach = field.fitted() ? field.reach() : at_map.fit.reach();
    found_flags not_found;
    // The boxes are read where their own outlines, not what ran into them,
    // put them.
    if (field.fitted()) {
        const box_grid placed = field.moved(pregPoints);
        pregPoints = placed;
        not_found = recentre_boxes(pregPoints, squares);
        // Added before follow_neighbours changes boxes and flags, so strays count in this measure.
        agreement.at_field.add(placed, pregPoints, not_found);
        not_found = follow_neighbours(pregPoints, placed, std::move(not_found));
    } else {
        // The field was not used to move the boxes, but a fit made at the map's places is still
        // measured. This has to precede the move out of `at_map.boxes` below.
        if (at_map.fit.fitted()) {
            agreement.at_field.add(at_map.fit.moved(pregPoints), at_map.boxes, off_at_map);
            for (size_t g = 0; g < located.size() && g < located_off.size(); ++g)
                agreement.at_field.add(at_map.fit.moved(*located[g]), at_map.located[g].first, located_off[g]);
        }
        const box_grid placed = pregPoints;
        pregPoints = std::move(at_map.boxes);
        not_found = follow_neighbours(pregPoints, placed, std::move(at_map.not_found));
    }
    // The template goes through the same field as the boxes, so the displacements hold only what
    // is left after the field.
    displace_boxes(pregPoints, field.moved(template_grid), not_found, boxes_per_row, rows_per_column, column_count,
                   layout);
    for (box_grid *grid : located) {
        *grid = field.moved(*grid);
        // The place after the field but before centring, against which both the agreement and the
        // neighbours' moves are measured.
        const box_grid placed = *grid;
        const found_flags none = locate_printed_boxes(*grid, squares);
        if (field.fitted())
            agreement.at_field.add(placed, *grid, none);
        follow_neighbours(*grid, placed, none);
    }
    // Comes after all centring, since it writes into the page copy. Only the boxes of `pregPoints`
    // enter the mask, not the located grids.
    rebuild_sheet_mask(pregPoints, mask, page_work);
    corrected = pregPoints;
    return agreement;
}

// Centres copies of the grids on the squares' rectangles without painting or scaling the image,
// and returns how far the boxes would move.
map_agreement squares_agree(const cv::Mat &aligned, const std::vector<const box_grid *> &grids,
                            contour_storage &storage, square_finder_buffers &buffers, int search_margin)
{
    const std::vector<square_window> windows = square_search_windows(
        grids, cv::Size(std::min(buffers.width, aligned.cols), std::min(buffers.height, aligned.rows)), search_margin);
    const std::vector<cv::Point> &found = find_squares_in_windows(aligned, windows, storage, buffers);
    // Each square as the page copy would show it, in page units.
    const double sx = double(kSheetWidth) / aligned.cols, sy = double(kSheetHeight) / aligned.rows;
    square_cells squares;
    for (size_t i = 0; i + 3 < found.size(); i += 4) {
        // Vertices 0 and 2 are opposite corners in either order. Both belong to the square, hence
        // the + 1: 100 and 119 span 20 pixels.
        const cv::Point &a = found[i], &b = found[i + 2];
        squares.add(cv::Point(std::min(a.x, b.x), std::min(a.y, b.y)), cv::Point(std::abs(a.x - b.x) + 1, std::abs(a.y - b.y) + 1),
                    cv::Rect2d(std::min(a.x, b.x) * sx, std::min(a.y, b.y) * sy, (std::abs(a.x - b.x) + 1) * sx,
                               (std::abs(a.y - b.y) + 1) * sy));
    }
    // `found` is a reference, so the storage is emptied only after its last use.
    storage.clear();
    map_agreement agreement;
    for (const box_grid *grid : grids) {
        box_grid centred = *grid;
        found_flags not_found(grid->size());
        for (size_t i = 0; i < grid->size(); ++i)
            for (const BoxRect &b : (*grid)[i]) {
                // As a box is centred: on the square that covers most of it.
                const cv::Rect2d *best = squares.most_covering(cv::Rect2d(b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1));
                // The flag is pushed first, so the row's flag count minus one is the index of the
                // current box below.
                not_found[i].push_back(!best);
                if (best) {
                    // Both edges move by the same rounded distance, so the box keeps its size. A
                    // box from 100 to 120 and a square centred at 113.4 give dx = 3, hence 103 to
                    // 123.
                    const int dx = int(std::lround(best->x + best->width / 2 - (b.x1 + b.x2) / 2.0));
                    const int dy = int(std::lround(best->y + best->height / 2 - (b.y1 + b.y2) / 2.0));
                    BoxRect &c = centred[i][not_found[i].size() - 1];
                    c = {b.x1 + dx, b.y1 + dy, b.x2 + dx, b.y2 + dy};
                }
            }
        agreement.add(*grid, centred, not_found);
    }
    return agreement;
}

// For grids with one row per slot. The arguments left out take their declared defaults, and the
// agreement is dropped.
void squares_process(cv::Mat &aligned, cv::Mat &page_work, sheet_mask &mask, box_grid &pregPoints,
                     box_grid &corrected, const box_grid &template_grid, contour_storage &storage,
                     square_finder_buffers &buffers, int boxes_per_row, int rows_per_column, int column_count,
                     const std::vector<bool> &slot_exclusion_bits)
{
    squares_process(aligned, page_work, mask, pregPoints, corrected, template_grid, storage, buffers,
                    boxes_per_row, rows_per_column, column_count, exam_row_slots(slot_exclusion_bits));
}
