#pragma once

#include "support/IdleTimer.h"

#include <QElapsedTimer>
#include <QEvent>

#include <algorithm>
#include <functional>

// An application that times every event it delivers from the event loop (not those sent while another
// is handled): the longest is the longest the window left the user without an answer.
template <class Application>
class EventTimedApplication final : public Application {
public:
    EventTimedApplication(int& argc, char** argv) : Application(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override {
        if (delivering_) {
            return Application::notify(receiver, event);
        }
        delivering_ = true;
        QElapsedTimer timer;
        timer.start();
        const bool handled = Application::notify(receiver, event);
        longestMs_ = std::max(longestMs_, double(timer.nsecsElapsed()) / 1e6);
        delivering_ = false;
        return handled;
    }

    // The longest event since the last forget, in milliseconds.
    double longestEventMs() const { return longestMs_; }
    void forgetEvents() { longestMs_ = 0; }

private:
    bool delivering_ = false;
    double longestMs_ = 0;
};


// What the user waits for after an input: until the event loop is idle, and the longest single event
// in that time, the input itself counted as one (a click would have delivered it).
struct UserWait {
    double ms = 0;
    double longestEventMs = 0;
};

template <class Application>
UserWait userWaitAfter(EventTimedApplication<Application>& app, const std::function<void()>& input) {
    double inputMs = 0;
    app.forgetEvents();
    const double ms = msUntilIdle([&] {
        QElapsedTimer timer;
        timer.start();
        input();
        inputMs = double(timer.nsecsElapsed()) / 1e6;
    });
    return {ms, std::max(inputMs, app.longestEventMs())};
}
