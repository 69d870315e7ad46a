#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// Reading the JSON that the product web service and our own caches hold. Key order is kept, so what
// we write back out keeps the order it was built in.
using Json = nlohmann::ordered_json;

// The object a text holds, or none when it is not JSON or not an object.
std::optional<Json> parseJsonObject(const QByteArray& text);

// The value under a key; nullptr when the key is missing or holds null.
const Json* valueAt(const Json& object, const char* key);

// How a value reads as text: a string as it is, a number or a flag as written in JSON
// (12, 12.0, true), anything else as its JSON text.
QString jsonTextForm(const Json& value);

// A whole number as it is; a real number made whole by toWhole (std::round or std::trunc); a text
// holding a decimal whole number with an optional sign, blanks around it allowed. None for anything
// else and for what does not fit in 64 bits.
std::optional<qint64> wholeNumberOf(const Json& value, double (*toWhole)(double));

// A number as a real number; a text holding a finite real number, blanks around it allowed ("NaN"
// and "Infinity" are no numbers). None for anything else.
std::optional<double> realNumberOf(const Json& value);
