#pragma once

#include "platform/core/ProgramInstance.h"

#include <QDateTime>

#include <chrono>
#include <memory>

// Wall time for dates and file names; monotonic time for "within N seconds" rules, which must not
// jump when the user changes the system clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const;
    virtual std::chrono::steady_clock::time_point monotonicNow() const;

    static std::unique_ptr<Clock> createDefault() { return std::make_unique<Clock>(); }
};

inline Clock& appClock() { return ProgramInstance<Clock>::get(); }
