#pragma once

#include <QCoroTask>
#include <QString>

#include <cstdint>
#include <optional>

class ProviderScope;
class QWidget;

// The customer detail's add button: a sheet of what can be added for the customer; each entry opens
// its editor for a new record of that customer.
QCoro::Task<> showCustomerAddMenu(ProviderScope& scope, std::int64_t customerId,
                                  std::optional<QString> customerName, QWidget* host);
