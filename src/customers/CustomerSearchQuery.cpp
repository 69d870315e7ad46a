/*
 * Defines the provider that builds a default-constructed notifier for the search text.
 */
#include "customers/CustomerSearchQuery.h"

const Provider<StateNotifier<QString>> customerSearchQueryProvider(
    "customerSearchQueryProvider", [](ProviderScope&) { return std::make_unique<StateNotifier<QString>>(); });
