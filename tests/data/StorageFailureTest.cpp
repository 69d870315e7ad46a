#include "DatabaseTest.h"

#include "data/CustomersRepository.h"
#include "data/sql/Connection.h"
#include "platform/core/StorageError.h"
#include "support/FileSizeLimit.h"

#include <functional>
#include <memory>

namespace {

class DatabaseStorageFailureTest : public DatabaseTest {
protected:
    CustomersRepository customers{*db};
};

// Each way the disk refuses a write reaches the caller as a storage failure of its kind, and nothing
// of the write stays.
TEST_F(DatabaseStorageFailureTest, ARefusedWriteIsAStorageFailureOfItsKindAndSavesNothing) {
    struct Case {
        const char* name;
        // Makes the disk refuse writes until the returned holder goes.
        std::function<std::shared_ptr<void>(Connection&)> refuse;
        StorageFailure expected;
    };
    const std::vector<Case> cases = {
        {"the database may grow no further (SQLITE_FULL)",
         [](Connection& connection) {
             const std::int64_t pages = *connection.integerQuery(QStringLiteral("PRAGMA page_count;"));
             connection.execute(QStringLiteral("PRAGMA max_page_count = %1;").arg(pages));
             return std::shared_ptr<void>(nullptr, [&connection](void*) {
                 connection.execute(QStringLiteral("PRAGMA max_page_count = 1073741823;"));
             });
         },
         StorageFailure::diskFull},
        {"the file system takes no more bytes",
         [](Connection&) { return std::make_shared<FileSizeLimit>(1); }, StorageFailure::diskFull},
        {"the database is read-only",
         [](Connection& connection) {
             connection.execute(QStringLiteral("PRAGMA query_only = ON;"));
             return std::shared_ptr<void>(nullptr, [&connection](void*) {
                 connection.execute(QStringLiteral("PRAGMA query_only = OFF;"));
             });
         },
         StorageFailure::readOnly},
        {"another program writes the file, for longer than a write waits",
         [](Connection& connection) {
             auto other = std::make_shared<RawDatabase>(connection.path());
             other->exec(QStringLiteral("BEGIN IMMEDIATE;"));
             return other;
         },
         StorageFailure::fileInUse},
    };
    // Longer than a page, so the row needs pages the database does not have yet.
    const QString longNotes(20000, QLatin1Char('n'));
    customers.insertCustomer(CustomersCompanion{.fullName = "First", .phone = "60123456789"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const std::shared_ptr<void> refused = c.refuse(db->connection());
            try {
                customers.insertCustomer(
                    CustomersCompanion{.fullName = "Ana", .phone = "60123456780", .notes = longNotes});
                ADD_FAILURE() << "the write did not fail";
            } catch (const StorageError& error) {
                EXPECT_EQ(error.failure(), c.expected) << error.text().toStdString();
            }
        }
        EXPECT_EQ(db->connection().integerQuery(QStringLiteral("SELECT COUNT(*) FROM customers;")), 1);
    }
}

// Another program reading the file (a database browser left open, a backup tool) holds no save back,
// in a transaction or not, and goes on reading the file as it was when its reading began.
TEST_F(DatabaseStorageFailureTest, AnotherProgramReadingTheFileHoldsNoSaveBack) {
    customers.insertCustomer(CustomersCompanion{.fullName = "First", .phone = "60123456789"});
    RawDatabase reader(databasePath());
    reader.exec(QStringLiteral("BEGIN;"));
    ASSERT_EQ(reader.value(QStringLiteral("SELECT COUNT(*) FROM customers;")), "1");

    customers.insertCustomer(CustomersCompanion{.fullName = "Ana", .phone = "60123456780"});
    {
        Transaction transaction = db->beginTransaction();
        customers.insertCustomer(CustomersCompanion{.fullName = "Siti", .phone = "60123456781"});
        transaction.commit();
    }

    EXPECT_EQ(reader.value(QStringLiteral("SELECT COUNT(*) FROM customers;")), "1");
    reader.exec(QStringLiteral("COMMIT;"));
    EXPECT_EQ(reader.value(QStringLiteral("SELECT COUNT(*) FROM customers;")), "3");
}

}  // namespace
