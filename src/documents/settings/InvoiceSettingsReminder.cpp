/*
 * Returns one sentence in English or Malay, picked through the context widget; it only supplies
 * the wording and neither checks the settings nor shows anything.
 */
#include "documents/settings/InvoiceSettingsReminder.h"

#include "ui/l10n/AppLocalizations.h"

QString invoiceSettingsRequiredText(const QWidget* context) {
    return pickText(
        context,
        QStringLiteral("Please fill in at least business name and bank account details in Settings - "
                       "Invoices before sending invoices."),
        QStringLiteral("Sila isi sekurang-kurangnya nama perniagaan dan butiran akaun bank di Tetapan - "
                       "Invois sebelum menghantar invois."));
}
