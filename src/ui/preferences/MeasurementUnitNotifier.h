#pragma once

#include "platform/core/Provider.h"
#include "platform/core/StateNotifier.h"
#include "ui/preferences/MeasurementUnit.h"

// The measurement unit, stored under "measurement_unit"; centimetres until the user chooses inches.
class MeasurementUnitNotifier : public StateNotifier<MeasurementUnit> {
public:
    MeasurementUnitNotifier();

    void setMeasurementUnit(MeasurementUnit unit);
};

extern const Provider<MeasurementUnitNotifier> measurementUnitProvider;
