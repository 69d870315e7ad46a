#include "OrderListScreensFixture.h"

#include "data/CustomersRepository.h"
#include "data/MeasurementProfilesRepository.h"
#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "orders/list/OrderCardLookups.h"

namespace {

class OrderCardLookupsTest : public OrderListScreensFixture {};

// The cards name the customers and profiles of the orders shown, items' profiles of another customer
// too, and follow renames, rewrites of the orders shown and other orders shown.
TEST_F(OrderCardLookupsTest, NamesAndLabelsAreThoseOfTheOrdersShown) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    const std::int64_t siti = addCustomer(QStringLiteral("Siti"));
    const std::int64_t abu = addCustomer(QStringLiteral("Abu"));
    const std::int64_t baju = addProfile(ali, QStringLiteral("Baju"));
    const std::int64_t kurung = addProfile(siti, QStringLiteral("Kurung"));
    const std::int64_t jubah = addProfile(abu, QStringLiteral("Jubah"));
    const std::int64_t sampin = addProfile(abu, QStringLiteral("Sampin"));
    const std::int64_t ofAli = addOrder(ali, baju, QStringLiteral("Kurta"), day(1));
    const std::int64_t ofSiti = addOrder(siti, kurung, QStringLiteral("Kurung"), day(2));
    const std::int64_t ofAbu = addOrder(abu, jubah, QStringLiteral("Jubah"), day(3));
    // An item made for another customer's profile.
    OrderItemsCompanion item;
    item.orderId = ofSiti;
    item.description = QStringLiteral("Sampin");
    item.profileId = sampin;
    db().insert(item);

    OrdersRepository& repository = app.scope().read(ordersRepositoryProvider);
    OrderCardLookups lookups(repository, OrderCardLookups::Names::followed, nullptr);
    const auto namedAs = [&lookups](std::int64_t customer) { return lookups.customerName(customer).value_or("-"); };
    const auto labelledAs = [&lookups](std::int64_t profile) { return lookups.profileLabels().value(profile, "-"); };
    const auto expectNamesAndLabels = [&](const QStringList& names, const QStringList& labels) {
        EXPECT_TRUE(TestApp::waitUntil([&] {
            return QStringList{namedAs(ali), namedAs(siti), namedAs(abu)} == names &&
                   QStringList{labelledAs(baju), labelledAs(kurung), labelledAs(jubah), labelledAs(sampin)} == labels;
        }));
        EXPECT_EQ((QStringList{namedAs(ali), namedAs(siti), namedAs(abu)}), names);
        EXPECT_EQ((QStringList{labelledAs(baju), labelledAs(kurung), labelledAs(jubah), labelledAs(sampin)}), labels);
    };

    lookups.showOrders({{ofAli, ali, baju}, {ofSiti, siti, kurung}});
    {
        SCOPED_TRACE("two orders shown");
        expectNamesAndLabels({"Ali", "Siti", "-"}, {"Baju", "Kurung", "-", "Sampin"});
    }

    app.scope().read(customersRepositoryProvider).updateCustomer(siti, {.fullName = QStringLiteral("Siti Aminah")});
    app.scope().read(measurementProfilesRepositoryProvider).updateProfile(sampin, {.label = QStringLiteral("Samping")});
    {
        SCOPED_TRACE("renamed and relabelled");
        expectNamesAndLabels({"Ali", "Siti Aminah", "-"}, {"Baju", "Kurung", "-", "Samping"});
    }

    // The same orders, one now of another customer and profile (as the list tells once it has the
    // order's new row), with an item of a third profile.
    repository.updateOrderWithItems(ofAli, {.customerId = abu, .profileId = jubah},
                                    {OrderItemInput{.description = QStringLiteral("Baju"), .profileId = baju}});
    lookups.showOrders({{ofAli, abu, jubah}, {ofSiti, siti, kurung}});
    {
        SCOPED_TRACE("an order shown rewritten");
        expectNamesAndLabels({"-", "Siti Aminah", "Abu"}, {"Baju", "Kurung", "Jubah", "Samping"});
    }

    lookups.showOrders({{ofAbu, abu, jubah}});
    {
        SCOPED_TRACE("other orders shown");
        expectNamesAndLabels({"-", "-", "Abu"}, {"-", "-", "Jubah", "-"});
    }
}

// A save that names no other customer or profile of the orders shown reads no name or label again,
// whatever else it writes: a name or label written where no change is reported shows only if it is
// read again. A rename reported later still shows.
TEST_F(OrderCardLookupsTest, SavesThatNameNoOtherCustomerOrProfileReadNoNameOrLabel) {
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    const std::int64_t siti = addCustomer(QStringLiteral("Siti"));
    const std::int64_t baju = addProfile(ali, QStringLiteral("Baju"));
    const std::int64_t kurung = addProfile(siti, QStringLiteral("Kurung"));
    const std::int64_t ofAli = addOrder(ali, baju, QStringLiteral("Kurta"), day(1));
    const std::int64_t ofSiti = addOrder(siti, kurung, QStringLiteral("Kurung"), day(2));
    OrdersRepository& repository = app.scope().read(ordersRepositoryProvider);
    OrderCardLookups lookups(repository, OrderCardLookups::Names::followed, nullptr);
    const auto nameAndLabel = [&] {
        return QStringList{lookups.customerName(ali).value_or("-"), lookups.profileLabels().value(baju, "-")};
    };
    lookups.showOrders({{ofAli, ali, baju}});
    ASSERT_TRUE(TestApp::waitUntil([&] { return nameAndLabel() == QStringList{"Ali", "Baju"}; }));

    db().connection().execute(
        QStringLiteral("UPDATE customers SET full_name = 'Unreported' WHERE id = %1;"
                       "UPDATE measurement_profiles SET label = 'Unreported' WHERE id = %2;")
            .arg(ali)
            .arg(baju));
    const OrderItemInput item{.description = QStringLiteral("Kurta"), .lineTotal = 10};
    repository.updateOrderWithItems(ofAli, {.status = QStringLiteral("ready")}, {item});
    repository.updateOrderWithItems(ofSiti, {.status = QStringLiteral("cutting")}, {item});
    repository.createOrderWithItems(
        {.customerId = siti, .profileId = kurung, .garmentType = QStringLiteral("Kebaya"), .dueDate = day(3)}, {item});
    repository.deleteOrder(ofSiti);
    runEventTurns();
    EXPECT_EQ(nameAndLabel(), (QStringList{"Ali", "Baju"}));

    app.scope().read(customersRepositoryProvider).updateCustomer(ali, {.fullName = QStringLiteral("Ali Hassan")});
    app.scope().read(measurementProfilesRepositoryProvider).updateProfile(baju, {.label = QStringLiteral("Baju Melayu")});
    EXPECT_TRUE(TestApp::waitUntil([&] { return nameAndLabel() == QStringList{"Ali Hassan", "Baju Melayu"}; }));
}

}  // namespace
