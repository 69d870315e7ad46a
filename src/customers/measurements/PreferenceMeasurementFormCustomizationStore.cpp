/*
 * Turns the stored text into a layout and back, falling back to the default layout when nothing
 * usable is stored. Loading never writes that default to the preferences.
 */
#include "customers/measurements/PreferenceMeasurementFormCustomizationStore.h"

#include "customers/measurements/DefaultMeasurementFields.h"
#include "customers/measurements/MeasurementFormJson.h"
#include "platform/core/PreferenceStore.h"

MeasurementFormCustomization PreferenceMeasurementFormCustomizationStore::load() const {
    const std::optional<QString> text = preferenceStore().getString(preferenceKey());
    if (!text || text->trimmed().isEmpty()) {
        return defaultMeasurementFormCustomization();
    }
    // Text the parser gives no layout for yields the default as a whole.
    return parseMeasurementFormCustomization(*text).value_or(defaultMeasurementFormCustomization());
}

void PreferenceMeasurementFormCustomizationStore::save(const MeasurementFormCustomization& layout) {
    preferenceStore().setString(preferenceKey(), toJsonText(layout));
}
