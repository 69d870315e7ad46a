/*
 * Keeps the chosen unit as notifier state, read from the preferences at construction and stored on
 * each change.
 */
#include "ui/preferences/MeasurementUnitNotifier.h"

#include "platform/core/PreferenceStore.h"

namespace {

const QString unitKey = QStringLiteral("measurement_unit");

MeasurementUnit storedUnit() {
    // A missing key becomes an empty text, which names no unit and so gives centimetres; so does
    // an unknown text such as "in".
    return measurementUnitFromText(preferenceStore().getString(unitKey).value_or(QString()))
        .value_or(MeasurementUnit::cm);
}

}  // namespace

const Provider<MeasurementUnitNotifier> measurementUnitProvider{
    "measurementUnitProvider", [](ProviderScope&) { return std::make_unique<MeasurementUnitNotifier>(); }};

MeasurementUnitNotifier::MeasurementUnitNotifier() : StateNotifier(storedUnit()) {}

void MeasurementUnitNotifier::setMeasurementUnit(MeasurementUnit unit) {
    setState(unit);
    preferenceStore().setString(unitKey, measurementUnitText(unit));
}
