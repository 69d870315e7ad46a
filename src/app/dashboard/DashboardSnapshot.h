#pragma once

#include "app/dashboard/AnalyticsReportMode.h"
#include "app/dashboard/DashboardStats.h"

#include <QDate>
#include <QString>

#include <vector>

class DashboardStatsCache;
struct DashboardRows;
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

// The figures of the rows for the selection, from the cache of the figures shown before. years: the
// years the orders were placed in, newest first (OrderFactsCache::years).
DashboardSnapshot makeDashboardSnapshot(DashboardStatsCache& cache, const DashboardRows& rows,
                                        std::vector<int> years, const DashboardSelection& selection,
                                        const QDate& today, const QString& localeName);
