/*
 * Passes customer reads and writes to the shared database and adds two deletes that differ in
 * reach. The smaller one leaves orders and profiles alone, so the two counts tell whether it is
 * enough; the larger one clears those as well. Each delete groups its statements in one
 * transaction that ends with an explicit commit.
 */
#include "data/CustomersRepository.h"

namespace {

// Has no closing semicolon because it is set inside the parentheses of an IN clause.
const QString orderIdsOfCustomer = QStringLiteral("SELECT id FROM orders WHERE customer_id = ?");

}  // namespace

std::int64_t CustomersRepository::insertCustomer(const CustomersCompanion& customer) {
    return db_.insert(customer);
}

std::vector<Customer> CustomersRepository::getAllCustomers() {
    return db_.select<Customer>(QStringLiteral("SELECT * FROM customers;"));
}

LiveQuery<Customer>* CustomersRepository::watchAllCustomers(QObject* owner) {
    return db_.watchTable<Customer>(owner);
}

std::optional<Customer> CustomersRepository::getCustomerById(std::int64_t id) {
    return db_.selectOne<Customer>(QStringLiteral("SELECT * FROM customers WHERE id = ?;"), {id});
}

std::int64_t CustomersRepository::updateCustomer(std::int64_t id, const CustomersCompanion& customer) {
    return db_.update(id, customer);
}

std::int64_t CustomersRepository::deleteCustomer(std::int64_t id) {
    Transaction transaction = db_.beginTransaction();
    // The last argument names the table that the raw SQL changes.
    db_.execute(QStringLiteral("DELETE FROM image_metadata WHERE customer_id = ?;"), {id}, "image_metadata");
    db_.execute(QStringLiteral("DELETE FROM quotation_files WHERE customer_id = ?;"), {id},
                "quotation_files");
    const std::int64_t deleted = db_.deleteRow(QStringLiteral("customers"), id);
    transaction.commit();
    return deleted;
}

std::int64_t CustomersRepository::count(const QString& sql, std::int64_t customerId) {
    // COUNT gives a row even when nothing matches, so a customer without rows yields 0 from the
    // query itself.
    return db_.connection().integerQuery(sql, {customerId}).value_or(0);
}

std::int64_t CustomersRepository::countOrdersOfCustomer(std::int64_t id) {
    return count(QStringLiteral("SELECT COUNT(id) FROM orders WHERE customer_id = ?;"), id);
}

std::int64_t CustomersRepository::countProfilesOfCustomer(std::int64_t id) {
    return count(QStringLiteral("SELECT COUNT(id) FROM measurement_profiles WHERE customer_id = ?;"), id);
}

void CustomersRepository::deleteCustomerWithDependants(std::int64_t id) {
    Transaction transaction = db_.beginTransaction();
    // Invoice files and items go while the customer's orders still exist to find them by.
    db_.execute(QStringLiteral("DELETE FROM image_metadata WHERE customer_id = ?;"), {id}, "image_metadata");
    db_.execute(QStringLiteral("DELETE FROM invoice_files WHERE order_id IN (%1);").arg(orderIdsOfCustomer),
                {id}, "invoice_files");
    db_.execute(QStringLiteral("DELETE FROM quotation_files WHERE customer_id = ?;"), {id},
                "quotation_files");
    // For a customer with orders 3 and 4 this removes the items whose order_id is 3 or 4; after
    // the next delete the same condition would match nothing.
    db_.deleteWhere(QStringLiteral("order_items"), QStringLiteral("order_id IN (%1)").arg(orderIdsOfCustomer),
                    {id});
    db_.deleteWhere(QStringLiteral("orders"), QStringLiteral("customer_id = ?"), {id});
    db_.deleteWhere(QStringLiteral("measurement_profiles"), QStringLiteral("customer_id = ?"), {id});
    db_.deleteRow(QStringLiteral("customers"), id);
    transaction.commit();
}
