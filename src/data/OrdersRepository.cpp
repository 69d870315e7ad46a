/*
 * Turns requests for orders and line items into SQL on one AppDatabase. One-off reads fetch whole
 * rows; live queries fetch lean rows and keep a reader function that runs again after writes to
 * the tables they name. A save normalises the items and computes the totals first, then writes the
 * order row and its items in one transaction. An update matches items to stored rows by key and
 * leaves unchanged rows alone. Reader functions refer to the repository or its database, so both
 * must outlive the live queries that use them.
 */
#include "data/OrdersRepository.h"

#include "data/IdsInStatements.h"
#include "data/OrderTotals.h"

#include <algorithm>
#include <map>

namespace {

// Built once from the schema and used as the start of a statement: callers append their own WHERE
// clause.
const QString& selectSummaries() {
    static const QString sql = AppDatabase::selectColumnsOf(OrderSummaryColumns::schema());
    return sql;
}
const QString ordersOfProfile = QStringLiteral("SELECT * FROM orders WHERE profile_id = ?;");

const QString& selectItemSummaries() {
    static const QString sql = AppDatabase::selectColumnsOf(OrderItemSummaryColumns::schema());
    return sql;
}

// A live query of rows of an id and one text (Row is an aggregate of the two), as sql reads them for
// the ids; sql lists the ids at each %1. Run again on every write to the table it reads the texts of,
// and only then: it reads only the ids asked for, a list's worth.
template <class Row>
LiveQuery<Row>* watchIdTextRows(AppDatabase& db, QObject* owner, const QString& table, QString sql,
                                std::vector<std::int64_t> ids) {
    // One call of arg replaces every %1 with the same placeholders, so forEachIdGroup has to know
    // how many id lists a statement holds: 1 for customer names, 2 for profile labels.
    const auto lists = std::size_t(sql.count(QStringLiteral("%1")));
    // The statement and the ids are moved into the reader because it runs again long after this
    // call has returned.
    return db.watch<Row>(
        owner, {table}, [&db, sql = std::move(sql), ids = std::move(ids), lists](SharedRowsBuilder<Row>& rows) {
            forEachIdGroup(
                ids,
                [&](const QString& placeholders, const SqlValues& values) {
                    StatementUse statement = db.connection().use(sql.arg(placeholders), values);
                    while (statement->step()) {
                        // Columns are read by position, so the statement must select the id first
                        // and the text second.
                        rows.next() = {statement->integerAt(0), statement->textAt(1)};
                    }
                },
                lists);
        });
}

// The row an item is stored as, under that id.
OrderItem storedItemOf(std::int64_t orderId, std::int64_t id, const OrderItemInput& item) {
    // Empty notes become none, just as orderItemCompanion leaves them out. The two have to agree,
    // or an unchanged item would look different from its stored row and be written again at each
    // save.
    const bool hasNotes = item.notes && !item.notes->isEmpty();
    return {.id = id,
            .orderId = orderId,
            .itemType = item.itemType,
            .description = item.description,
            .quantity = item.quantity,
            .unitPrice = item.unitPrice,
            .lineTotal = item.lineTotal,
            .profileId = item.profileId,
            .notes = hasNotes ? item.notes : std::nullopt};
}

// Every column of a kept item: a profile or notes the item no longer has are cleared.
OrderItemsCompanion itemRewriteOf(std::int64_t orderId, const OrderItemInput& item) {
    OrderItemsCompanion row = orderItemCompanion(orderId, item);
    // orderItemCompanion leaves an empty profile or empty notes absent, and an update would then
    // keep the old values. Setting both here, even to none, is what clears them.
    row.profileId = item.profileId;
    row.notes = item.notes && !item.notes->isEmpty() ? item.notes : std::nullopt;
    return row;
}

}  // namespace

LiveQuery<OrderSummary>* OrdersRepository::watchAllOrders(QObject* owner) {
    return db_.watchTable<OrderSummary>(owner);
}

void OrdersRepository::readAllOrdersAhead() {
    db_.readTableAhead<OrderSummary>();
}

LiveQuery<OrderSummary>* OrdersRepository::watchOrdersOfCustomer(QObject* owner, std::int64_t customerId) {
    return db_.watch<OrderSummary>(owner, {"orders"}, selectSummaries() + QStringLiteral(" WHERE customer_id = ?;"),
                                   {customerId});
}

