/*
 * Turns several orders of one customer into a single invoice, as content for the PDF builder and
 * as a text message. Both outputs take an order's amount from multiOrderAmount and their closing
 * figures from sumsOf, so the two agree when given the same orders. The references are derived
 * from the sorted order ids and end up in the PDF's right column, its document title and its file
 * name, while the message takes them from its caller. No state is kept between calls; besides the
 * arguments, the result depends on the app clock for the invoice date.
 */
#include "documents/invoices/MultiOrderInvoice.h"

#include "data/QuantityText.h"
#include "documents/DocumentFormatting.h"
#include "documents/DocumentMessage.h"
#include "documents/invoices/InvoiceTotals.h"
#include "documents/pdf/AmountRow.h"
#include "documents/pdf/DocumentPdfBuilder.h"
#include "documents/settings/InvoiceSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFiles.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr qsizetype namedRefsInFileName = 12;

void requireOrders(const std::vector<Order>& orders) {
    if (orders.empty()) {
        throw std::invalid_argument("orders must not be empty");
    }
}

// An order whose profile id is not in the labels gets an empty label from value(), and a label of
// spaces is trimmed to empty, so both give no suffix instead of empty brackets.
QString profileSuffix(const Order& order, const ProfileLabels& labels) {
    const QString label = labels.value(order.profileId).trimmed();
    return label.isEmpty() ? QString() : QStringLiteral(" (") + label + QLatin1Char(')');
}

// Kept apart from orderDescription because the place differs: the PDF puts it right after the
// description, the message puts it after the amount.
QString dueSuffix(const Order& order, const InvoiceSettings& settings) {
    return settings.showDueDate ? QStringLiteral(" (due ") + isoDateText(order.dueDate) + QLatin1Char(')')
                                : QString();
}

// "Order #7 (Ali) - Baju x2", and the due date when the settings print it; the message uses its own
// separator.
QString orderDescription(const Order& order, const ProfileLabels& labels, const QString& separator) {
    return QStringLiteral("Order #") + QString::number(order.id) + profileSuffix(order, labels) + separator +
           order.garmentType + QStringLiteral(" x") + formatQuantity(order.quantity);
}

struct Sums {
    double grandTotal = 0;
    double deposits = 0;
    double balances = 0;
};

// The balances are the stored ones added up, not the grand total less the deposits, so changing
// how one sum is made does not change the others.
Sums sumsOf(const std::vector<Order>& orders) {
    Sums sums;
    for (const Order& order : orders) {
        sums.grandTotal += multiOrderAmount(order);
        sums.deposits += order.deposit;
        sums.balances += order.balance;
    }
    return sums;
}

DocumentContent multiOrderInvoicePageBody(const std::vector<Order>& orders, const QStringList& refs,
                                          const ProfileLabels& labels, const InvoiceSettings& settings) {
    DocumentContent content;
    content.title = QStringLiteral("INVOICE");
    content.fileTitle = QStringLiteral("Invoices ") + refs.join(QStringLiteral(", "));
    content.fallbackName = QStringLiteral("Tavrosel Invoice");
    // Streaming refs into the list appends its elements one by one, so each reference gets a line
    // of its own.
    content.rightColumnLines << QStringLiteral("Invoice refs:") << refs
                             << QStringLiteral("Invoice date: ") + isoDateText(appClock().now());
    content.detailsTitle = QStringLiteral("Orders summary");
    content.detailsLines = {QStringLiteral("Total orders: ") + QString::number(orders.size())};
    content.columns = {{QStringLiteral("Description"), 4, Qt::AlignLeft},
                       {QStringLiteral("Amount (RM)"), 1.8, Qt::AlignRight}};
    for (const Order& order : orders) {
        // The two cells of an amountRow match the two columns declared above; another column would
        // need another kind of row here and in the totals below.
        content.rows.push_back(amountRow(
            orderDescription(order, labels, QStringLiteral(" - ")) + dueSuffix(order, settings),
            multiOrderAmount(order)));
    }
    const Sums sums = sumsOf(orders);
    content.rows.push_back(amountRow(QStringLiteral("Grand total"), sums.grandTotal, true));
    // Negated so that the deposit reads as a deduction under the grand total; the message prints
    // the same sum as a positive figure.
    content.rows.push_back(amountRow(QStringLiteral("Deposit paid"), -sums.deposits));
    content.rows.push_back(amountRow(QStringLiteral("Balance due"), sums.balances, true));
    return content;
}

}  // namespace

