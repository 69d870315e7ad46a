/*
 * Renders one order twice, as a PDF and as a chat message. Both functions first settle the lines
 * with invoiceItemsOrFallback and then compute the totals from those same lines, so the sums match
 * what is listed. The PDF side fills a DocumentContent and leaves drawing and saving to the
 * document builder, whose path it returns. The message side collects lines in a list and has
 * messageText turn them into one text.
 */
#include "documents/invoices/InvoiceDocument.h"

#include "data/QuantityText.h"
#include "documents/DocumentFormatting.h"
#include "documents/DocumentMessage.h"
#include "documents/invoices/InvoiceTotals.h"
#include "documents/pdf/DocumentPdfBuilder.h"
#include "documents/settings/InvoiceSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFiles.h"

#include <QStringList>

namespace {

// Fills the four columns of the item table: the label goes under the item name, quantity and price
// stay empty, and the amount falls into the total column.
PdfTable::Row totalsRow(const QString& label, double amount, bool bold) {
    return {{label, QString(), QString(), formatAmount(amount)}, std::nullopt, bold};
}

}  // namespace

QString buildInvoicePdf(const Customer& customer, const Order& order, const std::vector<OrderItem>& items,
                        const InvoiceSettings& settings) {
    const std::vector<OrderItem> lines = invoiceItemsOrFallback(order, items);
    const InvoiceTotals totals = computeInvoiceTotals(lines, order);
    // The number depends on the order's id alone: order 7 gives "INV-7" and the file
    // "invoice_INV-7.pdf", and making its invoice again gives the same name.
    const QString number = invoiceNumberForOrder(order.id);

    DocumentContent content;
    content.title = QStringLiteral("INVOICE");
    content.fileTitle = QStringLiteral("Invoice ") + number;
    content.fallbackName = QStringLiteral("Tavrosel Invoice");
    content.rightColumnLines = {QStringLiteral("Invoice no.: ") + number,
                                QStringLiteral("Invoice date: ") + isoDateText(appClock().now())};
    content.detailsTitle = QStringLiteral("Order details");
    // Counts lines, not pieces: a single line with quantity 3 reads "Items: 1".
    content.detailsLines = {QStringLiteral("Items: ") + QString::number(lines.size())};
    if (settings.showDueDate) {
        content.detailsLines << QStringLiteral("Due date: ") + isoDateText(order.dueDate);
    }
    // The rows added below must bring their cells in this order.
    content.columns = {{QStringLiteral("Item name"), 4, Qt::AlignLeft},
                       {QStringLiteral("Qty"), 1.2, Qt::AlignHCenter},
                       {QStringLiteral("Price/Qty (RM)"), 1.8, Qt::AlignRight},
                       {QStringLiteral("Total (RM)"), 1.8, Qt::AlignRight}};
    for (const OrderItem& line : lines) {
        content.rows.push_back({{line.description, formatQuantity(line.quantity),
                                 formatAmount(line.unitPrice), formatAmount(line.lineTotal)}});
    }
    // An order without postage gets no postage row, here and in the message alike.
    if (totals.postage > 0) {
        content.rows.push_back(totalsRow(QStringLiteral("Postage"), totals.postage, false));
    }
    content.rows.push_back(totalsRow(QStringLiteral("Total"), totals.total, true));
    // Negated so that the column reads as a sum: a deposit of 50 stands as minus 50 between the
    // total and the balance.
    content.rows.push_back(totalsRow(QStringLiteral("Deposit paid"), -totals.deposit, false));
    content.rows.push_back(totalsRow(QStringLiteral("Balance due"), totals.balance, true));
    content.folderName = ProgramFiles::invoicesFolder().name();
    content.fileName = QStringLiteral("invoice_") + number + QStringLiteral(".pdf");
    return documentPdfBuilder().build(content, customer, settings);
}

// The number comes from the caller and is not derived here, so it must be the one
// invoiceNumberForOrder gives for this order if the message is to match the PDF.
QString buildInvoiceMessage(const Customer& customer, const QString& invoiceNumber, const Order& order,
                            const std::vector<OrderItem>& items, const InvoiceSettings& settings) {
    const std::vector<OrderItem> lines = invoiceItemsOrFallback(order, items);
    const InvoiceTotals totals = computeInvoiceTotals(lines, order);
    QStringList message{QStringLiteral("Invoice ") + invoiceNumber,
                        QStringLiteral("Customer: ") + customer.fullName, QStringLiteral("Item:")};
    if (settings.showDueDate) {
        message << QStringLiteral("Due date: ") + isoDateText(order.dueDate);
    }
    for (const OrderItem& line : lines) {
        // One arg call with all three values replaces them in a single pass, so a "%2" inside a
        // description stays as typed.
        message << QStringLiteral("- %1 x%2: %3")
                       .arg(line.description, formatQuantity(line.quantity), formatRinggit(line.lineTotal));
    }
    if (totals.postage > 0) {
        message << QStringLiteral("Postage: ") + formatRinggit(totals.postage);
    }
    // The deposit keeps its positive sign here, unlike in the PDF's table.
    message << QStringLiteral("Total: ") + formatRinggit(totals.total)
            << QStringLiteral("Deposit: ") + formatRinggit(totals.deposit)
            << QStringLiteral("Balance: ") + formatRinggit(totals.balance);
    appendPaymentLines(message, settings);
    appendThanks(message, settings);
    return messageText(message);
}
