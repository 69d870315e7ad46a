#pragma once

#include "customers/CustomerDetailData.h"
#include "data/tables/OrderItemsTable.h"
#include "data/sql/SharedRows.h"
#include "ui/theme/Card.h"

#include <cstdint>
#include <optional>
#include <vector>

class ProviderScope;
class QLabel;
class QPushButton;
class QVBoxLayout;
template <class Row>
class LiveQuery;

// The customer's ten orders with the latest due dates, latest first, each with its line items.
class CustomerOrdersCard : public Card {
    Q_OBJECT
public:
    // customerName goes to the order editor that a tile opens and to the customer's orders page.
    CustomerOrdersCard(ProviderScope& scope, std::int64_t customerId, std::optional<QString> customerName,
                       QWidget* parent);

    // None before the first delivery counts as no orders.
    void setDetailData(const std::optional<CustomerDetailData>& data);
    // The orders could not be read: no tiles, and a line that says so instead of "No active orders.".
    void showReadFailure();

private:
    QPushButton* generateInvoiceButton(QWidget* parent);
    void showOrders(const SharedRows<OrderItem>& items, bool failed = false);
    void editOrder(const Order& order, const ProfileLabels& labels);
    void invoiceOrder(const Order& order);

    ProviderScope& scope_;
    std::int64_t customerId_;
    std::optional<QString> customerName_;
    CustomerDetailData data_;
    std::vector<Order> shown_;
    LiveQuery<OrderItem>* items_ = nullptr;
    QLabel* emptyText_;
    QLabel* readFailure_;
    QVBoxLayout* tiles_;
};