ProfileLabels multiOrderProfileLabels(const std::vector<MeasurementProfile>& profiles) {
    ProfileLabels labels;
    for (const MeasurementProfile& profile : profiles) {
        labels.insert(profile.id, profile.label);
    }
    return labels;
}

// Sorting is done on the numeric ids and not on the finished text, so order 9 comes before order
// 10, where sorted strings would put INV-10 ahead of INV-9. An id that is given twice gives two
// references.
QStringList invoiceRefsForOrders(const std::vector<Order>& orders) {
    requireOrders(orders);
    std::vector<std::int64_t> ids;
    for (const Order& order : orders) {
        ids.push_back(order.id);
    }
    std::sort(ids.begin(), ids.end());
    QStringList refs;
    for (const std::int64_t id : ids) {
        refs << invoiceNumberForOrder(id);
    }
    return refs;
}

double multiOrderAmount(const Order& order) {
    // A stored total of 0 still counts as stored and is returned; the parts are added up when
    // there is no value at all. A missing part counts as 0, so a base price of 100, no fabric cost
    // and add-ons of 20 give 120.
    if (order.totalPrice) {
        return *order.totalPrice;
    }
    return order.basePrice.value_or(0) + order.fabricCost.value_or(0) + order.addonsCost.value_or(0);
}

QString multiOrderInvoiceFileStem(const QStringList& refs) {
    if (refs.size() <= namedRefsInFileName) {
        return refs.join(QLatin1Char('_'));
    }
    // With 15 references the first 12 are joined and "_and_3_more" follows; exactly 12 still take
    // the plain branch above.
    return refs.first(namedRefsInFileName).join(QLatin1Char('_')) + QStringLiteral("_and_") +
           QString::number(refs.size() - namedRefsInFileName) + QStringLiteral("_more");
}

QString buildMultiOrderInvoicePdf(const Customer& customer, const std::vector<Order>& orders,
                                  const ProfileLabels& labels, const InvoiceSettings& settings) {
    // Comes first because it throws on an empty list, before any page content is put together or a
    // file is written.
    const QStringList refs = invoiceRefsForOrders(orders);
    DocumentContent content = multiOrderInvoicePageBody(orders, refs, labels, settings);
    content.folderName = ProgramFiles::invoicesFolder().name();
    content.fileName = QStringLiteral("invoice_") + multiOrderInvoiceFileStem(refs) + QStringLiteral(".pdf");
    return documentPdfBuilder().build(content, customer, settings);
}

QString buildMultiOrderInvoiceMessage(const Customer& customer, const QStringList& refs,
                                      const std::vector<Order>& orders, const ProfileLabels& labels,
                                      const InvoiceSettings& settings) {
    // Checked here as well, since refs arrive ready made and so say nothing about whether orders
    // is empty.
    requireOrders(orders);
    const QString dash = QStringLiteral(" \u2013 ");
    QStringList message{QStringLiteral("Invoices: ") + refs.join(QStringLiteral(", ")),
                        QStringLiteral("Customer: ") + customer.fullName,
                        QStringLiteral("Date: ") + isoDateText(appClock().now()), QString()};
    for (const Order& order : orders) {
        message << QStringLiteral("\u2022 ") + orderDescription(order, labels, dash) + dash +
                       formatRinggit(multiOrderAmount(order)) + dueSuffix(order, settings);
    }
    const Sums sums = sumsOf(orders);
    message << QString() << QStringLiteral("Grand total: ") + formatRinggit(sums.grandTotal)
            << QStringLiteral("Deposit: ") + formatRinggit(sums.deposits)
            << QStringLiteral("Balance: ") + formatRinggit(sums.balances);
    appendPaymentLines(message, settings);
    appendThanks(message, settings);
    return messageText(message);
}
