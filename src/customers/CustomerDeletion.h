#pragma once

#include "data/tables/CustomersTable.h"

#include <QCoroTask>

#include <cstdint>

class ProviderScope;
class QWidget;

// The confirmation text for deleting a customer with P profiles and O orders; the short form when
// both are 0.
QString deleteCustomerMessage(const QString& name, std::int64_t profiles, std::int64_t orders, bool malay);

// Counts the customer's profiles and orders, asks, and on "Delete" removes the customer: with
// everything that belongs to it when it has profiles or orders, otherwise the customer row with its
// quotations and images. Failures reach the caller.
QCoro::Task<> confirmAndDeleteCustomer(ProviderScope& scope, Customer customer, QWidget* host);
