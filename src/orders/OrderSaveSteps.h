#pragma once

#include "data/OrderItemInput.h"
#include "data/tables/OrdersTable.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class AppDatabase;
class MeasurementProfilesRepository;

// What one editor row holds, as typed.
struct OrderItemRowValues {
    std::optional<std::int64_t> key;
    QString itemType;
    std::optional<std::int64_t> profileId;
    QString description;
    QString quantity;
    QString unitPrice;
    QString notes;
};

// What the editor's form holds apart from its rows.
struct OrderFormValues {
    QString datePlaced;
    QString dueDate;
    QString fittingDate;
    QString totalPrice;
    QString postageFee;
    QString deposit;
    QString status;
    QString paymentStatus;
    QString paymentMethod;
    QString deliveryMethod;
    QString urgency;
    QString deliveryAddress;
    QString notes;
    // The stored order of an edit; its garment details are written back as they were.
    std::optional<Order> storedOrder;
};

// The rows that have a description, cleaned up the way they are stored.
std::vector<OrderItemInput> collectOrderItems(const std::vector<OrderItemRowValues>& rows);

// The ids of the customer's measurement profiles.
QSet<std::int64_t> customerProfileIds(MeasurementProfilesRepository& profiles, std::int64_t customerId);

// The selected profile when it is the customer's, else the first item's profile that is, else none.
std::optional<std::int64_t> chooseOrderProfileId(std::optional<std::int64_t> selectedProfileId,
                                                 const std::vector<OrderItemInput>& items,
                                                 const QSet<std::int64_t>& profileIds);

// The customer's profile labelled exactly "Quick order" or "Quick Order"; one labelled "Quick order"
// (gender "Unspecified") is made when there is none. created tells which happened.
std::int64_t findOrCreateQuickOrderProfile(AppDatabase& database, MeasurementProfilesRepository& profiles,
                                           std::int64_t customerId, bool* created);

// Garment items without one of the customer's profiles get the order's; products never have one.
std::vector<OrderItemInput> assignOrderProfileToItems(std::vector<OrderItemInput> items,
                                                      std::int64_t orderProfileId,
                                                      const QSet<std::int64_t>& profileIds);

// The order row the form describes. Empty optional fields are written as NULL, so emptying a field of
// a stored order clears it.
OrdersCompanion editorToOrdersCompanion(const OrderFormValues& form, const std::vector<OrderItemInput>& items,
                                        std::int64_t customerId, std::int64_t orderProfileId, const QDateTime& now);
