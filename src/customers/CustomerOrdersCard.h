#pragma once

#include "customers/CustomerDetailData.h"
#include "data/OrderItemsByOrder.h"
#include "data/sql/SharedRows.h"
#include "data/tables/OrderItemsTable.h"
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
    void followItems();
    void takeItems(const SharedRows<OrderItemSummary>& items, const RowChanges& changes);
    void showFailure();
    void showOrders();
    void editOrder(const OrderSummary& order, const ProfileLabels& labels);
    void invoiceOrder(const OrderSummary& order);

    ProviderScope& scope_;
    std::int64_t customerId_;
    std::optional<QString> customerName_;
    CustomerDetailData data_;
    std::vector<OrderSummary> shown_;
    ProfileLabels labels_;
    // The tiles show a read failure instead of orders.
    bool failed_ = false;
    LiveQuery<OrderItemSummary>* items_ = nullptr;
    OrderItemsByOrder itemsByOrder_;
    QLabel* emptyText_;
    QLabel* readFailure_;
    QVBoxLayout* tiles_;
};
