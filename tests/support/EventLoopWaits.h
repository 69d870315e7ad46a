#pragma once

#include <QCoroTask>
#include <QTest>

#include <exception>
#include <functional>

// Runs the event loop until the condition holds or about two seconds have passed; the condition's
// final answer.
inline bool waitUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < 100 && !condition(); ++i) {
        QTest::qWait(20);
    }
    return condition();
}

// Runs the event loop until the task ends and returns what it threw, nullptr when nothing.
// (QCoro::waitFor never returns when the task throws.)
inline std::exception_ptr completeTask(QCoro::Task<> task) {
    std::exception_ptr thrown;
    auto awaitAndCatch = [](QCoro::Task<> awaited, std::exception_ptr& error) -> QCoro::Task<> {
        try {
            co_await std::move(awaited);
        } catch (...) {
            error = std::current_exception();
        }
    };
    QCoro::waitFor(awaitAndCatch(std::move(task), thrown));
    return thrown;
}
