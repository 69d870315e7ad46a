#include "customers/CustomerCounts.h"

#include "data/OrderStatus.h"
#include "support/RandomWrites.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int customers = 6;

OrderSummary randomOrder(std::int64_t id, std::mt19937& random) {
    static const char* const statuses[] = {"new", "Ready", "picked up", "cancelled", "cutting"};
    OrderSummary order;
    order.id = id;
    order.customerId = 1 + std::uniform_int_distribution<int>(0, customers - 1)(random);
    order.status = QString::fromLatin1(statuses[std::uniform_int_distribution<int>(0, 4)(random)]);
    return order;
}

// Active orders by customer, counted over every order.
std::map<std::int64_t, int> countedAfresh(const SharedRows<OrderSummary>& orders) {
    std::map<std::int64_t, int> counts;
    for (const OrderSummary& order : orders) {
        counts[order.customerId] += isActiveOrder(order) ? 1 : 0;
    }
    return counts;
}

// Orders added, rewritten (to another customer or status) and deleted at random, in blocks far apart,
// now and then a delivery missed or every row read again: the numbers are those counted afresh, and
// the customers answered as changed are exactly those whose number changed.
TEST(CustomerCountsTest, ActiveOrdersFollowingRandomWritesEqualThoseCountedAfresh) {
    for (const bool told : {true, false}) {
        SCOPED_TRACE(told ? "told what changed" : "not told");
        RandomWrites<OrderSummary> orders(40, randomOrder, 5, 97);
        CustomerCounts counts;
        counts.takeOrders(orders.rows(), orders.changes());
        std::map<std::int64_t, int> before = countedAfresh(orders.rows());
        for (int step = 0; step < 200; ++step) {
            if (step % 40 == 13) {
                orders.next();  // missed
            }
            const auto delivery = step % 40 == 27 ? orders.reset() : orders.next();
            SCOPED_TRACE(delivery.what);
            const QSet<std::int64_t> changed =
                counts.takeOrders(delivery.rows, told ? delivery.changes : RowChanges::unknown());
            const std::map<std::int64_t, int> after = countedAfresh(delivery.rows);
            QSet<std::int64_t> expectedChanged;
            for (std::int64_t customer = 1; customer <= customers; ++customer) {
                const int fresh = after.count(customer) ? after.at(customer) : 0;
                ASSERT_EQ(counts.activeOrdersOf(customer), fresh) << "customer " << customer;
                if ((before.count(customer) ? before.at(customer) : 0) != fresh) {
                    expectedChanged.insert(customer);
                }
            }
            ASSERT_EQ(changed, expectedChanged);
            before = after;
        }
        // A failed read counts nothing.
        counts.takeOrders({}, RowChanges::unknown());
        for (std::int64_t customer = 1; customer <= customers; ++customer) {
            EXPECT_EQ(counts.activeOrdersOf(customer), 0);
        }
    }
}

}  // namespace
