#pragma once

#include <QImage>

#include <optional>

class PdfDocument;
struct InvoiceSettings;

// Whether a document shows the payment block: an account number, terms or a payment QR image.
bool showsPaymentDetails(const InvoiceSettings& settings, const std::optional<QImage>& paymentQr);

// The bank details (when there is an account number) and the terms, with the payment QR ("Scan to
// pay") at their right, or alone at the left when there is nothing else. Kept whole on one page
// when it fits on one; a longer one continues on the following pages.
void paymentDetailsBlock(PdfDocument& document, const InvoiceSettings& settings,
                         const std::optional<QImage>& paymentQr);
