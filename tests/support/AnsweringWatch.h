#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <fstream>

// A precise timer of this thread, as the window has one, ticking every 5 ms while the watch lives.
// Each gap between its calls, but for the time the thread only waited for a processor (the kernel's
// schedstat), is a time the window could not repaint or take a click: a machine busy with other
// programs delays every thread, and that is no work of the window's thread.
class AnsweringWatch {
public:
    AnsweringWatch() {
        ticks_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticks_, &QTimer::timeout, [this] {
            const double waitedMs = waitedForProcessorMs();
            longestGapMs_ = std::max(longestGapMs_, double(sinceTick_.restart()) - (waitedMs - waitedAtTickMs_));
            waitedAtTickMs_ = waitedMs;
        });
        waitedAtTickMs_ = waitedForProcessorMs();
        sinceTick_.start();
        ticks_.start(5);
    }

    double longestGapMs() const { return longestGapMs_; }

private:
    static double waitedForProcessorMs() {
        std::ifstream schedstat("/proc/thread-self/schedstat");
        double runningNs = 0;
        double waitingNs = 0;
        schedstat >> runningNs >> waitingNs;
        return waitingNs / 1e6;
    }

    QTimer ticks_;
    QElapsedTimer sinceTick_;
    double waitedAtTickMs_ = 0;
    double longestGapMs_ = 0;
};
