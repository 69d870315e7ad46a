/*
 * Checks the analytics report by writing real PDF files into temporary folders and reading their
 * text back. The helpers build orders with known sums, reduce them to summaries for the statistics
 * and the choice of period, and pass the whole orders of that period to the report. The expected
 * figures can thus be worked out by hand from busyMarch. The last tests check the order of the
 * period's ids, the file names and the share titles without writing a file.
 */
#include "app/dashboard/AnalyticsExport.h"
#include "app/dashboard/AnalyticsReport.h"
#include "app/dashboard/DashboardRows.h"
#include "support/PdfReader.h"
#include "support/TempAppPaths.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

// A fixed day, printed as the day of generation, so the results do not depend on when the tests
// run.
const QDate reportToday(2025, 4, 2);

struct ReportFixture {
    std::vector<Order> orders;  // whole, as the export reads those of the period
    DashboardStats stats;
};

// Statistics and the choice of period work on summaries, while the report's order table takes
// whole orders.
std::vector<OrderSummary> summariesOf(const std::vector<Order>& orders) {
    std::vector<OrderSummary> summaries;
    for (const Order& order : orders) {
        summaries.push_back(OrderSummary::of(order));
    }
    return summaries;
}

// The whole orders of the period of 2025, as the export hands them to the report.
std::vector<Order> ordersOfPeriod(const std::vector<Order>& orders, std::optional<int> monthIndex) {
    std::vector<Order> period;
    // The ids come sorted by moment and then id, and the loop keeps that order. Without a month
    // index the whole year is taken.
    for (std::int64_t id : reportOrderIdsForPeriod(summariesOf(orders), monthIndex, 2025)) {
        // The search result is used unchecked: each id comes from the summaries of this same list,
        // so it is found.
        period.push_back(*std::find_if(orders.begin(), orders.end(), [id](const Order& o) { return o.id == id; }));
    }
    return period;
}

// 25 products with different totals, and 60 orders in March 2025 so that the order table runs over
// several pages.
ReportFixture busyMarch() {
    ReportFixture fixture;
    // The remainder keeps the days between 1 and 28: order 27 falls on 28 March, order 28 on the
    // 1st and order 60 on the 5th.
    for (int i = 1; i <= 60; ++i) {
        const bool product = i <= 25;
        // Orders 1 to 25 are fully paid, from RM 990 down to RM 750. The other 35 cost RM 20 with
        // RM 5 still owed, so each brings in RM 15.
        fixture.orders.push_back(makeWholeOrder({.id = i,
                                            .placed = QDate(2025, 3, 1 + (i % 28)),
                                            .total = product ? 1000.0 - i * 10 : 20.0,
                                            .balance = product ? 0.0 : 5.0,
                                            .garment = product ? QStringLiteral("Product %1").arg(i, 2, 10, QLatin1Char('0'))
                                                               : QStringLiteral("Alteration"),
                                            .postage = 2}));
    }
    // In the same year but outside March, this order tells figures of the month from figures of
    // the year.
    fixture.orders.push_back(makeWholeOrder({.id = 61, .placed = QDate(2025, 7, 1), .total = 10, .postage = 100}));
    // Month indexes count from 0, so 2 is March.
    fixture.stats = computeDashboardStats({}, summariesOf(fixture.orders), 2, 2025, reportToday);
    return fixture;
}

AnalyticsReportOptions optionsFor(AnalyticsReportMode mode, const QString& businessName, const QString& locale = "en") {
    AnalyticsReportOptions options;
    // The padded email and the blank fields let a test check that values are trimmed and that
    // lines with nothing to show are left out.
    options.company = {businessName, " ali@example.com ", "", "  ", ""};
    options.mode = mode;
    options.year = 2025;
    options.monthIndex = 2;
    options.localeName = locale;
    options.today = reportToday;
    return options;
}

