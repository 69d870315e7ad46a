#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QCoroTask>
#include <QEvent>
#include <QTest>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

// How long a wait lasts unless a test says otherwise: a passing test never waits it out, and a
// sanitised run on a loaded machine can be many times slower than an idle one.
constexpr int defaultWaitMs = 20000;

namespace waitForTaskDetail {

template <class T>
struct Outcome {
    bool done = false;
    std::exception_ptr error;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
};

// The outcome is shared, so a task still running after a timeout writes into live memory.
template <class T>
QCoro::Task<> record(QCoro::Task<T> task, std::shared_ptr<Outcome<T>> outcome) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            outcome->value = co_await std::move(task);
        }
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
}

}  // namespace waitForTaskDetail

// Runs the event loop until the task ends, then returns its result or rethrows what it threw.
// Throws when it has not ended within the time limit. (QCoro::waitFor of this QCoro version never
// returns when the task throws.)
template <class T>
T waitForTask(QCoro::Task<T> task, int timeoutMs = defaultWaitMs) {
    auto outcome = std::make_shared<waitForTaskDetail::Outcome<T>>();
    waitForTaskDetail::record(std::move(task), outcome);
    if (!QTest::qWaitFor([&] { return outcome->done; }, timeoutMs)) {
        throw std::runtime_error("the task did not finish in time");
    }
    if (outcome->error) {
        std::rethrow_exception(outcome->error);
    }
    if constexpr (!std::is_void_v<T>) {
        return std::move(*outcome->value);
    }
}

// Runs the event loop until the task ends; what it threw, nullptr when nothing.
inline std::exception_ptr completeTask(QCoro::Task<> task, int timeoutMs = defaultWaitMs) {
    try {
        waitForTask(std::move(task), timeoutMs);
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

// Lets the event loop run three turns, deferred deletions included: enough for queued deliveries
// that post further ones to arrive.
inline void runEventTurns() {
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Runs the event loop until nothing queued or due is left (100 turns at most), deferred deletions
// included. For checking that something did not happen once all that was set in motion has run.
inline void runUntilIdle() {
    for (int turn = 0; turn < 100; ++turn) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents)) {
            return;
        }
    }
}

// Runs the event loop until the condition holds; the condition's final answer.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = defaultWaitMs) {
    return QTest::qWaitFor(condition, timeoutMs);
}