LiveQuery<OrderSummary>* OrdersRepository::watchOrdersOfProfile(QObject* owner, std::int64_t profileId) {
    return db_.watch<OrderSummary>(owner, {"orders"}, selectSummaries() + QStringLiteral(" WHERE profile_id = ?;"),
                                   {profileId});
}

std::vector<Order> OrdersRepository::getOrdersOfProfile(std::int64_t profileId) {
    return db_.select<Order>(ordersOfProfile, {profileId});
}

std::optional<Order> OrdersRepository::getOrder(std::int64_t orderId) {
    return db_.selectOne<Order>(QStringLiteral("SELECT * FROM orders WHERE id = ?;"), {orderId});
}

std::vector<Order> OrdersRepository::getOrders(const std::vector<std::int64_t>& orderIds) {
    // A report may name a year of orders: read in groups, not one statement each.
    std::map<std::int64_t, Order> byId;
    forEachIdGroup(orderIds, [&](const QString& placeholders, const SqlValues& ids) {
        const QString sql = QStringLiteral("SELECT * FROM orders WHERE id IN (%1);").arg(placeholders);
        for (Order& order : db_.select<Order>(sql, ids)) {
            const std::int64_t id = order.id;
            // Groups come back in whatever order the database gives, so the rows are gathered by
            // id first and put in the caller's order afterwards.
            byId.emplace(id, std::move(order));
        }
    });
    std::vector<Order> orders;
    orders.reserve(byId.size());
    for (std::int64_t id : orderIds) {
        if (auto found = byId.find(id); found != byId.end()) {
            // Copied, not moved, so that an id listed twice finds a complete order both times. For
            // the ids 7, 3, 7 with no order 3, the result is order 7 twice.
            orders.push_back(found->second);
        }
    }
    return orders;
}

LiveQuery<OrderItemSummary>* OrdersRepository::watchItemsOfOrders(QObject* owner,
                                                                  const std::vector<std::int64_t>& orderIds) {
    if (orderIds.empty()) {
        // With no table named there is no write that could run this query again.
        return db_.watch<OrderItemSummary>(owner, {}, [](SharedRowsBuilder<OrderItemSummary>&) {});
    }
    LiveQuery<OrderItemSummary>* query = db_.watch<OrderItemSummary>(
        owner, {"order_items"},
        [this, orderIds](SharedRowsBuilder<OrderItemSummary>& items) { itemsOfOrders(orderIds, items); });
    // Reads a single changed item by its id in place of the whole list. An item that was deleted,
    // or that belongs to an order outside the set, adds no row. The ids are held as a set because
    // this look-up is made for each changed row.
    query->followChangedRows(
        [this, ids = QSet<std::int64_t>(orderIds.begin(), orderIds.end()),
         itemById = selectItemSummaries() + QStringLiteral(" WHERE id = ?;")](
            std::int64_t id, SharedRowsBuilder<OrderItemSummary>& items) {
            std::optional<OrderItemSummary> item = db_.selectOne<OrderItemSummary>(itemById, {id});
            if (item && ids.contains(item->orderId)) {
                items.next() = std::move(*item);
            }
        });
    return query;
}

void OrdersRepository::itemsOfOrders(const std::vector<std::int64_t>& orderIds,
                                     SharedRowsBuilder<OrderItemSummary>& items) {
    forEachIdGroup(orderIds, [&](const QString& placeholders, const SqlValues& ids) {
        // Rows go straight into the builder, so the groups end up as one list.
        db_.selectInto(items, selectItemSummaries() + QStringLiteral(" WHERE order_id IN (%1);").arg(placeholders),
                       ids);
    });
}

LiveQuery<CustomerName>* OrdersRepository::watchCustomerNames(QObject* owner, std::vector<std::int64_t> customerIds) {
    return watchIdTextRows<CustomerName>(db_, owner, QStringLiteral("customers"),
                                         QStringLiteral("SELECT id, full_name FROM customers WHERE id IN (%1);"),
                                         std::move(customerIds));
}

LiveQuery<ProfileLabel>* OrdersRepository::watchProfileLabelsOfOrders(QObject* owner,
                                                                      std::vector<std::int64_t> orderIds) {
    // The ids are listed twice because a profile can be named by the order or by one of its items.
    // UNION drops repeats within one statement, but a profile named by orders in two id groups is
    // delivered once for each group.
    return watchIdTextRows<ProfileLabel>(
        db_, owner, QStringLiteral("measurement_profiles"),
        QStringLiteral("SELECT id, label FROM measurement_profiles WHERE id IN "
                       "(SELECT profile_id FROM orders WHERE id IN (%1) "
                       "UNION SELECT profile_id FROM order_items WHERE order_id IN (%1));"),
        std::move(orderIds));
}

