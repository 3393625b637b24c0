#pragma once
// Time for the program: a monotonic millisecond count for waits and dwells,
// the local time of day for displays, and a wait that keeps the event loop
// running. Tests install a ManualClock whose time only moves when told.
#include <cstdint>
#include <functional>

namespace trunovo::platform {

struct TimeOfDay {
    int Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t MonotonicMs() const = 0;
    virtual TimeOfDay Now() const = 0;
    // Returns after ms milliseconds; events (timers, paints, input) go on
    // being handled meanwhile.
    virtual void Wait(int ms) = 0;
    // As Wait, but returns as soon as done() holds.
    virtual void WaitFor(int ms, const std::function<bool()>& done) = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    std::int64_t MonotonicMs() const override;
    TimeOfDay Now() const override;
    void Wait(int ms) override;
    void WaitFor(int ms, const std::function<bool()>& done) override;
};

class ManualClock final : public Clock {
public:
    std::int64_t MonotonicMs() const override { return ms_; }
    TimeOfDay Now() const override { return time_; }
    // A test's events that come while the program waits run in OnWait.
    void Wait(int ms) override {
        Advance(ms);
        if (OnWait) OnWait(ms);
    }
    std::function<void(int ms)> OnWait;
    // Nothing comes in a manual wait but what the test's OnWait brings: the
    // wait is one wait, whatever it waits for.
    void WaitFor(int ms, const std::function<bool()>& /*done*/) override { Wait(ms); }
    void Advance(int ms) { if (ms > 0) ms_ += ms; }
    void SetTimeOfDay(TimeOfDay t) { time_ = t; }

private:
    std::int64_t ms_ = 0;
    TimeOfDay time_;
};

}  // namespace trunovo::platform
