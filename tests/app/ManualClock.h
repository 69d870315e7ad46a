#pragma once

#include "platform/core/Clock.h"

#include <chrono>

// A clock that moves only when told to, in force as the program's clock for the life of the object.
// Wall time and monotonic time advance together unless the wall time is set on its own, as when the
// user changes the system clock.
class ManualClock : public Clock {
public:
    explicit ManualClock(QDateTime wallTime) : wallTime_(std::move(wallTime)), override_(*this) {}

    QDateTime now() const override { return wallTime_; }
    std::chrono::steady_clock::time_point monotonicNow() const override { return monotonic_; }

    void advance(std::chrono::milliseconds step) {
        wallTime_ = wallTime_.addMSecs(step.count());
        monotonic_ += step;
    }
    void setWallTime(QDateTime wallTime) { wallTime_ = std::move(wallTime); }

private:
    QDateTime wallTime_;
    std::chrono::steady_clock::time_point monotonic_{};
    ProgramInstance<Clock>::ScopedOverride override_;
};
