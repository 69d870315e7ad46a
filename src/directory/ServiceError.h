#pragma once

#include "platform/core/AppError.h"

#include <optional>

// A call to the product web service that failed with a message for the user, and, when the failure
// came from an answer, its HTTP status and the service's error code.
class ServiceError : public AppError {
public:
    explicit ServiceError(const QString& message, std::optional<int> statusCode = std::nullopt,
                          std::optional<QString> code = std::nullopt)
        : AppError(message), statusCode_(statusCode), code_(std::move(code)) {}

    const QString& message() const { return text(); }
    std::optional<int> statusCode() const { return statusCode_; }
    const std::optional<QString>& code() const { return code_; }

private:
    std::optional<int> statusCode_;
    std::optional<QString> code_;
};
