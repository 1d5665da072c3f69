// Pencil sheets: marks rubbed out with streaks on pencil and pen sheets, and
// a class marking lightly (sheet_corpus.h).
#include "tests/correction/sheet_corpus.h"
#include <cstdio>

namespace {

using scan_sim::ink;
using scan_sim::mark_style;

const int kDpis[4] = {150, 200, 300, 600};

// The scan's form by `form`: colour lossless, grey JPEG, colour JPEG, grey lossless.
hard_scan pencil_scan(const char *prefix, int dpi, int form, unsigned seed, cv::RNG &rng)
{
    hard_scan h;
    h.dpi = dpi;
    h.options.seed = seed;
    h.options.angle_degrees = rng.uniform(-1.0, 1.0);
    h.options.grey = form % 2 == 1;
    h.options.jpeg_quality = form == 1 || form == 2 ? 85 : 0;
    h.name = prefix + std::to_string(seed) + (h.options.jpeg_quality ? ".jpg" : ".png");
    h.sheet = hard_student(seed);
    return h;
}

const char *form_name(const hard_scan &h)
{
    return h.options.grey ? (h.options.jpeg_quality ? "grey JPEG" : "grey PNG")
                          : (h.options.jpeg_quality ? "colour JPEG" : "colour PNG");
}

// On each sheet eight questions left blank, each with one mark rubbed out
// alone: a 2B, an HB, a black and a blue pen in turn, the second of each
// with its residue dragged past the outline; on pen sheets also a cross
// (grey 67) and a scribble (grey 19) rubbed out so.
std::vector<hard_scan> streaked_cases(bool many)
{
    struct instrument {
        int grey;
        cv::Vec3i colour;
    };
    const instrument rubbed[4] = {{70, {-1, -1, -1}}, {110, {-1, -1, -1}}, {-1, {25, 25, 25}}, {-1, {150, 50, 20}}};
    const ink sheets[3] = {ink::hb_pencil, ink::light_pencil, ink::blue};
    const char *sheet_names[3] = {"HB", "light pencil", "blue pen"};
    std::vector<hard_scan> cases;
    cv::RNG rng(82089);
    for (int i = 0; i < (many ? 36 : 3); ++i) {
        const int kind = i % 3;
        hard_scan h = pencil_scan("z", kDpis[(i / 3) % 3], (i / 9) % 4, unsigned(8900 + i), rng);
        marked_sheet &s = h.sheet;
        s.pen = sheets[kind];
        const std::vector<int> rows = marked_once(s, rng);
        const size_t alone = kind == 2 ? 10 : 8;
        for (size_t k = 0; k < alone && k < rows.size(); ++k) {
            const size_t q = size_t(rows[k]);
            marked_sheet::rubbed_mark r;
            r.row = int(q);
            r.box = s.boxes[q][0];
            r.streaked = true;
            if (k < 8) {
                r.ink_left = rng.uniform(0.30, 0.50);
                r.grey = rubbed[k / 2].grey;
                r.colour = rubbed[k / 2].colour;
                r.smeared = k % 2 ? rng.uniform(0.2, 0.4) : 0.0;
            } else {
                r.style = k == 8 ? mark_style::cross : mark_style::scribble;
                r.grey = k == 8 ? 67 : 19;
                r.ink_left = k == 8 ? rng.uniform(0.38, 0.44) : rng.uniform(0.28, 0.34);
            }
            s.rubbed.push_back(r);
            s.boxes[q].clear();
            s.fills[q].clear();
        }
        char title[160];
        std::snprintf(title, sizeof title, "%d dpi %s, %s sheet, marks rubbed out with streaks alone on blank questions",
                      h.dpi, form_name(h), sheet_names[kind]);
        h.title = title;
        cases.push_back(h);
    }
    return cases;
}

// A class in light pencil (grey 165-190) or HB (130-160), each answer at a
// grey of its own, a fifth of them a half fill or a single stroke.
std::vector<hard_scan> light_class_cases(bool many)
{
    std::vector<hard_scan> cases;
    cv::RNG rng(82090);
    for (int i = 0; i < (many ? 24 : 2); ++i) {
        const bool light = i % 2 == 0;
        hard_scan h = pencil_scan("y", kDpis[(i / 2) % 4], (i / 2 + i / 8) % 4, unsigned(9000 + i), rng);
        marked_sheet &s = h.sheet;
        s.pen = light ? ink::light_pencil : ink::hb_pencil;
        // Every third with the graphite's grain, darker than the mean it makes.
        s.grain = i % 3 == 2;
        s.graphite = light ? 150 : 110;
        s.greys.clear();
        s.styles.clear();
        for (size_t q = 0; q < s.boxes.size(); ++q) {
            s.greys.emplace_back();
            s.styles.emplace_back();
            for (size_t k = 0; k < s.boxes[q].size(); ++k) {
                s.greys[q].push_back(light ? rng.uniform(165, 191) : rng.uniform(130, 161));
                const int roll = rng.uniform(0, 10);
                s.styles[q].push_back(roll == 0 ? mark_style::stroke : mark_style::filled);
                if (roll == 1)
                    s.fills[q][k] = 0.5;
            }
        }
        char title[160];
        std::snprintf(title, sizeof title, "%d dpi %s, a class in %s, a fifth of the answers half fills or strokes",
                      h.dpi, form_name(h), light ? "light pencil (grey 165-190)" : "HB (grey 130-160)");
        h.title = title;
        cases.push_back(h);
    }
    return cases;
}

}  // namespace

pencil_pile pencil_captures(bool many)
{
    pencil_pile pile;
    pile.streaked = streaked_cases(many);
    pile.light_class = light_class_cases(many);
    return pile;
}
