/*
 * Turns JSON text into an object and its values into Qt texts and numbers. Input of the wrong kind
 * or out of range gives an empty result rather than an exception, so callers can read answers
 * without a try block. Numbers may arrive as JSON numbers or as text, and both number readers
 * accept either form.
 */
#include "directory/ServiceJson.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

// The limits of a 64-bit whole number as doubles: the upper one is 2^63 itself, just outside.
constexpr double wholeNumberFloor = -9223372036854775808.0;
constexpr double wholeNumberCeiling = 9223372036854775808.0;

QString stringOf(const Json& value) {
    return QString::fromStdString(value.get_ref<const std::string&>());
}

// When the pattern does not match, ok stays false, so the 0 is never returned as a value. A match
// too large for 64 bits also leaves ok false.
std::optional<qint64> wholeNumberFromText(const QString& text) {
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = text.trimmed();
    bool ok = false;
    const qint64 value = wholeNumber.match(trimmed).hasMatch() ? trimmed.toLongLong(&ok) : 0;
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

}  // namespace

std::optional<Json> parseJsonObject(const QByteArray& text) {
    // The last argument turns parse exceptions off; broken text comes back as a discarded value
    // instead.
    Json parsed = Json::parse(text.constData(), text.constData() + text.size(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        return std::nullopt;
    }
    return parsed;
}

// The pointer leads into the object itself, so it is valid only while that object lives unchanged.
const Json* valueAt(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

QString jsonTextForm(const Json& value) {
    return value.is_string() ? stringOf(value) : QString::fromStdString(value.dump());
}

std::optional<qint64> wholeNumberOf(const Json& value, double (*toWhole)(double)) {
    // Must be tested before is_number_integer, which is also true for unsigned values: 2^63 would
    // otherwise turn negative instead of giving none.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= std::uint64_t(std::numeric_limits<qint64>::max())
                   ? std::optional<qint64>(qint64(number))
                   : std::nullopt;
    }
    if (value.is_number_integer()) {
        return value.get<qint64>();
    }
    if (value.is_number_float()) {
        const double whole = toWhole(value.get<double>());
        // The upper test is strict because 2^63 - 1 has no exact double. NaN fails both
        // comparisons and gives none.
        return whole >= wholeNumberFloor && whole < wholeNumberCeiling ? std::optional<qint64>(qint64(whole))
                                                                       : std::nullopt;
    }
    return value.is_string() ? wholeNumberFromText(stringOf(value)) : std::nullopt;
}

std::optional<double> realNumberOf(const Json& value) {
    if (value.is_number()) {
        return value.get<double>();
    }
    if (!value.is_string()) {
        return std::nullopt;
    }
    bool ok = false;
    const double number = stringOf(value).trimmed().toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}
