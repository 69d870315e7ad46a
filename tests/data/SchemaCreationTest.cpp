/*
 * Checks how a database file comes into being and which files are turned away. AppDatabase opens
 * lazily: connection() or the first statement creates the file, its tables and its indexes, and
 * sets the version. The tests then look at the outcome through a RawDatabase on the same path,
 * apart from the AppDatabase under test. Where a test changes the file by hand, it drops the first
 * AppDatabase with db.reset() and opens a second one to see what a new start makes of it.
 */
#include "DatabaseTest.h"

#include "data/sql/DatabaseError.h"
#include "data/tables/CustomersTable.h"
#include "data/tables/OrdersTable.h"
#include "support/DatabaseFixtures.h"
#include "support/TestFiles.h"

#include <QFile>

namespace {

using SchemaCreationTest = DatabaseTest;

// The text as SQLite keeps it in sqlite_master, which leaves out the IF NOT EXISTS and the closing
// semicolon that createStatement() writes.
const QString customersDdl = QStringLiteral(
    R"(CREATE TABLE "customers" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "full_name" TEXT NOT NULL, )"
    R"("phone" TEXT NOT NULL, "email" TEXT NULL, "address" TEXT NULL, "notes" TEXT NULL, )"
    R"("created_at" INTEGER NOT NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER))))");

TEST_F(SchemaCreationTest, OpensNothingUntilTheFirstStatement) {
    EXPECT_FALSE(QFile::exists(databasePath()));
    db->select<Customer>(QStringLiteral("SELECT * FROM customers"));
    EXPECT_TRUE(QFile::exists(databasePath()));
}

TEST_F(SchemaCreationTest, CreatesTheSevenTablesAtVersion14WithTheIndexesOfItsLookupsAndNothingElse) {
    db->connection();
    RawDatabase file = raw();
    EXPECT_EQ(file.value("PRAGMA user_version"), "14");
    EXPECT_EQ(
        file.rows("SELECT type || ' ' || name FROM sqlite_master ORDER BY rowid"),
        QStringList({"table customers", "table sqlite_sequence", "table measurement_profiles", "table orders",
                     "table order_items", "table image_metadata", "table invoice_files",
                     "table quotation_files", "index order_items_by_order_id", "index orders_by_customer_id",
                     "index orders_by_profile_id", "index orders_by_due_date",
                     "index measurement_profiles_by_customer_id",
                     "index image_metadata_by_order_id", "index image_metadata_by_profile_id"}));
    EXPECT_EQ(file.value("SELECT sql FROM sqlite_master WHERE name = 'order_items_by_order_id'"),
              R"(CREATE INDEX "order_items_by_order_id" ON "order_items" ("order_id"))");

    // A file of this version without them, as an earlier program wrote it, gets them and stays at 14.
    db.reset();
    file.exec("DROP INDEX order_items_by_order_id; DROP INDEX image_metadata_by_profile_id;");
    // The version is already 14, so no upgrade is due, and the two dropped indexes must still
    // return to make seven again.
    AppDatabase reopened;
    reopened.connection();
    EXPECT_EQ(file.value("SELECT count(*) FROM sqlite_master WHERE type = 'index'"), "7");
    EXPECT_EQ(file.value("PRAGMA user_version"), "14");
    EXPECT_EQ(file.value("SELECT sql FROM sqlite_master WHERE name = 'customers'"), customersDdl);
}

TEST_F(SchemaCreationTest, WritesColumnDefinitionsWithDefaultsReferencesAndChecks) {
    // Built from the schema alone; no database has to be open for it.
    const QString ddl = OrdersTable::schema().createStatement();
    EXPECT_TRUE(ddl.startsWith(R"(CREATE TABLE IF NOT EXISTS "orders" ("id" INTEGER NOT NULL PRIMARY KEY )"
                               R"(AUTOINCREMENT, "customer_id" INTEGER NOT NULL REFERENCES customers (id), )"
                               R"("profile_id" INTEGER NOT NULL REFERENCES measurement_profiles (id), )"
                               R"("garment_type" TEXT NOT NULL, "date_placed" INTEGER NULL, )"));
    EXPECT_TRUE(ddl.contains(R"("deposit" REAL NOT NULL DEFAULT 0.0, "balance" REAL NOT NULL DEFAULT 0.0, )"
                             R"("quantity" REAL NOT NULL DEFAULT 1.0, )"));
    EXPECT_TRUE(ddl.contains(R"("has_lining" INTEGER NOT NULL DEFAULT 0 CHECK ("has_lining" IN (0, 1)), )"));
    EXPECT_TRUE(ddl.endsWith(R"("status" TEXT NOT NULL DEFAULT 'new', "notes" TEXT NULL);)"));

    // Paired by position with allTables(), so a table that is added or moved there needs the same
    // change here. The first entry, 7, is customers, whose columns are spelled out in
    // customersDdl.
    const std::vector<int> columnCounts{7, 41, 48, 9, 9, 5, 8};
    for (std::size_t i = 0; i < columnCounts.size(); ++i) {
        EXPECT_EQ(int(AppDatabase::allTables()[i]->columns().size()), columnCounts[i])
            << AppDatabase::allTables()[i]->name().toStdString();
    }
}

TEST_F(SchemaCreationTest, RefusesAFileOfAVersionItDoesNotKnowWithoutChangingIt) {
    struct Case {
        const char* fixture;
        const char* version;
        const char* contents;  // a query whose result must stay as it was
    };
    // One version above the current 14 and one below zero, so both directions of an unknown number
    // are covered.
    const Case cases[] = {{"newer-version.sql", "15", "SELECT full_name FROM customers"},
                          {"negative-version.sql", "-2", "SELECT order_id || ':' || description FROM order_items"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        installDatabaseFixture(c.fixture, databasePath());
        // Read before the first attempt to open, so that a change made by either attempt shows up
        // in the comparison below.
        const QStringList objectsBefore = raw().rows("SELECT type || ' ' || name FROM sqlite_master");
        const QStringList contentsBefore = raw().rows(c.contents);
        // The second round asks the same AppDatabase again: a failed open must not leave a
        // half-open connection that the next call would accept.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                db->connection();
                FAIL() << "the file must not open";
            } catch (const DatabaseError& error) {
                EXPECT_TRUE(error.text().contains(QStringLiteral("schema version %1").arg(c.version)))
                    << error.text().toStdString();
                EXPECT_TRUE(error.text().contains("seamdesk.sqlite"));
            }
        }
        RawDatabase file = raw();
        EXPECT_EQ(file.value("PRAGMA user_version"), c.version);
        EXPECT_EQ(file.rows("SELECT type || ' ' || name FROM sqlite_master"), objectsBefore);
        EXPECT_EQ(file.rows(c.contents), contentsBefore);
        // Replaces the instance whose open failed before its file is removed. The new one touches
        // no file until its first use, so the next fixture can be put in place first.
        db = std::make_unique<AppDatabase>();
        QFile::remove(databasePath());
    }
}

