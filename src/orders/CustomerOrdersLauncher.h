#pragma once

#include <QCoroTask>
#include <QString>

#include <cstdint>
#include <optional>

class ProviderScope;
class QWidget;

// Pushes every order of the customer over the page that holds the host and waits until it has left
// the stack. The name is the one the customer's page was opened with, perhaps none.
QCoro::Task<> openCustomerOrders(ProviderScope& scope, QWidget* host, std::int64_t customerId,
                                 std::optional<QString> customerName);
