/*
 * Follows one sample order through the invoice's arithmetic, its text message and its PDF. The
 * helpers at the top build the order, its lines and the shop's settings, and the tests vary only
 * what they are about. Totals are checked first as plain numbers, and the same figures are then
 * expected in the message and in the text read back from the PDF. Negative amounts, an order
 * without items and missing settings run through all of these as the edge cases.
 */
#include "documents/invoices/InvoiceDocument.h"
#include "documents/invoices/InvoiceTotals.h"
#include "documents/settings/InvoiceSettings.h"
#include "support/FakeClock.h"
#include "support/PdfReader.h"
#include "support/TempAppPaths.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

const Customer sitiWithSpacedPhone{.id = 7, .fullName = "Siti Aminah", .phone = " 0123456789 "};

// The stored total of 160 is the items' 150 plus the default postage of 10. It does not follow the
// arguments, so a test with another postage shows whether a total is computed or merely copied.
Order order42(double postage = 10, double deposit = 30) {
    Order order;
    order.id = 42;
    order.customerId = 7;
    order.profileId = 3;
    order.garmentType = "Baju Kurung";
    order.dueDate = QDateTime(QDate(2024, 3, 30), QTime(17, 0));
    order.postageFee = postage;
    order.deposit = deposit;
    order.quantity = 1;
    order.totalPrice = 160;
    // With the defaults the true balance is 130, so a printed 999 would give away that the stored
    // value was used.
    order.balance = 999;  // never read
    return order;
}

OrderItem item(const QString& description, double quantity, double unitPrice) {
    return {.orderId = 42,
            .itemType = "garment",
            .description = description,
            .quantity = quantity,
            .unitPrice = unitPrice,
            .lineTotal = quantity * unitPrice};
}

// 1 x 100 and 2 x 25 add up to 150, the sum on which the expected totals below are built.
const std::vector<OrderItem> twoItems{item("Baju Kurung", 1, 100), item("Seluar", 2, 25)};

// Holds the business name and the account number but no bank or account name; the tests add those
// where they need them.
InvoiceSettings shopSettings() {
    InvoiceSettings settings;
    settings.businessName = "Kedai Jahit Siti";
    settings.bankAccountNumber = "1234";
    return settings;
}

TEST(InvoiceTotalsTest, ComeFromTheLinesPostageAndDepositNeverBelowZero) {
    // Expected values are postage, total, deposit and balance. 150 + 10 gives 160, less 30 leaves
    // 130. A deposit of 500 is kept as 500 while the balance stops at 0. A postage of -5 or a
    // deposit of -20 counts as 0.
    const struct {
        double postage;
        double deposit;
        InvoiceTotals expected;
    } cases[] = {
        {10, 30, {10, 160, 30, 130}},
        {10, 500, {10, 160, 500, 0}},
        {-5, 30, {0, 150, 30, 120}},
        {0, -20, {0, 150, 0, 150}},
    };
    for (const auto& testCase : cases) {
        const InvoiceTotals totals =
            computeInvoiceTotals(twoItems, order42(testCase.postage, testCase.deposit));
        EXPECT_DOUBLE_EQ(totals.postage, testCase.expected.postage)
            << testCase.postage << " " << testCase.deposit;
        EXPECT_DOUBLE_EQ(totals.total, testCase.expected.total)
            << testCase.postage << " " << testCase.deposit;
        EXPECT_DOUBLE_EQ(totals.deposit, testCase.expected.deposit)
            << testCase.postage << " " << testCase.deposit;
        EXPECT_DOUBLE_EQ(totals.balance, testCase.expected.balance)
            << testCase.postage << " " << testCase.deposit;
    }
    EXPECT_EQ(invoiceNumberForOrder(42), "INV-42");
}

TEST(InvoiceTotalsTest, AnOrderWithoutItemsGetsOneLineThatKeepsItsStoredTotal) {
    // The line's price is the stored total less postage: 90 - 10 gives 80, while 5 - 10 is raised
    // to 0, and a missing total gives 0 too. A quantity of 0 becomes 1; others are kept.
    const struct {
        double quantity;
        double postage;
        std::optional<double> storedTotal;
        double linePrice;
        double expectedQuantity;
    } cases[] = {
        {0, 0, 80, 80, 1},   // Kurta, quantity 0, total 80
        {3, 10, 90, 80, 3},  // the stored total holds the postage, which gets its own row
        {1, 10, 5, 0, 1},    // never below 0
        {2, 0, std::nullopt, 0, 2},
    };
    for (const auto& testCase : cases) {
        Order order = order42(testCase.postage, 0);
        order.garmentType = "Kurta";
        order.quantity = testCase.quantity;
        order.totalPrice = testCase.storedTotal;
        const std::vector<OrderItem> lines = invoiceItemsOrFallback(order, {});
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].description, "Kurta");
        EXPECT_EQ(lines[0].itemType, "garment");
        EXPECT_EQ(lines[0].orderId, 42);
        EXPECT_EQ(lines[0].profileId, std::optional<std::int64_t>(3));
        EXPECT_DOUBLE_EQ(lines[0].quantity, testCase.expectedQuantity);
        EXPECT_DOUBLE_EQ(lines[0].unitPrice, testCase.linePrice);
        // The line total is the whole price and is not multiplied: with quantity 3 and price 80 it
        // stays 80, not 240. Otherwise the invoice would no longer add up to the stored total.
        EXPECT_DOUBLE_EQ(lines[0].lineTotal, testCase.linePrice);
        // Line and postage give back the stored total only when it covers the postage. With 5
        // stored and a postage of 10, the line is 0 and the computed total 10, so that case is
        // left out.
        if (testCase.storedTotal && *testCase.storedTotal >= testCase.postage) {
            EXPECT_DOUBLE_EQ(computeInvoiceTotals(lines, order).total, *testCase.storedTotal);
        }
    }
    // An order that has items gets them back unchanged, with no fallback line added.
    EXPECT_EQ(invoiceItemsOrFallback(order42(), twoItems), twoItems);
}