TEST_F(SchemaCreationTest, ANewFileIsTheUsersAlone) {
    db->connection();
    // An exact comparison: a read or write bit for the group or for others would fail it.
    EXPECT_EQ(storedPermissions(databasePath()), QFile::ReadOwner | QFile::WriteOwner);
}

// A closed database is not opened again on demand, unlike one that has not been used yet.
TEST_F(SchemaCreationTest, StatementsFailAfterClose) {
    db->connection();
    db->close();
    EXPECT_THROW(db->select<Customer>(QStringLiteral("SELECT * FROM customers")), DatabaseError);
}

TEST_F(SchemaCreationTest, NeverRunsTriggersStoredInTheFile) {
    db->connection();
    db.reset();
    {
        // The block closes this handle before the file is opened again, so the trigger is stored
        // and no second connection is left over.
        RawDatabase file = raw();
        file.exec(
            "CREATE TABLE log (x TEXT);"
            "CREATE TRIGGER spy AFTER INSERT ON customers BEGIN INSERT INTO log VALUES ('ran'); END;");
    }
    AppDatabase reopened;
    reopened.insert(CustomersCompanion{.fullName = "Aminah", .phone = "60123456789"});
    // The insert itself succeeded, so an empty log means that the trigger was skipped.
    EXPECT_EQ(raw().value("SELECT count(*) FROM log"), "0");
}

}  // namespace
