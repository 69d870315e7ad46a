#pragma once

#include "customers/measurements/MeasurementFormCustomization.h"

// Repairs any layout, however it was stored or edited: afterwards every built-in and custom field id
// occurs exactly once across the sections and no other id does, there is at least one section, section
// ids are non-empty and distinct, and names are non-empty. A normalised layout comes back unchanged.
MeasurementFormCustomization normalizeMeasurementFormCustomization(
    const MeasurementFormCustomization& layout);
