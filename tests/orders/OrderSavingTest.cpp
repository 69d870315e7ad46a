/*
 * Checks what saving an order writes to the database. A request carries the customer, the texts of
 * the form, the item rows and the pictures. The save finds or creates the profile the order is
 * filed under, writes the order with its items, and reports an outcome and the ids. A request
 * without a stored order makes a new one, and a request with one changes that order. The tests
 * send requests and read the tables back.
 */
#include "orders/OrderSaving.h"

#include "../data/DatabaseTest.h"
#include "data/ImageRepository.h"
#include "data/tables/CustomersTable.h"
#include "data/MeasurementProfilesRepository.h"
#include "data/OrdersRepository.h"

namespace {

// Saves driven without any window, on a fresh database.
class OrderSavingTest : public DatabaseTest {
protected:
    // Tests call this several times, so customers can share a name and a phone number and are told
    // apart by their id.
    std::int64_t addCustomer() {
        CustomersCompanion customer;
        customer.fullName = QStringLiteral("Siti Aminah");
        customer.phone = QStringLiteral("0111111111");
        return db->insert(customer);
    }

    std::int64_t addProfile(std::int64_t customerId, const QString& label) {
        MeasurementProfilesCompanion profile;
        profile.customerId = customerId;
        profile.label = label;
        profile.gender = QStringLiteral("female");
        return profiles.insertProfile(profile);
    }

    static OrderItemRowValues row(const QString& description, const QString& itemType = garmentItemType,
                                  std::optional<std::int64_t> profileId = std::nullopt) {
        // Quantity and price are texts, as they would be typed into the row's fields.
        return {.itemType = itemType,
                .profileId = profileId,
                .description = description,
                .quantity = QStringLiteral("1"),
                .unitPrice = QStringLiteral("10")};
    }

    // A complete new order for the customer with the given rows.
    static OrderSaveRequest request(std::optional<std::int64_t> customerId, std::vector<OrderItemRowValues> rows) {
        OrderSaveRequest request;
        request.customerId = customerId;
        request.form.dueDate = QStringLiteral("2025-03-01");
        // This fits one row, 1 × 10. It stays the same with more rows, and no test here compares
        // it with them.
        request.form.totalPrice = QStringLiteral("10.00");
        request.form.status = QStringLiteral("Not started");
        request.rows = std::move(rows);
        return request;
    }

    std::int64_t count(const char* sql, std::int64_t id) {
        // This reads a single integer, a profile id as well as a count. The -1 stands for no
        // result and matches none of the ids or counts expected here, so a failed lookup cannot
        // pass for a right one.
        return db->connection().integerQuery(QString::fromLatin1(sql), {id}).value_or(-1);
    }

    std::vector<OrderItem> itemsOf(std::int64_t orderId) { return orders.getItemsOfOrder(orderId); }

