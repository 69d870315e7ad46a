/*
 * Turns the dashboard's current figures into a PDF on disk and hands the file to the share
 * service. The report is written synchronously, before anything is awaited; only the sharing runs
 * as a coroutine. A std::exception from either step ends in the same snackbar instead of reaching
 * the caller.
 */
#include "app/dashboard/AnalyticsExport.h"

#include "app/dashboard/AnalyticsReport.h"
#include "app/dashboard/MonthName.h"
#include "data/OrdersRepository.h"
#include "documents/ShareService.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/widgets/SnackbarHost.h"

#include <QPointer>
#include <QWidget>

#include <exception>

namespace {

void showFailure(const QWidget* context) {
    if (context && context->isVisible()) {
        showSnackbar(context, pickText(context, QStringLiteral("Could not generate analytics PDF right now."),
                                       QStringLiteral("Tidak dapat menghasilkan PDF analitik sekarang.")));
    }
}

// Parameters are taken by value because the coroutine frame must keep them across the await. The
// QPointer turns null if the widget is destroyed meanwhile, and showFailure then shows nothing.
QCoro::Task<> shareReport(QPointer<QWidget> context, QString path, QString title) {
    try {
        co_await shareService().sharePdfFile(context.data(), path, title);
    } catch (const std::exception&) {
        showFailure(context.data());
    }
}

QCoro::Task<> finished() { co_return; }

}  // namespace

QString analyticsShareTitle(AnalyticsReportMode mode, int year, int monthIndex, const QString& localeName) {
    const bool malay = isMalayLocale(localeName);
    if (mode == AnalyticsReportMode::year) {
        return (malay ? QStringLiteral("Laporan analitik tahun ") : QStringLiteral("Analytics report year ")) +
               QString::number(year);
    }
    // QDate counts months from 1, so monthIndex 2 becomes 1 March.
    return (malay ? QStringLiteral("Laporan analitik ") : QStringLiteral("Analytics report ")) +
           monthName(QDate(year, monthIndex + 1, 1), localeName, false) + QLatin1Char(' ') + QString::number(year);
}

// An ordinary function that returns a task, not a coroutine itself, so the reference arguments are
// needed only until it returns. The failure path hands back an already completed task, so callers
// can await the result either way.
QCoro::Task<> exportAnalyticsReport(QWidget* context, OrdersRepository& repository, const DashboardStats& stats,
                                    const SharedRows<OrderSummary>& orders, const AnalyticsReportOptions& options) {
    QString path;
    try {
        // Written before the first suspension, while the dashboard's figures are the ones on screen.
        const bool monthMode = options.mode == AnalyticsReportMode::month;
        const std::vector<std::int64_t> ids = reportOrderIdsForPeriod(
            orders, monthMode ? std::optional<int>(options.monthIndex) : std::nullopt, options.year);
        path = generateAnalyticsReport(stats, repository.getOrders(ids), options);
    } catch (const std::exception&) {
        showFailure(context);
        return finished();
    }
    return shareReport(context, path,
                       analyticsShareTitle(options.mode, options.year, options.monthIndex, options.localeName));
}
