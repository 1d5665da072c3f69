/*
 * Builds a flat list of simulated scans from several piles, can restate them at another resolution
 * or in another form, draws them in parallel and passes each one through the corrector of its
 * test. An entry owns neither its scan nor its fixtures: it points into the piles object, or into
 * the deque filled by rescan_entries, so both have to outlive the list. The intended path is
 * entries(), then optionally rescan_entries(), then for_each_drawn(), whose callback gets a
 * corrector from the pool and calls correct_entry(). Only the drawing runs on other threads; the
 * callback, and so the pool, stays on the calling thread.
 */
#include "bench/correction/corpus_piles.h"
#include <algorithm>
#include <cstdio>
#include <future>

bool take_option(QStringList &args, const char *option, QString &value)
{
    const qsizetype at = args.indexOf(QLatin1String(option));
    // Index 0 is the program name and -1 means absent. An option in last place has no value after
    // it, so it stays in the list, where a caller's count check can still notice it, and `value`
    // is left as it was. With {prog, --dpi, 300, out.txt}, value becomes 300 and {prog, out.txt}
    // remains.
    if (at <= 0 || at + 1 >= args.size())
        return false;
    value = args[at + 1];
    args.remove(at, 2);
    return true;
}

// Every pile is built here, whichever ones entries() is later asked for, so a narrow choice saves
// drawing and correcting but not this set-up.
corpus_piles::corpus_piles()
    : clean_(clean_pile()), varied_(varied_pile()), bent_(bent_pile(true)), hard_(hard_scans()),
      captures_(real_captures(true)), mixed_(mixed_captures(true)), rubbed_(rubbed_captures(true)),
      pencil_(pencil_captures(true)), paper_(paper_cases(true)),
      reference_(reference_class(50, 360))
{
}

std::vector<corpus_entry> corpus_piles::entries(const QStringList &only) const
{
    std::vector<corpus_entry> corpus;
    // The lists differ in element type, hence the generic parameter; each element's address must
    // convert to a pile_scan pointer. The loop goes by reference so that the stored address is the
    // pile's own element and not a passing copy.
    auto add = [&](const std::vector<test_fixture> &fixtures, const auto &scans, const char *pile) {
        // The match is exact and case-sensitive, and a name that fits no pile simply adds nothing.
        if (!only.isEmpty() && !only.contains(QLatin1String(pile)))
            return;
        for (const auto &s : scans)
            corpus.push_back({&fixtures, &s, pile});
    };
    add(clean_.fixtures, clean_.scans, "clean");
    for (const auto *list : {&hard_.perspective, &hard_.circle_off, &hard_.faint_and_sparse, &hard_.torn})
        add(hard_.fixtures, *list, "hard");
    add(varied_.fixtures, varied_.scans, "varied");
    // The pairs carry addresses, so the scan lists are not copied. Deduction turns each literal
    // into a plain const char pointer, which gives all pairs the one type a braced list needs,
    // whatever the length of the name.
    for (const auto &[list, pile] : {std::pair{&captures_.uneven_light, "light"}, std::pair{&captures_.blots, "blot"},
                                     std::pair{&captures_.two_at_edge, "edge"}, std::pair{&captures_.faint, "faint"},
                                     std::pair{&captures_.tilted, "tilted"},
                                     std::pair{&captures_.faint_resolutions, "faintdpi"},
                                     std::pair{&captures_.moved_circles, "moved"},
                                     std::pair{&captures_.stretched, "stretched"},
                                     std::pair{&captures_.torn_and_moved, "tornmoved"},
                                     std::pair{&captures_.smudged, "smudge"}, std::pair{&captures_.pens, "pens"},
                                     std::pair{&captures_.dirt, "dirt"}})
        add(captures_.fixtures, *list, pile);
    add(bent_.fixtures, bent_.scans, "bent");
    for (const auto &[list, pile] : {std::pair{&mixed_.instruments, "mixed"}, std::pair{&mixed_.changed, "changed"},
                                     std::pair{&mixed_.shapes, "shapes"}, std::pair{&mixed_.smears, "smears"},
                                     std::pair{&mixed_.ghosts, "ghosts"}})
        add(mixed_.fixtures, *list, pile);
    // A scan holds its test as an index into the fixtures given beside it, so these lists must go
    // with the fixtures of mixed_; another vector would pair them with the wrong test.
    add(mixed_.fixtures, rubbed_, "rubbed");
    add(mixed_.fixtures, mixed_.side_smears, "sidesmear");
    add(mixed_.fixtures, pencil_.streaked, "streaked");
    add(mixed_.fixtures, pencil_.light_class, "lightclass");
    for (const auto &[list, pile] : {std::pair{&paper_.punched, "punched"}, std::pair{&paper_.stapled, "staple"},
                                     std::pair{&paper_.one_bit, "onebit"}, std::pair{&paper_.lids, "lids"},
                                     std::pair{&paper_.stains, "wstains"}, std::pair{&paper_.margin, "margin"},
                                     std::pair{&paper_.dusty, "dusty"}})
        add(paper_.fixtures, *list, pile);
    add(reference_.fixtures, reference_.clean, "refclean");
    add(reference_.fixtures, reference_.full, "reffull");
    return corpus;
}

