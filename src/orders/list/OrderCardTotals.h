#pragma once

#include "data/OrderItemRefs.h"
#include "data/OrderTotals.h"
#include "data/tables/OrdersTable.h"

#include <vector>

// The total and balance an order card shows. An order with items is summed afresh from them with its
// postage; one without items shows its stored total. The balance is what the deposit leaves, never
// below 0.
OrderTotals orderCardTotals(const OrderSummary& order, OrderItemRefs items);
