#include "DatabaseTest.h"

#include "data/BackupFileCheck.h"
#include "data/tables/CustomersTable.h"
#include "data/tables/OrdersTable.h"
#include "support/LegacySchemas.h"

#include <QFile>

namespace {

class DatabaseReplacementTest : public DatabaseTest {
protected:
    QString otherFile(const QString& name) const { return QDir(paths.root()).filePath(name); }

    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A file of an older version, its orders table with the columns in that version's order.
    QString legacyFile(int version, const QString& customerName) const {
        const QString path = otherFile(QStringLiteral("legacy-%1.sqlite").arg(version));
        RawDatabase file(path);
        file.exec(legacy::schemaSql(version));
        file.exec(QStringLiteral("INSERT INTO customers (full_name, phone, created_at) VALUES ('%1', '60123', 100);"
                                 "INSERT INTO measurement_profiles (customer_id, label, gender) VALUES (1, 'Main', 'f');"
                                 "INSERT INTO orders (customer_id, profile_id, garment_type, due_date, total_price) "
                                 "VALUES (1, 1, 'Kebaya', 1000, 250);")
                      .arg(customerName));
        return path;
    }
};

TEST_F(DatabaseReplacementTest, ACopyHoldsTheWholeDatabaseAtTheCurrentVersion) {
    db->execute("INSERT INTO customers (full_name, phone) VALUES ('Aminah', '60111')", {}, "customers");
    const QString copy = otherFile("copy.sqlite");

    db->saveCopyTo(copy);

    RawDatabase file(copy);
    EXPECT_EQ(file.value("PRAGMA user_version"), "14");
    EXPECT_EQ(file.rows("SELECT full_name FROM customers"), QStringList{"Aminah"});
    EXPECT_NO_THROW(checkBackupFile(copy));
}

TEST_F(DatabaseReplacementTest, OnlyADatabaseOfThisProgramPassesTheCheckAndTheFileStaysAsItWas) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        bool passes;
    };
    const Case cases[] = {
        {"an older version", [&](const QString& path) { QFile::copy(legacyFile(10, "Siti"), path); }, true},
        {"garbage",
         [](const QString& path) {
             QFile file(path);
             file.open(QIODevice::WriteOnly);
             file.write(QByteArray(4096, 'x'));
         },
         false},
        {"a newer version", [](const QString& path) { RawDatabase(path).exec("CREATE TABLE customers (id INTEGER); PRAGMA user_version = 15;"); }, false},
        {"no version", [](const QString& path) { RawDatabase(path).exec("CREATE TABLE customers (id INTEGER);"); }, false},
        {"a foreign table",
         [](const QString& path) {
             RawDatabase(path).exec(legacy::schemaSql(13) + "CREATE TABLE secrets (x TEXT);");
         },
         false},
        {"a view",
         [](const QString& path) {
             RawDatabase(path).exec(legacy::schemaSql(13) + "CREATE VIEW names AS SELECT full_name FROM customers;");
         },
         false},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = otherFile(QStringLiteral("case-%1.sqlite").arg(++number));
        c.make(path);
        const QByteArray before = bytesOf(path);
        if (c.passes) {
            EXPECT_NO_THROW(checkBackupFile(path));
        } else {
            EXPECT_THROW(checkBackupFile(path), AppError);
        }
        EXPECT_EQ(bytesOf(path), before);
    }
}

TEST_F(DatabaseReplacementTest, AnOlderFileReplacesTheContentAndEveryStatementReadsItRight) {
    db->execute("INSERT INTO customers (full_name, phone) VALUES ('Local', '60999')", {}, "customers");
    // Statements read before the swap are prepared over the old tables' column order.
    EXPECT_EQ(db->select<Customer>("SELECT * FROM customers").size(), 1u);
    EXPECT_TRUE(db->select<Order>("SELECT * FROM orders").empty());
    const QString legacy = legacyFile(5, "Restored");
    QObject owner;
    auto* watched = db->watch<Customer>(&owner, {"customers"}, "SELECT * FROM customers");
    std::vector<QString> delivered;
    watched->listen(
        [&](const SharedRows<Customer>& rows) {
            for (const Customer& customer : rows) {
                delivered.push_back(customer.fullName);
            }
        },
        [](std::exception_ptr) {});
    deliverPosted();
    delivered.clear();

    db->replaceContentWith(legacy);
    deliverPosted();

    const auto customers = db->select<Customer>("SELECT * FROM customers");
    ASSERT_EQ(customers.size(), 1u);
    EXPECT_EQ(customers[0].fullName, "Restored");
    const auto orders = db->select<Order>("SELECT * FROM orders");
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].garmentType, "Kebaya");
    EXPECT_EQ(orders[0].totalPrice, 250);
    EXPECT_EQ(raw().value("PRAGMA user_version"), "14");
    EXPECT_EQ(delivered, std::vector<QString>{"Restored"});
}

TEST_F(DatabaseReplacementTest, AFailedReplacementLeavesTheContentAsItWas) {
    db->execute("INSERT INTO customers (full_name, phone) VALUES ('Local', '60999')", {}, "customers");
    const QString newer = otherFile("newer.sqlite");
    RawDatabase(newer).exec("CREATE TABLE customers (id INTEGER); PRAGMA user_version = 15;");

    EXPECT_THROW(db->replaceContentWith(newer), AppError);

    EXPECT_EQ(db->select<Customer>("SELECT * FROM customers")[0].fullName, "Local");
}

}  // namespace
