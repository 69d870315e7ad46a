/*
 * Checks how a database file is copied, how a backup file is judged and upgraded before a restore,
 * and how the content of an open database is replaced. Files of older versions, altered current
 * files and broken ones go to prepareBackupFile, which brings them to the current version or
 * throws an AppError. A prepared file is then copied over the open database by copyDatabaseFile.
 * Before that, live queries are ended, and a backup with another page size goes through
 * matchPageSize.
 */
#include "DatabaseTest.h"

#include "data/BackupFileCheck.h"
#include "data/DatabaseFileCopy.h"
#include "data/tables/CustomersTable.h"
#include "data/tables/OrdersTable.h"
#include "support/LegacySchemas.h"

#include <QFile>
#include <QFileInfo>

namespace {

class DatabaseReplacementTest : public DatabaseTest {
protected:
    QString otherFile(const QString& name) const { return QDir(paths.root()).filePath(name); }

    // Gives an empty array when the file cannot be opened, so a missing file fails the comparison.
    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A file of an older version, its orders table with the columns in that version's order.
    QString legacyFile(int version, const QString& customerName) const {
        // The name depends on the version alone, so a test should ask for each version once: a
        // second call would run the schema over the first file.
        const QString path = otherFile(QStringLiteral("legacy-%1.sqlite").arg(version));
        RawDatabase file(path);
        file.exec(legacy::schemaSql(version));
        // The profile and the order name customer 1 and profile 1, the ids SQLite gives the first
        // rows of new tables.
        file.exec(QStringLiteral("INSERT INTO customers (full_name, phone, created_at) VALUES ('%1', '60123', 100);"
                                 "INSERT INTO measurement_profiles (customer_id, label, gender) VALUES (1, 'Main', 'f');"
                                 "INSERT INTO orders (customer_id, profile_id, garment_type, due_date, total_price) "
                                 "VALUES (1, 1, 'Kebaya', 1000, 250);")
                      .arg(customerName));
        return path;
    }
};

// A file of the current version made by the program, changed by the SQL given.
QString currentFileWith(const QString& path, const QString& sql) {
    {
        // The inner block destroys the AppDatabase before the raw connection changes the file, so
        // the two never have it open together.
        AppDatabase made([path] { return path; });
        made.execute("INSERT INTO customers (full_name, phone) VALUES ('Aminah', '60111')", {}, "customers");
    }
    if (!sql.isEmpty()) {
        RawDatabase(path).exec(sql);
    }
    return path;
}

TEST_F(DatabaseReplacementTest, ACopyHoldsTheWholeDatabaseAtTheCurrentVersion) {
    db->execute("INSERT INTO customers (full_name, phone) VALUES ('Aminah', '60111')", {}, "customers");
    for (const auto& [name, purpose] :
         {std::pair{"lasting", CopyPurpose::lasting}, std::pair{"passing", CopyPurpose::passing}}) {
        SCOPED_TRACE(name);
        const QString copy = otherFile(QStringLiteral("copy-%1.sqlite").arg(QLatin1String(name)));

        copyDatabaseFile(databasePath(), copy, purpose);

        RawDatabase file(copy);
        EXPECT_EQ(file.value("PRAGMA user_version"), "14");
        EXPECT_EQ(file.rows("SELECT full_name FROM customers"), QStringList{"Aminah"});
        // A copy must itself pass as a backup, whichever purpose it was made for.
        EXPECT_NO_THROW(prepareBackupFile(copy));
    }
}

TEST_F(DatabaseReplacementTest, OnlyADatabaseOfThisProgramWithItsWholeSchemaIsPreparedForARestore) {
    // One file to judge: make writes it at the path given, and refusal is what the error must
    // start with.
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        // The start of the refusal; empty when the file passes.
        const char* refusal;
    };
    const auto legacy = [&](int version) {
        // The version is captured by value because the returned function runs later, when the
        // parameter of the outer lambda is gone.
        return [this, version](const QString& path) { QFile::copy(legacyFile(version, "Siti"), path); };
    };
    // Only the pointer is captured, so the SQL has to be a string literal, which lives as long as
    // the program.
    const auto current = [](const char* sql) { return [sql](const QString& path) { currentFileWith(path, sql); }; };
    // The current version is 14. A file marked 15 is refused as newer, and one that never set
    // user_version reads as 0, SQLite's default, and is refused too.
    const Case cases[] = {
        {"the current version", current(""), ""},
        {"version 1", [](const QString& path) { RawDatabase(path).exec(legacy::schemaSql(1)); }, ""},
        {"version 5", legacy(5), ""},
        {"version 10", legacy(10), ""},
        {"version 13", legacy(13), ""},
        {"garbage",
         [](const QString& path) {
             // 4096 bytes of x have the length of a common page but no SQLite header.
             QFile file(path);
             file.open(QIODevice::WriteOnly);
             file.write(QByteArray(4096, 'x'));
         },
         "The backup file is not a readable database"},
        {"a newer version", [](const QString& path) { RawDatabase(path).exec("CREATE TABLE customers (id INTEGER); PRAGMA user_version = 15;"); },
         "The backup file has schema version 15"},
        {"no version", [](const QString& path) { RawDatabase(path).exec("CREATE TABLE customers (id INTEGER);"); },
         "The backup file has schema version 0"},
        {"a foreign table", [](const QString& path) { RawDatabase(path).exec(legacy::schemaSql(13) + "CREATE TABLE secrets (x TEXT);"); },
         "The backup file holds a table this program does not know"},
        {"a view",
         [](const QString& path) {
             RawDatabase(path).exec(legacy::schemaSql(13) + "CREATE VIEW names AS SELECT full_name FROM customers;");
         },
         "The backup file holds a view"},
        {"the current version without tables", [](const QString& path) { RawDatabase(path).exec("PRAGMA user_version = 14;"); },
         "The backup file does not fit this program: it lacks the table \"customers\""},
        {"the current version without a table", current("DROP TABLE order_items;"),
         "The backup file does not fit this program: it lacks the table \"order_items\""},
        {"the current version without a column", current("ALTER TABLE orders DROP COLUMN balance;"),
         "The backup file does not fit this program: the table \"orders\" lacks the column \"balance\""},
        {"a column of another type",
         current("DROP TABLE invoice_files; CREATE TABLE invoice_files (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                 "order_id TEXT NOT NULL, file_path TEXT NOT NULL, created_at INTEGER NOT NULL, drive_file_id TEXT NULL);"),
         "The backup file does not fit this program: the column \"order_id\" of the table \"invoice_files\""},
        {"an unknown column", current("ALTER TABLE customers ADD COLUMN secret TEXT;"),
         "The backup file does not fit this program: the table \"customers\" holds a column"},
        {"text in a column of whole numbers", current("UPDATE customers SET created_at = 'yesterday';"),
         "The backup file holds text where the table \"customers\" keeps numbers."},
        {"text in a column of decimals",
         current("INSERT INTO orders (customer_id, profile_id, garment_type, due_date, balance) "
                 "VALUES (1, 1, 'Kurung', 1000, 'lots');"),
         "The backup file holds text where the table \"orders\" keeps numbers."},
        {"an older version without a table it must have", [](const QString& path) {
             // The text expected for this case is only the opening that the refusals share, so the
             // case settles that the file is refused but not for which reason.
             RawDatabase(path).exec(legacy::schemaSql(10) + "DROP TABLE image_metadata;");
         },
         "The backup file"},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new path, which the legacy cases need: QFile::copy does not overwrite a
        // file that exists.
        const QString path = otherFile(QStringLiteral("case-%1.sqlite").arg(++number));
        c.make(path);
        if (QByteArray(c.refusal).isEmpty()) {
            EXPECT_NO_THROW(prepareBackupFile(path));
            // Passing also upgrades the file in place: version 1 or 5 reads as 14 afterwards.
            EXPECT_EQ(RawDatabase(path).value("PRAGMA user_version"), "14");
            continue;
        }
        try {
            prepareBackupFile(path);
            // Reached only when nothing was thrown. ADD_FAILURE records the failure and the loop
            // goes on to the next case.
            ADD_FAILURE() << "passed";
        } catch (const AppError& error) {
            // Only the start is compared, so the rest of the message may change freely. An
            // exception of another type is not caught here and fails the test.
            EXPECT_TRUE(error.text().startsWith(c.refusal)) << error.text().toStdString();
        }
    }
}

