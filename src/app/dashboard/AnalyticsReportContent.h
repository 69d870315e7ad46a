#pragma once

#include "app/dashboard/AnalyticsReportOptions.h"
#include "app/dashboard/DashboardStats.h"

#include <QImage>

#include <optional>
#include <vector>

class PdfDocument;

struct ReportContentInput {
    const DashboardStats& stats;
    const AnalyticsReportOptions& options;
    QString businessName;
    std::optional<QImage> logo;
    std::vector<Order> periodOrders;  // whole: the report prints columns the lists do not hold
};

// The report's pages: the title, period and company, the collected summary; then on pages of their own
// the monthly table, the line charts, the sales by product and the period's orders. The fixed texts are
// the same in every language; month names follow the locale.
void drawReportContent(PdfDocument& document, const ReportContentInput& input);
