#pragma once

#include "documents/settings/InvoiceSettings.h"
#include "platform/core/Provider.h"
#include "platform/core/StateNotifier.h"

class InvoiceSettingsStore;

// The invoice settings for screens that show them. Starts from what the store holds (preferences are
// in memory before any screen exists, so no later load can overwrite an update).
class InvoiceSettingsNotifier : public StateNotifier<InvoiceSettings> {
public:
    explicit InvoiceSettingsNotifier(InvoiceSettingsStore& store);

    // The settings become the state at once (watchers are told even when nothing differs), then are
    // stored. A failed write throws and leaves the new state in place.
    void updateInvoiceSettings(const InvoiceSettings& settings);

private:
    InvoiceSettingsStore& store_;
};

extern const Provider<InvoiceSettingsNotifier> invoiceSettingsProvider;
