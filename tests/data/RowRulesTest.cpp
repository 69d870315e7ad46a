/*
 * Sends companions through insert and update and checks which writes are refused, what the refusal
 * says, what reaches the file and how rows are read back and printed. A refused write travels as a
 * RowValidationError into failureOf, which hands its text to the assertions, and lastLine cuts
 * that text down to its final bullet. Accepted writes are read back through selectOne or
 * RowReader, or as plain text through raw(). Tests that count rows after refusals call
 * connection() first, because the tables are not there until the database has been opened.
 */
#include "DatabaseTest.h"

#include "data/schema/RowValidationError.h"
#include "data/tables/CustomersTable.h"
#include "data/tables/ImageMetadataTable.h"
#include "data/tables/InvoiceFilesTable.h"
#include "data/tables/OrderItemsTable.h"
#include "data/tables/OrdersTable.h"

#include <cmath>
#include <limits>

namespace {

using RowRulesTest = DatabaseTest;

// Holds just the fields an order cannot do without, so a test can spoil one more field and know
// that this field caused the refusal. The customer it refers to need not be stored:
// ReadsColumnsByNameWithOrWithoutPrefix inserts it into a database without customers.
OrdersCompanion newOrder() {
    return OrdersCompanion{.customerId = 1, .profileId = 1, .garmentType = "Kurung",
                           .dueDate = QDateTime(QDate(2025, 3, 1), QTime(10, 0))};
}

// The message of the failed write, or empty when it succeeded.
template <class Write>
QString failureOf(Write write) {
    // Catches the rule violation alone. Another kind of exception, such as a DatabaseError from
    // SQLite, goes on to the test and fails it instead of passing for a validation message.
    try {
        write();
    } catch (const RowValidationError& error) {
        return error.text();
    }
    // A null QString compares equal to "", so callers can expect "" for a write that went through.
    return {};
}

// The message ends in a newline, so a plain split would give an empty last part; SkipEmptyParts
// drops it. The message must not be empty, since last() needs an element: callers whose write may
// succeed test isEmpty() first.
QString lastLine(const QString& message) { return message.split('\n', Qt::SkipEmptyParts).last(); }

TEST_F(RowRulesTest, NamesEveryMissingRequiredFieldInColumnOrder) {
    // Creates the tables now, so that the count below has a customers table to read even though
    // the insert is refused.
    db->connection();
    const QString message = failureOf([&] { db->insert(CustomersCompanion{}); });
    EXPECT_EQ(message,
              "Sorry, CustomersCompanion() cannot be used for that because: \n"
              "• fullName: This value was required, but isn't present\n"
              "• phone: This value was required, but isn't present\n");
    EXPECT_EQ(raw().value("SELECT count(*) FROM customers"), "0");
    // An update never needs the required fields.
    EXPECT_EQ(failureOf([&] { db->update(1, CustomersCompanion{.notes = std::optional<QString>("x")}); }), "");
}

// Five fields are present and just the phone breaks a rule, with 4 characters where 10 are needed.
// The heading therefore lists five field names, while the bullets hold the phone alone, and the
// rejected "0123" is not repeated either.
TEST_F(RowRulesTest, TheMessageNamesTheFieldsButHoldsNoValueOfTheRow) {
    const QString message = failureOf([&] {
        db->update(1, CustomersCompanion{.fullName = "Siti Aminah",
                                         .phone = "0123",
                                         .email = std::optional<QString>("siti@example.com"),
                                         .address = std::optional<QString>("12 Jalan Ampang"),
                                         .notes = std::optional<QString>("Prefers loose fit")});
    });
    EXPECT_EQ(message,
              "Sorry, CustomersCompanion(fullName, phone, email, address, notes) cannot be used for that "
              "because: \n• phone: Must at least be 10 characters long.\n");
}

// Both ends of a range are inclusive. The phones have 9, 10, 15 and 16 characters, so the middle
// two pass and the outer two fail, one on each side.
TEST_F(RowRulesTest, ChecksLengthBoundsOnInsertAndUpdate) {
    struct Case {
        QString phone;
        QString expectedLine;
    };
    const std::vector<Case> cases{{"601234567", "• phone: Must at least be 10 characters long."},
                                  {"6012345678", ""},
                                  {"601234567890123", ""},
                                  {"6012345678901234", "• phone: Must at most be 15 characters long."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phone.toStdString());
        const QString onInsert = failureOf([&] { db->insert(CustomersCompanion{.fullName = "Ana", .phone = c.phone}); });
        // In the first case the table is still empty, as its insert was refused, yet the update
        // must fail too: the check looks at the companion and does not depend on a row with id 1.
        const QString onUpdate = failureOf([&] { db->update(1, CustomersCompanion{.phone = c.phone}); });
        EXPECT_EQ(onInsert.isEmpty() ? "" : lastLine(onInsert), c.expectedLine);
        EXPECT_EQ(onUpdate.isEmpty() ? "" : lastLine(onUpdate), c.expectedLine);
    }
    // Lengths 0, 32 and 33 against a range of 1 to 32. The column has a default, but an empty
    // status that is present counts as a given value and is refused, not replaced by 'new'.
    for (const auto& [status, expected] : std::vector<std::pair<QString, QString>>{
             {"", "• status: Must at least be 1 characters long."},
             {QString(32, 'x'), ""},
             {QString(33, 'x'), "• status: Must at most be 32 characters long."}}) {
        OrdersCompanion order = newOrder();
        order.status = status;
        const QString message = failureOf([&] { db->insert(order); });
        EXPECT_EQ(message.isEmpty() ? "" : lastLine(message), expected);
    }
}

TEST_F(RowRulesTest, RefusesNonFiniteNumbersByFieldName) {
    db->connection();
    // SQLite stores a bound NaN as NULL, and it can hold an infinity as a REAL, so both need to be
    // stopped before they are bound.
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        OrdersCompanion order = newOrder();
        order.deposit = bad;
        EXPECT_EQ(lastLine(failureOf([&] { db->insert(order); })), "• deposit: Must be a finite number.");
        const QString itemMessage = failureOf([&] {
            db->insert(OrderItemsCompanion{.orderId = 1, .description = "Kurung", .quantity = bad});
        });
        EXPECT_EQ(lastLine(itemMessage), "• quantity: Must be a finite number.");
    }
    EXPECT_EQ(raw().value("SELECT count(*) FROM orders"), "0");
}

