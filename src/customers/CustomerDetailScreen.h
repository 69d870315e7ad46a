#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

class CustomerOrdersCard;
class CustomerSummaryCard;
class ProviderScope;

// "/customers/:customerId/profiles": one customer's summary, latest orders and measurement profiles on
// one scrolling page, with a floating button that adds an order (or a profile) for the customer. The
// name from the location is only handed on to the editors.
class CustomerDetailScreen : public QWidget {
    Q_OBJECT
public:
    CustomerDetailScreen(ProviderScope& scope, std::int64_t customerId, std::optional<QString> name,
                         QWidget* parent);

    std::int64_t customerId() const { return customerId_; }
    const std::optional<QString>& name() const { return name_; }

private:
    void followOrders(ProviderScope& scope);
    void showOrdersReadFailure();

    std::int64_t customerId_;
    std::optional<QString> name_;
    CustomerSummaryCard* summary_;
    CustomerOrdersCard* orders_;
};
