/*
 * Reads the real clocks: Qt's local date and time, and the standard steady clock.
 */
#include "platform/core/Clock.h"

QDateTime Clock::now() const { return QDateTime::currentDateTime(); }

std::chrono::steady_clock::time_point Clock::monotonicNow() const { return std::chrono::steady_clock::now(); }
