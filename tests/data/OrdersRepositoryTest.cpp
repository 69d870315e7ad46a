/*
 * Exercises saving orders with their items against a real database: what is cleaned up before
 * storing, how totals are derived, which item rows an update keeps, and what a deletion leaves
 * behind. Results are read back through the repository, through typed selects, or through a raw
 * connection that bypasses the repository. The update test also compares the row changes the
 * database recorded with the rows that had to be written.
 */
#include "DatabaseTest.h"

#include "data/ImageRepository.h"
#include "data/InvoiceFilesRepository.h"
#include "data/OrderTotals.h"
#include "data/OrdersRepository.h"

namespace {

class OrdersRepositoryTest : public DatabaseTest {
protected:
    OrdersRepository orders{*db};

    // Sets no total, balance or status, so a test that cares about one sets it on the returned
    // copy.
    static OrdersCompanion order() {
        return OrdersCompanion{.customerId = 1, .profileId = 1, .garmentType = "Kurung",
                               .dueDate = QDateTime(QDate(2025, 3, 1), QTime(0, 0))};
    }
    static OrderItemInput item(QString description, double lineTotal = 0) {
        return OrderItemInput{.itemType = "garment", .description = std::move(description), .lineTotal = lineTotal};
    }
};

TEST_F(OrdersRepositoryTest, NormalisesItemsBeforeStoringThem) {
    // The two items with blank descriptions are dropped, so six inputs leave four stored rows, and
    // the checks below index the stored rows, not the inputs.
    std::vector<OrderItemInput> items{item("  Kurung  "), item("   "), item("")};
    // Every field here needs replacing: a blank type becomes "garment", quantity 0 becomes 1, the
    // negative amounts become 0 and blank notes become no notes.
    items.push_back(OrderItemInput{.itemType = "  ", .description = "Zero", .quantity = 0, .unitPrice = -10,
                                   .lineTotal = -10, .notes = QString("   ")});
    // Notes lose their outer spaces, but a type that is not blank is stored exactly as given,
    // spaces included.
    items.push_back(OrderItemInput{.itemType = " product ", .description = "Negative", .quantity = -2,
                                   .profileId = 7, .notes = QString("  two words  ")});
    // Only quantities of zero or less are replaced; a positive fraction is kept.
    items.push_back(OrderItemInput{.itemType = "garment", .description = "Half", .quantity = 0.5});
    const auto id = orders.createOrderWithItems(order(), items);

    const auto stored = orders.getItemsOfOrder(id);
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[0].description, "Kurung");
    EXPECT_EQ(stored[1].itemType, "garment");
    EXPECT_EQ(stored[1].quantity, 1);
    EXPECT_EQ(stored[1].unitPrice, 0);
    EXPECT_EQ(stored[1].lineTotal, 0);
    EXPECT_FALSE(stored[1].notes.has_value());
    EXPECT_EQ(stored[2].itemType, " product ");
    EXPECT_EQ(stored[2].quantity, 1);
    EXPECT_EQ(stored[2].profileId, 7);
    EXPECT_EQ(stored[2].notes, "two words");
    EXPECT_EQ(stored[3].quantity, 0.5);
}

TEST_F(OrdersRepositoryTest, ComputesTotalAndBalanceWhateverTheCallerGave) {
    struct Case {
        std::optional<double> postage, deposit;
        double total, balance;
    };
    const std::vector<Case> cases{{10.0, 30.0, 160.0, 130.0},
                                  {10.0, 200.0, 160.0, 0.0},
                                  {10.0, -5.0, 160.0, 160.0},
                                  {std::nullopt, std::nullopt, 150.0, 150.0},
                                  {-4.0, std::nullopt, 150.0, 150.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "postage " << c.postage.value_or(-1) << ", deposit "
                                          << c.deposit.value_or(-1));
        OrdersCompanion row = order();
        // An absent amount is left unset on the row, so the case covers a caller that never
        // mentions it.
        if (c.postage) {
            row.postageFee = *c.postage;
        }
        if (c.deposit) {
            row.deposit = *c.deposit;
        }
        // Deliberately wrong figures that must be overwritten. In the first case 100 + 50 + 10
        // gives a total of 160, and a deposit of 30 leaves 130.
        row.totalPrice = std::optional<double>(1.0);
        row.balance = 999.0;
        const auto id = orders.createOrderWithItems(row, {item("Kurung", 100.0), item("Selendang", 50.0)});
        const auto stored = db->selectOne<Order>("SELECT * FROM orders WHERE id = ?", {id});
        EXPECT_EQ(stored->totalPrice, c.total);
        EXPECT_EQ(stored->balance, c.balance);
    }
}

