/*
 * Checks what goes and what stays when customers and profiles are deleted, and which tables the
 * change reports then name. The tests fill the database through the repositories, delete, and
 * count the rows of every table over a raw connection. Reports arrive through the event loop, so
 * posted events must be delivered before a spy can be read.
 */
#include "DatabaseTest.h"

#include "data/CustomersRepository.h"
#include "data/ImageRepository.h"
#include "data/InvoiceFilesRepository.h"
#include "data/MeasurementProfilesRepository.h"
#include "data/OrdersRepository.h"
#include "data/QuotationsRepository.h"

#include <QSignalSpy>

namespace {

class CustomersRepositoryTest : public DatabaseTest {
protected:
    // These initializers dereference db, so the base class has to set it in its constructor; SetUp
    // would be too late.
    CustomersRepository customers{*db};
    MeasurementProfilesRepository profiles{*db};
    OrdersRepository orders{*db};

    // A customer with two profiles, three orders with items, an image, an invoice and a quotation.
    std::int64_t addCustomerWithEverything() {
        const auto id = customers.insertCustomer(CustomersCompanion{.fullName = "Ana", .phone = "60123456789"});
        const auto profile = profiles.insertProfile({.customerId = id, .label = "Main", .gender = "female"});
        profiles.insertProfile({.customerId = id, .label = "Other", .gender = "female"});
        std::int64_t orderId = 0;
        for (int i = 0; i < 3; ++i) {
            // Each pass overwrites orderId, so the invoice added below belongs to the third order.
            orderId = orders.createOrderWithItems(
                {.customerId = id, .profileId = profile, .garmentType = "Kurung", .dueDate = QDateTime::currentDateTime()},
                {OrderItemInput{.description = "Kurung"}});
        }
        addFiles(id, profile, orderId);
        return id;
    }

    void addFiles(std::int64_t customerId, std::int64_t profileId, std::int64_t orderId) {
        ImageRepository(*db).insertImage(
            {.customerId = customerId, .profileId = profileId, .type = "design", .fileName = "/a.jpg"});
        // An orderId of 0 stands for no order, and no invoice is then added.
        if (orderId) {
            InvoiceFilesRepository(*db).insertInvoiceFile(
                {.orderId = orderId, .filePath = "/i.pdf", .createdAt = QDateTime::currentDateTime()});
        }
        QuotationsRepository(*db).insertQuotation(quotationInsertCompanion(
            customerId, "Q-1", "/q.pdf", QDateTime::currentDateTime(), 10.0, std::optional<QString>()));
    }

    // The counts come as text in the order of allTables(), so the lists expected below depend on
    // that order.
    QStringList rowCounts() {
        QStringList counts;
        for (const TableSchema* table : AppDatabase::allTables()) {
            counts << raw().value(QStringLiteral("SELECT count(*) FROM %1").arg(table->name()));
        }
        return counts;
    }

    // Joins the tables of all reports the spy holds, after delivering those still waiting.
    QSet<QString> reportedTables(QSignalSpy& spy) {
        deliverPosted();
        QSet<QString> tables;
        for (const auto& report : spy) {
            tables.unite(report[0].value<TableChanges>().tables());
        }
        return tables;
    }
};

TEST_F(CustomersRepositoryTest, DeletesACustomerWithEverythingThatBelongsToIt) {
    const auto ana = addCustomerWithEverything();
    // The second customer's rows must survive: the counts left below are exactly one customer's
    // share.
    addCustomerWithEverything();
    EXPECT_EQ(customers.countProfilesOfCustomer(ana), 2);
    EXPECT_EQ(customers.countOrdersOfCustomer(ana), 3);
    // Delivers the reports of the setup before the spy listens, or they would be counted with
    // those of the delete.
    deliverPosted();
    QSignalSpy reports(&db->changeReports(), &ChangeReports::tablesChanged);

    customers.deleteCustomerWithDependants(ana);
    EXPECT_EQ(rowCounts(), QStringList({"1", "2", "3", "3", "1", "1", "1"}));
    EXPECT_FALSE(customers.getCustomerById(ana).has_value());
    EXPECT_EQ(reports.count(), 0);  // not before the event loop runs
    // All seven tables lost rows, and one report names them together.
    EXPECT_EQ(reportedTables(reports).size(), 7);
    EXPECT_EQ(reports.count(), 1);
}

TEST_F(CustomersRepositoryTest, DeletingACustomerWithoutProfilesOrOrdersTakesItsQuotationsAndImagesAlong) {
    const auto ana = customers.insertCustomer(CustomersCompanion{.fullName = "Ana", .phone = "60123456789"});
    // No profile 5 was added, and 0 leaves out the invoice.
    addFiles(ana, 5, 0);
    EXPECT_EQ(customers.countProfilesOfCustomer(ana), 0);
    EXPECT_EQ(customers.countOrdersOfCustomer(ana), 0);
    // The result is 1 although an image and a quotation go too: only the customer's row counts.
    EXPECT_EQ(customers.deleteCustomer(ana), 1);
    EXPECT_EQ(rowCounts(), QStringList({"0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(customers.deleteCustomer(ana), 0);
}

TEST_F(CustomersRepositoryTest, DeleteCustomerLeavesOrdersAndDeleteProfileLeavesWhatNamesIt) {
    const auto ana = addCustomerWithEverything();
    customers.deleteCustomer(ana);
    // Profile 1 is the one the three orders name; they keep naming it after it is gone.
    profiles.deleteProfile(1);
    EXPECT_EQ(rowCounts(), QStringList({"0", "1", "3", "3", "0", "1", "0"}));
    EXPECT_EQ(orders.getOrdersOfProfile(1).size(), 3u);
}

TEST_F(CustomersRepositoryTest, OnlyTablesThatLostRowsAreReported) {
    const auto ana = customers.insertCustomer(CustomersCompanion{.fullName = "Ana", .phone = "60123456789"});
    deliverPosted();
    QSignalSpy reports(&db->changeReports(), &ChangeReports::tablesChanged);
    // The customer has no dependants, so the other tables lose nothing and must not be named.
    customers.deleteCustomerWithDependants(ana);
    EXPECT_EQ(reportedTables(reports), QSet<QString>({"customers"}));
}

}  // namespace
