/*
 * Gives a unit its display suffix and its stored text, which differ for inches: "in" against
 * "inch".
 */
#include "ui/preferences/MeasurementUnit.h"

QString measurementUnitSuffix(MeasurementUnit unit) {
    return unit == MeasurementUnit::inch ? QStringLiteral("in") : QStringLiteral("cm");
}

QString measurementUnitText(MeasurementUnit unit) {
    return unit == MeasurementUnit::inch ? QStringLiteral("inch") : QStringLiteral("cm");
}

std::optional<MeasurementUnit> measurementUnitFromText(const QString& text) {
    // A new unit has to be added to this list too, or its stored text reads back as none.
    for (const MeasurementUnit unit : {MeasurementUnit::cm, MeasurementUnit::inch}) {
        if (text == measurementUnitText(unit)) {
            return unit;
        }
    }
    return std::nullopt;
}
