#pragma once

#include "platform/core/Clock.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <chrono>

// A clock that moves only when a test moves it. Wall and monotonic time can be set apart, so a test
// can turn the wall clock back without touching the monotonic one. In force for the life of the object.
class FakeClock : public Clock {
public:
    FakeClock() : override_(*this) {}

    QDateTime now() const override { return wall_; }
    std::chrono::steady_clock::time_point monotonicNow() const override { return monotonic_; }

    void setNow(const QDateTime& wall) { wall_ = wall; }
    void setMonotonicNow(std::chrono::steady_clock::time_point monotonic) { monotonic_ = monotonic; }
    // Moves both clocks forward, as real time passing does.
    void advance(std::chrono::milliseconds step) {
        wall_ = wall_.addMSecs(step.count());
        monotonic_ += step;
    }

private:
    QDateTime wall_{QDate(2024, 3, 15), QTime(10, 30)};
    std::chrono::steady_clock::time_point monotonic_{std::chrono::hours(1)};
    ProgramInstance<Clock>::ScopedOverride override_;
};
