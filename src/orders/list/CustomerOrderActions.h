#pragma once

#include "data/tables/OrdersTable.h"

#include <QCoroTask>

#include <cstdint>

class ProviderScope;
class QWidget;

// The context action of a customer's order card: a sheet with "View images", which opens the order's
// image screen under the customer, and "Delete order", which asks before it deletes.
QCoro::Task<> showCustomerOrderActions(ProviderScope& scope, std::int64_t customerId, Order order, QWidget* host);
