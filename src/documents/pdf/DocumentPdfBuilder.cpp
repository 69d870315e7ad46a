/*
 * Assembles a finished PDF from prepared content, the customer and the invoice settings, and saves
 * it. The blocks are drawn in reading order on one PdfDocument, whose cursor carries the position
 * from each block to the next. The content fixes the texts, rows and file name, while the settings
 * decide on the logo, payment block and branding.
 */
#include "documents/pdf/DocumentPdfBuilder.h"

#include "documents/pdf/BrandingFooter.h"
#include "documents/pdf/DocumentHeader.h"
#include "documents/pdf/DocumentStyle.h"
#include "documents/pdf/PaymentDetailsBlock.h"
#include "documents/pdf/PdfDocument.h"
#include "documents/pdf/PdfFileSaver.h"
#include "documents/pdf/PdfImage.h"
#include "documents/pdf/PdfTextColumn.h"
#include "documents/settings/InvoiceSettings.h"

#include <optional>

namespace {

constexpr double blockGap = 16;
// The payment block starts on a new page when less than this is left below the table.
constexpr double paymentBlockRoom = 230;

void detailsSection(PdfDocument& document, const DocumentContent& content) {
    PdfTextColumn column;
    column.addLine(content.detailsTitle, documentText(true));
    for (const QString& line : content.detailsLines) {
        column.addLine(line, documentText());
    }
    const double width = document.contentWidth();
    const double height = column.height(document, width);
    // Measured first so that the section can move to a new page as a whole; the cursor is read
    // after that.
    document.ensureRoom(height);
    column.draw(document, 0, document.cursorY(), width);
    document.advance(height);
}

void table(PdfDocument& document, const DocumentContent& content) {
    PdfTable grid(content.columns, documentText());
    // Set before the rows are added and drawn, and applies to the grid as a whole.
    grid.setVerticallyCentred(true);
    for (const PdfTable::Row& row : content.rows) {
        grid.addRow(row.cells, row.background, row.bold);
    }
    grid.draw(document);
}

}  // namespace

QString DocumentPdfBuilder::build(const DocumentContent& content, const Customer& customer,
                                  const InvoiceSettings& settings) const {
    // The pictures are loaded before the document is begun, so a product logo that cannot be read
    // throws before any page is drawn or file saved. That logo is not touched when the watermark
    // is off.
    const std::optional<QImage> businessLogo = loadPdfImageFromFile(settings.businessLogoPath);
    const std::optional<QImage> productLogo =
        settings.includeWatermark ? std::optional<QImage>(loadProductLogo()) : std::nullopt;
    const std::optional<QImage> paymentQr = loadPdfImageFromFile(settings.bankPaymentQrPath);

    PdfDocument document(documentPage, content.fileTitle);
    documentHeader(document, businessLogo, settings, content.fallbackName, content.title,
                   content.rightColumnLines);
    document.advance(blockGap);
    billToBlock(document, customer);
    document.advance(blockGap);
    detailsSection(document, content);
    document.advance(blockGap);
    table(document, content);
    document.advance(blockGap);
    if (showsPaymentDetails(settings, paymentQr)) {
        // With 229 left the block moves to a new page; with exactly 230 it stays.
        if (document.remainingHeight() < paymentBlockRoom) {
            document.newPage();
        }
        paymentDetailsBlock(document, settings, paymentQr);
    }
    if (productLogo) {
        brandingFooter(document, *productLogo);
    }
    // Finishing comes last, once the blocks are drawn, and its result is what gets saved.
    return savePdfFile(content.folderName, content.fileName, document.finish());
}

const DocumentPdfBuilder& documentPdfBuilder() {
    // Created at the first call and shared from then on; build is const and keeps its working data
    // in locals.
    static const DocumentPdfBuilder builder;
    return builder;
}
