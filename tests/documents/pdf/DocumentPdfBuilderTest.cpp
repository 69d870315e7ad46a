/*
 * Builds small invoices through the shared PDF builder, reads the files back and checks their
 * text, word positions, images, links and page count. The fixture supplies temporary app folders,
 * a logo, a payment QR and a build helper, while content() makes a document with as many rows as a
 * test asks for. Each test then varies only the settings, so a difference in the PDF can be traced
 * to one of them. Positions are in points on a portrait A4 page, 595 wide, measured from the left
 * and top edges.
 */
#include "documents/DocumentTestPictures.h"

#include "data/tables/CustomersTable.h"
#include "documents/pdf/DocumentPdfBuilder.h"
#include "documents/settings/InvoiceSettings.h"
#include "support/PdfReader.h"
#include "support/TempAppPaths.h"
#include "support/TestFiles.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The page is 842 pt high with 24 pt margins.
constexpr double usableBottom = 842 - 24;

const Customer siti{.fullName = "Siti Aminah", .phone = "0123456789"};

// Makes lineCount rows of 10.00 each and then a "Balance" row with their sum, so 2 gives 20.00.
// That row comes last whatever the count, which lets the page-break test find the end of the table
// by searching for its word.
DocumentContent content(int lineCount) {
    DocumentContent document;
    document.title = "INVOICE";
    document.fallbackName = "Tavrosel Invoice";
    document.rightColumnLines = {"Invoice no.: INV-7", "Invoice date: 2024-03-15"};
    document.detailsTitle = "Order details";
    document.detailsLines = {QStringLiteral("Items: %1").arg(lineCount)};
    document.columns = {
        {"Item name", 4}, {"Qty", 1.2, Qt::AlignHCenter}, {"Total (RM)", 1.8, Qt::AlignRight}};
    for (int i = 1; i <= lineCount; ++i) {
        document.rows.push_back({{QStringLiteral("Line%1").arg(i), "1", "10.00"}});
    }
    document.rows.push_back(
        {{"Balance", "", QStringLiteral("%1.00").arg(lineCount * 10)}, std::nullopt, true});
    document.folderName = "invoices";
    document.fileName = "invoice_INV-7.pdf";
    return document;
}

class DocumentPdfBuilderTest : public ::testing::Test {
protected:
    QString logo() {
        return writePlainPicture(paths.documents() + "/invoice_logos/invoice_logo_1.png", QSize(200, 100));
    }
    // QImage::save does not create missing folders, so the folder has to be made first.
    QString qr() {
        const QString path = paths.documents() + "/invoice_qr/bank_qr_1.png";
        QDir().mkpath(QFileInfo(path).path());
        renderQrImage("duitnow-test-payload").save(path);
        return path;
    }
    // content() uses a fixed file name, so each build writes over the PDF of the one before. The
    // tests finish with one reader before they build again.
    PdfReader build(const InvoiceSettings& settings, int lineCount = 2) {
        return PdfReader(documentPdfBuilder().build(content(lineCount), siti, settings));
    }

    // GoogleTest makes a new fixture object for each test, so every test starts with its own app
    // folders and no files from another.
    TempAppPaths paths;
};

