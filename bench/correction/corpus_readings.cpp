// Every simulated scan of the tests, and more, through the folder run's
// per-sheet correction: one line a scan with what the correction made of it,
// so that two builds' outputs can be compared with diff.
//
//   bench_correction_corpus_readings OUT.txt [BOX_DIR] [--piles NAME,...] [--dpi N] [--threads N]
//                                    [--form colour-jpeg|grey-jpeg|colour-png|grey-png] [--own-size]
//
// A line: file, alignment code, corner taken from the others, skipped,
// detection error, the five points, digests of the box file and of the
// corrected image, the result row (identification, code, group, answers),
// then what that reading is worth against the marks the simulator made:
// "verdict" right, warned (aligned from three circles), flagged (a "?" where
// the marks say otherwise), lost (a mark read blank), WRONG (an answer or a
// digit read as certain and not as marked) or aside (skipped), with the
// counts of flagged, lost and wrong cells, and of the flagged cells marked
// once (a letter or a digit read "?").
// With BOX_DIR the box files are kept there, for a closer look at what moved;
// with --piles only the piles named (clean, hard, varied, light, blot, edge,
// faint, tilted, faintdpi, moved, stretched, tornmoved, smudge, pens, dirt, bent, mixed, changed, shapes, smears,
// ghosts, punched, staple, onebit, rubbed, refclean, reffull) are read. --threads N draws N scans at a time (every core by default). --dpi and --form scan every sheet at
// that resolution and in that form (JPEG at quality 85, or lossless) in
// place of its own; --own-size reads every scan at its own size, never
// reduced, to measure what the reduction to the reading's size costs.
// A JPEG scan, and a lossless one wider than the program takes whole, is
// written as the file a scanner leaves and loaded as the folder run loads it
// (decoded reduced when it is far above the reading's resolution); any other
// lossless one is handed over as it is.
#include "app/core/globals.h"
#include "correction/folder_run.h"
#include "tests/correction/sheet_corpus.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <deque>
#include <cstdio>
#include <future>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <thread>

