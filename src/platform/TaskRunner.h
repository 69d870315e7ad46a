#pragma once

#include <QCoroTask>

#include <utility>

// Starts an asynchronous flow without waiting for it. Whatever it throws goes to the error capture
// instead of vanishing with the coroutine.
void startTask(QCoro::Task<> task);

namespace taskrunner_detail {

template <class T>
QCoro::Task<> discardResult(QCoro::Task<T> task) {
    co_await std::move(task);
}

}  // namespace taskrunner_detail

// The same for a flow whose result nobody needs (a page's or a dialog's answer).
template <class T>
void startTask(QCoro::Task<T> task) {
    startTask(taskrunner_detail::discardResult(std::move(task)));
}
