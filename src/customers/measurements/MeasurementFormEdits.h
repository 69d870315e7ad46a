#pragma once

#include "customers/measurements/MeasurementFormCustomization.h"

#include <QString>

// The changes the customisation screen makes. Each returns the changed layout normalised, or the
// given layout unchanged when the change does not apply. A step is -1 (up) or +1 (down).

// Within its section only; the first section with the id counts.
MeasurementFormCustomization moveFieldInSection(const MeasurementFormCustomization& layout,
                                                const QString& sectionId, const QString& fieldId, int step);
// To the end of the target section.
MeasurementFormCustomization moveFieldToSection(const MeasurementFormCustomization& layout,
                                                const QString& fieldId, const QString& targetSectionId);
MeasurementFormCustomization setDefaultFieldVisible(const MeasurementFormCustomization& layout,
                                                    const QString& fieldId, bool visible);
// A new "custom_…" field at the end of the section (of the last section when no section has the id).
MeasurementFormCustomization addCustomField(const MeasurementFormCustomization& layout, const QString& label,
                                            const QString& sectionId, MeasurementCustomFieldType type);
// Values that profiles hold for the field are kept.
MeasurementFormCustomization deleteCustomField(const MeasurementFormCustomization& layout,
                                               const QString& fieldId);
// A new empty "section_…" section after the last one.
MeasurementFormCustomization addSection(const MeasurementFormCustomization& layout, const QString& name);
MeasurementFormCustomization renameSection(const MeasurementFormCustomization& layout,
                                           const QString& sectionId, const QString& name);
MeasurementFormCustomization moveSection(const MeasurementFormCustomization& layout, int position, int step);
// Its fields join the section before it (the next one when it was first); the last section stays.
MeasurementFormCustomization deleteSection(const MeasurementFormCustomization& layout,
                                           const QString& sectionId);
