#pragma once

#include "customers/measurements/MeasurementFormCustomization.h"
#include "platform/core/Provider.h"

// Keeps the shop's one measurement form layout.
class MeasurementFormCustomizationStore {
public:
    virtual ~MeasurementFormCustomizationStore() = default;

    // Never fails: returns the stored layout normalised; a missing or unreadable one gives the default.
    virtual MeasurementFormCustomization load() const = 0;
    // Stores the layout normalised, replacing the earlier one; a failed write throws.
    virtual void save(const MeasurementFormCustomization& layout) = 0;
};

// The program's store, kept in the preference store; stateless.
extern const Provider<MeasurementFormCustomizationStore> measurementFormCustomizationStoreProvider;
