#pragma once

#include "data/OrderItemInput.h"
#include "data/tables/OrderItemsTable.h"
#include "data/tables/OrdersTable.h"

#include <cstdint>
#include <optional>
#include <vector>

// An order's total and balance, worked out by computeOrderTotals wherever they are shown or stored.
struct OrderTotals {
    double total = 0;
    double balance = 0;
};

// What an order's total and balance are worked out from. An absent postage or deposit counts as 0.
struct OrderAmounts {
    std::vector<double> lineTotals;  // in item order
    std::optional<double> postageFee;
    std::optional<double> deposit;
    // An order kept without items stands by its stored total, which already holds its postage.
    std::optional<double> storedTotal;
};

// Items in the same order: blank descriptions dropped, quantity and prices kept in range, type
// defaulted, notes trimmed. Throws AppError "Order must contain at least one line item" when none is left.
std::vector<OrderItemInput> normalizeOrderItems(const std::vector<OrderItemInput>& items);

// The one rule for every order, whether the editor shows it, the repository stores it or a document
// prints it: total = the line totals + postage, or without items the stored total (0 when none);
// balance = total - deposit, never below 0, and positive infinity when the difference is not a number.
// Postage and deposit count as countedAmount says.
OrderTotals computeOrderTotals(const OrderAmounts& amounts);

// A postage fee or deposit as the totals count it: 0 when below 0. A value that is not a number is
// kept, so the column rules refuse it by name.
double countedAmount(double amount);

// A stored order's postage, deposit and stored total, to which the caller adds its line totals. The
// stored balance is never read.
OrderAmounts storedOrderAmounts(const OrderSummary& order);

// What an order kept without items charged for them: its stored total less its postage, never below 0.
double storedItemsPrice(const OrderSummary& order);

// The amounts of an order being saved: its normalised items and the partial row's postage and deposit.
OrderAmounts savedOrderAmounts(const OrdersCompanion& order, const std::vector<OrderItemInput>& items);

// The caller's order row with the computed total and balance and without an id.
OrdersCompanion applyOrderTotals(OrdersCompanion order, const OrderTotals& totals);

// The partial row that stores a normalised item under its order.
OrderItemsCompanion orderItemCompanion(std::int64_t orderId, const OrderItemInput& item);