// The two created-at columns differ: an invoice file must bring its own time, while a customer
// without one gets the time of the insert from the column default.
TEST_F(RowRulesTest, RequiresCreatedAtOfInvoiceFilesButFillsTimeStampDefaults) {
    EXPECT_EQ(lastLine(failureOf([&] { db->insert(InvoiceFilesCompanion{.orderId = 1, .filePath = "/a.pdf"}); })),
              "• createdAt: This value was required, but isn't present");
    // Taken before the insert as the lower bound; the upper one is read afterwards. Both are whole
    // seconds like the stored value, so an insert within the same second still satisfies them.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const auto id = db->insert(CustomersCompanion{.fullName = "Ana", .phone = "60123456789"});
    const auto customer = db->selectOne<Customer>("SELECT * FROM customers WHERE id = ?", {id});
    EXPECT_GE(customer->createdAt.toSecsSinceEpoch(), before);
    EXPECT_LE(customer->createdAt.toSecsSinceEpoch(), QDateTime::currentSecsSinceEpoch());

    const auto orderId = db->insert(newOrder());
    // Joining the columns into text also shows how they are stored: a REAL zero prints as 0.0 and
    // an INTEGER zero as 0.
    EXPECT_EQ(raw().value(QStringLiteral("SELECT status || '|' || quantity || '|' || deposit || '|' || balance || '|' "
                                         "|| postage_fee || '|' || has_lining || '|' || has_pleats_darts "
                                         "FROM orders WHERE id = %1").arg(orderId)),
              "new|1.0|0.0|0.0|0.0|0|0");
}

// A nullable field has three states in a companion: absent leaves the column alone, present with a
// value writes it, and present with an empty optional writes NULL.
TEST_F(RowRulesTest, WritesOnlyPresentFieldsAndNullForPresentNull) {
    const auto id = db->insert(CustomersCompanion{.fullName = "Ana", .phone = "60123456789",
                                                  .email = std::optional<QString>("ana@example.com"),
                                                  .notes = std::optional<QString>("old notes")});
    EXPECT_EQ(db->update(id, CustomersCompanion{.email = std::optional<QString>()}), 1);
    // With no field present there is nothing to set, so the update reports 0 changed rows although
    // the row exists.
    EXPECT_EQ(db->update(id, CustomersCompanion{}), 0);
    const auto customer = db->selectOne<Customer>("SELECT * FROM customers WHERE id = ?", {id});
    EXPECT_FALSE(customer->email.has_value());
    EXPECT_EQ(customer->notes, "old notes");
    EXPECT_EQ(customer->fullName, "Ana");
}

