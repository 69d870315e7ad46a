#include "platform/core/WorkerTask.h"

#include <QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

QCoro::Task<> runOnWorker(std::function<void()> work) {
    // Carried back by value: the pool itself would wrap any exception but its own kind.
    QFuture<std::exception_ptr> done = QtConcurrent::run([work = std::move(work)]() -> std::exception_ptr {
        try {
            work();
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    });
    const std::exception_ptr failure = co_await done;
    if (failure) {
        std::rethrow_exception(failure);
    }
}