TEST(InvoiceMessageTest, ListsEveryLineInOrderEachEndingInALineBreak) {
    InvoiceSettings settings = shopSettings();
    // With just the account number set there is no payment block here, and the due date is absent
    // as well. The closing thanks carry the business name.
    EXPECT_EQ(
        buildInvoiceMessage(sitiWithSpacedPhone, "INV-42", order42(), twoItems, settings),
        "Invoice INV-42\nCustomer: Siti Aminah\nItem:\n- Baju Kurung x1: RM 100.00\n- Seluar x2: RM 50.00\n"
        "Postage: RM 10.00\nTotal: RM 160.00\nDeposit: RM 30.00\nBalance: RM 130.00\n\n"
        "Thank you,\nKedai Jahit Siti\n");

    settings.bankAccountName = "Siti Aminah";
    settings.bankName = "Maybank";
    settings.showDueDate = true;
    settings.businessName.clear();
    // A postage of -1 counts as 0 and its row disappears, while a deposit of 0 is still listed.
    // 1.5 x 40 gives 60, with the fraction kept in the quantity. Bank and account name now bring
    // in the payment block, and without a business name the closing thanks are dropped.
    EXPECT_EQ(buildInvoiceMessage(sitiWithSpacedPhone, "INV-42", order42(-1, 0), {item("Kebaya", 1.5, 40)}, settings),
              "Invoice INV-42\nCustomer: Siti Aminah\nItem:\nDue date: 2024-03-30\n- Kebaya x1.5: RM 60.00\n"
              "Total: RM 60.00\nDeposit: RM 0.00\nBalance: RM 60.00\n\n"
              "Payment details:\nBank: Maybank\nAccount name: Siti Aminah\nAccount no.: 1234\n");
}

TEST(InvoicePdfTest, PrintsTheOrderWithItsTotalsAndReplacesItsFile) {
    TempAppPaths paths;
    FakeClock clock;  // 15 March 2024
    const QString path = buildInvoicePdf(sitiWithSpacedPhone, order42(), twoItems, shopSettings());
    EXPECT_EQ(path, QDir(paths.documents()).filePath("invoices/invoice_INV-42.pdf"));
    const PdfReader pdf(path);
    const QString text = pdf.text();
    // The texts are looked for one by one, since their order in the extracted text depends on the
    // layout. The deposit is expected with a minus sign, as it is taken off the total.
    for (const char* shown : {"INVOICE",
                              "Invoice no.: INV-42",
                              "Invoice date: 2024-03-15",
                              "Bill to",
                              "Siti Aminah",
                              "Order details",
                              "Items: 2",
                              "Item name",
                              "Qty",
                              "Price/Qty (RM)",
                              "Total (RM)",
                              "Baju Kurung",
                              "100.00",
                              "Seluar",
                              "25.00",
                              "50.00",
                              "Postage",
                              "10.00",
                              "160.00",
                              "Deposit paid",
                              "-30.00",
                              "Balance due",
                              "130.00",
                              "Account no.: 1234"}) {
        EXPECT_TRUE(text.contains(shown)) << shown;
    }
    EXPECT_FALSE(text.contains("Due date"));
    // This title stands in for a missing business name, so it must not appear while one is set.
    EXPECT_FALSE(text.contains("Tavrosel Invoice"));

    InvoiceSettings settings = shopSettings();
    settings.showDueDate = true;
    settings.businessName.clear();
    // Same order number, so the same path: the second invoice replaces the first. It has no items,
    // no valid postage, no deposit and no business name, which brings out the fallback for each.
    const QString again = buildInvoicePdf(sitiWithSpacedPhone, order42(-3, 0), {}, settings);
    EXPECT_EQ(again, path);
    const QString second = PdfReader(again).text();
    for (const char* shown : {"Due date: 2024-03-30", "Tavrosel Invoice", "Items: 1", "Deposit paid"}) {
        EXPECT_TRUE(second.contains(shown)) << shown;
    }
    EXPECT_FALSE(second.contains("Postage"));
    // A deposit of 0 keeps its row, but negating it must not print a minus sign before the zero.
    EXPECT_FALSE(second.contains("-0.00"));
}

}  // namespace
