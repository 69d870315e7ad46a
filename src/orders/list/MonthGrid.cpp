#include "orders/list/MonthGrid.h"

#include "orders/list/OrderRangeFilter.h"

#include <algorithm>

QDate MonthGrid::dayAt(int cell) const {
    const int day = cell - leadingEmptyCells + 1;
    return day >= 1 && day <= dayCount ? firstDay.addDays(day - 1) : QDate();
}

MonthGrid buildMonthGrid(const QDate& month, const FactsList<OrderListFacts>& orders, const QDate& today) {
    MonthGrid grid;
    grid.firstDay = QDate(month.year(), month.month(), 1);
    grid.leadingEmptyCells = grid.firstDay.dayOfWeek() - 1;
    grid.dayCount = grid.firstDay.daysInMonth();
    // No orders (none yet, or not read yet), no day's start needed: each asks the C library for the zone.
    if (orders.empty()) {
        return grid;
    }
    // An order falls on the last day whose start is not after its due time: the month's day starts are
    // worked out once, not each order's local day.
    std::vector<qint64> dayStarts;
    for (int day = 0; day <= grid.dayCount; ++day) {
        dayStarts.push_back(dayStartTime(grid.firstDay.addDays(day)));
    }
    const qint64 todayStarts = dayStartTime(today);
    for (const OrderListFacts& order : orders) {
        if (order.dueTime < dayStarts.front() || order.dueTime >= dayStarts.back()) {
            continue;
        }
        const auto after = std::upper_bound(dayStarts.begin(), dayStarts.end(), order.dueTime);
        MonthGrid::Day& day = grid.days[std::size_t(after - dayStarts.begin() - 1)];
        ++day.dueCount;
        day.overdue = day.overdue || (order.active && order.dueTime < todayStarts);
    }
    return grid;
}

QString monthTitle(const QDate& month) {
    return month.toString(QStringLiteral("yyyy-MM"));
}
