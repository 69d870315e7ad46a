#pragma once

#include "customers/measurements/MeasurementCustomField.h"
#include "customers/measurements/MeasurementFormSection.h"

#include <QList>
#include <QStringList>

// The shop's one layout of the measurement form. Pass it through normalizeMeasurementFormCustomization
// before use: only a normalised layout holds every field exactly once.
struct MeasurementFormCustomization {
    QList<MeasurementFormSection> sections;
    // After normalisation: the sections' field ids, concatenated in section order.
    QStringList orderedFieldIds;
    // Built-in fields the user switched off; a set kept in insertion order.
    QStringList hiddenDefaultFieldIds;
    QList<MeasurementCustomField> customFields;

    bool operator==(const MeasurementFormCustomization&) const = default;
};
