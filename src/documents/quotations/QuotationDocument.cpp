/*
 * Turns a customer, a list of items and a quotation number into the two things that are sent out:
 * a PDF and a plain text message. For the PDF the input is checked, a DocumentContent is filled
 * with the page's texts and rows, the folder and file name are added, and the shared builder gets
 * it with the customer and the settings. The message is put together line by line from the same
 * items. Both take their total from quotationTotal, so they agree on the sum.
 */
#include "documents/quotations/QuotationDocument.h"

#include "documents/DocumentFormatting.h"
#include "documents/DocumentMessage.h"
#include "documents/pdf/AmountRow.h"
#include "documents/pdf/DocumentPdfBuilder.h"
#include "documents/settings/InvoiceSettings.h"
#include "platform/core/AppError.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFiles.h"

#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>

namespace {

// The flows do not arrive here with an empty list: they stop on one, or put a single fallback item
// in its place.
void requireItems(const std::vector<QuotationLineItem>& items) {
    if (items.empty()) {
        throw std::invalid_argument("items must not be empty");
    }
}

DocumentContent quotationPageBody(const std::vector<QuotationLineItem>& items, const QString& number) {
    DocumentContent content;
    content.title = QStringLiteral("QUOTATION");
    content.fileTitle = QStringLiteral("Quotation ") + number;
    content.fallbackName = QStringLiteral("Tavrosel Quotation");
    content.rightColumnLines = {QStringLiteral("Quotation no.: ") + number,
                                QStringLiteral("Quotation date: ") + isoDateText(appClock().now())};
    content.detailsTitle = QStringLiteral("Quotation details");
    // Counts the items alone; the total row added below is not among them.
    content.detailsLines = {QStringLiteral("Items: ") + QString::number(items.size())};
    content.columns = {{QStringLiteral("Item name"), 4, Qt::AlignLeft},
                       {QStringLiteral("Price (RM)"), 1.8, Qt::AlignRight}};
    for (const QuotationLineItem& item : items) {
        content.rows.push_back(amountRow(item.name, item.price));
    }
    content.rows.push_back(amountRow(QStringLiteral("Estimated total"), quotationTotal(items), true));
    return content;
}

}  // namespace

bool isQuotationNumber(const QString& number) {
    // The whole text: "$" alone would let a final line break through into the file name.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral("QTN-[0-9]+")));
    return form.match(number).hasMatch();
}

QString buildQuotationPdf(const Customer& customer, const std::vector<QuotationLineItem>& items,
                          const QString& quotationNumber, const InvoiceSettings& settings) {
    requireItems(items);
    // Comes before the page is built because the number becomes part of the file name: "QTN-12"
    // gives "quotation_QTN-12.pdf", while "QTN-1/2" is refused here.
    if (!isQuotationNumber(quotationNumber)) {
        throw AppError(QStringLiteral("A quotation number must be \"QTN-\" and digits; this one cannot name a file."));
    }
    DocumentContent content = quotationPageBody(items, quotationNumber);
    content.folderName = ProgramFiles::quotationsFolder().name();
    content.fileName = QStringLiteral("quotation_") + quotationNumber + QStringLiteral(".pdf");
    return documentPdfBuilder().build(content, customer, settings);
}

QString buildQuotationMessage(const Customer& customer, const std::vector<QuotationLineItem>& items,
                              const QString& quotationNumber, const InvoiceSettings& settings) {
    requireItems(items);
    // The empty strings here and before the total become blank lines that set the list of items
    // apart.
    QStringList message{QStringLiteral("Quotation ") + quotationNumber,
                        QStringLiteral("Customer: ") + customer.fullName, QString()};
    for (const QuotationLineItem& item : items) {
        message << QStringLiteral("- ") + item.name + QStringLiteral(": ") + formatRinggit(item.price);
    }
    message << QString() << QStringLiteral("Estimated total: ") + formatRinggit(quotationTotal(items));
    appendThanks(message, settings);
    return messageText(message);
}