LiveQuery<OrderItemSummary>* OrdersRepository::watchItemsOfOrdersFrom(QObject* owner, std::int64_t firstOrderId) {
    return db_.watchTableWhere<OrderItemSummary>(owner, QStringLiteral("\"order_id\" >= ?"), {firstOrderId});
}

std::vector<OrderItem> OrdersRepository::getItemsOfOrder(std::int64_t orderId) {
    return db_.select<OrderItem>(QStringLiteral("SELECT * FROM order_items WHERE order_id = ?;"), {orderId});
}

std::int64_t OrdersRepository::createOrderWithItems(const OrdersCompanion& order,
                                                    const std::vector<OrderItemInput>& items) {
    // Normalising throws when no item is left, so it comes before the transaction: a refused order
    // never reaches the database.
    const auto normalized = normalizeOrderItems(items);
    const OrderTotals totals = computeOrderTotals(savedOrderAmounts(order, normalized));
    Transaction transaction = db_.beginTransaction();
    // The order row goes in first because its new id is what the item rows refer to.
    const std::int64_t orderId = db_.insert(applyOrderTotals(order, totals));
    insertItems(orderId, normalized);
    transaction.commit();
    return orderId;
}

void OrdersRepository::updateOrderWithItems(std::int64_t orderId, const OrdersCompanion& order,
                                            const std::vector<OrderItemInput>& items) {
    const auto normalized = normalizeOrderItems(items);
    const OrderTotals totals = computeOrderTotals(savedOrderAmounts(order, normalized));
    Transaction transaction = db_.beginTransaction();
    // The totals come from the new items alone, so the order row can be written before the item
    // rows are brought in line.
    db_.update(orderId, applyOrderTotals(order, totals));
    saveItemsByKey(orderId, normalized);
    transaction.commit();
}

void OrdersRepository::saveItemsByKey(std::int64_t orderId, const std::vector<OrderItemInput>& items) {
    // The order's stored items by id. Each one that is kept is taken out below, so what remains at
    // the end is what the save no longer names.
    std::map<std::int64_t, OrderItem> stored;
    for (OrderItem& item : getItemsOfOrder(orderId)) {
        stored.emplace(item.id, std::move(item));
    }
    // Items are read back in id order, and a new row's id is above every other: a kept item must come
    // after the items kept before it, and once one item is new, the rest are new as well.
    std::int64_t lastKeptId = 0;
    bool inserting = false;
    for (const OrderItemInput& item : items) {
        bool isId = false;
        // A key that is not a number marks a new item. So does a number that is not among this
        // order's stored items, which keeps a save from rewriting a row of another order.
        const std::int64_t keyId = item.key.toLongLong(&isId);
        const auto kept = isId && !inserting ? stored.find(keyId) : stored.end();
        // With rows 5, 6 and 7 stored and items keyed 5, 7, 6, the first two keep their rows. Item
        // 6 would be read back before 7, so it is inserted under a new id, and the old row 6 is
        // deleted at the end. A key used twice also ends here, because its row has already left
        // the map.
        if (kept == stored.end() || kept->first <= lastKeptId) {
            inserting = true;
            db_.insert(orderItemCompanion(orderId, item));
            continue;
        }
        // The compared row is built with the same id and order id, so only the item's own values
        // can make a difference.
        if (!(kept->second == storedItemOf(orderId, kept->first, item))) {
            db_.update(kept->first, itemRewriteOf(orderId, item));
        }
        // Read before the erase, which makes the iterator invalid.
        lastKeptId = kept->first;
        stored.erase(kept);
    }
    for (const auto& [id, left] : stored) {
        db_.deleteRow(QStringLiteral("order_items"), id);
    }
}

void OrdersRepository::insertItems(std::int64_t orderId, const std::vector<OrderItemInput>& items) {
    // Inserted in list order, because items are read back by rising id.
    for (const OrderItemInput& item : items) {
        db_.insert(orderItemCompanion(orderId, item));
    }
}

void OrdersRepository::deleteOrder(std::int64_t orderId) {
    Transaction transaction = db_.beginTransaction();
    // Items go before their order, so at no step does an item row refer to an order that is gone.
    db_.deleteWhere(QStringLiteral("order_items"), QStringLiteral("order_id = ?"), {orderId});
    db_.deleteRow(QStringLiteral("orders"), orderId);
    transaction.commit();
}
