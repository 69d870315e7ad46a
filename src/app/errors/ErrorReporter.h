#pragma once

#include "app/errors/ErrorReport.h"
#include "app/errors/FeedbackStore.h"
#include "platform/core/ProgramInstance.h"
#include "platform/core/StorageError.h"

#include <QObject>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

// Turns errors that nothing caught into reports: drops quick repeats of the same error, keeps the
// newest report as the pending one and announces it. A storage failure (a full disk, a file or folder
// that may not be written) is no fault of the program: it goes to the storage-failure listeners
// instead, and nothing is stored. One instance for the whole program; it outlives every provider
// scope, so a restart of the application keeps it.
class ErrorReporter : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype stackTraceLimit = 12000;
    static constexpr std::chrono::seconds duplicateWindow{3};

    static std::unique_ptr<ErrorReporter> createDefault() { return std::make_unique<ErrorReporter>(); }

    // Whether the user is offered the report now, or only at the next start (it waits as the pending
    // report) because the screen where the fault happened already tells of it.
    enum class Prompt { now, atNextStart };

    // Builds the report, drops it as a duplicate or stores it as the pending report and announces it
    // (only when it is offered now). When storing fails, that failure goes on to the program's
    // unhandled-error handler and the report is not announced. An error raised while a recording runs
    // is not recorded (it would most likely fail the same way); it is written to the console instead.
    void recordUnhandledError(std::exception_ptr error, const QString& source,
                              const std::optional<QString>& stackTrace, Prompt prompt = Prompt::now);

    // True when the report repeats the last accepted one less than three whole seconds later (on
    // the monotonic clock); otherwise it becomes the last accepted one.
    bool isDuplicateError(const ErrorReport& report);

    // Calls the listener in a later turn of the event loop for every report announced from now on,
    // for as long as the context lives. A report announced while nobody listens is lost.
    QMetaObject::Connection listen(QObject* context, std::function<void(const ErrorReport&)> listener);

    // Calls the listener at once for every storage failure from now on, for as long as the context lives.
    QMetaObject::Connection listenStorageFailures(QObject* context, std::function<void(const StorageError&)> listener);

    std::optional<ErrorReport> loadPendingReport() const { return store_.loadPendingReport(); }
    void clearPendingReport() { store_.clearPendingReport(); }

signals:
    // Emitted at once on announcement; connect through listen(), which queues the delivery.
    void reports(const ErrorReport& report);
    void storageFailures(const StorageError& error);

private:
    FeedbackStore store_;
    std::optional<std::chrono::steady_clock::time_point> lastAcceptedAt_;
    std::optional<QString> lastKey_;
    bool recording_ = false;
};

inline ErrorReporter& errorReporter() {
    return ProgramInstance<ErrorReporter>::get();
}