void rescan_entries(std::vector<corpus_entry> &entries, std::deque<pile_scan> &held, int dpi, const QString &form)
{
    if (dpi <= 0 && form.isEmpty())
        return;
    for (corpus_entry &e : entries) {
        // The pile's scan is reached through a const pointer, so a copy is changed and the entry
        // is turned to it.
        pile_scan s = *e.scan;
        if (dpi > 0)
            s.dpi = dpi;
        if (!form.isEmpty()) {
            // Both settings are replaced together: grey-jpeg gives grey at quality 85, colour-png
            // gives colour at 0, which stands for lossless.
            s.options.grey = form.startsWith(QLatin1String("grey"));
            s.options.jpeg_quality = form.endsWith(QLatin1String("jpeg")) ? 85 : 0;
        }
        // A deque keeps references to its elements valid when it grows at the end; in a vector, a
        // later push could move the scans that earlier entries already point to.
        held.push_back(s);
        e.scan = &held.back();
    }
}

sheet_outcome_seen correct_entry(sheet_corrector &corrector, const corpus_entry &entry, const cv::Mat &drawn,
                                 const QString &name, const QString &folder, bool own_size)
{
    const pile_scan &s = *entry.scan;
    // A black-and-white scan goes as the file a copier leaves, at its own size too.
    const bool bilevel = (s.options.bilevel > 0 || s.options.dither) && s.options.jpeg_quality <= 0;
    if (bilevel)
        return correct_from_png(corrector, drawn, s.one_bit_file ? png_file::one_bit : png_file::eight_bit, name,
                                folder, own_size);
    return correct_as_loaded(corrector, drawn, s.options.jpeg_quality, name, folder, own_size);
}

sheet_corrector &corrector_pool::reading(const corpus_entry &entry)
{
    // A read_as of 0 or more overrides the scan's own test: fixture 3 with read_as 7 gets the
    // corrector of test 7, with -1 that of test 3.
    const int index = entry.scan->read_as >= 0 ? entry.scan->read_as : entry.scan->fixture;
    const test_fixture *f = &(*entry.fixtures)[size_t(index)];
    // Correctors are matched by the fixture's address, not its contents, so the fixtures must stay
    // in place while the pool is in use.
    for (auto &[fixture, corrector] : correctors_)
        if (fixture == f)
            return *corrector;
    // Each corrector sits on the heap, so references handed out earlier survive the growth of the
    // vector.
    correctors_.emplace_back(f, std::make_unique<sheet_corrector>(*f, folder_));
    return *correctors_.back().second;
}

void for_each_drawn(const std::vector<corpus_entry> &entries, size_t batch,
                    const std::function<void(size_t, const cv::Mat &)> &take)
{
    // A batch of 0 would leave `from` where it is and the loop would not end.
    batch = std::max<size_t>(1, batch);
    for (size_t from = 0; from < entries.size(); from += batch) {
        const size_t to = std::min(entries.size(), from + batch);
        // The images of one batch are held together, so the batch size bounds memory as well as
        // threads. Ten entries in batches of 4 go as 0-3, 4-7 and 8-9.
        std::vector<std::future<cv::Mat>> drawn;
        for (size_t i = from; i < to; ++i)
            drawn.push_back(std::async(std::launch::async, [&entries, i] {
                pile_scan lossless = *entries[i].scan;
                // Only the copy loses its quality; the entry keeps it for correct_entry, so the
                // compression is applied once.
                lossless.options.jpeg_quality = 0;
                return scanned(*entries[i].fixtures, lossless);
            }));
        // get() waits for each image in index order, so `take` may already work on an early one
        // while later ones are still being drawn. An exception from the drawing comes out here.
        for (size_t i = from; i < to; ++i)
            take(i, drawn[i - from].get());
        std::fprintf(stderr, "%zu/%zu\r", to, entries.size());
    }
    std::fprintf(stderr, "\n");
}