TEST_F(DocumentPdfBuilderTest, ThePaymentBlockTakesTheShapeOfWhatIsSet) {
    // The branding footer brings a picture of its own. It is turned off here so that the image
    // counts below cover the payment block alone.
    InvoiceSettings none;
    none.includeWatermark = false;
    InvoiceSettings qrOnly = none;
    qrOnly.bankPaymentQrPath = qr();
    InvoiceSettings accountOnly = none;
    accountOnly.bankAccountNumber = "1234";
    accountOnly.bankNotes = "Pay within 7 days";
    // Copied from qrOnly, so it already carries the QR path and needs just the account fields.
    InvoiceSettings accountAndQr = qrOnly;
    accountAndQr.bankAccountNumber = "1234";
    accountAndQr.bankName = "Maybank";
    accountAndQr.bankAccountName = "Siti";
    InvoiceSettings termsOnly = none;
    termsOnly.termsAndConditions = "No refunds after cutting";
    // Notes without an account number must stay hidden: the terms case expects this same text to
    // be absent, while the account case expects it to be shown.
    termsOnly.bankNotes = "Pay within 7 days";
    // Each case lists the texts that must and must not appear, the number of images, and the range
    // in which "Scan" may start. The range tells the two QR layouts apart: alone, the QR sits at
    // the left margin (24 to 80); beside account details it moves to the right part of the page
    // (420 to 571, where 571 is 595 less the 24 pt margin).
    const struct {
        const char* name;
        InvoiceSettings settings;
        QStringList shown;
        QStringList absent;
        int images;
        double scanToPayLeftAtLeast;  // -1: not shown
        double scanToPayLeftAtMost;
    } cases[] = {
        {"nothing", none, {}, {"Payment details", "Scan to pay", "Terms", "Account no."}, 0, -1, -1},
        {"only a QR", qrOnly, {"Scan to pay"}, {"Payment details", "Terms"}, 1, 24, 80},
        {"an account number",
         accountOnly,
         {"Payment details", "Account no.: 1234", "Pay within 7 days"},
         {"Bank:", "Account name:", "Scan to pay", "Terms"},
         0,
         -1,
         -1},
        {"an account and a QR",
         accountAndQr,
         {"Payment details", "Bank: Maybank", "Account name: Siti", "Account no.: 1234", "Scan to pay"},
         {},
         1,
         420,
         571},
        {"terms",
         termsOnly,
         {"Terms & Conditions", "No refunds after cutting"},
         {"Payment details", "Pay within 7 days"},
         0,
         -1,
         -1},
    };
    for (const auto& testCase : cases) {
        const PdfReader pdf = build(testCase.settings);
        const QString text = pdf.text();
        for (const QString& shown : testCase.shown) {
            EXPECT_TRUE(text.contains(shown)) << testCase.name << ": " << shown.toStdString();
        }
        for (const QString& absent : testCase.absent) {
            EXPECT_FALSE(text.contains(absent)) << testCase.name << ": " << absent.toStdString();
        }
        EXPECT_EQ(pdf.imageCount(), testCase.images) << testCase.name;
        const auto scan = pdf.findWord("Scan");
        // A negative bound means the word must be missing. The other branches keep a missing word
        // from being dereferenced, and report it as a failure with the case's name so that the
        // loop can go on.
        if (testCase.scanToPayLeftAtLeast < 0) {
            EXPECT_FALSE(scan) << testCase.name;
        } else if (scan) {
            EXPECT_GE(scan->box.left(), testCase.scanToPayLeftAtLeast) << testCase.name;
            EXPECT_LE(scan->box.left(), testCase.scanToPayLeftAtMost) << testCase.name;
        } else {
            ADD_FAILURE() << testCase.name << ": no \"Scan to pay\"";
        }
        EXPECT_EQ(pdf.pageCount(), 1) << testCase.name;
    }
}

TEST_F(DocumentPdfBuilderTest, TheHeaderMakesRoomForALogoAndFallsBackToTheDocumentsName) {
    InvoiceSettings settings;
    settings.includeWatermark = false;
    settings.businessName = "Kedai";
    settings.businessPhone = "03-1234 5678";
    settings.businessAddress = "12 Jalan Mawar\nShah Alam";
    PdfReader plain = build(settings);
    const QString text = plain.text();
    for (const char* shown : {"Phone: 03-1234 5678", "Shah Alam", "INVOICE", "Invoice no.: INV-7", "Bill to",
                              "Siti Aminah", "Phone: 0123456789", "Order details", "Items: 2", "Item name"}) {
        EXPECT_TRUE(text.contains(shown)) << shown;
    }
    // Without a logo the business name starts right at the 24 pt margin, and the title ends at the
    // opposite one, 595 - 24 = 571. The 2 pt tolerance allows for the space around the glyphs.
    EXPECT_NEAR(plain.findWord("Kedai")->box.left(), 24, 2);
    EXPECT_NEAR(plain.findWord("INVOICE")->box.right(), 595 - 24, 2);

    // The spaces around the path are deliberate: a padded path must still load the logo.
    settings.businessLogoPath = "  " + logo() + " ";
    const PdfReader withLogo = build(settings);
    // The loaded logo pushes the name from 24 to 24 + 84 + 10 = 118 pt.
    EXPECT_NEAR(withLogo.findWord("Kedai")->box.left(), 24 + 84 + 10, 2);
    EXPECT_EQ(withLogo.imageCount(), 1);

    settings.businessName.clear();
    // A path to a missing file must neither fail the build nor reserve room: the heading returns
    // to the margin. With the business name cleared, the document's fallback name is printed
    // instead.
    settings.businessLogoPath = paths.root() + "/missing.png";
    const PdfReader fallback = build(settings);
    EXPECT_TRUE(fallback.text().contains("Tavrosel Invoice"));
    EXPECT_NEAR(fallback.findWord("Tavrosel")->box.left(), 24, 2);
    EXPECT_EQ(fallback.imageCount(), 0);
}

