/*
 * Turns a scan into five mark points and an orientation code. The dark shapes come either from
 * search_from, which filters and labels the whole scan, or, in detect_marks_reduced, from
 * candidate_components. Both routes meet in candidates_from, which sorts the shapes into zones,
 * and then in detect_marks_from, which settles on four circles, checks them and asks for the
 * orientation. The work image is an output for the caller: the candidates are judged on the scan
 * itself, and the reduced route has no work image at all.
 */
#include "recognition/reference_marks.h"
#include "recognition/connected_components.h"
#include "recognition/corner_combination.h"
#include "recognition/corner_confirmation.h"
#include "recognition/mark_candidates.h"
#include "recognition/mark_filter.h"
#include "recognition/orientation_check.h"
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Whether the three channels of one pixel are all below `level`; only a few
// candidate centroids are ever asked, so no whole-image mask is made.
bool dark_pixel(const cv::Mat &image, int x, int y, int level)
{
    // No bounds check here: the point must lie inside the image, which needs at least three 8-bit
    // channels.
    const uchar *in = image.ptr<uchar>(y) + size_t(x) * size_t(image.channels());
    return std::max({in[0], in[1], in[2]}) < level;
}

double edge_length(const cv::Point &a, const cv::Point &b)
{
    // Widened before squaring: a difference of 50000 squares to 2.5e9, past a 32-bit int.
    const long long dx = a.x - b.x;
    const long long dy = a.y - b.y;
    return std::sqrt(double(dx * dx + dy * dy));
}

}  // namespace

void binarize_image(cv::Mat &image, int threshold)
{
    const int channels = image.channels();
    for (int y = 0; y < image.rows; ++y) {
        uchar *p = image.ptr<uchar>(y);
        for (int x = 0; x < image.cols; ++x, p += channels) {
            // The comparison is strict, so a channel equal to the threshold turns the pixel black:
            // at 180, (200, 190, 180) becomes 0 and (200, 190, 181) becomes 255. A fourth channel
            // would be stepped over unchanged.
            const uchar v = (p[0] > threshold && p[1] > threshold && p[2] > threshold) ? 255 : 0;
            p[0] = p[1] = p[2] = v;
        }
    }
}

namespace {

// The filtered dark pixels' components as candidates of each zone and of
// the middle mark, after the centroid test.
mark_search candidates_from(const cv::Mat &scan, const component_list &components)
{
    mark_search found;
    find_corner_mark_candidates(scan, components, found.zones);
    find_middle_mark_candidates(scan, components, found.middle);

    // A hollow shape has its centroid on paper.
    for (corner_zone &zone : found.zones) {
        auto &list = zone.candidates;
        // The test reads the scan as it came, not the filtered plane. It can empty a zone's list
        // while leaving the zone's `found` and `extreme` as they were, a case detect_marks_from
        // handles by falling back on the extremes. The middle candidates are not tested.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const mark_candidate &c) { return !dark_pixel(scan, c.mean_x, c.mean_y, 150); }),
                   list.end());
    }
    return found;
}

// Steps 1 to 8. `work` holds a copy of the scan when `work_is_scan`, else any
// image of the scan's size.
mark_search search_from(const cv::Mat &scan, cv::Mat &work, bool work_is_scan, mark_search_buffers &b)
{
    // The work image and the filtered copy of the scan go through the same
    // filters; they are one plane when the work image is the scan's copy.
    const int kernel = mark_filter_kernel(scan.size());
    filtered_plane(scan, b.plane, kernel);
    if (!work_is_scan)
        filtered_plane(work, b.other_plane, kernel);
    // This has to come before the comparison below, which overwrites the plane. When the work
    // image counts as the scan's copy, its old pixels are never read, so callers may pass it
    // freshly allocated.
    cv::cvtColor(work_is_scan ? b.plane : b.other_plane, work, cv::COLOR_GRAY2BGR);
    // The plane is not needed after this: its dark pixels take its memory.
    cv::compare(b.plane, 150, b.plane, cv::CMP_LT);
    b.dark = b.plane;
    component_list components;
    detect_CCs(b.dark, b.labels, components, 8);
    b.labels.clear(components);
    return candidates_from(scan, components);
}

std::array<cv::Point, 4> corner_points(const chosen_circles &circles)
{
    std::array<cv::Point, 4> corners;
    for (int z = 0; z < 4; ++z)
        corners[size_t(z)] = corner_point(z, circles[size_t(z)].centroid, circles[size_t(z)].width,
                                          circles[size_t(z)].height);
    return corners;
}

