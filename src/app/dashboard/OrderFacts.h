#pragma once

#include "data/sql/RowFactsCache.h"
#include "data/sql/SharedRows.h"
#include "data/tables/OrdersTable.h"

#include <QDate>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// What the dashboard's figures need of one order: its local days and what its status text says, which
// take work to find out, and its money. Kept small and together, since a large shop has one for each of
// tens of thousands of orders and a walk over them should not touch every order's whole row.
struct OrderFacts {
    QDate dueDay;
    double balance = 0;
    double postageFee = 0;
    std::optional<double> totalPrice;
    int year = 0;  // of the reference day
    std::int8_t month = 0;
    std::int8_t day = 0;
    bool active = false;
    bool completed = false;
    std::int8_t workingIndex = -1;  // in workingStatuses(), -1 for the others

    bool operator==(const OrderFacts&) const = default;
};

// The facts of each order, in the orders' order.
FactsList<OrderFacts> orderFactsOf(const SharedRows<OrderSummary>& orders);

// The lowest id of the orders of the latest year (by their reference days), none without orders; the
// orders in id order. Found from their moments with one local day worked out, not one per order, so
// it is known before the facts are.
std::optional<std::int64_t> lowestOrderIdOfLatestYear(const SharedRows<OrderSummary>& orders);

// The facts of the latest orders delivered: only the rows a save wrote are worked out again.
class OrderFactsCache {
public:
    // changes are those since the orders of the call before.
    const FactsList<OrderFacts>& factsOf(const SharedRows<OrderSummary>& orders,
                                         const RowChanges& changes = RowChanges::unknown());
    // dashboardYears of the latest facts, kept as a count of orders per year: a save counts only the
    // orders it wrote.
    std::vector<int> years(int currentYear) const;
    // At most the lowest id of the orders of the year (orders that left it may still count); none when
    // the year has no orders.
    std::optional<std::int64_t> lowestOrderIdOf(int year) const;

private:
    struct YearCount {
        int orders = 0;
        std::int64_t lowestId = 0;
    };

    void countYears(const SharedRows<OrderSummary>& orders, const FactsList<OrderFacts>& facts);
    void countIn(int year, std::int64_t orderId, int orders);

    RowFactsCache<OrderSummary, OrderFacts> cache_;
    std::map<int, YearCount, std::greater<>> ordersByYear_;  // latest first
};