TEST(AnalyticsReportTest, MonthReportOfABusyMonthListsItsFiguresOverLandscapePages) {
    // The report is written below these folders, so they must last until the file has been read.
    TempAppPaths paths;
    const ReportFixture fixture = busyMarch();
    const QString path = generateAnalyticsReport(fixture.stats, ordersOfPeriod(fixture.orders, 2),
                                                 optionsFor(AnalyticsReportMode::month, "  Kedai Jahit Ali "));

    EXPECT_EQ(QFileInfo(path).absoluteFilePath(),
              QDir(paths.documents()).filePath("analytics/kedai_jahit_ali_tavrosel_analytics_2025_03.pdf"));
    const PdfReader pdf(path);
    // Four pages come before the order table, which starts on page 5 and needs more than one page
    // for 60 rows.
    EXPECT_GE(pdf.pageCount(), 6);
    EXPECT_EQ(pdf.pageSize(), "842 x 595 pts (A4)");

    const QString first = pdf.text(1, 1);
    for (const char* line : {"Analytics Report (Month)", "Generated: 2025-04-02", "Period: March 2025",
                             "Business: Kedai Jahit Ali", "Email: ali@example.com", "Ringkasan Kutipan"}) {
        EXPECT_TRUE(first.contains(line)) << line;
    }
    EXPECT_FALSE(first.contains("Phone:"));
    EXPECT_FALSE(first.contains("Address:"));
    // The month's orders and sales, but the whole year's postage.
    EXPECT_TRUE(first.contains(QRegularExpression("Orders created\\s+60")));
    EXPECT_TRUE(first.contains(QRegularExpression("Jumlah kutipan\\s+60")));
    // The products bring 21750.00 and the alterations 35 x 15.00 = 525.00, together 22275.00. What
    // is owed is 35 x 5.00 = 175.00.
    EXPECT_TRUE(first.contains(QRegularExpression("Collected revenue\\s+RM 22275.00")));
    EXPECT_TRUE(first.contains(QRegularExpression("Outstanding balance\\s+RM 175.00")));
    // 60 x 2.00 for March plus 100.00 for the July order.
    EXPECT_TRUE(first.contains(QRegularExpression("Total postage fees\\s+RM 220.00")));

    EXPECT_TRUE(pdf.text(2, 2).contains("Monthly Context (2025)"));
    EXPECT_TRUE(pdf.text(2, 2).contains(QRegularExpression("Mar\\s+60\\s+60\\s+22275.00")));
    const QString charts = pdf.text(3, 3);
    EXPECT_TRUE(charts.contains("Weekly Line Charts (March 2025)"));
    // The last days of the month have their label although no order falls after the 28th.
    EXPECT_TRUE(charts.contains("29-31"));

    const QString products = pdf.text(4, 4);
    EXPECT_TRUE(products.contains("Sales by Garment / Product"));
    EXPECT_TRUE(products.contains(QRegularExpression("Product 01\\s+1\\s+990.00")));
    // The list stops after twenty names, ordered by amount: Product 20 has 800.00 and is the last
    // one in, Product 21 has 790.00 and is out.
    EXPECT_TRUE(products.contains("Product 20"));
    EXPECT_FALSE(products.contains("Product 21"));
    EXPECT_FALSE(products.contains("Alteration"));  // 35 x 15.00, below all 25 products

    const QString orders = pdf.text(5, pdf.pageCount());
    EXPECT_TRUE(orders.contains("Order Details (March 2025)"));
    EXPECT_TRUE(orders.contains("Total orders listed: 60"));
    EXPECT_TRUE(orders.contains("#1 (C1/P1)"));
    EXPECT_TRUE(orders.contains("#60 (C1/P1)"));
    // Order 61 is the one from July.
    EXPECT_FALSE(orders.contains("#61 "));
}

TEST(AnalyticsReportTest, YearReportAndMalayMonthNames) {
    TempAppPaths paths;
    const ReportFixture fixture = busyMarch();
    // With no month index the July order counts too, which makes 61.
    const QString yearPath =
        generateAnalyticsReport(fixture.stats, ordersOfPeriod(fixture.orders, std::nullopt),
                                optionsFor(AnalyticsReportMode::year, "Kedai Jahit Ali"));
    EXPECT_EQ(QFileInfo(yearPath).fileName(), "kedai_jahit_ali_tavrosel_analytics_2025.pdf");
    const QString year = PdfReader(yearPath).text();
    for (const char* line : {"Analytics Report (Year)", "Period: Year 2025", "Monthly Breakdown (2025)",
                             "Monthly Line Charts (2025)", "Order Details (2025)", "Total orders listed: 61"}) {
        EXPECT_TRUE(year.contains(line)) << line;
    }
    EXPECT_TRUE(year.contains(QRegularExpression("Orders created\\s+61")));

    // The same March orders in the other language: month names change, Mac for March and Ogo for
    // August, while the headings checked here stay English.
    const QString malay = PdfReader(generateAnalyticsReport(fixture.stats, ordersOfPeriod(fixture.orders, 2),
                                                            optionsFor(AnalyticsReportMode::month, "Kedai", "ms")))
                              .text();
    EXPECT_TRUE(malay.contains("Period: Mac 2025"));
    EXPECT_TRUE(malay.contains("Weekly Line Charts (Mac 2025)"));
    EXPECT_TRUE(malay.contains("Ogo"));
}

TEST(AnalyticsReportTest, AnEmptyPeriodSaysSoAndABlankNameIsTavrosel) {
    TempAppPaths paths;
    const QString path = generateAnalyticsReport(computeDashboardStats({}, {}, 2, 2025, reportToday), {},
                                                 optionsFor(AnalyticsReportMode::month, "   "));
    // The blank name is replaced before the file name is made, so the program's name stands there
    // twice, once as the business.
    EXPECT_EQ(QFileInfo(path).fileName(), "tavrosel_tavrosel_analytics_2025_03.pdf");
    const PdfReader pdf(path);
    // Sections with nothing to list keep their pages: four as in a busy month, and one for the
    // orders.
    EXPECT_EQ(pdf.pageCount(), 5);
    const QString text = pdf.text();
    for (const char* line : {"Business: Tavrosel", "No sales data available.", "Total orders listed: 0",
                             "No orders for this period."}) {
        EXPECT_TRUE(text.contains(line)) << line;
    }
}

