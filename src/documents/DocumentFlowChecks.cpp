/*
 * Decides whether an invoice or quotation can go ahead, by testing the stored settings and the
 * customer's phone, and supplies the text for a missing phone.
 */
#include "documents/DocumentFlowChecks.h"

#include "documents/settings/InvoiceSettingsStore.h"
#include "ui/l10n/AppLocalizations.h"

std::optional<InvoiceSettings> loadDocumentSettings(InvoiceSettingsStore& store) {
    InvoiceSettings settings = store.loadInvoiceSettings();
    // Either value missing gives the same empty answer, so a caller can't tell which one it was.
    if (settings.businessName.trimmed().isEmpty() || settings.bankAccountNumber.trimmed().isEmpty()) {
        return std::nullopt;
    }
    return settings;
}

bool hasPhone(const std::optional<Customer>& customer) {
    // The customer is tested first, so none is a plain false and is never dereferenced.
    return customer && !customer->phone.trimmed().isEmpty();
}

QString customerPhoneRequiredText(const QWidget* context) {
    return pickText(context, QStringLiteral("Customer phone number is required to send invoice."),
                    QStringLiteral("Nombor telefon pelanggan diperlukan untuk hantar invois."));
}
