#pragma once

#include "app/errors/ErrorReport.h"
#include "app/shell/AppStartupState.h"

#include <QCoroTask>
#include <QObject>

#include <optional>

class ProviderScope;
class RootApp;

// Offers captured error reports to the user, one prompt at a time, on top of the home dashboard:
// every report the error reporter announces while the application lives, and the pending report
// stored by an earlier run. While a dialog is open the prompt waits until it closes. Accepting opens
// the feedback form with the report. A report whose prompt was shown is no longer pending, whichever
// answer the user gave.
class ErrorReportOffer : public QObject {
    Q_OBJECT
public:
    // Starts listening to the error reporter and schedules the first check of the stored report.
    // Create it before anything reads the start-up state, so that check comes while start-up is
    // still loading and the check after readiness is the one that shows the prompt.
    ErrorReportOffer(ProviderScope& scope, RootApp& root);

    // Called on every build of the application: the first time start-up is ready the stored report
    // is checked once more.
    void followStartup(const AsyncValue<AppStartupState>& startup);

private:
    void scheduleStoredReportCheck();
    void offerStoredErrorReport();
    QCoro::Task<> handlePendingErrorReport(ErrorReport report);
    QCoro::Task<bool> showErrorReportPrompt(ErrorReport report);
    static void clearPendingReportIfSame(const ErrorReport& report);

    ProviderScope& scope_;
    RootApp& root_;
    bool readyCheckScheduled_ = false;
    bool promptBusy_ = false;
    // Only the newest report waits while a prompt is shown.
    std::optional<ErrorReport> queuedReport_;
};
