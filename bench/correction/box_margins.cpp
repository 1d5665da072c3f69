// How far apart marks and what is no mark lie, for each measure the box
// judgement reads, on the labelled corpus: every answer box of every scan
// read is labelled from what the simulator drew there (a mark by its
// instrument and shape; an empty box, a rub-out, a smear, a stray stroke),
// and per form of scan (resolution, colour or grey, JPEG or lossless, or a
// copier's black and white) and measure it prints the lightest mark of each
// kind, the darkest spoil of each kind and the margin between them. A
// negative margin is an overlap: there the measure alone cannot tell them,
// and the verdict must be "?".
//
//   bench_correction_box_margins [--piles NAME,...] [--dpi N] [--form colour-jpeg|grey-jpeg|colour-png|grey-png]
//                                [--threads N] [--pooled]
//
// Every grey and colour scan pooled, and every black-and-white copy, come
// first; --pooled prints only those.
//
// "Lightest" is taken on the side where the measure puts marks against that
// spoil (where the marks' median lies): for a measure larger on marks (the
// cover, the ink), the smallest mark against the largest spoil; for one
// smaller (a smear's darkness beyond the outline, an eraser's patchiness),
// the other way. Sheets of another test, and sheets set aside, give no boxes.
#include "bench/correction/corpus_piles.h"
#include "recognition/box_readers.h"
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <thread>

