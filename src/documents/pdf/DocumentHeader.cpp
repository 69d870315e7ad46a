/*
 * Lays out the top of a document: a row with logo, business details and title side by side, and
 * below it the block naming the customer. Texts are gathered in columns that can be measured
 * before or after drawing, and the page cursor is moved by the measured height, so what follows
 * starts below the tallest part.
 */
#include "documents/pdf/DocumentHeader.h"

#include "data/tables/CustomersTable.h"
#include "documents/pdf/DocumentStyle.h"
#include "documents/pdf/PdfDocument.h"
#include "documents/pdf/PdfImage.h"
#include "documents/pdf/PdfTextColumn.h"
#include "documents/settings/InvoiceSettings.h"

#include <algorithm>

namespace {

constexpr double logoWidth = 84;
constexpr double headerLogoHeight = 64;
constexpr double gapAfterHeaderLogo = 10;
constexpr double gapBeforeRightColumn = 12;
constexpr double rightColumnWidth = 170;

PdfTextColumn businessColumn(const InvoiceSettings& settings, const QString& fallbackName) {
    PdfTextColumn column;
    // The name line is there in any case, with the fallback if needed, while empty contact fields
    // are skipped and leave no blank line.
    column.addLine(settings.businessName.isEmpty() ? fallbackName : settings.businessName, pdfFont(20, true));
    if (!settings.businessEmail.isEmpty()) {
        column.addLine(settings.businessEmail, documentText());
    }
    if (!settings.businessPhone.isEmpty()) {
        column.addLine(QStringLiteral("Phone: ") + settings.businessPhone, documentText());
    }
    if (!settings.businessAddress.isEmpty()) {
        column.addLine(settings.businessAddress, documentText());
    }
    return column;
}

}  // namespace

void documentHeader(PdfDocument& document, const std::optional<QImage>& businessLogo,
                    const InvoiceSettings& settings, const QString& fallbackName, const QString& title,
                    const QStringList& rightColumnLines) {
    const double top = document.cursorY();
    double left = 0;
    double height = 0;
    if (businessLogo) {
        drawImageInBox(document, *businessLogo, QRectF(0, top, logoWidth, headerLogoHeight));
        left = logoWidth + gapAfterHeaderLogo;
        height = headerLogoHeight;
    }
    // On a content width of 500 the business column gets 500 - 94 - 12 - 170 = 224 with a logo,
    // and 318 without one, when it starts at the left edge.
    const double businessWidth = document.contentWidth() - left - gapBeforeRightColumn - rightColumnWidth;
    const PdfTextColumn business = businessColumn(settings, fallbackName);
    business.draw(document, left, top, businessWidth);

    PdfTextColumn right;
    right.addLine(title, pdfFont(18, true));
    right.addGap(4);
    for (const QString& line : rightColumnLines) {
        right.addLine(line, documentText());
    }
    right.draw(document, document.contentWidth() - rightColumnWidth, top, rightColumnWidth, Qt::AlignRight);

    // The three parts share one top, so the cursor moves once by the tallest of them. The widths
    // must be those used for drawing, as wrapping decides the height.
    height = std::max(
        {height, business.height(document, businessWidth), right.height(document, rightColumnWidth)});
    document.advance(height);
}

void billToBlock(PdfDocument& document, const Customer& customer) {
    PdfTextColumn column;
    column.addLine(QStringLiteral("Bill to"), documentText(true));
    column.addLine(customer.fullName, documentText());
    if (!customer.phone.isEmpty()) {
        column.addLine(QStringLiteral("Phone: ") + customer.phone, documentText());
    }
    const double width = document.contentWidth();
    const double height = column.height(document, width);
    // Room is made before cursorY is read, because a page change moves the cursor.
    document.ensureRoom(height);
    column.draw(document, 0, document.cursorY(), width);
    document.advance(height);
}