// `work`, when given, has the quadrilaterals drawn; `scan` is the scan's size.
int detect_marks_from(const mark_search &found, cv::Mat *work, const cv::Size &scan, std::vector<cv::Point> &marks,
                      bool &upside_down, chosen_circles *chosen, double most_edges = kEdgeTolerance)
{
    // Every point starts as not found, so an early return leaves that value wherever no corner is
    // confirmed, and always in the middle mark.
    marks.assign(5, kMarkNotFound);
    const corner_zones &zones = found.zones;
    bool all_zones_hold = true;
    for (const corner_zone &zone : zones)
        all_zones_hold = all_zones_hold && !zone.candidates.empty();

    // The fallback circles, built from each zone's extreme. `count` and `disc_overlap` are not
    // given and stay 0, which tells a caller that the circle was not seen whole.
    chosen_circles circles;
    for (int z = 0; z < 4; ++z)
        circles[size_t(z)] = {zones[z].extreme, zones[z].width, zones[z].height, zones[z].extent};
    // The four candidates are chosen together, so a single zone with an empty list leaves all four
    // circles on their extremes, even in zones that do have candidates.
    if (all_zones_hold) {
        const std::array<int, 4> choice = choose_corner_combination(zones);
        for (int z = 0; z < 4; ++z)
            circles[size_t(z)] = circle_of(zones[z].candidates[size_t(choice[z])]);
    }
    // Handed over before the checks, so the caller gets the circles on failed results too.
    if (chosen)
        *chosen = circles;
    const std::array<cv::Point, 4> corners = corner_points(circles);

    // A failed detection reports only the corners the others confirm.
    const auto report_confirmed = [&](const std::array<bool, 4> &held) {
        const std::array<bool, 4> confirmed = confirmed_corners(circles, held);
        for (int z = 0; z < 4; ++z)
            if (confirmed[size_t(z)])
                marks[size_t(z)] = corners[size_t(z)];
    };
    // This asks for `found`, not for candidates: a zone whose list was emptied by the centroid
    // test can still pass on its extreme.
    if (!(zones[0].found && zones[1].found && zones[2].found && zones[3].found)) {
        std::printf("ERROR: centers of the borders are not inside of the reliability borders! %d %d %d %d\n",
                    int(zones[0].found), int(zones[1].found), int(zones[2].found), int(zones[3].found));
        report_confirmed({zones[0].found, zones[1].found, zones[2].found, zones[3].found});
        return marks_corner_missing;
    }

    if (!edges_in_proportion(circles, most_edges)) {
        std::printf("ERROR: Eje superior y eje inferior difieren demasiado! Puede que un punto no se haya detectado!\n");
        // All four zones were found, so none is ruled out beforehand; confirmed_corners decides
        // which ones are reported.
        report_confirmed({true, true, true, true});
        return marks_edges_out_of_proportion;
    }
    if (work)
        return orient_marks(circles, found.middle, *work, marks, upside_down);
    return orientation_of(circles, found.middle, scan, marks, upside_down);
}

}  // namespace

chosen_circle circle_of(const mark_candidate &c)
{
    // The values follow the field order of chosen_circle. Several neighbours are plain ints, so a
    // swap would still compile.
    return {{c.mean_x, c.mean_y}, c.width, c.height, candidate_extent(c), c.count, c.disc_overlap};
}

mark_search search_marks(const cv::Mat &scan, cv::Mat &work)
{
    work.create(scan.size(), scan.type());
    mark_search_buffers buffers;
    return search_from(scan, work, true, buffers);
}

bool edges_in_proportion(const chosen_circles &circles, double most)
{
    // A ratio equal to `most` passes. With the default 1.03, a ratio of 1.02 is accepted and 1.04
    // refused.
    return !(edge_ratio(edge_length(circles[zone_top_left].centroid, circles[zone_top_right].centroid),
                        edge_length(circles[zone_bottom_left].centroid, circles[zone_bottom_right].centroid)) > most);
}

void draw_mark_quadrilaterals(const chosen_circles &circles, cv::Mat &work)
{
    const std::array<cv::Point, 4> corners = corner_points(circles);
    // Listed round the sheet, bottom right before bottom left. In zone order the closed outline
    // would cross itself.
    const std::vector<cv::Point> centroid_quad{circles[zone_top_left].centroid, circles[zone_top_right].centroid,
                                               circles[zone_bottom_right].centroid,
                                               circles[zone_bottom_left].centroid};
    const std::vector<cv::Point> corner_quad{corners[zone_top_left], corners[zone_top_right],
                                             corners[zone_bottom_right], corners[zone_bottom_left]};
    cv::polylines(work, centroid_quad, true, cv::Scalar(255, 0, 0), 1, cv::LINE_8);
    cv::polylines(work, corner_quad, true, cv::Scalar(0, 0, 255), 1, cv::LINE_8);
}

