#pragma once

#include <QCoroTask>

#include <QThreadPool>

#include <functional>
#include <utility>

// Runs the work on a thread of Qt's global pool, so the window's thread goes on painting and taking
// input, and resumes the caller on its own thread once the work is done. What the work throws is
// thrown here as it was. The work must own or copy everything it touches.
QCoro::Task<> runOnWorker(std::function<void()> work);

// Lets go of a large value (a decoded photo) on a thread of the pool: giving back its memory takes
// long enough to be felt when the window's thread holds the last reference.
template <class T>
void releaseOnWorker(T value) {
    QThreadPool::globalInstance()->start([held = std::move(value)]() mutable { held = T(); });
}
