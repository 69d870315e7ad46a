#pragma once

#include "directory/ServiceJson.h"

#include <QByteArray>

#include <optional>

// What the product web service says in the body of a failure answer. Either value is null when the
// body has none.
struct ServiceErrorBody {
    // "code", else "error".
    Json code;
    // "message", else "error_message", else "error_description".
    Json message;
};

// None when the body is not a JSON object (an empty body or an HTML error page, say).
std::optional<ServiceErrorBody> readServiceErrorBody(const QByteArray& body);
