/*
 * Reads the store once, when the notifier is built, to seed its state. After that, updates flow
 * one way: setState tells the watchers first, then the store writes the preference file.
 */
#include "documents/settings/InvoiceSettingsNotifier.h"

#include "documents/settings/InvoiceSettingsStore.h"
#include "platform/core/ProviderScope.h"

const Provider<InvoiceSettingsNotifier> invoiceSettingsProvider{
    "invoiceSettingsProvider", [](ProviderScope& scope) {
        return std::make_unique<InvoiceSettingsNotifier>(scope.watch(invoiceSettingsStoreProvider));
    }};

InvoiceSettingsNotifier::InvoiceSettingsNotifier(InvoiceSettingsStore& store)
    : StateNotifier(store.loadInvoiceSettings()), store_(store) {}

void InvoiceSettingsNotifier::updateInvoiceSettings(const InvoiceSettings& settings) {
    setState(settings);
    store_.saveInvoiceSettings(settings);
}
