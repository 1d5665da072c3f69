/*
 * A ready flag kept under a mutex, so a signal sent before the wait starts is not lost.
 */
#include "correction/correction_progress.h"

void CorrectionProgress::sheets_ready()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ready_ = true;
    }
    ready_changed_.notify_one();
}

void CorrectionProgress::wait_for_sheets()
{
    std::unique_lock<std::mutex> lock(mutex_);
    ready_changed_.wait(lock, [this] { return ready_; });
    ready_ = false;
}
