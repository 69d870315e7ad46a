/*
 * Binds the abstract custom values store to its preference-backed implementation, created by the
 * factory the provider holds.
 */
#include "customers/measurements/MeasurementCustomValuesStore.h"

#include "customers/measurements/PreferenceMeasurementCustomValuesStore.h"

const Provider<MeasurementCustomValuesStore> measurementCustomValuesStoreProvider{
    "measurementCustomValuesStoreProvider",
    [](ProviderScope&) { return std::make_unique<PreferenceMeasurementCustomValuesStore>(); }};
