/*
 * Checks the text message and the PDF that bill several orders of one customer at once. Two shared
 * fixtures feed the tests: a pair of orders listed as 7 then 3, and a map of profile labels.
 * References are sorted by order id and name the PDF, while the order lines keep the sequence they
 * were given in, so both sequences are asserted. The expected dates come from FakeClock, which
 * must be alive while a message or PDF is built.
 */
#include "documents/invoices/MultiOrderInvoice.h"
#include "documents/settings/InvoiceSettings.h"
#include "support/FakeClock.h"
#include "support/PdfReader.h"
#include "support/TempAppPaths.h"

#include <QDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const Customer aminah{.id = 5, .fullName = "Aminah", .phone = "0198765432"};

// The id also decides the profile and the due date: order 7 gets profile 2, others profile 9, and
// the id becomes the day in April 2024, so it has to lie between 1 and 30 for a valid date.
Order order(std::int64_t id, const QString& garment, double deposit, double balance) {
    Order order;
    order.id = id;
    order.customerId = 5;
    order.profileId = id == 7 ? 2 : 9;
    order.garmentType = garment;
    order.dueDate = QDateTime(QDate(2024, 4, int(id)), QTime(17, 0));
    order.quantity = 2;
    order.totalPrice = 100;
    order.deposit = deposit;
    order.balance = balance;
    return order;
}

// In the sheet's order: 7 before 3.
const std::vector<Order> sevenThenThree{order(7, "Baju", 50, 50), order(3, "Seluar", 0, 0)};
// The padded label must come out trimmed, as "(Ali)", and the blank one must leave no empty
// brackets behind order 3.
const ProfileLabels labels{{2, " Ali "}, {9, "  "}};

TEST(MultiOrderInvoiceTest, ReferencesGoByOrderIdAndLongListsShortenTheFileName) {
    EXPECT_EQ(invoiceRefsForOrders(sevenThenThree), QStringList({"INV-3", "INV-7"}));
    EXPECT_EQ(multiOrderInvoiceFileStem({"INV-3", "INV-7"}), "INV-3_INV-7");
    QStringList many;
    for (int id = 1; id <= 30; ++id) {
        many << QStringLiteral("INV-%1").arg(id);
    }
    // Twelve references are spelled out and the rest counted: 30 - 12 = 18. Exactly twelve, tested
    // below, is still joined in full.
    const QString stem = multiOrderInvoiceFileStem(many);
    EXPECT_TRUE(stem.startsWith("INV-1_INV-2_")) << stem.toStdString();
    EXPECT_TRUE(stem.endsWith("_INV-12_and_18_more")) << stem.toStdString();
    EXPECT_EQ(multiOrderInvoiceFileStem(many.first(12)), many.first(12).join('_'));
    EXPECT_THROW(invoiceRefsForOrders({}), std::invalid_argument);
}

TEST(MultiOrderInvoiceTest, AnOrderWithoutATotalCountsItsPrices) {
    Order priced = order(1, "Baju", 0, 0);
    priced.totalPrice = std::nullopt;
    priced.basePrice = 100;
    priced.fabricCost = 30;
    // With no stored total the amount is built from the price parts, 100 + 30 = 130; a stored
    // total, as in the next check, is taken as it is.
    EXPECT_DOUBLE_EQ(multiOrderAmount(priced), 130);
    EXPECT_DOUBLE_EQ(multiOrderAmount(order(1, "Baju", 0, 0)), 100);
}

TEST(MultiOrderInvoiceTest, TheMessageListsTheOrdersAsGivenWithBulletsAndDashes) {
    FakeClock clock;  // 15 March 2024
    InvoiceSettings settings;
    settings.businessName = "Kedai";
    settings.bankAccountNumber = "1234";
    // The balance adds up the orders' own balances, 50 + 0, and is not the grand total less the
    // deposit, which would be 150. The account number alone brings no payment details into the
    // message.
    EXPECT_EQ(buildMultiOrderInvoiceMessage(aminah, {"INV-3", "INV-7"}, sevenThenThree, labels, settings),
              QString::fromUtf8("Invoices: INV-3, INV-7\nCustomer: Aminah\nDate: 2024-03-15\n\n"
                                "• Order #7 (Ali) – Baju x2 – RM 100.00\n"
                                "• Order #3 – Seluar x2 – RM 100.00\n\n"
                                "Grand total: RM 200.00\nDeposit: RM 50.00\nBalance: RM 50.00\n\n"
                                "Thank you,\nKedai\n"));
    settings.showDueDate = true;
    // With an account name beside the number the payment block appears, as the last check of this
    // test shows.
    settings.bankAccountName = "Siti";
    const QString withDue = buildMultiOrderInvoiceMessage(aminah, {"INV-7"}, {order(7, "Baju", 0, 0)}, {}, settings);
    EXPECT_TRUE(withDue.contains(QString::fromUtf8("• Order #7 – Baju x2 – RM 100.00 (due 2024-04-07)\n")))
        << withDue.toStdString();
    EXPECT_TRUE(withDue.contains("Deposit: RM 0.00\n"));
    EXPECT_TRUE(withDue.contains("\nPayment details:\nAccount name: Siti\nAccount no.: 1234\n"));
}

TEST(MultiOrderInvoiceTest, ThePdfSumsTheOrdersUnderOneFileOfAllReferences) {
    TempAppPaths paths;
    FakeClock clock;
    InvoiceSettings settings;
    settings.showDueDate = true;
    const QString path = buildMultiOrderInvoicePdf(aminah, sevenThenThree, labels, settings);
    EXPECT_EQ(path, QDir(paths.documents()).filePath("invoices/invoice_INV-3_INV-7.pdf"));
    const QString text = PdfReader(path).text();
    for (const char* shown : {"INVOICE", "Tavrosel Invoice", "Invoice refs:", "INV-3", "INV-7",
                              "Invoice date: 2024-03-15", "Orders summary", "Total orders: 2", "Description",
                              "Amount (RM)", "Order #7 (Ali) - Baju x2 (due 2024-04-07)", "Order #3 - Seluar x2",
                              "Grand total", "200.00", "Deposit paid", "-50.00", "Balance due", "50.00"}) {
        EXPECT_TRUE(text.contains(shown)) << shown;
    }
    // The file name puts INV-3 first, yet the rows must still follow the list passed in.
    EXPECT_LT(text.indexOf("Order #7"), text.indexOf("Order #3"));
    EXPECT_THROW(buildMultiOrderInvoicePdf(aminah, {}, labels, settings), std::invalid_argument);
}

}  // namespace
