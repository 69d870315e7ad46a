#pragma once

#include "data/tables/OrdersTable.h"

#include <QCoroTask>

class ProviderScope;
class QWidget;

// The long-press actions of an order on the customer detail: a sheet with "Delete order", then a
// confirmation; only "Delete" removes the order with its items.
QCoro::Task<> showCustomerOrderActions(ProviderScope& scope, Order order, QWidget* host);
