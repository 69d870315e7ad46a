/*
 * Reads a failure answer by trying several key names for each value, in a fixed order of
 * preference.
 */
#include "directory/ServiceErrorBody.h"

#include <initializer_list>

namespace {

// A key that holds null counts as missing, so {"code": null, "error": "x"} gives "x". When no key
// is found, the nullptr becomes a JSON null.
Json firstPresent(const Json& object, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (const Json* value = valueAt(object, key)) {
            return *value;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<ServiceErrorBody> readServiceErrorBody(const QByteArray& body) {
    const std::optional<Json> object = parseJsonObject(body);
    if (!object) {
        return std::nullopt;
    }
    return ServiceErrorBody{firstPresent(*object, {"code", "error"}),
                            firstPresent(*object, {"message", "error_message", "error_description"})};
}