TEST_F(DocumentPdfBuilderTest, ThePaymentBlockStartsANewPageWhenLessThan230PointsRemainBelowTheTable) {
    InvoiceSettings settings;
    settings.includeWatermark = false;
    settings.bankAccountNumber = "1234";
    bool sawSamePage = false;
    bool sawNextPage = false;
    // Growing the table three rows at a time moves its end down the first page, so that some
    // lengths leave enough room for the payment block and others do not.
    for (int lines = 6; lines <= 30; lines += 3) {
        const PdfReader pdf = build(settings, lines);
        const auto lastRow = pdf.findWord("Balance");
        const auto payment = pdf.findWord("Payment");
        ASSERT_TRUE(lastRow && payment);
        // The sum below uses the position on page 1, so lengths whose last row has already moved
        // to another page say nothing about the limit.
        if (lastRow->page != 1) {
            continue;
        }
        // Below the last row's text: its cell padding and line, then the 16 pt gap.
        const double remaining = usableBottom - (lastRow->box.bottom() + 5) - 16;
        // A last row whose text ends at 567 pt leaves 818 - (567 + 5) - 16 = 230, exactly the
        // limit. The text box only approximates where the row ends, so results within 8 pt of the
        // limit are skipped.
        if (std::abs(remaining - 230) < 8) {
            continue;  // too close to call from the text's position
        }
        const int expectedPage = remaining < 230 ? 2 : 1;
        EXPECT_EQ(payment->page, expectedPage) << lines << " lines leave " << remaining << " pt";
        (expectedPage == 1 ? sawSamePage : sawNextPage) = true;
    }
    // Because the loop skips lengths, it could pass without testing one side of the limit. Both
    // flags must be set to show that each outcome was seen at least once.
    EXPECT_TRUE(sawSamePage && sawNextPage);
}

TEST_F(DocumentPdfBuilderTest, TheBrandingFooterCarriesTheOneLinkOnlyWhenTheFlagIsOn) {
    InvoiceSettings settings;
    settings.bankPaymentQrPath = qr();
    const PdfReader branded = build(settings);
    // Comparing the whole list, and not just looking for one entry, also proves that the footer
    // adds no second link.
    EXPECT_EQ(branded.uriLinks(), QStringList{"https://tavrosel.app"});
    EXPECT_TRUE(branded.text().contains("Tavrosel is a mobile-first tailoring app"));
    EXPECT_EQ(branded.imageCount(), 2);  // the QR and the product logo

    settings.includeWatermark = false;
    const PdfReader plain = build(settings);
    EXPECT_TRUE(plain.uriLinks().isEmpty());
    EXPECT_FALSE(plain.text().contains("mobile-first"));
    // The QR remains when the flag is off, so the count falls from 2 to 1 and not to 0.
    EXPECT_EQ(plain.imageCount(), 1);
}

TEST_F(DocumentPdfBuilderTest, MakingTheSameDocumentAgainReplacesItsFile) {
    InvoiceSettings settings;
    settings.businessName = "Kedai Lama";
    const QString first = documentPdfBuilder().build(content(1), siti, settings);
    settings.businessName = "Kedai Baru";
    const QString second = documentPdfBuilder().build(content(1), siti, settings);
    EXPECT_EQ(first, second);
    EXPECT_EQ(QFileInfo(second).absoluteFilePath(), paths.documents() + "/invoices/invoice_INV-7.pdf");
    EXPECT_TRUE(PdfReader(second).text().contains("Kedai Baru"));
    // The file name comes from the document and not from the business name, so the second build
    // must replace the first file and leave no other file beside it.
    EXPECT_EQ(QDir(paths.documents() + "/invoices").entryList(QDir::Files).size(), 1);
}

}  // namespace
