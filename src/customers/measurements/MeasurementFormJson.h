#pragma once

#include "customers/measurements/MeasurementFormCustomization.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// The JSON form of the layout, keys in a fixed order so the stored text is stable.
nlohmann::ordered_json toJson(MeasurementCustomFieldType type);
nlohmann::ordered_json toJson(const MeasurementCustomField& field);
nlohmann::ordered_json toJson(const MeasurementFormSection& section);
// Normalises first, so a written layout is always a repaired one.
nlohmann::ordered_json toJson(const MeasurementFormCustomization& layout);

// Compact text (no spaces or line breaks) of toJson.
QString toJsonText(const MeasurementFormCustomization& layout);

// Reads any text without throwing. Text that is not JSON, or a section or custom field whose "id",
// "name" or "label" is neither a string nor absent, is unreadable (none). Valid JSON that is not an
// object gives the default layout; everything else is read leniently and normalised.
std::optional<MeasurementFormCustomization> parseMeasurementFormCustomization(const QString& text);
