/*
 * Turns the editor's request into stored rows. save refuses an incomplete form or a missing
 * customer before touching the database, then settles one measurement profile for the order, hands
 * it to the items that need it, and writes order, items and pictures. Each step feeds the next, so
 * their order matters: the row needs the profile id, and the pictures need the order id.
 */
#include "orders/OrderSaving.h"

#include "data/AppDatabase.h"
#include "data/OrdersRepository.h"
#include "orders/OrderEditorText.h"
#include "orders/images/OrderImageRows.h"
#include "platform/core/Clock.h"

OrderSaving::OrderSaving(AppDatabase& database, OrdersRepository& orders, MeasurementProfilesRepository& profiles,
                         ImageRepository& images)
    : database_(database), orders_(orders), profiles_(profiles), images_(images) {}

// Runs the rows through the same collectOrderItems as save, so both agree on which rows count. A
// due date of spaces alone is missing.
OrderFormProblems OrderSaving::problemsOf(const OrderSaveRequest& request) {
    return {.noDueDate = request.form.dueDate.trimmed().isEmpty(),
            .noItems = collectOrderItems(request.rows).empty(),
            .amountsUnreadable = !readOrderNumber(request.form.totalPrice).has_value()};
}

OrderSaveResult OrderSaving::save(const OrderSaveRequest& request) {
    if (problemsOf(request).any()) {
        return {.outcome = OrderSaveResult::Outcome::formIncomplete};
    }
    if (!request.customerId) {
        return {.outcome = OrderSaveResult::Outcome::noCustomer};
    }
    const std::int64_t customerId = *request.customerId;
    std::vector<OrderItemInput> items = collectOrderItems(request.rows);
    // Opened before the profile lookup, so that a profile made below belongs to the same
    // transaction as its order.
    Transaction transaction = database_.beginTransaction();
    QSet<std::int64_t> profileIds = customerProfileIds(profiles_, customerId);
    std::optional<std::int64_t> orderProfile = chooseOrderProfileId(request.selectedProfileId, items, profileIds);
    bool profileCreated = false;
    if (!orderProfile) {
        orderProfile = findOrCreateQuickOrderProfile(database_, profiles_, customerId, &profileCreated);
        // The set was read before the profile may have been made, so the id is added; an id
        // already there changes nothing.
        profileIds.insert(*orderProfile);
    }
    items = assignOrderProfileToItems(std::move(items), *orderProfile, profileIds);
    const OrdersCompanion row =
        editorToOrdersCompanion(request.form, items, customerId, *orderProfile, appClock().now());

    OrderSaveResult result;
    if (const std::optional<Order>& stored = request.form.storedOrder) {
        orders_.updateOrderWithItems(stored->id, row, items);
        result.orderId = stored->id;
    } else {
        result.orderId = orders_.createOrderWithItems(row, items);
        insertPendingOrderImages(images_, request.pendingImages, customerId, *orderProfile, result.orderId);
    }
    transaction.commit();
    // A profile that was found rather than made is not reported.
    if (profileCreated) {
        result.createdProfileId = orderProfile;
    }
    return result;
}
