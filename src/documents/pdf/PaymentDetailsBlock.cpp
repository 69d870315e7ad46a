/*
 * Sets the bank details and terms as one text column with the payment QR beside it, both starting
 * at the same height. The room the QR takes decides how the text wraps, so the QR is measured
 * first, then the text, and the taller of the two is the height asked of the page. The QR is drawn
 * before the text because the text may turn the page.
 */
#include "documents/pdf/PaymentDetailsBlock.h"

#include "documents/pdf/DocumentStyle.h"
#include "documents/pdf/PdfDocument.h"
#include "documents/pdf/PdfImage.h"
#include "documents/pdf/PdfText.h"
#include "documents/pdf/PdfTextColumn.h"
#include "documents/settings/InvoiceSettings.h"

#include <algorithm>

namespace {

constexpr double sectionGap = 12;
constexpr double gapBeforeQr = 16;
constexpr double qrBoxSide = 120;
constexpr double gapAboveQr = 6;

PdfTextColumn paymentLines(const InvoiceSettings& settings) {
    PdfTextColumn lines;
    const bool hasAccount = !settings.bankAccountNumber.isEmpty();
    // The account number decides the whole section: a bank name, account name or notes without it
    // are not printed.
    if (hasAccount) {
        lines.addLine(QStringLiteral("Payment details"), documentText(true));
        if (!settings.bankName.isEmpty()) {
            lines.addLine(QStringLiteral("Bank: ") + settings.bankName, documentText());
        }
        if (!settings.bankAccountName.isEmpty()) {
            lines.addLine(QStringLiteral("Account name: ") + settings.bankAccountName, documentText());
        }
        lines.addLine(QStringLiteral("Account no.: ") + settings.bankAccountNumber, documentText());
        if (!settings.bankNotes.isEmpty()) {
            lines.addLine(settings.bankNotes, documentText());
        }
    }
    if (!settings.termsAndConditions.isEmpty()) {
        // The gap only separates two sections, so terms without bank details start level with the
        // top of the QR.
        if (hasAccount) {
            lines.addGap(sectionGap);
        }
        lines.addLine(QStringLiteral("Terms & Conditions"), documentText(true));
        lines.addLine(settings.termsAndConditions, documentText());
        lines.addGap(sectionGap);
    }
    return lines;
}

// "Scan to pay" over the QR image, both centred in the column.
class QrColumn {
public:
    QrColumn(const PdfDocument& document, const QImage& qr) : qr_(qr) {
        caption_.addLine(QStringLiteral("Scan to pay"), documentText());
        captionWidth_ = document.metrics(documentText()).horizontalAdvance(QStringLiteral("Scan to pay"));
        // width() reads captionWidth_, so that has to be set before the caption's height is
        // measured.
        captionHeight_ = caption_.height(document, width());
    }
    double width() const { return std::max(qrBoxSide, captionWidth_); }
    double height() const { return captionHeight_ + gapAboveQr + qrBoxSide; }
    void draw(PdfDocument& document, double left, double top) const {
        caption_.draw(document, left, top, width(), Qt::AlignHCenter);
        const QRectF box(left + (width() - qrBoxSide) / 2, top + captionHeight_ + gapAboveQr, qrBoxSide,
                         qrBoxSide);
        drawImageInBox(document, qr_, box, Qt::AlignHCenter);
    }

private:
    QImage qr_;
    PdfTextColumn caption_;
    double captionWidth_ = 0;
    double captionHeight_ = 0;
};

}  // namespace

bool showsPaymentDetails(const InvoiceSettings& settings, const std::optional<QImage>& paymentQr) {
    return !settings.bankAccountNumber.isEmpty() || !settings.termsAndConditions.isEmpty() || paymentQr;
}

void paymentDetailsBlock(PdfDocument& document, const InvoiceSettings& settings,
                         const std::optional<QImage>& paymentQr) {
    const PdfTextColumn lines = paymentLines(settings);
    const double width = document.contentWidth();
    const std::optional<QrColumn> qr =
        paymentQr ? std::optional<QrColumn>(std::in_place, document, *paymentQr) : std::nullopt;
    // With 547 pt of content width and a caption narrower than 120 pt, the lines get 547 - 16 -
    // 120 = 411 pt and the QR starts at 427.
    const double linesWidth = qr && !lines.isEmpty() ? width - gapBeforeQr - qr->width() : width;
    const double linesHeight = lines.isEmpty() ? 0 : lines.height(document, linesWidth);
    const double height = std::max(linesHeight, qr ? qr->height() : 0);
    // A block taller than a page starts on a new one and its lines continue on the following pages.
    document.ensureRoom(height);
    // Read after ensureRoom, which may have put the cursor at the top of a new page.
    const double top = document.cursorY();
    const int firstPage = document.pageCount();
    if (qr) {
        qr->draw(document, lines.isEmpty() ? 0 : width - qr->width(), top);
    }
    lines.drawFlowing(document, 0, linesWidth);
    // The text may end above the foot of the QR: after 40 pt of text beside a 140 pt QR column,
    // the cursor moves 100 pt further. Once the text has turned a page, top belongs to an earlier
    // page and the cursor already stands below the last line.
    if (document.pageCount() == firstPage) {
        document.advance(top + height - document.cursorY());
    }
}
