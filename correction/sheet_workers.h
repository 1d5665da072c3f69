#pragma once
// The sheets of a folder run, loaded and recognised on worker threads, each
// with its own copy of the drawn sheet and its own engine, and handed back to
// the run's thread in scan order. Workers run at most a few sheets ahead of
// the one taken last, so the results held stay few.
#include "correction/correction_progress.h"
#include "correction/correction_state.h"
#include "correction/sheet_correction.h"
#include "correction/sheet_engine.h"
#include "recognition/scan_jpeg.h"
#include <QStringList>
#include <QThreadPool>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

// A worker's own bytes for the images of a sheet that its scan cannot hold,
// kept from sheet to sheet and made only once a scan needs them.
struct worker_images {
    cv::Mat aligned;
    cv::Mat pages;
};

class sheet_workers {
public:
    // `state` and `engine` are the run's, the sheet drawn; both serve the
    // first worker (its work images are `state`'s until stop()) and are
    // copied for the others. `workers` is at most that many: one when the
    // engine cannot be cloned.
    sheet_workers(const QString &input_folder, const QStringList &names, bool survey,
                  correction_run_state &state, sheet_engine &engine, int workers,
                  CorrectionProgress &progress);
    ~sheet_workers();
    sheet_workers(const sheet_workers &) = delete;
    sheet_workers &operator=(const sheet_workers &) = delete;

    int worker_count() const { return int(engines_.size()); }
    // Whether sheet `index` is ready to be taken.
    bool ready(qsizetype index);
    // Sheet `index`'s result, taken in order 0, 1, ...; waits through the
    // progress display until it is ready.
    sheet_result take(qsizetype index);
    // No further sheet starts; returns once those in flight have ended.
    void stop();

private:
    void work(size_t worker);
    sheet_result load_and_recognise(size_t worker, qsizetype index);

    QString input_;
    // Read by every worker at once: const, so no access ever detaches it.
    const QStringList names_;
    bool survey_;
    CorrectionProgress &progress_;
    std::vector<std::unique_ptr<sheet_engine>> own_engines_;
    std::vector<sheet_engine *> engines_;
    std::vector<correction_run_state> states_;
    std::vector<decode_buffers> decoders_;  // each worker's, kept from sheet to sheet
    std::vector<worker_images> own_images_;  // each worker's, for images its scan cannot hold

    std::mutex mutex_;
    std::condition_variable room_;  // a worker may start another sheet
    std::map<qsizetype, sheet_result> results_;
    qsizetype next_ = 0;   // the next sheet to start
    qsizetype taken_ = 0;  // sheets taken so far
    qsizetype ahead_ = 1;  // how far past the last taken sheet workers may start
    bool stopping_ = false;
    QThreadPool pool_;
};

// A copy of a prepared run state whose mask is its own; it has no aligned
// or page images until place_sheet_images gives it some.
correction_run_state copy_for_worker(const correction_run_state &state);
// The aligned, page and corrected images of `state` for the sheet of `scan`
// (its reading luminance in state.image_reading). Each is first written once
// the scan is aligned, when it and its luminance are read no more; so the
// aligned image takes the scan's bytes where the warp reads the luminance
// alone (sheet_alignment.h moves it off them otherwise), and the page images
// take what is left of those and the luminance's bytes, else `own`: no
// image is ever one beside the scan.
void place_sheet_images(correction_run_state &state, const cv::Mat &scan, worker_images &own);

// OpenCV's own parallel loops off for the object's lifetime, when `off`:
// sheets running in parallel already use every core. One worker keeps them:
// the warp and resize of a scan at its own size end sooner on several.
// Their results are the same bytes either way.
class opencv_threads_off {
public:
    explicit opencv_threads_off(bool off);
    ~opencv_threads_off();

private:
    int before_ = -1;
};
