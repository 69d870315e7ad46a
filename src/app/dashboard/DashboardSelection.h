#pragma once

#include "app/dashboard/AnalyticsReportMode.h"

#include <QDate>

#include <optional>
#include <vector>

// What the user picked on the home dashboard; starts empty each time the dashboard is created.
struct DashboardSelection {
    std::optional<int> selectedYear;
    std::optional<int> selectedMonthIndex;  // 0 = January
    AnalyticsReportMode reportMode = AnalyticsReportMode::month;

    // The selected year when the orders have it, else the newest of the years (never empty). A year
    // that is not offered stays selected and counts again once such an order reappears.
    int effectiveYear(const std::vector<int>& years) const;
    // The selected month, else today's, within 0-11.
    int effectiveMonthIndex(const QDate& today) const;
};
