/*
 * Runs computeDashboardStats and its helpers on hand-made orders and items, with the day fixed at
 * March 15, 2025, and compares the figures with sums worked out by hand. An order counts in the
 * week, month and year of its placed date, or of its due date if it has none. The money collected
 * on it, its total less its balance, is split over its priced items or else booked to its garment
 * type. The later tests cover the ranking of products, empty input and the choice of year and
 * month.
 */
#include "app/dashboard/DashboardRows.h"
#include "app/dashboard/DashboardSelection.h"
#include "app/dashboard/DashboardStats.h"
#include "app/dashboard/GarmentTotals.h"
#include "app/dashboard/OrderFacts.h"

#include <gtest/gtest.h>

namespace {

const QDate today(2025, 3, 15);

// Month indexes count from 0, so the default selection is March 2025.
DashboardStats statsOf(const std::vector<OrderSummary>& orders, const std::vector<OrderItemSummary>& items = {},
                       int monthIndex = 2, int year = 2025) {
    return computeDashboardStats(items, orders, monthIndex, year, today);
}

// The pointers lead into items, so the vector must outlive them and must not grow meanwhile.
std::vector<const OrderItemSummary*> pointersTo(const std::vector<OrderItemSummary>& items) {
    std::vector<const OrderItemSummary*> pointers;
    for (const OrderItemSummary& item : items) {
        pointers.push_back(&item);
    }
    return pointers;
}

struct SplitCase {
    const char* name;
    QString garment;
    std::vector<OrderItemSummary> items;
    std::vector<GarmentSummary> expected;
};

TEST(DashboardStatsTest, CollectedMoneyIsSharedOutOverPricedItemsOrBookedToTheGarment) {
    // Each case shares out 200. In the first, shirt has 100 of the 400 priced and gets 50, and
    // trousers with 300 gets 150. In the second, the blank item's 200 stays out of the division,
    // so the two shirts take everything.
    const SplitCase cases[] = {
        {"shares by line total, unpriced item ignored",
         "Kurung",
         {makeItem(1, "shirt", 100), makeItem(1, "trousers", 300), makeItem(1, "sash", 0)},
         {{"trousers", 150, 1}, {"shirt", 50, 1}}},
        {"same description adds up, trimmed; blank description ignored",
         "Kurung",
         {makeItem(1, " shirt ", 100), makeItem(1, "shirt", 100), makeItem(1, "  ", 200)},
         {{"shirt", 200, 2}}},
        {"names are compared exactly",
         "Kurung",
         {makeItem(1, "Shirt", 100), makeItem(1, "shirt", 100)},
         {{"Shirt", 100, 1}, {"shirt", 100, 1}}},
        {"no qualifying item: the trimmed garment type", "  Baju Melayu ", {makeItem(1, "x", 0)}, {{"Baju Melayu", 200, 1}}},
        {"blank garment type: Unknown", "   ", {}, {{"Unknown", 200, 1}}},
    };
    for (const SplitCase& c : cases) {
        GarmentTotals totals;
        const OrderSummary order = makeOrder({.total = 300, .balance = 100, .garment = c.garment});
        splitCollectedByGarment(totals, order, 200, pointersTo(c.items));
        EXPECT_EQ(totals.largestFirst(), c.expected) << c.name;
    }
    GarmentTotals untouched;
    // Nothing collected books nothing, not even a row with a zero total.
    splitCollectedByGarment(untouched, makeOrder({}), 0, {});
    EXPECT_TRUE(untouched.largestFirst().empty());
}

TEST(DashboardStatsTest, WeekRangesFollowTheLengthOfTheMonth) {
    struct Case {
        int year, monthIndex, week;
        const char* range;
    };
    // The fifth week is whatever the month has after day 28, which is nothing in a February of 28
    // days. By the Gregorian rule 1900 has no leap day and 2000 has one.
    const Case cases[] = {
        {2025, 2, 0, "1-7"},    {2025, 2, 3, "22-28"}, {2025, 2, 4, "29-31"}, {2025, 3, 4, "29-30"},
        {2024, 1, 4, "29-29"},  {2025, 1, 4, "-"},     {2025, 1, 3, "22-28"}, {1900, 1, 4, "-"},
        {2000, 1, 4, "29-29"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(weekDayRange(c.year, c.monthIndex, c.week), c.range) << c.year << "/" << c.monthIndex << "/" << c.week;
    }
    const DashboardStats february = statsOf({makeOrder({.placed = QDate(2025, 2, 28), .total = 50})}, {}, 1);
    EXPECT_EQ(february.weeks[4].dayRange, "-");
    EXPECT_EQ(february.weeks[4].orderCount, 0);
    EXPECT_EQ(february.weeks[3].label, "W4");
    EXPECT_EQ(february.weeks[3].orderCount, 1);
    EXPECT_EQ(february.weeks[3].collected, 50);
}

TEST(DashboardStatsTest, StatusCountsTreatDueTodayAsNotOverdue) {
    const DashboardStats stats = statsOf({
        makeOrder({.id = 1, .due = today, .status = "new"}),
        makeOrder({.id = 2, .due = today.addDays(-1), .status = "Cutting"}),
        makeOrder({.id = 3, .due = today.addDays(-9), .status = "picked up"}),
        makeOrder({.id = 4, .due = today.addDays(-9), .status = "cancelled"}),
        makeOrder({.id = 5, .due = today.addDays(3), .status = "pola"}),
        makeOrder({.id = 6, .due = today.addDays(3), .status = "siap"}),
    });
    // Orders 1, 2, 5 and 6 are active; the picked-up order is completed and the cancelled one is
    // neither. Of the three orders past their due day only order 2 is still active, so it alone is
    // overdue.
    EXPECT_EQ(stats.activeCount, 4);
    EXPECT_EQ(stats.completedCount, 1);
    EXPECT_EQ(stats.overdueCount, 1);
    const std::vector<std::pair<QString, int>> byStatus = {
        {"Not started", 1}, {"Pattern", 1}, {"Cutting", 1}, {"In progress", 1}, {"Ready", 0}};
    // Statuses without orders stay in the list with 0. The counts add up to activeCount, so siap
    // has landed under a status other than Ready.
    EXPECT_EQ(stats.activeByStatus, byStatus);
}

TEST(DashboardStatsTest, MoneyAndCountsFollowTheReferenceDayOfTheSelectedPeriod) {
    const std::vector<OrderSummary> orders = {
        // Placed by its due day: March 29, week 5.
        makeOrder({.id = 1, .due = QDate(2025, 3, 29), .total = 300, .balance = 100, .postage = 8}),
        // Day 28 is still week 4; cancelled orders count in the sales.
        makeOrder({.id = 2, .placed = QDate(2025, 3, 28), .total = 100, .status = "cancelled", .garment = "Jubah"}),
        // No total: nothing collected, yet its balance is owed.
        makeOrder({.id = 3, .placed = QDate(2025, 3, 1), .balance = 40}),
        // Balance over the total: nothing collected.
        makeOrder({.id = 4, .placed = QDate(2025, 3, 2), .total = 50, .balance = 60}),
        // Another month and another year.
        makeOrder({.id = 5, .placed = QDate(2025, 1, 10), .total = 70, .postage = -5}),
        makeOrder({.id = 6, .placed = QDate(2024, 3, 10), .total = 90, .balance = 10, .postage = 12}),
    };
    // The last item belongs to order 99, which is not among the orders, so it must not reach the
    // products.
    const std::vector<OrderItemSummary> items = {makeItem(1, "shirt", 100), makeItem(1, "trousers", 300),
                                          makeItem(1, "sash", 0), makeItem(99, "elsewhere", 10)};
    const DashboardStats stats = statsOf(orders, items);

    EXPECT_EQ(stats.ordersInYear, 5);
    EXPECT_EQ(stats.ordersInMonth, 4);
    // Orders 3 and 4 count here though nothing was collected on them; collectedCountByWeek leaves
    // them out.
    EXPECT_EQ((std::array<int, 5>{2, 0, 0, 1, 1}), stats.ordersByWeek);
    EXPECT_EQ(stats.ordersByMonth[0], 1);
    EXPECT_EQ(stats.ordersByMonth[2], 4);
    // Balances are added up whatever the year: the last 10 is from order 6, placed in 2024.
    EXPECT_DOUBLE_EQ(stats.outstandingBalance, 100 + 40 + 60 + 10);
    // Order 5's negative fee is not subtracted, and order 6's 12 belongs to another year.
    EXPECT_DOUBLE_EQ(stats.postageInYear, 8);
    // Order 1 brings 200 and order 2 brings 100; order 5 adds its 70 to the year alone.
    EXPECT_DOUBLE_EQ(stats.collectedInMonth, 300);
    EXPECT_DOUBLE_EQ(stats.collectedInYear, 370);
    EXPECT_EQ((std::array<double, 5>{0, 0, 0, 100, 200}), stats.collectedByWeek);
    EXPECT_EQ((std::array<int, 5>{0, 0, 0, 1, 1}), stats.collectedCountByWeek);
    EXPECT_DOUBLE_EQ(stats.collectedByMonth[0], 70);
    EXPECT_DOUBLE_EQ(stats.collectedByMonth[2], 300);
    EXPECT_EQ(stats.collectedCountByMonth[2], 2);
    EXPECT_EQ(stats.collectedCountInYear, 3);
    const std::vector<GarmentSummary> products = {
        {"trousers", 150, 1}, {"Jubah", 100, 1}, {"Baju Kurung", 70, 1}, {"shirt", 50, 1}};
    // Products cover the whole year, hence the 70 for Baju Kurung from January's order 5.
    EXPECT_EQ(stats.products, products);
    const std::vector<GarmentSummary> lastWeek = {{"trousers", 150, 1}, {"shirt", 50, 1}};
    EXPECT_EQ(stats.weeks[4].products, lastWeek);
    EXPECT_EQ(stats.weeks[4].dayRange, "29-31");
}

TEST(DashboardStatsTest, ItemsAreFoundForTheirOrderWhereverTheyStandInTheList) {
    // Order 1's items are split by order 2's; the ids come in no particular order.
    const std::vector<OrderItemSummary> items = {makeItem(5, "cap", 10), makeItem(1, "shirt", 100), makeItem(2, "kain", 50),
                                          makeItem(1, "trousers", 300), makeItem(1, "shirt", 100)};
    const DashboardStats stats = statsOf({makeOrder({.id = 2, .placed = QDate(2025, 3, 1), .total = 50}),
                                          makeOrder({.id = 1, .placed = QDate(2025, 3, 2), .total = 500})},
                                         items);
    // Order 1's 500 is divided by its own items of 100, 300 and 100, so shirt gets 200 from two
    // items. The cap's order 5 is not in the list.
    const std::vector<GarmentSummary> products = {{"trousers", 300, 1}, {"shirt", 200, 2}, {"kain", 50, 1}};
    EXPECT_EQ(stats.products, products);
}

TEST(DashboardStatsTest, EqualTotalsKeepTheOrderTheyWereFirstBookedIn) {
    const DashboardStats stats = statsOf({
        makeOrder({.id = 1, .placed = QDate(2025, 3, 1), .total = 20, .garment = "Zip"}),
        makeOrder({.id = 2, .placed = QDate(2025, 3, 2), .total = 50, .garment = "Kebaya"}),
        makeOrder({.id = 3, .placed = QDate(2025, 3, 3), .total = 20, .garment = "Apron"}),
        makeOrder({.id = 4, .placed = QDate(2025, 3, 4), .total = 20, .garment = "Baju"}),
    });
    // Kebaya leads with 50. The three at 20 stay as booked, where sorting by name would put Zip
    // last.
    std::vector<QString> names;
    for (const GarmentSummary& product : stats.products) {
        names.push_back(product.name);
    }
    EXPECT_EQ(names, (std::vector<QString>{"Kebaya", "Zip", "Apron", "Baju"}));
}

TEST(DashboardStatsTest, WeekProductsCountNegativeTotalsWhenTheBalanceIsBelowThem) {
    // Only the week's products take an order whose total is not positive but exceeds its balance.
    const DashboardStats stats =
        statsOf({makeOrder({.placed = QDate(2025, 3, 3), .total = -10, .balance = -30, .garment = "Odd"})});
    // The amount is -10 less -30, which is 20.
    EXPECT_EQ(stats.weeks[0].products, (std::vector<GarmentSummary>{{"Odd", 20, 1}}));
    EXPECT_EQ(stats.collectedByWeek[0], 0);
    EXPECT_TRUE(stats.products.empty());
}

TEST(DashboardStatsTest, NoOrdersGiveZerosAndTheCurrentYear) {
    const DashboardStats stats = statsOf({}, {}, 3);
    EXPECT_EQ(stats.ordersInYear, 0);
    EXPECT_EQ(stats.outstandingBalance, 0);
    EXPECT_TRUE(stats.products.empty());
    // Month index 3 is April, whose 30 days leave two for the fifth week. The ranges are filled in
    // even without orders.
    EXPECT_EQ(stats.weekDayRanges[4], "29-30");
    EXPECT_EQ(stats.activeWithStatus("Ready"), 0);
    EXPECT_EQ(dashboardYears({}, 2025), std::vector<int>{2025});
}

TEST(DashboardStatsTest, SelectionFallsBackToTheNewestYearAndTheCurrentMonth) {
    const std::vector<OrderSummary> orders = {makeOrder({.id = 1, .placed = QDate(2024, 5, 1)}),
                                       makeOrder({.id = 2, .due = QDate(2025, 1, 1)}),
                                       makeOrder({.id = 3, .placed = QDate(2024, 9, 1)})};
    // Order 2 has no placed date, so its due date supplies 2025. The two orders of 2024 give one
    // entry, and the 2030 passed in is not added when orders supply the years.
    const std::vector<int> years = dashboardYears(orderFactsOf(orders), 2030);
    EXPECT_EQ(years, (std::vector<int>{2025, 2024}));

    DashboardSelection selection;
    EXPECT_EQ(selection.effectiveYear(years), 2025);
    EXPECT_EQ(selection.effectiveMonthIndex(today), 2);
    selection.selectedYear = 2023;
    selection.selectedMonthIndex = 11;
    // 2023 is not among the years, so the newest one stands in, while the month chosen with it is
    // kept.
    EXPECT_EQ(selection.effectiveYear(years), 2025);
    EXPECT_EQ(selection.effectiveMonthIndex(today), 11);
    selection.selectedYear = 2024;
    EXPECT_EQ(selection.effectiveYear(years), 2024);
}

}  // namespace
