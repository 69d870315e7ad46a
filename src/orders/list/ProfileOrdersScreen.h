#pragma once

#include "data/tables/OrdersTable.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

class OrderCardListView;
class ProviderScope;
template <class Row>
class LiveQueryModel;

// "Orders", then " - " and the customer's name and " / " and the profile's label, as far as they are
// known; with a label but no name, " - " and the label.
QString profileOrdersTitle(bool malay, const std::optional<QString>& customerName,
                           const std::optional<QString>& profileLabel);

// "/customers/:customerId/profiles/:profileId/orders": the orders made for one measurement profile,
// as the query delivers them, each opened, invoiced, shown with its images or deleted from its tile,
// and a button that starts a new order for the profile.
class ProfileOrdersScreen : public QWidget {
    Q_OBJECT
public:
    ProfileOrdersScreen(ProviderScope& scope, std::int64_t customerId, std::int64_t profileId,
                        std::optional<QString> customerName, std::optional<QString> profileLabel,
                        QWidget* parent);

private:
    // A new order without an id.
    void openEditor(std::optional<std::int64_t> orderId);

    ProviderScope& scope_;
    std::int64_t customerId_;
    std::int64_t profileId_;
    std::optional<QString> customerName_;
    std::optional<QString> profileLabel_;
    LiveQueryModel<OrderSummary>* orders_;
    OrderCardListView* cards_;
};