TEST_F(OrdersRepositoryTest, WritesNothingWhenNoItemHasADescription) {
    db->connection();
    try {
        orders.createOrderWithItems(order(), {item("  ")});
        // Reached only if nothing was thrown; otherwise control goes to the handler, which checks
        // the message.
        FAIL();
    } catch (const AppError& error) {
        EXPECT_EQ(error.text(), "Order must contain at least one line item");
    }
    EXPECT_EQ(raw().value("SELECT count(*) FROM orders"), "0");
}

TEST_F(OrdersRepositoryTest, UpdateReplacesEveryItemWithNewRows) {
    const auto id = orders.createOrderWithItems(order(), {item("A", 1), item("B", 2), item("C", 3)});
    const auto before = orders.getItemsOfOrder(id);
    OrdersCompanion changes{.status = QString("ready")};
    // These items carry no key, so none can claim a stored row: all three old rows go and two new
    // ones are added.
    orders.updateOrderWithItems(id, changes, {item("D", 10), item("E", 20)});
    const auto after = orders.getItemsOfOrder(id);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_GT(after[0].id, before.back().id);
    const auto stored = db->selectOne<Order>("SELECT * FROM orders WHERE id = ?", {id});
    EXPECT_EQ(stored->status, "ready");
    EXPECT_EQ(stored->totalPrice, 30.0);
    // A field the changes do not set keeps its stored value.
    EXPECT_EQ(stored->garmentType, "Kurung");
}

