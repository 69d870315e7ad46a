#pragma once

#include "support/EventTimedApplication.h"
#include "support/IdleTimer.h"

#include <QElapsedTimer>

#include <algorithm>
#include <functional>

// What the user waits for after an input whose work runs on a worker: the event loop falls idle
// while the worker runs, so the wait lasts until `done` holds when it is idle. The longest single
// event in that time is reported, the input itself counted as one.
template <class Application>
UserWait userWaitUntil(EventTimedApplication<Application>& app, const std::function<void()>& input,
                       const std::function<bool()>& done) {
    app.forgetEvents();
    QElapsedTimer total;
    total.start();
    QElapsedTimer inputTimer;
    inputTimer.start();
    input();
    const double inputMs = double(inputTimer.nsecsElapsed()) / 1e6;
    runUntilIdleWith(done);
    return {double(total.nsecsElapsed()) / 1e6, std::max(inputMs, app.longestEventMs())};
}
