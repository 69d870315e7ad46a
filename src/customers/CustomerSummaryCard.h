#pragma once

#include "customers/CustomerDetailData.h"
#include "data/tables/CustomersTable.h"
#include "data/sql/SharedRows.h"
#include "ui/theme/Card.h"

#include <optional>
#include <vector>

class ProviderScope;
class QLabel;

// The top of the customer detail: contact data as stored, the profile, order and active-order counts
// and the outstanding balance. Takes no space while no customer has the id.
class CustomerSummaryCard : public Card {
    Q_OBJECT
public:
    CustomerSummaryCard(ProviderScope& scope, std::int64_t customerId, QWidget* parent);

    // The counts and the balance; none before the first delivery shows zeros.
    void setDetailData(const std::optional<CustomerDetailData>& data);

private:
    void showCustomer(const SharedRows<Customer>& customers);

    std::int64_t customerId_;
    QLabel* name_;
    QLabel* since_;
    QLabel* phone_;
    QLabel* email_;
    QLabel* address_;
    QLabel* notes_;
    QLabel* profileCount_;
    QLabel* orderCount_;
    QLabel* activeCount_;
    QLabel* outstanding_;
};