TEST(AnalyticsReportTest, OrderRowsShowCollectedNeverBelowZeroAndDashesForMissingMethods) {
    TempAppPaths paths;
    // More is owed than the order costs, so the collected amount would be 50 - 80 = -30; the row
    // shows 0.00 and leaves the balance at 80.00.
    Order owing = makeWholeOrder({.id = 7, .placed = QDate(2025, 3, 9), .total = 50, .balance = 80});
    // A method of spaces only counts as missing and becomes a dash, while the padded one below is
    // trimmed.
    owing.paymentMethod = QStringLiteral("  ");
    owing.deliveryMethod = QStringLiteral(" Pos Laju ");
    owing.quantity = 2.5;
    const std::vector<Order> orders{owing};
    const QString text = PdfReader(generateAnalyticsReport(computeDashboardStats({}, summariesOf(orders), 2, 2025, reportToday), orders,
                                                           optionsFor(AnalyticsReportMode::month, "Ali")))
                             .text(5, 5);
    EXPECT_TRUE(text.contains(QRegularExpression(
        "#7 \\(C1/P1\\)\\s+2025-03-09\\s+Baju Kurung\\s+2.5\\s+not started\\s+-\\s+Pos Laju\\s+RM 50.00\\s+RM 0.00\\s+RM 80.00")))
        << text.toStdString();
}

TEST(AnalyticsReportTest, AMonthOutsideTheYearIsRefusedBeforeAnythingIsWritten) {
    TempAppPaths paths;
    AnalyticsReportOptions options = optionsFor(AnalyticsReportMode::month, "Ali");
    // The first index past December, which is 11.
    options.monthIndex = 12;
    try {
        generateAnalyticsReport(DashboardStats{}, {}, options);
        // Reached only when nothing was thrown.
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "monthIndex must be between 0 and 11");
    }
    // The folder is missing too, so the refusal comes before it is created.
    EXPECT_FALSE(QDir(paths.documents()).exists("analytics"));
}

TEST(AnalyticsReportTest, PeriodOrdersAreSortedByTheirMomentThenId) {
    OrderSummary late = makeOrder({.id = 1, .placed = QDate(2025, 3, 9)});
    OrderSummary sameMomentHigherId = makeOrder({.id = 5, .placed = QDate(2025, 3, 2)});
    OrderSummary sameMomentLowerId = makeOrder({.id = 3, .placed = QDate(2025, 3, 2)});
    // This order is given only a due date, and that date places it in the period.
    OrderSummary byDueDate = makeOrder({.id = 2, .due = QDate(2025, 3, 1)});
    OrderSummary otherMonth = makeOrder({.id = 4, .placed = QDate(2025, 4, 1)});
    const std::vector<OrderSummary> orders{late, sameMomentHigherId, sameMomentLowerId, byDueDate, otherMonth};
    // Order 2 falls on 1 March, orders 3 and 5 share 2 March and go by id, and order 1 follows on
    // the 9th. Order 4 belongs to April and counts only for the year.
    EXPECT_EQ(reportOrderIdsForPeriod(orders, 2, 2025), (std::vector<std::int64_t>{2, 3, 5, 1}));
    EXPECT_EQ(reportOrderIdsForPeriod(orders, std::nullopt, 2025).size(), 5u);
}

TEST(AnalyticsReportTest, FileNamesAndShareTitles) {
    // Letters become lower case, each run of other characters becomes one underscore, and none
    // stays at the ends. A name with no Latin letter or digit gives the fallback word, and path
    // characters do not get into the file name.
    const std::pair<QString, QString> slugs[] = {
        {"Kedai Jahit Ali", "kedai_jahit_ali"}, {" Ali's  Tailor & Co. ", "ali_s_tailor_co"},
        {"!!!", "businessname"}, {"جاهيت", "businessname"}, {"../../etc", "etc"}, {"Tavrosel", "tavrosel"},
    };
    for (const auto& [name, slug] : slugs) {
        EXPECT_EQ(reportFileSlug(name), slug) << name.toStdString();
    }
    // The index counts from 0 but the name from 1, in two digits: 2 gives 03 and 11 gives 12.
    EXPECT_EQ(reportFileName("Kedai Jahit Ali", AnalyticsReportMode::month, 2025, 2),
              "kedai_jahit_ali_tavrosel_analytics_2025_03.pdf");
    EXPECT_EQ(reportFileName("Kedai Jahit Ali", AnalyticsReportMode::month, 2025, 11),
              "kedai_jahit_ali_tavrosel_analytics_2025_12.pdf");

    EXPECT_EQ(analyticsShareTitle(AnalyticsReportMode::month, 2025, 2, "en"), "Analytics report March 2025");
    EXPECT_EQ(analyticsShareTitle(AnalyticsReportMode::month, 2025, 2, "ms"), "Laporan analitik Mac 2025");
    // A year title leaves out the month, although an index is passed.
    EXPECT_EQ(analyticsShareTitle(AnalyticsReportMode::year, 2025, 2, "en"), "Analytics report year 2025");
    EXPECT_EQ(analyticsShareTitle(AnalyticsReportMode::year, 2025, 2, "ms"), "Laporan analitik tahun 2025");
}

}  // namespace