    // Members are built in the order they are declared, so the repositories must stand before the
    // OrderSaving that is given them. They use db at once, which means the base class must have it
    // ready when its constructor ends, before any SetUp.
    OrdersRepository orders{*db};
    MeasurementProfilesRepository profiles{*db};
    ImageRepository images{*db};
    OrderSaving saving{*db, orders, profiles, images};
};

TEST_F(OrderSavingTest, AnOrderWithoutAProfileGoesUnderTheExactlyLabelledQuickOrderProfile) {
    // Two spellings are accepted, with a small or a capital O in the second word. The match is
    // case-sensitive beyond that: all in small letters counts as another label, and a new profile
    // is made beside it.
    const struct {
        const char* existingLabel;  // none: the customer has no profile
        bool reused;
    } cases[] = {{nullptr, false}, {"Quick order", true}, {"Quick Order", true}, {"quick order", false},
                 {"Main", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.existingLabel ? c.existingLabel : "no profile");
        // A new customer for each case keeps the profiles of one case out of the next.
        const std::int64_t customer = addCustomer();
        const std::optional<std::int64_t> existing =
            c.existingLabel ? std::optional(addProfile(customer, QString::fromLatin1(c.existingLabel))) : std::nullopt;

        const OrderSaveResult first = saving.save(request(customer, {row(QStringLiteral("Baju kurung"))}));
        ASSERT_EQ(first.outcome, OrderSaveResult::Outcome::saved);
        const std::int64_t filed = count("SELECT profile_id FROM orders WHERE id = ?", first.orderId);
        // Comparing a number with an empty optional gives false, so the case without a profile
        // needs no branch of its own.
        EXPECT_EQ(filed == existing, c.reused);
        EXPECT_EQ(first.createdProfileId.has_value(), !c.reused);
        const std::optional<MeasurementProfile> quick = db->selectOne<MeasurementProfile>(
            QStringLiteral("SELECT * FROM measurement_profiles WHERE id = ?"), {filed});
        ASSERT_TRUE(quick);
        EXPECT_EQ(quick->customerId, customer);
        if (!c.reused) {
            EXPECT_EQ(quick->label, QStringLiteral("Quick order"));
            EXPECT_EQ(quick->gender, QStringLiteral("Unspecified"));
        }
        // The row named no profile, so its garment takes the one the order is filed under.
        EXPECT_EQ(itemsOf(first.orderId).front().profileId, filed);

        // The next quick order of the customer finds it.
        const OrderSaveResult second = saving.save(request(customer, {row(QStringLiteral("Seluar"))}));
        EXPECT_EQ(count("SELECT profile_id FROM orders WHERE id = ?", second.orderId), filed);
        EXPECT_FALSE(second.createdProfileId);
        // A bool counts as 0 or 1 here: a reused profile leaves 2 - 1 = 1, one with another label
        // leaves 2 with the new one beside it, and a customer who had none now has 1.
        EXPECT_EQ(count("SELECT COUNT(*) FROM measurement_profiles WHERE customer_id = ?", customer),
                  existing ? 2 - c.reused : 1);
    }
}

TEST_F(OrderSavingTest, TheOrdersProfileIsTheOpenersThenTheFirstRowsOfTheCustomer) {
    const std::int64_t customer = addCustomer();
    const std::int64_t main = addProfile(customer, QStringLiteral("Main"));
    const std::int64_t baju = addProfile(customer, QStringLiteral("Baju"));
    // This profile belongs to a second customer, so naming it in an order of the first must have
    // no effect.
    const std::int64_t stranger = addProfile(addCustomer(), QStringLiteral("Other"));
    const struct {
        const char* name;
        std::optional<std::int64_t> selected;
        std::vector<std::optional<std::int64_t>> rowProfiles;
        std::int64_t filed;
    } cases[] = {
        {"the opener's", baju, {main, std::nullopt}, baju},
        {"the first row naming one of the customer's", std::nullopt, {stranger, baju, main}, baju},
        {"another customer's selected counts as none", stranger, {std::nullopt, main}, main},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<OrderItemRowValues> rows;
        for (std::size_t i = 0; i < c.rowProfiles.size(); ++i) {
            rows.push_back(row(QStringLiteral("Garment %1").arg(i), garmentItemType, c.rowProfiles[i]));
        }
        // The product names a profile on purpose, to show that it is dropped. It goes last, where
        // items.back() finds it.
        rows.push_back(row(QStringLiteral("Butang"), productItemType, main));
        OrderSaveRequest saved = request(customer, rows);
        saved.selectedProfileId = c.selected;
        const std::int64_t order = saving.save(saved).orderId;
        EXPECT_EQ(count("SELECT profile_id FROM orders WHERE id = ?", order), c.filed);
        // The checks below go by position, so the items must come back in the order of the rows.
        const std::vector<OrderItem> items = itemsOf(order);
        ASSERT_EQ(items.size(), rows.size());
        for (std::size_t i = 0; i < c.rowProfiles.size(); ++i) {
            // A garment keeps a profile of the customer; any other gets the order's.
            const std::optional<std::int64_t> chosen = c.rowProfiles[i];
            // In the second case the rows name stranger, baju and main and the order is filed
            // under baju, so they are stored with baju, baju and main.
            EXPECT_EQ(items[i].profileId, chosen && *chosen != stranger ? *chosen : c.filed) << i;
        }
        EXPECT_EQ(items.back().profileId, std::nullopt) << "a product never has a profile";
    }
    // As a profile was found in every case, no quick order profile was added to the two made
    // above.
    EXPECT_EQ(count("SELECT COUNT(*) FROM measurement_profiles WHERE customer_id = ?", customer), 2);
}

TEST_F(OrderSavingTest, AnIncompleteFormOrAMissingCustomerWritesNothing) {
    const std::int64_t customer = addCustomer();
    OrderSaveRequest noDueDate = request(customer, {row(QStringLiteral("Baju"))});
    // Spaces alone count as no date.
    noDueDate.form.dueDate = QStringLiteral("  ");
    OrderSaveRequest overflowing = request(customer, {row(QStringLiteral("Baju"))});
    // An empty total makes the form incomplete, just as a missing date does.
    overflowing.form.totalPrice.clear();
    const struct {
        const char* name;
        OrderSaveRequest request;
        OrderSaveResult::Outcome outcome;
    } cases[] = {
        {"no due date", noDueDate, OrderSaveResult::Outcome::formIncomplete},
        {"only blank descriptions", request(customer, {row(QStringLiteral("   ")), row(QString())}),
         OrderSaveResult::Outcome::formIncomplete},
        {"a total that overflowed", overflowing, OrderSaveResult::Outcome::formIncomplete},
        {"no customer", request(std::nullopt, {row(QStringLiteral("Baju"))}), OrderSaveResult::Outcome::noCustomer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(saving.save(c.request).outcome, c.outcome);
    }
    // One count after all the cases is enough, as none of them may leave a row. Profiles are
    // counted too, because one is made before the order is written.
    EXPECT_EQ(db->connection().integerQuery(QStringLiteral("SELECT COUNT(*) FROM orders")), 0);
    EXPECT_EQ(db->connection().integerQuery(QStringLiteral("SELECT COUNT(*) FROM measurement_profiles")), 0);
}

TEST_F(OrderSavingTest, AFailedWriteTakesTheQuickOrderProfileWithIt) {
    const std::int64_t customer = addCustomer();
    // The order's own write fails after the profile was made for it: this index cannot be computed
    // for any row (the absolute value of the smallest integer overflows).
    db->connection().execute(
        QStringLiteral("CREATE INDEX refuse_orders ON orders(abs(customer_id * 0 - 9223372036854775807 - 1))"));
    const OrderSaveRequest quick = request(customer, {row(QStringLiteral("Baju kurung"))});
    EXPECT_ANY_THROW(saving.save(quick));
    // The profile and the order stand or fall together: had the profile been kept, each failed try
    // would leave one behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM measurement_profiles WHERE customer_id = ?", customer), 0);

    db->connection().execute(QStringLiteral("DROP INDEX refuse_orders"));
    // The same request goes through once the index is gone, so the failed save has left nothing
    // that blocks the next one. The counts of exactly 1 show that the first try added nothing.
    const OrderSaveResult saved = saving.save(quick);
    ASSERT_EQ(saved.outcome, OrderSaveResult::Outcome::saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM measurement_profiles WHERE customer_id = ?", customer), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM orders WHERE customer_id = ?", customer), 1);
}

TEST_F(OrderSavingTest, ANewOrderStoresItsPicturesAndAnEditItsItemsOnly) {
    const std::int64_t customer = addCustomer();
    const std::int64_t profile = addProfile(customer, QStringLiteral("Main"));
    // The second row is blank and gets dropped, while the first is enough to make the form
    // complete.
    OrderSaveRequest created = request(customer, {row(QStringLiteral("Baju")), row(QStringLiteral("  "))});
    created.selectedProfileId = profile;
    created.pendingImages = {{.path = QStringLiteral("/pictures/a.jpg"), .type = QStringLiteral("design")},
                             {.path = QStringLiteral("/pictures/b.jpg"),
                              .type = QStringLiteral("kain"),
                              .notes = QStringLiteral("Biru")}};
    const std::int64_t order = saving.save(created).orderId;
    const std::vector<ImageMeta> pictures = db->select<ImageMeta>(
        QStringLiteral("SELECT * FROM image_metadata WHERE order_id = ? ORDER BY id"), {order});
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].fileName, QStringLiteral("/pictures/a.jpg"));
    EXPECT_EQ(pictures[1].type, QStringLiteral("kain"));
    EXPECT_EQ(pictures[1].notes, QStringLiteral("Biru"));
    // A picture is filed under the customer and the profile of its order, which the request does
    // not repeat for each picture.
    EXPECT_EQ(pictures[1].customerId, customer);
    EXPECT_EQ(pictures[1].profileId, profile);
    EXPECT_EQ(itemsOf(order).size(), 1u) << "a row without a description is not saved";

    OrdersCompanion details;
    // The edit below does not name this column in its form or rows, so it shows whether saving
    // leaves other details of the order alone.
    details.fabricCode = std::optional<QString>(QStringLiteral("F-12"));
    db->update(order, details);
    OrderSaveRequest edit = request(customer, {row(QStringLiteral("Seluar")), row(QStringLiteral("Sampin"))});
    // Read after the update, so that the form holds the order as it is now, with the fabric code.
    // Having a stored order is what turns the save into an edit.
    edit.form.storedOrder = db->selectOne<Order>(QStringLiteral("SELECT * FROM orders WHERE id = ?"), {order});
    // The same two pictures are sent again. An edit passes over them, so the count stays at 2 and
    // does not become 4.
    edit.pendingImages = created.pendingImages;
    EXPECT_EQ(saving.save(edit).orderId, order);
    EXPECT_EQ(count("SELECT COUNT(*) FROM image_metadata WHERE order_id = ?", order), 2);
    // The new rows replace the old item: two are left, not three.
    EXPECT_EQ(itemsOf(order).size(), 2u);
    const Order stored = *db->selectOne<Order>(QStringLiteral("SELECT * FROM orders WHERE id = ?"), {order});
    // The order's garment type follows the description of the first row, which was Baju before the
    // edit.
    EXPECT_EQ(stored.garmentType, QStringLiteral("Seluar"));
    EXPECT_EQ(stored.fabricCode, QStringLiteral("F-12"));
    EXPECT_EQ(db->connection().integerQuery(QStringLiteral("SELECT COUNT(*) FROM orders")), 1);
}

}  // namespace
