/*
 * Builds database files of older schema versions, opens them with AppDatabase and checks that they
 * arrive at version 14 with their data kept. makeLegacyFile has to run before the first use of db,
 * because that first use opens the file and upgrades it. Results are read both as typed rows
 * through select and as raw text and column names through RawDatabase. The later tests cover the
 * harder cases: items that exist already, a table rebuild, and an upgrade that fails midway.
 */
#include "DatabaseTest.h"

#include "data/tables/CustomersTable.h"
#include "data/tables/OrderItemsTable.h"
#include "data/tables/OrdersTable.h"
#include "support/LegacySchemas.h"

#include <QFile>
#include <QSet>

namespace {

class UpgradeTest : public DatabaseTest {
protected:
    // The customer is the first row of its table and gets id 1, which the contents passed by the
    // tests refer to. They run after it, in one go, and may hold several statements.
    void makeLegacyFile(int version, const QString& contents = {}) {
        RawDatabase file = raw();
        file.exec(legacy::schemaSql(version));
        file.exec("INSERT INTO customers (full_name, phone, created_at) VALUES ('Siti Aminah', '60123456789', 100);");
        if (!contents.isEmpty()) {
            file.exec(contents);
        }
    }

    // Returns a set because the order of columns is not compared: a column added by ALTER TABLE
    // lands at the end, wherever the current schema lists it.
    QSet<QString> columnsInFile(const QString& table) {
        const QStringList names = raw().rows(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table));
        return QSet<QString>(names.begin(), names.end());
    }
};

// The orders vary what the item fill has to cope with: a name with spaces around it, a name of
// spaces alone with quantity 0 and no price, and a fractional quantity.
const QString threeOrdersOfVersion10 = QStringLiteral(
    "INSERT INTO measurement_profiles (customer_id, label, gender) VALUES (1, 'Main', 'female');"
    "INSERT INTO orders (customer_id, profile_id, garment_type, due_date, quantity, total_price) VALUES "
    "(1, 1, '  Kebaya  ', 1000, 2, 300), (1, 1, '   ', 1000, 0, NULL), (1, 1, 'Baju', 1000, 0.5, 10);");

TEST_F(UpgradeTest, BringsEveryOlderVersionToTheCurrentTablesAndKeepsTheData) {
    for (int version : {1, 5, 10, 13}) {
        SCOPED_TRACE(version);
        makeLegacyFile(version);
        db->connection();
        EXPECT_EQ(raw().value("PRAGMA user_version"), "14");
        for (const TableSchema* table : AppDatabase::allTables()) {
            // Equality in both directions: a column the upgrade forgot fails this, and so does an
            // old one it left behind.
            const QStringList expected = table->columnNames();
            EXPECT_EQ(columnsInFile(table->name()), QSet<QString>(expected.begin(), expected.end()))
                << table->name().toStdString();
        }
        const auto customers = db->select<Customer>("SELECT * FROM customers");
        ASSERT_EQ(customers.size(), 1u);
        EXPECT_EQ(customers[0].fullName, "Siti Aminah");
        EXPECT_EQ(customers[0].createdAt.toSecsSinceEpoch(), 100);

        // Lets go of the upgraded file before deleting it, so that the next version starts from an
        // empty path with an unopened database.
        db = std::make_unique<AppDatabase>();
        QFile::remove(databasePath());
    }
}

TEST_F(UpgradeTest, FillsOneItemPerOrderAndTurnsQuantitiesIntoReals) {
    makeLegacyFile(10, threeOrdersOfVersion10);
    const auto items = db->select<OrderItem>("SELECT * FROM order_items ORDER BY order_id");
    ASSERT_EQ(items.size(), 3u);
    struct Expected {
        QString description;
        double quantity, unitPrice, lineTotal;
    };
    // The first order gives the trimmed name and 300 / 2 = 150 per unit. The second has a blank
    // name, quantity 0 and a NULL price, so it falls back to "Garment", quantity 1 and zero
    // prices, which also avoids a division by zero.
    const std::vector<Expected> expected{{"Kebaya", 2, 150, 300}, {"Garment", 1, 0, 0}, {"Baju", 1, 20, 10}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].orderId, std::int64_t(i + 1));
        EXPECT_EQ(items[i].itemType, "garment");
        EXPECT_EQ(items[i].description, expected[i].description);
        EXPECT_EQ(items[i].quantity, expected[i].quantity);
        EXPECT_EQ(items[i].unitPrice, expected[i].unitPrice);
        EXPECT_EQ(items[i].lineTotal, expected[i].lineTotal);
        EXPECT_EQ(items[i].profileId, 1);
        EXPECT_FALSE(items[i].notes.has_value());
    }
    RawDatabase file = raw();
    // Compares the storage class, since 2 and 2.0 are equal as numbers and the checks above would
    // not notice an integer left in place.
    EXPECT_EQ(file.rows("SELECT DISTINCT typeof(quantity) FROM orders"), QStringList({"real"}));
    EXPECT_EQ(file.rows("SELECT DISTINCT typeof(quantity) FROM order_items"), QStringList({"real"}));
    // The fallback quantity belongs to the item alone: order 2 keeps its own 0, now stored as 0.0.
    EXPECT_EQ(file.rows("SELECT id || ':' || postage_fee || ':' || quantity FROM orders"),
              QStringList({"1:0.0:2.0", "2:0.0:0.0", "3:0.0:0.5"}));
}