int orient_marks(const chosen_circles &circles, const middle_candidate_lists &middle, cv::Mat &work,
                 std::vector<cv::Point> &marks, bool &upside_down)
{
    // Drawn before the orientation is known, so an undecided result carries the quadrilaterals as
    // well.
    draw_mark_quadrilaterals(circles, work);
    return orientation_of(circles, middle, work.size(), marks, upside_down);
}

int orientation_of(const chosen_circles &circles, const middle_candidate_lists &middle, const cv::Size &scan,
                   std::vector<cv::Point> &marks, bool &upside_down)
{
    // Resizing keeps existing entries. When the orientation is undecided, marks 0 to 3 are
    // written, but mark 4 and `upside_down` keep what they held.
    marks.resize(5, kMarkNotFound);
    const std::array<cv::Point, 4> corners = corner_points(circles);
    const cv::Point &pTI = circles[zone_top_left].centroid;
    const cv::Point &pTD = circles[zone_top_right].centroid;
    const cv::Point &pDI = circles[zone_bottom_left].centroid;
    const cv::Point &pDD = circles[zone_bottom_right].centroid;

    // The mask receives the top edge, the bottom edge and both diagonals between the centroids,
    // three pixels thick; the left and right sides are not drawn.
    ImageMask lines(scan.width, scan.height);
    cv::line(lines, pTI, pTD, cv::Scalar(255), 3, cv::LINE_8);
    cv::line(lines, pDI, pDD, cv::Scalar(255), 3, cv::LINE_8);
    cv::line(lines, pTI, pDD, cv::Scalar(255), 3, cv::LINE_8);
    cv::line(lines, pDI, pTD, cv::Scalar(255), 3, cv::LINE_8);

    cv::Point middle_point;
    const int rotated = checkRotation2(lines, middle, pTI, pTD, pDI, pDD, middle_point);
    for (int z = 0; z < 4; ++z)
        marks[size_t(z)] = corners[size_t(z)];
    if (rotated != 0 && rotated != 1)
        return marks_orientation_undecided;
    marks[4] = middle_point;
    upside_down = rotated == 1;
    return rotated;
}

int detect_marks(const cv::Mat &scan, cv::Mat &work, std::vector<cv::Point> &marks, bool &upside_down)
{
    // Size and type are compared first because cv::norm needs matching images. A largest
    // difference of 0 means identical pixels, and one filtering then serves both images instead of
    // two.
    const bool work_is_scan = scan.size() == work.size() && scan.type() == work.type() &&
                              cv::norm(scan, work, cv::NORM_INF) == 0;
    mark_search_buffers buffers;
    const mark_search found = search_from(scan, work, work_is_scan, buffers);
    return detect_marks_from(found, &work, work.size(), marks, upside_down, nullptr);
}

int detect_marks_in_scan(const cv::Mat &scan, cv::Mat &work, std::vector<cv::Point> &marks, bool &upside_down,
                         chosen_circles *chosen)
{
    mark_search_buffers buffers;
    // Copying a cv::Mat shares its pixels, so the caller's image is reused when size and type
    // already fit. Assigning it back afterwards matters when the search had to allocate a new one.
    buffers.work = work;
    const int code = detect_marks_in_scan(scan, buffers, marks, upside_down, chosen);
    work = buffers.work;
    return code;
}

int detect_marks_in_scan(const cv::Mat &scan, mark_search_buffers &buffers, std::vector<cv::Point> &marks,
                         bool &upside_down, chosen_circles *chosen)
{
    buffers.work.create(scan.size(), scan.type());
    const mark_search found = search_from(scan, buffers.work, true, buffers);
    return detect_marks_from(found, &buffers.work, scan.size(), marks, upside_down, chosen);
}

int detect_marks_reduced(const cv::Mat &scan, mark_search_buffers &buffers, std::vector<cv::Point> &marks,
                         bool &upside_down, chosen_circles *chosen, double most_edges)
{
    // Must start empty, since candidate_components appends to it. That call also asserts an 8-bit,
    // 3-channel scan.
    component_list components;
    candidate_components(scan, buffers.reduced, components);
    const mark_search found = candidates_from(scan, components);
    return detect_marks_from(found, nullptr, scan.size(), marks, upside_down, chosen, most_edges);
}
