/*
 * Binds the abstract layout store to its preference-backed implementation, which the provider's
 * factory creates without using the scope.
 */
#include "customers/measurements/MeasurementFormCustomizationStore.h"

#include "customers/measurements/PreferenceMeasurementFormCustomizationStore.h"

const Provider<MeasurementFormCustomizationStore> measurementFormCustomizationStoreProvider{
    "measurementFormCustomizationStoreProvider",
    [](ProviderScope&) { return std::make_unique<PreferenceMeasurementFormCustomizationStore>(); }};
