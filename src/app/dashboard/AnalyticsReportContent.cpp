/*
 * Draws the whole report into a PdfDocument, from the title page to the order table. ReportWriter
 * works down the page through the document's cursor, so the order of the calls decides the layout.
 * The figures come ready-made from DashboardStats; only the collected amount of a single order is
 * worked out here. The report mode chooses between the month's and the year's totals and between
 * weekly and monthly charts, while the monthly and product tables list the same rows in both
 * modes.
 */
#include "app/dashboard/AnalyticsReportContent.h"

#include "app/dashboard/MonthName.h"
#include "app/dashboard/ReportLineChart.h"
#include "data/OrderStatus.h"
#include "data/QuantityText.h"
#include "documents/DocumentFormatting.h"
#include "documents/pdf/PdfDocument.h"
#include "documents/pdf/PdfFonts.h"
#include "documents/pdf/PdfImage.h"
#include "documents/pdf/PdfTable.h"
#include "documents/pdf/PdfText.h"

namespace {

constexpr double baseSize = 10;
constexpr double headingSize = 14;
constexpr double titleSize = 20;
constexpr double logoHeight = 42;
constexpr double blockGap = 8;
constexpr std::size_t productRows = 20;
const QColor selectedMonthBackground(0xEE, 0xEE, 0xEE);

// Holds references to the document and the input, so it must not outlive them; drawReportContent
// uses it as a temporary for a single write. The mode, year text and month name are settled once
// in the constructor, so that all sections speak of the same period.
class ReportWriter {
public:
    // month_ is declared before periodMonth_ and must stay so: members are initialised in
    // declaration order, and the month name is built from month_. That happens in year mode as
    // well, so monthIndex has to be 0-11 whatever the mode. It is also used as an index into the
    // monthly figures without a further check.
    ReportWriter(PdfDocument& document, const ReportContentInput& input)
        : document_(document),
          input_(input),
          stats_(input.stats),
          monthMode_(input.options.mode == AnalyticsReportMode::month),
          month_(input.options.monthIndex),
          year_(QString::number(input.options.year)),
          periodMonth_(monthName(QDate(input.options.year, month_ + 1, 1), input.options.localeName, false)) {}

    // The breaks between sections are made here and not inside the section methods, so a section
    // can be moved or dropped by editing this list alone.
    void write() {
        writeSummaryPage();
        document_.newPage();
        writeMonthlyTable();
        document_.newPage();
        writeLineCharts();
        document_.newPage();
        writeProductTable();
        document_.newPage();
        writeOrderTable();
    }

private:
    void text(const QString& line, double size = baseSize, bool bold = false) {
        addParagraph(document_, line, pdfFont(size, bold));
    }
    // The gap separates a heading from the block above it. At the top of a page there is no such
    // block, so the gap is left out and the heading starts at the margin.
    void heading(const QString& line, double size = headingSize) {
        document_.advance(document_.atPageTop() ? 0 : blockGap);
        text(line, size, true);
        document_.advance(4);
    }
    // "March 2025" in month mode, "2025" in year mode.
    QString periodLabel() const { return monthMode_ ? periodMonth_ + QLatin1Char(' ') + year_ : year_; }

    void writeSummaryPage() {
        text(monthMode_ ? QStringLiteral("Analytics Report (Month)") : QStringLiteral("Analytics Report (Year)"), titleSize, true);
        text(QStringLiteral("Generated: ") + input_.options.today.toString(Qt::ISODate));
        text(monthMode_ ? QStringLiteral("Period: ") + periodLabel() : QStringLiteral("Period: Year ") + year_);

        heading(QStringLiteral("Company Details"));
        text(QStringLiteral("Business: ") + input_.businessName);
        const ReportCompany& company = input_.options.company;
        const std::pair<QString, QString> contacts[] = {{QStringLiteral("Email: "), company.businessEmail},
                                                        {QStringLiteral("Phone: "), company.businessPhone},
                                                        {QStringLiteral("Address: "), company.businessAddress}};
        // A contact that is empty or only spaces gets no line at all, so no label stands without a
        // value.
        for (const auto& [label, value] : contacts) {
            if (!value.trimmed().isEmpty()) {
                text(label + value.trimmed());
            }
        }
        if (input_.logo) {
            document_.advance(4);
            // Room is requested before cursorY is read, because a page break would move the
            // cursor. The image is drawn into a box at the cursor, and the advance afterwards
            // steps past the box's full height, however much of it the image fills.
            document_.ensureRoom(logoHeight);
            drawImageInBox(document_, *input_.logo, QRectF(0, document_.cursorY(), document_.contentWidth(), logoHeight));
            document_.advance(logoHeight);
        }

        heading(QStringLiteral("Ringkasan Kutipan"));
        // The first three figures follow the report mode: in month mode they are read at month_,
        // otherwise from the year's totals.
        summaryRow(QStringLiteral("Orders created"),
                   QString::number(monthMode_ ? stats_.ordersByMonth[month_] : stats_.ordersInYear));
        summaryRow(QStringLiteral("Jumlah kutipan"),
                   QString::number(monthMode_ ? stats_.collectedCountByMonth[month_] : stats_.collectedCountInYear));
        summaryRow(QStringLiteral("Collected revenue"),
                   formatRinggit(monthMode_ ? stats_.collectedByMonth[month_] : stats_.collectedInYear));
        // These two rows read the same fields in both modes, so a month report shows the postage
        // of the whole year here.
        summaryRow(QStringLiteral("Outstanding balance"), formatRinggit(stats_.outstandingBalance));
        summaryRow(QStringLiteral("Total postage fees"), formatRinggit(stats_.postageInYear));
    }