TEST_F(DatabaseReplacementTest, AnotherConnectionReplacesTheContentAfterTheLiveQueriesEndedAndEveryStatementReadsIt) {
    db->execute("INSERT INTO customers (full_name, phone) VALUES ('Local', '60999')", {}, "customers");
    // Statements read before the swap are prepared over the old tables' column order.
    EXPECT_EQ(db->select<Customer>("SELECT * FROM customers").size(), 1u);
    // The table is still empty, but the select has the statement for orders prepared before the
    // swap.
    EXPECT_TRUE(db->select<Order>("SELECT * FROM orders").empty());
    const QString legacy = legacyFile(5, "Restored");
    prepareBackupFile(legacy);
    QObject owner;
    auto* watched = db->watchTable<Customer>(&owner);
    // Names are added and never cleared, so any later delivery would show as an extra entry.
    std::vector<QString> delivered;
    watched->listen(
        [&](const SharedRows<Customer>& rows) {
            for (const Customer& customer : rows) {
                delivered.push_back(customer.fullName);
            }
        },
        [](std::exception_ptr) {});
    // The first rows arrive through posted events. Without this the list would still be empty.
    deliverPosted();
    ASSERT_EQ(delivered, std::vector<QString>{"Local"});

    // Has to come before the copy, or the watch could read the file while its content is being
    // replaced.
    db->endLiveQueries();
    copyDatabaseFile(legacy, databasePath(), CopyPurpose::lasting);
    // A write to the watched table, which a live query would answer with new rows. That the list
    // still holds only Local shows the watch has ended.
    db->execute("UPDATE customers SET notes = 'seen'", {}, "customers");
    deliverPosted();

    EXPECT_EQ(delivered, std::vector<QString>{"Local"});
    // The same SQL as before the swap, so a statement kept from then would be used again here if
    // it were not prepared anew.
    const auto customers = db->select<Customer>("SELECT * FROM customers");
    ASSERT_EQ(customers.size(), 1u);
    EXPECT_EQ(customers[0].fullName, "Restored");
    const auto orders = db->select<Order>("SELECT * FROM orders");
    ASSERT_EQ(orders.size(), 1u);
    // A text and a number from different columns: reading by the old column order would put wrong
    // values in these fields.
    EXPECT_EQ(orders[0].garmentType, "Kebaya");
    EXPECT_EQ(orders[0].totalPrice, 250);
    EXPECT_EQ(raw().value("PRAGMA user_version"), "14");
}

