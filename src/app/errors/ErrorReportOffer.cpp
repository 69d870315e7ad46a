#include "app/errors/ErrorReportOffer.h"

#include "app/errors/ErrorReportPrompt.h"
#include "app/errors/ErrorReporter.h"
#include "app/shell/RootApp.h"
#include "platform/AwaitDialog.h"
#include "platform/Router.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/UnsavedChangesHolder.h"

#include <QCoroTimer>
#include <QPointer>
#include <QTimer>

#include <utility>

ErrorReportOffer::ErrorReportOffer(ProviderScope& scope, RootApp& root) : scope_(scope), root_(root) {
    errorReporter().listen(this, [this](const ErrorReport& report) { startTask(handlePendingErrorReport(report)); });
    scheduleStoredReportCheck();
}

void ErrorReportOffer::followStartup(const AsyncValue<AppStartupState>& startup) {
    if (readyCheckScheduled_ || !isStartupDone(startup)) {
        return;
    }
    readyCheckScheduled_ = true;
    scheduleStoredReportCheck();
}

void ErrorReportOffer::scheduleStoredReportCheck() {
    // After the current frame, so the page the build made is on screen first.
    QTimer::singleShot(0, this, &ErrorReportOffer::offerStoredErrorReport);
}

void ErrorReportOffer::offerStoredErrorReport() {
    if (std::optional<ErrorReport> report = errorReporter().loadPendingReport()) {
        startTask(handlePendingErrorReport(std::move(*report)));
    }
}

QCoro::Task<> ErrorReportOffer::handlePendingErrorReport(ErrorReport report) {
    if (promptBusy_) {
        queuedReport_ = std::move(report);
        co_return;
    }
    promptBusy_ = true;
    const QPointer<ErrorReportOffer> self(this);
    std::optional<ErrorReport> next = std::move(report);
    try {
        while (next) {
            const bool shown = co_await showErrorReportPrompt(*next);
            if (shown) {
                clearPendingReportIfSame(*next);
            }
            if (!self) {
                co_return;
            }
            next = std::exchange(queuedReport_, std::nullopt);
        }
    } catch (...) {
        // A queued report stays queued for the next offer.
        if (self) {
            promptBusy_ = false;
        }
        throw;
    }
    promptBusy_ = false;
}

QCoro::Task<bool> ErrorReportOffer::showErrorReportPrompt(ErrorReport report) {
    if (!isStartupDone(scope_.read(appStartupProvider).state()) || !root_.router()) {
        co_return false;
    }
    const QPointer<ErrorReportOffer> self(this);
    // An open dialog may hold the user's input, and the feedback form would open behind it: the prompt
    // waits until every dialog has closed.
    while (QDialog* open = root_.router()->topOverlay()) {
        co_await awaitDialog(open);
        if (!self || !root_.router()) {
            co_return false;
        }
    }
    // The prompt comes on top of the home dashboard, except over a page that would lose the user's
    // input: then it comes over that.
    if (!holdsUnsavedChanges(root_.router()->currentPage())) {
        root_.router()->go(QStringLiteral("/"));
    }
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (!self || !root_.router()) {
        co_return false;
    }
    auto* prompt = new ErrorReportPrompt(&root_);
    prompt->setAttribute(Qt::WA_DeleteOnClose);
    const int answer = co_await root_.router()->openOverlay(prompt);
    if (answer != QDialog::Accepted) {
        co_return true;
    }
    if (!self || !root_.router()) {
        co_return false;
    }
    pushLocation(root_.router(), QStringLiteral("/feedback"), QVariant::fromValue(report));
    co_return true;
}

void ErrorReportOffer::clearPendingReportIfSame(const ErrorReport& report) {
    // A newer, different report captured while the prompt was open stays pending.
    const std::optional<ErrorReport> stored = errorReporter().loadPendingReport();
    if (stored && sameErrorReport(*stored, report)) {
        errorReporter().clearPendingReport();
    }
}