// Items are saved by key: an item keyed with a stored item's id keeps that row, written only when it
// differs; the items are read back in the list's order.
TEST_F(OrdersRepositoryTest, UpdateKeepsTheRowsOfItemsKeyedWithTheirIds) {
    // Made once, outside the loop, so that its item can be checked after every case for having
    // been neither taken over nor deleted.
    const std::int64_t other = orders.createOrderWithItems(order(), {item("Other")});
    const std::int64_t otherItem = orders.getItemsOfOrder(other).front().id;
    // A key "#n" stands for the id of the n-th stored item, "other" for the other order's item.
    const auto keyed = [](const char* key, OrderItemInput input) {
        input.key = QString::fromLatin1(key);
        return input;
    };
    // Has a profile and notes so that the last case, which sends the same item without them, shows
    // that leaving them out clears them.
    OrderItemInput measured = item("C", 3);
    measured.profileId = 5;
    measured.notes = QString("Longer sleeves");
    struct Case {
        const char* name;
        std::vector<OrderItemInput> items;
        std::vector<std::optional<int>> keptFrom;  // the stored item each row is, or none for a new one
        std::vector<int> written;  // the stored items written again or deleted
    };
    const std::vector<Case> cases = {
        {"unchanged", {keyed("#0", item("A", 1)), keyed("#1", item("B", 2)), keyed("#2", measured)}, {0, 1, 2}, {}},
        {"one rewritten, one removed, one added",
         {keyed("#0", item("A2", 5)), keyed("#2", measured), item("D", 4)}, {0, 2, std::nullopt}, {0, 1}},
        {"a kept item out of id order is stored anew after the others",
         {keyed("#2", measured), keyed("#0", item("A", 1)), keyed("#1", item("B", 2))},
         {2, std::nullopt, std::nullopt}, {0, 1}},
        {"keys that name no item of the order",
         {keyed("#0", item("A", 1)), keyed("row-7", item("X", 1)), keyed("other", item("Y", 1))},
         {0, std::nullopt, std::nullopt}, {1, 2}},
        {"a profile and notes cleared", {keyed("#0", item("A", 1)), keyed("#1", item("B", 2)), keyed("#2", item("C", 3))},
         {0, 1, 2}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto id = orders.createOrderWithItems(order(), {item("A", 1), item("B", 2), measured});
        const std::vector<OrderItem> stored = orders.getItemsOfOrder(id);
        std::vector<OrderItemInput> items = c.items;
        // Each case creates its own order, so the placeholders can be turned into ids only now.
        // "row-7" matches neither form and is passed on as it is.
        for (OrderItemInput& input : items) {
            if (input.key.startsWith('#')) {
                input.key = QString::number(stored[input.key.mid(1).toUInt()].id);
            } else if (input.key == "other") {
                input.key = QString::number(otherItem);
            }
        }
        // Clears the reports of the rows just created, so that those still untold after the update
        // come from the update alone.
        deliverPosted();
        orders.updateOrderWithItems(id, OrdersCompanion{}, items);

        const std::vector<OrderItem> after = orders.getItemsOfOrder(id);
        ASSERT_EQ(after.size(), items.size());
        QSet<std::int64_t> written;
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].description, items[i].description) << i;
            EXPECT_EQ(after[i].lineTotal, items[i].lineTotal) << i;
            EXPECT_EQ(after[i].profileId, items[i].profileId) << i;
            EXPECT_EQ(after[i].notes, items[i].notes) << i;
            if (c.keptFrom[i]) {
                EXPECT_EQ(after[i].id, stored[std::size_t(*c.keptFrom[i])].id) << i;
            } else {
                // A new row must have an id above every row the order had, not one reused from a
                // deleted row.
                EXPECT_GT(after[i].id, stored.back().id) << i;
                written.insert(after[i].id);
            }
        }
        // The new rows are already in the set; this adds the old ones rewritten or deleted. In the
        // second case that is rows 0 and 1 along with the row for "D".
        for (int n : c.written) {
            written.insert(stored[std::size_t(n)].id);
        }
        const TableChanges untold = db->changeReports().untoldChanges();
        QSet<std::int64_t> reported;
        // There may be no entry for the table, as when nothing was written; the reported set then
        // stays empty, which is what the unchanged case expects.
        if (const ChangesById* changed = untold.changedRows("order_items")) {
            for (const auto& [itemId, change] : *changed) {
                reported.insert(itemId);
            }
        }
        EXPECT_EQ(reported, written);
        EXPECT_EQ(orders.getItemsOfOrder(other).size(), 1u);
    }
}

TEST_F(OrdersRepositoryTest, DeletingAnOrderKeepsItsImagesAndInvoices) {
    const auto id = orders.createOrderWithItems(order(), {item("A", 1)});
    ImageRepository(*db).insertImage(ImageMetadataCompanion{.customerId = 1, .profileId = 1,
                                                            .orderId = std::optional<std::int64_t>(id),
                                                            .type = "design", .fileName = "/a.jpg"});
    InvoiceFilesRepository(*db).insertInvoiceFile(
        InvoiceFilesCompanion{.orderId = id, .filePath = "/i.pdf", .createdAt = QDateTime::currentDateTime()});
    // The order's items go with it, while the image and the invoice that refer to it must both
    // remain.
    orders.deleteOrder(id);
    RawDatabase file = raw();
    EXPECT_EQ(file.value("SELECT count(*) FROM orders"), "0");
    EXPECT_EQ(file.value("SELECT count(*) FROM order_items"), "0");
    EXPECT_EQ(file.value("SELECT count(*) FROM image_metadata"), "1");
    EXPECT_EQ(file.value("SELECT count(*) FROM invoice_files"), "1");
}

}  // namespace