// The program's file keeps a write-ahead log; a copy of it holds what the log holds and stands alone,
// and a backup of another page size takes its place once it has the file's page size.
TEST_F(DatabaseReplacementTest, TheFileWithAWriteAheadLogIsCopiedWholeAndTakesABackupOfAnyPageSize) {
    db->execute("INSERT INTO customers (full_name, phone) VALUES ('Local', '60999')", {}, "customers");
    // Asserted first, since without the log the rest would not test what it is meant to.
    ASSERT_EQ(raw().value("PRAGMA journal_mode"), "wal");
    const QString backup = otherFile(QStringLiteral("small-pages.sqlite"));
    // The page size has to be set before the first table is created, because SQLite fixes it when
    // the file is first written.
    RawDatabase(backup).exec("PRAGMA page_size = 1024;" + legacy::schemaSql(13) +
                             "INSERT INTO customers (full_name, phone, created_at) VALUES ('Restored', '60123', 100);");
    prepareBackupFile(backup);

    // SQLite cannot change the page size of a database in write-ahead mode, so the backup is made
    // to fit the file, not the other way round.
    matchPageSize(backup, databasePath());
    copyDatabaseFile(backup, databasePath(), CopyPurpose::lasting);
    // Written after the restore, so the row may still be only in the log when the file is copied
    // below. A copy of the main file alone could miss it.
    db->execute("INSERT INTO customers (full_name, phone) VALUES ('Later', '60888')", {}, "customers");
    const QString kept = otherFile(QStringLiteral("kept.sqlite"));
    copyDatabaseFile(databasePath(), kept, CopyPurpose::lasting);

    EXPECT_EQ(raw().value("PRAGMA journal_mode"), "wal");
    // Local is gone and Later follows Restored: the restore replaced the rows, and the open
    // connection went on writing to the new content.
    EXPECT_EQ(raw().rows("SELECT full_name FROM customers ORDER BY id"), (QStringList{"Restored", "Later"}));
    // The rollback journal, in the file's header: the copy needs no log beside it.
    EXPECT_EQ(bytesOf(kept).mid(18, 2), QByteArray("\x01\x01", 2));
    EXPECT_FALSE(QFileInfo::exists(kept + "-wal"));
    EXPECT_EQ(RawDatabase(kept).rows("SELECT full_name FROM customers ORDER BY id"),
              (QStringList{"Restored", "Later"}));
}

}  // namespace
