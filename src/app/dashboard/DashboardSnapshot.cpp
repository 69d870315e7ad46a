/*
 * Gathers one build of the dashboard: it settles the year and month first, then asks the cache for
 * the figures of exactly that period.
 */
#include "app/dashboard/DashboardSnapshot.h"

#include "app/dashboard/DashboardSelection.h"
#include "app/dashboard/DashboardStatsCache.h"
#include "app/dashboard/MonthName.h"

#include <utility>

DashboardSnapshot makeDashboardSnapshot(DashboardStatsCache& cache, const DashboardRows& rows,
                                        std::vector<int> years, const DashboardSelection& selection,
                                        const QDate& today, const QString& localeName) {
    DashboardSnapshot snapshot;
    snapshot.years = std::move(years);
    // Reads the list from the snapshot, since the parameter has just been moved from.
    snapshot.year = selection.effectiveYear(snapshot.years);
    snapshot.monthIndex = selection.effectiveMonthIndex(today);
    snapshot.stats = cache.statsOf(rows, {snapshot.monthIndex, snapshot.year, today});
    // QDate counts months from 1, so index 0 becomes January.
    snapshot.monthLabel = monthName(QDate(snapshot.year, snapshot.monthIndex + 1, 1), localeName, true);
    snapshot.reportMode = selection.reportMode;
    return snapshot;
}
