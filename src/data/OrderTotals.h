#pragma once

#include "data/OrderItemInput.h"
#include "data/tables/OrderItemsTable.h"
#include "data/tables/OrdersTable.h"

#include <cstdint>
#include <vector>

// The one rule set every saved order passes through: cleaned-up items, and a total and balance
// computed from them whatever the caller put in.
struct OrderTotals {
    double total = 0;
    double balance = 0;
};

// Items in the same order: blank descriptions dropped, quantity and prices kept in range, type
// defaulted, notes trimmed. Throws AppError "Order must contain at least one line item" when none is left.
std::vector<OrderItemInput> normalizeOrderItems(const std::vector<OrderItemInput>& items);

// total = sum of line totals + postage; balance = total - deposit, never below 0.
OrderTotals computeOrderTotals(const std::vector<OrderItemInput>& items, double postageFee, double deposit);

// The value of a present field, 0 when absent.
double companionDoubleOrZero(const Value<double>& field);

// The caller's order row with the computed total and balance and without an id.
OrdersCompanion applyOrderTotals(OrdersCompanion order, const OrderTotals& totals);

// The partial row that stores a normalised item under its order.
OrderItemsCompanion orderItemCompanion(std::int64_t orderId, const OrderItemInput& item);
