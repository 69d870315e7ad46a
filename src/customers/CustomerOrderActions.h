#pragma once

#include "data/tables/OrdersTable.h"

#include <QCoroTask>
#include <QPoint>
#include <QString>

class ProviderScope;
class QWidget;

// The context actions of an order on the customer detail: a menu at that point, headed by the
// customer, with "Delete order", then a confirmation; only "Delete" removes the order with its items.
QCoro::Task<> showCustomerOrderActions(ProviderScope& scope, Order order, QString customerName, QPoint at,
                                       QWidget* host);