TEST_F(UpgradeTest, TheItemFillLeavesOrdersThatHaveItemsAlone) {
    // A version number that is too low: the file holds items already, for the first order only.
    makeLegacyFile(10, threeOrdersOfVersion10 + OrderItemsTable::schema().createStatement() +
                           "INSERT INTO order_items (order_id, description, quantity, line_total) "
                           "VALUES (1, 'Kebaya bordir', 2, 320);");
    RawDatabase file = raw();
    db->connection();
    // The fill decides per order, not per table. Order 1 keeps its one item under its own
    // description, while orders 2 and 3 receive theirs.
    EXPECT_EQ(file.rows("SELECT order_id || ':' || description FROM order_items ORDER BY order_id"),
              QStringList({"1:Kebaya bordir", "2:Garment", "3:Baju"}));
}

TEST_F(UpgradeTest, RebuildKeepsIdsIndexesAndTheSequenceButNoTriggers) {
    // Deleting order 3 leaves the highest id at 2 but the AUTOINCREMENT sequence at 3. If the
    // rebuild lost the sequence, the insert at the end would get id 3 instead of 4.
    makeLegacyFile(13,
                   "INSERT INTO orders (customer_id, profile_id, garment_type, due_date, quantity) VALUES "
                   "(1, 1, 'Kurung', 1000, 2), (1, 1, 'Kebaya', 1000, 1), (1, 1, 'Baju', 1000, 3);"
                   "INSERT INTO order_items (order_id, description, quantity) VALUES (1, 'Kurung', 2);"
                   "DELETE FROM orders WHERE id = 3;"
                   "CREATE INDEX orders_by_customer ON orders (customer_id);"
                   "CREATE TABLE log (x TEXT);"
                   "CREATE TRIGGER spy AFTER INSERT ON orders BEGIN INSERT INTO log VALUES ('ran'); END;");
    db->connection();
    RawDatabase file = raw();
    EXPECT_EQ(file.rows("SELECT id || ':' || quantity FROM orders"), QStringList({"1:2.0", "2:1.0"}));
    EXPECT_EQ(file.rows("SELECT name FROM sqlite_master WHERE type = 'trigger'"), QStringList());
    // Tests for membership because the upgraded file also has the indexes of the current schema;
    // this one was made by hand and has to survive the rebuild.
    EXPECT_TRUE(file.rows("SELECT name FROM sqlite_master WHERE type = 'index'").contains("orders_by_customer"));
    // The deleted order 3 keeps its id: its images and invoices must never attach to a new order.
    EXPECT_EQ(db->insert(OrdersCompanion{.customerId = 1, .profileId = 1, .garmentType = "Kurung",
                                         .dueDate = QDateTime::fromSecsSinceEpoch(1000)}),
              4);
}

TEST_F(UpgradeTest, AFailedUpgradeLeavesTheFileAsItWasAndIsRetriedOnTheNextStart) {
    // A leftover table in the way of the rebuild's copy makes the last step fail.
    makeLegacyFile(10, threeOrdersOfVersion10 + "CREATE TABLE tmp_for_copy_order_items (x TEXT);");
    EXPECT_THROW(db->connection(), DatabaseError);
    EXPECT_THROW(db->select<Customer>("SELECT * FROM customers"), DatabaseError);  // remembered
    {
        RawDatabase file = raw();
        // The steps before the failing one must be undone as well: the version is still 10, and
        // neither the order_items table nor the postage_fee column has stayed.
        EXPECT_EQ(file.value("PRAGMA user_version"), "10");
        EXPECT_EQ(file.value("SELECT count(*) FROM sqlite_master WHERE name = 'order_items'"), "0");
        EXPECT_FALSE(columnsInFile("orders").contains("postage_fee"));
        file.exec("DROP TABLE tmp_for_copy_order_items;");
    }
    // A new instance is needed because db keeps its failure. With the obstacle gone the upgrade
    // runs from version 10 again and fills one item for each of the three orders.
    AppDatabase nextStart;
    EXPECT_EQ(nextStart.select<OrderItem>("SELECT * FROM order_items").size(), 3u);
}

}  // namespace
