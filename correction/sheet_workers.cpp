#include "correction/sheet_workers.h"
#include "correction/folder_run.h"
#include <opencv2/core/utility.hpp>
#include <mutex>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// The image library makes and frees whole-sheet temporaries for every sheet
// (edge gradients, contour and label images, the encoder's). Left to the C
// library's defaults, many are mapped afresh, or their pages handed back and
// faulted in again, each sheet: on several workers that costs more than the
// reading. Kept, the next sheet finds them; memory stays what one sheet needs.
void keep_freed_memory()
{
#ifdef __GLIBC__
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    });
#endif
}
}  // namespace

correction_run_state copy_for_worker(const correction_run_state &state)
{
    correction_run_state copy = state;
    copy.mask = state.mask.clone();
    copy.image_aligned.release();
    copy.image_page.release();
    copy.image_marked.release();
    return copy;
}

namespace {
// Images cut one after the other from the bytes of a continuous 8-bit image.
struct free_bytes {
    cv::Mat bytes;
    size_t used = 0;
    // `size` 8-bit BGR on the bytes not yet taken, or empty.
    cv::Mat take(const cv::Size &size)
    {
        const size_t n = size_t(size.area()) * 3;
        if (bytes.empty() || bytes.total() - used < n)
            return cv::Mat();
        const cv::Mat view = bytes.colRange(int(used), int(used + n)).reshape(3, size.height);
        used += n;
        return view;
    }
};

free_bytes bytes_of(const cv::Mat &image)
{
    free_bytes f;
    if (!image.empty() && image.isContinuous() && image.depth() == CV_8U)
        f.bytes = image.reshape(1, 1);
    return f;
}
}  // namespace

void place_sheet_images(correction_run_state &state, const cv::Mat &scan, worker_images &own)
{
    const cv::Size aligned(kAlignedWidth, kAlignedHeight), page(kSheetWidth, kSheetHeight);
    free_bytes on_scan = bytes_of(scan);
    free_bytes on_reading = bytes_of(state.image_reading);
    // Only a scan at the reading's size beside its luminance is warped from that alone.
    const bool warped_from_reading = scan.type() == CV_8UC3 && state.image_reading.type() == CV_8UC1 &&
                                     state.image_reading.size() == scan.size();
    state.image_aligned = warped_from_reading ? on_scan.take(aligned) : cv::Mat();
    if (state.image_aligned.empty())
        state.image_aligned = image_on(own.aligned, aligned, CV_8UC3);
    cv::Mat *pages[] = {&state.image_page, &state.image_marked};
    int left = 2;
    for (cv::Mat *p : pages) {
        *p = on_reading.take(page);
        if (p->empty())
            *p = on_scan.take(page);
        if (!p->empty())
            --left;
    }
    // The engine's scan tone, of the reading's size, holds the corrected
    // image of a scan warped from its luminance (sheet_engine_recognition).
    if (left == 0 || (warped_from_reading && left == 1 && state.image_marked.empty()))
        return;
    free_bytes mine = bytes_of(image_on(own.pages, cv::Size(page.width * left, page.height), CV_8UC3));
    for (cv::Mat *p : pages)
        if (p->empty())
            *p = mine.take(page);
}

sheet_workers::sheet_workers(const QString &input_folder, const QStringList &names, bool survey,
                             correction_run_state &state, sheet_engine &engine, int workers,
                             CorrectionProgress &progress)
    : input_(input_folder), names_(names), survey_(survey), progress_(progress)
{
    keep_freed_memory();
    engines_.push_back(&engine);
    for (int k = 1; k < workers; ++k) {
        std::unique_ptr<sheet_engine> copy = engine.clone();
        if (!copy)
            break;
        engines_.push_back(copy.get());
        own_engines_.push_back(std::move(copy));
    }
    if (int(engines_.size()) < workers) {
        // All or nothing: an engine that cannot be cloned runs alone.
        engines_.resize(1);
        own_engines_.clear();
    }
    // The first worker, like the first engine, is the run's: its images and
    // mask are the run's own, which the run's thread leaves alone until the
    // workers stop. Only the others need copies of their own.
    states_.push_back(state);
    states_[0].image_page.release();
    states_[0].image_marked.release();
    for (size_t k = 1; k < engines_.size(); ++k)
        states_.push_back(copy_for_worker(state));
    decoders_.resize(engines_.size());
    own_images_.resize(engines_.size());
    // The first worker's own bytes are the run's images.
    own_images_[0] = {bytes_of(state.image_aligned).bytes, bytes_of(state.image_marked).bytes};
    ahead_ = 2 * qsizetype(engines_.size());
    pool_.setMaxThreadCount(int(engines_.size()));
    for (size_t k = 0; k < engines_.size(); ++k)
        pool_.start([this, k] { work(k); });
}

sheet_workers::~sheet_workers()
{
    stop();
}

void sheet_workers::stop()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    room_.notify_all();
    pool_.waitForDone();
}

bool sheet_workers::ready(qsizetype index)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return results_.count(index) > 0;
}

sheet_result sheet_workers::take(qsizetype index)
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (results_.count(index) == 0) {
        lock.unlock();
        progress_.wait_for_sheets();
        lock.lock();
    }
    sheet_result result = std::move(results_[index]);
    results_.erase(index);
    taken_ = index + 1;
    lock.unlock();
    room_.notify_all();
    return result;
}

void sheet_workers::work(size_t worker)
{
    for (;;) {
        qsizetype index = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            room_.wait(lock, [this] { return stopping_ || next_ >= names_.size() || next_ < taken_ + ahead_; });
            if (stopping_ || next_ >= names_.size())
                return;
            index = next_++;
        }
        sheet_result result = load_and_recognise(worker, index);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            results_[index] = std::move(result);
        }
        progress_.sheets_ready();
    }
}

sheet_result sheet_workers::load_and_recognise(size_t worker, qsizetype index)
{
    const QString &given = names_.at(index);
    QString name = given;
    sheet_result result;
    try {
        double file_scale = 1.0;
        unread_file why;
        cv::Mat scan = load_scan_for_correction(input_, name, true, &file_scale, &decoders_[worker],
                                                &states_[worker].image_reading, &why,
                                                &states_[worker].b_thresholded);
        if (scan.empty()) {
            result.name = name;
            result.unread = why;
        } else {
            place_sheet_images(states_[worker], scan, own_images_[worker]);
            result = recognise_sheet(states_[worker], *engines_[worker], scan, name, survey_, nullptr, file_scale);
        }
    } catch (...) {
        // A scan that cannot even be loaded (out of memory) is skipped; the run goes on.
        result = unreadable_sheet(name);
    }
    // On a scan of its own, the sheet's bytes go with it, however the sheet ended.
    states_[worker].image_aligned.release();
    states_[worker].image_page.release();
    states_[worker].image_marked.release();
    states_[worker].image_reading.release();
    if (name != given)
        result.renamed_from = given;
    return result;
}

opencv_threads_off::opencv_threads_off(bool off)
{
    if (!off)
        return;
    before_ = cv::getNumThreads();
    cv::setNumThreads(0);
}

opencv_threads_off::~opencv_threads_off()
{
    if (before_ >= 0)
        cv::setNumThreads(before_);
}
