#pragma once

#include "data/tables/CustomersTable.h"

#include <QHash>
#include <QWidget>

#include <cstdint>
#include <vector>

class ProviderScope;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

// "/customers": every customer with a live search, the number of profiles and active orders of each,
// and the customer's actions. The list follows the customers, profiles and orders tables.
class CustomersScreen : public QWidget {
    Q_OBJECT
public:
    CustomersScreen(ProviderScope& scope, QWidget* parent);

private:
    void watchTables();
    QWidget* buildContent();
    void showCustomers();
    void fillList(const std::vector<Customer>& shown);
    void openCustomer(const Customer& customer);
    void showCustomerActions(const Customer& customer);

    ProviderScope& scope_;
    std::vector<Customer> customers_;
    QHash<std::int64_t, int> profileCounts_;      // by customer id
    QHash<std::int64_t, int> activeOrderCounts_;  // by customer id
    QString trimmedQuery_;
    bool customersFailed_ = false;
    bool profilesFailed_ = false;
    bool ordersFailed_ = false;

    QLineEdit* search_ = nullptr;
    QWidget* searchArea_ = nullptr;
    QFrame* searchDivider_ = nullptr;
    QLabel* hint_ = nullptr;
    QLabel* emptyText_ = nullptr;
    QLabel* noMatchText_ = nullptr;
    QLabel* readFailure_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* list_ = nullptr;
    QVBoxLayout* listLayout_ = nullptr;
};
