#pragma once
// The piles of simulated scans the corpus tools read, each scan named by
// its pile, and one scan through a corrector as the folder run takes it.
#include "tests/correction/sheet_corpus.h"
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Takes `option` and the value after it out of `args`; false when absent.
bool take_option(QStringList &args, const char *option, QString &value);

struct corpus_entry {
    const std::vector<test_fixture> *fixtures;
    const pile_scan *scan;
    std::string pile;
};

// Every pile, held while its entries are used.
class corpus_piles {
public:
    corpus_piles();
    // The scans of the piles named in `only` (every pile when empty).
    std::vector<corpus_entry> entries(const QStringList &only) const;

private:
    scan_pile clean_, varied_, bent_;
    hard_pile hard_;
    capture_pile captures_;
    mixed_pile mixed_;
    std::vector<hard_scan> rubbed_;
    pencil_pile pencil_;
    paper_pile paper_;
    reference_pile reference_;
};

// Every scan at `dpi` when above 0, and in `form` (colour-jpeg, grey-jpeg,
// colour-png, grey-png) when not empty, in place of its own; the changed
// scans are held in `held`.
void rescan_entries(std::vector<corpus_entry> &entries, std::deque<pile_scan> &held, int dpi, const QString &form);

// The scan of `entry`, drawn lossless (`drawn`), through `corrector` as the
// folder run reads its file: a black-and-white one as a copier's PNG, any
// other as a scanner's file (JPEG at its quality), written to `folder`.
sheet_outcome_seen correct_entry(sheet_corrector &corrector, const corpus_entry &entry, const cv::Mat &drawn,
                                 const QString &name, const QString &folder, bool own_size);

// One corrector a test, as a run over that test's folder, its output in `folder`.
class corrector_pool {
public:
    explicit corrector_pool(const QString &folder) : folder_(folder) {}
    // The corrector of the test the scan of `entry` is read as (another
    // test's sheet corrected as the test it is not).
    sheet_corrector &reading(const corpus_entry &entry);

private:
    QString folder_;
    std::vector<std::pair<const test_fixture *, std::unique_ptr<sheet_corrector>>> correctors_;
};

// Each scan of `entries` drawn lossless (a JPEG's compression left to its
// file), `batch` at a time on as many threads, then handed in order to `take`
// with its index, on the calling thread.
void for_each_drawn(const std::vector<corpus_entry> &entries, size_t batch,
                    const std::function<void(size_t, const cv::Mat &)> &take);
