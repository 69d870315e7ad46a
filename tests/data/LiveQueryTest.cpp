#include "DatabaseTest.h"
#include "Deliveries.h"

#include "data/CustomersRepository.h"
#include "data/MeasurementProfilesRepository.h"
#include "data/OrdersRepository.h"
#include "data/schema/RowValidationError.h"

#include <QObject>

#include <cmath>

namespace {

class LiveQueryTest : public DatabaseTest {
protected:
    QObject screen;
    CustomersRepository customers{*db};
    MeasurementProfilesRepository profiles{*db};
    OrdersRepository orders{*db};

    std::int64_t addCustomer(const QString& name) {
        return customers.insertCustomer(CustomersCompanion{.fullName = name, .phone = "60123456789"});
    }
    std::int64_t addProfile(std::int64_t customerId) {
        return profiles.insertProfile(
            MeasurementProfilesCompanion{.customerId = customerId, .label = "Main", .gender = "female"});
    }
};

OrdersCompanion orderOf(std::int64_t customerId) {
    return OrdersCompanion{.customerId = customerId, .profileId = 1, .garmentType = "Kurung",
                           .dueDate = QDateTime(QDate(2025, 3, 1), QTime(0, 0))};
}

std::vector<OrderItemInput> oneItem(double quantity = 1) {
    return {OrderItemInput{.description = "Kurung", .quantity = quantity, .lineTotal = 100}};
}

TEST_F(LiveQueryTest, DeliversTheFirstResultQueuedAndAgainAfterEveryWriteToItsTable) {
    addCustomer("Ana");
    Deliveries<Customer> seen(customers.watchAllCustomers(&screen));
    EXPECT_EQ(seen.count(), 0u);  // never synchronously
    deliverPosted();
    ASSERT_EQ(seen.data.size(), 1u);
    EXPECT_EQ(seen.data[0].size(), 1u);

    addCustomer("Ben");
    EXPECT_EQ(seen.count(), 1u);  // the report waits for the event loop
    deliverPosted();
    ASSERT_EQ(seen.data.size(), 2u);
    EXPECT_EQ(seen.data[1].size(), 2u);

    // A write to another table is not its business; an update that changes nothing reports nothing.
    addProfile(1);
    EXPECT_EQ(customers.updateCustomer(1, CustomersCompanion{}), 0);
    EXPECT_EQ(customers.updateCustomer(99, CustomersCompanion{.fullName = "Nobody"}), 0);
    deliverPosted();
    EXPECT_EQ(seen.count(), 2u);
}

TEST_F(LiveQueryTest, RunsAgainForAWriteToItsTableEvenWhenItsRowsAreTheSame) {
    const auto ana = addCustomer("Ana");
    const auto ben = addCustomer("Ben");
    addProfile(ana);
    Deliveries<MeasurementProfile> seen(profiles.watchProfilesOfCustomer(&screen, ana));
    deliverPosted();
    addProfile(ben);
    deliverPosted();
    ASSERT_EQ(seen.data.size(), 2u);
    EXPECT_EQ(seen.data[0], seen.data[1]);
}

TEST_F(LiveQueryTest, ReportsATransactionOnceWhenItEndsAlsoAfterARollback) {
    addCustomer("Ana");
    Deliveries<Order> allOrders(orders.watchAllOrders(&screen));
    deliverPosted();

    orders.createOrderWithItems(orderOf(1), oneItem());
    deliverPosted();
    ASSERT_EQ(allOrders.data.size(), 2u);
    EXPECT_EQ(allOrders.data[1].size(), 1u);

    // The order row was written before the item failed: the rollback is reported and the query finds
    // the table unchanged.
    EXPECT_THROW(orders.createOrderWithItems(orderOf(1), oneItem(std::nan(""))), RowValidationError);
    deliverPosted();
    ASSERT_EQ(allOrders.data.size(), 3u);
    EXPECT_EQ(allOrders.data[2], allOrders.data[1]);
}

TEST_F(LiveQueryTest, CancellingOrDestroyingStopsEveryDeliveryEvenAQueuedOne) {
    auto* cancelled = customers.watchAllCustomers(&screen);
    auto* destroyed = customers.watchAllCustomers(&screen);
    auto* runningOn = customers.watchAllCustomers(&screen);
    Deliveries<Customer> cancelledSeen(cancelled);
    Deliveries<Customer> destroyedSeen(destroyed);
    Deliveries<Customer> runningSeen(runningOn);
    cancelled->cancel();
    delete destroyed;
    deliverPosted();
    EXPECT_EQ(runningSeen.count(), 1u);

    addCustomer("Ana");  // report queued
    runningOn->cancel();
    deliverPosted();
    EXPECT_EQ(cancelledSeen.count(), 0u);
    EXPECT_EQ(destroyedSeen.count(), 0u);
    EXPECT_EQ(runningSeen.count(), 1u);
}

TEST_F(LiveQueryTest, ClosingTheDatabaseEndsItsLiveQueries) {
    Deliveries<Customer> seen(customers.watchAllCustomers(&screen));
    db->close();
    deliverPosted();
    EXPECT_EQ(seen.count(), 0u);
}

TEST_F(LiveQueryTest, DeliversTheErrorOfAFailingQuery) {
    {
        RawDatabase file = raw();
        file.exec("PRAGMA user_version = 20;");
    }
    Deliveries<Customer> seen(customers.watchAllCustomers(&screen));
    deliverPosted();
    ASSERT_EQ(seen.errors.size(), 1u);
    EXPECT_TRUE(seen.errors[0].contains("schema version 20"));
    EXPECT_TRUE(seen.data.empty());
}

TEST_F(LiveQueryTest, ItemsOfNoOrdersAreOneEmptyListWithoutAnyStatement) {
    db->close();  // every statement would fail now
    Deliveries<OrderItem> seen(orders.watchItemsOfOrders(&screen, {}));
    deliverPosted();
    ASSERT_EQ(seen.data.size(), 1u);
    EXPECT_TRUE(seen.data[0].empty());
    EXPECT_TRUE(seen.errors.empty());
}

TEST_F(LiveQueryTest, ItemsOfGivenOrdersFollowWritesToItems) {
    addCustomer("Ana");
    const auto first = orders.createOrderWithItems(orderOf(1), oneItem());
    const auto second = orders.createOrderWithItems(orderOf(1), oneItem());
    orders.createOrderWithItems(orderOf(1), oneItem());
    Deliveries<OrderItem> seen(orders.watchItemsOfOrders(&screen, {first, second}));
    deliverPosted();
    ASSERT_EQ(seen.data.size(), 1u);
    EXPECT_EQ(seen.data[0].size(), 2u);
    orders.deleteOrder(second);
    deliverPosted();
    ASSERT_EQ(seen.data.size(), 2u);
    EXPECT_EQ(seen.data[1].size(), 1u);
}

}  // namespace