    // The bold label over two fifths of the width, the value over the rest.
    void summaryRow(const QString& label, const QString& value) {
        const double labelWidth = document_.contentWidth() * 2 / 5;
        const double valueWidth = document_.contentWidth() - labelWidth;
        // Either text may wrap, so the row is as high as the taller of the two. Measuring uses the
        // same fonts and widths as the drawing below; if they differed, a wrapped line could run
        // into the next row.
        const double height = std::max(wrappedTextHeight(document_, label, pdfFont(baseSize, true), labelWidth),
                                       wrappedTextHeight(document_, value, pdfFont(baseSize), valueWidth));
        // Room for the whole row is requested once, which keeps label and value on the same page.
        // Both are drawn at the same cursorY, and only then does the cursor move on, by the row
        // height and a gap of 2.
        document_.ensureRoom(height);
        drawWrappedText(document_, QRectF(0, document_.cursorY(), labelWidth, height), label, pdfFont(baseSize, true));
        drawWrappedText(document_, QRectF(labelWidth, document_.cursorY(), valueWidth, height), value, pdfFont(baseSize));
        document_.advance(height + 2);
    }

    void writeMonthlyTable() {
        heading((monthMode_ ? QStringLiteral("Monthly Context (") : QStringLiteral("Monthly Breakdown (")) + year_ +
                QLatin1Char(')'));
        PdfTable table({{QStringLiteral("Month")}, {QStringLiteral("Orders")}, {QStringLiteral("Kutipan")},
                        {QStringLiteral("Collected (RM)")}},
                       pdfFont(baseSize));
        const QStringList months = monthNames(input_.options.localeName, true);
        // All twelve months are listed in both modes; a month report only adds the grey background
        // to its own row. The mode has to be tested as well, because month_ holds a valid month in
        // year mode too.
        for (int m = 0; m < 12; ++m) {
            const bool highlighted = monthMode_ && m == month_;
            table.addRow({months[m], QString::number(stats_.ordersByMonth[m]),
                          QString::number(stats_.collectedCountByMonth[m]), formatAmount(stats_.collectedByMonth[m])},
                         highlighted ? std::optional<QColor>(selectedMonthBackground) : std::nullopt);
        }
        table.draw(document_);
    }

    void writeLineCharts() {
        heading((monthMode_ ? QStringLiteral("Weekly Line Charts (") : QStringLiteral("Monthly Line Charts (")) +
                    periodLabel() + QLatin1Char(')'),
                baseSize);
        QStringList labels;
        std::vector<double> collected;
        std::vector<double> orders;
        std::vector<double> counts;
        // Labels and values must come from the same division of time, since they are matched by
        // position: weeks with their day ranges in month mode, the twelve months in year mode. A
        // new series needs a source in both branches.
        if (monthMode_) {
            labels = QStringList(stats_.weekDayRanges.begin(), stats_.weekDayRanges.end());
            // The assign calls copy element by element into doubles, so counts and amounts can go
            // through the same chart function.
            collected.assign(stats_.collectedByWeek.begin(), stats_.collectedByWeek.end());
            orders.assign(stats_.ordersByWeek.begin(), stats_.ordersByWeek.end());
            counts.assign(stats_.collectedCountByWeek.begin(), stats_.collectedCountByWeek.end());
        } else {
            labels = monthNames(input_.options.localeName, true);
            collected.assign(stats_.collectedByMonth.begin(), stats_.collectedByMonth.end());
            orders.assign(stats_.ordersByMonth.begin(), stats_.ordersByMonth.end());
            counts.assign(stats_.collectedCountByMonth.begin(), stats_.collectedCountByMonth.end());
        }
        drawReportLineChart(document_, {QStringLiteral("Collected (RM)"), QColor(0x21, 0x96, 0xF3), collected, labels});
        document_.advance(10);
        drawReportLineChart(document_, {QStringLiteral("Orders"), QColor(0xFF, 0x98, 0x00), orders, labels});
        document_.advance(10);
        drawReportLineChart(document_, {QStringLiteral("Jumlah kutipan"), QColor(0x4C, 0xAF, 0x50), counts, labels});
    }

