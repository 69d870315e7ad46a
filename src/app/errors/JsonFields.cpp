/*
 * Reads and writes single fields of JSON objects, with lookups going through one helper that turns
 * a missing key and a null into the same null pointer, so callers need one check before falling
 * back.
 */
#include "app/errors/JsonFields.h"

namespace {

// The pointer refers into the object, so it is good only while the object lives unchanged.
const nlohmann::ordered_json* valueAt(const nlohmann::ordered_json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

}  // namespace

nlohmann::ordered_json jsonText(const std::optional<QString>& text) {
    return text ? nlohmann::ordered_json(text->toStdString()) : nlohmann::ordered_json(nullptr);
}

std::optional<QString> optionalText(const nlohmann::ordered_json& object, const char* key) {
    const nlohmann::ordered_json* value = valueAt(object, key);
    if (!value) {
        return std::nullopt;
    }
    // A number or other non-text value makes get_ref throw type_error instead of reading as none.
    return QString::fromStdString(value->get_ref<const std::string&>());
}

QString textOr(const nlohmann::ordered_json& object, const char* key, const QString& fallback) {
    return optionalText(object, key).value_or(fallback);
}

bool boolOr(const nlohmann::ordered_json& object, const char* key, bool fallback) {
    const nlohmann::ordered_json* value = valueAt(object, key);
    return value ? value->get<bool>() : fallback;
}

FeedbackCategory categoryOf(const nlohmann::ordered_json& object) {
    const nlohmann::ordered_json* value = valueAt(object, "category");
    return value && value->is_string()
               ? feedbackCategoryFromName(QString::fromStdString(value->get<std::string>()))
               : FeedbackCategory::general;
}
