#pragma once

#include <QTimer>

#include <algorithm>
#include <fstream>

// A precise timer of this thread, as the window has one, ticking every 5 ms while the watch lives.
// The longest time the thread spent running between two of its calls (the kernel's schedstat) is the
// longest work that kept the window from repainting or taking a click. Wall-clock gaps would also
// count what a busy machine, its disk and the sanitizer's allocator do to every thread, which is no
// work of this one.
class AnsweringWatch {
public:
    AnsweringWatch() {
        ticks_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticks_, &QTimer::timeout, [this] {
            const double ranMs = runningMs();
            longestGapMs_ = std::max(longestGapMs_, ranMs - ranAtTickMs_);
            ranAtTickMs_ = ranMs;
        });
        ranAtTickMs_ = runningMs();
        ticks_.start(5);
    }

    double longestGapMs() const { return longestGapMs_; }

private:
    static double runningMs() {
        std::ifstream schedstat("/proc/thread-self/schedstat");
        double runningNs = 0;
        schedstat >> runningNs;
        return runningNs / 1e6;
    }

    QTimer ticks_;
    double ranAtTickMs_ = 0;
    double longestGapMs_ = 0;
};