    void writeProductTable() {
        heading(QStringLiteral("Sales by Garment / Product"));
        // Returning early prints a sentence in place of a table that would have a header and no
        // rows.
        if (stats_.products.empty()) {
            text(QStringLiteral("No sales data available."));
            return;
        }
        PdfTable table({{QStringLiteral("Garment / Product"), 2}, {QStringLiteral("Jumlah kutipan")},
                        {QStringLiteral("Collected (RM)")}},
                       pdfFont(baseSize));
        for (std::size_t i = 0; i < stats_.products.size() && i < productRows; ++i) {
            const GarmentSummary& product = stats_.products[i];
            table.addRow({product.name, QString::number(product.count), formatAmount(product.collected)});
        }
        table.draw(document_);
    }

    void writeOrderTable() {
        heading(QStringLiteral("Order Details (") + periodLabel() + QLatin1Char(')'));
        // The count is taken from the rows printed below, not from the statistics, so it matches
        // the table by construction.
        text(QStringLiteral("Total orders listed: %1").arg(input_.periodOrders.size()));
        document_.advance(4);
        if (input_.periodOrders.empty()) {
            text(QStringLiteral("No orders for this period."));
            return;
        }
        PdfTable table({{QStringLiteral("Order"), 1.5}, {QStringLiteral("Date"), 1.2}, {QStringLiteral("Garment/Product"), 1.6},
                        {QStringLiteral("Qty"), 0.6}, {QStringLiteral("Status"), 1.1}, {QStringLiteral("Payment"), 1.1},
                        {QStringLiteral("Delivery"), 1.1}, {QStringLiteral("Total"), 1.1}, {QStringLiteral("Collected"), 1.1},
                        {QStringLiteral("Balance"), 1.1}, {QStringLiteral("Postage"), 1.1}},
                       pdfFont(baseSize));
        table.setVerticallyCentred(true);
        // Rows keep the order of periodOrders, so any sorting has to be done before the orders are
        // handed in.
        for (const Order& order : input_.periodOrders) {
            table.addRow(orderCells(order));
        }
        table.draw(document_);
    }

    // A missing value, an empty one and one of only spaces all print as "-", so no cell looks
    // forgotten.
    static QString orDash(const std::optional<QString>& value) {
        const QString trimmed = value.value_or(QString()).trimmed();
        return trimmed.isEmpty() ? QStringLiteral("-") : trimmed;
    }

    // The cells must stay in the order of the eleven column headings in writeOrderTable, as they
    // are matched by position only.
    static QStringList orderCells(const Order& order) {
        // An order without a price counts as 0. The collected cell is the total less the balance,
        // never below zero: a total of 120 with a balance of 45 gives 75, while no price with a
        // balance of 30 gives 0 and not -30.
        const double total = order.totalPrice.value_or(0);
        // Order 12 of customer 3 and profile 4 reads "#12 (C3/P4)". The date comes from
        // orderReferenceMoment, which reportOrderIdsForPeriod also sorts by.
        return {QStringLiteral("#%1 (C%2/P%3)").arg(order.id).arg(order.customerId).arg(order.profileId),
                isoDateText(orderReferenceMoment(OrderSummary::of(order))),
                order.garmentType,
                formatQuantity(order.quantity),
                order.status,
                orDash(order.paymentMethod),
                orDash(order.deliveryMethod),
                formatRinggit(total),
                formatRinggit(std::max(0.0, total - order.balance)),
                formatRinggit(order.balance),
                formatRinggit(order.postageFee)};
    }

    PdfDocument& document_;
    const ReportContentInput& input_;
    const DashboardStats& stats_;
    bool monthMode_;
    int month_;
    QString year_;
    QString periodMonth_;
};

}  // namespace

void drawReportContent(PdfDocument& document, const ReportContentInput& input) {
    ReportWriter(document, input).write();
}
