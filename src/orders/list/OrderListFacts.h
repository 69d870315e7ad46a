#pragma once

#include "data/sql/RowFactsCache.h"
#include "data/sql/SharedRows.h"
#include "data/tables/OrdersTable.h"

#include <QtGlobal>

#include <cstdint>
#include <vector>

// What the orders list and the calendar read of every order, each time an order is saved: its due time
// and what its status says. Kept small, one per order of the shop, in 8 bytes: a list of a large shop
// is made in pages the system hands over one by one, and fewer of them open it sooner. Days are
// compared by the due time against the local starts of the days in question, so no order's local day
// is worked out and the facts hold in any time zone.
struct OrderListFacts {
    qint64 dueTime : 62 = 0;  // milliseconds since the epoch
    bool active : 1 = false;
    bool completed : 1 = false;

    bool operator==(const OrderListFacts&) const = default;
};
static_assert(sizeof(OrderListFacts) == 8);

OrderListFacts orderListFactsOf(const OrderSummary& order);

// The facts of each order, in the orders' order.
FactsList<OrderListFacts> orderListFactsOf(const SharedRows<OrderSummary>& orders);

// The same for the latest orders delivered, kept in the cache: only the rows a save wrote are worked out
// again. changes are those since the orders of the call before.
const FactsList<OrderListFacts>& orderListFactsOf(RowFactsCache<OrderSummary, OrderListFacts>& cache,
                                                  const SharedRows<OrderSummary>& orders,
                                                  const RowChanges& changes = RowChanges::unknown());
