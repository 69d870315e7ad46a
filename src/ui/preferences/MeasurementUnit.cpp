#include "ui/preferences/MeasurementUnit.h"

QString measurementUnitSuffix(MeasurementUnit unit) {
    return unit == MeasurementUnit::inch ? QStringLiteral("in") : QStringLiteral("cm");
}
