#pragma once
// What a correction run needs of its progress display: a value, a chance for
// the display to repaint and take a Cancel, and whether Cancel was pressed.
// The program shows a modal dialog; tests and benchmarks run without one.
// While sheets are recognised on worker threads, the run's own thread waits
// through the display: until a worker says a sheet is ready, or (with a
// window) until the user does something.
#include <condition_variable>
#include <mutex>

class CorrectionProgress {
public:
    virtual ~CorrectionProgress() = default;
    virtual void set_range(int maximum) = 0;
    virtual void set_value(int value) = 0;
    virtual void process_events() = 0;
    virtual bool was_canceled() const = 0;

    // Any thread: a sheet is ready, the waiting thread goes on.
    virtual void sheets_ready();
    // Returns once sheets_ready() was called since the last return, or earlier.
    virtual void wait_for_sheets();

private:
    std::mutex mutex_;
    std::condition_variable ready_changed_;
    bool ready_ = false;
};

// Runs without a display; `cancel_after` > 0 cancels once that many sheets are done.
class SilentProgress : public CorrectionProgress {
public:
    explicit SilentProgress(int cancel_after = 0) : cancel_after_(cancel_after) {}
    void set_range(int maximum) override { maximum_ = maximum; }
    void set_value(int value) override { value_ = value; }
    void process_events() override {}
    bool was_canceled() const override { return cancel_after_ > 0 && value_ >= cancel_after_; }
    int value() const { return value_; }
    int maximum() const { return maximum_; }

private:
    int cancel_after_ = 0;
    int value_ = 0;
    int maximum_ = 0;
};
