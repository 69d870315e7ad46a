#pragma once

#include "data/AppDatabase.h"
#include "data/tables/CustomersTable.h"

#include <cstdint>
#include <optional>
#include <vector>

// Reads, watches and writes customers; deletes a customer together with what belongs to it.
class CustomersRepository {
public:
    explicit CustomersRepository(AppDatabase& db) : db_(db) {}

    std::int64_t insertCustomer(const CustomersCompanion& customer);
    std::vector<Customer> getAllCustomers();
    LiveQuery<Customer>* watchAllCustomers(QObject* owner);
    std::optional<Customer> getCustomerById(std::int64_t id);
    std::int64_t updateCustomer(std::int64_t id, const CustomersCompanion& customer);
    // Deletes the customer row with its quotations and images (the rows a customer without profiles or
    // orders can still have), in one transaction. Returns the number of customer rows deleted.
    std::int64_t deleteCustomer(std::int64_t id);
    std::int64_t countOrdersOfCustomer(std::int64_t id);
    std::int64_t countProfilesOfCustomer(std::int64_t id);
    // Deletes the customer's images, invoice files, quotations, order items, orders, profiles and then
    // the customer, in one transaction.
    void deleteCustomerWithDependants(std::int64_t id);

private:
    std::int64_t count(const QString& sql, std::int64_t customerId);

    AppDatabase& db_;
};
