#pragma once

#include "app/dashboard/GarmentSummary.h"
#include "data/sql/FactsList.h"
#include "data/sql/SharedRows.h"
#include "data/tables/OrderItemsTable.h"
#include "data/tables/OrdersTable.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

class GarmentTotals;
struct OrderFacts;

// One week of the selected month: days 1-7 are week 0, 8-14 week 1, ... 29-31 week 4.
struct WeekSummary {
    int index = 0;
    QString label;     // "W1" to "W5"
    QString dayRange;  // "1-7", "29-30", or "-" when the month has no such days
    double collected = 0;
    int collectedCount = 0;
    int orderCount = 0;
    std::vector<GarmentSummary> products;  // largest first

    bool operator==(const WeekSummary&) const = default;
};

// The statuses counted on the dashboard's status grid, in the grid's order.
const QStringList& workingStatuses();

// Every figure of the home dashboard and the analytics report for one year and one month of it.
// "Collected" is total price minus balance, counted only when both the total and that difference are
// positive; orders are placed in time by the day they were placed, or by their due day when that is
// missing.
struct DashboardStats {
    static constexpr int weekCount = 5;

    int activeCount = 0;
    int completedCount = 0;
    int overdueCount = 0;
    // Active orders per status, always the five working statuses in their working order.
    std::vector<std::pair<QString, int>> activeByStatus;
    int ordersInMonth = 0;
    int ordersInYear = 0;
    double outstandingBalance = 0;
    double collectedInMonth = 0;
    double collectedInYear = 0;
    std::array<double, 12> collectedByMonth{};
    std::array<int, 12> collectedCountByMonth{};
    std::array<int, 12> ordersByMonth{};
    int collectedCountInYear = 0;
    std::array<double, weekCount> collectedByWeek{};
    std::array<int, weekCount> collectedCountByWeek{};
    std::array<int, weekCount> ordersByWeek{};
    std::array<QString, weekCount> weekDayRanges;
    std::array<WeekSummary, weekCount> weeks;
    double postageInYear = 0;
    std::vector<GarmentSummary> products;  // over the year, largest first

    // The count of the status key, 0 for a key that is not there.
    int activeWithStatus(const QString& status) const;

    bool operator==(const DashboardStats&) const = default;
};

// The figures for month index 0-11 of the year, worked out afresh. The items may include items of other
// orders; they are only looked up by order id. Today decides which orders are overdue.
DashboardStats computeDashboardStats(const SharedRows<OrderItemSummary>& items, const SharedRows<OrderSummary>& orders,
                                     int monthIndex, int year, const QDate& today);

// Books the collected amount of an order to its products: shared out over its priced, described items
// by line total, or to its garment type ("Unknown" when blank) when it has none. Nothing for amount <= 0.
void splitCollectedByGarment(GarmentTotals& totals, const OrderSummary& order, double amount,
                             const std::vector<const OrderItemSummary*>& items);

// The local calendar day of orderReferenceMoment.
QDate orderReferenceDay(const OrderSummary& order);

// The distinct years of the orders' reference days, newest first; the current year alone when there
// are no orders.
std::vector<int> dashboardYears(const FactsList<OrderFacts>& facts, int currentYear);

// "1-7", "8-14", ... for week 0-4 of month index 0-11; the last week of a short month is cut at its
// last day, and is "-" when the month has no 29th.
QString weekDayRange(int year, int monthIndex, int week);
