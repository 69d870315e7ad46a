/*
 * Turns the user's picks, which may be missing or out of date, into a year and month that can be
 * shown.
 */
#include "app/dashboard/DashboardSelection.h"

#include <algorithm>

int DashboardSelection::effectiveYear(const std::vector<int>& years) const {
    if (selectedYear && std::find(years.begin(), years.end(), *selectedYear) != years.end()) {
        return *selectedYear;
    }
    // With years 2024 and 2023, a selected 2021 gives 2024.
    return years.front();
}

int DashboardSelection::effectiveMonthIndex(const QDate& today) const {
    return std::clamp(selectedMonthIndex.value_or(today.month() - 1), 0, 11);
}
