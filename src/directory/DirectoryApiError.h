#pragma once

#include "directory/ServiceError.h"

#include <QByteArray>

#include <memory>
#include <optional>

// A directory call that the service refused or answered in a shape we cannot use. The text is shown
// to the user inside the screen's failure texts.
class DirectoryApiError : public ServiceError {
public:
    using ServiceError::ServiceError;

    // Throws this error as its own type, so a caller can catch the conflict apart.
    [[noreturn]] virtual void raise() const { throw *this; }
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
