/*
 * Adds up the dashboard's figures for one period, order by order, and can add another tally to
 * itself. The sums gather in a DashboardStats, while products gather apart in one set of totals
 * per week and one for the year. stats() joins the two and fills in what can be derived, such as
 * labels, day ranges and the year's count of collected orders. Tallies may be added together only
 * when they are for the same period, as their weeks and months are matched by position.
 */
#include "app/dashboard/DashboardTally.h"

#include "app/dashboard/OrderFacts.h"

#include <algorithm>
#include <functional>

namespace {

// Days 1 to 7 give 0, day 8 gives 1 and day 31 gives 4, so a valid day always fits the five weeks.
int weekOfDay(int day) { return (day - 1) / 7; }

template <class T, std::size_t n>
void addEach(std::array<T, n>& into, const std::array<T, n>& from) {
    std::transform(into.begin(), into.end(), from.begin(), into.begin(), std::plus<>());
}

}  // namespace

DashboardTally::DashboardTally(const DashboardPeriod& period) : period_(period) {
    // Every working status gets an entry, even at zero. The fixed order lets a fact's workingIndex
    // point straight at its entry and lets two tallies be added place by place.
    for (const QString& status : workingStatuses()) {
        sums_.activeByStatus.emplace_back(status, 0);
    }
}

// The checks narrow step by step: status counts and the outstanding balance take orders of any
// year, the next figures only those of the period's year, and the last ones only orders with money
// collected.
void DashboardTally::add(const OrderSummary& order, const OrderFacts& fact, const std::vector<const OrderItemSummary*>& items) {
    DashboardStats& s = sums_;
    if (fact.active) {
        ++s.activeCount;
        // An active order with a negative index has no entry in the grid but still counts as
        // active.
        if (fact.workingIndex >= 0) {
            ++s.activeByStatus[std::size_t(fact.workingIndex)].second;
        }
        // The due day against today's date, so an order due today is not yet overdue.
        if (fact.dueDay < period_.today) {
            ++s.overdueCount;
        }
    }
    if (fact.completed) {
        ++s.completedCount;
    }
    if (fact.balance > 0) {
        s.outstandingBalance += fact.balance;
    }
    if (fact.year != period_.year) {
        return;
    }
    // Facts count months from 1, the arrays and the period from 0.
    const int m = fact.month - 1;
    const bool inMonth = m == period_.monthIndex;
    const int week = weekOfDay(fact.day);
    ++s.ordersByMonth[m];
    ++s.ordersInYear;
    if (inMonth) {
        ++s.ordersInMonth;
        ++s.ordersByWeek[week];
    }
    if (fact.postageFee > 0) {
        s.postageInYear += fact.postageFee;
    }
    // A total of 200 with a balance of 50 gives 150 collected. An order without a total gives 0
    // and stops at the check below, so the total can be read freely after it.
    const double collected = fact.totalPrice ? *fact.totalPrice - fact.balance : 0;
    if (!(collected > 0)) {
        return;
    }
    // A week's products count whatever the total is; the month, week and year sums need a positive
    // total as well.
    if (inMonth) {
        splitCollectedByGarment(weekProducts_[week], order, collected, items);
    }
    // A total of 0 with a balance of -20 gives 20 collected, which reaches the week's products but
    // none of the sums.
    if (!(*fact.totalPrice > 0)) {
        return;
    }
    s.collectedByMonth[m] += collected;
    ++s.collectedCountByMonth[m];
    splitCollectedByGarment(yearProducts_, order, collected, items);
    if (inMonth) {
        s.collectedByWeek[week] += collected;
        ++s.collectedCountByWeek[week];
        s.collectedInMonth += collected;
    }
    s.collectedInYear += collected;
}

void DashboardTally::add(const DashboardTally& other) {
    DashboardStats& s = sums_;
    const DashboardStats& o = other.sums_;
    s.activeCount += o.activeCount;
    s.completedCount += o.completedCount;
    s.overdueCount += o.overdueCount;
    // Both lists were filled from workingStatuses, so equal places mean equal statuses.
    for (std::size_t i = 0; i < s.activeByStatus.size(); ++i) {
        s.activeByStatus[i].second += o.activeByStatus[i].second;
    }
    s.ordersInMonth += o.ordersInMonth;
    s.ordersInYear += o.ordersInYear;
    s.outstandingBalance += o.outstandingBalance;
    s.collectedInMonth += o.collectedInMonth;
    s.collectedInYear += o.collectedInYear;
    addEach(s.collectedByMonth, o.collectedByMonth);
    addEach(s.collectedCountByMonth, o.collectedCountByMonth);
    addEach(s.ordersByMonth, o.ordersByMonth);
    addEach(s.collectedByWeek, o.collectedByWeek);
    addEach(s.collectedCountByWeek, o.collectedCountByWeek);
    addEach(s.ordersByWeek, o.ordersByWeek);
    s.postageInYear += o.postageInYear;
    for (std::size_t week = 0; week < weekProducts_.size(); ++week) {
        weekProducts_[week].add(other.weekProducts_[week]);
    }
    yearProducts_.add(other.yearProducts_);
}

DashboardStats DashboardTally::stats() const {
    // Works on a copy, so the tally itself stays as it was and can take more orders.
    DashboardStats stats = sums_;
    for (int j = 0; j < DashboardStats::weekCount; ++j) {
        stats.weekDayRanges[j] = weekDayRange(period_.year, period_.monthIndex, j);
        // The values follow the order of WeekSummary's fields; a field added or moved there has to
        // be matched here.
        stats.weeks[j] = {j,
                          QStringLiteral("W%1").arg(j + 1),
                          stats.weekDayRanges[j],
                          stats.collectedByWeek[j],
                          stats.collectedCountByWeek[j],
                          stats.ordersByWeek[j],
                          weekProducts_[j].largestFirst()};
    }
    stats.products = yearProducts_.largestFirst();
    // Derived from the months at the end, which is why neither add keeps this count.
    for (int count : stats.collectedCountByMonth) {
        stats.collectedCountInYear += count;
    }
    return stats;
}
