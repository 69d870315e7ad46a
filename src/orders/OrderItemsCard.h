#pragma once

#include "data/tables/MeasurementProfilesTable.h"
#include "data/tables/OrderItemsTable.h"
#include "orders/OrderSaveSteps.h"
#include "ui/theme/Card.h"

#include <QSet>

#include <cstdint>
#include <optional>
#include <vector>

class OrderItemChoices;
class OrderItemRow;
class ProviderScope;
class QLabel;
class QLineEdit;
class QVBoxLayout;
template <class Row>
class LiveQuery;

// The order editor's line items: one row per item, "Add Item", the item subtotal, and the chosen
// customer's measurement profiles for the garment rows.
class OrderItemsCard : public Card {
    Q_OBJECT
public:
    OrderItemsCard(ProviderScope& scope, QWidget* parent);

    void addBlankRow();
    void addPlaceholderRow(const QString& description, double quantity, double unitPrice,
                           std::optional<std::int64_t> profileId);
    // Replaces every row by the stored items; nothing changes without items.
    void replaceRows(const std::vector<OrderItem>& items);

    // Follows the customer's profiles; none offers only "No measurement profile selected".
    void followCustomer(std::optional<std::int64_t> customerId);
    // The delivered profile ids of the chosen customer; none before the first delivery.
    const std::optional<QSet<std::int64_t>>& deliveredProfileIds() const { return profileIds_; }
    // Clears the profiles of garment rows that are not among the ids.
    void clearForeignProfiles(const QSet<std::int64_t>& ids);
    bool hasForeignProfiles(const QSet<std::int64_t>& ids) const;

    std::vector<OrderItemRowValues> values() const;
    // Each row's line total, rows with a blank description included.
    std::vector<double> lineTotals() const;
    double subtotal() const;
    void showSubtotal(double subtotal);
    void setDescriptionErrors(const QString& message);
    // Shown under the subtotal; empty hides it.
    void setAmountsError(const QString& message);

signals:
    void edited();
    void amountsChanged();
    // A delivery of the customer's profiles arrived (and the rows show it).
    void profilesDelivered();

private:
    void appendRow(OrderItemRow* row);
    void removeRow(OrderItemRow* row);
    void showProfiles(const std::vector<MeasurementProfile>& profiles);
    bool isForeign(const OrderItemRow* row, const QSet<std::int64_t>& ids) const;

    ProviderScope& scope_;
    std::vector<OrderItemRow*> rows_;
    OrderItemChoices* choices_;
    std::optional<QSet<std::int64_t>> profileIds_;
    LiveQuery<MeasurementProfile>* profileQuery_ = nullptr;
    QWidget* add_;
    QVBoxLayout* rowsLayout_;
    QLineEdit* subtotal_;
    QLabel* amountsError_;
};
