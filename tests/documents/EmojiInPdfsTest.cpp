#include "app/dashboard/AnalyticsReport.h"
#include "customers/measurements/MeasurementProfilePdfBuilder.h"
#include "documents/invoices/InvoiceDocument.h"
#include "documents/invoices/MultiOrderInvoice.h"
#include "documents/quotations/QuotationDocument.h"
#include "documents/settings/InvoiceSettings.h"
#include "support/FakeClock.h"
#include "support/PdfReader.h"
#include "support/TempAppPaths.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What a shop types: a flower in the name, a dress, a baby of a skin tone, the country's flag, a keycap,
// a mechanic made of a woman and a wrench, a needle and thread newer than the bundled emoji font, and
// scissors and a heart with their emoji presentation.
const QString customerName = QStringLiteral("Aminah 🌸 Tailor");
const QString item = QStringLiteral("Baju 👗");
const QString profileLabel = QStringLiteral("Adik 👶🏽");
const QString flagItem = QStringLiteral("Batik 🇲🇾");
const QString keycapItem = QStringLiteral("Pakej 1️⃣");
const QString joinedItem = QStringLiteral("Tukang 👩‍🔧 jahit");
const QString newerItem = QStringLiteral("🪡🧵 Benang emas");
const QString symbolItem = QStringLiteral("Potong ✂️ ❤️");
const QStringList items{item, flagItem, keycapItem, joinedItem, newerItem, symbolItem};

const Customer aminah{.id = 5, .fullName = customerName, .phone = "0198765432"};

Order orderOf(std::int64_t id, const QString& garment) {
    Order order;
    order.id = id;
    order.customerId = 5;
    order.profileId = 2;
    order.garmentType = garment;
    order.datePlaced = QDateTime(QDate(2024, 3, 10), QTime(10, 0));
    order.dueDate = QDateTime(QDate(2024, 4, 1), QTime(17, 0));
    order.quantity = 1;
    order.totalPrice = 100;
    return order;
}

QString invoice() {
    std::vector<OrderItem> lines;
    for (const QString& description : items) {
        lines.push_back({.orderId = 42,
                         .itemType = "garment",
                         .description = description,
                         .quantity = 1,
                         .unitPrice = 20,
                         .lineTotal = 20});
    }
    return buildInvoicePdf(aminah, orderOf(42, item), lines, InvoiceSettings{});
}

QString multiOrderInvoice() {
    std::vector<Order> orders;
    for (const QString& garment : items) {
        orders.push_back(orderOf(std::int64_t(orders.size()) + 1, garment));
    }
    return buildMultiOrderInvoicePdf(aminah, orders, {{2, profileLabel}}, InvoiceSettings{});
}

QString quotation() {
    std::vector<QuotationLineItem> lines;
    for (const QString& name : items) {
        lines.push_back({name, 10});
    }
    return buildQuotationPdf(aminah, lines, QStringLiteral("QTN-12"), InvoiceSettings{});
}

QString profile() {
    MeasurementProfilePdfInput input;
    input.customer = customerName;
    input.profileLabel = profileLabel;
    input.gender = QStringLiteral("Female");
    input.unit = QStringLiteral("cm");
    input.bodyValues = {{item, QStringLiteral("36")}, {flagItem, QStringLiteral("12")}};
    input.notes = QStringList{keycapItem, joinedItem, newerItem, symbolItem}.join(QLatin1Char('\n'));
    return measurementProfilePdfBuilder().buildMeasurementProfilePdf(input);
}

QString report() {
    AnalyticsReportOptions options;
    options.company.businessName = customerName;
    options.year = 2024;
    options.monthIndex = 2;
    options.localeName = QStringLiteral("en");
    options.today = QDate(2024, 3, 15);
    std::vector<Order> orders;
    for (const QString& garment : items) {
        orders.push_back(orderOf(std::int64_t(orders.size()) + 1, garment));
    }
    return generateAnalyticsReport(DashboardStats{}, std::move(orders), options);
}

struct PdfKind {
    const char* name;
    std::function<QString()> build;
    QString title;
    QStringList printed;  // each as the text layer must read it
};

// Symbols the bundled fonts draw print as typed; an emoji beyond them, or one the PDF writer cannot
// put into the text a reader copies, is left out with its space, and so are skin tones, presentation
// selectors, a keycap's frame and joiners.
const PdfKind kinds[] = {
    {"invoice",
     invoice,
     "Invoice INV-42",
     {"Bill to Aminah Tailor", "Baju 1", "Batik 1", "Pakej 1 1", "Tukang jahit", "Benang emas",
      "Potong ✂ ❤"}},
    {"multi-order invoice",
     multiOrderInvoice,
     "Invoices INV-1, INV-2, INV-3, INV-4, INV-5, INV-6",
     {"Bill to Aminah Tailor", "#1 (Adik) - Baju x1", "(Adik) - Batik x1", "(Adik) - Pakej 1 x1",
      "(Adik) - Tukang jahit x1", "(Adik) - Benang emas x1", "(Adik) - Potong ✂ ❤ x1"}},
    {"quotation",
     quotation,
     "Quotation QTN-12",
     {"Bill to Aminah Tailor", "Baju 10.00", "Batik 10.00", "Pakej 1 10.00", "Tukang jahit 10.00",
      "Benang emas 10.00", "Potong ✂ ❤ 10.00"}},
    {"measurement profile",
     profile,
     "Measurement profile: Aminah 🌸 Tailor (Adik 👶🏽)",
     {"Customer: Aminah Tailor", "Profile: Adik Gender", "Baju 36 cm", "Batik 12 cm",
      "Notes Pakej 1 Tukang jahit Benang emas Potong ✂ ❤ Tavrosel"}},
    {"analytics report",
     report,
     "Analytics Report March 2024",
     {"Business: Aminah Tailor", "Baju", "Batik", "Pakej 1", "Tukang jahit", "Benang emas", "Potong ✂ ❤"}},
};

// Code points that, left in a text layer, show as a box or a stray in a reader.
const char32_t strays[] = {0x200D, 0xFE0F, 0xFE0E, 0x20E3, 0x1F3FD, 0xFFFD, 0x1FAA1, 0x1F9F5};

TEST(EmojiInPdfsTest, EmojiPrintWithTheBundledFontsOrAreLeftOutCleanlyAndEachFileHasItsTitle) {
    TempAppPaths paths;
    FakeClock clock;  // 15 March 2024
    for (const PdfKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const PdfReader pdf(kind.build());
        EXPECT_EQ(pdf.title(), kind.title);
        // Collapsed to single spaces: the layout puts columns apart.
        const QString text = pdf.text().simplified();
        for (const QString& printed : kind.printed) {
            EXPECT_TRUE(text.contains(printed)) << printed.toStdString() << "\n" << text.toStdString();
        }
        for (const char32_t stray : strays) {
            EXPECT_FALSE(text.contains(QString::fromUcs4(&stray, 1))) << "U+" << std::hex << unsigned(stray);
        }
        // Only the bundled fonts, every one embedded: none the computer happened to have.
        for (const PdfReader::FontUse& font : pdf.fontUses()) {
            EXPECT_TRUE(font.name.contains(QLatin1String("LiberationSans")) ||
                        font.name.contains(QLatin1String("Symbola")))
                << font.name.toStdString();
            EXPECT_TRUE(font.embedded) << font.name.toStdString();
        }
    }
}

}  // namespace
