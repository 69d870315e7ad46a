#pragma once

#include "app/errors/FeedbackCategory.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// Reading and writing the fields of the program's own JSON documents. A value of the wrong kind
// throws nlohmann::json::type_error; missing and null read alike.

nlohmann::ordered_json jsonText(const std::optional<QString>& text);

std::optional<QString> optionalText(const nlohmann::ordered_json& object, const char* key);
QString textOr(const nlohmann::ordered_json& object, const char* key, const QString& fallback);
bool boolOr(const nlohmann::ordered_json& object, const char* key, bool fallback);

// "category": exactly "bug" or "featureRequest", anything else (also a missing or non-text value) general.
FeedbackCategory categoryOf(const nlohmann::ordered_json& object);
