/*
 * Selects the orders of a report period, names the report and writes it as a PDF file. An export
 * first calls reportOrderIdsForPeriod on the light summaries, loads the whole orders for those
 * ids, and then passes them to generateAnalyticsReport, which draws and saves the document. The
 * functions keep no state between calls.
 */
#include "app/dashboard/AnalyticsReport.h"

#include "app/dashboard/AnalyticsReportContent.h"
#include "app/dashboard/MonthName.h"
#include "data/OrderStatus.h"
#include "documents/pdf/PdfDocument.h"
#include "documents/pdf/PdfFileSaver.h"
#include "documents/pdf/PdfImage.h"
#include "platform/core/ProgramFiles.h"

#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace {

// A4 landscape with 2 cm margins.
const PdfPageFormat reportPage{QPageSize::A4, QPageLayout::Landscape, 56.69};

// "Analytics Report March 2025", or "Analytics Report 2025" for a year.
QString reportTitle(const AnalyticsReportOptions& options) {
    QString title = QStringLiteral("Analytics Report ");
    if (options.mode == AnalyticsReportMode::month) {
        title += monthName(QDate(options.year, options.monthIndex + 1, 1), options.localeName, false) +
                 QLatin1Char(' ');
    }
    return title + QString::number(options.year);
}

}  // namespace

QString reportBusinessName(const ReportCompany& company) {
    const QString name = company.businessName.trimmed();
    return name.isEmpty() ? QStringLiteral("Tavrosel") : name;
}

QString reportFileSlug(const QString& name) {
    static const QRegularExpression others(QStringLiteral("[^a-z0-9]+"));
    // Lower-casing comes first because the pattern keeps only a-z and 0-9; capitals would
    // otherwise turn into "_". "Kedai Jahit Ali!" becomes "kedai_jahit_ali_", and the loops below
    // trim it to "kedai_jahit_ali".
    QString slug = name.trimmed().toLower().replace(others, QStringLiteral("_"));
    while (slug.startsWith(QLatin1Char('_'))) {
        slug.remove(0, 1);
    }
    while (slug.endsWith(QLatin1Char('_'))) {
        slug.chop(1);
    }
    // The fallback also serves names that are not blank but hold no a-z or digit, such as one
    // written wholly in Chinese characters.
    return slug.isEmpty() ? QStringLiteral("businessname") : slug;
}

QString reportFileName(const QString& businessName, AnalyticsReportMode mode, int year, int monthIndex) {
    QString period = QString::number(year);
    if (mode == AnalyticsReportMode::month) {
        // Padding to two digits keeps file names in month order: monthIndex 2 gives "_03", which
        // sorts before "_10".
        period += QStringLiteral("_%1").arg(monthIndex + 1, 2, 10, QLatin1Char('0'));
    }
    return reportFileSlug(businessName) + QStringLiteral("_tavrosel_analytics_") + period + QStringLiteral(".pdf");
}

std::vector<std::int64_t> reportOrderIdsForPeriod(const SharedRows<OrderSummary>& orders,
                                                  std::optional<int> monthIndex, int year) {
    // Pointers to the caller's rows spare copying them for the sort; only the ids leave this
    // function.
    std::vector<const OrderSummary*> period;
    for (const OrderSummary& order : orders) {
        const QDate day = orderReferenceDay(order);
        if (day.year() == year && (!monthIndex || day.month() == *monthIndex + 1)) {
            period.push_back(&order);
        }
    }
    // Orders placed within the same second fall back to their id, so the result does not depend on
    // the order of the input.
    std::sort(period.begin(), period.end(), [](const OrderSummary* a, const OrderSummary* b) {
        const qint64 aSeconds = orderReferenceMoment(*a).toSecsSinceEpoch();
        const qint64 bSeconds = orderReferenceMoment(*b).toSecsSinceEpoch();
        return aSeconds != bSeconds ? aSeconds < bSeconds : a->id < b->id;
    });
    std::vector<std::int64_t> ids;
    ids.reserve(period.size());
    for (const OrderSummary* order : period) {
        ids.push_back(order->id);
    }
    return ids;
}

QString generateAnalyticsReport(const DashboardStats& stats, std::vector<Order> periodOrders,
                                const AnalyticsReportOptions& options) {
    // Checked in year mode too, because the report writer builds a date from monthIndex in either
    // mode.
    if (options.monthIndex < 0 || options.monthIndex > 11) {
        throw std::invalid_argument("monthIndex must be between 0 and 11");
    }
    // content keeps references to stats and options, so both must outlive the drawing; the orders
    // are moved in, not copied.
    const ReportContentInput content{
        stats,
        options,
        reportBusinessName(options.company),
        loadPdfImageFromFile(options.company.businessLogoPath),
        std::move(periodOrders),
    };
    PdfDocument document(reportPage, reportTitle(options));
    // All drawing has to come before finish, whose result is what gets saved.
    drawReportContent(document, content);
    return savePdfFile(ProgramFiles::analyticsFolder().name(),
                       reportFileName(content.businessName, options.mode, options.year, options.monthIndex),
                       document.finish());
}
