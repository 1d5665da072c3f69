// Light HB fills beside marks rubbed out as an eraser leaves them, at the
// same darkness (sheet_corpus.h).
#include "tests/correction/sheet_corpus.h"
#include <cstdio>

// Builds 6 or 24 scans on which light fills and rubbed-out marks must be told apart. Each case
// takes a sheet from hard_student, lets marked_once pick its questions, and shares the first
// twelve among the three kinds. One generator with a fixed seed runs through the cases in turn, so
// the short list equals the first 6 of the long one.
std::vector<hard_scan> rubbed_captures(bool many)
{
    using scan_sim::ink;
    const ink pens[4] = {ink::blue, ink::black, ink::hb_pencil, ink::pencil};
    const int dpis[3] = {150, 200, 300};
    std::vector<hard_scan> cases;
    cv::RNG rng(82087);
    for (int i = 0; i < (many ? 24 : 6); ++i) {
        hard_scan h;
        const unsigned seed = unsigned(8700 + i);
        h.dpi = dpis[i % 3];
        h.options.seed = seed;
        h.options.angle_degrees = rng.uniform(-1.0, 1.0);
        // Grey changes every 3 scans and the format every 6: i = 4 is a grey JPEG at 200 dpi, i =
        // 6 a colour PNG at 150.
        h.options.grey = (i / 3) % 2 == 1;
        h.options.jpeg_quality = (i / 6) % 2 ? 0 : 85;
        h.name = "e" + std::to_string(seed) + (h.options.jpeg_quality ? ".jpg" : ".png");
        marked_sheet &s = h.sheet;
        s = hard_student(seed);
        s.pen = pens[i % 4];
        // Questions marked once, in a random order: four light HB fills
        // alone on theirs, four rubbed out and left blank, four changed.
        const std::vector<int> rows = marked_once(s, rng);
        s.greys.assign(s.boxes.size(), {});
        for (size_t q = 0; q < s.boxes.size(); ++q)
            s.greys[q].assign(s.boxes[q].size(), -1);
        s.grain = true;
        s.graphite = 110;
        for (size_t k = 0; k < 12 && k < rows.size(); ++k) {
            const size_t q = size_t(rows[k]);
            if (k < 4) {
                s.greys[q] = {rng.uniform(140, 161)};
            } else if (k < 8) {
                // The box number is copied before the question's marks are cleared.
                s.rubbed.push_back({int(q), s.boxes[q][0], rng.uniform(0.2, 0.5), true});
                s.boxes[q].clear();
                s.fills[q].clear();
                s.greys[q].clear();
            } else {
                // Adding 1 to kHardAnswers - 1, modulo kHardAnswers, gives a box other than the
                // marked one.
                const int box = (s.boxes[q][0] + rng.uniform(1, kHardAnswers)) % kHardAnswers;
                s.rubbed.push_back({int(q), box, rng.uniform(0.25, 0.5), true});
            }
        }
        char title[160];
        std::snprintf(title, sizeof title, "%d dpi %s %s, light HB fills and streaked rub-outs", h.dpi,
                      h.options.grey ? "grey" : "colour", h.options.jpeg_quality ? "JPEG" : "PNG");
        h.title = title;
        cases.push_back(h);
    }
    return cases;
}
