#pragma once
// What a correction run needs of its progress display: a value, a chance for
// the display to repaint and take a Cancel, and whether Cancel was pressed.
// The program shows a modal dialog; tests and benchmarks run without one.
class CorrectionProgress {
public:
    virtual ~CorrectionProgress() = default;
    virtual void set_range(int maximum) = 0;
    virtual void set_value(int value) = 0;
    virtual void process_events() = 0;
    virtual bool was_canceled() const = 0;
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
