#pragma once

#include "customers/CustomerFormDialog.h"

#include <QCoroTask>

class QLabel;

// Adds a customer. Missing fields and a refused insert are shown in the red line above the fields, a
// phone the customers table would refuse under the phone field, and the dialog stays open with what
// was typed; a successful insert closes it.
class QuickAddCustomerDialog : public CustomerFormDialog {
    Q_OBJECT
public:
    QuickAddCustomerDialog(ProviderScope& scope, QWidget* parent);

protected:
    void save() override;

private:
    void showError(const QString& text);

    QLabel* error_;
};

// Opens the dialog over the host's page and completes when it closes.
QCoro::Task<> openQuickAddCustomerDialog(ProviderScope& scope, QWidget* host);
