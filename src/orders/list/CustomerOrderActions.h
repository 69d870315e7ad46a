#pragma once

#include "data/tables/OrdersTable.h"

#include <QCoroTask>
#include <QPoint>
#include <QString>

#include <cstdint>

class ProviderScope;
class QWidget;

// The context menu of a customer's order card at that point of the screen, headed by the customer's name:
// "View images", which opens the order's image screen under the customer, and "Delete order", which asks
// before it deletes.
QCoro::Task<> showCustomerOrderActions(ProviderScope& scope, std::int64_t customerId, QString customerName,
                                       OrderSummary order, QPoint at, QWidget* host);
