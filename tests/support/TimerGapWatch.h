#pragma once

#include <QElapsedTimer>
#include <QTimer>

// A timer on this thread's event loop, as the window has one: it ticks every 10 ms and keeps the
// longest time between two ticks, that is, how long the window would have stood still.
class TimerGapWatch {
public:
    TimerGapWatch() {
        sinceTick_.start();
        QObject::connect(&timer_, &QTimer::timeout,
                         [this] { longestGapMs_ = std::max(longestGapMs_, sinceTick_.restart()); });
        timer_.start(10);
    }

    qint64 longestGapMs() const { return std::max(longestGapMs_, sinceTick_.elapsed()); }

private:
    QTimer timer_;
    QElapsedTimer sinceTick_;
    qint64 longestGapMs_ = 0;
};
