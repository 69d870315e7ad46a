#pragma once

#include "data/tables/CustomersTable.h"

#include <QCoroTask>
#include <QDialog>

#include <optional>
#include <vector>

class ProviderScope;
class QLabel;
class QListWidget;

// The order editor's customer picker: a titled dialog with a search field over the live list of every
// customer, one row each, and Cancel.
class OrderCustomerPicker : public QDialog {
    Q_OBJECT
public:
    OrderCustomerPicker(ProviderScope& scope, bool malay, QWidget* parent);

    // Opens the picker over the host's window; the chosen customer, none when it was closed otherwise.
    static QCoro::Task<std::optional<Customer>> choose(ProviderScope& scope, QWidget* host);

    const std::optional<Customer>& chosen() const { return chosen_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showMatches();

    std::vector<Customer> customers_;  // empty until the first delivery
    std::vector<Customer> shown_;
    QString trimmedQuery_;
    QListWidget* list_;
    QLabel* noMatch_;
    QLabel* readFailure_;
    bool readFailed_ = false;
    std::optional<Customer> chosen_;
};
