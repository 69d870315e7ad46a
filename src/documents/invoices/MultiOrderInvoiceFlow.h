#pragma once

#include "data/OrderLines.h"
#include "data/tables/MeasurementProfilesTable.h"
#include "data/tables/OrdersTable.h"

#include <QCoroTask>

#include <cstdint>
#include <vector>

class ProviderScope;
class QWidget;

// Lets the user tick some of the customer's orders (those with a balance to pay at first, or all
// when none has one) and makes one invoice of them, reading the chosen orders whole.
QCoro::Task<> openGenerateInvoiceSheet(ProviderScope& scope, QWidget* context, std::int64_t customerId,
                                       std::vector<OrderSummary> orders, std::vector<MeasurementProfile> profiles);

// Makes the invoice of the orders (in the order given) from the stored invoice settings, records it
// once per order, and offers it in the invoice send sheet.
QCoro::Task<> generateMultiOrderInvoice(ProviderScope& scope, QWidget* context, std::int64_t customerId,
                                        std::vector<Order> orders, ProfileLabels labels);