namespace {

struct corpus_entry {
    const std::vector<test_fixture> *fixtures;
    const pile_scan *scan;
    std::string pile;
};

// The digest of a held file, kept as `keep_as` when named; "-" when none was made.
QByteArray digest_of(const QByteArray &bytes, const QString &keep_as)
{
    if (bytes.isEmpty())
        return "-";
    if (!keep_as.isEmpty()) {
        QFile file(keep_as);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            std::fprintf(stderr, "cannot write %s\n", qPrintable(keep_as));
    }
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    // --piles a,b,...: only those piles (clean, hard, varied, light, blot, edge, faint, tilted, faintdpi, moved, stretched,
    // tornmoved, smudge, pens, dirt, bent, mixed, changed, shapes, smears, ghosts, punched, staple, onebit, rubbed,
    // refclean, reffull).
    QStringList only;
    if (const qsizetype at = args.indexOf(QStringLiteral("--piles")); at > 0 && at + 1 < args.size()) {
        only = args[at + 1].split(',');
        args.remove(at, 2);
    }
    auto take_option = [&](const char *option, QString &value) {
        const qsizetype at = args.indexOf(QLatin1String(option));
        if (at <= 0 || at + 1 >= args.size())
            return false;
        value = args[at + 1];
        args.remove(at, 2);
        return true;
    };
    QString dpi_text, form, threads_text;
    const bool dpi_set = take_option("--dpi", dpi_text), form_set = take_option("--form", form);
    const int threads = take_option("--threads", threads_text) ? std::max(1, threads_text.toInt()) : 0;
    if (threads > 0)
        cv::setNumThreads(threads);
    const int dpi = dpi_text.toInt();
    const bool own_size = args.removeAll(QStringLiteral("--own-size")) > 0;
    const QStringList forms = {"colour-jpeg", "grey-jpeg", "colour-png", "grey-png"};
    if (args.size() < 2 || args.size() > 3 || (dpi_set && (dpi < 50 || dpi > 1200)) ||
        (form_set && !forms.contains(form))) {
        std::fprintf(stderr,
                     "usage: %s OUT.txt [BOX_DIR] [--piles NAME,...] [--dpi N] [--threads N] [--form %s] [--own-size]\n",
                     argv[0], qPrintable(forms.join('|')));
        return 2;
    }
    const QString keep = args.size() == 3 ? as_folder(args[2]) : QString();
    if (!keep.isEmpty())
        QDir().mkpath(keep);

    const scan_pile clean = clean_pile();
    const scan_pile varied = varied_pile();
    const scan_pile bent = bent_pile(true);
    const hard_pile hard = hard_scans();
    const capture_pile captures = real_captures(true);
    std::vector<corpus_entry> corpus;
    for (const pile_scan &s : clean.scans)
        corpus.push_back({&clean.fixtures, &s, "clean"});
    for (const auto *list : {&hard.perspective, &hard.circle_off, &hard.faint_and_sparse, &hard.torn})
        for (const hard_scan &s : *list)
            corpus.push_back({&hard.fixtures, &s, "hard"});
    for (const pile_scan &s : varied.scans)
        corpus.push_back({&varied.fixtures, &s, "varied"});
    for (const auto &[list, pile] : {std::pair{&captures.uneven_light, "light"}, std::pair{&captures.blots, "blot"},
                                     std::pair{&captures.two_at_edge, "edge"}, std::pair{&captures.faint, "faint"},
                                     std::pair{&captures.tilted, "tilted"},
                                     std::pair{&captures.faint_resolutions, "faintdpi"},
                                     std::pair{&captures.moved_circles, "moved"},
                                     std::pair{&captures.stretched, "stretched"},
                                     std::pair{&captures.torn_and_moved, "tornmoved"},
                                     std::pair{&captures.smudged, "smudge"}, std::pair{&captures.pens, "pens"},
                                     std::pair{&captures.dirt, "dirt"}})
        for (const hard_scan &s : *list)
            corpus.push_back({&captures.fixtures, &s, pile});
    for (const pile_scan &s : bent.scans)
        corpus.push_back({&bent.fixtures, &s, "bent"});
    const mixed_pile mixed = mixed_captures(true);
    for (const auto &[list, pile] : {std::pair{&mixed.instruments, "mixed"}, std::pair{&mixed.changed, "changed"},
                                     std::pair{&mixed.shapes, "shapes"}, std::pair{&mixed.smears, "smears"},
                                     std::pair{&mixed.ghosts, "ghosts"}})
        for (const hard_scan &s : *list)
            corpus.push_back({&mixed.fixtures, &s, pile});
    const std::vector<hard_scan> rubbed = rubbed_captures(true);
    for (const hard_scan &s : rubbed)
        corpus.push_back({&mixed.fixtures, &s, "rubbed"});
    const paper_pile paper = paper_cases(true);
    for (const auto &[list, pile] : {std::pair{&paper.punched, "punched"}, std::pair{&paper.stapled, "staple"},
                                     std::pair{&paper.one_bit, "onebit"}})
        for (const pile_scan &s : *list)
            corpus.push_back({&paper.fixtures, &s, pile});
    const reference_pile reference = reference_class(50, 360);
    for (const auto &[list, pile] : {std::pair{&reference.clean, "refclean"}, std::pair{&reference.full, "reffull"}})
        for (const pile_scan &s : *list)
            corpus.push_back({&reference.fixtures, &s, pile});

    if (!only.isEmpty())
        corpus.erase(std::remove_if(corpus.begin(), corpus.end(),
                                    [&](const corpus_entry &e) { return !only.contains(QString::fromStdString(e.pile)); }),
                     corpus.end());

    // Every scan at the resolution and in the form asked for.
    std::deque<pile_scan> rescanned;
    if (dpi_set || form_set)
        for (corpus_entry &e : corpus) {
            pile_scan s = *e.scan;
            if (dpi_set)
                s.dpi = dpi;
            if (form_set) {
                s.options.grey = form.startsWith(QLatin1String("grey"));
                s.options.jpeg_quality = form.endsWith(QLatin1String("jpeg")) ? 85 : 0;
            }
            rescanned.push_back(s);
            e.scan = &rescanned.back();
        }

    QTemporaryDir out, scans;
    // One corrector a test of each pile, as a run over that test's folder.
    std::vector<std::pair<const test_fixture *, std::unique_ptr<sheet_corrector>>> correctors;
    auto corrector_for = [&](const test_fixture &f) -> sheet_corrector & {
        for (auto &[fixture, corrector] : correctors)
            if (fixture == &f)
                return *corrector;
        correctors.emplace_back(&f, std::make_unique<sheet_corrector>(f, out.path()));
        return *correctors.back().second;
    };

    QFile text(args[1]);
    if (!text.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    // The scans are drawn a batch at a time on every core; corrected one by one.
    const size_t batch = threads > 0 ? size_t(threads) : std::max(1u, std::thread::hardware_concurrency());
    for (size_t from = 0; from < corpus.size(); from += batch) {
        std::vector<std::future<cv::Mat>> drawn;
        for (size_t i = from; i < std::min(corpus.size(), from + batch); ++i)
            drawn.push_back(std::async(std::launch::async, [&, i] {
                // The simulator's last step, a JPEG's compression, left to the file.
                pile_scan lossless = *corpus[i].scan;
                lossless.options.jpeg_quality = 0;
                return scanned(*corpus[i].fixtures, lossless);
            }));
        for (size_t i = from; i < std::min(corpus.size(), from + batch); ++i) {
            const corpus_entry &e = corpus[i];
            const QString name = QString::fromStdString(e.pile + "_" + e.scan->name);
            const test_fixture &fixture = (*e.fixtures)[size_t(e.scan->fixture)];
            // A sheet of another test is corrected as the test it is not.
            const bool foreign = e.scan->read_as >= 0;
            sheet_corrector &corrector = corrector_for((*e.fixtures)[size_t(foreign ? e.scan->read_as : e.scan->fixture)]);
            // A black-and-white scan goes as the file a copier leaves, at its own size too.
            const bool bilevel = (e.scan->options.bilevel > 0 || e.scan->options.dither) &&
                                 e.scan->options.jpeg_quality <= 0;
            const sheet_outcome_seen seen =
                bilevel ? correct_from_png(corrector, drawn[i - from].get(),
                                           e.scan->one_bit_file ? png_file::one_bit : png_file::eight_bit, name,
                                           scans.path(), own_size)
                        : correct_as_loaded(corrector, drawn[i - from].get(), e.scan->options.jpeg_quality, name,
                                            scans.path(), own_size);
            QByteArray line = name.toUtf8() + " roi " + QByteArray::number(seen.roi) + " estimated " +
                              QByteArray::number(seen.estimated_mark) + " skipped " +
                              QByteArray::number(int(seen.skipped)) + " error " +
                              QByteArray::number(int(seen.detection_error)) + " points";
            for (const cv::Point &p : seen.points)
                line += " " + QByteArray::number(p.x) + "," + QByteArray::number(p.y);
            line += " boxes " + digest_of(seen.boxes, keep.isEmpty() ? QString() : keep + name + ".aio");
            line += " image " + digest_of(seen.image, QString());
            line += " row " + seen.row.trimmed();
            if (seen.code_covered)
                line += " covered";
            const reading_check check =
                check_reading(row_marked(fixture, e.scan->sheet, name, corrector.state().cells), seen);
            if (foreign)
                line += seen.corrected ? " verdict WRONG (another test's sheet read)" : " verdict right (another test's)";
            else
                line += " verdict " + check.verdict() + " flagged " + QByteArray::number(check.flagged) + " lost " +
                        QByteArray::number(check.lost) + " wrong " + QByteArray::number(check.wrong) + " doubted " +
                        QByteArray::number(check.doubted);
            if (!foreign && !check.first_fault.isEmpty())
                line += " (" + check.first_fault + ")";
            line += "\n";
            text.write(line);
        }
        std::fprintf(stderr, "%zu/%zu\r", std::min(corpus.size(), from + batch), corpus.size());
    }
    std::fprintf(stderr, "\n");
    return text.flush() ? 0 : 1;
}
