#pragma once

#include "app/dashboard/AnalyticsReportMode.h"
#include "app/dashboard/DashboardStats.h"

#include <QDate>
#include <QString>

#include <vector>

struct DashboardSelection;

// Everything one build of the dashboard shows: the figures and the period they are for.
struct DashboardSnapshot {
    DashboardStats stats;
    std::vector<int> years;  // newest first, never empty
    int year = 0;            // the effective year
    int monthIndex = 0;      // the effective month, 0-11
    QString monthLabel;      // the month's short name in the locale
    AnalyticsReportMode reportMode = AnalyticsReportMode::month;
};

// The figures of the orders for the selection; facts are the orders' facts, one for each in its order.
DashboardSnapshot makeDashboardSnapshot(const SharedRows<Order>& orders, const std::vector<OrderFacts>& facts,
                                        const ItemsByOrder& items, const DashboardSelection& selection,
                                        const QDate& today, const QString& localeName);
