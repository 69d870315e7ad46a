/*
 * Draws the closing block of a document and loads the logo it needs. The heights of the two texts
 * are measured first, room for the whole block is asked for once, and the parts are then drawn
 * from top to bottom, with the cursor moved on after each.
 */
#include "documents/pdf/BrandingFooter.h"

#include "documents/pdf/PdfDocument.h"
#include "documents/pdf/PdfFonts.h"
#include "documents/pdf/PdfImage.h"
#include "documents/pdf/PdfLink.h"
#include "documents/pdf/PdfText.h"
#include "platform/core/AppConfig.h"
#include "platform/core/AppError.h"

#include <QUrl>

namespace {

const QColor dividerGrey(0xBD, 0xBD, 0xBD);
const QColor sentenceGrey(0x75, 0x75, 0x75);
const QColor linkBlue(0x21, 0x96, 0xF3);
constexpr double dividerHeight = 16;
constexpr double footerLogoHeight = 20;
constexpr double gapAfterFooterLogo = 4;
constexpr double gapAfterSentence = 2;

}  // namespace

void brandingFooter(PdfDocument& document, const QImage& productLogo) {
    const double width = document.contentWidth();
    const QString sentence = QStringLiteral(
        "Tavrosel is a mobile-first tailoring app to manage customers, measurements, orders and invoices.");
    const QString host = appConfig().productWebsiteHost;
    const QUrl site(QStringLiteral("https://") + host);
    const QFont small = pdfFont(8);
    const double sentenceHeight = wrappedTextHeight(document, sentence, small, width);
    const double linkHeight = linkTextHeight(document, host, small, width);
    // This sum must equal the advances made below: 16 + 20 + 4 + 2 = 42 plus the two text heights.
    // If a part is added without being counted here, the block can run past the room asked for. It
    // comes before the cursor is read, since making room may move to a new page.
    document.ensureRoom(dividerHeight + footerLogoHeight + gapAfterFooterLogo + sentenceHeight + gapAfterSentence +
                        linkHeight);

    QPainter& painter = document.painter();
    painter.save();
    painter.setPen(QPen(dividerGrey, 0.5));
    // The line runs through the middle of its 16-high band, leaving 8 above and 8 below.
    const double dividerY = document.cursorY() + dividerHeight / 2;
    painter.drawLine(QPointF(0, dividerY), QPointF(width, dividerY));
    painter.restore();
    document.advance(dividerHeight);

    drawImageInBox(document, productLogo, QRectF(0, document.cursorY(), width, footerLogoHeight), Qt::AlignRight);
    document.advance(footerLogoHeight + gapAfterFooterLogo);
    drawWrappedText(document, QRectF(0, document.cursorY(), width, sentenceHeight), sentence, small,
                    Qt::AlignRight, sentenceGrey);
    document.advance(sentenceHeight + gapAfterSentence);
    drawLinkText(document, QRectF(0, document.cursorY(), width, linkHeight), host, site, small, linkBlue,
                 Qt::AlignRight);
    document.advance(linkHeight);
}

QImage loadProductLogo() {
    // Read from the resources built into the program; QImage also comes back null when Qt has no
    // plugin for WebP.
    const QImage logo(QStringLiteral(":/assets/full_logo.webp"));
    if (logo.isNull()) {
        throw AppError(QStringLiteral("The product logo cannot be read"));
    }
    return logo;
}
