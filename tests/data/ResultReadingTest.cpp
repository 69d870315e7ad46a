#include "DatabaseTest.h"
#include "Deliveries.h"
#include "support/ScopedTimeZone.h"

#include "data/CustomersRepository.h"
#include "data/schema/LocalTimeCache.h"
#include "data/tables/CustomersTable.h"

#include <QObject>

namespace {

class ResultReadingTest : public DatabaseTest {
protected:
    void addCustomerCreatedAt(qint64 seconds) {
        db->connection().run(
            "INSERT INTO customers (full_name, phone, created_at) VALUES ('Ana', '60123456789', ?);",
            {seconds});
    }
    std::vector<Customer> readCustomers() {
        return db->select<Customer>("SELECT * FROM customers ORDER BY id;");
    }
};

// Offsets are kept per hour: an hour with a change inside it, on the hour or not, must still read
// every second at its own offset, in whatever order and however far apart the times come.
TEST_F(ResultReadingTest, ReadsEachInstantAsItsLocalTimeAcrossDaylightSavingChanges) {
    struct Case {
        qint64 seconds;
        std::string localText;
        int offsetFromUtc;
    };
    const std::vector<std::pair<const char*, std::vector<Case>>> zones{
        {"Europe/Berlin",
         {{1736000000, "2025-01-04 15:13:20", 3600},
          {1743296399, "2025-03-30 01:59:59", 3600},  // the last second before the gap
          {1743296400, "2025-03-30 03:00:00", 7200},
          {1750000000, "2025-06-15 17:06:40", 7200},
          {1761438600, "2025-10-26 02:30:00", 7200},    // the repeated hour, first time
          {1761442200, "2025-10-26 02:30:00", 3600},    // and second time
          // Two centuries apart, after the rest: more days than are kept at once.
          {4102444800, "2100-01-01 01:00:00", 3600},
          {-2208988800, "1900-01-01 01:00:00", 3600}}},
        // Half an hour forward at half past a UTC hour, half an hour back on the hour.
        {"Australia/Lord_Howe",
         {{1759590000, "2025-10-05 01:30:00", 37800},  // the hour of the change, before it
          {1759591799, "2025-10-05 01:59:59", 37800},
          {1759591800, "2025-10-05 02:30:00", 39600},
          {1759593599, "2025-10-05 02:59:59", 39600},
          {1743865199, "2025-04-06 01:59:59", 39600},
          {1743865200, "2025-04-06 01:30:00", 37800}}},
    };
    for (const auto& [zone, cases] : zones) {
        const ScopedTimeZone inZone(zone);
        db->connection().execute("DELETE FROM customers;");
        for (const Case& c : cases) {
            addCustomerCreatedAt(c.seconds);
        }
        // The second read uses the offsets the first one found; both must be the same.
        for (int read = 0; read < 2; ++read) {
            const std::vector<Customer> rows = readCustomers();
            ASSERT_EQ(rows.size(), cases.size());
            for (std::size_t i = 0; i < cases.size(); ++i) {
                SCOPED_TRACE(
                    QString("%1, read %2, %3").arg(zone).arg(read).arg(cases[i].seconds).toStdString());
                const QDateTime& value = rows[i].createdAt;
                EXPECT_EQ(value.toString("yyyy-MM-dd HH:mm:ss").toStdString(), cases[i].localText);
                EXPECT_EQ(value.offsetFromUtc(), cases[i].offsetFromUtc);
                EXPECT_EQ(value.toSecsSinceEpoch(), cases[i].seconds);
                EXPECT_EQ(value, QDateTime::fromSecsSinceEpoch(cases[i].seconds));
                EXPECT_EQ(LocalTimeCache::current().localDate(value), value.toLocalTime().date());
                // The same instant held in UTC, as a moment made in another zone is.
                EXPECT_EQ(LocalTimeCache::current().localDate(value.toUTC()), value.toLocalTime().date());
            }
        }
    }
}

TEST_F(ResultReadingTest, ReadsInTheZoneInForceWhenTheQueryRuns) {
    addCustomerCreatedAt(1750000000);
    auto localText = [&] {
        const QDateTime value = readCustomers().at(0).createdAt;
        return value.toString("yyyy-MM-dd HH:mm:ss").toStdString() + " " +
               std::to_string(value.offsetFromUtc());
    };
    const std::string inKualaLumpur = localText();
    EXPECT_EQ(inKualaLumpur, "2025-06-15 23:06:40 28800");
    {
        const ScopedTimeZone berlin("Europe/Berlin");
        EXPECT_EQ(localText(), "2025-06-15 17:06:40 7200");
    }
    EXPECT_EQ(localText(), inKualaLumpur);
}

// Consecutive rows share a repeated text; a changed, longer, shorter, empty or missing one must not.
TEST_F(ResultReadingTest, ReadsEveryTextOfAColumnWhateverTheRowBeforeHeld) {
    const std::vector<std::optional<QString>> addresses{"Jalan 1",    "Jalan 1", "Jalan 10", "Jalan 1",
                                                        std::nullopt, "",        "",         std::nullopt,
                                                        "Jalan 1",    "Jalan 1"};
    for (const auto& address : addresses) {
        db->connection().run(
            "INSERT INTO customers (full_name, phone, address) VALUES ('Ana', '60123456789', ?);",
            {address ? SqlValue(*address) : SqlValue(nullptr)});
    }
    for (int read = 0; read < 2; ++read) {
        const std::vector<Customer> rows = readCustomers();
        ASSERT_EQ(rows.size(), addresses.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rows[i].address, addresses[i]);
            EXPECT_EQ(rows[i].fullName, "Ana");
        }
    }
}

// A re-run fills the rows of the previous result again: every field must come from the new result.
TEST_F(ResultReadingTest, ARerunDeliversExactlyTheCurrentRows) {
    CustomersRepository customers(*db);
    const auto full =
        customers.insertCustomer(CustomersCompanion{.fullName = "Ana",
                                                    .phone = "60123456789",
                                                    .email = std::optional<QString>("ana@example.com"),
                                                    .address = std::optional<QString>("Jalan 1"),
                                                    .notes = std::optional<QString>("VIP")});
    customers.insertCustomer(CustomersCompanion{.fullName = "Ben", .phone = "60198765432"});
    QObject screen;
    Deliveries<Customer> seen(customers.watchAllCustomers(&screen));
    auto expectCurrentRowsDelivered = [&] {
        deliverPosted();
        ASSERT_FALSE(seen.data.empty());
        EXPECT_EQ(seen.data.back(), db->select<Customer>("SELECT * FROM customers;"));
    };
    expectCurrentRowsDelivered();
    customers.updateCustomer(full, CustomersCompanion{.email = std::optional<QString>()});
    expectCurrentRowsDelivered();
    // The row without optional values moves into the place of the one that had them.
    db->execute("DELETE FROM customers WHERE id = ?;", {full}, "customers");
    expectCurrentRowsDelivered();
    EXPECT_EQ(seen.data.back().size(), 1u);
    EXPECT_EQ(seen.count(), 3u);
}

}  // namespace
