/*
 * Builds the real invoice and quotation PDFs with oversized text and reads them back as words with
 * page and position. Both builders are wrapped to one signature in a table, so the two tests run
 * the same checks on each document. One test overflows a page with many lines, the other overflows
 * a table cell with a single unbroken word. Each test holds its own temporary paths and fake clock
 * while it builds and reads the files.
 */
#include "documents/invoices/InvoiceDocument.h"
#include "documents/quotations/QuotationDocument.h"
#include "documents/settings/InvoiceSettings.h"
#include "support/FakeClock.h"
#include "support/PdfReader.h"
#include "support/TempAppPaths.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A4, 595 x 842 pt, with 24 pt kept free on every side; pdftotext's boxes may reach a little past
// the glyphs.
const QRectF printable(24, 24, 595 - 48, 842 - 48);
constexpr double slack = 1;

const Customer siti{.id = 7, .fullName = "Siti Aminah", .phone = "0123456789"};
// Ten letters repeated 16 times give 160 characters without a space, so there is no word boundary
// at which the text could wrap.
const QString longWord = QStringLiteral("BenangEmas").repeated(16);

// Each line starts with a word of its own, Syarat01, Syarat02 and so on, padded to two digits, so
// the test can find every line and check its order by that first word.
QString termsOf(int lineCount) {
    QStringList lines;
    for (int line = 1; line <= lineCount; ++line) {
        lines << QStringLiteral("Syarat%1 bayaran penuh sebelum tempahan diambil.")
                     .arg(line, 2, 10, QLatin1Char('0'));
    }
    return lines.join(QLatin1Char('\n'));
}

// One item of 1 x 100 matches the order's total of 100, so the amounts agree and only the
// description varies between tests.
QString invoiceWithDescription(const QString& description, const InvoiceSettings& settings) {
    Order order;
    order.id = 42;
    order.customerId = 7;
    order.garmentType = QStringLiteral("Baju Kurung");
    order.quantity = 1;
    order.totalPrice = 100;
    const OrderItem item{.orderId = 42,
                         .itemType = "garment",
                         .description = description,
                         .quantity = 1,
                         .unitPrice = 100,
                         .lineTotal = 100};
    return buildInvoicePdf(siti, order, {item}, settings);
}

QString quotationWithDescription(const QString& description, const InvoiceSettings& settings) {
    return buildQuotationPdf(siti, {{description, 100}}, QStringLiteral("QTN-1"), settings);
}

struct Document {
    const char* name;
    std::function<QString(const QString& description, const InvoiceSettings&)> build;
};
const Document documents[] = {{"invoice", invoiceWithDescription}, {"quotation", quotationWithDescription}};

bool isPrintable(const QRectF& box) {
    // With the slack of 1 the accepted area runs from 23 to 572 across and from 23 to 819 down.
    // The whole box must lie inside it.
    return printable.adjusted(-slack, -slack, slack, slack).contains(box);
}

TEST(LongTextInDocumentsTest, NinetyLinesOfTermsContinueOnTheFollowingPagesWithinTheMargins) {
    TempAppPaths paths;
    FakeClock clock;
    InvoiceSettings settings;
    settings.bankAccountNumber = QStringLiteral("1234");
    settings.termsAndConditions = termsOf(90);
    for (const Document& document : documents) {
        SCOPED_TRACE(document.name);
        const PdfReader pdf(document.build(QStringLiteral("Baju Kurung"), settings));
        std::vector<PdfReader::WordPlace> printed;
        for (const PdfReader::WordPlace& word : pdf.words()) {
            // Only the first word of a terms line begins this way, so 90 matches mean that 90
            // lines reached the paper.
            if (word.text.startsWith(QLatin1String("Syarat"))) {
                printed.push_back(word);
            }
        }
        // Stops the test on a wrong count, since the checks below pair lines by index and use the
        // first and last entries.
        ASSERT_EQ(printed.size(), 90u);
        for (std::size_t line = 0; line < printed.size(); ++line) {
            const PdfReader::WordPlace& word = printed[line];
            EXPECT_EQ(word.text, QStringLiteral("Syarat%1").arg(line + 1, 2, 10, QLatin1Char('0')));
            EXPECT_TRUE(isPrintable(word.box)) << word.text.toStdString() << " on page " << word.page
                                               << " at " << word.box.top() << "-" << word.box.bottom();
            if (line > 0) {
                const PdfReader::WordPlace& before = printed[line - 1];
                // A later page counts as below whatever its height, because the top coordinate
                // starts again on each page.
                EXPECT_TRUE(word.page > before.page ||
                            (word.page == before.page && word.box.top() > before.box.top()))
                    << word.text.toStdString() << " is not below the line before it";
            }
        }
        // Shows that the terms really ran past one page; without this, the checks above would also
        // pass for text that fitted on one.
        EXPECT_GT(printed.back().page, printed.front().page);
    }
}

TEST(LongTextInDocumentsTest, AWordWiderThanItsCellBreaksAcrossLinesInsteadOfBeingCut) {
    TempAppPaths paths;
    FakeClock clock;
    for (const Document& document : documents) {
        SCOPED_TRACE(document.name);
        const PdfReader pdf(document.build(longWord, InvoiceSettings{}));
        QString printed;
        for (const PdfReader::WordPlace& word : pdf.words()) {
            // Words of up to three letters are passed over, as they could occur inside the long
            // word by chance. Longer ones that are part of it are taken as its pieces.
            if (word.text.size() > 3 && longWord.contains(word.text)) {
                printed += word.text;
                EXPECT_TRUE(isPrintable(word.box)) << word.text.toStdString();
            }
        }
        // Joined in reading order, the pieces must give back the exact word, so a lost letter, a
        // repeated one or an added hyphen fails here.
        EXPECT_EQ(printed, longWord);
    }
}

}  // namespace
