/*
 * Wraps a task in a second coroutine that owns it and turns a late exception into a report.
 */
#include "platform/TaskRunner.h"

#include "platform/UnhandledErrors.h"

namespace {

QCoro::Task<> awaitAndReport(QCoro::Task<> task) {
    try {
        co_await std::move(task);
    } catch (...) {
        reportUnhandledError(std::current_exception(), UnhandledErrorSource::asyncTask);
    }
}

}  // namespace

void startTask(QCoro::Task<> task) { awaitAndReport(std::move(task)); }
