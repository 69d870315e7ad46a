/*
 * Asks how to send the invoice and passes the answer to the share service. The parameters are
 * taken by value because the coroutine outlives the call that starts it.
 */
#include "documents/invoices/InvoiceSendSheet.h"

#include "documents/ShareService.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ActionSheet.h"

#include <QPointer>

QCoro::Task<> showInvoiceSendSheet(QWidget* context, QString pdfPath, QString message, Customer customer) {
    const QPointer<QWidget> shown(context);
    const auto text = [context](const char* english, const char* malay) {
        return pickText(context, QString::fromUtf8(english), QString::fromUtf8(malay));
    };
    std::vector<ActionSheet::Entry> entries{
        {QStringLiteral("sendInvoiceWhatsApp"), QStringLiteral("chat"), text("Invoice", "Invois"),
         text("Open WhatsApp with invoice message", "Buka WhatsApp dengan mesej invois")},
        {QStringLiteral("shareInvoicePdf"), QStringLiteral("share"),
         text("Share PDF invoice", "Kongsi PDF invois")},
    };
    // Texts are picked before the wait, while the context still exists; afterwards only the
    // guarded pointer may be used.
    const QString failure =
        text("Could not open WhatsApp for this number.", "Tidak dapat membuka WhatsApp untuk nombor ini.");
    const std::optional<int> chosen = co_await ActionSheet::choose(context, std::move(entries));
    if (!chosen || !shown) {
        co_return;
    }
    // The choice is an index into the entries above, so their order must match this test.
    if (*chosen == 0) {
        co_await shareService().openWhatsAppWithMessage(shown, failure, message, customer.phone.trimmed());
    } else {
        co_await shareService().sharePdfFile(shown, pdfPath, message);
    }
}
