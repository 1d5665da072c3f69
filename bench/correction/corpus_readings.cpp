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
// ghosts, punched, staple, onebit, rubbed, sidesmear, streaked, lightclass, lids, wstains, margin, dusty, refclean, reffull) are read. --threads N draws N scans at a time (every core by default). --dpi and --form scan every sheet at
// that resolution and in that form (JPEG at quality 85, or lossless) in
// place of its own; --own-size reads every scan at its own size, never
// reduced, to measure what the reduction to the reading's size costs.
// A JPEG scan, and a lossless one wider than the program takes whole, is
// written as the file a scanner leaves and loaded as the folder run loads it
// (decoded reduced when it is far above the reading's resolution); any other
// lossless one is handed over as it is.
#include "app/core/globals.h"
#include "correction/folder_run.h"
#include "bench/correction/corpus_piles.h"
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
    // --piles a,b,...: only those piles.
    QStringList only;
    if (const qsizetype at = args.indexOf(QStringLiteral("--piles")); at > 0 && at + 1 < args.size()) {
        only = args[at + 1].split(',');
        args.remove(at, 2);
    }
    QString dpi_text, form, threads_text;
    const bool dpi_set = take_option(args, "--dpi", dpi_text), form_set = take_option(args, "--form", form);
    const int threads = take_option(args, "--threads", threads_text) ? std::max(1, threads_text.toInt()) : 0;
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

    const corpus_piles piles;
    std::vector<corpus_entry> corpus = piles.entries(only);
    // Every scan at the resolution and in the form asked for.
    std::deque<pile_scan> rescanned;
    rescan_entries(corpus, rescanned, dpi_set ? dpi : 0, form_set ? form : QString());

    QTemporaryDir out, scans;
    corrector_pool correctors(out.path());

    QFile text(args[1]);
    if (!text.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    // The scans are drawn a batch at a time on every core; corrected one by one.
    const size_t batch = threads > 0 ? size_t(threads) : std::max(1u, std::thread::hardware_concurrency());
    for_each_drawn(corpus, batch, [&](size_t i, const cv::Mat &drawn) {
        const corpus_entry &e = corpus[i];
        const QString name = QString::fromStdString(e.pile + "_" + e.scan->name);
        const test_fixture &fixture = (*e.fixtures)[size_t(e.scan->fixture)];
        // A sheet of another test is corrected as the test it is not.
        const bool foreign = e.scan->read_as >= 0;
        sheet_corrector &corrector = correctors.reading(e);
        const sheet_outcome_seen seen =
            correct_entry(corrector, e, drawn, name, scans.path(), own_size);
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
    });
    return text.flush() ? 0 : 1;
}
