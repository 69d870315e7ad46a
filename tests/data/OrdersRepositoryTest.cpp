#include "DatabaseTest.h"

#include "data/ImageRepository.h"
#include "data/InvoiceFilesRepository.h"
#include "data/OrderTotals.h"
#include "data/OrdersRepository.h"

namespace {

class OrdersRepositoryTest : public DatabaseTest {
protected:
    OrdersRepository orders{*db};

    static OrdersCompanion order() {
        return OrdersCompanion{.customerId = 1, .profileId = 1, .garmentType = "Kurung",
                               .dueDate = QDateTime(QDate(2025, 3, 1), QTime(0, 0))};
    }
    static OrderItemInput item(QString description, double lineTotal = 0) {
        return OrderItemInput{.itemType = "garment", .description = std::move(description), .lineTotal = lineTotal};
    }
};

TEST_F(OrdersRepositoryTest, NormalisesItemsBeforeStoringThem) {
    std::vector<OrderItemInput> items{item("  Kurung  "), item("   "), item("")};
    items.push_back(OrderItemInput{.itemType = "  ", .description = "Zero", .quantity = 0, .unitPrice = -10,
                                   .lineTotal = -10, .notes = QString("   ")});
    items.push_back(OrderItemInput{.itemType = " product ", .description = "Negative", .quantity = -2,
                                   .profileId = 7, .notes = QString("  two words  ")});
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
        if (c.postage) {
            row.postageFee = *c.postage;
        }
        if (c.deposit) {
            row.deposit = *c.deposit;
        }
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
    orders.updateOrderWithItems(id, changes, {item("D", 10), item("E", 20)});
    const auto after = orders.getItemsOfOrder(id);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_GT(after[0].id, before.back().id);
    const auto stored = db->selectOne<Order>("SELECT * FROM orders WHERE id = ?", {id});
    EXPECT_EQ(stored->status, "ready");
    EXPECT_EQ(stored->totalPrice, 30.0);
    EXPECT_EQ(stored->garmentType, "Kurung");
}

TEST_F(OrdersRepositoryTest, DeletingAnOrderKeepsItsImagesAndInvoices) {
    const auto id = orders.createOrderWithItems(order(), {item("A", 1)});
    ImageRepository(*db).insertImage(ImageMetadataCompanion{.customerId = 1, .profileId = 1,
                                                            .orderId = std::optional<std::int64_t>(id),
                                                            .type = "design", .fileName = "/a.jpg"});
    InvoiceFilesRepository(*db).insertInvoiceFile(
        InvoiceFilesCompanion{.orderId = id, .filePath = "/i.pdf", .createdAt = QDateTime::currentDateTime()});
    orders.deleteOrder(id);
    RawDatabase file = raw();
    EXPECT_EQ(file.value("SELECT count(*) FROM orders"), "0");
    EXPECT_EQ(file.value("SELECT count(*) FROM order_items"), "0");
    EXPECT_EQ(file.value("SELECT count(*) FROM image_metadata"), "1");
    EXPECT_EQ(file.value("SELECT count(*) FROM invoice_files"), "1");
}

}  // namespace
