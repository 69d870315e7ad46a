#pragma once

#include "data/tables/OrdersTable.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

class CustomerOrderCardDelegate;
class OrderCardListView;
class ProviderScope;
template <class Row>
class LiveQueryModel;

// Every order of one customer, latest due date first, each with its totals; a card opens the order,
// makes its invoice or, from its context action, opens its images or deletes it.
class CustomerOrdersScreen : public QWidget {
    Q_OBJECT
public:
    // The name as the customer's page had it, perhaps none.
    CustomerOrdersScreen(ProviderScope& scope, std::int64_t customerId, std::optional<QString> customerName,
                         QWidget* parent);

private:
    QWidget* buildHeader(const QString& displayName);
    void editOrder(const QModelIndex& index);

    ProviderScope& scope_;
    std::int64_t customerId_;
    std::optional<QString> customerName_;
    LiveQueryModel<OrderSummary>* orders_;
    CustomerOrderCardDelegate* delegate_;
    OrderCardListView* cards_;
};
