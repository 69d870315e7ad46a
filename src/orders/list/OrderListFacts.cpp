#include "orders/list/OrderListFacts.h"

#include "data/OrderStatus.h"

#include <QHash>

#include <vector>

namespace {

struct StatusFacts {
    bool active = false;
    bool completed = false;
};

StatusFacts statusFactsOf(const QString& status) {
    const bool active = isActiveStatus(status);
    // Active work is never picked up: most orders of a shop skip the second look at their status.
    return {.active = active, .completed = !active && normalizeOrderStatus(status) == QLatin1String("Picked up")};
}

OrderListFacts listFactsOf(const QDateTime& dueDate, StatusFacts status) {
    return {.dueTime = dueDate.toMSecsSinceEpoch(), .active = status.active, .completed = status.completed};
}

// What each status text says, worked out once per text in a pass over the orders of one delivery: the
// orders of a shop share a handful of texts, and normalising one costs more than finding it here. A
// delivery's equal texts mostly share their characters (a result reads each text once), so they are
// found by address before being hashed; the rows stay alive through the pass, so no address is reused.
class StatusFactsOfTexts {
public:
    StatusFacts operator()(const QString& status) {
        for (const Seen& seen : byAddress_) {
            if (seen.characters == status.constData() && seen.size == status.size()) {
                return seen.facts;
            }
        }
        auto found = byText_.constFind(status);
        if (found == byText_.cend()) {
            found = byText_.insert(status, statusFactsOf(status));
        }
        if (byAddress_.size() < maxAddresses) {
            byAddress_.push_back({status.constData(), status.size(), *found});
        }
        return *found;
    }

private:
    struct Seen {
        const QChar* characters;
        qsizetype size;
        StatusFacts facts;
    };
    static constexpr std::size_t maxAddresses = 16;
    std::vector<Seen> byAddress_;
    QHash<QString, StatusFacts> byText_;
};

}  // namespace

OrderListFacts orderListFactsOf(const OrderSummary& order) {
    return listFactsOf(order.dueDate, statusFactsOf(order.status));
}

FactsList<OrderListFacts> orderListFactsOf(const SharedRows<OrderSummary>& orders) {
    StatusFactsOfTexts statusFacts;
    std::vector<OrderListFacts> facts;
    facts.reserve(orders.size());
    for (const OrderSummary& order : orders) {
        facts.push_back(listFactsOf(order.dueDate, statusFacts(order.status)));
    }
    return facts;
}

const FactsList<OrderListFacts>& orderListFactsOf(RowFactsCache<OrderSummary, OrderListFacts>& cache,
                                                  const SharedRows<OrderSummary>& orders,
                                                  const RowChanges& changes) {
    StatusFactsOfTexts statusFacts;
    return cache.factsOf(orders, changes, [&statusFacts](const OrderSummary& order) {
        return listFactsOf(order.dueDate, statusFacts(order.status));
    });
}
