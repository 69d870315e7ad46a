#pragma once

#include "customers/measurements/MeasurementFormCustomizationStore.h"

#include <QString>

// The layout as compact JSON text under one preference key. The settings backup copies that text
// unchecked, so loading accepts any text.
class PreferenceMeasurementFormCustomizationStore : public MeasurementFormCustomizationStore {
public:
    static QString preferenceKey() { return QStringLiteral("measurement_form_customization_v1"); }

    // Unreadable text stays stored as it is until the next save replaces it.
    MeasurementFormCustomization load() const override;
    void save(const MeasurementFormCustomization& layout) override;
};
