#pragma once

#include "data/tables/OrdersTable.h"
#include "orders/list/OrderListFacts.h"
#include "orders/list/OrdersRange.h"

#include <QDate>

#include <cstddef>
#include <vector>

// Today's local date, from the program's clock.
QDate localToday();

// The moment a local day starts, in milliseconds since the epoch: an order is due on that day or
// later when its due time is not before it.
qint64 dayStartTime(const QDate& day);

// The local calendar day an order is due; every rule that compares an order with a day uses it.
QDate dueDayOf(const OrderSummary& order);

// Active work due on a day before today.
bool isOverdueOn(const OrderSummary& order, const QDate& today);

// Negative, zero or positive as a's due time lies before, at or after b's.
int compareOrdersByDueDate(const OrderSummary& a, const OrderSummary& b);

// Whether a range shows an order, by its facts (see filterOrdersByRange).
bool rangeShows(const OrderListFacts& order, OrdersRange range, const DateRange& dateRange, const QDate& today);

// Where among the orders (by their facts) the ones a range shows are, in the order they are shown, by
// due time. A window
// starting today shows the active orders due before today first (whatever the window), then every order
// due from today to the window's last day, whatever its status. A picked range shows the orders due on
// its days, both ends included, and lifts no overdue order.
std::vector<std::size_t> filterOrdersByRange(const FactsList<OrderListFacts>& orders, OrdersRange range,
                                             const DateRange& dateRange, const QDate& today);
