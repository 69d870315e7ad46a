/*
 * Maps InvoiceSettings to flat preference keys and back. One table pairs each text key with a
 * member pointer, and both load and save walk it, so a text added there is read and written alike.
 * The two flags stand outside the table and need their own line in each method.
 */
#include "documents/settings/InvoiceSettingsStore.h"

#include "platform/core/PreferenceStore.h"

#include <QJsonObject>

namespace {

// The key is the name under which the value is stored, so renaming one leaves the saved value
// behind and the text loads as empty.
struct TextKey {
    const char* key;
    QString InvoiceSettings::*field;
};

// In the order the fields are listed; flags follow.
const TextKey textKeys[] = {
    {"invoice_business_name", &InvoiceSettings::businessName},
    {"invoice_business_email", &InvoiceSettings::businessEmail},
    {"invoice_business_phone", &InvoiceSettings::businessPhone},
    {"invoice_business_address", &InvoiceSettings::businessAddress},
    {"invoice_business_logo_path", &InvoiceSettings::businessLogoPath},
    {"invoice_bank_account_name", &InvoiceSettings::bankAccountName},
    {"invoice_bank_name", &InvoiceSettings::bankName},
    {"invoice_bank_account_number", &InvoiceSettings::bankAccountNumber},
    {"invoice_bank_payment_qr_path", &InvoiceSettings::bankPaymentQrPath},
    {"invoice_bank_notes", &InvoiceSettings::bankNotes},
    {"invoice_terms_and_conditions", &InvoiceSettings::termsAndConditions},
};
const QString showDueDateKey = QStringLiteral("invoice_show_due_date");
const QString watermarkKey = QStringLiteral("invoice_include_tavrosel_watermark");
// Written by an older form of these settings; nothing reads it.
const QString legacyLogoKey = QStringLiteral("invoice_use_business_logo_across_app");

}  // namespace

const Provider<InvoiceSettingsStore> invoiceSettingsStoreProvider{
    "invoiceSettingsStoreProvider", [](ProviderScope&) { return std::make_unique<InvoiceSettingsStore>(); }};

InvoiceSettings InvoiceSettingsStore::loadInvoiceSettings() const {
    const PreferenceStore& store = preferenceStore();
    InvoiceSettings settings;
    for (const TextKey& text : textKeys) {
        // Member access binds tighter than the pointer-to-member operator, so this means
        // settings.*(text.field): the member this row names, in this settings object.
        settings.*text.field = store.getString(QLatin1String(text.key)).value_or(QString());
    }
    settings.showDueDate = store.getBool(showDueDateKey).value_or(false);
    settings.includeWatermark = store.getBool(watermarkKey).value_or(true);
    return settings;
}

void InvoiceSettingsStore::saveInvoiceSettings(const InvoiceSettings& settings) {
    // Empty texts are inserted too, so clearing a field overwrites its old value instead of
    // letting the next load bring it back.
    QJsonObject values;
    for (const TextKey& text : textKeys) {
        values.insert(QLatin1String(text.key), settings.*text.field);
    }
    values.insert(showDueDateKey, settings.showDueDate);
    values.insert(watermarkKey, settings.includeWatermark);
    preferenceStore().writeAll(values, {legacyLogoKey});
}
