#pragma once

#include "customers/CustomerFormDialog.h"
#include "data/tables/CustomersTable.h"

#include <QCoroTask>

// Edits one customer. A phone the customers table would refuse (empty, or outside its length rule) is
// named under the phone field and nothing is written; any other failed update goes to the error
// capture. Either way the dialog stays open with what was typed; a successful update closes it.
class CustomerDialog : public CustomerFormDialog {
    Q_OBJECT
public:
    CustomerDialog(ProviderScope& scope, const Customer& customer, QWidget* parent);

protected:
    void save() override;

private:
    std::int64_t customerId_;
};

// Opens the dialog over the host's page and completes when it closes.
QCoro::Task<> openCustomerDialog(ProviderScope& scope, Customer customer, QWidget* host);
