#pragma once

#include <QString>

#include <optional>

// Only the unit shown beside measurements; stored values never change with it.
enum class MeasurementUnit { cm, inch };

// "cm" or "in", the suffix shown after a measurement.
QString measurementUnitSuffix(MeasurementUnit unit);

// How a unit is stored: "cm" or "inch".
QString measurementUnitText(MeasurementUnit unit);
// The unit a stored text names; none for any other text.
std::optional<MeasurementUnit> measurementUnitFromText(const QString& text);
