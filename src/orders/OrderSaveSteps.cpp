#include "orders/OrderSaveSteps.h"

#include "data/AppDatabase.h"
#include "data/MeasurementProfilesRepository.h"
#include "orders/OrderEditorText.h"

namespace {

std::optional<QString> textOrNull(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

std::optional<QString> textOrNull(const std::optional<QString>& text) {
    return textOrNull(text.value_or(QString()));
}

// Writes the garment-detail columns of the stored order back, cleaned like the form's other texts;
// a new order has none.
void copyGarmentDetails(const std::optional<Order>& stored, OrdersCompanion& row) {
    const Order blank;
    const Order& order = stored ? *stored : blank;
    row.tailorAssigned = textOrNull(order.tailorAssigned);
    // Kept exactly as stored.
    row.fitStyle = order.fitStyle && !order.fitStyle->isEmpty() ? order.fitStyle : std::nullopt;
    row.fabricType = textOrNull(order.fabricType);
    row.fabricCode = textOrNull(order.fabricCode);
    row.fabricColorPattern = textOrNull(order.fabricColorPattern);
    row.fabricSource = textOrNull(order.fabricSource);
    row.fabricLengthUsed = order.fabricLengthUsed;
    row.collarType = textOrNull(order.collarType);
    row.sleeveStyle = textOrNull(order.sleeveStyle);
    row.cuffType = textOrNull(order.cuffType);
    row.placketStyle = textOrNull(order.placketStyle);
    row.pocketStyle = textOrNull(order.pocketStyle);
    row.pocketCount = order.pocketCount;
    row.buttonType = textOrNull(order.buttonType);
    row.buttonColor = textOrNull(order.buttonColor);
    row.buttonCount = order.buttonCount;
    row.hasLining = order.hasLining;
    row.liningType = textOrNull(order.liningType);
    row.hemStyle = textOrNull(order.hemStyle);
    row.waistbandStyle = textOrNull(order.waistbandStyle);
    row.hasPleatsDarts = order.hasPleatsDarts;
    row.pleatsDartsCount = order.pleatsDartsCount;
    row.closureType = textOrNull(order.closureType);
    row.easeAdjustment = textOrNull(order.easeAdjustment);
    row.fittingNotes = textOrNull(order.fittingNotes);
    row.postureNotes = textOrNull(order.postureNotes);
    row.basePrice = order.basePrice;
    row.addonsCost = order.addonsCost;
    row.fabricCost = order.fabricCost;
}

}  // namespace

std::vector<OrderItemInput> collectOrderItems(const std::vector<OrderItemRowValues>& rows) {
    std::vector<OrderItemInput> items;
    for (const OrderItemRowValues& row : rows) {
        const QString description = row.description.trimmed();
        if (description.isEmpty()) {
            continue;
        }
        OrderItemInput item;
        if (row.key) {
            item.key = QString::number(*row.key);
        }
        item.itemType = row.itemType;
        item.description = description;
        item.quantity = rowQuantity(row.quantity);
        item.unitPrice = rowUnitPrice(row.unitPrice);
        item.lineTotal = lineTotalOf(item.quantity, item.unitPrice);
        item.profileId = itemTakesProfile(row.itemType) ? row.profileId : std::nullopt;
        item.notes = textOrNull(row.notes);
        items.push_back(std::move(item));
    }
    return items;
}

QSet<std::int64_t> customerProfileIds(MeasurementProfilesRepository& profiles, std::int64_t customerId) {
    QSet<std::int64_t> ids;
    for (const MeasurementProfile& profile : profiles.getProfilesOfCustomer(customerId)) {
        ids.insert(profile.id);
    }
    return ids;
}

std::optional<std::int64_t> chooseOrderProfileId(std::optional<std::int64_t> selectedProfileId,
                                                 const std::vector<OrderItemInput>& items,
                                                 const QSet<std::int64_t>& profileIds) {
    if (selectedProfileId && profileIds.contains(*selectedProfileId)) {
        return selectedProfileId;
    }
    for (const OrderItemInput& item : items) {
        if (item.profileId && profileIds.contains(*item.profileId)) {
            return item.profileId;
        }
    }
    return std::nullopt;
}

std::int64_t findOrCreateQuickOrderProfile(AppDatabase& database, MeasurementProfilesRepository& profiles,
                                           std::int64_t customerId, bool* created) {
    const std::optional<std::int64_t> found =
        database
            .connection()
            .integerQuery(
                QStringLiteral(
                    "SELECT id FROM measurement_profiles WHERE customer_id = ? AND (label = ? OR label = ?) "
                    "LIMIT 1"),
                {customerId, QStringLiteral("Quick order"), QStringLiteral("Quick Order")});
    *created = !found;
    if (found) {
        return *found;
    }
    MeasurementProfilesCompanion profile;
    profile.customerId = customerId;
    profile.label = QStringLiteral("Quick order");
    profile.gender = QStringLiteral("Unspecified");
    return profiles.insertProfile(profile);
}

std::vector<OrderItemInput> assignOrderProfileToItems(std::vector<OrderItemInput> items,
                                                      std::int64_t orderProfileId,
                                                      const QSet<std::int64_t>& profileIds) {
    for (OrderItemInput& item : items) {
        if (!itemTakesProfile(item.itemType)) {
            item.profileId = std::nullopt;
        } else if (!item.profileId || !profileIds.contains(*item.profileId)) {
            item.profileId = orderProfileId;
        }
    }
    return items;
}

OrdersCompanion editorToOrdersCompanion(const OrderFormValues& form, const std::vector<OrderItemInput>& items,
                                        std::int64_t customerId, std::int64_t orderProfileId, const QDateTime& now) {
    OrdersCompanion row;
    copyGarmentDetails(form.storedOrder, row);
    row.customerId = customerId;
    row.profileId = orderProfileId;
    row.garmentType = items.empty() ? QStringLiteral("Item") : items.front().description;
    row.datePlaced = std::optional<QDateTime>(parseOrderDate(form.datePlaced).value_or(now));
    row.dueDate = parseOrderDate(form.dueDate).value_or(now);
    row.fittingDate = parseOrderDate(form.fittingDate);

    // A negative deposit is kept as typed; the repository's totals count it as 0. They also give
    // total_price and balance, from the saved items.
    row.deposit = readOrderNumber(form.deposit).value_or(0);
    double quantity = 0;
    for (const OrderItemInput& item : items) {
        quantity += item.quantity;
    }
    row.quantity = quantity > 0 ? quantity : 1.0;
    row.postageFee = std::max(0.0, readOrderNumber(form.postageFee).value_or(0));
    row.paymentStatus = textOrNull(form.paymentStatus);
    row.paymentMethod = textOrNull(form.paymentMethod);
    row.deliveryMethod = textOrNull(form.deliveryMethod);
    row.urgency = textOrNull(form.urgency);
    row.deliveryAddress = textOrNull(form.deliveryAddress);
    row.status = form.status.toLower();
    row.notes = textOrNull(form.notes);
    return row;
}
