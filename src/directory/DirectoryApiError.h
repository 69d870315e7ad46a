#pragma once

#include "platform/core/AppError.h"

#include <QByteArray>

#include <memory>
#include <optional>

// A directory call that the service refused or answered in a shape we cannot use. The text is shown
// to the user inside the screen's failure texts.
class DirectoryApiError : public AppError {
public:
    explicit DirectoryApiError(const QString& message, std::optional<int> statusCode = std::nullopt,
                               std::optional<QString> code = std::nullopt)
        : AppError(message), statusCode_(statusCode), code_(std::move(code)) {}

    const QString& message() const { return text(); }
    std::optional<int> statusCode() const { return statusCode_; }
    const std::optional<QString>& code() const { return code_; }

    // Throws this error as its own type, so a caller can catch the conflict apart.
    [[noreturn]] virtual void raise() const { throw *this; }

private:
    std::optional<int> statusCode_;
    std::optional<QString> code_;
};

// The listing was changed on the service after the form loaded it.
class DirectoryVersionConflict : public DirectoryApiError {
public:
    explicit DirectoryVersionConflict(const QString& message)
        : DirectoryApiError(message, 409, QStringLiteral("version_conflict")) {}

    [[noreturn]] void raise() const override { throw *this; }
};

// The error of a failure answer: the body's message (else the default) and code; a conflict for 409
// with the code "version_conflict", or for 409 with a body that is no JSON object.
std::unique_ptr<DirectoryApiError> mapDirectoryError(int status, const QByteArray& body,
                                                     const QString& defaultMessage);

// The account has no listing on the service yet: status 404, or the service's own codes and
// messages for it. Our own default texts never count, so a bare 500 stays a failure.
bool isListingNotFound(const DirectoryApiError& error);
