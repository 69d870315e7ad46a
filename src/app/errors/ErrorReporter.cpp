/*
 * Takes an uncaught exception through a fixed order of steps: guard against re-entry, split off
 * storage failures, build the report, drop a quick repeat, store, announce. Storing comes before
 * announcing, so an announced report has already been saved. The duplicate check also updates the
 * remembered key and time, so it must run just once per report. Storage-failure listeners run
 * inside the recording call, report listeners later from the event loop.
 */
#include "app/errors/ErrorReporter.h"

#include "app/errors/ErrorText.h"
#include "platform/UnhandledErrors.h"
#include "platform/core/Clock.h"

#include <QHash>
#include <QScopedValueRollback>

namespace {

// Source and route are left out, so the same error arriving through another handler still counts
// as a repeat. An absent stack trace and an empty one give the same key.
QString duplicateKey(const ErrorReport& report) {
    return report.errorSummary.value_or(QString()) + QLatin1Char('|') +
           QString::number(qHash(report.stackTrace.value_or(QString()), 0));
}

}  // namespace

void ErrorReporter::recordUnhandledError(std::exception_ptr error, const QString& source,
                                         const std::optional<QString>& stackTrace, Prompt prompt) {
    if (recording_) {
        qWarning("Error raised while recording an error, not recorded: %s", qUtf8Printable(errorText(error)));
        return;
    }
    // Resets the flag on every way out, including an exception thrown by a directly called
    // listener.
    const QScopedValueRollback<bool> busy(recording_, true);
    try {
        // An exception_ptr does not tell its type; rethrowing lets the catch clauses sort it.
        std::rethrow_exception(error);
    } catch (const StorageError& storage) {
        emit storageFailures(storage);
        return;
    } catch (...) {
        // Every other error becomes a report.
    }

    ErrorReport report;
    report.category = FeedbackCategory::bug;
    report.errorSummary = errorText(error);
    report.stackTrace = stackTrace ? std::optional<QString>(stackTrace->left(stackTraceLimit)) : std::nullopt;
    report.errorSource = source;
    report.occurredAt = appClock().now();
    report.isUnhandledError = true;
    // This already notes the report as the last accepted one, so a repeat within the window is
    // dropped even if the storing below fails.
    if (isDuplicateError(report)) {
        return;
    }
    try {
        store_.savePendingReport(report);
    } catch (...) {
        // Not swallowed: the failure is an unhandled error like any other, and the guard above keeps
        // it from being recorded in turn.
        reportUnhandledError(std::current_exception(), UnhandledErrorSource::asyncTask);
        return;
    }
    if (prompt == Prompt::now) {
        emit reports(report);
    }
}

bool ErrorReporter::isDuplicateError(const ErrorReport& report) {
    const QString key = duplicateKey(report);
    const auto checkedAt = appClock().monotonicNow();
    // Whole seconds, the fraction dropped: 2.999 s apart is within the window, 3.0 s is not.
    const bool withinWindow = lastAcceptedAt_ && std::chrono::duration_cast<std::chrono::seconds>(
                                                     checkedAt - *lastAcceptedAt_) < duplicateWindow;
    if (withinWindow && key == lastKey_) {
        return true;
    }
    // A repeat returns above and does not extend the window: the same error at 0 s, 2 s and 4 s is
    // accepted, dropped and accepted. Only one key is remembered, so a different error in between
    // lets the first one through again.
    lastAcceptedAt_ = checkedAt;
    lastKey_ = key;
    return false;
}

QMetaObject::Connection ErrorReporter::listenStorageFailures(QObject* context,
                                                             std::function<void(const StorageError&)> listener) {
    return connect(this, &ErrorReporter::storageFailures, context, std::move(listener), Qt::DirectConnection);
}

QMetaObject::Connection ErrorReporter::listen(QObject* context,
                                              std::function<void(const ErrorReport&)> listener) {
    return connect(this, &ErrorReporter::reports, context, std::move(listener), Qt::QueuedConnection);
}