TEST_F(RowRulesTest, ReadsColumnsByNameWithOrWithoutPrefix) {
    db->insert(newOrder());
    // The aliases carry the prefix that the reader is given below. Nullable columns such as
    // fitting_date are left out on purpose and must read as empty, and the literal 2 shows that a
    // flag other than 1 still reads as true.
    StatementUse prefixed = db->connection().use(
        "SELECT id AS \"o.id\", customer_id AS \"o.customer_id\", garment_type AS \"o.garment_type\", "
        "profile_id AS \"o.profile_id\", due_date AS \"o.due_date\", deposit AS \"o.deposit\", balance AS "
        "\"o.balance\", quantity AS \"o.quantity\", 2 AS \"o.has_lining\", has_pleats_darts AS "
        "\"o.has_pleats_darts\", postage_fee AS \"o.postage_fee\", status AS \"o.status\" FROM orders");
    ASSERT_TRUE(prefixed->step());
    const Order order = RowReader<Order>(*prefixed, "o").read(*prefixed);
    EXPECT_EQ(order.garmentType, "Kurung");
    EXPECT_TRUE(order.hasLining);
    EXPECT_FALSE(order.fittingDate.has_value());
    // The same row read without the prefix: "id" does not match "o.id", and a missing required
    // column is an error, unlike a missing nullable one.
    EXPECT_THROW(RowReader<Order>(*prefixed).read(*prefixed), DatabaseError);
}

TEST_F(RowRulesTest, DropsSubSecondsAndPrintsRowsAndPartialRows) {
    // The 750 milliseconds tell cutting from rounding: 10:15:30.750 must come back as 10:15:30,
    // not 10:15:31.
    const QDateTime withMillis(QDate(2025, 3, 1), QTime(10, 15, 30, 750));
    const auto id = db->insert(ImageMetadataCompanion{.customerId = 1, .profileId = 2, .type = "design",
                                                      .fileName = "/images/a.jpg", .uploadedAt = withMillis});
    const auto image = db->selectOne<ImageMeta>("SELECT * FROM image_metadata WHERE id = ?", {id});
    EXPECT_EQ(image->uploadedAt, QDateTime(QDate(2025, 3, 1), QTime(10, 15, 30)));
    EXPECT_EQ(recordText(*image),
              "ImageMeta(id: 1, customerId: 1, profileId: 2, orderId: null, type: design, driveFileId: null, "
              "fileName: /images/a.jpg, uploadedAt: 2025-03-01 10:15:30.000, notes: null)");
    // A companion's text keeps absent and null apart, as Value.absent() and Value(null), whereas a
    // full row prints a plain null.
    EXPECT_EQ(recordText(OrderItemsCompanion{.orderId = 3, .description = "Kurung", .quantity = 150.0,
                                             .notes = std::optional<QString>()}),
              "OrderItemsCompanion(id: Value.absent(), orderId: Value(3), itemType: Value.absent(), "
              "description: Value(Kurung), quantity: Value(150.0), unitPrice: Value.absent(), "
              "lineTotal: Value.absent(), profileId: Value.absent(), notes: Value(null))");
}

// Equality and hash go by the contents of the row, so two separate reads match until an update of
// a single field, here the address, makes the next read differ.
TEST_F(RowRulesTest, RowsReadTwiceAreEqualUntilTheStoredRowChanges) {
    const auto id = db->insert(CustomersCompanion{.fullName = "Ana", .phone = "60123456789"});
    const QString query = "SELECT * FROM customers WHERE id = ?";
    const Customer first = *db->selectOne<Customer>(query, {id});
    const Customer second = *db->selectOne<Customer>(query, {id});
    EXPECT_EQ(first, second);
    EXPECT_EQ(qHash(first), qHash(second));
    db->update(id, CustomersCompanion{.address = std::optional<QString>("Jalan 1")});
    EXPECT_NE(first, *db->selectOne<Customer>(query, {id}));
}

}  // namespace
