#pragma once

#include <QString>

// Only the unit shown beside measurements; stored values never change with it.
enum class MeasurementUnit { cm, inch };

// "cm" or "in", the suffix shown after a measurement.
QString measurementUnitSuffix(MeasurementUnit unit);
