#pragma once

#include "documents/settings/InvoiceSettings.h"
#include "platform/core/Provider.h"

// The invoice settings in the preference store, under one flat key each. Keeps no state: every
// document flow loads afresh, so a document prints what is stored at that moment.
class InvoiceSettingsStore {
public:
    // Missing texts read as "", a missing due-date flag as false, a missing branding flag as true.
    InvoiceSettings loadInvoiceSettings() const;
    // Writes the thirteen keys and drops the key of the settings' older form, all in one replacement
    // of the preference file. Throws AppError when the file cannot be written.
    void saveInvoiceSettings(const InvoiceSettings& settings);
};

extern const Provider<InvoiceSettingsStore> invoiceSettingsStoreProvider;
