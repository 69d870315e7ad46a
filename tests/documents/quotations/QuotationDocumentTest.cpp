/*
 * Checks a quotation in its two forms, the text message and the PDF, both made from a customer, a
 * list of items, a quotation number and the invoice settings. Both add up the item prices and
 * refuse an empty list. The number also becomes part of the PDF's file name, so the last test is
 * about which numbers are accepted and which files exist afterwards.
 */
#include "documents/quotations/QuotationDocument.h"
#include "documents/settings/InvoiceSettings.h"
#include "platform/core/AppError.h"
#include "support/FakeClock.h"
#include "support/PdfReader.h"
#include "support/TempAppPaths.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const Customer vededa{.id = 3, .fullName = "Vededa", .phone = "0123"};

TEST(QuotationMessageTest, ListsTheItemsAndTheTotalWithEmptyLinesBetween) {
    // Default settings hold no business name, so the message ends at the total. The next check
    // sets one and gets the closing lines, set off by an empty line.
    EXPECT_EQ(buildQuotationMessage(vededa, {{"Baju", 150}}, "QTN-3", InvoiceSettings{}),
              "Quotation QTN-3\nCustomer: Vededa\n\n- Baju: RM 150.00\n\nEstimated total: RM 150.00\n");
    InvoiceSettings settings;
    settings.businessName = "Kedai";
    // 150 + 45.5 = 195.5, and amounts are written with two decimals even when the input has one or
    // none.
    EXPECT_EQ(buildQuotationMessage(vededa, {{"Baju", 150}, {"Seluar", 45.5}}, "QTN-4", settings),
              "Quotation QTN-4\nCustomer: Vededa\n\n- Baju: RM 150.00\n- Seluar: RM 45.50\n\n"
              "Estimated total: RM 195.50\n\nThank you,\nKedai\n");
    EXPECT_THROW(buildQuotationMessage(vededa, {}, "QTN-3", settings), std::invalid_argument);
}

TEST(QuotationPdfTest, PrintsTheItemsAndTheEstimatedTotalDatedToday) {
    TempAppPaths paths;
    FakeClock clock;  // 15 March 2024
    InvoiceSettings settings;
    // Quotations use the same bank details as invoices: this number is expected in the printed
    // text below.
    settings.bankAccountNumber = "1234";
    const QString path = buildQuotationPdf(vededa, {{"Baju", 150}, {"Seluar", 45.5}}, "QTN-1", settings);
    EXPECT_EQ(path, QDir(paths.documents()).filePath("quotations/quotation_QTN-1.pdf"));
    const QString text = PdfReader(path).text();
    // No business name is set, so "Tavrosel Quotation" is expected as the heading in its place.
    for (const char* shown : {"QUOTATION", "Tavrosel Quotation", "Quotation no.: QTN-1", "Quotation date: 2024-03-15",
                              "Bill to", "Vededa", "Phone: 0123", "Quotation details", "Items: 2", "Item name",
                              "Price (RM)", "Baju", "150.00", "Seluar", "45.50", "Estimated total", "195.50",
                              "Account no.: 1234"}) {
        EXPECT_TRUE(text.contains(shown)) << shown;
    }
    EXPECT_THROW(buildQuotationPdf(vededa, {}, "QTN-1", settings), std::invalid_argument);
}

TEST(QuotationPdfTest, OnlyANumberOfTheProgramsFormNamesAFile) {
    TempAppPaths paths;
    const QDir quotations(QDir(paths.documents()).filePath("quotations"));
    // Accepted is "QTN-" in capitals followed by digits and nothing else, and leading zeros are
    // kept. Line breaks get several rows because a pattern ending in "$" can also match just
    // before a final newline, which would let "QTN-5\n" through.
    const struct {
        const char* number;
        bool accepted;
    } cases[] = {
        {"QTN-1", true},      {"QTN-0042", true}, {"../escape", false},    {"QTN-1/../../x", false},
        {"QTN-", false},      {"qtn-1", false},   {"QTN-1 ", false},       {"QTN-5\n", false},
        {"QTN-5\r\n", false}, {"\nQTN-5", false}, {"QTN-5\nQTN-6", false},
    };
    for (const auto& row : cases) {
        const QString number = QString::fromUtf8(row.number);
        // Percent encoding makes line breaks and trailing spaces visible in a failure message,
        // where such rows would otherwise look alike.
        SCOPED_TRACE(number.toUtf8().toPercentEncoding().toStdString());
        EXPECT_EQ(isQuotationNumber(number), row.accepted);
        if (row.accepted) {
            EXPECT_EQ(buildQuotationPdf(vededa, {{"Baju", 1}}, number, InvoiceSettings{}),
                      quotations.filePath("quotation_" + number + ".pdf"));
        } else {
            // A refused number raises AppError, unlike an empty item list, which raises
            // std::invalid_argument.
            EXPECT_THROW(buildQuotationPdf(vededa, {{"Baju", 1}}, number, InvoiceSettings{}), AppError);
        }
    }
    // Only the accepted numbers' files were written, and nothing outside the folder.
    EXPECT_EQ(quotations.entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({"quotation_QTN-0042.pdf", "quotation_QTN-1.pdf"}));
    EXPECT_FALSE(QFileInfo::exists(QDir(paths.documents()).filePath("escape.pdf")));
}

}  // namespace