namespace {

// The measures of a box as the judgement sees them (box_ink.h).
struct measure {
    const char *name;
    double (*of)(const box_tone &, double mean, double t, const sheet_ink &);
};
const measure kMeasures[] = {
    {"cover", [](const box_tone &b, double, double, const sheet_ink &) { return b.cover; }},
    {"ink", [](const box_tone &b, double, double, const sheet_ink &) { return b.ink; }},
    {"ink/pupil", [](const box_tone &b, double, double, const sheet_ink &s) { return b.ink / std::max(1e-6, s.ink); }},
    {"middle", [](const box_tone &b, double, double, const sheet_ink &) { return b.middle; }},
    {"lightest", [](const box_tone &b, double, double, const sheet_ink &) { return b.lightest; }},
    {"added", [](const box_tone &b, double, double, const sheet_ink &) { return b.added; }},
    {"added/pupil", [](const box_tone &b, double, double, const sheet_ink &s) { return b.added / std::max(1e-6, s.ink); }},
    {"spread", [](const box_tone &b, double, double, const sheet_ink &) { return b.spread; }},
    {"across", [](const box_tone &b, double, double, const sheet_ink &) { return b.across; }},
    {"down", [](const box_tone &b, double, double, const sheet_ink &) { return b.down; }},
    {"beyond", [](const box_tone &b, double, double, const sheet_ink &) { return b.beyond; }},
    {"patchy", [](const box_tone &b, double, double, const sheet_ink &) { return b.patchy; }},
    // How far below t the box's mean lies, over t (positive: read dark on the page).
    {"below t", [](const box_tone &, double mean, double t, const sheet_ink &) { return (t - mean) / std::max(1.0, t); }},
};
constexpr size_t kMeasureCount = sizeof kMeasures / sizeof kMeasures[0];

const char *style_name(scan_sim::mark_style style)
{
    using scan_sim::mark_style;
    switch (style) {
    case mark_style::filled: return "fill";
    case mark_style::sparse_strokes: return "sparse strokes";
    case mark_style::cross: return "cross";
    case mark_style::scribble: return "scribble";
    case mark_style::tick: return "tick";
    case mark_style::half_past_edge: return "half past edge";
    case mark_style::stroke: return "stroke";
    case mark_style::ring: return "ring";
    case mark_style::corner_tick: return "corner tick";
    case mark_style::dot: return "dot";
    case mark_style::line_beside: return "line beside";
    }
    return "?";
}

bool pencil_ink(scan_sim::ink pen)
{
    return pen == scan_sim::ink::pencil || pen == scan_sim::ink::hb_pencil || pen == scan_sim::ink::light_pencil;
}

// What the simulator drew in answer box `box` of row `row`: a mark's kind,
// or a spoil's; `mark` tells which.
std::string box_label(const test_fixture &f, const pile_scan &scan, size_t row, size_t box, bool &mark)
{
    const marked_sheet &s = scan.sheet;
    mark = false;
    if (row < s.boxes.size())
        for (size_t k = 0; k < s.boxes[row].size(); ++k) {
            if (size_t(s.boxes[row][k]) != box)
                continue;
            mark = true;
            // Drawn to its own numbers (scan_sim::hand_mark).
            const BoxRect &at = f.answer_boxes[row][box];
            for (const scan_sim::hand_mark &h : s.hand)
                if (h.box.x1 == at.x1 && h.box.y1 == at.y1 && h.box.x2 == at.x2 && h.box.y2 == at.y2)
                    return std::string(h.grey >= 140 ? "light pencil " : h.grey >= 95 ? "pencil " : "pen ") +
                           (h.shape == scan_sim::hand_shape::fill       ? "fill"
                            : h.shape == scan_sim::hand_shape::scribble ? "scribble"
                                                                        : "cross");
            const int own = row < s.greys.size() && k < s.greys[row].size() ? s.greys[row][k] : -1;
            const int grey = own >= 0 ? own : s.grey;
            const scan_sim::mark_style style =
                row < s.styles.size() && k < s.styles[row].size() ? s.styles[row][k] : s.style;
            const double fill = row < s.fills.size() && k < s.fills[row].size() ? s.fills[row][k] : 1.0;
            const bool pencil = grey >= 0 ? grey >= 95 : pencil_ink(s.pen);
            const bool light = grey >= 0 ? grey >= 140 : s.pen == scan_sim::ink::light_pencil;
            std::string shape = style_name(style);
            if (style == scan_sim::mark_style::filled && fill < 0.95)
                shape = "part fill";
            return std::string(light ? "light pencil " : pencil ? "pencil " : "pen ") + shape;
        }
    for (const marked_sheet::rubbed_mark &r : s.rubbed)
        if (size_t(r.row) == row && size_t(r.box) == box)
            return r.ink_left < 0.12 ? "faint rub-out"
                   : r.smeared > 0  ? "smeared rub-out"
                   : r.streaked     ? "streaked rub-out"
                                    : "rub-out";
    for (const marked_sheet::stray_mark &m : s.strays)
        if (size_t(m.row) == row && size_t(m.box) == box)
            return std::string("stray ") + style_name(m.style);
    const BoxRect &b = f.answer_boxes[row][box];
    for (const scan_sim::smudge &m : scan.smudges) {
        const double dx = std::max({b.x1 - m.centre.x, 0.0, m.centre.x - b.x2});
        const double dy = std::max({b.y1 - m.centre.y, 0.0, m.centre.y - b.y2});
        if (std::hypot(dx, dy) < m.radius)
            return "smear";
    }
    return "empty";
}

std::string form_of(const pile_scan &s)
{
    const scan_sim::scan_options &o = s.options;
    std::string form = std::to_string(s.dpi) + " dpi ";
    if (o.dither)
        return form + "dithered";
    if (o.bilevel > 0)
        return form + (o.dust > 0 ? "thresholded, dust" : "thresholded");
    form += o.grey ? "grey " : "colour ";
    return form + (o.jpeg_quality > 0 ? "JPEG" : "PNG");
}

// Per kind of box, per measure, every value seen; and whether the kind is a mark.
struct form_table {
    std::map<std::string, std::array<std::vector<double>, kMeasureCount>> kinds;
    std::map<std::string, bool> is_mark;
};

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Marks against one kind of spoil on one measure: the side marks lie on
// (their median's), the lightest mark there (nearest the spoils) and the
// darkest spoil (nearest the marks).
struct margin_seen {
    bool above = true;
    double lightest = 0, darkest = 0, margin = 0;
};
margin_seen margin_between(const std::vector<double> &marks, const std::vector<double> &spoils, double marks_median)
{
    margin_seen m;
    m.above = marks_median >= median(spoils);
    const auto [spoil_least, spoil_most] = std::minmax_element(spoils.begin(), spoils.end());
    const auto [mark_least, mark_most] = std::minmax_element(marks.begin(), marks.end());
    m.lightest = m.above ? *mark_least : *mark_most;
    m.darkest = m.above ? *spoil_most : *spoil_least;
    m.margin = m.above ? m.lightest - m.darkest : m.darkest - m.lightest;
    return m;
}

void print_form(const std::string &form, const form_table &table)
{
    std::printf("\n== %s\n", form.c_str());
    std::printf("-- per kind of spoil: its darkest against the lightest mark of any kind\n");
    std::printf("%-12s %-20s %6s %-6s %8s %8s %-20s %8s\n", "measure", "spoil", "boxes", "marks", "darkest", "lightest",
                "(mark kind)", "margin");
    for (size_t m = 0; m < kMeasureCount; ++m) {
        std::vector<double> marks;
        for (const auto &[kind, values] : table.kinds)
            if (table.is_mark.at(kind))
                marks.insert(marks.end(), values[m].begin(), values[m].end());
        if (marks.empty())
            continue;
        const double marks_median = median(marks);
        for (const auto &[kind, values] : table.kinds) {
            if (table.is_mark.at(kind) || values[m].empty())
                continue;
            const margin_seen seen = margin_between(marks, values[m], marks_median);
            std::string lightest_kind;
            for (const auto &[mark_kind, mark_values] : table.kinds)
                if (table.is_mark.at(mark_kind) &&
                    std::find(mark_values[m].begin(), mark_values[m].end(), seen.lightest) != mark_values[m].end())
                    lightest_kind = mark_kind;
            std::printf("%-12s %-20s %6zu %-6s %8.3f %8.3f %-20s %+8.3f%s\n", kMeasures[m].name, kind.c_str(),
                        values[m].size(), seen.above ? "above" : "below", seen.darkest, seen.lightest,
                        ("(" + lightest_kind + ")").c_str(), seen.margin, seen.margin < 0 ? "  overlap" : "");
        }
    }
    std::printf("-- per kind of mark: its lightest against the nearest spoil (the empty boxes too)\n");
    std::printf("%-12s %-20s %6s %-6s %8s %8s %-20s %8s\n", "measure", "mark", "boxes", "marks", "lightest", "darkest",
                "(spoil kind)", "margin");
    for (size_t m = 0; m < kMeasureCount; ++m)
        for (const auto &[kind, values] : table.kinds) {
            if (!table.is_mark.at(kind) || values[m].empty())
                continue;
            const double marks_median = median(values[m]);
            bool any = false;
            margin_seen nearest;
            std::string nearest_kind;
            for (const auto &[spoil_kind, spoil_values] : table.kinds) {
                if (table.is_mark.at(spoil_kind) || spoil_values[m].empty())
                    continue;
                const margin_seen seen = margin_between(values[m], spoil_values[m], marks_median);
                if (!any || seen.margin < nearest.margin) {
                    nearest = seen;
                    nearest_kind = spoil_kind;
                    any = true;
                }
            }
            if (any)
                std::printf("%-12s %-20s %6zu %-6s %8.3f %8.3f %-20s %+8.3f%s\n", kMeasures[m].name, kind.c_str(),
                            values[m].size(), nearest.above ? "above" : "below", nearest.lightest, nearest.darkest,
                            ("(" + nearest_kind + ")").c_str(), nearest.margin, nearest.margin < 0 ? "  overlap" : "");
        }
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    QString piles_text, dpi_text, form, threads_text;
    take_option(args, "--piles", piles_text);
    const bool dpi_set = take_option(args, "--dpi", dpi_text);
    take_option(args, "--form", form);
    const bool threads_set = take_option(args, "--threads", threads_text);
    const bool pooled = args.removeAll(QStringLiteral("--pooled")) > 0;
    const int dpi = dpi_text.toInt();
    const QStringList forms = {"colour-jpeg", "grey-jpeg", "colour-png", "grey-png"};
    if (args.size() != 1 || (dpi_set && (dpi < 50 || dpi > 1200)) || (!form.isEmpty() && !forms.contains(form))) {
        std::fprintf(stderr, "usage: %s [--piles NAME,...] [--dpi N] [--form %s] [--threads N] [--pooled]\n", argv[0],
                     qPrintable(forms.join('|')));
        return 2;
    }
    // The piles whose boxes hold both sides: marks beside rub-outs, smears,
    // strays or dirt.
    const QStringList labelled = {"smudge", "pens",     "dirt",     "mixed",      "changed", "shapes",
                                  "smears", "ghosts",   "rubbed",   "sidesmear",  "streaked", "lightclass",
                                  "onebit", "dusty",  "refclean", "reffull"};
    const QStringList only = piles_text.isEmpty() ? labelled : piles_text.split(',');
    const corpus_piles piles;
    std::vector<corpus_entry> corpus = piles.entries(only);
    std::deque<pile_scan> rescanned;
    rescan_entries(corpus, rescanned, dpi_set ? dpi : 0, form);

    QTemporaryDir out, scans;
    corrector_pool correctors(out.path());
    std::map<std::string, form_table> tables;
    bool judged = false;
    std::vector<std::vector<box_tone>> tones;
    box_means means;
    double t = 0;
    sheet_ink pupil;
    observe_answer_judgement([&](const answer_judgement &j) {
        tones = j.tones;
        means = j.means;
        t = j.t;
        pupil = j.pupil;
        judged = true;
    });
    const size_t batch = threads_set ? size_t(std::max(1, threads_text.toInt()))
                                     : std::max(1u, std::thread::hardware_concurrency());
    size_t sheets = 0;
    for_each_drawn(corpus, batch, [&](size_t i, const cv::Mat &drawn) {
        const corpus_entry &e = corpus[i];
        if (e.scan->read_as >= 0)
            return;
        judged = false;
        const QString name = QString::fromStdString(e.pile + "_" + e.scan->name);
        const sheet_outcome_seen seen = correct_entry(correctors.reading(e), e, drawn, name, scans.path(), false);
        if (!seen.corrected || !judged || !pupil.known)
            return;
        ++sheets;
        const test_fixture &f = (*e.fixtures)[size_t(e.scan->fixture)];
        const bool copy = e.scan->options.bilevel > 0 || e.scan->options.dither;
        std::vector<form_table *> into = {&tables[copy ? " every black-and-white copy" : " every grey and colour scan"]};
        if (!pooled)
            into.push_back(&tables[form_of(*e.scan)]);
        for (size_t row = 0; row < tones.size() && row < f.answer_boxes.size(); ++row)
            for (size_t box = 0; box < tones[row].size() && box < f.answer_boxes[row].size(); ++box) {
                bool mark = false;
                const std::string kind = box_label(f, *e.scan, row, box, mark);
                for (form_table *table : into) {
                    table->is_mark[kind] = mark;
                    auto &all = table->kinds[kind];
                    for (size_t m = 0; m < kMeasureCount; ++m)
                        all[m].push_back(kMeasures[m].of(tones[row][box], means[row][box], t, pupil));
                }
            }
    });
    observe_answer_judgement(nullptr);
    std::printf("%zu sheets read of %zu scans, piles %s\n", sheets, corpus.size(), qPrintable(only.join(',')));
    for (const auto &[form_name, table] : tables)
        print_form(form_name, table);
    return 0;
}
